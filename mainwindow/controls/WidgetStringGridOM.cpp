/*
 * Backs a sortable table of 8-bit texts. A private table model keeps every row as strings: grid
 * row 0 is the horizontal header, and grid row r is the view's model row r - 1. The widget passes
 * size and cell calls to the model and, after edits, widens columns to fit their texts on a
 * zero-delay timer. A custom header turns presses into sorts. The model sorts its data rows and
 * returns where each old row went, so the widget can carry the selection and current cell along;
 * the sort column and direction are kept so Resort can apply them again after a refill.
 */
#include "WidgetStringGridOM.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <string>

#include "GridSort.h"

namespace om {

// The grid's texts: row 0 is the header, the others are the model's rows.
class StringGridModelOM : public QAbstractTableModel {
 public:
  // Starts with a header and one data row, each 5 cells wide, matching cols_.
  explicit StringGridModelOM(QObject* parent) : QAbstractTableModel(parent), rows_(2, GridRow(5)) {}

  int rowCount(const QModelIndex& parent = QModelIndex()) const override {
    // The header row is not a model row; SetRowCount keeps at least one stored row, so this never
    // goes below 0.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size()) - 1;
  }
  int columnCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : cols_; }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || role != Qt::DisplayRole) return {};
    return QString::fromLatin1(Cell(index.column(), index.row() + 1));
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal) return {};
    if (role == Qt::DisplayRole) return QString::fromLatin1(Cell(section, 0));
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
  }

  const std::string& Cell(int col, int row) const {
    static const std::string kEmpty;
    // Out-of-range reads return a reference to one static empty string, so callers can always hold
    // the result; Cell(7, 0) on a 5-column grid gives "".
    if (row < 0 || col < 0 || static_cast<size_t>(row) >= rows_.size() || col >= cols_) return kEmpty;
    return rows_[static_cast<size_t>(row)][static_cast<size_t>(col)];
  }
  void SetCell(int col, int row, const std::string& text) {
    if (row < 0 || col < 0 || static_cast<size_t>(row) >= rows_.size() || col >= cols_) return;
    std::string& cell = rows_[static_cast<size_t>(row)][static_cast<size_t>(col)];
    // Rewriting the same text emits nothing, so refills of unchanged cells cause no repaint.
    if (cell == text) return;
    cell = text;
    if (row == 0) emit headerDataChanged(Qt::Horizontal, col, col);
    else emit dataChanged(index(row - 1, col), index(row - 1, col), {Qt::DisplayRole});
  }

  int RowCount() const { return static_cast<int>(rows_.size()); }
  void SetRowCount(int n) {
    // The header row can never be removed, so 0 or a negative count becomes 1.
    n = std::max(n, 1);
    const int old = RowCount();
    if (n > old) {
      // Model rows are grid rows minus one: growing from 3 to 6 grid rows inserts model rows 2..4.
      beginInsertRows(QModelIndex(), old - 1, n - 2);
      rows_.resize(static_cast<size_t>(n), GridRow(static_cast<size_t>(cols_)));
      endInsertRows();
    } else if (n < old) {
      // Shrinking from 6 to 3 grid rows removes model rows 2..4; shrinking to 1 removes every data
      // row.
      beginRemoveRows(QModelIndex(), n - 1, old - 2);
      rows_.resize(static_cast<size_t>(n));
      endRemoveRows();
    }
  }
  int ColCount() const { return cols_; }
  void SetColCount(int n) {
    n = std::max(n, 0);
    if (n > cols_) {
      beginInsertColumns(QModelIndex(), cols_, n - 1);
      // cols_ is updated between begin and end, so the view sees the new count only inside the
      // insert notification.
      cols_ = n;
      for (auto& r : rows_) r.resize(static_cast<size_t>(n));
      endInsertColumns();
    } else if (n < cols_) {
      beginRemoveColumns(QModelIndex(), n, cols_ - 1);
      cols_ = n;
      for (auto& r : rows_) r.resize(static_cast<size_t>(n));
      endRemoveColumns();
    }
  }

  // Sorts the data rows. Returns where each model row went (its new model row),
  // so that the grid's selection can go with its rows.
  std::vector<int> Sort(int32_t col, bool ascending, bool numeric, int perEntry, int keyOffset) {
    std::vector<int> moved;
    // With only the header there is nothing to sort, and the returned map stays empty.
    if (rows_.size() < 2) return moved;
    // Only the data rows are moved out; the header stays at rows_[0].
    std::vector<GridRow> data(std::make_move_iterator(rows_.begin() + 1), std::make_move_iterator(rows_.end()));
    // Each row carries its old place in one cell past the last column while it is sorted.
    for (size_t i = 0; i < data.size(); ++i) data[i].push_back(std::to_string(i));
    // A column past the last one sorts by nothing (not by that cell).
    SortGridRows(data, col < cols_ ? col : -1, ascending, numeric, perEntry, keyOffset);
    // moved[old] = new. If old row 2 ends up first, moved[2] = 0.
    moved.assign(data.size(), 0);
    for (size_t i = 0; i < data.size(); ++i) {
      moved[static_cast<size_t>(std::stoul(data[i].back()))] = static_cast<int>(i);
      // The index cell is removed again, so rows return to cols_ cells.
      data[i].pop_back();
    }
    std::move(data.begin(), data.end(), rows_.begin() + 1);
    // Every data cell is marked changed, because any row may have moved.
    if (rowCount() > 0 && cols_ > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, cols_ - 1), {Qt::DisplayRole});
    return moved;
  }

 private:
  int cols_ = 5;
  std::vector<GridRow> rows_;
};

namespace {

// The header row: paints the sort column inverted and sorts on a click.
class HeaderOM : public QHeaderView {
 public:
  explicit HeaderOM(TStringGridOM* grid) : QHeaderView(Qt::Horizontal, grid), grid_(grid) {
    // The base class's click handling is turned off; presses are handled in mousePressEvent below.
    setSectionsClickable(false);
    setHighlightSections(false);
    setSectionResizeMode(QHeaderView::Interactive);
  }

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override {
    // The normal section is drawn first. For the sort column, an opaque grey fill then covers it
    // and the title is redrawn in white, clipped to the section.
    QHeaderView::paintSection(painter, rect, logicalIndex);
    if (logicalIndex != grid_->SortColumn()) return;
    painter->save();
    painter->setClipRect(rect);
    painter->setOpacity(1.0);
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(128, 128, 128));
    painter->drawRect(rect);
    painter->setPen(QColor(255, 255, 255));
    const QString text = model() ? model()->headerData(logicalIndex, Qt::Horizontal).toString() : QString();
    const int h = painter->fontMetrics().height();
    // The text is inset 2 px and centred vertically by the font height.
    painter->drawText(QRect(rect.left() + 2, rect.top() + (rect.height() - h) / 2, rect.width() - 2, h),
                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    painter->restore();
  }

  void mousePressEvent(QMouseEvent* e) override {
    // The base class sees the press first, so dragging a section border still resizes.
    QHeaderView::mousePressEvent(e);
    const int x = e->position().toPoint().x();
    const int col = logicalIndexAt(x);
    if (col < 0) return;
    // A press on the border between two headers sizes the column; it does not sort.
    const int left = sectionViewportPosition(col);
    const int right = left + sectionSize(col);
    constexpr int kGrip = 3;
    // Within 3 px of a column's left edge the press is on the previous column's border. Column 0
    // has no border there: with left = 0, a press at x = 1 sorts column 0.
    if (x - left < kGrip && col > 0) return;
    if (right - x <= kGrip) return;
    // Every button is passed on; HeaderClicked picks the direction.
    grid_->HeaderClicked(col, e->button());
  }

 private:
  TStringGridOM* grid_;
};

}  // namespace

// The model is parented to the grid, so Qt's object tree deletes it with the grid.
TStringGridOM::TStringGridOM(QWidget* parent) : QTableView(parent), model_(new StringGridModelOM(this)) {
  setHorizontalHeader(new HeaderOM(this));
  setModel(model_);
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // With fixed-size rows and a minimum of 1, SetDefaultRowHeight can set rows smaller than the
  // style's usual minimum.
  verticalHeader()->setMinimumSectionSize(1);
  SetDefaultRowHeight(24);
  horizontalHeader()->setDefaultSectionSize(64);
  horizontalHeader()->setStretchLastSection(false);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setWordWrap(false);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
}

TStringGridOM::~TStringGridOM() = default;

int TStringGridOM::RowCount() const { return model_->RowCount(); }
void TStringGridOM::SetRowCount(int rows) { model_->SetRowCount(rows); }
int TStringGridOM::ColCount() const { return model_->ColCount(); }
void TStringGridOM::SetColCount(int cols) { model_->SetColCount(cols); }

const std::string& TStringGridOM::Cell(int col, int row) const { return model_->Cell(col, row); }
void TStringGridOM::SetCell(int col, int row, const std::string& text) {
  model_->SetCell(col, row, text);
  // Each write only schedules a fit, so filling many cells in a row costs one fit pass.
  ScheduleFit();
}
void TStringGridOM::SetRowTexts(int row, const std::vector<std::string>& texts) {
  for (int c = 0; c < ColCount(); ++c)
    SetCell(c, row, static_cast<size_t>(c) < texts.size() ? texts[static_cast<size_t>(c)] : std::string());
}

void TStringGridOM::SetColWidth(int col, int width) {
  if (col < 0 || col >= ColCount()) return;
  // Design widths grow on demand, with -1 marking columns that were never set.
  if (designWidths_.size() < static_cast<size_t>(ColCount())) designWidths_.resize(static_cast<size_t>(ColCount()), -1);
  designWidths_[static_cast<size_t>(col)] = width;
  // A positive width is raised to what the texts need. A width of 0 is applied as it stands and is
  // remembered, so later fits leave that column alone.
  horizontalHeader()->resizeSection(col, width > 0 ? std::max(width, NeededWidth(col)) : width);
}

int TStringGridOM::NeededWidth(int col) const {
  // Room for the cell's margins and the focus frame on both sides.
  const int padding = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 8;
  const QFontMetrics header = horizontalHeader()->fontMetrics();
  const QFontMetrics cells = fontMetrics();
  int needed = 0;
  for (int row = 0; row < RowCount(); ++row) {
    const std::string& text = Cell(col, row);
    if (text.empty()) continue;
    const QString shown = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    // Row 0 is measured in the header's font and the other rows in the cells' font.
    needed = std::max(needed, (row == 0 ? header : cells).horizontalAdvance(shown) + padding);
  }
  return needed;
}

void TStringGridOM::FitColumnsToTexts() {
  // The flag is cleared first, so a timer already queued by ScheduleFit does nothing after a
  // direct call such as the one in Resort.
  fitPending_ = false;
  for (int col = 0; col < ColCount(); ++col) {
    const int design = static_cast<size_t>(col) < designWidths_.size() ? designWidths_[static_cast<size_t>(col)] : -1;
    if (design == 0 || isColumnHidden(col)) continue;  // a column hidden on purpose stays so
    const int needed = NeededWidth(col);
    // Columns are only ever widened, never narrowed.
    if (ColWidth(col) < needed) horizontalHeader()->resizeSection(col, needed);
  }
}

void TStringGridOM::ScheduleFit() {
  if (fitPending_) return;
  fitPending_ = true;
  // The context object drops the timer call if the grid is destroyed first.
  QTimer::singleShot(0, this, [this] {
    if (fitPending_) FitColumnsToTexts();
  });
}
int TStringGridOM::ColWidth(int col) const { return horizontalHeader()->sectionSize(col); }

void TStringGridOM::SetDefaultRowHeight(int height) {
  verticalHeader()->setDefaultSectionSize(height);
  // The header is kept at least 4 px taller than the font.
  horizontalHeader()->setFixedHeight(std::max(height, fontMetrics().height() + 4));
}

void TStringGridOM::SetRowSelect(bool wholeRows) {
  setSelectionBehavior(wholeRows ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
}

int TStringGridOM::Row() const {
  const QModelIndex i = currentIndex();
  return i.isValid() ? i.row() + 1 : -1;
}

void TStringGridOM::SetRow(int row) {
  // Only data rows are accepted. The current column is kept, or 0 when nothing is current.
  if (row < 1 || row >= RowCount()) return;
  const int col = std::max(currentIndex().column(), 0);
  setCurrentIndex(model_->index(row - 1, col));
}

void TStringGridOM::SortByColumn(int32_t Col, bool Ascending) {
  // The column is stored even when it is -1, so Resort repeats the unsorted state and the header's
  // grey marker goes away.
  FSortColumn = Col;
  FSortAscending = Ascending;
  if (Col >= 0) {
    // The selected cells and the current one go with their rows: the player
    // keeps what he chose, not the row number it stood at.
    QItemSelectionModel* selection = selectionModel();
    // The selection is taken before sorting, because the sort moves rows under the model indexes.
    const QModelIndexList selected = selection ? selection->selectedIndexes() : QModelIndexList();
    const QModelIndex current = currentIndex();
    const std::vector<int> moved = model_->Sort(Col, Ascending, IsNumericColumn(Col), FRowsPerEntry, FKeyRowOffset);
    auto movedIndex = [&](const QModelIndex& i) {
      const size_t r = static_cast<size_t>(i.row());
      // Indexes outside the map are kept unchanged.
      return r < moved.size() ? model_->index(moved[r], i.column()) : i;
    };
    if (selection && !moved.empty() && (current.isValid() || !selected.isEmpty())) {
      QItemSelection again;
      for (const QModelIndex& i : selected) again.select(movedIndex(i), movedIndex(i));
      // NoUpdate moves the current cell without touching the selection; ClearAndSelect then
      // replaces the selection with the moved cells.
      if (current.isValid()) selection->setCurrentIndex(movedIndex(current), QItemSelectionModel::NoUpdate);
      selection->select(again, QItemSelectionModel::ClearAndSelect);
    }
    emit Sorted();
  }
  // The header is repainted so the inverted section follows the new sort column.
  horizontalHeader()->viewport()->update();
  viewport()->update();
}

void TStringGridOM::Resort() {
  SortByColumn(FSortColumn, FSortAscending);
  // Fits at once rather than waiting for the timer.
  FitColumnsToTexts();
}

void TStringGridOM::SetNumericColumns(std::initializer_list<int> Cols) { SetNumericColumns(std::vector<int>(Cols)); }

void TStringGridOM::SetNumericColumns(const std::vector<int>& Cols) {
  FNumericColumns.reset();
  for (int c : Cols)
    if (c >= 0 && c < 256) FNumericColumns.set(static_cast<size_t>(c));
}

void TStringGridOM::SetRowsPerEntry(bool TwoRows, uint8_t KeyRowOffset) {
  FRowsPerEntry = TwoRows ? 2 : 1;
  // The offset must be below the rows per entry; with one row per entry, an offset of 1 becomes 0.
  FKeyRowOffset = KeyRowOffset < FRowsPerEntry ? KeyRowOffset : 0;
  Resort();
}

int32_t TStringGridOM::FindRow(int Col, const std::string& Text) const {
  if (Col < 0 || Col >= ColCount()) return -1;
  // The header row 0 is searched too.
  for (int r = 0; r < RowCount(); ++r)
    if (Cell(Col, r) == Text) return r;
  return -1;
}

void TStringGridOM::HeaderClicked(int col, Qt::MouseButton button) {
  if (col < 0 || col >= ColCount()) return;
  // A right press sorts descending; any other button sorts ascending.
  SortByColumn(col, button != Qt::RightButton);
}

}  // namespace om
