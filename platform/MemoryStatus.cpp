/*
 * Turns a meminfo text into a MemoryStatus and formats byte counts for display. ReadMemoryStatus
 * reads the whole file and passes its text to ParseMemInfo, which gets both figures through
 * FieldKb and derives the load from them. An unreadable file, or a missing, zero or inconsistent
 * figure, gives a status whose known stays false.
 */
#include "MemoryStatus.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "Numbers.h"

namespace om {

namespace {

// The value of "Key:   123 kB" in kB, or -1 when the line is not there.
long double FieldKb(std::string_view text, std::string_view key) {
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    // The key must start the line, and the value is built up as long double, so a very long run of
    // digits does not overflow.
    if (line.substr(0, key.size()) == key) {
      size_t i = key.size();
      while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
      long double v = 0;
      bool digits = false;
      while (i < line.size() && line[i] >= '0' && line[i] <= '9') {
        v = v * 10 + (line[i] - '0');
        digits = true;
        ++i;
      }
      // A key with no digits after it counts as missing, as an absent line does.
      return digits ? v : -1;
    }
    pos = end + 1;
  }
  return -1;
}

}  // namespace

MemoryStatus ParseMemInfo(std::string_view text) {
  MemoryStatus s;
  const long double total = FieldKb(text, "MemTotal:");
  const long double available = FieldKb(text, "MemAvailable:");
  if (total <= 0 || available < 0 || available > total) return s;
  s.known = true;
  s.totalBytes = static_cast<uint64_t>(total * 1024);
  // The used share of the total in percent: total 1000 kB with 250 kB available gives (750 * 100)
  // / 1000 = 75.
  s.loadPercent = static_cast<uint32_t>(RoundHalfEven(static_cast<double>((total - available) * 100 / total)));
  return s;
}

MemoryStatus ReadMemoryStatus(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::ostringstream text;
  text << in.rdbuf();
  return ParseMemInfo(text.str());
}

std::string FormatKilobytes(uint64_t bytes) {
  const auto kb = static_cast<uint64_t>(RoundHalfEven(static_cast<double>(bytes) / 1024.0));
  std::string digits = std::to_string(kb);
  std::string out;
  const size_t n = digits.size();
  for (size_t i = 0; i < n; ++i) {
    // A comma goes before each group of three counted from the right: "16777216" has n = 8, so
    // commas come before indexes 2 and 5, giving "16,777,216".
    if (i > 0 && (n - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out + " KB";
}

}  // namespace om
