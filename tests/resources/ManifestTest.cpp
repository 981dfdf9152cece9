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

// The program scales the gadget and the dialogs itself, per monitor; without
// the entries the system would stretch the pixel art with a blur.
TEST(Manifest, DeclaresPerMonitorDpiAwareness) {
    const std::string manifest = Manifest();
    ASSERT_FALSE(manifest.empty()) << "src/resources/Tavolen.manifest is missing";
    EXPECT_NE(manifest.find("<compatibility"), std::string::npos);
    for (const char* entry :
         {"<dpiAware xmlns=\"http://schemas.microsoft.com/SMI/2005/WindowsSettings\">true/pm</dpiAware>",
          "<dpiAwareness xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">PerMonitorV2, "
          "PerMonitor</dpiAwareness>"})
        EXPECT_NE(manifest.find(entry), std::string::npos) << entry;
}

}  // namespace
}  // namespace tv
