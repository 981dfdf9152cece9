// The 2300 ms tick: change detection, drawing, log entry and the low-battery notice.
#include <gtest/gtest.h>

#include "support/Gadget.h"

namespace tv {
namespace {

using fake::Utf8;

TEST(Tick, WithoutAChangeOnlyReadsAndRepaints) {
    test::Gadget g;
    g.Ini("[BCONF]\r\nBLOG=TRUE\r\n");
    g.fp.machine.SetPower(0, 54, 5000);
    g.Start();
    // The state is noted after Start(), which already draws and writes an entry of its own; the
    // checks below are about what the tick adds.
    const std::u16string logBefore = g.app.log.LogBuf();
    const std::string fileBefore = g.fp.files.disk[u"C:\\Tools\\tv.log"].bytes;
    const int refreshes = g.fp.gadget.seen().presents;
    g.fp.machine.in.power.secondsLeft = 4000;  // the remaining time alone is no change
    g.Tick();
    // The new time is sampled although nothing is drawn from it: 4000 seconds would read 1:06 in
    // the tip.
    EXPECT_EQ(g.app.sample.BattTime(), 4000);
    EXPECT_EQ(Utf8(g.fp.tip.seen().text), "バッテリー使用中: 54% (残り時間 1:23)");  // still the time of the last change
    EXPECT_EQ(g.fp.gadget.seen().presents, refreshes + 1);
    EXPECT_EQ(g.app.log.LogBuf(), logBefore);
    EXPECT_EQ(g.fp.files.disk[u"C:\\Tools\\tv.log"].bytes, fileBefore);
}

// The machine reports 25% throughout, yet with an aging rate of 14 startup takes it as 14 and the
// first tick as 15. The tick therefore sees a change that no new reading caused, and treats it
// like any other.
TEST(Tick, FirstTickSeesTheDifferenceBetweenTheTwoCorrections) {
    test::Gadget g;
    g.Ini("[BCONF]\r\nOLDBATT%=14\r\nBLOG=TRUE\r\n");
    g.app.sample.SetAgingRate(14);
    g.fp.machine.SetPower(0, 25, 5000);
    g.Start();
    EXPECT_EQ(g.app.sample.BattPer(), 14);
    const int refreshes = g.fp.gadget.seen().presents;
    g.Tick();
    EXPECT_EQ(g.app.sample.OldBattPer(), 14);
    EXPECT_EQ(g.app.sample.BattPer(), 15);
    // Drawn (the tip carries the new value), repainted and logged.
    EXPECT_NE(Utf8(g.fp.tip.seen().text).find(" 15%"), std::string::npos) << Utf8(g.fp.tip.seen().text);
    EXPECT_EQ(g.fp.gadget.seen().presents, refreshes + 1);
    // The new entry is 36 characters long with its line end. The four characters after it begin an
    // older entry, which shows that new entries go in front.
    EXPECT_EQ(Utf8(g.app.log.LogBuf().substr(0, 40)), "05-01-2016 12:34:56,DC, 15,Logging\r\n05-0");
}

TEST(Tick, RedrawsAndLogsOnAChangeOfLineStatusOrPercentage) {
    struct Case {
        const char* name;
        std::uint8_t ac1, per1;
        std::uint32_t seconds1;
        const char* logLine;  // nullptr: no drawing, no entry
        const char* tip;
    };
    // The last case is the counterpart to the others: 1200 seconds would read 0:20, but with line
    // status and percentage unchanged the tip keeps the 1:23 of the first drawing.
    const Case cases[] = {
        {"plugged in", 1, 54, 0xFFFFFFFF, "05-01-2016 12:34:56,AC, 54,Logging\r\n", "AC 電源使用中: 54%"},
        {"percentage down", 0, 53, 5000, "05-01-2016 12:34:56,DC, 53,Logging\r\n", "バッテリー使用中: 53% (残り時間 1:23)"},
        {"both", 1, 55, 0xFFFFFFFF, "05-01-2016 12:34:56,AC, 55,Logging\r\n", "AC 電源使用中: 55%"},
        {"remaining time only", 0, 54, 1200, nullptr, "バッテリー使用中: 54% (残り時間 1:23)"},
    };
    for (const Case& c : cases) {
        test::Gadget g;
        g.Ini("[BCONF]\r\nBLOG=TRUE\r\n");
        g.fp.machine.SetPower(0, 54, 5000);
        g.Start();
        const std::u16string logBefore = g.app.log.LogBuf();
        const int refreshes = g.fp.gadget.seen().presents;
        g.fp.machine.SetPower(c.ac1, c.per1, c.seconds1);
        g.Tick();
        EXPECT_EQ(Utf8(g.fp.tip.seen().text), c.tip) << c.name;
        // One repaint is expected in all four cases, with or without a change, so this count says
        // nothing about drawing; the tip and the log do.
        EXPECT_EQ(g.fp.gadget.seen().presents, refreshes + 1) << c.name;
        // A new entry stands before the old text. Without one the prefix is empty and the log must
        // be equal to what it was.
        const std::string expectedLog = (c.logLine ? c.logLine : "") + Utf8(logBefore);
        EXPECT_EQ(Utf8(g.app.log.LogBuf()), expectedLog) << c.name;
    }
}

TEST(Tick, InTrayModeSendsTheNewTipWhenTheLineStatusChanges) {
    // The tray's tip as the shell shows it after a tick with this line status.
    auto trayTip = [](test::Gadget& g, std::uint8_t ac) {
        g.fp.machine.in.power.lineStatus = ac;
        g.Tick();
        return Utf8(g.fp.tray.seen().tip);
    };
    test::Gadget g;
    g.Ini("[TRAY]\r\nIN=TRUE\r\n");
    g.fp.machine.SetPower(0, 54, 5000);
    g.Start();
    const std::string onBattery = "バッテリー使用中: 54% (残り時間 1:23)";
    EXPECT_EQ(trayTip(g, 0), onBattery);
    // The seconds left are still 5000 here; on mains power the tip leaves the time out.
    EXPECT_EQ(trayTip(g, 1), "AC 電源使用中: 54%");
    EXPECT_EQ(trayTip(g, 1), "AC 電源使用中: 54%");
    EXPECT_EQ(g.fp.tray.seen().band, 6);
    // Out of tray mode the shell is left alone, whatever it still shows.
    g.Mark(MenuItem::Zyou, false);
    EXPECT_EQ(trayTip(g, 0), "AC 電源使用中: 54%");
    // The gadget's own tip has followed the change back to battery, so the tick did draw and only
    // the tray was passed over.
    EXPECT_EQ(Utf8(g.fp.tip.seen().text), onBattery);
}

TEST(Tick, LowBatteryNoticeComesOnlyWhenItsConditionsHold) {
    struct Case {
        const char* name;
        std::uint8_t ac0, per0, ac1, per1;
        bool blm;
        std::uint8_t dialogOpen;
        bool notice;
    };
    // The percentage must change and land exactly on 50, 30 or 15, from above or below: 31 to 29
    // passes over 30 without a notice, while 29 to 30 gives one. Unplugging at 50 changes the line
    // status but not the percentage, so it does not count. Line status 1 holds the notice back,
    // whereas 255 is treated like battery.
    const Case cases[] = {
        {"drop to 50 on battery", 0, 51, 0, 50, true, 0, true},
        {"drop to 30 on battery", 0, 31, 0, 30, true, 0, true},
        {"drop to 15 on battery", 0, 16, 0, 15, true, 0, true},
        {"on mains power", 1, 51, 1, 50, true, 0, false},
        {"line status unknown", 255, 51, 255, 50, true, 0, true},
        {"a dialog is open", 0, 51, 0, 50, true, 1, false},
        {"31 to 29 skips 30", 0, 31, 0, 29, true, 0, false},
        {"started at 50", 0, 50, 0, 50, true, 0, false},
        {"rise to 30 on battery", 0, 29, 0, 30, true, 0, true},
        {"notice switched off", 0, 51, 0, 50, false, 0, false},
        {"other value", 0, 52, 0, 51, true, 0, false},
        {"mains unplugged at 50", 1, 50, 0, 50, true, 0, false},
        {"drop to 20 on battery", 0, 21, 0, 20, true, 0, false},
    };
    for (const Case& c : cases) {
        test::Gadget g;
        g.fp.machine.SetPower(c.ac0, c.per0, 5000);
        g.Start();
        // Marked after Start(), because loading the settings sets the menu's marks and would
        // overwrite an earlier one.
        g.Mark(MenuItem::BLM, c.blm);  // read from the menu on every tick
        if (c.dialogOpen) g.app.MenuClick(MenuItem::Ver);  // a dialog is open
        g.fp.machine.SetPower(c.ac1, c.per1, 5000);
        g.Tick();
        // The dialog opened through Ver is Form3, so Form4 can stand for the notice alone.
        EXPECT_EQ(g.fp.forms.FormExists(FormId::Form4), c.notice) << c.name;
        EXPECT_EQ(g.app.dialogs.DialogOpen(), c.notice || c.dialogOpen != 0) << c.name;
        // With the Ver dialog open, DialogOpen() is true while DialogMode() stays None; one cannot
        // be derived from the other.
        EXPECT_EQ(g.app.dialogs.DialogMode(), c.notice ? DialogKind::Notice : DialogKind::None) << c.name;
    }
}

TEST(Tick, ReadsTheOptionsFromTheMenuEachTime) {
    test::Gadget g;
    g.fp.machine.SetPower(0, 51, 5000);
    g.Start();
    g.fp.machine.SetPower(0, 50, 5000);
    // From 51 to 50 would bring the notice if BLM were marked, so the missing form shows that the
    // unmarked item was respected.
    g.Tick();
    EXPECT_FALSE(g.fp.forms.FormExists(FormId::Form4));
    g.Mark(MenuItem::BLM);
    // A second tick at 50 would prove nothing, since an unchanged percentage gives no notice.
    // Moving on to 30 makes the mark the deciding difference.
    g.fp.machine.SetPower(0, 30, 5000);
    g.Tick();
    EXPECT_TRUE(g.fp.forms.FormExists(FormId::Form4));
}

}  // namespace
}  // namespace tv
