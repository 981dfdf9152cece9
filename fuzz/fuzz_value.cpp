// Covers tv::ReadNumber, ReadBoolean, the field conversions and NumberText:
// the shipped code that turns each tv.ini value into a setting. Its corpus
// also goes through GetPrivateProfileStringA as key values in
// tests/win32/Win32ReadersOnFuzzInputsTest.cpp.
//
// The settings value reader on arbitrary text: numbers, Booleans and the
// conversions into each key's field never fail, and what the writer makes of
// a number reads back within its seven significant digits. The decimal
// conversions beneath them give what the host's C library gives, which rounds
// correctly: the same bits and the same digits.
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "settings/DecimalConversion.h"
#include "settings/ValueForms.h"

namespace {

// The digits of the library's "%.*e" text, and its exponent.
std::string LibraryDigits(float value, int precision, int& exponent) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", precision, static_cast<double>(value));
    std::string digits;
    const char* e = std::strchr(buf, 'e');
    for (const char* p = buf; p != e; ++p)
        if (*p != '.') digits += *p;
    exponent = std::atoi(e + 1);
    return digits;
}

void CheckConversions(const std::uint8_t* data, std::size_t size) {
    if (size < 4) return;
    std::uint32_t bits;
    std::memcpy(&bits, data, 4);
    const float value = std::bit_cast<float>(bits & 0x7FFFFFFF);
    if (std::isfinite(value) && value != 0) {
        std::string digits;
        int exponent = 0, want = 0;
        for (int precision = 0; precision < 10; ++precision) {
            tv::FloatToDecimal(value, precision + 1, digits, exponent);
            if (digits != LibraryDigits(value, precision, want) || exponent != want) std::abort();
        }
        int precision = 0;
        for (; precision < 8; ++precision) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "%.*e", precision, static_cast<double>(value));
            if (std::strtof(buf, nullptr) == value) break;
        }
        tv::FloatToShortestDecimal(value, digits, exponent);
        if (digits != LibraryDigits(value, precision, want) || exponent != want) std::abort();
    }

    // Any digits, with an exponent from the first two bytes around the range of doubles.
    const int exponent = (data[0] | data[1] << 8) % 701 - 350;
    std::string digits;
    for (std::size_t i = 2; i < size; ++i) digits += static_cast<char>('0' + data[i] % 10);
    const std::string text = digits + "e" + std::to_string(exponent);
    if (std::bit_cast<std::uint64_t>(tv::DecimalToDouble(digits, exponent)) !=
            std::bit_cast<std::uint64_t>(std::strtod(text.c_str(), nullptr)) ||
        std::bit_cast<std::uint32_t>(tv::DecimalToFloat(digits, exponent)) !=
            std::bit_cast<std::uint32_t>(std::strtof(text.c_str(), nullptr)))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::u16string text;
    for (std::size_t i = 0; i + 1 < size; i += 2) text += static_cast<char16_t>(data[i] | (data[i + 1] << 8));
    if (size % 2) text += static_cast<char16_t>(data[size - 1]);

    const double number = tv::ReadNumber(text);
    (void)tv::ReadBoolean(text);
    (void)tv::ToInt16(number);
    (void)tv::ToInt32(number);
    const float single = tv::ToSingle(number);
    (void)tv::ToTwips(single);
    if (std::isfinite(single)) {
        const float back = tv::ToSingle(tv::ReadNumber(tv::NumberText(single)));
        if (std::fabs(static_cast<double>(back) - single) > 1e-6 * std::fabs(static_cast<double>(single))) std::abort();
    }
    CheckConversions(data, size);
    if (tv::ReadBoolean(tv::BooleanText(true)) != true || tv::ReadBoolean(tv::BooleanText(false)) != false) std::abort();
    return 0;
}
