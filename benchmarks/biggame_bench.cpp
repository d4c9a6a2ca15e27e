// Reading and loading big GalaxyNG games, each beside the machine's limit for
// the same file work, timed in turn in the same iterations:
//  - stepping to the newest report (it is read with the one before it, then
//    the information files), against reading those files with read(2) into a
//    fresh buffer and counting their lines with memchr;
//  - starting a 16-turn game whose information files are there, against
//    reading all its files so;
//  - a first load, which builds the information files, against reading all
//    its reports so.
// Every pair works on another copy of the game, so no file was just read by
// the same code: a player's program reads a turn it does not hold.
// Games: generated ones of 25, 100 and 200 races (17 planets per race, turns
// 0..15), and the biggest race folder of the big sample game (argument 0).
// Every benchmark reports task_ms, reference_ms and ratio.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <map>
#include <string>
#include <vector>

#include "BenchTiming.h"
#include "GameGenerator.h"
#include "GameLoading.h"
#include "InformationFiles.h"
#include "ReportReader.h"
#include "ReportStepping.h"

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
  fs::create_directories(to);
  last = -1;
  while (fs::exists(from / (name + std::to_string(last + 1) + ".txt"))) {
    ++last;
    const std::string file = name + std::to_string(last) + ".txt";
    fs::copy_file(from / file, to / file);
  }
  return last >= 0;
}

// The folder of this run's games, made on first use and removed at the end,
// so that runs at the same time never touch each other's files. Empty when
// it cannot be made.
const fs::path& RunFolder() {
  struct Folder {
    fs::path path;
    Folder() {
      std::string templ = (fs::temp_directory_path() / "orrimap-bench-biggames-XXXXXX").string();
      if (::mkdtemp(templ.data())) path = templ;
    }
    ~Folder() {
      std::error_code ec;
      if (!path.empty()) fs::remove_all(path, ec);
    }
  };
  static const Folder folder;
  return folder.path;
}

// Argument 0: the race of the big sample game with the most planets in its
// newest report; else a generated game of that many races.
const Game* GameFor(int64_t races) {
  static std::map<int64_t, Game> games;
  auto found = games.find(races);
  if (found != games.end()) return found->second.folder.empty() ? nullptr : &found->second;
  Game& g = games[races];
  const fs::path& base = RunFolder();
  if (base.empty()) return nullptr;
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

// The copies of a game the pairs take in turn.
constexpr int kCopies = 3;

// Copy k of the game (0 is the game itself), with the files the game has now.
const Game* CopyOf(const Game& g, int k) {
  if (k == 0) return &g;
  static std::map<std::string, Game> copies;
  const fs::path folder = g.folder.string() + "-copy" + std::to_string(k);
  auto [it, fresh] = copies.try_emplace(folder.string(), g);
  if (fresh) {
    it->second.folder = folder;
    fs::copy(g.folder, folder);
  }
  return &it->second;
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

// The reference work: every file read whole with read(2) into a fresh buffer
// and its lines counted with memchr.
size_t ReadAndCountLines(const std::vector<fs::path>& files) {
  size_t lines = 0;
  for (const auto& f : files) {
    const int fd = ::open(f.c_str(), O_RDONLY);
    if (fd < 0) continue;
    const size_t size = static_cast<size_t>(fs::file_size(f));
    std::unique_ptr<char[]> bytes(new char[size + 1]);
    size_t got = 0;
    for (ssize_t n; got < size && (n = ::read(fd, bytes.get() + got, size - got)) > 0;) got += static_cast<size_t>(n);
    ::close(fd);
    for (const char *p = bytes.get(), *end = p + got; (p = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p))));) {
      ++lines;
      ++p;
    }
  }
  return lines;
}

// Stepping from the turn before the newest to the newest, as the step button
// does: the newest report with the one before it, then the turn's
// information file and the planet knowledge. Each pair starts on another
// copy of the game at the turn before (read untimed).
void BM_ReadNewestTurn(benchmark::State& state) {
  const Game* g = GameFor(state.range(0));
  if (!g) {
    state.SkipWithError("no game");
    return;
  }
  std::vector<const Game*> copies;
  for (int k = 0; k < kCopies; ++k) {
    copies.push_back(CopyOf(*g, k));
    EnsureInformationFiles(*copies.back());
  }
  TurnLoader loader;
  TurnData t;
  int pair = 0;
  const Game* copy = copies[0];
  std::vector<fs::path> files;
  ombench::Untimed untimed;
  untimed.beforePair = [&] {
    copy = copies[static_cast<size_t>(pair++ % kCopies)];
    files = {copy->folder / (copy->name + std::to_string(copy->last - 1) + ".txt"),
             copy->folder / (copy->name + std::to_string(copy->last) + ".txt"),
             fs::path(TurnInfoFileName(GameData(*copy), copy->last)), fs::path(PlanetInfoFileName(GameData(*copy)))};
  };
  untimed.beforeTask = [&] {
    t = GameData(*copy);
    t.LastTurn = copy->last;
    t.CurrentTurn = copy->last - 1;
    loader.LoadTurn(t, 0, nullptr, false);
  };
  size_t lines = 0;
  ombench::TimeAgainstReference(
      state,
      [&] {
        loader.LoadTurn(t, 1, nullptr, false);
        benchmark::DoNotOptimize(t.Planets.data());
      },
      [&] { lines = ReadAndCountLines(files); }, untimed);
  benchmark::DoNotOptimize(lines);
  if (t.CurrentTurn != g->last || t.Planets.empty()) state.SkipWithError("the newest turn was not read");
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
  if (!Fresh) EnsureInformationFiles(*g);
  std::vector<const Game*> copies;
  for (int k = 0; k < kCopies; ++k) copies.push_back(CopyOf(*g, k));
  int pair = 0;
  const Game* copy = copies[0];
  std::vector<fs::path> files;
  bool ok = true;
  size_t lines = 0;
  ombench::Untimed untimed;
  untimed.beforePair = [&] {
    copy = copies[static_cast<size_t>(pair++ % kCopies)];
    files = Reports(*copy);
    if (!Fresh) {
      EnsureInformationFiles(*copy);
      files.clear();
      for (const auto& e : fs::directory_iterator(copy->folder)) files.push_back(e.path());
    }
  };
  if (Fresh) untimed.beforeTask = [&] { RemoveInformationFiles(*copy); };
  ombench::TimeAgainstReference(
      state,
      [&] {
        TurnData t = GameData(*copy);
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
