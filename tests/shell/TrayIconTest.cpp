// The notification-area icon: band choice, tray mode, the icon's mouse
// messages and re-adding an icon the shell lost.
#include <gtest/gtest.h>

#include "shell/TrayIcon.h"
#include "support/CallMatch.h"
#include "support/Gadget.h"
#include "ui/VersionDialog.h"

namespace tv {
namespace {

using fake::Utf8;
using test::ExpectSubsequence;

constexpr char kTrayMode[] = "[TRAY]\r\nIN=TRUE\r\n";

TEST(TrayIcon, BandFollowsTheChargeInTenPercentSteps) {
    const std::pair<int, int> cases[] = {{0, 0},   {1, 1},    {10, 1},   {11, 2},  {20, 2}, {90, 9},
                                         {91, 10}, {99, 10},  {100, 10}, {254, 10}, {255, 0}};
    for (const auto& [percent, band] : cases) EXPECT_EQ(BandIconIndex(percent), band) << percent;
}

TEST(TrayIcon, TickInTrayModeFollowsTheChargeAndBringsBackAnIconTheShellLost) {
    test::Gadget g;
    g.Ini(kTrayMode);
    g.fp.machine.SetPower(0, 54, 5000);
    g.Start();

    const std::string tip45 = "バッテリー使用中: 45% (残り時間 1:23)";
    ASSERT_EQ(g.fp.tray.seen().band, 6);

    g.fp.machine.in.power.percent = 45;
    g.Tick();
    EXPECT_TRUE(g.fp.tray.seen().shown);
    EXPECT_EQ(g.fp.tray.seen().band, 5);
    EXPECT_EQ(Utf8(g.fp.tray.seen().tip), tip45);
    EXPECT_FALSE(g.fp.forms.Form(FormId::Form1).visible);

    // The taskbar restarted and lost the icon: the next quiet tick brings it back.
    g.fp.tray.ShellLosesIcon();
    g.Tick();
    EXPECT_TRUE(g.fp.tray.seen().shown);
    EXPECT_EQ(g.fp.tray.seen().band, 5);
    EXPECT_EQ(Utf8(g.fp.tray.seen().tip), tip45);
}

// Whatever changed in a tick (the line status, the charge or both), the
// icon ends the tick showing the band and the tip of now.
TEST(TrayIcon, TickShowsTheStatusOfNowWhateverChanged) {
    struct Case {
        const char* what;
        std::uint8_t ac, percent;
        int band;
        const char* tip;
    };
    const Case cases[] = {
        {"nothing", 0, 54, 6, "バッテリー使用中: 54% (残り時間 1:23)"},
        {"the line", 1, 54, 6, "AC 電源使用中: 54%"},
        {"the charge", 0, 45, 5, "バッテリー使用中: 45% (残り時間 1:23)"},
        {"both", 1, 45, 5, "AC 電源使用中: 45%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::Gadget g;
        g.Ini(kTrayMode);
        g.fp.machine.SetPower(0, 54, 5000);
        g.Start();
        g.fp.machine.SetPower(c.ac, c.percent, 5000);
        g.Tick();
        EXPECT_TRUE(g.fp.tray.seen().shown);
        EXPECT_EQ(g.fp.tray.seen().band, c.band);
        EXPECT_EQ(Utf8(g.fp.tray.seen().tip), c.tip);
    }
}

TEST(TrayIcon, OutsideTrayModeTheShellIsLeftAlone) {
    test::Gadget g;
    g.fp.machine.SetPower(0, 54, 5000);
    g.Start();
    g.fp.machine.in.power.percent = 100;
    g.Tick();
    g.Tick();  // and a quiet one
    EXPECT_FALSE(g.fp.tray.seen().shown);
    EXPECT_TRUE(g.fp.journal.Only({"ShowTrayIcon"}).empty());
    EXPECT_TRUE(g.fp.forms.Form(FormId::Form1).visible);
    // Tray mode then shows the band of the charge of now.
    g.app.MenuClick(MenuItem::Zyou);
    EXPECT_EQ(g.fp.tray.seen().band, 10);
}

TEST(TrayIcon, LeftClickRestoresAndRightClickOpensTheMenuForTheTray) {
    enum Effect { None, Restore, Menu };
    struct Case {
        std::uint8_t dialogOpen;
        TrayButton button;
        Effect effect;
    };
    const Case cases[] = {
        {0, TrayButton::Left, Restore}, {0, TrayButton::Right, Menu},
        {1, TrayButton::Left, None},    {1, TrayButton::Right, None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dialog " << int(c.dialogOpen) << ", button " << int(c.button));
        test::Gadget g;
        g.Ini(kTrayMode);
        g.Start();
        if (c.dialogOpen) g.app.MenuClick(MenuItem::Ver);  // a dialog is open
        g.app.TrayIcon_Click(c.button);
        const bool restored = c.effect == Restore;
        EXPECT_EQ(g.fp.tray.seen().shown, !restored);
        EXPECT_EQ(g.fp.menu.IsChecked(MenuItem::Zyou), !restored);
        EXPECT_EQ(g.fp.forms.Form(FormId::Form1).visible, restored);
        EXPECT_EQ(g.fp.menu.seen().popups, c.effect == Menu ? 1 : 0);
        if (c.effect == Menu) {
            EXPECT_EQ(g.fp.menu.seen().openedBy, MenuOpenedBy::TrayIcon);
        }
    }
}

// A second start of the program brings a gadget in the tray back, as a
// left click on the icon does (and, like the click, not while a dialog is
// open); a shown gadget stays as it is.
TEST(TrayIcon, AnotherStartBringsTheGadgetBackFromTheTray) {
    struct Case {
        const char* what;
        bool trayMode;
        std::uint8_t dialogOpen;
        bool shownAfter;
    };
    const Case cases[] = {
        {"in the tray", true, 0, true},
        {"in the tray with a dialog open", true, 1, false},
        {"shown", false, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::Gadget g;
        if (c.trayMode) g.Ini(kTrayMode);
        g.Start();
        if (c.dialogOpen) g.app.MenuClick(MenuItem::Ver);  // a dialog is open
        g.app.AnotherStartAsked();
        EXPECT_EQ(g.fp.forms.Form(FormId::Form1).visible, c.shownAfter);
        EXPECT_EQ(g.fp.tray.seen().shown, !c.shownAfter);
        EXPECT_EQ(g.fp.menu.IsChecked(MenuItem::Zyou), !c.shownAfter);
    }
}

TEST(TrayIcon, ZyouClosesTheVersionDialogAndSwitchesTrayModeBothWays) {
    test::Gadget g;
    g.fp.machine.SetPower(0, 54, 5000);
    g.Start();
    g.app.MenuClick(MenuItem::Ver);
    ASSERT_TRUE(g.app.dialogs.DialogOpen());
    g.app.MenuClick(MenuItem::Zyou);
    EXPECT_FALSE(g.fp.forms.FormExists(FormId::Form3));
    EXPECT_FALSE(g.app.dialogs.DialogOpen());
    EXPECT_TRUE(g.fp.tray.seen().shown);
    EXPECT_EQ(g.fp.tray.seen().band, 6);
    EXPECT_EQ(Utf8(g.fp.tray.seen().tip), "バッテリー使用中: 54% (残り時間 1:23)");
    EXPECT_FALSE(g.fp.forms.Form(FormId::Form1).visible);
    EXPECT_TRUE(g.fp.menu.IsChecked(MenuItem::Zyou));

    g.app.MenuClick(MenuItem::Ver);
    g.app.MenuClick(MenuItem::Zyou);
    EXPECT_FALSE(g.fp.forms.FormExists(FormId::Form3));
    EXPECT_FALSE(g.app.dialogs.DialogOpen());
    EXPECT_FALSE(g.fp.tray.seen().shown);
    EXPECT_TRUE(g.fp.forms.Form(FormId::Form1).visible);
    EXPECT_FALSE(g.fp.menu.IsChecked(MenuItem::Zyou));

    // Without a dialog there is nothing to close.
    g.fp.journal.Clear();
    g.app.MenuClick(MenuItem::Zyou);
    EXPECT_TRUE(g.fp.journal.Only({"CloseForm"}).empty());
}

TEST(TrayIcon, ClosingTheMenuWindowDeletesTheIconInEitherMode) {
    for (const char* ini : {"", kTrayMode}) {
        test::Gadget g;
        g.Ini(ini);
        g.Start();
        g.fp.journal.Clear();
        g.fp.forms.CloseForm(FormId::Form1);
        // The icon goes before the window that owns it.
        ExpectSubsequence(g.fp.journal.calls, {{"HideTrayIcon", {}}, {"DestroyForm", {"Form2"}}});
        EXPECT_FALSE(g.fp.tray.seen().shown);
    }
}

}  // namespace
}  // namespace tv
