// Set production in Blind Galaxy: planet, product and, for a ship type, the four technology levels.
#pragma once

#include "FormCommandDialog.h"

namespace om {

class TFormMoveC2c4e : public TFormCommandDialog {
  Q_OBJECT
 public:
  TFormMoveC2c4e(TFormMove& FormMove, const TurnData& turn, QWidget* parent = nullptr);
  void Setup(int ListMode, int Cmd, const std::string& A = {}, const std::string& B = {}, const std::string& C = {},
             const std::string& D = {}, const std::string& E = {}, const std::string& F = {});

  QLabel* Label1 = nullptr;
  QComboBox* ComboBox1 = nullptr;
  QLabel* Label2 = nullptr;
  QComboBox* ComboBox2 = nullptr;
  QLabel* Label3 = nullptr;
  QLineEdit* Edit3 = nullptr;
  QLabel* Label4 = nullptr;
  QLineEdit* Edit4 = nullptr;
  QLabel* Label5 = nullptr;
  QLineEdit* Edit5 = nullptr;
  QLabel* Label6 = nullptr;
  QLineEdit* Edit6 = nullptr;

 protected:
  void ButtonOKClick() override;

  // The product changed: the technology levels belong to a ship type only.
  void ComboBox2Change(const QString& text);
};

}  // namespace om
