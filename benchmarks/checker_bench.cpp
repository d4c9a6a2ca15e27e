// The move checker and the arrival times on a big move: 1000 order lines of
// every kind against a generated turn of 30 races and about 1000 planets.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "ArrivalTimes.h"
#include "GameGenerator.h"
#include "Move.h"
#include "MoveChecker.h"
#include "ReportReader.h"

namespace {

// The own race's view of turn 12 of a generated game (read once).
om::TurnData& BigTurn() {
  static om::TurnData t;
  static bool read = false;
  if (read) return t;
  read = true;
  std::string templ = (std::filesystem::temp_directory_path() / "orrimap-checker-bench-XXXXXX").string();
  if (!::mkdtemp(templ.data())) return t;
  om::gamegen::GeneratorOptions o;
  o.races = 30;
  o.planetsPerRace = 34;
  o.turns = 12;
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

// 1000 orders for the turn's own groups, fleets and planets, with a message
// block now and then.
om::Move BigMove(om::TurnData& t) {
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
  for (size_t k = 0; orders < 1000; ++k) {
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
