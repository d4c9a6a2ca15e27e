/*
 * Two lists for a command. Setup fills them from ContentOfMoveC2 for the turn, the current move,
 * the list mode and the command, with presets A and B; OK hands CheckMoveC2's result on both texts
 * to finishOK.
 */
#include "FormMoveC2.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "FormMove.h"

namespace om {

TFormMoveC2::TFormMoveC2(TFormMove& FormMove, const TurnData& turn, QWidget* parent)
    : TFormCommandDialog(FormMove, turn, parent) {
  setObjectName("FormMoveC2");
  ComboBox1 = addCombo("Label1", "ComboBox1");
  Label1 = fieldLabels().back();
  ComboBox2 = addCombo("Label2", "ComboBox2");
  Label2 = fieldLabels().back();
}

void TFormMoveC2::Setup(int ListMode, int Cmd, const std::string& A, const std::string& B) {
  beginSetup(ListMode, Cmd);
  fillFields(ContentOfMoveC2(turn_, FormMove.move(), ListMode, Cmd), {A, B});
  showDialog();
}

void TFormMoveC2::ButtonOKClick() { finishOK(CheckMoveC2(listMode(), command(), fieldTexts())); }

}  // namespace om
