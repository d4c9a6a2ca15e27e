// Simulation speed of big battles, each beside a reference loop that makes the
// battle's random draws, each followed by one comparison: the least any engine
// fighting the same battle shot by shot must do.
#include <benchmark/benchmark.h>

#include <limits>
#include <string>

#include "BattleEngine.h"
#include "BenchTiming.h"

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

// The draws a battle made: the generator's steps from its start to its end.
int64_t DrawsBetween(uint32_t from, uint32_t to) {
  BattleRandom walk(from);
  int64_t draws = 0;
  while (walk.State() != to) {
    walk.Next(1);
    ++draws;
  }
  return draws;
}

// The reference: Draws draws of 0..19999, each compared with a limit.
int64_t ReferenceLoop(int64_t draws, uint32_t seed) {
  BattleRandom random(seed);
  int64_t below = 0;
  for (int64_t i = 0; i < draws; ++i) below += random.Next(20000) < 4464;
  return below;
}

// One battle of 30 groups a side (1,500 to 24,000 ships), without the log, as
// the battle window fights the battles of a run after the first, beside the
// reference loop. Every pair fights a battle with a new seed in a new engine:
// the same seed again would let the processor learn the battle's branches.
// The reference makes the draws of one battle; the ratio compares the time
// per draw.
void BM_BattleAgainstDraws(benchmark::State& state) {
  const BattleSetup setup = BuildBattleSetup(BigBattle(30, static_cast<int>(state.range(0))));
  BattleRandom probe(0x9E3779B9u);
  FightBattle(setup, probe);
  const int64_t referenceDraws = DrawsBetween(0x9E3779B9u, probe.State());
  uint32_t seed = 1;
  BattleRandom random;
  int64_t allDraws = 0;
  ombench::Untimed untimed;
  untimed.beforePair = [&] {
    seed = seed * 2891336453u + 12345u;  // a new seed for each pair
    random.Seed(seed);
  };
  ombench::TimeWorkAgainstReference(
      state, [&] { benchmark::DoNotOptimize(FightBattle(setup, random)); },
      [&] { benchmark::DoNotOptimize(ReferenceLoop(referenceDraws, seed)); },
      [&] {
        const int64_t draws = DrawsBetween(seed, random.State());
        allDraws += draws;
        return static_cast<double>(draws);
      },
      [&] { return static_cast<double>(referenceDraws); }, untimed);
  state.counters["ships"] = static_cast<double>(setup.totalShips);
  state.counters["draws"] = static_cast<double>(allDraws) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BattleAgainstDraws)->Arg(25)->Arg(100)->Arg(400)->UseManualTime()->Unit(benchmark::kMillisecond);

// A whole run of 100 battles, as the window fights it (the first with its log).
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

}  // namespace
