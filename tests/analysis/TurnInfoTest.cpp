/*
 * Tests TurnOverviewLines, which compares the current turn data with the previous turn's and
 * produces report lines. The lines come in blocks headed "Overall information:", "Personal
 * information:" and "Information about other players:", each ending in an empty line; when nothing
 * is reported, the only line is "Nothing special happened this turn.". The helpers build races,
 * planets and battles, and every game here has "Me" as the own race. The game type decides which
 * blocks appear and whether the totals begin with "At least".
 */
#include <gtest/gtest.h>

#include "TurnInfo.h"

using namespace om;

namespace {

raceelement Race(const std::string& name, double planets, double population = 0, double industry = 0) {
  raceelement r;
  r.name = name;
  r.planets = planets;
  r.population = population;
  r.industry = industry;
  return r;
}

planetelement Planet(const std::string& name, double x, double y, int32_t kind) {
  planetelement p;
  p.name = name;
  p.x = x;
  p.y = y;
  p.kind = kind;
  return p;
}

// Each side gets one "Ship" entry holding its counts before and after the battle.
battleelement Battle(const std::string& planet, std::vector<std::tuple<std::string, int, int>> sides) {
  battleelement b;
  b.planet = planet;
  for (const auto& [race, before, after] : sides) {
    battleraceelement r;
    r.race = race;
    r.entries.push_back({"Ship", 1.0, before, after});
    b.races.push_back(r);
  }
  return b;
}

TurnData Game(int32_t type) {
  TurnData t;
  t.GameType = type;
  t.OwnRaceName = "Me";
  return t;
}

bool Has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace

TEST(TurnOverview, NothingSpecial) {
  TurnData t = Game(GameTypeStandard);
  EXPECT_EQ(TurnOverviewLines(t), std::vector<std::string>{"Nothing special happened this turn."});
}

TEST(TurnOverview, PlanetChangesOfOtherRaces) {
  // Losing 3 of 9 planets or gaining 10 on 20 is not reported, while losing 4 or gaining 11 is.
  // The count is padded to four places, and "planet" is singular when the count is 1.
  const struct {
    double before, after;
    const char* line;  // nullptr: not reported
  } cases[] = {
      {9, 6, nullptr},
      {9, 5, "   Player Orcs looses    4 of    9 planets."},
      {1, 0, "   Player Orcs looses    1 of    1 planet."},
      {20, 30, nullptr},
      {20, 31, "   Player Orcs increases the number of planets by   11 to   31."},
  };
  for (const auto& c : cases) {
    TurnData t = Game(GameTypeStandard);
    t.Races = {Race("Orcs", c.after)};
    t.PreviousRaces = {Race("Orcs", c.before)};
    const auto lines = TurnOverviewLines(t);
    if (c.line) {
      EXPECT_EQ(lines, (std::vector<std::string>{"Information about other players:", c.line, ""})) << c.before;
    } else {
      EXPECT_EQ(lines, std::vector<std::string>{"Nothing special happened this turn."}) << c.before;
    }
  }
}

TEST(TurnOverview, ProductionAndTechnologySteps) {
  TurnData t = Game(GameTypeNG);
  raceelement before = Race("Orcs", 10, 500, 600);  // 600 production points
  raceelement now = Race("Orcs", 10, 800, 660);     // 695
  before.driveTech = 1.0;
  // 600 / 5000 * 0.8 = 0.096, so a drive gain of 0.09 stays unreported, while the weapons gain of
  // 0.2 is reported with two decimals.
  now.driveTech = 1.09;  // below the step of 600 / 5000 * 0.8: not reported
  before.weaponsTech = 1.0;
  now.weaponsTech = 1.2;
  t.Races = {now, Race("Me", 3)};
  t.PreviousRaces = {before, Race("Me", 3)};
  const auto lines = TurnOverviewLines(t);
  EXPECT_TRUE(Has(lines, "   Player Orcs increases production points by 95.00 to 695.00."));
  EXPECT_TRUE(Has(lines, "   Player Orcs increases weapon technology by  0.20 to  1.20."));
  for (const auto& l : lines) EXPECT_EQ(l.find("drive"), std::string::npos) << l;
}

TEST(TurnOverview, GalaxyWideAndOwnMessagesInTheirBlocks) {
  TurnData t = Game(GameTypeNG);
  // A and B go from uninhabited to inhabited, which makes two colonized. C goes from other to
  // uninhabited, which makes one bombed. Home goes from own to other, which is one planet lost.
  t.PreviousPlanets = {Planet("A", 1, 1, KindUninhabited), Planet("B", 2, 2, KindUninhabited),
                       Planet("Home", 3, 3, KindOwn), Planet("C", 4, 4, KindOther)};
  t.Planets = {Planet("A", 1, 1, KindOwn), Planet("B", 2, 2, KindOther), Planet("Home", 3, 3, KindOther),
               Planet("C", 4, 4, KindUninhabited)};
  t.Races = {Race("Zulu", 5), Race("Me", 4), Race("alpha", 5)};
  t.PreviousRaces = {Race("Zulu", 5), Race("Me", 3), Race("alpha", 5)};
  t.VanishedRaces = {"Zulu2", "beta"};
  // At Home the own ships are destroyed (a lost battle). At X only the own side fought (a won
  // battle). At Y both sides keep one ship (a standoff).
  t.Battles = {Battle("Home", {{"Me", 3, 0}, {"Zulu", 5, 2}}), Battle("X", {{"Me", 2, 2}}),
               Battle("Y", {{"Me", 2, 1}, {"Zulu", 2, 1}})};
  // Races that left the game are listed as "beta" before "Zulu2", so the order is not plain byte
  // order.
  const std::vector<std::string> want = {
      "Overall information:",
      "   At least a total of 2 planets are colonized this turn.",
      "   At least a total of 1 planet is bombed this turn.",
      "",
      "Personal information:",
      // one planet more although one was lost in battle: two colonized
      "   You colonized 2 planets.",
      "   You lost 1 planet.",
      "   You won 1 battle.",
      "   You lost 1 battle.",
      "   Standoff in 1 battle.",
      "",
      "Information about other players:",
      "   Player beta leaved the game.",
      "   Player Zulu2 leaved the game.",
      "",
  };
  EXPECT_EQ(TurnOverviewLines(t), want);
}

TEST(TurnOverview, BlindGalaxyTellsOnlyThePlayersOwnNews) {
  TurnData t = Game(GameTypeBlind);
  t.PreviousPlanets = {Planet("A", 1, 1, KindUninhabited)};
  t.Planets = {Planet("A", 1, 1, KindOwn)};
  t.Races = {Race("Orcs", 1), Race("Me", 3)};
  t.PreviousRaces = {Race("Orcs", 9), Race("Me", 1)};
  t.VanishedRaces = {"Elves"};
  // In a blind game only the personal block appears. The Orcs dropping from 9 planets to 1 and the
  // departure of Elves are not shown, and growing from 1 planet to 3 counts as colonizing 2.
  EXPECT_EQ(TurnOverviewLines(t),
            (std::vector<std::string>{"Personal information:", "   You colonized 2 planets.", ""}));
  t.Races[1].planets = 1;
  EXPECT_EQ(TurnOverviewLines(t), std::vector<std::string>{"Nothing special happened this turn."});

  // Standard Galaxy counts exactly.
  t.GameType = GameTypeStandard;
  // Index 1 follows the "Overall information:" heading; planet A is counted exactly, without "At
  // least".
  EXPECT_EQ(TurnOverviewLines(t)[1], "   A total of 1 planet is colonized this turn.");
}
