// The menu window Form2: the command menu with its marks, the popup, and the
// tray icon that belongs to this window.
#include "platform/win32/Win32Platform.h"

#include <shellapi.h>

#include <algorithm>

#include "platform/win32/BandIconImages.h"
#include "platform/win32/ShellLibrary.h"
#include "platform/win32/WideText.h"

namespace tv::win32 {

namespace {

// Builds a hidden top-level window that receives the command menu's choices and the tray icon's
// messages, and passes them on to the event sink. Creating the window also prepares the icons and
// the menu tree. From then on each item's state lives twice, in the Win32 menu and in a model
// array that also covers items left out of the menu. The popup is shown from that tree on request,
// and the last tray record the shell accepted is kept so that the icon can be added again.
constexpr wchar_t kMenuWindowClass[] = L"TavolenMenuWindow";
constexpr wchar_t kMenuWindowTitle[] = L"Tavolen Menu Window";
// Far outside any screen, in twips, as the window's design places it.
constexpr int kMenuLeftTwips = -245715, kMenuTopTwips = -245145, kMenuWidthTwips = 1485, kMenuHeightTwips = 585;

// Turns an item into its slot in submenus_ and menuModel_, and into the offset that is added to
// kMenuCommandBase for its command id.
std::size_t Index(MenuItem item) { return static_cast<std::size_t>(item); }

LRESULT CALLBACK MenuWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    // WM_NCCREATE goes on to the object as well: its default handling must return TRUE or the
    // window is not created. Until the pointer is stored, messages fall to DefWindowProcW.
    if (auto* self = reinterpret_cast<Win32Platform*>(GetWindowLongPtrW(window, GWLP_USERDATA)))
        return self->MenuWindowMessage(window, message, wParam, lParam);
    return DefWindowProcW(window, message, wParam, lParam);
}

// The null test comes first because a string_view must not be built from a null pointer.
bool IsSeparator(const MenuEntry& entry) { return entry.caption && std::u16string_view(entry.caption) == u"-"; }

}  // namespace

// --- The window -------------------------------------------------------------------

void Win32Platform::CreateMenuWindow(std::span<const MenuEntry> menu) {
    // While the window exists a second call does nothing, so the menu and its marks are not
    // rebuilt under it.
    if (Hwnd(FormId::Form2)) return;
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = &MenuWindowProc;
    wc.hInstance = instance_;
    wc.lpszClassName = kMenuWindowClass;
    // The class outlives the window, so a later creation in the same process finds it registered
    // already and may go on.
    if (!RegisterClassExW(&wc) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) return;
    // The shell broadcasts this message to top-level windows, which is why the window is created
    // without a parent and is not a message-only one. Zero means the registration failed; the
    // message handler tests for that.
    taskbarCreated_ = RegisterWindowMessageW(L"TaskbarCreated");
    CreateBandIcons();
    BuildMenu(menu);
    // At 15 twips a pixel the window lands at -16381, -16343 and measures 99 by 39 pixels. Passing
    // this lets the window procedure find the object from WM_NCCREATE on, before forms_ holds the
    // handle.
    HWND window = CreateWindowExW(WS_EX_TOOLWINDOW, kMenuWindowClass, kMenuWindowTitle, WS_POPUP,
                                  kMenuLeftTwips / tppX_, kMenuTopTwips / tppY_, kMenuWidthTwips / tppX_,
                                  kMenuHeightTwips / tppY_, nullptr, nullptr, instance_, this);
    forms_[static_cast<std::size_t>(FormId::Form2)] = window;
}

LRESULT Win32Platform::MenuWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND: {
        // Undoes the numbering of BuildMenu: with a base of 100, command 103 gives item 3. A high
        // word of 0 marks a menu choice, and the range test keeps foreign ids from being cast to a
        // MenuItem.
        const int id = LOWORD(wParam) - kMenuCommandBase;
        if (HIWORD(wParam) == 0 && id > 0 && id < static_cast<int>(MenuItem::Count) && sink_)
            sink_->MenuClick(static_cast<MenuItem>(id));
        return 0;
    }
    case WM_MOUSEMOVE:
        // The tray icon's callback; lParam carries the mouse message over the icon.
        if (sink_) sink_->TrayCallback(LOWORD(lParam));
        return 0;
    case WM_NCDESTROY:
        FormGone(FormId::Form2);
        break;
    default:
        // The taskbar was rebuilt (the shell restarted): put the icon back.
        if (taskbarCreated_ && message == taskbarCreated_ && trayShown_) {
            // A copy, because NotifyIcon assigns to trayShown_ while it still holds a reference to
            // its argument.
            const TrayRecord record = *trayShown_;
            NotifyIcon(TrayOp::Add, record);
            return 0;
        }
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// --- The menu tree ----------------------------------------------------------------

// Command ids are 100 + the item's number, so a WM_COMMAND names the item.
void Win32Platform::BuildMenu(std::span<const MenuEntry> menu) {
    menu_.reset(CreatePopupMenu());
    menuTable_.assign(menu.begin(), menu.end());
    // These are plain handles: a submenu attached with MF_POPUP is destroyed together with the
    // menu that contains it.
    submenus_.fill(nullptr);
    menuModel_.fill(MenuItemModel{});
    if (!menu_) return;
    // All submenus are made before the first item is appended, so an entry may stand in the table
    // ahead of its parent.
    for (const MenuEntry& entry : menuTable_)
        if (entry.parent != MenuItem::Menu && !submenus_[Index(entry.parent)])
            submenus_[Index(entry.parent)] = CreatePopupMenu();
    for (const MenuEntry& entry : menuTable_) {
        if (entry.id == MenuItem::Menu || entry.id >= MenuItem::Count) continue;
        MenuItemModel& model = menuModel_[Index(entry.id)];
        // Hidden entries get a model too but are not appended. MenuPosition relies on this: the
        // visible flag must agree with what is really in the menu.
        model = MenuItemModel{true, entry.visible, false, entry.enabled};
        if (!entry.visible) continue;
        HMENU parent = ParentMenu(entry.id);
        const std::wstring caption = entry.caption ? ToWide(entry.caption) : std::wstring();
        UINT flags = IsSeparator(entry) ? MF_SEPARATOR : MF_STRING;
        if (!entry.enabled) flags |= MF_GRAYED;
        UINT_PTR id = kMenuCommandBase + Index(entry.id);
        if (HMENU sub = submenus_[Index(entry.id)]) {
            flags |= MF_POPUP;
            // With MF_POPUP, AppendMenuW expects the submenu's handle in place of a command id.
            id = reinterpret_cast<UINT_PTR>(sub);
        }
        AppendMenuW(parent, flags, id, IsSeparator(entry) ? nullptr : caption.c_str());
    }
}

HMENU Win32Platform::ParentMenu(MenuItem item) const {
    for (const MenuEntry& entry : menuTable_)
        if (entry.id == item) return entry.parent == MenuItem::Menu ? menu_.get() : submenus_[Index(entry.parent)];
    return nullptr;
}

// Counts the visible entries with the same parent that come earlier in the table, separators
// included. For siblings A, hidden B and C, the results are 0, -1 and 1. Unknown items also give
// -1.
int Win32Platform::MenuPosition(MenuItem item) const {
    int position = 0;
    const MenuEntry* self = nullptr;
    for (const MenuEntry& entry : menuTable_)
        if (entry.id == item) self = &entry;
    if (!self || !menuModel_[Index(item)].visible) return -1;
    for (const MenuEntry& entry : menuTable_) {
        if (entry.id == item) return position;
        if (entry.parent == self->parent && menuModel_[Index(entry.id)].visible) ++position;
    }
    return -1;
}

// How the menu functions find an item: a popup item (FS) has no command id
// of its own and is addressed by its position in its parent.
Win32Platform::MenuItemRef Win32Platform::ItemRef(MenuItem item, int position) const {
    if (submenus_[Index(item)]) return {ParentMenu(item), static_cast<UINT>(position), MF_BYPOSITION};
    // A search by command also descends into submenus, so the root menu serves for nested items.
    return {menu_.get(), static_cast<UINT>(kMenuCommandBase + Index(item)), MF_BYCOMMAND};
}

// A hidden item is not in the menu: its marks are kept until it returns.
bool Win32Platform::IsChecked(MenuItem item) {
    const int position = MenuPosition(item);
    if (position < 0 || !menu_) return menuModel_[Index(item)].checked;
    const MenuItemRef ref = ItemRef(item, position);
    const UINT state = GetMenuState(ref.menu, ref.id, ref.by);
    // GetMenuState returns -1 for an item it cannot find; with all bits set, that would otherwise
    // read as checked.
    return state != static_cast<UINT>(-1) && (state & MF_CHECKED) != 0;
}

void Win32Platform::SetChecked(MenuItem item, bool checked) {
    // The model is updated first, so the mark is kept even when the item has no place in the menu.
    menuModel_[Index(item)].checked = checked;
    const int position = MenuPosition(item);
    if (position < 0 || !menu_) return;
    const MenuItemRef ref = ItemRef(item, position);
    CheckMenuItem(ref.menu, ref.id, ref.by | (checked ? MF_CHECKED : MF_UNCHECKED));
}

bool Win32Platform::IsEnabled(MenuItem item) {
    const int position = MenuPosition(item);
    if (position < 0 || !menu_) return menuModel_[Index(item)].enabled;
    const MenuItemRef ref = ItemRef(item, position);
    const UINT state = GetMenuState(ref.menu, ref.id, ref.by);
    // For an item that opens a submenu, the state's high byte holds the number of its entries; the
    // flags tested here lie in the low byte.
    return state != static_cast<UINT>(-1) && (state & (MF_GRAYED | MF_DISABLED)) == 0;
}

void Win32Platform::SetEnabled(MenuItem item, bool enabled) {
    menuModel_[Index(item)].enabled = enabled;
    const int position = MenuPosition(item);
    if (position < 0 || !menu_) return;
    const MenuItemRef ref = ItemRef(item, position);
    EnableMenuItem(ref.menu, ref.id, ref.by | (enabled ? MF_ENABLED : MF_GRAYED));
}

void Win32Platform::ShowPopupMenu(std::uint32_t flags) {
    HWND window = Hwnd(FormId::Form2);
    if (!window || !menu_) return;
    POINT cursor{};
    ::GetCursorPos(&cursor);
    TrackPopupMenuEx(menu_.get(), flags, cursor.x, cursor.y, window, nullptr);
    // The classic notification-icon quirk: a null message lets the menu close properly.
    PostMessageW(window, WM_NULL, 0, 0);
}

// --- Tray ------------------------------------------------------------------------------

std::uint32_t Win32Platform::TrayRecordSize() { return NOTIFYICONDATAW_V1_SIZE; }

bool Win32Platform::NotifyIcon(TrayOp op, const TrayRecord& record) {
    NOTIFYICONDATAW nid{};
    // Never more than the record the shell is handed.
    nid.cbSize = std::min<DWORD>(record.cbSize, sizeof nid);
    nid.hWnd = record.hasOwner ? Hwnd(record.hWnd) : nullptr;
    nid.uID = record.uID;
    nid.uFlags = record.uFlags;
    nid.uCallbackMessage = record.uCallbackMessage;
    // The record's hIcon is a band number, not a handle. A number outside the array leaves the
    // icon null.
    if (record.hIcon >= 0 && static_cast<std::size_t>(record.hIcon) < bandIcons_.size())
        nid.hIcon = bandIcons_[static_cast<std::size_t>(record.hIcon)].get();
    // Stops one short of the end of szTip, so the zeroed structure supplies the terminator.
    for (std::size_t i = 0; i + 1 < std::size(nid.szTip) && i < std::size(record.szTip) && record.szTip[i]; ++i)
        nid.szTip[i] = static_cast<wchar_t>(record.szTip[i]);
    // Indexed by the value of TrayOp, so the order must match that enumeration.
    static constexpr DWORD kMessages[] = {NIM_ADD, NIM_MODIFY, NIM_DELETE};
    const bool ok = ShellNotifyIcon(kMessages[static_cast<std::size_t>(op)], &nid) != FALSE;
    // A delete forgets the record whatever the shell answers. A failed add or modify keeps the
    // earlier record, which is then the one restored after a taskbar rebuild.
    if (op == TrayOp::Delete)
        trayShown_.reset();
    else if (ok)
        trayShown_ = record;
    return ok;
}

void Win32Platform::CreateBandIcons() {
    // The first icon stands for the whole set: when it is there, a repeated window creation reuses
    // them all.
    if (bandIcons_[0]) return;
    for (std::size_t k = 0; k < bandIcons_.size(); ++k) bandIcons_[k] = MakeBandIcon(static_cast<int>(k));
}

}  // namespace tv::win32
