#include "resources/Texts.h"

#include <array>

namespace tv {

namespace {

struct TextRow {
    TextId id;
    const char16_t* japanese;
    // Plain ASCII: it survives every ANSI code page the tooltip, the tray
    // and a tv.ini may pass it through, and the dialog font of any system.
    const char16_t* english;
};

// The Japanese column is the program's own wording, to the byte; the English
// one says the same as a Windows program would. Each English menu caption
// has an access key of its own within its menu level; the Japanese captions
// share H and L as they always have.
constexpr TextRow kRows[] = {
    {TextId::MenuZyou, u"タスクトレイにしまう(&T)", u"Hide in the &Notification Area"},
    {TextId::MenuDenP, u"「電源」のプロパティを開く(&P)...", u"&Power Options..."},
    {TextId::MenuHardP, u"「ハードウェアの安全な取り外し」を開く(&H)...", u"Safely Re&move Hardware..."},
    {TextId::MenuPcLock, u"コンピュータのロックする(&L)", u"Loc&k Computer"},
    {TextId::MenuScrK, u"スクリーンセーバーを起動する(&S)", u"Start &Screen Saver"},
    {TextId::MenuSyouden, u"ディスプレイを省電力モードへ(&M)", u"Turn Off &Display"},
    {TextId::MenuIColor, u"インジケータの色を変更(&G)", u"Change Indicator &Colors"},
    {TextId::MenuLK, u"終了時にログをまとめて書き込む(&K)", u"Write the Log Only at &Exit"},
    {TextId::MenuBL, u"電源情報のログを取得する(&I)", u"Keep a Power &Log"},
    {TextId::MenuBR, u"バッテリー老化率の設定(&B)...", u"Battery A&ging Rate..."},
    {TextId::MenuBLM, u"バッテリー容量低下の通知をする(&M)", u"Warn When the &Battery Is Low"},
    {TextId::MenuHoKo, u"表示位置を固定する(&H)", u"P&in in Place"},
    {TextId::MenuAutoStart, u"Windows 起動時に開始する(&W)", u"Start with &Windows"},
    {TextId::MenuFS, u"フォームを透明化(&C)", u"&Transparency"},
    {TextId::MenuLayer0, u"100.0%(&1)", u"100.0%(&1)"},
    {TextId::MenuLayer1, u"87.5%(&2)", u"87.5%(&2)"},
    {TextId::MenuLayer2, u"75.0%(&3)", u"75.0%(&3)"},
    {TextId::MenuLayer3, u"62.5%(&4)", u"62.5%(&4)"},
    {TextId::MenuLayer4, u"50.0%(&5)", u"50.0%(&5)"},
    {TextId::MenuLayer5, u"37.5%(&6)", u"37.5%(&6)"},
    {TextId::MenuLayer6, u"25.0%(&7)", u"25.0%(&7)"},
    {TextId::MenuLayer7, u"12.5%(&8)", u"12.5%(&8)"},
    {TextId::MenuReadmeOpen, u"Readme.txt ファイルを開く(&H)", u"Open &readme.txt"},
    {TextId::MenuLogOpen, u"Tv.log ファイルを開く(&L)", u"&Open tv.log"},
    {TextId::MenuLogChart, u"電源ログのグラフ(&R)", u"Power Log C&hart"},
    {TextId::MenuOfSite, u"オフィシャルサイトへ(&O)", u"O&fficial Website"},
    {TextId::MenuVer, u"バージョン情報(&V)...", u"&About Tavolen..."},
    {TextId::MenuEnd, u"Tavolen の終了(&E)", u"E&xit"},
    {TextId::TipNoBattery, u"バッテリーが見つかりません。", u"No battery found."},
    {TextId::TipOnMains, u"AC 電源使用中: %1%", u"On AC power, %1% charged"},
    {TextId::TipOnBattery, u"バッテリー使用中: %1%", u"On battery, %1% left"},
    {TextId::TipOnBatteryTimeLeft, u"バッテリー使用中: %1% (残り時間 %2)", u"On battery, %1% left (%2)"},
    {TextId::TimeLeftHours, u"%1:%2", u"%1 h %3 min"},
    {TextId::TimeLeftMinutes, u"%1:%2", u"%3 min"},
    {TextId::AgingTitle, u"Tavolen - バッテリー老化率の設定", u"Tavolen - Battery Aging Rate"},
    {TextId::AgingPrompt,
     u"バッテリー老化率を入力してください｡(0%～100%)\r\n"
     u"ただしこの機能を使用した際、\r\n"
     u"「バッテリー容量低下の通知をする」機能が\r\n"
     u"正常に働かなくなる場合があります。",
     u"Enter the aging rate (0% to 100%).\r\n"
     u"With an aging rate set, the warning when\r\n"
     u"the battery is low may not come at the\r\n"
     u"right time."},
    {TextId::NoticeTitle, u"Tavolen", u"Tavolen"},
    {TextId::NoticeMessage, u"バッテリー残量 %1% です。", u"The battery is down to %1%."},
    {TextId::ButtonOK, u"OK", u"OK"},
    {TextId::ButtonCancel, u"キャンセル", u"Cancel"},
    {TextId::VersionTitle, u"Tavolen - [バージョン情報]", u"About Tavolen"},
    {TextId::VersionProduct, u"Tavolen Version.4.73", u"Tavolen version 4.73"},
    {TextId::VersionCopyright, u"(C) 2026 Tavolen team", u"(C) 2026 Tavolen team"},
    {TextId::VersionUserName, u"ユーザー名", u"User name"},
    {TextId::NoUserName, u"なし", u"None"},
    {TextId::LogChartCaption, u"Tavolen 電源ログ", u"Tavolen power log"},
    {TextId::LogChartEmpty, u"ﾛｸﾞﾊ ｶﾗﾃﾞｽ", u"THE POWER LOG IS EMPTY"},
};
static_assert(std::size(kRows) == kTextCount);

// Rows follow the TextId order, so a text's row is found by its id.
constexpr bool RowsInTextOrder() {
    for (std::size_t i = 0; i < kTextCount; ++i)
        if (static_cast<std::size_t>(kRows[i].id) != i) return false;
    return true;
}
static_assert(RowsInTextOrder());

// One user-interface thread reads it; the entry point sets it before the
// first window exists.
Language current = Language::Japanese;

}  // namespace

void SetLanguage(Language language) { current = language; }

Language CurrentLanguage() { return current; }

const char16_t* Text(TextId id) { return Text(id, current); }

const char16_t* Text(TextId id, Language language) {
    const auto index = static_cast<std::size_t>(id);
    if (index >= kTextCount) return u"";
    const TextRow& row = kRows[index];
    return language == Language::English ? row.english : row.japanese;
}

std::u16string FormatText(TextId id, std::initializer_list<std::u16string_view> args) {
    const std::u16string_view pattern = Text(id);
    std::u16string out;
    out.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char16_t c = pattern[i];
        if (c == u'%' && i + 1 < pattern.size() && pattern[i + 1] >= u'1' && pattern[i + 1] <= u'9') {
            const auto n = static_cast<std::size_t>(pattern[i + 1] - u'1');
            if (n < args.size()) out += *(args.begin() + n);
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace tv
