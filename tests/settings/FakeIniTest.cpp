/*
 * Pins the rules of the fake INI store, which works on a file's bytes held in a string. IniRead
 * takes the bytes, a section, a key and a default and returns the value as text; IniWrite returns
 * the new bytes and leaves its input as it was. The last test feeds the result of one into the
 * other to show that a write can be read back and disturbs nothing else.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/fake/FakeIni.h"

namespace tv::fake {
namespace {

TEST(FakeIni, ReadsKeysOfTheirSection) {
    // Names match without regard to case, and blanks around them are dropped, but blanks after the
    // equals sign belong to the value: "LEFT= 1530" reads as " 1530". When a section and key occur
    // twice, the first one wins.
    const struct {
        const char* file;
        const char* section;
        const char* key;
        const char* want;
    } cases[] = {
        {"[POINT]\r\nLEFT= 1530\r\n", "POINT", "LEFT", " 1530"},
        {"[point]\r\nleft=5\r\n", "POINT", "LEFT", "5"},
        {"  [ fconf ] \r\n layerlv = 7\r\n", "FCONF", "LAYERLV", " 7"},
        {"[A]\nk=v\n", "A", "k", "v"},
        {"[A]\r\nk=v", "A", "k", "v"},
        {"[A]\r\nk=\r\n", "A", "k", ""},                        // present but empty: not the default
        {"[A]\r\nk=a=b\r\n", "A", "k", "a=b"},
        {"[A]\r\nk=1\r\n[A]\r\nk=2\r\n", "A", "k", "1"},
        {"[A]\r\nj=1\r\n[B]\r\nk=2\r\n", "A", "k", "(default)"},
        {"[A]\r\nk=1\r\n", "B", "k", "(default)"},
        {"k=1\r\n[A]\r\n", "A", "k", "(default)"},              // a key before any section belongs to none
        {"[A]\r\n;k=1\r\n", "A", "k", "(default)"},
        {"[A]\r\n[B\r\nk=1\r\n", "A", "k", "1"},                // an unclosed bracket opens no section
        {"[A]\r\n[B\r\nk=1\r\n", "B", "k", "(default)"},
        {"", "A", "k", "(default)"},
    };
    // No row stores the text "(default)", so a missing key can't be mistaken for a key with an
    // empty value.
    for (const auto& c : cases) EXPECT_EQ(IniRead(c.file, c.section, c.key, "(default)"), c.want) << c.file;
}

TEST(FakeIni, CutsValuesTo1023Bytes) {
    const std::string longValue(2000, 'a');
    EXPECT_EQ(IniRead("[USER]\r\nNAME=" + longValue + "\r\n", "USER", "NAME", ""), std::string(1023, 'a'));
    // The limit holds for the default too, not just for text found in the file.
    EXPECT_EQ(IniRead("", "USER", "NAME", longValue), std::string(1023, 'a'));
}

TEST(FakeIni, WritesInPlaceAtTheEndOfTheSectionOrAtTheEndOfTheFile) {
    // A new key goes after the last key line of its section, ahead of blank lines and notes. A
    // replaced line takes the caller's spelling of the key but keeps its own line end, while a new
    // line ends in CR LF. An unfinished last line is completed first: "k=1\r" becomes "k=1\r\n"
    // before j=2 follows.
    const struct {
        const char* before;
        const char* section;
        const char* key;
        const char* value;
        const char* after;
    } cases[] = {
        {"", "A", "k", "v", "[A]\r\nk=v\r\n"},
        {"[A]\r\nk=1\r\nj=2\r\n", "A", "k", "9", "[A]\r\nk=9\r\nj=2\r\n"},
        {"[a]\r\n K = 1\r\n", "A", "k", "9", "[a]\r\nk=9\r\n"},
        {"[A]\r\nk=1\r\n\r\n[B]\r\nx=1\r\n", "A", "j", "2", "[A]\r\nk=1\r\nj=2\r\n\r\n[B]\r\nx=1\r\n"},
        {"[A]\r\nk=1\r\n;note\r\n[B]\r\n", "A", "j", "2", "[A]\r\nk=1\r\nj=2\r\n;note\r\n[B]\r\n"},
        {"[A]\r\n[B]\r\n", "A", "k", "1", "[A]\r\nk=1\r\n[B]\r\n"},
        {"[A]\r\nk=1\r\n[B]\r\n[A]\r\nm=3\r\n", "A", "m", "4", "[A]\r\nk=1\r\n[B]\r\n[A]\r\nm=4\r\n"},
        {"[A]\r\nk=1\r\n", "B", "x", "2", "[A]\r\nk=1\r\n[B]\r\nx=2\r\n"},
        {"[A]\r\nk=1", "B", "x", "2", "[A]\r\nk=1\r\n[B]\r\nx=2\r\n"},
        {"[A]\r\nk=1", "A", "j", "2", "[A]\r\nk=1\r\nj=2\r\n"},
        {"[A]", "A", "j", "2", "[A]\r\nj=2\r\n"},
        {"[A]\nk=1\n", "A", "k", "2", "[A]\nk=2\n"},
        {"[A]\nk=1\n", "A", "j", "2", "[A]\nk=1\nj=2\r\n"},
        {"[A]\r\nk=1\r", "A", "j", "2", "[A]\r\nk=1\r\nj=2\r\n"},
        {"[A]\r\nk=1\r", "B", "x", "2", "[A]\r\nk=1\r\n[B]\r\nx=2\r\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(IniWrite(c.before, c.section, c.key, c.value), c.after) << c.before;
}

// Whatever shape a file has, a write reads back and leaves every other value alone.
TEST(FakeIni, WriteReadsBackAndKeepsTheRest) {
    const char* files[] = {
        "",
        "\r\n  [fconf] \r\nlayerlv = 7\r\n[BCONF\r\nx\r\n=\r\n[]\r\n",
        "[FCONF]\nLAYERLV=1\n[EXTRA]\nFOO=bar",
        "[A]\r\nk=1\r\n[FCONF]\r\nSIZEFIX=True\r\n[A]\r\nj=2\r",
        "\r",
        "[FCONF]\r\nSIZEFIX=True\r",
        "[FCONF]\r\n\r\n\r\n",
    };
    // FCONF/LAYERLV is left out because the write changes it. Some probes are absent from a given
    // file, and those must stay absent.
    const struct {
        const char* section;
        const char* key;
    } probes[] = {{"A", "k"}, {"A", "j"}, {"FCONF", "SIZEFIX"}, {"EXTRA", "FOO"}, {"FCONF", "ICOLOR"}, {"", ""}};
    for (const char* file : files) {
        const std::string written = IniWrite(file, "FCONF", "LAYERLV", " 3");
        EXPECT_EQ(IniRead(written, "FCONF", "LAYERLV", "missing"), " 3") << file;
        for (const auto& p : probes)
            EXPECT_EQ(IniRead(written, p.section, p.key, "missing"), IniRead(file, p.section, p.key, "missing"))
                << file << " " << p.section << "/" << p.key;
        EXPECT_EQ(IniWrite(written, "FCONF", "LAYERLV", " 3"), written) << "a second write changes nothing";
    }
}

}  // namespace
}  // namespace tv::fake
