// Send a fleet, intercept with a fleet, merge two fleets or set a planet's production:
// two objects chosen from lists.
#pragma once

#include "FormCommandDialog.h"

namespace om {

class TFormMoveC2 : public TFormCommandDialog {
  Q_OBJECT
 public:
  TFormMoveC2(TFormMove& FormMove, const TurnData& turn, QWidget* parent = nullptr);
  void Setup(int ListMode, int Cmd, const std::string& A = {}, const std::string& B = {});

  QLabel* Label1 = nullptr;
  QComboBox* ComboBox1 = nullptr;
  QLabel* Label2 = nullptr;
  QComboBox* ComboBox2 = nullptr;

 protected:
  void ButtonOKClick() override;
};

}  // namespace om
