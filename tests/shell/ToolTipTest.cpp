#include "shell/ToolTip.h"

#include <gtest/gtest.h>

#include "core/AppContext.h"
#include "platform/fake/FakePlatform.h"

namespace tv {
namespace {

TEST(ToolTip, CreatedOverTheGadgetWithoutText) {
    fake::FakePlatform fp;
    AppContext app(fp.Roles());
    fp.forms.SetFormWidth(FormId::Form1, 1530);
    fp.forms.SetFormHeight(FormId::Form1, 360);
    CreateToolTip(app);
    EXPECT_EQ(app.S.TipWnd, NativeHandle{0x7177});
    EXPECT_TRUE(fp.tip.hasTool);
    EXPECT_EQ(fp.tip.owner, FormId::Form1);
    EXPECT_EQ(fp.tip.rect, (Rect{0, 0, 102, 24}));
    EXPECT_EQ(fp.tip.text, u"");
}

TEST(ToolTip, UpdateFollowsTheWindowAsItIsNow) {
    fake::FakePlatform fp;
    AppContext app(fp.Roles());
    CreateToolTip(app);
    fp.forms.SetFormWidth(FormId::Form1, 1530);
    fp.forms.SetFormHeight(FormId::Form1, 180);
    UpdateToolTip(app, u"a");
    EXPECT_EQ(fp.tip.rect, (Rect{0, 0, 102, 12}));
    EXPECT_EQ(fp.tip.text, u"a");
    fp.forms.SetFormHeight(FormId::Form1, 345);
    UpdateToolTip(app, u"b");
    EXPECT_EQ(fp.tip.rect, (Rect{0, 0, 102, 23}));
    EXPECT_EQ(fp.tip.text, u"b");
}

}  // namespace
}  // namespace tv
