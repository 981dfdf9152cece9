// The shutdown sequence, reached by any close request of the gadget window.
#include <gtest/gtest.h>

#include "support/CallMatch.h"
#include "support/Gadget.h"

namespace tv {
namespace {

using test::ExpectSubsequence;

TEST(Shutdown, SavesTheSettingsThenFinishesTheLogThenClosesTheMenuWindow) {
    test::Gadget g;
    g.Ini("[BCONF]\r\nBLOG=TRUE\r\nLAFTER=TRUE\r\n");
    g.fp.SetPower(0, 54, 5000);
    g.Start();
    g.fp.ClearCalls();
    g.fp.CloseForm(FormId::Form1);
    ExpectSubsequence(g.fp.calls, {{"CloseForm", {"Form1"}},
                                   {"UnregisterHotKey", {"Form1"}},
                                   {"GlobalDeleteAtom", {}},
                                   {"UnhookGadget", {"Form1", "20816"}},
                                   {"WriteProfileString", {"BCONF", "LAFTER", "*"}},
                                   {"SetChecked", {"LK", "false"}},
                                   {"WriteFromStart", {}},
                                   {"CloseFile", {}},
                                   {"DestroyForm", {"Form2"}}});
    EXPECT_FALSE(g.fp.FormExists(FormId::Form2));
    EXPECT_FALSE(g.fp.FormExists(FormId::Form1));
    // The lines held for the exit are all written, the last one first.
    EXPECT_EQ(g.fp.files[u"C:\\Tools\\tv.log"].bytes,
              "05-01-2016 12:34:56,DC, 54,App End\r\n05-01-2016 12:34:56,DC, 54,App Start\r\n");
    EXPECT_EQ(g.fp.OpenFileCount(), 0u);
    EXPECT_TRUE(g.fp.atoms.empty());
    EXPECT_FALSE(g.fp.hooked);

    // Write-at-exit was unchecked only for the last line: the next start has it again.
    test::Gadget next;
    next.fp.files = g.fp.files;
    next.Start();
    EXPECT_TRUE(next.fp.IsChecked(MenuItem::LK));
}

}  // namespace
}  // namespace tv
