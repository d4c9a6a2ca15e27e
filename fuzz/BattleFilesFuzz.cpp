// Battle data and battle result files from fuzzed bytes (the first byte picks
// which). A data file that loads saves as a file that loads to the same grids;
// its ships go through the engine's setup, and a small battle is fought to its
// end. A result file's log saves and loads unchanged.
#include <cstdint>
#include <string>

#include "BattleEngine.h"
#include "BattleFiles.h"
#include "FuzzSupport.h"

using omfuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const std::string text = omfuzz::Bytes(data + 1, size - 1);
  if (data[0] & 1) {
    const std::string log = om::ParseBattleResult(text);
    Check(om::ParseBattleResult(om::FormatBattleResult(log)) == log, "a result file's log changes on save and load");
    return 0;
  }
  const om::BattleDataResult loaded = om::ParseBattleData(text);
  if (!loaded.ok) return 0;
  const std::string saved = om::FormatBattleData(loaded.sides);
  const om::BattleDataResult again = om::ParseBattleData(saved);
  Check(again.ok, "a saved battle data file does not load");
  Check(om::FormatBattleData(again.sides) == saved, "save, load and save again give another battle data file");
  const om::BattleDataResult third = om::ParseBattleData(om::FormatBattleData(again.sides));
  Check(third.sides.aggressor == again.sides.aggressor && third.sides.defender == again.sides.defender,
        "the grids change on save and load");

  const om::BattleSetup setup = om::BuildBattleSetup(loaded.sides);
  if (!setup.error.empty() || setup.totalShips > 40) return 0;
  double shots = 0;
  for (size_t g = 0; g < setup.groups.size(); ++g)
    if (om::IsArmed(setup.groups[g])) shots += static_cast<double>(setup.counts[g]) * setup.groups[g].attacks;
  if (shots > 200) return 0;
  om::BattleRandom random(data[0]);
  std::string log;
  om::FightBattle(setup, random, &log);
  return 0;
}
