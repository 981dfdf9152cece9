#include "settings/DecimalConversion.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <vector>

namespace tv {

namespace {

// A non-negative integer in 32-bit limbs, least significant first, with no
// zero limb at the top (zero has none). Only what the conversions need.
class BigNum {
public:
    explicit BigNum(std::uint64_t value = 0) {
        for (; value != 0; value >>= 32) limbs_.push_back(static_cast<std::uint32_t>(value));
    }

    // this = this * factor + addend, factor > 0.
    void MulAdd(std::uint32_t factor, std::uint32_t addend) {
        std::uint64_t carry = addend;
        for (std::uint32_t& limb : limbs_) {
            carry += static_cast<std::uint64_t>(limb) * factor;
            limb = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
    }

    void MulPow10(int n) {
        for (; n >= 9; n -= 9) MulAdd(1000000000, 0);
        std::uint32_t factor = 1;
        while (n-- > 0) factor *= 10;
        MulAdd(factor, 0);
    }

    void ShiftLeft(int bits) {
        if (limbs_.empty() || bits == 0) return;
        const int whole = bits / 32, part = bits % 32;
        if (part != 0) {
            std::uint32_t carry = 0;
            for (std::uint32_t& limb : limbs_) {
                const std::uint32_t next = limb >> (32 - part);
                limb = (limb << part) | carry;
                carry = next;
            }
            if (carry != 0) limbs_.push_back(carry);
        }
        limbs_.insert(limbs_.begin(), static_cast<std::size_t>(whole), 0);
    }

    // this -= other, which is not larger.
    void Subtract(const BigNum& other) {
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            std::int64_t d = static_cast<std::int64_t>(limbs_[i]) - borrow;
            if (i < other.limbs_.size()) d -= other.limbs_[i];
            borrow = d < 0;
            limbs_[i] = static_cast<std::uint32_t>(d + (borrow << 32));
        }
        while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
    }

    int BitLength() const {
        if (limbs_.empty()) return 0;
        return static_cast<int>(32 * (limbs_.size() - 1) + std::bit_width(limbs_.back()));
    }

    bool IsZero() const { return limbs_.empty(); }

    friend int Compare(const BigNum& a, const BigNum& b) {
        if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
        for (std::size_t i = a.limbs_.size(); i-- > 0;)
            if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
        return 0;
    }

private:
    std::vector<std::uint32_t> limbs_;
};

// num / den rounded to the nearest integer, halves to even, when the quotient
// is below 2^bits: one quotient bit per step, which is plenty for the 53 bits
// of a double at most.
std::uint64_t DivideRounded(BigNum num, const BigNum& den, int bits) {
    BigNum d = den;
    d.ShiftLeft(bits - 1);
    std::uint64_t q = 0;
    for (int i = bits - 1; i >= 0; --i) {
        if (Compare(num, d) >= 0) {
            num.Subtract(d);
            q |= std::uint64_t{1} << i;
        }
        num.ShiftLeft(1);
    }
    // num is now twice the remainder, d the divisor, both times 2^(bits-1).
    const int half = Compare(num, d);
    if (half > 0 || (half == 0 && (q & 1) != 0)) ++q;
    return q;
}

// An IEEE binary format: significand bits with the hidden one, the exponent
// of the unit of its smallest and of its largest values, and the decimal
// magnitudes (one more than the exponent of the leading digit) at or below
// which a value is less than half the smallest subnormal, and at or above
// which it is past the largest finite value.
struct BinaryFormat {
    int bits;
    int minUnit, maxUnit;
    int zeroAtOrBelow, infinityAtOrAbove;
};
constexpr BinaryFormat kDouble{53, -1074, 971, -324, 310};
constexpr BinaryFormat kFloat{24, -149, 104, -46, 40};

// A double keeps at most 767 significant digits between two neighbours, so
// digits past the 800th only count as being there.
constexpr std::size_t kKeptDigits = 800;

// The IEEE bit pattern nearest to digits times ten to the exponent.
std::uint64_t DecimalToBits(std::string_view digits, std::int64_t exponent, const BinaryFormat& format) {
    const std::uint64_t hidden = std::uint64_t{1} << (format.bits - 1);
    const std::uint64_t infinity = static_cast<std::uint64_t>(format.maxUnit - format.minUnit + 2) << (format.bits - 1);

    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string_view::npos) return 0;
    std::size_t end = digits.find_last_not_of('0') + 1;
    // Exponents arrive clamped far inside the range of 64 bits, and so do counts.
    const std::int64_t magnitude = static_cast<std::int64_t>(end - first) + exponent +
                                   static_cast<std::int64_t>(digits.size() - end);
    if (magnitude <= format.zeroAtOrBelow) return 0;
    if (magnitude >= format.infinityAtOrAbove) return infinity;

    bool sticky = false;
    if (end - first > kKeptDigits) {
        end = first + kKeptDigits;
        sticky = true;  // the last of the dropped digits is not zero
    }
    BigNum num;
    for (std::size_t i = first; i < end;) {
        std::uint32_t chunk = 0, scale = 1;
        for (int n = 0; n < 9 && i < end; ++n, ++i) {
            chunk = chunk * 10 + static_cast<std::uint32_t>(digits[i] - '0');
            scale *= 10;
        }
        num.MulAdd(scale, chunk);
    }
    // Within the range checked above these fit an int easily.
    int exp10 = static_cast<int>(exponent + static_cast<std::int64_t>(digits.size() - end));
    if (sticky) {
        num.MulAdd(10, 1);
        --exp10;
    }

    BigNum den(1);
    if (exp10 >= 0) {
        num.MulPow10(exp10);
    } else {
        den.MulPow10(-exp10);
    }

    // The value lies between 2^(e-1) and 2^(e+1); which side of 2^e decides.
    int e = num.BitLength() - den.BitLength();
    {
        BigNum a = num, b = den;
        if (e < 0) {
            a.ShiftLeft(-e);
        } else {
            b.ShiftLeft(e);
        }
        if (Compare(a, b) < 0) --e;
    }
    int unit = std::max(e - (format.bits - 1), format.minUnit);
    if (unit < 0) {
        num.ShiftLeft(-unit);
    } else {
        den.ShiftLeft(unit);
    }
    std::uint64_t mantissa = DivideRounded(num, den, format.bits);
    if (mantissa >> format.bits != 0) {
        mantissa >>= 1;
        ++unit;
    }
    if (unit > format.maxUnit) return infinity;
    if (mantissa < hidden) return mantissa;  // subnormal or zero: the unit is the smallest
    return (static_cast<std::uint64_t>(unit - format.minUnit + 1) << (format.bits - 1)) | (mantissa - hidden);
}

}  // namespace

double DecimalToDouble(std::string_view digits, std::int64_t exponent) {
    return std::bit_cast<double>(DecimalToBits(digits, exponent, kDouble));
}

float DecimalToFloat(std::string_view digits, std::int64_t exponent) {
    return std::bit_cast<float>(static_cast<std::uint32_t>(DecimalToBits(digits, exponent, kFloat)));
}

void FloatToDecimal(float value, int significant, std::string& digits, int& exponent) {
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(value);
    const int biased = static_cast<int>(bits >> 23 & 0xFF);
    std::uint32_t mantissa = bits & 0x7FFFFF;
    int e2 = -149;
    if (biased != 0) {
        mantissa |= 0x800000;
        e2 = biased - 150;
    }
    // The value is mantissa * 2^e2; 1233 / 4096 is just under log10(2), so k
    // starts at the leading digit's exponent or one below, and the loop
    // settles it.
    int k = ((static_cast<int>(std::bit_width(mantissa)) - 1 + e2) * 1233) >> 12;
    std::uint64_t limit = 1;
    for (int i = 0; i < significant; ++i) limit *= 10;
    for (;;) {
        const int scale = significant - 1 - k;
        BigNum num(mantissa), den(1);
        if (e2 > 0) {
            num.ShiftLeft(e2);
        } else {
            den.ShiftLeft(-e2);
        }
        if (scale > 0) {
            num.MulPow10(scale);
        } else {
            den.MulPow10(-scale);
        }
        // At most ten times the limit when k is one low.
        const std::uint64_t q = DivideRounded(num, den, 4 * significant + 4);
        if (q >= limit) {
            ++k;
        } else if (q < limit / 10) {
            --k;
        } else {
            digits = std::to_string(q);
            exponent = k;
            return;
        }
    }
}

void FloatToShortestDecimal(float value, std::string& digits, int& exponent) {
    for (int significant = 1; significant < 9; ++significant) {
        FloatToDecimal(value, significant, digits, exponent);
        if (DecimalToFloat(digits, exponent - (significant - 1)) == value) return;
    }
    FloatToDecimal(value, 9, digits, exponent);
}

}  // namespace tv
