// Load cargo in Blind Galaxy: cargo type, group, and optional ship count and amount.
#pragma once

#include "FormCommandDialog.h"

namespace om {

class TFormMoveC11 : public TFormCommandDialog {
  Q_OBJECT
 public:
  TFormMoveC11(TFormMove& FormMove, const TurnData& turn, QWidget* parent = nullptr);
  void Setup(int ListMode, int Cmd, const std::string& A = {}, const std::string& B = {}, const std::string& C = {},
             const std::string& D = {});

  QLabel* Label1 = nullptr;
  QComboBox* ComboBox1 = nullptr;
  QLabel* Label2 = nullptr;
  QComboBox* ComboBox2 = nullptr;
  QLabel* Label3 = nullptr;
  QLineEdit* Edit3 = nullptr;
  QLabel* Label4 = nullptr;
  QLineEdit* Edit4 = nullptr;

 protected:
  void ButtonOKClick() override;
};

}  // namespace om
