// A report option switched on or off.
#pragma once

#include "FormCommandDialog.h"

class QCheckBox;

namespace om {

class TFormMoveC1toggle : public TFormCommandDialog {
  Q_OBJECT
 public:
  TFormMoveC1toggle(TFormMove& FormMove, const TurnData& turn, QWidget* parent = nullptr);
  void Setup(int ListMode, const std::string& Option, bool On);

  QCheckBox* CheckBox1 = nullptr;
  const std::string& option() const { return option_; }

 protected:
  void ButtonOKClick() override;

 private:
  std::string option_;
};

// "Set option NAME" in the natural numbering, "O (Set option NAME)" in the raw one.
QString OptionCaption(int ListMode, const std::string& Option);

}  // namespace om
