// The tooltip over the gadget, as the user meets it with the mouse at rest.
#include "shell/ToolTip.h"

#include <gtest/gtest.h>

#include "support/Gadget.h"

namespace tv {
namespace {

constexpr char16_t kOnBattery[] = u"バッテリー使用中: 54% (残り時間 1:23)";
constexpr Point kFirstRow{50, 6}, kSecondRow{50, 18};

TEST(ToolTip, ShowsTheStatusOverTheGadgetFromTheFirstDrawing) {
    test::Gadget g;
    g.fp.machine.SetPower(0, 54, 5000);
    g.fp.forms.SetFormWidth(FormId::Form1, 1530);
    g.fp.forms.SetFormHeight(FormId::Form1, 360);
    CreateToolTip(g.app.P);
    EXPECT_TRUE(g.fp.tip.seen().created);
    EXPECT_EQ(g.fp.tip.ShownAt(kFirstRow), u"");  // no text before a status is drawn

    g.Start();
    EXPECT_EQ(g.fp.tip.ShownAt(kFirstRow), kOnBattery);
    EXPECT_EQ(g.fp.tip.ShownAt(kSecondRow), u"");  // the one-row view has none
    // A double-click switches to two rows, and the tip opens over the second too.
    g.app.Form1_MouseUp(1, 0, 50, 6);
    g.app.Form1_DblClick();
    EXPECT_EQ(g.fp.tip.ShownAt(kSecondRow), kOnBattery);
}

TEST(ToolTip, UpdateFollowsTheWindowAsItIsNow) {
    test::Gadget g;
    CreateToolTip(g.app.P);
    g.fp.forms.SetFormWidth(FormId::Form1, 1530);
    g.fp.forms.SetFormHeight(FormId::Form1, 180);
    UpdateToolTip(g.app.P, u"a");
    EXPECT_EQ(g.fp.tip.ShownAt({101, 11}), u"a");
    EXPECT_EQ(g.fp.tip.ShownAt({50, 12}), u"");
    g.fp.forms.SetFormHeight(FormId::Form1, 345);
    UpdateToolTip(g.app.P, u"b");
    EXPECT_EQ(g.fp.tip.ShownAt({50, 22}), u"b");
}

TEST(ToolTip, ARefusedTipLeavesTheGadgetRunningWithoutOne) {
    test::Gadget g;
    g.fp.tip.in.refused = true;
    g.fp.machine.SetPower(0, 54, 5000);
    g.Start();
    g.fp.machine.SetPower(0, 53, 5000);
    g.Tick();
    EXPECT_EQ(g.fp.tip.ShownAt(kFirstRow), u"");
    EXPECT_TRUE(g.fp.forms.Form(FormId::Form1).visible);
    EXPECT_TRUE(g.fp.session.seen().timerEnabled);
    EXPECT_EQ(g.app.sample.BattPer(), 53);
}

}  // namespace
}  // namespace tv
