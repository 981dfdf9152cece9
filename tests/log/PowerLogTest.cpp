#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "app/App.h"
#include "log/PowerLog.h"
#include "platform/fake/FakeIni.h"
#include "platform/fake/FakePlatform.h"
#include "support/CallMatch.h"

namespace tv {
namespace {

constexpr char16_t kLog[] = u"C:\\Tools\\tv.log";
constexpr char16_t kIni[] = u"C:\\Tools\\tv.ini";
constexpr char16_t kRotated[] = u"C:\\Tools\\tv160501123456.log";
constexpr char kHead[] = "05-01-2016 12:34:56,";

struct PowerLogTest : ::testing::Test {
    fake::FakePlatform fp;
    App app{fp.Roles()};

    PowerLogTest() {
        app.S.LogFile = kLog;
        app.S.IniFile = kIni;
        app.S.AcStat = 1;
        app.S.BattPer = 87;
    }
    std::string& LogBytes() { return fp.files.disk[kLog].bytes; }
    void Start(bool logging, bool atExit) {
        fp.menu.Item(MenuItem::BL).checked = logging;
        fp.menu.Item(MenuItem::LK).checked = atExit;
        OpenLog(app, LogFileAction::Open);
    }
    std::size_t Writes() const { return fp.journal.Only({"WriteFromStart"}).size(); }
};

TEST_F(PowerLogTest, WritesOneCrLfLinePerEvent) {
    const struct {
        int ac, per, code;
        std::string line;
    } cases[] = {
        {1, 87, 1, "AC, 87,App Start"},  {1, 87, 2, "AC, 87,App End"},       {0, 86, 3, "DC, 86,Logging"},
        {255, 40, 3, "DC, 40,Logging"},  {1, 255, 3, "Non,,Logging"},        {0, 300, 4, "Non,,Log Start"},
        {1, 87, 5, "AC, 87,Log End"},    {1, 100, 6, "AC, 100,Battery%"},    {0, 0, 7, "DC, 0,LogFileOpen"},
        {1, 87, 8, "AC, 87,LogFileCacheOn"}, {1, 87, 9, "AC, 87,LogFileCacheOff"},
        {1, 87, 0, ""},                  {1, 87, 10, ""},                    {1, 87, -1, ""},
    };
    for (const auto& c : cases) {
        fake::FakePlatform p;
        AppContext a(p.Roles());
        a.S.LogFile = kLog;
        a.S.AcStat = c.ac;
        a.S.BattPer = c.per;
        p.menu.Item(MenuItem::BL).checked = true;
        OpenLog(a, LogFileAction::Open);
        LogEvent(a, static_cast<LogCode>(c.code));
        EXPECT_EQ(p.files.disk[kLog].bytes, c.line.empty() ? "" : kHead + c.line + "\r\n") << "code " << c.code;
    }

    fp.machine.in.now = {2009, 1, 2, 3, 4, 5};
    Start(true, false);
    LogEvent(app, LogCode::AppStart);
    EXPECT_EQ(LogBytes(), "01-02-2009 03:04:05,AC, 87,App Start\r\n");
}

TEST_F(PowerLogTest, PutsNewLinesInFrontOfTheOldOnesThroughOneOpenFile) {
    const std::string old = "05-01-2016 12:00:00,AC, 90,App End\r\n";
    LogBytes() = old;
    Start(true, false);
    EXPECT_EQ(app.S.LogBuf, fake::Utf16(old));
    LogEvent(app, LogCode::AppStart);
    app.S.BattPer = 86;
    LogEvent(app, LogCode::Logging);
    EXPECT_EQ(LogBytes(), std::string(kHead) + "AC, 86,Logging\r\n" + kHead + "AC, 87,App Start\r\n" + old);
    EXPECT_EQ(fp.journal.Only({"OpenForReadWrite"}).size(), 1u);
    EXPECT_EQ(fp.files.OpenCount(), 1u);

    OpenLog(app, LogFileAction::Close);
    EXPECT_EQ(fp.files.OpenCount(), 0u);
    EXPECT_EQ(app.S.LogHandle, 0);
}

TEST_F(PowerLogTest, CreatesAMissingLogEmpty) {
    Start(true, false);
    ASSERT_TRUE(fp.files.disk.count(kLog));
    EXPECT_EQ(fp.files.disk.size(), 1u);
    EXPECT_EQ(fp.files.OpenCount(), 1u);
    EXPECT_EQ(LogBytes(), "");
    EXPECT_NE(app.S.LogHandle, 0);
    EXPECT_TRUE(app.S.LogBuf.empty());
}

TEST_F(PowerLogTest, RotatesOnlyALogAbove25000Bytes) {
    for (std::size_t size : {std::size_t{25000}, std::size_t{25001}}) {
        fake::FakePlatform p;
        AppContext a(p.Roles());
        a.S.LogFile = kLog;
        const std::string old(size, 'x');
        p.files.disk[kLog].bytes = old;
        OpenLog(a, LogFileAction::Open);
        const bool rotated = size > 25000;
        EXPECT_EQ(p.files.disk.count(kRotated), rotated ? 1u : 0u) << size;
        if (rotated) {
            EXPECT_EQ(p.files.disk[kRotated].bytes, old);
        }
        EXPECT_EQ(p.files.disk[kLog].bytes, rotated ? "" : old) << size;
        EXPECT_EQ(a.S.LogBuf.size(), rotated ? 0u : size);
        EXPECT_NE(a.S.LogHandle, 0) << size;
    }
}

TEST_F(PowerLogTest, StartsWithinOneSecondRotateToFreeNames) {
    EXPECT_EQ(RotatedLogName(kLog, {2016, 5, 1, 12, 34, 56}, 0), kRotated);
    EXPECT_EQ(RotatedLogName(kLog, {2105, 12, 31, 23, 59, 8}, 2), u"C:\\Tools\\tv051231235908-2.log");

    const char16_t* names[] = {kRotated, u"C:\\Tools\\tv160501123456-1.log", u"C:\\Tools\\tv160501123456-2.log"};
    for (char fill : {'a', 'b', 'c'}) {
        LogBytes() = std::string(25001, fill);
        AppContext run(fp.Roles());
        run.S.LogFile = kLog;
        OpenLog(run, LogFileAction::Open);
        EXPECT_NE(run.S.LogHandle, 0) << fill;
        EXPECT_EQ(LogBytes(), "") << fill;
        OpenLog(run, LogFileAction::Close);
    }
    for (int i = 0; i < 3; ++i) EXPECT_EQ(fp.files.disk[names[i]].bytes, std::string(25001, "abc"[i])) << i;

    // The last of the "-n" names is still tried.
    for (int clash = 3; clash <= 98; ++clash)
        fp.files.disk[RotatedLogName(kLog, {2016, 5, 1, 12, 34, 56}, clash)].bytes = "taken";
    LogBytes() = std::string(25001, 'z');
    App last(fp.Roles());
    last.S.LogFile = kLog;
    OpenLog(last, LogFileAction::Open);
    EXPECT_EQ(fp.files.disk[u"C:\\Tools\\tv160501123456-99.log"].bytes, std::string(25001, 'z'));
    EXPECT_EQ(LogBytes(), "");
}

TEST_F(PowerLogTest, WriteAtExitHoldsLinesUntilAForcedWrite) {
    const struct {
        const char* name;
        std::function<void(AppContext&)> force;
    } cases[] = {
        {"Log End",
         [](AppContext& a) {
             a.P.menu.SetChecked(MenuItem::BL, false);
             a.P.menu.SetEnabled(MenuItem::LK, false);
             LogEvent(a, LogCode::LogEnd);
         }},
        {"LogFileOpen", [](AppContext& a) { LogEvent(a, LogCode::LogFileOpen); }},
        {"LogFileCacheOff",
         [](AppContext& a) {
             a.P.menu.SetChecked(MenuItem::LK, false);
             LogEvent(a, LogCode::CacheOff);
         }},
    };
    for (const auto& c : cases) {
        fake::FakePlatform p;
        AppContext a(p.Roles());
        a.S.LogFile = kLog;
        a.S.AcStat = 1;
        a.S.BattPer = 87;
        p.files.disk[kLog].bytes = "old\r\n";
        p.menu.Item(MenuItem::BL).checked = true;
        p.menu.Item(MenuItem::LK).checked = true;
        OpenLog(a, LogFileAction::Open);
        for (LogCode code : {LogCode::AppStart, LogCode::Logging, LogCode::CacheOn}) LogEvent(a, code);
        EXPECT_TRUE(p.journal.Only({"WriteFromStart"}).empty()) << c.name;
        EXPECT_EQ(p.files.disk[kLog].bytes, "old\r\n");

        c.force(a);
        EXPECT_EQ(p.files.disk[kLog].bytes, std::string(kHead) + "AC, 87," + c.name + "\r\n" + kHead +
                                           "AC, 87,LogFileCacheOn\r\n" + kHead + "AC, 87,Logging\r\n" + kHead +
                                           "AC, 87,App Start\r\nold\r\n")
            << c.name;
    }
}

TEST_F(PowerLogTest, ShutdownSavesTheWriteAtExitChoiceThenWritesEverything) {
    Start(true, true);
    LogEvent(app, LogCode::AppStart);
    LogEvent(app, LogCode::Logging);
    ASSERT_EQ(Writes(), 0u);
    fp.journal.Clear();

    app.Form1_QueryUnload();
    test::ExpectSubsequence(fp.journal.calls, {
        {"WriteValue", {"BCONF", "LAFTER", "True", "*"}},
        {"SetChecked", {"LK", "false"}},
        {"WriteFromStart", {"*"}},
        {"CloseFile", {"*"}},
    });
    EXPECT_EQ(fake::IniRead(fp.files.disk[kIni].bytes, "BCONF", "LAFTER", ""), "True");
    EXPECT_EQ(LogBytes(), std::string(kHead) + "AC, 87,App End\r\n" + kHead + "AC, 87,Logging\r\n" + kHead +
                              "AC, 87,App Start\r\n");
    EXPECT_EQ(app.S.LogHandle, 0);
}

TEST_F(PowerLogTest, LoggingOffRecordsOnlyLogEnd) {
    Start(false, true);
    for (LogCode code : {LogCode::AppStart, LogCode::Logging, LogCode::LogFileOpen, LogCode::CacheOff}) LogEvent(app, code);
    EXPECT_TRUE(app.S.LogBuf.empty());
    EXPECT_FALSE(fp.menu.Item(MenuItem::LK).enabled);
    EXPECT_EQ(Writes(), 0u);

    LogEvent(app, LogCode::LogEnd);
    EXPECT_EQ(LogBytes(), std::string(kHead) + "AC, 87,Log End\r\n");
}

TEST_F(PowerLogTest, ALogHeldByAnotherProcessDisablesTheLogItems) {
    for (std::size_t size : {std::size_t{100}, std::size_t{25001}}) {
        fake::FakePlatform p;
        AppContext a(p.Roles());
        a.S.LogFile = kLog;
        const std::string old(size, 'x');
        p.files.disk[kLog] = {old, true};
        p.menu.Item(MenuItem::BL).checked = true;
        OpenLog(a, LogFileAction::Open);
        for (MenuItem m : {MenuItem::LK, MenuItem::BL, MenuItem::LogOpen})
            EXPECT_FALSE(p.menu.Item(m).enabled) << fake::Str(m) << " " << size;
        EXPECT_EQ(a.S.LogHandle, 0);

        for (LogCode code : {LogCode::AppStart, LogCode::Logging, LogCode::LogFileOpen, LogCode::AppEnd}) LogEvent(a, code);
        EXPECT_TRUE(a.S.LogBuf.empty()) << size;
        EXPECT_TRUE(p.menu.Item(MenuItem::BL).checked) << "the setting is saved unchanged";
        EXPECT_EQ(p.files.disk.size(), 1u) << size;
        EXPECT_EQ(p.files.disk[kLog].bytes, old);
    }
}

// Writing the log over a file whose lines never reached LogBuf would destroy them.
TEST_F(PowerLogTest, ALogThatCannotBeReadIsNeverOverwritten) {
    for (FileError error : {FileError::Other, FileError::PermissionDenied}) {
        fake::FakePlatform p;
        AppContext a(p.Roles());
        a.S.LogFile = kLog;
        p.files.disk[kLog].bytes = "old\r\n";
        p.files.disk[kLog].readError = error;
        p.menu.Item(MenuItem::BL).checked = true;
        OpenLog(a, LogFileAction::Open);
        EXPECT_EQ(a.S.LogHandle, 0);
        EXPECT_EQ(p.files.OpenCount(), 0u) << "the handle is given back";
        const bool denied = error == FileError::PermissionDenied;
        for (MenuItem m : {MenuItem::LK, MenuItem::BL, MenuItem::LogOpen}) EXPECT_EQ(p.menu.Item(m).enabled, !denied);

        for (LogCode code : {LogCode::AppStart, LogCode::Logging, LogCode::LogEnd}) LogEvent(a, code);
        EXPECT_EQ(p.files.disk[kLog].bytes, "old\r\n");
        EXPECT_TRUE(p.journal.Only({"WriteFromStart"}).empty());
    }
}

// Bytes the code page cannot carry come back as one '?' each, so the log
// written can be shorter than the file it replaces.
TEST_F(PowerLogTest, AWriteLeavesNoStaleTailWhenTheTextShrinks) {
    std::string old;
    for (int i = 0; i < 60; ++i) old += "\xE3\x81";
    old += "\r\n";
    LogBytes() = old;
    Start(true, false);
    LogEvent(app, LogCode::Logging);
    EXPECT_EQ(LogBytes(), std::string(kHead) + "AC, 87,Logging\r\n" + std::string(60, '?') + "\r\n");
    EXPECT_EQ(LogBytes(), fake::FakeFiles::Ansi(app.S.LogBuf));
}

// A write that stops after it has made room for the new lines (a crash, or
// a viewer's lock on the file) leaves the old lines whole with nothing after
// them that reads as a line, and the next start reads exactly the old lines.
TEST_F(PowerLogTest, AWriteThatStopsHalfwayLeavesExactlyTheOldLines) {
    const std::string old = "05-01-2016 12:00:00,AC, 90,App End\r\n05-01-2016 11:00:00,AC, 91,App Start\r\n";
    LogBytes() = old;
    Start(true, false);
    fp.files.disk[kLog].writeStopsAfterRoom = true;
    LogEvent(app, LogCode::AppStart);
    OpenLog(app, LogFileAction::Close);
    ASSERT_GT(LogBytes().size(), old.size()) << "the room for the new line is taken";
    EXPECT_EQ(LogBytes().substr(0, old.size()), old);
    EXPECT_EQ(LogBytes().find_first_of("\r\n", old.size()), std::string::npos) << LogBytes();

    fp.files.disk[kLog].writeStopsAfterRoom = false;
    App next(fp.Roles());
    next.S.LogFile = kLog;
    next.S.AcStat = 1;
    next.S.BattPer = 87;
    OpenLog(next, LogFileAction::Open);
    EXPECT_EQ(next.S.LogBuf, fake::Utf16(old));
    LogEvent(next, LogCode::AppStart);
    EXPECT_EQ(LogBytes(), std::string(kHead) + "AC, 87,App Start\r\n" + old);
}

// A text conversion that fails, when the log is read at startup or when it
// is written, leaves the file's old bytes as they were; the lines stay in
// LogBuf and go out with the next write that works.
TEST_F(PowerLogTest, AFailedConversionLeavesTheLogFileAsItWas) {
    const std::string old = "05-01-2016 12:00:00,AC, 90,App End\r\n";
    for (const bool atStart : {true, false}) {
        fake::FakePlatform p;
        App a(p.Roles());
        a.S.LogFile = kLog;
        a.S.AcStat = 1;
        a.S.BattPer = 87;
        p.files.disk[kLog].bytes = old;
        p.menu.Item(MenuItem::BL).checked = true;
        p.files.in.fromAnsiFails = atStart;
        OpenLog(a, LogFileAction::Open);
        p.files.in.toAnsiFails = !atStart;
        for (LogCode code : {LogCode::AppStart, LogCode::Logging, LogCode::LogEnd, LogCode::LogFileOpen}) LogEvent(a, code);
        EXPECT_EQ(p.files.disk[kLog].bytes, old) << (atStart ? "reading" : "writing");
        if (atStart) continue;
        p.files.in.toAnsiFails = false;
        LogEvent(a, LogCode::LogFileOpen);
        EXPECT_EQ(p.files.disk[kLog].bytes, fake::FakeFiles::Ansi(a.S.LogBuf));
        EXPECT_EQ(p.files.disk[kLog].bytes.substr(p.files.disk[kLog].bytes.size() - old.size()), old);
    }
}

}  // namespace
}  // namespace tv
