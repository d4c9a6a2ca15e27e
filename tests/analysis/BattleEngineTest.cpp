#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "BattleEngine.h"
#include "Numbers.h"

using namespace om;

namespace {

// A grid row: "No.", "Ship type", drive, attacks, weapons, shields, cargo,
// quantity and the four technologies (empty texts where not given).
BattleRow Row(std::string no, std::string type, std::string drive, std::string attacks, std::string weapons,
              std::string shields, std::string cargo = "", std::string quantity = "", std::string driveTech = "",
              std::string weaponTech = "", std::string shieldTech = "", std::string cargoTech = "") {
  return {no, type, drive, attacks, weapons, shields, cargo, quantity, driveTech, weaponTech, shieldTech, cargoTech};
}

SimShip Ship(double drive, double attacks, double weapons, double shields, double cargo = 0, double quantity = 0,
             double weaponsTech = 1, double shieldsTech = 1, double cargoTech = 1) {
  SimShip s;
  s.drive = drive;
  s.attacks = attacks;
  s.weapons = weapons;
  s.shields = shields;
  s.cargo = cargo;
  s.quantity = quantity;
  s.weaponsTech = weaponsTech;
  s.shieldsTech = shieldsTech;
  s.cargoTech = cargoTech;
  return s;
}

int CountOf(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

// The log of one battle between the two sides, fought with a fresh generator.
std::string LogOf(const BattleSides& sides, BattleOutcome* outcome = nullptr, uint32_t seed = 0) {
  BattleRandom random(seed);
  std::string log;
  const BattleOutcome o = FightBattle(BuildBattleSetup(sides), random, &log);
  if (outcome) *outcome = o;
  return log;
}

}  // namespace

TEST(BattleEngine, DefenceStrengthOfShips) {
  struct Case {
    const char* what;
    SimShip ship;
    double defence;
  };
  const Case cases[] = {
      {"drive 1, one attack of 1, shields 1: mass 3", Ship(1, 1, 1, 1), 2.1544346900638764},
      {"fighter 4 1 2 1 0 (the report's Def 1.62)", Ship(4, 1, 2, 1), 1.624330521653541},
      {"gunship 8 3 2 4 0: more attacks add half a weapon each", Ship(8, 3, 2, 4), 4.932424148734184},
      {"weapons without attacks weigh nothing", Ship(1, 0, 5, 1), 2.466212074367092},
      {"cargo carried weighs quantity / cargo tech", Ship(2, 0, 0, 1, 1, 2, 1, 1, 2), 1.8171205928591232},
      {"shields tech multiplies", Ship(1, 1, 1, 1, 0, 0, 1, 2), 2 * 2.1544346900638764},
      {"a cargo tech of 0 counts as 1", Ship(2, 0, 0, 1, 1, 1, 1, 1, 0), 1.8171205928591232},
      {"no shields", Ship(5, 1, 3, 0), 0.0},
      {"negative shields count as none", Ship(5, 1, 3, -2), 0.0},
      {"a mass of 0 or less has no defence", Ship(-10, 0, 0, 1), 0.0},
  };
  for (const Case& c : cases) EXPECT_NEAR(DefenceStrength(c.ship), c.defence, 1e-9) << c.what;
  EXPECT_EQ(FormatFixed(DefenceStrength(Ship(1, 1, 1, 1)), 0, 4), "2.1544");
}

TEST(BattleEngine, KillingDrawsAndCanEverHit) {
  struct Case {
    const char* what;
    SimShip shooter;
    SimShip target;
    int32_t draws;
    bool canHit;
  };
  const Case cases[] = {
      {"equal 1/1/1/1 ships: ratio 0.4642, R up to -5537", Ship(1, 1, 1, 1), Ship(1, 1, 1, 1), 4464, true},
      {"weapons 2 at a fighter: ratio 1.2313", Ship(1, 1, 2, 0), Ship(4, 1, 2, 1), 11501, true},
      {"fighter at a gunship: ratio 0.4055", Ship(4, 1, 2, 1), Ship(8, 3, 2, 4), 3489, true},
      {"weapons tech raises the ratio to 4.64: always", Ship(1, 1, 1, 0, 0, 0, 10), Ship(1, 1, 1, 1), 20000, true},
      {"ratio 0.232: never", Ship(1, 1, 0.5, 0), Ship(1, 1, 1, 1), 0, false},
      {"unshielded target: destroyed without a draw", Ship(1, 1, 0.01, 0), Ship(3, 0, 0, 0), -1, true},
      {"no attacks: never, no draw", Ship(1, 0, 9, 0), Ship(1, 0, 0, 0), 0, false},
      {"attacks below 1 never fire", Ship(1, 0.5, 9, 0), Ship(1, 0, 0, 0), 0, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KillingDraws(c.shooter, c.target), c.draws) << c.what;
    EXPECT_EQ(CanEverHit(c.shooter, c.target), c.canHit) << c.what;
  }
}

TEST(BattleEngine, CanEverHitNeedsARatioAbove0251) {
  // Ratio 0.2505: 15 of the draws would destroy (down to the threshold 0.25),
  // but the battle treats such a pair as one that can never hit.
  const SimShip target = Ship(1, 1, 1, 1);
  const double d = DefenceStrength(target);
  EXPECT_GT(KillingDraws(Ship(1, 1, 0.2505 * d, 0), target), 0);
  EXPECT_FALSE(CanEverHit(Ship(1, 1, 0.2505 * d, 0), target));
  EXPECT_TRUE(CanEverHit(Ship(1, 1, 0.2515 * d, 0), target));
}

TEST(BattleEngine, ShotKillsDrawsOnceAndAgreesWithKillingDraws) {
  const std::pair<SimShip, SimShip> pairs[] = {
      {Ship(1, 1, 1, 1), Ship(1, 1, 1, 1)},
      {Ship(4, 1, 2, 1), Ship(8, 3, 2, 4)},
      {Ship(1, 1, 2, 0), Ship(4, 1, 2, 1, 0, 0, 1, 1.3)},
  };
  for (const auto& [a, b] : pairs) {
    const int32_t k = KillingDraws(a, b);
    BattleRandom shots(7), draws(7);
    int kills = 0;
    for (int i = 0; i < 5000; ++i) {
      const bool killed = ShotKills(a, b, shots);
      ASSERT_EQ(killed, static_cast<int32_t>(draws.Next(20000)) < k);
      kills += killed;
    }
    EXPECT_EQ(shots.State(), draws.State());
    EXPECT_NEAR(kills / 5000.0, k / 20000.0, 0.03);
  }
  // No draw when the outcome is sure.
  BattleRandom random(5);
  EXPECT_TRUE(ShotKills(Ship(1, 1, 1, 0), Ship(1, 0, 0, 0), random));
  EXPECT_FALSE(ShotKills(Ship(1, 0, 1, 0), Ship(1, 0, 0, 1), random));
  EXPECT_EQ(random.State(), 5u);
}

TEST(BattleEngine, RandomSequenceFromStateZero) {
  BattleRandom random;
  std::vector<uint32_t> got;
  for (int i = 0; i < 5; ++i) got.push_back(random.Next(20000));
  EXPECT_EQ(got, (std::vector<uint32_t>{0, 627, 17220, 4051, 5458}));
  BattleRandom one(123);
  for (int i = 0; i < 1000; ++i) EXPECT_EQ(one.Next(1), 0u);
}

TEST(BattleEngine, SetupFromGridCells) {
  BattleSides sides;
  sides.aggressor = {Row("3", "Fighter", "4", "1", "2", "1"),
                     Row("", "Skipped", "1", "1", "1", "1"),
                     Row("2x", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "1e", "", "  1.50", "", "", "", "", "abc", "", "")};
  sides.defender = {Row("0", "None", "1", "1", "1", "1"), Row("-4", "Negative", "1", "", "", "")};
  const BattleSetup s = BuildBattleSetup(sides);
  ASSERT_TRUE(s.error.empty());
  ASSERT_EQ(s.groups.size(), 4u);  // the row with an empty "No." gets no group
  EXPECT_EQ(s.counts, (std::vector<int64_t>{3, 2, 0, 0}));
  EXPECT_EQ(s.totalShips, 5);
  EXPECT_EQ(s.groups[1].shipType, "ABCDEFGHIJKLMNOPQRST");
  EXPECT_EQ(s.groups[1].drive, 0.0);        // "1e" is no number
  EXPECT_EQ(s.groups[1].weapons, 1.5);
  EXPECT_EQ(s.groups[1].weaponsTech, 1.0);  // technologies default to 1
  EXPECT_EQ(s.groups[1].cargoTech, 1.0);
  EXPECT_TRUE(s.groups[0].isAggressor);
  EXPECT_FALSE(s.groups[2].isAggressor);
  EXPECT_EQ(s.groups[3].groupIndex, 3);
  ASSERT_EQ(s.rows.size(), 5u);
  EXPECT_EQ(s.rows[4].number, -4);
}

TEST(BattleEngine, BattlesTooBigToEndAreRefused) {
  BattleSides sides;
  sides.aggressor = {Row("600000", "A", "1", "1", "1", "1")};
  sides.defender = {Row("600000", "B", "1", "1", "1", "1")};
  const BattleSetup s = BuildBattleSetup(sides);
  EXPECT_EQ(s.error, "Too many ships: a battle can have at most 1000000 ships!");
  sides.aggressor = {Row("1", "Big_gun", "1", "2147483647", "1", "1"), Row("1", "Gun", "1", "1", "5", "0")};
  sides.defender = {Row("1", "B", "1", "1", "1", "1")};
  EXPECT_EQ(BuildBattleSetup(sides).error,
            "Too many attacks: the ships of a battle can fire at most 100000000 shots a round!");
  // A gun without weapons fires no shot at all.
  sides.aggressor[0] = Row("1", "Empty_gun", "1", "2147483647", "0", "1");
  EXPECT_EQ(BuildBattleSetup(sides).error, "");
  BattleRun run;
  run.Start(5);
  EXPECT_FALSE(run.FightNextBattle(s));
  EXPECT_TRUE(run.Finished());
  EXPECT_EQ(run.Done(), 0);
}

TEST(BattleEngine, BattlesWithAKnownOutcome) {
  struct Case {
    const char* what;
    BattleSides sides;
    BattleOutcome outcome;
    bool rounds;
  };
  const BattleRow fighter = Row("5", "Fighter", "4", "1", "2", "1");
  const BattleRow freighter = Row("7", "Freighter", "10", "0", "0", "0", "5");
  const BattleRow toothless = Row("9", "Toothless", "1", "3", "0.1", "1");
  const Case cases[] = {
      {"no ships", {}, BattleOutcome::NoSideWon, false},
      {"every No. empty", {{Row("", "A", "1", "1", "1", "1")}, {Row("", "B", "1", "1", "1", "1")}},
       BattleOutcome::NoSideWon, false},
      {"defender alone", {{}, {fighter}}, BattleOutcome::DefenderWon, false},
      {"aggressor alone", {{freighter}, {}}, BattleOutcome::AggressorWon, false},
      {"nobody armed", {{freighter}, {freighter}}, BattleOutcome::NoSideWon, false},
      {"weapons too weak on both sides", {{toothless}, {toothless}}, BattleOutcome::NoSideWon, false},
      {"attacks below 1 fire no shot", {{Row("3", "Half", "1", "0.5", "5", "0")}, {freighter}},
       BattleOutcome::NoSideWon, false},
      // Guns without weapons, or without weapons technology, cannot hurt even a freighter.
      {"weapons 0 cannot hurt", {{Row("3", "Blank", "1", "2", "0", "0")}, {freighter}}, BattleOutcome::NoSideWon,
       false},
      {"weapon tech 0 cannot hurt", {{freighter}, {Row("3", "Blunt", "1", "2", "5", "1", "", "", "", "0")}},
       BattleOutcome::NoSideWon, false},
      {"unhurting guns on both sides",
       {{Row("2", "Blank", "1", "4", "0", "0")}, {Row("2", "Blunt", "1", "4", "3", "0", "", "", "", "0")}},
       BattleOutcome::NoSideWon, false},
      {"armed aggressor against freighters", {{fighter}, {freighter}}, BattleOutcome::AggressorWon, true},
      {"armed defender against freighters", {{freighter}, {fighter}}, BattleOutcome::DefenderWon, true},
      {"only one side can hurt the other", {{toothless}, {fighter}}, BattleOutcome::DefenderWon, true},
  };
  for (const Case& c : cases) {
    const BattleSetup setup = BuildBattleSetup(c.sides);
    for (uint32_t seed : {0u, 1u, 99u}) {
      BattleOutcome outcome;
      const std::string log = LogOf(c.sides, &outcome, seed);
      EXPECT_EQ(outcome, c.outcome) << c.what;
      EXPECT_EQ(log.find("Round 1:") != std::string::npos, c.rounds) << c.what;
    }
  }
}

TEST(BattleEngine, LogOfASmallBattle) {
  // An unshielded target is always destroyed: 2.7 attacks give 2 shots a
  // round, so three freighters need two rounds, the last with one shot.
  BattleSides sides;
  sides.aggressor = {Row("1", "", "1", "2.7", "1", "0")};
  sides.defender = {Row("3", "Freighter", "5", "0", "0", "0")};
  BattleOutcome outcome;
  EXPECT_EQ(LogOf(sides, &outcome),
            "Round 1:\r\n"
            "   Aggressors ship of type <no name given> shoots at Defenders ship of type Freighter: Ship destroyed!\r\n"
            "   Aggressors ship of type <no name given> shoots at Defenders ship of type Freighter: Ship destroyed!\r\n"
            "Round 2:\r\n"
            "   Aggressors ship of type <no name given> shoots at Defenders ship of type Freighter: Ship destroyed!\r\n"
            "\r\nAggressor won the battle.\r\n"
            "\r\nRemaining aggressor ships:\r\n"
            "   1 of 1 ships of type <no name given>\r\n");
  EXPECT_EQ(outcome, BattleOutcome::AggressorWon);
}

TEST(BattleEngine, LogOfABattleThatCannotStart) {
  BattleSides sides;
  sides.aggressor = {Row("2", "Cruiser", "1", "0", "0", "1"), Row("3", "cruiser", "1", "0", "0", "1"),
                     Row("4", "Cruiser", "1", "0", "0", "1"),
                     Row("1", "A_very_long_type_name_indeed", "1", "0", "0", "1")};
  sides.defender = {Row("5", "Cruiser", "1", "0", "0", "1"), Row("", "Cruiser", "1", "0", "0", "1"),
                    Row("0", "Ghost", "1", "0", "0", "1")};
  EXPECT_EQ(LogOf(sides),
            "\r\nNo side won the battle.\r\n"
            "\r\nRemaining aggressor ships:\r\n"
            "   6 of 6 ships of type Cruiser\r\n"
            "   1 of 1 ships of type A_very_long_type_nam\r\n"
            "\r\nRemaining defender ships:\r\n"
            "   5 of 5 ships of type Cruiser\r\n");
}

TEST(BattleEngine, RemainingShipsCountSurvivors) {
  // Fighters against freighters: every battle ends with all freighters gone
  // and the fighters untouched.
  BattleSides sides;
  sides.aggressor = {Row("4", "Fighter", "4", "1", "2", "1")};
  sides.defender = {Row("10", "Freighter", "10", "0", "0", "0", "5"), Row("6", "Freighter", "1", "0", "0", "0")};
  const std::string log = LogOf(sides);
  EXPECT_EQ(CountOf(log, "Ship destroyed!"), 16);
  EXPECT_EQ(CountOf(log, "Ship survived!"), 0);
  EXPECT_NE(log.find("Remaining aggressor ships:\r\n   4 of 4 ships of type Fighter\r\n"), std::string::npos);
  EXPECT_EQ(log.find("Remaining defender"), std::string::npos);

  // Two equal fleets: the losers' ships are gone, the winners' count is
  // what survived of the shots logged.
  sides.aggressor = {Row("20", "Fighter", "4", "1", "2", "1")};
  sides.defender = {Row("20", "Fighter", "4", "1", "2", "1")};
  for (uint32_t seed = 0; seed < 5; ++seed) {
    BattleOutcome outcome;
    const std::string fight = LogOf(sides, &outcome, seed);
    const int destroyed = CountOf(fight, "Ship destroyed!");
    ASSERT_NE(outcome, BattleOutcome::NoSideWon);
    const std::string side = outcome == BattleOutcome::AggressorWon ? "aggressor" : "defender";
    const std::string left = std::to_string(40 - destroyed);
    EXPECT_NE(fight.find("Remaining " + side + " ships:\r\n   " + left + " of 20 ships of type Fighter"),
              std::string::npos)
        << fight.substr(fight.size() - 200);
  }
}

TEST(BattleEngine, ShotLogStopsGrowingAtTheLimit) {
  // Toothless defenders that are hard to destroy: the battle runs long.
  BattleSides sides;
  sides.aggressor = {Row("300", "Gnat", "1", "1", "1", "0")};
  sides.defender = {Row("300", "Brick", "1", "0", "0", "1")};
  const std::string log = LogOf(sides);
  EXPECT_GT(log.size(), BattleLogShotLimit);
  EXPECT_LT(log.size(), BattleLogShotLimit + 20000);
  EXPECT_NE(log.find("\r\nAggressor won the battle.\r\n"), std::string::npos);
  const size_t lastShot = log.rfind("Ship ");
  EXPECT_LT(lastShot, BattleLogShotLimit + 200);
}

TEST(BattleEngine, RunSummaryAndSteps) {
  BattleSides sides;
  sides.aggressor = {Row("1", "Fighter", "1", "1", "1", "0")};
  sides.defender = {Row("1", "Probe", "1", "0", "0", "0")};
  BattleRun run;
  EXPECT_EQ(SimulateBattles(sides, 3, run),
            "Battle result:\r\n\r\nAggressor won 3 battles,\r\nDefender won 0 battles.\r\n"
            "\r\n\r\nDetailed information for first battle:\r\n"
            "Round 1:\r\n"
            "   Aggressors ship of type Fighter shoots at Defenders ship of type Probe: Ship destroyed!\r\n"
            "\r\nAggressor won the battle.\r\n"
            "\r\nRemaining aggressor ships:\r\n"
            "   1 of 1 ships of type Fighter\r\n");
  EXPECT_EQ(run.Log().substr(0, 16), "Battle result:\r\n");

  // Stand-offs are the battles neither side won; a stopped run counts what it did.
  sides.aggressor = {Row("1", "Probe", "1", "0", "0", "0")};
  const BattleSetup setup = BuildBattleSetup(sides);
  run.Start(10);
  EXPECT_EQ(run.ToGo(), 10);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(run.FightNextBattle(setup));
  EXPECT_EQ(run.ToGo(), 6);
  const std::string text = run.Finish();
  EXPECT_TRUE(text.starts_with(
      "Battle result:\r\n\r\nAggressor won 0 battles,\r\nDefender won 0 battles,\r\nStand off in 4 battles.\r\n"
      "\r\n\r\nDetailed information for first battle:\r\n\r\nNo side won the battle.\r\n"))
      << text;
  EXPECT_EQ(run.AggressorWins() + run.DefenderWins() + run.StandOffs(), 4);
  EXPECT_TRUE(run.Finished());
  EXPECT_FALSE(run.FightNextBattle(setup));

  // Stopped before the first battle: no log.
  run.Start(5);
  EXPECT_EQ(run.Finish(),
            "Battle result:\r\n\r\nAggressor won 0 battles,\r\nDefender won 0 battles.\r\n"
            "\r\n\r\nDetailed information for first battle:\r\n");
}

TEST(BattleEngine, RunsRepeatForASeedAndCarryTheGeneratorOn) {
  BattleSides sides;
  // Fleets of about equal strength: each side wins a good share.
  sides.aggressor = {Row("12", "Fighter", "4", "1", "2", "1"), Row("3", "Gunship", "8", "3", "2", "4")};
  sides.defender = {Row("14", "Fighter", "4", "1", "2", "1"), Row("3", "Gunship", "8", "3", "2", "4"),
                    Row("5", "Colony", "2", "0", "0", "0", "1")};
  BattleRun a, b;
  a.Random().Seed(42);
  b.Random().Seed(42);
  const std::string first = SimulateBattles(sides, 50, a);
  EXPECT_EQ(first, SimulateBattles(sides, 50, b));
  EXPECT_EQ(a.Random().State(), b.Random().State());
  EXPECT_EQ(a.AggressorWins() + a.DefenderWins() + a.StandOffs(), 50);
  EXPECT_GT(a.AggressorWins(), 0);
  EXPECT_GT(a.DefenderWins(), 0);
  // The next run goes on from where the generator stands.
  EXPECT_NE(SimulateBattles(sides, 50, a), first);
  BattleRun c;
  c.Random().Seed(43);
  EXPECT_NE(SimulateBattles(sides, 50, c), first);
}

// A battle fought a round at a time is the battle fought at once.
TEST(BattleEngine, BattleInPartsEqualsBattleAtOnce) {
  BattleSides sides;
  sides.aggressor = {Row("12", "Fighter", "4", "1", "2", "1"), Row("3", "Gunship", "8", "3", "2", "4")};
  sides.defender = {Row("14", "Fighter", "4", "1", "2", "1"), Row("5", "Colony", "2", "0", "0", "0", "1")};
  const BattleSetup setup = BuildBattleSetup(sides);
  BattleRun whole, parts;
  whole.Random().Seed(9);
  parts.Random().Seed(9);
  whole.Start(3);
  parts.Start(3);
  int calls = 0;
  while (whole.FightNextBattle(setup)) {
    ASSERT_TRUE(parts.StartBattle(setup));
    while (!parts.FightOn(1)) ++calls;
    EXPECT_FALSE(parts.InBattle());
    EXPECT_EQ(parts.Done(), whole.Done());
  }
  EXPECT_GT(calls, 3);  // the battles took several rounds
  EXPECT_FALSE(parts.StartBattle(setup));
  EXPECT_EQ(parts.Random().State(), whole.Random().State());
  EXPECT_EQ(parts.Finish(), whole.Finish());

  // Battles of other ships in the same run are fought with their own figures.
  BattleSides other = sides;
  other.defender[0][BattleColWeapons] = "3";
  const BattleSetup otherSetup = BuildBattleSetup(other);
  BattleRun mixed;
  mixed.Random().Seed(5);
  mixed.Start(3);
  BattleRandom fresh(5);
  for (const BattleSetup* next : {&setup, &otherSetup, &setup}) {
    std::string log;
    const BattleOutcome expected = FightBattle(*next, fresh, &log);
    const int32_t aggressorWins = mixed.AggressorWins(), defenderWins = mixed.DefenderWins();
    ASSERT_TRUE(mixed.FightNextBattle(*next));
    EXPECT_EQ(mixed.AggressorWins() - aggressorWins, expected == BattleOutcome::AggressorWon);
    EXPECT_EQ(mixed.DefenderWins() - defenderWins, expected == BattleOutcome::DefenderWon);
    EXPECT_EQ(mixed.Random().State(), fresh.State());
  }

  // The same ships under other names: the next run's log names them as its grids do.
  BattleSides renamed = sides;
  renamed.aggressor[0][BattleColShipType] = "Hornet";
  renamed.defender[1][BattleColShipType] = "Outpost";
  BattleRun another;
  another.Random().Seed(mixed.Random().State());
  const std::string expected = SimulateBattles(renamed, 2, another);
  EXPECT_NE(expected.find("Hornet"), std::string::npos);
  EXPECT_EQ(SimulateBattles(renamed, 2, mixed), expected);

  // Stopped halfway through its first battle, a run counts nothing and shows no log.
  parts.Start(2);
  ASSERT_TRUE(parts.StartBattle(setup));
  EXPECT_FALSE(parts.FightOn(1));
  EXPECT_TRUE(parts.Finish().ends_with("Detailed information for first battle:\r\n"));
  EXPECT_EQ(parts.Done(), 0);
  EXPECT_FALSE(parts.InBattle());
}

TEST(BattleEngine, WinShareFollowsStrength) {
  // Ten gunships against ten fighters: the gunships win nearly always.
  BattleSides sides;
  sides.aggressor = {Row("10", "Gunship", "8", "3", "2", "4")};
  sides.defender = {Row("10", "Fighter", "4", "1", "2", "1")};
  BattleRun run;
  SimulateBattles(sides, 200, run);
  EXPECT_GT(run.AggressorWins(), 190);
  // Equal fleets share the wins.
  sides.defender = sides.aggressor;
  SimulateBattles(sides, 400, run);
  EXPECT_GT(run.AggressorWins(), 120);
  EXPECT_GT(run.DefenderWins(), 120);
}

namespace {

// The engine's way of fighting followed literally, with a record per armed
// ship. A shooter is drawn among the round's entries of the armed ships that
// have not fired, an entry standing for a ship of its group; a target from
// the list of the other side's ships; in both lists a drawn entry's place is
// taken by the last one. A destroyed armed ship has not fired with the chance
// of its group's share of ships that have not (one draw when both can be);
// its entry then stands for no ship, and an entry drawn from a group with such
// entries is one of them with the chance of their share (one more draw).
// Slow, but plainly right; the engine must agree with it draw by draw.
BattleOutcome ReferenceBattle(const BattleSetup& s, BattleRandom& random, std::string& log) {
  struct Armed {
    size_t group;
    bool gone;
    bool fired;
  };
  std::vector<size_t> all;  // the group of every ship left (both sides)
  std::vector<Armed> armed;
  for (size_t g = 0; g < s.groups.size(); ++g)
    for (int64_t i = 0; i < s.counts[g]; ++i) {
      all.push_back(g);
      if (IsArmed(s.groups[g])) armed.push_back({g, false, false});
    }
  std::vector<size_t> aggressorShips, defenderShips;
  for (size_t g : all) (s.groups[g].isAggressor ? aggressorShips : defenderShips).push_back(g);
  auto ship = [&](size_t g) -> const SimShip& { return s.groups[g]; };
  auto name = [](const SimShip& x) { return x.shipType.empty() ? std::string("<no name given>") : x.shipType; };
  auto goesOn = [&] {
    for (const Armed& a : armed)
      for (size_t b : all)
        if (!a.gone && ship(a.group).isAggressor != ship(b).isAggressor && CanEverHit(ship(a.group), ship(b)))
          return true;
    return false;
  };
  auto armedOf = [&](size_t g, bool fired) {
    return static_cast<uint32_t>(std::count_if(armed.begin(), armed.end(), [&](const Armed& a) {
      return a.group == g && !a.gone && a.fired == fired;
    }));
  };
  auto firstOf = [&](size_t g, bool fired) -> Armed& {
    return *std::find_if(armed.begin(), armed.end(),
                         [&](const Armed& a) { return a.group == g && !a.gone && a.fired == fired; });
  };
  for (int round = 1; goesOn(); ++round) {
    log += "Round " + std::to_string(round) + ":\r\n";
    std::vector<size_t> entries;
    size_t armedLeft = 0;
    for (Armed& a : armed) {
      a.fired = false;
      if (!a.gone) entries.push_back(a.group), ++armedLeft;
    }
    for (size_t i = 1; i <= armedLeft && goesOn();) {
      const size_t k = random.Next(static_cast<uint32_t>(entries.size()));
      const size_t group = entries[k];
      entries[k] = entries.back();
      entries.pop_back();
      const uint32_t mine = static_cast<uint32_t>(std::count(entries.begin(), entries.end(), group)) + 1;
      const uint32_t unfired = armedOf(group, false);
      if (mine > unfired && random.Next(mine) < mine - unfired) continue;
      firstOf(group, false).fired = true;
      ++i;
      const SimShip& shooter = ship(group);
      for (int shot = 0; shot < static_cast<int>(shooter.attacks) && goesOn(); ++shot) {
        std::vector<size_t>& enemies = shooter.isAggressor ? defenderShips : aggressorShips;
        const size_t place = random.Next(static_cast<uint32_t>(enemies.size()));
        const size_t target = enemies[place];
        std::string line = std::string(shooter.isAggressor ? "   Aggressors " : "   Defenders ") + "ship of type " +
                           name(shooter) + " shoots at " + (shooter.isAggressor ? "Defenders " : "Aggressors ") +
                           "ship of type " + name(ship(target)) + ": ";
        if (ShotKills(shooter, ship(target), random)) {
          enemies[place] = enemies.back();
          enemies.pop_back();
          if (IsArmed(ship(target))) {
            const uint32_t notFired = armedOf(target, false), alive = notFired + armedOf(target, true);
            const bool hadNotFired = notFired > 0 && (notFired == alive || random.Next(alive) < notFired);
            firstOf(target, !hadNotFired).gone = true;
            --armedLeft;
          }
          all.erase(std::find(all.begin(), all.end(), target));
          line += "Ship destroyed!\r\n";
        } else {
          line += "Ship survived!\r\n";
        }
        if (log.size() < BattleLogShotLimit) log += line;
      }
    }
  }
  size_t aggressors = 0;
  for (size_t g : all) aggressors += ship(g).isAggressor;
  const size_t defenders = all.size() - aggressors;
  BattleOutcome outcome = BattleOutcome::NoSideWon;
  if (aggressors == 0 && defenders > 0) outcome = BattleOutcome::DefenderWon;
  if (aggressors > 0 && defenders == 0) outcome = BattleOutcome::AggressorWon;
  log += outcome == BattleOutcome::DefenderWon    ? "\r\nDefender won the battle.\r\n"
         : outcome == BattleOutcome::AggressorWon ? "\r\nAggressor won the battle.\r\n"
                                                  : "\r\nNo side won the battle.\r\n";
  for (bool side : {true, false}) {
    if ((side ? aggressors : defenders) == 0) continue;
    log += side ? "\r\nRemaining aggressor ships:\r\n" : "\r\nRemaining defender ships:\r\n";
    std::vector<std::string> listed;
    for (size_t g : all) {
      const SimShip& x = ship(g);
      if (x.isAggressor != side) continue;
      std::string lower = x.shipType;
      for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (std::find(listed.begin(), listed.end(), lower) != listed.end()) continue;
      listed.push_back(lower);
      int64_t left = 0, initial = 0;
      for (size_t h : all) left += ship(h).isAggressor == side && ship(h).shipType == x.shipType;
      for (const auto& row : s.rows) initial += row.isAggressor == side && row.shipType == x.shipType ? row.number : 0;
      log += "   " + std::to_string(left) + " of " + std::to_string(initial) + " ships of type " + name(x) + "\r\n";
    }
  }
  return outcome;
}

// What a battle came to: shots fired, rounds fought and the ships left of each group.
struct BattleCourse {
  int shots = 0;
  int rounds = 0;
  std::vector<int64_t> left;
};

// The battle rules as they are written: the ships in two lists in the order
// of the grids, a shooter drawn again and again until one has not fired, a
// target drawn again and again until one is of the other side, and a kill
// taking the first ship of the target's group out of both lists, so that a
// destroyed armed ship has fired or not as it happens to be. Fights the
// battle and tells its course.
BattleCourse RulesBattle(const BattleSetup& s, BattleRandom& random) {
  struct Node {
    size_t group;
    bool fired;
    size_t id;
  };
  std::vector<Node> allShips, armedShips;
  for (size_t g = 0; g < s.groups.size(); ++g)
    for (int64_t i = 0; i < s.counts[g]; ++i) {
      allShips.push_back({g, false, allShips.size()});
      if (IsArmed(s.groups[g])) armedShips.push_back({g, false, armedShips.size()});
    }
  // Whether the battle goes on, through the groups' ships left and which group can hurt which.
  const size_t groups = s.groups.size();
  std::vector<int64_t> alive = s.counts;
  std::vector<char> hurts(groups * groups);
  for (size_t a = 0; a < groups; ++a)
    for (size_t b = 0; b < groups; ++b)
      hurts[a * groups + b] = s.groups[a].isAggressor != s.groups[b].isAggressor && CanEverHit(s.groups[a], s.groups[b]);
  auto goesOn = [&] {
    for (size_t a = 0; a < groups; ++a)
      for (size_t b = 0; b < groups; ++b)
        if (alive[a] > 0 && alive[b] > 0 && hurts[a * groups + b]) return true;
    return false;
  };
  auto removeFirst = [](std::vector<Node>& list, size_t group) {
    list.erase(std::find_if(list.begin(), list.end(), [&](const Node& n) { return n.group == group; }));
  };
  BattleCourse course;
  while (goesOn()) {
    ++course.rounds;
    for (Node& n : armedShips) n.fired = false;
    for (size_t i = 1; i <= armedShips.size();) {
      size_t k;
      do k = random.Next(static_cast<uint32_t>(armedShips.size()));
      while (armedShips[k].fired);
      const size_t group = armedShips[k].group, id = armedShips[k].id;
      const SimShip& shooter = s.groups[group];
      for (int shot = 0; shot < static_cast<int>(shooter.attacks) && goesOn(); ++shot) {
        size_t t;
        do t = random.Next(static_cast<uint32_t>(allShips.size()));
        while (s.groups[allShips[t].group].isAggressor == shooter.isAggressor);
        const size_t target = allShips[t].group;
        ++course.shots;
        if (ShotKills(shooter, s.groups[target], random)) {
          if (IsArmed(s.groups[target])) removeFirst(armedShips, target);
          removeFirst(allShips, target);
          --alive[target];
        }
      }
      // Ships before the shooter's node may have gone: it is found again.
      std::find_if(armedShips.begin(), armedShips.end(), [&](const Node& n) { return n.id == id; })->fired = true;
      ++i;
    }
  }
  course.left = alive;
  return course;
}

// The course of a battle the engine fought, read from its log: the ships of
// each group must have a type name of their own.
BattleCourse CourseOf(const BattleSetup& s, const std::string& log) {
  BattleCourse course;
  course.shots = CountOf(log, " shoots at ");
  course.rounds = CountOf(log, "Round ");
  for (const SimShip& g : s.groups) {
    const std::string side = g.isAggressor ? "Remaining aggressor ships:" : "Remaining defender ships:";
    const size_t list = log.find(side);
    const size_t line = list == std::string::npos ? list : log.find(" ships of type " + g.shipType + "\r\n", list);
    const size_t start = line == std::string::npos ? line : log.rfind("\r\n   ", line);
    course.left.push_back(start == std::string::npos ? 0 : std::stoll(log.substr(start + 5)));
  }
  return course;
}

// Pearson's statistic of two samples over the same categories, with the
// categories seen fewer than ten times in both taken together; and the
// number of categories it adds up.
std::pair<double, int> TwoSampleChiSquare(std::map<std::string, int> a, std::map<std::string, int> b) {
  std::map<std::string, std::pair<double, double>> cells;
  for (const auto& [key, n] : a) cells[key].first += n;
  for (const auto& [key, n] : b) cells[key].second += n;
  std::pair<double, double> rare{0, 0};
  double chi = 0;
  int categories = 0;
  auto add = [&](double x, double y) {
    if (x + y == 0) return;
    chi += (x - y) * (x - y) / (x + y);  // equal sample sizes
    ++categories;
  };
  for (const auto& [key, n] : cells) {
    if (n.first + n.second < 10) {
      rare.first += n.first;
      rare.second += n.second;
    } else {
      add(n.first, n.second);
    }
  }
  add(rare.first, rare.second);
  return {chi, categories};
}

}  // namespace

TEST(BattleEngine, AgreesWithTheRulesFollowedLiterally) {
  std::mt19937 pick(2024);
  auto among = [&](std::initializer_list<const char*> values) {
    return std::string(*(values.begin() + pick() % values.size()));
  };
  int fought = 0;
  for (int battle = 0; battle < 300; ++battle) {
    BattleSides sides;
    for (auto* side : {&sides.aggressor, &sides.defender}) {
      const int rows = 1 + static_cast<int>(pick() % 4);
      for (int r = 0; r < rows; ++r)
        side->push_back(Row(among({"", "1", "3", "6", "12", "0"}), among({"Fighter", "fighter", "Gunship", "", "Probe"}),
                            among({"1", "2", "4.5"}), among({"0", "1", "2", "3", "1.5"}), among({"0", "1", "2", "0.6"}),
                            among({"0", "1", "2", "3.5"}), among({"", "1"}), among({"", "2"}), "",
                            among({"1", "1.3"}), among({"1", "1.7", ""}), among({"1", "2"})));
    }
    const BattleSetup setup = BuildBattleSetup(sides);
    const uint32_t seed = static_cast<uint32_t>(pick());
    BattleRandom engine(seed), reference(seed);
    std::string engineLog, referenceLog;
    const BattleOutcome e = FightBattle(setup, engine, &engineLog);
    const BattleOutcome r = ReferenceBattle(setup, reference, referenceLog);
    ASSERT_EQ(engineLog, referenceLog) << "battle " << battle;
    ASSERT_EQ(e, r);
    ASSERT_EQ(engine.State(), reference.State());
    fought += engineLog.find("Round 1:") != std::string::npos;
  }
  EXPECT_GT(fought, 150);  // most of them came to shots
}

// A shot whose ratio of attack and defence lies on a kill threshold, or a
// step of the last digit beside it, kills with exactly the draws below the
// ratio: the draw at the threshold and its neighbours, for thresholds across
// the range where a shot can hit, give the shot the rules give it.
TEST(BattleEngine, ShotsAtRatiosOnAThresholdKillAsTheRulesSay) {
  const SimShip target = Ship(2, 0, 0, 1.5);
  const double d = DefenceStrength(target);
  // The seed whose battle draws Draw for its first shot: one shooter and one
  // target draw once each (0 of 1) before the kill draw.
  const auto seedFor = [](uint32_t draw) {
    for (uint32_t seed = 0;; ++seed) {
      BattleRandom r(seed);
      r.Next(1);
      r.Next(1);
      if (r.Next(20000) == draw) return seed;
    }
  };
  int killed = 0, survived = 0;
  for (int32_t r : {40, 41, 4999, 10000, 10001, 15000, 19998, 19999}) {  // below 29 no shot can hit
    const long double threshold = std::pow(4.0L, static_cast<long double>(r - 10000) * 0.0001L);
    double weapons = static_cast<double>(threshold * d);
    weapons = std::nextafter(std::nextafter(weapons, 0.0), 0.0);
    for (int step = 0; step < 5; ++step, weapons = std::nextafter(weapons, 100.0)) {
      BattleSetup setup;
      SimShip shooter = Ship(1, 1, weapons, 0);
      shooter.isAggressor = true;
      shooter.shipType = "Shooter";
      SimShip aim = target;
      aim.shipType = "Target";
      aim.groupIndex = 1;
      setup.groups = {shooter, aim};
      setup.counts = {1, 1};
      setup.rows = {{true, "Shooter", 1}, {false, "Target", 1}};
      setup.totalShips = 2;
      for (int32_t draw = r - 1; draw <= r + 1 && draw < 20000; ++draw) {
        const uint32_t seed = seedFor(static_cast<uint32_t>(draw));
        BattleRandom engine(seed), reference(seed);
        std::string engineLog, referenceLog;
        FightBattle(setup, engine, &engineLog);
        ReferenceBattle(setup, reference, referenceLog);
        ASSERT_EQ(engineLog, referenceLog) << "threshold " << r << ", step " << step << ", draw " << draw;
        ASSERT_EQ(engine.State(), reference.State());
        const size_t first = engineLog.find("Ship ");
        ASSERT_NE(first, std::string::npos);
        (engineLog.compare(first, 15, "Ship destroyed!") == 0 ? killed : survived) += 1;
      }
    }
  }
  // Both outcomes came about at the thresholds.
  EXPECT_GT(killed, 20);
  EXPECT_GT(survived, 20);
}

// The engine draws otherwise than the rules as written (no draw is thrown
// away, and whether a destroyed ship had fired is drawn), but the chances are
// the same: thousands of battles by each way come to the same spread of
// shots, rounds and ships left. Gunships fire three shots, so whether a
// destroyed one had fired matters to the shots of its round.
TEST(BattleEngine, SameChancesAsTheRulesAsWritten) {
  BattleSides sides;
  sides.aggressor = {Row("20", "Fighter", "4", "1", "3", "1")};
  sides.defender = {Row("3", "Battleship", "10", "6", "3", "1"), Row("4", "Frigate", "8", "3", "2", "4")};
  const BattleSetup setup = BuildBattleSetup(sides);
  constexpr int kBattles = 5000;
  std::map<std::string, int> shots[2], rounds[2], left[2];
  BattleRandom engine(11), rules(12);
  for (int i = 0; i < kBattles; ++i) {
    std::string log;
    FightBattle(setup, engine, &log);
    const BattleCourse courses[2] = {CourseOf(setup, log), RulesBattle(setup, rules)};
    for (int way = 0; way < 2; ++way) {
      const BattleCourse& c = courses[way];
      ++shots[way][std::to_string(c.shots)];
      ++rounds[way][std::to_string(c.rounds)];
      std::string ships;
      for (int64_t n : c.left) ships += std::to_string(n) + " ";
      ++left[way][ships];
    }
  }
  for (auto* spread : {shots, rounds, left}) {
    const auto [chi, categories] = TwoSampleChiSquare(spread[0], spread[1]);
    const double freedom = categories - 1;
    ASSERT_GT(freedom, 0);
    // Six standard deviations above what equal chances give.
    EXPECT_LT(chi, freedom + 6 * std::sqrt(2 * freedom)) << categories << " categories";
  }
}

// Battles of more groups than a byte or two can number are fought the same way.
TEST(BattleEngine, ManyGroupsAgreeWithTheRulesFollowedLiterally) {
  for (int empty : {300, 70000}) {
    BattleSides sides;
    sides.aggressor = {Row("5", "Fighter", "4", "1", "2", "1"), Row("2", "Gunship", "8", "3", "2", "4")};
    // Rows of no ships number groups without adding ships.
    sides.defender.assign(static_cast<size_t>(empty), Row("0", "Nothing", "1", "1", "1", "1"));
    sides.defender.push_back(Row("6", "Fighter", "4", "1", "2", "1"));
    sides.defender.push_back(Row("3", "Colony", "2", "0", "0", "0", "1"));
    const BattleSetup setup = BuildBattleSetup(sides);
    ASSERT_GT(setup.groups.size(), static_cast<size_t>(empty));
    for (uint32_t seed : {3u, 4u}) {
      BattleRandom engine(seed), reference(seed);
      std::string engineLog, referenceLog;
      EXPECT_EQ(FightBattle(setup, engine, &engineLog), ReferenceBattle(setup, reference, referenceLog));
      EXPECT_EQ(engineLog, referenceLog) << empty << " empty rows";
      EXPECT_EQ(engine.State(), reference.State());
    }
  }
}

// A setup made otherwise than from the grids may list the two sides' groups
// in any order, with groups of no ships between them: the shooters are still
// listed in the setup's order and each side's ships in its groups' order.
TEST(BattleEngine, GroupsOfBothSidesInAnyOrderAgreeWithTheRulesFollowedLiterally) {
  BattleSides sides;
  sides.aggressor = {Row("7", "Fighter", "4", "1", "2", "1"), Row("3", "Gunship", "8", "3", "2", "4"),
                     Row("0", "Nothing", "1", "1", "1", "1"), Row("4", "Colony", "2", "0", "0", "0", "1")};
  sides.defender = {Row("6", "Drone", "1", "1", "1", "0"), Row("5", "Frigate", "8", "3", "2", "4"),
                    Row("9", "Fighter", "4", "1", "2.5", "1", "", "", "", "1.3", "1.2")};
  const BattleSetup grids = BuildBattleSetup(sides);
  // Defender, aggressor, aggressor, defender, aggressor, aggressor, defender.
  const size_t order[] = {4, 0, 2, 5, 3, 1, 6};
  BattleSetup mixed = grids;
  for (size_t i = 0; i < std::size(order); ++i) {
    mixed.groups[i] = grids.groups[order[i]];
    mixed.groups[i].groupIndex = static_cast<int32_t>(i);
    mixed.counts[i] = grids.counts[order[i]];
  }
  for (uint32_t seed : {1u, 8u, 99u}) {
    BattleRandom engine(seed), reference(seed);
    std::string engineLog, referenceLog;
    EXPECT_EQ(FightBattle(mixed, engine, &engineLog), ReferenceBattle(mixed, reference, referenceLog));
    EXPECT_EQ(engineLog, referenceLog) << seed;
    EXPECT_EQ(engine.State(), reference.State());
    EXPECT_NE(engineLog.find(" shoots at "), std::string::npos);
  }
}

namespace {

// Groups of fighters, gunships, cruisers, loaded freighters, unshielded
// drones and ships too weak to hurt anyone in turn, alike on both sides, with
// technologies from 1 to 1.7; the g-th of each side has 10 + 3g ships, or
// Ships when given.
BattleSides MixedFleets(int groups, int ships = 0) {
  const char* types[][7] = {
      {"Fighter", "4", "1", "2", "1", "0", ""},   {"Gunship", "8", "3", "2", "4", "0", ""},
      {"Cruiser", "20", "5", "4", "12", "0", ""}, {"Freighter", "10", "0", "0", "2", "5", "3"},
      {"Drone", "1", "1", "1", "0", "0", ""},     {"Toothless", "1", "3", "0.1", "1", "0", ""},
  };
  BattleSides sides;
  for (auto* side : {&sides.aggressor, &sides.defender})
    for (int g = 0; g < groups; ++g) {
      const auto& t = types[g % 6];
      const std::string tech = std::to_string(1.0 + 0.07 * ((g * 7) % 11));
      side->push_back(Row(std::to_string(ships > 0 ? ships : 10 + 3 * g), t[0] + std::to_string(g % 12), t[1], t[2],
                          t[3], t[4], t[5], t[6], "1", tech, tech, "1"));
    }
  return sides;
}

}  // namespace

// A seed fights the same battle however the engine is built: the outcome,
// the ships left and where the generator ends are those these seeds always
// gave, with the log and without it, a run of battles in one engine counts
// the wins it always counted, and so does a battle of thousands of groups.
TEST(BattleEngine, SeededBattlesKeepTheirCourse) {
  struct Case {
    uint32_t seed;
    BattleOutcome outcome;
    uint32_t state;  // the generator after the battle
    const char* left;
  };
  const Case cases[] = {
      {7u, BattleOutcome::AggressorWon, 2705022u,
       "Remaining aggressor ships:\r\n"
       "   1 of 13 ships of type Gunship1\r\n"
       "   8 of 16 ships of type Cruiser2\r\n"
       "   2 of 31 ships of type Gunship7\r\n"
       "   11 of 34 ships of type Cruiser8\r\n"
       "   1 of 37 ships of type Freighter9\r\n"
       "   1 of 43 ships of type Toothless11\r\n"},
      {2u, BattleOutcome::DefenderWon, 85288277u,
       "Remaining defender ships:\r\n"
       "   1 of 13 ships of type Gunship1\r\n"
       "   3 of 16 ships of type Cruiser2\r\n"
       "   5 of 34 ships of type Cruiser8\r\n"},
      {0xDEADBEEFu, BattleOutcome::DefenderWon, 425438206u,
       "Remaining defender ships:\r\n"
       "   2 of 13 ships of type Gunship1\r\n"
       "   9 of 16 ships of type Cruiser2\r\n"
       "   1 of 25 ships of type Toothless5\r\n"
       "   1 of 31 ships of type Gunship7\r\n"
       "   11 of 34 ships of type Cruiser8\r\n"},
  };
  const BattleSetup setup = BuildBattleSetup(MixedFleets(12));
  for (const Case& c : cases) {
    BattleRandom random(c.seed);
    std::string log;
    EXPECT_EQ(FightBattle(setup, random, &log), c.outcome) << c.seed;
    EXPECT_EQ(random.State(), c.state) << c.seed;
    EXPECT_TRUE(log.ends_with(std::string(" won the battle.\r\n\r\n") + c.left)) << c.seed << log.substr(log.size() - 300);
    BattleRandom unlogged(c.seed);
    EXPECT_EQ(FightBattle(setup, unlogged), c.outcome) << c.seed;
    EXPECT_EQ(unlogged.State(), c.state) << c.seed;
  }
  BattleRun run;
  run.Random().Seed(5);
  SimulateBattles(MixedFleets(12), 20, run);
  EXPECT_EQ(run.AggressorWins(), 12);
  EXPECT_EQ(run.DefenderWins(), 8);
  EXPECT_EQ(run.Random().State(), 392691621u);
  // Thousands of groups of one ship each.
  BattleRandom random(7);
  EXPECT_EQ(FightBattle(BuildBattleSetup(MixedFleets(2100, 1)), random), BattleOutcome::DefenderWon);
  EXPECT_EQ(random.State(), 93201518u);
}
