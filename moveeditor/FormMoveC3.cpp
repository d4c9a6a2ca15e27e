/*
 * One-list dialog for a command. The content comes from ContentOfMoveC3 for the turn, the move,
 * the list mode and the command; CheckMoveC3 is also given the turn, so the check can consult it
 * before finishOK.
 */
#include "FormMoveC3.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "FormMove.h"

namespace om {

TFormMoveC3::TFormMoveC3(TFormMove& FormMove, const TurnData& turn, QWidget* parent)
    : TFormCommandDialog(FormMove, turn, parent) {
  setObjectName("FormMoveC3");
  ComboBox1 = addCombo("Label1", "ComboBox1");
  Label1 = fieldLabels().back();
}

void TFormMoveC3::Setup(int ListMode, int Cmd, const std::string& A) {
  beginSetup(ListMode, Cmd);
  fillFields(ContentOfMoveC3(turn_, FormMove.move(), ListMode, Cmd), {A});
  showDialog();
}

void TFormMoveC3::ButtonOKClick() { finishOK(CheckMoveC3(turn_, listMode(), command(), fieldTexts())); }

}  // namespace om
