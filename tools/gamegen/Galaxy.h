// The simulated game behind the demo reports: every race, planet and group of
// the galaxy, moved on one turn at a time by simple deterministic players.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "GameGenerator.h"
#include "Random.h"

namespace om::gamegen {

// Ship roles, also the index of a race's design of that role.
enum Role { RoleProbe = 0, RoleSettler, RoleRaider, RoleCruiser, RoleHauler, RoleCount };

enum Tech { TechDrive = 0, TechWeapons, TechShields, TechCargo };

struct ShipDesign {
  std::string name;
  double drive = 0, attacks = 0, weapons = 0, shields = 0, cargo = 0;
};
double EmptyMass(const ShipDesign& d);
// Cargo one ship of the design carries at the given cargo technology.
double CargoCapacity(const ShipDesign& d, double cargoTech);

struct Race {
  std::string name;
  std::array<double, 4> tech{1.0, 1.0, 1.0, 1.0};
  std::array<ShipDesign, RoleCount> designs;
  std::array<bool, RoleCount> built{};  // a ship of this design has existed
  std::vector<char> atWar;              // per race
  int nextGroup = 1;
  int nextFleet = 1;
  int diedTurn = -1;  // turn in which its last planet was lost
  bool listed = true; // still in the players' table
  double shipMassBuilt = 0, shipMassLost = 0;
};

struct Planet {
  int number = 0;
  std::string name;
  double x = 0, y = 0, size = 0, resources = 0;
  int owner = -1;
  double pop = 0, ind = 0, cap = 0, mat = 0, col = 0;
  std::string producing;
  double progress = 0;
  int homeOf = -1;   // race whose home planet this is
  int homeRank = -1; // 0 the capital, 1 and 2 the two others
  double Production() const { return ind * 0.75 + pop * 0.25; }
};

struct Group {
  int race = 0;
  int number = 0;
  int role = RoleProbe;
  int ships = 0;
  std::array<double, 4> tech{1.0, 1.0, 1.0, 1.0};
  std::string cargo;  // "", "COL", "CAP", "MAT"
  double qty = 0;
  int at = 0;         // planet orbited, or the destination in hyperspace
  int from = -1;      // origin in hyperspace, -1 in orbit
  double distance = 0, total = 0;
  std::string fleet;
  int idle = 0;
  bool alive = true;
  bool InOrbit() const { return from < 0; }
};

struct BattleEntry {
  int race = 0;
  int role = 0;
  std::array<double, 4> tech{};
  std::string cargo;
  double qty = 0;
  int before = 0, after = 0;
};

struct Battle {
  int planet = 0;
  int ownerBefore = -1;
  std::vector<BattleEntry> entries;  // grouped by race, races in order of first appearance
};

struct Bombing {
  int attacker = 0, owner = 0, planet = 0;
  double pop = 0, ind = 0, cap = 0, mat = 0, col = 0;
  std::string producing;
};

struct Route {
  int planet = 0;
  int cap = -1, mat = -1, col = -1, emp = -1;
};

class Galaxy {
 public:
  explicit Galaxy(const GeneratorOptions& options);

  // Runs one turn: production, orders, movement, battles, bombings, colonies.
  void Advance();

  int turn = 0;
  int side = 0;  // the galaxy is side x side units
  int own = 0;
  std::vector<Race> races;
  std::vector<Planet> planets;
  std::vector<Group> groups;
  std::vector<Battle> battles;    // of the last turn
  std::vector<Bombing> bombings;  // of the last turn
  std::vector<Route> routes;      // the own race's

  double Speed(const Group& g) const;  // fleet groups move at their fleet's speed
  double GroupSpeed(const Group& g) const;
  double ShipMass(const Group& g) const;  // empty mass of one ship plus the group's cargo
  int PlanetCount(int race) const;
  double Distance(int a, int b) const;
  bool Hostile(int a, int b) const { return races[a].atWar[b] || races[b].atWar[a]; }

 private:
  void MakeRaces(int count);
  void MakePlanets(int perRace);
  void Produce();
  void Orders();
  void Move();
  void Fight();
  void Bomb();
  void Colonise();
  void Deaths();
  void UpdateRoutes();
  void ChooseProduction(Planet& p, bool fresh);
  int NewGroup(int race, int role, int ships, int at);
  void Send(Group& g, int to);
  int NearestPlanet(int from, int race, bool (*accept)(const Galaxy&, const Planet&, int race)) const;

  const GeneratorOptions options_;
  Random rng_;
  int maxProbes_ = 0;
  int weakRace_ = -1;
};

}  // namespace om::gamegen
