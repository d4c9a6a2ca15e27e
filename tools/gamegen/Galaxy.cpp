/*
 * Generates and plays a small space game: races with names, ship designs and war relations,
 * planets on a square map, and groups of ships moving between them. The constructor builds races,
 * then planets, whose production already needs the races' designs, then the capital routes.
 * Advance plays one turn in a fixed sequence of production, orders, movement, battle, bombing,
 * colonising and deaths, and keeps that turn's battles and bombings. Planets, races and groups
 * refer to one another by vector index, and every random choice comes from rng_, seeded with
 * options.seed, so the order of draws shapes the result.
 */
#include "Galaxy.h"

#include <algorithm>
#include <cmath>

namespace om::gamegen {

namespace {

// Forty first syllables; with the twenty endings below they give 800 distinct race names.
const char* const kNameStarts[] = {"Kor", "Zel", "Vash", "Tor", "Mir", "Quen", "Xal", "Lur", "Dra", "Nyx",
                                   "Orv", "Sel", "Vul", "Ar",  "Bel", "Cyr",  "Eri", "Fen", "Gor", "Hal",
                                   "Ith", "Jor", "Kel", "Lom", "Mak", "Nor",  "Pel", "Ras", "Sar", "Tel",
                                   "Ul",  "Ves", "Wen", "Yor", "Zan", "Bra",  "Cal", "Dun", "Ekt", "Fal"};
const char* const kNameEnds[] = {"ani", "ites", "ians", "ar", "oni", "ek", "ul", "esh", "ari", "ons",
                                 "ids", "ax",  "uri",  "en", "oth", "ira", "yn", "ese", "ak",  "im"};

const char* const kTechNames[] = {"Drive", "Weapons", "Shields", "Cargo"};

// Maps a production string to its index in kTechNames; CAP, MAT and ship design names give -1.
int TechIndex(const std::string& producing) {
  for (int i = 0; i < 4; ++i)
    if (producing == kTechNames[i]) return i;
  return -1;
}

}  // namespace

// The first gun weighs its full weapons value and each further one half of it: weapons 2 with 3
// attacks adds 2 + 2*2/2 = 4. An unarmed design ignores weapons.
double EmptyMass(const ShipDesign& d) {
  if (d.attacks > 0) return d.drive + d.weapons + (d.attacks - 1) * d.weapons / 2 + d.shields + d.cargo;
  return d.drive + d.shields + d.cargo;
}

// Capacity grows faster than the cargo value: cargo 10 at tech 1 holds (100/10 + 10) = 20.
double CargoCapacity(const ShipDesign& d, double cargoTech) {
  return (d.cargo * d.cargo / 10 + d.cargo) * cargoTech;
}

Galaxy::Galaxy(const GeneratorOptions& options) : own(options.ownRace), options_(options), rng_(options.seed) {
  // The weak race is the last one, or the one before it when the last is the player; with 5 races
  // and own 4 it is race 3. With a single race it becomes -1, so no race is weak.
  weakRace_ = options.races - 1 == own ? options.races - 2 : options.races - 1;
  MakeRaces(options.races);
  MakePlanets(options.planetsPerRace);
  // The probe limit per race is 6 plus the planets per race, capped at 24: 10 planets allow 16, 20
  // or more allow 24.
  maxProbes_ = std::min(6 + options.planetsPerRace, 24);
  UpdateRoutes();
}

void Galaxy::MakeRaces(int count) {
  const int starts = static_cast<int>(std::size(kNameStarts));
  const int ends = static_cast<int>(std::size(kNameEnds));
  // Each race gets a distinct start and end syllable pair, drawn without repeats.
  std::vector<int> pairs(static_cast<size_t>(starts * ends));
  for (size_t i = 0; i < pairs.size(); ++i) pairs[i] = static_cast<int>(i);
  // A Fisher-Yates shuffle of all syllable pairs; race r takes pairs[r], so no two races share a
  // name.
  for (int i = static_cast<int>(pairs.size()) - 1; i > 0; --i) std::swap(pairs[i], pairs[rng_.Below(i + 1)]);
  const char* const roleNames[RoleCount] = {"Probe", "Settler", "Raider", "Cruiser", "Hauler"};
  races.resize(static_cast<size_t>(count));
  for (int r = 0; r < count; ++r) {
    Race& race = races[r];
    int pair = pairs[static_cast<size_t>(r)];
    // The pair index splits into start and ending: pair 45 with 20 endings gives kNameStarts[2]
    // and kNameEnds[5], Vash plus ek.
    race.name = std::string(kNameStarts[pair / ends]) + kNameEnds[pair % ends];
    race.atWar.assign(static_cast<size_t>(count), 0);
    // The own race's designs carry plain names; the others add their race's first letters.
    std::string tag = r == own ? "" : race.name.substr(0, 3);
    for (int k = 0; k < RoleCount; ++k) race.designs[k].name = tag + roleNames[k];
    // Each design is overwritten whole, so its name is copied back in as the first value.
    race.designs[RoleProbe] = {race.designs[RoleProbe].name, 1, 0, 0, 0, 0};
    race.designs[RoleSettler] = {race.designs[RoleSettler].name, 2, 0, 0, 0, 1};
    race.designs[RoleRaider] = {race.designs[RoleRaider].name, 4, 1, 2, 1, 0};
    race.designs[RoleCruiser] = {race.designs[RoleCruiser].name, 8, 3, 2, 4, 0};
    race.designs[RoleHauler] = {race.designs[RoleHauler].name, 4, 0, 0, 1, 4};
  }
  for (int a = 0; a < count; ++a)
    for (int b = a + 1; b < count; ++b) {
      // Each pair of races is at war with chance 0.8, stored symmetrically in both races' atWar.
      bool war = rng_.Chance(0.8);
      races[a].atWar[b] = races[b].atWar[a] = war;
    }
  // The player keeps peace with at least one neighbour when there is one.
  if (count > 1) {
    // The player's friend is the next race index, wrapping round to 0 after the last.
    int friendRace = (own + 1) % count;
    races[own].atWar[friendRace] = races[friendRace].atWar[own] = 0;
  }
}

void Galaxy::MakePlanets(int perRace) {
  const int raceCount = static_cast<int>(races.size());
  const int total = raceCount * perRace;
  // About 110 square units per planet: 5 races with 10 planets each give sqrt(5500), rounded to
  // 74, which is already even; an odd 75 would become 76.
  side = static_cast<int>(std::lround(std::sqrt(total * 110.0)));
  side = std::max(40, side + (side % 2));  // even, so the centre is a whole number
  const double s = side;

  // A coarse grid keeps planets apart without comparing every pair.
  const double minGap = 0.9;
  // Cells are about 2 units wide, so a gap of 0.9 reaches only the neighbouring cells; reach is 1
  // when s/cells is 2.
  const int cells = std::max(1, static_cast<int>(s / 2));
  std::vector<std::vector<int>> grid(static_cast<size_t>(cells * cells));
  auto cellOf = [&](double v) { return std::clamp(static_cast<int>(v / s * cells), 0, cells - 1); };
  auto fits = [&](double x, double y, double gap) {
    int cx = cellOf(x), cy = cellOf(y);
    int reach = static_cast<int>(std::ceil(gap / (s / cells))) ;
    for (int gx = std::max(0, cx - reach); gx <= std::min(cells - 1, cx + reach); ++gx)
      for (int gy = std::max(0, cy - reach); gy <= std::min(cells - 1, cy + reach); ++gy)
        for (int i : grid[static_cast<size_t>(gy * cells + gx)]) {
          double dx = planets[i].x - x, dy = planets[i].y - y;
          if (dx * dx + dy * dy < gap * gap) return false;
        }
    return true;
  };
  auto place = [&](double x, double y) {
    Planet p;
    // Positions are kept to hundredths, and the grid cell is taken from the rounded position so
    // later distance checks see the stored values.
    p.x = std::round(x * 100) / 100;
    p.y = std::round(y * 100) / 100;
    grid[static_cast<size_t>(cellOf(p.y) * cells + cellOf(p.x))].push_back(static_cast<int>(planets.size()));
    planets.push_back(p);
    return static_cast<int>(planets.size()) - 1;
  };

  // Capitals spread over the galaxy, each with two smaller home planets close by.
  double spacing = s / std::sqrt(static_cast<double>(raceCount)) * 0.7;
  std::vector<int> capitals;
  for (int r = 0; r < raceCount; ++r) {
    double x = 0, y = 0;
    for (int attempt = 0;; ++attempt) {
      x = rng_.Between(0.08 * s, 0.92 * s);
      y = rng_.Between(0.08 * s, 0.92 * s);
      bool apart = true;
      for (int c : capitals) {
        double dx = planets[c].x - x, dy = planets[c].y - y;
        if (dx * dx + dy * dy < spacing * spacing) apart = false;
      }
      if (apart && fits(x, y, minGap)) break;
      if (attempt % 50 == 49) spacing *= 0.9;
    }
    int c = place(x, y);
    capitals.push_back(c);
    // One race starts small and poor: somebody has to be the first to go.
    const bool weak = r == weakRace_;
    // Home planet sizes by rank: capital, second, third; the weak race gets far smaller ones.
    const double sizes[3] = {weak ? 150.0 : 1000.0, weak ? 60.0 : 500.0, weak ? 30.0 : 300.0};
    for (int rank = 0; rank < 3; ++rank) {
      int idx = c;
      if (rank > 0) {
        double px = 0, py = 0;
        for (int attempt = 0;; ++attempt) {
          // A point 1.5 to 3.5 units away, drawn without trigonometry so that
          // no maths library can move it.
          double dx = 0, dy = 0, d2 = 0;
          // Rejection sampling inside a square: points nearer than 1.5 or farther than 3.5 are
          // drawn again.
          do {
            dx = rng_.Between(-3.5, 3.5);
            dy = rng_.Between(-3.5, 3.5);
            d2 = dx * dx + dy * dy;
          } while (d2 < 1.5 * 1.5 || d2 > 3.5 * 3.5);
          px = std::clamp(x + dx, 0.0, s - 0.01);
          py = std::clamp(y + dy, 0.0, s - 0.01);
          // After more than 200 tries the last point is taken even if it is too close to another
          // planet.
          if (fits(px, py, minGap) || attempt > 200) break;
        }
        idx = place(px, py);
      }
      // Rank 0 is the capital itself; the two other ranks are placed right after it, so race r's
      // home planets have indices r*3 to r*3+2.
      Planet& p = planets[idx];
      p.owner = r;
      p.homeOf = r;
      p.homeRank = rank;
      // A home planet starts fully populated and fully built up, with pop and industry equal to
      // its size.
      p.size = p.pop = p.ind = sizes[rank];
      p.resources = 10;
    }
  }
  // The free planets: many small, few large, resources mostly below 2.
  while (static_cast<int>(planets.size()) < total) {
    double x = rng_.Between(0, s), y = rng_.Between(0, s);
    if (!fits(x, y, minGap)) continue;
    int idx = place(x, y);
    Planet& p = planets[idx];
    double u = rng_.Unit();
    // Squaring a uniform draw favours small planets: u = 0.5 gives 10 + 990 * 0.25 = 257.5, while
    // sizes range from 10 to 1000.
    p.size = std::round((10 + 990 * u * u) * 100) / 100;
    double v = rng_.Unit();
    // Cubing makes rich planets rare: v = 0.5 gives 0.3 + 4.7 * 0.125, about 0.89, within 0.3 to
    // 5.
    p.resources = std::round((0.3 + 4.7 * v * v * v) * 100) / 100;
  }
  // Planet numbers as the server hands them out: each race in turn gets a
  // block, its three home planets first, then free planets in random order.
  std::vector<int> freePlanets;
  // Free planets start after all races' home planets, which fill the first raceCount * 3 indices.
  for (size_t i = static_cast<size_t>(raceCount) * 3; i < planets.size(); ++i) freePlanets.push_back(static_cast<int>(i));
  for (int i = static_cast<int>(freePlanets.size()) - 1; i > 0; --i)
    std::swap(freePlanets[i], freePlanets[rng_.Below(i + 1)]);
  size_t nextFree = 0;
  int number = 1;
  for (int r = 0; r < raceCount; ++r) {
    // With 10 planets per race, race 0 gets numbers 1 to 10, its home planets 1, 2 and 3; race 1
    // starts at 11.
    for (int rank = 0; rank < 3; ++rank) planets[static_cast<size_t>(r * 3 + rank)].number = number++;
    for (int k = 3; k < perRace; ++k) planets[static_cast<size_t>(freePlanets[nextFree++])].number = number++;
  }
  for (Planet& p : planets) p.name = std::to_string(p.number);
  for (Planet& p : planets)
    if (p.owner >= 0) ChooseProduction(p, true);
}

double Galaxy::Distance(int a, int b) const {
  double dx = planets[a].x - planets[b].x, dy = planets[a].y - planets[b].y;
  return std::sqrt(dx * dx + dy * dy);
}

// The cargo quantity is added once to the empty mass of the design.
double Galaxy::ShipMass(const Group& g) const { return EmptyMass(races[g.race].designs[g.role]) + g.qty; }

double Galaxy::GroupSpeed(const Group& g) const {
  const ShipDesign& d = races[g.race].designs[g.role];
  double mass = EmptyMass(d) + g.qty;
  // Drive power over mass: drive 4 at drive tech 1 moving a mass of 8 gives 4 * 20 / 8 = 10 per
  // turn.
  return mass > 0 ? g.tech[TechDrive] * d.drive * 20 / mass : 0;
}

// A group in a fleet moves at the speed of the slowest alive group of its race with the same fleet
// name.
double Galaxy::Speed(const Group& g) const {
  if (g.fleet.empty()) return GroupSpeed(g);
  double slowest = GroupSpeed(g);
  for (const Group& o : groups)
    if (o.alive && o.race == g.race && o.fleet == g.fleet) slowest = std::min(slowest, GroupSpeed(o));
  return slowest;
}

int Galaxy::PlanetCount(int race) const {
  int n = 0;
  for (const Planet& p : planets) n += p.owner == race;
  return n;
}

// Home planets still held by their own, non-weak race follow fixed plans; the weak race only
// builds CAP; other planets keep their choice except on a fresh start or with chance 0.1. Which
// branch runs decides how many random numbers are drawn.
void Galaxy::ChooseProduction(Planet& p, bool fresh) {
  const Race& race = races[p.owner];
  if (p.homeRank == 0 && p.homeOf == p.owner && p.owner != weakRace_) {
    if (turn == 0) {
      p.producing = race.designs[RoleProbe].name;
      return;
    }
    // After turn 0 the capital cycles by turn modulo 4: 0 builds cruisers, 1 and 2 raiders, 3
    // weapons or drive tech.
    switch (turn % 4) {
      case 0: p.producing = race.designs[RoleCruiser].name; break;
      case 3: p.producing = kTechNames[rng_.Chance(0.5) ? TechWeapons : TechDrive]; break;
      default: p.producing = race.designs[RoleRaider].name; break;
    }
    return;
  }
  if (p.homeRank == 1 && p.homeOf == p.owner && p.owner != weakRace_) {
    p.producing = turn % 4 == 3 ? kTechNames[TechDrive] : race.designs[RoleSettler].name;
    return;
  }
  if (p.homeRank == 2 && p.homeOf == p.owner && p.owner != weakRace_) {
    p.producing = turn % 2 ? race.designs[RoleSettler].name : kTechNames[rng_.Below(4)];
    return;
  }
  if (p.owner == weakRace_) {
    p.producing = "CAP";
    return;
  }
  // A planet already producing something changes its choice only with chance 0.1.
  if (!fresh && !rng_.Chance(0.1)) return;
  if (p.Production() < 15) {
    p.producing = "CAP";
    return;
  }
  double u = rng_.Unit();
  // Cumulative shares: 35% CAP, 10% MAT, 20% settlers, 20% raiders, 15% a random technology.
  if (u < 0.35) p.producing = "CAP";
  else if (u < 0.45) p.producing = "MAT";
  else if (u < 0.65) p.producing = race.designs[RoleSettler].name;
  else if (u < 0.85) p.producing = race.designs[RoleRaider].name;
  else p.producing = kTechNames[rng_.Below(4)];
}

// Group numbers count up per race; the tech snapshot is rounded to hundredths. The new group is
// pushed to the back of groups, so references into groups taken before the call must not be used
// afterwards; callers work by index.
int Galaxy::NewGroup(int race, int role, int ships, int at) {
  Group g;
  g.race = race;
  g.number = races[race].nextGroup++;
  g.role = role;
  g.ships = ships;
  for (int k = 0; k < 4; ++k) g.tech[k] = std::round(races[race].tech[k] * 100) / 100;
  g.at = at;
  races[race].built[role] = true;
  groups.push_back(g);
  return static_cast<int>(groups.size()) - 1;
}

void Galaxy::Send(Group& g, int to) {
  // A negative target, as NearestPlanet returns when it finds none, leaves the group where it is.
  if (to < 0 || to == g.at) return;
  g.from = g.at;
  // While in flight, at holds the destination and from the origin.
  g.at = to;
  g.total = g.distance = Distance(g.from, to);
  g.idle = 0;
  if (g.total <= 0) g.from = -1;
}

void Galaxy::Advance() {
  // battles and bombings are cleared so they describe only the turn being played.
  ++turn;
  battles.clear();
  bombings.clear();
  Produce();
  Orders();
  Move();
  Fight();
  Bomb();
  Colonise();
  Deaths();
  // Dead groups are removed only after all steps, since every step addresses groups by index.
  groups.erase(std::remove_if(groups.begin(), groups.end(), [](const Group& g) { return !g.alive || g.ships <= 0; }),
               groups.end());
  if (turn == 1)
    for (Planet& p : planets)
      if (p.homeRank == 0 && p.owner == p.homeOf) p.name = "Capital_" + std::to_string(p.homeOf + 1);
  for (Planet& p : planets)
    if (p.owner >= 0) ChooseProduction(p, false);
  UpdateRoutes();
}

// Each owned planet spends its production on one thing, then its population and industry grow.
void Galaxy::Produce() {
  for (size_t i = 0; i < planets.size(); ++i) {
    Planet& p = planets[i];
    if (p.owner < 0) continue;
    Race& race = races[p.owner];
    double made = p.Production();
    int tech = TechIndex(p.producing);
    if (tech >= 0) {
      // Research slows with the square of the level: 1000 points at tech 1 add 1000 / 4000 = 0.25.
      race.tech[tech] += made / (4000 * race.tech[tech] * race.tech[tech]);
    } else if (p.producing == "CAP") {
      p.cap += made / 5;
    } else if (p.producing == "MAT") {
      p.mat += made * p.resources / 10;
    } else {
      for (int role = 0; role < RoleCount; ++role) {
        if (race.designs[role].name != p.producing) continue;
        double cost = EmptyMass(race.designs[role]) * 10;
        p.progress += made;
        // Whole ships are paid out of progress: cost 10 with progress 25 gives 2 ships and leaves
        // 5.
        int ships = static_cast<int>(p.progress / cost);
        p.progress -= ships * cost;
        // At most 12 probes or 60 other ships per turn; progress above one ship's cost is dropped.
        ships = std::min(ships, role == RoleProbe ? 12 : 60);
        p.progress = std::min(p.progress, cost);
        if (ships <= 0) break;
        race.shipMassBuilt += ships * EmptyMass(race.designs[role]);
        // New ships join a waiting group of the same kind at the planet.
        bool merged = false;
        for (Group& g : groups) {
          // The technology is compared rounded, as NewGroup stores it, so only ships of the
          // current tech level join.
          if (g.alive && g.race == p.owner && g.role == role && g.InOrbit() && g.at == static_cast<int>(i) &&
              g.fleet.empty() && g.cargo.empty() && g.tech[TechDrive] == std::round(race.tech[TechDrive] * 100) / 100 &&
              g.tech[TechWeapons] == std::round(race.tech[TechWeapons] * 100) / 100 &&
              g.tech[TechShields] == std::round(race.tech[TechShields] * 100) / 100 &&
              g.tech[TechCargo] == std::round(race.tech[TechCargo] * 100) / 100) {
            g.ships += ships;
            merged = true;
            break;
          }
        }
        if (!merged) NewGroup(p.owner, role, ships, static_cast<int>(i));
        break;
      }
    }
    // Population grows up to the planet's size; the surplus becomes colonists.
    p.pop *= 1.08;
    if (p.pop > p.size) {
      p.col += (p.pop - p.size) / 8;
      p.pop = p.size;
    }
    // Industry closes a fifth of its gap to the population each turn.
    if (p.ind < p.pop) p.ind += (p.pop - p.ind) * 0.2;
  }
}

namespace {
// Filters for NearestPlanet: an unowned planet of nonzero size, or a planet of the given race.
bool FreePlanet(const Galaxy&, const Planet& p, int) { return p.owner < 0 && p.size > 0; }
bool OwnPlanet(const Galaxy&, const Planet& p, int race) { return p.owner == race; }
}  // namespace

// Returns the index of the closest accepted planet other than from, the lowest index on a tie, or
// -1 when none is accepted.
int Galaxy::NearestPlanet(int from, int race, bool (*accept)(const Galaxy&, const Planet&, int)) const {
  int best = -1;
  double bestDist = 0;
  for (size_t i = 0; i < planets.size(); ++i) {
    if (static_cast<int>(i) == from || !accept(*this, planets[i], race)) continue;
    double d = Distance(from, static_cast<int>(i));
    if (best < 0 || d < bestDist) {
      best = static_cast<int>(i);
      bestDist = d;
    }
  }
  return best;
}

void Galaxy::Orders() {
  const int raceCount = static_cast<int>(races.size());
  // Planet counts are taken once, before any order, and weigh the attack targets below.
  std::vector<int> planetCounts(races.size());
  for (int r = 0; r < raceCount; ++r) planetCounts[r] = PlanetCount(r);
  std::vector<int> probeCounts(races.size(), 0);
  for (const Group& g : groups)
    if (g.alive && g.role == RoleProbe) ++probeCounts[g.race];
  // Planets already chosen by a race's settlers, so two settlers do not race for one planet.
  std::vector<std::vector<char>> claimed(races.size(), std::vector<char>(planets.size(), 0));
  for (const Group& g : groups)
    if (g.alive && g.role == RoleSettler && !g.InOrbit()) claimed[g.race][g.at] = 1;

  // The warships orbiting each planet when the orders start.
  std::vector<std::vector<int>> warshipsAt(planets.size());
  for (size_t i = 0; i < groups.size(); ++i) {
    const Group& g = groups[i];
    if (g.alive && g.InOrbit() && (g.role == RoleRaider || g.role == RoleCruiser))
      warshipsAt[g.at].push_back(static_cast<int>(i));
  }
  auto waiting = [&](int race, int planet) {
    std::vector<int> out;
    for (int i : warshipsAt[planet])
      if (groups[i].alive && groups[i].race == race && groups[i].InOrbit() && groups[i].at == planet) out.push_back(i);
    return out;
  };
  // Only groups that existed before the orders are given one, so probes split off this turn wait
  // for the next.
  const size_t before = groups.size();
  for (size_t gi = 0; gi < before; ++gi) {
    if (!groups[gi].alive || !groups[gi].InOrbit()) continue;
    const int r = groups[gi].race;
    const int here = groups[gi].at;
    const bool atHome = planets[here].owner == r;
    switch (groups[gi].role) {
      case RoleProbe: {
        if (atHome) {
          // Scouts leave one by one for planets the race does not hold.
          int sends = std::min(3, groups[gi].ships - (groups[gi].ships > 1 ? 1 : 0));
          for (int s = 0; s < sends && probeCounts[r] < maxProbes_; ++s) {
            int target = rng_.Below(static_cast<int>(planets.size()));
            // A target that the race holds or that lies beyond half the map side still uses up one
            // of the sends.
            if (planets[target].owner == r || Distance(here, target) > side * 0.5) continue;
            int ni = NewGroup(r, RoleProbe, 1, here);
            groups[ni].tech = groups[gi].tech;
            groups[gi].ships -= 1;
            ++probeCounts[r];
            Send(groups[ni], target);
          }
          if (groups[gi].ships <= 0) groups[gi].alive = false;
        } else if (++groups[gi].idle >= 3 + rng_.Below(3)) {
          int target = rng_.Below(static_cast<int>(planets.size()));
          if (Distance(here, target) <= side * 0.4) Send(groups[gi], target);
        }
        break;
      }
      case RoleSettler: {
        Group& g = groups[gi];
        if (g.cargo.empty()) {
          if (atHome) {
            g.cargo = "COL";
            // The settler is filled to its capacity, rounded to hundredths, with colonists.
            g.qty = std::round(CargoCapacity(races[r].designs[RoleSettler], g.tech[TechCargo]) * 100) / 100;
            int target = -1;
            double bestDist = 0;
            for (size_t i = 0; i < planets.size(); ++i) {
              // Any unowned planet not already claimed by this race can be chosen.
              if (planets[i].owner >= 0 || claimed[r][i]) continue;
              double d = Distance(here, static_cast<int>(i));
              if (target < 0 || d < bestDist) {
                target = static_cast<int>(i);
                bestDist = d;
              }
            }
            if (target >= 0) {
              claimed[r][target] = 1;
              Send(g, target);
            } else {
              g.cargo.clear();
              g.qty = 0;
            }
          } else {
            Send(g, NearestPlanet(here, r, OwnPlanet));
          }
        } else if (planets[here].owner >= 0 && planets[here].owner != r) {
          // The planet was taken before we got there: look for another one.
          int target = NearestPlanet(here, r, FreePlanet);
          // A planet claimed by another settler of the race is not taken; the group waits and
          // looks again next turn.
          if (target >= 0 && !claimed[r][target]) {
            claimed[r][target] = 1;
            Send(g, target);
          }
        }
        break;
      }
      case RoleRaider:
      case RoleCruiser: {
        Group& g = groups[gi];
        if (!atHome) {
          // A warship away from home waits two turns; then it either stays to strike with at least
          // 6 ships of its race present, on a coin toss, or goes home and leaves its fleet.
          if (++g.idle < 2) break;
          int ships = 0;
          for (int oi : waiting(r, here)) ships += groups[oi].ships;
          if (ships >= 6 && rng_.Chance(0.5)) {
            g.idle = 0;  // the next planet is picked below, with the others here
          } else {
            g.fleet.clear();
            Send(g, NearestPlanet(here, r, OwnPlanet));
            break;
          }
        }
        // Strike when enough warships wait here: at the nearest planet of an enemy,
        // the weaker the enemy the more tempting.
        const std::vector<int> wing = waiting(r, here);
        int ships = 0;
        for (int oi : wing) ships += groups[oi].ships;
        // Wars flare up early and settle into skirmishes later.
        if (ships < 12 || !rng_.Chance(r == weakRace_ ? 0.0 : turn <= 15 ? 0.2 : 0.06)) break;
        double range = GroupSpeed(g) * 4;
        int target = -1;
        double bestScore = 0;
        for (size_t i = 0; i < planets.size(); ++i) {
          int owner = planets[i].owner;
          if (owner < 0 || owner == r || !Hostile(r, owner)) continue;
          double d = Distance(here, static_cast<int>(i));
          if (d > range) continue;
          // Lower scores win: distance 10 to a race with 6 planets scores 10 * 2 = 20, while the
          // weak race with 12 planets scores 10 * 3 * 0.3 = 9.
          double score = d * (1.0 + planetCounts[owner] / 6.0) * (owner == weakRace_ ? 0.3 : 1.0);
          if (target < 0 || score < bestScore) {
            target = static_cast<int>(i);
            bestScore = score;
          }
        }
        if (target < 0) break;
        std::string fleet;
        if (r == own) fleet = "Wing" + std::to_string(races[r].nextFleet++);
        // Only the player's strikes of two or more groups get a fleet name; otherwise the number
        // is handed back.
        if (r == own && wing.size() < 2) {
          races[r].nextFleet--;
          fleet.clear();
        }
        // Every warship of the race waiting here goes, not only the group whose turn it is.
        for (int oi : wing) {
          groups[oi].fleet = fleet;
          Send(groups[oi], target);
        }
        break;
      }
      default:
        break;
    }
  }
}

void Galaxy::Move() {
  // Speeds first: a fleet moves at its slowest group's speed all the way.
  std::vector<double> speed(groups.size(), 0);
  for (size_t i = 0; i < groups.size(); ++i)
    if (groups[i].alive && !groups[i].InOrbit()) speed[i] = Speed(groups[i]);
  for (size_t i = 0; i < groups.size(); ++i) {
    Group& g = groups[i];
    if (!g.alive || g.InOrbit()) continue;
    g.distance -= speed[i];
    // Within 0.005 of the target counts as arrived: the group is put in orbit and its idle count
    // reset.
    if (g.distance <= 0.005) {
      g.distance = g.total = 0;
      g.from = -1;
      g.idle = 0;
    } else {
      g.distance = std::round(g.distance * 100) / 100;
    }
  }
}

void Galaxy::Fight() {
  const int raceCount = static_cast<int>(races.size());
  std::vector<std::vector<int>> here(planets.size());
  for (size_t i = 0; i < groups.size(); ++i)
    if (groups[i].alive && groups[i].InOrbit()) here[groups[i].at].push_back(static_cast<int>(i));
  for (size_t p = 0; p < planets.size(); ++p) {
    // A battle needs at least two groups of at least two races in orbit.
    if (here[p].size() < 2) continue;
    std::vector<int> present;  // races in order of their first group here
    for (int gi : here[p])
      if (std::find(present.begin(), present.end(), groups[gi].race) == present.end()) present.push_back(groups[gi].race);
    if (present.size() < 2) continue;
    std::vector<double> power(static_cast<size_t>(raceCount), 0);
    for (int gi : here[p]) {
      const Group& g = groups[gi];
      const ShipDesign& d = races[g.race].designs[g.role];
      // Power counts ships, attacks, weapons and weapons tech; unarmed groups add nothing.
      power[g.race] += g.ships * d.attacks * d.weapons * g.tech[TechWeapons];
    }
    std::vector<int> fighters;
    for (int a : present)
      for (int b : present)
        if (a != b && Hostile(a, b) && (power[a] > 0 || power[b] > 0)) {
          fighters.push_back(a);
          break;
        }
    if (fighters.empty()) continue;
    int winner = -1;
    double best = 0;
    for (int r : fighters) {
      // Luck is drawn for every fighter, armed or not, which keeps the number of draws fixed for
      // each battle.
      double luck = power[r] * rng_.Between(0.75, 1.25);
      if (power[r] > 0 && (winner < 0 || luck > best)) {
        winner = r;
        best = luck;
      }
    }
    if (winner < 0) continue;
    double beaten = 0;
    for (int r : fighters)
      if (r != winner && Hostile(r, winner)) beaten += power[r];
    // Example: winner power 100 against 50 beaten gives 50 / 150, one third; a draw of 0.6 makes
    // 0.2, so an armed winner group of 10 ships loses 2.
    double lossShare = std::min(0.9, beaten / (power[winner] + beaten)) * rng_.Between(0.3, 0.9);

    Battle battle;
    battle.planet = static_cast<int>(p);
    battle.ownerBefore = planets[p].owner;
    for (int r : fighters) {
      for (int gi : here[p]) {
        Group& g = groups[gi];
        if (g.race != r) continue;
        BattleEntry e;
        e.race = r;
        e.role = g.role;
        e.tech = g.tech;
        e.cargo = g.cargo;
        e.qty = g.qty;
        e.before = g.ships;
        if (r == winner) {
          if (races[r].designs[g.role].attacks > 0) g.ships -= static_cast<int>(g.ships * lossShare);
        } else if (Hostile(r, winner)) {
          g.ships = 0;
        }
        e.after = g.ships;
        races[r].shipMassLost += (e.before - e.after) * EmptyMass(races[r].designs[g.role]);
        if (g.ships <= 0) g.alive = false;
        battle.entries.push_back(e);
      }
    }
    battles.push_back(std::move(battle));
  }
}

// A planet falls to armed ships of a race hostile to its owner when none of the owner's armed
// groups orbit it; the first hostile race found among the groups is named the attacker.
void Galaxy::Bomb() {
  std::vector<std::vector<int>> here(planets.size());
  for (size_t i = 0; i < groups.size(); ++i)
    if (groups[i].alive && groups[i].InOrbit() && races[groups[i].race].designs[groups[i].role].attacks > 0)
      here[groups[i].at].push_back(static_cast<int>(i));
  for (size_t p = 0; p < planets.size(); ++p) {
    Planet& planet = planets[p];
    if (planet.owner < 0 || here[p].empty()) continue;
    bool defended = false;
    int attacker = -1;
    for (int gi : here[p]) {
      int r = groups[gi].race;
      if (r == planet.owner) defended = true;
      else if (attacker < 0 && Hostile(r, planet.owner)) attacker = r;
    }
    if (defended || attacker < 0) continue;
    // The player is never wiped out, and the player's capital always holds.
    if (planet.owner == own && (PlanetCount(own) <= 1 || (planet.homeRank == 0 && planet.homeOf == own))) continue;
    Bombing b;
    b.attacker = attacker;
    b.owner = planet.owner;
    b.planet = static_cast<int>(p);
    b.pop = planet.pop;
    b.ind = planet.ind;
    b.producing = planet.producing;
    b.cap = planet.cap;
    b.mat = planet.mat;
    b.col = planet.col;
    bombings.push_back(b);
    // Owner, people, industry, colonists and build progress are wiped; size, resources, cap and
    // mat stay on the planet.
    planet.owner = -1;
    planet.pop = planet.ind = planet.col = planet.progress = 0;
    planet.producing.clear();
  }
}

void Galaxy::Colonise() {
  // A planet bombed this turn lies waste until the next one.
  std::vector<char> bombed(planets.size(), 0);
  for (const Bombing& b : bombings) bombed[b.planet] = 1;
  for (Group& g : groups) {
    if (!g.alive || !g.InOrbit() || g.cargo != "COL" || bombed[g.at]) continue;
    Planet& p = planets[g.at];
    // A planet held by another race cannot be settled; the group keeps its cargo.
    if (p.owner >= 0 && p.owner != g.race) continue;
    // Each ship carries qty units of eight colonists: qty 20 in 1 ship brings 160.
    double settlers = g.qty * g.ships * 8;
    if (p.owner < 0) {
      p.owner = g.race;
      p.pop = std::min(p.size, settlers);
      p.ind = 0;
      ChooseProduction(p, true);
    } else {
      p.pop = std::min(p.size, p.pop + settlers);
    }
    g.cargo.clear();
    g.qty = 0;
  }
}

void Galaxy::Deaths() {
  for (size_t r = 0; r < races.size(); ++r) {
    Race& race = races[r];
    // The race died on an earlier turn: it is now dropped from the list.
    if (race.diedTurn >= 0) {
      // A dead race shows in the players' table with no planets in the turn it died, then goes.
      race.listed = false;
      continue;
    }
    if (PlanetCount(static_cast<int>(r)) > 0) continue;
    // A race with no planets dies this turn and every group it owns dies with it.
    race.diedTurn = turn;
    for (Group& g : groups)
      if (g.race == static_cast<int>(r)) g.alive = false;
  }
}

void Galaxy::UpdateRoutes() {
  routes.clear();
  // No routes before turn 2.
  if (turn < 2) return;
  // The player ships capital from the home planet to its two nearest colonies.
  int capital = -1;
  for (size_t i = 0; i < planets.size(); ++i)
    if (planets[i].owner == own && (capital < 0 || planets[i].homeRank == 0)) capital = static_cast<int>(i);
  if (capital < 0) return;
  Route route;
  route.planet = capital;
  route.cap = NearestPlanet(capital, own, OwnPlanet);
  if (route.cap < 0) return;
  int second = -1;
  double bestDist = 0;
  for (size_t i = 0; i < planets.size(); ++i) {
    if (planets[i].owner != own || static_cast<int>(i) == capital || static_cast<int>(i) == route.cap) continue;
    double d = Distance(capital, static_cast<int>(i));
    if (second < 0 || d < bestDist) {
      second = static_cast<int>(i);
      bestDist = d;
    }
  }
  // With only two owned planets, col stays -1.
  route.col = second;
  routes.push_back(route);
}

}  // namespace om::gamegen
