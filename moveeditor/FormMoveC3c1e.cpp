/*
 * Three lists and one typed field whose content depends on the turn alone. ContentOfMoveC3c1e is
 * not given the list mode or the command, and CheckMoveC3c1e sees only the four texts.
 */
#include "FormMoveC3c1e.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "FormMove.h"

namespace om {

TFormMoveC3c1e::TFormMoveC3c1e(TFormMove& FormMove, const TurnData& turn, QWidget* parent)
    : TFormCommandDialog(FormMove, turn, parent) {
  setObjectName("FormMoveC3c1e");
  ComboBox1 = addCombo("Label1", "ComboBox1");
  Label1 = fieldLabels().back();
  ComboBox2 = addCombo("Label2", "ComboBox2");
  Label2 = fieldLabels().back();
  ComboBox3 = addCombo("Label3", "ComboBox3");
  Label3 = fieldLabels().back();
  Edit4 = addEdit("Label4", "Edit4");
  Label4 = fieldLabels().back();
}

void TFormMoveC3c1e::Setup(int ListMode, int Cmd, const std::string& A, const std::string& B, const std::string& C,
                           const std::string& D) {
  beginSetup(ListMode, Cmd);
  // A to D are given in the order the fields were added: the three lists, then the edit.
  fillFields(ContentOfMoveC3c1e(turn_), {A, B, C, D});
  showDialog();
}

void TFormMoveC3c1e::ButtonOKClick() { finishOK(CheckMoveC3c1e(fieldTexts())); }

}  // namespace om
