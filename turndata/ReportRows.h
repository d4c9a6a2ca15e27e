// Row parsers of the report's ship type, group, route, incoming-group and
// bombing tables, and the steps the reader derives from the lists once a
// report has been read.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "FirstByKey.h"
#include "PositionIndex.h"
#include "ShipFormulas.h"
#include "TextRoutines.h"
#include "TurnData.h"

namespace om {

// Column layouts of a group table. The GalaxyNG server's "Galaxy PLUS" layout
// lists own groups with destination, origin, remaining distance, speed, mass,
// fleet and state, and other races' groups (always in orbit) with speed and
// mass after the location.
enum class GroupColumns { Classic, PlusOwn, PlusOther };

struct ShipTypeKey {
  static std::pair<std::string_view, std::string_view> Of(const shiptypeelement& s) { return {s.race, s.name}; }
};
struct RaceGroupsKey {
  static std::string_view Of(const racegroupselement& r) { return r.race; }
};
struct BattleKey {
  static std::string_view Of(const battleelement& b) { return b.planet; }
};
struct BombingKey {
  static std::string_view Of(const bombingelement& b) { return b.planet; }
};
struct PlanetNameKey {
  static std::string_view Of(const planetelement& p) { return p.name; }
};

// The row parsers' look-ups into the turn's lists, made for one read: each row
// finds the entry it updates as a walk from the head of the list would. The
// lists may hold entries before the read starts (the own ship types from their
// file); while the indexes are in use they are only appended to.
struct RowIndexes {
  FirstByKey<shiptypeelement, ShipTypeKey> shipTypes;  // by race and name
  FirstByKey<racegroupselement, RaceGroupsKey> groupsByRace;
  FirstByKey<battleelement, BattleKey> battles;
  FirstByKey<bombingelement, BombingKey> bombings;
  FirstByKey<planetelement, PlanetNameKey> planets;  // the planets read so far, by name
};

// Adds a ship type, or overwrites the numbers of the type of that name and race.
void ParseShipTypeLine(TurnData& t, std::string_view Line, std::string_view Race, bool FromReport);
void ParseShipTypeLine(TurnData& t, const LineWords& Row, std::string_view Race, bool FromReport,
                       RowIndexes& Index);

// Appends one group to Race's node of GroupsByRace; a row of a battle listing
// (BattlePlanet not empty) also adds its entry under Battles.
void ParseGroupLine(TurnData& t, std::string_view Line, std::string_view Race, bool HasFleetColumn,
                    std::string_view BattlePlanet, std::string_view FleetName,
                    GroupColumns Columns = GroupColumns::Classic);
void ParseGroupLine(TurnData& t, std::string_view Line, std::string_view Race, bool HasFleetColumn,
                    std::string_view BattlePlanet, std::string_view FleetName, GroupColumns Columns,
                    RowIndexes& Index);

// The planets of a list by name: names may repeat, so each name leads to its
// first planet and each planet to the next one of its name. ById keys each
// planet by its id instead, or by its name where it has none, as routes name
// planets. The list must not change while the index is in use.
class PlanetsByName {
 public:
  static constexpr size_t None = static_cast<size_t>(-1);
  explicit PlanetsByName(const std::vector<planetelement>& Planets, bool ById = false);
  // Index of the first planet of that name, or None.
  size_t First(std::string_view Name) const;
  // Index of the last planet of that name, or None.
  size_t Last(std::string_view Name) const;
  // Index of the next planet of the same name as planet K, or None.
  size_t Next(size_t K) const { return next_[K]; }
  const planetelement* FirstPlanet(std::string_view Name) const;

 private:
  // The slot of Name in an open hash table of first planets: the one holding
  // a planet of that name, or the free one where it belongs.
  size_t Slot(std::string_view Name) const;
  std::string_view KeyOf(size_t K) const {
    const planetelement& p = planets_[K];
    return byId_ && !p.id.empty() ? std::string_view(p.id) : std::string_view(p.name);
  }

  const std::vector<planetelement>& planets_;
  bool byId_;
  std::vector<size_t> slots_;  // first planet of a name, or None
  std::vector<size_t> next_;
};

// The planets of a list by name and by position, each index made when it is
// first asked for, so that the steps of one read that look planets up share
// them. The list must not change while an index is in use: Clear drops them.
class PlanetLookup {
 public:
  explicit PlanetLookup(const std::vector<planetelement>& Planets) : planets_(Planets) {}
  PlanetLookup(const PlanetLookup&) = delete;
  PlanetLookup& operator=(const PlanetLookup&) = delete;
  // True when this looks up the planets of that list.
  bool Of(const std::vector<planetelement>& Planets) const { return &Planets == &planets_; }
  const PlanetsByName& ByName() {
    if (!byName_) byName_.emplace(planets_);
    return *byName_;
  }
  // The first planet at each position.
  const FirstAtPosition<planetelement>& ByPosition() {
    if (!byPosition_) byPosition_.emplace(planets_);
    return *byPosition_;
  }
  void Clear() {
    byName_.reset();
    byPosition_.reset();
  }

 private:
  const std::vector<planetelement>& planets_;
  std::optional<PlanetsByName> byName_;
  std::optional<FirstAtPosition<planetelement>> byPosition_;
};

void ParseRouteLine(TurnData& t, std::string_view Line);
// Positions come from the first planet of each name in Planets.
void ParseIncomingGroupLine(TurnData& t, std::string_view Line);
void ParseIncomingGroupLine(TurnData& t, std::string_view Line, const PlanetsByName& Names);
// PlusColumns: the "Galaxy PLUS" layout, with the planet's number before its name.
void ParseBombingLine(TurnData& t, std::string_view Line, bool PlusColumns = false);
void ParseBombingLine(TurnData& t, std::string_view Line, bool PlusColumns, const PlanetsByName& Names,
                      RowIndexes& Index);


// Derived steps of a read, in the order the reader runs them.
// Planets of PreviousPlanets that are uninhabited now go to Bombings; TurnInfos
// holds the previous turn's information records.
void AddLostPlanets(TurnData& t);
// The same, with TurnInfos filled by LoadTurnInfos once the lost planets are
// known (a turn without lost planets needs no information file); it is given
// their positions, the only ones whose records count.
void AddLostPlanets(TurnData& t, const std::function<void(const PositionSet&)>& LoadTurnInfos);
// Races of PreviousRaces without planets that are gone from Races.
void FindVanishedRaces(TurnData& t);
// Battle flags, the planets' strengths (0..15) and the group speeds per planet.
void SetBattleFlagsStrengthsAndSpeeds(TurnData& t);
void SetBattleFlagsStrengthsAndSpeeds(TurnData& t, const PlanetsByName& Names);

}  // namespace om
