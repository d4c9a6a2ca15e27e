/*
 * Window for sending groups from one planet. Two editable planet lists have captions and contents
 * that depend on mode_, and OK hands both texts and the mode to SendGroupsFromPlanet. Setup must
 * store the mode before the lists are filled, because FormShow reads mode_. FormShow runs from
 * showEvent when the window appears and directly from Setup when the window is already visible.
 * The window closes only when the result's Close() allows it.
 */
#include "FormMoveSendFromPlanet.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "FormMove.h"
#include "HelpSystem.h"
#include "QtDialogButtons.h"
#include "QtFormSupport.h"
#include "SendFromPlanet.h"
#include "WindowPlacement.h"

namespace om {

namespace {

// Builds an editable planet list that never adds typed text to its items and is at least 240
// pixels wide.
QComboBox* PlanetCombo(QWidget* parent, const char* name) {
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);
  box->setMinimumWidth(240);
  return box;
}

}  // namespace

TFormMoveSendFromPlanet::TFormMoveSendFromPlanet(TurnData& turn, TFormMove& move, MessageBoxes& boxes,
                                                 QWidget* parent)
    : QWidget(parent, Qt::Window), t_(turn), move_(move), boxes_(boxes) {
  setObjectName("FormMoveSendFromPlanet");
  setWindowTitle("Send groups from planet");
  StayAboveOwner(this);
  SetHelpContext(this, 360);

  // Until Setup is called, the captions follow mode_'s initial value of 1.
  const SendFromPlanetLabels labels = SendFromPlanetLabelsFor(mode_);
  Label1 = new QLabel(labels.first, this);
  Label1->setObjectName("Label1");
  ComboBoxPlanet1 = PlanetCombo(this, "ComboBoxPlanet1");
  Label2 = new QLabel(labels.second, this);
  Label2->setObjectName("Label2");
  ComboBoxPlanet2 = PlanetCombo(this, "ComboBoxPlanet2");

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addWidget(ComboBoxPlanet1);
  layout->addWidget(Label2);
  layout->addWidget(ComboBoxPlanet2);
  const DialogButtons buttons = MakeOkCancelButtons(this);
  ButtonOK = buttons.ok;
  ButtonCancel = buttons.cancel;
  PressOnEscape(ButtonCancel);
  layout->addLayout(buttons.row);
  setFixedSize(sizeHint().expandedTo(QSize(300, 0)));

  connect(ButtonOK, &QPushButton::clicked, this, [this] { RunGuarded(this, boxes_, [&] { ButtonOKClick(); }); });
  connect(ButtonCancel, &QPushButton::clicked, this, [this] { ButtonCancelClick(); });
}

void TFormMoveSendFromPlanet::Setup(int Mode, const std::string& A, const std::string& B) {
  // mode_ is stored first, because the captions and the list refill below both read it.
  mode_ = Mode;
  const SendFromPlanetLabels labels = SendFromPlanetLabelsFor(Mode);
  Label1->setText(labels.first);
  Label2->setText(labels.second);
  // A window already shown fills its lists again for the new mode.
  if (!ShowCentred(this)) FormShow();
  // The texts are set after any refill, so A and B end up in the edit fields even when they are
  // not list items.
  ComboBoxPlanet1->setEditText(Latin1Text(A));
  ComboBoxPlanet2->setEditText(Latin1Text(B));
}

void TFormMoveSendFromPlanet::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  RunGuarded(this, boxes_, [&] { FormShow(); });
}

void TFormMoveSendFromPlanet::FormShow() {
  std::vector<std::string> first, second;
  // Both item lists depend on the mode. They are filled in one call and handed to the two combos
  // separately.
  FillSendFromPlanetCombos(t_, mode_, first, second);
  FillSortedCombo(ComboBoxPlanet1, t_, std::move(first));
  FillSortedCombo(ComboBoxPlanet2, t_, std::move(second));
}

void TFormMoveSendFromPlanet::ButtonOKClick() {
  SendFromPlanetResult r;
  {
    // The wait cursor covers only the SendGroupsFromPlanet call, ending before any message box.
    WaitCursor wait;
    r = SendGroupsFromPlanet(move_, t_, mode_, Latin1Bytes(ComboBoxPlanet1->currentText()),
                             Latin1Bytes(ComboBoxPlanet2->currentText()));
  }
  // When Close() is false, the error is shown and the window stays open with both choices intact.
  if (!r.Close()) {
    boxes_.Error(this, Latin1Text(r.error));
    return;
  }
  close();
}

void TFormMoveSendFromPlanet::ButtonCancelClick() { close(); }

}  // namespace om
