// The owner inference over generated demo games of all three variants: every
// missing information file is written, and a second start writes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "GameGenerator.h"
#include "InformationFiles.h"
#include "OwnerInference.h"
#include "TestPaths.h"

using namespace om;
namespace fs = std::filesystem;

namespace {

// Maps each file name in dir to its bytes and last write time, so comparing two snapshots shows
// whether a later run rewrote or even touched a file with the same contents.
std::map<std::string, std::pair<std::string, fs::file_time_type>> Snapshot(const fs::path& dir) {
  std::map<std::string, std::pair<std::string, fs::file_time_type>> files;
  for (const auto& e : fs::directory_iterator(dir))
    files[e.path().filename().string()] = {omtest::FileBytes(e.path()), fs::last_write_time(e.path())};
  return files;
}

class Host : public InferenceHost {
 public:
  // Counts each call and returns false without setting the game type or version; the first build
  // must ask once and the second build not at all.
  bool AskGameInfo(const std::string&, int32_t&, bool&) override {
    ++asked;
    return false;
  }
  void ReportUnusable(int32_t turn) override { unusable.push_back(turn); }
  int asked = 0;
  std::vector<int32_t> unusable;
};

// Resets t to defaults, then leaves the game type unknown and PlanetsPerPlayer at -1, so
// BuildTurnInfoFiles must infer both, as the expectations after it check.
void StartGame(TurnData& t, const std::string& dir, int32_t last) {
  t = TurnData{};
  t.TurnDirectory = dir;
  t.ReportName = "turn";
  t.ReportExt = ".txt";
  t.LastTurn = last;
  t.CurrentTurn = last;
  t.GameType = GameTypeUnknown;
  t.PlanetsPerPlayer = -1;
}

// Counts '\n' characters only, so an empty file gives 0 and a last line without a newline is not
// counted.
size_t Lines(const std::string& text) { return static_cast<size_t>(std::count(text.begin(), text.end(), '\n')); }

TEST(GeneratedGame, EveryVariantGetsAllItsFilesOnce) {
  struct Case {
    gamegen::Variant variant;
    int32_t gameType;
  };
  const Case cases[] = {{gamegen::Variant::Standard, GameTypeStandard},
                        {gamegen::Variant::GalaxyNG, GameTypeNG},
                        {gamegen::Variant::Blind, GameTypeBlind}};
  for (const auto& c : cases) {
    SCOPED_TRACE(gamegen::VariantName(c.variant));
    omtest::TempDir dir;
    gamegen::GeneratorOptions options;
    options.variant = c.variant;
    options.races = 6;
    options.planetsPerRace = 8;
    options.turns = 8;
    options.seed = 11;
    options.outputFolder = dir.path().string();
    std::string error;
    ASSERT_TRUE(gamegen::GenerateGame(options, error)) << error;

    TurnData t;
    StartGame(t, dir.str(), options.turns);
    Host host;
    BuildTurnInfoFiles(t, &host);
    EXPECT_TRUE(host.unusable.empty());
    EXPECT_EQ(host.asked, 1);
    EXPECT_EQ(t.GameType, c.gameType);
    EXPECT_EQ(t.PlanetsPerPlayer, 3);
    // k runs to options.turns inclusive: 8 turns give 9 turn files, turns 0 to 8.
    for (int32_t k = 0; k <= options.turns; ++k) ASSERT_TRUE(fs::exists(TurnInfoFileName(t, k))) << k;
    ASSERT_TRUE(fs::exists(PlanetInfoFileName(t)));

    const std::string zero = omtest::FileBytes(TurnInfoFileName(t, 0));
    const std::string last = omtest::FileBytes(TurnInfoFileName(t, options.turns));
    if (c.gameType == GameTypeBlind) {
      // Blind Galaxy attributes nothing; only the planet knowledge grows.
      EXPECT_EQ(zero, "");
      EXPECT_EQ(last, "");
      EXPECT_GT(Lines(omtest::FileBytes(PlanetInfoFileName(t))), 0u);
    } else {
      EXPECT_EQ(Lines(zero), 15u);  // three home planets of each of the five other races
      // With 15 records in turn 0, the last turn needs at least 15 / 2 = 7 by integer division.
      EXPECT_GE(Lines(last), Lines(zero) / 2);
    }

    // Taken before the second start so the comparison afterwards catches any rewrite, even one
    // with unchanged bytes.
    const auto before = Snapshot(dir.path());
    StartGame(t, dir.str(), options.turns);
    Host again;
    BuildTurnInfoFiles(t, &again);
    // Not asked again: the second start must take the game information from the files already
    // written.
    EXPECT_EQ(again.asked, 0);
    EXPECT_TRUE(Snapshot(dir.path()) == before);
  }
}

}  // namespace
