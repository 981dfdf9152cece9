#include "display/StatusTexts.h"

#include <algorithm>
#include <cstdint>

#include <gtest/gtest.h>

namespace tv {
namespace {

struct TextCase {
    // A time of -1 means unknown and drops the time part; on AC the time is not shown at all.
    std::int32_t ac, per, time;
    const char16_t* tip;  // without the NUL
    const char* line;
};

// Times beyond 32766 in either direction are replaced by 32400 seconds, or 9:00, not held at the
// limit. So 32766 shows 9:06, yet 32767 shows 9:00.
constexpr TextCase kCases[] = {
    // The worked cases.
    {1, 100, -1, u"AC 電源使用中: 100%", "AC: 100%"},
    {1, 87, 40000, u"AC 電源使用中: 87%", "AC: 87%"},
    {0, 54, -1, u"バッテリー使用中: 54%", "DC: 54%"},
    {0, 54, 5000, u"バッテリー使用中: 54% (残り時間 1:23)", "DC: 54% 1:23"},
    {0, 100, 40000, u"バッテリー使用中: 100% (残り時間 9:00)", "DC: 100% 9:00"},
    {255, 7, 59, u"バッテリー使用中: 7% (残り時間 0:00)", "DC: 7% 0:00"},
    {1, 255, -1, u"バッテリーが見つかりません。", "NO BATTERY !"},
    {255, 255, -1, u"バッテリーが見つかりません。", "NO BATTERY !"},
    // The clamp at 32766 seconds, in both directions.
    {0, 100, 32766, u"バッテリー使用中: 100% (残り時間 9:06)", "DC: 100% 9:06"},
    {0, 50, 32767, u"バッテリー使用中: 50% (残り時間 9:00)", "DC: 50% 9:00"},
    {0, 50, -32767, u"バッテリー使用中: 50% (残り時間 9:00)", "DC: 50% 9:00"},
    {0, 50, INT32_MIN, u"バッテリー使用中: 50% (残り時間 9:00)", "DC: 50% 9:00"},
    // Minutes are truncated, not rounded.
    {0, 50, 3599, u"バッテリー使用中: 50% (残り時間 0:59)", "DC: 50% 0:59"},
    {0, 50, 3600, u"バッテリー使用中: 50% (残り時間 1:00)", "DC: 50% 1:00"},
    {0, 50, 0, u"バッテリー使用中: 50% (残り時間 0:00)", "DC: 50% 0:00"},
    // A negative time other than "unknown" shows as nothing left.
    {0, 50, -2, u"バッテリー使用中: 50% (残り時間 0:00)", "DC: 50% 0:00"},
    {0, 50, -32766, u"バッテリー使用中: 50% (残り時間 0:00)", "DC: 50% 0:00"},
    // Zero keeps its blank; any AC status but 1 is battery; any percentage above 254 is no battery.
    {0, 0, -1, u"バッテリー使用中: 0%", "DC: 0%"},
    {2, 10, -1, u"バッテリー使用中: 10%", "DC: 10%"},
    {0, 300, 5000, u"バッテリーが見つかりません。", "NO BATTERY !"},
    {1, 254, -1, u"AC 電源使用中: 254%", "AC: 254%"},
};

TEST(StatusTexts, FormatsEveryCase) {
    for (const TextCase& c : kCases) {
        const StatusTexts t = BuildStatusTexts(c.ac, c.per, c.time);
        SCOPED_TRACE(testing::Message() << "AcStat " << c.ac << " BattPer " << c.per << " BattTime " << c.time);
        EXPECT_EQ(t.TipText, std::u16string(c.tip) + u'\0');
        EXPECT_EQ(t.LineText, c.line);
        // The longest form, such as "DC: 100% 9:00", has exactly 13 characters.
        EXPECT_LE(t.LineText.size(), 13u);
    }
}

}  // namespace
}  // namespace tv
