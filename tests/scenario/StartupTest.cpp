// The startup sequence as the platform sees it.
#include <gtest/gtest.h>

#include "support/CallMatch.h"
#include "support/Gadget.h"

namespace tv {
namespace {

using test::Expected;
using test::ExpectCalls;
using test::ExpectSubsequence;

TEST(Startup, SecondInstanceHandsOverToTheRunningOneAndEnds) {
    // Both outcomes of the activation must give the same calls: this instance ends even when the
    // running one could not be brought up.
    for (bool activated : {true, false}) {
        test::Gadget g;
        g.fp.session.in.anotherInstance = true;
        g.fp.session.in.activateSucceeds = activated;
        // Called directly because the return value matters: false means that the load was given
        // up.
        EXPECT_FALSE(g.app.Form1_Load());
        // Our own title is gone before the search, so only the running gadget can match.
        ExpectCalls(g.fp.journal.calls, {{"SetFormCaption", {"Form1", "FormX"}},
                                 {"HandOverToRunningInstance", {"Tavolen"}},
                                 {"EndProcessNow", {}}});
        EXPECT_TRUE(g.fp.session.seen().endedProcess);
        // Leaving this early must not create a settings or log file, nor the menu window or the
        // timer checked below.
        EXPECT_TRUE(g.fp.files.disk.empty());
        EXPECT_FALSE(g.fp.forms.FormExists(FormId::Form2));
        EXPECT_FALSE(g.fp.session.seen().timerEnabled);
    }
}

TEST(Startup, RunsItsStepsInOrderAndStartsTheTimerLast) {
    test::Gadget g;
    // With BLOG off, the log steps expected below would have no reason to run.
    g.Ini("[BCONF]\r\nBLOG=TRUE\r\n");
    g.fp.machine.SetPower(0, 54, 5000);
    g.Start();
    // Fixes the order of these calls while others may come between them. The BL mark has to be set
    // before the log is opened, and the timer must wait for the menu and the first sample, because
    // a tick reads its options from the menu and compares with the previous sample.
    ExpectSubsequence(g.fp.journal.calls, {{"CreateMenuWindow", {}},
                                   {"SetChecked", {"BL", "true"}},
                                   {"SetFormWidth", {"Form1", "1530"}},
                                   {"CreateOverGadget", {}},
                                   {"SetText", {}},
                                   {"OpenForReadWrite", {"C:\\Tools\\tv.log"}},
                                   {"SetEnabled", {"PcLock", "true"}},
                                   {"WriteFromStart", {}},
                                   {"RegisterKeys", {}},
                                   {"HookGadget", {}},
                                   {"SetTopmost", {"Form1"}},
                                   {"ShowForm", {"Form1"}},
                                   {"SetTimer1", {"true", "2300"}}});
    // The subsequence alone would still pass with further calls after the timer, so the end of the
    // journal is checked too.
    EXPECT_EQ(g.fp.journal.calls.back().op, "SetTimer1");
    EXPECT_EQ(g.app.paths.IniFile, u"C:\\Tools\\tv.ini");
    // The screen size is kept in twips: 1920 pixels at 15 twips each give 28800, and 1080 give
    // 16200.
    EXPECT_EQ(g.app.view.ScrW(), 1920 * 15);
    EXPECT_EQ(g.app.view.ScrH(), 1080 * 15);
    // The first sample sees the zero state as its predecessor.
    EXPECT_EQ(g.app.sample.OldBattPer(), 0);
    EXPECT_EQ(g.app.sample.BattPer(), 54);
    EXPECT_EQ(g.app.view.Dragging(), kNotDragging);
    EXPECT_EQ(fake::Utf8(g.app.log.LogBuf()), "05-01-2016 12:34:56,DC, 54,App Start\r\n");
}

TEST(Startup, SizesTheGadgetForTheScreensTwipsPerPixel) {
    struct Case {
        int tpp, width;
    };
    for (const Case& c : {Case{15, 1530}, Case{12, 1224}, Case{9, 918}}) {
        test::Gadget g;
        // Set before Start(), which computes the window's width from it: 102 * 12 = 1224, for
        // example.
        g.fp.forms.in.tppX = g.fp.forms.in.tppY = c.tpp;
        g.Start();
        // 102 pixels wide; the one-row view is drawn at its height in twips.
        const TwipRect& r = g.fp.forms.Form(FormId::Form1).rect;
        EXPECT_EQ(r.width, c.width) << c.tpp;
        // Unlike the width, the height does not follow the scale: 180 twips are 12 pixels at 15
        // twips per pixel, but 20 pixels at 9.
        EXPECT_EQ(r.height, 180) << c.tpp;
        EXPECT_EQ(g.fp.forms.ClientArea(FormId::Form1).w, 102) << c.tpp;
        EXPECT_EQ(g.fp.tip.seen().over, g.fp.forms.ClientArea(FormId::Form1)) << c.tpp;  // the tip covers the window
    }
}

TEST(Startup, EnablesTheItemsTheSystemVersionAllows) {
    struct Case {
        OsVersion version;
        bool fs, pcLock, hardP;
    };
    // HardP is no plain minimum version: it is on for 6.1 and 6.2 but off for 6.0 and again for
    // 10.0. The other two items are off for 5.1 and on from 6.0. Version 0.0 enables none of the
    // three.
    const Case cases[] = {
        {{5, 1}, false, false, false}, {{6, 0}, true, true, false}, {{6, 1}, true, true, true},
        {{6, 2}, true, true, true},    {{10, 0}, true, true, false}, {{0, 0}, false, false, false},
    };
    for (const Case& c : cases) {
        test::Gadget g;
        g.fp.machine.in.version = c.version;
        g.Start();
        const std::string v = std::to_string(c.version.major) + "." + std::to_string(c.version.minor);
        EXPECT_EQ(g.fp.menu.IsEnabled(MenuItem::FS), c.fs) << v;
        EXPECT_EQ(g.fp.menu.IsEnabled(MenuItem::PcLock), c.pcLock) << v;
        EXPECT_EQ(g.fp.menu.IsEnabled(MenuItem::HardP), c.hardP) << v;
        EXPECT_EQ(g.app.OsVer.major, c.version.major);
        EXPECT_EQ(g.app.OsVer.minor, c.version.minor);
    }
}

TEST(Startup, InTrayModeAddsTheIconAndKeepsTheGadgetHidden) {
    test::Gadget g;
    g.Ini("[TRAY]\r\nIN=TRUE\r\n");
    g.fp.machine.SetPower(0, 54, 5000);
    g.Start();
    EXPECT_TRUE(g.fp.journal.Only({"ShowForm"}).empty());  // not even for a moment
    EXPECT_FALSE(g.fp.forms.Form(FormId::Form1).visible);
    EXPECT_TRUE(g.fp.tray.seen().shown);
    EXPECT_EQ(g.fp.tray.seen().band, 6);
    // 5000 seconds are 1 hour, 23 minutes and 20 seconds; the tip drops the seconds.
    EXPECT_EQ(fake::Utf8(g.fp.tray.seen().tip), "バッテリー使用中: 54% (残り時間 1:23)");
    // The timer runs without a visible window too, since the tick is what renews the tray's tip.
    EXPECT_TRUE(g.fp.session.seen().timerEnabled);
}

}  // namespace
}  // namespace tv
