#include "Numbers.h"

#include <cmath>
#include <cstdio>

namespace om {

std::string FormatFixed(double value, int width, int decimals) {
  if (decimals < 0) decimals = 0;
  if (decimals > 15) decimals = 15;
  if (!std::isfinite(value)) value = 0.0;
  // Round half away from zero on the decimal value the user sees: scale, then
  // nudge by a relative epsilon so that 2.675 (stored as 2.67499999...) shows
  // as 2.68, as a decimal calculator would.
  double scale = std::pow(10.0, decimals);
  double scaled = std::fabs(value) * scale;
  double rounded = std::floor(scaled + 0.5 + scaled * 1e-15);
  double result = std::copysign(rounded / scale, value);
  if (rounded == 0.0) result = 0.0;  // no "-0.00"
  int len = std::snprintf(nullptr, 0, "%*.*f", width, decimals, result);
  std::string text(static_cast<size_t>(len > 0 ? len : 0), ' ');
  std::snprintf(text.data(), text.size() + 1, "%*.*f", width, decimals, result);
  return text;
}

double RoundHalfEven(double value) { return std::nearbyint(value); }

std::string FormatCount(long long value) { return std::to_string(value); }

}  // namespace om
