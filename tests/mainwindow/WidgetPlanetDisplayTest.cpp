/*
 * Checks the planet panel of WidgetPlanetDisplay: its labels, the groups grid with its military
 * and transport filters, the blank state, and replacing the plain grid by a caller's widget that
 * is filled through a callback.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QRadioButton>
#include <QTableWidget>

#include "WidgetPlanetDisplay.h"

using namespace om;

namespace {

// One planet owned by "Them" with a markup name. The own race "Me" has two groups at it: an armed
// fighter and an unarmed hauler with cargo.
struct PlanetPanel : ::testing::Test {
  TurnData t;
  void SetUp() override {
    t.OwnRaceName = "Me";
    planetelement p;
    p.name = "<b>Castle</b>";  // a name from another player is shown as it stands
    p.size = 500;
    p.owner = "Them";
    t.Planets.push_back(p);
    racegroupselement me{"Me", {}};
    groupelement fighter;
    // The location is the planet's name, which is what puts both groups at that planet.
    fighter.location = p.name;
    fighter.shipType = "Fighter";
    fighter.number = 1;
    fighter.ships = 3;
    fighter.drive = 1;
    fighter.attacks = 1;
    fighter.weapons = 1;
    fighter.driveTech = 1;
    groupelement hauler = fighter;
    hauler.shipType = "Hauler";
    hauler.attacks = 0;
    hauler.weapons = 0;
    hauler.cargo = 2;
    hauler.cargoTech = 1;
    me.groups = {fighter, hauler};
    t.GroupsByRace.push_back(me);
  }
};

}  // namespace

TEST_F(PlanetPanel, LabelsGridAndFilter) {
  WidgetPlanetDisplay w(t);
  EXPECT_FALSE(w.PanelLabelGroupsAtPlanet->isVisibleTo(&w));
  // The arguments are display kind, planet, name and x and y coordinates. The coordinates come
  // back formatted with two decimals.
  w.ShowPlanetDisplay(PlanetDisplayPlanet, &t.Planets[0], t.Planets[0].name, 10, 20);
  EXPECT_EQ(w.LabelSelection->text(), "Name: <b>Castle</b>");
  EXPECT_EQ(w.LabelSelection->textFormat(), Qt::PlainText);
  EXPECT_EQ(w.LabelOwner->text(), "Owner: Them");
  EXPECT_EQ(w.Labelxpos->text(), "X: 10.00");
  EXPECT_EQ(w.LabelGroupsAtPlanet->text(), "Groups at planet <b>Castle</b>:");
  EXPECT_TRUE(w.PanelLabelGroupsAtPlanet->isVisibleTo(&w));
  QTableWidget* grid = w.PlainGroupsGrid();
  ASSERT_NE(grid, nullptr);
  ASSERT_EQ(grid->rowCount(), 2);
  EXPECT_EQ(grid->columnCount(), 11);
  EXPECT_EQ(grid->horizontalHeaderItem(6)->text(), "Min. speed");
  EXPECT_EQ(grid->item(0, 3)->text(), "Fighter");

  // The transport filter keeps only the hauler and the military filter only the fighter, in the
  // same grid.
  w.RadioButtonTransport->click();
  ASSERT_EQ(grid->rowCount(), 1);
  EXPECT_EQ(grid->item(0, 3)->text(), "Hauler");
  w.RadioButtonMilitary->click();
  EXPECT_EQ(grid->item(0, 3)->text(), "Fighter");

  w.ShowPlanetDisplay(PlanetDisplayBlank, nullptr, "", 0, 0);
  EXPECT_EQ(w.LabelSelection->text(), "");
  // The blank display leaves the grid with a single empty row rather than none.
  EXPECT_EQ(grid->rowCount(), 1);  // one empty row
  EXPECT_EQ(grid->item(0, 3)->text(), "");
  EXPECT_FALSE(w.PanelLabelGroupsAtPlanet->isVisibleTo(&w));
}

TEST_F(PlanetPanel, MainWindowGridTakesThePlaceOfThePlainOne) {
  WidgetPlanetDisplay w(t);
  auto* own = new QWidget;
  std::vector<GroupsAtPlanet> fills;
  w.SetGroupsGrid(own, [&](const GroupsAtPlanet& g) { fills.push_back(g); });
  EXPECT_EQ(w.GroupsGrid(), own);
  EXPECT_EQ(w.PlainGroupsGrid(), nullptr);
  // The replacement widget is reparented into the panel.
  EXPECT_EQ(own->parentWidget(), &w);
  w.ShowPlanetDisplay(PlanetDisplayPlanet, &t.Planets[0], t.Planets[0].name, NoPosition, NoPosition);
  ASSERT_EQ(fills.size(), 2u);  // once when placed, once for the planet
  EXPECT_EQ(fills[1].Rows.size(), 2u);
  EXPECT_TRUE(fills[1].Found);
  // With no planet the name still reaches the callback's caption, and Found is false.
  w.ShowPlanetDisplay(PlanetDisplayPlanet, nullptr, "Nowhere", NoPosition, NoPosition);
  EXPECT_FALSE(fills.back().Found);
  EXPECT_EQ(fills.back().Caption, "Groups at planet Nowhere:");
}
