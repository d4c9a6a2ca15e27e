/*
 * Single-edit dialog for commands that take one text. Setup picks a caption for the command; OK
 * refuses the text through CheckOneText or else adds it as the only parameter.
 */
#include "FormMoveC6.h"

#include <QLabel>
#include <QLineEdit>

#include "OrderLanguage.h"
#include "TextCommandChecks.h"

namespace om {

TFormMoveC6::TFormMoveC6(TFormMove& FormMove, const TurnData& turn, QWidget* parent)
    : TFormCommandDialog(FormMove, turn, parent) {
  setObjectName("FormMoveC6");
  Edit1 = addEdit("Label1", "Edit1");
  Label1 = findChild<QLabel*>("Label1");
}

void TFormMoveC6::Setup(int ListMode, int Cmd, const std::string& A) {
  beginSetup(ListMode, Cmd);
  // The coordinate options get the option caption form, as OptionCaption builds it: as is in the
  // natural numbering, wrapped in "O (...)" in the raw one.
  if (Cmd == CmdXCenter || Cmd == CmdYCenter) {
    const char* name = Cmd == CmdXCenter ? "Set option XCENTER" : "Set option YCENTER";
    LabelCommand->setText(ListMode == ListModeNatural ? QString(name) : QString("O (%1)").arg(name));
  }
  auto is = [&](CommandId id) { return IsCommand(ListMode, Cmd, id); };
  const char* caption = "New value:";
  // IsCommand compares in the dialog's list mode; any other command keeps "New value:".
  if (is(Cmd::RaceName)) caption = "New race name:";
  else if (is(Cmd::CreateFleet)) caption = "Name of new fleet:";
  else if (is(Cmd::Password)) caption = "New password:";
  else if (is(Cmd::Address)) caption = "New address:";
  Label1->setText(caption);
  Edit1->setText(Latin1Text(A));
  showDialog();
}

void TFormMoveC6::ButtonOKClick() {
  const std::string text = Latin1Bytes(Edit1->text());
  const std::string refused = CheckOneText(turn_, listMode(), command(), text);
  // A refusal keeps the dialog open with the text as typed.
  if (!refused.empty()) {
    showError(Latin1Text(refused));
    return;
  }
  addAndClose({text});
}

}  // namespace om
