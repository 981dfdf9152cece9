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

// Each entry with the namespace its system looks in; a wrong namespace is
// silently ignored and the system stretches the gadget with a blur.
TEST(Manifest, DeclaresPerMonitorAwarenessForEverySystem) {
    const std::string manifest = Manifest();
    ASSERT_FALSE(manifest.empty()) << "src/resources/Tavolen.manifest is missing";
    constexpr const char* kEntries[] = {
        "<application xmlns=\"urn:schemas-microsoft-com:asm.v3\">\n    <windowsSettings>",
        "<dpiAware xmlns=\"http://schemas.microsoft.com/SMI/2005/WindowsSettings\">true/pm</dpiAware>",
        "<dpiAwareness xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">PerMonitorV2, "
        "PerMonitor</dpiAwareness>",
    };
    for (const char* entry : kEntries) EXPECT_NE(manifest.find(entry), std::string::npos) << entry;
}

}  // namespace
}  // namespace tv
