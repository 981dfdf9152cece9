// The command menu: its tree, its first states, its dispatch, and the check
// marks as the only home of the options.
#include <gtest/gtest.h>

#include <set>

#include "app/Menu.h"
#include "support/Gadget.h"

namespace tv {
namespace {

using fake::Str;
using fake::Utf8;

// Walks MenuTable() and the expected rows side by side, so a moved, missing or renamed item shows
// up at its own row. Ids are compared before captions because the separators share the caption "-"
// and differ by id alone.
TEST(MenuWindow, HoldsEveryItemInDisplayOrderWithItsCaption) {
    struct Row {
        MenuItem id;
        const char* caption;
    };
    const Row rows[] = {
        {MenuItem::Zyou, "タスクトレイにしまう(&T)"},
        {MenuItem::Bar3, "-"},
        {MenuItem::DenP, "「電源」のプロパティを開く(&P)..."},
        {MenuItem::HardP, "「ハードウェアの安全な取り外し」を開く(&H)..."},
        {MenuItem::PcLock, "コンピュータのロックする(&L)"},
        {MenuItem::ScrK, "スクリーンセーバーを起動する(&S)"},
        {MenuItem::Syouden, "ディスプレイを省電力モードへ(&M)"},
        {MenuItem::Bar2, "-"},
        {MenuItem::IColor, "インジケータの色を変更(&G)"},
        {MenuItem::LK, "終了時にログをまとめて書き込む(&K)"},
        {MenuItem::BL, "電源情報のログを取得する(&I)"},
        {MenuItem::BR, "バッテリー老化率の設定(&B)..."},
        {MenuItem::BLM, "バッテリー容量低下の通知をする(&M)"},
        {MenuItem::HoKo, "表示位置を固定する(&H)"},
        {MenuItem::AutoStart, "Windows 起動時に開始する(&W)"},
        {MenuItem::FS, "フォームを透明化(&C)"},
        {MenuItem::Layer0, "100.0%(&1)"},
        {MenuItem::Layer1, "87.5%(&2)"},
        {MenuItem::Layer2, "75.0%(&3)"},
        {MenuItem::Layer3, "62.5%(&4)"},
        {MenuItem::Layer4, "50.0%(&5)"},
        {MenuItem::Layer5, "37.5%(&6)"},
        {MenuItem::Layer6, "25.0%(&7)"},
        {MenuItem::Layer7, "12.5%(&8)"},
        {MenuItem::Ber5, "-"},
        {MenuItem::ReadmeOpen, "Readme.txt ファイルを開く(&H)"},
        {MenuItem::LogOpen, "Tv.log ファイルを開く(&L)"},
        {MenuItem::LogChart, "電源ログのグラフ(&R)"},
        {MenuItem::Bar1, "-"},
        {MenuItem::OfSite, "オフィシャルサイトへ(&O)"},
        {MenuItem::Ver, "バージョン情報(&V)..."},
        {MenuItem::Bar4, "-"},
        {MenuItem::End, "Tavolen の終了(&E)"},
    };
    const auto table = MenuTable();
    // Must stop the test on a mismatch: the loop indexes rows by the table's length, and a longer
    // table would read past the end of the array.
    ASSERT_EQ(table.size(), std::size(rows));
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(Str(table[i].id), Str(rows[i].id)) << "row " << i;
        EXPECT_EQ(Utf8(table[i].caption), rows[i].caption) << Str(rows[i].id);
        // Takes Layer0 to Layer7 as one unbroken run of enumerators. An item added between them
        // would be expected under FS too; the other rows, separators included, hang directly from
        // Menu.
        const bool inFS = rows[i].id >= MenuItem::Layer0 && rows[i].id <= MenuItem::Layer7;
        EXPECT_EQ(table[i].parent, inFS ? MenuItem::FS : MenuItem::Menu) << Str(rows[i].id);
    }
}

TEST(MenuWindow, StartsUncheckedWithThreeItemsDisabledAndOneHidden) {
    test::Gadget g;
    // Creates the menu window without Start(), so neither the settings nor the system version has
    // set a mark or enabled an item yet.
    CreateMenuWindow(g.app);
    // The enumerator with value 0 is left out here, and Count is a bound, not an item.
    for (int i = 1; i < static_cast<int>(MenuItem::Count); ++i) {
        const auto item = static_cast<MenuItem>(i);
        const bool disabled = item == MenuItem::HardP || item == MenuItem::PcLock || item == MenuItem::FS;
        EXPECT_FALSE(g.fp.menu.IsChecked(item)) << Str(item);
        EXPECT_EQ(g.fp.menu.IsEnabled(item), !disabled) << Str(item);
        EXPECT_EQ(g.fp.menu.Item(item).visible, item != MenuItem::Syouden) << Str(item);
    }
    EXPECT_EQ(g.fp.forms.Form(FormId::Form2).caption, u"Tavolen Menu Window");
    EXPECT_FALSE(g.fp.forms.Form(FormId::Form2).visible);
}

// What each item runs is shown by the tests of its command, through MenuClick;
// here only which items run anything at all.
TEST(MenuWindow, EveryCommandItemRunsSomethingAndNoOtherDoes) {
    const std::set<MenuItem> inert = {MenuItem::Menu, MenuItem::Bar3, MenuItem::Bar2, MenuItem::FS,
                                      MenuItem::Ber5, MenuItem::Bar1, MenuItem::Bar4};
    for (int i = 0; i < static_cast<int>(MenuItem::Count); ++i) {
        const auto item = static_cast<MenuItem>(i);
        // Comparing the two conditions as booleans catches both mistakes: a command item without a
        // handler, and a separator or parent item that has one.
        EXPECT_EQ(MenuClickHandler(item) != nullptr, inert.count(item) == 0) << Str(item);
    }
    EXPECT_EQ(MenuClickHandler(MenuItem::Count), nullptr);
}

TEST(MenuWindow, LayerItemsSetTheirOwnLevel) {
    test::Gadget g;
    g.Start();
    // No level equals the one before it, so a click without effect is caught. 0 comes after 7,
    // since as the first click it would match the level a gadget without settings starts at.
    for (int n : {3, 7, 0, 1}) {
        g.app.MenuClick(LayerItem(n));
        EXPECT_EQ(g.app.view.LayerLv(), n);
    }
}

TEST(MenuWindow, PopsUpForWhatOpenedIt) {
    // A new gadget for each opener keeps the popup count at 1.
    for (const MenuOpenedBy by : {MenuOpenedBy::GadgetKey, MenuOpenedBy::GadgetButton, MenuOpenedBy::TrayIcon}) {
        test::Gadget g;
        g.Start();
        ShowCommandMenu(g.app, by);
        EXPECT_EQ(g.fp.menu.seen().popups, 1);
        EXPECT_EQ(g.fp.menu.seen().openedBy, by);
    }
}

}  // namespace
}  // namespace tv
