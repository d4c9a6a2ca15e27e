/*
 * Lets the user pick a planet of the shown turn by name or id in an editable combo box. Each
 * change of the combo's text looks up that exact text, ignoring case, marks the planet through
 * MarkFoundPlanet and emits PlanetFound with its index into Planets. The combo is refilled,
 * focused and its text selected whenever the window is shown by the program. Errors from the
 * handlers go to boxes_, which falls back to the default message boxes.
 */
#include "FormFindPlanet.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "HelpSystem.h"
#include "MessageBoxes.h"
#include "PlanetView.h"
#include "QtDialogButtons.h"
#include "QtSortedItems.h"
#include "QtTextLines.h"

namespace om {

TFormFindPlanet::TFormFindPlanet(TurnData& turn, QWidget* parent)
    : QWidget(parent, Qt::Dialog), t_(turn), boxes_(&DefaultMessageBoxes()) {
  setObjectName("FormFindPlanet");
  setWindowTitle("Find Planet");
  // The hint asks the window system for a dialog that cannot be resized; setFixedSize below sets
  // that size to the layout's preferred size.
  setWindowFlags(windowFlags() | Qt::MSWindowsFixedSizeDialogHint);
  StayAboveOwner(this);
  SetHelpContext(this, 240);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(10, 10, 10, 10);
  LabelFindPlanet = new QLabel("Name of planet to find:", this);
  LabelFindPlanet->setObjectName("LabelFindPlanet");
  LabelFindPlanet->setTextFormat(Qt::PlainText);
  ComboBox = new QComboBox(this);
  ComboBox->setObjectName("ComboBox");
  ComboBox->setEditable(true);
  // Typed text is never added to the list as a new item.
  ComboBox->setInsertPolicy(QComboBox::NoInsert);
  ComboBox->setMinimumContentsLength(24);
  // A partial name selects nothing, so nothing completes one to a name either.
  ComboBox->setCompleter(nullptr);
  ButtonCancel = new QPushButton("Cancel", this);
  ButtonCancel->setObjectName("ButtonCancel");
  layout->addWidget(LabelFindPlanet);
  layout->addWidget(ComboBox);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ButtonCancel);
  layout->addLayout(buttons);
  setFixedSize(sizeHint());

  // editTextChanged fires for each keystroke and for a choice from the list, so a planet is marked
  // as soon as its full name or id is in the box.
  connect(ComboBox, &QComboBox::editTextChanged, this,
          [this] { RunGuarded(this, *boxes_, [this] { ComboBoxChange(); }); });
  connect(ButtonCancel, &QPushButton::clicked, this, [this] { ButtonCancelClick(); });
  PressOnEscape(ButtonCancel);
}

// Passing nullptr restores the default message boxes.
void TFormFindPlanet::setMessageBoxes(MessageBoxes* boxes) { boxes_ = boxes ? boxes : &DefaultMessageBoxes(); }

void TFormFindPlanet::FormShow() {
  opener_.WindowShown();
  std::vector<std::string> names;
  // Room for two entries per planet: its name and, when it has one, its id.
  names.reserve(t_.Planets.size() * 2);
  for (const planetelement& p : t_.Planets) {
    names.push_back(p.name);
    if (!p.id.empty()) names.push_back(p.id);
  }
  FillSortedCombo(ComboBox, names);
  ComboBox->setFocus();
  // The last name stays for another look, selected, so that typing replaces it.
  ComboBox->lineEdit()->selectAll();
}

void TFormFindPlanet::ComboBoxChange() {
  // An empty text looks nothing up.
  const std::string text = ScreenToBytes(ComboBox->currentText());
  if (text.empty()) return;
  const int index = FindPlanetIgnoringCase(t_, text);
  if (index < 0) return;  // a partial name selects nothing
  // The planet is marked before the signal, so a receiver of PlanetFound finds the mark already
  // set.
  MarkFoundPlanet(t_, index);
  emit PlanetFound(index);
}

void TFormFindPlanet::ButtonCancelClick() { close(); }

void TFormFindPlanet::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Only program-made shows refill the combo; spontaneous ones from the window system leave it as
  // it is.
  if (!event->spontaneous()) RunGuarded(this, *boxes_, [this] { FormShow(); });
}

void TFormFindPlanet::closeEvent(QCloseEvent* event) {
  // The opener is told of the close before the base handler runs.
  opener_.WindowClosed();
  QWidget::closeEvent(event);
}

}  // namespace om
