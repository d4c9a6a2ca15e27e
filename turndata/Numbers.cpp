#include "Numbers.h"

#include <cmath>
#include <charconv>

namespace om {

std::string FormatFixed(double value, int width, int decimals) {
  if (decimals < 0) decimals = 0;
  if (decimals > 15) decimals = 15;
  if (!std::isfinite(value)) value = 0.0;
  // Round half away from zero on the decimal value the user sees: scale, then
  // nudge by a relative epsilon so that 2.675 (stored as 2.67499999...) shows
  // as 2.68, as a decimal calculator would.
  static constexpr double kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8,
                                       1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  const double scale = kPowers[decimals];  // exactly std::pow(10, decimals)
  double scaled = std::fabs(value) * scale;
  double rounded = std::floor(scaled + 0.5 + scaled * 1e-15);
  double result = std::copysign(rounded / scale, value);
  if (rounded == 0.0) result = 0.0;  // no "-0.00"
  // to_chars always writes a point, whatever the C library's locale says.
  char buf[400];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, result, std::chars_format::fixed, decimals);
  std::string text = ec == std::errc() ? std::string(buf, end) : std::string("0");
  if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<size_t>(width) - text.size(), ' ');
  return text;
}

double RoundHalfEven(double value) { return std::nearbyint(value); }

std::string FormatCount(long long value) { return std::to_string(value); }

}  // namespace om
