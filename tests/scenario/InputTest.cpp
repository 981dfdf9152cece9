// The gadget's own input handlers: the menu keys and the double-click.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/Gadget.h"

namespace tv {
namespace {

TEST(MenuKey, OpensTheMenuForTheApplicationKeyOrShiftF10Only) {
    constexpr int kShift = 1, kCtrl = 2, kAlt = 4;
    struct Case {
        int key, shift;
        bool opens;
    };
    const Case cases[] = {
        {key::Menu, 0, true},
        {key::Menu, kShift, true},
        {key::Menu, kCtrl | kAlt, true},
        {key::Menu, kShift | kCtrl | kAlt, true},
        {key::F10, kShift, true},
        {key::F10, 0, false},
        {key::F10, kShift | kCtrl, false},
        {key::F10, kShift | kAlt, false},
        {key::F10, kCtrl, false},
        {120, kShift, false},  // F9
        {key::Return, 0, false},
    };
    for (const Case& c : cases) {
        test::Gadget g;
        g.Start();
        g.app.MenuClick(MenuItem::Ver);  // the keyboard path does not look at open dialogs
        g.fp.journal.Clear();
        g.app.Form1_KeyUp(c.key, c.shift);
        EXPECT_EQ(g.fp.menu.seen().popups, c.opens ? 1 : 0) << "key " << c.key << " shift " << c.shift;
    }
}

// Opened from the keyboard, the menu comes up where a key's menu does (at
// the gadget's top-left corner, wherever the mouse is); opened with the
// mouse, where a button's does (at the cursor); from the tray, as the tray's.
TEST(MenuKey, OpensTheMenuForTheKeyTheGadgetsButtonOrTheTray) {
    struct Case {
        const char* what;
        bool trayMode;
        void (*open)(App&);
        MenuOpenedBy by;
    };
    const Case cases[] = {
        {"application key", false, [](App& a) { a.Form1_KeyUp(key::Menu, 0); }, MenuOpenedBy::GadgetKey},
        {"Shift+F10", false, [](App& a) { a.Form1_KeyUp(key::F10, 1); }, MenuOpenedBy::GadgetKey},
        {"right release over the gadget", false, [](App& a) { a.Form1_MouseUp(2, 0, 10, 5); }, MenuOpenedBy::GadgetButton},
        {"right release on the tray icon", true, [](App& a) { a.TrayIcon_Click(TrayButton::Right); }, MenuOpenedBy::TrayIcon},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::Gadget g;
        if (c.trayMode) g.Ini("[TRAY]\r\nIN=TRUE\r\n");
        g.Start();
        g.fp.gadget.in.cursor = Point{700, 500};
        c.open(g.app);
        EXPECT_EQ(g.fp.menu.seen().popups, 1);
        EXPECT_EQ(g.fp.menu.seen().openedBy, c.by);
    }
}

// The keys the gadget answers while it has the keyboard: the arrows move it
// by one sprite pixel (ten with Shift) as they go down and repeat, and the
// key going up drops it with the edge snap of a mouse drop; Enter switches
// the view once a press. A key whose press the gadget did not see (the Enter
// that closed a dialog comes up over the gadget, and may repeat there) does
// nothing.
TEST(GadgetKeys, ArrowsMoveTheGadgetAndEnterSwitchesTheView) {
    constexpr int kShift = 1, kCtrl = 2;
    enum Kind { Down, Repeat, Up };
    struct Key {
        Kind kind;
        int key;
        int shift = 0;
    };
    struct Case {
        const char* what;
        Point start;  // pixels
        bool pinned;
        std::vector<Key> keys;
        Point after;
        bool wide;
    };
    const int L = key::Left, R = key::Right, U = key::Up, D = key::Down, E = key::Return;
    const std::vector<Key> shiftLeftHeld = [&] {
        std::vector<Key> keys{{Down, L, kShift}};
        for (int i = 0; i < 30; ++i) keys.push_back({Repeat, L, kShift});
        return keys;
    }();
    std::vector<Key> shiftLeftReleased = shiftLeftHeld;
    shiftLeftReleased.push_back({Up, L, kShift});
    const auto held = [&](int key, int repeats) {
        std::vector<Key> keys{{Down, key, kShift}};
        for (int i = 0; i < repeats; ++i) keys.push_back({Repeat, key, kShift});
        return keys;
    };
    const Case cases[] = {
        {"right", {300, 200}, false, {{Down, R}, {Up, R}}, {301, 200}, false},
        {"left", {300, 200}, false, {{Down, L}, {Up, L}}, {299, 200}, false},
        {"up with Ctrl", {300, 200}, false, {{Down, U, kCtrl}, {Up, U, kCtrl}}, {300, 199}, false},
        {"down held, two repeats", {300, 200}, false, {{Down, D}, {Repeat, D}, {Repeat, D}, {Up, D}}, {300, 203}, false},
        {"Shift+up", {300, 200}, false, {{Down, U, kShift}, {Up, U, kShift}}, {300, 190}, false},
        {"Shift+left held past the edge, not let go", {300, 200}, false, shiftLeftHeld, {-10, 200}, false},
        {"Shift+left held past the edge, let go: snapped", {300, 200}, false, shiftLeftReleased, {0, 200}, false},
        // One sprite pixel stays on the screen, however long a key is held.
        {"Shift+left held long", {300, 200}, false, held(L, 60), {-101, 200}, false},
        {"Shift+up held long", {300, 200}, false, held(U, 60), {300, -11}, false},
        {"Shift+right held long", {1800, 200}, false, held(R, 60), {1919, 200}, false},
        {"Shift+down held long", {300, 1000}, false, held(D, 60), {300, 1079}, false},
        {"right from the edge: a drop there snaps back", {0, 200}, false, {{Down, R}, {Up, R}}, {0, 200}, false},
        {"a key-up alone does not snap", {1, 200}, false, {{Up, R}}, {1, 200}, false},
        {"a repeat whose press went elsewhere", {300, 200}, false, {{Repeat, R}, {Repeat, R}, {Up, R}}, {300, 200}, false},
        {"pinned", {300, 200}, true, {{Down, R, kShift}, {Repeat, R, kShift}, {Up, R, kShift}}, {300, 200}, false},
        {"Enter", {300, 200}, false, {{Down, E}, {Up, E}}, {300, 200}, true},
        {"Enter held", {300, 200}, false, {{Down, E}, {Repeat, E}, {Repeat, E}, {Up, E}}, {300, 200}, true},
        {"Enter twice", {300, 200}, false, {{Down, E}, {Up, E}, {Down, E}, {Up, E}}, {300, 200}, false},
        {"Enter on a pinned gadget", {300, 200}, true, {{Down, E}, {Up, E}}, {300, 200}, true},
        {"Enter that closed a dialog", {300, 200}, false, {{Up, E}}, {300, 200}, false},
        {"Enter that closed a dialog, held", {300, 200}, false, {{Repeat, E}, {Repeat, E}, {Up, E}}, {300, 200}, false},
        {"other keys", {300, 200}, false, {{Down, 'A'}, {Up, 'A'}, {Down, 120}, {Up, 120}}, {300, 200}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::Gadget g;
        g.Ini("[POINT]\r\nLEFT=" + std::to_string(c.start.x * 15) + "\r\nTOP=" + std::to_string(c.start.y * 15) +
              "\r\n");
        g.Start();
        g.Mark(MenuItem::HoKo, c.pinned);
        for (const Key& k : c.keys) {
            if (k.kind == Up) g.app.Form1_KeyUp(k.key, k.shift);
            else g.app.Form1_KeyDown(k.key, k.shift, k.kind == Repeat);
        }
        const TwipRect& r = g.fp.forms.Form(FormId::Form1).rect;
        EXPECT_EQ(r.left, c.after.x * 15);
        EXPECT_EQ(r.top, c.after.y * 15);
        EXPECT_EQ(g.app.view.WideView(), c.wide);
        EXPECT_EQ(r.height, c.wide ? 345 : 180);
        EXPECT_EQ(g.fp.menu.seen().popups, 0);
    }
}

TEST(DoubleClick, SwitchesTheViewOnlyAfterALeftButtonRelease) {
    struct Case {
        std::uint8_t lastUp;
        bool wideAfter;
    };
    for (const Case& c : {Case{1, true}, Case{2, false}, Case{4, false}, Case{0, false}}) {
        test::Gadget g;
        g.Start();
        g.app.Form1_MouseUp(c.lastUp, 0, 10, 5);
        const int refreshes = g.fp.gadget.seen().presents;
        g.app.Form1_DblClick();
        EXPECT_EQ(g.app.view.WideView(), c.wideAfter) << int(c.lastUp);
        // Redrawn in full either way, at the height of the view it now shows.
        EXPECT_EQ(g.fp.forms.Form(FormId::Form1).rect.height, c.wideAfter ? 345 : 180) << int(c.lastUp);
        EXPECT_EQ(g.fp.gadget.seen().presents, refreshes + 1) << int(c.lastUp);
    }
    test::Gadget g;
    g.Start();
    g.app.Form1_MouseUp(1, 0, 10, 5);
    g.app.Form1_DblClick();
    g.app.Form1_DblClick();
    EXPECT_FALSE(g.app.view.WideView());
}

}  // namespace
}  // namespace tv
