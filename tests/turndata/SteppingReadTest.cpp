// Reading the turns one after another, each read handing its planets and
// players on to the next, gives every turn exactly what a read of its own
// gives; the information files built that way are those of before.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "InformationFiles.h"
#include "OwnerInference.h"
#include "ReportReader.h"
#include "TestPaths.h"
#include "TextRoutines.h"

using namespace om;
namespace fs = std::filesystem;

namespace {

std::string N(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}

std::string Planets(const std::vector<planetelement>& list) {
  std::string s;
  for (const planetelement& p : list) {
    s += p.name + "|" + p.id + "|" + p.producing + "|" + p.owner;
    for (double v : {p.size, p.population, p.industry, p.resources, p.cap, p.mat, p.col, p.x, p.y, p.attackStrength,
                     p.defenceStrength, p.shipStrength})
      s += " " + N(v);
    s += " " + std::to_string(p.kind) + std::to_string(p.battleSize) + std::to_string(p.isRacePlanet) +
         std::to_string(p.hasBattle) + std::to_string(p.hasOwnGroups) + std::to_string(p.hasForeignGroups);
    for (const std::string& r : p.groupRaces) s += " g" + r;
    for (const speedelement& v : p.fleetSpeeds) s += " f" + N(v.speed);
    for (const speedelement& v : p.groupSpeeds) s += " s" + N(v.speed);
    s += "\n";
  }
  return s;
}

std::string Races(const std::vector<raceelement>& list) {
  std::string s;
  for (const raceelement& r : list)
    s += r.name + "|" + r.relation + " " + N(r.driveTech) + " " + N(r.weaponsTech) + " " + N(r.shieldsTech) + " " +
         N(r.cargoTech) + " " + N(r.population) + " " + N(r.industry) + " " + N(r.planets) + "\n";
  return s;
}

// The lists a read of a turn fills.
std::string Lists(const TurnData& t) {
  std::string s = "turn " + std::to_string(t.CurrentTurn) + " type " + std::to_string(t.GameType) + " own " +
                  t.OwnRaceName + "\n";
  s += "planets\n" + Planets(t.Planets) + "previous planets\n" + Planets(t.PreviousPlanets);
  s += "races\n" + Races(t.Races) + "previous races\n" + Races(t.PreviousRaces);
  for (const std::string& r : t.VanishedRaces) s += "vanished " + r + "\n";
  for (const bombingelement& b : t.Bombings) s += "bombing " + b.planet + " " + b.owner + "\n";
  for (const incomingelement& g : t.IncomingGroups) s += "incoming " + g.origin + " " + g.destination + "\n";
  return s;
}

TurnData GameIn(const fs::path& folder, const std::string& race) {
  TurnData t;
  t.TurnDirectory = folder.string() + "/";
  t.ReportName = race;
  t.ReportExt = ".txt";
  t.GameType = GameTypeUnknown;
  return t;
}

// A read of turn Turn alone, the game type as the stepping read had it.
std::string ReadAlone(const fs::path& folder, const std::string& race, int32_t Turn, int32_t GameType,
                      const std::string& OwnRace) {
  TurnData t = GameIn(folder, race);
  t.GameType = GameType;
  t.OwnRaceName = OwnRace;
  t.CurrentTurn = Turn;
  ReadTurnReport(t, 0, false);
  return Lists(t);
}

int32_t LastTurnIn(const fs::path& folder, const std::string& race) {
  int32_t last = -1;
  while (fs::exists(folder / (race + std::to_string(last + 1) + ".txt"))) ++last;
  return last;
}

// Races of the sample games, each renamed after turn 0: one in battles, one
// in the Galaxy PLUS layout, one that dies during the game.
TEST(SteppingRead, EachTurnAsItsOwnReadGivesIt) {
  if (!omtest::HaveSamples()) GTEST_SKIP() << "no sample games";
  const struct {
    const char* game;
    const char* race;
  } cases[] = {{"small", "Centauri"}, {"small", "Narns"}, {"big", "Walkers"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.race);
    const fs::path folder = omtest::SamplesDir() / "galaxyng" / c.game / c.race;
    const int32_t last = LastTurnIn(folder, c.race);
    ASSERT_GE(last, 3);
    TurnData t = GameIn(folder, c.race);
    t.KeepReadForNextTurn = true;
    t.CurrentTurn = -1;
    for (int32_t k = 0; k <= last; ++k) {
      SCOPED_TRACE(k);
      const int32_t type = t.GameType;
      const std::string own = t.OwnRaceName;
      ReadTurnReport(t, 1, false);
      ASSERT_EQ(t.CurrentTurn, k);
      ASSERT_FALSE(t.Planets.empty());
      EXPECT_EQ(Lists(t), ReadAlone(folder, c.race, k, type, own));
      if (k > 0) ASSERT_FALSE(t.PreviousPlanets.empty());
      // What a window may do to the turn shown reaches no later turn.
      for (planetelement& p : t.Planets) {
        p.owner = "Someone";
        p.kind = KindUninhabited;
        p.size = 1;
      }
      for (raceelement& r : t.Races) r.attributedPlanets = 7;
    }
  }
}

// The handing on holds only for the turn right after, read with what that
// read had: another game type, a jump, a players-only read or a failed read
// in between read the report before again.
TEST(SteppingRead, AnythingBetweenReadsThePreviousReportAgain) {
  if (!omtest::HaveSamples()) GTEST_SKIP() << "no sample games";
  const fs::path folder = omtest::SamplesDir() / "galaxyng" / "small" / "Vorlons";
  struct Case {
    const char* what;
    void (*between)(TurnData&);
  };
  const Case cases[] = {
      {"game type changed", [](TurnData& t) { t.GameType = GameTypeStandard; }},
      {"own race renamed", [](TurnData& t) { t.OwnRaceName = "Other"; }},
      {"players only", [](TurnData& t) {
         ReadTurnReport(t, 0, true);
         t.CurrentTurn = 3;
       }},
      {"failed read", [](TurnData& t) {
         ReadTurnReport(t, 100, false);
         t.CurrentTurn = 3;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TurnData t = GameIn(folder, "Vorlons");
    t.KeepReadForNextTurn = true;
    t.CurrentTurn = 3;
    ReadTurnReport(t, 0, false);
    c.between(t);
    const int32_t type = t.GameType;
    const std::string own = t.OwnRaceName;
    ReadTurnReport(t, 1, false);
    ASSERT_EQ(t.CurrentTurn, 4);
    EXPECT_EQ(Lists(t), ReadAlone(folder, "Vorlons", 4, type, own));
  }
}

void CopyReports(const fs::path& from, const fs::path& to, const std::string& race, int32_t last) {
  for (int32_t k = 0; k <= last; ++k) {
    const std::string file = race + std::to_string(k) + ".txt";
    fs::copy_file(from / file, to / file);
  }
}

// A build that an error ends still leaves "planets.omi" with what the turns
// built so far know, as a build of those turns alone writes it.
TEST(SteppingRead, ABuildEndedByAnErrorKeepsThePlanetKnowledgeOfItsTurns) {
  if (!omtest::HaveSamples()) GTEST_SKIP() << "no sample games";
  const fs::path folder = omtest::SamplesDir() / "galaxyng" / "small" / "Vorlons";
  omtest::TempDir whole, cut;
  CopyReports(folder, whole.path(), "Vorlons", 3);
  CopyReports(folder, cut.path(), "Vorlons", 2);

  TurnData a = GameIn(whole.path(), "Vorlons");
  a.LastTurn = 3;
  a.CurrentTurn = 3;
  a.PlanetsPerPlayer = -1;
  fs::remove(whole.path() / "Vorlons3.txt");  // the build fails at turn 3
  EXPECT_THROW(BuildTurnInfoFiles(a), IoError);

  TurnData b = GameIn(cut.path(), "Vorlons");
  b.LastTurn = 2;
  b.CurrentTurn = 2;
  b.PlanetsPerPlayer = -1;
  BuildTurnInfoFiles(b);

  ASSERT_TRUE(fs::exists(cut.path() / "planets.omi"));
  EXPECT_EQ(omtest::FileBytes(whole.path() / "planets.omi"), omtest::FileBytes(cut.path() / "planets.omi"));
  for (int32_t k = 0; k <= 2; ++k) {
    const std::string file = "Vorlons" + std::to_string(k) + ".omi";
    EXPECT_EQ(omtest::FileBytes(whole.path() / file), omtest::FileBytes(cut.path() / file)) << file;
  }
  EXPECT_FALSE(a.KeepReadForNextTurn);
  EXPECT_FALSE(b.KeepReadForNextTurn);
}

}  // namespace
