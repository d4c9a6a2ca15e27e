/*
 * Three lists for a command. Setup fills them from ContentOfMoveC10, which is given the turn but,
 * unlike the other list dialogs, not the move; OK hands CheckMoveC10's result on the three texts
 * to finishOK.
 */
#include "FormMoveC10.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "FormMove.h"

namespace om {

TFormMoveC10::TFormMoveC10(TFormMove& FormMove, const TurnData& turn, QWidget* parent)
    : TFormCommandDialog(FormMove, turn, parent) {
  setObjectName("FormMoveC10");
  ComboBox1 = addCombo("Label1", "ComboBox1");
  Label1 = fieldLabels().back();
  ComboBox2 = addCombo("Label2", "ComboBox2");
  Label2 = fieldLabels().back();
  ComboBox3 = addCombo("Label3", "ComboBox3");
  Label3 = fieldLabels().back();
}

void TFormMoveC10::Setup(int ListMode, int Cmd, const std::string& A, const std::string& B, const std::string& C) {
  beginSetup(ListMode, Cmd);
  // The content depends on ListMode and Cmd as well as on the turn.
  fillFields(ContentOfMoveC10(turn_, ListMode, Cmd), {A, B, C});
  showDialog();
}

void TFormMoveC10::ButtonOKClick() { finishOK(CheckMoveC10(listMode(), command(), fieldTexts())); }

}  // namespace om
