/*
 * Unit tests of the game-loading functions, run against small folders built on the spot rather
 * than real reports. MakeReports writes one-line placeholder reports into a temporary folder, and
 * GameIn points a TurnData at that folder with the base name "turn" and extension ".txt".
 * RecordingHost stands in for the window: it counts blanks and builds and records each zoom, so a
 * test can check what LoadGame asked of the window as well as what it returned. The last test
 * loads a copied sample game and is skipped when no samples are present.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "GameLoading.h"
#include "TestPaths.h"

using namespace om;

namespace {

// Binary mode writes the "\r\n" of the text unchanged, with no newline translation.
void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream f(path, std::ios::binary);
  f << text;
}

// A game folder holding the reports of the given turns (content irrelevant for counting).
void MakeReports(const omtest::TempDir& dir, std::initializer_list<int> turns) {
  // dir.str() is joined straight to the file name, so {0, 1, 2, 4} gives turn0.txt, turn1.txt,
  // turn2.txt and turn4.txt in that folder.
  for (int k : turns) WriteFile(dir.str() + "turn" + std::to_string(k) + ".txt", "x\r\n");
}

// Names the same folder, base name and extension that MakeReports wrote, so CountReports and
// LoadGame find those files.
TurnData GameIn(const omtest::TempDir& dir) {
  TurnData t;
  t.TurnDirectory = dir.str();
  t.ReportName = "turn";
  t.ReportExt = ".txt";
  return t;
}

// Every race gets 3 planets and techs of 1 + 1.5 + 2 + 0.5, which the chart test checks as a
// techSum of 5.
raceelement Race(const std::string& name, double population, double industry) {
  raceelement r;
  r.name = name;
  r.population = population;
  r.industry = industry;
  r.planets = 3;
  r.driveTech = 1;
  r.weaponsTech = 1.5;
  r.shieldsTech = 2;
  r.cargoTech = 0.5;
  return r;
}

// Records what the loading asked of the window.
struct RecordingHost : GameLoadHost {
  int blanked = 0;
  int built = 0;
  std::vector<int32_t> zooms;
  void BlankPlanetDisplay() override { ++blanked; }
  // Only counts the call, so these tests never write information files.
  void BuildTurnInfoFiles(TurnData&) override { ++built; }
  int32_t MapViewWidth() const override { return 600; }
  // Also stores the zoom in the TurnData, so code that runs after the call sees the new value.
  void SetZoom(TurnData& t, int32_t z) override {
    zooms.push_back(z);
    t.Zoom = z;
  }
};

}  // namespace

TEST(CountReports, HighestTurnWithoutGap) {
  struct Case {
    std::initializer_list<int> turns;
    int32_t last;
  } cases[] = {
      {{0, 1, 2, 4}, 2},
      {{0}, 0},
      {{}, 0},
      {{1, 2, 3}, 0},
      {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 11},
  };
  // Counting starts at turn 0 and stops before the first missing turn: {0, 1, 2, 4} gives 2, and
  // {1, 2, 3} gives 0 because turn 0 is absent, the same result as an empty folder.
  for (const auto& c : cases) {
    omtest::TempDir dir;
    MakeReports(dir, c.turns);
    EXPECT_EQ(CountReports(GameIn(dir)), c.last);
  }
}

TEST(LoadGame, FailureBoxes) {
  {
    omtest::TempDir dir;
    // With no turn 0 there is no report to count, so the load fails before any build: the display
    // is blanked once and the stored first map point and game type are cleared.
    MakeReports(dir, {1, 2});
    TurnData t = GameIn(dir);
    t.FirstMapPoint.x = 5;
    RecordingHost host;
    const GameLoadResult r = LoadGame(t, host);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "No reports in turndirectory!\r\nPlease create a new configuration.");
    EXPECT_EQ(host.blanked, 1);
    EXPECT_EQ(host.built, 0);
    EXPECT_FALSE(t.FirstMapPoint.IsSet());
    EXPECT_EQ(t.GameType, GameTypeUnknown);
  }
  {
    // Reports that hold no players: the error names the newest turn, the lists are empty.
    omtest::TempDir dir;
    // Turns 0 to 2 are counted, so the build runs once, but the placeholder text holds no players
    // and the error names the newest counted turn, 2.
    MakeReports(dir, {0, 1, 2, 4});
    TurnData t = GameIn(dir);
    // The seeded ship type and chart race show which lists the failure clears and which it leaves
    // alone.
    t.ShipTypes.push_back({});
    t.ChartRaces.push_back({"kept", true});
    RecordingHost host;
    const GameLoadResult r = LoadGame(t, host);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "Error in turn report 2!");
    EXPECT_EQ(t.LastTurn, 2);
    EXPECT_EQ(host.built, 1);
    EXPECT_TRUE(t.Races.empty());
    EXPECT_TRUE(t.ShipTypes.empty());
    ASSERT_EQ(t.ChartRaces.size(), 1u);  // chart lists are as they were
  }
}

TEST(FittedZoom, LargestWholeZoomAtLeastOne) {
  struct Case {
    int32_t view, galaxy, zoom;
  } cases[] = {{600, 200, 3}, {600, 250, 2}, {600, 601, 1}, {600, 6000, 1}, {0, 100, 1}, {600, 0, 1}};
  // 600 / 250 truncates to 2, and 600 / 601 gives 0, which is raised to 1; a zero view or a zero
  // galaxy also gives 1.
  for (const auto& c : cases) EXPECT_EQ(FittedZoom(c.view, c.galaxy), c.zoom) << c.view << "/" << c.galaxy;
}

TEST(ChartStatistics, EntriesProductionAndKeys) {
  TurnData t;
  t.GameType = GameTypeNG;
  t.Races = {Race("Vorlons", 500, 600), Race("Narns", 800, 600)};
  AppendChartTurn(t);
  ASSERT_EQ(t.ChartTurns.size(), 1u);
  const auto& e = t.ChartTurns[0].entries;
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0].key, "0");
  EXPECT_EQ(e[1].key, "1");
  EXPECT_DOUBLE_EQ(e[0].production, 600);
  // Narns get 650, which is 600 plus a quarter of their 200 population above industry; Vorlons,
  // whose industry is above their population, get their industry of 600.
  EXPECT_DOUBLE_EQ(e[1].production, 650);
  EXPECT_DOUBLE_EQ(e[1].techSum, 5.0);
  EXPECT_DOUBLE_EQ(e[1].shieldsTech, 2.0);
  EXPECT_DOUBLE_EQ(e[1].planets, 3.0);

  t.GameType = GameTypeStandard;
  t.Races = {Race("A_race_of_21_letters_", 1, 1)};
  // Standard and Blind keys are the whole race name, even at 21 letters, while an NG31 key is the
  // table position passed in, here 7.
  EXPECT_EQ(MakeChartEntry(t.Races[0], 7, GameTypeStandard).key, "A_race_of_21_letters_");
  EXPECT_EQ(MakeChartEntry(t.Races[0], 7, GameTypeBlind).key, "A_race_of_21_letters_");
  EXPECT_EQ(MakeChartEntry(t.Races[0], 7, GameTypeNG31).key, "7");
}

TEST(ChartStatistics, LegendPerGameType) {
  TurnData t;
  t.ChartTurns = {ChartTurn{{{"Alpha"}, {"Beta"}}}, ChartTurn{{{"Beta"}, {"Gamma"}, {"Alpha"}}}};
  t.Races = {Race("Newest1", 0, 0), Race("Newest2", 0, 0)};
  t.GameType = GameTypeStandard;
  // For Standard games the legend takes the names in order of first appearance across all chart
  // turns, each once and visible; for GalaxyNG it takes the current Races instead.
  BuildChartLegend(t);
  ASSERT_EQ(t.ChartRaces.size(), 3u);
  EXPECT_EQ(t.ChartRaces[0].name, "Alpha");
  EXPECT_EQ(t.ChartRaces[1].name, "Beta");
  EXPECT_EQ(t.ChartRaces[2].name, "Gamma");
  EXPECT_TRUE(t.ChartRaces[2].visible);
  t.GameType = GameTypeNG;
  BuildChartLegend(t);
  ASSERT_EQ(t.ChartRaces.size(), 2u);
  EXPECT_EQ(t.ChartRaces[0].name, "Newest1");
  EXPECT_EQ(t.ChartRaces[1].name, "Newest2");
}

TEST(PlaceMapAxis, SavedPositionOnlyWhereTheMapIsLarger) {
  struct Case {
    int32_t view, map;
    bool useSaved;
    int32_t saved;
    bool scrolls;
    int32_t scroll, edge;
  } cases[] = {
      {600, 1000, false, 0, true, 200, 0},  // centred view on the map
      {600, 1000, true, 37, true, 37, 0},   // stored position
      {600, 400, true, 37, false, 0, 100},  // fits: centred whatever was stored
      {600, 401, false, 0, false, 0, 99},
      {600, 600, false, 0, false, 0, 0},
  };
  // A map of 1000 in a view of 600 scrolls to (1000 - 600) / 2 = 200 unless a saved position is
  // used; a map of 401 fits, and its edge is (600 - 401) / 2, truncated to 99.
  for (const auto& c : cases) {
    const MapAxisPlacement p = PlaceMapAxis(c.view, c.map, c.useSaved, c.saved);
    EXPECT_EQ(p.scrolls, c.scrolls) << c.view << " " << c.map;
    EXPECT_EQ(p.scroll, c.scroll) << c.view << " " << c.map;
    EXPECT_EQ(p.edge, c.edge) << c.view << " " << c.map;
  }
}

TEST(SplitReportFileName, NameExtensionAndFolder) {
  struct Case {
    const char* path;
    bool ok;
    const char* dir;
    const char* name;
    const char* ext;
  } cases[] = {
      {"/games/g1/turn0.txt", true, "/games/g1/", "turn", ".txt"},
      {"/games/g1/turn10.txt", true, "/games/g1/", "turn1", ".txt"},
      {"/games/g1/turn5.txt", false, "", "", ""},
      {"/games/g1/Vorlons0", true, "/games/g1/", "Vorlons", ""},
      {"/games/my.game/rep0.v2.txt", false, "", "", ""},
      {"/games/my.game/rep.v0.txt", true, "/games/my.game/", "rep.v", ".txt"},
      {"/games/g1/0.txt", true, "/games/g1/", "", ".txt"},
      {"/games/g1/.txt", false, "", "", ""},
  };
  // The part before the last dot must end in "0", and the name is that part without the 0:
  // "turn10.txt" gives "turn1", "rep0.v2.txt" fails on its 2, and ".txt" fails with nothing before
  // the dot.
  for (const auto& c : cases) {
    ReportLocation loc;
    ASSERT_EQ(SplitReportFileName(c.path, loc), c.ok) << c.path;
    if (!c.ok) continue;
    EXPECT_EQ(loc.TurnDirectory, c.dir) << c.path;
    EXPECT_EQ(loc.ReportName, c.name) << c.path;
    EXPECT_EQ(loc.ReportExt, c.ext) << c.path;
  }
  EXPECT_NE(IllegalReportNameMessage().find("Example: turn0.txt\r\n\r\nPlease rename"), std::string::npos);
}

TEST(ConfigurationNameFromArguments, CfgCutOnlyAtTheEnd) {
  struct Case {
    std::vector<std::string> args;
    const char* name;
  } cases[] = {
      {{"mygame.cfg"}, "mygame"},
      {{"mygame"}, "mygame"},
      {{"abc"}, "abc"},
      {{}, ""},
      {{"one", "two"}, ""},
      {{"x.cfg.cfg"}, "x.cfg.cfg"},
      {{".cfg"}, ""},
      {{"game.CFG"}, "game.CFG"},
  };
  // No arguments and two arguments both give an empty name, and "x.cfg.cfg" and "game.CFG" come
  // back unchanged.
  for (const auto& c : cases) EXPECT_EQ(ConfigurationNameFromArguments(c.args), c.name);
}

TEST(DropShipTypesOfGame, EmptiesTheListAndKeepsTheLocation) {
  omtest::TempDir dir;
  TurnData t = GameIn(dir);
  t.TurnDirectory = "/new/game/";
  t.ShipTypes.push_back({});
  // An empty result with the old folder given; the ship types are dropped while the TurnDirectory
  // set just before stays as it is.
  EXPECT_EQ(DropShipTypesOfGame(t, dir.str()), "");
  EXPECT_TRUE(t.ShipTypes.empty());
  EXPECT_EQ(t.TurnDirectory, "/new/game/");
}

TEST(LoadGame, RealGameOfTheServer) {
  if (!omtest::HaveSamples()) GTEST_SKIP() << "no sample games";
  namespace fs = std::filesystem;
  omtest::TempDir dir;
  int copied = 0;
  for (const auto& e : fs::directory_iterator(omtest::SamplesDir() / "galaxyng" / "small" / "Vorlons"))
    if (e.is_regular_file() && e.path().extension() == ".txt") {
      fs::copy_file(e.path(), dir.path() / e.path().filename());
      ++copied;
    }
  ASSERT_EQ(copied, 13);
  fs::remove(dir.path() / "Vorlons9.txt");  // a gap: the game ends at turn 8
  TurnData t = GameIn(dir);
  t.ReportName = "Vorlons";
  RecordingHost host;
  const GameLoadResult r = LoadGame(t, host);
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(t.LastTurn, 8);
  EXPECT_EQ(t.CurrentTurn, 8);
  EXPECT_EQ(t.GameType, GameTypeNG);
  EXPECT_EQ(t.OwnRaceName, "Vorlons");
  ASSERT_GT(t.GalaxyWidth, 0);
  // The host is asked for the zoom exactly once, with the value fitted to its 600-pixel view.
  EXPECT_EQ(host.zooms, (std::vector<int32_t>{std::max(1, 600 / t.GalaxyWidth)}));
  ASSERT_EQ(t.ChartTurns.size(), 9u);
  for (const auto& turn : t.ChartTurns) {
    ASSERT_EQ(turn.entries.size(), 5u);
    // GalaxyNG keys are positions in the players' table, so the fifth entry of each turn has the
    // key "4".
    EXPECT_EQ(turn.entries[4].key, "4");
  }
  // GalaxyNG: the legend is the newest report's players, named as there.
  ASSERT_EQ(t.ChartRaces.size(), t.Races.size());
  for (size_t i = 0; i < t.Races.size(); ++i) EXPECT_EQ(t.ChartRaces[i].name, t.Races[i].name);
  bool vorlons = false;
  for (const auto& c : t.ChartRaces) vorlons = vorlons || c.name == "Vorlons";
  EXPECT_TRUE(vorlons);
}
