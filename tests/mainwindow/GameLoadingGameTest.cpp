// Loading whole game folders: a generated game of each variant and a real game
// written by the game server.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "GameGenerator.h"
#include "GameLoading.h"
#include "InformationFiles.h"
#include "PositionIndex.h"
#include "ReportReader.h"
#include "TestPaths.h"
#include "TextRoutines.h"

using namespace om;
namespace fs = std::filesystem;

namespace {

struct ViewHost : GameLoadHost {
  int32_t viewWidth = 600;
  int asked = 0;
  std::vector<std::string> labels;
  int32_t MapViewWidth() const override { return viewWidth; }
  bool AskGameInfo(const std::string&, int32_t&, bool&) override {
    ++asked;
    return false;
  }
  void SetReportLabel(const std::string& caption) override { labels.push_back(caption); }
};

TurnData GameIn(const std::string& dir, const std::string& name, const std::string& ext = ".txt") {
  TurnData t;
  t.TurnDirectory = dir;
  t.ReportName = name;
  t.ReportExt = ext;
  return t;
}

void Generate(const omtest::TempDir& dir, gamegen::Variant variant, int turns, int races = 5) {
  gamegen::GeneratorOptions o;
  o.variant = variant;
  o.turns = turns;
  o.races = races;
  o.outputFolder = dir.str();
  std::string error;
  ASSERT_TRUE(gamegen::GenerateGame(o, error)) << error;
}

}  // namespace

TEST(LoadGameFolder, GeneratedGalaxyNGGame) {
  omtest::TempDir dir;
  Generate(dir, gamegen::Variant::GalaxyNG, 6);
  TurnData t = GameIn(dir.str(), "turn");
  ViewHost host;
  const GameLoadResult r = LoadGame(t, host);
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(t.LastTurn, 6);
  EXPECT_EQ(t.CurrentTurn, 6);
  EXPECT_EQ(t.GameType, GameTypeNG);
  EXPECT_FALSE(t.Races.empty());
  EXPECT_FALSE(t.Planets.empty());
  // The information file of every turn was built, the game question asked once at turn 0.
  for (int k = 0; k <= 6; ++k) EXPECT_TRUE(FileReadable(dir.str() + "turn" + std::to_string(k) + ".omi")) << k;
  EXPECT_EQ(host.asked, 1);
  // The zoom fits the view's width.
  ASSERT_GT(t.GalaxyWidth, 0);
  EXPECT_EQ(t.Zoom, std::max(1, 600 / t.GalaxyWidth));
  // One chart turn per report, keyed by table position; the legend names the newest players.
  ASSERT_EQ(t.ChartTurns.size(), 7u);
  ASSERT_FALSE(t.ChartTurns[0].entries.empty());
  EXPECT_EQ(t.ChartTurns[0].entries[0].key, "0");
  EXPECT_EQ(t.ChartTurns[6].entries.size(), t.Races.size());
  ASSERT_EQ(t.ChartRaces.size(), t.Races.size());
  for (size_t i = 0; i < t.Races.size(); ++i) EXPECT_EQ(t.ChartRaces[i].name, t.Races[i].name);
  // The chart pass shows every turn in the report label, in order.
  std::vector<std::string> chartLabels;
  for (const auto& l : host.labels)
    if (l.rfind("report: ", 0) == 0) chartLabels.push_back(l);
  ASSERT_GE(chartLabels.size(), 7u);

  // Loading again builds nothing new and gives the same chart.
  const auto chart = t.ChartTurns.size();
  const auto mtime = fs::last_write_time(dir.path() / "turn3.omi");
  host.asked = 0;
  t.Zoom = 2;  // a stored zoom is kept
  ASSERT_TRUE(LoadGame(t, host).ok);
  EXPECT_EQ(host.asked, 0);
  EXPECT_EQ(fs::last_write_time(dir.path() / "turn3.omi"), mtime);
  EXPECT_EQ(t.ChartTurns.size(), chart);
  EXPECT_EQ(t.Zoom, 2);
}

namespace {

// Every chart entry, exactly.
std::vector<std::string> ChartText(const TurnData& t) {
  std::vector<std::string> out;
  char buf[400];
  for (size_t k = 0; k < t.ChartTurns.size(); ++k)
    for (const ChartEntry& e : t.ChartTurns[k].entries) {
      std::snprintf(buf, sizeof buf, "%zu %s %a %a %a %a %a %a %a %a %a", k, e.key.c_str(), e.production, e.industry,
                    e.population, e.planets, e.techSum, e.driveTech, e.weaponsTech, e.shieldsTech, e.cargoTech);
      out.push_back(buf);
    }
  return out;
}

// The chart as reading every report's players' table gives it.
std::vector<std::string> ChartOfPlayersTables(const TurnData& loaded) {
  TurnData chart = GameIn(loaded.TurnDirectory, loaded.ReportName);
  chart.GameType = loaded.GameType;
  for (int32_t k = 0; k <= loaded.LastTurn; ++k) {
    chart.CurrentTurn = k - 1;
    ReadTurnReport(chart, 1, true);
    AppendChartTurn(chart);
  }
  return ChartText(chart);
}

// Answers the game question with another game type.
struct RetypingHost : ViewHost {
  int32_t answer = GameTypeUnknown;
  bool AskGameInfo(const std::string&, int32_t& GameType, bool&) override {
    if (answer == GameTypeUnknown) return false;
    GameType = answer;
    return true;
  }
};

}  // namespace

TEST(LoadGameFolder, TheChartHoldsEveryPlayersTableWhateverTheBuildRead) {
  struct Case {
    const char* what;
    gamegen::Variant variant;
    std::vector<int> keptFiles;  // information files of these turns are there before the load
    int32_t answer;              // of the game question
  } cases[] = {
      {"first load", gamegen::Variant::GalaxyNG, {}, GameTypeUnknown},
      {"every file there", gamegen::Variant::GalaxyNG, {0, 1, 2, 3, 4, 5}, GameTypeUnknown},
      {"newest files missing", gamegen::Variant::GalaxyNG, {0, 1, 2}, GameTypeUnknown},
      {"Blind Galaxy", gamegen::Variant::Blind, {}, GameTypeUnknown},
      {"Standard Galaxy answered GalaxyNG", gamegen::Variant::Standard, {}, GameTypeNG},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    omtest::TempDir dir;
    Generate(dir, c.variant, 5);
    if (!c.keptFiles.empty()) {
      TurnData t = GameIn(dir.str(), "turn");
      ViewHost host;
      ASSERT_TRUE(LoadGame(t, host).ok);
      for (int k = 0; k <= 5; ++k)
        if (std::find(c.keptFiles.begin(), c.keptFiles.end(), k) == c.keptFiles.end())
          fs::remove(dir.path() / ("turn" + std::to_string(k) + ".omi"));
    }
    TurnData t = GameIn(dir.str(), "turn");
    RetypingHost host;
    host.answer = c.answer;
    ASSERT_TRUE(LoadGame(t, host).ok);
    if (c.answer != GameTypeUnknown) {
      EXPECT_EQ(t.GameType, c.answer);
    }
    EXPECT_EQ(ChartText(t), ChartOfPlayersTables(t));
    ASSERT_FALSE(host.labels.empty());
    EXPECT_EQ(host.labels.back(), "report: 5");
  }
}

// The loaded turn's planets with what the information files gave them, and the records.
std::vector<std::string> LoadedTurnText(const TurnData& t) {
  std::vector<std::string> out;
  char buf[400];
  for (const planetelement& p : t.Planets) {
    std::snprintf(buf, sizeof buf, "%s %s k%d %a %a %a %a %a %a", p.name.c_str(), p.owner.c_str(), p.kind, p.x, p.y,
                  p.size, p.population, p.industry, p.resources);
    out.push_back(buf);
  }
  for (const turninfoelement& r : t.TurnInfos) {
    std::snprintf(buf, sizeof buf, "r %a %a %d %a %a %a %a", r.x, r.y, r.owner, r.size, r.population, r.industry,
                  r.resources);
    out.push_back(buf);
  }
  for (const planetinfoelement& i : t.PlanetInfos) {
    std::snprintf(buf, sizeof buf, "i %a %a %a %a %a %a", i.x, i.y, i.size, i.population, i.industry, i.resources);
    out.push_back(buf);
  }
  return out;
}

TEST(LoadGameFolder, AFirstLoadShowsTheTurnAsALaterStartDoes) {
  omtest::TempDir dir;
  Generate(dir, gamegen::Variant::GalaxyNG, 6, 8);
  TurnData first = GameIn(dir.str(), "turn");
  ViewHost host;
  ASSERT_TRUE(LoadGame(first, host).ok);  // builds every file
  TurnData later = GameIn(dir.str(), "turn");
  ASSERT_TRUE(LoadGame(later, host).ok);  // reads them
  EXPECT_FALSE(later.TurnInfos.empty());
  EXPECT_EQ(LoadedTurnText(first), LoadedTurnText(later));
  EXPECT_EQ(ChartText(first), ChartText(later));
}

// A load builds the files with the records of the turn it has just written
// at hand (for the owners of the planets lost since); a build on its own
// reads them from that file. Both write the same files, in a game whose
// reports lose planets.
TEST(LoadGameFolder, TheBuildOfALoadWritesWhatABuildAloneWrites) {
  omtest::TempDir held, read;
  gamegen::GeneratorOptions o = gamegen::LargeGameOptions(25);
  o.outputFolder = held.str();
  std::string error;
  ASSERT_TRUE(gamegen::GenerateGame(o, error)) << error;
  for (const auto& e : fs::directory_iterator(held.path())) fs::copy_file(e.path(), read.path() / e.path().filename());

  // A planet lost: inhabited the turn before, uninhabited now.
  bool lost = false;
  for (int32_t n = 1; n <= o.turns && !lost; ++n) {
    TurnData t = GameIn(read.str(), o.reportName);
    t.CurrentTurn = n;
    ReadTurnReport(t, 0, false);
    PositionSet uninhabited;
    for (const planetelement& p : t.Planets)
      if (p.kind == KindUninhabited) uninhabited.Add(p.x, p.y);
    for (const planetelement& p : t.PreviousPlanets) lost = lost || (p.kind < KindUninhabited && uninhabited.Contains(p.x, p.y));
  }
  ASSERT_TRUE(lost) << "no report of the game loses a planet";

  TurnData loaded = GameIn(held.str(), o.reportName);
  GameLoadHost host;
  ASSERT_TRUE(LoadGame(loaded, host).ok);
  TurnData alone = GameIn(read.str(), o.reportName);
  alone.LastTurn = CountReports(alone);
  BuildTurnInfoFiles(alone);
  int files = 0;
  for (const auto& e : fs::directory_iterator(held.path())) {
    if (e.path().extension() != ".omi") continue;
    std::string a, b;
    ASSERT_TRUE(ReadFileBytes(e.path().string(), a));
    ASSERT_TRUE(ReadFileBytes((read.path() / e.path().filename()).string(), b)) << e.path().filename();
    EXPECT_EQ(a, b) << e.path().filename();
    ++files;
  }
  EXPECT_EQ(files, o.turns + 2);  // every turn's file and planets.omi
}

TEST(LoadGameFolder, GapEndsTheGameAndStandardLegendKeepsFirstAppearance) {
  omtest::TempDir dir;
  Generate(dir, gamegen::Variant::Standard, 5);
  fs::remove(dir.path() / "turn3.txt");
  TurnData t = GameIn(dir.str(), "turn");
  ViewHost host;
  host.viewWidth = 10;  // narrower than the galaxy: zoom 1
  const GameLoadResult r = LoadGame(t, host);
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(t.GameType, GameTypeStandard);
  EXPECT_EQ(t.LastTurn, 2);
  EXPECT_EQ(t.CurrentTurn, 2);
  EXPECT_EQ(t.Zoom, 1);
  ASSERT_EQ(t.ChartTurns.size(), 3u);
  // Keys are race names; the legend holds each once, in order of first appearance.
  std::vector<std::string> expected;
  for (const auto& turn : t.ChartTurns)
    for (const auto& e : turn.entries)
      if (std::find(expected.begin(), expected.end(), e.key) == expected.end()) expected.push_back(e.key);
  std::vector<std::string> legend;
  for (const auto& r2 : t.ChartRaces) legend.push_back(r2.name);
  EXPECT_EQ(legend, expected);
  EXPECT_EQ(t.ChartTurns[0].entries[0].key, Cut20(t.ChartTurns[0].entries[0].key));
  EXPECT_FALSE(fs::exists(dir.path() / "turn4.omi"));
}

// An older version kept design names of 21 characters cut to 20 in
// "ships.omi": the design is still the report's type of the whole name,
// whether the load builds every file or reads them, and whichever turn is shown.
TEST(LoadGameFolder, DesignsKeptUnderCutNamesAreTheReportsTypes) {
  omtest::TempDir dir;
  Generate(dir, gamegen::Variant::GalaxyNG, 3);
  const std::string whole = "Battlecruiser_Mark_II", cut = whole.substr(0, 20);
  for (const auto& entry : fs::directory_iterator(dir.path())) {
    if (entry.path().extension() != ".txt") continue;
    std::ostringstream text;
    text << std::ifstream(entry.path(), std::ios::binary).rdbuf();
    std::ofstream(entry.path(), std::ios::binary) << std::regex_replace(text.str(), std::regex("\\bCruiser\\b"), whole);
  }
  const fs::path ships = dir.path() / "ships.omi";
  auto keptCut = [&] { std::ofstream(ships, std::ios::binary) << cut << "\t9.00\t3.00\t2.00\t4.00\t0.00\r\n"; };
  auto ownTypes = [](const TurnData& t) {
    std::vector<std::string> names;
    for (const shiptypeelement& s : t.ShipTypes)
      if (s.race == t.OwnRaceName && s.name.starts_with("Battlecruiser")) names.push_back(s.name);
    return names;
  };
  ViewHost host;

  keptCut();
  TurnData first = GameIn(dir.str(), "turn");
  ASSERT_TRUE(LoadGame(first, host).ok);  // builds every file
  EXPECT_EQ(ownTypes(first), std::vector<std::string>{whole});
  auto type = std::find_if(first.ShipTypes.begin(), first.ShipTypes.end(),
                           [&](const shiptypeelement& s) { return s.race == first.OwnRaceName && s.name == whole; });
  ASSERT_NE(type, first.ShipTypes.end());
  EXPECT_EQ(type->drive, 9);  // the file's design
  EXPECT_TRUE(type->fromReport);
  LeaveGame(first);  // the file takes the whole name and drops the cut one
  std::ostringstream written;
  written << std::ifstream(ships, std::ios::binary).rdbuf();
  EXPECT_NE(written.str().find(whole + "\t9.00\t"), std::string::npos) << written.str();
  EXPECT_EQ(written.str().find(cut + "\t"), std::string::npos) << written.str();

  keptCut();
  TurnData later = GameIn(dir.str(), "turn");
  ASSERT_TRUE(LoadGame(later, host).ok);  // reads the files the first load built
  EXPECT_EQ(ownTypes(later), std::vector<std::string>{whole});
  ReadTurnReport(later, -1, false);
  EXPECT_EQ(later.CurrentTurn, 2);
  EXPECT_EQ(ownTypes(later), std::vector<std::string>{whole});
}

TEST(LoadGameFolder, BrokenNewestReport) {
  omtest::TempDir dir;
  Generate(dir, gamegen::Variant::GalaxyNG, 3);
  {
    std::ofstream f(dir.path() / "turn3.txt", std::ios::binary | std::ios::trunc);
    f << "\x01\x02 not a report\r\n";
  }
  TurnData t = GameIn(dir.str(), "turn");
  ViewHost host;
  const GameLoadResult r = LoadGame(t, host);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.message, "Error in turn report 3!");
  EXPECT_TRUE(t.Races.empty());
  EXPECT_TRUE(t.Planets.empty());
}

TEST(LoadGameFolder, RealGameOfTheServer) {
  if (!omtest::HaveSamples()) GTEST_SKIP() << "no sample games";
  omtest::TempDir dir;
  const fs::path source = omtest::SamplesDir() / "galaxyng" / "small" / "Vorlons";
  int copied = 0;
  for (const auto& e : fs::directory_iterator(source))
    if (e.is_regular_file() && e.path().extension() == ".txt") {
      fs::copy_file(e.path(), dir.path() / e.path().filename());
      ++copied;
    }
  ASSERT_EQ(copied, 13);
  TurnData t = GameIn(dir.str(), "Vorlons");
  ViewHost host;
  const GameLoadResult r = LoadGame(t, host);
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(t.LastTurn, 12);
  EXPECT_EQ(t.GameType, GameTypeNG);
  EXPECT_EQ(t.OwnRaceName, "Vorlons");
  ASSERT_EQ(t.ChartTurns.size(), 13u);
  ASSERT_EQ(t.ChartTurns[12].entries.size(), 5u);
  // GalaxyNG: the legend is the newest report's players (the turn-0 names are gone).
  ASSERT_EQ(t.ChartRaces.size(), 5u);
  std::set<std::string> legend;
  for (const auto& c : t.ChartRaces) legend.insert(c.name);
  EXPECT_TRUE(legend.count("Vorlons"));
  EXPECT_FALSE(legend.count("race_1"));
  EXPECT_GT(t.GalaxyWidth, 0);
  EXPECT_EQ(t.Zoom, std::max(1, 600 / t.GalaxyWidth));
  for (int k = 0; k <= 12; ++k) EXPECT_TRUE(FileReadable(dir.str() + "Vorlons" + std::to_string(k) + ".omi")) << k;
}

namespace {

// The bytes of a file, or "(none)" when there is no file.
std::string Bytes(const fs::path& file) {
  if (!fs::exists(file)) return "(none)";
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The reports of a race of the small sample game in a fresh folder.
void CopyReports(const omtest::TempDir& dir, const std::string& race) {
  for (const auto& e : fs::directory_iterator(omtest::SamplesDir() / "galaxyng" / "small" / race))
    if (e.is_regular_file() && e.path().extension() == ".txt") fs::copy_file(e.path(), dir.path() / e.path().filename());
}

}  // namespace

// A report cut by a mail program is refused before anything is built from it;
// with the report put back whole the next load builds what a load of the whole
// game builds.
TEST(LoadGameFolder, ReportCutInATableIsRefusedAndBuiltWhenPutBackWhole) {
  if (!omtest::HaveSamples()) GTEST_SKIP() << "no sample games";
  omtest::TempDir whole;
  CopyReports(whole, "Minbari");
  {
    TurnData t = GameIn(whole.str(), "Minbari");
    ViewHost host;
    ASSERT_TRUE(LoadGame(t, host).ok);
  }

  omtest::TempDir cut;
  CopyReports(cut, "Minbari");
  const fs::path report = cut.path() / "Minbari5.txt";
  const std::string full = Bytes(report);
  const size_t row = full.find("37 73.72 48.61  350.00  350.00");
  ASSERT_NE(row, std::string::npos);
  std::ofstream(report, std::ios::binary | std::ios::trunc) << full.substr(0, row + 26);  // "... 350.00  35"
  {
    TurnData t = GameIn(cut.str(), "Minbari");
    ViewHost host;
    const GameLoadResult r = LoadGame(t, host);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("\"" + report.string() + "\", line 202:"), std::string::npos) << r.message;
    EXPECT_TRUE(t.Planets.empty());
  }
  for (int k = 5; k <= 12; ++k) EXPECT_FALSE(fs::exists(cut.path() / ("Minbari" + std::to_string(k) + ".omi"))) << k;

  std::ofstream(report, std::ios::binary | std::ios::trunc) << full;
  {
    TurnData t = GameIn(cut.str(), "Minbari");
    ViewHost host;
    const GameLoadResult r = LoadGame(t, host);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(t.LastTurn, 12);
  }
  EXPECT_EQ(Bytes(cut.path() / "planets.omi"), Bytes(whole.path() / "planets.omi"));
  for (int k = 0; k <= 12; ++k) {
    const std::string name = "Minbari" + std::to_string(k) + ".omi";
    EXPECT_EQ(Bytes(cut.path() / name), Bytes(whole.path() / name)) << name;
  }
}

// Records of another game's planets.omi are named once, used for no planet,
// and stay in the file, also when the build writes it again.
TEST(LoadGameFolder, ForeignPlanetRecordsAreNotUsedAndStayInTheFile) {
  if (!omtest::HaveSamples()) GTEST_SKIP() << "no sample games";
  omtest::TempDir dir;
  CopyReports(dir, "Minbari");
  std::vector<std::pair<double, double>> sizes;
  {
    TurnData t = GameIn(dir.str(), "Minbari");
    ViewHost host;
    const GameLoadResult r = LoadGame(t, host);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.notice, "");
    for (const auto& p : t.Planets) sizes.emplace_back(p.size, p.resources);
  }
  const fs::path file = dir.path() / "planets.omi";
  const std::string own = Bytes(file);
  // Outside the 100 x 100 galaxy, and inside it where no planet is.
  const std::string foreign = "250.00\t190.00\t900.00\t0.00\t0.00\t5.00\r\n1.50\t1.50\t800.00\t0.00\t0.00\t4.00\r\n";
  std::ofstream(file, std::ios::binary | std::ios::trunc) << own << foreign;
  for (const char* rebuilt : {"", "Minbari12.omi"}) {
    if (*rebuilt) fs::remove(dir.path() / rebuilt);
    TurnData t = GameIn(dir.str(), "Minbari");
    ViewHost host;
    const GameLoadResult r = LoadGame(t, host);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_NE(r.notice.find("\"" + file.string() + "\" holds 2 records"), std::string::npos) << r.notice;
    ASSERT_EQ(t.Planets.size(), sizes.size());
    for (size_t k = 0; k < sizes.size(); ++k) {
      EXPECT_EQ(t.Planets[k].size, sizes[k].first) << t.Planets[k].name;
      EXPECT_EQ(t.Planets[k].resources, sizes[k].second) << t.Planets[k].name;
    }
    const std::string kept = Bytes(file);
    EXPECT_NE(kept.find(foreign), std::string::npos) << rebuilt;
    EXPECT_GE(kept.size(), own.size() + foreign.size()) << rebuilt;
  }
}
