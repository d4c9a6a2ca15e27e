// Stepping and the film over a small game written by the test and read by
// the real report reader.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "ReportStepping.h"
#include "TestPaths.h"

using namespace om;

namespace {

std::string Report(int turn, bool withColony, bool broken) {
  std::vector<std::string> lines = {
      "Galaxy Game demo Turn " + std::to_string(turn) + " Report for Big Race",
      "",
  };
  if (!broken) {
    lines.insert(lines.end(), {"Status of Players", "", "N D W S C P I # R",
                               "Big Race 1.00 1.10 1.20 1.30 100.00 90.00 2", ""});
  }
  lines.insert(lines.end(), {"0,0", std::string(80, '-'), "", std::string(80, ' '), std::string(80, '-'),
                             "                                                                 200,100", "",
                             "Your Planets", "", "N X Y S P I R P $ M C",
                             "Home 10 20 1000 900 800 10 Drive 1 2 3"});
  if (withColony) lines.push_back("Colony 30 40 500 100 50 5 CAP 0 0 0");
  lines.push_back("");
  std::string text;
  for (const auto& l : lines) text += l + "\r\n";
  return text;
}

struct Host : ReportStepHost {
  std::vector<std::string> errors, displayed;
  void ShowError(const std::string& m) override { errors.push_back(m); }
  void ShowPlanetDisplay(int, const planetelement* p, const std::string& name, double, double) override {
    if (p) displayed.push_back(name);
  }
};

struct Timer : FilmTimer {
  bool running = false;
  void Start(int32_t) override { running = true; }
  void Stop() override { running = false; }
};

struct SmallGame : ::testing::Test {
  omtest::TempDir dir;
  TurnData t;
  Host host;
  Timer timer;
  ReportStepper stepper{t, host, timer};

  void SetUp() override {
    t.TurnDirectory = dir.str();
    t.ReportName = "game";
    t.ReportExt = ".txt";
    t.LastTurn = 4;
    t.Zoom = 2;
    for (int turn = 0; turn <= 4; ++turn)
      std::ofstream(t.ReportFileName(turn), std::ios::binary) << Report(turn, turn < 2, turn == 3);
    t.CurrentTurn = 4;
    ReadTurnReport(t, 0, false);
    stepper.UpdateStepButtons();
  }
};

}  // namespace

TEST_F(SmallGame, StepsFindTheMarkAndNameTheBrokenTurn) {
  ASSERT_EQ(t.Planets.size(), 1u);
  t.SecondMapPoint.x = 10;
  t.SecondMapPoint.y = 20;
  stepper.PreviousReport();  // turn 3 has no players' table
  ASSERT_EQ(host.errors.size(), 1u);
  EXPECT_EQ(host.errors[0], "Error in turn report 3!");
  EXPECT_TRUE(t.Planets.empty());

  stepper.PreviousReport();
  EXPECT_EQ(t.CurrentTurn, 2);
  ASSERT_EQ(t.Planets.size(), 1u);
  EXPECT_EQ(host.displayed, std::vector<std::string>{"Home"});
  EXPECT_EQ(t.SecondMapPoint.name, "Home");

  t.SecondMapPoint.x = 30;  // the colony appears only in turns 0 and 1
  t.SecondMapPoint.y = 40;
  stepper.TenReportsBack();
  EXPECT_EQ(t.CurrentTurn, 0);
  EXPECT_EQ(host.displayed.back(), "Colony");
  stepper.TenReportsFurther();
  EXPECT_EQ(t.CurrentTurn, 4);
  EXPECT_FALSE(t.SecondMapPoint.IsSet());
  EXPECT_EQ(host.errors.size(), 1u);
}

TEST_F(SmallGame, WholeFilm) {
  stepper.PreviousReport();
  stepper.PreviousReport();
  ASSERT_EQ(t.CurrentTurn, 2);
  host.errors.clear();
  stepper.StartFilm();
  std::vector<size_t> planets;
  while (timer.running) {
    stepper.FilmTick();
    if (timer.running) planets.push_back(t.Planets.size());
  }
  EXPECT_EQ(planets, (std::vector<size_t>{2, 2, 1, 0, 1}));
  EXPECT_EQ(t.CurrentTurn, 2);
  EXPECT_EQ(t.Planets.size(), 1u);
  EXPECT_TRUE(host.errors.empty());  // the film shows a broken report as an empty map
}

#include "GameGenerator.h"
#include "MapInput.h"

// The film over a generated GalaxyNG game: every turn is shown once, in
// order, and the turn shown before comes back with a planet marked again.
TEST(GeneratedGame, WholeFilmAndStepsBack) {
  omtest::TempDir dir;
  gamegen::GeneratorOptions options;
  options.races = 4;
  options.planetsPerRace = 5;
  options.turns = 6;
  options.outputFolder = dir.path().string();
  std::string error;
  ASSERT_TRUE(gamegen::GenerateGame(options, error)) << error;

  TurnData t;
  t.TurnDirectory = dir.str();
  t.ReportName = options.reportName;
  t.ReportExt = options.extension;
  t.GameType = GameTypeUnknown;
  t.LastTurn = options.turns;
  t.CurrentTurn = options.turns;
  t.Zoom = 4;
  ReadTurnReport(t, 0, false);
  ASSERT_FALSE(t.Planets.empty());
  Host host;
  Timer timer;
  ReportStepper stepper(t, host, timer);
  stepper.UpdateStepButtons();

  stepper.StartFilm();
  std::vector<int32_t> shown;
  for (int tick = 0; tick < 20 && timer.running; ++tick) {
    stepper.FilmTick();
    if (!timer.running) break;
    shown.push_back(t.CurrentTurn);
    EXPECT_FALSE(t.Races.empty()) << t.CurrentTurn;
    EXPECT_FALSE(t.Planets.empty()) << t.CurrentTurn;
  }
  EXPECT_EQ(shown, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_FALSE(timer.running);
  EXPECT_EQ(t.CurrentTurn, 6);

  // A planet stays where it is (its name may change): marked on the last
  // turn, found on turn 0 at the same place.
  const planetelement home = t.Planets.front();
  t.FirstMapPoint.x = home.x;
  t.FirstMapPoint.y = home.y;
  stepper.TenReportsBack();
  EXPECT_EQ(t.CurrentTurn, 0);
  EXPECT_TRUE(host.errors.empty());
  ASSERT_TRUE(t.FirstMapPoint.IsSet());
  const std::string there = PlanetNameAt(t, home.x, home.y);
  ASSERT_FALSE(there.empty());
  EXPECT_EQ(host.displayed.back(), PlanetIdForName(t, there));
  EXPECT_EQ(t.FirstMapPoint.name, PlanetIdForName(t, there));
}

#include <filesystem>

#include "GameLoading.h"
#include "InformationFiles.h"
#include "ReportReader.h"

namespace {

std::string Num(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}

// What a step leaves of a turn: its planets with all the information files
// gave them, the turn before, the lost planets and the incoming groups.
std::string Shown(const TurnData& t) {
  std::string s = "turn " + std::to_string(t.CurrentTurn) + "\n";
  auto planets = [&](const std::vector<planetelement>& list) {
    for (const planetelement& p : list) {
      s += p.name + "|" + p.id + "|" + p.owner + " " + std::to_string(p.kind);
      for (double v : {p.size, p.population, p.industry, p.resources, p.x, p.y, p.attackStrength, p.defenceStrength,
                       p.shipStrength})
        s += " " + Num(v);
      s += std::to_string(p.hasBattle) + std::to_string(p.hasOwnGroups) + std::to_string(p.hasForeignGroups) + "\n";
    }
  };
  planets(t.Planets);
  s += "before\n";
  planets(t.PreviousPlanets);
  for (const raceelement& r : t.PreviousRaces) s += "race before " + r.name + "\n";
  for (const bombingelement& b : t.Bombings) s += "bombing " + b.planet + " " + b.owner + "\n";
  for (const incomingelement& g : t.IncomingGroups)
    s += "incoming " + g.origin + " " + g.originOwner + " " + std::to_string(g.originHalfWidth) + " " +
         std::to_string(g.destinationHalfWidth) + "\n";
  s += std::to_string(t.TurnInfos.size()) + " records, " + std::to_string(t.PlanetInfos.size()) + " planet records\n";
  return s;
}

}  // namespace

// Stepping through a game whose information files are built gives every turn
// what reading its report and applying its files gives on their own, back
// and forth: the turn before handed on, the records of a file read before,
// and the planets looked up once for all of it.
TEST(SteppedGame, EachTurnAsReadingItsReportAndFilesAloneGivesIt) {
  if (!omtest::HaveSamples()) GTEST_SKIP() << "no sample games";
  for (const char* race : {"Centauri", "Narns"}) {
    SCOPED_TRACE(race);
    const std::filesystem::path from = omtest::SamplesDir() / "galaxyng" / "small" / race;
    omtest::TempDir dir;
    for (int n = 0; std::filesystem::exists(from / (race + std::to_string(n) + ".txt")); ++n)
      std::filesystem::copy_file(from / (race + std::to_string(n) + ".txt"),
                                 dir.path() / (race + std::to_string(n) + ".txt"));
    TurnData t;
    t.TurnDirectory = dir.str();
    t.ReportName = race;
    t.ReportExt = ".txt";
    t.GameType = GameTypeUnknown;
    GameLoadHost loading;
    ASSERT_TRUE(LoadGame(t, loading).ok);
    ASSERT_GE(t.LastTurn, 3);

    std::vector<int32_t> steps(static_cast<size_t>(t.LastTurn), -1);
    steps.insert(steps.end(), static_cast<size_t>(t.LastTurn), 1);
    steps.insert(steps.end(), {-2, 1, 1, 0});
    TurnLoader loader;
    for (const int32_t step : steps) {
      TurnData alone = t;
      alone.CurrentTurn += step;
      alone.LastRead = {};
      alone.LastTurnInfoFile = {};
      alone.LastPlanetInfoFile = {};
      loader.LoadTurn(t, step, nullptr, true);
      SCOPED_TRACE(t.CurrentTurn);
      ASSERT_FALSE(t.Planets.empty());
      ReadTurnReport(alone, 0, false);
      ReadTurnInfoFile(alone, alone.CurrentTurn, true, true);
      ReadPlanetInfoFile(alone, true);
      EXPECT_EQ(Shown(t), Shown(alone));
    }
  }
}
