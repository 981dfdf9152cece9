// The gadget window: its style, geometry in twips, region, surface, events and end.
#include "win32/WindowsTestSupport.h"

#include "app/App.h"
#include "platform/win32/Win32Dpi.h"

namespace tv::win32::test {
namespace {

using GadgetWindow = WindowsTest;

TEST_F(GadgetWindow, IsABorderlessToolWindowKeptOffTheTaskbar) {
    const LONG_PTR style = GetWindowLongPtrW(Gadget(), GWL_STYLE);
    EXPECT_TRUE(style & WS_POPUP);
    EXPECT_FALSE(style & (WS_CAPTION | WS_THICKFRAME | WS_SYSMENU));
    EXPECT_TRUE(GetWindowLongPtrW(Gadget(), GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
    wchar_t title[32] = {};
    GetWindowTextW(Gadget(), title, 32);
    EXPECT_STREQ(title, L"Tavolen");
}

// Below full opacity the gadget is layered at that opacity; back at 255 it
// is an ordinary window. An opacity replaces the whole extended style, the
// tool-window bit included; being owned keeps the gadget without a taskbar
// button all the same. Topmost is the window's place in the z-order, which
// the style does not change.
TEST_F(GadgetWindow, OpacityMakesItLayeredOrAnOrdinaryWindowAgain) {
    const struct Case {
        std::uint8_t alpha;
        bool layered;
    } cases[] = {{223, true}, {31, true}, {255, false}, {127, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.alpha));
        platform->Roles().gadget.SetOpacity(c.alpha);
        const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(Gadget(), GWL_EXSTYLE));
        EXPECT_EQ(exStyle & ~static_cast<DWORD>(WS_EX_TOPMOST), c.layered ? static_cast<DWORD>(WS_EX_LAYERED) : 0u);
        if (c.layered) {
            BYTE alpha = 0;
            DWORD flags = 0;
            ASSERT_TRUE(GetLayeredWindowAttributes(Gadget(), nullptr, &alpha, &flags));
            EXPECT_EQ(alpha, c.alpha);
            EXPECT_EQ(flags, static_cast<DWORD>(LWA_ALPHA));
        }
        EXPECT_NE(GetWindow(Gadget(), GW_OWNER), nullptr);
    }
}

// At 96 DPI, where a pixel is 15 twips for positions and sizes alike.
TEST_F(GadgetWindow, GeometryInTwipsRoundsToPixels) {
    ASSERT_EQ(SystemDpi(), 96);
    constexpr int t = 15;
    platform->Roles().forms.SetFormLeft(FormId::Form1, 40 * t + t / 2 - 1);
    platform->Roles().forms.SetFormTop(FormId::Form1, 30 * t);
    platform->Roles().forms.SetFormWidth(FormId::Form1, 1530);
    platform->Roles().forms.SetFormHeight(FormId::Form1, 345);
    EXPECT_EQ(platform->Roles().forms.FormRect(FormId::Form1), (TwipRect{40 * t, 30 * t, 102 * t, 23 * t}));
    EXPECT_EQ(platform->Roles().forms.ClientArea(FormId::Form1), (Rect{0, 0, 102, 23}));
    PutGadget(*platform, -20, 5, 102, 12);
    EXPECT_EQ(platform->Roles().forms.FormRect(FormId::Form1), (TwipRect{-20 * t, 5 * t, 102 * t, 12 * t}));
    EXPECT_EQ(platform->Roles().forms.ScreenWidthTwips(), GetSystemMetrics(SM_CXSCREEN) * t);
}

// Until its first showing or hiding the gadget's place, size and z-order are
// kept by the platform; whichever comes first puts them on the window.
TEST_F(GadgetWindow, PlacementSetBeforeTheFirstShowingReachesTheWindow) {
    ASSERT_EQ(SystemDpi(), 96);
    constexpr int t = 15;
    for (const bool show : {true, false}) {
        SCOPED_TRACE(show ? "shown" : "hidden, as in tray mode");
        TearDown();
        SetUp();
        platform->Roles().forms.SetFormWidth(FormId::Form1, 1530);
        platform->Roles().forms.SetFormHeight(FormId::Form1, 345);
        platform->Roles().forms.SetFormHeight(FormId::Form1, 180);
        platform->Roles().forms.SetFormLeft(FormId::Form1, 300 * t);
        platform->Roles().forms.SetFormTop(FormId::Form1, 200 * t);
        platform->Roles().forms.SetTopmost(FormId::Form1);
        EXPECT_EQ(platform->Roles().forms.FormRect(FormId::Form1), (TwipRect{300 * t, 200 * t, 102 * t, 12 * t}));
        EXPECT_EQ(platform->Roles().forms.ClientArea(FormId::Form1), (Rect{0, 0, 102, 12}));
        if (show)
            platform->Roles().forms.ShowForm(FormId::Form1);
        else
            platform->Roles().forms.HideForm(FormId::Form1);
        RECT r{};
        GetWindowRect(Gadget(), &r);
        EXPECT_EQ(r.left, 300);
        EXPECT_EQ(r.top, 200);
        EXPECT_EQ(r.right - r.left, 102);
        EXPECT_EQ(r.bottom - r.top, 12);
        EXPECT_TRUE(GetWindowLongPtrW(Gadget(), GWL_EXSTYLE) & WS_EX_TOPMOST);
        EXPECT_EQ(IsWindowVisible(Gadget()) != FALSE, show);
        // From then on every change goes straight to the window.
        platform->Roles().forms.SetFormLeft(FormId::Form1, 10 * t);
        GetWindowRect(Gadget(), &r);
        EXPECT_EQ(r.left, 10);
        platform->Roles().forms.HideForm(FormId::Form1);
    }
}

TEST_F(GadgetWindow, TwoRowRegionCutsTheBottomCorners) {
    PutGadget(*platform, 0, 0, 102, 23);
    platform->Roles().gadget.SetShape(Rect{0, 0, 102, 22}, Rect{1, 22, 100, 1});
    UniqueRegion region(CreateRectRgn(0, 0, 0, 0));
    ASSERT_NE(GetWindowRgn(Gadget(), region.get()), ERROR);
    std::vector<POINT> cut;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 103; ++x)
            if (!PtInRegion(region.get(), x, y) && x < 102 && y < 23) cut.push_back(POINT{x, y});
    ASSERT_EQ(cut.size(), 2u);
    EXPECT_EQ(cut[0].x, 0);
    EXPECT_EQ(cut[0].y, 22);
    EXPECT_EQ(cut[1].x, 101);
    EXPECT_EQ(cut[1].y, 22);
}

TEST_F(GadgetWindow, PaintsTheBackBufferAndBlackBeyondIt) {
    PixelBuffer buffer(102, 24);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 102; ++x) buffer.At(x, y) = static_cast<std::uint32_t>((x << 16) | (y << 8) | 0x5A);
    platform->Roles().gadget.AttachBackBuffer(&buffer);
    PutGadget(*platform, 0, 0, 104, 26);
    std::vector<std::uint32_t> shown = Printed(Gadget(), 104, 26);
    EXPECT_EQ(shown[0], 0x00005Au);
    EXPECT_EQ(shown[3 * 104 + 7], 0x07035Au);
    EXPECT_EQ(shown[23 * 104 + 101], 0x65175Au);
    EXPECT_EQ(shown[5 * 104 + 103], 0u);
    EXPECT_EQ(shown[25 * 104 + 3], 0u);
    // Every repaint comes from the buffer as it is now.
    buffer.At(7, 3) = 0xABCDEF;
    EXPECT_EQ(Printed(Gadget(), 104, 26)[3 * 104 + 7], 0xABCDEFu);
}

TEST_F(GadgetWindow, PresentsOnScreenWhenRefreshed) {
    PixelBuffer buffer(102, 24, 0x3366CC);
    platform->Roles().gadget.AttachBackBuffer(&buffer);
    PutGadget(*platform, 20, 20, 102, 12);
    platform->Roles().forms.SetTopmost(FormId::Form1);
    platform->Roles().forms.ShowForm(FormId::Form1);
    platform->Roles().gadget.PresentBackBuffer();
    DrainMessages();
    WindowDC dc(Gadget());
    EXPECT_EQ(GetPixel(dc.get(), 50, 6), RGB(0x33, 0x66, 0xCC));
    EXPECT_TRUE(IsWindowVisible(Gadget()));
    EXPECT_TRUE(GetWindowLongPtrW(Gadget(), GWL_EXSTYLE) & WS_EX_TOPMOST);
}

// The tooltip, owned by the gadget and topmost itself, exists before the gadget
// is made topmost; the gadget must still end up topmost.
TEST_F(GadgetWindow, IsTopmostAboveOtherWindowsWithItsTooltip) {
    platform->Roles().tip.CreateOverGadget();
    platform->Roles().forms.SetTopmost(FormId::Form1);
    platform->Roles().forms.ShowForm(FormId::Form1);
    DrainMessages();
    EXPECT_TRUE(GetWindowLongPtrW(Gadget(), GWL_EXSTYLE) & WS_EX_TOPMOST);
    platform->Roles().forms.SetTopmost(FormId::Form1);
    EXPECT_TRUE(GetWindowLongPtrW(Gadget(), GWL_EXSTYLE) & WS_EX_TOPMOST);
}

TEST_F(GadgetWindow, DeliversMouseKeysAndTimerAsTheProgramsEvents) {
    struct Case {
        UINT message;
        WPARAM wParam;
        int x, y;
        const char* event;
    } cases[] = {
        {WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, 5, 7, "MouseDown 1 1 5 7"},
        {WM_RBUTTONUP, MK_CONTROL, 101, 22, "MouseUp 2 2 101 22"},
        {WM_MBUTTONDOWN, MK_MBUTTON | MK_SHIFT | MK_CONTROL, 0, 0, "MouseDown 4 3 0 0"},
        {WM_LBUTTONUP, 0, 3, 4, "MouseUp 1 0 3 4"},
        {WM_MOUSEMOVE, MK_LBUTTON | MK_RBUTTON, -3, 4, "MouseMove 3 0 -3 4"},
        {WM_MOUSEMOVE, MK_MBUTTON, 1, 1, "MouseMove 4 0 1 1"},
        // The double-click takes the place of the second press.
        {WM_LBUTTONDBLCLK, MK_LBUTTON, 5, 5, "DblClick"},
        {WM_RBUTTONDBLCLK, MK_RBUTTON, 5, 5, "DblClick"},
        {WM_KEYUP, VK_APPS, 0, 0, "KeyUp 93 0"},
        {WM_SYSKEYUP, VK_F10, 0, 0, "KeyUp 121 0"},
        {WM_KEYDOWN, VK_LEFT, 1, 0, "KeyDown 37 0"},
        {WM_KEYDOWN, VK_RETURN, 1, 0x4000, "KeyDown 13 0 repeat"},  // bit 30: down before
        {WM_TIMER, 1, 0, 0, "Timer1"},
    };
    for (const Case& c : cases) {
        sink.events.clear();
        const LPARAM lParam = static_cast<LPARAM>(MAKELONG(static_cast<WORD>(c.x), static_cast<WORD>(c.y)));
        SendMessageW(Gadget(), c.message, c.wParam, lParam);
        EXPECT_EQ(sink.events, std::vector<std::string>{c.event}) << c.event;
    }
}

// A second start finds the running gadget by its title and asks it to come back.
TEST_F(GadgetWindow, HandOverReachesTheRunningGadgetAsAnotherStart) {
    platform->Roles().forms.SetFormCaption(FormId::Form1, u"Tavolen");
    platform->Roles().session.HandOverToRunningInstance(u"Tavolen");
    EXPECT_EQ(sink.events, std::vector<std::string>{"AnotherStartAsked"});
}

// The arrow keys move the gadget by its own pixels: S device pixels each.
TEST_F(GadgetWindow, NudgeMovesByWholeSpritePixelsAtEveryScale) {
    PutGadget(*platform, 100, 50, 102, 12);
    struct Case {
        int dpi, k;
    } cases[] = {{96, 1}, {192, 2}, {288, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dpi);
        RECT suggested{100, 50, 100 + 102 * c.k, 50 + 12 * c.k};
        SendMessageW(Gadget(), WM_DPICHANGED, MAKEWPARAM(c.dpi, c.dpi), reinterpret_cast<LPARAM>(&suggested));
        platform->Roles().gadget.Nudge(1, -1);
        platform->Roles().gadget.Nudge(-10, 0);
        RECT r;
        GetWindowRect(Gadget(), &r);
        EXPECT_EQ(r.left, 100 - 9 * c.k);
        EXPECT_EQ(r.top, 50 - c.k);
        EXPECT_EQ(r.right - r.left, 102 * c.k);
        EXPECT_EQ(r.bottom - r.top, 12 * c.k);
        PutGadget(*platform, 100, 50, 102, 12, c.k);
    }
}

TEST_F(GadgetWindow, Timer1TicksWhileEnabled) {
    platform->Roles().session.SetTimer1(true, 10);
    for (int i = 0; i < 200 && sink.events.empty(); ++i) {
        Sleep(10);
        DrainMessages();
    }
    EXPECT_EQ(sink.events.at(0), "Timer1");
    platform->Roles().session.SetTimer1(false, 10);
    DrainMessages();
    sink.events.clear();
    Sleep(50);
    DrainMessages();
    EXPECT_TRUE(sink.events.empty());
}

TEST_F(GadgetWindow, CloseRunsTheShutdownOnceAndDestroysTheWindow) {
    EXPECT_TRUE(SendMessageW(Gadget(), WM_QUERYENDSESSION, 0, 0));
    SendMessageW(Gadget(), WM_ENDSESSION, FALSE, 0);
    EXPECT_TRUE(sink.events.empty());
    EXPECT_TRUE(platform->Roles().forms.FormExists(FormId::Form1));

    platform->Roles().forms.CloseForm(FormId::Form1);
    EXPECT_EQ(sink.events, std::vector<std::string>{"QueryUnload"});
    EXPECT_FALSE(platform->Roles().forms.FormExists(FormId::Form1));
    // The last window gone ends the message loop.
    EXPECT_TRUE(DrainMessages());
}

TEST_F(GadgetWindow, SessionEndWritesEverythingOnce) {
    // The handle is kept because the later messages are aimed at the same window after it has been
    // destroyed.
    HWND gadget = Gadget();
    SendMessageW(gadget, WM_ENDSESSION, TRUE, 0);
    EXPECT_EQ(sink.events, std::vector<std::string>{"QueryUnload"});
    EXPECT_FALSE(IsWindow(gadget));
    SendMessageW(gadget, WM_ENDSESSION, TRUE, 0);
    SendMessageW(gadget, WM_CLOSE, 0, 0);
    EXPECT_EQ(sink.events.size(), 1u);
}

TEST_F(GadgetWindow, MessageLoopEndsOnlyWithTheLastWindow) {
    platform->Roles().menu.CreateMenuWindow({});
    platform->Roles().forms.DestroyForm(FormId::Form2);
    EXPECT_FALSE(DrainMessages());
    platform->Roles().forms.DestroyForm(FormId::Form1);
    EXPECT_TRUE(DrainMessages());
}

TEST_F(GadgetWindow, SecondPlatformSeesTheRunningInstance) {
    EXPECT_FALSE(platform->Roles().session.AnotherInstanceRunning());
    Win32Platform second(GetModuleHandleW(nullptr));
    EXPECT_TRUE(second.Roles().session.AnotherInstanceRunning());
}

}  // namespace
// Moved onto a monitor of another DPI, the gadget takes the place the system
// suggests but its own size at the new scale; the logic still sees its
// sprite pixels, the region follows, and what it shows is the back buffer in
// whole blocks.
TEST_F(GadgetWindow, DpiChangeRescalesTheWindowRegionAndPicture) {
    PixelBuffer back(102, 24, 0);
    for (int i = 0; i < 102 * 24; ++i) back.px[static_cast<std::size_t>(i)] = 0x010203u * static_cast<std::uint32_t>(i % 50);
    platform->Roles().gadget.AttachBackBuffer(&back);
    PutGadget(*platform, 0, 0, 102, 23);
    platform->Roles().gadget.SetShape(Rect{0, 0, 102, 22}, Rect{1, 22, 100, 1});
    struct Case {
        int dpi, k;
    } cases[] = {{192, 2}, {288, 3}, {96, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dpi);
        RECT suggested{40, 30, 40 + 500, 30 + 7};   // a size that is not the gadget's
        SendMessageW(Gadget(), WM_DPICHANGED, MAKEWPARAM(c.dpi, c.dpi), reinterpret_cast<LPARAM>(&suggested));
        RECT r;
        GetWindowRect(Gadget(), &r);
        EXPECT_EQ(r.left, 40);
        EXPECT_EQ(r.top, 30);
        EXPECT_EQ(r.right - r.left, 102 * c.k);
        EXPECT_EQ(r.bottom - r.top, 23 * c.k);
        EXPECT_EQ(platform->Roles().forms.ClientArea(FormId::Form1), (Rect{0, 0, 102, 23}));
        UniqueRegion region(CreateRectRgn(0, 0, 0, 0));
        ASSERT_NE(GetWindowRgn(Gadget(), region.get()), ERROR);
        RECT box;
        GetRgnBox(region.get(), &box);
        EXPECT_EQ(box.right, 102 * c.k);
        EXPECT_EQ(box.bottom, 23 * c.k);
        EXPECT_FALSE(PtInRegion(region.get(), c.k - 1, 23 * c.k - 1));
        EXPECT_TRUE(PtInRegion(region.get(), c.k, 23 * c.k - 1));
        const std::vector<std::uint32_t> shown = Printed(Gadget(), 102 * c.k, 23 * c.k);
        int mismatches = 0;
        for (int y = 0; y < 23 * c.k; ++y)
            for (int x = 0; x < 102 * c.k; ++x)
                if (shown[static_cast<std::size_t>(y) * 102 * c.k + x] != back.At(x / c.k, y / c.k) && mismatches++ < 3)
                    ADD_FAILURE() << "pixel " << x << "," << y;
    }
}

// Dragged onto a monitor of another scale, the gadget keeps the sprite pixel
// it was grabbed by under the cursor: at the change of scale and at every
// move after it. Once the drag is over, the place is the system's again.
TEST_F(GadgetWindow, DpiChangeInADragKeepsTheGrabbedPixelUnderTheCursor) {
    struct Case {
        int from, to;   // the DPI at the press and after the change
        POINT press;    // on the window, in its device pixels
    } const cases[] = {
        {192, 96, {180, 10}},   // sprite pixel (90, 5) of a 200 % gadget, dragged onto a 100 % monitor
        {96, 192, {90, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        TearDown();
        SetUp();
        App app{platform->Roles()};
        app.view.SetScreen(platform->Roles().forms.ScreenWidthTwips(), platform->Roles().forms.ScreenHeightTwips());
        platform->Roles().session.SetEventSink(&app);
        PutGadget(*platform, 100, 100, 102, 12);
        platform->Roles().forms.ShowForm(FormId::Form1);
        RECT suggested{100, 100, 101, 101};
        SendMessageW(Gadget(), WM_DPICHANGED, MAKEWPARAM(c.from, c.from), reinterpret_cast<LPARAM>(&suggested));
        const int kFrom = c.from / 96, kTo = c.to / 96;
        const auto expectAt = [&](int x, int y, int k) {
            RECT r;
            GetWindowRect(Gadget(), &r);
            EXPECT_EQ(r.left, x);
            EXPECT_EQ(r.top, y);
            EXPECT_EQ(r.right - r.left, 102 * k);
            EXPECT_EQ(r.bottom - r.top, 12 * k);
        };
        const auto mouse = [&](UINT message, WPARAM buttons, int x, int y) {
            ASSERT_TRUE(SetCursorPos(x, y));
            POINT at{x, y};
            ScreenToClient(Gadget(), &at);
            SendMessageW(Gadget(), message, buttons, MAKELPARAM(at.x, at.y));
        };
        mouse(WM_LBUTTONDOWN, MK_LBUTTON, 100 + c.press.x, 100 + c.press.y);
        mouse(WM_MOUSEMOVE, MK_LBUTTON, 400, 300);
        expectAt(400 - 90 * kFrom, 300 - 5 * kFrom, kFrom);

        suggested = RECT{0, 0, 1, 1};
        SendMessageW(Gadget(), WM_DPICHANGED, MAKEWPARAM(c.to, c.to), reinterpret_cast<LPARAM>(&suggested));
        expectAt(400 - 90 * kTo, 300 - 5 * kTo, kTo);
        mouse(WM_MOUSEMOVE, MK_LBUTTON, 500, 350);
        expectAt(500 - 90 * kTo, 350 - 5 * kTo, kTo);

        mouse(WM_LBUTTONUP, 0, 500, 350);
        suggested = RECT{40, 30, 41, 31};
        SendMessageW(Gadget(), WM_DPICHANGED, MAKEWPARAM(c.from, c.from), reinterpret_cast<LPARAM>(&suggested));
        expectAt(40, 30, kFrom);
        platform->Roles().session.SetEventSink(&sink);
    }
}

}  // namespace tv::win32::test
