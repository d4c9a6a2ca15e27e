/*
 * Builds and runs the battle simulator window. A race combo box fills a groups grid from the turn
 * data. Two editable side grids, aggressor and defender, collect rows from that grid, from the
 * planet named by the main window's position captions, or from the ship designer. Each row change
 * goes through sideRows and setSideRows, which convert between grid rows and BattleRow vectors and
 * keep at least one data row below the header. ButtonSimulateClick checks the count and the setup,
 * then starts run_ and a timer; TimerTimer fights in slices, and FinishSimulation hands the log to
 * the result window. Menu actions save and load the grids and the log.
 */
#include "FormBattle.h"
#include "QtMenuMnemonics.h"
#include "WindowPlacement.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>
#include <limits>

#include "BattleFiles.h"
#include "BattleRows.h"
#include "FormBattleResult.h"
#include "HelpSystem.h"
#include "MapInput.h"
#include "MessageBoxes.h"
#include "QtLatin1.h"
#include "TextRoutines.h"
#include "WidgetStringGridOM.h"

namespace om {

namespace {

const char* const kFileFilter = "All files (*.*);;Text files (*.txt)";
const char* const kSelectData = "Select battle data file";
const char* const kEnterNumber = "Please enter a number!";
const char* const kSelectCell = "Please select a cell first!";
// ButtonSimulateClick compares the button's caption with kStop to tell a stop from a start, so the
// two captions must differ.
const char* const kSimulate = "Simulate Battle";
const char* const kStop = "Stop Simulation";

// Column headers of a side grid in BattleRow order; the groups grid shows the same headers shifted
// right by its ID column.
const char* const kHeaders[BattleColumnCount] = {"No.",     "Ship type", "Drive",      "Attacks",
                                                 "Weapons", "Defence",   "Cargo",      "Quan.",
                                                 "Drive tech", "Weapon tech", "Shield tech", "Cargo tech"};
// One more width than kSideWidths: index 0 is the groups grid's ID column.
const int kGroupWidths[BattleColumnCount + 1] = {30, 23, 116, 30, 40, 50, 46, 36, 36, 54, 70, 60, 58};
const int kSideWidths[BattleColumnCount] = {32, 116, 34, 44, 54, 50, 38, 38, 54, 70, 60, 58};

// A side grid whose cells are edited in place: a line edit over the cell
// reports every change of its text, which the window checks.
class SideGridOM : public TStringGridOM {
 public:
  using TStringGridOM::edit;
  explicit SideGridOM(QWidget* parent) : TStringGridOM(parent) {}

  // Checks a typed text; false empties the cell.
  std::function<bool(int col, int row, const std::string& text)> onEditText;

  QLineEdit* editor() const { return editor_; }

  // editor_ is cleared before hide() so that the editingFinished handler, which compares its
  // editor with editor_, does nothing when hiding takes the focus away. deleteLater is used
  // because this can run inside the editor's own signal.
  void closeEditor() {
    if (!editor_) return;
    QLineEdit* e = editor_;
    editor_ = nullptr;
    e->hide();
    e->deleteLater();
    if (isVisible()) setFocus();
  }

  // Opens the editor on a cell, as a key press or a double click does.
  void openEditor(int col, int row, const QString& text, bool typed) {
    // Any editor open on another cell is closed first; row 0 is the header and is never edited.
    closeEditor();
    if (row < 1 || row >= RowCount() || col < 0 || col >= ColCount()) return;
    editCol_ = col;
    editRow_ = row;
    editor_ = new QLineEdit(viewport());
    editor_->setFrame(false);
    // Grid row r is model row r - 1, matching the row + 1 that edit() adds.
    editor_->setGeometry(visualRect(model()->index(row - 1, col)));
    // A typed key starts the text with that character; a double click or edit key keeps the cell's
    // current text.
    editor_->setText(typed ? text : Latin1Text(Cell(col, row)));
    editor_->show();
    editor_->setFocus();
    QLineEdit* e = editor_;
    // Both handlers capture their own editor and compare it with editor_, so signals from an
    // editor already closed but not yet deleted are ignored.
    connect(e, &QLineEdit::textEdited, this, [this, e](const QString& t) {
      if (e == editor_) changeText(t);
    });
    connect(e, &QLineEdit::editingFinished, this, [this, e] {
      // checking_ keeps the editor open while onEditText shows its error box, which would
      // otherwise end editing by taking the focus.
      if (e == editor_ && !checking_) closeEditor();
    });
    // The first typed character is checked at once, like any later edit.
    if (typed) changeText(text);
  }

  // The editor's text changed: the cell takes it, then it is checked.
  void changeText(const QString& t) {
    // The cell is copied before the callback, which may open a message box.
    const int col = editCol_;
    const int row = editRow_;
    // The cell takes the text before the check; on refusal it is emptied. Example: typing "1a" in
    // the Drive column stores "1a", SetEditText refuses it, and both the cell and the editor end
    // up empty.
    SetCell(col, row, Latin1Bytes(t));
    if (!onEditText) return;
    checking_ = true;
    const bool ok = onEditText(col, row, Latin1Bytes(t));
    checking_ = false;
    if (ok) return;
    SetCell(col, row, std::string());
    if (editor_) {
      editor_->clear();
      editor_->setFocus();
    }
  }

 protected:
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override {
    if (!index.isValid() || !isEnabled()) return false;
    if (trigger == AnyKeyPressed) {
      const auto* key = static_cast<QKeyEvent*>(event);
      // Keys without printable text, such as arrows, return false so the view handles them as
      // usual.
      if (!key || key->text().isEmpty() || !key->text()[0].isPrint()) return false;
      openEditor(index.column(), index.row() + 1, key->text(), true);
      return true;
    }
    if (trigger == DoubleClicked || trigger == EditKeyPressed) {
      openEditor(index.column(), index.row() + 1, QString(), false);
      return true;
    }
    return false;
  }

 private:
  // The open line edit, or null when none is open; editCol_ and editRow_ give its cell in grid
  // rows.
  QLineEdit* editor_ = nullptr;
  int editCol_ = 0;
  int editRow_ = 1;
  // True only while onEditText runs.
  bool checking_ = false;
};

// Valid only for the two grids made by addSide; the groups grid is a plain TStringGridOM and must
// never be passed here.
SideGridOM* AsSide(TStringGridOM* grid) { return static_cast<SideGridOM*>(grid); }

// A header row plus one empty data row. Column 1, the ship type, is the only column not marked
// numeric.
void SetUpSideGrid(TStringGridOM* g) {
  g->SetColCount(BattleColumnCount);
  g->SetRowCount(2);
  for (int c = 0; c < BattleColumnCount; ++c) {
    g->SetCell(c, 0, kHeaders[c]);
    g->SetColWidth(c, kSideWidths[c]);
  }
  g->SetNumericColumns({0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
}

}  // namespace

TFormBattle::TFormBattle(const TurnData& turn, QWidget* parent)
    : QMainWindow(parent, Qt::Window), turn_(turn), boxes_(&DefaultMessageBoxes()) {
  setObjectName("FormBattle");
  setWindowTitle("Battle Simulator");
  StayAboveOwner(this);
  SetHelpContext(this, 370);
  buildWindow();
  buildMenu();
  setMinimumSize(500, 581);
  resize(980, 640);
  CentreOnScreen(this);
}

TFormBattle::~TFormBattle() = default;

// A null argument falls back to the default boxes, so boxes_ is never null.
void TFormBattle::setMessageBoxes(MessageBoxes* boxes) { boxes_ = boxes ? boxes : &DefaultMessageBoxes(); }

template <class Action>
void TFormBattle::guarded(Action&& action) {
  RunGuarded(this, *boxes_, std::forward<Action>(action));
}

void TFormBattle::buildWindow() {
  auto* central = new QWidget(this);
  setCentralWidget(central);
  auto* layout = new QVBoxLayout(central);

  auto* raceRow = new QHBoxLayout;
  raceRow->addWidget(new QLabel("Race:", central));
  ComboBoxRace_ = new QComboBox(central);
  ComboBoxRace_->setObjectName("ComboBoxRace");
  ComboBoxRace_->setEditable(true);
  // Typed names are not added to the list; ComboBoxRaceChange matches the current text against the
  // races of the turn.
  ComboBoxRace_->setInsertPolicy(QComboBox::NoInsert);
  ComboBoxRace_->setEditText("ComboBoxRace");
  ComboBoxRace_->setMinimumWidth(200);
  raceRow->addWidget(ComboBoxRace_);
  raceRow->addStretch();
  layout->addLayout(raceRow);

  layout->addWidget(new QLabel("Groups:", central));
  StringGridGroups_ = new TStringGridOM(central);
  StringGridGroups_->setObjectName("StringGridGroups");
  // Column 0 holds the group ID, and column c + 1 holds BattleRow column c; ButtonGroupsClick
  // reads the grid back with that offset.
  StringGridGroups_->SetColCount(BattleColumnCount + 1);
  StringGridGroups_->SetRowCount(2);
  StringGridGroups_->SetCell(0, 0, "ID");
  for (int c = 0; c < BattleColumnCount; ++c) StringGridGroups_->SetCell(c + 1, 0, kHeaders[c]);
  for (int c = 0; c <= BattleColumnCount; ++c) StringGridGroups_->SetColWidth(c, kGroupWidths[c]);
  StringGridGroups_->SetNumericColumns({0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
  // Whole rows are selected in one contiguous block, because ButtonGroupsClick copies every row
  // from the top to the bottom of the selection.
  StringGridGroups_->SetRowSelect(true);
  StringGridGroups_->setSelectionMode(QAbstractItemView::ContiguousSelection);
  StringGridGroups_->SortByColumn(0, true);
  layout->addWidget(StringGridGroups_, 2);

  // Builds one side; shared by aggressor and defender. prefix goes into the button object names,
  // for example "A" + "Groups" gives "ButtonAGroups".
  auto addSide = [&](const char* caption, const char* name, TStringGridOM*& grid, QPushButton*& groups,
                     QPushButton*& planet, QPushButton*& getShips, QPushButton*& putShips, QPushButton*& newEntry,
                     QPushButton*& deleteEntry, const char* prefix) {
    layout->addWidget(new QLabel(caption, central));
    auto* row = new QHBoxLayout;
    auto* side = new SideGridOM(central);
    side->setObjectName(name);
    // Each side's checker is bound to that side grid.
    side->onEditText = [this, side](int col, int r, const std::string& text) { return SetEditText(side, col, r, text); };
    grid = side;
    SetUpSideGrid(grid);
    row->addWidget(grid, 1);
    auto* buttons = new QGridLayout;
    auto make = [&](QPushButton*& b, const char* text, const char* suffix, int r, int c) {
      b = new QPushButton(text, central);
      b->setObjectName(QString("Button") + prefix + suffix);
      buttons->addWidget(b, r, c);
    };
    make(groups, "get from 'Groups'", "Groups", 0, 0);
    make(planet, "get from 'Groups at Planet'", "Planet", 1, 0);
    make(getShips, "get from 'Ship Design'", "GetShips", 2, 0);
    make(putShips, "put to 'Ship Design'", "PutShips", 0, 1);
    make(newEntry, "New entry", "New", 1, 1);
    make(deleteEntry, "Delete entry", "Delete", 2, 1);
    buttons->setRowStretch(3, 1);
    row->addLayout(buttons);
    layout->addLayout(row, 1);
    // Each button's handler captures its own side, so one set of handler methods serves both
    // grids.
    connect(groups, &QPushButton::clicked, this, [this, side] { guarded([&] { ButtonGroupsClick(side); }); });
    connect(planet, &QPushButton::clicked, this, [this, side] { guarded([&] { GetGroupsAtPlanet(side); }); });
    connect(getShips, &QPushButton::clicked, this, [this, side] { guarded([&] { ButtonGetShipsClick(side); }); });
    connect(putShips, &QPushButton::clicked, this, [this, side] { guarded([&] { ButtonPutShipsClick(side); }); });
    connect(newEntry, &QPushButton::clicked, this, [this, side] { guarded([&] { ButtonNewClick(side); }); });
    connect(deleteEntry, &QPushButton::clicked, this, [this, side] { guarded([&] { ButtonDeleteClick(side); }); });
  };
  addSide("Aggressor:", "StringGridAggressor", StringGridAggressor_, ButtonAGroups_, ButtonAPlanet_,
          ButtonAGetShips_, ButtonAPutShips_, ButtonANew_, ButtonADelete_, "A");
  addSide("Defender:", "StringGridDefender", StringGridDefender_, ButtonDGroups_, ButtonDPlanet_, ButtonDGetShips_,
          ButtonDPutShips_, ButtonDNew_, ButtonDDelete_, "D");

  auto* runRow = new QHBoxLayout;
  runRow->addWidget(new QLabel("Number of simulations:", central));
  EditNo_ = new QLineEdit("100", central);
  EditNo_->setObjectName("EditNo");
  EditNo_->setMaximumWidth(80);
  runRow->addWidget(EditNo_);
  ButtonSimulate_ = new QPushButton(kSimulate, central);
  ButtonSimulate_->setObjectName("ButtonSimulate");
  runRow->addWidget(ButtonSimulate_);
  LabelSimulationsToGo_ = new QLabel(central);
  LabelSimulationsToGo_->setObjectName("LabelSimulationsToGo");
  LabelSimulationsToGo_->setTextFormat(Qt::PlainText);
  runRow->addWidget(LabelSimulationsToGo_, 1);
  layout->addLayout(runRow);

  Timer_ = new QTimer(this);
  // The simulation advances one slice per tick.
  Timer_->setInterval(10);

  connect(ComboBoxRace_, &QComboBox::currentTextChanged, this, [this] {
    // fillingCombo_ mutes the refills done in FormShow, which calls ComboBoxRaceChange once itself
    // after restoring the text.
    if (!fillingCombo_) guarded([&] { ComboBoxRaceChange(); });
  });
  // Checked both while typing and on finishing; checkingEditNo_ stops the re-entry that the error
  // box can cause.
  connect(EditNo_, &QLineEdit::textChanged, this, [this] { CheckEditNo(); });
  connect(EditNo_, &QLineEdit::editingFinished, this, [this] { CheckEditNo(); });
  connect(ButtonSimulate_, &QPushButton::clicked, this, [this] { guarded([&] { ButtonSimulateClick(); }); });
  connect(Timer_, &QTimer::timeout, this, [this] {
    guarded([&] { TimerTimer(); });
  });
}

void TFormBattle::buildMenu() {
  QMenu* menu = menuBar()->addMenu("Battle");
  menuItemNew_ = menu->addAction("New");
  menuItemLoad_ = menu->addAction("Load ...");
  menuItemSaveAs_ = menu->addAction("Save As ...");
  menu->addSeparator();
  menuItemLoadBattleResult_ = menu->addAction("Load Battle Result ...");
  menuItemSaveResult_ = menu->addAction("Save Battle Result ...");
  menu->addSeparator();
  menuItemQuit_ = menu->addAction("Quit Battle Simulator");
  connect(menuItemNew_, &QAction::triggered, this, [this] { guarded([&] { menuItemNewClick(); }); });
  connect(menuItemLoad_, &QAction::triggered, this, [this] { guarded([&] { menuItemLoadClick(); }); });
  connect(menuItemSaveAs_, &QAction::triggered, this, [this] { guarded([&] { menuItemSaveAsClick(); }); });
  connect(menuItemLoadBattleResult_, &QAction::triggered, this,
          [this] { guarded([&] { menuItemLoadBattleResultClick(); }); });
  connect(menuItemSaveResult_, &QAction::triggered, this, [this] { guarded([&] { menuItemSaveResultClick(); }); });
  // Quit closes the window directly, so the path through closeEvent is the same as the window's
  // close button.
  connect(menuItemQuit_, &QAction::triggered, this, [this] { close(); });
  GiveMnemonics(menuBar());
}

void TFormBattle::setResultWindow(TFormBattleResult* window) {
  // Only the old window's connections to this window are dropped; result_ is a QPointer and
  // becomes null if that window is destroyed.
  if (result_) disconnect(result_, nullptr, this, nullptr);
  result_ = window;
  if (!result_) return;
  connect(result_, &TFormBattleResult::battleResultShown, this, [this] { ButtonSimulate_->setEnabled(false); });
  connect(result_, &TFormBattleResult::closed, this, [this] { ButtonSimulate_->setEnabled(true); });
}

void TFormBattle::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Spontaneous show events, which come from the window system (for example on restore), keep the
  // grids and selections; only a show requested by the program refills them.
  if (event->spontaneous()) return;
  emit shown();
  guarded([&] { FormShow(); });
}

void TFormBattle::closeEvent(QCloseEvent* event) {
  // Each cell already holds its editor's text, since changeText stores it on every edit, so
  // closing the editors loses nothing.
  AsSide(StringGridAggressor_)->closeEditor();
  AsSide(StringGridDefender_)->closeEditor();
  QMainWindow::closeEvent(event);
  emit closed();
}

// ---- the grids ----

std::vector<BattleRow> TFormBattle::sideRows(const TStringGridOM* grid) const {
  std::vector<BattleRow> rows;
  // Row 0 is the header; grid column c maps straight to BattleRow index c.
  for (int r = 1; r < grid->RowCount(); ++r) {
    BattleRow row;
    for (int c = 0; c < BattleColumnCount; ++c) row[static_cast<size_t>(c)] = grid->Cell(c, r);
    rows.push_back(std::move(row));
  }
  return rows;
}

void TFormBattle::setSideRows(TStringGridOM* grid, const std::vector<BattleRow>& rows) {
  // Open editors are closed first because the rows under them are replaced.
  AsSide(grid)->closeEditor();
  // At least one data row: an empty vector leaves a single blank row, and 3 rows give RowCount 4.
  const int count = std::max<int>(static_cast<int>(rows.size()), 1);
  grid->SetRowCount(count + 1);
  for (int r = 1; r <= count; ++r)
    for (int c = 0; c < BattleColumnCount; ++c)
      grid->SetCell(c, r, static_cast<size_t>(r - 1) < rows.size() ? rows[static_cast<size_t>(r - 1)][static_cast<size_t>(c)]
                                                                   : std::string());
}

void TFormBattle::addSideRows(TStringGridOM* grid, const std::vector<BattleRow>& rows) {
  // Empty input leaves the grid and its editor untouched.
  if (rows.empty()) return;
  std::vector<BattleRow> all = sideRows(grid);
  AddBattleRows(all, rows);
  setSideRows(grid, all);
}

BattleSides TFormBattle::sides() const { return {sideRows(StringGridAggressor_), sideRows(StringGridDefender_)}; }

void TFormBattle::setSides(const BattleSides& s) {
  setSideRows(StringGridAggressor_, s.aggressor);
  setSideRows(StringGridDefender_, s.defender);
}

// The simulation counts as running exactly while the timer is active.
bool TFormBattle::running() const { return Timer_->isActive(); }

// Editors close when controls are disabled, so no cell can be edited during a run. EditNo_,
// ButtonSimulate_ and the menu are not in the list; the button must stay usable as Stop.
void TFormBattle::SetControlsEnabled(bool enabled) {
  if (!enabled) {
    AsSide(StringGridAggressor_)->closeEditor();
    AsSide(StringGridDefender_)->closeEditor();
  }
  for (QWidget* w : std::initializer_list<QWidget*>{
           ComboBoxRace_, StringGridGroups_, StringGridAggressor_, StringGridDefender_, ButtonAGroups_, ButtonDGroups_,
           ButtonAPlanet_, ButtonDPlanet_, ButtonAGetShips_, ButtonDGetShips_, ButtonAPutShips_, ButtonDPutShips_,
           ButtonANew_, ButtonDNew_, ButtonADelete_, ButtonDDelete_})
    w->setEnabled(enabled);
}

void TFormBattle::FormShow() {
  for (TStringGridOM* g : {StringGridGroups_, StringGridAggressor_, StringGridDefender_}) {
    // Only the side grids have an editor to close.
    if (g != StringGridGroups_) AsSide(g)->closeEditor();
    g->clearSelection();
    // NoUpdate clears the current cell without touching the selection that was just cleared.
    if (g->selectionModel()) g->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
  }
  // The list is refilled; the text typed or chosen before stays.
  const QString text = ComboBoxRace_->currentText();
  fillingCombo_ = true;
  ComboBoxRace_->clear();
  for (const racegroupselement& r : turn_.GroupsByRace) ComboBoxRace_->addItem(Latin1Text(r.race));
  // The own race is chosen only on an exact, case-sensitive match with a non-empty name; otherwise
  // the earlier text is put back.
  const int own = ComboBoxRace_->findText(Latin1Text(turn_.OwnRaceName), Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (own >= 0 && !turn_.OwnRaceName.empty()) ComboBoxRace_->setCurrentIndex(own);
  else ComboBoxRace_->setEditText(text);
  fillingCombo_ = false;
  // Also refilled when no race has groups: no groups of an earlier turn stay.
  ComboBoxRaceChange();
}

void TFormBattle::ComboBoxRaceChange() {
  TStringGridOM* g = StringGridGroups_;
  g->clearSelection();
  // The grid is reset to one blank row before the search, so a race with no entry in the turn
  // shows a single empty row.
  g->SetRowCount(2);
  g->SetRowTexts(1, {});
  const std::string race = Latin1Bytes(ComboBoxRace_->currentText());
  for (const racegroupselement& r : turn_.GroupsByRace) {
    if (r.race != race) continue;
    int row = 1;
    // Rows for all groups, but never fewer than one data row.
    g->SetRowCount(std::max<int>(static_cast<int>(r.groups.size()) + 1, 2));
    for (const groupelement& group : r.groups) {
      const BattleRow cells = BattleRowFromGroup(group);
      std::vector<std::string> texts{GroupIdCell(group)};
      texts.insert(texts.end(), cells.begin(), cells.end());
      g->SetRowTexts(row++, texts);
    }
    // Only the first entry with a matching race is used.
    break;
  }
  // Keeps the order set up by SortByColumn(0, true).
  g->Resort();
}

void TFormBattle::ButtonGroupsClick(TStringGridOM* grid) {
  const QModelIndexList selected =
      StringGridGroups_->selectionModel() ? StringGridGroups_->selectionModel()->selectedRows() : QModelIndexList();
  if (selected.isEmpty()) {
    boxes_->Error(this, "You have to select at least one group first!");
    return;
  }
  // The range runs from the lowest to the highest selected row. Example: model rows 2 to 4
  // selected give grid rows 3 to 5, so three rows are copied.
  int top = std::numeric_limits<int>::max();
  int bottom = -1;
  for (const QModelIndex& i : selected) {
    top = std::min(top, i.row() + 1);
    bottom = std::max(bottom, i.row() + 1);
  }
  std::vector<BattleRow> rows;
  for (int r = top; r <= bottom; ++r) {
    BattleRow row;
    // c + 1 skips the ID column.
    for (int c = 0; c < BattleColumnCount; ++c) row[static_cast<size_t>(c)] = StringGridGroups_->Cell(c + 1, r);
    rows.push_back(std::move(row));
  }
  addSideRows(grid, rows);
}

void TFormBattle::GetGroupsAtPlanet(TStringGridOM* grid) {
  std::pair<std::string, std::string> captions;
  if (captions_) captions = captions_();
  auto number = [](const std::string& caption, double& value) {
    // Drops the three-character prefix, so "X: 12.5" gives "12.5". Without captions_ both strings
    // stay empty, and the user gets "No planet selected!".
    const std::string text = caption.size() > 3 ? caption.substr(3) : std::string();
    if (!IsNumberText(text)) return false;
    value = TextToNumber(text);
    return true;
  };
  double x = 0.0;
  double y = 0.0;
  if (!number(captions.first, x) || !number(captions.second, y)) {
    boxes_->Error(this, "No planet selected!");
    return;
  }
  const std::string name = PlanetNameAt(turn_, x, y);
  // A position with no named planet returns without a message.
  if (name.empty()) return;
  addSideRows(grid, om::GroupsAtPlanet(turn_, name));
}

void TFormBattle::ButtonGetShipsClick(TStringGridOM* grid) {
  // With no designer attached the click does nothing.
  if (!designer_) return;
  const ShipDesignTexts design = designer_->ShipDesignEdits();
  BattleRow row;
  row[BattleColShipType] = design.name;
  // Values 0 to 4 go to the five columns from BattleColDrive on; values 5 to 8 go to the four
  // columns from BattleColDriveTech on.
  for (int i = 0; i < 5; ++i) row[static_cast<size_t>(BattleColDrive + i)] = design.values[static_cast<size_t>(i)];
  for (int i = 0; i < 4; ++i)
    row[static_cast<size_t>(BattleColDriveTech + i)] = design.values[static_cast<size_t>(5 + i)];
  addSideRows(grid, {row});
}

void TFormBattle::ButtonPutShipsClick(TStringGridOM* grid) {
  const int r = grid->Row();
  // A row below 1 means no data row is current.
  if (r < 1) {
    boxes_->Error(this, kSelectCell);
    return;
  }
  if (!designer_) return;
  ShipDesignTexts design;
  design.name = grid->Cell(BattleColShipType, r);
  for (int i = 0; i < 5; ++i) {
    const std::string& cell = grid->Cell(BattleColDrive + i, r);
    // Empty part cells are sent as "0" and empty technology cells as "1.00".
    design.values[static_cast<size_t>(i)] = cell.empty() ? "0" : cell;
  }
  for (int i = 0; i < 4; ++i) {
    const std::string& cell = grid->Cell(BattleColDriveTech + i, r);
    design.values[static_cast<size_t>(5 + i)] = cell.empty() ? "1.00" : cell;
  }
  designer_->PutShipDesign(design);
}

void TFormBattle::ButtonNewClick(TStringGridOM* grid) {
  std::vector<BattleRow> rows = sideRows(grid);
  rows.emplace_back();
  setSideRows(grid, rows);
}

void TFormBattle::ButtonDeleteClick(TStringGridOM* grid) {
  const int r = grid->Row();
  if (r < 1) {
    boxes_->Error(this, kSelectCell);
    return;
  }
  std::vector<BattleRow> rows = sideRows(grid);
  // The last row is emptied rather than removed, matching the one-row minimum of setSideRows.
  if (rows.size() <= 1) rows.assign(1, BattleRow{});
  else rows.erase(rows.begin() + (r - 1));
  setSideRows(grid, rows);
}

bool TFormBattle::SetEditText(TStringGridOM* grid, int col, int row, const std::string& text) {
  (void)grid;
  (void)row;
  // Empty text and the ship type are always accepted. No. and Attacks need integers; the other
  // columns take any number.
  if (text.empty() || col == BattleColShipType) return true;
  // A number cell takes a point just typed ("12." on the way to "12.5").
  const bool ok = col == BattleColNo || col == BattleColAttacks ? IsIntegerText(text) : IsNumberText(text);
  if (!ok) boxes_->Error(this, kEnterNumber);
  return ok;
}

void TFormBattle::CheckEditNo() {
  // Guards against re-entry from the error box, which can finish editing and fire the same check
  // again.
  if (checkingEditNo_) return;
  const std::string text = Latin1Bytes(EditNo_->text());
  // Empty text is allowed while typing; ButtonSimulateClick refuses counts below 1.
  if (text.empty() || IsIntegerText(text)) return;
  checkingEditNo_ = true;
  boxes_->Error(this, kEnterNumber);
  checkingEditNo_ = false;
  EditNo_->setFocus();
}

// ---- the run ----

void TFormBattle::ButtonSimulateClick() {
  if (ButtonSimulate_->text() == kStop) {
    FinishSimulation();
    return;
  }
  // The typed count goes through BattleCellCount; any result below 1 is refused with a message.
  const int64_t requested = BattleCellCount(Latin1Bytes(EditNo_->text()));
  if (requested < 1) {
    boxes_->Error(this, TooFewSimulationsMessage);
    return;
  }
  // A battle too big to be fought is refused before the run starts.
  const BattleSetup setup = BuildBattleSetup(sides());
  if (!setup.error.empty()) {
    boxes_->Error(this, Latin1Text(setup.error));
    return;
  }
  // The count is clamped to int32, so a request of 5000000000 runs 2147483647 battles.
  run_.Start(static_cast<int32_t>(std::min<int64_t>(requested, std::numeric_limits<int32_t>::max())));
  SetControlsEnabled(false);
  Timer_->start();
  LabelSimulationsToGo_->setText("Simulations to go: " + EditNo_->text());
  ButtonSimulate_->setText(kStop);
}

void TFormBattle::TimerTimer() {
  // Ignores a tick that was already queued when the timer stopped.
  if (!Timer_->isActive()) return;
  if (run_.Finished()) {
    FinishSimulation();
    return;
  }
  if (!run_.InBattle()) {
    // The grids are read anew for every battle (a loaded file changes them).
    const BattleSetup setup = BuildBattleSetup(sides());
    if (!setup.error.empty()) {
      FinishSimulation();
      boxes_->Error(this, Latin1Text(setup.error));
      return;
    }
    // Starts a new battle only between battles; a battle in progress keeps its setup.
    run_.StartBattle(setup);
  }
  // A huge battle goes on over several ticks, a few rounds each, so that
  // "Stop Simulation" and the rest of the program answer in between.
  if (run_.FightOn(ShotsPerTick))
    LabelSimulationsToGo_->setText("Simulations to go: " + QString::number(run_.ToGo()));
}

void TFormBattle::FinishSimulation() {
  LabelSimulationsToGo_->clear();
  // The timer stops before run_.Finish, so no further tick can start a battle.
  Timer_->stop();
  const std::string& text = run_.Finish();
  // The result window, if any is attached, gets the finished log.
  if (result_) result_->myShow(text, std::string());
  ButtonSimulate_->setText(kSimulate);
  SetControlsEnabled(true);
}

// ---- the files ----

QString TFormBattle::chooseOpenFile(const QString& title) {
  return QFileDialog::getOpenFileName(this, title, QString(), kFileFilter);
}

QString TFormBattle::chooseSaveFile() {
  return QFileDialog::getSaveFileName(this, QString(), QString(), kFileFilter, nullptr,
                                      QFileDialog::DontConfirmOverwrite);
}

std::string TFormBattle::askSaveFile() {
  const QString file = chooseSaveFile();
  if (file.isEmpty()) return {};
  std::error_code ec;
  // The error_code overload does not throw; a failed check counts as a file that does not exist.
  if (std::filesystem::exists(std::filesystem::path(file.toStdString()), ec) &&
      !boxes_->AskYesNo(this, "File exists already!\nDo you want to overwrite?"))
    return {};
  return file.toStdString();
}

void TFormBattle::menuItemNewClick() {
  // Clears the log, then leaves one blank row in each side grid.
  run_.SetLog(std::string());
  setSides(BattleSides{});
}

void TFormBattle::menuItemSaveAsClick() {
  const std::string file = askSaveFile();
  if (file.empty()) return;
  SaveBattleData(file, sides());
}

void TFormBattle::menuItemLoadClick() {
  const QString file = chooseOpenFile(kSelectData);
  if (file.isEmpty()) return;
  // The file is read whole before the grids change: a file that cannot be
  // read or is no battle data file leaves the grids as they were.
  const BattleDataResult data = LoadBattleData(file.toStdString());
  if (!data.ok) {
    boxes_->Error(this, Latin1Text(data.error));
    return;
  }
  // Clears the log and both grids, so the loaded rows replace the old ones instead of being added
  // to them.
  menuItemNewClick();
  addSideRows(StringGridAggressor_, data.sides.aggressor);
  addSideRows(StringGridDefender_, data.sides.defender);
}

void TFormBattle::menuItemSaveResultClick() {
  // With no log there is nothing to save.
  if (run_.Log().empty()) {
    boxes_->Error(this, SimulateFirstMessage);
    return;
  }
  const std::string file = askSaveFile();
  if (file.empty()) return;
  SaveBattleResult(file, run_.Log());
}

void TFormBattle::menuItemLoadBattleResultClick() {
  const QString file = chooseOpenFile(kSelectData);
  if (file.isEmpty()) return;
  std::string log = LoadBattleResult(file.toStdString());
  // The loaded log replaces run_'s log, so a later Save Battle Result writes it out again.
  run_.SetLog(std::move(log));
  if (result_) result_->myShow(run_.Log(), std::string());
}

}  // namespace om
