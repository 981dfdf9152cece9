#include "app/Menu.h"

#include <array>
#include <cstddef>

#include "app/App.h"
#include "core/AppContext.h"
#include "display/Placement.h"
#include "display/Renderer.h"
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
    const char16_t* caption;
    bool enabled;
    bool visible;
    MenuHandler click;
};

constexpr bool kOn = true, kOff = false;
constexpr bool kShown = true, kHiddenItem = false;

// The one table of the command menu: the platform builds the menu from it and
// Menu_Click dispatches through it. The check marks it starts with are all
// clear; the settings set them afterwards.
constexpr MenuRow kRows[] = {
    {MenuItem::Zyou, MenuItem::Menu, u"タスクトレイにしまう(&T)", kOn, kShown, &Zyou_Click},
    {MenuItem::Bar3, MenuItem::Menu, u"-", kOn, kShown, nullptr},
    {MenuItem::DenP, MenuItem::Menu, u"「電源」のプロパティを開く(&P)...", kOn, kShown, &DenP_Click},
    {MenuItem::HardP, MenuItem::Menu, u"「ハードウェアの安全な取り外し」を開く(&H)...", kOff, kShown, &HardP_Click},
    {MenuItem::PcLock, MenuItem::Menu, u"コンピュータのロックする(&L)", kOff, kShown, &PcLock_Click},
    {MenuItem::ScrK, MenuItem::Menu, u"スクリーンセーバーを起動する(&S)", kOn, kShown, &ScrK_Click},
    {MenuItem::Syouden, MenuItem::Menu, u"ディスプレイを省電力モードへ(&M)", kOn, kHiddenItem, &Syouden_Click},
    {MenuItem::Bar2, MenuItem::Menu, u"-", kOn, kShown, nullptr},
    {MenuItem::IColor, MenuItem::Menu, u"インジケータの色を変更(&G)", kOn, kShown, &IColor_Click},
    {MenuItem::LK, MenuItem::Menu, u"終了時にログをまとめて書き込む(&K)", kOn, kShown, &LK_Click},
    {MenuItem::BL, MenuItem::Menu, u"電源情報のログを取得する(&I)", kOn, kShown, &BL_Click},
    {MenuItem::BR, MenuItem::Menu, u"バッテリー老化率の設定(&B)...", kOn, kShown, &ShowAgingDialog},
    {MenuItem::BLM, MenuItem::Menu, u"バッテリー容量低下の通知をする(&M)", kOn, kShown, &BLM_Click},
    {MenuItem::HoKo, MenuItem::Menu, u"表示位置を固定する(&H)", kOn, kShown, &HoKo_Click},
    {MenuItem::AutoStart, MenuItem::Menu, u"Windows 起動時に開始する(&W)", kOn, kShown, &AutoStart_Click},
    {MenuItem::FS, MenuItem::Menu, u"フォームを透明化(&C)", kOff, kShown, nullptr},
    {MenuItem::Layer0, MenuItem::FS, u"100.0%(&1)", kOn, kShown, &LayerClick<0>},
    {MenuItem::Layer1, MenuItem::FS, u"87.5%(&2)", kOn, kShown, &LayerClick<1>},
    {MenuItem::Layer2, MenuItem::FS, u"75.0%(&3)", kOn, kShown, &LayerClick<2>},
    {MenuItem::Layer3, MenuItem::FS, u"62.5%(&4)", kOn, kShown, &LayerClick<3>},
    {MenuItem::Layer4, MenuItem::FS, u"50.0%(&5)", kOn, kShown, &LayerClick<4>},
    {MenuItem::Layer5, MenuItem::FS, u"37.5%(&6)", kOn, kShown, &LayerClick<5>},
    {MenuItem::Layer6, MenuItem::FS, u"25.0%(&7)", kOn, kShown, &LayerClick<6>},
    {MenuItem::Layer7, MenuItem::FS, u"12.5%(&8)", kOn, kShown, &LayerClick<7>},
    {MenuItem::Ber5, MenuItem::Menu, u"-", kOn, kShown, nullptr},
    {MenuItem::ReadmeOpen, MenuItem::Menu, u"Readme.txt ファイルを開く(&H)", kOn, kShown, &ReadmeOpen_Click},
    {MenuItem::LogOpen, MenuItem::Menu, u"Tv.log ファイルを開く(&L)", kOn, kShown, &LogOpen_Click},
    {MenuItem::LogChart, MenuItem::Menu, u"電源ログのグラフ(&R)", kOn, kShown, &LogChart_Click},
    {MenuItem::Bar1, MenuItem::Menu, u"-", kOn, kShown, nullptr},
    {MenuItem::OfSite, MenuItem::Menu, u"オフィシャルサイトへ(&O)", kOn, kShown, &OfSite_Click},
    {MenuItem::Ver, MenuItem::Menu, u"バージョン情報(&V)...", kOn, kShown, &ShowVersionDialog},
    {MenuItem::Bar4, MenuItem::Menu, u"-", kOn, kShown, nullptr},
    {MenuItem::End, MenuItem::Menu, u"Tavolen の終了(&E)", kOn, kShown, &End_Click},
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

constexpr std::array<MenuEntry, kRowCount> kEntries = [] {
    std::array<MenuEntry, kRowCount> entries{};
    for (std::size_t i = 0; i < kRowCount; ++i)
        entries[i] = MenuEntry{kRows[i].id, kRows[i].parent, kRows[i].caption, kRows[i].enabled, kRows[i].visible};
    return entries;
}();

}  // namespace

std::span<const MenuEntry> MenuTable() { return kEntries; }

MenuHandler MenuClickHandler(MenuItem item) {
    const auto index = static_cast<std::size_t>(item);
    if (index == 0 || index > kRowCount) return nullptr;
    return kRows[index - 1].click;
}

void CreateMenuWindow(AppContext& app) { app.P.menu.CreateMenuWindow(MenuTable()); }

// Either mouse button may choose an item. The start-with-Windows mark is read
// from the Startup folder each time, since the user may have removed or moved
// the shortcut there since the last look.
void ShowCommandMenu(AppContext& app, MenuOpenedBy by) {
    RefreshAutoStartMark(app);
    if (by == MenuOpenedBy::Keyboard)
        app.P.menu.ShowPopupMenuAtForm(win::TPM_RIGHTBUTTON, FormId::Form1);
    else
        app.P.menu.ShowPopupMenu(win::TPM_RIGHTBUTTON);
}

void Menu_Click(AppContext& app, MenuItem item) {
    if (MenuHandler click = MenuClickHandler(item)) click(app);
}

void IColor_Click(AppContext& app) { PublishStatus(app, ToggleUserSkin(app)); }

// Only the program runs the menu, and the chart's window state is its own.
void LogChart_Click(AppContext& app) { OpenLogChartWindow(app, static_cast<App&>(app).Chart); }

}  // namespace tv
