/*
 * Two lists and two typed fields. Neither the content nor the check is given the list mode or the
 * command: ContentOfMoveC11 gets only the turn and CheckMoveC11 only the four texts.
 */
#include "FormMoveC11.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "FormMove.h"

namespace om {

TFormMoveC11::TFormMoveC11(TFormMove& FormMove, const TurnData& turn, QWidget* parent)
    : TFormCommandDialog(FormMove, turn, parent) {
  setObjectName("FormMoveC11");
  ComboBox1 = addCombo("Label1", "ComboBox1");
  Label1 = fieldLabels().back();
  ComboBox2 = addCombo("Label2", "ComboBox2");
  Label2 = fieldLabels().back();
  Edit3 = addEdit("Label3", "Edit3");
  Label3 = fieldLabels().back();
  Edit4 = addEdit("Label4", "Edit4");
  Label4 = fieldLabels().back();
}

void TFormMoveC11::Setup(int ListMode, int Cmd, const std::string& A, const std::string& B, const std::string& C,
                         const std::string& D) {
  beginSetup(ListMode, Cmd);
  // A to D are given in the order the fields were added: the two lists, then the two edits.
  fillFields(ContentOfMoveC11(turn_), {A, B, C, D});
  showDialog();
}

void TFormMoveC11::ButtonOKClick() { finishOK(CheckMoveC11(fieldTexts())); }

}  // namespace om
