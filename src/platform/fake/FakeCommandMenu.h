#pragma once
// The command menu as the user sees it: its items' marks and states, and
// the popup, with what opened it.

#include <array>
#include <optional>

#include "platform/CommandMenu.h"
#include "platform/fake/Journal.h"

namespace tv::fake {

struct MenuState {
    bool checked = false, enabled = true, visible = true, exists = false;
};

class FakeCommandMenu final : public tv::CommandMenu {
public:
    // made: told when the menu window is made, with its caption and place in twips.
    using MenuWindowMade = void (*)(void* context, const std::u16string& caption, TwipRect rect);
    FakeCommandMenu(Journal& journal, MenuWindowMade made, void* context)
        : journal_(journal), made_(made), context_(context) {}

    // The items as the menu shows them; a test may set a mark behind the
    // program's back, as the user would by the menu.
    MenuState& Item(MenuItem m) { return items_[static_cast<std::size_t>(m)]; }
    const MenuState& Item(MenuItem m) const { return items_[static_cast<std::size_t>(m)]; }

    struct Seen {
        int popups = 0;                         // how many times the menu popped up
        std::optional<MenuOpenedBy> openedBy;   // what opened it last
    };
    const Seen& seen() const { return seen_; }

    void CreateMenuWindow(std::span<const MenuEntry> menu) override;
    bool IsChecked(MenuItem item) override { return Item(item).checked; }
    void SetChecked(MenuItem item, bool checked) override;
    bool IsEnabled(MenuItem item) override { return Item(item).enabled; }
    void SetEnabled(MenuItem item, bool enabled) override;
    void PopUp(MenuOpenedBy reason) override;

private:
    Journal& journal_;
    MenuWindowMade made_;
    void* context_;
    std::array<MenuState, static_cast<std::size_t>(MenuItem::Count)> items_{};
    Seen seen_;
};

std::string Str(MenuOpenedBy by);

}  // namespace tv::fake
