#include "platform/win32/Win32Platform.h"
#include "platform/win32/Win32Profile.h"
#include "platform/win32/WideText.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "win32/Win32TestSupport.h"

namespace tv::win32 {
namespace {

using fixture::TempFolder;
using fixture::FileText;
using fixture::Wide;

std::u16string Decode(Win32Platform& platform, const std::string& bytes) {
    std::u16string text;
    EXPECT_TRUE(platform.Roles().files.FromAnsi(bytes, text));
    return text;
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
    for (const Case& c : cases) platform.Roles().profile.WriteValue(c.section, c.key, c.value, ini);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key, c.key + std::char_traits<char16_t>::length(c.key)));
        EXPECT_EQ(platform.Roles().profile.ReadValue(c.section, c.key, u"default", ini), c.readBack);
    }
    const std::string raw = FileText(ini);
    EXPECT_NE(raw.find(fixture::RunningOnWine() ? "LAYERLV=7\r\n" : "LAYERLV= 7\r\n"), std::string::npos) << raw;
    // Names compare without regard to letter case.
    EXPECT_EQ(platform.Roles().profile.ReadValue(u"fconf", u"layerlv", u"0", ini), u"7");
}

TEST_F(Win32Profile, DefaultOnlyForAMissingKey) {
    EXPECT_EQ(platform.Roles().profile.ReadValue(u"TRAY", u"IN", u"FALSE", ini), u"FALSE");  // no file at all
    platform.Roles().profile.WriteValue(u"USER", u"NAME", u"", ini);
    EXPECT_EQ(platform.Roles().profile.ReadValue(u"USER", u"NAME", u"なし", ini), u"");
    EXPECT_EQ(platform.Roles().profile.ReadValue(u"USER", u"OTHER", u"x", ini), u"x");
}

TEST_F(Win32Profile, LongValueIsCutTo1023Bytes) {
    platform.Roles().profile.WriteValue(u"USER", u"NAME", std::u16string(1500, u'n'), ini);
    EXPECT_EQ(platform.Roles().profile.ReadValue(u"USER", u"NAME", u"", ini), std::u16string(1023, u'n'));
}

// Under a Japanese system locale the settings and the log are Shift-JIS. The
// test command always runs these under one; a code page other than 932 fails
// them rather than leaving them out, since a skip would show as a pass.
TEST(Win32AnsiText, JapaneseUnderCodePage932) {
    ASSERT_EQ(::GetACP(), 932u) << "the Windows-side tests run under a Japanese locale (LC_ALL=ja_JP.UTF-8)";
    Win32Platform platform{::GetModuleHandleW(nullptr)};
    EXPECT_EQ(ToAnsi(u"なし"), "\x82\xc8\x82\xb5");
    EXPECT_EQ(Decode(platform, "\x82\xc8\x82\xb5"), u"なし");
    EXPECT_EQ(ToAnsi(u"AC, 87"), "AC, 87");

    TempFolder folder;
    const std::u16string ini = folder.File(L"tv.ini");
    platform.Roles().profile.WriteValue(u"USER", u"NAME", u"山田 太郎", ini);
    EXPECT_EQ(platform.Roles().profile.ReadValue(u"USER", u"NAME", u"なし", ini), u"山田 太郎");
}

TEST(Win32AnsiText, UnmappableCharactersDoNotBreakTheText) {
    Win32Platform platform{::GetModuleHandleW(nullptr)};
    const std::string ansi = ToAnsi(u"A\U0001F50BB");
    ASSERT_GE(ansi.size(), 3u);
    EXPECT_EQ(ansi.front(), 'A');
    EXPECT_EQ(ansi.back(), 'B');
    EXPECT_EQ(Decode(platform, ""), u"");
}

// A folder whose name the code page cannot spell still gets its settings,
// and the file stays in the code page: a new file is written in it, and an
// existing one is read and rewritten in it, its other bytes kept.
TEST(Win32AnsiText, ProfileInAFolderOutsideTheCodePageStaysInTheCodePage) {
    ASSERT_EQ(::GetACP(), 932u) << "the Windows-side tests run under a Japanese locale (LC_ALL=ja_JP.UTF-8)";
    Win32Platform platform{::GetModuleHandleW(nullptr)};
    TempFolder base;
    const std::u16string folder = base.File(L"\xD55C\xAE00");  // Korean, not in code page 932
    ASSERT_TRUE(::CreateDirectoryW(AsWide(folder), nullptr));
    const std::u16string ini = folder + u"\\tv.ini";
    platform.Roles().profile.WriteValue(u"USER", u"NAME", u"山田", ini);
    EXPECT_EQ(FileText(ini), "[USER]\r\nNAME=\x8e\x52\x93\x63\r\n");
    EXPECT_EQ(platform.Roles().profile.ReadValue(u"USER", u"NAME", u"なし", ini), u"山田");

    {
        std::ofstream out(std::filesystem::path(Wide(ini)), std::ios::binary | std::ios::trunc);
        out << "[EXTRA]\r\nX=\x82\xa0\r\n[USER]\r\nNAME=\x82\xc8\x82\xb5\r\n";
    }
    EXPECT_EQ(platform.Roles().profile.ReadValue(u"USER", u"NAME", u"", ini), u"なし");
    platform.Roles().profile.WriteValue(u"USER", u"NAME", u"太郎", ini);
    EXPECT_EQ(FileText(ini), "[EXTRA]\r\nX=\x82\xa0\r\n[USER]\r\nNAME=\x91\xbe\x98\x59\r\n");
}

// A read gives what fits in 1023 bytes of the code page, in whole characters.
TEST(Win32AnsiText, LongProfileValueIsCutTo1023BytesOfWholeCharacters) {
    ASSERT_EQ(::GetACP(), 932u) << "the Windows-side tests run under a Japanese locale (LC_ALL=ja_JP.UTF-8)";
    Win32Platform platform{::GetModuleHandleW(nullptr)};
    TempFolder folder;
    const std::u16string ini = folder.File(L"tv.ini");
    platform.Roles().profile.WriteValue(u"USER", u"NAME", std::u16string(700, u'な'), ini);
    EXPECT_EQ(platform.Roles().profile.ReadValue(u"USER", u"NAME", u"", ini), std::u16string(511, u'な'));
}

// The writes of one update reach the file together, with the bytes the
// profile functions write, and leave nothing beside it.
TEST(Win32AnsiText, AProfileUpdateReplacesTheFileInOneStep) {
    Win32Platform platform{::GetModuleHandleW(nullptr)};
    TempFolder folder;
    const std::u16string ini = folder.File(L"tv.ini");
    {
        std::ofstream out(std::filesystem::path(Wide(ini)), std::ios::binary);
        out << "[EXTRA]\r\nFOO=bar\r\n[POINT]\r\nLEFT=9\r\n";
    }
    platform.Roles().profile.BeginUpdate(ini);
    platform.Roles().profile.WriteValue(u"POINT", u"LEFT", u"1530", ini);
    platform.Roles().profile.WriteValue(u"TRAY", u"IN", u"False", ini);
    EXPECT_EQ(FileText(ini), "[EXTRA]\r\nFOO=bar\r\n[POINT]\r\nLEFT=9\r\n");
    platform.Roles().profile.CommitUpdate(ini);
    const std::string text = FileText(ini);
    EXPECT_EQ(text.substr(0, 38), "[EXTRA]\r\nFOO=bar\r\n[POINT]\r\nLEFT=1530\r\n") << text;
    EXPECT_NE(text.find("[TRAY]\r\nIN=False\r\n"), std::string::npos) << text;
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(Wide(ini + u".tmp"))));
}

}  // namespace
}  // namespace tv::win32
