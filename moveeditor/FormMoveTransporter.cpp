/*
 * Window that plans transport to develop planets. The transporter grid, the planet grid in
 * planning order and the turn limit make up the PlanInput that planner_ either calculates, showing
 * a result text, or turns into orders on OK. Both grids are edited the same way: Rows reads all
 * data rows out, the vector is changed, and SetRows writes it back. Row 0 holds the headers, and
 * an empty grid keeps one blank placeholder row. FormShow resets both grids and the threshold on
 * every showing. Every button handler and the planet-grid click run inside RunGuarded.
 */
#include "FormMoveTransporter.h"
#include "WindowPlacement.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "FormMove.h"
#include "FormSelectFromList.h"
#include "HelpSystem.h"
#include "QtDialogButtons.h"
#include "QtFormSupport.h"
#include "WidgetStringGridOM.h"

namespace om {

namespace {

// Copies a fixed-size row from the planner into the vector form the grid helpers use.
template <size_t N>
std::vector<std::string> ToRow(const std::array<std::string, N>& cells) {
  return std::vector<std::string>(cells.begin(), cells.end());
}

// Row 0 gets the headers. Two rows make sure one data row exists even when the grid is empty.
template <size_t N>
void SetUpGrid(TStringGridOM* grid, const std::array<GridColumn, N>& columns) {
  grid->SetColCount(static_cast<int>(N));
  grid->SetRowCount(2);
  grid->SetDefaultRowHeight(18);
  grid->SetRowSelect(true);
  std::vector<int> numeric;
  for (size_t c = 0; c < N; ++c) {
    grid->SetCell(static_cast<int>(c), 0, columns[c].header);
    grid->SetColWidth(static_cast<int>(c), columns[c].width);
    if (columns[c].numeric) numeric.push_back(static_cast<int>(c));
  }
  grid->SetNumericColumns(numeric);
}

}  // namespace

TFormMoveTransporter::TFormMoveTransporter(TurnData& turn, TFormMove& move, MessageBoxes& boxes, QWidget* parent)
    : QWidget(parent, Qt::Window), t_(turn), move_(move), boxes_(boxes) {
  setObjectName("FormMoveTransporter");
  setWindowTitle("Develop planets");
  StayAboveOwner(this);
  SetHelpContext(this, 1200);
  resize(780, 560);

  auto button = [this](const char* caption, const char* name) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    return b;
  };
  auto label = [this](const char* caption, const char* name) {
    auto* l = new QLabel(caption, this);
    l->setObjectName(name);
    return l;
  };
  Label1 = label("Transporter:", "Label1");
  StringGridTransporter = new TStringGridOM(this);
  StringGridTransporter->setObjectName("StringGridTransporter");
  ButtonTAdd = button("Add", "ButtonTAdd");
  ButtonTDelete = button("Delete", "ButtonTDelete");
  ButtonUseTransporter = button("Use only transporters with a cargo value greater than:", "ButtonUseTransporter");
  EditTransporterCargo = new QLineEdit(this);
  EditTransporterCargo->setObjectName("EditTransporterCargo");
  EditTransporterCargo->setMaximumWidth(60);
  Label2 = label("Planets to develop:", "Label2");
  StringGridPlanets = new TStringGridOM(this);
  StringGridPlanets->setObjectName("StringGridPlanets");
  ButtonPAdd = button("Add", "ButtonPAdd");
  ButtonPDelete = button("Delete", "ButtonPDelete");
  ButtonPPlus = button("+", "ButtonPPlus");
  ButtonPMinus = button("-", "ButtonPMinus");
  Label4 = label("max. number of turns:", "Label4");
  EditTurns = new QLineEdit(this);
  EditTurns->setObjectName("EditTurns");
  EditTurns->setMaximumWidth(60);
  ButtonCalculate = button("Calculate", "ButtonCalculate");
  Label3 = label("Result:", "Label3");
  EditResult = new QLineEdit(this);
  EditResult->setObjectName("EditResult");
  EditResult->setReadOnly(true);
  EditResult->setMaximumWidth(100);
  ButtonOK = button("OK", "ButtonOK");
  ButtonCancel = button("Cancel", "ButtonCancel");
  PressOnEscape(ButtonCancel);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addWidget(StringGridTransporter, 1);
  auto* transporterButtons = new QHBoxLayout;
  transporterButtons->addWidget(ButtonTAdd);
  transporterButtons->addWidget(ButtonTDelete);
  transporterButtons->addStretch(1);
  transporterButtons->addWidget(ButtonUseTransporter);
  transporterButtons->addWidget(EditTransporterCargo);
  layout->addLayout(transporterButtons);
  layout->addWidget(Label2);
  layout->addWidget(StringGridPlanets, 1);
  auto* planetButtons = new QHBoxLayout;
  planetButtons->addWidget(ButtonPAdd);
  planetButtons->addWidget(ButtonPDelete);
  planetButtons->addWidget(ButtonPPlus);
  planetButtons->addWidget(ButtonPMinus);
  planetButtons->addStretch(1);
  planetButtons->addWidget(Label4);
  planetButtons->addWidget(EditTurns);
  layout->addLayout(planetButtons);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(ButtonCalculate);
  bottom->addWidget(Label3);
  bottom->addWidget(EditResult);
  bottom->addStretch(1);
  bottom->addWidget(ButtonOK);
  bottom->addWidget(ButtonCancel);
  layout->addLayout(bottom);

  // Set-up once: columns, numeric columns, the first sort and the turns.
  SetUpGrid(StringGridTransporter, TransporterGridColumns);
  SetUpGrid(StringGridPlanets, PlannerPlanetGridColumns);
  // The transporter grid starts sorted on column 0.
  StringGridTransporter->SortByColumn(0, true);
  // The default turn limit is 2. FormShow never resets it, so a typed value lasts between
  // showings.
  EditTurns->setText("2");
  // One selection dialog, parented to this window, is reused by every Pick.
  select_ = new TFormSelectFromList(this);

  // Turns a member handler into a slot that runs it inside RunGuarded with this window and boxes_.
  auto guarded = [this](void (TFormMoveTransporter::*handler)()) {
    return [this, handler] { RunGuarded(this, boxes_, [&] { (this->*handler)(); }); };
  };
  connect(ButtonUseTransporter, &QPushButton::clicked, this, guarded(&TFormMoveTransporter::ButtonUseTransporterClick));
  connect(ButtonTAdd, &QPushButton::clicked, this, guarded(&TFormMoveTransporter::ButtonTAddClick));
  connect(ButtonTDelete, &QPushButton::clicked, this, guarded(&TFormMoveTransporter::ButtonTDeleteClick));
  connect(ButtonPAdd, &QPushButton::clicked, this, guarded(&TFormMoveTransporter::ButtonPAddClick));
  connect(ButtonPDelete, &QPushButton::clicked, this, guarded(&TFormMoveTransporter::ButtonPDeleteClick));
  connect(ButtonPPlus, &QPushButton::clicked, this, guarded(&TFormMoveTransporter::ButtonPPlusClick));
  connect(ButtonPMinus, &QPushButton::clicked, this, guarded(&TFormMoveTransporter::ButtonPMinusClick));
  connect(ButtonCalculate, &QPushButton::clicked, this, guarded(&TFormMoveTransporter::ButtonCalculateClick));
  connect(ButtonOK, &QPushButton::clicked, this, guarded(&TFormMoveTransporter::ButtonOKClick));
  connect(ButtonCancel, &QPushButton::clicked, this, guarded(&TFormMoveTransporter::ButtonCancelClick));
  connect(StringGridPlanets, &QAbstractItemView::clicked, this, guarded(&TFormMoveTransporter::StringGridPlanetsClick));
}

TFormMoveTransporter::~TFormMoveTransporter() = default;

void TFormMoveTransporter::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  RunGuarded(this, boxes_, [&] { FormShow(); });
}

void TFormMoveTransporter::ShowError(const char* text) { boxes_.Error(this, Latin1Text(text)); }

// ---------------------------------------------------------------- grid rows

std::vector<TFormMoveTransporter::Row> TFormMoveTransporter::Rows(const TStringGridOM* grid) {
  std::vector<Row> rows;
  // An empty first cell in row 1 marks the placeholder of an empty grid, so no rows are returned.
  // A real row with an empty first cell in that position would make the whole grid read as empty.
  if (grid->Cell(0, 1).empty()) return rows;
  for (int r = 1; r < grid->RowCount(); ++r) {
    Row row;
    for (int c = 0; c < grid->ColCount(); ++c) row.push_back(grid->Cell(c, r));
    rows.push_back(std::move(row));
  }
  return rows;
}

void TFormMoveTransporter::SetRows(TStringGridOM* grid, const std::vector<Row>& rows, int selected) {
  // The row count is the number of rows plus one for the header, at least 2. For example, 3 rows
  // give 4, and none gives 2, with row 1 blanked as the placeholder.
  grid->SetRowCount(std::max<int>(2, static_cast<int>(rows.size()) + 1));
  if (rows.empty()) grid->SetRowTexts(1, {});
  for (size_t i = 0; i < rows.size(); ++i) grid->SetRowTexts(static_cast<int>(i) + 1, rows[i]);
  // selected is an index into rows. The grid row is one more because of the header.
  if (selected >= 0) grid->SetRow(selected + 1);
  FitColumns(grid);
}

void TFormMoveTransporter::FitColumns(TStringGridOM* grid) {
  // The set widths, widened where the screen font needs more for a cell or a header.
  const bool transporters = grid == StringGridTransporter;
  const QAbstractItemView* view = grid;
  for (int c = 0; c < grid->ColCount(); ++c) {
    const int set = transporters ? TransporterGridColumns[static_cast<size_t>(c)].width
                                 : PlannerPlanetGridColumns[static_cast<size_t>(c)].width;
    // Each column gets the largest of its set width, its contents hint and its header hint, so it
    // is never narrower than the set width.
    grid->SetColWidth(c, std::max({set, view->sizeHintForColumn(c), grid->horizontalHeader()->sectionSizeHint(c)}));
  }
}

// The existing rows are read out, the new one goes last, and everything is written back. An empty
// grid's placeholder is not carried over, because Rows returns nothing for it.
void TFormMoveTransporter::AppendRow(TStringGridOM* grid, const Row& row) {
  std::vector<Row> rows = Rows(grid);
  rows.push_back(row);
  SetRows(grid, rows);
}

int TFormMoveTransporter::SelectedRow(const TStringGridOM* grid) {
  const int row = grid->Row();
  // The current row counts only when the selection model also marks it as selected. The model has
  // no header row, hence row - 1.
  if (row < 1 || !grid->selectionModel() || !grid->selectionModel()->isRowSelected(row - 1, QModelIndex())) return -1;
  return row;
}

void TFormMoveTransporter::DeleteSelectedRow(TStringGridOM* grid) {
  const int row = SelectedRow(grid);
  if (row < 1) {
    ShowError(MsgSelectRowFirst);
    return;
  }
  std::vector<Row> rows = Rows(grid);
  // This bound guards against the placeholder row, which can be current when Rows returned
  // nothing.
  if (row - 1 < static_cast<int>(rows.size())) rows.erase(rows.begin() + (row - 1));
  SetRows(grid, rows);
}

PlanInput TFormMoveTransporter::Input() const {
  PlanInput in;
  // Both lists are the first column of each grid in display order, so the planet order is the
  // planning order.
  in.transporterIds = FirstCells(StringGridTransporter);
  in.planetCells = FirstCells(StringGridPlanets);
  in.turnsText = Latin1Bytes(EditTurns->text());
  return in;
}

// ---------------------------------------------------------------- showing

void TFormMoveTransporter::FormShow() {
  // The threshold is reset to 1 just before ButtonUseTransporterClick reads it. The transporter
  // grid is therefore refilled with the groups TransporterRowsAbove returns for 1.
  EditTransporterCargo->setText("1");
  // Clearing the selections means no row from an earlier showing counts as selected for Delete or
  // +/-.
  StringGridTransporter->clearSelection();
  StringGridPlanets->clearSelection();
  SetRows(StringGridTransporter, {});
  SetRows(StringGridPlanets, {});
  EditResult->clear();
  ButtonUseTransporterClick();
  // The transporter sort is reset to column 0 after the fill.
  StringGridTransporter->SortByColumn(0, true);
  std::vector<Row> planets;
  for (const PlannerPlanetRow& r : PlanetsToDevelop(t_)) planets.push_back(ToRow(r));
  SetRows(StringGridPlanets, planets);
  // The planets' row order is the planning order.
  StringGridPlanets->SortByColumn(-1, true);
}

// Nothing is added when MakeTransporterRow returns false for the group number.
void TFormMoveTransporter::AddTransporterRow(double GroupNumber) {
  TransporterRow row;
  if (MakeTransporterRow(t_, GroupNumber, row)) AppendRow(StringGridTransporter, ToRow(row));
}

void TFormMoveTransporter::ButtonUseTransporterClick() {
  double threshold = 0.0;
  // If the threshold cannot be read, the grid keeps its current rows and only the error is shown.
  if (!ReadCargoThreshold(Latin1Bytes(EditTransporterCargo->text()), threshold)) {
    ShowError(MsgNoNumberGiven);
    return;
  }
  std::vector<Row> rows;
  for (const TransporterRow& r : TransporterRowsAbove(t_, threshold)) rows.push_back(ToRow(r));
  SetRows(StringGridTransporter, rows);
  // Resort applies the grid's current sort to the replaced rows.
  StringGridTransporter->Resort();
}

void TFormMoveTransporter::Pick(const char* Caption, bool Sorted, const std::vector<std::string>& Items,
                                const char* NoneLeft, std::function<void(const std::string&)> Picked) {
  // When Items is empty, the fill callback shows NoneLeft and returns false. Otherwise it lists
  // every item as Latin-1 text, and Picked receives the chosen item text.
  select_->Setup(
      Caption, true, Sorted,
      [&](QListWidget* list) {
        if (Items.empty()) {
          ShowError(NoneLeft);
          return false;
        }
        for (const std::string& item : Items) list->addItem(Latin1Text(item));
        return true;
      },
      std::move(Picked));
}

// Collects the first cell of each data row. An empty grid gives an empty vector.
std::vector<std::string> TFormMoveTransporter::FirstCells(const TStringGridOM* grid) {
  std::vector<std::string> cells;
  for (const Row& r : Rows(grid)) cells.push_back(r[0]);
  return cells;
}

void TFormMoveTransporter::ButtonTAddClick() {
  // Groups already in the grid are passed in, so they are left out of the choices.
  Pick("Select transporter group(s):", false, TransporterChoices(t_, FirstCells(StringGridTransporter)),
       MsgAllTransportersListed, [this](const std::string& item) {
         // The chosen text is turned back into a group number before its row is built.
         AddTransporterRow(TransporterChoiceNumber(item));
         StringGridTransporter->Resort();
       });
}

void TFormMoveTransporter::ButtonTDeleteClick() { DeleteSelectedRow(StringGridTransporter); }

void TFormMoveTransporter::ButtonPAddClick() {
  Pick("Select planet(s):", true, PlanetChoices(t_, FirstCells(StringGridPlanets)), MsgAllPlanetsListed,
       [this](const std::string& item) {
         // One choice can yield several planet rows. Each is appended in the order
         // PlanetRowsForChoice gives.
         for (const PlannerPlanetRow& r : PlanetRowsForChoice(t_, item)) AppendRow(StringGridPlanets, ToRow(r));
       });
}

void TFormMoveTransporter::ButtonPDeleteClick() { DeleteSelectedRow(StringGridPlanets); }

void TFormMoveTransporter::MovePlanetRow(bool down) {
  const int row = SelectedRow(StringGridPlanets);
  std::vector<Row> rows = Rows(StringGridPlanets);
  // The check covers both a missing selection and a selected placeholder row in an empty grid.
  if (row < 1 || row - 1 >= static_cast<int>(rows.size())) {
    ShowError(MsgSelectRowFirst);
    return;
  }
  // The move returns the row's new index. SetRows selects it, so repeated + or - clicks keep
  // moving the same planet.
  const int moved = down ? MoveRowDown(rows, row - 1) : MoveRowUp(rows, row - 1);
  SetRows(StringGridPlanets, rows, moved);
}

void TFormMoveTransporter::ButtonPPlusClick() { MovePlanetRow(true); }
void TFormMoveTransporter::ButtonPMinusClick() { MovePlanetRow(false); }

void TFormMoveTransporter::StringGridPlanetsClick() {
  const int row = StringGridPlanets->Row();
  // Clicks on an empty grid's placeholder row, or with no current data row, are ignored.
  if (StringGridPlanets->Cell(0, 1).empty() || row < 1) return;
  // SelectPlanetByName is optional. When it is empty, clicking a planet does nothing further.
  if (SelectPlanetByName) SelectPlanetByName(StringGridPlanets->Cell(0, row));
}

// ---------------------------------------------------------------- planning

void TFormMoveTransporter::ButtonCalculateClick() {
  // Calculate only produces a result text and leaves move_ untouched. On failure the previous
  // result stays in EditResult.
  const PlanResult r = planner_.Calculate(t_, Input());
  if (!r.ok) {
    boxes_.Error(this, Latin1Text(r.error));
    return;
  }
  EditResult->setText(Latin1Text(r.resultText));
}

void TFormMoveTransporter::ButtonOKClick() {
  PlanResult r;
  {
    WaitCursor wait;
    // AddOrders receives move_ and adds the planned orders there, under a wait cursor that ends
    // with the block.
    r = planner_.AddOrders(t_, Input(), move_);
  }
  // Failure is read from planner_.CalculationFailed after AddOrders, and the window stays open.
  if (planner_.CalculationFailed) {
    boxes_.Error(this, Latin1Text(r.error));
    return;
  }
  // On success the result text is written, then the window closes.
  EditResult->setText(Latin1Text(r.resultText));
  close();
}

void TFormMoveTransporter::ButtonCancelClick() { close(); }

}  // namespace om
