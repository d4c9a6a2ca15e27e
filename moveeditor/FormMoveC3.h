// Orders on one object: peace, war or guarding towards a race, break a group off its fleet,
// erase a fleet or a ship type, give a player's address, claim a planet.
#pragma once

#include "FormCommandDialog.h"

namespace om {

class TFormMoveC3 : public TFormCommandDialog {
  Q_OBJECT
 public:
  TFormMoveC3(TFormMove& FormMove, const TurnData& turn, QWidget* parent = nullptr);
  void Setup(int ListMode, int Cmd, const std::string& A = {});

  QLabel* Label1 = nullptr;
  QComboBox* ComboBox1 = nullptr;

 protected:
  void ButtonOKClick() override;
};

}  // namespace om
