// Rows of the battle window's grids made from the groups of the shown turn.
#pragma once

#include <string>
#include <vector>

#include "BattleEngine.h"
#include "TurnData.h"

namespace om {

// A group as a side-grid row: "No." fixed 3:0; attacks fixed 3:0; drive,
// weapons, shields, cargo and quantity fixed 3:2 ("  0" for these six when 0
// or less); the four technologies fixed 3:2, "1.00" when 0 or less.
BattleRow BattleRowFromGroup(const groupelement& G);

// The groups grid's "ID" cell: the group number fixed 4:0, empty for -1.
std::string GroupIdCell(const groupelement& G);

// The groups standing at the planet Name (distance 0) as side-grid rows, in
// the order of GroupsByRace: the own race's groups outside battle listings,
// and other races' groups but battle rows without survivors.
std::vector<BattleRow> GroupsAtPlanet(const TurnData& t, const std::string& Name);

// Adds rows to a side grid: into its only row when that row is wholly empty,
// every further row appended.
void AddBattleRows(std::vector<BattleRow>& Grid, const std::vector<BattleRow>& Rows);

}  // namespace om
