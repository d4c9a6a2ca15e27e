// The owner inference and the information files on a big game: 30 races,
// 1200 planets, most of them held by other races.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <random>

#include "InformationFiles.h"
#include "OwnerInference.h"

namespace {

// Builds a fixed synthetic NG turn in dir. The random positions come from a fixed seed, rounded to
// two decimals, so every run sees the same map.
om::TurnData BigTurn(const std::string& dir) {
  om::TurnData t;
  t.TurnDirectory = dir;
  t.ReportName = "big";
  t.ReportExt = ".txt";
  t.GameType = om::GameTypeNG;
  t.OwnRaceName = "Race0";
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> pos(0.0, 800.0);
  for (int i = 0; i < 30; ++i) {
    om::raceelement r;
    r.name = "Race" + std::to_string(i);
    r.driveTech = 1.0 + i % 4;
    r.planets = 40 + i % 3;
    t.Races.push_back(r);
    // Every previous record has 40 planets, while the current counts are 40, 41 or 42 depending on
    // i % 3.
    r.planets = 40;
    t.PreviousRaces.push_back(r);
  }
  for (int i = 0; i < 1200; ++i) {
    om::planetelement p;
    p.name = "P" + std::to_string(i);
    p.x = std::round(pos(rng) * 100) / 100;
    p.y = std::round(pos(rng) * 100) / 100;
    p.size = 100 + i % 900;
    p.resources = 1 + i % 10;
    // Every twelfth planet, starting with P0, is uninhabited; the rest are held by other races.
    p.kind = i % 12 == 0 ? om::KindUninhabited : om::KindOther;
    t.Planets.push_back(p);
    // Two of every three planets get a turn info record at the planet's position. The owner cycles
    // through 1 to 29 and is never 0; for example, i = 5 gives owner 6.
    if (i % 3 != 0) {
      om::turninfoelement rec;
      rec.x = p.x;
      rec.y = p.y;
      rec.owner = 1 + i % 29;
      t.TurnInfos.push_back(rec);
    }
    // Every second planet gets a planet info record carrying its size.
    if (i % 2 == 0) {
      om::planetinfoelement info;
      info.x = p.x;
      info.y = p.y;
      info.size = p.size;
      t.PlanetInfos.push_back(info);
    }
  }
  // There are 300 incoming groups with origins P0, P3 … P897 and destinations P0, P4 … P1196.
  for (int i = 0; i < 300; ++i) {
    om::incomingelement g;
    g.origin = "P" + std::to_string(i * 3);
    g.destination = "P" + std::to_string(i * 4 % 1200);
    t.IncomingGroups.push_back(g);
  }
  return t;
}

// Creates the shared temporary folder if needed and returns it with a trailing slash, the form
// TurnDirectory takes elsewhere.
std::string BenchDir() {
  auto dir = std::filesystem::temp_directory_path() / "orrimap-bench";
  std::filesystem::create_directories(dir);
  return dir.string() + "/";
}

void BM_InferTurnOwners(benchmark::State& state) {
  const om::TurnData model = BigTurn(BenchDir());
  for (auto _ : state) {
    // Each iteration infers on a fresh copy of the model, so every run starts from the same
    // records; the copy is part of the timed work.
    om::TurnData t = model;
    benchmark::DoNotOptimize(om::InferTurnOwners(t));
  }
}
BENCHMARK(BM_InferTurnOwners)->Unit(benchmark::kMillisecond);

void BM_ReadTurnInfoFileApply(benchmark::State& state) {
  om::TurnData t = BigTurn(BenchDir());
  // The file is written once; each iteration reads the same file back into t and applies it.
  om::WriteTurnInfoFile(t, 1);
  for (auto _ : state) {
    om::ReadTurnInfoFile(t, 1, true, true);
    benchmark::DoNotOptimize(t.TurnInfos.size());
  }
}
BENCHMARK(BM_ReadTurnInfoFileApply)->Unit(benchmark::kMillisecond);

void BM_PlanetInfoFile(benchmark::State& state) {
  om::TurnData t = BigTurn(BenchDir());
  // Written once here; each iteration reads the file back and then updates it.
  om::WritePlanetInfoFile(t);
  for (auto _ : state) {
    om::ReadPlanetInfoFile(t, true);
    om::UpdatePlanetInfoFile(t);
    benchmark::DoNotOptimize(t.PlanetInfos.size());
  }
}
BENCHMARK(BM_PlanetInfoFile)->Unit(benchmark::kMillisecond);

// The whole build on the big sample game (25 races, 16 turns), when it is there.
void BM_BuildBigSampleGame(benchmark::State& state) {
#ifdef ORRIMAP_SAMPLES_DIR
  const std::filesystem::path source = std::filesystem::path(ORRIMAP_SAMPLES_DIR) / "galaxyng" / "big" / "Llort";
  // Skips the benchmark when the first report of the sample game is not present.
  if (!std::filesystem::exists(source / "Llort0.txt")) {
    state.SkipWithError("no sample games");
    return;
  }
  // A fresh private folder keeps the copied reports and the build's files apart from the sample
  // game.
  const auto dir = std::filesystem::temp_directory_path() / "orrimap-bench-big";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  int32_t last = -1;
  // Copies Llort0.txt, Llort1.txt and so on until the first missing number; last ends as the
  // highest turn copied.
  while (std::filesystem::exists(source / ("Llort" + std::to_string(last + 1) + ".txt"))) {
    ++last;
    const std::string file = "Llort" + std::to_string(last) + ".txt";
    std::filesystem::copy_file(source / file, dir / file);
  }
  for (auto _ : state) {
    state.PauseTiming();
    // Outside the timing, removes any .omi files left in the folder, so every timed build starts
    // from the copied reports alone.
    for (const auto& e : std::filesystem::directory_iterator(dir))
      if (e.path().extension() == ".omi") std::filesystem::remove(e.path());
    om::TurnData t;
    t.TurnDirectory = dir.string() + "/";
    t.ReportName = "Llort";
    t.ReportExt = ".txt";
    t.LastTurn = last;
    t.CurrentTurn = last;
    t.GameType = om::GameTypeUnknown;
    state.ResumeTiming();
    om::BuildTurnInfoFiles(t);
    benchmark::DoNotOptimize(t.TurnInfos.size());
  }
  // The folder is removed only after every iteration has run.
  std::filesystem::remove_all(dir);
#else
  state.SkipWithError("no sample games");
#endif
}
// The library runs the whole build exactly three times.
BENCHMARK(BM_BuildBigSampleGame)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
