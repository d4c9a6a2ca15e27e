// The move checker and the arrival times: 500 orders against generated
// GalaxyNG games of 25, 100 and 200 races beside one pass over the same words,
// and 1000 order lines of every kind against a turn of 30 races and about
// 1000 planets.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <string_view>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "ArrivalTimes.h"
#include "GameGenerator.h"
#include "Move.h"
#include "MoveChecker.h"
#include "ReportReader.h"
#include "TextRoutines.h"

namespace {

// The own race's view of the last turn of a generated GalaxyNG game with
// Races races of 17 planets each (read once per size).
om::TurnData& GameTurn(int races) {
  static std::map<int, om::TurnData> turns;
  auto [it, fresh] = turns.try_emplace(races);
  om::TurnData& t = it->second;
  if (!fresh) return t;
  std::string templ = (std::filesystem::temp_directory_path() / "orrimap-checker-bench-XXXXXX").string();
  if (!::mkdtemp(templ.data())) return t;
  om::gamegen::GeneratorOptions o;
  o.races = races;
  o.planetsPerRace = 17;
  o.turns = 8;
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
  return t;
}

om::TurnData& BigTurn() {
  static om::TurnData& t = [&]() -> om::TurnData& {
    static om::TurnData big;
    std::string templ = (std::filesystem::temp_directory_path() / "orrimap-checker-bench-XXXXXX").string();
    if (!::mkdtemp(templ.data())) return big;
    om::gamegen::GeneratorOptions o;
    o.races = 30;
    o.planetsPerRace = 34;
    o.turns = 12;
    o.outputFolder = templ;
    std::string error;
    if (om::gamegen::GenerateGame(o, error)) {
      big.GameType = om::GameTypeUnknown;
      big.TurnDirectory = templ + "/";
      big.ReportName = o.reportName;
      big.ReportExt = o.extension;
      big.CurrentTurn = o.turns;
      om::ReadTurnReport(big, 0, false);
    }
    std::error_code ec;
    std::filesystem::remove_all(templ, ec);
    return big;
  }();
  return t;
}

// Orders for the turn's own groups, fleets and planets, with a message block
// now and then.
om::Move BigMove(om::TurnData& t, int count = 1000) {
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
  for (size_t k = 0; orders < count; ++k) {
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

// The reference: one pass over the same words, each word found and hashed.
size_t WordPass(const std::vector<std::string>& lines) {
  size_t sum = 0;
  for (const std::string& line : lines) {
    size_t k = 0;
    while (k < line.size()) {
      while (k < line.size() && om::IsBlank(line[k])) ++k;
      const size_t start = k;
      while (k < line.size() && !om::IsBlank(line[k])) ++k;
      if (k > start) sum += std::hash<std::string_view>{}(std::string_view(line).substr(start, k - start));
    }
  }
  return sum;
}

double ReferenceSeconds(const std::vector<std::string>& lines) {
  size_t sink = 0;
  int runs = 0;
  const auto start = std::chrono::steady_clock::now();
  std::chrono::duration<double> spent{};
  do {
    sink += WordPass(lines);
    ++runs;
    spent = std::chrono::steady_clock::now() - start;
  } while (spent.count() < 0.2);
  benchmark::DoNotOptimize(sink);
  return spent.count() / runs;
}

// 500 orders against games of 25, 100 and 200 races: the check of the raw
// move, beside one pass over the same words (counters: reference time per
// pass and the ratio).
void BM_CheckMoveByRaces(benchmark::State& state) {
  om::TurnData& t = GameTurn(static_cast<int>(state.range(0)));
  if (t.Races.size() < static_cast<size_t>(state.range(0)) / 2 || t.Planets.empty()) {
    state.SkipWithError("the generated game could not be read");
    return;
  }
  const om::Move m = BigMove(t, 500);
  size_t findings = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    findings = om::CheckRawMove(t, m.lines, false).size();
    benchmark::DoNotOptimize(findings);
  }
  const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  const double check = spent.count() / static_cast<double>(state.iterations());
  const double reference = ReferenceSeconds(m.lines);
  state.counters["races"] = static_cast<double>(t.Races.size());
  state.counters["planets"] = static_cast<double>(t.Planets.size());
  state.counters["findings"] = static_cast<double>(findings);
  state.counters["check_us"] = check * 1e6;
  state.counters["reference_us"] = reference * 1e6;
  state.counters["ratio"] = check / reference;
}
BENCHMARK(BM_CheckMoveByRaces)->Arg(25)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_WordPassByRaces(benchmark::State& state) {
  om::TurnData& t = GameTurn(static_cast<int>(state.range(0)));
  const om::Move m = BigMove(t, 500);
  for (auto _ : state) benchmark::DoNotOptimize(WordPass(m.lines));
}
BENCHMARK(BM_WordPassByRaces)->Arg(25)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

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
