/*
 * A list and a typed field. ContentOfMoveC4 fills them for the turn, the move, the list mode and
 * the command; OK hands CheckMoveC4's result, which also sees the turn, on both texts to finishOK.
 */
#include "FormMoveC4.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "FormMove.h"

namespace om {

TFormMoveC4::TFormMoveC4(TFormMove& FormMove, const TurnData& turn, QWidget* parent)
    : TFormCommandDialog(FormMove, turn, parent) {
  setObjectName("FormMoveC4");
  ComboBox1 = addCombo("Label1", "ComboBox1");
  Label1 = fieldLabels().back();
  Edit2 = addEdit("Label2", "Edit2");
  Label2 = fieldLabels().back();
}

void TFormMoveC4::Setup(int ListMode, int Cmd, const std::string& A, const std::string& B) {
  beginSetup(ListMode, Cmd);
  fillFields(ContentOfMoveC4(turn_, FormMove.move(), ListMode, Cmd), {A, B});
  showDialog();
}

void TFormMoveC4::ButtonOKClick() { finishOK(CheckMoveC4(turn_, listMode(), command(), fieldTexts())); }

}  // namespace om
