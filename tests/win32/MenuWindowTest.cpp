// The menu window: the command menu built from the program's table, the marks
// held by the menu itself, the commands and tray messages it receives, and the
// band icons of the tray.
#include "win32/WindowsTestSupport.h"

#include <shellapi.h>

#include "app/Menu.h"
#include "platform/BandIcons.h"
#include "platform/win32/BandIconImages.h"
#include "platform/win32/Win32MenuWindow.h"
#include "platform/win32/Win32Tray.h"

namespace tv::win32::test {
namespace {

class MenuWindow : public WindowsTest {
public:
    void SetUp() override {
        WindowsTest::SetUp();
        Menu().CreateMenuWindow(MenuTable());
    }
    tv::CommandMenu& Menu() { return platform->Roles().menu; }
    HMENU Root() const { return platform->CommandMenu(); }
    HMENU Layers() const { return GetSubMenu(Root(), TopPosition(MenuItem::FS)); }
    // Where the item stands among the visible top-level entries of the table.
    static int TopPosition(MenuItem item) {
        int position = 0;
        for (const MenuEntry& e : MenuTable()) {
            if (e.id == item) return position;
            if (e.parent == MenuItem::Menu && e.visible) ++position;
        }
        return -1;
    }
    static UINT Id(MenuItem item) { return kMenuCommandBase + static_cast<UINT>(item); }
};

std::wstring Caption(HMENU menu, int position) {
    wchar_t text[128] = {};
    GetMenuStringW(menu, static_cast<UINT>(position), text, 128, MF_BYPOSITION);
    return text;
}

TEST_F(MenuWindow, IsAHiddenToolWindowFarOffScreen) {
    wchar_t title[64] = {};
    GetWindowTextW(MenuHwnd(), title, 64);
    EXPECT_STREQ(title, L"Tavolen Menu Window");
    EXPECT_FALSE(IsWindowVisible(MenuHwnd()));
    EXPECT_TRUE(GetWindowLongPtrW(MenuHwnd(), GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
    RECT r{};
    GetWindowRect(MenuHwnd(), &r);
    EXPECT_LT(r.right, 0);
    EXPECT_LT(r.bottom, 0);
}

// Every visible entry of the table is in the menu, in order, with its caption,
// its kind and its enabled state; the Layer items sit in the FS popup.
TEST_F(MenuWindow, FollowsTheMenuTable) {
    int top = 0, layer = 0;
    for (const MenuEntry& e : MenuTable()) {
        if (!e.visible) continue;
        const bool inPopup = e.parent != MenuItem::Menu;
        HMENU menu = inPopup ? Layers() : Root();
        const int position = inPopup ? layer++ : top++;
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU;
        ASSERT_TRUE(GetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &info)) << position;
        const bool separator = std::u16string_view(e.caption) == u"-";
        EXPECT_EQ((info.fType & MFT_SEPARATOR) != 0, separator) << position;
        if (separator) continue;
        EXPECT_EQ(Caption(menu, position), std::wstring(e.caption, e.caption + std::char_traits<char16_t>::length(e.caption)));
        EXPECT_EQ((info.fState & MFS_DISABLED) == 0, e.enabled) << position;
        EXPECT_FALSE(info.fState & MFS_CHECKED);
        if (e.id == MenuItem::FS)
            EXPECT_NE(info.hSubMenu, nullptr);
        else
            EXPECT_EQ(info.wID, Id(e.id));
    }
    EXPECT_EQ(GetMenuItemCount(Root()), top);
    EXPECT_EQ(GetMenuItemCount(Layers()), 8);
    EXPECT_EQ(layer, 8);
}

// The marks and states live in the menu: set through the platform, they are
// what the menu shows, and the menu's own state is what the platform reads.
TEST_F(MenuWindow, MarksAndStatesAreTheMenusOwn) {
    struct Case {
        MenuItem item;
        HMENU (*menu)(const MenuWindow&);
        UINT position;
        UINT by;
    };
    auto root = [](const MenuWindow& t) { return t.Root(); };
    auto layers = [](const MenuWindow& t) { return t.Layers(); };
    const Case cases[] = {
        {MenuItem::Zyou, root, Id(MenuItem::Zyou), MF_BYCOMMAND},
        {MenuItem::HoKo, root, Id(MenuItem::HoKo), MF_BYCOMMAND},
        {MenuItem::Layer3, layers, 3, MF_BYPOSITION},
        {MenuItem::FS, root, static_cast<UINT>(TopPosition(MenuItem::FS)), MF_BYPOSITION},
    };
    for (const Case& c : cases) {
        HMENU menu = c.menu(*this);
        Menu().SetChecked(c.item, true);
        EXPECT_TRUE(GetMenuState(menu, c.position, c.by) & MF_CHECKED) << static_cast<int>(c.item);
        CheckMenuItem(menu, c.position, c.by | MF_UNCHECKED);
        EXPECT_FALSE(Menu().IsChecked(c.item));

        Menu().SetEnabled(c.item, false);
        EXPECT_TRUE(GetMenuState(menu, c.position, c.by) & MF_GRAYED);
        EXPECT_FALSE(Menu().IsEnabled(c.item));
        EnableMenuItem(menu, c.position, c.by | MF_ENABLED);
        EXPECT_TRUE(Menu().IsEnabled(c.item));
    }
}

TEST_F(MenuWindow, HiddenItemKeepsItsMarkOutsideTheMenu) {
    const int count = GetMenuItemCount(Root());
    ASSERT_EQ(GetMenuState(Root(), Id(MenuItem::Syouden), MF_BYCOMMAND), static_cast<UINT>(-1));
    Menu().SetChecked(MenuItem::Syouden, true);
    EXPECT_TRUE(Menu().IsChecked(MenuItem::Syouden));
    EXPECT_EQ(GetMenuItemCount(Root()), count);
    // Items behind it are still found by position.
    Menu().SetEnabled(MenuItem::FS, true);
    EXPECT_TRUE(Menu().IsEnabled(MenuItem::FS));
    EXPECT_EQ(GetMenuState(Root(), TopPosition(MenuItem::FS), MF_BYPOSITION) & MF_GRAYED, 0u);
}

TEST_F(MenuWindow, MarksOutliveTheWindow) {
    Menu().SetChecked(MenuItem::BL, true);
    platform->Roles().forms.DestroyForm(FormId::Form2);
    EXPECT_TRUE(Menu().IsChecked(MenuItem::BL));
}

TEST_F(MenuWindow, DeliversCommandsAndTrayMessages) {
    struct Case {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        std::vector<std::string> events;
    } cases[] = {
        {WM_COMMAND, Id(MenuItem::End), 0, {"MenuClick " + std::to_string(static_cast<int>(MenuItem::End))}},
        {WM_COMMAND, Id(MenuItem::Layer7), 0, {"MenuClick " + std::to_string(static_cast<int>(MenuItem::Layer7))}},
        {WM_COMMAND, Id(MenuItem::Menu), 0, {}},
        {WM_COMMAND, Id(MenuItem::Count), 0, {}},
        {WM_COMMAND, 5, 0, {}},
        {WM_MOUSEMOVE, 1, WM_RBUTTONUP, {"Tray right"}},
        {WM_MOUSEMOVE, 1, WM_LBUTTONUP, {"Tray left"}},
        {WM_MOUSEMOVE, 1, 0x10000 | WM_LBUTTONUP, {"Tray left"}},  // the high word is not the message
        {WM_MOUSEMOVE, 1, WM_MOUSEMOVE, {}},
        {WM_MOUSEMOVE, 1, WM_LBUTTONDOWN, {}},
        {WM_MOUSEMOVE, 1, WM_LBUTTONDBLCLK, {}},
        {WM_MOUSEMOVE, 1, WM_RBUTTONDOWN, {}},
        {WM_MOUSEMOVE, 1, WM_RBUTTONDBLCLK, {}},
        {WM_MOUSEMOVE, 1, WM_MBUTTONUP, {}},
    };
    for (const Case& c : cases) {
        sink.events.clear();
        SendMessageW(MenuHwnd(), c.message, c.wParam, c.lParam);
        EXPECT_EQ(sink.events, c.events) << c.wParam;
    }
}

// Whether the shell has the menu window's icon: a modify that changes
// nothing succeeds only then.
bool IconThere(HWND owner) {
    NOTIFYICONDATAW probe{};
    probe.cbSize = NOTIFYICONDATAW_V1_SIZE;
    probe.hWnd = owner;
    probe.uID = 1;
    return Shell_NotifyIconW(NIM_MODIFY, &probe) != FALSE;
}

// The shell loses the icon behind the program's back, as when it restarts.
void LoseIcon(HWND owner) {
    NOTIFYICONDATAW lost{};
    lost.cbSize = NOTIFYICONDATAW_V1_SIZE;
    lost.hWnd = owner;
    lost.uID = 1;
    ASSERT_TRUE(Shell_NotifyIconW(NIM_DELETE, &lost));
}

// An icon the shell lost comes back with the next show, and with a rebuilt
// taskbar from the menu window itself; a hidden one stays away.
TEST_F(MenuWindow, TrayIconComesGoesAndReturnsWhenTheShellLostIt) {
    tv::Tray& tray = platform->Roles().tray;
    tray.Show(5, u"tip");
    EXPECT_TRUE(IconThere(MenuHwnd()));
    tray.Show(6, u"tip");
    EXPECT_TRUE(IconThere(MenuHwnd()));

    LoseIcon(MenuHwnd());
    EXPECT_FALSE(IconThere(MenuHwnd()));
    tray.Show(6, u"tip");
    EXPECT_TRUE(IconThere(MenuHwnd()));

    LoseIcon(MenuHwnd());
    SendMessageW(MenuHwnd(), RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
    EXPECT_TRUE(IconThere(MenuHwnd()));

    tray.Hide();
    EXPECT_FALSE(IconThere(MenuHwnd()));
    SendMessageW(MenuHwnd(), RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
    EXPECT_FALSE(IconThere(MenuHwnd()));
}

// The shell reads the tip as a C string out of a 64-character field.
TEST(Tray, TipFieldEndsWithANul) {
    struct Case {
        std::u16string tip;
        std::wstring field;
    } const cases[] = {
        {u"abc", L"abc"},
        {std::u16string(u"abc\0def", 7), L"abc"},
        {std::u16string(63, u'a'), std::wstring(63, L'a')},
        {std::u16string(70, u'a'), std::wstring(63, L'a')},
    };
    for (const Case& c : cases) {
        wchar_t field[64];
        std::fill(std::begin(field), std::end(field), L'x');
        FillTipField(c.tip, field);
        EXPECT_EQ(std::wstring(field), c.field) << c.tip.size();
        EXPECT_EQ(field[63], L'\0');
    }
}

// The foreground window while the menu was up.
HWND menuUpWith = nullptr;
// The menu is closed again as soon as it is up (a plain function: the
// system calls it with its own calling convention).
void CALLBACK CloseMenuOnceUp(HWND, UINT, UINT_PTR, DWORD) {
    menuUpWith = GetForegroundWindow();
    EndMenu();
}

// Opened for the tray, the menu window takes the foreground first, or the
// menu would stay open when the user clicks elsewhere; opened for the
// gadget, the foreground stays where it is.
TEST_F(MenuWindow, TakesTheForegroundForTheTraysMenuOnly) {
    struct Case {
        MenuOpenedBy by;
        bool menuWindowInFront;
    } const cases[] = {
        {MenuOpenedBy::TrayIcon, true},
        {MenuOpenedBy::GadgetButton, false},
        {MenuOpenedBy::GadgetKey, false},
    };
    HWND other = CreateWindowExW(0, L"STATIC", L"other", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
    ASSERT_TRUE(other);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.by));
        SetForegroundWindow(other);
        DrainMessages();
        ASSERT_EQ(GetForegroundWindow(), other);
        menuUpWith = nullptr;
        const UINT_PTR timer = SetTimer(nullptr, 0, 50, &CloseMenuOnceUp);
        Menu().PopUp(c.by);
        KillTimer(nullptr, timer);
        EXPECT_EQ(menuUpWith == MenuHwnd(), c.menuWindowInFront);
        EXPECT_EQ(GetForegroundWindow() == MenuHwnd(), c.menuWindowInFront);
    }
    DestroyWindow(other);
}

// Drawn on a background, each icon shows its picture's colours and lets the
// background through where its mask says so (the outermost columns among them).
TEST(BandIcons, ShowTheirPicturesThroughTheirMasks) {
    WindowDC screen(nullptr);
    UniqueMemoryDC dc(CreateCompatibleDC(screen.get()));
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), 16, -16, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    UniqueBitmap target(CreateDIBSection(dc.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    SelectGuard select(dc.get(), target.get());
    auto* px = static_cast<std::uint32_t*>(bits);
    constexpr std::uint32_t kBackground = 0xFF00FF;
    const auto& palette = kVgaPalette;
    for (int k = 0; k <= 10; ++k) {
        UniqueIcon icon = MakeBandIcon(k, 16);
        ASSERT_TRUE(icon) << k;
        std::fill(px, px + 256, kBackground);
        DrawIconEx(dc.get(), 0, 0, icon.get(), 16, 16, 0, nullptr, DI_NORMAL);
        GdiFlush();
        const IconImage& picture = BandIcon(k);
        int mismatches = 0;
        for (int y = 0; y < 16; ++y) {
            EXPECT_TRUE(picture.transparent[y][0] && picture.transparent[y][15]) << k << "," << y;
            for (int x = 0; x < 16; ++x) {
                const std::uint32_t want =
                    picture.transparent[y][x] ? kBackground : palette[picture.colorIndex[y][x] & 15];
                if ((px[y * 16 + x] & 0xFFFFFF) != want && mismatches++ < 3)
                    ADD_FAILURE() << "icon " << k << " pixel " << x << "," << y;
            }
        }
    }
}

// The colour pixels of an icon with their alpha, and its mask, read back
// from the handle the shell is given.
struct IconPixels {
    int size = 0;
    std::vector<std::uint32_t> argb;
    std::vector<bool> masked;
};

IconPixels ReadIcon(HICON icon) {
    IconPixels out;
    ICONINFO ii{};
    if (!GetIconInfo(icon, &ii)) return out;
    UniqueBitmap colour(ii.hbmColor), mask(ii.hbmMask);
    BITMAP bm{};
    if (!colour || !GetObjectW(colour.get(), sizeof bm, &bm) || bm.bmBitsPixel != 32) return out;
    const int n = bm.bmWidth;
    WindowDC screen(nullptr);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), n, -n, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    std::vector<std::uint32_t> rgb(static_cast<std::size_t>(n) * n), and_(rgb.size());
    if (GetDIBits(screen.get(), colour.get(), 0, n, rgb.data(), &info, DIB_RGB_COLORS) != n) return out;
    if (GetDIBits(screen.get(), mask.get(), 0, n, and_.data(), &info, DIB_RGB_COLORS) != n) return out;
    out.size = n;
    out.argb = rgb;
    for (std::uint32_t m : and_) out.masked.push_back((m & 0xFFFFFF) != 0);
    return out;
}

// At twice the size each pixel of the 16-pixel art is a 2 x 2 block; at 24
// the art stays whole-pixel (factor 1) on a 4-pixel transparent margin.
TEST(BandIcons, ScaleTheArtInWholeBlocksOnAMargin) {
    struct Case {
        int size, factor, margin;
    } cases[] = {{32, 2, 0}, {24, 1, 4}, {16, 1, 0}};
    for (const Case& c : cases)
        for (int k : {0, 5, 10}) {
            UniqueIcon icon = MakeBandIcon(k, c.size);
            ASSERT_TRUE(icon) << k;
            const IconPixels got = ReadIcon(icon.get());
            ASSERT_EQ(got.size, c.size) << "a 32-bit icon of " << c.size << " pixels";
            const IconImage& picture = BandIcon(k);
            int mismatches = 0;
            for (int y = 0; y < c.size; ++y)
                for (int x = 0; x < c.size; ++x) {
                    const int ax = (x - c.margin) / c.factor, ay = (y - c.margin) / c.factor;
                    const bool inside = x >= c.margin && y >= c.margin && ax < 16 && ay < 16;
                    const bool clear = !inside || picture.transparent[ay][ax];
                    const std::uint32_t want = clear ? 0 : (0xFF000000u | kVgaPalette[picture.colorIndex[ay][ax] & 15]);
                    const std::size_t i = static_cast<std::size_t>(y) * c.size + x;
                    if ((got.argb[i] != want || got.masked[i] != clear) && mismatches++ < 3)
                        ADD_FAILURE() << "icon " << k << " at " << c.size << ": pixel " << x << "," << y << " is "
                                      << std::hex << got.argb[i] << ", not " << want;
                }
        }
}

// A change of settings or of the display keeps the tray icon as it is while
// the shell's small-icon size stays the same; at a new size the icon shown is
// made again at that size.
TEST(Tray, IconIsMadeAgainOnlyWhenTheSmallIconSizeChanges) {
    Forms forms(GetModuleHandleW(nullptr));
    forms.Adopt(FormId::Form2, CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                               GetModuleHandleW(nullptr), nullptr));
    static int size;
    size = 16;
    Tray tray(forms, [] { return size; });
    tray.Show(5, u"tip");
    ASSERT_TRUE(tray.Icon());
    struct Case {
        UINT message;
        int size;
        bool madeAgain;
    } const cases[] = {
        {WM_SETTINGCHANGE, 16, false}, {WM_DISPLAYCHANGE, 16, false}, {WM_SETTINGCHANGE, 32, true},
        {WM_SETTINGCHANGE, 32, false}, {WM_DPICHANGED, 24, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.message << " at " << c.size);
        const HICON before = tray.Icon();
        size = c.size;
        tray.OnMessage(c.message);
        EXPECT_EQ(tray.Icon() != before, c.madeAgain);
        EXPECT_EQ(ReadIcon(tray.Icon()).size, c.size);
    }
    tray.Hide();
}

}  // namespace
}  // namespace tv::win32::test
