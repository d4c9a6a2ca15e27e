// Send a group, break a group off its fleet (Blind Galaxy), load cargo, intercept with a group
// or add a group to a fleet: a group and a planet, fleet or cargo type, and an optional ship count.
#pragma once

#include "FormCommandDialog.h"

namespace om {

class TFormMoveC1 : public TFormCommandDialog {
  Q_OBJECT
 public:
  TFormMoveC1(TFormMove& FormMove, const TurnData& turn, QWidget* parent = nullptr);
  void Setup(int ListMode, int Cmd, const std::string& A = {}, const std::string& B = {}, const std::string& C = {});

  QLabel* Label1 = nullptr;
  QComboBox* ComboBox1 = nullptr;
  QLabel* Label2 = nullptr;
  QComboBox* ComboBox2 = nullptr;
  QLabel* Label3 = nullptr;
  QLineEdit* Edit3 = nullptr;

 protected:
  void ButtonOKClick() override;
};

}  // namespace om
