#include "shell/ToolTip.h"

#include <gtest/gtest.h>

#include "core/AppContext.h"
#include "platform/fake/FakePlatform.h"
#include "support/CallMatch.h"

namespace tv {
namespace {

TEST(ToolTip, CreatedOverTheGadgetWithoutText) {
    fake::FakePlatform fp;
    AppContext app(fp);
    fp.SetFormWidth(FormId::Form1, 1530);
    fp.SetFormHeight(FormId::Form1, 360);
    fp.ClearCalls();
    CreateToolTip(app);
    EXPECT_EQ(app.S.TipWnd, NativeHandle{0x7177});
    test::ExpectCalls(fp.calls, {{"CreateToolTipWindow", {"Form1"}}, {"ToolTipAddTool", {"29047", "Form1", "(0,0,102,24)"}}});
}

TEST(ToolTip, UpdateFollowsTheWindowAsItIsNow) {
    fake::FakePlatform fp;
    AppContext app(fp);
    app.S.TipWnd = 0x7177;
    fp.SetFormWidth(FormId::Form1, 1530);
    fp.SetFormHeight(FormId::Form1, 180);
    UpdateToolTip(app, u"a");
    fp.SetFormHeight(FormId::Form1, 345);
    UpdateToolTip(app, u"b");
    test::ExpectCalls(fp.Only({"ToolTipNewRect", "ToolTipUpdateText"}),
                      {
                          {"ToolTipNewRect", {"29047", "Form1", "(0,0,102,12)"}},
                          {"ToolTipUpdateText", {"29047", "Form1", "(0,0,102,12)", "a"}},
                          {"ToolTipNewRect", {"29047", "Form1", "(0,0,102,23)"}},
                          {"ToolTipUpdateText", {"29047", "Form1", "(0,0,102,23)", "b"}},
                      });
}

}  // namespace
}  // namespace tv
