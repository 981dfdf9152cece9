#include "app/Menu.h"

#include <array>
#include <cstddef>

#include "app/App.h"
#include "core/AppContext.h"
#include "display/Placement.h"
#include "display/Renderer.h"
#include "resources/Texts.h"
#include "shell/TrayIcon.h"
#include "ui/AgingDialog.h"
#include "ui/Commands.h"
#include "ui/VersionDialog.h"

namespace tv {

namespace {

template <int N>
void LayerClick(AppContext& app) {
    Layer_Click(app, N);
}

struct MenuRow {
    MenuItem id;
    MenuItem parent;
    TextId caption;
    bool enabled;
    bool visible;
    MenuHandler click;
};

constexpr bool kOn = true, kOff = false;
constexpr bool kShown = true, kHiddenItem = false;
// A separator has no text of its own; the platform knows it by its "-".
constexpr TextId kBar = TextId::Count;

// The one table of the command menu: the platform builds the menu from it and
// Menu_Click dispatches through it. The check marks it starts with are all
// clear; the settings set them afterwards.
constexpr MenuRow kRows[] = {
    {MenuItem::Zyou, MenuItem::Menu, TextId::MenuZyou, kOn, kShown, &Zyou_Click},
    {MenuItem::Bar3, MenuItem::Menu, kBar, kOn, kShown, nullptr},
    {MenuItem::DenP, MenuItem::Menu, TextId::MenuDenP, kOn, kShown, &DenP_Click},
    {MenuItem::HardP, MenuItem::Menu, TextId::MenuHardP, kOff, kShown, &HardP_Click},
    {MenuItem::PcLock, MenuItem::Menu, TextId::MenuPcLock, kOff, kShown, &PcLock_Click},
    {MenuItem::ScrK, MenuItem::Menu, TextId::MenuScrK, kOn, kShown, &ScrK_Click},
    {MenuItem::Syouden, MenuItem::Menu, TextId::MenuSyouden, kOn, kHiddenItem, &Syouden_Click},
    {MenuItem::Bar2, MenuItem::Menu, kBar, kOn, kShown, nullptr},
    {MenuItem::IColor, MenuItem::Menu, TextId::MenuIColor, kOn, kShown, &IColor_Click},
    {MenuItem::LK, MenuItem::Menu, TextId::MenuLK, kOn, kShown, &LK_Click},
    {MenuItem::BL, MenuItem::Menu, TextId::MenuBL, kOn, kShown, &BL_Click},
    {MenuItem::BR, MenuItem::Menu, TextId::MenuBR, kOn, kShown, &ShowAgingDialog},
    {MenuItem::BLM, MenuItem::Menu, TextId::MenuBLM, kOn, kShown, &BLM_Click},
    {MenuItem::HoKo, MenuItem::Menu, TextId::MenuHoKo, kOn, kShown, &HoKo_Click},
    {MenuItem::AutoStart, MenuItem::Menu, TextId::MenuAutoStart, kOn, kShown, &AutoStart_Click},
    {MenuItem::FS, MenuItem::Menu, TextId::MenuFS, kOff, kShown, nullptr},
    {MenuItem::Layer0, MenuItem::FS, TextId::MenuLayer0, kOn, kShown, &LayerClick<0>},
    {MenuItem::Layer1, MenuItem::FS, TextId::MenuLayer1, kOn, kShown, &LayerClick<1>},
    {MenuItem::Layer2, MenuItem::FS, TextId::MenuLayer2, kOn, kShown, &LayerClick<2>},
    {MenuItem::Layer3, MenuItem::FS, TextId::MenuLayer3, kOn, kShown, &LayerClick<3>},
    {MenuItem::Layer4, MenuItem::FS, TextId::MenuLayer4, kOn, kShown, &LayerClick<4>},
    {MenuItem::Layer5, MenuItem::FS, TextId::MenuLayer5, kOn, kShown, &LayerClick<5>},
    {MenuItem::Layer6, MenuItem::FS, TextId::MenuLayer6, kOn, kShown, &LayerClick<6>},
    {MenuItem::Layer7, MenuItem::FS, TextId::MenuLayer7, kOn, kShown, &LayerClick<7>},
    {MenuItem::Ber5, MenuItem::Menu, kBar, kOn, kShown, nullptr},
    {MenuItem::ReadmeOpen, MenuItem::Menu, TextId::MenuReadmeOpen, kOn, kShown, &ReadmeOpen_Click},
    {MenuItem::LogOpen, MenuItem::Menu, TextId::MenuLogOpen, kOn, kShown, &LogOpen_Click},
    {MenuItem::LogChart, MenuItem::Menu, TextId::MenuLogChart, kOn, kShown, &LogChart_Click},
    {MenuItem::Bar1, MenuItem::Menu, kBar, kOn, kShown, nullptr},
    {MenuItem::OfSite, MenuItem::Menu, TextId::MenuOfSite, kOn, kShown, &OfSite_Click},
    {MenuItem::Ver, MenuItem::Menu, TextId::MenuVer, kOn, kShown, &ShowVersionDialog},
    {MenuItem::Bar4, MenuItem::Menu, kBar, kOn, kShown, nullptr},
    {MenuItem::End, MenuItem::Menu, TextId::MenuEnd, kOn, kShown, &End_Click},
};

constexpr std::size_t kRowCount = std::size(kRows);
static_assert(kRowCount == static_cast<std::size_t>(MenuItem::Count) - 1);

// Rows follow the MenuItem order, so an item's row is found by its id.
constexpr bool RowsInItemOrder() {
    for (std::size_t i = 0; i < kRowCount; ++i)
        if (static_cast<std::size_t>(kRows[i].id) != i + 1) return false;
    return true;
}
static_assert(RowsInItemOrder());

using MenuEntries = std::array<MenuEntry, kRowCount>;

MenuEntries EntriesIn(Language language) {
    MenuEntries entries{};
    for (std::size_t i = 0; i < kRowCount; ++i) {
        const MenuRow& row = kRows[i];
        const char16_t* caption = row.caption == kBar ? u"-" : Text(row.caption, language);
        entries[i] = MenuEntry{row.id, row.parent, caption, row.enabled, row.visible};
    }
    return entries;
}

}  // namespace

// The same items in every language: only the captions differ.
std::span<const MenuEntry> MenuTable() {
    static const std::array<MenuEntries, kLanguageCount> tables = [] {
        std::array<MenuEntries, kLanguageCount> all{};
        for (std::size_t i = 0; i < kLanguageCount; ++i) all[i] = EntriesIn(static_cast<Language>(i));
        return all;
    }();
    return tables[static_cast<std::size_t>(CurrentLanguage())];
}

MenuHandler MenuClickHandler(MenuItem item) {
    const auto index = static_cast<std::size_t>(item);
    if (index == 0 || index > kRowCount) return nullptr;
    return kRows[index - 1].click;
}

void CreateMenuWindow(AppContext& app) { app.P.menu.CreateMenuWindow(MenuTable()); }

// The start-with-Windows mark is read from the Startup folder each time,
// since the user may have removed or moved the shortcut there since the last look.
void ShowCommandMenu(AppContext& app, MenuOpenedBy by) {
    RefreshAutoStartMark(app);
    app.P.menu.PopUp(by);
}

void Menu_Click(AppContext& app, MenuItem item) {
    if (MenuHandler click = MenuClickHandler(item)) click(app);
}

void IColor_Click(AppContext& app) { PublishStatus(app, ToggleUserSkin(app)); }

// Only the program runs the menu, and the chart's window state is its own.
void LogChart_Click(AppContext& app) { OpenLogChartWindow(app, static_cast<App&>(app).Chart); }

}  // namespace tv
