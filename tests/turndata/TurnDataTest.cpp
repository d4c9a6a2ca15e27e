/*
 * Checks the lookups and list handling on TurnData: finding planets by name or id, finding own
 * groups by number, number text or fleet, what FreeTurnData empties with and without its flag, how
 * DeleteRace removes a single entry, and the start values of a new TurnData and of the default
 * game options. Small builders fill only the fields each check reads.
 */
#include <gtest/gtest.h>

#include "TurnData.h"

using namespace om;

namespace {

// Only name, id and x are set; x marks which of several planets with the same name a lookup
// returned.
planetelement P(const std::string& name, const std::string& id = "", double x = 0) {
  planetelement p;
  p.name = name;
  p.id = id;
  p.x = x;
  return p;
}

raceelement Race(const std::string& name) {
  raceelement r;
  r.name = name;
  return r;
}

groupelement G(double number, const std::string& fleet = "") {
  groupelement g;
  g.number = number;
  g.fleet = fleet;
  return g;
}

TEST(Lookups, PlanetsByNameAndId) {
  TurnData t;
  t.Planets = {P("Alpha", "", 1), P("Alpha", "", 2), P("Beta", "B7", 3), P("12", "", 4), P("Gamma", "G1", 5)};
  EXPECT_EQ(FindPlanet(t, "Alpha")->x, 1);  // first in report order
  EXPECT_EQ(FindPlanet(t, "B7")->x, 3);
  EXPECT_EQ(FindPlanet(t, "Nowhere"), nullptr);
  EXPECT_EQ(PlanetIdForName(t, "Beta"), "B7");
  // A planet without an id, or one not found, gives back the searched name itself.
  EXPECT_EQ(PlanetIdForName(t, "Alpha"), "Alpha");
  EXPECT_EQ(PlanetIdForName(t, "Nowhere"), "Nowhere");
  EXPECT_EQ(PlanetNameForId(t, "G1"), "Gamma");
  EXPECT_EQ(PlanetNameForId(t, "Z9"), "Z9");
  EXPECT_EQ(PlanetNameForId(t, ""), "Alpha");  // first planet without an id
  // Names match exactly: a longer searched text never matches a shorter name.
  t.Planets.push_back(P("abcdefghijklmnopqrst"));
  EXPECT_NE(FindPlanet(t, "abcdefghijklmnopqrst"), nullptr);
  EXPECT_EQ(FindPlanet(t, "abcdefghijklmnopqrstu"), nullptr);
  // A name match comes before an id match of a later planet, and within a planet name before id.
  t.Planets.insert(t.Planets.begin(), P("X", "Beta", 9));
  EXPECT_EQ(FindPlanet(t, "Beta")->x, 9);
}

TEST(Lookups, OwnGroups) {
  TurnData t;
  EXPECT_EQ(FindOwnGroupByNumber(t, 1), nullptr);  // no own node
  t.OwnRaceName = "Me";
  t.GroupsByRace.push_back({"Them", {G(12)}});
  // The other race also has a group numbered 12, so a hit there would show the search leaving the
  // OwnRaceName entry; of the two own groups numbered 12, index 1 is the expected one.
  t.GroupsByRace.push_back({"Me", {G(3, "F1"), G(12.0), G(12.0, "F2")}});
  ASSERT_NE(FindOwnGroupByNumber(t, 12), nullptr);
  EXPECT_EQ(FindOwnGroupByNumber(t, 12), &t.GroupsByRace[1].groups[1]);
  EXPECT_EQ(FindOwnGroupByNumberText(t, "12"), &t.GroupsByRace[1].groups[1]);
  // The text lookup takes only integer text: "12.0" finds nothing although its value equals 12.
  EXPECT_EQ(FindOwnGroupByNumberText(t, "12.0"), nullptr);
  EXPECT_EQ(FindOwnGroupByNumberText(t, "MAX"), nullptr);
  EXPECT_EQ(FindOwnGroupByNumber(t, 99), nullptr);
  EXPECT_EQ(FindOwnGroupInFleet(t, "F2"), &t.GroupsByRace[1].groups[2]);
  EXPECT_EQ(FindOwnGroupInFleet(t, "F9"), nullptr);
}

TEST(TurnLists, FreeAndDeleteRace) {
  TurnData t;
  t.Planets = {P("A")};
  t.PreviousPlanets = {P("B")};
  t.Races = {Race("R1"), Race("R2"), Race("R1")};
  t.ShipTypes.push_back({"Drone", "R1"});
  t.PlanetInfos.push_back({});
  t.TurnInfos.push_back({});
  t.Bombings.push_back({});
  t.ChartRaces.push_back({"R1", true});
  t.GalaxyWidth = 100;
  // With true, the per-turn lists are emptied while ship types, planet infos, chart races and the
  // galaxy width stay; a second call with true still keeps the ship type, and only false clears
  // it.
  FreeTurnData(t, true);
  EXPECT_TRUE(t.Planets.empty());
  EXPECT_TRUE(t.PreviousPlanets.empty());
  EXPECT_TRUE(t.Races.empty());
  EXPECT_TRUE(t.TurnInfos.empty());
  EXPECT_TRUE(t.Bombings.empty());
  EXPECT_EQ(t.ShipTypes.size(), 1u);
  EXPECT_EQ(t.PlanetInfos.size(), 1u);
  EXPECT_EQ(t.ChartRaces.size(), 1u);
  EXPECT_EQ(t.GalaxyWidth, 100);
  FreeTurnData(t, true);
  EXPECT_EQ(t.ShipTypes.size(), 1u);
  FreeTurnData(t, false);
  EXPECT_TRUE(t.ShipTypes.empty());

  t.Races = {Race("R1"), Race("R2"), Race("R2")};
  t.Races[1].planets = 1;
  t.Races[2].planets = 2;
  // Here 1 acts on Races and 0 on PreviousRaces.
  DeleteRace(t, "R2", 1);
  ASSERT_EQ(t.Races.size(), 2u);
  EXPECT_EQ(t.Races[1].planets, 2);  // only the first of the two went
  DeleteRace(t, "R9", 1);
  EXPECT_EQ(t.Races.size(), 2u);
  t.PreviousRaces = {Race("R1")};
  DeleteRace(t, "R1", 0);
  EXPECT_TRUE(t.PreviousRaces.empty());
  DeleteRace(t, "R1", 0);  // empty list: nothing happens
}

TEST(TurnData, StartValues) {
  TurnData t;
  EXPECT_EQ(t.GameType, 0);
  EXPECT_EQ(t.GalaxyWidth, -99999);
  EXPECT_EQ(t.Zoom, -1);
  EXPECT_EQ(t.PlanetsPerPlayer, -1);
  EXPECT_FALSE(t.FirstMapPoint.IsSet());
  t.TurnDirectory = "/games/g1/";
  t.ReportName = "turn";
  t.ReportExt = ".txt";
  // Directory, report name, turn number and extension are joined as they stand: turn 12 gives
  // "/games/g1/turn12.txt".
  EXPECT_EQ(t.ReportFileName(12), "/games/g1/turn12.txt");
  optiontype o = DefaultGameOptions();
  EXPECT_TRUE(o.map);
  EXPECT_FALSE(o.cartesian);
  EXPECT_EQ(o.mapSize, -1.0);
}

}  // namespace
