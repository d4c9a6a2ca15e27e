/*
 * A window listing the planets of one race, chosen in a combo box, in a sortable string grid with
 * a planet order menu. Each show made by the program runs FormShow, which fills the combo with the
 * owner choices, picks the own race, writes that race's rows and sorts them. Choosing another race
 * rewrites the rows without sorting. A click on a row asks the map host, when one is set, to
 * select the planet named in column 0. The opener button is marked open on show and closed on
 * close.
 */
#include "FormYourPlanets.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QShowEvent>
#include <QVBoxLayout>

#include "AnalysisMapHost.h"
#include "HelpSystem.h"
#include "MessageBoxes.h"
#include "QtGridFill.h"
#include "QtPopupMenuOM.h"
#include "QtTextLines.h"
#include "RaceTables.h"
#include "WidgetStringGridOM.h"
#include "WindowPlacement.h"

namespace om {

TFormYourPlanets::TFormYourPlanets(TurnData& turn, QWidget* parent)
    : QWidget(parent, Qt::Window), t_(turn), boxes_(&DefaultMessageBoxes()) {
  setObjectName(QStringLiteral("FormYourPlanets"));
  setWindowTitle(QStringLiteral("Show Planets"));
  StayAboveOwner(this);
  SetHelpContext(this, 340);
  resize(900, 420);

  auto* top = new QWidget;
  auto* tl = new QHBoxLayout(top);
  tl->setContentsMargins(4, 2, 4, 2);
  tl->addWidget(new QLabel(QStringLiteral("Race:")));
  ComboBoxRace = new QComboBox;
  ComboBoxRace->setObjectName(QStringLiteral("ComboBoxRace"));
  ComboBoxRace->setMinimumWidth(160);
  tl->addWidget(ComboBoxRace);
  tl->addStretch(1);
  StringGrid = new TStringGridOM;
  StringGrid->setObjectName(QStringLiteral("StringGrid"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->addWidget(top);
  layout->addWidget(StringGrid, 1);

  SetUpGrid(StringGrid, PlanetHeaders, 0, true, {1, 2, 3, 4, 6, 7, 8, 12});
  // A width of 0, here column 5, skips SetColWidth, so that column keeps the width SetUpGrid gave
  // it.
  const int widths[PlanetTableColumns] = {100, 46, 56, 46, 56, 0, 40, 40, 40, 106, 78, 82, 34};
  for (int c = 0; c < PlanetTableColumns; ++c)
    if (widths[c] > 0) StringGrid->SetColWidth(c, widths[c]);
  new TPopupMenuOM(t_, StringGrid, PopupKindPlanet, 0, 20);  // orders about the selected planet

  // activated fires only on a user's choice, not on setCurrentIndex, so FormShow's own selection
  // does not fill the grid a second time.
  connect(ComboBoxRace, &QComboBox::activated, this,
          [this] { RunGuarded(this, *boxes_, [this] { ComboBoxRaceChange(); }); });
  connect(StringGrid, &QAbstractItemView::clicked, this,
          [this] { RunGuarded(this, *boxes_, [this] { StringGridClick(); }); });
}

void TFormYourPlanets::setMessageBoxes(MessageBoxes* boxes) { boxes_ = boxes ? boxes : &DefaultMessageBoxes(); }

void TFormYourPlanets::ShowPlanets() { ShowCentred(this); }

void TFormYourPlanets::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Spontaneous show events come from the window system and do not refill or widen the window.
  if (event->spontaneous()) return;
  RunGuarded(this, *boxes_, [&] { FormShow(); });
  // Opened wide enough for every column, the sort column included.
  WidenForContent(this, StringGrid, ColumnsWidth(StringGrid));
}

void TFormYourPlanets::closeEvent(QCloseEvent* event) {
  opener_.WindowClosed();
  QWidget::closeEvent(event);
}

void TFormYourPlanets::FormShow() {
  StringGrid->clearSelection();
  opener_.WindowShown();
  ComboBoxRace->clear();
  for (const std::string& name : PlanetOwnerChoices(t_)) ComboBoxRace->addItem(LineToScreen(name));
  // findText gives -1 when the own race is not among the choices; the combo then has no current
  // item, and the rows are asked for an empty race name.
  ComboBoxRace->setCurrentIndex(ComboBoxRace->findText(LineToScreen(t_.OwnRaceName), Qt::MatchExactly));
  ComboBoxRaceChange();
  // Sorting runs after the rows are written, so a fresh show follows the grid's sort column.
  StringGrid->Resort();
}

void TFormYourPlanets::ComboBoxRaceChange() {
  // A change of race keeps the list order until the player sorts again.
  WriteGridRows(StringGrid, PlanetsOfRace(t_, ScreenToBytes(ComboBoxRace->currentText())));
}

void TFormYourPlanets::StringGridClick() {
  // Row 0 is the header; an empty first cell of row 1 means the grid has no planets, so clicks
  // then select nothing.
  if (StringGrid->Cell(0, 1).empty() || StringGrid->Row() < 1) return;
  if (map_) map_->SelectPlanetByName(StringGrid->Cell(0, StringGrid->Row()));
}

}  // namespace om
