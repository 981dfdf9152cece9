// The shutdown sequence, reached by any close request of the gadget window.
#include <gtest/gtest.h>

#include "support/CallMatch.h"
#include "support/Gadget.h"

namespace tv {
namespace {

using test::ExpectSubsequence;

TEST(Shutdown, UnchecksWriteAtExitOnlyAfterTheSettingsAreWritten) {
    test::Gadget g;
    g.Start();
    g.Mark(MenuItem::LK);
    g.fp.ClearCalls();
    g.fp.CloseForm(FormId::Form1);
    EXPECT_FALSE(g.fp.IsChecked(MenuItem::LK));
    ExpectSubsequence(g.fp.calls, {{"CloseForm", {"Form1"}}, {"SetChecked", {"LK", "false"}}});
    EXPECT_FALSE(g.fp.FormExists(FormId::Form2));
    EXPECT_FALSE(g.fp.FormExists(FormId::Form1));
}

}  // namespace
}  // namespace tv
