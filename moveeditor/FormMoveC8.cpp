/*
 * Dialog for a command with three typed values. Setup relabels the fields as position and size for
 * the map-area command, presets them and shows the dialog. OK refuses the command until all three
 * are filled, then passes them on in the order x, y, size.
 */
#include "FormMoveC8.h"

#include <QLabel>
#include <QLineEdit>

#include "TextCommandChecks.h"

namespace om {

TFormMoveC8::TFormMoveC8(TFormMove& FormMove, const TurnData& turn, QWidget* parent)
    : TFormCommandDialog(FormMove, turn, parent) {
  setObjectName("FormMoveC8");
  Edit1 = addEdit("Label1", "Edit1");
  Edit2 = addEdit("Label2", "Edit2");
  Edit3 = addEdit("Label3", "Edit3");
  // The labels are found by the names given to addEdit just above, so those names must match.
  Label1 = findChild<QLabel*>("Label1");
  Label2 = findChild<QLabel*>("Label2");
  Label3 = findChild<QLabel*>("Label3");
}

void TFormMoveC8::Setup(int ListMode, int Cmd, const std::string& A, const std::string& B, const std::string& C) {
  beginSetup(ListMode, Cmd);
  // For any other command the labels keep the text they already have.
  if (IsCommand(ListMode, Cmd, Cmd::MapArea)) {
    Label1->setText("X-position:");
    Label2->setText("Y-position:");
    Label3->setText("Size:");
  }
  Edit1->setText(Latin1Text(A));
  Edit2->setText(Latin1Text(B));
  Edit3->setText(Latin1Text(C));
  showDialog();
}

void TFormMoveC8::ButtonOKClick() {
  const std::string x = Latin1Bytes(Edit1->text()), y = Latin1Bytes(Edit2->text()), size = Latin1Bytes(Edit3->text());
  // The values are tested as numbers by the move checker.
  const std::string refused = CheckFilledOut({x, y, size});
  // A refusal keeps the dialog open with the typed values.
  if (!refused.empty()) {
    showError(Latin1Text(refused));
    return;
  }
  addAndClose({x, y, size});
}

}  // namespace om
