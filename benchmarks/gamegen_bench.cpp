// Time to generate games: the demo game and the big game used by the other benchmarks.
#include <benchmark/benchmark.h>

#include <string>

#include "GameGenerator.h"

namespace {

// Accepts every report by returning true and keeps only a running total of the text's bytes, so
// generation is timed without holding on to any report.
class CountingSink : public om::gamegen::ReportSink {
 public:
  bool Report(int, const std::string& text, std::string&) override {
    bytes += text.size();
    return true;
  }
  size_t bytes = 0;
};

void Generate(benchmark::State& state, int races, int planets, int turns) {
  om::gamegen::GeneratorOptions o;
  o.races = races;
  o.planetsPerRace = planets;
  o.turns = turns;
  size_t bytes = 0;
  // A fresh sink in each iteration makes bytes the size of one game's reports rather than a sum
  // over iterations; the last iteration's count is the one reported.
  for (auto _ : state) {
    CountingSink sink;
    std::string error;
    if (!om::gamegen::GenerateReports(o, sink, error)) state.SkipWithError(error.c_str());
    bytes = sink.bytes;
  }
  state.counters["report bytes"] = static_cast<double>(bytes);
}

void BM_DemoGame(benchmark::State& state) { Generate(state, 6, 8, 10); }
void BM_BigGame(benchmark::State& state) { Generate(state, 30, 34, 100); }

BENCHMARK(BM_DemoGame)->Unit(benchmark::kMillisecond);
// Runs the big game exactly once instead of letting the library choose how many iterations to
// time.
BENCHMARK(BM_BigGame)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
