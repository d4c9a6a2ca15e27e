#include <gtest/gtest.h>

#include <QLineEdit>

#include "FormShipDesign.h"
#include "QtShipDesignLink.h"
#include "TurnData.h"

using namespace om;

// What the battle window puts into the designer comes back out unchanged, in
// the designer's order: drive, attacks, weapons, shields, cargo, then the techs.
TEST(ShipDesignLink, PutThenGetKeepsEveryEdit) {
  TurnData turn;
  TFormShipDesign designer(turn);
  ShipDesignLink link(designer);
  ShipDesignTexts put;
  put.name = "Gunship";
  put.values = {"3", "2", "1.5", "4", "0", "1.2", "1.1", "1.3", "1"};
  link.PutShipDesign(put);
  EXPECT_TRUE(designer.isVisible());
  EXPECT_EQ(designer.Edit1->text(), "3");
  EXPECT_EQ(designer.Edit6->text(), "1.2");
  const ShipDesignTexts got = link.ShipDesignEdits();
  EXPECT_EQ(got.name, "Gunship");
  EXPECT_EQ(got.values, put.values);
}
