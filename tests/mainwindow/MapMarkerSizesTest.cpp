// Marker sizes, battle ring counts and the half-sizes that marks, incoming
// groups and routes take from the planet-size switch.
#include <gtest/gtest.h>

#include "MapMarkerSizes.h"
#include "MapTestTurn.h"

namespace {

using om::MapLayer;
using om::MapLayers;
using omtest::MakePlanet;

// Layers with just one switch set; every other switch stays at its default.
MapLayers With(MapLayer l, bool on) {
  MapLayers layers;
  layers[l] = on;
  return layers;
}

// With sizes on, the marker is R(size / 100) + 1 pixels, where R rounds halves to even, and the
// half-size is the marker halved by integer division. For example, 350 gives R(3.5) = 4, a marker
// of 5 and a half of 2. With sizes off, every planet, size -1 included, gets 5 and 2.
TEST(MapMarkerSizes, MarkerAndHalfSizeFollowThePlanetSizeSwitch) {
  struct Case {
    double size;
    bool sized;
    int32_t marker, half;
  } cases[] = {
      {250, true, 3, 1},  // R(2.5) = 2
      {350, true, 5, 2},  // R(3.5) = 4
      {290, true, 4, 2},  // R(2.9) = 3
      {0, true, 1, 0},    {49, true, 1, 0}, {2500, true, 26, 13},
      {250, false, 5, 2}, {-1, false, 5, 2},
  };
  for (const Case& c : cases) {
    const om::planetelement p = MakePlanet("P", 0, 0, om::KindOwn, c.size);
    EXPECT_EQ(om::PlanetMarkerSize(p, c.sized), c.marker) << c.size;
    EXPECT_EQ(om::PlanetHalfSize(p, c.sized), c.half) << c.size;
  }
}

// The comments in BattleTurn count an entry's lost mass as (before - after) * mass, for example
// (10 - 0) * 9.9 = 99.
om::battleentryelement Loss(int before, int after, double mass) {
  om::battleentryelement e;
  e.shipsBefore = before;
  e.shipsAfter = after;
  e.mass = mass;
  return e;
}

// All entries go under one race, so a battle's losses are the sum over its entries.
om::battleelement Battle(const std::string& planet, std::vector<om::battleentryelement> entries) {
  om::battleelement b;
  b.planet = planet;
  om::battleraceelement r;
  r.race = "Alpha";
  r.entries = std::move(entries);
  b.races.push_back(r);
  return b;
}

// Four planets share one spot. Calm has neither a battle flag nor a record, and "None" has a
// record without losses.
om::TurnData BattleTurn() {
  om::TurnData t = omtest::MakeMapTurn(1);
  for (const char* n : {"Big", "Small", "None", "Calm"}) {
    om::planetelement p = MakePlanet(n, 1, 1, om::KindOwn);
    p.hasBattle = std::string(n) != "Calm";
    t.Planets.push_back(p);
  }
  t.Battles.push_back(Battle("Big", {Loss(10, 0, 9.9), Loss(3, 1, 0.5)}));  // 1 + 99 + 1 = 101 (R(1.0))
  t.Battles.push_back(Battle("Small", {Loss(5, 3, 12.25)}));               // 1 + R(24.5) = 25
  t.Battles.push_back(Battle("None", {Loss(4, 4, 10)}));                    // 1
  return t;
}

// The largest total, 101 for Big, maps to 20 rings; the others scale to it with a floor of one
// ring.
TEST(MapMarkerSizes, BattleRingsScaleTheLostMassToTwenty) {
  om::TurnData t = BattleTurn();
  om::SetPlanetBattleSize(t, With(MapLayer::BattleSize, true));
  EXPECT_EQ(t.Planets[0].battleSize, 20);
  EXPECT_EQ(t.Planets[1].battleSize, 5);  // R(25 / 101 * 20) = R(4.95)
  EXPECT_EQ(t.Planets[2].battleSize, 1);  // R(1 / 101 * 20) = 0, at least 1
  EXPECT_EQ(t.Planets[3].battleSize, 1);  // no battle: untouched
}

// The sizes come from the battle records each time, not from the previous battleSize, so a second
// run gives the same numbers. With the switch off, the sizes stay as they were.
TEST(MapMarkerSizes, BattleRingsAreTheSameOnEveryRun) {
  om::TurnData t = BattleTurn();
  const MapLayers down = With(MapLayer::BattleSize, true);
  om::SetPlanetBattleSize(t, down);
  const int32_t first[3] = {t.Planets[0].battleSize, t.Planets[1].battleSize, t.Planets[2].battleSize};
  om::SetPlanetBattleSize(t, With(MapLayer::BattleSize, false));  // switched off: nothing changes
  EXPECT_EQ(t.Planets[1].battleSize, first[1]);
  om::SetPlanetBattleSize(t, down);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(t.Planets[i].battleSize, first[i]);
}

// Equal ship counts and a gain in ships both count as no loss. "None", still flagged but now
// without any record, also gets one ring.
TEST(MapMarkerSizes, BattlesWithoutLossesGetOneRing) {
  om::TurnData t = BattleTurn();
  t.Battles.clear();
  t.Battles.push_back(Battle("Big", {Loss(4, 4, 10)}));
  t.Battles.push_back(Battle("Small", {Loss(1, 3, 10)}));  // more ships after than before
  om::SetPlanetBattleSize(t, With(MapLayer::BattleSize, true));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(t.Planets[i].battleSize, 1) << t.Planets[i].name;
}

// Size 950 gives R(9.5) = 10, a marker 11 wide. Although both marks name Mars, only the first one
// takes the new half-sizes.
TEST(MapMarkerSizes, MarksFollowThePlanetSizeButOnlyTheFirstWhenBothNameOnePlanet) {
  om::TurnData t = omtest::MakeMapTurn(1);
  t.Planets.push_back(MakePlanet("Mars", 1, 1, om::KindOwn, 950));  // 11 wide, half 5
  t.FirstMapPoint = {1, 1, 2, 2, "Mars"};
  t.SecondMapPoint = {1, 1, 2, 2, "Mars"};
  om::CorrectBecauseOfPlanetSizeButton(t, With(MapLayer::PlanetSize, true));
  EXPECT_EQ(t.FirstMapPoint.halfWidth, 5);
  EXPECT_EQ(t.FirstMapPoint.halfHeight, 5);
  EXPECT_EQ(t.SecondMapPoint.halfWidth, 2);

  t.SecondMapPoint = {7, 7, 0, 0, "ship"};
  om::CorrectBecauseOfPlanetSizeButton(t, With(MapLayer::PlanetSize, false));
  EXPECT_EQ(t.FirstMapPoint.halfWidth, 2);
  EXPECT_EQ(t.SecondMapPoint.halfWidth, 0);  // a ship keeps its half-sizes
}

// Mars is index 0 and Venus, with id "#7", is index 1. Each end of a group or route takes the
// half-size of the planet it names.
TEST(MapMarkerSizes, IncomingGroupsAndRoutesFindTheirPlanets) {
  om::TurnData t = omtest::MakeMapTurn(1, om::GameTypeBlind);
  t.Planets.push_back(MakePlanet("Mars", 1, 1, om::KindOwn, 950));    // half 5
  t.Planets.push_back(MakePlanet("Venus", 2, 2, om::KindOther, 350));  // half 2
  t.Planets.back().id = "#7";
  om::incomingelement g;
  g.origin = "Venus";
  g.destination = "Mars";
  t.IncomingGroups.push_back(g);
  om::routeelement r;
  r.planet = "Mars";
  r.capRoute = "#7";     // a destination named by its id
  r.matRoute = "Venus";  // the name does not count where an id is given
  t.Routes.push_back(r);

  om::CorrectBecauseOfPlanetSizeButton(t, With(MapLayer::PlanetSize, true));
  const om::incomingelement& a = t.IncomingGroups[0];
  EXPECT_EQ(a.originHalfWidth, 2);
  EXPECT_EQ(a.originHalfHeight, 2);
  EXPECT_EQ(a.destinationHalfWidth, 5);
  EXPECT_EQ(a.destinationHalfHeight, 5);
  // halfSizes holds a width and a height for each route end: [0..1] the route's planet, [2..3]
  // capRoute and [4..5] matRoute.
  const uint8_t* h = t.Routes[0].halfSizes;
  EXPECT_EQ(h[0], 5);
  EXPECT_EQ(h[1], 5);
  EXPECT_EQ(h[2], 2);
  EXPECT_EQ(h[3], 2);
  // matRoute stays 0. MapIndex::RoutePlanet tries names before ids, but here Venus, which has an
  // id, is not matched by its name.
  EXPECT_EQ(h[4], 0);
  EXPECT_EQ(h[5], 0);

  // With sizes off, each matched end goes back to the plain half-size of 2.
  om::CorrectBecauseOfPlanetSizeButton(t, With(MapLayer::PlanetSize, false));
  EXPECT_EQ(t.IncomingGroups[0].destinationHalfWidth, 2);
  EXPECT_EQ(t.Routes[0].halfSizes[0], 2);
}

// With two planets named Mars, the later one's half-size of 13 (size 2500 gives a 26-pixel marker)
// is the one kept.
TEST(MapMarkerSizes, ALaterPlanetOfARepeatedNameSetsTheSizes) {
  om::TurnData t = omtest::MakeMapTurn(1);
  t.Planets.push_back(MakePlanet("Mars", 1, 1, om::KindOwn, 950));   // half 5
  t.Planets.push_back(MakePlanet("Mars", 3, 3, om::KindOwn, 2500));  // half 13
  t.FirstMapPoint = {3, 3, 0, 0, "Mars"};
  om::incomingelement g;
  g.origin = g.destination = "Mars";  // its one planet marks only the origin
  t.IncomingGroups.push_back(g);
  om::routeelement r;
  r.planet = "Mars";
  t.Routes.push_back(r);
  om::CorrectBecauseOfPlanetSizeButton(t, With(MapLayer::PlanetSize, true));
  EXPECT_EQ(t.FirstMapPoint.halfWidth, 13);
  EXPECT_EQ(t.IncomingGroups[0].originHalfWidth, 13);
  EXPECT_EQ(t.IncomingGroups[0].destinationHalfWidth, 0);
  EXPECT_EQ(t.Routes[0].halfSizes[0], 13);
}

}  // namespace
