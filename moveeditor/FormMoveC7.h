// "Design a new ship type": the name and the five values, typed or taken
// from the ship designer.
#pragma once

#include <array>
#include <functional>

#include "FormCommandDialog.h"

namespace om {

// The ship designer's type name, drive, attacks, weapons, shields and cargo,
// as its edits show them.
using ShipDesignerValues = std::function<std::array<std::string, 6>()>;

class TFormMoveC7 : public TFormCommandDialog {
  Q_OBJECT
 public:
  TFormMoveC7(TFormMove& FormMove, const TurnData& turn, QWidget* parent = nullptr);
  // Attached by the program: the ship designer's current design.
  void setShipDesigner(ShipDesignerValues designer);
  void Setup(int ListMode, int Cmd, const std::string& A = {}, const std::string& B = {},
             const std::string& C = {}, const std::string& D = {}, const std::string& E = {},
             const std::string& F = {});

  std::array<QLabel*, 6> Labels{};
  std::array<QLineEdit*, 6> Edits{};  // Edit1 .. Edit6
  QPushButton* ButtonFromShipDesigner = nullptr;

  void ButtonFromShipDesignerClick();

 protected:
  void ButtonOKClick() override;

 private:
  void ValueChanged(int field);
  void ValueLeft(int field);

  ShipDesignerValues designer_;
  bool checking_ = false;
};

}  // namespace om
