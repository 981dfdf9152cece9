#include "display/StatusTexts.h"

#include <cstdlib>

namespace tv {

namespace {

constexpr std::int32_t kTimeClampLimit = 32766;
constexpr std::int32_t kClampedTime = 32400;  // nine hours

// A number with its sign position: a blank before zero and positive values.
template <class Str>
Str SignedNumber(std::int32_t n) {
    const std::string digits = std::to_string(std::llabs(static_cast<long long>(n)));
    Str s(1, n < 0 ? '-' : ' ');
    s.append(digits.begin(), digits.end());
    return s;
}

// "H:NN" for a number of seconds read as a time of day; the seconds are dropped.
// Negative times other than -1 (unknown) are not produced by the power sample;
// a remaining time below zero means nothing is left, so it shows as 0:00 and
// the line never grows past its 13 cells.
std::string TimeField(std::int32_t seconds) {
    if (seconds < 0) seconds = 0;
    const int hours = seconds / 3600;
    const int minutes = (seconds % 3600) / 60;
    std::string s = std::to_string(hours);
    s += ':';
    s += static_cast<char>('0' + minutes / 10);
    s += static_cast<char>('0' + minutes % 10);
    return s;
}

std::u16string Widen(const std::string& ascii) { return std::u16string(ascii.begin(), ascii.end()); }

}  // namespace

StatusTexts BuildStatusTexts(std::int32_t acStat, std::int32_t battPer, std::int32_t battTime) {
    StatusTexts t;
    if (battPer > 254) {
        t.TipText = u"バッテリーが見つかりません。";
        t.TipText += u'\0';
        t.LineText = "NO BATTERY !";
        return t;
    }
    const std::string percent = SignedNumber<std::string>(battPer);
    if (acStat == 1) {
        t.TipText = u"AC 電源使用中:" + Widen(percent) + u"%";
        t.LineText = "AC:" + percent + "%";
    } else {
        const std::int32_t time = std::llabs(static_cast<long long>(battTime)) > kTimeClampLimit ? kClampedTime : battTime;
        if (time == -1) {
            t.TipText = u"バッテリー使用中:" + Widen(percent) + u"%";
            t.LineText = "DC:" + percent + "%";
        } else {
            const std::string field = TimeField(time);
            t.TipText = u"バッテリー使用中:" + Widen(percent) + u"% (残り時間 " + Widen(field) + u")";
            t.LineText = "DC:" + percent + "% " + field;
        }
    }
    t.TipText += u'\0';
    return t;
}

}  // namespace tv
