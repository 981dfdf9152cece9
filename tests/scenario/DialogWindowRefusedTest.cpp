// A dialog whose window the system refuses to create leaves the gadget as it was.
#include <gtest/gtest.h>

#include <functional>

#include "support/Gadget.h"
#include "ui/AgingDialog.h"
#include "ui/VersionDialog.h"

namespace tv {
namespace {

// Each case starts a fresh gadget, has one dialog refused and then right-clicks. The refused
// dialog must not stay counted as open, and the click must bring up the menu exactly once.
TEST(DialogWindowRefused, TheMouseMenuStillOpens) {
    struct Case {
        const char* name;
        std::function<void(App&)> open;
    };
    const Case cases[] = {
        {"version dialog", [](App& app) { app.MenuClick(MenuItem::Ver); }},
        {"aging-rate dialog", [](App& app) { app.MenuClick(MenuItem::BR); }},
        {"low-battery notice", [](App& app) { ShowLowBatteryNotice(app.P, app.dialogs, 30); }},
    };
    constexpr int kRightButton = 2;
    for (const Case& c : cases) {
        test::Gadget g;
        g.Start();
        // Set only after Start, so that the gadget comes up normally and the refusal meets the
        // dialog opened next.
        g.fp.forms.in.dialogsRefused = true;
        c.open(g.app);
        EXPECT_FALSE(g.app.dialogs.DialogOpen()) << c.name;
        g.fp.journal.Clear();
        g.app.Form1_MouseDown(kRightButton, 0, 5, 5);
        g.app.Form1_MouseUp(kRightButton, 0, 5, 5);
        EXPECT_EQ(g.fp.menu.seen().popups, 1) << c.name;
    }
}

}  // namespace
}  // namespace tv
