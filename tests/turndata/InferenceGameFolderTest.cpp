// The owner inference over whole game folders: every missing information file
// is written, and a second start writes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>

#include "InformationFiles.h"
#include "OwnerInference.h"
#include "ReportReader.h"
#include "TestPaths.h"
#include "TextRoutines.h"

using namespace om;
namespace fs = std::filesystem;

namespace {

struct FileState {
  std::string bytes;
  fs::file_time_type written;
  bool operator==(const FileState&) const = default;
};

std::map<std::string, FileState> Snapshot(const fs::path& dir) {
  std::map<std::string, FileState> files;
  for (const auto& e : fs::directory_iterator(dir))
    files[e.path().filename().string()] = {omtest::FileBytes(e.path()), fs::last_write_time(e.path())};
  return files;
}

class CountingHost : public InferenceHost {
 public:
  bool AskGameInfo(const std::string& text, int32_t& gameType, bool& version31) override {
    ++asked;
    text_ = text;
    (void)gameType;
    (void)version31;
    return false;
  }
  void ReportUnusable(int32_t turn) override { unusable.push_back(turn); }
  int asked = 0;
  std::string text_;
  std::vector<int32_t> unusable;
};

// Sets up t as a game start does before the information files are built.
void StartGame(TurnData& t, const std::string& dir, const std::string& name, const std::string& ext, int32_t last) {
  t = TurnData{};
  t.TurnDirectory = dir;
  t.ReportName = name;
  t.ReportExt = ext;
  t.LastTurn = last;
  t.CurrentTurn = last;
  t.GameType = GameTypeUnknown;
  t.PlanetsPerPlayer = -1;
}

std::vector<turninfoelement> ReadRecords(TurnData& t, int32_t turn) {
  ReadTurnInfoFile(t, turn, false);
  return t.TurnInfos;
}

// The last turn's own planets of every race of the small sample game, read
// from each race's own report: where each planet really is.
std::map<std::pair<double, double>, std::string> TrueOwners(const fs::path& game, int32_t last) {
  std::map<std::pair<double, double>, std::string> owners;
  for (const auto& e : fs::directory_iterator(game)) {
    if (!e.is_directory()) continue;
    const std::string race = e.path().filename().string();
    TurnData t;
    t.TurnDirectory = e.path().string() + "/";
    t.ReportName = race;
    t.ReportExt = ".txt";
    t.GameType = GameTypeUnknown;
    t.CurrentTurn = last;
    ReadTurnReport(t, 0, false);
    for (const auto& p : t.Planets)
      if (p.kind == KindOwn) owners[{p.x, p.y}] = t.OwnRaceName;
  }
  return owners;
}

TEST(GameFolder, RealSampleGame) {
  if (!omtest::HaveSamples()) GTEST_SKIP() << "no sample games";
  const fs::path game = omtest::SamplesDir() / "galaxyng" / "small";
  std::map<std::pair<double, double>, std::string> truth;
  for (const auto& e : fs::directory_iterator(game)) {
    if (!e.is_directory()) continue;
    const std::string race = e.path().filename().string();
    SCOPED_TRACE(race);
    omtest::TempDir dir;
    int32_t last = -1;
    while (fs::exists(e.path() / (race + std::to_string(last + 1) + ".txt"))) {
      ++last;
      const std::string file = race + std::to_string(last) + ".txt";
      fs::copy_file(e.path() / file, dir.path() / file);
    }
    ASSERT_GE(last, 2);
    if (truth.empty()) truth = TrueOwners(game, last);

    TurnData t;
    StartGame(t, dir.str(), race, ".txt", last);
    CountingHost host;
    BuildTurnInfoFiles(t, &host);
    EXPECT_TRUE(host.unusable.empty());
    EXPECT_EQ(host.asked, 1);
    EXPECT_EQ(t.GameType, GameTypeNG);
    EXPECT_EQ(t.PlanetsPerPlayer, 3);
    EXPECT_EQ(t.CurrentTurn, last);
    // The three home planets have the sizes 1000, 250 and 350.
    EXPECT_EQ(host.text_, "Number of homeplanets per player: 3\r\nNot all homeplanets have the same size.\r\n");
    for (int32_t k = 0; k <= last; ++k) EXPECT_TRUE(fs::exists(TurnInfoFileName(t, k))) << k;
    EXPECT_TRUE(fs::exists(PlanetInfoFileName(t)));

    // Turn 0: three home planets for each of the four other races.
    TurnData files = t;
    const auto zero = ReadRecords(files, 0);
    ASSERT_EQ(zero.size(), 12u);
    std::map<int32_t, int> perRace;
    for (const auto& r : zero) ++perRace[r.owner];
    EXPECT_EQ(perRace.size(), 4u);
    for (const auto& [code, count] : perRace) EXPECT_EQ(count, 3) << code;

    // The last turn: most owners given are the real ones. Planets that change
    // hands between warring neighbours fool the planet counts now and then.
    int right = 0, wrong = 0;
    for (const auto& r : ReadRecords(files, last)) {
      ASSERT_GE(r.owner, -1);
      ASSERT_LT(r.owner, static_cast<int32_t>(t.Races.size()));
      if (r.owner < 0) continue;
      auto it = truth.find({r.x, r.y});
      (it != truth.end() && it->second == t.Races[static_cast<size_t>(r.owner)].name ? right : wrong) += 1;
    }
    EXPECT_GE(right, 20);
    EXPECT_LE(wrong * 3, right) << right << " right, " << wrong << " wrong";

    // A second start reads and writes nothing.
    const auto before = Snapshot(dir.path());
    StartGame(t, dir.str(), race, ".txt", last);
    CountingHost again;
    BuildTurnInfoFiles(t, &again);
    EXPECT_EQ(again.asked, 0);
    EXPECT_TRUE(Snapshot(dir.path()) == before);
  }
}

// A game whose files were written by an older build of the program, which let
// a race keep more records than the players' table gives it planets (in turn
// 7 the Narns' view gives the Vorlons eight planets, the table seven; built on
// by that build, turn 9 would give the Centauri one too many): the files it
// wrote stay as they are and load, and the turns built now from them keep
// every race within its count.
TEST(GameFolder, FilesOfAnOlderBuildLoadAndTheNewTurnsKeepToTheCounts) {
  if (!omtest::HaveSamples()) GTEST_SKIP() << "no sample games";
  const fs::path reports = omtest::SamplesDir() / "galaxyng" / "small" / "Narns";
  const fs::path older = omtest::FixturesDir() / "owners-older-build";
  omtest::TempDir dir;
  const int32_t last = 12;
  for (int32_t k = 0; k <= last; ++k) {
    const std::string file = "Narns" + std::to_string(k) + ".txt";
    fs::copy_file(reports / file, dir.path() / file);
  }
  std::map<std::string, std::string> olderFiles;
  for (const auto& e : fs::directory_iterator(older)) {
    olderFiles[e.path().filename().string()] = omtest::FileBytes(e.path());
    fs::copy_file(e.path(), dir.path() / e.path().filename());
  }
  ASSERT_EQ(olderFiles.size(), 10u);

  TurnData t;
  StartGame(t, dir.str(), "Narns", ".txt", last);
  CountingHost host;
  BuildTurnInfoFiles(t, &host);
  EXPECT_EQ(host.asked, 0);
  EXPECT_TRUE(host.unusable.empty());
  for (const auto& [name, bytes] : olderFiles) {
    if (name == "planets.omi") continue;
    EXPECT_EQ(omtest::FileBytes(dir.path() / name), bytes) << name;
  }

  // Every turn loads as a game start and a turn step read it.
  StartGame(t, dir.str(), "Narns", ".txt", last);
  t.CurrentTurn = 0;
  for (int32_t k = 0; k <= last; ++k) {
    SCOPED_TRACE(k);
    ReadTurnReport(t, k - t.CurrentTurn, false);
    ASSERT_EQ(t.CurrentTurn, k);
    std::map<int32_t, double> recorded;
    for (const auto& r : ReadRecords(t, k)) {
      ASSERT_GE(r.owner, -1);
      ASSERT_LT(r.owner, static_cast<int32_t>(t.Races.size()));
      if (r.owner >= 0) ++recorded[r.owner];
    }
    ASSERT_NO_THROW(ReadTurnInfoFile(t, k, true));
    ASSERT_NO_THROW(ReadPlanetInfoFile(t, true));
    EXPECT_GE(std::count_if(t.Planets.begin(), t.Planets.end(), [](const planetelement& p) { return p.kind < 0; }), 9);
    if (k == 7) {
      const auto vorlons =
          std::find_if(t.Races.begin(), t.Races.end(), [](const raceelement& r) { return r.name == "Vorlons"; });
      ASSERT_NE(vorlons, t.Races.end());
      EXPECT_GT(recorded[static_cast<int32_t>(vorlons - t.Races.begin())], vorlons->planets);
    }
    if (k <= 8) continue;
    for (const auto& [code, count] : recorded)
      EXPECT_LE(count, t.Races[static_cast<size_t>(code)].planets) << t.Races[static_cast<size_t>(code)].name;
  }
}

}  // namespace

namespace {

// Turn 0 of the big sample game, where one race starts with four home planets
// and every other with three: each race's view gives every other race exactly
// its own home planets, as the owners' own reports show them.
TEST(GameFolder, BigSampleHomePlanetsOfRacesWithDifferentCounts) {
  if (!omtest::HaveSamples()) GTEST_SKIP() << "no sample games";
  const fs::path game = omtest::SamplesDir() / "galaxyng" / "big";
  struct View {
    std::string folder;
    TurnData t;
  };
  std::vector<View> views;
  std::map<std::pair<double, double>, std::string> truth;
  for (const auto& e : fs::directory_iterator(game)) {
    if (!e.is_directory()) continue;
    View v{e.path().filename().string(), {}};
    v.t.TurnDirectory = e.path().string() + "/";
    v.t.ReportName = v.folder;
    v.t.ReportExt = ".txt";
    v.t.GameType = GameTypeUnknown;
    v.t.CurrentTurn = 0;
    v.t.PlanetsPerPlayer = -1;
    ReadTurnReport(v.t, 0, false);
    for (const auto& p : v.t.Planets)
      if (p.kind == KindOwn) truth[{p.x, p.y}] = v.t.OwnRaceName;
    views.push_back(std::move(v));
  }
  ASSERT_EQ(views.size(), 25u);
  ASSERT_EQ(truth.size(), 76u);  // 24 races of three homes, one of four

  size_t homes = 0;
  for (auto& v : views) {
    SCOPED_TRACE(v.folder);
    TurnData& t = v.t;
    const bool same = PrepareGameInfo(t);
    AttributeHomePlanets(t, t.PlanetsPerPlayer, same);
    std::set<std::pair<double, double>> uninhabited;
    for (const auto& p : t.Planets)
      if (p.kind == KindUninhabited) uninhabited.insert({p.x, p.y});
    size_t othersHomes = 0;
    for (const auto& [pos, race] : truth) othersHomes += race != t.OwnRaceName;
    EXPECT_EQ(t.TurnInfos.size(), othersHomes);
    for (const auto& r : t.TurnInfos) {
      EXPECT_FALSE(uninhabited.count({r.x, r.y})) << r.x << "," << r.y;
      ASSERT_GE(r.owner, 0);
      ASSERT_LT(r.owner, static_cast<int32_t>(t.Races.size()));
      auto it = truth.find({r.x, r.y});
      ASSERT_NE(it, truth.end()) << r.x << "," << r.y;
      EXPECT_EQ(t.Races[static_cast<size_t>(r.owner)].name, it->second) << r.x << "," << r.y;
      ++homes;
    }
  }
  EXPECT_EQ(homes, 1824u);
}

}  // namespace

namespace {

// How far the owners that each race's view of a game gives agree with the
// owners' own reports, over every turn: the planets whose owner a view's own
// report names are left out, as they need no inference.
struct OwnerFigures {
  long given = 0;  // owners given
  long right = 0;  // of them, the real owner
  long owned = 0;  // planets of other races
  long earlyGiven = 0, earlyRight = 0;  // the same in turns 0-5
  double Precision() const { return given ? 100.0 * static_cast<double>(right) / static_cast<double>(given) : 0; }
  double Recall() const { return owned ? 100.0 * static_cast<double>(right) / static_cast<double>(owned) : 0; }
  std::string Text() const {
    return std::to_string(right) + " of " + std::to_string(given) + " owners given are right, of " +
           std::to_string(owned) + " planets; turns 0-5: " + std::to_string(earlyRight) + " of " +
           std::to_string(earlyGiven);
  }
};

using Owners = std::map<std::pair<double, double>, std::string>;
using Positions = std::set<std::pair<double, double>>;

// While a view's files are built: each turn's own planets (the truth, with
// those of every other view), the names of the players' table, the view's own
// name and the planets whose owner the report names.
class ViewHost : public InferenceHost {
 public:
  explicit ViewHost(std::map<int32_t, Owners>& truth) : truth_(truth) {}
  void ReportRead(const TurnData& t, int32_t turn) override {
    for (const auto& r : t.Races) races[turn].push_back(r.name);
    own[turn] = t.OwnRaceName;
    for (const auto& p : t.Planets) {
      if (p.kind == KindOwn) truth_[turn][{p.x, p.y}] = t.OwnRaceName;
      if (p.kind > 0 && !p.owner.empty()) named[turn].insert({p.x, p.y});
    }
  }
  std::map<int32_t, std::vector<std::string>> races;
  std::map<int32_t, std::string> own;
  std::map<int32_t, Positions> named;

 private:
  std::map<int32_t, Owners>& truth_;
};

OwnerFigures MeasureOwners(const fs::path& game) {
  struct View {
    omtest::TempDir dir;
    int32_t last = -1;
    std::unique_ptr<ViewHost> host;
    TurnData t;
  };
  std::map<int32_t, Owners> truth;
  std::vector<std::unique_ptr<View>> views;
  for (const auto& e : fs::directory_iterator(game)) {
    if (!e.is_directory()) continue;
    const std::string race = e.path().filename().string();
    auto v = std::make_unique<View>();
    while (fs::exists(e.path() / (race + std::to_string(v->last + 1) + ".txt"))) {
      ++v->last;
      const std::string file = race + std::to_string(v->last) + ".txt";
      fs::copy_file(e.path() / file, v->dir.path() / file);
    }
    v->host = std::make_unique<ViewHost>(truth);
    StartGame(v->t, v->dir.str(), race, ".txt", v->last);
    BuildTurnInfoFiles(v->t, v->host.get());
    views.push_back(std::move(v));
  }
  OwnerFigures f;
  for (auto& v : views) {
    for (int32_t k = 0; k <= v->last; ++k) {
      const auto& names = v->host->races[k];
      const Owners& owners = truth[k];
      const Positions& named = v->host->named[k];
      for (const auto& [pos, race] : owners) f.owned += race != v->host->own[k] && !named.count(pos);
      for (const auto& r : ReadRecords(v->t, k)) {
        if (r.owner < 0 || named.count({r.x, r.y})) continue;
        const auto it = owners.find({r.x, r.y});
        const bool right = it != owners.end() && static_cast<size_t>(r.owner) < names.size() &&
                           names[static_cast<size_t>(r.owner)] == it->second;
        ++f.given;
        f.right += right;
        if (k <= 5) {
          ++f.earlyGiven;
          f.earlyRight += right;
        }
      }
    }
  }
  return f;
}

// Every view of the 25-race game against the owners' own reports. Most wrong
// owners are planets taken by bombing where the view did not see it; the
// players' table's counts of planets take back most of them.
TEST(GameFolder, BigSampleOwnersAgainstTheOwnersOwnReports) {
  if (!omtest::HaveSamples()) GTEST_SKIP() << "no sample games";
  const OwnerFigures f = MeasureOwners(omtest::SamplesDir() / "galaxyng" / "big");
  SCOPED_TRACE(f.Text());
  EXPECT_GE(f.Precision(), 83.4);
  EXPECT_GE(f.Recall(), 74.0);
  EXPECT_GT(f.earlyGiven, 10000);
  EXPECT_EQ(f.earlyRight, f.earlyGiven);
}

// In the small game two wars pass planets back and forth: most wrong owners
// are planets that changed hands again where the view did not see it. The
// counts cost two views a right owner for some turns: planet 41 is taken from
// the Vorlons unseen in turn 6 while they colonise another, and their record
// confirmed longest ago, a home planet, goes.
TEST(GameFolder, SmallSampleOwnersAgainstTheOwnersOwnReports) {
  if (!omtest::HaveSamples()) GTEST_SKIP() << "no sample games";
  const OwnerFigures f = MeasureOwners(omtest::SamplesDir() / "galaxyng" / "small");
  SCOPED_TRACE(f.Text());
  EXPECT_GE(f.Precision(), 95.4);
  EXPECT_GE(f.Recall(), 83.3);
  EXPECT_GT(f.earlyGiven, 300);
  EXPECT_EQ(f.earlyRight, f.earlyGiven);
}

}  // namespace
