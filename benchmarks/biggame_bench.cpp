// Reading and loading big GalaxyNG games, each beside a reference loop of the
// same file work, timed in the same iterations:
//  - reading the newest report with the one before it, against reading those
//    two files and counting their lines;
//  - starting a 16-turn game whose information files are there, against
//    reading all its files;
//  - a first load, which builds the information files, against reading all
//    its reports.
// Games: generated ones of 25, 100 and 200 races (17 planets per race, turns
// 0..15), and the biggest race folder of the big sample game (argument 0).
// Every benchmark reports task_ms, reference_ms and ratio.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "BenchTiming.h"
#include "GameGenerator.h"
#include "GameLoading.h"
#include "InformationFiles.h"
#include "ReportReader.h"

namespace fs = std::filesystem;
using namespace om;

namespace {

struct Game {
  fs::path folder;    // a folder of our own (the samples are never written)
  std::string name;   // report name before the turn number
  int32_t last = 0;   // newest turn
  std::string label;
};

std::vector<fs::path> Reports(const Game& g) {
  std::vector<fs::path> files;
  for (int32_t n = 0; n <= g.last; ++n) files.push_back(g.folder / (g.name + std::to_string(n) + ".txt"));
  return files;
}

// Copies a race folder's reports of the big sample game.
bool CopySample(const fs::path& from, const fs::path& to, const std::string& name, int32_t& last) {
  fs::remove_all(to);
  fs::create_directories(to);
  last = -1;
  while (fs::exists(from / (name + std::to_string(last + 1) + ".txt"))) {
    ++last;
    const std::string file = name + std::to_string(last) + ".txt";
    fs::copy_file(from / file, to / file);
  }
  return last >= 0;
}

// Argument 0: the race of the big sample game with the most planets in its
// newest report; else a generated game of that many races.
const Game* GameFor(int64_t races) {
  static std::map<int64_t, Game> games;
  auto found = games.find(races);
  if (found != games.end()) return found->second.folder.empty() ? nullptr : &found->second;
  Game& g = games[races];
  const fs::path base = fs::temp_directory_path() / "orrimap-bench-biggames";
  if (races == 0) {
    const fs::path big = fs::path(ORRIMAP_SAMPLES_DIR) / "galaxyng" / "big";
    if (!fs::is_directory(big)) return nullptr;
    uintmax_t best = 0;
    std::string bestName;
    for (const auto& race : fs::directory_iterator(big)) {
      if (!race.is_directory()) continue;
      const std::string name = race.path().filename().string();
      const fs::path newest = race.path() / (name + "15.txt");
      if (fs::exists(newest) && fs::file_size(newest) > best) {
        best = fs::file_size(newest);
        bestName = name;
      }
    }
    if (bestName.empty() || !CopySample(big / bestName, base / "sample", bestName, g.last)) return nullptr;
    g.folder = base / "sample";
    g.name = bestName;
  } else {
    gamegen::GeneratorOptions o = gamegen::LargeGameOptions(static_cast<int>(races));
    o.outputFolder = (base / ("ng" + std::to_string(races))).string();
    fs::remove_all(o.outputFolder);
    std::string error;
    if (!gamegen::GenerateGame(o, error)) return nullptr;
    g.folder = o.outputFolder;
    g.name = o.reportName;
    g.last = o.turns;
  }
  TurnData t;
  t.TurnDirectory = g.folder.string() + "/";
  t.ReportName = g.name;
  t.ReportExt = ".txt";
  t.CurrentTurn = g.last;
  ReadTurnReport(t, 0, false);
  g.label = (races == 0 ? "sample " + g.name : "generated") + ", " + std::to_string(t.Races.size()) + " races, " +
            std::to_string(t.Planets.size()) + " planets, " + std::to_string(g.last + 1) + " turns";
  return &g;
}

TurnData GameData(const Game& g) {
  TurnData t;
  t.TurnDirectory = g.folder.string() + "/";
  t.ReportName = g.name;
  t.ReportExt = ".txt";
  t.GameType = GameTypeUnknown;
  return t;
}

void RemoveInformationFiles(const Game& g) {
  for (const auto& e : fs::directory_iterator(g.folder))
    if (e.path().extension() == ".omi") fs::remove(e.path());
}

void EnsureInformationFiles(const Game& g) {
  if (fs::exists(g.folder / "planets.omi")) return;
  TurnData t = GameData(g);
  GameLoadHost host;
  LoadGame(t, host);
}

// The reference work: every file read whole into memory and its lines counted.
size_t ReadAndCountLines(const std::vector<fs::path>& files) {
  size_t lines = 0;
  std::string bytes;
  for (const auto& f : files) {
    std::FILE* in = std::fopen(f.c_str(), "rb");
    if (!in) continue;
    bytes.resize(static_cast<size_t>(fs::file_size(f)));
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), in));
    std::fclose(in);
    lines += static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
  }
  return lines;
}

// The newest report with the one before it (and the information file of that
// turn, as the program reads it once the files are built).
void BM_ReadNewestTurn(benchmark::State& state) {
  const Game* g = GameFor(state.range(0));
  if (!g) {
    state.SkipWithError("no game");
    return;
  }
  EnsureInformationFiles(*g);
  TurnData t = GameData(*g);
  const std::vector<fs::path> files = {g->folder / (g->name + std::to_string(g->last - 1) + ".txt"),
                                       g->folder / (g->name + std::to_string(g->last) + ".txt")};
  size_t lines = 0;
  ombench::TimeAgainstReference(
      state,
      [&] {
        t.CurrentTurn = g->last;
        ReadTurnReport(t, 0, false);
        benchmark::DoNotOptimize(t.Planets.data());
      },
      [&] { lines = ReadAndCountLines(files); });
  benchmark::DoNotOptimize(lines);
  state.SetLabel(g->label);
}

// Loading the game against reading the given files; Fresh removes the
// information files before each load (untimed).
void LoadAgainstReading(benchmark::State& state, bool Fresh) {
  const Game* g = GameFor(state.range(0));
  if (!g) {
    state.SkipWithError("no game");
    return;
  }
  std::vector<fs::path> files = Reports(*g);
  if (!Fresh) {
    EnsureInformationFiles(*g);
    files.clear();
    for (const auto& e : fs::directory_iterator(g->folder)) files.push_back(e.path());
  }
  bool ok = true;
  size_t lines = 0;
  ombench::Untimed untimed;
  if (Fresh) untimed.beforeTask = [&] { RemoveInformationFiles(*g); };
  ombench::TimeAgainstReference(
      state,
      [&] {
        TurnData t = GameData(*g);
        GameLoadHost host;
        ok = LoadGame(t, host).ok && ok;
      },
      [&] { lines = ReadAndCountLines(files); }, untimed);
  benchmark::DoNotOptimize(lines);
  if (!ok) state.SkipWithError("the game did not load");
  state.SetLabel(g->label);
}

// Starting the game: its information files are there (all its files are read
// in the reference).
void BM_StartGame(benchmark::State& state) { LoadAgainstReading(state, false); }

// The first start: every information file is built (the reports are read in
// the reference).
void BM_FirstLoad(benchmark::State& state) { LoadAgainstReading(state, true); }

BENCHMARK(BM_ReadNewestTurn)->Arg(0)->Arg(25)->Arg(100)->Arg(200)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartGame)->Arg(0)->Arg(25)->Arg(100)->Arg(200)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstLoad)
    ->Arg(0)
    ->Arg(25)
    ->Arg(100)
    ->Arg(200)
    ->UseManualTime()
    ->Iterations(8)
    ->Unit(benchmark::kMillisecond);

}  // namespace
