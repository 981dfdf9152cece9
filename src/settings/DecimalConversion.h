#pragma once
// Exact conversions between decimal digits and binary floating point, for the
// numbers of the settings file.
//
// The program carries its own rather than the C library's: the runtime it is
// linked with statically brings a general conversion package of about 33 KiB
// for the three calls the settings need, and its results would then depend on
// the platform's library. These give the correctly rounded results (to
// nearest, halves to even) everywhere, and need nothing but a small
// big-integer helper.
#include <cstdint>
#include <string>
#include <string_view>

namespace tv {

// digits (ASCII '0'..'9', any number, leading zeros allowed) times ten to the
// exponent, rounded to the nearest double or float, halves to even. Beyond
// the range the result is infinity; below it, a subnormal or zero.
double DecimalToDouble(std::string_view digits, std::int64_t exponent);
float DecimalToFloat(std::string_view digits, std::int64_t exponent);

// A positive finite float rounded to `significant` digits (1 to 15) from its
// exact binary value, halves to even: the digits, and the decimal exponent of
// the first one (1.5e3 gives "15" and 3).
void FloatToDecimal(float value, int significant, std::string& digits, int& exponent);

// The fewest significant digits, one to eight, that read back as the same
// float; nine when none of those does (nine always do).
void FloatToShortestDecimal(float value, std::string& digits, int& exponent);

}  // namespace tv
