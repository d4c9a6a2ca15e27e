// Reading speed of the report reader on the biggest real report and of the
// players-only pass over every turn of a game (the chart statistics).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "GameGenerator.h"
#include "ReportReader.h"

namespace fs = std::filesystem;
using namespace om;

namespace {

const fs::path kBig = fs::path(ORRIMAP_SAMPLES_DIR) / "galaxyng" / "big";

// The race folder and turn of the biggest report of the big game.
bool BiggestReport(fs::path& folder, int& turn) {
  if (!fs::is_directory(kBig)) return false;
  uintmax_t best = 0;
  for (const auto& race : fs::directory_iterator(kBig)) {
    if (!race.is_directory()) continue;
    const std::string name = race.path().filename().string();
    for (int n = 0; fs::exists(race.path() / (name + std::to_string(n) + ".txt")); ++n) {
      const uintmax_t size = fs::file_size(race.path() / (name + std::to_string(n) + ".txt"));
      if (size > best) {
        best = size;
        folder = race.path();
        turn = n;
      }
    }
  }
  return best > 0;
}

TurnData GameIn(const fs::path& folder) {
  TurnData t;
  t.TurnDirectory = folder.string() + "/";
  t.ReportName = folder.filename().string();
  t.ReportExt = ".txt";
  t.GameType = GameTypeUnknown;
  return t;
}

void BM_ReadBiggestReport(benchmark::State& state) {
  fs::path folder;
  int turn = 0;
  if (!BiggestReport(folder, turn)) {
    state.SkipWithError("no sample games");
    return;
  }
  TurnData t = GameIn(folder);
  // The read covers the report and the one before it.
  const auto bytes = fs::file_size(t.ReportFileName(turn)) + (turn > 0 ? fs::file_size(t.ReportFileName(turn - 1)) : 0);
  for (auto _ : state) {
    t.CurrentTurn = turn;
    ReadTurnReport(t, 0, false);
    benchmark::DoNotOptimize(t.Planets.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
  state.SetLabel(folder.filename().string() + std::to_string(turn) + ": " + std::to_string(t.Races.size()) +
                 " races, " + std::to_string(t.Planets.size()) + " planets");
}
BENCHMARK(BM_ReadBiggestReport)->Unit(benchmark::kMillisecond);

// The chart statistics: every report of one race once, players only.
void BM_ChartPass(benchmark::State& state) {
  if (!fs::is_directory(kBig / "Vorlons")) {
    state.SkipWithError("no sample games");
    return;
  }
  TurnData t = GameIn(kBig / "Vorlons");
  int turns = 0;
  uintmax_t bytes = 0;
  while (fs::exists(t.ReportFileName(turns))) bytes += fs::file_size(t.ReportFileName(turns++));
  for (auto _ : state) {
    t.CurrentTurn = -1;
    for (int k = 0; k < turns; ++k) {
      ReadTurnReport(t, 1, true);
      benchmark::DoNotOptimize(t.Races.data());
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
  state.SetLabel(std::to_string(turns) + " turns");
}
BENCHMARK(BM_ChartPass)->Unit(benchmark::kMillisecond);

// A generated big game: 30 races, 1020 planets, turns 0..100, written once.
const fs::path& GeneratedBigGame() {
  static const fs::path folder = [] {
    fs::path dir = fs::temp_directory_path() / "orrimap-bench-biggame";
    gamegen::GeneratorOptions o;
    o.races = 30;
    o.planetsPerRace = 34;
    o.turns = 100;
    o.outputFolder = dir.string();
    std::string error;
    if (!fs::exists(dir / "turn100.txt") && !gamegen::GenerateGame(o, error)) return fs::path();
    return dir;
  }();
  return folder;
}

TurnData GeneratedGame() {
  TurnData t;
  t.TurnDirectory = GeneratedBigGame().string() + "/";
  t.ReportName = "turn";
  t.ReportExt = ".txt";
  t.GameType = GameTypeUnknown;
  return t;
}

void BM_ReadGeneratedReport(benchmark::State& state) {
  if (GeneratedBigGame().empty()) {
    state.SkipWithError("could not generate the game");
    return;
  }
  TurnData t = GeneratedGame();
  const int turn = static_cast<int>(state.range(0));
  const auto bytes = fs::file_size(t.ReportFileName(turn)) + fs::file_size(t.ReportFileName(turn - 1));
  for (auto _ : state) {
    t.CurrentTurn = turn;
    ReadTurnReport(t, 0, false);
    benchmark::DoNotOptimize(t.Planets.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
  state.SetLabel(std::to_string(t.Races.size()) + " races, " + std::to_string(t.Planets.size()) + " planets");
}
// Races vanish as the game goes on: turn 10 still has all 30, turn 100 the most planets owned.
BENCHMARK(BM_ReadGeneratedReport)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

// The chart statistics over all 101 turns plus one full read of the newest turn,
// as loading a game does.
void BM_GeneratedChartPassAndRead(benchmark::State& state) {
  if (GeneratedBigGame().empty()) {
    state.SkipWithError("could not generate the game");
    return;
  }
  TurnData t = GeneratedGame();
  uintmax_t bytes = fs::file_size(t.ReportFileName(100)) + fs::file_size(t.ReportFileName(99));
  for (int k = 0; k <= 100; ++k) bytes += fs::file_size(t.ReportFileName(k));
  for (auto _ : state) {
    t.CurrentTurn = -1;
    for (int k = 0; k <= 100; ++k) ReadTurnReport(t, 1, true);
    t.CurrentTurn = 100;
    ReadTurnReport(t, 0, false);
    benchmark::DoNotOptimize(t.Planets.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_GeneratedChartPassAndRead)->Unit(benchmark::kMillisecond);

}  // namespace
