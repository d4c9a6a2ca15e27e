/*
 * Two lists and a typed field. Setup fills them from ContentOfMoveC1 for the turn, the move, the
 * list mode and the command; OK hands CheckMoveC1's result on the field texts to finishOK.
 */
#include "FormMoveC1.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "FormMove.h"

namespace om {

TFormMoveC1::TFormMoveC1(TFormMove& FormMove, const TurnData& turn, QWidget* parent)
    : TFormCommandDialog(FormMove, turn, parent) {
  setObjectName("FormMoveC1");
  ComboBox1 = addCombo("Label1", "ComboBox1");
  // Each label is read right after its add, so back() is that field's label; reordering the adds
  // would pair the pointers wrongly.
  Label1 = fieldLabels().back();
  ComboBox2 = addCombo("Label2", "ComboBox2");
  Label2 = fieldLabels().back();
  Edit3 = addEdit("Label3", "Edit3");
  Label3 = fieldLabels().back();
}

void TFormMoveC1::Setup(int ListMode, int Cmd, const std::string& A, const std::string& B, const std::string& C) {
  beginSetup(ListMode, Cmd);
  fillFields(ContentOfMoveC1(turn_, FormMove.move(), ListMode, Cmd), {A, B, C});
  showDialog();
}

void TFormMoveC1::ButtonOKClick() { finishOK(CheckMoveC1(listMode(), command(), fieldTexts())); }

}  // namespace om
