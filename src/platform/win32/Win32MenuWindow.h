#pragma once
// The menu window Form2: hidden and off screen, it holds the command menu
// with its marks, shows it as a popup and receives the tray icon's messages.

#include "platform/win32/Win32Forms.h"

#include <optional>
#include <vector>

#include "platform/CommandMenu.h"

namespace tv::win32 {

class Dialogs;
class SystemQueries;
class Tray;

// A menu item's command id is this plus its number, so a WM_COMMAND names the item.
inline constexpr int kMenuCommandBase = 100;

class MenuWindow final : public tv::CommandMenu {
public:
    // dialogs: whose messages are routed while the menu window takes the foreground.
    MenuWindow(Forms& forms, Tray& tray, SystemQueries& system, Dialogs& dialogs)
        : forms_(forms), tray_(tray), system_(system), dialogs_(dialogs) {}
    ~MenuWindow() override;
    MenuWindow(const MenuWindow&) = delete;
    MenuWindow& operator=(const MenuWindow&) = delete;

    void CreateMenuWindow(std::span<const MenuEntry> menu) override;
    bool IsChecked(MenuItem item) override;
    void SetChecked(MenuItem item, bool checked) override;
    bool IsEnabled(MenuItem item) override;
    void SetEnabled(MenuItem item, bool enabled) override;
    void PopUp(MenuOpenedBy reason) override;
    HMENU Menu() const { return menu_.get(); }

    LRESULT OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

private:
    void ComeForward();
    void Track(POINT at);
    void OnTrayMouse(UINT mouseMessage);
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
    SystemQueries& system_;
    Dialogs& dialogs_;
    // The menu outlives the window: an open dialog can still read the option
    // marks after the menu window has closed.
    UniqueMenu menu_;
    std::vector<MenuEntry> table_;
    // Owned by their parent menu while they are in it, and freed here when not.
    std::array<HMENU, static_cast<std::size_t>(MenuItem::Count)> submenus_{};
    std::array<ItemModel, static_cast<std::size_t>(MenuItem::Count)> model_{};
};

}  // namespace tv::win32
