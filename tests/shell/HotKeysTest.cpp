// The global hot keys: what each key does while the program holds it.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "shell/HotKeyActions.h"
#include "support/CallMatch.h"
#include "support/Gadget.h"

namespace tv {
namespace {

using test::ExpectCalls;

const test::Expected kNotepad{"Open", {"C:\\Windows\\system32\\notepad.exe"}};

TEST(HotKeys, HeldFromTheStartToTheExitAlsoInTrayMode) {
    for (bool tray : {false, true}) {
        SCOPED_TRACE(tray ? "tray mode" : "gadget shown");
        test::Gadget g;
        g.Mark(MenuItem::Zyou, tray);
        g.fp.hotKeys.Press(HotKeySlot::WinN);  // before the start: not the program's yet
        EXPECT_TRUE(test::Launches(g.fp).empty());

        g.Start();
        const std::set<HotKeySlot> all{HotKeySlot::WinL, HotKeySlot::WinS, HotKeySlot::WinN, HotKeySlot::WinP};
        EXPECT_EQ(g.fp.hotKeys.seen().registered, all);
        g.fp.journal.Clear();
        g.fp.hotKeys.Press(HotKeySlot::WinN);
        ExpectCalls(test::Launches(g.fp), {kNotepad});

        g.fp.forms.CloseForm(FormId::Form1);
        g.fp.journal.Clear();
        g.fp.hotKeys.Press(HotKeySlot::WinN);
        EXPECT_TRUE(test::Launches(g.fp).empty());
        // Win+L, Win+N and Win+P are free for other programs again.
        EXPECT_EQ(g.fp.hotKeys.seen().registered, std::set<HotKeySlot>{HotKeySlot::WinS});
    }
}

TEST(HotKeys, EachKeyStartsItsToolAndTheFirstTwoOnlyOnMajorVersionFive) {
    const test::Expected lock{"LockSession", {}};
    const test::Expected compmgmt{"Open", {"C:\\Windows\\system32\\compmgmt.msc"}};
    const test::Expected power{
        "Start", {"C:\\Windows\\system32\\rundll32.exe shell32.dll,Control_RunDLL powercfg.cpl,,0", "minimized"}};
    struct Case {
        std::uint8_t major;
        HotKeySlot key;
        std::vector<test::Expected> calls;
    };
    const Case cases[] = {
        {5, HotKeySlot::WinL, {lock}},     {5, HotKeySlot::WinS, {compmgmt}}, {5, HotKeySlot::WinN, {kNotepad}},
        {5, HotKeySlot::WinP, {power}},    {6, HotKeySlot::WinL, {}},         {10, HotKeySlot::WinS, {}},
        {10, HotKeySlot::WinN, {kNotepad}}, {10, HotKeySlot::WinP, {power}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "major " << int(c.major) << ", slot " << int(c.key));
        test::Gadget g;
        g.fp.machine.in.version = OsVersion{c.major, 1};
        g.Start();
        g.fp.journal.Clear();
        g.fp.hotKeys.Press(c.key);
        ExpectCalls(test::Launches(g.fp), c.calls);
        EXPECT_FALSE(g.app.hotKeys.InHandler());
    }
}

TEST(HotKeys, EachKeyInTurnRunsItsAction) {
    test::Gadget g;
    g.Start();
    g.fp.journal.Clear();
    // Win+N twice opens two windows: the flag is cleared after each key.
    g.fp.hotKeys.Press(HotKeySlot::WinN);
    g.fp.hotKeys.Press(HotKeySlot::WinN);
    EXPECT_EQ(g.fp.shell.seen().opened.size(), 2u);
}

// A shell whose Open delivers a hot key before it returns, as a real shell
// call may deliver the gadget's messages.
class ReenteringShell final : public Shell {
public:
    ReenteringShell(Shell& inner, std::function<void()> during) : inner_(inner), during_(std::move(during)) {}
    void Open(const std::u16string& file) override {
        during_();
        inner_.Open(file);
    }
    void Start(const std::u16string& commandLine, StartShown shown) override { inner_.Start(commandLine, shown); }
    void LockSession() override { inner_.LockSession(); }
    void StartScreenSaver() override { inner_.StartScreenSaver(); }
    bool StartupShortcutPointsHere() override { return inner_.StartupShortcutPointsHere(); }
    void SetStartupShortcut(bool present, const std::u16string& startIn) override {
        inner_.SetStartupShortcut(present, startIn);
    }

private:
    Shell& inner_;
    std::function<void()> during_;
};

TEST(HotKeys, AKeyDeliveredFromInsideARunningActionIsOnlyPassedOn) {
    fake::FakePlatform fp;
    const Platform roles = fp.Roles();
    HotKeyHandler handler;
    bool heldDuringTheAction = false;
    std::optional<Platform> p;
    ReenteringShell shell(roles.shell, [&] {
        heldDuringTheAction = handler.InHandler();
        handler.GadgetWndProc(*p, OsVersion{5, 1}, HotKeySlot::WinN);
    });
    p.emplace(Platform{roles.session, roles.forms, roles.gadget, roles.menu, roles.tray, roles.tip, roles.hotKeys,
                       roles.dialogs, roles.files, roles.profile, roles.machine, shell, roles.chart});
    handler.GadgetWndProc(*p, OsVersion{5, 1}, HotKeySlot::WinN);
    EXPECT_EQ(fp.shell.seen().opened.size(), 1u);
    EXPECT_TRUE(heldDuringTheAction);
    EXPECT_FALSE(handler.InHandler());  // the outer call clears it
}

TEST(HotKeys, SystemProgramsAreNamedByTheirFullPathQuotedWhenItHasBlanks) {
    test::Gadget g;
    g.fp.session.in.systemDirectory = u"D:\\Win Dir\\system32";
    g.Start();
    g.fp.journal.Clear();
    g.fp.hotKeys.Press(HotKeySlot::WinP);
    g.fp.hotKeys.Press(HotKeySlot::WinN);
    ExpectCalls(test::Launches(g.fp),
                {{"Start",
                  {"\"D:\\Win Dir\\system32\\rundll32.exe\" shell32.dll,Control_RunDLL powercfg.cpl,,0", "minimized"}},
                 {"Open", {"D:\\Win Dir\\system32\\notepad.exe"}}});
}

}  // namespace
}  // namespace tv
