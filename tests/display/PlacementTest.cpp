// Dragging the gadget, the snap to the screen edges, the start position
// check and the opacity levels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/Placement.h"
#include "support/Gadget.h"

namespace tv {
namespace {

// Form positions are in twips, 15 to the pixel here: 1920 px is 28800 and 1080 px is 16200.
constexpr int kScreen1920 = 1920 * 15, kScreen1080 = 1080 * 15;

struct Position {
    int left, top;
};

TEST(Placement, SnapLaysTheGadgetFlushWithAnEdgeNearOrBeyondIt) {
    struct Case {
        const char* what;
        int scrW, scrH;
        // Left, top, width and height. A width of 1530 is 102 px, so flush right on the 1920 px
        // screen is 28800 - 1530 = 27270; flush bottom at height 180 is 16200 - 180 = 16020.
        TwipRect before;
        Position after;
    };
    // The margin is 0.1 % of the screen: 28.8 twips of 28800, so a left edge at 15 snaps and one
    // at 30 stays. On a width of 30000 it is 30: a right edge at 29970 stays, and one at 29971
    // snaps to 30000 - 1530 = 28470. In the last case left goes from -1500 to 0, the right edge is
    // then 1530 on a screen of 1500, and left ends at -30.
    const Case cases[] = {
        {"well inside", kScreen1920, kScreen1080, {3000, 3000, 1530, 180}, {3000, 3000}},
        {"left edge at -20 px", kScreen1920, kScreen1080, {-300, 3000, 1530, 180}, {0, 3000}},
        {"1 px from the left, within 0.1 %", kScreen1920, kScreen1080, {15, 3000, 1530, 180}, {0, 3000}},
        {"2 px from the left", kScreen1920, kScreen1080, {30, 3000, 1530, 180}, {30, 3000}},
        {"right edge 30 px beyond", kScreen1920, kScreen1080, {27270 + 450, 3000, 1530, 180}, {27270, 3000}},
        {"on a second monitor to the right", kScreen1920, kScreen1080, {31800, 3000, 1530, 180}, {27270, 3000}},
        // 2000 px: the margin is exactly 30 twips.
        {"right edge exactly at the margin", 30000, kScreen1080, {29970 - 1530, 3000, 1530, 180}, {28440, 3000}},
        {"right edge one twip past the margin", 30000, kScreen1080, {29971 - 1530, 3000, 1530, 180}, {28470, 3000}},
        {"top edge above the screen", kScreen1920, kScreen1080, {3000, -150, 1530, 180}, {3000, 0}},
        {"bottom edge 10 px below", kScreen1920, kScreen1080, {3000, 16020 + 150, 1530, 180}, {3000, 16020}},
        {"off the bottom-left corner", kScreen1920, kScreen1080, {-300, 17000, 1530, 345}, {0, 15855}},
        // The right test reads the left edge the left test has just set.
        {"wider than a tiny screen", 1500, kScreen1080, {-1500, 3000, 1530, 180}, {-30, 3000}},
    };
    for (const Case& c : cases) {
        fake::FakePlatform fp;
        Platform p = fp.Roles();
        GadgetView view;
        fp.forms.Form(FormId::Form1).rect = c.before;
        // No app is started here: SnapToScreen works from the form's rectangle and the screen size
        // held by the view.
        view.SetScreen(c.scrW, c.scrH);
        SnapToScreen(p, view);
        const TwipRect& r = fp.forms.Form(FormId::Form1).rect;
        EXPECT_EQ(r.left, c.after.left) << c.what;
        EXPECT_EQ(r.top, c.after.top) << c.what;
        // A snap moves the gadget and must not resize it.
        EXPECT_EQ(r.width, c.before.width) << c.what;
    }
}

TEST(Placement, StartPositionIsResetOnlyWhenTheTopLeftCornerIsOffTheScreen) {
    struct Case {
        Position stored, after;
    };
    // One bad coordinate resets both, as {300, -15} shows. The limit itself counts as off the
    // screen: 28800 is reset, while 28785, one pixel less, is kept. The start check does not snap
    // either, or 28785 would have become 27270.
    const Case cases[] = {
        {{-15, 300}, {0, 0}},      {{30000, 300}, {0, 0}},     {{28800, 300}, {0, 0}},
        {{300, -15}, {0, 0}},      {{300, 16200}, {0, 0}},     {{28785, 16185}, {28785, 16185}},
        {{0, 0}, {0, 0}},          {{1500, 900}, {1500, 900}},
    };
    for (const Case& c : cases) {
        test::Gadget g;
        // The position has to be in the ini text before Start, which is when it is applied.
        g.Ini("[POINT]\r\nLEFT=" + std::to_string(c.stored.left) + "\r\nTOP=" + std::to_string(c.stored.top) + "\r\n");
        g.Start();
        const TwipRect& r = g.fp.forms.Form(FormId::Form1).rect;
        EXPECT_EQ(r.left, c.after.left) << c.stored.left << "," << c.stored.top;
        EXPECT_EQ(r.top, c.after.top) << c.stored.left << "," << c.stored.top;
    }
}

// One step of a mouse sequence on the gadget.
struct Step {
    enum Kind { Down, Move, Up, DialogOpens } kind;
    // 1 is the left button, 2 the right and 4 the middle one.
    int button = 0;
    Point cursor{};  // for moves
};

TEST(Placement, DragStartsOnlyWithTheLeftButtonAndAnyReleaseEndsIt) {
    // The form goes to the cursor less the grab point, turned into twips: (500 - 10) * 15 = 7350
    // and (400 - 5) * 15 = 5925. With offLeft, left becomes (5 - 10) * 15 = -75, which the snap at
    // the release brings to 0.
    constexpr Point inside{500, 400}, offLeft{5, 400};
    constexpr Position stays{0, 0}, followed{490 * 15, 395 * 15};  // the grab point is 10, 5
    struct Case {
        const char* what;
        bool pinned;  // HoKo checked
        std::uint8_t dialogOpen;
        std::vector<Step> steps;
        bool captures;  // the mouse is held while the drag runs
        Position after;
        bool menu;
        std::uint8_t lastUp;
    };
    // A press decides whether a drag starts: it takes the left button, no pin and no open dialog.
    // A release decides about the menu on its own: it takes the right button and no open dialog,
    // whether or not a drag ran. That is why, in the last case, a dialog opened halfway stops the
    // menu but not the drag.
    const Case cases[] = {
        {"left drag follows the cursor",
         false, 0, {{Step::Down, 1}, {Step::Move, 1, inside}, {Step::Up, 1}}, true, followed, false, 1},
        {"right release during a left drag ends it, snaps and opens the menu",
         false, 0, {{Step::Down, 1}, {Step::Move, 1, offLeft}, {Step::Up, 2}}, true, {0, 395 * 15}, true, 2},
        {"right press starts nothing, its release opens the menu",
         false, 0, {{Step::Down, 2}, {Step::Move, 2, inside}, {Step::Up, 2}}, false, stays, true, 2},
        {"middle button does nothing",
         false, 0, {{Step::Down, 4}, {Step::Move, 4, inside}, {Step::Up, 4}}, false, stays, false, 4},
        {"a pinned gadget stays, the menu still opens",
         true, 0, {{Step::Down, 1}, {Step::Move, 1, inside}, {Step::Up, 2}}, false, stays, true, 2},
        {"an open dialog blocks the drag and the menu",
         false, 1, {{Step::Down, 1}, {Step::Move, 1, inside}, {Step::Up, 2}}, false, stays, false, 2},
        {"a dialog opening during a drag lets the drag finish",
         false, 0, {{Step::Down, 1}, {Step::DialogOpens}, {Step::Move, 1, inside}, {Step::Up, 2}}, true, followed,
         false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::Gadget g;
        g.Start();
        g.fp.menu.Item(MenuItem::HoKo).checked = c.pinned;
        if (c.dialogOpen) g.app.MenuClick(MenuItem::Ver);  // a dialog is open
        g.fp.journal.Clear();
        bool captured = false;
        for (const Step& s : c.steps) {
            switch (s.kind) {
                case Step::Down: g.app.Form1_MouseDown(s.button, 0, 10, 5); break;
                case Step::Move:
                    // The drag follows this cursor position, not the coordinates passed to the
                    // handler, which stay at 10, 5 throughout. It must be set before the move is
                    // sent.
                    g.fp.gadget.in.cursor = s.cursor;
                    g.app.Form1_MouseMove(s.button, 0, 10, 5);
                    break;
                case Step::Up: g.app.Form1_MouseUp(s.button, 0, 10, 5); break;
                case Step::DialogOpens: g.app.MenuClick(MenuItem::Ver); break;
            }
            // Sampled after each step, because the release lets go of the mouse and a look at the
            // end would miss the capture.
            captured = captured || g.fp.gadget.seen().holdsMouse;
        }
        EXPECT_EQ(captured, c.captures);
        const TwipRect& r = g.fp.forms.Form(FormId::Form1).rect;
        EXPECT_EQ(r.left, c.after.left);
        EXPECT_EQ(r.top, c.after.top);
        EXPECT_EQ(r.width, 1530);
        EXPECT_EQ(g.fp.menu.seen().popups, c.menu ? 1 : 0);
        // Whatever the sequence, no drag or capture may be left behind, or later moves would still
        // pull the gadget along.
        EXPECT_EQ(g.app.view.Dragging(), kNotDragging);
        EXPECT_FALSE(g.fp.gadget.seen().holdsMouse);
        EXPECT_EQ(g.app.view.LastUpButton(), c.lastUp);
    }
}

TEST(Placement, PressRecordsTheGrabPointAndMovesAfterTheReleaseDoNothing) {
    test::Gadget g;
    g.Start();
    g.app.Form1_MouseDown(1, 0, 37, 9);
    EXPECT_EQ(g.app.view.Dragging(), kDragging);
    EXPECT_EQ(g.app.view.DragX(), 37);
    EXPECT_EQ(g.app.view.DragY(), 9);
    g.app.Form1_MouseUp(1, 0, 37, 9);
    // Taken after the release, since a release can itself move the gadget by snapping it.
    const TwipRect before = g.fp.forms.Form(FormId::Form1).rect;
    g.fp.gadget.in.cursor = {500, 400};
    g.app.Form1_MouseMove(1, 0, 40, 9);  // the button state is not what counts
    EXPECT_EQ(g.fp.forms.Form(FormId::Form1).rect, before);
    EXPECT_FALSE(g.fp.gadget.seen().holdsMouse);
}

TEST(Placement, HoKoTogglesThePinOnly) {
    test::Gadget g;
    g.Start();
    const TwipRect before = g.fp.forms.Form(FormId::Form1).rect;
    // An unchanged count at the end shows that toggling the pin does not present the gadget again.
    const int presents = g.fp.gadget.seen().presents;
    g.app.MenuClick(MenuItem::HoKo);
    EXPECT_TRUE(g.fp.menu.IsChecked(MenuItem::HoKo));
    EXPECT_EQ(g.fp.forms.Form(FormId::Form1).rect, before);
    EXPECT_EQ(g.fp.gadget.seen().presents, presents);
    g.app.MenuClick(MenuItem::HoKo);
    EXPECT_FALSE(g.fp.menu.IsChecked(MenuItem::HoKo));
}

TEST(Placement, LayerLevelSetsTheOpacityAndMovesTheCheckMark) {
    for (int n = 0; n < 8; ++n) {
        SCOPED_TRACE(n);
        test::Gadget g;
        // Starting from level 3 gives the other levels an old check mark to clear; n = 3 covers
        // choosing the current level again.
        g.Ini("[FCONF]\r\nLAYERLV=3\r\n");
        g.Start();
        g.app.MenuClick(LayerItem(n));
        EXPECT_EQ(g.app.view.LayerLv(), n);
        EXPECT_EQ(g.fp.gadget.seen().translucent, n != 0);  // level 0: an ordinary opaque window again
        // Each level takes 32 off the alpha: 255 at level 0, 223 at level 1 and 31 at level 7.
        EXPECT_EQ(g.fp.gadget.seen().alpha, 255 - 32 * n);
        // Exactly one of the eight items may carry the mark.
        for (int i = 0; i < 8; ++i) EXPECT_EQ(g.fp.menu.IsChecked(LayerItem(i)), i == n);
    }
}

TEST(Placement, TransparencyAtStartDependsOnTheSystemVersion) {
    struct Case {
        OsVersion version;
        int layerLv;
        // Whether the FS, HardP and PcLock menu items are expected to be enabled.
        bool fs, hardP, pcLock;
        int alpha;  // -1: the window is left opaque and not layered
    };
    // From 6.0 on, a level above 0 gives 255 - 32 * level, so level 3 gives 159. On 5.1 the same
    // level is not applied, and level 0 leaves the window alone even on 10.0. HardP is enabled for
    // 6.1 and 6.2, but not for 6.0 or 10.0.
    const Case cases[] = {
        {{5, 1}, 3, false, false, false, -1}, {{6, 0}, 3, true, false, true, 159},
        {{6, 1}, 3, true, true, true, 159},   {{6, 2}, 7, true, true, true, 31},
        {{10, 0}, 1, true, false, true, 223}, {{10, 0}, 0, true, false, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.version.major) << "." << int(c.version.minor) << " level "
                                        << c.layerLv);
        test::Gadget g;
        // The version must be in place before Start, which settles the menu items and the opacity.
        g.fp.machine.in.version = c.version;
        g.Ini("[FCONF]\r\nLAYERLV=" + std::to_string(c.layerLv) + "\r\n");
        g.Start();
        EXPECT_EQ(g.fp.menu.IsEnabled(MenuItem::FS), c.fs);
        EXPECT_EQ(g.fp.menu.IsEnabled(MenuItem::HardP), c.hardP);
        EXPECT_EQ(g.fp.menu.IsEnabled(MenuItem::PcLock), c.pcLock);
        EXPECT_TRUE(g.fp.menu.IsChecked(LayerItem(c.layerLv)));  // the mark stays even where nothing is applied
        EXPECT_EQ(g.fp.gadget.seen().translucent, c.alpha >= 0);
        // A window left opaque is expected to read 255, so the check of translucent above is what
        // shows that no layering was applied.
        EXPECT_EQ(g.fp.gadget.seen().alpha, c.alpha < 0 ? 255 : c.alpha);
    }
}

}  // namespace
}  // namespace tv
