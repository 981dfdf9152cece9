// Covers tv::ReadNumber, ReadBoolean, the field conversions and NumberText:
// the shipped code that turns each tv.ini value into a setting. Its corpus
// also goes through GetPrivateProfileStringA as key values in
// tests/win32/Win32ReadersOnFuzzInputsTest.cpp.
//
// The settings value reader on arbitrary text: numbers, Booleans and the
// conversions into each key's field never fail, and what the writer makes of
// a number reads back within its seven significant digits.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "settings/ValueForms.h"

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
    if (tv::ReadBoolean(tv::BooleanText(true)) != true || tv::ReadBoolean(tv::BooleanText(false)) != false) std::abort();
    return 0;
}
