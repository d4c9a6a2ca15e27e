// The move editor on a big move: converting it between the two display forms
// and adding many orders in a row, as the planners do.
#include <benchmark/benchmark.h>

#include "Move.h"
#include "OrderLanguage.h"

namespace {

// Builds a raw-form move: a header, one S order per index naming one of 700 planets, and before
// every 50th order a three-line block between "@ Orcs" and "@", then #END. For 2000 orders that
// gives 1 + 2000 + 40 × 3 + 1 = 2122 lines.
om::Move BigRawMove(int orders) {
  om::Move m;
  m.natural = false;
  m.lines.push_back("#GALAXY Big Humans pw");
  for (int i = 0; i < orders; ++i) {
    if (i % 50 == 0) {
      m.lines.push_back("@ Orcs");
      m.lines.push_back("S 1 Mars is no order here");
      m.lines.push_back("@");
    }
    m.lines.push_back("S " + std::to_string(i) + " Planet_" + std::to_string(i % 700));
  }
  m.lines.push_back("#END");
  return m;
}

void BM_ConvertBothWays(benchmark::State& state) {
  om::TurnData t;
  t.OwnRaceName = "Humans";
  om::Move m = BigRawMove(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    // The move is converted with one flag and then the other on the same object, so each iteration
    // starts from what the previous second call left.
    m.ConvertMove(t, false);
    m.ConvertMove(t, true);
    benchmark::DoNotOptimize(m.lines.data());
  }
}
BENCHMARK(BM_ConvertBothWays)->Arg(2000);

void BM_AddOrdersBelow(benchmark::State& state) {
  om::TurnData t;
  t.OwnRaceName = "Humans";
  for (auto _ : state) {
    state.PauseTiming();
    om::Move m = BigRawMove(1000);
    m.insertBelow = true;
    m.selected = 1;
    state.ResumeTiming();
    for (int i = 0; i < state.range(0); ++i)
      m.AddCommand(t, om::ListModeNatural, 26, {std::to_string(i * 3), "Venus", "", "", "", ""});
    benchmark::DoNotOptimize(m.lines.data());
  }
}
BENCHMARK(BM_AddOrdersBelow)->Arg(200);

}  // namespace
