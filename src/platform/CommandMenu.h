#pragma once
// The command menu of the menu window Form2: its marks and its popup.

#include <cstdint>
#include <span>

#include "platform/Design.h"

namespace tv {

// What opened the menu: the gadget's menu key (Shift+F10 or the context-menu
// key), a mouse button over the gadget, or a button on the tray icon.
enum class MenuOpenedBy : std::uint8_t { GadgetKey, GadgetButton, TrayIcon };

class CommandMenu {
public:
    virtual ~CommandMenu() = default;

    virtual void CreateMenuWindow(std::span<const MenuEntry> menu) = 0;   // Form2, hidden, off screen
    virtual bool IsChecked(MenuItem item) = 0;
    virtual void SetChecked(MenuItem item, bool checked) = 0;
    virtual bool IsEnabled(MenuItem item) = 0;
    virtual void SetEnabled(MenuItem item, bool enabled) = 0;
    // Pops Menu of Form2 up, from the key at the gadget's top-left corner (as
    // the system places a context menu opened from the keyboard), from a
    // button at the cursor. Opened from the tray, the menu window comes to
    // the foreground first, or the menu would stay open when the user clicks
    // elsewhere. Either mouse button chooses; a choice arrives later as MenuClick.
    virtual void PopUp(MenuOpenedBy reason) = 0;
};

}  // namespace tv
