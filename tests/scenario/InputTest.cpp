// The gadget's own input handlers: the menu keys and the double-click.
#include <gtest/gtest.h>

#include "support/Gadget.h"

namespace tv {
namespace {

// The application key opens the menu whatever modifiers are held, while F10 needs Shift and
// nothing else. That is why Shift+Ctrl+F10 and Shift+Alt+F10 are listed as refusals.
TEST(MenuKey, OpensTheMenuForTheApplicationKeyOrShiftF10Only) {
    // These are bits of one mask: Shift with Ctrl arrives as 3, so F10 has to be compared with the
    // whole mask and not just tested for the Shift bit.
    constexpr int kShift = 1, kCtrl = 2, kAlt = 4;
    struct Case {
        int key, shift;
        bool opens;
    };
    const Case cases[] = {
        {win::VK_APPS, 0, true},
        {win::VK_APPS, kShift, true},
        {win::VK_APPS, kCtrl | kAlt, true},
        {win::VK_APPS, kShift | kCtrl | kAlt, true},
        {win::VK_F10, kShift, true},
        {win::VK_F10, 0, false},
        {win::VK_F10, kShift | kCtrl, false},
        {win::VK_F10, kShift | kAlt, false},
        {win::VK_F10, kCtrl, false},
        {120, kShift, false},  // F9
        {win::VK_RETURN, 0, false},
    };
    for (const Case& c : cases) {
        test::Gadget g;
        g.Start();
        g.app.S.DialogOpen = 1;  // the keyboard path does not look at open dialogs
        g.fp.ClearCalls();
        g.app.Form1_KeyUp(c.key, c.shift);
        const auto popups = g.fp.Only({"ShowPopupMenu"});
        if (c.opens) {
            // Stops the test here when there is no popup, since the next line reads the first one.
            ASSERT_EQ(popups.size(), 1u) << "key " << c.key << " shift " << c.shift;
            EXPECT_EQ(popups[0].args, std::vector<std::string>{"2"});
        } else {
            EXPECT_TRUE(popups.empty()) << "key " << c.key << " shift " << c.shift;
        }
    }
}

TEST(DoubleClick, SwitchesTheViewOnlyAfterALeftButtonRelease) {
    struct Case {
        std::uint8_t lastUp;
        bool wideAfter;
    };
    // The double-click event carries no button, so the handler relies on the last button released:
    // 1 is the left one. With any other value here the narrow view stays.
    for (const Case& c : {Case{1, true}, Case{2, false}, Case{4, false}, Case{0, false}}) {
        test::Gadget g;
        g.Start();
        g.app.S.LastUpButton = c.lastUp;
        // Start may already have refreshed the form, so only the increase is compared.
        const int refreshes = g.fp.Form(FormId::Form1).refreshes;
        g.app.Form1_DblClick();
        EXPECT_EQ(g.app.S.WideView, c.wideAfter) << int(c.lastUp);
        // Redrawn in full either way, at the height of the view it now shows.
        EXPECT_EQ(g.fp.Form(FormId::Form1).rect.height, c.wideAfter ? 345 : 180) << int(c.lastUp);
        EXPECT_EQ(g.fp.Form(FormId::Form1).refreshes, refreshes + 1) << int(c.lastUp);
    }
    test::Gadget g;
    g.Start();
    // Set once for two double-clicks: the handler must leave the value in place, or the second one
    // would not switch back.
    g.app.S.LastUpButton = 1;
    g.app.Form1_DblClick();
    g.app.Form1_DblClick();
    EXPECT_FALSE(g.app.S.WideView);
}

}  // namespace
}  // namespace tv
