#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "log/PowerLog.h"
#include "platform/fake/FakeIni.h"
#include "platform/fake/FakePlatform.h"
#include "support/CallMatch.h"
#include "support/Gadget.h"

namespace tv {
namespace {

constexpr char16_t kLog[] = u"C:\\Tools\\tv.log";
constexpr char16_t kIni[] = u"C:\\Tools\\tv.ini";
// The log's name with the fake clock's time put before the extension, as two digits each of year,
// month, day, hour, minute and second: 2016-05-01 12:34:56 gives 160501123456.
constexpr char16_t kRotated[] = u"C:\\Tools\\tv160501123456.log";
// The same moment as it starts a log line, here with the month first and a four-digit year.
constexpr char kHead[] = "05-01-2016 12:34:56,";

// The log with the parts it works on, over a fake platform: the sample the
// lines show comes from the machine, as the program takes it.
struct LogUnit {
    explicit LogUnit(fake::FakePlatform& fake, std::uint8_t ac = 1, std::uint8_t per = 87) : fp(fake), p(fake.Roles()) {
        log.SetFile(kLog);
        Power(ac, per);
    }
    void Power(std::uint8_t ac, std::uint8_t per) {
        fp.machine.SetPower(ac, per, 0);
        sample.TakeSample(p.machine, SampleVariant::Tick);
    }
    void Open() { OpenLog(p, log, LogFileAction::Open); }
    void Close() { OpenLog(p, log, LogFileAction::Close); }
    void Event(LogCode code) { LogEvent(p, log, sample, code); }

    fake::FakePlatform& fp;
    Platform p;
    PowerLog log;
    PowerSample sample;
};

struct PowerLogTest : ::testing::Test {
    fake::FakePlatform fp;
    LogUnit u{fp};

    std::string& LogBytes() { return fp.files.disk[kLog].bytes; }
    void Start(bool logging, bool atExit) {
        fp.menu.Item(MenuItem::BL).checked = logging;
        fp.menu.Item(MenuItem::LK).checked = atExit;
        u.Open();
    }
    std::size_t Writes() const { return fp.journal.Only({"WriteFromStart"}).size(); }
};

TEST_F(PowerLogTest, WritesOneCrLfLinePerEvent) {
    const struct {
        int ac, per, code;
        std::string line;
    } cases[] = {
        {1, 87, 1, "AC, 87,App Start"},  {1, 87, 2, "AC, 87,App End"},       {0, 86, 3, "DC, 86,Logging"},
        {255, 40, 3, "DC, 40,Logging"},  {1, 255, 3, "Non,,Logging"},        {0, 255, 4, "Non,,Log Start"},
        {1, 87, 5, "AC, 87,Log End"},    {1, 100, 6, "AC, 100,Battery%"},    {0, 0, 7, "DC, 0,LogFileOpen"},
        {1, 87, 8, "AC, 87,LogFileCacheOn"}, {1, 87, 9, "AC, 87,LogFileCacheOff"},
        {1, 87, 0, ""},                  {1, 87, 10, ""},                    {1, 87, -1, ""},
    };
    for (const auto& c : cases) {
        fake::FakePlatform p;
        LogUnit a(p, c.ac, c.per);
        p.menu.Item(MenuItem::BL).checked = true;
        a.Open();
        a.Event(static_cast<LogCode>(c.code));
        EXPECT_EQ(p.files.disk[kLog].bytes, c.line.empty() ? "" : kHead + c.line + "\r\n") << "code " << c.code;
    }

    fp.machine.in.now = {2009, 1, 2, 3, 4, 5};
    Start(true, false);
    u.Event(LogCode::AppStart);
    EXPECT_EQ(LogBytes(), "01-02-2009 03:04:05,AC, 87,App Start\r\n");
}

TEST_F(PowerLogTest, PutsNewLinesInFrontOfTheOldOnesThroughOneOpenFile) {
    const std::string old = "05-01-2016 12:00:00,AC, 90,App End\r\n";
    LogBytes() = old;
    Start(true, false);
    EXPECT_EQ(u.log.LogBuf(), fake::Utf16(old));
    u.Event(LogCode::AppStart);
    u.Power(1, 86);
    u.Event(LogCode::Logging);
    EXPECT_EQ(LogBytes(), std::string(kHead) + "AC, 86,Logging\r\n" + kHead + "AC, 87,App Start\r\n" + old);
    EXPECT_EQ(fp.journal.Only({"OpenForReadWrite"}).size(), 1u);
    EXPECT_EQ(fp.files.OpenCount(), 1u);

    u.Close();
    EXPECT_EQ(fp.files.OpenCount(), 0u);
    EXPECT_FALSE(u.log.IsOpen());
}

TEST_F(PowerLogTest, CreatesAMissingLogEmpty) {
    Start(true, false);
    ASSERT_TRUE(fp.files.disk.count(kLog));
    EXPECT_EQ(fp.files.disk.size(), 1u);
    EXPECT_EQ(fp.files.OpenCount(), 1u);
    EXPECT_EQ(LogBytes(), "");
    EXPECT_TRUE(u.log.IsOpen());
    EXPECT_TRUE(u.log.LogBuf().empty());
}

TEST_F(PowerLogTest, RotatesOnlyALogAbove25000Bytes) {
    for (std::size_t size : {std::size_t{25000}, std::size_t{25001}}) {
        fake::FakePlatform p;
        LogUnit a(p);
        const std::string old(size, 'x');
        p.files.disk[kLog].bytes = old;
        a.Open();
        const bool rotated = size > 25000;
        EXPECT_EQ(p.files.disk.count(kRotated), rotated ? 1u : 0u) << size;
        if (rotated) {
            EXPECT_EQ(p.files.disk[kRotated].bytes, old);
        }
        EXPECT_EQ(p.files.disk[kLog].bytes, rotated ? "" : old) << size;
        EXPECT_EQ(a.log.LogBuf().size(), rotated ? 0u : size);
        EXPECT_TRUE(a.log.IsOpen()) << size;
    }
}

TEST_F(PowerLogTest, StartsWithinOneSecondRotateToFreeNames) {
    EXPECT_EQ(RotatedLogName(kLog, {2016, 5, 1, 12, 34, 56}, 0), kRotated);
    EXPECT_EQ(RotatedLogName(kLog, {2105, 12, 31, 23, 59, 8}, 2), u"C:\\Tools\\tv051231235908-2.log");

    const char16_t* names[] = {kRotated, u"C:\\Tools\\tv160501123456-1.log", u"C:\\Tools\\tv160501123456-2.log"};
    for (char fill : {'a', 'b', 'c'}) {
        LogBytes() = std::string(25001, fill);
        LogUnit run(fp);
        run.Open();
        EXPECT_TRUE(run.log.IsOpen()) << fill;
        EXPECT_EQ(LogBytes(), "") << fill;
        run.Close();
    }
    for (int i = 0; i < 3; ++i) EXPECT_EQ(fp.files.disk[names[i]].bytes, std::string(25001, "abc"[i])) << i;

    // The last of the "-n" names is still tried.
    for (int clash = 3; clash <= 98; ++clash)
        fp.files.disk[RotatedLogName(kLog, {2016, 5, 1, 12, 34, 56}, clash)].bytes = "taken";
    LogBytes() = std::string(25001, 'z');
    LogUnit last(fp);
    last.Open();
    EXPECT_EQ(fp.files.disk[u"C:\\Tools\\tv160501123456-99.log"].bytes, std::string(25001, 'z'));
    EXPECT_EQ(LogBytes(), "");
}

TEST_F(PowerLogTest, WriteAtExitHoldsLinesUntilAForcedWrite) {
    const struct {
        const char* name;
        std::function<void(LogUnit&)> force;
    } cases[] = {
        {"Log End",
         [](LogUnit& a) {
             a.p.menu.SetChecked(MenuItem::BL, false);
             a.p.menu.SetEnabled(MenuItem::LK, false);
             a.Event(LogCode::LogEnd);
         }},
        {"LogFileOpen", [](LogUnit& a) { a.Event(LogCode::LogFileOpen); }},
        {"LogFileCacheOff",
         [](LogUnit& a) {
             a.p.menu.SetChecked(MenuItem::LK, false);
             a.Event(LogCode::CacheOff);
         }},
    };
    for (const auto& c : cases) {
        fake::FakePlatform p;
        LogUnit a(p);
        p.files.disk[kLog].bytes = "old\r\n";
        p.menu.Item(MenuItem::BL).checked = true;
        p.menu.Item(MenuItem::LK).checked = true;
        a.Open();
        for (LogCode code : {LogCode::AppStart, LogCode::Logging, LogCode::CacheOn}) a.Event(code);
        EXPECT_TRUE(p.journal.Only({"WriteFromStart"}).empty()) << c.name;
        EXPECT_EQ(p.files.disk[kLog].bytes, "old\r\n");

        c.force(a);
        EXPECT_EQ(p.files.disk[kLog].bytes, std::string(kHead) + "AC, 87," + c.name + "\r\n" + kHead +
                                           "AC, 87,LogFileCacheOn\r\n" + kHead + "AC, 87,Logging\r\n" + kHead +
                                           "AC, 87,App Start\r\nold\r\n")
            << c.name;
    }
}

TEST(PowerLog, ShutdownSavesTheWriteAtExitChoiceThenWritesEverything) {
    test::Gadget g;
    g.fp.machine.SetPower(1, 87, 0);
    g.Ini("[BCONF]\r\nBLOG=True\r\nLAFTER=True\r\n");
    g.Start();
    LogEvent(g.app.P, g.app.log, g.app.sample, LogCode::Logging);
    ASSERT_TRUE(g.fp.journal.Only({"WriteFromStart"}).empty());
    g.fp.journal.Clear();

    g.app.Form1_QueryUnload();
    test::ExpectSubsequence(g.fp.journal.calls, {
        {"WriteValue", {"BCONF", "LAFTER", "True", "*"}},
        {"SetChecked", {"LK", "false"}},
        {"WriteFromStart", {"*"}},
        {"CloseFile", {"*"}},
    });
    EXPECT_EQ(fake::IniRead(g.fp.files.disk[kIni].bytes, "BCONF", "LAFTER", ""), "True");
    EXPECT_EQ(g.fp.files.disk[kLog].bytes, std::string(kHead) + "AC, 87,App End\r\n" + kHead + "AC, 87,Logging\r\n" +
                                               kHead + "AC, 87,App Start\r\n");
    EXPECT_FALSE(g.app.log.IsOpen());
}

TEST_F(PowerLogTest, LoggingOffRecordsOnlyLogEnd) {
    Start(false, true);
    for (LogCode code : {LogCode::AppStart, LogCode::Logging, LogCode::LogFileOpen, LogCode::CacheOff}) u.Event(code);
    EXPECT_TRUE(u.log.LogBuf().empty());
    EXPECT_FALSE(fp.menu.Item(MenuItem::LK).enabled);
    EXPECT_EQ(Writes(), 0u);

    u.Event(LogCode::LogEnd);
    EXPECT_EQ(LogBytes(), std::string(kHead) + "AC, 87,Log End\r\n");
}

TEST_F(PowerLogTest, ALogHeldByAnotherProcessDisablesTheLogItems) {
    for (std::size_t size : {std::size_t{100}, std::size_t{25001}}) {
        fake::FakePlatform p;
        LogUnit a(p);
        const std::string old(size, 'x');
        p.files.disk[kLog] = {old, true};
        p.menu.Item(MenuItem::BL).checked = true;
        a.Open();
        for (MenuItem m : {MenuItem::LK, MenuItem::BL, MenuItem::LogOpen})
            EXPECT_FALSE(p.menu.Item(m).enabled) << fake::Str(m) << " " << size;
        EXPECT_FALSE(a.log.IsOpen());

        for (LogCode code : {LogCode::AppStart, LogCode::Logging, LogCode::LogFileOpen, LogCode::AppEnd}) a.Event(code);
        EXPECT_TRUE(a.log.LogBuf().empty()) << size;
        EXPECT_TRUE(p.menu.Item(MenuItem::BL).checked) << "the setting is saved unchanged";
        EXPECT_EQ(p.files.disk.size(), 1u) << size;
        EXPECT_EQ(p.files.disk[kLog].bytes, old);
    }
}

// Writing the log over a file whose lines never reached LogBuf would destroy them.
TEST_F(PowerLogTest, ALogThatCannotBeReadIsNeverOverwritten) {
    for (FileError error : {FileError::Other, FileError::PermissionDenied}) {
        fake::FakePlatform p;
        LogUnit a(p);
        p.files.disk[kLog].bytes = "old\r\n";
        p.files.disk[kLog].readError = error;
        p.menu.Item(MenuItem::BL).checked = true;
        a.Open();
        EXPECT_FALSE(a.log.IsOpen());
        EXPECT_EQ(p.files.OpenCount(), 0u) << "the handle is given back";
        const bool denied = error == FileError::PermissionDenied;
        for (MenuItem m : {MenuItem::LK, MenuItem::BL, MenuItem::LogOpen}) EXPECT_EQ(p.menu.Item(m).enabled, !denied);

        for (LogCode code : {LogCode::AppStart, LogCode::Logging, LogCode::LogEnd}) a.Event(code);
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
    u.Event(LogCode::Logging);
    EXPECT_EQ(LogBytes(), std::string(kHead) + "AC, 87,Logging\r\n" + std::string(60, '?') + "\r\n");
    EXPECT_EQ(LogBytes(), fake::FakeFiles::Ansi(u.log.LogBuf()));
}

// A write that stops after it has made room for the new lines (a crash, or
// a viewer's lock on the file) leaves the old lines whole with nothing after
// them that reads as a line, and the next start reads exactly the old lines.
TEST_F(PowerLogTest, AWriteThatStopsHalfwayLeavesExactlyTheOldLines) {
    const std::string old = "05-01-2016 12:00:00,AC, 90,App End\r\n05-01-2016 11:00:00,AC, 91,App Start\r\n";
    LogBytes() = old;
    Start(true, false);
    fp.files.disk[kLog].writeStopsAfterRoom = true;
    u.Event(LogCode::AppStart);
    u.Close();
    ASSERT_GT(LogBytes().size(), old.size()) << "the room for the new line is taken";
    EXPECT_EQ(LogBytes().substr(0, old.size()), old);
    EXPECT_EQ(LogBytes().find_first_of("\r\n", old.size()), std::string::npos) << LogBytes();

    fp.files.disk[kLog].writeStopsAfterRoom = false;
    LogUnit next(fp);
    next.Open();
    EXPECT_EQ(next.log.LogBuf(), fake::Utf16(old));
    next.Event(LogCode::AppStart);
    EXPECT_EQ(LogBytes(), std::string(kHead) + "AC, 87,App Start\r\n" + old);
}

// A text conversion that fails, when the log is read at startup or when it
// is written, leaves the file's old bytes as they were; the lines stay in
// LogBuf and go out with the next write that works.
TEST_F(PowerLogTest, AFailedConversionLeavesTheLogFileAsItWas) {
    const std::string old = "05-01-2016 12:00:00,AC, 90,App End\r\n";
    for (const bool atStart : {true, false}) {
        fake::FakePlatform p;
        LogUnit a(p);
        p.files.disk[kLog].bytes = old;
        p.menu.Item(MenuItem::BL).checked = true;
        p.files.in.fromAnsiFails = atStart;
        a.Open();
        p.files.in.toAnsiFails = !atStart;
        for (LogCode code : {LogCode::AppStart, LogCode::Logging, LogCode::LogEnd, LogCode::LogFileOpen}) a.Event(code);
        EXPECT_EQ(p.files.disk[kLog].bytes, old) << (atStart ? "reading" : "writing");
        if (atStart) continue;
        p.files.in.toAnsiFails = false;
        a.Event(LogCode::LogFileOpen);
        EXPECT_EQ(p.files.disk[kLog].bytes, fake::FakeFiles::Ansi(a.log.LogBuf()));
        EXPECT_EQ(p.files.disk[kLog].bytes.substr(p.files.disk[kLog].bytes.size() - old.size()), old);
    }
}

}  // namespace
}  // namespace tv
