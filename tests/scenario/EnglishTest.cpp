// The program on a system that is not Japanese: every text it shows is
// English, and the menu, the dialogs and the files keep their shape.
#include <gtest/gtest.h>

#include "app/Menu.h"
#include "resources/Texts.h"
#include "support/Gadget.h"
#include "ui/AgingDialog.h"
#include "ui/VersionDialog.h"

namespace tv {
namespace {

using fake::Str;
using fake::Utf8;

// Being a Gadget itself, the fixture lets the tests use app, fp, Start, Tick and Mark directly.
// Bases are built before members, so the Gadget is constructed before english takes effect; Start
// runs later, in the test body, with English already chosen.
struct EnglishTest : ::testing::Test, test::Gadget {
    ScopedLanguage english{Language::English};

    const fake::FakeControl& Control(FormId form, Ctl c) const { return fp.dialogs.Control(form, c); }
};

TEST_F(EnglishTest, MenuHasTheEnglishCaptionsInTheSameShape) {
    const char* const captions[] = {
        "Hide in the &Notification Area", "-", "&Power Options...", "Safely Re&move Hardware...",
        "Loc&k Computer", "Start &Screen Saver", "Turn Off &Display", "-", "Change Indicator &Colors",
        "Write the Log Only at &Exit", "Keep a Power &Log", "Battery A&ging Rate...",
        "Warn When the &Battery Is Low", "P&in in Place", "Start with &Windows", "&Transparency",
        "100.0%(&1)", "87.5%(&2)", "75.0%(&3)", "62.5%(&4)", "50.0%(&5)", "37.5%(&6)", "25.0%(&7)",
        "12.5%(&8)", "-", "Open &readme.txt", "&Open tv.log", "Power Log C&hart", "-", "O&fficial Website", "&About Tavolen...",
        "-", "E&xit",
    };
    const auto english = MenuTable();
    // Copied into a vector of its own, so that the Japanese entries can be compared after the
    // inner block has ended and the language is English again.
    std::vector<MenuEntry> japanese;
    {
        const ScopedLanguage design(Language::Japanese);
        japanese.assign(MenuTable().begin(), MenuTable().end());
    }
    // Both sizes are asserted because the loop uses one index for all three lists.
    ASSERT_EQ(english.size(), std::size(captions));
    ASSERT_EQ(english.size(), japanese.size());
    for (std::size_t i = 0; i < english.size(); ++i) {
        SCOPED_TRACE(Str(english[i].id));
        EXPECT_EQ(Utf8(english[i].caption), captions[i]);
        EXPECT_EQ(english[i].id, japanese[i].id);
        EXPECT_EQ(english[i].parent, japanese[i].parent);
        EXPECT_EQ(english[i].enabled, japanese[i].enabled);
        EXPECT_EQ(english[i].visible, japanese[i].visible);
        // Captions differ between the languages, but a separator must stand at the same places in
        // both.
        EXPECT_EQ(std::u16string_view(english[i].caption) == u"-", std::u16string_view(japanese[i].caption) == u"-");
    }
}

TEST_F(EnglishTest, TooltipAndTrayTipSayTheStatusInEnglish) {
    struct Case {
        std::uint8_t ac, percent;
        std::uint32_t seconds;
        const char* tip;
    };
    // 7740 seconds are 129 minutes, hence 2 h 9 min, and 2700 are 45 minutes. With 0xFFFFFFFF, the
    // system's value for an unknown time, the sentence leaves the time out; a percentage of 255
    // gives the line for no battery.
    const Case cases[] = {
        {0, 54, 7740, "On battery, 54% left (2 h 9 min)"},
        {0, 30, 2700, "On battery, 30% left (45 min)"},
        {0, 7, 0xFFFFFFFF, "On battery, 7% left"},
        {1, 87, 0xFFFFFFFF, "On AC power, 87% charged"},
        {1, 255, 0xFFFFFFFF, "No battery found."},
    };
    // The power is set before Start, so each case needs a gadget of its own. The fixture's gadget
    // is never started here; its english member still sets the language.
    for (const Case& c : cases) {
        test::Gadget g;
        g.fp.machine.SetPower(c.ac, c.percent, c.seconds);
        g.Start();
        g.app.MenuClick(MenuItem::Zyou);
        EXPECT_EQ(Utf8(g.fp.tip.seen().text), c.tip);
        EXPECT_EQ(Utf8(g.fp.tray.seen().tip), c.tip);
    }
}

TEST_F(EnglishTest, LowBatteryNoticeIsEnglish) {
    fp.machine.SetPower(0, 51, 5000);
    Start();
    Mark(MenuItem::BLM);
    // The notice is provoked by a fall: the gadget starts at 51%, BLM is marked, and the next tick
    // finds 50%, the number the label then has to name.
    fp.machine.SetPower(0, 50, 5000);
    Tick();
    ASSERT_TRUE(fp.forms.FormExists(FormId::Form4));
    EXPECT_EQ(Utf8(fp.forms.Form(FormId::Form4).caption), "Tavolen");
    EXPECT_EQ(Utf8(Control(FormId::Form4, Ctl::Label1).text), "The battery is down to 50%.");
    EXPECT_EQ(Utf8(Control(FormId::Form4, Ctl::Command1).design.caption), "OK");
}

// This dialog uses Form4, as the low-battery notice does, so the caption and Label1 show which of
// the two has been opened. Here Command2 is checked too, as the Cancel button.
TEST_F(EnglishTest, AgingRateDialogIsEnglish) {
    Start();
    app.MenuClick(MenuItem::BR);
    ASSERT_TRUE(fp.forms.FormExists(FormId::Form4));
    EXPECT_EQ(Utf8(fp.forms.Form(FormId::Form4).caption), "Tavolen - Battery Aging Rate");
    EXPECT_EQ(Utf8(Control(FormId::Form4, Ctl::Label1).text),
              "Enter the aging rate (0% to 100%).\r\n"
              "With an aging rate set, the warning when\r\n"
              "the battery is low may not come at the\r\n"
              "right time.");
    EXPECT_EQ(Utf8(Control(FormId::Form4, Ctl::Command1).design.caption), "OK");
    EXPECT_EQ(Utf8(Control(FormId::Form4, Ctl::Command2).design.caption), "Cancel");
}

// Without a name in tv.ini the dialog shows English "None", and that is what
// the file receives.
TEST_F(EnglishTest, VersionDialogAndTheDefaultUserNameAreEnglish) {
    Start();
    app.MenuClick(MenuItem::Ver);
    ASSERT_TRUE(fp.forms.FormExists(FormId::Form3));
    EXPECT_EQ(Utf8(fp.forms.Form(FormId::Form3).caption), "About Tavolen");
    EXPECT_EQ(Utf8(Control(FormId::Form3, Ctl::Label1).design.caption), "Tavolen version 4.73");
    EXPECT_EQ(Utf8(Control(FormId::Form3, Ctl::Label7).design.caption), "User name");
    EXPECT_EQ(Utf8(Control(FormId::Form3, Ctl::Label8).text), "None");

    // An emptied name becomes "None" too.
    app.ControlDblClick(FormId::Form3, Ctl::Label7);
    // The field is emptied and then confirmed with key 13, Enter; Label8 must fall back to the
    // default name instead of showing nothing.
    fp.dialogs.SetControlText(FormId::Form3, Ctl::Text1, u"");
    app.ControlKeyPress(FormId::Form3, Ctl::Text1, 13);
    EXPECT_EQ(Utf8(Control(FormId::Form3, Ctl::Label8).text), "None");

    // A second gadget, in which no name was ever edited, so the name it writes is the default and
    // not the result of the steps above.
    test::Gadget fresh;
    fresh.Start();
    fresh.app.Form1_QueryUnload();
    const std::string& ini = fresh.fp.files.disk[u"C:\\Tools\\tv.ini"].bytes;
    // NAME has to be the line directly below the section's header. On failure the whole file is
    // printed.
    EXPECT_NE(ini.find("[USER]\r\nNAME=None\r\n"), std::string::npos) << ini;
}

}  // namespace
}  // namespace tv
