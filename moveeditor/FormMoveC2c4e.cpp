/*
 * Production dialog with a planet list, a product list and four technology edits. The content
 * comes from the turn and the move. The product list decides which edits can be used, both on each
 * change of its text and once after the presets are filled.
 */
#include "FormMoveC2c4e.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "FormMove.h"
#include "HelpSystem.h"

namespace om {

TFormMoveC2c4e::TFormMoveC2c4e(TFormMove& FormMove, const TurnData& turn, QWidget* parent)
    : TFormCommandDialog(FormMove, turn, parent) {
  setObjectName("FormMoveC2c4e");
  ComboBox1 = addCombo("Label1", "ComboBox1");
  Label1 = fieldLabels().back();
  ComboBox2 = addCombo("Label2", "ComboBox2");
  Label2 = fieldLabels().back();
  Edit3 = addEdit("Label3", "Edit3");
  Label3 = fieldLabels().back();
  Edit4 = addEdit("Label4", "Edit4");
  Label4 = fieldLabels().back();
  Edit5 = addEdit("Label5", "Edit5");
  Label5 = fieldLabels().back();
  Edit6 = addEdit("Label6", "Edit6");
  Label6 = fieldLabels().back();
  // Opens where it was last placed, and has no help topic of its own.
  SetHelpContext(this, 0);
  // Typing into the product list fires the change as well as picking from it, so the edits follow
  // every keystroke.
  connect(ComboBox2, &QComboBox::editTextChanged, this, &TFormMoveC2c4e::ComboBox2Change);
}

void TFormMoveC2c4e::Setup(int ListMode, int Cmd, const std::string& A, const std::string& B, const std::string& C,
                           const std::string& D, const std::string& E, const std::string& F) {
  beginSetup(ListMode, Cmd);
  fillFields(ContentOfMoveC2c4e(turn_, FormMove.move()), {A, B, C, D, E, F});
  // A preset product counts as chosen: the technology fields follow it.
  ComboBox2Change(ComboBox2->currentText());
  showDialog(false);
}

void TFormMoveC2c4e::ButtonOKClick() { finishOK(CheckMoveC2c4e(fieldTexts())); }

void TFormMoveC2c4e::ComboBox2Change(const QString& text) {
  const bool shipType = !IsProductKeyword(Latin1Bytes(text));
  for (QLineEdit* edit : {Edit3, Edit4, Edit5, Edit6}) {
    // A product keyword clears the levels before disabling them, so the check receives empty
    // levels; switching back to a ship type does not bring the old values back.
    if (!shipType) edit->clear();
    edit->setEnabled(shipType);
  }
  for (QLabel* label : {Label3, Label4, Label5, Label6}) label->setEnabled(shipType);
}

}  // namespace om
