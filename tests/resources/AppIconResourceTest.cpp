#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "AppIconFile.h"
#include "resources/AppIcon.h"

namespace tv {
namespace {

// The resource script embeds the committed icon file; it must be what the
// pictures describe. After a change of the pictures, rewrite it with
//   WriteAppIcon src/resources/AppIcon.ico
TEST(AppIconResource, CommittedIconFileMatchesThePictures) {
    std::ifstream in(TV_TEST_DATA "/../../src/resources/AppIcon.ico", std::ios::binary);
    ASSERT_TRUE(in) << "src/resources/AppIcon.ico is missing";
    std::stringstream bytes;
    bytes << in.rdbuf();
    EXPECT_TRUE(bytes.str() == AppIconFile()) << "src/resources/AppIcon.ico is out of date";
}

}  // namespace
}  // namespace tv
