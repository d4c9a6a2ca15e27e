#include "Numbers.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "TextRoutines.h"

namespace om {

std::string FormatFixed(double value, int width, int decimals) {
  if (decimals < 0) decimals = 0;
  if (decimals > 15) decimals = 15;
  if (!std::isfinite(value)) value = 0.0;
  // Round half away from zero on the decimal value the user sees: the
  // shortest decimal text that reads back as the value (2.675, stored as
  // 2.67499999..., is "2.675" and shows as 2.68), rounded digit by digit. No
  // scaling, so no overflow for huge values and no nudge that grows with them.
  // to_chars always writes a point, whatever the C library's locale says.
  const double magnitude = std::fabs(value);
  // Most values have no more decimals than are shown ("440.94", "-1.00"): the
  // whole number m nearest to magnitude * 10^decimals gives the value back
  // divided by 10^decimals, so m / 10^decimals is its shortest decimal text
  // (the values this small lie closer together than 10^-decimals) and there
  // is nothing left to round.
  const double scale = kPowersOfTen[decimals];
  if (const double scaled = magnitude * scale; scaled < 0x1p50) {
    const double m = std::nearbyint(scaled);
    if (m / scale == magnitude) {
      char text[32];
      char* p = text + sizeof text;
      auto n = static_cast<uint64_t>(m);
      for (int d = 0; d < decimals; ++d, n /= 10) *--p = static_cast<char>('0' + n % 10);
      if (decimals > 0) *--p = '.';
      do {
        *--p = static_cast<char>('0' + n % 10);
        n /= 10;
      } while (n > 0);
      if (std::signbit(value) && m != 0) *--p = '-';  // no "-0.00"
      const size_t length = static_cast<size_t>(text + sizeof text - p);
      std::string out;
      if (static_cast<int>(length) < width) out.assign(static_cast<size_t>(width) - length, ' ');
      out.append(p, length);
      return out;
    }
  }
  char buf[400];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::fixed);
  std::string digits = ec == std::errc() ? std::string(buf, end) : std::string("0");
  const size_t point = digits.find('.');
  std::string whole = point == std::string::npos ? digits : digits.substr(0, point);
  std::string fraction = point == std::string::npos ? std::string() : digits.substr(point + 1);
  const bool roundUp = fraction.size() > static_cast<size_t>(decimals) && fraction[static_cast<size_t>(decimals)] >= '5';
  fraction.resize(static_cast<size_t>(decimals), '0');
  std::string text = whole + fraction;  // all digits, the point left out
  if (roundUp) {
    size_t i = text.size();
    while (i > 0 && text[i - 1] == '9') text[--i] = '0';
    if (i == 0)
      text.insert(text.begin(), '1');
    else
      ++text[i - 1];
  }
  if (decimals > 0) text.insert(text.size() - static_cast<size_t>(decimals), 1, '.');
  if (std::signbit(value) && text.find_first_not_of("0.") != std::string::npos) text.insert(0, 1, '-');  // no "-0.00"
  if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<size_t>(width) - text.size(), ' ');
  return text;
}

double RoundHalfEven(double value) { return std::nearbyint(value); }

std::string FormatCount(long long value) { return std::to_string(value); }

}  // namespace om
