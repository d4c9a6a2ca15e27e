// The two number-to-text and rounding rules used everywhere on screen and in files.
#pragma once

#include <string>

namespace om {

// "fixed w:d": d decimals, halves rounded away from zero, right-aligned with
// leading blanks to at least w characters; a longer text is not cut.
std::string FormatFixed(double value, int width, int decimals);

// "rounded": to the nearest integer, halves to the even neighbour.
double RoundHalfEven(double value);

// Plain decimal text of a count.
std::string FormatCount(long long value);

}  // namespace om
