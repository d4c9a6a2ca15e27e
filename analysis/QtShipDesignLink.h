// The battle window reads and writes the ship designer's edits through this link.
#pragma once

#include "FormBattle.h"

namespace om {

class TFormShipDesign;

class ShipDesignLink : public BattleShipDesigner {
 public:
  explicit ShipDesignLink(TFormShipDesign& designer) : designer_(designer) {}
  ShipDesignTexts ShipDesignEdits() const override;
  void PutShipDesign(const ShipDesignTexts& texts) override;

 private:
  TFormShipDesign& designer_;
};

}  // namespace om
