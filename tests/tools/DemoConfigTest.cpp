// The demo a newcomer starts: its configuration holds no window place (so it
// opens as a player's first configuration does) and its information files are
// built with the game type it is known to have, so nothing asks for the type.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "GameGenerator.h"
#include "OwnerInference.h"
#include "TestPaths.h"

using namespace om;
namespace fs = std::filesystem;

namespace {

class Host : public InferenceHost {
 public:
  bool AskGameInfo(const std::string&, int32_t&, bool&) override {
    ++asked;
    return false;
  }
  int asked = 0;
};

}  // namespace

TEST(DemoConfiguration, OpensOnItsMapWithoutAQuestionAndWithoutAStoredPlace) {
  omtest::TempDir game, settings;
  gamegen::GeneratorOptions o;
  o.turns = 3;
  o.races = 4;
  o.outputFolder = game.str();
  std::string error;
  ASSERT_TRUE(gamegen::GenerateGame(o, error)) << error;
  const std::string tool = std::string(ORRIMAP_BINARY_DIR) + "/tools/orrimap-democonfig";
  ASSERT_TRUE(fs::exists(tool));
  const std::string command = "ORRIMAP_SETTINGS_DIR='" + settings.str() + "' QT_QPA_PLATFORM=offscreen '" + tool +
                              "' --name Demo --folder '" + game.str() + "' --game-type 2";
  ASSERT_EQ(std::system(command.c_str()), 0);

  for (int turn = 0; turn <= 3; ++turn) EXPECT_TRUE(fs::exists(game.path() / ("turn" + std::to_string(turn) + ".omi")));
  TurnData t;
  t.TurnDirectory = game.str();
  t.ReportName = "turn";
  t.ReportExt = ".txt";
  t.LastTurn = 3;
  t.GameType = GameTypeUnknown;
  Host host;
  BuildTurnInfoFiles(t, &host);
  EXPECT_EQ(host.asked, 0);

  std::string stored;
  for (const auto& e : fs::recursive_directory_iterator(settings.path()))
    if (e.path().extension() == ".ini") stored += omtest::FileBytes(e.path());
  for (const char* value : {"WindowWidth=0", "WindowHeight=0", "ScrollPosX=-1", "ScrollPosY=-1", "GameType=2"})
    EXPECT_NE(stored.find(std::string("Demo\\") + value), std::string::npos) << value << "\n" << stored;
  EXPECT_EQ(stored.find("PlanetsPerPlayer=-1"), std::string::npos);  // counted at turn 0
}
