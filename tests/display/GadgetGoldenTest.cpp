// The gadget as the window shows it, compared with golden images that were
// checked by eye (enlarged) against the description of the sheet and layout.
#include <gtest/gtest.h>

#include "GoldenImage.h"
#include "display/Renderer.h"
#include "support/Gadget.h"

namespace tv {
namespace {

// A gadget started on a given power state and brought to the wanted view, ready to be pictured.
struct Started : test::Gadget {
    Started(int ac, int per, long long seconds, bool wide) {
        // The casts let a case write -1 seconds, which arrives as 0xFFFFFFFF.
        fp.machine.SetPower(static_cast<std::uint8_t>(ac), static_cast<std::uint8_t>(per), static_cast<std::uint32_t>(seconds));
        Start();
        // Switches only if Start left the other view, then redraws from the sample the app already
        // holds.
        if (app.view.WideView() != wide) {
            app.view.SetWideView(wide);
            RedrawGadget(app.P, app.view, app.sample);
        }
    }
    png::Image Shown() { return png::GadgetImage(fp, app.view.BackBuffer()); }
};

TEST(GadgetImage, MatchesTheGoldenForEachStatusAndView) {
    struct Case {
        const char* name;
        int ac, per;
        long long seconds;
        bool wide;
    } cases[] = {
        {"dc_0", 0, 0, -1, true},          // no cell lit
        {"dc_1", 0, 1, 59, true},          // cell 0 lit
        {"dc_50", 0, 50, 5000, true},      // six red, four yellow
        {"ac_100", 1, 100, -1, true},      // all twenty
        {"no_battery", 1, 255, -1, true},  // none lit, the no-battery line
        {"ac_100_one_row", 1, 100, -1, false},
        {"dc_50_one_row", 0, 50, 5000, false},
    };
    // EXPECT lets the loop go on after a mismatch, so one run with TV_UPDATE_GOLDENS=1 can rewrite
    // several goldens.
    for (const Case& c : cases) {
        Started g(c.ac, c.per, c.seconds, c.wide);
        EXPECT_TRUE(test::MatchesGolden(g.Shown(), c.name));
    }
}

TEST(GadgetImage, TwoRowViewCutsExactlyTheBottomCorners) {
    Started g(1, 100, -1, true);
    const png::Image img = g.Shown();
    ASSERT_EQ(img.height, 23);
    int hidden = 0;
    // Alpha 0 marks a pixel cut away by the window's shape. A total of two, together with the two
    // corners named below, leaves no room for another hole.
    for (std::uint32_t p : img.argb) hidden += (p >> 24) == 0;
    EXPECT_EQ(hidden, 2);
    EXPECT_EQ(img.At(0, 22) >> 24, 0u);
    EXPECT_EQ(img.At(101, 22) >> 24, 0u);
}

TEST(GadgetImage, OneRowViewAfterTwoRowsIsNotClippedByTheOldRegion) {
    Started fresh(1, 100, -1, false);
    Started g(1, 100, -1, true);
    g.app.view.SetWideView(false);
    RedrawGadget(g.app.P, g.app.view, g.app.sample);
    // A shape is still set after the switch, yet the 12-row picture must equal that of a gadget
    // which the fixture brought to this view.
    EXPECT_TRUE(g.fp.gadget.seen().shape.has_value());
    const png::Image a = g.Shown(), b = fresh.Shown();
    EXPECT_EQ(a.height, 12);
    EXPECT_EQ(a.argb, b.argb);
}

TEST(GadgetImage, AcMarkTurnsBlackAndBlueAgainWithoutAFrame) {
    Started g(1, 87, -1, true);
    const png::Image on = g.Shown();
    DrawAcMark(g.app.view, 0);
    EXPECT_TRUE(test::MatchesGolden(g.Shown(), "ac_mark_off"));
    // Drawing "off" twice must equal drawing it once; a draw that inverted pixels would bring the
    // mark back here.
    DrawAcMark(g.app.view, 0);
    DrawAcMark(g.app.view, 1);
    EXPECT_EQ(g.Shown().argb, on.argb);
}

}  // namespace
}  // namespace tv
