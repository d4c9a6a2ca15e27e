/*
 * Holds the race, and the with-ships choice, that the map uses to mark planets while this dialog
 * is open; the window itself draws nothing. The map host reads IsShownForMap, RaceName and
 * WithShips when it repaints. Typing, choosing, ticking, showing and closing each ask it to
 * repaint. shownForMap_ is true from FormShow until the window closes. RefreshRaces refills the
 * list for a new turn and keeps the typed text.
 */
#include "FormFindRace.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "AnalysisMapHost.h"
#include "HelpSystem.h"
#include "MessageBoxes.h"
#include "QtDialogButtons.h"
#include "QtTextLines.h"
#include "RaceTables.h"
#include "WindowPlacement.h"

namespace om {

TFormFindRace::TFormFindRace(TurnData& turn, QWidget* parent) : QWidget(parent, Qt::Dialog), t_(turn) {
  setObjectName(QStringLiteral("FormFindRace"));
  setWindowTitle(QStringLiteral("Find Race"));
  setWindowFlags(windowFlags() | Qt::MSWindowsFixedSizeDialogHint);
  StayAboveOwner(this);
  SetHelpContext(this, 240);

  // These widgets are created without a parent; the layout installed on the form gives them one.
  auto* label = new QLabel(QStringLiteral("Name of race to find:"));
  ComboBox = new QComboBox;
  ComboBox->setObjectName(QStringLiteral("ComboBox"));
  ComboBox->setEditable(true);
  ComboBox->setInsertPolicy(QComboBox::NoInsert);
  ComboBox->setMinimumWidth(180);
  CheckBox = new QCheckBox(QStringLiteral("find planets where race has ships too"));
  CheckBox->setObjectName(QStringLiteral("CheckBox"));
  ButtonClose = new QPushButton(QStringLiteral("Close"));
  ButtonClose->setObjectName(QStringLiteral("ButtonClose"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(ComboBox);
  layout->addWidget(CheckBox);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ButtonClose);
  layout->addLayout(buttons);
  // The window is fixed at the size its layout asks for.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // In an editable combo box this fires when text is typed as well as when an item is chosen, so
  // the map follows each keystroke.
  connect(ComboBox, &QComboBox::currentTextChanged, this, [this] { RepaintMap(); });
  connect(CheckBox, &QCheckBox::clicked, this, [this] { RepaintMap(); });
  connect(ButtonClose, &QPushButton::clicked, this, [this] { close(); });
  PressOnEscape(ButtonClose);
}

void TFormFindRace::ShowFindRace() { ShowCentred(this); }

void TFormFindRace::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!event->spontaneous()) RunGuarded(this, DefaultMessageBoxes(), [&] { FormShow(); });
}

void TFormFindRace::closeEvent(QCloseEvent* event) {
  opener_.WindowClosed();
  // The flag is cleared before the repaint so that the map drops its race marks.
  shownForMap_ = false;
  RepaintMap();
  QWidget::closeEvent(event);
}

void TFormFindRace::FormShow() {
  opener_.WindowShown();
  shownForMap_ = true;
  // Each program-made show starts with an empty text.
  FillRaces(QString());
  ComboBox->setFocus();
  RepaintMap();
}

void TFormFindRace::RefreshRaces() {
  FillRaces(ComboBox->currentText());
  RepaintMap();
}

void TFormFindRace::FillRaces(const QString& text) {
  // Signals are blocked so that clearing and refilling do not repaint the map once per change;
  // callers repaint once afterwards.
  const QSignalBlocker quiet(ComboBox);
  ComboBox->clear();
  for (const std::string& name : FindRaceChoices(t_)) ComboBox->addItem(LineToScreen(name));
  // A text that matches no race leaves no current item (-1); the typed text is then put back into
  // the edit field.
  ComboBox->setCurrentIndex(ComboBox->findText(text, Qt::MatchExactly));
  ComboBox->setEditText(text);
}

std::string TFormFindRace::RaceName() const { return ScreenToBytes(ComboBox->currentText()); }

bool TFormFindRace::WithShips() const { return CheckBox->isChecked(); }

void TFormFindRace::RepaintMap() {
  // Until a map host is set, changes repaint nothing.
  if (map_) map_->RepaintMap();
}

}  // namespace om
