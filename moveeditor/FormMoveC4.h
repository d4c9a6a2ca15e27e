// An object and a typed text: rename a planet, fleet or ship type, or unload, break off,
// scrap or upgrade ships of a group with a ship count.
#pragma once

#include "FormCommandDialog.h"

namespace om {

class TFormMoveC4 : public TFormCommandDialog {
  Q_OBJECT
 public:
  TFormMoveC4(TFormMove& FormMove, const TurnData& turn, QWidget* parent = nullptr);
  void Setup(int ListMode, int Cmd, const std::string& A = {}, const std::string& B = {});

  QLabel* Label1 = nullptr;
  QComboBox* ComboBox1 = nullptr;
  QLabel* Label2 = nullptr;
  QLineEdit* Edit2 = nullptr;

 protected:
  void ButtonOKClick() override;
};

}  // namespace om
