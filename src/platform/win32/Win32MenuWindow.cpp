// The menu window Form2: the command menu with its marks, and the popup.
#include "platform/win32/Win32MenuWindow.h"

#include "platform/win32/WideText.h"
#include "platform/win32/Win32GadgetWindow.h"
#include "platform/win32/Win32SystemQueries.h"
#include "platform/win32/Win32Tray.h"
#include "platform/win32/Win32WindowClass.h"

namespace tv::win32 {

namespace {

constexpr wchar_t kMenuWindowClass[] = L"TavolenMenuWindow";
constexpr wchar_t kMenuWindowTitle[] = L"Tavolen Menu Window";
// Far outside any screen, in twips, as the window's design places it.
constexpr int kMenuLeftTwips = -245715, kMenuTopTwips = -245145, kMenuWidthTwips = 1485, kMenuHeightTwips = 585;

// Only a caption of exactly "-" counts. The null test must come first, since a string view cannot
// be made from a null pointer.
bool IsSeparator(const MenuEntry& entry) { return entry.caption && std::u16string_view(entry.caption) == u"-"; }

}  // namespace

// Destroying menu_ also destroys every submenu attached to it, directly or through another. A
// submenu whose item is hidden was never attached, so it is freed here. This body runs before the
// members go, so Position can still read table_ and model_.
MenuWindow::~MenuWindow() {
    for (std::size_t i = 0; i < submenus_.size(); ++i)
        if (submenus_[i] && Position(static_cast<MenuItem>(i)) < 0) DestroyMenu(submenus_[i]);
}

void MenuWindow::CreateMenuWindow(std::span<const MenuEntry> menu) {
    if (forms_.Hwnd(FormId::Form2)) return;
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = &WindowProcFor<MenuWindow>;
    wc.hInstance = forms_.Instance();
    wc.lpszClassName = kMenuWindowClass;
    if (!RegisterWindowClass(wc)) return;
    tray_.Prepare();
    Build(menu);
    const int tppX = forms_.TwipsPerPixelX(), tppY = forms_.TwipsPerPixelY();
    HWND window = CreateWindowExW(WS_EX_TOOLWINDOW, kMenuWindowClass, kMenuWindowTitle, WS_POPUP,
                                  kMenuLeftTwips / tppX, kMenuTopTwips / tppY, kMenuWidthTwips / tppX,
                                  kMenuHeightTwips / tppY, nullptr, nullptr, forms_.Instance(), this);
    forms_.Adopt(FormId::Form2, window);
}

LRESULT MenuWindow::OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND: {
        const int id = LOWORD(wParam) - kMenuCommandBase;
        EventSink* sink = forms_.Sink();
        if (HIWORD(wParam) == 0 && id > 0 && id < static_cast<int>(MenuItem::Count) && sink)
            sink->MenuClick(static_cast<MenuItem>(id));
        return 0;
    }
    case kTrayCallbackMessage:
        OnTrayMouse(LOWORD(lParam));
        return 0;
    case WM_NCDESTROY:
        forms_.Gone(FormId::Form2);
        break;
    default:
        if (tray_.OnMessage(message)) return 0;
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// A button going up over the icon is a click; the rest (moves, presses,
// double-clicks) mean nothing to the program.
void MenuWindow::OnTrayMouse(UINT mouseMessage) {
    EventSink* sink = forms_.Sink();
    if (!sink) return;
    if (mouseMessage == WM_LBUTTONUP) sink->TrayIcon_Click(TrayButton::Left);
    else if (mouseMessage == WM_RBUTTONUP) sink->TrayIcon_Click(TrayButton::Right);
}

// --- The menu tree ----------------------------------------------------------------

void MenuWindow::Build(std::span<const MenuEntry> menu) {
    menu_.reset(CreatePopupMenu());
    table_.assign(menu.begin(), menu.end());
    submenus_.fill(nullptr);
    model_.fill(ItemModel{});
    if (!menu_) return;
    // All submenus are made before any item is added, because an item with children needs its
    // submenu's handle when it is appended, and its children may stand later in the table.
    for (const MenuEntry& entry : table_)
        if (entry.parent != MenuItem::Menu && !submenus_[Index(entry.parent)])
            submenus_[Index(entry.parent)] = CreatePopupMenu();
    for (const MenuEntry& entry : table_) {
        if (entry.id == MenuItem::Menu || entry.id >= MenuItem::Count) continue;
        ItemModel& model = model_[Index(entry.id)];
        model = ItemModel{true, entry.visible, false, entry.enabled};
        // A hidden item leaves only its model behind, which then answers for its marks.
        if (!entry.visible) continue;
        HMENU parent = ParentMenu(entry.id);
        const std::wstring caption = entry.caption ? ToWide(entry.caption) : std::wstring();
        UINT flags = IsSeparator(entry) ? MF_SEPARATOR : MF_STRING;
        if (!entry.enabled) flags |= MF_GRAYED;
        UINT_PTR id = kMenuCommandBase + Index(entry.id);
        // With MF_POPUP the id argument is the submenu's handle, and the parent menu owns that
        // submenu from here on.
        if (HMENU sub = submenus_[Index(entry.id)]) {
            flags |= MF_POPUP;
            id = reinterpret_cast<UINT_PTR>(sub);
        }
        AppendMenuW(parent, flags, id, IsSeparator(entry) ? nullptr : caption.c_str());
    }
}

const MenuEntry* MenuWindow::Entry(MenuItem item) const {
    const MenuEntry* found = nullptr;
    for (const MenuEntry& entry : table_)
        if (entry.id == item) found = &entry;
    return found;
}

HMENU MenuWindow::ParentMenu(MenuItem item) const {
    for (const MenuEntry& entry : table_)
        if (entry.id == item) return entry.parent == MenuItem::Menu ? menu_.get() : submenus_[Index(entry.parent)];
    return nullptr;
}

// Build appends in table order, so counting the visible siblings that stand earlier gives the menu
// position. With siblings A, B and C and B hidden, C is at 1. An item not in the table gives -1 as
// well.
int MenuWindow::Position(MenuItem item) const {
    int position = 0;
    const MenuEntry* self = Entry(item);
    if (!self || !model_[Index(item)].visible) return -1;
    for (const MenuEntry& entry : table_) {
        if (entry.id == item) return position;
        if (entry.parent == self->parent && model_[Index(entry.id)].visible) ++position;
    }
    return -1;
}

// A popup item (FS) has no command id of its own and is addressed by its
// position in its parent.
MenuWindow::ItemRef MenuWindow::Ref(MenuItem item, int position) const {
    if (submenus_[Index(item)]) return {ParentMenu(item), static_cast<UINT>(position), MF_BYPOSITION};
    // A search by command id also goes down into the submenus, so the top menu will do for an item
    // at any depth.
    return {menu_.get(), static_cast<UINT>(kMenuCommandBase + Index(item)), MF_BYCOMMAND};
}

// A hidden item is not in the menu: its marks are kept until it returns.
std::optional<UINT> MenuWindow::MenuState(MenuItem item) const {
    const int position = Position(item);
    if (position < 0 || !menu_) return std::nullopt;
    const ItemRef ref = Ref(item, position);
    return GetMenuState(ref.menu, ref.id, ref.by);
}

bool MenuWindow::IsChecked(MenuItem item) {
    const std::optional<UINT> state = MenuState(item);
    if (!state) return model_[Index(item)].checked;
    return *state != static_cast<UINT>(-1) && (*state & MF_CHECKED) != 0;
}

void MenuWindow::SetChecked(MenuItem item, bool checked) {
    // The model is written even for a hidden item, since IsChecked reads it from there.
    model_[Index(item)].checked = checked;
    const int position = Position(item);
    if (position < 0 || !menu_) return;
    const ItemRef ref = Ref(item, position);
    CheckMenuItem(ref.menu, ref.id, ref.by | (checked ? MF_CHECKED : MF_UNCHECKED));
}

bool MenuWindow::IsEnabled(MenuItem item) {
    const std::optional<UINT> state = MenuState(item);
    if (!state) return model_[Index(item)].enabled;
    return *state != static_cast<UINT>(-1) && (*state & (MF_GRAYED | MF_DISABLED)) == 0;
}

void MenuWindow::SetEnabled(MenuItem item, bool enabled) {
    // Kept for a hidden item too, as in SetChecked; only an item in the menu goes on to
    // EnableMenuItem.
    model_[Index(item)].enabled = enabled;
    const int position = Position(item);
    if (position < 0 || !menu_) return;
    const ItemRef ref = Ref(item, position);
    EnableMenuItem(ref.menu, ref.id, ref.by | (enabled ? MF_ENABLED : MF_GRAYED));
}

// From the key, at the gadget's top-left corner; from a button, at the cursor.
void MenuWindow::PopUp(MenuOpenedBy reason) {
    if (reason == MenuOpenedBy::TrayIcon) ComeForward();
    POINT at{};
    if (reason == MenuOpenedBy::GadgetKey) {
        RECT r{};
        if (HWND corner = forms_.Hwnd(FormId::Form1)) ::GetWindowRect(corner, &r);
        at = POINT{r.left, r.top};
    } else {
        ::GetCursorPos(&at);
    }
    Track(at);
}

// The menu window must be the foreground window, or the popup would not close
// when the user clicks elsewhere; the shell allows that only to a thread
// attached to the foreground one, and only for this call. What the switch
// leaves queued is handled before the menu opens.
void MenuWindow::ComeForward() {
    const std::uint32_t foreground = system_.ForegroundThreadId();
    const std::uint32_t own = forms_.ThreadId(FormId::Form2);
    system_.AttachThreadInput(own, foreground, true);
    forms_.SetForeground(FormId::Form2);
    system_.AttachThreadInput(own, foreground, false);
    PumpMessages(dialogs_);
}

// Either mouse button may choose an item.
void MenuWindow::Track(POINT at) {
    HWND window = forms_.Hwnd(FormId::Form2);
    if (!window || !menu_) return;
    TrackPopupMenuEx(menu_.get(), TPM_RIGHTBUTTON, at.x, at.y, window, nullptr);
    // The classic notification-icon quirk: a null message lets the menu close properly.
    PostMessageW(window, WM_NULL, 0, 0);
}

}  // namespace tv::win32
