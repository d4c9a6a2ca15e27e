/*
 * Helpers over one TurnData: emptying its turn lists between reads, renaming the own race along
 * with its ship types, and linear searches of planets, races and own groups. The searches return
 * pointers into the vectors, so a pointer stays valid only until that vector is resized, erased
 * from or cleared. Planet lookups match either name or id, and the name/id conversions return
 * their argument when no planet matches.
 */
#include "TurnData.h"

#include <cmath>

#include "TextRoutines.h"

namespace om {

void FreeTurnData(TurnData& t, bool KeepShipTypes) {
  t.GroupsByRace.clear();
  t.Battles.clear();
  t.Fleets.clear();
  t.Routes.clear();
  t.Bombings.clear();
  t.VanishedRaceIndexes.clear();
  t.VanishedRaces.clear();
  t.Planets.clear();
  t.PreviousPlanets.clear();
  t.Races.clear();
  t.PreviousRaces.clear();
  t.ShipMarks.clear();
  t.TurnInfos.clear();
  t.IncomingGroups.clear();
  // Once ship types are dropped, LastRead is marked invalid too, so its kept planets and races are
  // not taken as the previous turn's.
  if (!KeepShipTypes) {
    t.LastRead.valid = false;
    t.ShipTypes.clear();
    t.DroppedShipTypes.clear();
  }
}

void SetOwnRaceName(TurnData& t, const std::string& Name) {
  if (Name == t.OwnRaceName) return;
  for (auto& s : t.ShipTypes)
    if (s.race == t.OwnRaceName) s.race = Name;
  t.OwnRaceName = Name;
}

void DeleteRace(TurnData& t, const std::string& Name, uint8_t Which) {
  // Any Which other than 1 selects PreviousRaces. Returning right after erase avoids touching the
  // invalidated iterator.
  auto& list = (Which == 1) ? t.Races : t.PreviousRaces;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->name == Name) {
      list.erase(it);
      return;
    }
  }
}

planetelement* FindPlanet(TurnData& t, const std::string& NameOrId) {
  for (auto& p : t.Planets)
    if (p.name == NameOrId || p.id == NameOrId) return &p;
  return nullptr;
}

const planetelement* FindPlanet(const TurnData& t, const std::string& NameOrId) {
  return FindPlanet(const_cast<TurnData&>(t), NameOrId);
}

racegroupselement* FindOwnGroups(TurnData& t) {
  for (auto& r : t.GroupsByRace)
    if (r.race == t.OwnRaceName) return &r;
  return nullptr;
}

const racegroupselement* FindOwnGroups(const TurnData& t) { return FindOwnGroups(const_cast<TurnData&>(t)); }

groupelement* FindOwnGroupByNumber(TurnData& t, int32_t N) {
  racegroupselement* own = FindOwnGroups(t);
  if (!own) return nullptr;
  for (auto& g : own->groups)
    if (std::trunc(g.number) == static_cast<double>(N)) return &g;
  return nullptr;
}

groupelement* FindOwnGroupByNumberText(TurnData& t, const std::string& S) {
  // Text that is not an integer finds no group instead of being looked up as some number.
  if (!IsIntegerText(S)) return nullptr;
  return FindOwnGroupByNumber(t, TextToInteger(S));
}

groupelement* FindOwnGroupInFleet(TurnData& t, const std::string& FleetName) {
  racegroupselement* own = FindOwnGroups(t);
  if (!own) return nullptr;
  for (auto& g : own->groups)
    if (g.fleet == FleetName) return &g;
  return nullptr;
}

std::string PlanetIdForName(const TurnData& t, const std::string& Name) {
  for (const auto& p : t.Planets)
    if (p.name == Name) return p.id.empty() ? Name : p.id;
  return Name;
}

std::string PlanetNameForId(const TurnData& t, const std::string& Id) {
  for (const auto& p : t.Planets)
    if (p.id == Id) return p.name;
  // With no planet of this id, the id comes back unchanged.
  return Id;
}

}  // namespace om
