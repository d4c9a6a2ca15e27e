// The races table (a value row and a change row per race), the planets of a
// race and the choices of the find-race window, as texts.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "TurnData.h"

namespace om {

// The previous report's entry of the race at position i of Races: the race at
// the same position when it has the same name, else the one of that name;
// null when the previous report has none.
const raceelement* PairedPreviousRace(const TurnData& t, size_t i);

// "P" Peace, "W" War, "G" Guard; any other relation as it stands.
std::string RelationWord(const std::string& relation);

constexpr int RaceColumns = 10;
extern const std::array<const char*, RaceColumns> RaceHeaders;
using RaceRow = std::array<std::string, RaceColumns>;
struct RaceRows {
  RaceRow values;
  RaceRow changes;  // current minus previous; a difference of 0 is an empty cell
};
// One entry per race of Races, in list order.
std::vector<RaceRows> RaceTableRows(const TurnData& t);

constexpr int PlanetTableColumns = 13;
extern const std::array<const char*, PlanetTableColumns> PlanetHeaders;
using PlanetRow = std::array<std::string, PlanetTableColumns>;
// The races whose planets the planets window offers: the own race, then every
// race owning a planet of its own planet table; sorted like the combo box.
std::vector<std::string> PlanetOwnerChoices(const TurnData& t);
// The planets of Race in list order: for the own race every planet it owns,
// for another race those of that race's planet table.
std::vector<PlanetRow> PlanetsOfRace(const TurnData& t, const std::string& Race);

// Every race but the own one, sorted like the combo box.
std::vector<std::string> FindRaceChoices(const TurnData& t);

}  // namespace om
