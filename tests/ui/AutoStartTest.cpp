// Start with Windows: the shortcut in the Startup folder is the setting, and
// the menu's mark shows it.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "app/Menu.h"
#include "support/Gadget.h"

namespace tv {
namespace {

TEST(AutoStart, StandsBetweenThePinAndTheTransparencyItems) {
    const auto table = MenuTable();
    const auto at = std::find_if(table.begin(), table.end(), [](const MenuEntry& e) { return e.id == MenuItem::AutoStart; });
    ASSERT_NE(at, table.end());
    EXPECT_EQ(std::u16string(at->caption), u"Windows 起動時に開始する(&W)");
    EXPECT_EQ(at->parent, MenuItem::Menu);
    EXPECT_TRUE(at->enabled);
    EXPECT_TRUE(at->visible);
    EXPECT_EQ(std::prev(at)->id, MenuItem::HoKo);
    EXPECT_EQ(std::next(at)->id, MenuItem::FS);
}

// Each choice turns the shortcut over, whatever the mark said, and the mark
// then shows the result. The new shortcut starts in the working directory.
TEST(AutoStart, ChoosingCreatesOrRemovesTheShortcut) {
    struct Case {
        const char* what;
        std::optional<std::u16string> before;
        bool staleMark;
        std::optional<std::u16string> after;
    };
    const Case cases[] = {
        {"none: made for the working directory", std::nullopt, false, u"C:\\Tools"},
        {"one here: removed", u"D:\\Elsewhere", true, std::nullopt},
        {"removed behind the menu's back: made again", std::nullopt, true, u"C:\\Tools"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::Gadget g;
        g.Start();
        g.fp.shell.startupShortcut = c.before;
        g.Mark(MenuItem::AutoStart, c.staleMark);
        g.app.MenuClick(MenuItem::AutoStart);
        EXPECT_EQ(g.fp.shell.startupShortcut, c.after);
        EXPECT_EQ(g.fp.menu.IsChecked(MenuItem::AutoStart), c.after.has_value());
    }
}

// The mark is read from the folder whenever the menu opens, on every path
// that opens it, and before the menu is shown.
TEST(AutoStart, MarkFollowsTheShortcutWhenTheMenuOpens) {
    struct Path {
        const char* what;
        bool trayMode;
        void (*open)(App&);
    };
    const Path paths[] = {
        {"gadget right release", false, [](App& a) { a.Form1_MouseUp(2, 0, 10, 10); }},
        {"menu key", false, [](App& a) { a.Form1_KeyUp(key::Menu, 0); }},
        {"tray right release", true, [](App& a) { a.TrayIcon_Click(TrayButton::Right); }},
    };
    for (const Path& p : paths) {
        for (const bool present : {true, false}) {
            SCOPED_TRACE(testing::Message() << p.what << (present ? ", shortcut" : ", none"));
            test::Gadget g;
            if (p.trayMode) g.Ini("[TRAY]\r\nIN=TRUE\r\n");
            g.Start();
            g.Mark(MenuItem::AutoStart, !present);
            if (present) g.fp.shell.startupShortcut = u"C:\\Tools";
            g.fp.journal.Clear();
            p.open(g.app);
            EXPECT_EQ(g.fp.menu.IsChecked(MenuItem::AutoStart), present);
            const auto calls = g.fp.journal.Only({"SetChecked", "PopUp"});
            ASSERT_EQ(calls.size(), 2u);
            EXPECT_EQ(calls[0].args, (std::vector<std::string>{"AutoStart", present ? "true" : "false"}));
            EXPECT_NE(calls[1].op, "SetChecked");
        }
    }
}

// No settings key: tv.ini is written the same with or without the shortcut.
TEST(AutoStart, LeavesTheSettingsFileAlone) {
    std::string saved[2];
    for (const bool present : {false, true}) {
        test::Gadget g;
        g.Start();
        if (present) g.app.MenuClick(MenuItem::AutoStart);
        ShowCommandMenu(g.app, MenuOpenedBy::GadgetButton);
        g.app.Form1_QueryUnload();
        saved[present] = g.fp.files.disk[u"C:\\Tools\\tv.ini"].bytes;
    }
    EXPECT_FALSE(saved[0].empty());
    EXPECT_EQ(saved[0], saved[1]);
}

}  // namespace
}  // namespace tv
