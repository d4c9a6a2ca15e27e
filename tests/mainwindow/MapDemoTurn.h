// A generated turn of a big game for the map's screenshots and benchmarks:
// many races and planets with every kind of map object. Deterministic.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "TurnData.h"

namespace omtest {

// A linear congruential generator: the 32-bit state wraps on each step, so a given seed always
// yields the same sequence and therefore the same turn.
class Lcg {
 public:
  explicit Lcg(uint32_t seed) : s_(seed) {}
  uint32_t Next() {
    // Unsigned arithmetic wraps, so this multiply-add is taken modulo 2^32. The shift drops the
    // low 8 bits, which repeat with a short period in a power-of-two generator, and leaves values
    // from 0 to 16777215.
    s_ = s_ * 1664525u + 1013904223u;
    return s_ >> 8;
  }
  // The result is one of a million evenly spaced steps, so the largest result is lo + (hi - lo) *
  // 0.999999. For example, Uniform(0, 10) gives multiples of 0.00001 from 0 up to 9.99999.
  double Uniform(double lo, double hi) { return lo + (hi - lo) * (Next() % 1000000) / 1000000.0; }
  // Gives a value from 0 to n-1 for a positive n.
  int Below(int n) { return static_cast<int>(Next() % static_cast<uint32_t>(n)); }

 private:
  uint32_t s_;
};

// Every value comes from r in a fixed order of draws. Adding, removing or reordering one draw
// changes every later planet, mark, route and group for the same seed.
inline om::TurnData MakeBigTurn(int races, int planets, double galaxy, uint32_t seed = 7) {
  Lcg r(seed);
  om::TurnData t;
  t.GameType = om::GameTypeNG;
  // The integer width and height truncate galaxy, while planet positions use the unrounded value.
  t.GalaxyWidth = t.GalaxyHeight = static_cast<int32_t>(galaxy);
  t.Zoom = 1;
  for (int i = 0; i < races; ++i) {
    om::raceelement race;
    race.name = "Race" + std::to_string(i);
    t.Races.push_back(race);
  }
  t.OwnRaceName = "Race0";
  for (int i = 0; i < planets; ++i) {
    om::planetelement p;
    // Every third planet (indexes 0, 3, 6, ...) is named by its bare number; the rest are named
    // "PlanetN".
    p.name = i % 3 == 0 ? std::to_string(i) : "Planet" + std::to_string(i);
    p.x = r.Uniform(1, galaxy - 1);
    p.y = r.Uniform(1, galaxy - 1);
    p.size = r.Uniform(0, 2500);
    // Each value is bounded by the one before it, so industry <= population <= size always holds.
    p.population = r.Uniform(0, p.size);
    p.industry = r.Uniform(0, p.population);
    p.resources = r.Uniform(0, 10);
    p.defenceStrength = r.Uniform(0, 30);
    p.attackStrength = r.Uniform(0, 30);
    p.shipStrength = r.Uniform(0, 30);
    // k picks the kind: 0-2 uninhabited (3 in 10), 3 own, 4-5 other, and 6-9 a race index from 1
    // to races-1, so index 0 is never passed here.
    const int k = r.Below(10);
    if (k < 3) {
      p.kind = om::KindUninhabited;
    } else if (k == 3) {
      p.kind = om::KindOwn;
    } else if (k < 6) {
      p.kind = om::KindOther;
    } else {
      p.kind = om::KindForRaceIndex(1 + r.Below(races - 1));
    }
    p.hasOwnGroups = r.Below(5) == 0;
    p.hasForeignGroups = r.Below(5) == 0;
    if (r.Below(40) == 0) {
      p.hasBattle = true;
      p.battleSize = 1 + r.Below(20);
      om::battleelement b;
      b.planet = p.name;
      om::battleraceelement br;
      br.race = "Race3";
      // A braced list is evaluated left to right, so these two draws happen in a fixed order.
      br.entries.push_back({"Drone", r.Uniform(1, 50), 10, r.Below(10)});
      b.races.push_back(br);
      t.Battles.push_back(b);
    }
    if (r.Below(60) == 0) {
      om::bombingelement b;
      b.x = p.x;
      b.y = p.y;
      t.Bombings.push_back(b);
    }
    // Unlike the kind above, this may pick any race, Race0 included.
    p.groupRaces = {"Race" + std::to_string(r.Below(races))};
    p.groupSpeeds = {{r.Uniform(5, 40)}, {r.Uniform(5, 40)}};
    p.fleetSpeeds = {{r.Uniform(5, 40)}};
    t.Planets.push_back(p);
  }
  for (int i = 0; i < planets / 3; ++i) {
    om::shipmarkelement s;
    s.x = r.Uniform(0, galaxy);
    s.y = r.Uniform(0, galaxy);
    s.kind = static_cast<uint8_t>(r.Below(2));
    t.ShipMarks.push_back(s);
  }
  // Below(n) needs at least one planet. Routes and groups draw each planet independently, so a
  // route may name one planet several times and a group may start and end on the same planet.
  const int n = static_cast<int>(t.Planets.size());
  for (int i = 0; i < planets / 50; ++i) {
    om::routeelement route;
    route.planet = t.Planets[r.Below(n)].name;
    route.capRoute = t.Planets[r.Below(n)].name;
    route.matRoute = t.Planets[r.Below(n)].name;
    route.colRoute = t.Planets[r.Below(n)].name;
    route.empRoute = t.Planets[r.Below(n)].name;
    t.Routes.push_back(route);
  }
  for (int i = 0; i < planets / 20; ++i) {
    // These references into t.Planets stay valid because the loop only appends to IncomingGroups.
    const om::planetelement& a = t.Planets[r.Below(n)];
    const om::planetelement& b = t.Planets[r.Below(n)];
    om::incomingelement g;
    g.origin = a.name;
    g.destination = b.name;
    g.originX = a.x;
    g.originY = a.y;
    g.destinationX = b.x;
    g.destinationY = b.y;
    const double dx = a.x - b.x, dy = a.y - b.y;
    // The distance is drawn up to the straight-line distance between the planets; when a and b are
    // the same planet it is Uniform(0, 0) = 0.
    g.distance = r.Uniform(0, std::sqrt(dx * dx + dy * dy));
    g.speed = r.Uniform(2, 30);
    t.IncomingGroups.push_back(g);
  }
  // Needs at least three planets; both marks get half-sizes of 2.
  const om::planetelement& first = t.Planets[1];
  const om::planetelement& second = t.Planets[2];
  t.FirstMapPoint = {first.x, first.y, 2, 2, first.name};
  t.SecondMapPoint = {second.x, second.y, 2, 2, second.name};
  return t;
}

}  // namespace omtest
