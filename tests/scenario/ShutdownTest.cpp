// The shutdown sequence, reached by any close request of the gadget window.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "platform/fake/FakeIni.h"
#include "support/CallMatch.h"
#include "support/Gadget.h"

namespace tv {
namespace {

using test::ExpectSubsequence;

TEST(Shutdown, SavesTheSettingsThenFinishesTheLogThenClosesTheMenuWindow) {
    test::Gadget g;
    g.Ini("[BCONF]\r\nBLOG=TRUE\r\nLAFTER=TRUE\r\n");
    g.fp.machine.SetPower(0, 54, 5000);
    g.Start();
    g.fp.journal.Clear();
    g.fp.forms.CloseForm(FormId::Form1);
    ExpectSubsequence(g.fp.journal.calls, {{"CloseForm", {"Form1"}},
                                   {"UnregisterKeys", {}},
                                   {"UnhookGadget", {}},
                                   {"WriteValue", {"BCONF", "LAFTER", "*"}},
                                   {"SetChecked", {"LK", "false"}},
                                   {"WriteFromStart", {}},
                                   {"CloseFile", {}},
                                   {"DestroyForm", {"Form2"}}});
    EXPECT_FALSE(g.fp.forms.FormExists(FormId::Form2));
    EXPECT_FALSE(g.fp.forms.FormExists(FormId::Form1));
    // The lines held for the exit are all written, the last one first.
    EXPECT_EQ(g.fp.files.disk[u"C:\\Tools\\tv.log"].bytes,
              "05-01-2016 12:34:56,DC, 54,App End\r\n05-01-2016 12:34:56,DC, 54,App Start\r\n");
    EXPECT_EQ(g.fp.files.OpenCount(), 0u);
    EXPECT_EQ(g.fp.hotKeys.seen().registered, std::set<HotKeySlot>{HotKeySlot::WinS});  // until Form1 goes
    EXPECT_FALSE(g.fp.hotKeys.seen().hooked);

    // Write-at-exit was unchecked only for the last line: the next start has it again.
    test::Gadget next;
    next.fp.files.disk = g.fp.files.disk;
    next.Start();
    EXPECT_TRUE(next.fp.menu.IsChecked(MenuItem::LK));
}

// A dialog left open would outlive the gadget and keep the process running.
// The end of the session can close the gadget while both are open: they go
// too, and what was typed into them is dropped.
TEST(Shutdown, ClosesOpenDialogsWithoutCommittingThem) {
    test::Gadget g;
    g.Ini("[USER]\r\nNAME=Old\r\n[BCONF]\r\nOLDBATT%=7\r\n");
    g.Start();
    g.app.MenuClick(MenuItem::Ver);
    g.app.ControlDblClick(FormId::Form3, Ctl::Label7);
    g.fp.dialogs.SetControlText(FormId::Form3, Ctl::Text1, u"New");
    g.app.MenuClick(MenuItem::BR);
    g.fp.dialogs.SetControlText(FormId::Form4, Ctl::Text1, u"55");
    g.fp.forms.CloseForm(FormId::Form1);
    EXPECT_FALSE(g.fp.forms.FormExists(FormId::Form3));
    EXPECT_FALSE(g.fp.forms.FormExists(FormId::Form4));
    const std::string& ini = g.fp.files.disk[u"C:\\Tools\\tv.ini"].bytes;
    EXPECT_EQ(fake::IniRead(ini, "USER", "NAME", ""), "Old");
    EXPECT_EQ(fake::IniRead(ini, "BCONF", "OLDBATT%", ""), " 7");
}

}  // namespace
}  // namespace tv
