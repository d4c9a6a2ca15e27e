// The FORECAST option: on or off, with an optional turn number.
#pragma once

#include "FormCommandDialog.h"

class QCheckBox;

namespace om {

class TFormMoveC12 : public TFormCommandDialog {
  Q_OBJECT
 public:
  TFormMoveC12(TFormMove& FormMove, const TurnData& turn, QWidget* parent = nullptr);
  void Setup(int ListMode, const std::string& Option, const std::string& Turn, bool On);

  QCheckBox* CheckBox1 = nullptr;
  QLabel* Label1 = nullptr;
  QLineEdit* Edit1 = nullptr;

 protected:
  void ButtonOKClick() override;

 private:
  void Edit1Exit();
  std::string option_;
};

}  // namespace om
