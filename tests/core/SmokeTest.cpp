/*
 * Runs the app once over the fake platform: the event sink is set before Form1_Load, and closing
 * Form1 must leave no Form2.
 */
#include <gtest/gtest.h>

#include "app/App.h"
#include "platform/fake/FakePlatform.h"

namespace tv {
namespace {

TEST(App, StartsAndEndsOverTheFakePlatform) {
    fake::FakePlatform fp;
    App app(fp.Roles());
    fp.session.SetEventSink(&app);
    ASSERT_TRUE(app.Form1_Load());
    EXPECT_TRUE(fp.session.seen().timerEnabled);
    EXPECT_EQ(fp.session.seen().timerInterval, 2300);
    fp.forms.CloseForm(FormId::Form1);
    EXPECT_FALSE(fp.forms.FormExists(FormId::Form2));
}

}  // namespace
}  // namespace tv
