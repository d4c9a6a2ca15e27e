// Sorting the biggest tables (the planets of a 1000-planet game) by a number
// column and by a text column, and the chart statistics of a long game.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "GameLoading.h"
#include "GridSort.h"
#include "Numbers.h"

namespace {

std::vector<om::GridRow> PlanetTable(size_t rows) {
  std::vector<om::GridRow> table;
  table.reserve(rows);
  uint32_t x = 12345;
  for (size_t r = 0; r < rows; ++r) {
    om::GridRow row;
    row.push_back("Planet" + std::to_string((r * 7919) % rows));
    for (int c = 1; c < 13; ++c) {
      x = x * 1103515245u + 12345u;
      row.push_back(om::FormatFixed((x >> 8) % 100000 / 100.0, 8, 2));
    }
    table.push_back(std::move(row));
  }
  return table;
}

void BM_SortNumberColumn(benchmark::State& state) {
  const auto table = PlanetTable(static_cast<size_t>(state.range(0)));
  for (auto _ : state) {
    auto rows = table;
    om::SortGridRows(rows, 3, false, true, 1, 0);
    benchmark::DoNotOptimize(rows.data());
  }
}
BENCHMARK(BM_SortNumberColumn)->Arg(1000)->Arg(5000);

void BM_SortTextColumn(benchmark::State& state) {
  const auto table = PlanetTable(static_cast<size_t>(state.range(0)));
  for (auto _ : state) {
    auto rows = table;
    om::SortGridRows(rows, 0, true, false, 1, 0);
    benchmark::DoNotOptimize(rows.data());
  }
}
BENCHMARK(BM_SortTextColumn)->Arg(1000)->Arg(5000);

// 30 races over 100 turns, Standard Galaxy (names as keys, legend by first appearance).
void BM_ChartStatistics(benchmark::State& state) {
  om::TurnData t;
  t.GameType = om::GameTypeStandard;
  for (int i = 0; i < 30; ++i) {
    om::raceelement r;
    r.name = "Race_number_" + std::to_string(i);
    r.population = 1000 + i;
    r.industry = 800;
    t.Races.push_back(r);
  }
  for (auto _ : state) {
    t.ChartTurns.clear();
    for (int k = 0; k < 100; ++k) om::AppendChartTurn(t);
    om::BuildChartLegend(t);
    benchmark::DoNotOptimize(t.ChartRaces.data());
  }
}
BENCHMARK(BM_ChartStatistics);

}  // namespace
