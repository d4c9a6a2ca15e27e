// Row ordering of the sortable grid: how a cell text compares, and the sort
// of a grid's data rows by one column. Plain C++ so every rule is testable
// without a window.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace om {

// The number a cell text counts as when its column sorts as numbers: leading
// blanks skipped, then sign, digits, decimal point with fraction digits and an
// exponent. An empty text is 0. A text that breaks this form counts as all the
// digits read before the offending character taken as one whole number
// ("12.50 / 13" is 1250, "-3x" is 3, "abc" is 0).
double GridTextToNumber(std::string_view text);

// The comparison of two key texts. Mode 0: A >= B, 1: A <= B, 2: A < B,
// 3: A > B, 4: A = B (ascending); descending swaps the first four.
bool CompareCellText(std::string_view a, std::string_view b, int mode, bool numeric, bool ascending);

// One grid row: its cell texts, column 0 first.
using GridRow = std::vector<std::string>;

// Sorts the data rows of a grid (the header row is not part of `rows`) by the
// texts of column `column`, in entries of `rowsPerEntry` (1 or 2) rows whose
// key sits in row `keyRowOffset` of the entry. Whole entries move and keep the
// order of their rows; entries with equal keys keep their order (stable).
// A row count that is not a whole number of entries leaves the rows as they are,
// and so does a column below 0.
void SortGridRows(std::vector<GridRow>& rows, int32_t column, bool ascending, bool numeric, int rowsPerEntry,
                  int keyRowOffset);

}  // namespace om
