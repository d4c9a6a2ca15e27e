// The move checker and the arrival times: 500 orders against the newest turn
// of generated 16-turn GalaxyNG games of 25, 100 and 200 races and of the big
// sample game, in raw and in natural display, each beside one pass over the
// move's raw lines splitting them into words (the least a check must do, at
// the fastest of eight places of its code);
// and 1000 order lines of every kind against a turn of 30 races and about
// 1000 planets.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <string_view>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "ArrivalTimes.h"
#include "BenchTiming.h"
#include "GameGenerator.h"
#include "Move.h"
#include "MoveChecker.h"
#include "ReportReader.h"
#include "TextRoutines.h"

namespace {

// The own race's view of the last turn of a game generated with these options.
void ReadGeneratedTurn(om::gamegen::GeneratorOptions o, om::TurnData& t) {
  std::string templ = (std::filesystem::temp_directory_path() / "orrimap-checker-bench-XXXXXX").string();
  if (!::mkdtemp(templ.data())) return;
  o.outputFolder = templ;
  std::string error;
  if (om::gamegen::GenerateGame(o, error)) {
    t.GameType = om::GameTypeUnknown;
    t.TurnDirectory = templ + "/";
    t.ReportName = o.reportName;
    t.ReportExt = o.extension;
    t.CurrentTurn = o.turns;
    om::ReadTurnReport(t, 0, false);
  }
  std::error_code ec;
  std::filesystem::remove_all(templ, ec);
}

// The newest turn of a 16-turn GalaxyNG game of Races races with 17 planets
// each, or for 0 of the big sample game's race with the biggest newest
// report (read once per size).
om::TurnData& GameTurn(int races) {
  static std::map<int, om::TurnData> turns;
  auto [it, fresh] = turns.try_emplace(races);
  if (!fresh) return it->second;
  if (races > 0) {
    ReadGeneratedTurn(om::gamegen::LargeGameOptions(races), it->second);
    return it->second;
  }
  namespace fs = std::filesystem;
  const fs::path big = fs::path(ORRIMAP_SAMPLES_DIR) / "galaxyng" / "big";
  if (!fs::is_directory(big)) return it->second;
  uintmax_t best = 0;
  std::string bestName;
  int bestTurn = 0;
  for (const auto& race : fs::directory_iterator(big)) {
    if (!race.is_directory()) continue;
    const std::string name = race.path().filename().string();
    int last = -1;
    while (fs::exists(race.path() / (name + std::to_string(last + 1) + ".txt"))) ++last;
    if (last < 0) continue;
    const uintmax_t size = fs::file_size(race.path() / (name + std::to_string(last) + ".txt"));
    if (size > best) best = size, bestName = name, bestTurn = last;
  }
  if (bestName.empty()) return it->second;
  om::TurnData& t = it->second;
  t.GameType = om::GameTypeUnknown;
  t.TurnDirectory = (big / bestName).string() + "/";
  t.ReportName = bestName;
  t.ReportExt = ".txt";
  t.CurrentTurn = bestTurn;
  om::ReadTurnReport(t, 0, false);
  return t;
}

// 30 races, about 1000 planets, turn 12 (read once).
om::TurnData& BigTurn() {
  static om::TurnData t;
  static bool read = false;
  if (!read) {
    read = true;
    om::gamegen::GeneratorOptions o;
    o.races = 30;
    o.planetsPerRace = 34;
    o.turns = 12;
    ReadGeneratedTurn(o, t);
  }
  return t;
}

// Orders for the turn's own groups, fleets and planets, with a message block
// now and then.
// First: where in the lists of groups, fleets and planets the orders begin,
// so that each first gives another move.
om::Move BigMove(om::TurnData& t, int count = 1000, size_t first = 0) {
  om::Move m;
  m.natural = false;
  m.lines.push_back("#GALAXY Big " + t.OwnRaceName + " pw");
  const om::racegroupselement* own = om::FindOwnGroups(t);
  std::vector<std::string> groups, fleets, ownPlanets, planets;
  if (own)
    for (const auto& g : own->groups) groups.push_back(std::to_string(static_cast<int>(g.number)));
  for (const auto& f : t.Fleets) fleets.push_back(f.name);
  for (const auto& p : t.Planets) {
    planets.push_back(p.name);
    if (p.kind == om::KindOwn) ownPlanets.push_back(p.name);
  }
  if (groups.empty()) groups.push_back("1");
  if (fleets.empty()) fleets.push_back("Fleet1");
  if (ownPlanets.empty()) ownPlanets.push_back(planets.empty() ? "Home" : planets.front());
  if (planets.empty()) planets.push_back("Home");
  int orders = 0;
  for (size_t k = first; orders < count; ++k) {
    const std::string& g = groups[k % groups.size()];
    const std::string& p = planets[(k * 7) % planets.size()];
    const std::string& own = ownPlanets[k % ownPlanets.size()];
    const std::string& f = fleets[k % fleets.size()];
    switch (k % 10) {
      case 0: m.lines.push_back("S " + g + " " + p); break;
      case 1: m.lines.push_back("L " + g + " COL 1"); break;
      case 2: m.lines.push_back("S MAX " + p); break;
      case 3: m.lines.push_back("S " + f + " " + p); break;
      case 4: m.lines.push_back("P " + own + " CAP"); break;
      case 5: m.lines.push_back("J " + g + " " + f); break;
      case 6: m.lines.push_back("U " + g); break;
      case 7: m.lines.push_back("B " + g + " 1"); break;
      case 8: m.lines.push_back("T " + f + " Renamed" + std::to_string(k)); break;
      case 9: m.lines.push_back("L " + g + " MAT"); break;
    }
    ++orders;
    if (k % 50 == 49) {
      m.lines.push_back("@ " + t.Races[k % t.Races.size()].name);
      m.lines.push_back("S " + g + " " + p + " is no order here");
      m.lines.push_back("@");
    }
  }
  m.lines.push_back("#END");
  return m;
}

// The reference: one pass over the raw lines, each split into its words.
[[gnu::always_inline]] inline size_t WordPassBody(const std::vector<std::string>& lines) {
  size_t words = 0, letters = 0;
  for (const std::string& line : lines) {
    const char* p = line.data();
    const char* const end = p + line.size();
    while (p < end) {
      while (p < end && om::IsBlank(*p)) ++p;
      const char* const start = p;
      while (p < end && !om::IsBlank(*p)) ++p;
      if (p > start) ++words, letters += static_cast<size_t>(p - start);
    }
  }
  return words + letters;
}

// How fast a small loop runs depends on where its code lies, and that moves
// whenever the code around it changes (by a third here). So the pass is kept
// in eight places, 8 bytes apart from a cache line's start, and the benchmark
// takes the fastest of them: the limit of the work, whatever the layout.
using WordPassFn = size_t (*)(const std::vector<std::string>&);
#define OM_WORD_PASS_AT(shift)                                                          \
  [[gnu::noinline, gnu::aligned(64), gnu::patchable_function_entry(shift, 0)]] size_t \
  WordPass##shift(const std::vector<std::string>& lines) {                              \
    return WordPassBody(lines);                                                         \
  }
OM_WORD_PASS_AT(0)
OM_WORD_PASS_AT(8)
OM_WORD_PASS_AT(16)
OM_WORD_PASS_AT(24)
OM_WORD_PASS_AT(32)
OM_WORD_PASS_AT(40)
OM_WORD_PASS_AT(48)
OM_WORD_PASS_AT(56)
#undef OM_WORD_PASS_AT

WordPassFn FastestWordPass(const std::vector<std::string>& lines) {
  WordPassFn best = WordPass0;
  double bestSeconds = 0;
  size_t sink = 0;
  for (int round = 0; round < 3; ++round)
    for (WordPassFn pass : {WordPass0, WordPass8, WordPass16, WordPass24, WordPass32, WordPass40, WordPass48, WordPass56}) {
      double seconds = 1e9;
      for (int k = 0; k < 200; ++k) seconds = std::min(seconds, ombench::SecondsOf([&] { sink += pass(lines); }));
      if (round > 0 && (bestSeconds == 0 || seconds < bestSeconds)) best = pass, bestSeconds = seconds;
    }
  benchmark::DoNotOptimize(sink);
  return best;
}

// 500 orders against the newest turn of a game of that many races (0: the
// big sample game), checked as the move editor's Check Move does, in raw
// (second argument 0) or natural display; beside it one pass over the raw
// lines. Each pair checks a move not checked before.
void BM_CheckMoveByRaces(benchmark::State& state) {
  const int races = static_cast<int>(state.range(0));
  om::TurnData& t = GameTurn(races);
  if (t.Races.size() < static_cast<size_t>(races) / 2 || t.Planets.empty()) {
    state.SkipWithError("the game could not be read");
    return;
  }
  const bool natural = state.range(1) != 0;
  size_t pair = 0, findings = 0, allFindings = 0, sink = 0;
  om::Move m;
  std::vector<std::string> raw;
  const WordPassFn wordPass = FastestWordPass(BigMove(t, 500, 1).lines);
  ombench::Untimed untimed;
  untimed.beforePair = [&] {
    m = BigMove(t, 500, 13 * pair++);
    raw = m.lines;
    if (natural) m.ConvertMove(t, false);
  };
  ombench::TimeAgainstReference(
      state,
      [&] {
        findings = om::CheckMove(t, m).size();
        benchmark::DoNotOptimize(findings);
        allFindings += findings;
      },
      [&] { sink += wordPass(raw); }, untimed);
  benchmark::DoNotOptimize(sink);
  state.counters["races"] = static_cast<double>(t.Races.size());
  state.counters["planets"] = static_cast<double>(t.Planets.size());
  state.counters["findings"] = static_cast<double>(allFindings) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CheckMoveByRaces)
    ->ArgsProduct({{0, 25, 100, 200}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void BM_CheckMove(benchmark::State& state) {
  om::TurnData& t = BigTurn();
  if (t.Planets.size() < 900 || t.Races.size() < 30) {
    state.SkipWithError("the generated game could not be read");
    return;
  }
  om::Move m = BigMove(t);
  m.natural = false;
  const bool natural = state.range(0) != 0;
  if (natural) m.ConvertMove(t, false);
  m.autoRecalcETAs = false;  // the check refreshes the comments first
  size_t findings = 0;
  for (auto _ : state) {
    findings = om::CheckMove(t, m).size();
    benchmark::DoNotOptimize(findings);
  }
  state.counters["lines"] = static_cast<double>(m.Count());
  state.counters["planets"] = static_cast<double>(t.Planets.size());
  state.counters["findings"] = static_cast<double>(findings);
}
BENCHMARK(BM_CheckMove)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_RecalcETAs(benchmark::State& state) {
  om::TurnData& t = BigTurn();
  if (t.Planets.size() < 900) {
    state.SkipWithError("the generated game could not be read");
    return;
  }
  om::Move m = BigMove(t);
  for (auto _ : state) {
    om::RecalcETAs(t, m, 1);
    benchmark::DoNotOptimize(m.lines.data());
  }
}
BENCHMARK(BM_RecalcETAs)->Unit(benchmark::kMillisecond);

}  // namespace
