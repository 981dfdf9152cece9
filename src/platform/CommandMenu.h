#pragma once
// The command menu of the menu window Form2: its marks and its popup.

#include <cstdint>
#include <span>
#include <string>

#include "platform/Design.h"
#include "platform/Events.h"
#include "platform/PixelBuffer.h"
#include "platform/Types.h"

namespace tv {

class CommandMenu {
public:
    virtual ~CommandMenu() = default;

    virtual void CreateMenuWindow(std::span<const MenuEntry> menu) = 0;   // Form2, hidden, off screen
    virtual std::uint32_t ForegroundThreadId() = 0;
    virtual std::uint32_t FormThreadId(FormId form) = 0;
    virtual void AttachThreadInput(std::uint32_t from, std::uint32_t to, bool attach) = 0;
    virtual void SetForeground(FormId form) = 0;
    virtual bool IsChecked(MenuItem item) = 0;
    virtual void SetChecked(MenuItem item, bool checked) = 0;
    virtual bool IsEnabled(MenuItem item) = 0;
    virtual void SetEnabled(MenuItem item, bool enabled) = 0;
    // Shows Menu of Form2 at the cursor; a choice arrives later as MenuClick.
    virtual void ShowPopupMenu(std::uint32_t flags) = 0;
    // The same, with its top-left corner at the top-left corner of that form.
    virtual void ShowPopupMenuAtForm(std::uint32_t flags, FormId form) = 0;
};

}  // namespace tv
