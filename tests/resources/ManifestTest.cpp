// The program's manifest, as the resource script embeds it. Wine treats every
// program as DPI-aware, so only the file itself can show what Windows reads.
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace tv {
namespace {

std::string Manifest() {
    std::ifstream in(TV_TEST_DATA "/../../src/resources/Tavolen.manifest", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The window draws the gadget at its 96-DPI size, so the system must stretch it
// on a larger scale: any awareness entry would leave it tiny there.
TEST(Manifest, DeclaresNoDpiAwareness) {
    const std::string manifest = Manifest();
    ASSERT_FALSE(manifest.empty()) << "src/resources/Tavolen.manifest is missing";
    EXPECT_NE(manifest.find("<compatibility"), std::string::npos);
    for (const char* entry : {"<dpiAware", "<dpiAwareness", "<windowsSettings"})
        EXPECT_EQ(manifest.find(entry), std::string::npos) << entry;
}

}  // namespace
}  // namespace tv
