#include "FormMoveC12.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "FormMoveC1toggle.h"
#include "OrderLanguage.h"
#include "QtLeaveCheck.h"
#include "TextCommandChecks.h"

namespace om {

// Forecast option dialog. Setup stores the option name and shows its caption, the on/off box and
// an optional turn. Leaving the turn field runs a quick check, and OK runs the full CheckForecast
// before the order is added.
TFormMoveC12::TFormMoveC12(TFormMove& FormMove, const TurnData& turn, QWidget* parent)
    : TFormCommandDialog(FormMove, turn, parent) {
  setObjectName("FormMoveC12");
  CheckBox1 = new QCheckBox("on", this);
  CheckBox1->setObjectName("CheckBox1");
  // Only the label of the switch row is hidden; the box's own text names it.
  addField("LabelSwitch", CheckBox1)->hide();
  Edit1 = addEdit("Label1", "Edit1");
  Label1 = findChild<QLabel*>("Label1");
  RunOnLeaving(Edit1, {ButtonCancel}, [this] { Edit1Exit(); });
}

void TFormMoveC12::Setup(int ListMode, const std::string& Option, const std::string& Turn, bool On) {
  beginSetup(ListMode, CmdOptionWithTurn);
  option_ = Option;
  LabelCommand->setText(OptionCaption(ListMode, Option));
  CheckBox1->setChecked(On);
  Label1->setText("Turn number (optional):");
  Edit1->setText(Latin1Text(Turn));
  showDialog();
}

void TFormMoveC12::Edit1Exit() {
  // An empty refusal means the text passes. Otherwise the error shows and focus returns to the
  // field, so the turn is corrected before moving on.
  const std::string refused = CheckForecastTurnOnLeaving(Latin1Bytes(Edit1->text()));
  if (refused.empty()) return;
  showError(Latin1Text(refused));
  Edit1->setFocus();
}

void TFormMoveC12::ButtonOKClick() {
  const bool on = CheckBox1->isChecked();
  const std::string turn = Latin1Bytes(Edit1->text());
  const std::string refused = CheckForecast(on, turn);
  if (!refused.empty()) {
    showError(Latin1Text(refused));
    return;
  }
  addAndClose({on ? "on" : "off", option_, turn});
}

}  // namespace om
