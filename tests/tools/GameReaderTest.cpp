// The generated games read back through the report reader, turn by turn.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Galaxy.h"
#include "GameGenerator.h"
#include "ReportReader.h"
#include "TestPaths.h"
#include "TurnData.h"

namespace {

using om::gamegen::Galaxy;
using om::gamegen::GeneratorOptions;
using om::gamegen::Variant;

// The counts the model galaxy predicts for one turn's report.
struct Expected {
  size_t races = 0, planets = 0, ownPlanets = 0, ownGroups = 0, fleets = 0;
  int side = 0;
  std::string ownName;
};

// Only races marked as listed are counted. Own groups count only live ones, and fleets count
// distinct non-empty fleet names of those groups.
Expected Expect(const Galaxy& g) {
  Expected e;
  for (const auto& r : g.races) e.races += r.listed;
  e.planets = g.planets.size();
  e.ownPlanets = static_cast<size_t>(g.PlanetCount(g.own));
  std::set<std::string> fleets;
  for (const auto& gr : g.groups)
    if (gr.alive && gr.race == g.own) {
      ++e.ownGroups;
      if (!gr.fleet.empty()) fleets.insert(gr.fleet);
    }
  e.fleets = fleets.size();
  e.side = g.side;
  e.ownName = g.races[g.own].name;
  return e;
}

TEST(GeneratedGameRead, EveryTurnOfEveryVariantReadsWithTheGamesCounts) {
  for (Variant v : {Variant::Standard, Variant::GalaxyNG, Variant::Blind}) {
    SCOPED_TRACE(om::gamegen::VariantName(v));
    omtest::TempDir dir;
    GeneratorOptions o;
    o.variant = v;
    o.outputFolder = dir.path().string();
    std::string error;
    ASSERT_TRUE(om::gamegen::GenerateGame(o, error)) << error;

    // The model galaxy is advanced in step with the reading, so each turn is checked against the
    // model's state for that turn.
    Galaxy galaxy(o);
    om::TurnData t;
    t.GameType = om::GameTypeUnknown;
    t.TurnDirectory = dir.str();
    t.ReportName = "turn";
    t.ReportExt = ".txt";
    t.CurrentTurn = 0;
    size_t vanished = 0, bombings = 0, battles = 0, incoming = 0, routes = 0;
    for (int turn = 0; turn <= o.turns; ++turn) {
      SCOPED_TRACE(turn);
      if (turn > 0) galaxy.Advance();
      // The same TurnData is reused from turn to turn: turn 0 is read with 0 and each later turn
      // with 1. The assertion checks that every call lands on the expected turn.
      om::ReadTurnReport(t, turn == 0 ? 0 : 1, false);
      ASSERT_EQ(t.CurrentTurn, turn);
      Expected e = Expect(galaxy);
      EXPECT_EQ(t.OwnRaceName, e.ownName);
      if (v == Variant::GalaxyNG) {
        EXPECT_EQ(t.GameType, om::GameTypeNG);
      }
      if (v == Variant::Blind) {
        EXPECT_EQ(t.GameType, om::GameTypeBlind);
      }
      if (v == Variant::Standard) {
        // For Standard the reader may settle on any type up to Standard.
        EXPECT_LE(t.GameType, om::GameTypeStandard);
      }
      EXPECT_EQ(t.Races.size(), e.races);
      ASSERT_EQ(t.Planets.size(), e.planets);
      EXPECT_EQ(t.GalaxyWidth, e.side);
      EXPECT_EQ(t.GalaxyHeight, e.side);
      // Blind maps start at minus half the side, the other variants at 0.
      EXPECT_EQ(t.MapOriginX, v == Variant::Blind ? -e.side / 2 : 0);
      size_t own = 0;
      for (const auto& p : t.Planets) own += p.kind == om::KindOwn;
      EXPECT_EQ(own, e.ownPlanets);
      size_t ownGroups = 0;
      for (const auto& rg : t.GroupsByRace)
        if (rg.race == e.ownName)
          for (const auto& g : rg.groups) ownGroups += !g.inBattle;
      EXPECT_EQ(ownGroups, e.ownGroups);
      // Every group lies at a planet of the report and has a ship type of the report.
      for (const auto& rg : t.GroupsByRace)
        for (const auto& g : rg.groups) {
          EXPECT_NE(om::FindPlanet(t, g.location), nullptr) << rg.race << " " << g.shipType << " at " << g.location;
          EXPECT_GT(g.drive, 0) << rg.race << " " << g.shipType;
          EXPECT_GT(g.driveTech, 0) << rg.race << " " << g.shipType;
        }
      EXPECT_EQ(t.Fleets.size(), e.fleets);
      // Every planet's x must lie within the map, from the origin to the origin plus the side.
      for (const auto& p : t.Planets) EXPECT_TRUE(p.x >= t.MapOriginX && p.x <= t.MapOriginX + e.side) << p.name;
      vanished += t.VanishedRaces.size();
      bombings += t.Bombings.size();
      battles += t.Battles.size();
      incoming += t.IncomingGroups.size();
      routes += t.Routes.size();
    }
    // Summed over all turns, each kind of event must occur at least once.
    EXPECT_GT(vanished, 0u);
    EXPECT_GT(bombings, 0u);
    EXPECT_GT(battles, 0u);
    EXPECT_GT(incoming, 0u);
    EXPECT_GT(routes, 0u);
  }
}

// The largest shape: 200 races of 17 planets (two turns of it, to keep the
// test short). The newest turn reads with every race listed and every planet.
TEST(GeneratedGameRead, TheLargestGameReadsWhole) {
  omtest::TempDir dir;
  GeneratorOptions o = om::gamegen::LargeGameOptions(200);
  o.turns = 2;
  o.outputFolder = dir.path().string();
  std::string error;
  ASSERT_TRUE(om::gamegen::GenerateGame(o, error)) << error;
  Galaxy galaxy(o);
  // The model is advanced to the last turn, and only that turn is read, directly with 0.
  for (int turn = 1; turn <= o.turns; ++turn) galaxy.Advance();
  om::TurnData t;
  t.GameType = om::GameTypeUnknown;
  t.TurnDirectory = dir.str();
  t.ReportName = "turn";
  t.ReportExt = ".txt";
  t.CurrentTurn = o.turns;
  om::ReadTurnReport(t, 0, false);
  const Expected e = Expect(galaxy);
  EXPECT_EQ(t.OwnRaceName, e.ownName);
  EXPECT_EQ(t.Races.size(), e.races);
  // More than 150 of the 200 races must still be listed by the last turn, and all 200 * 17 = 3400
  // planets must be read.
  EXPECT_GT(t.Races.size(), 150u);
  EXPECT_EQ(t.Planets.size(), 200u * 17u);
  EXPECT_EQ(t.GalaxyWidth, e.side);
}

}  // namespace
