// The notification-area icon: band choice, tray mode, the icon's mouse
// messages and re-adding an icon the shell lost.
#include <gtest/gtest.h>

#include "shell/TrayIcon.h"
#include "support/CallMatch.h"
#include "support/Gadget.h"
#include "ui/VersionDialog.h"

namespace tv {
namespace {

using test::ExpectCalls;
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
    EXPECT_FALSE(g.fp.trayIconShown);
}

TEST(TrayIcon, TickInTrayModeModifiesAndReAddsWhenTheModifyFails) {
    test::Gadget g;
    g.Ini(kTrayMode);
    g.fp.SetPower(0, 54, 5000);
    g.Start();

    // The percentage changes and the shell refuses both modifies.
    g.fp.ClearCalls();
    g.fp.trayModifyFailures = 2;
    g.fp.power.BatteryLifePercent = 45;
    g.Tick();
    ExpectCalls(g.fp.Only({"NotifyIcon", "HideForm"}), {{"NotifyIcon", {"NIM_MODIFY", "5"}},
                                                         {"HideForm", {"Form1"}},
                                                         {"NotifyIcon", {"NIM_MODIFY", "5"}},
                                                         {"NotifyIcon", {"NIM_ADD", "5"}}});

    // The taskbar restarted and lost the icon: the next quiet tick brings it back.
    g.fp.ClearCalls();
    g.fp.trayIconShown = false;
    g.Tick();
    ExpectCalls(g.fp.Only({"NotifyIcon"}), {{"NotifyIcon", {"NIM_MODIFY", "5"}}, {"NotifyIcon", {"NIM_ADD", "5"}}});
    EXPECT_TRUE(g.fp.trayIconShown);

    g.fp.ClearCalls();
    g.Tick();
    ExpectCalls(g.fp.Only({"NotifyIcon"}), {{"NotifyIcon", {"NIM_MODIFY", "5"}}});
}

TEST(TrayIcon, OutsideTrayModeTheIconFollowsTheChargeWithoutTheShell) {
    test::Gadget g;
    g.fp.SetPower(0, 54, 5000);
    g.Start();
    g.fp.ClearCalls();
    g.fp.power.BatteryLifePercent = 100;
    g.Tick();
    EXPECT_TRUE(g.fp.Only({"NotifyIcon", "HideForm"}).empty());
    EXPECT_EQ(g.app.S.TrayNid.hIcon, 10);
}

TEST(TrayIcon, CallbackRestoresOnLeftReleaseAndOpensTheMenuOnRightRelease) {
    const std::vector<test::Expected> restore = {
        {"NotifyIcon", {"NIM_DELETE"}}, {"SetChecked", {"Zyou", "false"}}, {"ShowForm", {"Form1"}}};
    // The menu window is brought forward with its input attached to the foreground thread.
    const std::vector<test::Expected> menu = {{"ForegroundThreadId", {}},
                                              {"FormThreadId", {"Form2"}},
                                              {"AttachThreadInput", {"1", "7", "true"}},
                                              {"SetForeground", {"Form2"}},
                                              {"AttachThreadInput", {"1", "7", "false"}},
                                              {"DoEvents", {}},
                                              {"StartupShortcutPointsHere", {}},
                                              {"SetChecked", {"AutoStart", "false"}},
                                              {"ShowPopupMenu", {"2"}}};
    struct Case {
        std::uint8_t dialogOpen;
        std::uint32_t message;
        std::vector<test::Expected> calls;
    };
    const Case cases[] = {
        {0, 0x202, restore}, {0, 0x205, menu},     {0, 0x10202, restore},  // the high word is not the message
        {0, 0x200, {}},      {0, 0x201, {}},       {0, 0x203, {}},
        {0, 0x204, {}},      {0, 0x206, {}},       {0, 0x208, {}},
        {1, 0x202, {}},      {1, 0x205, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dialog " << int(c.dialogOpen) << ", message 0x" << std::hex << c.message);
        test::Gadget g;
        g.Ini(kTrayMode);
        g.Start();
        g.fp.ClearCalls();
        g.app.S.DialogOpen = c.dialogOpen;
        g.app.TrayCallback(c.message);
        ExpectCalls(g.fp.calls, c.calls);
        EXPECT_EQ(g.fp.IsChecked(MenuItem::Zyou), c.calls.size() != 3);
    }
}

TEST(TrayIcon, ZyouClosesTheVersionDialogAndSwitchesTrayModeBothWays) {
    test::Gadget g;
    g.Start();
    ShowVersionDialog(g.app);
    ASSERT_EQ(g.app.S.DialogOpen, 1);
    g.fp.ClearCalls();
    g.app.MenuClick(MenuItem::Zyou);
    ExpectSubsequence(g.fp.calls, {{"CloseForm", {"Form3"}},
                                   {"NotifyIcon", {"NIM_ADD"}},
                                   {"HideForm", {"Form1"}},
                                   {"SetChecked", {"Zyou", "true"}}});
    EXPECT_FALSE(g.fp.FormExists(FormId::Form3));
    EXPECT_EQ(g.app.S.DialogOpen, 0);
    EXPECT_TRUE(g.fp.trayIconShown);
    EXPECT_FALSE(g.fp.Form(FormId::Form1).visible);

    ShowVersionDialog(g.app);
    g.fp.ClearCalls();
    g.app.MenuClick(MenuItem::Zyou);
    ExpectSubsequence(g.fp.calls, {{"CloseForm", {"Form3"}},
                                   {"NotifyIcon", {"NIM_DELETE"}},
                                   {"ShowForm", {"Form1"}},
                                   {"SetChecked", {"Zyou", "false"}}});
    EXPECT_FALSE(g.fp.FormExists(FormId::Form3));
    EXPECT_FALSE(g.fp.trayIconShown);
    EXPECT_TRUE(g.fp.Form(FormId::Form1).visible);

    // Without a dialog there is nothing to close.
    g.fp.ClearCalls();
    g.app.MenuClick(MenuItem::Zyou);
    EXPECT_TRUE(g.fp.Only({"CloseForm"}).empty());
}

TEST(TrayIcon, ClosingTheMenuWindowDeletesTheIconInEitherMode) {
    for (const char* ini : {"", kTrayMode}) {
        test::Gadget g;
        g.Ini(ini);
        g.Start();
        g.fp.ClearCalls();
        g.fp.CloseForm(FormId::Form1);
        ExpectSubsequence(g.fp.calls, {{"NotifyIcon", {"NIM_DELETE"}}, {"DestroyForm", {"Form2"}}});
        EXPECT_FALSE(g.fp.trayIconShown);
    }
}

}  // namespace
}  // namespace tv
