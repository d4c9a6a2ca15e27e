/*
 * Builds the rows of the transporter and planet grids from the turn data, plans where every ship
 * of the listed groups goes, and turns that plan into orders. Calculate checks the input,
 * BuildLists fills PlannerShips, PlannerSources and PlannerTargets with per-ship origin and source
 * slots and a route table, two TargetPass runs send ships with COL or CAP to the planets to
 * develop, and two SourcePass runs send the remaining ships to own planets where they can load.
 * The passes share the stocks in the planet records, which shrink as loads are taken, and
 * counter_, which numbers assignments in the order they happen. AddOrders calls Calculate itself,
 * merges identical records and emits load, send and unload orders in assignment order.
 */
#include "TransportPlanner.h"

#include <algorithm>
#include <cmath>

#include "CommandDialogChecks.h"
#include "Numbers.h"
#include "OrderLanguage.h"
#include "PlanetOutput.h"
#include "ReportRows.h"
#include "TextRoutines.h"

namespace om {

// Each entry gives header, pixel width and whether the column is numeric; the order matches
// Row[0]..Row[7] as MakeTransporterRow fills them.
const std::array<GridColumn, TransporterColumns> TransporterGridColumns = {{
    {"ID", 30, true},
    {"Type", 132, false},
    {"At planet", 108, false},
    {"Cargo type", 58, false},
    {"Cargo ammount", 80, true},
    {"Max. cargo", 60, true},
    {"Min. speed", 60, true},
    {"Speed", 40, true},
}};

// The order matches row[0]..row[9] as MakePlannerPlanetRow fills them.
const std::array<GridColumn, PlannerPlanetColumns> PlannerPlanetGridColumns = {{
    {"Name", 100, false},
    {"Size", 46, true},
    {"Population", 56, true},
    {"Industrie", 46, true},
    {"Resources", 56, true},
    {"Producing", 64, false},
    {"CAP", 40, true},
    {"COL", 40, true},
    {"MAT", 40, true},
    {"max./cur. mass", 78, false},
}};

const char* const MsgNoNumberGiven = "No number given!";
const char* const MsgAllTransportersListed = "All transporters are already in the list!";
const char* const MsgAllPlanetsListed = "All your planets which needs development are already in the list!";
const char* const MsgSelectRowFirst = "Please select a row first!";
const char* const MsgTransporterListEmpty = "Transporter list is empty!";
const char* const MsgPlanetListEmpty = "Planet list is empty!";
const char* const MsgBadTurns = "Number of turns has to be a number and at least 1!";

namespace {

// The first GroupsByRace entry whose race is the own race name; every caller treats nullptr as
// having no groups.
const racegroupselement* OwnGroups(const TurnData& t) {
  for (const auto& r : t.GroupsByRace)
    if (r.race == t.OwnRaceName) return &r;
  return nullptr;
}

// Integer text of a count or number held as a double.
std::string IntText(double v) {
  // Infinity and NaN become "0".
  if (!std::isfinite(v)) return "0";
  // Clamping to ±9e18 keeps the value inside the long long range before the cast; trunc rounds
  // toward zero, so 12.9 gives 12 and -3.7 gives -3.
  const double c = std::clamp(std::trunc(v), -9.0e18, 9.0e18);
  return FormatCount(static_cast<long long>(c));
}

bool IsOwnPlanet(const TurnData& t, const planetelement& p) { return p.owner == t.OwnRaceName; }

// Undeveloped while either population or industry is below size: size 100, population 100 and
// industry 80 still counts.
bool NotDeveloped(const planetelement& p) { return p.population < p.size || p.industry < p.size; }

// The planet's id when it has one, otherwise its name; PlanetChoices and the listed grid cells are
// compared in this form.
std::string PlanetCell(const planetelement& p) { return p.id.empty() ? p.name : p.id; }

bool Contains(const std::vector<std::string>& cells, const std::string& text) {
  // Only the listed cell is trimmed, so text must already be trimmed.
  for (const auto& c : cells)
    if (Trim(c) == text) return true;
  return false;
}

// Stock of a cargo at a planet record: COL, or the capital the planet can
// spare (industry above its size plus the stored CAP), or MAT.
double StockOf(const PlannerPlanet& p, const std::string& cargo) {
  if (cargo == "COL") return p.col;
  // Example: industry 120, size 100 and cap 5 give 25; industry 80 with the same size and cap
  // gives max(0, -15) = 0.
  if (cargo == "CAP") return std::max(0.0, p.industry - p.size + p.cap);
  // Any cargo text other than COL or CAP is treated as MAT.
  return p.mat;
}

// For CAP only the stored cap drops, so cap can fall below zero while StockOf still reports the
// industry surplus.
void TakeFrom(PlannerPlanet& p, const std::string& cargo, double amount) {
  if (cargo == "COL") p.col -= amount;
  else if (cargo == "CAP") p.cap -= amount;
  else p.mat -= amount;
}

// The id is not copied and capSent and colSent start at zero, so the planner later matches these
// records by name only.
PlannerPlanet PlanetRecord(const planetelement& p) {
  PlannerPlanet r;
  r.name = p.name;
  r.size = p.size;
  r.population = p.population;
  r.industry = p.industry;
  r.resources = p.resources;
  r.cap = p.cap;
  r.mat = p.mat;
  r.col = p.col;
  r.x = p.x;
  r.y = p.y;
  return r;
}

}  // namespace

// ---- Formulas ----------------------------------------------------------------

double PlannerOutput(double population, double industry) {
  // Population up to industry counts fully and the excess only a quarter: population 100 with
  // industry 60 gives 60 + 40/4 = 70; population 40 with industry 60 gives 40.
  return population < industry ? population : industry + (population - industry) / 4.0;
}

double PlannerShip::EmptyMass() const { return EmptyShipMass(drive, attacks, weapons, shields, cargo); }

// The ship's speed with its empty mass plus the mass that load weighs at its cargo tech.
double PlannerShip::Speed(double load) const {
  return ShipSpeed(driveTech, drive, EmptyMass(), CarriedMass(load, cargoTech));
}

// ---- Transporter rows ----------------------------------------------------------

bool MakeTransporterRow(const TurnData& t, double GroupNumber, TransporterRow& Row) {
  const racegroupselement* own = OwnGroups(t);
  // A non-finite number cannot match a group.
  if (!own || !std::isfinite(GroupNumber)) return false;
  const double n = std::trunc(GroupNumber);
  for (const auto& g : own->groups) {
    // Both sides are truncated, so 12.7 finds group 12; the first own group with that number wins.
    if (std::trunc(g.number) != n) continue;
    const double capacity = ShipCapacity(g.cargo, g.cargoTech);
    Row[0] = IntText(g.number);
    Row[1] = IntText(g.ships) + " x " + g.shipType;
    Row[2] = PlanetIdForName(t, g.location);
    Row[3] = g.cargoType;
    Row[4] = FormatFixed(g.quantity, 3, 2);
    // A group without cargo room gets an empty "Max. cargo" cell.
    Row[5] = capacity > 0.0 ? FormatFixed(capacity, 3, 2) : std::string();
    // Minimum speed is the speed at full capacity, column 7 the speed at the current load.
    Row[6] = FormatFixed(GroupSpeed(g, capacity), 3, 2);
    Row[7] = FormatFixed(GroupSpeed(g, g.quantity), 3, 2);
    return true;
  }
  return false;
}

bool ReadCargoThreshold(const std::string& Text, double& Threshold) {
  const std::string s = Trim(Text);
  // Trimming first lets " 2.5 " pass the number check.
  if (!IsNumberText(s)) return false;
  Threshold = TextToNumber(s);
  // An overflowing text that converts to infinity is refused like a non-number.
  return std::isfinite(Threshold);
}

std::vector<TransporterRow> TransporterRowsAbove(const TurnData& t, double Threshold) {
  std::vector<TransporterRow> rows;
  const racegroupselement* own = OwnGroups(t);
  if (!own) return rows;
  for (const auto& g : own->groups) {
    // Skips groups in battle, under way (distance not zero) and those whose cargo does not exceed
    // the threshold; a NaN cargo fails the comparison and is skipped too.
    if (g.inBattle || !(g.cargo > Threshold) || g.distance != 0.0) continue;
    TransporterRow row;
    // The row comes from MakeTransporterRow, which finds the group again by its truncated number.
    if (MakeTransporterRow(t, g.number, row)) rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<std::string> TransporterChoices(const TurnData& t, const std::vector<std::string>& ListedIds) {
  std::vector<std::string> items;
  const racegroupselement* own = OwnGroups(t);
  if (!own) return items;
  for (const auto& g : own->groups) {
    const std::string number = IntText(g.number);
    // Same filter as TransporterRowsAbove with threshold 0, plus groups whose number is already a
    // listed (trimmed) cell.
    if (Contains(ListedIds, number) || g.inBattle || !(g.cargo > 0.0) || g.distance != 0.0) continue;
    // The item begins with "number: ", which TransporterChoiceNumber reads back.
    items.push_back(number + ": " + IntText(g.ships) + " x " + g.shipType + " at planet " + g.location +
                    " (speed " + FormatFixed(GroupSpeed(g, g.quantity), 3, 2) + ")");
  }
  return items;
}

double TransporterChoiceNumber(const std::string& Item) {
  std::string word = ExtractWord(Item, 1);
  // The word taken should end in the colon written by TransporterChoices, so "12:" becomes "12"
  // and gives 12.
  if (!word.empty()) word.pop_back();  // the colon
  return TextToNumber(word);
}

// ---- Planet rows ----------------------------------------------------------------

PlannerPlanetRow MakePlannerPlanetRow(const planetelement& p, const std::string& FirstCell) {
  double maxProd, curProd, maxMass, curMass, maxTech, curTech;
  // All six outputs are filled, but only maxMass and curMass are shown here.
  CalcPlanetOutput(p, maxProd, curProd, maxMass, curMass, maxTech, curTech);
  PlannerPlanetRow row;
  row[0] = FirstCell;
  row[1] = FormatFixed(p.size, 6, 2);
  row[2] = FormatFixed(p.population, 6, 2);
  row[3] = FormatFixed(p.industry, 6, 2);
  row[4] = FormatFixed(p.resources, 5, 2);
  row[5] = p.producing;
  row[6] = FormatFixed(p.cap, 5, 2);
  row[7] = FormatFixed(p.col, 5, 2);
  row[8] = FormatFixed(p.mat, 5, 2);
  // The mass column stays empty unless at least one of the two masses is above UnknownValue.
  if (maxMass > UnknownValue || curMass > UnknownValue)
    row[9] = FormatFixed(maxMass, 4, 2) + " / " + FormatFixed(curMass, 4, 2);
  return row;
}

std::vector<PlannerPlanetRow> PlanetsToDevelop(const TurnData& t) {
  // Reference is the largest own planet size; starting at -1 means no own planets leaves it at or
  // below zero and the list empty.
  double reference = -1.0;
  for (const auto& p : t.Planets)
    if (IsOwnPlanet(t, p) && p.size > reference) reference = p.size;

  struct Candidate {
    double value;
    const planetelement* planet;
  };
  std::vector<Candidate> candidates;
  if (reference > 0.0) {
    for (const auto& p : t.Planets) {
      if (!IsOwnPlanet(t, p) || !NotDeveloped(p)) continue;
      double maxProd, curProd, maxMass, curMass, maxTech, curTech;
      CalcPlanetOutput(p, maxProd, curProd, maxMass, curMass, maxTech, curTech);
      // Current production weighted by size relative to the largest own planet: curProd 30, size
      // 50, reference 100 give 15.
      const double value = curProd * p.size / reference;
      // NaN and values outside (-1, 999999) are left out.
      if (!(value > -1.0) || !(value < 999999.0)) continue;
      candidates.push_back({value, &p});
    }
  }
  // Best first; the stable sort keeps planet-list order among equal values.
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Candidate& a, const Candidate& b) { return a.value > b.value; });
  std::vector<PlannerPlanetRow> rows;
  rows.reserve(candidates.size());
  for (const auto& c : candidates) rows.push_back(MakePlannerPlanetRow(*c.planet, PlanetCell(*c.planet)));
  return rows;
}

std::vector<std::string> PlanetChoices(const TurnData& t, const std::vector<std::string>& ListedCells) {
  std::vector<std::string> items;
  for (const auto& p : t.Planets) {
    if (!IsOwnPlanet(t, p) || !NotDeveloped(p)) continue;
    const std::string cell = PlanetCell(p);
    // Listed cells are trimmed before the comparison, the new cell is not.
    if (!Contains(ListedCells, cell)) items.push_back(cell);
  }
  return items;
}

std::vector<PlannerPlanetRow> PlanetRowsForChoice(const TurnData& t, const std::string& Item) {
  std::vector<PlannerPlanetRow> rows;
  for (const auto& p : t.Planets)
    if (p.name == Item || p.id == Item) rows.push_back(MakePlannerPlanetRow(p, Item));
  return rows;
}

// ---- The plan -------------------------------------------------------------------

const std::vector<size_t>& TransportPlanner::Matches(const TurnData& t, const std::string& Text) {
  // Results are cached per text until matches_ is cleared; inserting into a std::map keeps earlier
  // references valid, so FindRoute can hold one result while asking for another.
  auto it = matches_.find(Text);
  if (it != matches_.end()) return it->second;
  std::vector<size_t> found;
  for (size_t i = 0; i < t.Planets.size(); ++i)
    if (t.Planets[i].name == Text || t.Planets[i].id == Text) found.push_back(i);
  return matches_.emplace(Text, std::move(found)).first->second;
}

// The last planet that is the origin gives the start, the last one that is
// the target but not the origin gives the end.
TransportPlanner::Route TransportPlanner::FindRoute(const TurnData& t, const std::string& Origin,
                                                    const std::string& Target) {
  Route r;
  const std::vector<size_t>& starts = Matches(t, Origin);
  if (starts.empty()) return r;
  // The last planet matching the origin is the start.
  const planetelement& start = t.Planets[starts.back()];
  const std::vector<size_t>& ends = Matches(t, Target);
  for (auto it = ends.rbegin(); it != ends.rend(); ++it) {
    const planetelement& end = t.Planets[*it];
    // Ends that also match the origin are skipped, so when origin and target name the same planet
    // no end remains, the route stays unknown and TurnsFor gives UnknownTravelTurns.
    if (end.name == Origin || end.id == Origin) continue;
    r.known = true;
    // Straight-line distance between the two planets' coordinates.
    r.distance = std::hypot(end.x - start.x, end.y - start.y);
    break;
  }
  return r;
}

int32_t TransportPlanner::TurnsFor(const Route& r, const PlannerShip& Ship, double Mass) {
  if (!r.known) return UnknownTravelTurns;
  const double speed = Ship.Speed(Mass);
  if (!(speed > 0.0)) return NeverTravelTurns;  // a ship that cannot move gets nowhere
  const double time = r.distance / speed;
  // Times at or beyond the int32_t range, and NaN, count as never arriving.
  if (!(time < 2147483646.0)) return NeverTravelTurns;
  const double whole = std::trunc(time);
  // Rounds up to whole turns: distance 25 at speed 10 gives 2.5 and so 3 turns; 20 at speed 10
  // gives exactly 2.
  return static_cast<int32_t>(whole == time ? whole : whole + 1.0);
}

int32_t TransportPlanner::TravelTurns(const TurnData& t, const PlannerShip& Ship, const std::string& Target,
                                      double Mass) {
  // Clearing again afterwards keeps this turn's matches out of a later plan.
  matches_.clear();  // t need not be the turn of the last plan
  const Route r = FindRoute(t, Ship.origin, Target);
  matches_.clear();
  return TurnsFor(r, Ship, Mass);
}

double TransportPlanner::PlannerStock(const std::string& Name, const std::string& Cargo) const {
  for (const auto& s : PlannerSources)
    if (s.name == Name) return StockOf(s, Cargo);
  return 0.0;
}

void TransportPlanner::TakePlannerStock(const std::string& Name, const std::string& Cargo, double Amount) {
  for (auto& s : PlannerSources) {
    // Only the first source with that name is reduced; an unknown name changes nothing.
    if (s.name != Name) continue;
    TakeFrom(s, Cargo, Amount);
    return;
  }
}

void TransportPlanner::BuildLists(const TurnData& t, const PlanInput& Input) {
  // Every per-plan list is reset here; underWay_ and targetRoutes_ are rebuilt further down.
  PlannerShips.clear();
  PlannerTargets.clear();
  PlannerSources.clear();
  matches_.clear();
  origins_.clear();
  shipOrigin_.clear();
  shipSource_.clear();

  const racegroupselement* own = OwnGroups(t);
  if (own) {
    for (const auto& g : own->groups) {
      // A group is taken when its integer number text is one of the listed ids (compared trimmed).
      if (!Contains(Input.transporterIds, IntText(g.number))) continue;
      PlannerShip s;
      s.origin = g.location;
      s.cargoType = g.cargoType;
      s.groupNumber = g.number;
      s.attacks = g.attacks;
      s.weapons = g.weapons;
      s.shields = g.shields;
      s.drive = g.drive;
      s.cargo = g.cargo;
      s.quantity = g.quantity;
      s.driveTech = g.driveTech;
      s.weaponsTech = g.weaponsTech;
      s.shieldsTech = g.shieldsTech;
      s.cargoTech = g.cargoTech;
      // One PlannerShip per ship, each with ships = 1: a group of 3 gives 3 equal entries, a
      // non-finite count none.
      const double count = std::isfinite(g.ships) ? std::trunc(g.ships) : 0.0;
      for (double k = 0; k < count; ++k) PlannerShips.push_back(s);
    }
  }
  for (const auto& s : PlannerShips) {
    auto it = std::find(origins_.begin(), origins_.end(), s.origin);
    // The slot is the match's position or, for a new origin, origins_.size() before the push: with
    // origins_ {A}, a ship at B gets slot 1 and B is appended there.
    shipOrigin_.push_back(static_cast<size_t>(it - origins_.begin()));
    if (it == origins_.end()) origins_.push_back(s.origin);
  }

  for (const auto& p : t.Planets) {
    if (!IsOwnPlanet(t, p)) continue;
    // An own planet is a source when its name or id equals any ship's origin.
    const bool startsHere = std::any_of(origins_.begin(), origins_.end(),
                                        [&](const std::string& o) { return o == p.name || o == p.id; });
    if (startsHere) PlannerSources.push_back(PlanetRecord(p));
  }
  for (const auto& s : PlannerShips) {
    int source = -1;
    for (size_t i = 0; i < PlannerSources.size() && source < 0; ++i)
      if (PlannerSources[i].name == s.origin) source = static_cast<int>(i);
    shipSource_.push_back(source);
  }

  for (const auto& cell : Input.planetCells) {
    const std::string text = Trim(cell);
    if (text.empty()) continue;
    // Empty cells and cells FindPlanet does not resolve are dropped; the order of the grid is
    // kept.
    if (const planetelement* p = FindPlanet(t, text)) PlannerTargets.push_back(PlanetRecord(*p));
  }
  // Cargo already under way to a target lowers its need in the first pass.
  underWay_.assign(PlannerTargets.size(), {0.0, 0.0});
  if (own) {
    for (size_t k = 0; k < PlannerTargets.size(); ++k) {
      for (const auto& g : own->groups) {
        // Counts own groups with positive distance whose location is the target's name.
        if (g.location != PlannerTargets[k].name || !(g.distance > 0.0)) continue;
        if (g.cargoType == "COL") underWay_[k][0] += g.quantity;
        else if (g.cargoType == "CAP") underWay_[k][1] += g.quantity;
      }
    }
  }
  // targetRoutes_ is laid out origin-major, index origin slot * targets + target, as TargetPass
  // reads it.
  BuildRoutes(t, PlannerTargets, targetRoutes_);
}

void TransportPlanner::BuildRoutes(const TurnData& t, const std::vector<PlannerPlanet>& To,
                                   std::vector<Route>& Routes) {
  Routes.clear();
  Routes.reserve(origins_.size() * To.size());
  for (const auto& origin : origins_)
    for (const auto& p : To) Routes.push_back(FindRoute(t, origin, p.name));
}

// Passes A (strict) and B over the planets to develop. A turn that assigns
// nothing leaves everything as it was, so the turns up to the next arrival of
// a refused ship would repeat it and are skipped.
void TransportPlanner::TargetPass(int Turns, bool strict) {
  const size_t targets = PlannerTargets.size();
  int turn = 1;
  while (turn <= Turns) {
    bool assigned = false;
    int32_t nextReach = NeverTravelTurns;  // the earliest later turn at which a refused ship arrives
    for (size_t k = 0; k < targets; ++k) {
      PlannerPlanet& target = PlannerTargets[k];
      // COL need is a whole number, one per 8 missing population: size 100 and population 60 give
      // 5, less colSent. CAP need is what brings industry plus stored cap to size: size 100,
      // industry 70 and cap 5 give 25, less capSent.
      double need[2] = {std::trunc((target.size - target.population) / 8.0) - target.colSent,
                        target.size - target.industry - target.cap - target.capSent};
      // Only the strict pass counts cargo under way, so pass B may send more on top of it.
      if (strict) {
        need[0] -= underWay_[k][0];
        need[1] -= underWay_[k][1];
      }
      for (int kind = 0; kind < 2; ++kind) {
        const std::string cargo = kind == 0 ? "COL" : "CAP";
        const std::string other = kind == 0 ? "CAP" : "COL";
        // In pass A needShare * load must stay below the need: with a CAP need of 25 a load must
        // be under 31.25, with a COL need of 5 under 10.
        const double needShare = kind == 0 ? 0.5 : 0.8;
        for (size_t i = 0; i < PlannerShips.size(); ++i) {
          if (!(need[kind] > 0.0)) break;
          PlannerShip& ship = PlannerShips[i];
          // Assigned ships and ships holding the other cargo are passed over; ships with MAT or no
          // cargo may take either.
          if (!ship.target.empty() || ship.cargoType == other) continue;
          PlannerPlanet* source = shipSource_[i] >= 0 ? &PlannerSources[static_cast<size_t>(shipSource_[i])] : nullptr;
          const double capacity = ship.Capacity();
          const double stock = source ? StockOf(*source, cargo) : 0.0;
          const bool carries = ship.cargoType == cargo;
          // A ship already carrying this cargo is topped up: capacity 10, quantity 4 and stock 3
          // give 7; any other ship starts from nothing, and one without a source has stock 0 and
          // so load 0.
          const double load = carries ? std::min(capacity - ship.quantity, stock) + ship.quantity
                                      : std::min(capacity, stock);
          // Pass A also needs the ship more than 80% full; pass B takes any positive load.
          const bool fits = strict ? load > 0.8 * capacity && needShare * load < need[kind] : load > 0.0;
          if (!fits) continue;
          const int32_t travel = TurnsFor(targetRoutes_[shipOrigin_[i] * targets + k], ship, load);
          // A ship that cannot arrive by this turn is refused now but remembered, so the loop can
          // jump to the turn it would arrive.
          if (travel > turn) {
            nextReach = std::min(nextReach, travel);
            continue;
          }
          // counter_ starts at 1 in Calculate, so sequence 0 still marks a free ship.
          ship.sequence = counter_++;
          ship.target = target.name;
          // Cargo of another kind is unloaded first, so all of the load is new.
          const double extra = load - (carries ? ship.quantity : 0.0);
          if (stock > 0.0 && extra > 0.0) {
            ship.loadType = cargo;
            ship.loadAmount = extra;
            TakeFrom(*source, cargo, extra);
          }
          // The whole load counts toward the need and the sent amount, including cargo already
          // aboard.
          need[kind] -= load;
          (kind == 0 ? target.colSent : target.capSent) += load;
          assigned = true;
        }
      }
    }
    // Example with Turns 10: nothing assigned in turn 1 and nextReach 4 jumps to turn 4; when
    // nextReach is past Turns, or still NeverTravelTurns, the pass ends.
    if (assigned) ++turn;
    else if (nextReach <= Turns) turn = std::max(turn + 1, nextReach);
    else break;
  }
}

// Passes C and D: free ships go to an own planet where they can load.
void TransportPlanner::SourcePass(int Turns, bool full) {
  const size_t sources = PlannerSources.size();
  int turn = 1;
  while (turn <= Turns) {
    bool assigned = false;
    int32_t nextReach = NeverTravelTurns;
    // Kind 0 (COL) is offered to all free ships before kind 1 (CAP).
    for (int kind = 0; kind < 2; ++kind) {
      for (size_t i = 0; i < PlannerShips.size(); ++i) {
        PlannerShip& ship = PlannerShips[i];
        if (!ship.target.empty()) continue;
        const double capacity = ship.Capacity();
        if (!(capacity > 0.0)) continue;  // nothing to pick up for a ship without cargo room
        for (size_t k = 0; k < sources; ++k) {
          PlannerPlanet& source = PlannerSources[k];
          // COL counts stored col; CAP counts industry above size plus stored cap, not clamped at
          // zero.
          const double stock = kind == 0 ? source.col : source.industry - source.size + source.cap;
          // A trip for a partial load goes only where there is something to load.
          if (!(full ? stock >= capacity : stock > 0.0)) continue;
          // sourceRoutes_ uses the same origin-major layout; the trip is timed empty.
          const int32_t travel = TurnsFor(sourceRoutes_[shipOrigin_[i] * sources + k], ship, 0.0);
          if (travel > turn) {
            nextReach = std::min(nextReach, travel);
            continue;
          }
          // The first source in list order that qualifies wins, and loadType stays empty, so
          // AddOrders only sends these ships.
          ship.target = source.name;
          ship.sequence = counter_++;
          double& stored = kind == 0 ? source.col : source.cap;
          // A partial trip takes everything stored; for CAP only cap is reset, so the industry
          // surplus still counts for later ships.
          if (full) stored -= capacity;
          else stored = 0.0;
          assigned = true;
          break;
        }
      }
    }
    if (assigned) ++turn;
    else if (nextReach <= Turns) turn = std::max(turn + 1, nextReach);
    else break;
  }
}

PlanResult TransportPlanner::Calculate(const TurnData& t, const PlanInput& Input) {
  PlanResult r;
  CalculationFailed = false;
  const std::string turnsText = Trim(Input.turnsText);
  // Only the first entry of each list is checked for emptiness.
  if (Input.transporterIds.empty() || Trim(Input.transporterIds.front()).empty()) {
    r.error = MsgTransporterListEmpty;
  } else if (Input.planetCells.empty() || Trim(Input.planetCells.front()).empty()) {
    r.error = MsgPlanetListEmpty;
  } else if (!IsIntegerText(turnsText) || TextToInteger(turnsText) < 1) {
    r.error = MsgBadTurns;
  }
  if (!r.error.empty()) {
    CalculationFailed = true;
    return r;
  }
  const int turns = TextToInteger(turnsText);

  BuildLists(t, Input);
  // Restarting the counter makes sequences run from 1 for every plan.
  counter_ = 1.0;
  // Pass A runs to the end before pass B sees the ships it left free.
  TargetPass(turns, true);
  TargetPass(turns, false);

  // The loading trips count every own planet's stocks as they stand.
  PlannerSources.clear();
  for (const auto& p : t.Planets)
    if (IsOwnPlanet(t, p)) PlannerSources.push_back(PlanetRecord(p));
  BuildRoutes(t, PlannerSources, sourceRoutes_);
  // The cache is emptied now that all routes are built, so it never outlives this turn.
  matches_.clear();
  SourcePass(turns, true);
  SourcePass(turns, false);

  double gain = 0.0;
  for (const auto& p : PlannerTargets) {
    // Never below what the planet has now: a planet above its size stays as it is.
    const double newInd = std::max(p.industry, std::min(p.size, p.industry + p.capSent));
    const double newPop = std::max(p.population, std::min(p.size, p.population + 8.0 * p.colSent));
    gain += PlannerOutput(newPop, newInd) - PlannerOutput(p.population, p.industry);
  }
  r.ok = true;
  r.gain = gain;
  // Two decimals in at least six characters.
  r.resultText = FormatFixed(gain, 6, 2);
  return r;
}

PlanResult TransportPlanner::AddOrders(const TurnData& t, const PlanInput& Input, BulkOrders& Orders) {
  PlanResult r = Calculate(t, Input);
  // Calculate sets CalculationFailed and leaves Orders untouched when it refuses the input.
  if (CalculationFailed) return r;
  Orders.InsertBelow();

  // Ships of one group going the same way with the same load become one record.
  const size_t n = PlannerShips.size();
  for (size_t i = 0; i < n; ++i) {
    PlannerShip& first = PlannerShips[i];
    if (first.target.empty()) continue;
    for (size_t j = i + 1; j < n; ++j) {
      PlannerShip& later = PlannerShips[j];
      // A merged later record loses its target, so both the outer loop and the ordering skip it
      // while the first record's ships count grows.
      if (later.groupNumber == first.groupNumber && later.target == first.target &&
          later.loadType == first.loadType && later.loadAmount == first.loadAmount) {
        first.ships += 1.0;
        later.target.clear();
      }
    }
  }

  // The assigned records in the order of their assignment.
  std::vector<const PlannerShip*> ordered;
  for (const auto& s : PlannerShips)
    if (!s.target.empty() && s.sequence > 0.0) ordered.push_back(&s);
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const PlannerShip* a, const PlannerShip* b) { return a->sequence < b->sequence; });

  auto add = [&](int cmd, std::array<std::string, 6> p) {
    // r.orders counts only the orders that Orders.Add accepts.
    if (Orders.Add(cmd, p)) ++r.orders;
  };
  constexpr int CmdLoad = Cmd::LoadCargo.natural, CmdSend = Cmd::SendGroup.natural, CmdUnload = Cmd::Unload.natural;
  for (size_t k = 0; k < ordered.size(); ++k) {
    const PlannerShip& s = *ordered[k];
    std::string group = IntText(s.groupNumber);
    // A count only when a later assignment of the group takes the other ships;
    // the group's last assignment takes every ship still in it.
    bool laterOfGroup = false;
    for (size_t l = k + 1; l < ordered.size() && !laterOfGroup; ++l)
      laterOfGroup = ordered[l]->groupNumber == s.groupNumber;
    // Example: group 7 with 3 ships to A first and 2 to B later gives "3" for A and no count for
    // B, which then takes the rest.
    std::string ships = laterOfGroup ? IntText(s.ships) : std::string();

    const bool mat = s.cargoType == "MAT";
    // Ships holding MAT first unload it, with the count when one is set.
    if (mat) add(CmdUnload, {group, ships, "", "", "", ""});
    if (mat && !ships.empty()) {
      // After a counted unload or load the following orders name the group as "MAX".
      group = "MAX";
      if (!s.loadType.empty()) add(CmdLoad, {s.loadType, group, "", "", "", ""});
    } else if (!s.loadType.empty()) {
      add(CmdLoad, {s.loadType, group, ships, "", "", ""});
      if (!ships.empty()) group = "MAX";
    }
    // A record whose target is its own origin gets an unload there instead of a send.
    if (s.origin == s.target) {
      add(CmdUnload, {group, ships, "", "", "", ""});
    } else {
      // A send to "MAX" carries no ship count.
      if (group == "MAX") ships.clear();
      // The target name is turned into its planet id for the order.
      add(CmdSend, {group, PlanetIdForName(t, s.target), ships, "", "", ""});
    }
  }
  return r;
}

}  // namespace om
