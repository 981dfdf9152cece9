// The global hot keys: atoms, registration, dispatch through the subclassed
// gadget window and their removal at exit.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "shell/HotKeys.h"
#include "support/CallMatch.h"
#include "support/Gadget.h"

namespace tv {
namespace {

using test::ExpectCalls;

// String atoms start at 0xC000, so their widened identifiers are negative.
constexpr std::int32_t kAtom1 = -16384, kAtom3 = -16383, kAtom4 = -16382;

TEST(HotKeys, AtomsAreKeptSignedAndRegisteredWidened) {
    test::Gadget g;
    g.Start();
    const std::map<std::uint16_t, std::string> atoms = {{0xC000, "HOTKEY1"}, {0xC001, "HOTKEY3"}, {0xC002, "HOTKEY4"}};
    EXPECT_EQ(g.fp.atoms, atoms);
    // Win+L, Win+S, Win+N and Win+P.
    const std::map<std::int32_t, std::pair<std::uint32_t, std::uint32_t>> keys = {
        {kAtom1, {8, 76}}, {0, {8, 83}}, {kAtom3, {8, 78}}, {kAtom4, {8, 80}}};
    EXPECT_EQ(g.fp.hotKeys, keys);
    EXPECT_TRUE(g.fp.hooked);
    EXPECT_EQ(g.app.S.HotKeyId[0], kAtom1);
    EXPECT_EQ(g.app.S.HotKeyId[1], 0);
    EXPECT_EQ(g.app.S.OldWndProc, g.fp.hookedPrevious);
}

TEST(HotKeys, ExitUnregistersThenDeletesTheAtomsAndRestoresTheProcedure) {
    test::Gadget g;
    g.Start();
    g.fp.journal.Clear();
    g.fp.forms.CloseForm(FormId::Form1);
    ExpectCalls(g.fp.journal.Only({"UnregisterHotKey", "GlobalDeleteAtom", "UnhookGadget"}),
                {{"UnregisterHotKey", {"Form1", std::to_string(kAtom1)}},
                 {"UnregisterHotKey", {"Form1", std::to_string(kAtom3)}},
                 {"UnregisterHotKey", {"Form1", std::to_string(kAtom4)}},
                 {"GlobalDeleteAtom", {"49152"}},
                 {"GlobalDeleteAtom", {"49153"}},
                 {"GlobalDeleteAtom", {"49154"}},
                 {"UnhookGadget", {"Form1", std::to_string(g.fp.hookedPrevious)}}});
    EXPECT_EQ(g.app.S.OldWndProc, g.fp.hookedPrevious);
    EXPECT_TRUE(g.fp.atoms.empty());
    EXPECT_FALSE(g.fp.hooked);
    EXPECT_EQ(g.fp.restoredProc, g.fp.hookedPrevious);
}

TEST(HotKeys, UnhookDoesNothingBeforeTheHook) {
    test::Gadget g;
    UnhookGadget(g.app);
    EXPECT_TRUE(g.fp.journal.Only({"UnhookGadget"}).empty());
}

TEST(HotKeys, EachKeyStartsItsToolAndTheFirstTwoOnlyOnMajorVersionFive) {
    const test::Expected lock{"LockSession", {}};
    const test::Expected compmgmt{"Open", {"C:\\Windows\\system32\\compmgmt.msc"}};
    const test::Expected notepad{"Open", {"C:\\Windows\\system32\\notepad.exe"}};
    const test::Expected power{
        "Start", {"C:\\Windows\\system32\\rundll32.exe shell32.dll,Control_RunDLL powercfg.cpl,,0", "minimized"}};
    struct Case {
        std::uint8_t major;
        std::uint64_t wParam;
        std::vector<test::Expected> calls;
    };
    // wParam carries the identifier in its low 32 bits, whichever way the upper half was filled.
    const Case cases[] = {
        {5, 0xFFFFC000u, {lock}},        {5, 0, {compmgmt}},           {5, 0xFFFFC001u, {notepad}},
        {5, 0xFFFFC002u, {power}},       {6, 0xFFFFC000u, {}},         {10, 0, {}},
        {10, 0xFFFFC001u, {notepad}},    {10, 0xFFFFFFFFFFFFC002u, {power}},
        {10, 0xC001u, {}},               {10, 1234, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "major " << int(c.major) << ", wParam 0x" << std::hex << c.wParam);
        test::Gadget g;
        g.fp.machine.in.version = OsVersion{c.major, 1};
        g.Start();
        g.fp.journal.Clear();
        g.app.GadgetWndProc(win::WM_HOTKEY, c.wParam);
        ExpectCalls(test::Launches(g.fp), c.calls);
        EXPECT_EQ(g.app.S.InHandler, kNotInHandler);
    }
}

TEST(HotKeys, OnlyHotKeyMessagesAreExamined) {
    test::Gadget g;
    g.Start();
    g.fp.journal.Clear();
    g.app.GadgetWndProc(win::WM_MOUSEMOVE, 0xFFFFC001u);
    EXPECT_TRUE(test::Launches(g.fp).empty());
}

TEST(HotKeys, AKeyArrivingWhileAnotherIsStartingIsOnlyPassedOn) {
    test::Gadget g;
    g.Start();
    g.fp.journal.Clear();
    // Win+N twice opens two windows: the flag is cleared after each key.
    g.app.GadgetWndProc(win::WM_HOTKEY, 0xFFFFC001u);
    g.app.GadgetWndProc(win::WM_HOTKEY, 0xFFFFC001u);
    EXPECT_EQ(g.fp.shell.seen().opened.size(), 2u);

    // A message delivered from inside a running action.
    g.fp.journal.Clear();
    g.app.S.InHandler = kInHandler;
    g.app.GadgetWndProc(win::WM_HOTKEY, 0xFFFFC001u);
    EXPECT_TRUE(test::Launches(g.fp).empty());
    EXPECT_EQ(g.app.S.InHandler, kInHandler);  // it belongs to the outer call, which clears it
}

TEST(HotKeys, SystemProgramsAreNamedByTheirFullPathQuotedWhenItHasBlanks) {
    test::Gadget g;
    g.fp.session.in.systemDirectory = u"D:\\Win Dir\\system32";
    g.Start();
    g.fp.journal.Clear();
    g.app.GadgetWndProc(win::WM_HOTKEY, 0xFFFFC002u);
    g.app.GadgetWndProc(win::WM_HOTKEY, 0xFFFFC001u);
    ExpectCalls(test::Launches(g.fp),
                {{"Start",
                  {"\"D:\\Win Dir\\system32\\rundll32.exe\" shell32.dll,Control_RunDLL powercfg.cpl,,0", "minimized"}},
                 {"Open", {"D:\\Win Dir\\system32\\notepad.exe"}}});
}

}  // namespace
}  // namespace tv
