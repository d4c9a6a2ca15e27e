/*
 * Dialog for one on/off report option, plus the caption helper that the forecast dialog also uses.
 * Setup records the option name and state; OK writes on or off with that name, and nothing is
 * checked.
 */
#include "FormMoveC1toggle.h"

#include <QCheckBox>
#include <QLabel>

#include "CommandDialogChecks.h"
#include "OrderLanguage.h"
#include "TextCommandChecks.h"

namespace om {

QString OptionCaption(int ListMode, const std::string& Option) {
  const QString name = "Set option " + Latin1Text(Option);
  // For Option FORECAST, natural gives "Set option FORECAST" and any other list mode gives "O (Set
  // option FORECAST)".
  return ListMode == ListModeNatural ? name : "O (" + name + ")";
}

TFormMoveC1toggle::TFormMoveC1toggle(TFormMove& FormMove, const TurnData& turn, QWidget* parent)
    : TFormCommandDialog(FormMove, turn, parent) {
  setObjectName("FormMoveC1toggle");
  CheckBox1 = new QCheckBox("on", this);
  CheckBox1->setObjectName("CheckBox1");
  addField("Label1", CheckBox1)->hide();  // the check box says it all
}

void TFormMoveC1toggle::Setup(int ListMode, const std::string& Option, bool On) {
  // The first option row of each numbering; the option name picks the option.
  beginSetup(ListMode, ListMode == ListModeNatural ? Cmd::FirstOptionSwitch.natural : Cmd::FirstOptionSwitch.raw);
  option_ = Option;
  LabelCommand->setText(OptionCaption(ListMode, Option));
  CheckBox1->setChecked(On);
  showDialog();
  const std::string warning = OptionWarning(Option);
  // A warning appears only for an option that OptionWarning returns text for.
  if (!warning.empty()) showWarning(Latin1Text(warning));
}

void TFormMoveC1toggle::ButtonOKClick() { addAndClose({CheckBox1->isChecked() ? "on" : "off", option_}); }

}  // namespace om
