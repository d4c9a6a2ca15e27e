/*
 * Builds and runs the move editor window: a fixed-height panel with the command catalogue, the
 * header edits and the line buttons, the move's lines below it, and a Move menu. The window holds
 * a Move (move_) and the turn, and after every change to move_ it rebuilds the list from it
 * through refreshMove. The refreshing_ flag and signal blockers keep the edits and the list from
 * writing back into move_ while the window fills them. Hooks and a command dispatcher attached
 * later enable ETA recalculation and the command dialogs. Most user actions run inside Guarded, so
 * a std::exception ends only that action, with a message box.
 */
#include "FormMove.h"
#include "QtMenuMnemonics.h"
#include "WindowPlacement.h"

#include <QAction>
#include <QButtonGroup>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMetaMethod>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <filesystem>

#include "CommandDispatch.h"
#include "FolderListing.h"
#include "HelpSystem.h"
#include "MoveChecker.h"
#include "OrderLanguage.h"
#include "QtFormSupport.h"
#include "TextRoutines.h"

namespace om {

namespace {

// FitCatalogueWidth also uses this as the lowest minimum width the window may take.
const QSize kMinimumSize(600, 400);

// Qt's filter format: entries are separated by ";;" and the first one is selected when a file
// dialog opens.
const char* const kFileFilter =
    "All files (*.*);;Command files (*.cmd);;Move files (*.mov);;Text files (*.txt)";
// Shared by -, + and Delete when move_ reports that no line is selected.
const char* const kSelectFirst = "You have to select a line in the 'Your Move' section first!";

// Used for load, display conversion and saving failures; saving appends its own addendum after the
// bad line.
QString UnrecognizedLine(const std::string& line) {
  return "Error in file: unrecognized command in line\r\n" + Latin1Text(line);
}

// Becomes initialDir_ for the next file dialog; a bare file name gives an empty folder.
std::string FolderOf(const std::string& file) {
  return std::filesystem::path(file).parent_path().string();
}

// Only the name, without the folder, goes into the "Your Move (...)" label.
std::string NameOf(const std::string& file) { return std::filesystem::path(file).filename().string(); }

// Runs an action of the window; an unexpected failure ends that action with a
// message instead of ending the program.
template <typename F>
void Guarded(TFormMove* form, F&& f) {
  // Only std::exception is caught; anything else thrown still leaves the action. The box is
  // parented to the window and shows its text as plain text, so the message is never read as rich
  // text.
  try {
    f();
  } catch (const std::exception& e) {
    QMessageBox box(QMessageBox::Critical, form->windowTitle(), QString::fromLocal8Bit(e.what()), QMessageBox::Ok,
                    form);
    box.setTextFormat(Qt::PlainText);
    box.exec();
  }
}

}  // namespace

// NewMove needs LabelMove_, menuItemReload_ and menuItemSave_, and RebuildCatalogue needs
// commandsGroup_, so both build steps must come first.
TFormMove::TFormMove(TurnData& turn, QWidget* parent) : QMainWindow(parent), turn_(turn) {
  setObjectName("FormMove");
  setWindowTitle("Move Editor");
  StayAboveOwner(this);
  resize(624, 600);
  setMinimumSize(kMinimumSize);
  SetHelpContext(this, 360);
  buildWindow();
  buildMenu();
  // buildMenu checks the automatic item before connecting its toggled signal, so nothing sets this
  // flag there; it is set here to match the checked menu item.
  move_.autoRecalcETAs = true;
  moveFileName_.clear();
  NewMove();
  RebuildCatalogue();
}

// ---------------------------------------------------------------- building

void TFormMove::buildWindow() {
  auto* central = new QWidget(this);
  auto* outer = new QVBoxLayout(central);
  outer->setContentsMargins(6, 6, 6, 6);

  auto* panel = new QWidget(central);
  panel->setObjectName("Panel");
  // The move list below gets all remaining height through its stretch of 1.
  panel->setFixedHeight(265);
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(0, 0, 0, 0);

  LabelListBox_ = new QLabel("Commands:", panel);
  LabelListBox_->setObjectName("LabelListBox");
  ListBoxCommands_ = new QListWidget(panel);
  ListBoxCommands_->setObjectName("ListBoxCommands");
  RadioGroupCommands_ = new QGroupBox("Display commands as", panel);
  RadioGroupCommands_->setObjectName("RadioGroupCommands");
  commandsGroup_ = new QButtonGroup(this);
  // "natural text" (id 0, chosen) and "raw text" (id 1) in a radio group box.
  auto naturalOrRaw = [](QGroupBox* box, QBoxLayout* layout, QButtonGroup* group) {
    auto* natural = new QRadioButton("natural text", box);
    auto* raw = new QRadioButton("raw text", box);
    natural->setChecked(true);
    group->addButton(natural, 0);
    group->addButton(raw, 1);
    layout->addWidget(natural);
    layout->addWidget(raw);
  };
  naturalOrRaw(RadioGroupCommands_, new QHBoxLayout(RadioGroupCommands_), commandsGroup_);
  auto* left = new QVBoxLayout;
  left->addWidget(LabelListBox_);
  left->addWidget(ListBoxCommands_, 1);
  left->addWidget(RadioGroupCommands_);
  grid->addLayout(left, 0, 0);

  auto* right = new QVBoxLayout;
  auto* editsGrid = new QGridLayout;
  // The label becomes the edit's buddy, so the label's mnemonic moves focus to the edit.
  auto addEdit = [&](const char* label, const char* labelName, const char* editName, int row) {
    auto* l = new QLabel(label, panel);
    l->setObjectName(labelName);
    auto* e = new QLineEdit(panel);
    e->setObjectName(editName);
    l->setBuddy(e);
    editsGrid->addWidget(l, row, 0);
    editsGrid->addWidget(e, row, 1);
    return e;
  };
  EditGameName_ = addEdit("Name of Galaxy game:", "LabelGameName", "EditGameName", 0);
  EditRaceName_ = addEdit("Name of your race:", "LabelRaceName", "EditRaceName", 1);
  EditPassword_ = addEdit("Password:", "LabelPassword", "EditPassword", 2);
  EditPassword_->setEchoMode(QLineEdit::Password);
  editsGrid->setColumnStretch(1, 1);
  right->addLayout(editsGrid);

  auto* addRow = new QHBoxLayout;
  auto* labelAdd = new QLabel("Add command:", panel);
  labelAdd->setObjectName("LabelAdd");
  ButtonAbove_ = new QPushButton("above curr. line", panel);
  ButtonAbove_->setObjectName("ButtonAbove");
  ButtonBelow_ = new QPushButton("below curr. line", panel);
  ButtonBelow_->setObjectName("ButtonBelow");
  addRow->addWidget(labelAdd);
  addRow->addWidget(ButtonAbove_);
  addRow->addWidget(ButtonBelow_);
  right->addLayout(addRow);

  auto* lower = new QHBoxLayout;
  RadioGroupDisplay_ = new QGroupBox("Display move as", panel);
  RadioGroupDisplay_->setObjectName("RadioGroupDisplay");
  displayGroup_ = new QButtonGroup(this);
  naturalOrRaw(RadioGroupDisplay_, new QVBoxLayout(RadioGroupDisplay_), displayGroup_);
  lower->addWidget(RadioGroupDisplay_);

  auto* buttons = new QGridLayout;
  ButtonEdit_ = new QPushButton("Edit command", panel);
  ButtonEdit_->setObjectName("ButtonEdit");
  ButtonMinus_ = new QPushButton("-", panel);
  ButtonMinus_->setObjectName("ButtonMinus");
  ButtonPlus_ = new QPushButton("+", panel);
  ButtonPlus_->setObjectName("ButtonPlus");
  ButtonDelete_ = new QPushButton("Delete command", panel);
  ButtonDelete_->setObjectName("ButtonDelete");
  buttons->addWidget(ButtonEdit_, 0, 0);
  buttons->addWidget(ButtonMinus_, 0, 1);
  buttons->addWidget(ButtonPlus_, 0, 2);
  // Delete takes the whole second row, across the three columns of Edit, - and +.
  buttons->addWidget(ButtonDelete_, 1, 0, 1, 3);
  buttons->setColumnStretch(0, 2);
  buttons->setColumnStretch(1, 1);
  buttons->setColumnStretch(2, 1);
  lower->addLayout(buttons, 1);
  right->addLayout(lower);
  right->addStretch(1);
  grid->addLayout(right, 0, 1);
  grid->setColumnStretch(0, 5);
  grid->setColumnStretch(1, 6);

  LabelMove_ = new QLabel("Your Move:", panel);
  LabelMove_->setObjectName("LabelMove");
  // Plain text, so a file name in the label is shown exactly as written.
  LabelMove_->setTextFormat(Qt::PlainText);
  grid->addWidget(LabelMove_, 1, 0, 1, 2);
  outer->addWidget(panel);

  ListBoxMove_ = new QListWidget(central);
  ListBoxMove_->setObjectName("ListBoxMove");
  // One selected row, matching the single index move_.selected.
  ListBoxMove_->setSelectionMode(QAbstractItemView::SingleSelection);
  // Every row has the same height, which lets the list lay out long moves without measuring each
  // line.
  ListBoxMove_->setUniformItemSizes(true);
  outer->addWidget(ListBoxMove_, 1);
  setCentralWidget(central);

  // The panel's columns share its width by their stretch; no button gives up
  // part of its caption for it.
  for (QPushButton* b : {ButtonAbove_, ButtonBelow_, ButtonEdit_, ButtonMinus_, ButtonPlus_, ButtonDelete_})
    b->setMinimumWidth(b->sizeHint().width());

  // These stay off until setCommandDispatcher supplies a dispatcher.
  ButtonAbove_->setEnabled(false);
  ButtonBelow_->setEnabled(false);
  ButtonEdit_->setEnabled(false);

  // Each change to a header edit rewrites the move's header line; UpdateHeaderLine does nothing
  // while refreshing_ is set.
  connect(EditGameName_, &QLineEdit::textChanged, this, [this] { UpdateHeaderLine(); });
  connect(EditRaceName_, &QLineEdit::textChanged, this, [this] { UpdateHeaderLine(); });
  connect(EditPassword_, &QLineEdit::textChanged, this, [this] { UpdateHeaderLine(); });
  // Clicking either catalogue radio button refills the catalogue in that naming.
  connect(commandsGroup_, &QButtonGroup::idClicked, this, [this](int) { Guarded(this, [&] { RebuildCatalogue(); }); });
  connect(displayGroup_, &QButtonGroup::idClicked, this, [this](int id) { RadioGroupDisplayClick(id); });
  // Programmatic row changes made in refreshMove are blocked, so this reacts to the player's
  // choice and to setCurrentRow calls made elsewhere.
  connect(ListBoxMove_, &QListWidget::currentRowChanged, this, [this](int row) { ListBoxMoveClick(row); });
  // A false result from the Move handler shows kSelectFirst; otherwise the list is rebuilt.
  connect(ButtonMinus_, &QPushButton::clicked, this, [this] { requireSelection(&Move::MoveSelectedUp); });
  connect(ButtonPlus_, &QPushButton::clicked, this, [this] { requireSelection(&Move::MoveSelectedDown); });
  connect(ButtonDelete_, &QPushButton::clicked, this, [this] { Guarded(this, [&] { ButtonDeleteClick(); }); });
  // The arguments are (above, below, isNew): Below gives (false, true, true), Above gives (true,
  // false, true), and Edit gives neither direction and isNew false.
  connect(ButtonBelow_, &QPushButton::clicked, this, [this] { ButtonInsertClick(false, true, true); });
  connect(ButtonAbove_, &QPushButton::clicked, this, [this] { ButtonInsertClick(true, false, true); });
  connect(ButtonEdit_, &QPushButton::clicked, this, [this] { ButtonInsertClick(false, false, false); });
}

void TFormMove::buildMenu() {
  QMenu* menu = menuBar()->addMenu("Move");
  menu->setObjectName("MenuMove");
  // Gives each action its object name next to its caption.
  auto item = [&](QMenu* m, const char* caption, const char* name) {
    QAction* a = m->addAction(caption);
    a->setObjectName(name);
    return a;
  };
  QAction* menuItemNew = item(menu, "New", "menuItemNew");
  QMenu* automatic = menu->addMenu("Create automatically");
  menuCreateAutomatically_ = automatic;
  automatic->menuAction()->setObjectName("menuItemCreateautomatically1");
  menuItemDevelope_ = item(automatic, "Develop planets ...", "menuItemDevelope");
  menuItemInterceptPlanet_ = item(automatic, "Intercept planet from planet ...", "menuItemInterceptPlanet");
  menuItemScanArea_ = item(automatic, "Scan area...", "menuItemScanArea");
  menuItemSendGroups_ = item(automatic, "Send all groups from planet ...", "menuItemSendGroups");
  menu->addSeparator();
  menuItemRecalculateETAs_ = item(menu, "Recalculate ETAs", "menuItemRecalculateETAs");
  menuItemRecalculateAuto_ = item(menu, "Recalculate ETAs automatically", "menuItemRecalculateETAsautomatically");
  menuItemRecalculateAuto_->setCheckable(true);
  menuItemRecalculateAuto_->setChecked(true);
  menu->addSeparator();
  QAction* getClipboard = item(menu, "Get from Clipboard", "menuItemGetfromClipboard");
  QAction* putClipboard = item(menu, "Put to Clipboard", "menuItemPuttoClipboard");
  menu->addSeparator();
  QAction* load = item(menu, "Load...", "menuItemLoad");
  // Load is the menu's default action.
  menu->setDefaultAction(load);
  QAction* mostRecent = item(menu, "Load most recent file", "menuItemLoadmostrecentfile");
  menuItemReload_ = item(menu, "Reload", "menuItemReload");
  menuItemCheckMove_ = item(menu, "Check Move", "menuItemCheckMove");
  menuItemSave_ = item(menu, "Save", "menuItemSave");
  QAction* saveAs = item(menu, "Save As...", "menuItemSaveAs");
  menu->addSeparator();
  QAction* quit = item(menu, "Quit Move Editor", "menuItemQuit");
  // Runs after every item is added, so it sees all the captions of the menu bar.
  GiveMnemonics(menuBar());

  // Their work is attached by the planners, the checker and the arrival times.
  for (QAction* a : {menuItemDevelope_, menuItemInterceptPlanet_, menuItemScanArea_, menuItemSendGroups_,
                     menuItemRecalculateETAs_})
    a->setEnabled(false);
  // AttachCreateAutomatically enables the submenu once at least one planner is attached.
  automatic->menuAction()->setEnabled(false);
  // Save and Reload need a file name; setLoadedFile enables them and NewMove disables them again.
  menuItemSave_->setEnabled(false);
  menuItemReload_->setEnabled(false);

  connect(menuItemNew, &QAction::triggered, this, [this] { Guarded(this, [&] { menuItemNewClick(); }); });
  // Recalculates from index 1, the line after the header shown at row 0, then redraws the list.
  connect(menuItemRecalculateETAs_, &QAction::triggered, this, [this] {
    Guarded(this, [&] {
      recalc(1);
      refreshMove();
    });
  });
  // Turning the option on recalculates at once; turning it off only clears the flag, and fileText
  // then recalculates before each save or copy.
  connect(menuItemRecalculateAuto_, &QAction::toggled, this, [this](bool on) {
    move_.autoRecalcETAs = on;
    if (on) Guarded(this, [&] {
        recalc(1);
        refreshMove();
      });
  });
  connect(getClipboard, &QAction::triggered, this, [this] { Guarded(this, [&] { GetFromClipboard(); }); });
  connect(putClipboard, &QAction::triggered, this, [this] { Guarded(this, [&] { PutToClipboard(); }); });
  connect(load, &QAction::triggered, this, [this] { Guarded(this, [&] { menuItemLoadClick(); }); });
  connect(mostRecent, &QAction::triggered, this, [this] { Guarded(this, [&] { LoadMostRecentFile(); }); });
  connect(menuItemReload_, &QAction::triggered, this, [this] { Guarded(this, [&] { menuItemReloadClick(); }); });
  connect(menuItemCheckMove_, &QAction::triggered, this, [this] { Guarded(this, [&] { CheckMove(); }); });
  connect(menuItemSave_, &QAction::triggered, this, [this] { Guarded(this, [&] { Save(); }); });
  connect(saveAs, &QAction::triggered, this, [this] { Guarded(this, [&] { menuItemSaveAsClick(); }); });
  // Closes through closeEvent, which emits closed.
  connect(quit, &QAction::triggered, this, &QWidget::close);
}

// ---------------------------------------------------------------- settings

void TFormMove::setGameName(const std::string& s) { EditGameName_->setText(Latin1Text(s)); }
// The setters fill the edits as Latin-1 text; their textChanged connections then rewrite the
// header line unless refreshing_ is set.
void TFormMove::setRaceName(const std::string& s) { EditRaceName_->setText(Latin1Text(s)); }
void TFormMove::setPassword(const std::string& s) { EditPassword_->setText(Latin1Text(s)); }
std::string TFormMove::gameName() const { return Latin1Bytes(EditGameName_->text()); }
std::string TFormMove::raceName() const { return Latin1Bytes(EditRaceName_->text()); }
std::string TFormMove::password() const { return Latin1Bytes(EditPassword_->text()); }

// The hooks are kept both here, for recalc, and in move_; a null pointer disables the recalculate
// item and turns recalc into a no-op.
void TFormMove::setHooks(MoveHooks* hooks) {
  hooks_ = hooks;
  move_.hooks = hooks;
  menuItemRecalculateETAs_->setEnabled(hooks != nullptr);
}

// A null dispatcher disables Above, Below and Edit; OpenCommandDialog checks for null as well.
void TFormMove::setCommandDispatcher(CommandDispatcher* dispatcher) {
  dispatcher_ = dispatcher;
  for (QPushButton* b : {ButtonAbove_, ButtonBelow_, ButtonEdit_}) b->setEnabled(dispatcher != nullptr);
}

// The header as the edits hold it now, in the order game, race, password.
MoveHeader TFormMove::edits() const { return MoveHeader{gameName(), raceName(), password()}; }

void TFormMove::UpdateHeaderLine() {
  // applyLoad and refreshMove set refreshing_, so a loaded header line is not rewritten from the
  // edits.
  if (refreshing_) return;
  move_.UpdateHeaderLine(edits());
  // Only row 0 is replaced, which keeps the selection and scroll position; the check avoids
  // touching an empty list or move.
  if (ListBoxMove_->count() > 0 && move_.Count() > 0) ListBoxMove_->item(0)->setText(Latin1Text(move_.DisplayLine(0)));
}

// ---------------------------------------------------------------- showing

void TFormMove::refresh() {
  // Refills both lists, the catalogue and the move.
  RebuildCatalogue();
  refreshMove();
}

void TFormMove::refreshMove() {
  // Clearing and refilling the list changes its current row; the blocker and refreshing_ keep that
  // from reaching ListBoxMoveClick and changing move_.selected.
  refreshing_ = true;
  const QSignalBlocker block(ListBoxMove_);
  ListBoxMove_->clear();
  for (int i = 0; i < move_.Count(); ++i) ListBoxMove_->addItem(Latin1Text(move_.DisplayLine(i)));
  // A selection outside the move shows no row; for example, selected 5 in a 3-line move gives row
  // -1.
  if (move_.selected >= 0 && move_.selected < move_.Count()) ListBoxMove_->setCurrentRow(move_.selected);
  else ListBoxMove_->setCurrentRow(-1);
  if (move_.selected >= 0) ListBoxMove_->scrollToItem(ListBoxMove_->item(move_.selected));
  refreshing_ = false;
}

// catalogue_ keeps the command numbers in list order, so selectedCatalogueCommand maps a row back
// to its number.
void TFormMove::RebuildCatalogue() {
  ListBoxCommands_->clear();
  const bool raw = rawCatalogue();
  catalogue_ = CatalogueCommands(turn_.GameType, raw);
  // The name tables are indexed by command number, in the naming the radio group chooses.
  for (uint8_t n : catalogue_) ListBoxCommands_->addItem(raw ? RawCommandNames[n] : NaturalCommandNames[n]);
  // Width fitting waits until the window is visible; showEvent rebuilds the catalogue again then.
  if (isVisible()) FitCatalogueWidth();
}

void TFormMove::FitCatalogueWidth() {
  // The catalogue shows its longest entry whole; the window widens for it,
  // but never beyond the screen, where the catalogue gives up what is missing.
  const int screen = ScreenWidthFor(this);
  // The layouts answer with the new widths only once they have taken them in.
  auto setListWidth = [&](int w) {
    // A negative width is clamped to 0.
    ListBoxCommands_->setMinimumWidth(std::max(0, w));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  };
  setListWidth(ListWidthForLines(ListBoxCommands_));
  // Example: a minimum size hint of 1500 on a 1280-pixel screen gives an excess of 220, and the
  // list's minimum width shrinks by 220.
  const int excess = minimumSizeHint().width() - screen;
  if (excess > 0) setListWidth(ListBoxCommands_->minimumWidth() - excess);
  // The other controls at their full size beside it.
  const int wanted = std::min(std::max(sizeHint().width(), minimumSizeHint().width()), screen);
  // Nor can the player make it so narrow that the controls overlap.
  setMinimumWidth(std::min(std::max(kMinimumSize.width(), minimumSizeHint().width()), screen));
  // Only widens; a window already at or above the wanted width keeps its width.
  if (width() < wanted) resize(wanted, height());
}

// Returns -1 when no row is current or the row lies past catalogue_.
int TFormMove::selectedCatalogueCommand() const {
  const int row = ListBoxCommands_->currentRow();
  if (row < 0 || row >= static_cast<int>(catalogue_.size())) return -1;
  return catalogue_[static_cast<size_t>(row)];
}

// Button id 1 is "raw text".
bool TFormMove::rawCatalogue() const { return commandsGroup_->checkedId() == 1; }

// setChecked does not emit idClicked, so the catalogue is rebuilt here explicitly.
void TFormMove::setRawCatalogue(bool raw) {
  commandsGroup_->button(raw ? 1 : 0)->setChecked(true);
  RebuildCatalogue();
}

bool TFormMove::setNaturalDisplay(bool natural) {
  // The conversion runs only when the asked mode differs; the return statement reads success from
  // move_.natural afterwards.
  if (natural != move_.natural) {
    ConvertResult r = move_.ConvertMove(turn_, move_.natural);
    if (!r.ok) {
      showMessage(QMessageBox::Critical, UnrecognizedLine(r.badLine));
    }
  }
  // Blocked so that setting the button does not re-enter this path; the button shows the mode
  // move_ actually has, so after a failed conversion the previous choice is checked again.
  const QSignalBlocker block(displayGroup_);
  displayGroup_->button(move_.natural ? 0 : 1)->setChecked(true);
  refreshMove();
  return move_.natural == natural;
}

void TFormMove::RadioGroupDisplayClick(int id) {
  Guarded(this, [&] { setNaturalDisplay(id == 0); });
}

// The catalogue is rebuilt here because FitCatalogueWidth only runs while the window is visible;
// shown is emitted after that.
void TFormMove::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  RebuildCatalogue();
  emit shown();
}

// closed is emitted after the base handling, whether or not the event ends up accepted.
void TFormMove::closeEvent(QCloseEvent* event) {
  QMainWindow::closeEvent(event);
  emit closed();
}

// ---------------------------------------------------------------- messages

void TFormMove::showMessage(QMessageBox::Icon icon, const QString& text) {
  // Modal through exec, with the window title as caption and plain text.
  QMessageBox box(icon, windowTitle(), text, QMessageBox::Ok, this);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

bool TFormMove::askYesNo(QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButton defaultButton) {
  // Returns true only for Yes; closing the box or answering No gives false.
  QMessageBox box(icon, windowTitle(), text, QMessageBox::Yes | QMessageBox::No, this);
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(defaultButton);
  return box.exec() == QMessageBox::Yes;
}

QString TFormMove::chooseOpenFile() {
  // initialDir_ is the folder of the last file LoadMove was asked for.
  return QFileDialog::getOpenFileName(this, "Select move file", Latin1Text(initialDir_), kFileFilter);
}

QString TFormMove::chooseSaveFile() {
  // The overwrite question is asked by menuItemSaveAsClick instead, with its own wording.
  return QFileDialog::getSaveFileName(this, QString(), Latin1Text(initialDir_), kFileFilter, nullptr,
                                      QFileDialog::DontConfirmOverwrite);
}

// ---------------------------------------------------------------- new, load, save

void TFormMove::NewMove() {
  // Forgets the file: the label loses its name, Reload and Save turn off, and move_ restarts with
  // the header from the current edits.
  moveFileName_.clear();
  LabelMove_->setText("Your Move:");
  menuItemReload_->setEnabled(false);
  menuItemSave_->setEnabled(false);
  move_.NewMove(edits());
  refreshMove();
}

void TFormMove::menuItemNewClick() {
  // The header holds game and race as single words; a name with a blank
  // inside would write a header that does not load back (byte 160 is no
  // blank to the server).
  for (const QLineEdit* edit : {EditGameName_, EditRaceName_}) {
    // Trimmed first, so blanks at either end are allowed and only a blank inside a name stops the
    // reset.
    const std::string name = Trim(Latin1Bytes(edit->text()));
    if (std::any_of(name.begin(), name.end(), [](char c) { return IsServerBlank(c); })) {
      showMessage(QMessageBox::Critical,
                  "The names in the fields \"Name of Galaxy game\" and \"Name of your race\" must not contain "
                  "blanks!");
      return;
    }
  }
  // Enter answers No: a move is never discarded by accident.
  if (askYesNo(QMessageBox::Question, "Are you sure you want to clear this formular?", QMessageBox::No)) NewMove();
}

// The findings go to a connected moveChecked receiver, or else into a warning box; an empty result
// shows the success message instead. The findings are returned either way.
Findings TFormMove::CheckMove() {
  Findings findings;
  {
    const WaitCursor wait;  // while the check runs
    findings = om::CheckMove(turn_, move_);
  }
  refreshMove();  // the arrival-time comments may have been refreshed
  if (findings.empty()) {
    showMessage(QMessageBox::Information, MoveSeemsCorrect);
    return findings;
  }
  QStringList lines;
  lines.reserve(static_cast<qsizetype>(findings.size()));
  for (std::string_view f : findings) lines.push_back(Latin1Text(f));
  // Asks whether anything is connected, so findings are never emitted to no receiver.
  if (isSignalConnected(QMetaMethod::fromSignal(&TFormMove::moveChecked))) emit moveChecked(lines);
  else showMessage(QMessageBox::Warning, lines.join("\n"));  // until a result window takes the findings
  return findings;
}

// Without hooks nothing is recalculated.
void TFormMove::recalc(int from) {
  if (hooks_) hooks_->RecalcETAs(move_, from);
}

// Every rejection comes before the edits change, so a failed load leaves the shown header and move
// as they were. After a success the ETAs are recalculated whatever the automatic setting. A
// missing #END only adds a notice and still returns true.
bool TFormMove::applyLoad(const std::vector<std::string>& lines) {
  LoadResult r = move_.Load(turn_, lines);
  if (r.kind == LoadResult::NoGalaxyMove) {
    showMessage(QMessageBox::Critical, "This is no galaxy move!");
    return false;
  }
  if (r.kind == LoadResult::TextAfterEndMark) {
    showMessage(QMessageBox::Critical,
                "The text holds more after an end-of-text mark (Ctrl-Z), which would be lost.\r\n"
                "The move was not loaded.");
    return false;
  }
  if (r.kind == LoadResult::Unrecognized) {
    showMessage(QMessageBox::Critical, UnrecognizedLine(r.badLine));
    return false;
  }
  // The loaded header line stays as it was read: the edits follow it quietly.
  refreshing_ = true;
  EditGameName_->setText(Latin1Text(r.header.game));
  EditRaceName_->setText(Latin1Text(r.header.race));
  EditPassword_->setText(Latin1Text(r.header.password));
  refreshing_ = false;
  // From index 1, after the header line.
  recalc(1);
  refreshMove();
  if (r.endMissing) {
    QString text = "The text ended without \"#END\" (the game server accepts that).";
    // The possibly cut line is shown only when the loader reports one.
    if (!r.lastLine.empty())
      text += "\r\nIf it was cut short, its last line may be incomplete:\r\n" + Latin1Text(r.lastLine);
    showMessage(QMessageBox::Information, text);
  }
  return true;
}

// Called only after a successful load or save, so the label, Reload and Save always name a file
// that holds this move.
void TFormMove::setLoadedFile(const std::string& FileName) {
  moveFileName_ = FileName;
  LabelMove_->setText("Your Move (" + Latin1Text(NameOf(FileName)) + "):");
  menuItemReload_->setEnabled(true);
  menuItemSave_->setEnabled(true);
}

bool TFormMove::LoadMove(const std::string& FileName) {
  // The folder is remembered even if the read then fails.
  initialDir_ = FolderOf(FileName);
  std::string bytes;
  if (!ReadFileBytes(FileName, bytes)) {
    showMessage(QMessageBox::Critical, "The file could not be read:\r\n" + Latin1Text(FileName));
    return false;
  }
  // A rejected text leaves moveFileName_ and the label unchanged.
  if (!applyLoad(FileLines(bytes))) return false;
  setLoadedFile(FileName);
  return true;
}

// A move from the clipboard does not call setLoadedFile, so the file name, label and Save stay as
// they were.
bool TFormMove::LoadMoveFromText(const std::string& Text) { return applyLoad(ClipboardLines(Text)); }

void TFormMove::menuItemLoadClick() {
  const QString file = chooseOpenFile();
  // The chosen name is passed on in the local 8-bit encoding; a cancelled dialog gives an empty
  // name and loads nothing.
  if (!file.isEmpty()) LoadMove(file.toLocal8Bit().toStdString());
}

void TFormMove::menuItemReloadClick() {
  // Returns quietly without a file, even though the menu item is disabled then.
  if (moveFileName_.empty()) return;
  if (askYesNo(QMessageBox::Question, "Really want to discard your edits and reload the move?"))
    LoadMove(moveFileName_);
}

bool TFormMove::LoadMostRecentFile() {
  // Looks in the folder of the last load; an empty result means no file was found.
  const std::string file = MostRecentFile(initialDir_);
  if (file.empty()) {
    showMessage(QMessageBox::Warning, "No file found.");
    return false;
  }
  return LoadMove(file);
}

bool TFormMove::Save() {
  // Returns false without a message when no file is known; menuItemSaveAsClick covers that case.
  if (moveFileName_.empty()) return false;
  return saveTo(moveFileName_);
}

// The move as its file holds it, with fresh ETAs; a line that cannot be
// written is named in a message (with Addendum after it) and gives false.
bool TFormMove::fileText(std::string& text, const QString& Addendum) {
  // With automatic recalculation off, the ETAs are recalculated once here; with it on they are
  // taken as already current.
  if (!move_.autoRecalcETAs) {
    recalc(1);
    refreshMove();
  }
  const ConvertResult r = move_.FileText(turn_, text);
  if (!r.ok) showMessage(QMessageBox::Critical, UnrecognizedLine(r.badLine) + Addendum);
  return r.ok;
}

bool TFormMove::saveTo(const std::string& FileName) {
  std::string text;
  // The addendum ends the error message, telling that nothing was written.
  if (!fileText(text, "\r\nThe move was not saved.")) return false;
  // The order file holds the race's password: a new one is for its owner's eyes only.
  if (!WriteFileAtomically(FileName, text, NewFileAccess::OwnerOnly)) {
    showMessage(QMessageBox::Critical, "The file could not be written:\r\n" + Latin1Text(FileName));
    return false;
  }
  return true;
}

bool TFormMove::SaveAs(const std::string& FileName) {
  // The move's file changes only once the move stands in the new file.
  if (!saveTo(FileName)) return false;
  setLoadedFile(FileName);
  return true;
}

void TFormMove::menuItemSaveAsClick() {
  // Both names must hold more than blanks before a file is chosen.
  if (Trim(gameName()).empty() || Trim(raceName()).empty()) {
    showMessage(QMessageBox::Critical,
                "You have to enter text in the fields\r\n\"Name of Galaxy game\" and \"Name of your race\"!");
    return;
  }
  const QString file = chooseSaveFile();
  if (file.isEmpty()) return;
  // The overwrite question lives here because chooseSaveFile asks the dialog not to confirm.
  if (QFileInfo::exists(file) &&
      !askYesNo(QMessageBox::Warning, "File exists already!\r\nDo you want to overwrite?"))
    return;
  SaveAs(file.toLocal8Bit().toStdString());
}

bool TFormMove::PutToClipboard() {
  std::string text;
  // Same text as a saved file; a bad line gets the error message with no addendum.
  if (!fileText(text, QString())) return false;
  QGuiApplication::clipboard()->setText(Latin1Text(text));
  return true;
}

bool TFormMove::GetFromClipboard() {
  // mimeData can be null, which is treated the same as having no text.
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (!data || !data->hasText()) {
    showMessage(QMessageBox::Critical, "Clipboard contains no plain text!");
    return false;
  }
  // The text is turned back into Latin-1 bytes, then split into lines by ClipboardLines.
  return LoadMoveFromText(Latin1Bytes(data->text()));
}

// ---------------------------------------------------------------- lines

void TFormMove::ListBoxMoveClick(int row) {
  // Ignores row changes made while the list is being refilled.
  if (refreshing_) return;
  move_.Select(row);
  // move_ may keep a row other than the one clicked; the list is set back to move_'s choice with
  // its signals blocked, and a choice of -1 also clears the highlight.
  if (move_.selected != row) {
    const QSignalBlocker block(ListBoxMove_);
    ListBoxMove_->setCurrentRow(move_.selected);
    if (move_.selected < 0) ListBoxMove_->clearSelection();
  }
}

void TFormMove::selectLine(int index) {
  // Selects through move_ and then redraws, so an adjusted selection is what gets shown.
  move_.Select(index);
  refreshMove();
}

// handler is a Move member function; false means no line was selected, and then the list is left
// as it is.
void TFormMove::requireSelection(bool (Move::*handler)()) {
  Guarded(this, [&] {
    if (!(move_.*handler)()) {
      showMessage(QMessageBox::Critical, kSelectFirst);
      return;
    }
    refreshMove();
  });
}

void TFormMove::ButtonDeleteClick() {
  // False means no line was selected, and nothing is removed.
  if (!move_.DeleteSelected()) {
    showMessage(QMessageBox::Critical, kSelectFirst);
    return;
  }
  refreshMove();
}

void TFormMove::ButtonInsertClick(bool above, bool below, bool isNew) {
  // The insert direction is set in move_ before the dispatcher opens the dialog.
  setInsertFlags(above, below);
  OpenCommandDialog(isNew, -1);
}

void TFormMove::OpenCommandDialog(bool IsNew, int Cmd, const std::string& A, const std::string& B, bool AutoOK) {
  // Does nothing without a dispatcher; a failure inside the dispatcher is caught by Guarded.
  if (dispatcher_) Guarded(this, [&] { dispatcher_->OpenCommandDialog(IsNew, Cmd, A, B, AutoOK); });
}

void TFormMove::setInsertFlags(bool above, bool below) {
  move_.insertAbove = above;
  move_.insertBelow = below;
}

AddResult TFormMove::AddCommand(int ListMode, int Cmd, const std::string& P1, const std::string& P2,
                                const std::string& P3, const std::string& P4, const std::string& P5,
                                const std::string& P6) {
  // The six parameters are passed in order. An error is shown even when a line was still added,
  // and the list is redrawn only when one was added.
  AddResult r = move_.AddCommand(turn_, ListMode, Cmd, {P1, P2, P3, P4, P5, P6});
  if (!r.error.empty()) showMessage(QMessageBox::Critical, Latin1Text(r.error));
  if (r.added) refreshMove();
  return r;
}

bool TFormMove::Add(int Cmd, const std::array<std::string, 6>& P) {
  // Always adds in natural numbering, with P[0] to P[5] as the six parameters.
  return AddCommand(ListModeNatural, Cmd, P[0], P[1], P[2], P[3], P[4], P[5]).added;
}

void TFormMove::AttachCreateAutomatically(std::function<void()> develop, std::function<void()> scanArea,
                                          std::function<void(int Mode)> sendGroups) {
  // An empty function leaves its item disabled and unconnected.
  auto bind = [this](QAction* item, std::function<void()> open) {
    item->setEnabled(static_cast<bool>(open));
    if (open) connect(item, &QAction::triggered, this, [this, open] { Guarded(this, open); });
  };
  bind(menuItemDevelope_, std::move(develop));
  bind(menuItemScanArea_, std::move(scanArea));
  std::function<void()> send, intercept;
  if (sendGroups) {
    // The same planner serves two items: mode 1 for sending groups and mode 2 for intercepting.
    send = [sendGroups] { sendGroups(1); };
    intercept = [sendGroups] { sendGroups(2); };
  }
  bind(menuItemSendGroups_, send);
  bind(menuItemInterceptPlanet_, intercept);
  // The submenu is enabled when any planner is attached; intercept is present exactly when send
  // is, so send's state covers both.
  menuCreateAutomatically_->menuAction()->setEnabled(menuItemDevelope_->isEnabled() || menuItemScanArea_->isEnabled() ||
                                                     menuItemSendGroups_->isEnabled());
}

void TFormMove::InsertMoveLine(const std::string& Line) {
  // The line goes into move_ and the list is redrawn from it.
  move_.InsertMoveLine(Line);
  refreshMove();
}

void TFormMove::AddOptionChanges(const optiontype& NewOptions) {
  // move_ turns the new options into move lines; the list is then redrawn.
  move_.AddOptionChanges(turn_, NewOptions);
  refreshMove();
}

}  // namespace om
