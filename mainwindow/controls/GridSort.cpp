/*
 * Parses grid cell texts into numbers and orders grid rows by one column. GridTextToNumber turns a
 * cell text into the number a numeric column sorts by, and Order compares two texts either as
 * those numbers or byte by byte. CompareCellText wraps Order in the five comparison modes.
 * SortGridRows groups rows into fixed-size entries, reads each entry's key once and stable-sorts
 * the entries.
 */
#include "GridSort.h"

#include <algorithm>
#include <cmath>
#include <charconv>

namespace om {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The whole-number value of the digits seen before a text broke the number form.
double DigitsValue(const std::string& digits) {
  double v = 0.0;
  for (char c : digits) v = v * 10.0 + (c - '0');
  return v;
}

}  // namespace

double GridTextToNumber(std::string_view text) {
  size_t i = 0;
  const size_t n = text.size();
  while (i < n && text[i] == ' ') ++i;
  if (i == n) return 0.0;
  const size_t start = i;
  // Exponent digits are collected too, so "1e5x" breaks the form and counts as 15.
  std::string digits;  // every digit read so far, for a text that breaks the form
  bool broken = false;
  if (text[i] == '+' || text[i] == '-') ++i;
  bool anyMantissa = false;
  while (i < n && IsDigit(text[i])) { digits += text[i]; ++i; anyMantissa = true; }
  if (i < n && text[i] == '.') {
    ++i;
    while (i < n && IsDigit(text[i])) { digits += text[i]; ++i; anyMantissa = true; }
  }
  // A sign or point with no digit, as "-" or ".", breaks the form; with no digits collected it
  // counts as 0.
  if (!anyMantissa) broken = true;
  if (!broken && i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    bool anyExp = false;
    while (i < n && IsDigit(text[i])) { digits += text[i]; ++i; anyExp = true; }
    if (!anyExp) broken = true;
  }
  // Any character left after a valid number, as in "3 kg", also breaks the form.
  if (i < n) broken = true;
  if (broken) return DigitsValue(digits);
  // from_chars ignores the locale (the window layer sets one) and takes no '+'.
  size_t body = start;
  bool negative = false;
  if (text[body] == '+' || text[body] == '-') { negative = text[body] == '-'; ++body; }
  double v = 0.0;
  const auto res = std::from_chars(text.data() + body, text.data() + n, v);
  // For example "1e-400" becomes 0 and "1e400" becomes HUGE_VAL; the sign is put back afterwards,
  // so "-1e400" is minus infinity.
  if (res.ec == std::errc::result_out_of_range) {
    // Too large or too small for a double: infinity or zero by the exponent's sign.
    const size_t e = text.find_first_of("eE", body);
    v = (e != std::string_view::npos && e + 1 < n && text[e + 1] == '-') ? 0.0 : HUGE_VAL;
  }
  return negative ? -v : v;
}

namespace {

// -1, 0 or 1 as a is smaller, equal or larger than b.
int Order(std::string_view a, std::string_view b, bool numeric) {
  if (numeric) {
    const double x = GridTextToNumber(a);
    const double y = GridTextToNumber(b);
    return x < y ? -1 : (x > y ? 1 : 0);
  }
  // Compares bytes as unsigned values, so bytes of 128 and above sort after ASCII; when one text
  // is a prefix of the other, the shorter comes first.
  const size_t m = std::min(a.size(), b.size());
  for (size_t k = 0; k < m; ++k) {
    const auto ca = static_cast<unsigned char>(a[k]);
    const auto cb = static_cast<unsigned char>(b[k]);
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

}  // namespace

bool CompareCellText(std::string_view a, std::string_view b, int mode, bool numeric, bool ascending) {
  int o = Order(a, b, numeric);
  // Descending negates the order for modes 0 to 3; mode 4 tests equality, which the sign does not
  // change. For example "2" and "10" in numeric mode 2 give true ascending and false descending.
  if (!ascending && mode != 4) o = -o;
  switch (mode) {
    case 0: return o >= 0;
    case 1: return o <= 0;
    case 2: return o < 0;
    case 3: return o > 0;
    default: return o == 0;
  }
}

void SortGridRows(std::vector<GridRow>& rows, int32_t column, bool ascending, bool numeric, int rowsPerEntry,
                  int keyRowOffset) {
  if (column < 0) return;
  if (rowsPerEntry < 1) rowsPerEntry = 1;
  if (keyRowOffset < 0 || keyRowOffset >= rowsPerEntry) keyRowOffset = 0;
  const size_t per = static_cast<size_t>(rowsPerEntry);
  // Fewer than two entries leave nothing to sort; a count that is not a multiple of the entry size
  // leaves the rows unchanged.
  if (rows.size() < 2 * per || rows.size() % per != 0) return;
  const size_t entries = rows.size() / per;

  struct Entry {
    size_t first;  // index of the entry's first row
    double number;
    const std::string* text;
  };
  static const std::string kEmpty;
  std::vector<Entry> order;
  order.reserve(entries);
  for (size_t e = 0; e < entries; ++e) {
    const GridRow& keyRow = rows[e * per + static_cast<size_t>(keyRowOffset)];
    // A key row too short for the column sorts as an empty text, which is 0 in numeric mode.
    const std::string* key = static_cast<size_t>(column) < keyRow.size() ? &keyRow[static_cast<size_t>(column)] : &kEmpty;
    // The number is computed once per entry, so the sort does not parse texts again on each
    // comparison.
    order.push_back({e * per, numeric ? GridTextToNumber(*key) : 0.0, key});
  }
  // stable_sort keeps entries with equal keys in their previous order.
  std::stable_sort(order.begin(), order.end(), [&](const Entry& x, const Entry& y) {
    int o = numeric ? (x.number < y.number ? -1 : (x.number > y.number ? 1 : 0)) : Order(*x.text, *y.text, false);
    return ascending ? o < 0 : o > 0;
  });
  std::vector<GridRow> sorted;
  sorted.reserve(rows.size());
  for (const Entry& e : order)
    for (size_t k = 0; k < per; ++k) sorted.push_back(std::move(rows[e.first + k]));
  rows = std::move(sorted);
}

}  // namespace om
