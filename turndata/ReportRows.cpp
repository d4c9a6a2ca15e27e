/*
 * Turns rows of a turn report's tables (ship types, groups, routes, incoming groups, bombings)
 * into the TurnData lists, and afterwards derives the lost planets, the vanished races and each
 * planet's battle and group flags, speeds and 0 to 15 strengths. PlanetsByName is an
 * open-addressing hash over t.Planets that gives the first planet of a key and chains the later
 * ones in list order. It is read by the incoming, bombing and strength steps, so it has to be
 * rebuilt whenever t.Planets changes. RowIndexes carries lookups across the rows of one read, and
 * each overload without one makes a fresh index for its single row.
 */
#include "ReportRows.h"

#include <cmath>
#include <unordered_set>

#include "PositionIndex.h"
#include "TextRoutines.h"

namespace om {

namespace {

// The N-th word; a word before the first is missing (empty), like one after the last.
std::string W(const LineWords& w, int n) { return std::string(w.Word(n)); }
// A word too big for a number ("1e999") counts as no number, so that no sum
// or ratio of the turn turns into infinity or NaN.
double Num(const LineWords& w, int n) {
  double v = 0.0;
  // Number handles the plain case; TextToNumber gets the word's text when Number rejects it, and
  // whatever either yields is still checked below.
  if (!w.Number(n, v)) v = TextToNumber(w.Word(n));
  return std::isfinite(v) ? v : 0.0;
}

bool IsBlind(const TurnData& t) { return t.GameType == GameTypeBlind; }

// Returns a reference into t.GroupsByRace, appending an empty entry for a new race; a later
// push_back can reallocate the vector, so the reference is used at once and never kept.
racegroupselement& GroupsOf(TurnData& t, const std::string& race, RowIndexes& Index) {
  if (racegroupselement* r = Index.groupsByRace.FindIn(t.GroupsByRace, race)) return *r;
  t.GroupsByRace.push_back(racegroupselement{race, {}});
  return t.GroupsByRace.back();
}

// Finds or appends the battle at this planet, then the race within it; the returned reference
// lives in t.Battles and is invalidated by the same kind of later append.
battleraceelement& BattleRace(TurnData& t, const std::string& planet, const std::string& race, RowIndexes& Index) {
  battleelement* battle = Index.battles.FindIn(t.Battles, planet);
  if (!battle) {
    t.Battles.push_back(battleelement{planet, {}});
    battle = &t.Battles.back();
  }
  // The races of one battle are few.
  for (auto& r : battle->races)
    if (r.race == race) return r;
  battle->races.push_back(battleraceelement{race, {}});
  return battle->races.back();
}

// Keeps each speed once by exact equality: speeds 1.5, 1.5, 2 leave two entries.
void AddSpeed(std::vector<speedelement>& speeds, double speed) {
  for (const auto& s : speeds)
    if (s.speed == speed) return;
  speeds.push_back(speedelement{speed});
}

}  // namespace

// The slot count is a power of two, at least 16 and at least twice the planet count: 20 planets
// give 16, then 32, then 64. A slot holds the first planet of its key, next_ links each later
// planet of that key, and last holds each chain's tail so every append costs one step.
PlanetsByName::PlanetsByName(const std::vector<planetelement>& Planets, bool ById)
    : planets_(Planets), byId_(ById), next_(Planets.size(), None) {
  size_t size = 16;
  while (size < 2 * Planets.size()) size *= 2;  // at most half full
  slots_.assign(size, None);
  std::vector<size_t> last(Planets.size(), None);  // by first planet: the last one of its name so far
  for (size_t k = 0; k < Planets.size(); ++k) {
    size_t& first = slots_[Slot(KeyOf(k))];
    if (first == None)
      first = k;
    else
      next_[last[first]] = k;
    last[first] = k;
  }
}

// Linear probing wrapped by the mask; it stops at the key's slot or at an empty one, and the table
// is never more than half full, so an empty slot always ends the walk.
size_t PlanetsByName::Slot(std::string_view Name) const {
  const size_t mask = slots_.size() - 1;
  size_t at = std::hash<std::string_view>{}(Name) & mask;
  while (slots_[at] != None && KeyOf(slots_[at]) != Name) at = (at + 1) & mask;
  return at;
}

// None when no planet has this key.
size_t PlanetsByName::First(std::string_view Name) const { return slots_[Slot(Name)]; }

// Walks the chain to the last planet of the key, or returns None when there is none.
size_t PlanetsByName::Last(std::string_view Name) const {
  size_t k = First(Name);
  if (k != None)
    while (next_[k] != None) k = next_[k];
  return k;
}

const planetelement* PlanetsByName::FirstPlanet(std::string_view Name) const {
  const size_t k = First(Name);
  return k == None ? nullptr : &planets_[k];
}

void ParseShipTypeLine(TurnData& t, std::string_view Line, std::string_view Race, bool FromReport) {
  RowIndexes index;
  ParseShipTypeLine(t, LineWords(Line, true), Race, FromReport, index);
}

// Columns 1 to 6 are name, drive, attacks, weapons, shields and cargo. A type already known for
// the same race and name keeps its place and its fromReport flag; only its five values are
// overwritten.
void ParseShipTypeLine(TurnData& t, const LineWords& w, std::string_view Race, bool FromReport, RowIndexes& Index) {
  shiptypeelement s;
  s.name = std::string(w.Word(1));
  s.drive = Num(w, 2);
  s.attacks = Num(w, 3);
  s.weapons = Num(w, 4);
  s.shields = Num(w, 5);
  s.cargo = Num(w, 6);
  s.race = std::string(Race);
  s.fromReport = FromReport;
  if (shiptypeelement* old = Index.shipTypes.FindIn(t.ShipTypes, {s.race, s.name})) {
    old->drive = s.drive;
    old->attacks = s.attacks;
    old->weapons = s.weapons;
    old->shields = s.shields;
    old->cargo = s.cargo;
    return;
  }
  t.ShipTypes.push_back(std::move(s));
}

void ParseGroupLine(TurnData& t, std::string_view Line, std::string_view RaceText, bool HasFleetColumn,
                    std::string_view BattlePlanetText, std::string_view FleetName, GroupColumns Columns) {
  RowIndexes index;
  ParseGroupLine(t, Line, RaceText, HasFleetColumn, BattlePlanetText, FleetName, Columns, index);
}

void ParseGroupLine(TurnData& t, std::string_view Line, std::string_view RaceText, bool HasFleetColumn,
                    std::string_view BattlePlanetText, std::string_view FleetName, GroupColumns Columns,
                    RowIndexes& Index) {
  const LineWords w(Line, true);
  const std::string race = std::string(RaceText);
  const std::string battlePlanet = std::string(BattlePlanetText);
  const bool blind = IsBlind(t);
  const bool battle = !battlePlanet.empty();
  const bool own = race == t.OwnRaceName;

  groupelement g;
  int i;
  // Own rows outside a battle start with the group number; other rows get number -1 and start one
  // word earlier, except Blind battle rows, whose first two words are the ships after and before
  // the battle (see the reads of words 1 and 2 below). Non-Blind own trace: number 1, ships 2,
  // type 3, techs 4 to 7, cargo 8, quantity 9, location 10.
  if (own && !battle) {
    g.number = Num(w, 1);
    i = 2;
  } else {
    g.number = -1;
    i = (blind && battle) ? 2 : 1;
  }
  g.ships = Num(w, i);
  g.shipType = std::string(w.Word(i + 1));
  g.inBattle = battle;

  // A type the report did not list counts as all zeros: the row's own columns
  // are still read, and the mass is the cargo alone.
  shiptypeelement type;
  if (const shiptypeelement* known = Index.shipTypes.FindIn(t.ShipTypes, {race, g.shipType})) type = *known;

  // The Blind branch skips the word at i+3, divides each effective value by the type's value
  // (drive 6 with type drive 3 gives tech 2), and raises i so that every later column moves one
  // word right.
  if (!blind || t.GameOptions.techs) {
    g.driveTech = Num(w, i + 2);
    g.weaponsTech = Num(w, i + 3);
    g.shieldsTech = Num(w, i + 4);
    g.cargoTech = Num(w, i + 5);
  } else {
    // The row gives the group's effective values; the techs follow from the type.
    g.driveTech = Num(w, i + 2);
    g.weaponsTech = Num(w, i + 4);
    g.shieldsTech = Num(w, i + 5);
    g.cargoTech = Num(w, i + 6);
    if (type.drive != 0) g.driveTech /= type.drive;
    if (type.weapons != 0) g.weaponsTech /= type.weapons;
    if (type.shields != 0) g.shieldsTech /= type.shields;
    const double cargoCapacity = ShipCapacity(type.cargo, 1.0);
    if (type.cargo != 0 && cargoCapacity != 0) g.cargoTech /= cargoCapacity;
    ++i;
  }

  const std::string cargo = W(w, i + 6);
  // A cargo word starting with "-" means no cargo.
  g.cargoType = cargo.starts_with("-") ? std::string() : std::string(cargo);
  const std::string quantity = W(w, i + 7);
  // A quantity that is no number counts as zero.
  g.quantity = IsNumberText(quantity) ? Num(w, i + 7) : 0.0;

  // Blind own rows with the upgrade cost option carry one more column before location and
  // distance.
  const int u = (own && blind && t.GameOptions.upgradecost) ? 1 : 0;
  if (battle) {
    g.location = battlePlanet;
    // Outside a battle shipsAfterBattle is -1, which the strength step reads as no battle count.
    g.shipsAfterBattle = TextToInteger(blind ? W(w, 1) : W(w, i + 8));
  } else {
    g.location = std::string(blind ? W(w, i + 11 + u) : W(w, i + 8));
    g.shipsAfterBattle = -1;
  }

  // In the PlusOwn layout the fleet is at i+13, and "-" falls back to FleetName; the distance is
  // at i+10.
  if (!battle && Columns == GroupColumns::PlusOwn) {
    // destination, origin, remaining distance, speed, mass, fleet ("-": none), state
    const std::string fleet = W(w, i + 13);
    g.fleet = fleet == "-" ? std::string(FleetName) : std::string(fleet);
    g.distance = Num(w, i + 10);
  } else if (!battle && Columns == GroupColumns::PlusOther) {
    g.fleet = std::string(FleetName);
    g.distance = 0;  // these tables list groups in orbit only
  } else {
    // A fleet column shifts the distance column one word right.
    if (HasFleetColumn) {
      g.fleet = std::string(w.Word(i + 9));
      ++i;
    } else {
      g.fleet = std::string(FleetName);
    }
    g.distance = blind ? Num(w, i + 12 + u) : Num(w, i + 9);
  }

  // Copying the type's values into the group lets GroupMass here and the strength step later work
  // from the group alone.
  g.attacks = type.attacks;
  g.weapons = type.weapons;
  g.shields = type.shields;
  g.drive = type.drive;
  g.cargo = type.cargo;
  const double shipMass = GroupMass(g, g.quantity);

  // Copied before g is moved into the race's list.
  const int32_t shipsAfter = g.shipsAfterBattle;
  const std::string shipType = g.shipType;
  GroupsOf(t, race, Index).groups.push_back(std::move(g));

  if (battle) {
    battleentryelement e;
    e.shipType = shipType;
    e.mass = shipMass;
    // Ships before the battle are word 2 in Blind and word 1 otherwise; the mass is the one
    // computed above with the type's values.
    e.shipsBefore = TextToInteger(blind ? W(w, 2) : W(w, 1));
    e.shipsAfter = shipsAfter;
    BattleRace(t, battlePlanet, race, Index).entries.push_back(std::move(e));
  }
}

void ParseRouteLine(TurnData& t, std::string_view Line) {
  const LineWords w(Line);
  routeelement r;
  r.planet = std::string(w.Word(1));
  // Blind lists the colonist route first; the other variants list capital, materials, colonists.
  // The fifth word is the same in both.
  if (IsBlind(t)) {
    r.colRoute = std::string(w.Word(2));
    r.capRoute = std::string(w.Word(3));
    r.matRoute = std::string(w.Word(4));
  } else {
    r.capRoute = std::string(w.Word(2));
    r.matRoute = std::string(w.Word(3));
    r.colRoute = std::string(w.Word(4));
  }
  r.empRoute = std::string(w.Word(5));
  t.Routes.push_back(std::move(r));
}

void ParseIncomingGroupLine(TurnData& t, std::string_view Line) {
  ParseIncomingGroupLine(t, Line, PlanetsByName(t.Planets));
}

void ParseIncomingGroupLine(TurnData& t, std::string_view Line, const PlanetsByName& Names) {
  const LineWords w(Line, true);
  incomingelement g;
  const bool blind = IsBlind(t);
  // Blind rows have one more column before the origin and another before the destination, so every
  // field sits further right.
  g.origin = std::string(w.Word(blind ? 2 : 1));
  g.destination = std::string(w.Word(blind ? 4 : 2));
  g.distance = Num(w, blind ? 5 : 3);
  g.speed = Num(w, blind ? 6 : 4);
  g.mass = Num(w, blind ? 7 : 5);
  // Positions and ids come from the first planet of each name; an unknown name leaves the
  // incomingelement's own defaults.
  if (const planetelement* p = Names.FirstPlanet(g.origin)) {
    g.originX = p->x;
    g.originY = p->y;
    g.originId = p->id;
  }
  if (const planetelement* p = Names.FirstPlanet(g.destination)) {
    g.destinationX = p->x;
    g.destinationY = p->y;
    g.destinationId = p->id;
  }
  t.IncomingGroups.push_back(std::move(g));
}

void ParseBombingLine(TurnData& t, std::string_view Line, bool PlusColumns) {
  RowIndexes index;
  ParseBombingLine(t, Line, PlusColumns, PlanetsByName(t.Planets), index);
}

void ParseBombingLine(TurnData& t, std::string_view Line, bool PlusColumns, const PlanetsByName& Names,
                      RowIndexes& Index) {
  const LineWords w(Line, true);
  const int o = PlusColumns ? 1 : 0;  // the planet's number stands before its name
  const std::string planet = std::string(w.Word(3 + o));
  // One bombing entry per planet name: a later row for the same planet overwrites the values of
  // the earlier one.
  bombingelement* b = Index.bombings.FindIn(t.Bombings, planet);
  if (!b) {
    bombingelement fresh;
    fresh.planet = planet;
    // A planet not among t.Planets gets NoPosition on both axes.
    if (const planetelement* p = Names.FirstPlanet(planet)) {
      fresh.x = p->x;
      fresh.y = p->y;
      fresh.planetId = p->id;
    } else {
      fresh.x = NoPosition;
      fresh.y = NoPosition;
    }
    t.Bombings.push_back(std::move(fresh));
    b = &t.Bombings.back();
  }
  b->attacker = std::string(w.Word(1));
  b->owner = std::string(w.Word(2));
  b->population = Num(w, 4 + o);
  b->industry = Num(w, 5 + o);
  b->producing = std::string(w.Word(6 + o));
  b->cap = Num(w, 7 + o);
  b->mat = Num(w, 8 + o);
  b->col = Num(w, 9 + o);
}

void AddLostPlanets(TurnData& t) { AddLostPlanets(t, nullptr); }

void AddLostPlanets(TurnData& t, const std::function<void(const PositionSet&)>& LoadTurnInfos) {
  // Planet kinds below keptBelow count as lost: in Blind only kind 0 (own or another race's),
  // otherwise kinds 0 and 1 (also unidentified), when an uninhabited planet now stands at the same
  // position.
  const int32_t keptBelow = IsBlind(t) ? 1 : 2;
  // Positions of the uninhabited planets of this turn.
  PositionSet uninhabited;
  for (const planetelement& now : t.Planets)
    if (now.kind == KindUninhabited) uninhabited.Add(now.x, now.y);
  if (uninhabited.Empty()) return;
  const size_t firstLost = t.Bombings.size();
  for (const planetelement& before : t.PreviousPlanets) {
    if (before.kind >= keptBelow) continue;
    if (!uninhabited.Contains(before.x, before.y)) continue;  // NaN is at no position
    bombingelement b;
    b.x = before.x;
    b.y = before.y;
    b.planet = before.name;
    b.planetId = before.id;
    t.Bombings.push_back(std::move(b));
  }
  // No lost planet means no information records are needed.
  if (t.Bombings.size() == firstLost) return;

  // The owner of a lost planet is that of the first information record at its
  // position; only the lost planets' positions are looked up.
  if (LoadTurnInfos) {
    PositionSet lost;
    for (size_t k = firstLost; k < t.Bombings.size(); ++k) lost.Add(t.Bombings[k].x, t.Bombings[k].y);
    LoadTurnInfos(lost);
  }
  constexpr size_t none = static_cast<size_t>(-1);
  // Maps each lost position to the index of its first record; none marks a position with no record
  // yet, and TryAdd keeps a single entry for a repeated position.
  PositionTable<size_t> firstRecord;
  for (size_t k = firstLost; k < t.Bombings.size(); ++k)
    firstRecord.TryAdd(MakePositionKey(t.Bombings[k].x, t.Bombings[k].y), none);
  for (size_t i = 0; i < t.TurnInfos.size(); ++i) {
    size_t* found = firstRecord.Find(MakePositionKey(t.TurnInfos[i].x, t.TurnInfos[i].y));
    if (found && *found == none) *found = i;
  }
  for (size_t k = firstLost; k < t.Bombings.size(); ++k) {
    bombingelement& b = t.Bombings[k];
    // Find cannot fail here, because every lost position was added above.
    const size_t i = *firstRecord.Find(MakePositionKey(b.x, b.y));
    if (i == none) continue;
    const int32_t o = t.TurnInfos[i].owner;
    // An owner number outside 0 to 999 or outside PreviousRaces leaves the entry's owner as it
    // was.
    if (o >= 0 && o <= 999 && static_cast<size_t>(o) < t.PreviousRaces.size())
      b.owner = t.PreviousRaces[static_cast<size_t>(o)].name;
  }
}

// Moves each previous race that has no planets and no namesake this turn from PreviousRaces to
// VanishedRaces. With previous races A, B and C, where B and C vanish, both are recorded at index
// 1, because C's index is taken after B is removed.
void FindVanishedRaces(TurnData& t) {
  // The views point into t.Races, which stays unchanged for the whole walk.
  std::unordered_set<std::string_view> present;
  present.reserve(t.Races.size());
  for (const raceelement& now : t.Races) present.insert(now.name);
  size_t p = 0;
  while (p < t.PreviousRaces.size()) {
    const raceelement& r = t.PreviousRaces[p];
    if (r.planets == 0 && present.count(r.name) == 0) {
      // Removing it shifts the races behind it, so p is already the position
      // the walk from the head would reach next.
      t.VanishedRaces.push_back(r.name);
      t.VanishedRaceIndexes.push_back(static_cast<int32_t>(p));
      t.PreviousRaces.erase(t.PreviousRaces.begin() + static_cast<std::ptrdiff_t>(p));
    } else {
      ++p;
    }
  }
}

void SetBattleFlagsStrengthsAndSpeeds(TurnData& t) { SetBattleFlagsStrengthsAndSpeeds(t, PlanetsByName(t.Planets)); }

void SetBattleFlagsStrengthsAndSpeeds(TurnData& t, const PlanetsByName& Names) {
  for (const battleelement& b : t.Battles) {
    // Only the first planet of a name gets the battle flag.
    const size_t k = Names.First(b.planet);
    if (k != PlanetsByName::None) t.Planets[k].hasBattle = true;
  }

  // Every planet of a name collects the groups at that name (names may repeat);
  // the first planet of a name collects the speeds.
  std::vector<double> ships(t.Planets.size(), 0.0);
  std::vector<double> attack(t.Planets.size(), 0.0);
  std::vector<double> defence(t.Planets.size(), 0.0);

  for (const racegroupselement& r : t.GroupsByRace) {
    const bool ownRace = r.race == t.OwnRaceName;
    for (const groupelement& g : r.groups) {
      // Only groups at distance 0, in orbit, count toward a planet.
      if (g.distance != 0) continue;
      const size_t first = Names.First(g.location);
      if (first == PlanetsByName::None) continue;
      const double mass = GroupMass(g, g.quantity);
      // Uses the ships left after a battle when the row gave that count, else the group's ships.
      const double n = g.shipsAfterBattle > -1 ? g.shipsAfterBattle : g.ships;
      for (size_t k = first; k != PlanetsByName::None; k = Names.Next(k)) {
        planetelement& p = t.Planets[k];
        if (ownRace) {
          if (!g.inBattle) p.hasOwnGroups = true;
        } else if (g.shipsAfterBattle != 0) {
          p.hasForeignGroups = true;
          p.groupRaces.push_back(r.race);
        }
        ships[k] += n;
        attack[k] += n * g.weapons * g.weaponsTech * g.attacks;
        // Shielded groups with mass add GroupDefence per ship; any other group adds one per ship.
        if (g.shields > 0 && mass > 0)
          defence[k] += n * GroupDefence(g, g.quantity);
        else
          defence[k] += n;
      }
      // Speeds come only from groups with survivors and mass, and a non-finite speed is dropped.
      if (g.shipsAfterBattle != 0 && mass > 0) {
        planetelement& firstOfName = t.Planets[first];
        const double speed = GroupSpeed(g, g.quantity);
        if (std::isfinite(speed)) {
          AddSpeed(firstOfName.groupSpeeds, speed);
          if (!g.fleet.empty()) AddSpeed(firstOfName.fleetSpeeds, speed);
        }
      }
    }
  }

  double maxShips = 0, maxAttack = 0, maxDefence = 0;
  for (size_t k = 0; k < t.Planets.size(); ++k) {
    maxShips = std::max(maxShips, ships[k]);
    maxAttack = std::max(maxAttack, attack[k]);
    maxDefence = std::max(maxDefence, defence[k]);
  }
  // Each value is scaled against the largest one: 20 ships where the largest is 40 give 7.5. A
  // largest of 0 gives 0 everywhere; an infinite largest gives 15 to infinite values and 0 to the
  // rest.
  auto scaled = [](double value, double largest) {
    if (std::isnan(value) || !(largest > 0)) return 0.0;
    if (std::isinf(largest)) return std::isinf(value) ? 15.0 : 0.0;
    return value / largest * 15;
  };
  for (size_t k = 0; k < t.Planets.size(); ++k) {
    t.Planets[k].shipStrength = scaled(ships[k], maxShips);
    t.Planets[k].attackStrength = scaled(attack[k], maxAttack);
    t.Planets[k].defenceStrength = scaled(defence[k], maxDefence);
  }
}

}  // namespace om
