/*
 * Builds the "Ship design" window, where a race is chosen, its ship types are listed, and a design
 * of five components and four techs is edited. The window shows the design's costs, cargo
 * capacity, number per turn and a grid of figures for the ship unloaded and loaded. FormShow fills
 * the race box and selects the own race. ComboBoxRaceChange then refills the type list and enables
 * Add, Change and Delete only for the own race, and Init puts that race's techs into Edit6 to
 * Edit9. Recalculate reads all nine edits and writes what ComputeShipDesign returns. Choosing a
 * list entry copies the type's components into the edits, and their textChanged checks start the
 * recalculation. filling_ is raised while code changes the list, so those selection changes do not
 * load a type.
 */
#include "FormShipDesign.h"

#include <algorithm>
#include <cmath>

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "HelpSystem.h"
#include "Numbers.h"
#include "QtLatin1.h"
#include "QtPopupMenuOM.h"
#include "QtValueEdits.h"
#include "ShipDesignFigures.h"

namespace om {

namespace {

// Gives each numeric design edit its object name and a minimum width of 40 pixels.
QLineEdit* NewEdit(QWidget* parent, const char* name) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  e->setMinimumWidth(40);
  return e;
}

}  // namespace

TFormShipDesign::TFormShipDesign(TurnData& turn, MessageBoxes& boxes, QWidget* parent)
    : QWidget(parent, Qt::Window), turn_(turn), boxes_(boxes) {
  setObjectName("FormShipDesign");
  setWindowTitle("Ship design");
  StayAboveOwner(this);
  SetHelpContext(this, 320);
  setMinimumSize(330, 361);

  ComboBoxRace = new QComboBox(this);
  ComboBoxRace->setObjectName("ComboBoxRace");
  ComboBoxRace->setEditable(false);
  ListBoxShipTypes = new QListWidget(this);
  ListBoxShipTypes->setObjectName("ListBoxShipTypes");
  ListBoxShipTypes->setSelectionMode(QAbstractItemView::SingleSelection);
  new TPopupMenuOM(turn, ListBoxShipTypes, PopupKindShipType, 0, 0);
  CheckBoxFromReportOnly = new QCheckBox("Show only ship types from report", this);
  CheckBoxFromReportOnly->setObjectName("CheckBoxFromReportOnly");
  ButtonAdd = new QPushButton("Add", this);
  ButtonAdd->setObjectName("ButtonAdd");
  ButtonChange = new QPushButton("Change", this);
  ButtonChange->setObjectName("ButtonChange");
  ButtonDelete = new QPushButton("Delete", this);
  ButtonDelete->setObjectName("ButtonDelete");
  EditName = new QLineEdit(this);
  EditName->setObjectName("EditName");
  Edit1 = NewEdit(this, "Edit1");
  Edit2 = NewEdit(this, "Edit2");
  Edit3 = NewEdit(this, "Edit3");
  Edit4 = NewEdit(this, "Edit4");
  Edit5 = NewEdit(this, "Edit5");
  Edit6 = NewEdit(this, "Edit6");
  Edit7 = NewEdit(this, "Edit7");
  Edit8 = NewEdit(this, "Edit8");
  Edit9 = NewEdit(this, "Edit9");
  LabelCosts = new QLabel("Costs:", this);
  LabelCosts->setObjectName("LabelCosts");
  LabelCargoCapacity = new QLabel("Cargo capacity:", this);
  LabelCargoCapacity->setObjectName("LabelCargoCapacity");
  LabelNumberPerTurn = new QLabel("Number per turn:", this);
  LabelNumberPerTurn->setObjectName("LabelNumberPerTurn");
  for (QLabel* l : {LabelCosts, LabelCargoCapacity, LabelNumberPerTurn}) l->setTextFormat(Qt::PlainText);

  // The results grid: titles in row 0 and column 0, no selection, sized to
  // show exactly its cells.
  StringGrid = new QTableWidget(3, 6, this);
  // Three rows by six columns: row 0 holds the titles, column 0 the "unloaded" and "loaded"
  // labels, and the other ten cells the computed figures.
  StringGrid->setObjectName("StringGrid");
  StringGrid->horizontalHeader()->hide();
  StringGrid->verticalHeader()->hide();
  StringGrid->setSelectionMode(QAbstractItemView::NoSelection);
  StringGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  StringGrid->setFocusPolicy(Qt::NoFocus);
  StringGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  StringGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  const char* const headers[] = {"", "mass", "speed", "p[kill]", "w. >0%", "w. 100%"};
  for (int col = 0; col < 6; ++col)
    for (int row = 0; row < 3; ++row) {
      auto* item = new QTableWidgetItem;
      // Only ItemIsEnabled is set, so no cell can be selected or edited, whatever the view
      // settings.
      item->setFlags(Qt::ItemIsEnabled);
      if (row == 0) item->setText(headers[col]);
      if (col > 0 && row > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      StringGrid->setItem(row, col, item);
    }
  StringGrid->item(1, 0)->setText("unloaded");
  StringGrid->item(2, 0)->setText("loaded");
  // This must follow the creation of the items, because SizeResultsGrid reads the title texts of
  // row 0.
  SizeResultsGrid();

  // Layout: the race and its types on top, then the design and the results.
  auto* raceRow = new QHBoxLayout;
  raceRow->addWidget(new QLabel("Race:", this));
  raceRow->addWidget(ComboBoxRace, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(ButtonAdd);
  buttons->addWidget(ButtonChange);
  buttons->addWidget(ButtonDelete);
  auto* nameRow = new QHBoxLayout;
  nameRow->addWidget(new QLabel("Name:", this));
  nameRow->addWidget(EditName, 1);

  auto* design = new QGridLayout;
  const char* const titles[] = {"Drive", "Attacks", "Weapon", "Shield", "Cargo"};
  QLineEdit* const components[] = {Edit1, Edit2, Edit3, Edit4, Edit5};
  // Component titles sit in row 0 and their edits in row 1, in columns 1 to 5. The techs row below
  // puts Edit6 under Drive and Edit7 to Edit9 under Weapon, Shield and Cargo, leaving the Attacks
  // column without a tech.
  for (int i = 0; i < 5; ++i) {
    design->addWidget(new QLabel(titles[i], this), 0, i + 1);
    design->addWidget(components[i], 1, i + 1);
  }
  design->addWidget(new QLabel("Techs", this), 2, 0);
  design->addWidget(Edit6, 2, 1);
  design->addWidget(Edit7, 2, 3);
  design->addWidget(Edit8, 2, 4);
  design->addWidget(Edit9, 2, 5);

  design->setVerticalSpacing(2);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->setSpacing(3);
  ListBoxShipTypes->setMinimumHeight(30);
  layout->addLayout(raceRow);
  layout->addWidget(new QLabel("Ship types:", this));
  layout->addWidget(ListBoxShipTypes, 1);
  layout->addWidget(CheckBoxFromReportOnly);
  layout->addLayout(buttons);
  layout->addLayout(nameRow);
  layout->addLayout(design);
  layout->addWidget(StringGrid, 0, Qt::AlignHCenter);
  layout->addWidget(LabelCosts);
  layout->addWidget(LabelCargoCapacity);
  layout->addWidget(LabelNumberPerTurn);

  // activated fires only on a user choice, not on setCurrentIndex, which is why FormShow calls
  // ComboBoxRaceChange itself.
  connect(ComboBoxRace, &QComboBox::activated, this, [this] { ComboBoxRaceChange(); });
  connect(CheckBoxFromReportOnly, &QCheckBox::clicked, this, [this] { CheckBoxFromReportOnlyClick(); });
  connect(ListBoxShipTypes, &QListWidget::itemSelectionChanged, this, [this] {
    if (!filling_) ListBoxShipTypesClick();
  });
  connect(ButtonAdd, &QPushButton::clicked, this, [this] { RunGuarded(this, boxes_, [this] { ButtonAddClick(); }); });
  connect(ButtonChange, &QPushButton::clicked, this,
          [this] { RunGuarded(this, boxes_, [this] { ButtonChangeClick(); }); });
  connect(ButtonDelete, &QPushButton::clicked, this,
          [this] { RunGuarded(this, boxes_, [this] { ButtonDeleteClick(); }); });
  for (QLineEdit* e : edits()) {
    // textChanged also fires on setText, so loading a type, Init filling the techs, and the
    // defaults set below all run CheckDesignValue.
    connect(e, &QLineEdit::textChanged, this, [this, e] { CheckDesignValue(e); });
    e->installEventFilter(this);
  }

  // What the window starts with.
  for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5}) e->setText("1");
  // At construction the race box is still empty, so no race matches and Init writes tech 1.00 into
  // Edit6 to Edit9. With no races at all, it returns first and leaves those edits empty.
  Init();
}

// Each column is as wide as the wider of its sample and its title, plus 10. If the six widths sum
// to more than 300, the point size drops by 0.5 and everything is measured again. For example, a
// sum of 320 at 9 pt is retried at 8.5 pt. The loop stops at 6 pt or below, and at once for a font
// set in pixels, whose pointSizeF is -1.
void TFormShipDesign::SizeResultsGrid() {
  // Columns as wide as their widest text (a sample figure for the numbers);
  // the font is made smaller until the grid fits the window's smallest width.
  const char* const widest[] = {"unloaded", "999.999", "999.999", "-99.999", "99.999", "999.999"};
  QFont font = StringGrid->font();
  std::array<int, 6> widths{};
  int height = 0;
  for (;;) {
    const QFontMetrics metrics(font);
    int total = 0;
    for (int col = 0; col < 6; ++col) {
      int w = metrics.horizontalAdvance(widest[col]);
      w = std::max(w, metrics.horizontalAdvance(StringGrid->item(0, col)->text()));
      widths[static_cast<size_t>(col)] = w + 10;
      total += w + 10;
    }
    // All three rows share this height: the font height plus 4.
    height = metrics.height() + 4;
    if (total <= 300 || font.pointSizeF() <= 6) break;
    font.setPointSizeF(font.pointSizeF() - 0.5);
  }
  StringGrid->setFont(font);
  int width = 0;
  for (int col = 0; col < 6; ++col) {
    StringGrid->setColumnWidth(col, widths[static_cast<size_t>(col)]);
    width += widths[static_cast<size_t>(col)];
  }
  for (int row = 0; row < 3; ++row) StringGrid->setRowHeight(row, height);
  // The cells and the grid lines between and around them.
  const int frame = 2 * StringGrid->frameWidth();
  StringGrid->setFixedSize(width + frame + 1, 3 * height + frame + 1);
}

std::array<QLineEdit*, 9> TFormShipDesign::edits() const {
  return {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9};
}

// Gives the position, 0 to 8, of an object in edits(), or -1 for any other object; eventFilter and
// CheckDesignValue both rely on the -1.
int TFormShipDesign::editIndex(const QObject* edit) const {
  const auto all = edits();
  for (int i = 0; i < 9; ++i)
    if (all[static_cast<size_t>(i)] == edit) return i;
  return -1;
}

void TFormShipDesign::Init() {
  // Matches the race box text against race names exactly; no match, including an empty box, gives
  // tech 1.0 for all four.
  if (turn_.Races.empty()) return;
  const std::string chosen = Latin1Bytes(ComboBoxRace->currentText());
  const raceelement* race = nullptr;
  for (const raceelement& r : turn_.Races)
    if (r.name == chosen) {
      race = &r;
      break;
    }
  const double techs[] = {race ? race->driveTech : 1.0, race ? race->weaponsTech : 1.0,
                          race ? race->shieldsTech : 1.0, race ? race->cargoTech : 1.0};
  QLineEdit* const techEdits[] = {Edit6, Edit7, Edit8, Edit9};
  for (int i = 0; i < 4; ++i) techEdits[i]->setText(Latin1Text(FormatFixed(techs[i], 2, 2)));
  Recalculate();
}

void TFormShipDesign::Recalculate() {
  ShipDesignValues v;
  // Index i here matches edits()[i], so Edit1 feeds drive and Edit9 feeds cargoTech.
  double* const values[] = {&v.drive,     &v.attacks,     &v.weapons,     &v.shields,  &v.cargo,
                            &v.driveTech, &v.weaponsTech, &v.shieldsTech, &v.cargoTech};
  const auto all = edits();
  for (size_t i = 0; i < 9; ++i) *values[i] = DesignTextValue(Latin1Bytes(all[i]->text()));
  const ShipDesignFigures f = ComputeShipDesign(v, turn_);
  LabelCosts->setText(Latin1Text(f.costs));
  LabelCargoCapacity->setText(Latin1Text(f.cargoCapacity));
  LabelNumberPerTurn->setText(Latin1Text(f.numberPerTurn));
  // Figure row 0 goes to grid row 1 (unloaded) and row 1 to grid row 2 (loaded), shifted one
  // column right of the labels; row 0 and column 0 are never overwritten.
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < DesignColumnCount; ++col)
      StringGrid->item(row + 1, col + 1)
          ->setText(Latin1Text(f.cells[static_cast<size_t>(row)][static_cast<size_t>(col)]));
}

void TFormShipDesign::error(QLineEdit* focusBack, const std::string& message) {
  // The flag is restored rather than cleared, so an error raised while another check already holds
  // it keeps it raised.
  const bool wasChecking = checking_;
  checking_ = true;
  boxes_.Error(this, Latin1Text(message));
  checking_ = wasChecking;
  if (focusBack) focusBack->setFocus();
}

void TFormShipDesign::CheckDesignValue(QLineEdit* edit) {
  const int i = editIndex(edit);
  if (i < 0) return;
  // Edit indices 5 to 8 are techs, index 1 (Edit2) is the number of attacks, and 0, 2, 3 and 4 are
  // components.
  const DesignEdit kind = i >= 5 ? DesignEdit::Tech : (i == 1 ? DesignEdit::Attacks : DesignEdit::Component);
  const DesignEditCheck c = CheckDesignText(kind, Latin1Bytes(edit->text()));
  if (!c.recalculate) return;
  // setText fires textChanged at once, so this function runs again on "1" before the message below
  // is shown.
  if (c.resetToOne) edit->setText("1");
  if (!c.message.empty()) error(c.focusBack ? edit : nullptr, c.message);
  // The design is only recomputed while the cargo tech in Edit9 reads above zero.
  if (DesignTextValue(Latin1Bytes(Edit9->text())) > 0) Recalculate();
}

void TFormShipDesign::CheckNumberOnExit(QLineEdit* edit) {
  const std::string message = CheckDesignTextOnExit(Latin1Bytes(edit->text()));
  // An empty message means the text passed.
  if (!message.empty()) error(edit, message);
}

bool TFormShipDesign::eventFilter(QObject* watched, QEvent* event) {
  // Only the nine design edits are checked; the event is always handed on, never consumed.
  const int i = editIndex(watched);
  if (i >= 0)
    CheckOnLeaving(this, edits()[static_cast<size_t>(i)], event, checking_,
                   [this](QLineEdit* edit) { CheckNumberOnExit(edit); });
  return QWidget::eventFilter(watched, event);
}

void TFormShipDesign::FormShow() {
  // The raised flag keeps the clears and refills of the list from loading a type.
  filling_ = true;
  ComboBoxRace->clear();
  ListBoxShipTypes->clear();
  for (const std::string& race : ShipTypeRaces(turn_)) ComboBoxRace->addItem(Latin1Text(race));
  // An exact, case-sensitive search; if the own race is not listed, findText gives -1 and the box
  // has no current entry.
  ComboBoxRace->setCurrentIndex(
      ComboBoxRace->findText(Latin1Text(turn_.OwnRaceName), Qt::MatchExactly | Qt::MatchCaseSensitive));
  filling_ = false;
  ComboBoxRaceChange();
}

void TFormShipDesign::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  centred_.Centre(this);
  // This runs on every show event, so the race box returns to the own race each time the window
  // appears.
  FormShow();
  emit Opened();
}

void TFormShipDesign::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  emit Closed();
}

void TFormShipDesign::ComboBoxRaceChange() {
  const std::string chosen = Latin1Bytes(ComboBoxRace->currentText());
  // Only a non-empty own race name counts. For any other race the checkbox is checked and greyed,
  // and Add, Change and Delete are disabled.
  const bool own = !turn_.OwnRaceName.empty() && chosen == turn_.OwnRaceName;
  CheckBoxFromReportOnly->setChecked(!own);
  CheckBoxFromReportOnly->setEnabled(own);
  ButtonAdd->setEnabled(own);
  ButtonChange->setEnabled(own);
  ButtonDelete->setEnabled(own);
  // All of the race's types, whatever the box says.
  filling_ = true;
  ListBoxShipTypes->clear();
  for (const std::string& name : ShipTypeNames(turn_, chosen, false)) ListBoxShipTypes->addItem(Latin1Text(name));
  filling_ = false;
  Init();
}

void TFormShipDesign::CheckBoxFromReportOnlyClick() {
  // The list follows the checkbox only here.
  fillList();
}

void TFormShipDesign::fillList() {
  filling_ = true;
  ListBoxShipTypes->clear();
  for (const std::string& name :
       ShipTypeNames(turn_, Latin1Bytes(ComboBoxRace->currentText()), CheckBoxFromReportOnly->isChecked()))
    ListBoxShipTypes->addItem(Latin1Text(name));
  filling_ = false;
}

QString TFormShipDesign::selectedEntry() const {
  // The list allows a single selection, so at most one item is selected; none gives an empty
  // string.
  const QList<QListWidgetItem*> selected = ListBoxShipTypes->selectedItems();
  return selected.isEmpty() ? QString() : selected.first()->text();
}

void TFormShipDesign::ListBoxShipTypesClick() {
  const QString entry = selectedEntry();
  if (entry.isEmpty()) return;
  // The type is looked up by race and entry text; if none is found, the edits are left as they
  // were.
  const shiptypeelement* s = FindShipType(turn_, Latin1Bytes(ComboBoxRace->currentText()), Latin1Bytes(entry));
  if (!s) return;
  // EditName is not among the checked edits; the component edits set below each run
  // CheckDesignValue, which recalculates the design. The tech edits are left as they are.
  EditName->setText(Latin1Text(s->name));
  Edit1->setText(Latin1Text(FormatFixed(s->drive, 2, 2)));
  // Truncated toward zero; a value out of any integer's range stays a number.
  const double attacks = std::trunc(s->attacks);
  // trunc(-0.4) gives -0.0, which compares equal to 0, so the edit shows a plain 0 rather than a
  // signed zero.
  Edit2->setText(Latin1Text(FormatFixed(attacks == 0 ? 0.0 : attacks, 1, 0)));
  Edit3->setText(Latin1Text(FormatFixed(s->weapons, 2, 2)));
  Edit4->setText(Latin1Text(FormatFixed(s->shields, 2, 2)));
  Edit5->setText(Latin1Text(FormatFixed(s->cargo, 2, 2)));
}

namespace {

// Only the five components are read; the techs in Edit6 to Edit9 are not handed to the add and
// change routines.
ShipDesignValues Components(const std::array<QLineEdit*, 9>& e) {
  ShipDesignValues v;
  v.drive = DesignTextValue(Latin1Bytes(e[0]->text()));
  v.attacks = DesignTextValue(Latin1Bytes(e[1]->text()));
  v.weapons = DesignTextValue(Latin1Bytes(e[2]->text()));
  v.shields = DesignTextValue(Latin1Bytes(e[3]->text()));
  v.cargo = DesignTextValue(Latin1Bytes(e[4]->text()));
  return v;
}

// Where an entry goes in the list, which is sorted without regard to case.
int SortedRow(const QListWidget* list, const std::string& name) {
  int row = 0;
  while (row < list->count() && !DesignListLess(name, Latin1Bytes(list->item(row)->text()))) ++row;
  return row;
}

}  // namespace

void TFormShipDesign::ButtonAddClick() {
  const DesignResult r = AddOwnShipType(turn_, Latin1Bytes(EditName->text()), Components(edits()));
  // On failure the message is shown and focus is not moved.
  if (!r.ok) {
    error(nullptr, r.message);
    return;
  }
  filling_ = true;
  // Under filling_, selecting the new entry does not reload the edits from the stored type.
  auto* item = new QListWidgetItem(Latin1Text(r.name));
  ListBoxShipTypes->insertItem(SortedRow(ListBoxShipTypes, r.name), item);
  ListBoxShipTypes->setCurrentItem(item);
  ListBoxShipTypes->scrollToItem(item, QAbstractItemView::PositionAtTop);
  filling_ = false;
}

void TFormShipDesign::ButtonChangeClick() {
  const QString entry = selectedEntry();
  const DesignResult r =
      ChangeOwnShipType(turn_, Latin1Bytes(entry), Latin1Bytes(EditName->text()), Components(edits()));
  // A message can come with success as well as failure, so it is shown before r.ok is tested.
  if (!r.message.empty()) error(nullptr, r.message);
  if (!r.ok) return;
  // The entry moves to the place of its new name.
  filling_ = true;
  // The old item is removed and a new one with r.name is inserted at its sorted place, under
  // filling_.
  delete ListBoxShipTypes->selectedItems().first();
  auto* item = new QListWidgetItem(Latin1Text(r.name));
  ListBoxShipTypes->insertItem(SortedRow(ListBoxShipTypes, r.name), item);
  ListBoxShipTypes->setCurrentItem(item);
  filling_ = false;
}

void TFormShipDesign::ButtonDeleteClick() {
  const QString entry = selectedEntry();
  const DesignResult r = DeleteOwnShipType(turn_, Latin1Bytes(entry));
  if (!r.message.empty()) error(nullptr, r.message);
  if (!r.ok) return;
  filling_ = true;
  delete ListBoxShipTypes->selectedItems().first();
  // With the selection cleared and no current row, no entry is selected; the edits keep the
  // deleted type's values.
  ListBoxShipTypes->clearSelection();
  ListBoxShipTypes->setCurrentRow(-1);
  filling_ = false;
}

}  // namespace om
