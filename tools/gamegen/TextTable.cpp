/*
 * Lays out report tables as text: rows are held until AppendTo measures each column's widest
 * entry, header included, then pads every header and cell to that width.
 */
#include "TextTable.h"

#include <algorithm>

namespace om::gamegen {

TextTable::TextTable(std::vector<std::string> headers, std::vector<bool> rightAligned)
    : headers_(std::move(headers)), right_(std::move(rightAligned)) {
  // Missing alignment flags become left-aligned and extra ones are dropped.
  right_.resize(headers_.size(), false);
}

void TextTable::AddRow(std::vector<std::string> cells) {
  // Short rows get empty cells and long rows are cut, so AppendTo can index every column of every
  // row.
  cells.resize(headers_.size());
  rows_.push_back(std::move(cells));
}

void TextTable::AppendTo(std::string& out) const {
  const size_t n = headers_.size();
  std::vector<size_t> width(n, 0);
  for (size_t c = 0; c < n; ++c) {
    width[c] = headers_[c].size();
    for (const auto& row : rows_) width[c] = std::max(width[c], row[c].size());
  }
  for (size_t c = 0; c < n; ++c) {
    const std::string& h = headers_[c];
    // The odd blank goes before the header: width 7 with header Name gives (3+1)/2 = 2 blanks
    // before and 7-4-2+1 = 2 after, one of them the column's separator.
    size_t lead = c == 0 ? 0 : (width[c] - h.size() + 1) / 2;
    out.append(lead, ' ');
    out += h;
    out.append(width[c] - h.size() - lead + 1, ' ');
  }
  out += "\r\n";
  for (const auto& row : rows_) {
    for (size_t c = 0; c < n; ++c) {
      const std::string& cell = row[c];
      size_t pad = width[c] - cell.size();
      if (right_[c]) out.append(pad, ' ');
      out += cell;
      if (!right_[c]) out.append(pad, ' ');
      out += ' ';
    }
    out += "\r\n";
  }
}

}  // namespace om::gamegen
