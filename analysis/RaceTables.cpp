/*
 * Builds the race and planet tables from the turn data. Each race row takes its change cells from
 * the same race in the previous turn, found by name. A planet row reuses the transport planner's
 * first nine cells and adds output pairs and a development index measured against the largest
 * planet listed. The name lists for the combos are sorted the same way a sorted combo box sorts
 * them.
 */
#include "RaceTables.h"

#include <algorithm>

#include "Numbers.h"
#include "PlanetOutput.h"
#include "TransportPlanner.h"
#include "TurnInfo.h"

namespace om {

namespace {

// The order of a sorted combo box: without regard to case, then by bytes.
void SortLikeComboBox(std::vector<std::string>& names) {
  // Only ASCII capitals are made lower case.
  auto lower = [](std::string s) {
    for (char& c : s)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
  };
  std::stable_sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) {
    const std::string la = lower(a), lb = lower(b);
    // Equal names apart from case fall back to byte order. "Bob", "alice", "ALICE" sort as
    // "ALICE", "alice", "Bob".
    return la != lb ? la < lb : a < b;
  });
}

std::string DifferenceCell(double now, double before, int width, int decimals) {
  const double d = now - before;
  // A zero difference gives an empty cell, so only changes show.
  return d == 0 ? std::string() : FormatFixed(d, width, decimals);
}

std::string PairCell(double maxValue, double curValue, int width) {
  // The cell is empty only when both figures are -1 or lower.
  if (maxValue <= -1 && curValue <= -1) return {};
  return FormatFixed(maxValue, width, 2) + " / " + FormatFixed(curValue, width, 2);
}

}  // namespace

const raceelement* PairedPreviousRace(const TurnData& t, size_t i) {
  if (i >= t.Races.size()) return nullptr;
  const std::string& name = t.Races[i].name;
  // The race at the same index is tried first; otherwise the previous list is searched by name.
  // The result is nullptr for a race missing from the previous turn.
  if (i < t.PreviousRaces.size() && t.PreviousRaces[i].name == name) return &t.PreviousRaces[i];
  for (const raceelement& r : t.PreviousRaces)
    if (r.name == name) return &r;
  return nullptr;
}

std::string RelationWord(const std::string& relation) {
  if (relation == "P") return "Peace";
  if (relation == "W") return "War";
  if (relation == "G") return "Guard";
  // Codes other than P, W and G are shown unchanged.
  return relation;
}

const std::array<const char*, RaceColumns> RaceHeaders = {"Race",       "Drive tech", "Weapon tech", "Shield tech",
                                                          "Cargo tech", "Population", "Industrie",   "Planets",
                                                          "Relationship", "Prod. points"};

std::vector<RaceRows> RaceTableRows(const TurnData& t) {
  std::vector<RaceRows> rows;
  rows.reserve(t.Races.size());
  for (size_t i = 0; i < t.Races.size(); ++i) {
    const raceelement& r = t.Races[i];
    RaceRows e;
    e.values = {r.name,
                FormatFixed(r.driveTech, 2, 2),
                FormatFixed(r.weaponsTech, 2, 2),
                FormatFixed(r.shieldsTech, 2, 2),
                FormatFixed(r.cargoTech, 2, 2),
                FormatFixed(r.population, 5, 2),
                FormatFixed(r.industry, 5, 2),
                FormatFixed(r.planets, 4, 0),
                RelationWord(r.relation),
                FormatFixed(ProductionPoints(r), 5, 2)};
    // Without a previous race every change cell stays empty. The name and relation columns (0 and
    // 8) never get one.
    if (const raceelement* p = PairedPreviousRace(t, i)) {
      e.changes[1] = DifferenceCell(r.driveTech, p->driveTech, 2, 2);
      e.changes[2] = DifferenceCell(r.weaponsTech, p->weaponsTech, 2, 2);
      e.changes[3] = DifferenceCell(r.shieldsTech, p->shieldsTech, 2, 2);
      e.changes[4] = DifferenceCell(r.cargoTech, p->cargoTech, 2, 2);
      e.changes[5] = DifferenceCell(r.population, p->population, 5, 2);
      e.changes[6] = DifferenceCell(r.industry, p->industry, 5, 2);
      e.changes[7] = DifferenceCell(r.planets, p->planets, 4, 0);
      e.changes[9] = DifferenceCell(ProductionPoints(r), ProductionPoints(*p), 5, 2);
    }
    rows.push_back(std::move(e));
  }
  return rows;
}

const std::array<const char*, PlanetTableColumns> PlanetHeaders = {
    "Name", "Size", "Population", "Industrie", "Resources", "Producing", "CAP", "COL", "MAT",
    "max./cur. production", "max./cur. tech", "max./cur. mass", "devel."};

std::vector<std::string> PlanetOwnerChoices(const TurnData& t) {
  // The own race always comes first, even when it owns no planet. Any other race is added once,
  // and only if it owns a race planet.
  std::vector<std::string> names{t.OwnRaceName};
  for (const raceelement& r : t.Races) {
    if (std::find(names.begin(), names.end(), r.name) != names.end()) continue;
    const bool owns = std::any_of(t.Planets.begin(), t.Planets.end(),
                                  [&](const planetelement& p) { return p.isRacePlanet && p.owner == r.name; });
    if (owns) names.push_back(r.name);
  }
  SortLikeComboBox(names);
  return names;
}

std::vector<PlanetRow> PlanetsOfRace(const TurnData& t, const std::string& Race) {
  const bool own = Race == t.OwnRaceName;
  // The own race's table lists all of its planets; another race's table lists only its race
  // planets.
  auto listed = [&](const planetelement& p) { return p.owner == Race && (own || p.isRacePlanet); };
  double maxSize = -1;
  // maxSize stays -1 when no listed planet has a known size above -1.
  for (const planetelement& p : t.Planets)
    if (listed(p) && p.size > maxSize) maxSize = p.size;

  std::vector<PlanetRow> rows;
  for (const planetelement& p : t.Planets) {
    if (!listed(p)) continue;
    double maxProduction, curProduction, maxMass, curMass, maxTech, curTech;
    CalcPlanetOutput(p, maxProduction, curProduction, maxMass, curMass, maxTech, curTech);
    // The first nine columns are those of the transport planner's planets.
    const PlannerPlanetRow first = MakePlannerPlanetRow(p, p.id.empty() ? p.name : p.id);
    PlanetRow row;
    std::copy(first.begin(), first.begin() + 9, row.begin());
    row[9] = PairCell(maxProduction, curProduction, 6);
    row[10] = PairCell(maxTech, curTech, 4);
    row[11] = PairCell(maxMass, curMass, 4);
    // The development index compares with the largest planet listed; with no
    // known size there is nothing to compare with.
    if (!row[9].empty() && maxSize > 0)
      row[12] = FormatCount(static_cast<long long>(RoundHalfEven(curProduction * p.size / maxSize)));
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<std::string> FindRaceChoices(const TurnData& t) {
  std::vector<std::string> names;
  // The own race is left out.
  for (const raceelement& r : t.Races)
    if (r.name != t.OwnRaceName) names.push_back(r.name);
  SortLikeComboBox(names);
  return names;
}

}  // namespace om
