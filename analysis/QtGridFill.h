// Setting up and refilling the analysis windows' tables.
#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include <QString>

#include "WidgetStringGridOM.h"

namespace om {

// Whole-row selection, the header texts, the first sort and the numeric columns.
template <size_t N>
void SetUpGrid(TStringGridOM* g, const std::array<const char*, N>& headers, int sortColumn, bool ascending,
               std::initializer_list<int> numeric) {
  g->SetColCount(static_cast<int>(N));
  g->SetRowCount(2);
  g->SetRowSelect(true);
  g->SetDefaultRowHeight(18);
  // Each column at least as wide as its header.
  for (size_t c = 0; c < N; ++c) {
    g->SetCell(static_cast<int>(c), 0, headers[c]);
    const int header = g->fontMetrics().horizontalAdvance(QString::fromLatin1(headers[c])) + 14;
    if (header > g->ColWidth(static_cast<int>(c))) g->SetColWidth(static_cast<int>(c), header);
  }
  g->SetNumericColumns(numeric);
  g->SortByColumn(sortColumn, ascending);
}

// Writes the rows below the header (one empty row when there are none) in
// the order given.
template <size_t N>
void WriteGridRows(TStringGridOM* g, const std::vector<std::array<std::string, N>>& rows) {
  g->clearSelection();
  g->SetRowCount(std::max<int>(2, static_cast<int>(rows.size()) + 1));
  if (rows.empty()) g->SetRowTexts(1, {});
  for (size_t i = 0; i < rows.size(); ++i)
    g->SetRowTexts(static_cast<int>(i) + 1, std::vector<std::string>(rows[i].begin(), rows[i].end()));
}

// Writes the rows and sorts them as the player last chose.
template <size_t N>
void FillGridRows(TStringGridOM* g, const std::vector<std::array<std::string, N>>& rows) {
  WriteGridRows(g, rows);
  g->Resort();
}

}  // namespace om
