// The move editor's bulk tools on a big game: 30 races, 1000 planets, the own
// race with 100 planets and 400 cargo groups. The transport planner plans
// every listed group for every planet that needs development; the scan area
// covers the whole map.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "ScanArea.h"
#include "SendFromPlanet.h"
#include "TransportPlanner.h"

namespace {

// A small linear congruential generator with a fixed seed gives the same game on every run. Next
// drops the low 8 bits, so its values stay below 2^24.
class Lcg {
 public:
  explicit Lcg(uint32_t seed) : s_(seed) {}
  // Scales a value in [0, 1), taken in steps of one millionth, into [lo, hi). For example,
  // Uniform(0, 400) with Next() % 1000000 = 500000 gives 200.
  double Uniform(double lo, double hi) { return lo + (hi - lo) * (Next() % 1000000) / 1000000.0; }
  // n must be positive, since it is the divisor of the remainder.
  int Below(int n) { return static_cast<int>(Next() % static_cast<uint32_t>(n)); }

 private:
  uint32_t Next() {
    s_ = s_ * 1664525u + 1013904223u;
    return s_ >> 8;
  }
  uint32_t s_;
};

// The first ownPlanets planets belong to Race0. Population is drawn no larger than size, and
// industry no larger than population.
om::TurnData BigTurn(int races, int planets, int ownPlanets, int groups) {
  Lcg r(11);
  om::TurnData t;
  t.OwnRaceName = "Race0";
  for (int i = 0; i < races; ++i) {
    om::raceelement race;
    race.name = "Race" + std::to_string(i);
    t.Races.push_back(race);
  }
  const double galaxy = 400;
  for (int i = 0; i < planets; ++i) {
    om::planetelement p;
    p.name = "Planet" + std::to_string(i);
    // Every third planet also has an id, "#" followed by its index.
    if (i % 3 == 0) p.id = "#" + std::to_string(i);
    p.x = r.Uniform(0, galaxy);
    p.y = r.Uniform(0, galaxy);
    p.size = r.Uniform(100, 2500);
    p.population = r.Uniform(0, p.size);
    p.industry = r.Uniform(0, p.population);
    p.resources = r.Uniform(0.1, 10);
    p.col = r.Uniform(0, 200);
    p.cap = r.Uniform(0, 100);
    p.mat = r.Uniform(0, 100);
    p.producing = "Capital";
    // Below(races - 1) gives 0 to races - 2, so other planets go to Race1 through Race(races - 1)
    // and never to Race0; races must be at least 2.
    p.owner = i < ownPlanets ? "Race0" : "Race" + std::to_string(1 + r.Below(races - 1));
    t.Planets.push_back(p);
  }
  om::racegroupselement own;
  own.race = "Race0";
  static const char* const cargo[] = {"", "COL", "CAP", "MAT"};
  for (int i = 0; i < groups; ++i) {
    om::groupelement g;
    g.number = i + 1;
    g.ships = 1 + r.Below(5);
    g.shipType = "Hauler";
    // Groups are placed only at own planets, so ownPlanets must be at least 1 and no more than
    // planets.
    g.location = t.Planets[static_cast<size_t>(r.Below(ownPlanets))].name;
    g.drive = r.Uniform(2, 20);
    g.cargo = r.Uniform(2, 20);
    g.driveTech = r.Uniform(1, 3);
    g.cargoTech = r.Uniform(1, 3);
    // Each of the four choices is equally likely, so about a quarter of the groups carry nothing.
    // Only loaded groups get a quantity, between 0 and their ship capacity.
    g.cargoType = cargo[r.Below(4)];
    if (!g.cargoType.empty()) g.quantity = r.Uniform(0, om::ShipCapacity(g.cargo, g.cargoTech));
    own.groups.push_back(g);
  }
  t.GroupsByRace.push_back(own);
  return t;
}

// Built once, this holds the game and a planner input that lists the first column of every
// transporter row and of every planet-to-develop row. This makes the planner plan all of them.
struct Big {
  om::TurnData turn = BigTurn(30, 1000, 100, 400);
  om::PlanInput input;
  Big() {
    for (const auto& row : om::TransporterRowsAbove(turn, 1)) input.transporterIds.push_back(row[0]);
    for (const auto& row : om::PlanetsToDevelop(turn)) input.planetCells.push_back(row[0]);
  }
};

// A function-local static is built on its first call and shared read-only by every benchmark after
// that.
const Big& BigGame() {
  static const Big big;
  return big;
}

om::Move EmptyMove() {
  om::Move m;
  m.NewMove({"Big", "Race0", ""});
  return m;
}

void BM_PlannerRows(benchmark::State& state) {
  const Big& big = BigGame();
  for (auto _ : state) {
    auto transporters = om::TransporterRowsAbove(big.turn, 1);
    auto planets = om::PlanetsToDevelop(big.turn);
    benchmark::DoNotOptimize(transporters.data());
    benchmark::DoNotOptimize(planets.data());
  }
}
BENCHMARK(BM_PlannerRows)->Unit(benchmark::kMillisecond);

void BM_PlannerCalculate(benchmark::State& state) {
  const Big& big = BigGame();
  // A copy, so the number of turns can be set per argument without touching the shared input;
  // 1000000 gives a very long horizon.
  om::PlanInput input = big.input;
  input.turnsText = std::to_string(state.range(0));
  double gain = 0;
  size_t ships = 0;
  for (auto _ : state) {
    // A new planner in each iteration keeps PlannerShips from carrying over; the counters report
    // the last iteration's results.
    om::TransportPlanner planner;
    gain = planner.Calculate(big.turn, input).gain;
    ships = planner.PlannerShips.size();
    benchmark::DoNotOptimize(gain);
  }
  state.counters["ships"] = static_cast<double>(ships);
  state.counters["targets"] = static_cast<double>(input.planetCells.size());
  state.counters["gain"] = gain;
}
BENCHMARK(BM_PlannerCalculate)->Arg(2)->Arg(10)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_PlannerOrders(benchmark::State& state) {
  const Big& big = BigGame();
  om::PlanInput input = big.input;
  input.turnsText = "5";
  int orders = 0;
  for (auto _ : state) {
    om::TransportPlanner planner;
    om::Move m = EmptyMove();
    orders = planner.AddOrders(big.turn, input, m).orders;
    benchmark::DoNotOptimize(m.lines.data());
  }
  state.counters["orders"] = orders;
}
BENCHMARK(BM_PlannerOrders)->Unit(benchmark::kMillisecond);

void BM_ScanWholeMap(benchmark::State& state) {
  // The turn is copied so the change below does not reach the shared game.
  om::TurnData t = BigGame().turn;
  t.GroupsByRace[0].groups[0].ships = 2000;  // one ship for every planet
  int orders = 0;
  for (auto _ : state) {
    om::Move m = EmptyMove();
    orders = om::CreateScanOrders(m, t, {false, "0", "0", "400", "400", "1"}).ordersAdded;
    benchmark::DoNotOptimize(m.lines.data());
  }
  state.counters["orders"] = orders;
}
BENCHMARK(BM_ScanWholeMap)->Unit(benchmark::kMillisecond);

void BM_SendFromPlanet(benchmark::State& state) {
  const om::TurnData& t = BigGame().turn;
  for (auto _ : state) {
    om::Move m = EmptyMove();
    // Planet0 is an own planet, since its index is below 100. Its groups are sent to Planet999,
    // and only the number of groups taken is kept.
    benchmark::DoNotOptimize(om::SendGroupsFromPlanet(m, t, 1, t.Planets[0].name, "Planet999").groupsTaken);
  }
}
// This benchmark is reported in microseconds, unlike the others in this file.
BENCHMARK(BM_SendFromPlanet)->Unit(benchmark::kMicrosecond);

}  // namespace
