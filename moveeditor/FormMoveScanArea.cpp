/*
 * Window that turns a typed area and a chosen group into scan orders. The player picks rectangle
 * or circle, types the bounds and picks a group. OK packs all of it into a ScanAreaInput for
 * CreateScanOrders, together with the move editor and the turn data. Each showing clears the
 * bounds and refills the group list from the turn. The bound edits are checked on each user edit
 * and again when left. Every handler except Cancel runs inside RunGuarded with this window and
 * boxes_.
 */
#include "FormMoveScanArea.h"
#include "WindowPlacement.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "DialogSupport.h"
#include "FormMove.h"
#include "HelpSystem.h"
#include "QtDialogButtons.h"
#include "QtFormSupport.h"
#include "QtLeaveCheck.h"
#include "ScanArea.h"

namespace om {

TFormMoveScanArea::TFormMoveScanArea(TurnData& turn, TFormMove& move, MessageBoxes& boxes, QWidget* parent)
    : QWidget(parent, Qt::Window), t_(turn), move_(move), boxes_(boxes) {
  setObjectName("FormMoveScanArea");
  setWindowTitle("Create commands to scan area");
  StayAboveOwner(this);
  SetHelpContext(this, 1100);

  auto label = [this](const char* caption, const char* name) {
    auto* l = new QLabel(caption, this);
    l->setObjectName(name);
    return l;
  };
  auto edit = [this](const char* name) {
    auto* e = new QLineEdit(this);
    e->setObjectName(name);
    return e;
  };
  Label1 = label("Area:", "Label1");
  GroupBox1 = new QGroupBox("Type of area", this);
  GroupBox1->setObjectName("GroupBox1");
  RadioButton1 = new QRadioButton("rectangle", GroupBox1);
  RadioButton1->setObjectName("RadioButton1");
  RadioButton2 = new QRadioButton("circle", GroupBox1);
  RadioButton2->setObjectName("RadioButton2");
  // Rectangle is the starting choice, matching the rectangle captions given to Label2..Label5
  // below.
  RadioButton1->setChecked(true);
  auto* radios = new QHBoxLayout(GroupBox1);
  radios->addWidget(RadioButton1);
  radios->addWidget(RadioButton2);
  Label2 = label("left:", "Label2");
  EditLeft = edit("EditLeft");
  Label3 = label("top:", "Label3");
  EditTop = edit("EditTop");
  Label4 = label("right:", "Label4");
  EditRight = edit("EditRight");
  Label5 = label("bottom:", "Label5");
  EditBottom = edit("EditBottom");
  Label6 = label("Group ID:", "Label6");
  ComboBoxGroup = new QComboBox(this);
  ComboBoxGroup->setObjectName("ComboBoxGroup");
  ComboBoxGroup->setEditable(true);
  // With NoInsert, typed text is never added to the list. OK reads the typed or chosen group from
  // currentText.
  ComboBoxGroup->setInsertPolicy(QComboBox::NoInsert);
  ComboBoxGroup->setMinimumWidth(220);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addWidget(GroupBox1);
  auto* edits = new QGridLayout;
  edits->addWidget(Label2, 0, 0);
  edits->addWidget(EditLeft, 0, 1);
  edits->addWidget(Label3, 0, 2);
  edits->addWidget(EditTop, 0, 3);
  edits->addWidget(Label4, 1, 0);
  edits->addWidget(EditRight, 1, 1);
  edits->addWidget(Label5, 1, 2);
  edits->addWidget(EditBottom, 1, 3);
  layout->addLayout(edits);
  layout->addWidget(Label6);
  layout->addWidget(ComboBoxGroup);
  const DialogButtons buttons = MakeOkCancelButtons(this);
  ButtonOK = buttons.ok;
  ButtonCancel = buttons.cancel;
  PressOnEscape(ButtonCancel);
  layout->addLayout(buttons.row);
  // The window has a fixed size: the layout's size hint, widened to at least 320 pixels.
  setFixedSize(sizeHint().expandedTo(QSize(320, 0)));

  // Wraps a handler so that it runs inside RunGuarded with this window and boxes_.
  auto guarded = [this](auto&& f) { RunGuarded(this, boxes_, f); };
  connect(RadioButton1, &QRadioButton::clicked, this, [=, this] { guarded([this] { RadioButton1Click(); }); });
  connect(RadioButton2, &QRadioButton::clicked, this, [=, this] { guarded([this] { RadioButton2Click(); }); });
  for (QLineEdit* e : {EditLeft, EditTop, EditRight, EditBottom}) {
    // textEdited fires only for user edits, not for setText or clear. Text that code puts in, such
    // as the clearing in FormShow, is not checked while typing.
    connect(e, &QLineEdit::textEdited, this, [=, this] { guarded([=, this] { CheckNumberWhileTyping(e); }); });
    // Only the player leaving the field checks it: the box of the typing
    // check takes the focus too, and must not bring a second one.
    RunOnLeaving(e, {ButtonCancel}, [=, this] { guarded([=, this] { CheckNumberOnExit(e); }); });
  }
  connect(ButtonOK, &QPushButton::clicked, this, [=, this] { guarded([this] { ButtonOKClick(); }); });
  connect(ButtonCancel, &QPushButton::clicked, this, [this] { ButtonCancelClick(); });
}

// The base event is handled first. FormShow then runs on every showing, not only the first.
void TFormMoveScanArea::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  RunGuarded(this, boxes_, [&] { FormShow(); });
}

void TFormMoveScanArea::FormShow() {
  // The bounds are cleared on each showing, but the area type and its labels stay as the player
  // left them.
  for (QLineEdit* e : {EditLeft, EditTop, EditRight, EditBottom}) e->clear();
  std::vector<std::string> groups;
  // The group names are collected from the turn first, then handed to FillSortedCombo for the
  // combo box.
  FillGroupCombo(t_, groups);
  FillSortedCombo(ComboBoxGroup, t_, std::move(groups));
}

// The captions for both shapes come from ScanAreaLabelsFor. For a circle only the first three
// edits are visible.
void TFormMoveScanArea::SetLabels(bool circle) {
  const ScanAreaLabels l = ScanAreaLabelsFor(circle);
  Label2->setText(l.left);
  Label3->setText(l.top);
  Label4->setText(l.right);
  Label5->setText(l.bottom);
  // The hidden bottom edit keeps its text, and OK still reads it into the input.
  Label5->setVisible(!circle);
  EditBottom->setVisible(!circle);
}

void TFormMoveScanArea::RadioButton1Click() { SetLabels(false); }
void TFormMoveScanArea::RadioButton2Click() { SetLabels(true); }

void TFormMoveScanArea::CheckNumberWhileTyping(QLineEdit* edit) {
  if (NumberWhileTypingOk(Latin1Bytes(edit->text()))) return;
  // The message comes first, then the focus returns to the field, so the player stays on the
  // faulty value.
  boxes_.Error(this, MsgEnterNumber);
  edit->setFocus();
}

void TFormMoveScanArea::CheckNumberOnExit(QLineEdit* edit) {
  if (NumberOnExitOk(Latin1Bytes(edit->text()))) return;
  boxes_.Error(this, MsgEnterNumber);
  edit->setFocus();
}

void TFormMoveScanArea::ButtonOKClick() {
  ScanAreaInput in;
  // The shape is taken from RadioButton2 alone. All four edits are read whichever shape is chosen.
  in.circle = RadioButton2->isChecked();
  in.left = Latin1Bytes(EditLeft->text());
  in.top = Latin1Bytes(EditTop->text());
  in.right = Latin1Bytes(EditRight->text());
  in.bottom = Latin1Bytes(EditBottom->text());
  in.group = Latin1Bytes(ComboBoxGroup->currentText());
  ScanAreaResult r;
  {
    // The wait cursor lasts only for CreateScanOrders. The block ends it before any message box
    // appears.
    WaitCursor wait;
    r = CreateScanOrders(move_, t_, in);
  }
  // An error keeps the window open with everything typed. A warning is shown, but the window still
  // closes.
  if (!r.error.empty()) {
    boxes_.Error(this, Latin1Text(r.error));
    return;
  }
  if (!r.warning.empty()) boxes_.Warning(this, Latin1Text(r.warning));
  close();
}

void TFormMoveScanArea::ButtonCancelClick() { close(); }

}  // namespace om
