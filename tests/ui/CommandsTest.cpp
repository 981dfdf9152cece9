// The commands of the popup menu that belong to no other feature.
#include <gtest/gtest.h>

#include <string>

#include "support/CallMatch.h"
#include "support/Gadget.h"

namespace tv {
namespace {

using test::ExpectCalls;
using test::ExpectSubsequence;

// The start of each log line these tests expect, up to the event text. The time is the fake
// clock's; "DC" and "54" match SetPower(0, 54, 5000), so a test that compares against it sets that
// power before Start.
constexpr char kLine[] = "05-01-2016 12:34:56,DC, 54,";

// The first line of the log file, without its CR LF.
std::string FirstFileLine(test::Gadget& g) {
    // New lines go in at the top of the log, so the first line is the latest event. With no CR LF
    // in the file, find gives npos and substr returns all of it.
    const std::string& bytes = g.fp.files.disk[u"C:\\Tools\\tv.log"].bytes;
    return bytes.substr(0, bytes.find("\r\n"));
}

TEST(Commands, EachStartsItsToolWithItsExactArguments) {
    struct Case {
        MenuItem item;
        std::vector<test::Expected> calls;
    };
    // An empty list means the click must launch nothing: Syouden and BLM are checked for that.
    const Case cases[] = {
        {MenuItem::DenP,
         {{"Start",
           {"C:\\Windows\\system32\\rundll32.exe shell32.dll,Control_RunDLL powercfg.cpl,,0", "minimized"}}}},
        {MenuItem::HardP,
         {{"Start",
           {"C:\\Windows\\system32\\rundll32.exe shell32.dll,Control_RunDLL hotplug.dll,,0", "minimized"}}}},
        {MenuItem::PcLock, {{"LockSession", {}}}},
        {MenuItem::ScrK, {{"StartScreenSaver", {}}}},
        {MenuItem::Syouden, {}},
        {MenuItem::BLM, {}},
        {MenuItem::ReadmeOpen, {{"Open", {"C:\\Tools\\readme.txt"}}}},
        {MenuItem::OfSite, {{"Open", {fake::Utf8(TAVOLEN_OFFICIAL_SITE)}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fake::Str(c.item));
        // A new gadget for each case, so BLM's mark can't carry over into the cases after it.
        test::Gadget g;
        g.Start();
        // Drops the calls made during Start, leaving those of the click alone to be compared.
        g.fp.journal.Clear();
        g.app.MenuClick(c.item);
        ExpectCalls(test::Launches(g.fp), c.calls);
        // Choosing BLM sets its mark, and no other command in the table may touch it.
        EXPECT_EQ(g.fp.menu.IsChecked(MenuItem::BLM), c.item == MenuItem::BLM);
    }
}

TEST(Commands, ReadmeFollowsTheBaseDirectoryOfARootFolder) {
    test::Gadget g;
    // A root folder already ends in a backslash, so joining the file name must not add a second
    // one. It is set before Start, which the base directory depends on.
    g.fp.session.in.currentDirectory = u"C:\\";
    g.Start();
    g.fp.journal.Clear();
    g.app.MenuClick(MenuItem::ReadmeOpen);
    ExpectCalls(test::Launches(g.fp), {{"Open", {"C:\\readme.txt"}}});
}

// The working directory's guide comes first, as designed; the release puts
// the guide beside the program, which a shortcut may start anywhere.
TEST(Commands, ReadmeIsLookedForInTheWorkingDirectoryThenBesideTheProgram) {
    // The last row is the fallback: with no guide in either place, the working directory's path is
    // still the one opened.
    const struct {
        bool inWorkingDirectory, besideProgram;
        const char* opened;
    } cases[] = {
        {true, true, "C:\\Tools\\readme.txt"},
        {true, false, "C:\\Tools\\readme.txt"},
        {false, true, "C:\\Apps\\Tavolen\\readme.txt"},
        {false, false, "C:\\Tools\\readme.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opened);
        test::Gadget g;
        if (c.inWorkingDirectory) g.fp.files.disk[u"C:\\Tools\\readme.txt"].bytes = "guide";
        if (c.besideProgram) g.fp.files.disk[u"C:\\Apps\\Tavolen\\readme.txt"].bytes = "guide";
        g.Start();
        g.fp.journal.Clear();
        g.app.MenuClick(MenuItem::ReadmeOpen);
        ExpectCalls(test::Launches(g.fp), {{"Open", {c.opened}}});
    }
}

TEST(Commands, BLMTogglesBothWays) {
    test::Gadget g;
    g.Start();
    g.app.MenuClick(MenuItem::BLM);
    g.app.MenuClick(MenuItem::BLM);
    EXPECT_FALSE(g.fp.menu.IsChecked(MenuItem::BLM));
}

TEST(Commands, SwitchingTheLogOffInWriteAtExitModeWritesEverythingAtOnce) {
    test::Gadget g;
    g.Ini("[BCONF]\r\nBLOG=TRUE\r\nLAFTER=TRUE\r\n");
    g.fp.machine.SetPower(0, 54, 5000);
    g.Start();
    g.app.MenuClick(MenuItem::BL);
    EXPECT_FALSE(g.fp.menu.IsChecked(MenuItem::BL));
    EXPECT_FALSE(g.fp.menu.IsEnabled(MenuItem::LK));
    // Newest first: "App Start" was held since the start, "Log End" went in above it, and
    // switching off wrote both.
    EXPECT_EQ(g.fp.files.disk[u"C:\\Tools\\tv.log"].bytes,
              std::string(kLine) + "Log End\r\n" + kLine + "App Start\r\n");

    // On again: logged, and the write-at-exit mark comes back as it was.
    g.app.MenuClick(MenuItem::BL);
    EXPECT_TRUE(g.fp.menu.IsChecked(MenuItem::BL));
    EXPECT_TRUE(g.fp.menu.IsEnabled(MenuItem::LK));
    EXPECT_TRUE(g.fp.menu.IsChecked(MenuItem::LK));
    // The 9 is the length of "Log Start"; with the 27 characters of kLine the first 36 are
    // compared, leaving out the older lines below.
    EXPECT_EQ(fake::Utf8(g.app.log.LogBuf()).substr(0, std::string(kLine).size() + 9),
              std::string(kLine) + "Log Start");
}

TEST(Commands, WriteAtExitOnHoldsTheLineAndOffWritesTheHeldOnes) {
    test::Gadget g;
    g.Ini("[BCONF]\r\nBLOG=TRUE\r\n");
    g.fp.machine.SetPower(0, 54, 5000);
    g.Start();
    // Taken after Start, so that anything written by then isn't blamed on the click.
    const std::string fileBefore = g.fp.files.disk[u"C:\\Tools\\tv.log"].bytes;

    g.fp.journal.Clear();
    g.app.MenuClick(MenuItem::LK);
    EXPECT_TRUE(g.fp.menu.IsChecked(MenuItem::LK));
    EXPECT_TRUE(g.fp.journal.Only({"WriteFromStart"}).empty());
    EXPECT_EQ(g.fp.files.disk[u"C:\\Tools\\tv.log"].bytes, fileBefore);
    // Position 0 means the held buffer begins with the new line.
    EXPECT_EQ(fake::Utf8(g.app.log.LogBuf()).find(std::string(kLine) + "LogFileCacheOn"), 0u);

    g.app.MenuClick(MenuItem::LK);
    EXPECT_FALSE(g.fp.menu.IsChecked(MenuItem::LK));
    EXPECT_EQ(FirstFileLine(g), std::string(kLine) + "LogFileCacheOff");
    // The line held since the first click reached the file too, below the newer one.
    EXPECT_NE(g.fp.files.disk[u"C:\\Tools\\tv.log"].bytes.find("LogFileCacheOn"), std::string::npos);
}

TEST(Commands, LogOpenWritesTheLogBeforeOpeningIt) {
    struct Case {
        const char* ini;
        bool newLine;
    };
    // Without BLOG the click adds no line: the file must stay as it was, yet still be opened.
    for (const Case& c : {Case{"[BCONF]\r\nBLOG=TRUE\r\nLAFTER=TRUE\r\n", true}, Case{"", false}}) {
        SCOPED_TRACE(c.ini);
        test::Gadget g;
        g.Ini(c.ini);
        g.fp.machine.SetPower(0, 54, 5000);
        g.Start();
        const std::string fileBefore = g.fp.files.disk[u"C:\\Tools\\tv.log"].bytes;
        g.app.MenuClick(MenuItem::LogOpen);
        // What the user sees in the file opened: everything so far, the new line included.
        ASSERT_EQ(g.fp.shell.seen().opened.size(), 1u);
        EXPECT_EQ(g.fp.shell.seen().opened[0].path, u"C:\\Tools\\tv.log");
        // The bytes recorded at the open are compared with the file after the click, so a write
        // that came later would show as a difference.
        EXPECT_EQ(g.fp.shell.seen().opened[0].bytes, g.fp.files.disk[u"C:\\Tools\\tv.log"].bytes);
        if (c.newLine)
            EXPECT_EQ(FirstFileLine(g), std::string(kLine) + "LogFileOpen");
        else
            EXPECT_EQ(g.fp.files.disk[u"C:\\Tools\\tv.log"].bytes, fileBefore);
    }
}

TEST(Commands, EndRunsTheShutdownAndKeepsTrayModeForTheNextStart) {
    test::Gadget g;
    g.Ini("[TRAY]\r\nIN=TRUE\r\n");
    g.Start();
    g.fp.journal.Clear();
    g.app.MenuClick(MenuItem::End);
    // The order matters here: the tray setting is saved after Form1 closes and before Form2 is
    // destroyed. The saved value is tested by its effect on the second start below.
    ExpectSubsequence(g.fp.journal.calls, {{"CloseForm", {"Form1"}},
                                   {"WriteValue", {"TRAY", "IN", "*"}},
                                   {"DestroyForm", {"Form2"}}});
    EXPECT_FALSE(g.fp.forms.FormExists(FormId::Form1));

    test::Gadget next;
    // Only the files pass to the second gadget, which gets no Ini call, so the mark on Zyou can
    // come only from what the shutdown left on disk.
    next.fp.files.disk = g.fp.files.disk;
    next.Start();
    EXPECT_TRUE(next.fp.menu.IsChecked(MenuItem::Zyou));
}

}  // namespace
}  // namespace tv
