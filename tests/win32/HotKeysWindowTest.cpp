// The global hot keys of the gadget: the keys it holds, the identifiers the
// system passes back, and the subclass that tells the program of a key before
// the gadget's own procedure gets the message.
#include "win32/WindowsTestSupport.h"

#include <algorithm>
#include <cstdint>

namespace tv::win32::test {
namespace {

using HotKeysWindow = WindowsTest;

constexpr UINT kKeys[] = {'L', 'S', 'N', 'P'};

// Whether another window could take Win plus that key now.
bool Free(UINT vk) {
    constexpr int kProbeId = 0x7ABC;
    if (!RegisterHotKey(nullptr, kProbeId, MOD_WIN, vk)) return false;
    UnregisterHotKey(nullptr, kProbeId);
    return true;
}

// The identifier the system passes back for a key registered under an atom:
// its 16 bits widened with their sign.
WPARAM Widened(const char* atomName) {
    return static_cast<WPARAM>(static_cast<INT_PTR>(static_cast<std::int16_t>(GlobalFindAtomA(atomName))));
}

TEST_F(HotKeysWindow, HoldsWinLSNPAndGivesAllButWinSBackAtExit) {
    for (UINT vk : kKeys)
        if (!Free(vk)) GTEST_SKIP() << "Win+" << char(vk) << " is held by the system or another program";
    HotKeys& keys = platform->Roles().hotKeys;
    keys.RegisterKeys();
    for (UINT vk : kKeys) EXPECT_FALSE(Free(vk)) << char(vk);
    for (const char* atom : {"HOTKEY1", "HOTKEY3", "HOTKEY4"}) EXPECT_NE(GlobalFindAtomA(atom), 0) << atom;

    keys.UnregisterKeys();
    EXPECT_TRUE(Free('L'));
    EXPECT_FALSE(Free('S'));  // registered under identifier 0, until the gadget goes
    EXPECT_TRUE(Free('N'));
    EXPECT_TRUE(Free('P'));
    for (const char* atom : {"HOTKEY1", "HOTKEY3", "HOTKEY4"}) EXPECT_EQ(GlobalFindAtomA(atom), 0) << atom;
    platform->Roles().forms.DestroyForm(FormId::Form1);
    EXPECT_TRUE(Free('S'));
}

TEST_F(HotKeysWindow, TellsTheProgramEachKeyByItsSlotAndPassesEveryMessageOn) {
    HotKeys& keys = platform->Roles().hotKeys;
    keys.RegisterKeys();
    keys.HookGadget();
    struct Case {
        WPARAM id;
        const char* event;  // nullptr: none
    } const cases[] = {
        {Widened("HOTKEY1"), "HotKey 0"},
        {0, "HotKey 1"},
        {Widened("HOTKEY3"), "HotKey 2"},
        {Widened("HOTKEY4"), "HotKey 3"},
        // Only the low 32 bits carry the identifier.
        {static_cast<WPARAM>(static_cast<std::uint32_t>(Widened("HOTKEY4"))), "HotKey 3"},
        {static_cast<WPARAM>(GlobalFindAtomA("HOTKEY3")), nullptr},  // not widened: no key of ours
        {1234, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "wParam 0x" << std::hex << static_cast<std::uint64_t>(c.id));
        sink.events.clear();
        SendMessageW(Gadget(), WM_HOTKEY, c.id, 0);
        EXPECT_EQ(sink.events, c.event ? std::vector<std::string>{c.event} : std::vector<std::string>{});
    }
    // Other messages go straight on to the gadget's own procedure.
    sink.events.clear();
    SendMessageW(Gadget(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 3));
    EXPECT_EQ(sink.events, std::vector<std::string>{"MouseDown 1 0 2 3"});
    keys.UnhookGadget();
    keys.UnregisterKeys();
}

// The keyboard's Win+N, as the system turns it into the message of the key.
TEST_F(HotKeysWindow, APressOfWinNReachesTheProgram) {
    if (!Free('N')) GTEST_SKIP() << "Win+N is held by the system or another program";
    HotKeys& keys = platform->Roles().hotKeys;
    keys.RegisterKeys();
    keys.HookGadget();
    INPUT in[4] = {};
    const WORD vks[4] = {VK_LWIN, 'N', 'N', VK_LWIN};
    for (int i = 0; i < 4; ++i) {
        in[i].type = INPUT_KEYBOARD;
        in[i].ki.wVk = vks[i];
        in[i].ki.dwFlags = i < 2 ? 0 : KEYEVENTF_KEYUP;
    }
    ASSERT_EQ(SendInput(4, in, sizeof(INPUT)), 4u);
    const DWORD until = GetTickCount() + 3000;
    auto sawKey = [&] { return std::find(sink.events.begin(), sink.events.end(), "HotKey 2") != sink.events.end(); };
    while (!sawKey() && GetTickCount() < until) {
        DrainMessages();
        Sleep(10);
    }
    EXPECT_TRUE(sawKey());
    keys.UnhookGadget();
    keys.UnregisterKeys();
}

TEST_F(HotKeysWindow, UnhookGivesTheGadgetItsOwnProcedureBack) {
    HotKeys& keys = platform->Roles().hotKeys;
    const LONG_PTR own = GetWindowLongPtrW(Gadget(), GWLP_WNDPROC);
    keys.UnhookGadget();  // before the hook: nothing to give back
    EXPECT_EQ(GetWindowLongPtrW(Gadget(), GWLP_WNDPROC), own);

    keys.HookGadget();
    keys.UnhookGadget();
    EXPECT_EQ(GetWindowLongPtrW(Gadget(), GWLP_WNDPROC), own);
    sink.events.clear();
    SendMessageW(Gadget(), WM_HOTKEY, 0, 0);
    SendMessageW(Gadget(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 3));
    EXPECT_EQ(sink.events, std::vector<std::string>{"MouseDown 1 0 2 3"});
}

}  // namespace
}  // namespace tv::win32::test
