#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <tuple>

#include "InformationFiles.h"
#include "OwnerInference.h"
#include "TestPaths.h"
#include "TextRoutines.h"

using namespace om;
namespace fs = std::filesystem;

namespace {

std::string GetFile(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void PutFile(const std::string& name, const std::string& bytes) {
  std::ofstream out(name, std::ios::binary);
  out << bytes;
}

planetelement Planet(double x, double y, int32_t kind, const std::string& owner = "", double size = UnknownValue) {
  planetelement p;
  p.name = std::to_string(static_cast<int>(x)) + "_" + std::to_string(static_cast<int>(y));
  p.x = x;
  p.y = y;
  p.kind = kind;
  p.owner = owner;
  p.size = size;
  return p;
}

raceelement Race(const std::string& name, double planets = 0, double driveTech = 1) {
  raceelement r;
  r.name = name;
  r.planets = planets;
  r.driveTech = driveTech;
  return r;
}

turninfoelement Record(double x, double y, int32_t owner) {
  turninfoelement r;
  r.x = x;
  r.y = y;
  r.owner = owner;
  return r;
}

// The owner code of the record at (x, y); -2 when there is none.
int32_t CodeAt(const TurnData& t, double x, double y) {
  for (const auto& r : t.TurnInfos)
    if (r.x == x && r.y == y) return r.owner;
  return -2;
}

// ------------------------------------------------------------ turn 0

TEST(GameInfo, HomePlanetCountAndSizes) {
  struct Case {
    std::vector<double> ownSizes;
    int32_t presetPerPlayer;
    bool same;
    std::string text;
  };
  const Case cases[] = {
      {{1000, 1000, 1000}, -1, true,
       "Number of homeplanets per player: 3\r\nAll homeplanets have the same size.\r\n"},
      {{1000, 1000, 900}, -1, false,
       "Number of homeplanets per player: 3\r\nNot all homeplanets have the same size.\r\n"},
      {{1000}, -1, true, "Number of homeplanets per player: 1\r\n"},
      {{1000, 500}, 1, false, "Number of homeplanets per player: 1\r\n"},  // a known count is kept
  };
  for (const auto& c : cases) {
    TurnData t;
    t.PlanetsPerPlayer = c.presetPerPlayer;
    t.Planets.push_back(Planet(90, 90, KindOther));
    for (size_t i = 0; i < c.ownSizes.size(); ++i) t.Planets.push_back(Planet(i, 0, KindOwn, "Me", c.ownSizes[i]));
    EXPECT_EQ(PrepareGameInfo(t), c.same);
    EXPECT_EQ(t.GameInfoText, c.text);
    if (c.presetPerPlayer == -1) {
      EXPECT_EQ(t.PlanetsPerPlayer, static_cast<int32_t>(c.ownSizes.size()));
    }
  }
}

class HomePlanets : public ::testing::Test {
 protected:
  void SetUp() override {
    t.OwnRaceName = "Me";
    t.Races = {Race("A"), Race("Me"), Race("B"), Race("C")};
    planetelement own = Planet(0, 0, KindOwn, "Me", 1000);
    own.population = 1000;
    own.industry = 900;
    own.resources = 10;
    t.Planets = {own, Planet(1, 0, KindOwn, "Me", 1000), Planet(2, 0, KindOwn, "Me", 1000)};
    for (int i = 0; i < 9; ++i) t.Planets.push_back(Planet(10 + i, 0, KindOther));
    t.Planets.push_back(Planet(50, 50, KindUninhabited));
  }
  TurnData t;
};

TEST_F(HomePlanets, BlocksInRaceOrderSkippingTheOwnRace) {
  AttributeHomePlanets(t, 3, true);
  ASSERT_EQ(t.TurnInfos.size(), 9u);
  const int32_t expected[] = {0, 0, 0, 2, 2, 2, 3, 3, 3};
  for (size_t i = 0; i < 9; ++i) {
    EXPECT_EQ(t.TurnInfos[i].x, 10.0 + i);
    EXPECT_EQ(t.TurnInfos[i].owner, expected[i]);
    EXPECT_EQ(t.TurnInfos[i].size, 1000);  // the values of the first planet
    EXPECT_EQ(t.TurnInfos[i].industry, 900);
  }
}

TEST_F(HomePlanets, UnequalSizesGiveUnknownValuesAndTheListEndStops) {
  AttributeHomePlanets(t, 4, false);
  // Nine unidentified planets: race A 4, race B 4, race C only the one left.
  // The uninhabited planet after them is nobody's home.
  ASSERT_EQ(t.TurnInfos.size(), 9u);
  EXPECT_EQ(t.TurnInfos[8].x, 18);
  EXPECT_EQ(t.TurnInfos[8].owner, 3);
  for (const auto& r : t.TurnInfos) EXPECT_EQ(r.size, UnknownValue);

  AttributeHomePlanets(t, 0, true);
  EXPECT_TRUE(t.TurnInfos.empty());
  t.Planets.resize(3);  // no unidentified planet
  AttributeHomePlanets(t, 3, true);
  EXPECT_TRUE(t.TurnInfos.empty());
}

TEST_F(HomePlanets, EachRaceTakesItsOwnPlanetCount) {
  struct Case {
    double a, b, c;                 // the players' table's planet counts
    std::vector<int32_t> expected;  // owner codes of the unidentified planets in order
  };
  const Case cases[] = {
      {3, 3, 3, {0, 0, 0, 2, 2, 2, 3, 3, 3}},
      {4, 2, 3, {0, 0, 0, 0, 2, 2, 3, 3, 3}},
      {2, 4, 5, {0, 0, 2, 2, 2, 2, 3, 3, 3}},  // C gets what is left
      {0, 3, 3, {0, 0, 0, 2, 2, 2, 3, 3, 3}},  // no count: the player's own
      {1, 1, 1, {0, 2, 3}},
  };
  for (const auto& c : cases) {
    t.Races[0].planets = c.a;
    t.Races[2].planets = c.b;
    t.Races[3].planets = c.c;
    t.Races[1].planets = 7;  // the own race's count never matters
    AttributeHomePlanets(t, 3, false);
    ASSERT_EQ(t.TurnInfos.size(), c.expected.size()) << c.a << " " << c.b << " " << c.c;
    for (size_t i = 0; i < c.expected.size(); ++i) {
      EXPECT_EQ(t.TurnInfos[i].x, 10.0 + i);
      EXPECT_EQ(t.TurnInfos[i].owner, c.expected[i]) << i;
    }
  }
}

TEST(Clustering, PseudoPlayers) {
  {
    // Two homes 3 apart, twice, far from each other.
    std::vector<turninfoelement> r = {Record(0, 0, 4), Record(50, 50, 2), Record(3, 0, 4), Record(50, 53, 2)};
    EXPECT_TRUE(ClusterPseudoPlayers(r, 2));
    EXPECT_EQ(r[0].owner, 1001);
    EXPECT_EQ(r[2].owner, 1001);
    EXPECT_EQ(r[1].owner, 1002);
    EXPECT_EQ(r[3].owner, 1002);
  }
  {
    // A chain P1-P2-P3 at 5 and P1-P3 at exactly 10: one cluster of three.
    std::vector<turninfoelement> r = {Record(0, 0, 0), Record(5, 0, 0), Record(10, 0, 0)};
    EXPECT_FALSE(ClusterPseudoPlayers(r, 2));
    EXPECT_EQ(r[2].owner, 1001);
  }
  {
    // P1-P3 at 10.01: P3 starts a cluster of its own.
    std::vector<turninfoelement> r = {Record(0, 0, 0), Record(5, 0, 0), Record(10.01, 0, 0)};
    EXPECT_FALSE(ClusterPseudoPlayers(r, 2));
    EXPECT_EQ(r[1].owner, 1001);
    EXPECT_EQ(r[2].owner, 1002);
  }
  {
    // The last record lies within 10 of both seeds: it ends in the later cluster.
    std::vector<turninfoelement> r = {Record(0, 0, 0), Record(15, 0, 0), Record(8, 0, 0)};
    ClusterPseudoPlayers(r, 1);
    EXPECT_EQ(r[2].owner, 1002);
  }
}

// ------------------------------------------------------------ turn k > 0

class Inference : public ::testing::Test {
 protected:
  void SetUp() override {
    t.GameType = GameTypeNG;
    t.OwnRaceName = "Me";
  }
  // Race i had `before` planets and has `after` now.
  void AddRace(const std::string& name, double before, double after, double driveTech) {
    t.Races.push_back(Race(name, after, driveTech));
    t.PreviousRaces.push_back(Race(name, before, driveTech));
  }
  TurnData t;
};

TEST_F(Inference, CarriedRecordsLoseWhatTheReportContradicts) {
  AddRace("Me", 1, 2, 1);
  AddRace("A", 3, 3, 1);
  t.TurnInfos = {Record(1, 1, 1), Record(2, 2, 1), Record(3, 3, 1), Record(4, 4, 1), Record(5, 5, 1)};
  planetinfoelement bombedInfo;
  bombedInfo.x = 1;
  bombedInfo.y = 1;
  bombedInfo.size = 500;
  bombedInfo.population = 400;
  bombedInfo.industry = 300;
  bombedInfo.resources = 2;
  t.PlanetInfos = {bombedInfo};
  bombingelement b;
  b.x = 1;
  b.y = 1;
  t.Bombings = {b};
  t.Planets = {Planet(1, 1, KindOther), Planet(2, 2, KindOwn, "Me", 700), Planet(3, 3, KindUninhabited, "", 300),
               Planet(4, 4, KindOther), Planet(5, 5, KindOther)};
  t.Planets[4].size = 200;
  t.Planets[4].resources = 4;

  EXPECT_TRUE(InferTurnOwners(t));
  EXPECT_EQ(CodeAt(t, 2, 2), -2);  // became the player's own
  EXPECT_EQ(CodeAt(t, 3, 3), -2);  // uninhabited
  EXPECT_EQ(CodeAt(t, 4, 4), 1);   // carried forward
  EXPECT_EQ(CodeAt(t, 5, 5), 1);
  // The bombed planet lost its record, so it is a candidate again; race A did not grow.
  EXPECT_EQ(CodeAt(t, 1, 1), -1);
  EXPECT_EQ(t.PlanetInfos[0].population, UnknownValue);
  EXPECT_EQ(t.PlanetInfos[0].industry, UnknownValue);
  EXPECT_EQ(t.PlanetInfos[0].size, 500);  // size and resources stay known
  EXPECT_EQ(t.PlanetInfos[0].resources, 2);
  // New knowledge from every planet of known size.
  ASSERT_EQ(t.PlanetInfos.size(), 4u);
  EXPECT_EQ(t.PlanetInfos[3].x, 5);
  EXPECT_EQ(t.PlanetInfos[3].resources, 4);
  EXPECT_EQ(t.PlanetInfos[3].population, UnknownValue);
}

TEST_F(Inference, ANewPlanetGoesToTheOneRaceThatGrewAndReachesIt) {
  AddRace("Me", 3, 3, 1);
  AddRace("A", 3, 4, 1);    // grew by one, reach 20
  AddRace("B", 3, 3, 10);   // did not grow
  t.TurnInfos = {Record(0, 0, 1), Record(100, 100, 2)};
  t.Planets = {Planet(0, 0, KindOther), Planet(100, 100, KindOther), Planet(15, 0, KindOther),
               Planet(100, 110, KindOther), Planet(60, 0, KindOther)};
  InferTurnOwners(t);
  EXPECT_EQ(CodeAt(t, 15, 0), 1);     // in A's reach
  EXPECT_EQ(t.Races[1].attributedPlanets, 1);
  EXPECT_EQ(CodeAt(t, 100, 110), -1);  // near B, but B did not grow
  EXPECT_EQ(CodeAt(t, 60, 0), -1);     // beyond A's reach
}

TEST(InferenceReach, MeasuredFromTheNearestRecordOfTheRace) {
  // Race A grew by one (reach 20) and holds planets at (0, 0) and (100, 0);
  // race B, which reaches far but did not grow, holds one at (300, 0).
  struct Case {
    double x, y;
    int32_t code;
  };
  const Case cases[] = {
      {120, 0, 1},     {-20, 0, 1},      // exactly at the reach, either side in x
      {112, 16, 1},    {113, 16, -1},    // 20 and 20.6 away, x well within reach
      {120.01, 0, -1}, {50, 0, -1},      // beyond the reach of every record
      {60, 10, -1},    {300, 10, -1},
  };
  for (const Case& c : cases) {
    TurnData t;
    t.GameType = GameTypeNG;
    t.OwnRaceName = "Me";
    for (const auto& [name, after, drive] : {std::tuple{"Me", 3.0, 1.0}, {"A", 4.0, 1.0}, {"B", 3.0, 50.0}}) {
      t.Races.push_back(Race(name, after, drive));
      t.PreviousRaces.push_back(Race(name, 3, drive));
    }
    t.TurnInfos = {Record(100, 0, 1), Record(300, 0, 2), Record(0, 0, 1)};
    t.Planets = {Planet(100, 0, KindOther), Planet(300, 0, KindOther), Planet(0, 0, KindOther),
                 Planet(c.x, c.y, KindOther)};
    InferTurnOwners(t);
    EXPECT_EQ(CodeAt(t, c.x, c.y), c.code) << c.x << "," << c.y;
  }
}

TEST_F(Inference, TooFewGainedPlanetsForTheCandidatesGiveNone) {
  AddRace("Me", 3, 3, 1);
  AddRace("A", 3, 4, 1);
  t.TurnInfos = {Record(0, 0, 1)};
  t.Planets = {Planet(0, 0, KindOther), Planet(10, 0, KindOther), Planet(0, 10, KindOther)};
  InferTurnOwners(t);
  EXPECT_EQ(CodeAt(t, 10, 0), -1);
  EXPECT_EQ(CodeAt(t, 0, 10), -1);
  EXPECT_EQ(t.Races[1].attributedPlanets, 0);
}

TEST_F(Inference, SharedCandidates) {
  // A grew by 2, B by 1. P1 only A reaches, P2 both reach.
  AddRace("A", 3, 5, 1);
  AddRace("B", 3, 4, 1);
  AddRace("Me", 3, 3, 1);
  t.TurnInfos = {Record(0, 0, 0), Record(30, 0, 1)};
  t.Planets = {Planet(0, 0, KindOther), Planet(30, 0, KindOther), Planet(-10, 0, KindOther), Planet(15, 0, KindOther)};
  InferTurnOwners(t);
  EXPECT_EQ(CodeAt(t, -10, 0), 0);
  EXPECT_EQ(t.Races[0].attributedPlanets, 1);
  EXPECT_EQ(CodeAt(t, 15, 0), -1);  // A still has one to give, so both stay: none

  // Now B has a planet of its own to take first: B's gain is used up and
  // the shared planet goes to A.
  TurnData u = t;
  u.TurnInfos = {Record(0, 0, 0), Record(30, 0, 1)};
  for (auto& r : u.Races) r.attributedPlanets = 0;
  u.Planets.push_back(Planet(45, 0, KindOther));
  InferTurnOwners(u);
  EXPECT_EQ(CodeAt(u, 45, 0), 1);
  EXPECT_EQ(CodeAt(u, -10, 0), 0);
  EXPECT_EQ(CodeAt(u, 15, 0), 0);
}

TEST_F(Inference, VanishedRacesAreRenumbered) {
  // Before: R0 R1 R2 R3 R4; R1 and R3 vanished, recorded as 1 and then 2.
  for (const char* n : {"R0", "R2", "R4"}) AddRace(n, 1, 1, 1);
  t.VanishedRaceIndexes = {1, 2};
  t.TurnInfos = {Record(0, 0, 0), Record(1, 0, 1), Record(2, 0, 2), Record(3, 0, 3), Record(4, 0, 4),
                 Record(5, 0, 1003)};
  for (int i = 0; i < 6; ++i) t.Planets.push_back(Planet(i, 0, KindOther));
  InferTurnOwners(t);
  EXPECT_EQ(CodeAt(t, 0, 0), 0);
  EXPECT_EQ(CodeAt(t, 2, 0), 1);
  EXPECT_EQ(CodeAt(t, 4, 0), 2);
  EXPECT_EQ(CodeAt(t, 5, 0), 1003);  // pseudo players keep their number
  EXPECT_EQ(CodeAt(t, 1, 0), -1);    // the vanished races' planets are open again
  EXPECT_EQ(CodeAt(t, 3, 0), -1);
}

TEST_F(Inference, NamedOwnersWin) {
  AddRace("Me", 1, 1, 1);
  AddRace("A", 1, 1, 1);
  AddRace("B", 1, 1, 1);
  t.TurnInfos = {Record(1, 1, 1)};
  planetelement named = Planet(1, 1, KindOther, "B", 300);
  planetelement fresh = Planet(2, 2, KindOther, "A", 400);
  fresh.population = 40;
  t.Planets = {named, fresh, Planet(3, 3, KindOther, "Stranger")};
  InferTurnOwners(t);
  EXPECT_EQ(CodeAt(t, 1, 1), 2);
  EXPECT_EQ(CodeAt(t, 2, 2), 1);
  EXPECT_EQ(CodeAt(t, 3, 3), -1);
  // The owners the report names are the ones confirmed last: they end the list.
  ASSERT_EQ(t.TurnInfos.size(), 3u);
  EXPECT_EQ(t.TurnInfos[0].x, 3);
  EXPECT_EQ(t.TurnInfos[1].x, 1);
  EXPECT_EQ(t.TurnInfos[2].x, 2);
  EXPECT_EQ(t.TurnInfos[2].population, 40);
}

// What a race's planet count says of the newly seen planets once the changes
// of owner that the report shows are taken out of it. The player "Me" is race
// 0, A and B races 1 and 2, each with a reach of 20; everything stands on the
// x axis. A planet is (x, kind now, owner the report names, kind in the
// previous report or `unseen`); a bombing is (x, bomber, owner).
constexpr int32_t unseen = -9;
struct SeenPlanet {
  double x;
  int32_t kind;
  const char* owner;
  int32_t before;
};
struct SeenCase {
  const char* what;
  std::vector<std::tuple<const char*, double, double>> races;  // name, planets before, planets now
  std::vector<std::pair<double, int32_t>> records;
  std::vector<SeenPlanet> planets;
  std::vector<std::tuple<double, const char*, const char*>> bombings;
  std::vector<std::pair<double, int32_t>> expected;  // x, code (-2: no record)
  int32_t gameType = GameTypeNG;
};

void CheckSeenCases(const std::vector<SeenCase>& cases) {
  for (const SeenCase& c : cases) {
    SCOPED_TRACE(c.what);
    TurnData t;
    t.GameType = c.gameType;
    t.OwnRaceName = "Me";
    for (const auto& [name, before, now] : c.races) {
      t.Races.push_back(Race(name, now));
      t.PreviousRaces.push_back(Race(name, before));
    }
    for (const auto& [x, code] : c.records) t.TurnInfos.push_back(Record(x, 0, code));
    for (const SeenPlanet& p : c.planets) {
      t.Planets.push_back(Planet(p.x, 0, p.kind, p.owner));
      if (p.before != unseen) t.PreviousPlanets.push_back(Planet(p.x, 0, p.before));
    }
    for (const auto& [x, bomber, owner] : c.bombings) {
      bombingelement b;
      b.x = x;
      b.y = 0;
      b.attacker = bomber;
      b.owner = owner;
      t.Bombings.push_back(b);
    }
    InferTurnOwners(t);
    for (const auto& [x, code] : c.expected) EXPECT_EQ(CodeAt(t, x, 0), code) << "at " << x;
  }
}

TEST(SeenChanges, TheChangesOfOwnerTheReportShowsAreNoColonies) {
  const std::vector<std::tuple<const char*, double, double>> steady = {{"Me", 3, 3}, {"A", 3, 3}, {"B", 3, 3}};
  CheckSeenCases({
      {"A lost a planet to the player's bombs and kept its count: the planet it colonised is its",
       steady,
       {{0, 1}, {100, 1}},
       {{0, KindOther, "", KindOther}, {100, KindOwn, "Me", KindOther}, {10, KindOther, "", KindUninhabited}},
       {{100, "Me", "A"}},
       {{10, 1}, {100, -2}}},
      {"B bombed A's planet, which the report shows as B's: A colonised, B did not",
       {{"Me", 3, 3}, {"A", 3, 3}, {"B", 3, 4}},
       {{0, 1}, {30, 2}, {100, 1}},
       {{0, KindOther, "", KindOther},
        {30, KindOther, "", KindOther},
        {100, KindOther, "B", KindOther},
        {10, KindOther, "", KindUninhabited},
        {40, KindOther, "", KindUninhabited}},
       {{100, "B", "A"}},
       {{10, 1}, {40, -1}, {100, 2}}},
      {"a colony the report names used up its owner's gain, not that of the race near it",
       {{"Me", 3, 3}, {"A", 3, 4}, {"B", 3, 4}},
       {{0, 1}, {200, 2}},
       {{0, KindOther, "", KindOther},
        {200, KindOther, "", KindOther},
        {15, KindOther, "B", KindUninhabited},
        {10, KindOther, "", KindUninhabited}},
       {},
       {{15, 2}, {10, 1}}},
      {"an owner only inferred tells nothing: A may have lost the planet any turn before",
       steady,
       {{0, 1}, {100, 1}},
       {{0, KindOther, "", KindOther}, {100, KindOther, "B", KindOther}, {10, KindOther, "", KindUninhabited}},
       {},
       {{10, -1}, {100, 2}}},
  });
}

// GalaxyNG's bombings take the planet for the bomber; the player's own
// bombing table tells him who took his planets.
TEST(SeenChanges, APlanetOfThePlayersBombedIsTheBombers) {
  const std::vector<std::tuple<const char*, double, double>> races = {{"Me", 4, 3}, {"A", 3, 4}, {"B", 3, 3}};
  const std::vector<std::pair<double, int32_t>> records = {{0, 1}};
  const std::vector<SeenPlanet> planets = {
      {0, KindOther, "", KindOther}, {100, KindOther, "", KindOwn}, {10, KindOther, "", KindUninhabited}};
  CheckSeenCases({
      {"the bomber has it, and it took the bomber's gain", races, records, planets, {{100, "A", "Me"}},
       {{100, 1}, {10, -1}}},
      {"Standard Galaxy: what a bombing does to the owner is not known; the planet is a candidate", races,
       records, planets, {{100, "A", "Me"}}, {{100, -1}, {10, 1}}, GameTypeStandard},
      {"another race's planet bombed: its record goes and the planet is a candidate",
       {{"Me", 3, 3}, {"A", 3, 4}, {"B", 3, 2}},
       {{0, 1}, {15, 2}},
       {{0, KindOther, "", KindOther}, {15, KindOther, "", KindOther}},
       {{15, "A", "B"}},
       {{15, 1}}},
  });
}

// The records a turn keeps when the players' table gives each race its count
// of planets: the own race "Me" is race 0, the table's counts are those of
// races 1, 2, ... (the same in the previous table unless `before` says
// otherwise). Every record and every named planet stands on a planet of its
// own, far from the others, that the report shows as another race's; a named
// planet is one whose owner the report names. Records are (x, owner code) in
// list order.
struct CountCase {
  const char* what;
  std::vector<double> planets;
  std::vector<std::pair<double, int32_t>> records;
  std::vector<std::pair<double, int32_t>> named;
  std::vector<std::pair<double, int32_t>> kept;
  std::vector<double> before = {};
};

void CheckCountCases(const std::vector<CountCase>& cases) {
  for (const CountCase& c : cases) {
    SCOPED_TRACE(c.what);
    TurnData t;
    t.GameType = GameTypeNG;
    t.OwnRaceName = "Me";
    t.Races = {Race("Me", 3)};
    t.PreviousRaces = {Race("Me", 3)};
    for (size_t i = 0; i < c.planets.size(); ++i) {
      const std::string name = "R" + std::to_string(i + 1);
      t.Races.push_back(Race(name, c.planets[i]));
      t.PreviousRaces.push_back(Race(name, c.before.empty() ? c.planets[i] : c.before[i]));
    }
    for (const auto& [x, code] : c.records) {
      t.TurnInfos.push_back(Record(x * 100, 0, code));
      t.Planets.push_back(Planet(x * 100, 0, KindOther));
    }
    for (const auto& [x, race] : c.named) {
      auto p = std::find_if(t.Planets.begin(), t.Planets.end(), [&](const planetelement& q) { return q.x == x * 100; });
      if (p == t.Planets.end()) p = t.Planets.insert(t.Planets.end(), Planet(x * 100, 0, KindOther));
      p->owner = "R" + std::to_string(race);
    }
    InferTurnOwners(t);
    std::vector<std::pair<double, int32_t>> kept;
    for (const auto& r : t.TurnInfos) kept.emplace_back(r.x / 100, r.owner);
    EXPECT_EQ(kept, c.kept);
  }
}

TEST(PlanetCounts, ARaceTheTableListsWithNoPlanetsKeepsNoRecord) {
  CheckCountCases({
      {"a dead race's planets are open again, no other record changes",
       {0, 2}, {{1, 1}, {2, 2}, {3, 1}, {4, 2}}, {}, {{2, 2}, {4, 2}}},
      {"the races after it keep their codes", {2, 0, 1}, {{1, 1}, {2, 2}, {3, 3}}, {}, {{1, 1}, {3, 3}}},
      {"a race that lost its last planets this turn", {0}, {{1, 1}, {2, 1}}, {}, {}, {2}},
      {"unknown owners and pseudo players have no count", {0}, {{1, -1}, {2, 1001}, {3, 1}}, {}, {{1, -1}, {2, 1001}}},
  });
}

// Confirmed owners move to the end in their order; where two records share a
// position, the first one, the one the files apply, stays the first.
TEST(PlanetCounts, ConfirmedRecordsMoveToTheEndInTheirOrder) {
  std::vector<turninfoelement> records = {Record(1, 0, 1), Record(2, 0, 2), Record(1, 0, 3), Record(3, 0, 4),
                                          Record(4, 0, 5)};
  PositionSet where;
  where.Add(1, 0);
  where.Add(3, 0);
  ConfirmOwnersAt(records, where);
  std::vector<int32_t> order;
  for (const auto& r : records) order.push_back(r.owner);
  EXPECT_EQ(order, (std::vector<int32_t>{2, 5, 1, 3, 4}));
}

TEST(PlanetCounts, NoRaceKeepsMoreRecordsThanItHasPlanets) {
  CheckCountCases({
      {"as many records as planets: all stay, in their order", {2}, {{1, 1}, {2, 1}}, {}, {{1, 1}, {2, 1}}},
      {"fewer records than planets", {5}, {{1, 1}}, {}, {{1, 1}}},
      {"one too many: the one confirmed longest ago goes", {2}, {{1, 1}, {2, 1}, {3, 1}}, {}, {{2, 1}, {3, 1}}},
      {"each race is counted on its own", {1, 2}, {{1, 1}, {2, 2}, {3, 1}, {4, 2}, {5, 2}}, {},
       {{3, 1}, {4, 2}, {5, 2}}},
      {"a planet the report names is confirmed now: it moves to the end and stays", {2},
       {{1, 1}, {2, 1}, {3, 1}}, {{1, 1}}, {{3, 1}, {1, 1}}},
      {"a named planet without a record", {2}, {{1, 1}, {2, 1}}, {{3, 1}}, {{2, 1}, {3, 1}}},
      {"the named owner takes the planet from the race recorded there", {1, 1}, {{1, 2}, {2, 1}}, {{1, 1}},
       {{1, 1}}},
      {"unknown owners and pseudo players have no count", {1}, {{1, 1003}, {2, -1}, {3, 1}, {4, 1}}, {},
       {{1, 1003}, {2, -1}, {4, 1}}},
      {"a fractional count is cut", {1.5}, {{1, 1}, {2, 1}}, {}, {{2, 1}}},
  });
}

TEST_F(Inference, BlindGalaxyInfersNothing) {
  t.GameType = GameTypeBlind;
  AddRace("Me", 1, 1, 1);
  AddRace("A", 1, 2, 1);
  t.TurnInfos = {Record(0, 0, 1)};
  t.Planets = {Planet(0, 0, KindOther), Planet(5, 0, KindOther, "A")};
  InferTurnOwners(t);
  ASSERT_EQ(t.TurnInfos.size(), 1u);  // carried forward, nothing added
}

TEST_F(Inference, Version31PseudoPlayers) {
  t.GameType = GameTypeNG31;
  AddRace("Me", 2, 2, 1);
  AddRace("A", 2, 2, 1);    // no growth needed in 3.1
  AddRace("B", 2, 2, 2);    // the longest reach: 40 for everyone
  // Pseudo player 1002 = {P0, P2}; pseudo player 1001 = {P1, P3}.
  t.TurnInfos = {Record(0, 0, 1002), Record(100, 0, 1001), Record(5, 0, 1002), Record(105, 0, 1001)};
  // P2 now shows race A (index 1) as its owner; P0 does not.
  t.Planets = {Planet(0, 0, KindOther), Planet(100, 0, KindOther), Planet(5, 0, KindOther, "A"),
               Planet(105, 0, KindOther), Planet(130, 0, KindOther)};
  InferTurnOwners(t);
  // The whole cluster becomes race A, the one found before its named planet too,
  // and pseudo player 1001 (number = A's index) takes over the number 1002.
  EXPECT_EQ(CodeAt(t, 0, 0), 1);
  EXPECT_EQ(CodeAt(t, 5, 0), 1);
  EXPECT_EQ(CodeAt(t, 100, 0), 1002);
  EXPECT_EQ(CodeAt(t, 105, 0), 1002);
  // The new planet is within the common reach of pseudo player 1002 only.
  EXPECT_EQ(CodeAt(t, 130, 0), 1002);
  EXPECT_EQ(t.Races[0].attributedPlanets + t.Races[1].attributedPlanets + t.Races[2].attributedPlanets, 0);
}

// ------------------------------------------------------------ files and the frame

class Host : public InferenceHost {
 public:
  void SetBusy(bool busy) override { busyCalls.push_back(busy); }
  bool AskGameInfo(const std::string& text, int32_t& gameType, bool& version31) override {
    asked = text;
    askedType = gameType;
    if (!answer) return false;
    gameType = answerType;
    version31 = answer31;
    return true;
  }
  void ReportUnusable(int32_t turn) override { unusable.push_back(turn); }

  std::vector<bool> busyCalls;
  std::vector<int32_t> unusable;
  std::string asked;
  int32_t askedType = -9;
  bool answer = false;
  int32_t answerType = GameTypeNG;
  bool answer31 = false;
};

class TurnZero : public ::testing::Test {
 protected:
  void SetUp() override {
    t.TurnDirectory = dir.str();
    t.ReportName = "g";
    t.ReportExt = ".txt";
    t.OwnRaceName = "Me";
    t.GameType = GameTypeNG;
    t.Races = {Race("Me"), Race("A"), Race("B")};
    t.Planets = {Planet(0, 0, KindOwn, "Me", 1000), Planet(3, 0, KindOwn, "Me", 1000)};
    for (double x : {50.0, 53.0, 90.0, 93.0}) t.Planets.push_back(Planet(x, 0, KindOther));
  }
  omtest::TempDir dir;
  TurnData t;
  Host host;
};

TEST_F(TurnZero, WritesTheHomePlanetsAndThePlanetKnowledge) {
  BuildTurnZeroInfo(t, &host);
  EXPECT_EQ(host.askedType, GameTypeNG);
  EXPECT_EQ(host.asked, "Number of homeplanets per player: 2\r\nAll homeplanets have the same size.\r\n");
  EXPECT_EQ(GetFile(dir.str() + "g0.omi"),
            "50.00\t0.00\t1\t1000.00\t-1.00\t-1.00\t-1.00\r\n"
            "53.00\t0.00\t1\t1000.00\t-1.00\t-1.00\t-1.00\r\n"
            "90.00\t0.00\t2\t1000.00\t-1.00\t-1.00\t-1.00\r\n"
            "93.00\t0.00\t2\t1000.00\t-1.00\t-1.00\t-1.00\r\n");
  EXPECT_EQ(GetFile(dir.str() + "planets.omi"),
            "50.00\t0.00\t1000.00\t-1.00\t-1.00\t-1.00\r\n"
            "53.00\t0.00\t1000.00\t-1.00\t-1.00\t-1.00\r\n"
            "90.00\t0.00\t1000.00\t-1.00\t-1.00\t-1.00\r\n"
            "93.00\t0.00\t1000.00\t-1.00\t-1.00\t-1.00\r\n");
}

TEST_F(TurnZero, Version31ClustersIntoPseudoPlayers) {
  host.answer = true;
  host.answer31 = true;
  BuildTurnZeroInfo(t, &host);
  EXPECT_EQ(t.GameType, GameTypeNG31);
  EXPECT_TRUE(t.GalaxyNGVersion31);
  const std::string file = GetFile(dir.str() + "g0.omi");
  EXPECT_NE(file.find("50.00\t0.00\t1001\t"), std::string::npos);
  EXPECT_NE(file.find("93.00\t0.00\t1002\t"), std::string::npos);
}

size_t LineCount(const std::string& text) { return static_cast<size_t>(std::count(text.begin(), text.end(), '\n')); }

TEST_F(TurnZero, FailedClusteringWritesAnEmptyTurnFileButKeepsThePlanets) {
  t.Planets[5].x = 55;  // B's second home lies within 10 of A's: a cluster of three
  host.answer = true;
  host.answer31 = true;
  BuildTurnZeroInfo(t, &host);
  EXPECT_EQ(GetFile(dir.str() + "g0.omi"), "");
  EXPECT_EQ(LineCount(GetFile(dir.str() + "planets.omi")), 4u);
}

TEST_F(TurnZero, BlindGalaxyWritesEmptyFiles) {
  host.answer = true;
  host.answerType = GameTypeBlind;
  PutFile(dir.str() + "planets.omi", "1.00\t1.00\t1.00\t1.00\t1.00\t1.00\r\n");
  BuildTurnZeroInfo(t, &host);
  EXPECT_EQ(t.GameType, GameTypeBlind);
  EXPECT_EQ(GetFile(dir.str() + "g0.omi"), "");
  EXPECT_EQ(GetFile(dir.str() + "planets.omi"), "");
}

TEST_F(TurnZero, TheDialogClosedWithoutOkChangesNothing) {
  t.GalaxyNGVersion31 = true;  // left over from another game
  host.answer = false;
  BuildTurnZeroInfo(t, &host);
  EXPECT_EQ(t.GameType, GameTypeNG);
  EXPECT_FALSE(t.GalaxyNGVersion31);
  EXPECT_EQ(LineCount(GetFile(dir.str() + "g0.omi")), 4u);
}

TEST(TurnStep, CarriesThePreviousFileForward) {
  omtest::TempDir dir;
  TurnData t;
  t.TurnDirectory = dir.str();
  t.ReportName = "g";
  t.ReportExt = ".txt";
  t.GameType = GameTypeNG;
  t.OwnRaceName = "Me";
  t.Races = {Race("Me", 1), Race("A", 2, 1)};
  t.PreviousRaces = {Race("Me", 1), Race("A", 1, 1)};
  t.Planets = {Planet(0, 0, KindOther), Planet(10, 0, KindOther, "", 200)};
  PutFile(dir.str() + "g4.omi", "0.00\t0.00\t1\t-1.00\t-1.00\t-1.00\t-1.00\r\n");
  BuildTurnInfo(t, 5);
  EXPECT_EQ(GetFile(dir.str() + "g5.omi"),
            "0.00\t0.00\t1\t-1.00\t-1.00\t-1.00\t-1.00\r\n"
            "10.00\t0.00\t1\t200.00\t-1.00\t-1.00\t-1.00\r\n");
  // planets.omi was missing: it now holds what this report taught.
  EXPECT_EQ(GetFile(dir.str() + "planets.omi"), "10.00\t0.00\t200.00\t-1.00\t-1.00\t-1.00\r\n");
}

// The order of a turn's file is the order in which the owners were last
// confirmed; a file written before the table's counts were kept to is read
// as it stands, its order taken for that.
TEST(TurnStep, TheFileKeepsWhichOwnerWasConfirmedLast) {
  omtest::TempDir dir;
  TurnData t;
  t.TurnDirectory = dir.str();
  t.ReportName = "g";
  t.ReportExt = ".txt";
  t.GameType = GameTypeNG;
  t.OwnRaceName = "Me";
  t.Races = {Race("Me", 1), Race("A", 3), Race("Dead", 0)};
  t.PreviousRaces = t.Races;
  t.Planets = {Planet(1, 0, KindOther, "A"), Planet(2, 0, KindOther), Planet(3, 0, KindOther),
               Planet(4, 0, KindOther)};
  const std::string unknown = "\t-1.00\t-1.00\t-1.00\t-1.00\r\n";
  PutFile(dir.str() + "g4.omi", "1.00\t0.00\t1" + unknown + "2.00\t0.00\t1" + unknown + "3.00\t0.00\t1" + unknown +
                                    "4.00\t0.00\t2" + unknown);
  BuildTurnInfo(t, 5);
  // The dead race's planet has no owner now; the one the report names is the newest.
  EXPECT_EQ(GetFile(dir.str() + "g5.omi"),
            "2.00\t0.00\t1" + unknown + "3.00\t0.00\t1" + unknown + "1.00\t0.00\t1" + unknown);

  // A turn later A has lost a planet that nobody saw go: the owner confirmed
  // longest ago goes, not the one the report named a turn before. The dead
  // race's old planet was open to the inference; nobody gained it.
  t.PreviousRaces = t.Races;
  t.Races[1].planets = 2;
  t.Planets[0].owner.clear();
  BuildTurnInfo(t, 6);
  EXPECT_EQ(GetFile(dir.str() + "g6.omi"),
            "3.00\t0.00\t1" + unknown + "1.00\t0.00\t1" + unknown + "4.00\t0.00\t-1" + unknown);
}

class FrameHost : public Host {
 public:
  int32_t MapViewWidth() const override { return 350; }
  void SetZoom(TurnData& t, int32_t zoom) override {
    zooms.push_back(zoom);
    t.Zoom = zoom;
  }
  std::vector<int32_t> zooms;
};

class Frame : public ::testing::Test {
 protected:
  void SetUp() override {
    t.TurnDirectory = dir.str();
    t.ReportName = "g";
    t.ReportExt = ".txt";
    t.LastTurn = 2;
    t.GalaxyWidth = 100;
    for (int k = 0; k <= 2; ++k) PutFile(t.ReportFileName(k), "not a turn report\r\n");
  }
  omtest::TempDir dir;
  TurnData t;
  FrameHost host;
};

TEST_F(Frame, UnusableReportsGetNoFileAndZoomAndCursorComeBack) {
  PutFile(dir.str() + "g1.omi", "");
  t.GameOptions.map = false;
  BuildTurnInfoFiles(t, &host);
  EXPECT_EQ(host.unusable, (std::vector<int32_t>{0, 2}));  // turn 1 has its file: not read
  EXPECT_FALSE(fs::exists(dir.str() + "g0.omi"));
  EXPECT_FALSE(fs::exists(dir.str() + "g2.omi"));
  EXPECT_EQ(host.busyCalls, (std::vector<bool>{true, false}));
  ASSERT_FALSE(host.zooms.empty());
  EXPECT_EQ(host.zooms.front(), 3);  // 350 pixels for 100 units
  EXPECT_EQ(t.Zoom, -1);
  EXPECT_TRUE(t.GameOptions.map);  // a new game starts from the default switches
}

TEST_F(Frame, AnErrorStillRestoresZoomAndCursor) {
  fs::remove(t.ReportFileName(2));
  EXPECT_THROW(BuildTurnInfoFiles(t, &host), IoError);
  EXPECT_EQ(t.Zoom, -1);
  EXPECT_EQ(host.busyCalls, (std::vector<bool>{true, false}));
}

TEST_F(Frame, ReportsNamedOmiAreRefused) {
  t.ReportExt = ".OMI";
  for (int k = 0; k <= 2; ++k) PutFile(t.ReportFileName(k), "report\r\n");
  try {
    BuildTurnInfoFiles(t, &host);
    FAIL() << "no error";
  } catch (const IoError& e) {
    EXPECT_NE(std::string(e.what()).find(".omi"), std::string::npos);
  }
  EXPECT_EQ(GetFile(t.ReportFileName(0)), "report\r\n");
}

TEST_F(Frame, AllFilesPresentMeansNothingIsRead) {
  for (int k = 0; k <= 2; ++k) PutFile(TurnInfoFileName(t, k), "");
  fs::remove(t.ReportFileName(1));  // would throw if it were read
  EXPECT_NO_THROW(BuildTurnInfoFiles(t, &host));
  EXPECT_TRUE(host.unusable.empty());
  EXPECT_TRUE(host.zooms.empty());
}

}  // namespace
