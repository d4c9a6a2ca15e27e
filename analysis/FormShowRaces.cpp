/*
 * Builds the races window: a checkbox above a grid that holds, for each race from RaceTableRows, a
 * value row followed by a change row. A show started by the program runs FormShow, which refills
 * and resorts the grid, and a click on any row selects both rows of that race. Every fill, sort,
 * click and close calls RepaintMap, so the map host, when set, redraws from IsShownForMap and
 * SelectedRace. Grid rows count from 1 below the header, one more than the model's row index,
 * hence the -1 and +1 offsets.
 */
#include "FormShowRaces.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QItemSelectionModel>
#include <QShowEvent>
#include <QVBoxLayout>

#include "AnalysisMapHost.h"
#include "HelpSystem.h"
#include "MessageBoxes.h"
#include "QtGridFill.h"
#include "QtPopupMenuOM.h"
#include "RaceTables.h"
#include "WidgetStringGridOM.h"
#include "WindowPlacement.h"

namespace om {

TFormShowRaces::TFormShowRaces(TurnData& turn, QWidget* parent)
    : QWidget(parent, Qt::Window), t_(turn), boxes_(&DefaultMessageBoxes()) {
  setObjectName(QStringLiteral("FormShowRaces"));
  setWindowTitle(QStringLiteral("Show Races"));
  StayAboveOwner(this);
  SetHelpContext(this, 330);
  resize(760, 420);

  CheckBoxSortDifferences = new QCheckBox(QStringLiteral("sort by difference"));
  CheckBoxSortDifferences->setObjectName(QStringLiteral("CheckBoxSortDifferences"));
  StringGrid = new TStringGridOM;
  StringGrid->setObjectName(QStringLiteral("StringGrid"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->addWidget(CheckBoxSortDifferences);
  layout->addWidget(StringGrid, 1);

  SetUpGrid(StringGrid, RaceHeaders, 9, false, {1, 2, 3, 4, 5, 6, 7, 9});
  StringGrid->SetColWidth(0, 100);
  for (int c = 1; c < RaceColumns; ++c) StringGrid->SetColWidth(c, 70);
  // Rows stay together in pairs when sorting; the second argument is 0 here and becomes 1 while
  // "sort by difference" is checked.
  StringGrid->SetRowsPerEntry(true, 0);
  new TPopupMenuOM(t_, StringGrid, PopupKindRace, 0, 20);  // orders about the selected race

  connect(CheckBoxSortDifferences, &QCheckBox::clicked, this,
          [this] { RunGuarded(this, *boxes_, [this] { CheckBoxSortDifferencesClick(); }); });
  // A new order leaves the selection on its rows: the map follows the race now there.
  connect(StringGrid, &TStringGridOM::Sorted, this, [this] { RepaintMap(); });
  connect(StringGrid, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
    RunGuarded(this, *boxes_, [&] { StringGridClick(i.row() + 1); });
  });
}

void TFormShowRaces::setMessageBoxes(MessageBoxes* boxes) { boxes_ = boxes ? boxes : &DefaultMessageBoxes(); }

void TFormShowRaces::ShowRaces() { ShowCentred(this); }

void TFormShowRaces::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Spontaneous show events come from the window system, such as a restore after minimising, and
  // leave the table as it is.
  if (event->spontaneous()) return;
  RunGuarded(this, *boxes_, [&] { FormShow(); });
  // Opened wide enough for every column, the sort column included.
  WidenForContent(this, StringGrid, ColumnsWidth(StringGrid));
}

void TFormShowRaces::closeEvent(QCloseEvent* event) {
  opener_.WindowClosed();
  // The flag is cleared before the repaint so that the map drops its race mark.
  shownForMap_ = false;
  RepaintMap();
  QWidget::closeEvent(event);
}

void TFormShowRaces::FormShow() {
  StringGrid->clearSelection();
  opener_.WindowShown();
  shownForMap_ = true;
  const std::vector<RaceRows> rows = RaceTableRows(t_);
  // Header plus two rows per race, with at least 3: four races give 9 rows, and no races give 3
  // rows whose rows 1 and 2 are blanked so no old text stays.
  StringGrid->SetRowCount(std::max<int>(3, static_cast<int>(rows.size()) * 2 + 1));
  StringGrid->SetRowTexts(1, {});
  StringGrid->SetRowTexts(2, {});
  for (size_t i = 0; i < rows.size(); ++i) {
    // Race i takes rows 2i+1 and 2i+2, so race 2 fills rows 5 and 6.
    const int r = static_cast<int>(i) * 2 + 1;
    StringGrid->SetRowTexts(r, std::vector<std::string>(rows[i].values.begin(), rows[i].values.end()));
    StringGrid->SetRowTexts(r + 1, std::vector<std::string>(rows[i].changes.begin(), rows[i].changes.end()));
  }
  StringGrid->Resort();
  RepaintMap();  // the selection is gone
}

void TFormShowRaces::CheckBoxSortDifferencesClick() {
  StringGrid->SetRowsPerEntry(true, CheckBoxSortDifferences->isChecked() ? 1 : 0);
}

void TFormShowRaces::StringGridClick(int Row) {
  if (Row < 1 || Row >= StringGrid->RowCount()) return;
  // Odd rows are value rows: clicking row 6 gives top 5 and bottom 6, and so does row 5. The
  // bottom is clamped to the last row, and the selection runs from column 1, leaving out the name
  // column.
  const int top = Row % 2 == 1 ? Row : Row - 1;
  const int bottom = std::min(top + 1, StringGrid->RowCount() - 1);
  QAbstractItemModel* m = StringGrid->model();
  StringGrid->selectionModel()->select(QItemSelection(m->index(top - 1, 1), m->index(bottom - 1, RaceColumns - 1)),
                                       QItemSelectionModel::ClearAndSelect);
  RepaintMap();
}

// The smallest selected row is the race's value row, and column 0 of that row holds the name. The
// result is false, with Name untouched, when nothing is selected.
bool TFormShowRaces::SelectedRace(std::string& Name) const {
  int top = -1;
  for (const QModelIndex& i : StringGrid->selectionModel()->selectedIndexes())
    if (top < 0 || i.row() + 1 < top) top = i.row() + 1;
  if (top < 0) return false;
  Name = StringGrid->Cell(0, top);
  return true;
}

void TFormShowRaces::RepaintMap() {
  if (map_) map_->RepaintMap();
}

}  // namespace om
