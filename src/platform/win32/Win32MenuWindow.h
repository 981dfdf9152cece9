#pragma once
// The menu window Form2: hidden and off screen, it holds the command menu
// with its marks, shows it as a popup and receives the tray icon's messages.

#include "platform/win32/Win32Forms.h"

#include <optional>
#include <vector>

namespace tv::win32 {

class Tray;

// A menu item's command id is this plus its number, so a WM_COMMAND names the item.
inline constexpr int kMenuCommandBase = 100;

class MenuWindow {
public:
    MenuWindow(Forms& forms, Tray& tray) : forms_(forms), tray_(tray) {}
    ~MenuWindow();
    MenuWindow(const MenuWindow&) = delete;
    MenuWindow& operator=(const MenuWindow&) = delete;

    void Create(std::span<const MenuEntry> menu);
    bool IsChecked(MenuItem item) const;
    void SetChecked(MenuItem item, bool checked);
    bool IsEnabled(MenuItem item) const;
    void SetEnabled(MenuItem item, bool enabled);
    void ShowPopup(std::uint32_t flags);
    // With its top-left corner at the form's.
    void ShowPopupAt(std::uint32_t flags, FormId form);
    HMENU Menu() const { return menu_.get(); }

    LRESULT OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

private:
    void Track(std::uint32_t flags, POINT at);
    // Items whose visible flag is off are not in the menu; their marks are
    // kept here until they are inserted.
    struct ItemModel {
        bool known = false, visible = true, checked = false, enabled = true;
    };
    // How the menu functions find an item.
    struct ItemRef {
        HMENU menu;
        UINT id;
        UINT by;  // MF_BYPOSITION or MF_BYCOMMAND
    };
    static std::size_t Index(MenuItem item) { return static_cast<std::size_t>(item); }
    void Build(std::span<const MenuEntry> menu);
    const MenuEntry* Entry(MenuItem item) const;
    HMENU ParentMenu(MenuItem item) const;
    int Position(MenuItem item) const;   // among its visible siblings, -1 when hidden
    ItemRef Ref(MenuItem item, int position) const;
    std::optional<UINT> MenuState(MenuItem item) const;   // none while the item is hidden

    Forms& forms_;
    Tray& tray_;
    // The menu outlives the window: an open dialog can still read the option
    // marks after the menu window has closed.
    UniqueMenu menu_;
    std::vector<MenuEntry> table_;
    // Owned by their parent menu while they are in it, and freed here when not.
    std::array<HMENU, static_cast<std::size_t>(MenuItem::Count)> submenus_{};
    std::array<ItemModel, static_cast<std::size_t>(MenuItem::Count)> model_{};
};

}  // namespace tv::win32
