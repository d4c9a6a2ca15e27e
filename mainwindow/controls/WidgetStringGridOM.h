// The table every window of Orrimap uses: a grid of texts whose row 0 is the
// header. A click on a header cell sorts the data rows by that column (left or
// middle button ascending, right button descending); the header of the sort
// column is drawn grey with white text. Windows fill the cells, then call
// Resort() so the order the player chose survives a refill.
//
// Cells hold 8-bit text like the reports (shown as Latin-1). Grid rows count
// from 0 (the header); the view's model row r is grid row r + 1.
#pragma once

#include <QTableView>

#include <bitset>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace om {

class StringGridModelOM;

class TStringGridOM : public QTableView {
  Q_OBJECT
 public:
  explicit TStringGridOM(QWidget* parent = nullptr);
  ~TStringGridOM() override;

  // Size of the grid, the header row included (at least 1 row).
  int RowCount() const;
  void SetRowCount(int rows);
  int ColCount() const;
  void SetColCount(int cols);

  // Texts; cells outside the grid read as empty and ignore writes.
  const std::string& Cell(int col, int row) const;
  void SetCell(int col, int row, const std::string& text);
  // Fills a whole row (missing cells become empty).
  void SetRowTexts(int row, const std::vector<std::string>& texts);

  // The width a column is laid out with; the grid widens it whenever its
  // header or one of its texts needs more room in the font in use.
  void SetColWidth(int col, int width);
  int ColWidth(int col) const;
  // Widens every column narrower than its header or its texts (never below
  // the width set). Runs by itself after cells change and after Resort().
  void FitColumnsToTexts();
  void SetDefaultRowHeight(int height);
  // Rows selected whole (the tables' usual mode) or single cells.
  void SetRowSelect(bool wholeRows);

  // The grid row of the current cell (1..RowCount()-1), or -1 when there is none.
  int Row() const;
  void SetRow(int row);

  // Sorting. Column -1 means unsorted.
  void SortByColumn(int32_t Col, bool Ascending);
  void Resort();
  void SetNumericColumns(std::initializer_list<int> Cols);
  void SetNumericColumns(const std::vector<int>& Cols);
  void SetRowsPerEntry(bool TwoRows, uint8_t KeyRowOffset);
  // First row from 0 (the header included) whose cell in Col equals Text exactly; -1 when none.
  int32_t FindRow(int Col, const std::string& Text) const;

  int32_t SortColumn() const { return FSortColumn; }
  bool SortAscending() const { return FSortAscending; }
  bool IsNumericColumn(int col) const { return col >= 0 && col < 256 && FNumericColumns.test(static_cast<size_t>(col)); }
  int RowsPerEntry() const { return FRowsPerEntry; }
  int KeyRowOffset() const { return FKeyRowOffset; }

  // The header click as the grid handles it (also used by tests).
  void HeaderClicked(int col, Qt::MouseButton button);

 signals:
  // The rows were put in a new order (after SortByColumn or Resort).
  void Sorted();

 private:
  int NeededWidth(int col) const;
  void ScheduleFit();

  StringGridModelOM* model_;
  std::vector<int> designWidths_;  // per column, -1 where none was set
  bool fitPending_ = false;
  int32_t FSortColumn = -1;
  bool FSortAscending = true;
  std::bitset<256> FNumericColumns;
  uint8_t FRowsPerEntry = 1;
  uint8_t FKeyRowOffset = 0;
};

}  // namespace om
