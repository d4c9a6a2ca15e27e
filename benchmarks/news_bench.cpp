// The tables of the news, races and planets windows on the biggest sample
// report (25 races, 576 planets), each beside a loop that only formats as
// many cells (or reads as many lines) as the table holds.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "NewsTables.h"
#include "Numbers.h"
#include "RaceTables.h"
#include "ReportReader.h"
#include "TextRoutines.h"

namespace fs = std::filesystem;
using namespace om;

namespace {

// Reads the sample turn once, on the first call, and shares it between all four benchmarks. Each
// benchmark skips when it has no planets.
TurnData& SampleTurn() {
  static TurnData t = [] {
    TurnData turn;
    turn.TurnDirectory = (fs::path(ORRIMAP_SAMPLES_DIR) / "galaxyng" / "big" / "Grome").string() + "/";
    turn.ReportName = "Grome";
    turn.ReportExt = ".txt";
    turn.GameType = GameTypeUnknown;
    turn.CurrentTurn = 12;
    ReadTurnReport(turn, 0, false);
    return turn;
  }();
  return t;
}

// Counts the cells the news tables hold: rows times columns for the bombing, stockpile and
// incoming tables, plus each race's group rows times NewsGroupColumns. The reference loops format
// this many numbers.
size_t Cells(const TurnData& t) {
  size_t cells = BombingRows(t).Rows.size() * BombingColumns + StockpileRows(t).size() * StockpileColumns +
                 t.IncomingGroups.size() * IncomingColumns;
  for (const racegroupselement& rg : t.GroupsByRace)
    cells += NewsGroupRows(t, rg.race, GroupFilter::All).size() * NewsGroupColumns;
  return cells;
}

void BM_NewsWindowFill(benchmark::State& state) {
  const TurnData& t = SampleTurn();
  // SkipWithError returns void, so returning its call ends the benchmark before the timing loop.
  if (t.Planets.empty()) return state.SkipWithError("no sample report");
  std::string bytes;
  ReadFileBytes(t.ReportFileName(t.CurrentTurn), bytes);
  for (auto _ : state) {
    // Each result goes through DoNotOptimize so the splitting, the battle list and the table
    // builds are not dropped as unused.
    benchmark::DoNotOptimize(SplitReportTexts(bytes).Report.size());
    benchmark::DoNotOptimize(BattleListLines(t, 2).size());
    benchmark::DoNotOptimize(Cells(t));
  }
  // Computed after the loop, so this extra count is not timed.
  state.SetLabel(std::to_string(Cells(t)) + " cells");
}
BENCHMARK(BM_NewsWindowFill)->Unit(benchmark::kMillisecond);

void BM_NewsReference(benchmark::State& state) {
  const TurnData& t = SampleTurn();
  if (t.Planets.empty()) return state.SkipWithError("no sample report");
  std::string bytes;
  ReadFileBytes(t.ReportFileName(t.CurrentTurn), bytes);
  // The reference does comparable plain work: it reads the report line by line and formats one
  // number per table cell and per battle-list line.
  const size_t cells = Cells(t) + BattleListLines(t, 2).size();
  for (auto _ : state) {
    TextReader r(bytes);
    std::vector<std::string> lines;
    while (!r.AtEndOfText()) lines.push_back(r.ReadTextLine());
    for (size_t i = 0; i < cells; ++i) benchmark::DoNotOptimize(FormatFixed(static_cast<double>(i), 4, 2));
    benchmark::DoNotOptimize(lines.size());
  }
}
BENCHMARK(BM_NewsReference)->Unit(benchmark::kMillisecond);

void BM_RacesAndPlanetsTables(benchmark::State& state) {
  const TurnData& t = SampleTurn();
  if (t.Planets.empty()) return state.SkipWithError("no sample report");
  for (auto _ : state) {
    benchmark::DoNotOptimize(RaceTableRows(t).size());
    // One planets table is built for each owner offered as a choice, as the window would show
    // them.
    for (const std::string& race : PlanetOwnerChoices(t)) benchmark::DoNotOptimize(PlanetsOfRace(t, race).size());
  }
}
BENCHMARK(BM_RacesAndPlanetsTables)->Unit(benchmark::kMillisecond);

void BM_RacesAndPlanetsReference(benchmark::State& state) {
  const TurnData& t = SampleTurn();
  if (t.Planets.empty()) return state.SkipWithError("no sample report");
  // Counted as two rows of RaceColumns per race, plus each owner's planet rows times
  // PlanetTableColumns.
  size_t cells = t.Races.size() * 2 * RaceColumns;
  for (const std::string& race : PlanetOwnerChoices(t)) cells += PlanetsOfRace(t, race).size() * PlanetTableColumns;
  for (auto _ : state)
    for (size_t i = 0; i < cells; ++i) benchmark::DoNotOptimize(FormatFixed(static_cast<double>(i), 6, 2));
  state.SetLabel(std::to_string(cells) + " cells");
}
BENCHMARK(BM_RacesAndPlanetsReference)->Unit(benchmark::kMillisecond);

}  // namespace
