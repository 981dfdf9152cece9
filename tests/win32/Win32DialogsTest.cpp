#include "platform/win32/Win32Platform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include <functional>

#include "app/App.h"
#include "ui/AgingDialog.h"
#include "ui/VersionDialog.h"
#include "platform/win32/Win32Dialogs.h"
#include "platform/win32/Win32Dpi.h"
#include "win32/Win32TestSupport.h"

namespace tv::win32 {
namespace {

using fixture::DialogRecorder;

std::wstring ClassOf(HWND hwnd) {
    wchar_t name[64] = {};
    ::GetClassNameW(hwnd, name, 64);
    return name;
}

// TRUE keeps the enumeration going; FALSE would end it after the first child.
BOOL CALLBACK AddChild(HWND child, LPARAM list) {
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
    return TRUE;
}

// The enumeration finishes before the call returns, so handing it the address of a local vector is
// fine.
std::vector<HWND> Children(HWND window) {
    std::vector<HWND> children;
    ::EnumChildWindows(window, &AddChild, reinterpret_cast<LPARAM>(&children));
    return children;
}

// A RECT is laid out as two points, so mapping two points converts both corners from screen
// coordinates to the parent's client area.
RECT ClientPlace(HWND control) {
    RECT r;
    ::GetWindowRect(control, &r);
    ::MapWindowPoints(nullptr, ::GetParent(control), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

class Win32Dialogs : public ::testing::Test {
protected:
    void SetUp() override {
        platform.Roles().session.SetEventSink(&sink);
        ASSERT_EQ(SystemDpi(), 96) << "the layouts below are for 96 dots per inch";
    }
    void TearDown() override {
        for (FormId f : {FormId::Form3, FormId::Form4})
            if (platform.Roles().forms.FormExists(f)) ::DestroyWindow(platform.Hwnd(f));
        Pump();
    }

    // The program's message loop, without ending on the quit message that
    // the last window's going posts.
    void Pump() {
        MSG msg;
        do platform.Roles().session.DoEvents();
        while (::PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    }
    HWND Control(FormId form, Ctl ctl) {
        const HWND dialog = platform.Hwnd(form);
        return dialog ? ::GetDlgItem(dialog, kFirstControlId + static_cast<int>(ctl)) : nullptr;
    }
    void Show(FormId form) {
        platform.Roles().forms.ShowForm(form);
        ::SetForegroundWindow(platform.Hwnd(form));
        Pump();
    }

    Win32Platform platform{::GetModuleHandleW(nullptr)};
    DialogRecorder sink;
};

TEST_F(Win32Dialogs, Form4IsAFixedDialogWithStandardControlsInTabOrder) {
    platform.Roles().dialogs.CreateForm(FormId::Form4, Form4Design());
    ASSERT_TRUE(platform.Roles().forms.FormExists(FormId::Form4));
    EXPECT_EQ(sink.events, std::vector<std::string>{"FormLoad 4"});

    const HWND dialog = platform.Hwnd(FormId::Form4);
    const LONG style = ::GetWindowLongW(dialog, GWL_STYLE);
    EXPECT_EQ(style & (WS_CAPTION | WS_SYSMENU), WS_CAPTION | WS_SYSMENU);
    EXPECT_EQ(style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_VISIBLE), 0);
    EXPECT_TRUE(::GetWindowLongW(dialog, GWL_EXSTYLE) & WS_EX_DLGMODALFRAME);
    // The layout's size is the inside: the buttons at its bottom stay in sight.
    RECT client;
    ::GetClientRect(dialog, &client);
    EXPECT_EQ(client.right, 3900 / 15);
    EXPECT_EQ(client.bottom, 1935 / 15);

    struct Expected {
        Ctl id;
        const wchar_t* cls;
        LONG styleBits;  // must all be set
        LONG absent;     // must all be clear
        RECT place;      // pixels in the client area
    };
    const Expected expected[] = {
        {Ctl::Text1, L"Edit", WS_TABSTOP | ES_AUTOHSCROLL | ES_RIGHT | WS_VISIBLE, 0, {90, 66, 163, 85}},
        {Ctl::Label1, L"Static", SS_NOPREFIX | WS_VISIBLE, WS_TABSTOP | SS_NOTIFY, {9, 6, 259, 55}},
        {Ctl::Command1, L"Button", WS_TABSTOP | BS_DEFPUSHBUTTON | BS_NOTIFY | WS_VISIBLE, 0, {33, 96, 117, 117}},
        {Ctl::Command2, L"Button", WS_TABSTOP | BS_NOTIFY | WS_VISIBLE, BS_DEFPUSHBUTTON, {138, 96, 222, 117}},
    };
    HWND child = ::GetWindow(dialog, GW_CHILD);  // children in creation order: the tab order
    for (const Expected& e : expected) {
        SCOPED_TRACE(static_cast<int>(e.id));
        const HWND hwnd = Control(FormId::Form4, e.id);
        ASSERT_NE(hwnd, nullptr);
        EXPECT_EQ(child, hwnd);
        child = ::GetWindow(child, GW_HWNDNEXT);
        EXPECT_EQ(_wcsicmp(ClassOf(hwnd).c_str(), e.cls), 0);
        const LONG s = ::GetWindowLongW(hwnd, GWL_STYLE);
        EXPECT_EQ(s & e.styleBits, e.styleBits);
        EXPECT_EQ(s & e.absent, 0);
        const RECT r = ClientPlace(hwnd);
        EXPECT_EQ(r.left, e.place.left);
        EXPECT_EQ(r.top, e.place.top);
        EXPECT_EQ(r.right, e.place.right);
        EXPECT_EQ(r.bottom, e.place.bottom);
    }
    EXPECT_EQ(platform.Roles().dialogs.GetControlText(FormId::Form4, Ctl::Command2), u"キャンセル");
}

// The notice shrinks the window before it is first shown; it is centred in
// the size it has then.
TEST_F(Win32Dialogs, FirstShowingCentresTheDialogAndActivatesIt) {
    platform.Roles().dialogs.CreateForm(FormId::Form4, Form4Design());
    platform.Roles().forms.SetFormWidth(FormId::Form4, 2400);
    platform.Roles().forms.SetFormHeight(FormId::Form4, 1400);
    Show(FormId::Form4);
    RECT r;
    ::GetWindowRect(platform.Hwnd(FormId::Form4), &r);
    EXPECT_EQ(r.right - r.left, 160);
    EXPECT_NEAR((r.left + r.right) / 2, ::GetSystemMetrics(SM_CXSCREEN) / 2, 1);
    EXPECT_NEAR((r.top + r.bottom) / 2, ::GetSystemMetrics(SM_CYSCREEN) / 2, 1);
    EXPECT_TRUE(sink.Saw("FormActivate 4"));
    EXPECT_TRUE(sink.Saw("FormGotFocus 4"));
}

// Enter would otherwise become IDOK in the dialog manager and never reach
// the program; when the program does not take it, the default button is pressed.
TEST_F(Win32Dialogs, EnterOnTheEditBoxReachesTheProgramFirst) {
    for (const bool discard : {true, false}) {
        SCOPED_TRACE(discard);
        sink.events.clear();
        sink.discardKeys = discard;
        platform.Roles().dialogs.CreateForm(FormId::Form4, Form4Design());
        Show(FormId::Form4);
        ASSERT_TRUE(platform.Roles().dialogs.FocusControl(FormId::Form4, Ctl::Text1));
        sink.events.clear();
        const HWND edit = Control(FormId::Form4, Ctl::Text1);
        ::PostMessageW(edit, WM_KEYDOWN, VK_RETURN, 1);
        ::PostMessageW(edit, WM_KEYDOWN, 'Q', 1);  // becomes the character q
        Pump();
        EXPECT_TRUE(sink.Saw("ControlKeyPress 4 Text1 13"));
        EXPECT_TRUE(sink.Saw("ControlKeyPress 4 Text1 113"));
        EXPECT_EQ(sink.Saw("ControlClick 4 Command1"), !discard);
        EXPECT_EQ(platform.Roles().dialogs.GetControlText(FormId::Form4, Ctl::Text1), discard ? u"" : u"q");
        ::DestroyWindow(platform.Hwnd(FormId::Form4));
        Pump();
    }
}

TEST_F(Win32Dialogs, EscOnAButtonAndKeysOnTheDialogItself) {
    platform.Roles().dialogs.CreateForm(FormId::Form4, Form4Design());
    Show(FormId::Form4);
    ASSERT_TRUE(platform.Roles().dialogs.FocusControl(FormId::Form4, Ctl::Command2));
    ::PostMessageW(Control(FormId::Form4, Ctl::Command2), WM_KEYDOWN, VK_ESCAPE, 1);
    ::SetFocus(platform.Hwnd(FormId::Form4));
    Pump();
    ::PostMessageW(platform.Hwnd(FormId::Form4), WM_KEYDOWN, VK_RETURN, 1);
    ::PostMessageW(platform.Hwnd(FormId::Form4), WM_CHAR, 'a', 1);
    Pump();
    EXPECT_TRUE(sink.Saw("ControlKeyPress 4 Command2 27"));
    EXPECT_TRUE(sink.Saw("FormKeyPress 4 13"));
    EXPECT_TRUE(sink.Saw("FormKeyPress 4 97"));
    EXPECT_FALSE(sink.Saw("ControlClick 4 Command2"));  // Esc presses nothing
}

// The box takes any character until it is told to take digits only, and from
// then on refuses the others, while it is open.
TEST_F(Win32Dialogs, DigitsOnlyTakesEffectOnTheOpenEditBox) {
    tv::Dialogs& dialogs = platform.Roles().dialogs;
    dialogs.CreateForm(FormId::Form4, Form4Design());
    dialogs.SetControlText(FormId::Form4, Ctl::Text1, u"");
    const HWND edit = Control(FormId::Form4, Ctl::Text1);
    for (wchar_t c : {L'1', L'x'}) ::SendMessageW(edit, WM_CHAR, c, 1);
    ASSERT_EQ(dialogs.GetControlText(FormId::Form4, Ctl::Text1), u"1x");
    dialogs.AcceptDigitsOnly(FormId::Form4, Ctl::Text1);
    for (wchar_t c : {L'2', L'y', L'3', L'.'}) ::SendMessageW(edit, WM_CHAR, c, 1);
    EXPECT_EQ(dialogs.GetControlText(FormId::Form4, Ctl::Text1), u"1x23");
}

TEST_F(Win32Dialogs, FocusIsRefusedByAHiddenControl) {
    platform.Roles().dialogs.CreateForm(FormId::Form4, Form4Design());
    Show(FormId::Form4);
    platform.Roles().dialogs.SetControlVisible(FormId::Form4, Ctl::Text1, false);
    EXPECT_FALSE(platform.Roles().dialogs.IsControlVisible(FormId::Form4, Ctl::Text1));
    EXPECT_FALSE(platform.Roles().dialogs.FocusControl(FormId::Form4, Ctl::Text1));
    EXPECT_TRUE(platform.Roles().dialogs.FocusControl(FormId::Form4, Ctl::Command1));
    EXPECT_TRUE(sink.Saw("ControlGotFocus 4 Command1"));
    platform.Roles().dialogs.MoveControl(FormId::Form4, Ctl::Command1, 530, 530);
    const RECT r = ClientPlace(Control(FormId::Form4, Ctl::Command1));
    EXPECT_EQ(r.left, 35);
    EXPECT_EQ(r.top, 35);
}

// The close box and the program's own close request both ask the program,
// then the window is gone.
TEST_F(Win32Dialogs, ClosingAsksTheProgramThenDestroys) {
    for (const bool closeBox : {true, false}) {
        SCOPED_TRACE(closeBox);
        sink.events.clear();
        platform.Roles().dialogs.CreateForm(FormId::Form4, Form4Design());
        Show(FormId::Form4);
        if (closeBox) ::SendMessageW(platform.Hwnd(FormId::Form4), WM_SYSCOMMAND, SC_CLOSE, 0);
        else platform.Roles().forms.CloseForm(FormId::Form4);
        Pump();
        EXPECT_TRUE(sink.Saw("FormQueryUnload 4"));
        EXPECT_FALSE(platform.Roles().forms.FormExists(FormId::Form4));
        EXPECT_EQ(Control(FormId::Form4, Ctl::Text1), nullptr);
    }
}

// Label8 is right-aligned and sizes itself: it keeps ending where the edit box ends.
TEST_F(Win32Dialogs, RightAlignedAutoSizeLabelKeepsItsRightEdge) {
    platform.Roles().dialogs.CreateForm(FormId::Form3, Form3Design());
    const HWND label8 = Control(FormId::Form3, Ctl::Label8);
    int previousWidth = -1;
    for (const char16_t* name : {u"なし", u"A considerably longer user name"}) {
        platform.Roles().dialogs.SetControlText(FormId::Form3, Ctl::Label8, name);
        const RECT r = ClientPlace(label8);
        EXPECT_EQ(r.right, 2850 / 15);
        EXPECT_GT(r.right - r.left, previousWidth);
        EXPECT_GT(r.bottom - r.top, 8);
        previousWidth = r.right - r.left;
    }
    const LONG style = ::GetWindowLongW(label8, GWL_STYLE);
    EXPECT_EQ(style & SS_TYPEMASK, SS_RIGHT);
    EXPECT_FALSE(platform.Roles().dialogs.IsControlVisible(FormId::Form3, Ctl::Text1));
    // An auto-sized left-aligned label keeps its left edge.
    EXPECT_EQ(ClientPlace(Control(FormId::Form3, Ctl::Label7)).left, 375 / 15);
}

TEST_F(Win32Dialogs, DoubleClickOnTheNameLabelReachesTheProgram) {
    platform.Roles().dialogs.CreateForm(FormId::Form3, Form3Design());
    Show(FormId::Form3);
    const HWND label7 = Control(FormId::Form3, Ctl::Label7);
    EXPECT_TRUE(::GetWindowLongW(label7, GWL_STYLE) & SS_NOTIFY);
    ::SendMessageW(label7, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(2, 2));
    Pump();
    EXPECT_TRUE(sink.Saw("ControlDblClick 3 Label7"));
}

// Hiding the edit box while it has the focus must not leave the keyboard on
// an invisible control.
TEST_F(Win32Dialogs, HidingTheFocusedEditBoxHandsTheFocusOn) {
    platform.Roles().dialogs.CreateForm(FormId::Form3, Form3Design());
    Show(FormId::Form3);
    platform.Roles().dialogs.SetControlVisible(FormId::Form3, Ctl::Text1, true);
    ASSERT_TRUE(platform.Roles().dialogs.FocusControl(FormId::Form3, Ctl::Text1));
    platform.Roles().dialogs.SetControlVisible(FormId::Form3, Ctl::Text1, false);
    EXPECT_EQ(::GetFocus(), Control(FormId::Form3, Ctl::Command1));
}

// The icon group holds a 32 by 32 picture; the dialog frees the icon it shows.
TEST_F(Win32Dialogs, ImageShowsTheProgramIconAt32Pixels) {
    platform.Roles().dialogs.CreateForm(FormId::Form3, Form3Design());
    platform.Roles().dialogs.SetImageIcon(FormId::Form3, Ctl::Image1, "APPICON");
    platform.Roles().dialogs.SetImageIcon(FormId::Form3, Ctl::Image1, "APPICON");  // again on each activation
    const auto icon = reinterpret_cast<HICON>(
        ::SendMessageW(Control(FormId::Form3, Ctl::Image1), STM_GETICON, 0, 0));
    ASSERT_NE(icon, nullptr);
    ICONINFO info{};
    ASSERT_TRUE(::GetIconInfo(icon, &info));
    BITMAP colour{};
    ::GetObjectW(info.hbmColor, sizeof colour, &colour);
    EXPECT_EQ(colour.bmWidth, 32);
    ::DeleteObject(info.hbmColor);
    ::DeleteObject(info.hbmMask);
    platform.Roles().dialogs.SetImageIcon(FormId::Form3, Ctl::Image1, "NOSUCHICON");  // leaves the picture as it is
    EXPECT_EQ(reinterpret_cast<HICON>(::SendMessageW(Control(FormId::Form3, Ctl::Image1), STM_GETICON, 0, 0)), icon);
    // The dialog owns the picture: it is freed with the dialog.
    ::DestroyWindow(platform.Hwnd(FormId::Form3));
    ICONINFO gone{};
    EXPECT_FALSE(::GetIconInfo(icon, &gone));
}

// Drawn as the control draws it, in its own font at its own width, the text
// of every control fits the control, and the dialog does not cut it either.
void ExpectShownWhole(HWND control, const std::string& where) {
    const int length = ::GetWindowTextLengthW(control);
    // One character more than the length, for the terminating zero that GetWindowTextW writes.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    ::GetWindowTextW(control, text.data(), length + 1);
    if (length == 0) return;
    RECT inside;
    ::GetClientRect(control, &inside);
    // The control's width is given as the wrapping width. Measuring then extends the height by the
    // lines needed, and the right edge only when a single word is wider than the control.
    RECT need{0, 0, inside.right, 0};
    const HDC dc = ::GetDC(control);
    // Text is measured in the font selected into the device context, so the control's own font
    // goes in first, and the old one goes back before the context is released.
    const HGDIOBJ old = ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(control, WM_GETFONT, 0, 0)));
    ::DrawTextW(dc, text.c_str(), length, &need, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    ::SelectObject(dc, old);
    ::ReleaseDC(control, dc);
    EXPECT_LE(need.bottom, inside.bottom) << where;
    EXPECT_LE(need.right, inside.right) << where;

    RECT dialog;
    ::GetClientRect(::GetParent(control), &dialog);
    // The measured rectangle starts at zero, so adding the control's position gives where the text
    // ends in the dialog.
    const RECT place = ClientPlace(control);
    EXPECT_LE(place.left + need.right, dialog.right) << where;
    EXPECT_LE(place.top + need.bottom, dialog.bottom) << where;
}

TEST_F(Win32Dialogs, EveryTextOfEveryControlShowsWhole) {
    struct Case {
        const char* name;
        FormId form;
        std::function<void(App&)> open;
    } const cases[] = {
        {"aging-rate dialog", FormId::Form4, [](App& a) { a.MenuClick(MenuItem::BR); }},
        {"notice", FormId::Form4, [](App& a) { ShowLowBatteryNotice(a.P, a.dialogs, 50); }},
        {"version dialog", FormId::Form3,
         [](App& a) {
             a.MenuClick(MenuItem::Ver);
             a.P.dialogs.SetControlText(FormId::Form3, Ctl::Label8, a.dialogs.UserName());
             a.ControlDblClick(FormId::Form3, Ctl::Label7);  // the name's edit box shown over it
         }},
    };
    for (const Case& c : cases) {
        App app{platform.Roles()};
        app.sample.SetAgingRate(100);
        app.dialogs.SetUserName(u"なし");
        c.open(app);
        Pump();
        ASSERT_TRUE(platform.Roles().forms.FormExists(c.form)) << c.name;
        for (HWND control : Children(platform.Hwnd(c.form)))
            if (::IsWindowVisible(control) && (::GetWindowLongW(control, GWL_STYLE) & SS_TYPEMASK) != SS_ICON)
                ExpectShownWhole(control, std::string(c.name) + ", control " +
                                              std::to_string(::GetDlgCtrlID(control) - kFirstControlId));
        ::DestroyWindow(platform.Hwnd(c.form));
        Pump();
    }
}

int FontHeight(HWND control) {
    LOGFONTW font{};
    const auto handle = reinterpret_cast<HFONT>(::SendMessageW(control, WM_GETFONT, 0, 0));
    // The height in a LOGFONT is negative when it means character height, so the sign is dropped.
    // Zero means that no font was set or it could not be read.
    return handle && ::GetObjectW(handle, sizeof font, &font) ? std::abs(font.lfHeight) : 0;
}

// Moved onto a monitor of twice the DPI, the dialog lays itself out again:
// at the place the system suggests, its inside, its controls and its font
// twice as large.
TEST_F(Win32Dialogs, DpiChangeLaysTheDialogOutAgainAtTheNewDpi) {
    platform.Roles().dialogs.CreateForm(FormId::Form4, Form4Design());
    const HWND dialog = platform.Hwnd(FormId::Form4);
    const HWND ok = Control(FormId::Form4, Ctl::Command1);
    ASSERT_TRUE(dialog && ok);
    RECT client96, client192;
    ::GetClientRect(dialog, &client96);
    const RECT ok96 = ClientPlace(ok);
    const int font96 = FontHeight(ok);

    RECT suggested{100, 50, 700, 400};
    ::SendMessageW(dialog, WM_DPICHANGED, MAKEWPARAM(192, 192), reinterpret_cast<LPARAM>(&suggested));
    RECT window;
    ::GetWindowRect(dialog, &window);
    EXPECT_EQ(window.left, 100);
    EXPECT_EQ(window.top, 50);
    ::GetClientRect(dialog, &client192);
    EXPECT_NEAR(client192.right, 2 * client96.right, 1);
    const RECT ok192 = ClientPlace(ok);
    EXPECT_NEAR(ok192.left, 2 * ok96.left, 1);
    EXPECT_NEAR(ok192.right, 2 * ok96.right, 1);
    EXPECT_NEAR(ok192.bottom - ok192.top, 2 * (ok96.bottom - ok96.top), 1);
    EXPECT_NEAR(FontHeight(ok), 2 * font96, 1);
}

// The notice is the aging dialog made smaller by the program; a layout at
// another DPI keeps the program's size, not the design's, with every text
// whole. Text does not scale exactly with the DPI, and the notice widens for
// its line, so the size may differ by a few pixels from a plain scaling.
TEST_F(Win32Dialogs, DpiChangeKeepsTheSizeTheProgramGaveTheNotice) {
    App app{platform.Roles()};
    ShowLowBatteryNotice(app.P, app.dialogs, 30);
    Pump();
    const HWND dialog = platform.Hwnd(FormId::Form4);
    ASSERT_TRUE(dialog);
    RECT at96;
    ::GetWindowRect(dialog, &at96);
    for (const int dpi : {192, 144, 96}) {
        SCOPED_TRACE(dpi);
        RECT suggested{100, 50, 700, 400};
        ::SendMessageW(dialog, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
        RECT window;
        ::GetWindowRect(dialog, &window);
        const int w = ::MulDiv(at96.right - at96.left, dpi, 96), h = ::MulDiv(at96.bottom - at96.top, dpi, 96);
        EXPECT_NEAR(window.right - window.left, w, w / 20);
        EXPECT_NEAR(window.bottom - window.top, h, h / 20);
        for (HWND control : Children(dialog))
            if (::IsWindowVisible(control)) ExpectShownWhole(control, std::to_string(::GetDlgCtrlID(control)));
    }
}

// At another DPI the picture is the largest stored image of the icon group
// that fits the design's 32 pixels there.
TEST_F(Win32Dialogs, ImageFollowsTheDpiWithAStoredSize) {
    platform.Roles().dialogs.CreateForm(FormId::Form3, Form3Design());
    platform.Roles().dialogs.SetImageIcon(FormId::Form3, Ctl::Image1, "APPICON");
    const HWND dialog = platform.Hwnd(FormId::Form3);
    struct Case {
        int dpi, size;
    } cases[] = {{192, 64}, {144, 48}, {120, 32}, {96, 32}};
    for (const Case& c : cases) {
        RECT suggested{0, 0, 400, 300};
        ::SendMessageW(dialog, WM_DPICHANGED, MAKEWPARAM(c.dpi, c.dpi), reinterpret_cast<LPARAM>(&suggested));
        const auto icon = reinterpret_cast<HICON>(
            ::SendMessageW(Control(FormId::Form3, Ctl::Image1), STM_GETICON, 0, 0));
        ASSERT_NE(icon, nullptr) << c.dpi;
        ICONINFO info{};
        ASSERT_TRUE(::GetIconInfo(icon, &info));
        BITMAP colour{};
        ::GetObjectW(info.hbmColor, sizeof colour, &colour);
        EXPECT_EQ(colour.bmWidth, c.size) << c.dpi;
        ::DeleteObject(info.hbmColor);
        ::DeleteObject(info.hbmMask);
    }
}

}  // namespace
}  // namespace tv::win32
