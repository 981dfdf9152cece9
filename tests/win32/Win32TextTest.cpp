#include "platform/win32/Win32Platform.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "win32/Win32TestSupport.h"

namespace tv::win32 {
namespace {

using fixture::TempFolder;
using fixture::Wide;

std::string FileText(const std::u16string& path) {
    std::ifstream in(std::filesystem::path(Wide(path)), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class Win32Profile : public ::testing::Test {
protected:
    Win32Platform platform{::GetModuleHandleW(nullptr)};
    TempFolder folder;
    std::u16string ini = folder.File(L"tv.ini");
};

// The program writes numbers with a blank for the sign; the blank is gone
// when the value is read back, and Wine does not even write it.
TEST_F(Win32Profile, ValuesReadBackWithoutTheirSignBlank) {
    struct Case {
        const char16_t *section, *key, *value, *readBack;
    };
    const Case cases[] = {
        {u"FCONF", u"LAYERLV", u" 7", u"7"},
        {u"BCONF", u"OLDBATT%", u"-1", u"-1"},
        {u"POINT", u"LEFT", u" 1530", u"1530"},
        {u"TRAY", u"IN", u"False", u"False"},
        {u"USER", u"NAME", u"John Smith", u"John Smith"},
    };
    for (const Case& c : cases) platform.WriteProfileString(c.section, c.key, c.value, ini);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key, c.key + std::char_traits<char16_t>::length(c.key)));
        EXPECT_EQ(platform.GetProfileString(c.section, c.key, u"default", ini), c.readBack);
    }
    const std::string raw = FileText(ini);
    EXPECT_NE(raw.find(fixture::RunningOnWine() ? "LAYERLV=7\r\n" : "LAYERLV= 7\r\n"), std::string::npos) << raw;
    // Names compare without regard to letter case.
    EXPECT_EQ(platform.GetProfileString(u"fconf", u"layerlv", u"0", ini), u"7");
}

TEST_F(Win32Profile, DefaultOnlyForAMissingKey) {
    EXPECT_EQ(platform.GetProfileString(u"TRAY", u"IN", u"FALSE", ini), u"FALSE");  // no file at all
    platform.WriteProfileString(u"USER", u"NAME", u"", ini);
    EXPECT_EQ(platform.GetProfileString(u"USER", u"NAME", u"なし", ini), u"");
    EXPECT_EQ(platform.GetProfileString(u"USER", u"OTHER", u"x", ini), u"x");
}

TEST_F(Win32Profile, LongValueIsCutTo1023Bytes) {
    platform.WriteProfileString(u"USER", u"NAME", std::u16string(1500, u'n'), ini);
    EXPECT_EQ(platform.GetProfileString(u"USER", u"NAME", u"", ini), std::u16string(1023, u'n'));
}

// Under a Japanese system locale the settings and the log are Shift-JIS.
TEST(Win32AnsiText, JapaneseUnderCodePage932) {
    if (::GetACP() != 932) GTEST_SKIP() << "ANSI code page is " << ::GetACP();
    Win32Platform platform{::GetModuleHandleW(nullptr)};
    EXPECT_EQ(platform.ToAnsi(u"なし"), "\x82\xc8\x82\xb5");
    EXPECT_EQ(platform.FromAnsi("\x82\xc8\x82\xb5"), u"なし");
    EXPECT_EQ(platform.ToAnsi(u"AC, 87"), "AC, 87");

    TempFolder folder;
    const std::u16string ini = folder.File(L"tv.ini");
    platform.WriteProfileString(u"USER", u"NAME", u"山田 太郎", ini);
    EXPECT_EQ(platform.GetProfileString(u"USER", u"NAME", u"なし", ini), u"山田 太郎");
}

TEST(Win32AnsiText, UnmappableCharactersDoNotBreakTheText) {
    Win32Platform platform{::GetModuleHandleW(nullptr)};
    const std::string ansi = platform.ToAnsi(u"A\U0001F50BB");
    ASSERT_GE(ansi.size(), 3u);
    EXPECT_EQ(ansi.front(), 'A');
    EXPECT_EQ(ansi.back(), 'B');
    EXPECT_EQ(platform.FromAnsi(""), u"");
}

}  // namespace
}  // namespace tv::win32
