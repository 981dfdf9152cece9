// The program's own decimal conversions against the host's C library, which
// rounds correctly: every result must be the same to the bit and the byte.
// TV_CONVERSION_SAMPLES sets how many random values each test draws (a
// longer run: TV_CONVERSION_SAMPLES=3000000 tavolen_tests
// --gtest_filter='DecimalConversion.*').
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "settings/DecimalConversion.h"

namespace tv {
namespace {

int Samples() {
    const char* env = std::getenv("TV_CONVERSION_SAMPLES");
    return env ? std::atoi(env) : 40000;
}

// A fixed sequence (splitmix64), the same on every run.
class Random {
public:
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }

private:
    std::uint64_t state_ = 0x5EED;
};

// Digits and the exponent of their last one, from the C library's "%.*e" text.
struct Decimal {
    std::string digits;
    int exponent;
};
Decimal FromScientific(const char* text) {
    const char* e = std::strchr(text, 'e');
    Decimal d{{}, std::atoi(e + 1)};
    for (const char* p = text; p != e; ++p)
        if (*p >= '0' && *p <= '9') d.digits += *p;
    d.exponent -= static_cast<int>(d.digits.size()) - 1;
    return d;
}

// The reference: the C library's text of the float to `significant` digits.
Decimal LibraryDigits(float value, int significant) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", significant - 1, static_cast<double>(value));
    return FromScientific(buf);
}

// The reference for the fewest digits: the longest-standing way, printing at
// each precision and reading back.
Decimal LibraryShortest(float value) {
    char buf[64];
    int precision = 0;
    for (; precision < 8; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*e", precision, static_cast<double>(value));
        if (std::strtof(buf, nullptr) == value) break;
    }
    std::snprintf(buf, sizeof buf, "%.*e", precision, static_cast<double>(value));
    return FromScientific(buf);
}

void ExpectSameDigits(float value) {
    std::string digits;
    int exponent = 0;
    for (int significant = 1; significant <= 10; ++significant) {
        FloatToDecimal(value, significant, digits, exponent);
        const Decimal want = LibraryDigits(value, significant);
        ASSERT_EQ(digits, want.digits) << value << " to " << significant;
        ASSERT_EQ(exponent - (significant - 1), want.exponent) << value << " to " << significant;
    }
    FloatToShortestDecimal(value, digits, exponent);
    const Decimal want = LibraryShortest(value);
    ASSERT_EQ(digits, want.digits) << value;
    ASSERT_EQ(exponent - static_cast<int>(digits.size() - 1), want.exponent) << value;
}

float FloatFromBits(std::uint32_t bits) { return std::bit_cast<float>(bits); }

TEST(DecimalConversion, WritesFloatsAsTheLibraryDoes) {
    std::vector<float> values;
    // Every power of two, the extremes, and each power of ten's neighbours.
    for (std::uint32_t biased = 0; biased < 255; ++biased) {
        values.push_back(FloatFromBits(biased << 23 | (biased == 0 ? 1 : 0)));
        values.push_back(FloatFromBits(biased << 23 | 0x7FFFFF));
    }
    values.push_back(FloatFromBits(0x7F7FFFFE));
    values.push_back(FloatFromBits(2));
    for (int k = -45; k <= 38; ++k) {
        const float p = std::strtof(("1e" + std::to_string(k)).c_str(), nullptr);
        for (float v : {std::nextafter(p, 0.f), p, std::nextafter(p, std::numeric_limits<float>::infinity())})
            if (v > 0 && std::isfinite(v)) values.push_back(v);
    }
    Random random;
    const int n = Samples();
    for (int i = 0; i < n; ++i) {
        std::uint32_t bits = static_cast<std::uint32_t>(random.Next()) & 0x7FFFFFFF;
        if (i % 8 == 0) bits &= 0x807FFFFF;  // subnormals
        if (i % 8 == 1) bits &= 0xFFFFF000;  // short binary fractions: many ties
        if (bits == 0 || bits >= 0x7F800000) continue;
        values.push_back(FloatFromBits(bits));
    }
    for (float v : values) {
        ExpectSameDigits(v);
        if (HasFatalFailure()) return;
    }
}

struct DecimalCase {
    std::string digits;
    std::int64_t exponent;
};

void ExpectSameValue(const DecimalCase& c) {
    const std::string text = c.digits + "e" + std::to_string(c.exponent);
    const double want = std::strtod(text.c_str(), nullptr);
    const double got = DecimalToDouble(c.digits, c.exponent);
    ASSERT_EQ(std::bit_cast<std::uint64_t>(got), std::bit_cast<std::uint64_t>(want)) << text;
    const float wantSingle = std::strtof(text.c_str(), nullptr);
    const float gotSingle = DecimalToFloat(c.digits, c.exponent);
    ASSERT_EQ(std::bit_cast<std::uint32_t>(gotSingle), std::bit_cast<std::uint32_t>(wantSingle)) << text;
}

std::string RandomDigits(Random& random, int count) {
    std::string s;
    for (int i = 0; i < count; ++i) s += static_cast<char>('0' + random.Below(10));
    return s;
}

// The exact decimal expansion of a value that the host's long double holds
// exactly, from the library's printing of it.
Decimal Exact(long double value) {
    std::vector<char> buf(1200);
    std::snprintf(buf.data(), buf.size(), "%.1100Le", value);
    Decimal d = FromScientific(buf.data());
    while (d.digits.size() > 1 && d.digits.back() == '0') {
        d.digits.pop_back();
        ++d.exponent;
    }
    return d;
}

TEST(DecimalConversion, ReadsDecimalsAsTheLibraryDoes) {
    std::vector<DecimalCase> cases = {
        {"0", 0},        {"000", 5},      {"1", 0},       {"125", -1},     {"1", 308},    {"17976931348623157", 292},
        {"17976931348623159", 292},       {"1", 309},     {"1", -324},     {"25", -325},  {"24703282292062328", -340},
        {"24703282292062327", -340},      {"49406564584124654", -340},     {"22250738585072011", -324},
        {"34028235677973366", 22},        {"34028236", 31}, {"14012984", -52}, {"7006492", -52},
        {"1", 99999},    {"1", -99999},   {"0000000000001", -1},
    };
    // "12.5" followed by many zeros, or by long tails of digits.
    cases.push_back({"125" + std::string(400, '0'), -401});
    Random random;
    for (int i = 0; i < 200; ++i) cases.push_back({"125" + RandomDigits(random, 400), -401});
    cases.push_back({std::string(5000, '0') + "1" + std::string(3000, '7'), -3100});

    const int n = Samples();
    for (int i = 0; i < n; ++i) {
        std::string digits = RandomDigits(random, 1 + random.Below(30));
        if (i % 16 == 0) digits = "000" + digits;
        cases.push_back({digits, random.Below(681) - 350 - static_cast<int>(digits.size()) / 2});
    }

    // Halfway between neighbouring doubles (and floats), exactly, a hair
    // above (also by a digit far past the last one that can matter), and cut
    // short below; from random values of every magnitude.
    if constexpr (std::numeric_limits<long double>::digits >= 64) {
        for (int i = 0; i < n / 10; ++i) {
            long double mid;
            if (i % 2 == 0) {
                std::uint64_t bits = random.Next() & 0x7FEFFFFFFFFFFFFFu;
                if (i % 8 == 0) bits &= 0x800FFFFFFFFFFFFFu;
                const double x = std::bit_cast<double>(bits);
                mid = (static_cast<long double>(x) + std::nextafter(x, 2.0 * x + 1)) / 2;
            } else {
                std::uint32_t bits = static_cast<std::uint32_t>(random.Next()) & 0x7F7FFFFF;
                if (i % 8 == 1) bits &= 0x807FFFFF;
                const float x = std::bit_cast<float>(bits);
                mid = (static_cast<long double>(x) + std::nextafter(x, 2.f * x + 1)) / 2;
            }
            if (!std::isfinite(mid)) continue;
            const Decimal d = Exact(mid);
            cases.push_back({d.digits, d.exponent});
            cases.push_back({d.digits + "0001", d.exponent - 4});
            cases.push_back({d.digits + std::string(900, '0') + "1", d.exponent - 901});
            if (d.digits.size() > 1)
                cases.push_back({d.digits.substr(0, d.digits.size() - 1), d.exponent + 1});
        }
    }
    for (const DecimalCase& c : cases) {
        ExpectSameValue(c);
        if (HasFatalFailure()) return;
    }
}

}  // namespace
}  // namespace tv
