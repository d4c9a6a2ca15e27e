#include <gtest/gtest.h>

#include <QHeaderView>
#include <QImage>
#include <QItemSelectionModel>
#include <QTest>

#include "WidgetStringGridOM.h"

using namespace om;

namespace {

// A grid of a header and the given rows of (name, number) texts.
void Fill(TStringGridOM& g, const std::vector<std::pair<std::string, std::string>>& rows) {
  g.SetColCount(2);
  g.SetRowCount(static_cast<int>(rows.size()) + 1);
  g.SetCell(0, 0, "Name");
  g.SetCell(1, 0, "Value");
  for (size_t i = 0; i < rows.size(); ++i) {
    g.SetCell(0, static_cast<int>(i) + 1, rows[i].first);
    g.SetCell(1, static_cast<int>(i) + 1, rows[i].second);
  }
}

std::vector<std::string> ColumnTexts(const TStringGridOM& g, int col) {
  std::vector<std::string> out;
  for (int r = 1; r < g.RowCount(); ++r) out.push_back(g.Cell(col, r));
  return out;
}

// Two entries of two rows each (the figures, then their changes) below the
// header row: Alpha 300 / +5 and Beta 100 / +9.
void FillTwoRowEntries(TStringGridOM& g) {
  g.SetColCount(2);
  g.SetRowCount(5);
  g.SetRowTexts(1, {"Alpha", "300"});
  g.SetRowTexts(2, {"", "+5"});
  g.SetRowTexts(3, {"Beta", "100"});
  g.SetRowTexts(4, {"", "+9"});
}

}  // namespace

TEST(StringGridOM, StartsUnsortedAndResortKeepsRows) {
  TStringGridOM g;
  EXPECT_EQ(g.SortColumn(), -1);
  EXPECT_TRUE(g.SortAscending());
  EXPECT_EQ(g.RowsPerEntry(), 1);
  EXPECT_FALSE(g.IsNumericColumn(0));
  Fill(g, {{"b", "2"}, {"a", "10"}});
  g.Resort();
  EXPECT_EQ(ColumnTexts(g, 0), (std::vector<std::string>{"b", "a"}));
}

TEST(StringGridOM, HeaderClicksSortByButton) {
  TStringGridOM g;
  Fill(g, {{"b", "2"}, {"a", "10"}, {"c", ""}, {"d", "-4"}});
  g.SetNumericColumns({1});
  struct Case {
    int col;
    Qt::MouseButton button;
    std::vector<std::string> names;
  } cases[] = {
      {1, Qt::LeftButton, {"d", "c", "b", "a"}},
      {1, Qt::RightButton, {"a", "b", "c", "d"}},
      {1, Qt::RightButton, {"a", "b", "c", "d"}},  // a second click does not toggle
      {0, Qt::MiddleButton, {"a", "b", "c", "d"}},
      {0, Qt::RightButton, {"d", "c", "b", "a"}},
  };
  for (const auto& c : cases) {
    g.HeaderClicked(c.col, c.button);
    EXPECT_EQ(g.SortColumn(), c.col);
    EXPECT_EQ(g.SortAscending(), c.button != Qt::RightButton);
    EXPECT_EQ(ColumnTexts(g, 0), c.names) << "column " << c.col << " button " << c.button;
  }
  // Refilling keeps the chosen order after Resort.
  Fill(g, {{"x", "1"}, {"z", "3"}, {"y", "2"}});
  g.Resort();
  EXPECT_EQ(ColumnTexts(g, 0), (std::vector<std::string>{"z", "y", "x"}));
}

TEST(StringGridOM, RealMouseOnHeaderSortsAndOnDataRowDoesNot) {
  TStringGridOM g;
  g.resize(300, 200);
  Fill(g, {{"b", "2"}, {"a", "10"}});
  g.SetColWidth(0, 100);
  g.SetColWidth(1, 100);
  g.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
  QHeaderView* h = g.horizontalHeader();
  QTest::mouseClick(h->viewport(), Qt::RightButton, {}, QPoint(50, h->height() / 2));
  EXPECT_EQ(g.SortColumn(), 0);
  EXPECT_FALSE(g.SortAscending());
  EXPECT_EQ(ColumnTexts(g, 0), (std::vector<std::string>{"b", "a"}));
  QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, QPoint(150, 5));
  EXPECT_EQ(g.SortColumn(), 0);
  EXPECT_FALSE(g.SortAscending());
  // A press on the border between the two headers sizes, it does not sort.
  QTest::mousePress(h->viewport(), Qt::LeftButton, {}, QPoint(99, h->height() / 2));
  QTest::mouseRelease(h->viewport(), Qt::LeftButton, {}, QPoint(99, h->height() / 2));
  EXPECT_EQ(g.SortColumn(), 0);
}

TEST(StringGridOM, SortColumnHeaderIsGreyWithWhiteText) {
  TStringGridOM g;
  g.resize(300, 120);
  Fill(g, {{"b", "2"}});
  g.SetColWidth(0, 100);
  g.SetColWidth(1, 100);
  g.SortByColumn(1, true);
  g.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
  QHeaderView* h = g.horizontalHeader();
  const QImage img = h->grab().toImage();
  // Far right of the header cell of column 1 is grey; column 0's header is not.
  EXPECT_EQ(QColor(img.pixel(190, h->height() / 2)), QColor(128, 128, 128));
  EXPECT_NE(QColor(img.pixel(90, h->height() / 2)), QColor(128, 128, 128));
  bool white = false;
  for (int x = 100; x < 140 && !white; ++x)
    for (int y = 0; y < h->height() && !white; ++y) white = QColor(img.pixel(x, y)) == QColor(255, 255, 255);
  EXPECT_TRUE(white);
  // Moving the sort to column 0 repaints column 1 normally.
  g.SortByColumn(0, true);
  const QImage img2 = h->grab().toImage();
  EXPECT_NE(QColor(img2.pixel(190, h->height() / 2)), QColor(128, 128, 128));
  EXPECT_EQ(QColor(img2.pixel(90, h->height() / 2)), QColor(128, 128, 128));
}

TEST(StringGridOM, TwoRowsPerEntry) {
  TStringGridOM g;
  FillTwoRowEntries(g);
  g.SetNumericColumns({1});
  g.SetRowsPerEntry(true, 1);
  g.SortByColumn(1, false);  // by the change rows
  EXPECT_EQ(ColumnTexts(g, 0), (std::vector<std::string>{"Beta", "", "Alpha", ""}));
  EXPECT_EQ(ColumnTexts(g, 1), (std::vector<std::string>{"100", "+9", "300", "+5"}));
}

// What the player selected stays selected through a sort, wherever its row
// goes: a whole row, and the cells of a two-row entry.
TEST(StringGridOM, SelectionGoesWithItsRowsWhenSorted) {
  TStringGridOM g;
  g.SetRowSelect(true);
  Fill(g, {{"c", "1"}, {"a", "3"}, {"b", "2"}});
  g.SetRow(1);  // "c"
  g.SortByColumn(0, true);
  EXPECT_EQ(ColumnTexts(g, 0), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(g.Row(), 3);
  ASSERT_EQ(g.selectionModel()->selectedRows().size(), 1);
  EXPECT_EQ(g.selectionModel()->selectedRows().front().row(), 2);
  g.SortByColumn(1, false);
  EXPECT_EQ(g.Cell(0, g.Row()), "c");

  TStringGridOM pairs;
  FillTwoRowEntries(pairs);
  pairs.SetRowsPerEntry(true, 0);
  QAbstractItemModel* m = pairs.model();
  pairs.selectionModel()->select(QItemSelection(m->index(0, 1), m->index(1, 1)), QItemSelectionModel::ClearAndSelect);
  pairs.SetNumericColumns({1});
  pairs.SortByColumn(1, true);  // Alpha's entry goes below Beta's
  EXPECT_EQ(ColumnTexts(pairs, 0), (std::vector<std::string>{"Beta", "", "Alpha", ""}));
  QModelIndexList selected = pairs.selectionModel()->selectedIndexes();
  std::sort(selected.begin(), selected.end());
  ASSERT_EQ(selected.size(), 2);
  EXPECT_EQ(selected[0], m->index(2, 1));
  EXPECT_EQ(selected[1], m->index(3, 1));

  // Nothing selected: a sort selects nothing.
  pairs.clearSelection();
  pairs.SortByColumn(0, true);
  EXPECT_TRUE(pairs.selectionModel()->selectedIndexes().isEmpty());
}

TEST(StringGridOM, FindRowAndCellBounds) {
  TStringGridOM g;
  g.SetColCount(1);
  g.SetRowCount(301);
  g.SetCell(0, 0, "Name");
  for (int r = 1; r <= 300; ++r) g.SetCell(0, r, "P" + std::to_string(r));
  EXPECT_EQ(g.FindRow(0, "Name"), 0);
  EXPECT_EQ(g.FindRow(0, "P300"), 300);
  EXPECT_EQ(g.FindRow(0, "p300"), -1);
  EXPECT_EQ(g.FindRow(0, "P30 "), -1);
  EXPECT_EQ(g.FindRow(5, "P1"), -1);
  // Outside the grid: reads empty, writes ignored.
  g.SetCell(3, 3, "x");
  g.SetCell(0, 400, "x");
  EXPECT_EQ(g.Cell(3, 3), "");
  EXPECT_EQ(g.Cell(0, 400), "");
  // The selected row goes with its texts when the rows are sorted.
  g.SetRow(5);
  g.SortByColumn(0, false);
  EXPECT_EQ(g.Cell(0, g.Row()), "P5");
  g.SetRowCount(1);
  EXPECT_EQ(g.RowCount(), 1);
  g.Resort();
  EXPECT_EQ(g.Cell(0, 0), "Name");
}
