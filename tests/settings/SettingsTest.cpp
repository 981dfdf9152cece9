/*
 * Runs LoadSettings and SaveSettings against a fake platform whose settings file is a string of
 * bytes, and checks both that text and the places where the values end up. Loading puts the
 * position on Form1 and the switches on the menu's check marks, while the name, aging rate, layer
 * level and wide view come back in StoredValues. Saving collects the values from these same
 * places, so a test has to prepare or inspect form, menu and StoredValues together. The expected
 * texts also fix key order, number padding and the handling of keys the program does not know.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/fake/FakePlatform.h"
#include "settings/Settings.h"

namespace tv {
namespace {

constexpr char16_t kIni[] = u"C:\\Tools\\tv.ini";

// Has to lead to the same file as kIni: the tests put bytes under kIni, while loading and saving
// go by these paths.
const FilePaths kPaths = MakeFilePaths(u"C:\\Tools");

// The order of the members matters: p is built from fp.Roles(), so fp must be declared, and
// thereby constructed, before it.
struct SettingsTest : ::testing::Test {
    fake::FakePlatform fp;
    Platform p{fp.Roles()};

    std::string& IniBytes() { return fp.files.disk[kIni].bytes; }
};

TEST_F(SettingsTest, LoadAppliesEachKeyInTurn) {
    // Holds three of the twelve keys, so one load shows both the values given and the defaults
    // taken for the rest.
    fp.files.disk[kIni].bytes = "[POINT]\r\nLEFT= 1530\r\nTOP= 450\r\n[FCONF]\r\nLAYERLV= 3\r\n";
    const StoredValues v = LoadSettings(p, kPaths);
    EXPECT_EQ(fp.forms.Form(FormId::Form1).rect.left, 1530);
    EXPECT_EQ(fp.forms.Form(FormId::Form1).rect.top, 450);
    for (MenuItem m : {MenuItem::Zyou, MenuItem::BLM, MenuItem::BL, MenuItem::LK, MenuItem::HoKo, MenuItem::IColor})
        EXPECT_FALSE(fp.menu.IsChecked(m)) << fake::Str(m);
    // The level marks its own layer item and leaves the other seven unchecked.
    for (int n = 0; n < 8; ++n) EXPECT_EQ(fp.menu.IsChecked(LayerItem(n)), n == 3) << n;
    EXPECT_EQ(v.AgingRate, 0);
    EXPECT_FALSE(v.WideView);
    EXPECT_EQ(v.UserName, u"なし");
    EXPECT_EQ(v.LayerLv, 3);
}

// One key at a time, present, missing, malformed or out of range: what the program takes.
TEST_F(SettingsTest, LoadReadsEachValueForm) {
    // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4. A number is read up to the
    // first character that does not fit, so "12abc" gives 12 and "abc" gives 0. Values out of
    // range become 0 instead of the nearest limit: positions must fit 32 bits, the aging rate 16
    // bits (32767 stays, 32768 gives 0), and the layer level must be 0 to 7. 4294967299 is 2^32 +
    // 3 and would pass as level 3 if it were cut to 32 bits before the range check.
    const struct {
        const char* section;
        const char* key;
        const char* value;  // nullptr: the key is missing
        // The expected value as text, with switches as "1" or "0". For a switch, the words for
        // true count in either case and so do nonzero numbers; empty or unknown text is off. A
        // name that is present but empty stays empty, and only a missing one becomes なし.
        std::string want;
    } cases[] = {
        {"POINT", "LEFT", nullptr, "0"},       {"POINT", "LEFT", " 1530", "1530"},  {"POINT", "LEFT", "-300", "-300"},
        {"POINT", "LEFT", "2.5", "2"},         {"POINT", "LEFT", "3.5", "4"},       {"POINT", "LEFT", "&H10", "16"},
        {"POINT", "LEFT", "abc", "0"},         {"POINT", "LEFT", "1e30", "0"},      {"POINT", "LEFT", "1e999", "0"},
        {"POINT", "LEFT", "-1e999", "0"},      {"POINT", "LEFT", "3000000000", "0"},
        {"POINT", "TOP", " 450", "450"},       {"POINT", "TOP", "1e999", "0"},
        {"POINT", "LEFT", "-2147483648", "-2147483648"}, {"POINT", "TOP", "-2147483648", "-2147483648"},
        {"USER", "NAME", nullptr, "なし"},     {"USER", "NAME", "", ""},            {"USER", "NAME", "山田 Taro", "山田 Taro"},
        {"TRAY", "IN", nullptr, "0"},          {"TRAY", "IN", "true", "1"},         {"TRAY", "IN", "TRUE", "1"},
        {"TRAY", "IN", "1", "1"},              {"TRAY", "IN", "-1", "1"},           {"TRAY", "IN", "0", "0"},
        {"TRAY", "IN", "False", "0"},          {"TRAY", "IN", "", "0"},             {"TRAY", "IN", "maybe", "0"},
        {"BCONF", "DROPINFO", "True", "1"},    {"BCONF", "BLOG", "True", "1"},      {"BCONF", "LAFTER", "True", "1"},
        {"FCONF", "SIZEFIX", "True", "1"},     {"FCONF", "ICOLOR", "True", "1"},    {"FCONF", "FMES", "True", "1"},
        {"FCONF", "FMES", nullptr, "0"},
        {"BCONF", "OLDBATT%", nullptr, "0"},   {"BCONF", "OLDBATT%", "12.5", "12"}, {"BCONF", "OLDBATT%", "13.5", "14"},
        {"BCONF", "OLDBATT%", "12abc", "12"},  {"BCONF", "OLDBATT%", "abc", "0"},   {"BCONF", "OLDBATT%", "150", "150"},
        {"BCONF", "OLDBATT%", "-5", "-5"},     {"BCONF", "OLDBATT%", "32767", "32767"},
        {"BCONF", "OLDBATT%", "32768", "0"},   {"BCONF", "OLDBATT%", "-40000", "0"}, {"BCONF", "OLDBATT%", "1e999", "0"},
        {"FCONF", "LAYERLV", nullptr, "0"},    {"FCONF", "LAYERLV", " 3", "3"},     {"FCONF", "LAYERLV", "2.5", "2"},
        {"FCONF", "LAYERLV", "7", "7"},        {"FCONF", "LAYERLV", "8", "0"},      {"FCONF", "LAYERLV", "-1", "0"},
        {"FCONF", "LAYERLV", "4294967299", "0"},
    };
    for (const auto& c : cases) {
        // This p hides the fixture's. A fresh platform for each case keeps marks and positions of
        // an earlier case from passing for loaded ones.
        fake::FakePlatform p;
        p.forms.in.tppX = p.forms.in.tppY = 1;  // a position of any twips is held as it is
        // For a missing key no file is written at all, so these cases also cover the first start
        // without settings.
        if (c.value) p.files.disk[kIni].bytes = std::string("[") + c.section + "]\r\n" + c.key + "=" + c.value + "\r\n";
        Platform roles = p.Roles();
        const StoredValues a = LoadSettings(roles, kPaths);

        const std::string key = c.key;
        // Stays empty for a key that has no line below, so a new key in the table fails until it
        // gets one, unless its expected value is empty too.
        std::string got;
        auto checked = [&](MenuItem m) { return p.menu.Item(m).checked ? "1" : "0"; };
        if (key == "LEFT") got = std::to_string(p.forms.Form(FormId::Form1).rect.left);
        if (key == "TOP") got = std::to_string(p.forms.Form(FormId::Form1).rect.top);
        if (key == "NAME") got = fake::Utf8(a.UserName);
        if (key == "IN") got = checked(MenuItem::Zyou);
        if (key == "DROPINFO") got = checked(MenuItem::BLM);
        if (key == "BLOG") got = checked(MenuItem::BL);
        if (key == "LAFTER") got = checked(MenuItem::LK);
        if (key == "SIZEFIX") got = checked(MenuItem::HoKo);
        if (key == "ICOLOR") got = checked(MenuItem::IColor);
        if (key == "FMES") got = a.WideView ? "1" : "0";
        if (key == "OLDBATT%") got = std::to_string(a.AgingRate);
        if (key == "LAYERLV") {
            got = std::to_string(a.LayerLv);
            for (int n = 0; n < 8; ++n)
                EXPECT_EQ(p.menu.Item(LayerItem(n)).checked, n == a.LayerLv) << "Layer(" << n << ") for " << c.value;
        }
        EXPECT_EQ(got, c.want) << c.section << "/" << c.key << "=" << (c.value ? c.value : "(missing)");
    }
}

TEST_F(SettingsTest, SaveWritesEveryKeyWithTheAgingRateLast) {
    // Only left and top have keys; the width and height given here must not appear in the text.
    fp.forms.Form(FormId::Form1).rect = {1530, -15, 1530, 360};
    fp.menu.Item(MenuItem::Zyou).checked = true;
    fp.menu.Item(MenuItem::LK).checked = true;
    SaveSettings(p, kPaths, StoredValues{u"Taro", -7, 7, true});
    // Numbers from zero up carry a space where a negative one has its minus sign: " 1530" but
    // "-15". New keys go to the end of their section, so the text proves that OLDBATT% was written
    // after the other three keys of BCONF, but shows nothing about the order between keys of
    // different sections.
    EXPECT_EQ(IniBytes(),
              "[POINT]\r\nLEFT= 1530\r\nTOP=-15\r\n"
              "[USER]\r\nNAME=Taro\r\n"
              "[TRAY]\r\nIN=True\r\n"
              "[BCONF]\r\nDROPINFO=False\r\nBLOG=False\r\nLAFTER=True\r\nOLDBATT%=-7\r\n"
              "[FCONF]\r\nLAYERLV= 7\r\nSIZEFIX=False\r\nICOLOR=False\r\nFMES=True\r\n");
}

TEST_F(SettingsTest, ANewFileHoldsTheDefaultsInSectionOrder) {
    // The inner load finds no file and finishes before the save begins, so the save writes out the
    // defaults in full. From then on even the name なし is a stored value.
    SaveSettings(p, kPaths, LoadSettings(p, kPaths));
    EXPECT_EQ(IniBytes(),
              "[POINT]\r\nLEFT= 0\r\nTOP= 0\r\n"
              "[USER]\r\nNAME=なし\r\n"
              "[TRAY]\r\nIN=False\r\n"
              "[BCONF]\r\nDROPINFO=False\r\nBLOG=False\r\nLAFTER=False\r\nOLDBATT%= 0\r\n"
              "[FCONF]\r\nLAYERLV= 0\r\nSIZEFIX=False\r\nICOLOR=False\r\nFMES=False\r\n");
}

TEST_F(SettingsTest, SavedValuesLoadBackAndForeignKeysStay) {
    // BCONF exists already, with an outdated value and a key the program does not use, and stands
    // before sections that are yet to be added.
    const std::string foreign = "[EXTRA]\r\nFOO=bar\r\n[BCONF]\r\nOLDBATT%=3\r\nMINE=1\r\n";
    IniBytes() = foreign;
    fp.forms.Form(FormId::Form1).rect = {1530, 450, 1530, 360};
    for (MenuItem m : {MenuItem::Zyou, MenuItem::BLM, MenuItem::BL, MenuItem::LK, MenuItem::HoKo, MenuItem::IColor})
        fp.menu.Item(m).checked = true;
    SaveSettings(p, kPaths, StoredValues{u"山田 Taro", 150, 5, true});

    // A key that exists is replaced where it stands, so OLDBATT% stays ahead of MINE. The new
    // BCONF keys follow MINE at the end of the section, and the missing sections are added after
    // the existing ones.
    EXPECT_EQ(IniBytes(),
              "[EXTRA]\r\nFOO=bar\r\n"
              "[BCONF]\r\nOLDBATT%= 150\r\nMINE=1\r\nDROPINFO=True\r\nBLOG=True\r\nLAFTER=True\r\n"
              "[POINT]\r\nLEFT= 1530\r\nTOP= 450\r\n"
              "[USER]\r\nNAME=山田 Taro\r\n"
              "[TRAY]\r\nIN=True\r\n"
              "[FCONF]\r\nLAYERLV= 5\r\nSIZEFIX=True\r\nICOLOR=True\r\nFMES=True\r\n");

    // A second platform that receives nothing but the disk: whatever it shows after loading must
    // have come from the file, not from marks or positions left by the save.
    fake::FakePlatform next;
    next.files.disk = fp.files.disk;
    Platform nextRoles = next.Roles();
    const StoredValues again = LoadSettings(nextRoles, kPaths);
    EXPECT_EQ(next.forms.Form(FormId::Form1).rect.left, 1530);
    EXPECT_EQ(next.forms.Form(FormId::Form1).rect.top, 450);
    EXPECT_EQ(again.UserName, u"山田 Taro");
    for (MenuItem m : {MenuItem::Zyou, MenuItem::BLM, MenuItem::BL, MenuItem::LK, MenuItem::HoKo, MenuItem::IColor})
        EXPECT_TRUE(next.menu.Item(m).checked) << fake::Str(m);
    EXPECT_TRUE(next.menu.Item(MenuItem::Layer5).checked);
    EXPECT_EQ(again.AgingRate, 150);
    EXPECT_EQ(again.LayerLv, 5);
    EXPECT_TRUE(again.WideView);
}

// The twelve writes form one update of the file: when it cannot be
// completed (a full disk), the file keeps its old bytes whole.
TEST_F(SettingsTest, SaveWritesAllKeysAsOneUpdateOfTheFile) {
    const std::string old = "[EXTRA]\r\nFOO=bar\r\n";
    for (const bool fails : {false, true}) {
        fake::FakePlatform p;
        p.files.disk[kIni].bytes = old;
        p.profile.in.commitFails = fails;
        Platform roles = p.Roles();
        SaveSettings(roles, kPaths, StoredValues{});
        // 14 calls are one begin, the twelve writes and one commit. The count is asserted because
        // front() and back() below need a list that is not empty.
        const auto calls = p.journal.Only({"BeginUpdate", "WriteValue", "CommitUpdate"});
        ASSERT_EQ(calls.size(), 14u);
        EXPECT_EQ(calls.front().op, "BeginUpdate");
        EXPECT_EQ(calls.back().op, "CommitUpdate");
        for (const auto& c : {calls.front(), calls.back()}) EXPECT_EQ(c.args, std::vector<std::string>{"C:\\Tools\\tv.ini"});
        // Checks both directions at once: a failed commit must leave the old bytes, and a
        // successful one must have changed them.
        EXPECT_EQ(p.files.disk[kIni].bytes == old, fails);
    }
}

}  // namespace
}  // namespace tv
