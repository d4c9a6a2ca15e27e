/*
 * Tests the frame that command dialogs share, through a subclass with one combo box. The frame's
 * window is titled "Command", stays above its owner, is not modal and makes OK the default button.
 * Setup names the command in the chosen numbering, orders the combo entries and leaves the move
 * editor disabled while the dialog shows. Cancel and the close box re-enable the editor without
 * adding a line, and OK adds the order built from the combo text.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "FormCommandDialog.h"
#include "FormMove.h"
#include "OrderLanguage.h"
#include "WindowPlacement.h"

using namespace om;

namespace {

// The smallest dialog on the common frame: one combo box, its text the order's first argument.
class OneFieldDialog : public TFormCommandDialog {
 public:
  OneFieldDialog(TFormMove& move, const TurnData& turn) : TFormCommandDialog(move, turn) {
    Label1 = new QLabel(this);
    ComboBox1 = addCombo("Label1", "ComboBox1");
  }
  // beginSetup comes first and showDialog last, in the order a real dialog follows.
  void Setup(int ListMode, int Cmd, const std::string& A) {
    beginSetup(ListMode, Cmd);
    clearCombo(ComboBox1);
    // The entries go in unsorted. The test expects {"Elves", "elves", "MAX", "orcs"}, so the frame
    // sorts them and keeps the edit text as given.
    fillCombo(ComboBox1, {"orcs", "Elves", "MAX", "elves"});
    ComboBox1->setEditText(Latin1Text(A));
    showDialog();
  }
  QLabel* Label1;
  QComboBox* ComboBox1;

 protected:
  // The combo text is the order's only argument. With command 9 in natural numbering, "Orcs"
  // becomes "Declare war on race Orcs".
  void ButtonOKClick() override { addAndClose({Latin1Bytes(ComboBox1->currentText())}); }
};

std::vector<std::string> Lines(TFormMove& form) {
  auto* list = form.findChild<QListWidget*>("ListBoxMove");
  std::vector<std::string> out;
  for (int i = 0; i < list->count(); ++i) out.push_back(list->item(i)->text().toStdString());
  return out;
}

}  // namespace

TEST(FormCommandDialog, DisablesTheEditorUntilClosedAndAddsOnlyOnOK) {
  TurnData turn;
  turn.OwnRaceName = "Humans";
  TFormMove form(turn);
  form.NewMove();
  const size_t empty = Lines(form).size();
  OneFieldDialog dialog(form, turn);
  EXPECT_EQ(dialog.windowTitle(), "Command");
  EXPECT_TRUE(om::StaysAboveOwner(&dialog));
  EXPECT_FALSE(dialog.isModal());
  EXPECT_TRUE(dialog.buttonOK()->isDefault());

  // Natural and raw names of the same command (declare war).
  dialog.Setup(ListModeRaw, 34, "Orcs");
  EXPECT_EQ(dialog.labelCommand()->text(), RawCommandNames[34]);
  dialog.Setup(ListModeNatural, 9, "Orcs");
  EXPECT_EQ(dialog.labelCommand()->text(), NaturalCommandNames[9]);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_FALSE(form.isEnabled());
  QStringList items;
  for (int i = 0; i < dialog.ComboBox1->count(); ++i) items << dialog.ComboBox1->itemText(i);
  EXPECT_EQ(items, (QStringList{"Elves", "elves", "MAX", "orcs"}));
  EXPECT_EQ(dialog.ComboBox1->currentText(), "Orcs");

  dialog.buttonCancel()->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_TRUE(form.isEnabled());
  EXPECT_EQ(Lines(form).size(), empty);

  dialog.Setup(ListModeNatural, 9, "Orcs");
  dialog.close();  // the close box
  EXPECT_TRUE(form.isEnabled());
  EXPECT_EQ(Lines(form).size(), empty);

  dialog.Setup(ListModeNatural, 9, "Orcs");
  dialog.buttonOK()->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_TRUE(form.isEnabled());
  ASSERT_EQ(Lines(form).size(), empty + 1);
  // The new line takes index empty - 1, so it lands before the move's last line.
  EXPECT_EQ(Lines(form)[empty - 1], "Declare war on race Orcs");
}
