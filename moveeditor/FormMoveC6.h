// One typed text: a new race name, address, fleet name or password, or the
// value of the map centre options.
#pragma once

#include "FormCommandDialog.h"

namespace om {

class TFormMoveC6 : public TFormCommandDialog {
  Q_OBJECT
 public:
  TFormMoveC6(TFormMove& FormMove, const TurnData& turn, QWidget* parent = nullptr);
  void Setup(int ListMode, int Cmd, const std::string& A = {});

  QLabel* Label1 = nullptr;
  QLineEdit* Edit1 = nullptr;

 protected:
  void ButtonOKClick() override;
};

}  // namespace om
