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

TEST(TrayIcon, StartupFillsTheRecordForTheMenuWindowAndKeepsTheTip) {
    test::Gadget g;
    g.fp.SetPower(0, 54, 5000);
    g.Start();
    const TrayRecord& nid = g.app.S.TrayNid;
    EXPECT_EQ(nid.cbSize, 88u);
    EXPECT_TRUE(nid.hasOwner);
    EXPECT_EQ(nid.hWnd, FormId::Form2);
    EXPECT_EQ(nid.uID, 1u);
    EXPECT_EQ(nid.uFlags, 7u);
    EXPECT_EQ(nid.uCallbackMessage, 0x200u);
    EXPECT_EQ(nid.hIcon, 6);
    EXPECT_NE(nid.szTip[0], u'\0');  // put there by the first drawing, before the fixed fields
    EXPECT_FALSE(g.fp.tray.shown);
}

TEST(TrayIcon, TickInTrayModeModifiesAndReAddsWhenTheModifyFails) {
    test::Gadget g;
    g.Ini(kTrayMode);
    g.fp.SetPower(0, 54, 5000);
    g.Start();

    const std::string tip45 = "バッテリー使用中: 45% (残り時間 1:23)";
    ASSERT_EQ(g.fp.tray.icon, 6);

    // The percentage changes and the shell refuses both modifies: the icon is added anew.
    g.fp.trayModifyFailures = 2;
    g.fp.power.BatteryLifePercent = 45;
    g.Tick();
    EXPECT_TRUE(g.fp.tray.shown);
    EXPECT_EQ(g.fp.tray.icon, 5);
    EXPECT_EQ(Utf8(g.fp.tray.tip), tip45);
    EXPECT_FALSE(g.fp.forms.Form(FormId::Form1).visible);

    // The taskbar restarted and lost the icon: the next quiet tick brings it back.
    g.fp.tray = {};
    g.Tick();
    EXPECT_TRUE(g.fp.tray.shown);
    EXPECT_EQ(g.fp.tray.icon, 5);
    EXPECT_EQ(Utf8(g.fp.tray.tip), tip45);

    // While the shell keeps it, the icon is only modified.
    g.fp.journal.Clear();
    g.Tick();
    EXPECT_EQ(g.fp.journal.Only({"NotifyIcon"}).size(), 1u);
    ExpectSubsequence(g.fp.journal.calls, {{"NotifyIcon", {"NIM_MODIFY", "5"}}});
    EXPECT_TRUE(g.fp.tray.shown);
}

TEST(TrayIcon, OutsideTrayModeTheIconFollowsTheChargeWithoutTheShell) {
    test::Gadget g;
    g.fp.SetPower(0, 54, 5000);
    g.Start();
    g.fp.power.BatteryLifePercent = 100;
    g.Tick();
    EXPECT_FALSE(g.fp.tray.shown);
    EXPECT_TRUE(g.fp.forms.Form(FormId::Form1).visible);
    EXPECT_EQ(g.app.S.TrayNid.hIcon, 10);
}

TEST(TrayIcon, CallbackRestoresOnLeftReleaseAndOpensTheMenuOnRightRelease) {
    enum Effect { None, Restore, Menu };
    struct Case {
        std::uint8_t dialogOpen;
        std::uint32_t message;
        Effect effect;
    };
    const Case cases[] = {
        {0, 0x202, Restore}, {0, 0x205, Menu},     {0, 0x10202, Restore},  // the high word is not the message
        {0, 0x200, None},    {0, 0x201, None},     {0, 0x203, None},
        {0, 0x204, None},    {0, 0x206, None},     {0, 0x208, None},
        {1, 0x202, None},    {1, 0x205, None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dialog " << int(c.dialogOpen) << ", message 0x" << std::hex << c.message);
        test::Gadget g;
        g.Ini(kTrayMode);
        g.Start();
        g.fp.journal.Clear();
        g.app.S.DialogOpen = c.dialogOpen;
        g.app.TrayCallback(c.message);
        const bool restored = c.effect == Restore;
        EXPECT_EQ(g.fp.tray.shown, !restored);
        EXPECT_EQ(g.fp.IsChecked(MenuItem::Zyou), !restored);
        EXPECT_EQ(g.fp.forms.Form(FormId::Form1).visible, restored);
        const auto popups = g.fp.journal.Only({"ShowPopupMenu"});
        if (c.effect != Menu) {
            EXPECT_TRUE(popups.empty());
            EXPECT_FALSE(g.fp.foreground.has_value());
            continue;
        }
        // The menu window is brought forward with its input attached to the foreground thread.
        ASSERT_EQ(popups.size(), 1u);
        EXPECT_EQ(popups[0].args, std::vector<std::string>{"2"});
        EXPECT_EQ(g.fp.foreground, FormId::Form2);
        EXPECT_TRUE(g.fp.foregroundWithInput);
        EXPECT_FALSE(g.fp.inputAttached);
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
        g.app.S.DialogOpen = c.dialogOpen;
        g.app.AnotherStartAsked();
        EXPECT_EQ(g.fp.forms.Form(FormId::Form1).visible, c.shownAfter);
        EXPECT_EQ(g.fp.tray.shown, !c.shownAfter);
        EXPECT_EQ(g.fp.IsChecked(MenuItem::Zyou), !c.shownAfter);
    }
}

TEST(TrayIcon, ZyouClosesTheVersionDialogAndSwitchesTrayModeBothWays) {
    test::Gadget g;
    g.fp.SetPower(0, 54, 5000);
    g.Start();
    ShowVersionDialog(g.app);
    ASSERT_EQ(g.app.S.DialogOpen, 1);
    g.app.MenuClick(MenuItem::Zyou);
    EXPECT_FALSE(g.fp.forms.FormExists(FormId::Form3));
    EXPECT_EQ(g.app.S.DialogOpen, 0);
    EXPECT_TRUE(g.fp.tray.shown);
    EXPECT_EQ(g.fp.tray.icon, 6);
    EXPECT_EQ(Utf8(g.fp.tray.tip), "バッテリー使用中: 54% (残り時間 1:23)");
    EXPECT_FALSE(g.fp.forms.Form(FormId::Form1).visible);
    EXPECT_TRUE(g.fp.IsChecked(MenuItem::Zyou));

    ShowVersionDialog(g.app);
    g.app.MenuClick(MenuItem::Zyou);
    EXPECT_FALSE(g.fp.forms.FormExists(FormId::Form3));
    EXPECT_EQ(g.app.S.DialogOpen, 0);
    EXPECT_FALSE(g.fp.tray.shown);
    EXPECT_TRUE(g.fp.forms.Form(FormId::Form1).visible);
    EXPECT_FALSE(g.fp.IsChecked(MenuItem::Zyou));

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
        ExpectSubsequence(g.fp.journal.calls, {{"NotifyIcon", {"NIM_DELETE"}}, {"DestroyForm", {"Form2"}}});
        EXPECT_FALSE(g.fp.tray.shown);
    }
}

}  // namespace
}  // namespace tv
