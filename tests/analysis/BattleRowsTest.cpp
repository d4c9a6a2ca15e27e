/*
 * Tests how report groups become battle rows. It covers the cell formats of one group, which
 * groups count as being at a planet, and how new rows go into a side's grid. AddBattleRows reuses
 * a grid's single empty row, and every other case appends.
 */
#include <gtest/gtest.h>

#include "BattleRows.h"

using namespace om;

namespace {

// Builds a group with only the fields these tests vary; everything else keeps the default of
// groupelement.
groupelement Group(std::string type, std::string location, double ships) {
  groupelement g;
  g.shipType = std::move(type);
  g.location = std::move(location);
  g.ships = ships;
  return g;
}

}  // namespace

TEST(BattleRows, GroupCellFormats) {
  groupelement g = Group("Fighter", "Earth", 12);
  g.number = 7;
  g.drive = 1.5;
  g.attacks = 1;
  g.weapons = 2.346;
  g.shields = 0;
  g.cargo = -1;
  g.quantity = 0.5;
  g.driveTech = 1.2;
  g.weaponsTech = 0;  // not given by the report
  g.shieldsTech = -1;
  g.cargoTech = 2.016;
  // Traced: the ship count is right aligned to width 3, so 12 becomes " 12". Whole masses are also
  // width-3 integers, with cargo -1 shown as "  0". Fractional values get two decimals, e.g. 2.346
  // becomes "2.35". Technologies of 0 or below show "1.00".
  EXPECT_EQ(BattleRowFromGroup(g),
            (BattleRow{" 12", "Fighter", "1.50", "  1", "2.35", "  0", "  0", "0.50", "1.20", "1.00", "1.00", "2.02"}));
  // The group number is right aligned to width 4, and a number of -1 gives an empty cell.
  EXPECT_EQ(GroupIdCell(g), "   7");
  g.number = -1;
  EXPECT_EQ(GroupIdCell(g), "");
  g.ships = 1234;
  // A count wider than three digits is not cut: 1234 fills the cell as "1234".
  EXPECT_EQ(BattleRowFromGroup(g)[BattleColNo], "1234");
  // Half masses stay as the report gives them (rounded they change speed and defence).
  g.cargo = 2.5;
  g.drive = 0.5;
  EXPECT_EQ(BattleRowFromGroup(g)[BattleColCargo], "2.50");
  EXPECT_EQ(BattleRowFromGroup(g)[BattleColDrive], "0.50");
}

TEST(BattleRows, GroupsAtAPlanet) {
  TurnData t;
  t.OwnRaceName = "Humans";
  groupelement home = Group("Home", "Earth", 1);
  groupelement fleet = Group("InFleet", "Earth", 2);
  fleet.fleet = "Alpha";
  groupelement ownBattle = Group("OwnBattle", "Earth", 3);
  ownBattle.inBattle = true;
  ownBattle.shipsAfterBattle = 3;
  groupelement flying = Group("Flying", "Earth", 4);
  flying.distance = 2.5;
  groupelement elsewhere = Group("Elsewhere", "Mars", 5);
  t.GroupsByRace.push_back({"Humans", {home, fleet, ownBattle, flying, elsewhere}});
  groupelement seen = Group("Seen", "Earth", 6);
  groupelement survivors = Group("Survivors", "Earth", 7);
  survivors.inBattle = true;
  survivors.shipsAfterBattle = 2;
  groupelement destroyed = Group("Destroyed", "Earth", 8);
  destroyed.inBattle = true;
  destroyed.shipsAfterBattle = 0;
  groupelement lowerCase = Group("Case", "earth", 9);
  t.GroupsByRace.push_back({"Aliens", {seen, survivors, destroyed, lowerCase}});

  std::vector<std::string> types;
  for (const BattleRow& row : GroupsAtPlanet(t, "Earth")) types.push_back(row[BattleColShipType]);
  // Traced: own groups at Earth are kept, including one in a fleet. The own group in a battle row
  // and the one with a distance are left out. Foreign groups are kept unless they were in a battle
  // with no ship left. "earth" does not match "Earth". The rows follow the order of GroupsByRace.
  EXPECT_EQ(types, (std::vector<std::string>{"Home", "InFleet", "Seen", "Survivors"}));
  EXPECT_TRUE(GroupsAtPlanet(t, "Venus").empty());
}

// A grid holding exactly one all-empty row has that row filled by the first new row. Two empty
// rows, or one row with any cell set, leave the grid as it is, and the new rows are appended
// below.
TEST(BattleRows, FreeRowRule) {
  const BattleRow a = {"1", "A"}, b = {"2", "B"}, c = {"3", "C"};
  std::vector<BattleRow> grid(1);
  AddBattleRows(grid, {a, b});
  EXPECT_EQ(grid, (std::vector<BattleRow>{a, b}));
  AddBattleRows(grid, {c});
  EXPECT_EQ(grid, (std::vector<BattleRow>{a, b, c}));
  // Two empty rows: nothing is filled in, the rows go below.
  std::vector<BattleRow> twoEmpty(2);
  AddBattleRows(twoEmpty, {a});
  EXPECT_EQ(twoEmpty.size(), 3u);
  EXPECT_EQ(twoEmpty[2], a);
  // One row with a single cell filled is no free row.
  std::vector<BattleRow> used(1);
  used[0][BattleColCargoTech] = "1";
  AddBattleRows(used, {a});
  EXPECT_EQ(used.size(), 2u);
}
