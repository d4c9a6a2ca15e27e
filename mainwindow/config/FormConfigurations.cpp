/*
 * Runs the configuration dialog in one of three modes inside a single window. ShowConfigurations
 * sets mode_, the title, which controls show and the button captions, refills the list from the
 * registry and shows the dialog. OK, or a double-click on the list, then acts on the registry
 * according to mode_. Saving takes its name from the edit, which a list click fills; loading and
 * deleting take the list selection. A successful load then asks the main window's commands to
 * start the game and refresh the open windows.
 */
#include "FormConfigurations.h"
#include "HelpSystem.h"
#include "QtDialogButtons.h"
#include "WindowPlacement.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

namespace om {

// OK and the double-click run inside RunGuarded with the message boxes, while Cancel and selection
// changes call their handlers directly. The fixed-size hint together with SetFixedSize keeps the
// dialog at its laid-out size.
TFormConfigurations::TFormConfigurations(TOMRegistry& registry, ConfigurationCommands& commands, MessageBoxes& boxes,
                                         QWidget* parent)
    : QDialog(parent), registry_(registry), commands_(commands), boxes_(boxes) {
  setObjectName("FormConfigurations");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
  StayAboveOwner(this);
  SetHelpContext(this, 400);

  Label1 = new QLabel("Configurations:", this);
  Label1->setObjectName("Label1");
  ListBox = new QListWidget(this);
  ListBox->setObjectName("ListBox");
  ListBox->setSelectionMode(QAbstractItemView::SingleSelection);
  ListBox->setMinimumSize(220, 160);
  Label2 = new QLabel("Name of configuration:", this);
  Label2->setObjectName("Label2");
  Edit = new QLineEdit(this);
  Edit->setObjectName("Edit");
  const DialogButtons buttons = MakeOkCancelButtons(this);
  ButtonOK = buttons.ok;
  ButtonCancel = buttons.cancel;

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addWidget(ListBox);
  layout->addWidget(Label2);
  layout->addWidget(Edit);
  layout->addLayout(buttons.row);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(ButtonOK, &QPushButton::clicked, this, [this] { RunGuarded(this, boxes_, [this] { ButtonOKClick(); }); });
  connect(ButtonCancel, &QPushButton::clicked, this, [this] { ButtonCancelClick(); });
  connect(ListBox, &QListWidget::itemSelectionChanged, this, [this] { ListBoxClick(); });
  connect(ListBox, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem*) { RunGuarded(this, boxes_, [this] { ListBoxDblClick(); }); });
}

// Rebuilt on every show, so saves and deletes since the last show appear. stable_sort keeps names
// that differ only in letter case in the registry's order; "beta", "Alpha", "gamma" show as Alpha,
// beta, gamma.
void TFormConfigurations::FillList() {
  ListBox->clear();
  QStringList names;
  for (const std::string& n : registry_.GetConfigurationNames()) names << QString::fromStdString(n);
  // Sorted as a player reads them: without regard to letter case.
  std::stable_sort(names.begin(), names.end(),
                   [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
  ListBox->addItems(names);
}

void TFormConfigurations::ShowConfigurations(uint8_t Mode) {
  mode_ = Mode;
  const bool save = Mode == ModeSave;
  // Any mode other than ModeSave and ModeLoad gets the delete title, and mode_ keeps the value as
  // given.
  if (Mode == ModeSave) setWindowTitle("Save configuration");
  else if (Mode == ModeLoad) setWindowTitle("Load configuration");
  else setWindowTitle("Delete configuration");
  Label2->setVisible(save);
  Edit->setVisible(save);
  if (save) Edit->clear();
  ButtonOK->setText(Mode == ModeDelete ? "Delete" : "OK");
  ButtonCancel->setText(Mode == ModeDelete ? "Close" : "Cancel");
  FillList();
  adjustSize();
  CentreOnScreen(*this);
  show();
  raise();
  activateWindow();
  // Saving asks for a name: the typing goes into the name edit.
  if (save) Edit->setFocus(Qt::OtherFocusReason);
  else ListBox->setFocus(Qt::OtherFocusReason);
}

// Returns an empty QString when nothing is selected.
QString TFormConfigurations::SelectedName() const {
  const auto selected = ListBox->selectedItems();
  return selected.isEmpty() ? QString() : selected.first()->text();
}

void TFormConfigurations::ButtonOKClick() {
  if (mode_ == ModeSave) {
    const QString name = Edit->text();
    if (name.isEmpty()) {
      boxes_.Error(this, "You have to enter the name of the configuration to save!");
      return;
    }
    // Compared exactly, letter case included.
    if (name == StandardConfigurationName) {
      boxes_.Error(this,
                   "You can't name a configuration \"Standard\".\nThis name is reserved for the standard "
                   "configuration.");
      return;
    }
    // Letter case is ignored here, so typing "alpha" while "Alpha" is listed asks before
    // overwriting.
    bool exists = false;
    for (int i = 0; i < ListBox->count(); ++i)
      if (ListBox->item(i)->text().compare(name, Qt::CaseInsensitive) == 0) exists = true;
    if (exists && !boxes_.AskYesNo(this, "Configuration exists already!\nDo you want to overwrite?")) return;
    // The dialog closes before the registry saves.
    close();
    registry_.SaveConfiguration(name.toStdString());
    return;
  }
  const QString name = SelectedName();
  if (mode_ == ModeLoad) {
    // The check is made on the list itself, so an empty selected name never reaches the registry.
    if (ListBox->selectedItems().isEmpty()) {
      boxes_.Error(this, "Please select the configuration to load first!");
      return;
    }
    close();
    // A value that could not be read has stopped the load: the game is not started again.
    if (registry_.LoadConfiguration(name.toStdString()) == ConfigurationLoadResult::ReadError) return;
    // Starts the loaded game, then refreshes the open windows with an empty planet name, which
    // closes the planet view.
    commands_.StartConfiguration();
    commands_.RefreshOpenWindows("");
    return;
  }
  if (ListBox->selectedItems().isEmpty()) {
    boxes_.Error(this, "Please select the configuration to delete first!");
    return;
  }
  // A deleted configuration cannot be had back: every delete asks, and after
  // one nothing is selected, so a second Delete or Enter deletes nothing.
  if (!boxes_.AskYesNo(this, "Do you want to delete the configuration \"" + name + "\"?")) return;
  // Only a delete that the registry reports as done removes the row; deleting the item takes it
  // out of the list widget. When the registry fails, the list and the selection stay as they were.
  if (registry_.DeleteConfiguration(name.toStdString())) {
    delete ListBox->selectedItems().first();
    ListBox->clearSelection();
    ListBox->setCurrentRow(-1);
  }
}

// A double-click acts as OK in every mode, for example loading the clicked configuration at once.
void TFormConfigurations::ListBoxDblClick() { ButtonOKClick(); }

// Runs on every selection change and copies the chosen name into the edit, so saving over a listed
// name needs only a click. In load and delete modes the edit is hidden.
void TFormConfigurations::ListBoxClick() {
  const auto selected = ListBox->selectedItems();
  if (!selected.isEmpty()) Edit->setText(selected.first()->text());
}

void TFormConfigurations::ButtonCancelClick() { close(); }

}  // namespace om
