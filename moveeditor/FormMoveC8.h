// "Change area covered by the turn map": position and size.
#pragma once

#include "FormCommandDialog.h"

namespace om {

class TFormMoveC8 : public TFormCommandDialog {
  Q_OBJECT
 public:
  TFormMoveC8(TFormMove& FormMove, const TurnData& turn, QWidget* parent = nullptr);
  void Setup(int ListMode, int Cmd, const std::string& A = {}, const std::string& B = {},
             const std::string& C = {});

  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLineEdit* Edit1 = nullptr;
  QLineEdit* Edit2 = nullptr;
  QLineEdit* Edit3 = nullptr;

 protected:
  void ButtonOKClick() override;
};

}  // namespace om
