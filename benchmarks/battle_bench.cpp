// Simulation speed of big battles: the battle window fights one battle per
// timer tick, and a whole run of 100 battles should feel instant.
#include <benchmark/benchmark.h>

#include <string>

#include "BattleEngine.h"

using namespace om;

namespace {

// Groups per side of mixed ship types: fighters, gunships, heavy cruisers
// and unarmed freighters, with technologies from 1 to about 2.
BattleSides BigBattle(int groupsPerSide, int shipsPerGroup) {
  BattleSides sides;
  const char* types[][6] = {
      {"Fighter", "4", "1", "2", "1", "0"},
      {"Gunship", "8", "3", "2", "4", "0"},
      {"Cruiser", "20", "5", "4", "12", "0"},
      {"Freighter", "10", "0", "0", "2", "5"},
  };
  for (int side = 0; side < 2; ++side) {
    for (int g = 0; g < groupsPerSide; ++g) {
      const auto& t = types[(g + side) % 4];
      const std::string tech = std::to_string(1.0 + 0.03 * ((g * 7 + side) % 30));
      BattleRow row = {std::to_string(shipsPerGroup), t[0], t[1], t[2], t[3], t[4], t[5], "0", "1", tech, tech, "1"};
      (side == 0 ? sides.aggressor : sides.defender).push_back(row);
    }
  }
  return sides;
}

// A whole run of 100 battles, as the window fights it.
void BM_Run100Battles(benchmark::State& state) {
  const BattleSides sides = BigBattle(30, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    BattleRun run;
    const std::string text = SimulateBattles(sides, 100, run);
    benchmark::DoNotOptimize(text.data());
  }
  state.counters["ships"] = 60.0 * static_cast<double>(state.range(0));
}
BENCHMARK(BM_Run100Battles)->Arg(20)->Arg(100)->Unit(benchmark::kMillisecond);

// One timer tick of a very big battle: one battle without the log.
void BM_OneBattle(benchmark::State& state) {
  const BattleSetup setup = BuildBattleSetup(BigBattle(30, static_cast<int>(state.range(0))));
  BattleRandom random(1);
  for (auto _ : state) benchmark::DoNotOptimize(FightBattle(setup, random));
  state.counters["ships"] = static_cast<double>(setup.totalShips);
}
BENCHMARK(BM_OneBattle)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
