/*
 * Turns the groups of the shown turn into text rows for the battle window's side grids. Numbers
 * are formatted with fixed widths and defaults. Groups are chosen by where they stand and their
 * battle state. The new rows are merged into a grid, and a grid's single blank row is reused
 * rather than kept.
 */
#include "BattleRows.h"

#include <algorithm>

#include "Numbers.h"

namespace om {

namespace {

// A zero or negative value gives "  0", a 0 padded to the same width 3 as FormatFixed's output.
std::string Mass(double value, int decimals) { return value <= 0.0 ? "  0" : FormatFixed(value, 3, decimals); }
std::string Tech(double value) { return value <= 0.0 ? "1.00" : FormatFixed(value, 3, 2); }

}  // namespace

BattleRow BattleRowFromGroup(const groupelement& G) {
  // Drive and cargo masses keep the report's decimals: a rounded mass would
  // change the ship's speed and defence in the battle.
  return {FormatFixed(G.ships, 3, 0), G.shipType,      Mass(G.drive, 2),     Mass(G.attacks, 0),
          Mass(G.weapons, 2),         Mass(G.shields, 2), Mass(G.cargo, 2),  Mass(G.quantity, 2),
          Tech(G.driveTech),          Tech(G.weaponsTech), Tech(G.shieldsTech), Tech(G.cargoTech)};
}

// A number of -1 marks a group without a number, shown as an empty cell.
std::string GroupIdCell(const groupelement& G) { return G.number == -1.0 ? std::string() : FormatFixed(G.number, 4, 0); }

std::vector<BattleRow> GroupsAtPlanet(const TurnData& t, const std::string& Name) {
  std::vector<BattleRow> rows;
  for (const racegroupselement& race : t.GroupsByRace) {
    const bool own = race.race == t.OwnRaceName;
    for (const groupelement& g : race.groups) {
      // Only groups at the planet itself count; a distance other than 0 means the group is away
      // from it.
      if (g.location != Name || g.distance != 0.0) continue;
      // For example, an enemy group with shipsAfterBattle 0 is left out, and so is an own group
      // flagged inBattle.
      if (own ? !g.inBattle : g.shipsAfterBattle != 0) rows.push_back(BattleRowFromGroup(g));
    }
  }
  return rows;
}

void AddBattleRows(std::vector<BattleRow>& Grid, const std::vector<BattleRow>& Rows) {
  size_t i = 0;
  const bool onlyRowEmpty =
      Grid.size() == 1 && std::all_of(Grid[0].begin(), Grid[0].end(), [](const std::string& c) { return c.empty(); });
  // Filling the blank row keeps the grid from starting with an empty line before the added rows.
  if (onlyRowEmpty && !Rows.empty()) Grid[0] = Rows[i++];
  for (; i < Rows.size(); ++i) Grid.push_back(Rows[i]);
}

}  // namespace om
