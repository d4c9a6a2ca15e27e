// The ship formulas measured against the game server: how far it moved a
// loaded group from one turn to the next.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "SampleTurn.h"
#include "ShipFormulas.h"

using namespace om;

namespace {

const groupelement* OwnGroup(const TurnData& t, double number) {
  for (const racegroupselement& r : t.GroupsByRace)
    if (r.race == t.OwnRaceName)
      for (const groupelement& g : r.groups)
        if (g.number == number && !g.inBattle) return &g;
  return nullptr;
}

}  // namespace

TEST(ShipFormulas, SpeedOfALoadedGroupIsHowFarTheServerMovesIt) {
  if (!omtest::HaveSamples()) GTEST_SKIP() << "no sample games";
  // Groups in hyperspace with a cargo technology above 1 and a load: the
  // load weighs its quantity divided by the cargo technology.
  struct Case {
    const char *game, *race;
    int turn;
    double group;
  } cases[] = {{"small", "Vorlons", 11, 39}, {"big", "Drazi", 8, 62}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.race) + " " + std::to_string(c.turn));
    const TurnData before = omtest::ReadSampleTurn(c.game, c.race, c.turn);
    const TurnData after = omtest::ReadSampleTurn(c.game, c.race, c.turn + 1);
    const groupelement* g = OwnGroup(before, c.group);
    const groupelement* moved = OwnGroup(after, c.group);
    ASSERT_TRUE(g && moved);
    ASSERT_GT(g->cargoTech, 1);
    ASSERT_GT(g->quantity, 0);
    ASSERT_GT(moved->distance, 0);  // still on its way: it flew a whole turn
    // The report prints distances and the load with two decimals.
    EXPECT_NEAR(GroupSpeed(*g, g->quantity), g->distance - moved->distance, 0.025);
  }
}

TEST(ShipFormulas, CarriedMassAndDefence) {
  EXPECT_DOUBLE_EQ(CarriedMass(3, 1.5), 2);
  EXPECT_DOUBLE_EQ(CarriedMass(3, 0), 3);  // a technology not given counts as 1
  groupelement g;
  g.drive = 4;
  g.shields = 1;
  g.cargo = 4;
  g.driveTech = g.shieldsTech = 1;
  g.cargoTech = 2;
  // Full load 11.2 weighs 5.6: mass 9 + 5.6.
  EXPECT_DOUBLE_EQ(GroupMass(g, GroupCargoCapacity(g)), 14.6);
  EXPECT_NEAR(GroupSpeed(g, GroupCargoCapacity(g)), 80 / 14.6, 1e-12);
  EXPECT_NEAR(GroupDefence(g, 4), std::cbrt(30.0 / 11), 1e-9);
  EXPECT_EQ(ShipDefence(0, 1, 10), 0);  // no shields
  EXPECT_EQ(ShipDefence(1, 1, 0), 0);   // no mass: no division by zero
}
