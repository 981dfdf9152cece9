#include <cmath>
#include <limits>
#include <optional>

#include <gtest/gtest.h>

#include "platform/fake/FakePlatform.h"
#include "settings/ValueForms.h"

namespace tv {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(ValueForms, ReadsTheLeadingNumber) {
    // Reading stops at the first character that can't continue the number, and text without a
    // leading number gives 0. An exponent without digits is dropped, so "1e+" is 1. &H and &O
    // introduce hexadecimal and octal digits: "&o78" stops before the 8 and gives 7, and a sign in
    // front of & gives 0. "&HFFFFFFFF" is 4294967295 and doesn't wrap to -1.
    const struct {
        const char16_t* text;
        double want;
    } cases[] = {
        {u"", 0},           {u"abc", 0},         {u" 1530", 1530},     {u"-15", -15},      {u"+7", 7},
        {u"12abc", 12},     {u".5", 0.5},        {u"-.5", -0.5},       {u"5.", 5},         {u"1.2.3", 1.2},
        {u"1.5E+3", 1500},  {u"1.5e-3", 0.0015}, {u"2E3x", 2000},      {u"1e", 1},         {u"1e+", 1},
        {u"1,5", 1},        {u"-", 0},           {u"--1", 0},          {u"+-1", 0},        {u"&H1F", 31},
        {u"&hff", 255},     {u"&O17", 15},       {u"&o78", 7},         {u"&H", 0},         {u"&X1", 0},
        {u"-&H1", 0},       {u"&HFFFFFFFF", 4294967295.0},
        // Blanks, tabs and line feeds vanish wherever they are; a CR does not.
        {u"  \t1 2 . 5", 12.5}, {u"\n3", 3},     {u"- 4", -4},         {u"\r5", 0},        {u"1\r5", 1},
        // Beyond ASCII the number ends: full-width digits are no digits.
        {u"\uFF11\uFF12", 0}, {u"7\u00A08", 7},
        {u"1e999", kInf},   {u"-1e999", -kInf},  {u"1e-999", 0},       {u"0.001e-400", 0}, {u"1000e306", kInf},
        {u"1e99999999999999999999", kInf},
    };
    for (const auto& c : cases) {
        const double got = ReadNumber(c.text);
        // Infinity needs the exact comparison: EXPECT_DOUBLE_EQ allows a few units in the last
        // place and would accept the largest finite double as equal to it.
        if (std::isinf(c.want)) {
            EXPECT_EQ(got, c.want) << fake::Utf8(c.text);
        } else {
            EXPECT_DOUBLE_EQ(got, c.want) << fake::Utf8(c.text);
        }
    }
}

TEST(ValueForms, RoundsHalvesToEvenAndRejectsWhatDoesNotFit) {
    // Rounding comes before the range check. 32767.4 rounds to 32767 and fits 16 bits, while
    // 32767.5 is a tie that goes to the even 32768 and doesn't. At the lower end -32768.5 goes to
    // the even -32768 and fits, but -32768.6 becomes -32769. An empty brace stands for a value
    // that is refused.
    const struct {
        double value;
        std::optional<std::int16_t> int16;
        std::optional<std::int32_t> int32;
    } cases[] = {
        {12.5, 12, 12},          {13.5, 14, 14},        {-12.5, -12, -12},     {-13.5, -14, -14},
        {2.4, 2, 2},             {2.6, 3, 3},           {0.5, 0, 0},           {-0.5, 0, 0},
        {32767.4, 32767, 32767}, {32767.5, {}, 32768},  {-32768.5, -32768, -32768}, {-32768.6, {}, -32769},
        {2147483647.4, {}, 2147483647}, {2147483647.5, {}, {}}, {-2147483648.5, {}, -2147483647 - 1},
        {1e30, {}, {}},          {kInf, {}, {}},        {-kInf, {}, {}},       {kNaN, {}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToInt16(c.value), c.int16) << c.value;
        EXPECT_EQ(ToInt32(c.value), c.int32) << c.value;
    }
}

TEST(ValueForms, PositionsComeFromSinglePrecision) {
    // 1e39 lies beyond the largest float, about 3.4e38. It becomes an infinity of the same sign,
    // which ToTwips then refuses.
    EXPECT_EQ(ToSingle(1e39), std::numeric_limits<float>::infinity());
    EXPECT_EQ(ToSingle(-1e39), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(ToSingle(3.4e38), 3.4e38f);
    // Through single precision, 16777217 is no longer odd.
    EXPECT_EQ(ToTwips(ToSingle(16777217)), 16777216);

    // 2147483648 is 2^31, one more than a 32-bit integer can hold, while its negative is the
    // lowest value that fits. The tie 1530.5 goes to the even 1530.
    const struct {
        float value;
        std::optional<int> want;
    } cases[] = {
        {1530.f, 1530},  {-300.f, -300},      {2.5f, 2},  {1530.5f, 1530},  {-2147483648.f, -2147483647 - 1},
        {2147483648.f, {}}, {1e30f, {}}, {std::numeric_limits<float>::infinity(), {}},
        {std::numeric_limits<float>::quiet_NaN(), {}},
    };
    for (const auto& c : cases) EXPECT_EQ(ToTwips(c.value), c.want) << c.value;
}

TEST(ValueForms, ReadsBooleansAsWordsOrNumbers) {
    const struct {
        const char16_t* text;
        bool want;
    } cases[] = {
        {u"True", true},   {u"TRUE", true},   {u"tRuE", true},    {u" True ", true}, {u"1", true},
        {u"-1", true},     {u" -1", true},    {u"0.5", true},     {u"&H1", true},    {u"12abc", true},
        {u"False", false}, {u"FALSE", false}, {u"false", false},  {u"0", false},     {u" 0", false},
        {u"", false},      {u"abc", false},   {u"Truex", false},  {u"yes", false},   {u"T rue", false},
        {u"Trux", false},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadBoolean(c.text), c.want) << fake::Utf8(c.text);
}

TEST(ValueForms, WritesNumbersWithASignPositionAndNoExponent) {
    // At most seven significant digits are kept and the remaining places are filled with zeros:
    // 16777216 becomes 16777220. Large and small values are spelled out without an exponent.
    // Negative zero loses its sign, and infinities and NaN are written as 0.
    const struct {
        float value;
        const char16_t* want;
    } cases[] = {
        {0.f, u" 0"},
        {-0.f, u" 0"},
        {1530.f, u" 1530"},
        {-15.f, u"-15"},
        {0.5f, u" 0.5"},
        {-0.25f, u"-0.25"},
        {0.1f, u" 0.1"},
        {1.f / 3, u" 0.3333333"},
        {123456.7f, u" 123456.7"},
        {9999999.f, u" 9999999"},
        {16777216.f, u" 16777220"},
        {2147483647.f, u" 2147484000"},
        {1e10f, u" 10000000000"},
        {-1e10f, u"-10000000000"},
        {3.4028235e38f, u" 340282300000000000000000000000000000000"},
        {1e-5f, u" 0.00001"},
        {std::numeric_limits<float>::infinity(), u" 0"},
        {std::numeric_limits<float>::quiet_NaN(), u" 0"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberText(c.value), c.want) << c.value;
}

TEST(ValueForms, WrittenValuesReadBack) {
    // These values need no more than seven digits, so the text loses nothing and the float read
    // back is exactly the same.
    for (float v : {0.f, 1530.f, -15.f, 0.5f, 123456.7f, 9999999.f, 1e10f, -1e10f})
        EXPECT_EQ(ToSingle(ReadNumber(NumberText(v))), v) << v;
    // Beyond seven digits the text is rounded, and so is the value read back.
    EXPECT_EQ(ToTwips(ToSingle(ReadNumber(NumberText(16777216.f)))), 16777220);

    // Unlike NumberText, IntegerText keeps every digit, even the nineteen of the lowest 64-bit
    // value.
    const struct {
        std::int64_t value;
        const char16_t* want;
    } ints[] = {{0, u" 0"}, {7, u" 7"}, {-1, u"-1"}, {32767, u" 32767"}, {-32768, u"-32768"},
                {std::numeric_limits<std::int64_t>::min(), u"-9223372036854775808"}};
    for (const auto& c : ints) {
        EXPECT_EQ(IntegerText(c.value), c.want);
        // An exact comparison works for the lowest value as well, since -2^63 is a power of two
        // and a double holds it without rounding.
        EXPECT_EQ(ReadNumber(IntegerText(c.value)), static_cast<double>(c.value));
    }

    EXPECT_EQ(BooleanText(true), u"True");
    EXPECT_EQ(BooleanText(false), u"False");
    for (bool b : {true, false}) {
        EXPECT_EQ(ReadBoolean(BooleanText(b)), b);
        EXPECT_EQ(ReadBoolean(IntegerText(b ? -1 : 0)), b);  // the numeric form reads the same
    }
}

}  // namespace
}  // namespace tv
