// Row parsers of the report's ship type, group, route, incoming-group and
// bombing tables, and the steps the reader derives from the lists once a
// report has been read.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "ShipFormulas.h"
#include "TurnData.h"

namespace om {

// Column layouts of a group table. The GalaxyNG server's "Galaxy PLUS" layout
// lists own groups with destination, origin, remaining distance, speed, mass,
// fleet and state, and other races' groups (always in orbit) with speed and
// mass after the location.
enum class GroupColumns { Classic, PlusOwn, PlusOther };

// Adds a ship type, or overwrites the numbers of the type of that name and race.
void ParseShipTypeLine(TurnData& t, std::string_view Line, std::string_view Race, bool FromReport);

// Appends one group to Race's node of GroupsByRace; a row of a battle listing
// (BattlePlanet not empty) also adds its entry under Battles.
void ParseGroupLine(TurnData& t, std::string_view Line, std::string_view Race, bool HasFleetColumn,
                    std::string_view BattlePlanet, std::string_view FleetName,
                    GroupColumns Columns = GroupColumns::Classic);

void ParseRouteLine(TurnData& t, std::string_view Line);
void ParseIncomingGroupLine(TurnData& t, std::string_view Line);
// PlusColumns: the "Galaxy PLUS" layout, with the planet's number before its name.
void ParseBombingLine(TurnData& t, std::string_view Line, bool PlusColumns = false);


// Derived steps of a read, in the order the reader runs them.
// Planets of PreviousPlanets that are uninhabited now go to Bombings; TurnInfos
// holds the previous turn's information records.
void AddLostPlanets(TurnData& t);
// The same, with TurnInfos filled by LoadTurnInfos when the first lost planet
// is found (a turn without lost planets needs no information file).
void AddLostPlanets(TurnData& t, const std::function<void()>& LoadTurnInfos);
// Races of PreviousRaces without planets that are gone from Races.
void FindVanishedRaces(TurnData& t);
// Battle flags, the planets' strengths (0..15) and the group speeds per planet.
void SetBattleFlagsStrengthsAndSpeeds(TurnData& t);

}  // namespace om
