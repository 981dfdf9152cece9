#include "settings/ValueForms.h"

#include "settings/DecimalConversion.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace tv {

namespace {

// Blanks, tabs and line feeds are dropped wherever they stand, so " 1 2.5"
// reads as 12.5 and a hand-edited "LEFT = 1530" still works.
bool IsSkipped(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The text without skipped characters, as ASCII; anything beyond ASCII ends
// the number, so it ends the copy too.
std::string Compact(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char16_t c : text) {
        if (IsSkipped(c)) continue;
        if (c >= 0x80 || c == 0) break;
        out += static_cast<char>(c);
    }
    return out;
}

int DigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 99;
}

double ReadRadix(std::string_view s, int radix) {
    double value = 0;
    for (char c : s) {
        const int d = DigitValue(c);
        if (d >= radix) break;
        value = value * radix + d;
    }
    return value;
}

// Sign, digits and fraction from the front of s; i is left after them.
struct DecimalPart {
    bool negative = false;
    std::string intDigits, fracDigits;
};

DecimalPart ReadDecimalPart(std::string_view s, std::size_t& i) {
    DecimalPart part;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) part.negative = s[i++] == '-';
    while (i < s.size() && IsDigit(s[i])) part.intDigits += s[i++];
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && IsDigit(s[i])) part.fracDigits += s[i++];
    }
    return part;
}

// Correctly rounded however many digits there are; overflow gives infinity
// and underflow a subnormal or zero, as wanted.
double DecimalValue(const DecimalPart& part, long exponent) {
    if (part.intDigits.empty() && part.fracDigits.empty()) return 0;
    const double value = DecimalToDouble(part.intDigits + part.fracDigits,
                                         exponent - static_cast<std::int64_t>(part.fracDigits.size()));
    return part.negative ? -value : value;
}

double ReadDecimal(std::string_view s) {
    std::size_t i = 0;
    const DecimalPart part = ReadDecimalPart(s, i);
    if (part.intDigits.empty() && part.fracDigits.empty()) return 0;

    // The exponent counts only when digits follow the E and its sign.
    long exponent = 0;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        std::size_t j = i + 1;
        bool expNegative = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) expNegative = s[j++] == '-';
        if (j < s.size() && IsDigit(s[j])) {
            for (; j < s.size() && IsDigit(s[j]); ++j)
                if (exponent < 100000) exponent = exponent * 10 + (s[j] - '0');
            if (expNegative) exponent = -exponent;
        }
    }

    return DecimalValue(part, exponent);
}

}  // namespace

double ReadNumber(std::u16string_view text) {
    const std::string s = Compact(text);
    if (s.size() >= 2 && s[0] == '&') {
        if (s[1] == 'H' || s[1] == 'h') return ReadRadix(std::string_view(s).substr(2), 16);
        if (s[1] == 'O' || s[1] == 'o') return ReadRadix(std::string_view(s).substr(2), 8);
        return 0;
    }
    return ReadDecimal(s);
}

double ReadPlainDecimal(std::u16string_view text) {
    std::string s;
    for (char16_t c : text) {
        if (c >= 0x80 || c == 0) break;
        s += static_cast<char>(c);
    }
    std::size_t i = 0;
    return DecimalValue(ReadDecimalPart(s, i), 0);
}

float ToSingle(double value) {
    // A plain conversion of a double beyond the float range is undefined.
    constexpr double kMax = std::numeric_limits<float>::max();
    if (value > kMax) return std::numeric_limits<float>::infinity();
    if (value < -kMax) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

double RoundHalfEven(double value) {
    const double below = std::floor(value);
    const double fraction = value - below;
    if (fraction > 0.5) return below + 1;
    if (fraction < 0.5) return below;
    return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

namespace {
template <class Int>
std::optional<Int> ToInteger(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    const double r = RoundHalfEven(value);
    if (r < static_cast<double>(std::numeric_limits<Int>::min()) ||
        r > static_cast<double>(std::numeric_limits<Int>::max()))
        return std::nullopt;
    return static_cast<Int>(r);
}
}  // namespace

std::optional<std::int16_t> ToInt16(double value) { return ToInteger<std::int16_t>(value); }
std::optional<std::int32_t> ToInt32(double value) { return ToInteger<std::int32_t>(value); }
std::optional<int> ToTwips(float value) { return ToInteger<int>(static_cast<double>(value)); }

bool ReadBoolean(std::u16string_view text) {
    std::size_t first = 0, last = text.size();
    while (first < last && IsSkipped(text[first])) ++first;
    while (last > first && IsSkipped(text[last - 1])) --last;
    const std::u16string_view word = text.substr(first, last - first);
    auto is = [&](std::u16string_view want) {
        if (word.size() != want.size()) return false;
        for (std::size_t i = 0; i < word.size(); ++i) {
            char16_t c = word[i];
            if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
            if (c != want[i]) return false;
        }
        return true;
    };
    if (is(u"true")) return true;
    if (is(u"false")) return false;
    return ReadNumber(text) != 0;
}

// Fixed notation only: positions are whole twips well inside the range a
// float holds exactly, and a larger value is written out with zeros rather
// than with an exponent. A value that is not a number is written as the
// default 0, since nothing could read it back.
std::u16string NumberText(float value) {
    if (!std::isfinite(value) || value == 0) return u" 0";
    const char16_t sign = value < 0 ? u'-' : u' ';
    const float magnitude = std::fabs(value);

    std::string digits;
    int exponent = 0;
    FloatToShortestDecimal(magnitude, digits, exponent);
    if (digits.size() > 7) {
        FloatToDecimal(magnitude, 7, digits, exponent);
        while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    }

    std::string text;
    if (exponent >= 0) {
        const std::size_t intLen = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= intLen) {
            text = digits + std::string(intLen - digits.size(), '0');
        } else {
            text = digits.substr(0, intLen) + "." + digits.substr(intLen);
        }
    } else {
        text = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }

    std::u16string out(1, sign);
    for (char c : text) out += static_cast<char16_t>(c);
    return out;
}

std::u16string IntegerText(std::int64_t value) {
    const std::uint64_t magnitude =
        value < 0 ? ~static_cast<std::uint64_t>(value) + 1 : static_cast<std::uint64_t>(value);
    const std::string digits = std::to_string(magnitude);
    std::u16string out(1, value < 0 ? u'-' : u' ');
    for (char c : digits) out += static_cast<char16_t>(c);
    return out;
}

// The words, not the numbers -1 and 0: they read back the same and say what
// they mean to someone editing the file.
std::u16string BooleanText(bool value) { return value ? u"True" : u"False"; }

// ASCII digits whatever the user's regional settings: the program reads the
// log back, and the pixel font has no others.
void AppendDigits(std::u16string& out, int value, std::size_t width) {
    std::u16string digits;
    for (unsigned v = static_cast<unsigned>(std::max(value, 0)); v != 0 || digits.empty(); v /= 10)
        digits.insert(digits.begin(), static_cast<char16_t>(u'0' + v % 10));
    if (digits.size() < width) out.append(width - digits.size(), u'0');
    out += digits;
}

}  // namespace tv
