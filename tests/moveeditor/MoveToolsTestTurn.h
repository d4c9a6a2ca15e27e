// A small turn for the move editor's bulk-order windows: the Humans own Home
// (0,0; 100 COL, spare capital), Colony (#2, 10,0) and Far (100,0); Alien
// (5,5) is the Orcs'. At Home: haulers 1 (2 ships, cargo 10), cruisers 12
// (no cargo room) and scouts 3 (3 ships); drones 4 (no drive) and group 5
// under way to Colony.
#pragma once

#include <QString>

#include <string>
#include <vector>

#include "TurnData.h"

namespace omtest {

// A planet with 10 resources producing capital.
inline om::planetelement Planet(const std::string& name, const std::string& owner, double x, double y,
                                double size, double pop, double ind, double col = 0, double cap = 0,
                                double mat = 0) {
  om::planetelement p;
  p.name = name;
  p.owner = owner;
  p.x = x;
  p.y = y;
  p.size = size;
  p.population = pop;
  p.industry = ind;
  p.resources = 10;
  p.col = col;
  p.cap = cap;
  p.mat = mat;
  p.producing = "Capital";
  return p;
}

// The same, its kind own for the Humans' planets.
inline om::planetelement ToolPlanet(const std::string& name, const std::string& owner, double x, double y,
                                    double size, double pop, double ind, double col = 0, double cap = 0) {
  om::planetelement p = Planet(name, owner, x, y, size, pop, ind, col, cap);
  p.kind = owner == "Humans" ? om::KindOwn : om::KindOther;
  return p;
}

inline om::groupelement ToolGroup(double number, double ships, const std::string& type, const std::string& at,
                                  double cargo) {
  om::groupelement g;
  g.number = number;
  g.ships = ships;
  g.shipType = type;
  g.location = at;
  g.drive = 10;
  g.cargo = cargo;
  g.driveTech = 1;
  g.cargoTech = 1;
  g.weaponsTech = 1;
  g.shieldsTech = 1;
  return g;
}

inline om::TurnData ToolTurn() {
  om::TurnData t;
  t.OwnRaceName = "Humans";
  t.GameType = om::GameTypeNG;
  t.GalaxyWidth = t.GalaxyHeight = 100;
  for (const char* r : {"Humans", "Orcs"}) {
    om::raceelement race;
    race.name = r;
    t.Races.push_back(race);
  }
  t.Planets = {ToolPlanet("Home", "Humans", 0, 0, 1000, 1000, 1000, 100, 50),
               ToolPlanet("Colony", "Humans", 10, 0, 500, 100, 50),
               ToolPlanet("Far", "Humans", 100, 0, 200, 20, 10), ToolPlanet("Alien", "Orcs", 5, 5, 900, 100, 100)};
  t.Planets[1].id = "#2";
  om::racegroupselement own;
  own.race = "Humans";
  own.groups = {ToolGroup(1, 2, "Hauler", "Home", 10), ToolGroup(12, 5, "Cruiser", "Home", 0),
                ToolGroup(3, 3, "Scout", "Home", 0)};
  om::groupelement drones = ToolGroup(4, 2, "Drone", "Home", 0);
  drones.drive = 0;
  own.groups.push_back(drones);
  om::groupelement flying = ToolGroup(5, 1, "Hauler", "Colony", 10);
  flying.distance = 4;
  own.groups.push_back(flying);
  t.GroupsByRace = {own};
  for (const char* type : {"Hauler", "Cruiser", "Scout", "Drone"}) {
    om::shiptypeelement s;
    s.name = type;
    s.race = "Humans";
    s.fromReport = true;
    t.ShipTypes.push_back(s);
  }
  return t;
}

}  // namespace omtest
