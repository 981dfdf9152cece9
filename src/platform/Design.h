#pragma once
// Descriptions the logic hands to the platform to build windows and menus.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Types.h"

namespace tv {

// One entry of the command menu: the platform builds the menu from the table.
struct MenuEntry {
    MenuItem id;
    MenuItem parent;          // MenuItem::Menu for top-level items, FS for the Layer items
    const char16_t* caption;  // "-" for a separator
    bool enabled;
    bool visible;
};

enum class ControlKind : std::uint8_t { Label, Edit, Button, Image };

enum ControlFlag : std::uint32_t {
    kRightAlign = 1u << 0,   // text right-aligned (labels, edit boxes)
    kAutoSize = 1u << 1,     // a label sizes itself to its text
    kHidden = 1u << 2,       // not visible at first
    kNoBorder = 1u << 3,     // an edit box without border
    kNotifyDblClick = 1u << 4,
    kDefaultButton = 1u << 5,
};

struct ControlDesign {
    Ctl id = Ctl::None;
    ControlKind kind = ControlKind::Label;
    std::u16string caption;
    int left = 0, top = 0, width = 0, height = 0;  // twips
    int tabIndex = 0;
    std::uint32_t flags = 0;
};

// A dialog window built from its design layout: fixed dialog border with a
// close box, no minimize or maximize box, centred on the screen when first shown.
struct FormDesign {
    std::u16string caption;
    int width = 0, height = 0;  // twips, outer size
    std::vector<ControlDesign> controls;
};

}  // namespace tv
