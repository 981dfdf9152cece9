#include "platform/fake/FakeCommandMenu.h"

namespace tv::fake {

std::string Str(MenuOpenedBy by) {
    static constexpr const char* n[] = {"GadgetKey", "GadgetButton", "TrayIcon"};
    return n[static_cast<int>(by)];
}

void FakeCommandMenu::CreateMenuWindow(std::span<const MenuEntry> entries) {
    journal_.Note("CreateMenuWindow");
    if (made_) made_(context_, u"Tavolen Menu Window", TwipRect{-245715, -245145, 1485, 585});
    for (const MenuEntry& e : entries) Item(e.id) = MenuState{false, e.enabled, e.visible, true};
}

void FakeCommandMenu::SetChecked(MenuItem item, bool checked) {
    journal_.Note("SetChecked", item, checked);
    Item(item).checked = checked;
}

void FakeCommandMenu::SetEnabled(MenuItem item, bool enabled) {
    journal_.Note("SetEnabled", item, enabled);
    Item(item).enabled = enabled;
}

void FakeCommandMenu::PopUp(MenuOpenedBy reason) {
    journal_.Note("PopUp", Str(reason));
    ++seen_.popups;
    seen_.openedBy = reason;
}

}  // namespace tv::fake
