#pragma once
// Every text the program shows, once, by name, with its languages side by
// side. The language is chosen once at start, from the user's language of
// Windows; tv.log and tv.ini never take their words from here.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tv {

enum class Language : std::uint8_t { Japanese, English, Count };
inline constexpr std::size_t kLanguageCount = static_cast<std::size_t>(Language::Count);

enum class TextId : std::uint8_t {
    // Menu captions, named after their items.
    MenuZyou,
    MenuDenP,
    MenuHardP,
    MenuPcLock,
    MenuScrK,
    MenuSyouden,
    MenuIColor,
    MenuLK,
    MenuBL,
    MenuBR,
    MenuBLM,
    MenuHoKo,
    MenuAutoStart,
    MenuFS,
    MenuLayer0,
    MenuLayer1,
    MenuLayer2,
    MenuLayer3,
    MenuLayer4,
    MenuLayer5,
    MenuLayer6,
    MenuLayer7,
    MenuReadmeOpen,
    MenuLogOpen,
    MenuLogChart,
    MenuOfSite,
    MenuVer,
    MenuEnd,
    // The tooltip's and the tray tip's sentence: %1 the percentage, %2 the time left.
    TipNoBattery,
    TipOnMains,
    TipOnBattery,
    TipOnBatteryTimeLeft,
    // The time left: %1 hours, %2 minutes in two digits, %3 minutes without a leading zero.
    TimeLeftHours,
    TimeLeftMinutes,
    // The aging-rate dialog and the low-battery notice (%1 the percentage).
    AgingTitle,
    AgingPrompt,
    NoticeTitle,
    NoticeMessage,
    ButtonOK,
    ButtonCancel,
    // The version dialog, and the user name until one is given.
    VersionTitle,
    VersionProduct,
    VersionCopyright,
    VersionUserName,
    NoUserName,
    // The power log's chart window: its caption, and the line shown when the
    // log holds nothing to draw (in the pixel font: capitals, half-width katakana).
    LogChartCaption,
    LogChartEmpty,
    Count
};
inline constexpr std::size_t kTextCount = static_cast<std::size_t>(TextId::Count);

// Japanese until the program chooses.
void SetLanguage(Language language);
Language CurrentLanguage();

// The text in the current language, or in the one given. Every row of the
// table has every language, which its test checks.
const char16_t* Text(TextId id);
const char16_t* Text(TextId id, Language language);
// The text with %1 to %9 replaced by the arguments; any other % stays.
std::u16string FormatText(TextId id, std::initializer_list<std::u16string_view> args);

// For tests: another language until the end of the scope.
class ScopedLanguage {
public:
    explicit ScopedLanguage(Language language) : previous_(CurrentLanguage()) { SetLanguage(language); }
    ~ScopedLanguage() { SetLanguage(previous_); }
    ScopedLanguage(const ScopedLanguage&) = delete;
    ScopedLanguage& operator=(const ScopedLanguage&) = delete;

private:
    Language previous_;
};

}  // namespace tv
