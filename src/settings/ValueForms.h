#pragma once
// The value forms of the settings file: reading numbers and Booleans from
// text, converting them to their fields, and writing them back as text; and
// the fixed-width digits of the log's lines and the chart's labels.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tv {

// The leading number of the text; 0 when there is none.
double ReadNumber(std::u16string_view text);

// Only sign, digits and fraction from the front of the text, with nothing
// skipped and no exponent; 0 when there are none.
double ReadPlainDecimal(std::u16string_view text);

// Single precision; beyond its range the value becomes an infinity.
float ToSingle(double value);

// Round to the nearest integer, halves to even.
double RoundHalfEven(double value);

// The number in the field's range after rounding, or nothing when it does not fit.
std::optional<std::int16_t> ToInt16(double value);
std::optional<std::int32_t> ToInt32(double value);
// A window position in whole twips from the single-precision value.
std::optional<int> ToTwips(float value);

bool ReadBoolean(std::u16string_view text);

std::u16string NumberText(float value);
std::u16string IntegerText(std::int64_t value);
std::u16string BooleanText(bool value);

// The decimal digits of value (0 for a negative one), with zeros in front up
// to width.
void AppendDigits(std::u16string& out, int value, std::size_t width);

}  // namespace tv
