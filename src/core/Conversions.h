#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace nodalux {

// The number at the start of text, else 0. Leading blanks (spaces, tabs, line ends) are
// skipped; then an optional sign, digits with an optional decimal point ("1.", ".5", "1.5"),
// and an optional exponent ("e-3", taken only when digits follow). Anything after that is
// ignored, so "1,2" reads as 1 and "2.5 bohr" as 2.5. Text without such a number ("abc",
// "", "inf", "nan", "-") reads as 0. The point is always ".", whatever the locale. A value
// beyond the range of a double reads as the largest double of its sign; one too small to
// represent reads as 0 (or the nearest denormal).
double textToNumber(std::string_view text);

// The same number read straight as a single, rounded once. Reading it as a double first
// and rounding that to a single rounds twice, and two of the finite singles (0x15ae43fd,
// written "7.038531e-26", and its negative) would come back one step off; every single
// that singleToText writes reads back exactly. A value beyond the range of a single reads as
// the largest single of its sign; one too small to represent as 0 (or the nearest
// denormal).
float textToSingle(std::string_view text);

// Plain decimal digits, with a leading minus sign when negative.
std::string integerToText(std::int64_t value);

// The shortest text that reads back as the same double: "25", "0.1", "-1.5", "1e+20".
// Negative zero is written "0"; infinities "inf" and "-inf", not-a-number "nan".
std::string doubleToText(double value);

// The same for a single-precision value: the shortest text that reads back as that
// single, so a radius typed as 0.1 shows again as "0.1".
std::string singleToText(float value);

// The nearest whole number; halves round away from zero (2.5 to 3, -2.5 to -3).
double roundToNearest(double value);

// A real value stored into an Integer: truncated toward zero. Values beyond the Integer
// range saturate at its ends, and not-a-number gives 0, so no input is undefined.
std::int64_t toInteger(double value);

} // namespace nodalux
