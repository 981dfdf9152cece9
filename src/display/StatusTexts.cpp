#include "display/StatusTexts.h"

#include <cstdlib>

#include "resources/Texts.h"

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

// The tip's time left, in the words of the language: hours, the minutes in
// two digits and the minutes as they are, of which each language takes what
// it writes. Negative times read as nothing left, as on the gadget's line.
std::u16string TimeLeft(std::int32_t seconds) {
    if (seconds < 0) seconds = 0;
    const int hours = seconds / 3600;
    const int minutes = (seconds % 3600) / 60;
    const std::u16string twoDigits{static_cast<char16_t>(u'0' + minutes / 10), static_cast<char16_t>(u'0' + minutes % 10)};
    return FormatText(hours > 0 ? TextId::TimeLeftHours : TextId::TimeLeftMinutes,
                      {Widen(std::to_string(hours)), twoDigits, Widen(std::to_string(minutes))});
}

}  // namespace

// The tip's percentage is the line's number without its sign position: each
// sentence puts its own blank where its language wants one.
StatusTexts BuildStatusTexts(std::int32_t acStat, std::int32_t battPer, std::int32_t battTime) {
    StatusTexts t;
    if (battPer > 254) {
        t.TipText = Text(TextId::TipNoBattery);
        t.TipText += u'\0';
        t.LineText = "NO BATTERY !";
        return t;
    }
    const std::string percent = SignedNumber<std::string>(battPer);
    const std::u16string tipPercent = Widen(std::to_string(battPer));
    if (acStat == 1) {
        t.TipText = FormatText(TextId::TipOnMains, {tipPercent});
        t.LineText = "AC:" + percent + "%";
    } else {
        const std::int32_t time = std::llabs(static_cast<long long>(battTime)) > kTimeClampLimit ? kClampedTime : battTime;
        if (time == -1) {
            t.TipText = FormatText(TextId::TipOnBattery, {tipPercent});
            t.LineText = "DC:" + percent + "%";
        } else {
            t.TipText = FormatText(TextId::TipOnBatteryTimeLeft, {tipPercent, TimeLeft(time)});
            t.LineText = "DC:" + percent + "% " + TimeField(time);
        }
    }
    t.TipText += u'\0';
    return t;
}

}  // namespace tv
