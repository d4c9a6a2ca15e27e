/*
 * Builds the race table and the per-race planet table from a TurnData and checks their text cells.
 * The race rows pair each current race with its entry in the previous report to fill a second row
 * of changes. One test reads the sample game reports from disk, when they are present, to check
 * that pairing turn after turn. The small helpers fill only the fields the tables read and fix the
 * other fields at plain values.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "RaceTables.h"
#include "ReportReader.h"
#include "TestPaths.h"

using namespace om;
namespace fs = std::filesystem;

namespace {

// Weapons, shields and cargo tech are fixed at 1, so only drive tech can differ between turns. The
// default relation "W" shows as "War".
raceelement Race(const char* name, double drive, double population, double industry, double planets,
                 const char* relation = "W") {
  raceelement r;
  r.name = name;
  r.relation = relation;
  r.driveTech = drive;
  r.weaponsTech = r.shieldsTech = r.cargoTech = 1;
  r.population = population;
  r.industry = industry;
  r.planets = planets;
  return r;
}

// Resources are fixed at 1 and cap, mat and col at 0.
planetelement Planet(const char* name, const char* owner, double size, double population, double industry,
                     bool isRace) {
  planetelement p;
  p.name = name;
  p.owner = owner;
  p.size = size;
  p.population = population;
  p.industry = industry;
  p.resources = 1;
  p.cap = p.mat = p.col = 0;
  p.isRacePlanet = isRace;
  return p;
}

}  // namespace

TEST(RaceTable, ValueAndChangeRows) {
  TurnData t;
  // Orcs' production points are 60 + (100 − 60) / 4 = 70 now and 60 + (80 − 60) / 4 = 65 before,
  // hence the change of 5.00. The planet change is 4 − 5 = −1.
  t.Races = {Race("Orcs", 1.5, 100, 60, 4, "P"), Race("Elves", 2, 50, 50, 3), Race("New", 1, 10, 10, 1, "?")};
  t.PreviousRaces = {Race("Orcs", 1.2, 80, 60, 5), Race("Elves", 2, 50, 50, 3)};
  const std::vector<RaceRows> rows = RaceTableRows(t);
  ASSERT_EQ(rows.size(), 3u);
  // Columns: name, four techs, population, industry, planets padded to width 4, relation as a
  // word, production points.
  EXPECT_EQ(rows[0].values, (RaceRow{"Orcs", "1.50", "1.00", "1.00", "1.00", "100.00", "60.00", "   4", "Peace",
                                     "70.00"}));
  // Production points: industry plus a quarter of the population above it.
  EXPECT_EQ(rows[0].changes, (RaceRow{"", "0.30", "", "", "", "20.00", "", "  -1", "", " 5.00"}));
  EXPECT_EQ(rows[1].values[8], "War");
  EXPECT_EQ(rows[1].changes, RaceRow{});  // nothing changed
  EXPECT_EQ(rows[2].values[8], "?");
  EXPECT_EQ(rows[2].changes, RaceRow{});  // not in the previous report
}

TEST(RaceTable, PairsARaceWithItsOwnPreviousEntry) {
  TurnData t;
  // B sits between A and C only in the previous list, so C pairs with the entry at index 2, not 1.
  // An index past the current races gives null.
  t.Races = {Race("A", 1, 1, 1, 1), Race("C", 1, 1, 1, 1)};
  t.PreviousRaces = {Race("A", 1, 1, 1, 1), Race("B", 1, 1, 1, 1), Race("C", 1, 1, 1, 9)};
  EXPECT_EQ(PairedPreviousRace(t, 0), &t.PreviousRaces[0]);
  EXPECT_EQ(PairedPreviousRace(t, 1), &t.PreviousRaces[2]);
  EXPECT_EQ(PairedPreviousRace(t, 2), nullptr);
  // C's planets go from 9 to 1, shown as "  -8" in the planets column.
  EXPECT_EQ(RaceTableRows(t)[1].changes[7], "  -8");
}

TEST(RaceTable, SampleGamesPairEveryRaceByPosition) {
  if (!omtest::HaveSamples()) GTEST_SKIP() << "no sample reports";
  // The players' table keeps its order from turn to turn in the server's
  // reports, so each race finds itself at its own position.
  for (const char* game : {"small", "big"}) {
    for (const auto& folder : fs::directory_iterator(omtest::SamplesDir() / "galaxyng" / game)) {
      if (!folder.is_directory()) continue;
      const std::string race = folder.path().filename().string();
      TurnData t;
      t.TurnDirectory = folder.path().string() + "/";
      t.ReportName = race;
      t.ReportExt = ".txt";
      t.CurrentTurn = 0;
      // Every fifth turn from turn 1 is read (1, 6, 11, …) while the race's report file for that
      // turn exists.
      for (int turn = 1; fs::exists(folder.path() / (race + std::to_string(turn) + ".txt")); turn += 5) {
        t.CurrentTurn = turn;
        ReadTurnReport(t, 0, true);
        for (size_t i = 0; i < t.Races.size(); ++i) {
          const raceelement* p = PairedPreviousRace(t, i);
          // Only races whose index also exists in the previous table are checked.
          if (i < t.PreviousRaces.size()) {
            ASSERT_NE(p, nullptr) << race << " turn " << turn;
            EXPECT_EQ(p, &t.PreviousRaces[i]) << race << " turn " << turn << " " << t.Races[i].name;
          }
        }
      }
    }
  }
}

TEST(PlanetsOfRace, OwnAndForeignPlanetsWithTheirOutput) {
  TurnData t;
  t.OwnRaceName = "Me";
  t.Races = {Race("Me", 1, 1, 1, 2), Race("Orcs", 1, 1, 1, 1), Race("Elves", 1, 1, 1, 0), Race("apes", 1, 1, 1, 1)};
  planetelement big = Planet("Home", "Me", 100, 100, 100, false);
  big.id = "#1";
  t.Planets = {big, Planet("Small", "Me", 50, 50, 50, false), Planet("Orc1", "Orcs", 10, 5, 5, true),
               Planet("Seen", "Elves", 10, 5, 5, false), Planet("Ape", "apes", 10, 5, 5, true)};
  // Both lists are sorted ignoring case. Elves owns a planet yet is no owner choice, and the own
  // race Me is an owner choice but no find-race choice.
  EXPECT_EQ(PlanetOwnerChoices(t), (std::vector<std::string>{"apes", "Me", "Orcs"}));
  EXPECT_EQ(FindRaceChoices(t), (std::vector<std::string>{"apes", "Elves", "Orcs"}));

  const std::vector<PlanetRow> mine = PlanetsOfRace(t, "Me");
  ASSERT_EQ(mine.size(), 2u);
  EXPECT_EQ(mine[0][0], "#1");
  EXPECT_EQ(mine[0][1], "100.00");
  // Column 9 joins two values with " / ", each padded to width 6, as Small's " 50.00 /  50.00"
  // shows.
  EXPECT_EQ(mine[0][9], "100.00 / 100.00");
  EXPECT_EQ(mine[0][12], "100");
  EXPECT_EQ(mine[1][9], " 50.00 /  50.00");
  // The smaller planet's index is weighed by its size against the largest.
  EXPECT_EQ(mine[1][12], "25");
  EXPECT_EQ(PlanetsOfRace(t, "Orcs").size(), 1u);
  EXPECT_TRUE(PlanetsOfRace(t, "Elves").empty());  // only seen in another table
  EXPECT_TRUE(PlanetsOfRace(t, "Nobody").empty());

  // Nothing known: no output pairs, no index, no division by zero.
  planetelement unknown;
  unknown.name = "Dark";
  unknown.owner = "Me";
  t.Planets = {unknown};
  const PlanetRow row = PlanetsOfRace(t, "Me").at(0);
  // A default planetelement shows size " -1.00".
  EXPECT_EQ(row[1], " -1.00");
  EXPECT_EQ(row[9], "");
  EXPECT_EQ(row[12], "");
}
