#include <gtest/gtest.h>

#include "app/App.h"
#include "platform/fake/FakePlatform.h"

namespace tv {
namespace {

TEST(App, StartsAndEndsOverTheFakePlatform) {
    fake::FakePlatform fp;
    App app(fp.Roles());
    fp.SetEventSink(&app);
    ASSERT_TRUE(app.Form1_Load());
    EXPECT_TRUE(fp.timerEnabled);
    EXPECT_EQ(fp.timerInterval, 2300);
    fp.CloseForm(FormId::Form1);
    EXPECT_FALSE(fp.FormExists(FormId::Form2));
}

}  // namespace
}  // namespace tv
