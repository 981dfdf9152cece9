#include "app/Menu.h"

#include <array>
#include <cstddef>

#include "app/App.h"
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
void LayerClick(App& app) {
    Layer_Click(app.P, app.view, N);
}

// The handlers of the table: each passes its feature the parts it works on.
void OnZyou(App& app) { Zyou_Click(app.P, app.sample.BattPer(), app.TrayTip); }
void OnDenP(App& app) { DenP_Click(app.P); }
void OnHardP(App& app) { HardP_Click(app.P); }
void OnPcLock(App& app) { PcLock_Click(app.P); }
void OnScrK(App& app) { ScrK_Click(app.P); }
void OnSyouden(App& app) { Syouden_Click(app.P); }
// Switches the sheet and passes the texts of the new drawing on.
void OnIColor(App& app) { app.PublishStatus(ToggleUserSkin(app.P, app.view, app.sample, app.paths)); }
void OnLK(App& app) { LK_Click(app.P, app.log, app.sample); }
void OnBL(App& app) { BL_Click(app.P, app.log, app.sample); }
void OnBR(App& app) { ShowAgingDialog(app.P, app.dialogs, app.sample); }
void OnBLM(App& app) { BLM_Click(app.P); }
void OnHoKo(App& app) { HoKo_Click(app.P); }
void OnAutoStart(App& app) { AutoStart_Click(app.P); }
void OnReadmeOpen(App& app) { ReadmeOpen_Click(app.P, app.paths); }
void OnLogOpen(App& app) { LogOpen_Click(app.P, app.log, app.sample, app.paths); }
void OnLogChart(App& app) { OpenLogChartWindow(app.P, app.log, app.Chart); }
void OnOfSite(App& app) { OfSite_Click(app.P); }
void OnVer(App& app) { ShowVersionDialog(app.P, app.dialogs); }
void OnEnd(App& app) { End_Click(app.P); }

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
    {MenuItem::Zyou, MenuItem::Menu, TextId::MenuZyou, kOn, kShown, &OnZyou},
    {MenuItem::Bar3, MenuItem::Menu, kBar, kOn, kShown, nullptr},
    {MenuItem::DenP, MenuItem::Menu, TextId::MenuDenP, kOn, kShown, &OnDenP},
    {MenuItem::HardP, MenuItem::Menu, TextId::MenuHardP, kOff, kShown, &OnHardP},
    {MenuItem::PcLock, MenuItem::Menu, TextId::MenuPcLock, kOff, kShown, &OnPcLock},
    {MenuItem::ScrK, MenuItem::Menu, TextId::MenuScrK, kOn, kShown, &OnScrK},
    {MenuItem::Syouden, MenuItem::Menu, TextId::MenuSyouden, kOn, kHiddenItem, &OnSyouden},
    {MenuItem::Bar2, MenuItem::Menu, kBar, kOn, kShown, nullptr},
    {MenuItem::IColor, MenuItem::Menu, TextId::MenuIColor, kOn, kShown, &OnIColor},
    {MenuItem::LK, MenuItem::Menu, TextId::MenuLK, kOn, kShown, &OnLK},
    {MenuItem::BL, MenuItem::Menu, TextId::MenuBL, kOn, kShown, &OnBL},
    {MenuItem::BR, MenuItem::Menu, TextId::MenuBR, kOn, kShown, &OnBR},
    {MenuItem::BLM, MenuItem::Menu, TextId::MenuBLM, kOn, kShown, &OnBLM},
    {MenuItem::HoKo, MenuItem::Menu, TextId::MenuHoKo, kOn, kShown, &OnHoKo},
    {MenuItem::AutoStart, MenuItem::Menu, TextId::MenuAutoStart, kOn, kShown, &OnAutoStart},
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
    {MenuItem::ReadmeOpen, MenuItem::Menu, TextId::MenuReadmeOpen, kOn, kShown, &OnReadmeOpen},
    {MenuItem::LogOpen, MenuItem::Menu, TextId::MenuLogOpen, kOn, kShown, &OnLogOpen},
    {MenuItem::LogChart, MenuItem::Menu, TextId::MenuLogChart, kOn, kShown, &OnLogChart},
    {MenuItem::Bar1, MenuItem::Menu, kBar, kOn, kShown, nullptr},
    {MenuItem::OfSite, MenuItem::Menu, TextId::MenuOfSite, kOn, kShown, &OnOfSite},
    {MenuItem::Ver, MenuItem::Menu, TextId::MenuVer, kOn, kShown, &OnVer},
    {MenuItem::Bar4, MenuItem::Menu, kBar, kOn, kShown, nullptr},
    {MenuItem::End, MenuItem::Menu, TextId::MenuEnd, kOn, kShown, &OnEnd},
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

void CreateMenuWindow(App& app) { app.P.menu.CreateMenuWindow(MenuTable()); }

// The start-with-Windows mark is read from the Startup folder each time,
// since the user may have removed or moved the shortcut there since the last look.
void ShowCommandMenu(App& app, MenuOpenedBy by) {
    RefreshAutoStartMark(app.P);
    app.P.menu.PopUp(by);
}

void Menu_Click(App& app, MenuItem item) {
    if (MenuHandler click = MenuClickHandler(item)) click(app);
}

}  // namespace tv
