// The entries the command dialogs offer in their combo boxes: the own groups,
// the other races, the planets, and the fleets and ship types of the report
// together with those that earlier orders of the move create. Each routine
// appends to Entries without clearing it.
#pragma once

#include <string>
#include <vector>

#include "Move.h"
#include "TurnData.h"

namespace om {

// " 12 (  5 Cruiser at Mars)" per own group outside a battle listing, then "MAX".
void FillGroupCombo(const TurnData& t, std::vector<std::string>& Entries);
// Every race but the own one.
void FillRaceCombo(const TurnData& t, std::vector<std::string>& Entries);
inline void FillRaceCombo2(const TurnData& t, std::vector<std::string>& Entries) { FillRaceCombo(t, Entries); }
// Every planet's name and, when it has one, its id; only the own planets when OwnOnly.
void FillPlanetCombo(const TurnData& t, bool OwnOnly, std::vector<std::string>& Entries);
// The report's fleets, then the fleets created by orders up to CurrentMoveIndex.
void FillFleetCombo(const TurnData& t, const Move& m, std::vector<std::string>& Entries);
// The own ship types of the report, then those designed by orders up to CurrentMoveIndex.
void FillShipTypeCombo(const TurnData& t, const Move& m, std::vector<std::string>& Entries);

// The order a combo box lists its entries in, as a player reads them: runs of
// digits by their value (2 before 10), letter case ignored. A list of planets
// (every entry a planet's name or id) shows the player's own planets first.
void SortComboEntries(const TurnData& t, std::vector<std::string>& Entries);

}  // namespace om
