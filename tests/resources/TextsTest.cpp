// The table of the program's texts: every text in every language, English
// access keys of their own within each menu level, and a tip sentence that
// the tray's tip field holds whole in every state.
#include "resources/Texts.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>

#include <gtest/gtest.h>

#include "app/Menu.h"
#include "display/StatusTexts.h"
#include "platform/fake/FakePlatform.h"

namespace tv {
namespace {

using fake::Str;
using fake::Utf8;

constexpr Language kLanguages[] = {Language::Japanese, Language::English};

const char* Name(Language language) { return language == Language::English ? "English" : "Japanese"; }

TEST(Texts, EveryTextHasEveryLanguage) {
    for (std::size_t i = 0; i < kTextCount; ++i) {
        const auto id = static_cast<TextId>(i);
        for (Language language : kLanguages) {
            const char16_t* text = Text(id, language);
            ASSERT_NE(text, nullptr) << "text " << i << " in " << Name(language);
            EXPECT_FALSE(std::u16string_view(text).empty()) << "text " << i << " in " << Name(language);
        }
        // The English passes through any ANSI code page unchanged.
        for (char16_t c : std::u16string_view(Text(id, Language::English)))
            EXPECT_LT(c, 0x80) << "text " << i << ": " << Utf8(Text(id, Language::English));
    }
}

TEST(Texts, FillsItsPlacesAndKeepsEveryOtherPercentSign) {
    const ScopedLanguage english(Language::English);
    EXPECT_EQ(FormatText(TextId::TipOnBatteryTimeLeft, {u"54", u"2 h 9 min"}), u"On battery, 54% left (2 h 9 min)");
    EXPECT_EQ(FormatText(TextId::AgingPrompt, {}), Text(TextId::AgingPrompt));
    EXPECT_EQ(FormatText(TextId::TimeLeftHours, {u"2", u"09", u"9"}), u"2 h 9 min");
}

// The letter after the one "&" of a caption ("&&" is a plain ampersand).
std::optional<char16_t> AccessKey(std::u16string_view caption) {
    std::optional<char16_t> key;
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&') continue;
        if (caption[i + 1] == u'&') {
            ++i;
            continue;
        }
        if (key) return std::nullopt;  // two keys in one caption
        const char16_t c = caption[i + 1];
        key = c < 0x80 ? static_cast<char16_t>(std::tolower(static_cast<int>(c))) : c;
    }
    return key;
}

TEST(Texts, EnglishAccessKeysAreUniqueWithinEachMenuLevel) {
    const ScopedLanguage english(Language::English);
    std::map<MenuItem, std::map<char16_t, MenuItem>> levels;
    for (const MenuEntry& e : MenuTable()) {
        if (std::u16string_view(e.caption) == u"-") continue;
        const std::optional<char16_t> key = AccessKey(e.caption);
        ASSERT_TRUE(key) << Str(e.id) << ": " << Utf8(e.caption);
        const auto [seen, added] = levels[e.parent].emplace(*key, e.id);
        EXPECT_TRUE(added) << Str(e.id) << " and " << Str(seen->second) << " share "
                           << Utf8(std::u16string(1, *key));
    }
}

// Every state the sample can be in: any line status, every percentage and no
// battery, the times around each clamp and rounding edge.
TEST(Texts, TipSentenceFitsTheTrayTipForEveryState) {
    constexpr std::int32_t kTimes[] = {-1,   0,     59,    60,    3599,   3600,   35999,   32766,
                                       32767, -2,   -32767, 86399, INT32_MAX, INT32_MIN};
    constexpr std::size_t kField = 64;  // the tray's tip field: 63 characters and the NUL
    for (Language language : kLanguages) {
        const ScopedLanguage chosen(language);
        for (std::int32_t ac : {0, 1, 255})
            for (std::int32_t per = 0; per <= 255; per = per == 100 ? 255 : per + 1)
                for (std::int32_t time : kTimes) {
                    const std::u16string tip = BuildStatusTexts(ac, per, time).TipText;
                    SCOPED_TRACE(testing::Message() << Name(language) << " AcStat " << ac << " BattPer " << per
                                                    << " BattTime " << time << ": " << Utf8(tip));
                    // Whole, with its NUL: the shell shows what the tooltip shows.
                    ASSERT_LT(tip.size(), kField);
                }
    }
}

}  // namespace
}  // namespace tv
