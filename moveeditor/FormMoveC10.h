// Three lists: set or delete a route, change the status of a planet.
#pragma once

#include "FormCommandDialog.h"

namespace om {

class TFormMoveC10 : public TFormCommandDialog {
  Q_OBJECT
 public:
  TFormMoveC10(TFormMove& FormMove, const TurnData& turn, QWidget* parent = nullptr);
  void Setup(int ListMode, int Cmd, const std::string& A = {}, const std::string& B = {}, const std::string& C = {});

  QLabel* Label1 = nullptr;
  QComboBox* ComboBox1 = nullptr;
  QLabel* Label2 = nullptr;
  QComboBox* ComboBox2 = nullptr;
  QLabel* Label3 = nullptr;
  QComboBox* ComboBox3 = nullptr;

 protected:
  void ButtonOKClick() override;
};

}  // namespace om
