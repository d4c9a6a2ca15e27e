/*
 * Exercises the send-from-planet dialog logic: the planet lists of its two combos and the label
 * texts for each mode, and SendGroupsFromPlanet, which writes one send or intercept order for each
 * own group that can leave the departure planet. Mode 1 sends and mode 2 intercepts. The local
 * Turn fixes which groups at Mars may leave: groups 1 and 4 can, while groups in battle, under way
 * or without drive cannot. Orders are written in natural or raw form depending on the Move.
 */
#include <gtest/gtest.h>

#include "NewMoveOrders.h"
#include "SendFromPlanet.h"

using namespace om;
using Lines = std::vector<std::string>;

namespace {

using omtest::EmptyMove;
using omtest::Orders;

planetelement Planet(const std::string& name, const std::string& id, const std::string& owner) {
  planetelement p;
  p.name = name;
  p.id = id;
  p.owner = owner;
  return p;
}

// Every group has 2 ships and drive 5, so only the fields changed in Turn keep it from leaving.
groupelement Group(double number, const std::string& at) {
  groupelement g;
  g.number = number;
  g.ships = 2;
  g.shipType = "Cruiser";
  g.location = at;
  g.drive = 5;
  return g;
}

// Mars (id #1) holds groups 1 and 4 that can go, and 2 (in battle), 3 (under
// way to Mars) and 5 (no drive) that cannot. Dust holds only group 6, in battle.
TurnData Turn() {
  TurnData t;
  t.OwnRaceName = "Humans";
  t.Planets = {Planet("Mars", "#1", "Humans"), Planet("Venus", "", "Orcs"), Planet("Dust", "#3", "Humans")};
  groupelement fighting = Group(2, "Mars");
  fighting.inBattle = true;
  groupelement travelling = Group(3, "Mars");
  travelling.distance = 7.5;
  groupelement noDrive = Group(5, "Mars");
  noDrive.drive = 0;
  groupelement stuck = Group(6, "Dust");
  stuck.inBattle = true;
  racegroupselement orcs;
  orcs.race = "Orcs";
  orcs.groups = {Group(9, "Mars")};
  racegroupselement own;
  own.race = "Humans";
  // Orc group 9 is also at Mars but is never taken, and own group 8 at Venus has no bearing on
  // Mars.
  own.groups = {Group(1, "Mars"), fighting, travelling, Group(4, "Mars"), noDrive, stuck, Group(8, "Venus")};
  t.GroupsByRace = {orcs, own};
  return t;
}

}  // namespace

// In send mode, the first list holds own planets only and the second holds all planets. Each name
// is followed by the planet's id when it has one. Intercept mode swaps the two lists. The "stale"
// entry shows that the lists are cleared before they are filled.
TEST(SendFromPlanet, CombosAndLabelsFollowTheMode) {
  const TurnData t = Turn();
  Lines first{"stale"}, second;
  FillSendFromPlanetCombos(t, SendFromPlanetSend, first, second);
  EXPECT_EQ(first, (Lines{"Mars", "#1", "Dust", "#3"}));
  EXPECT_EQ(second, (Lines{"Mars", "#1", "Venus", "Dust", "#3"}));
  FillSendFromPlanetCombos(t, SendFromPlanetIntercept, first, second);
  EXPECT_EQ(first, (Lines{"Mars", "#1", "Venus", "Dust", "#3"}));
  EXPECT_EQ(second, (Lines{"Mars", "#1", "Dust", "#3"}));
  EXPECT_STREQ(SendFromPlanetLabelsFor(1).first, "Send all groups from planet");
  EXPECT_STREQ(SendFromPlanetLabelsFor(1).second, "to planet");
  EXPECT_STREQ(SendFromPlanetLabelsFor(2).first, "Intercept groups at planet");
  EXPECT_STREQ(SendFromPlanetLabelsFor(0).second, "with all groups from planet");
}

// The planet names appear in the orders exactly as typed, so "#3" stays "#3". In intercept mode
// the first planet is the target and the second is the departure: "Venus", "#1" intercepts at
// Venus with the Mars groups.
TEST(SendFromPlanet, EveryGroupThatCanLeaveIsTaken) {
  const TurnData t = Turn();
  struct Case {
    int mode;
    const char *planet1, *planet2;
    bool natural;
    Lines orders;
  } cases[] = {
      {1, "Mars", "Venus", true, {"Send group 1 to planet Venus", "Send group 4 to planet Venus"}},
      {1, "#1", "#3", true, {"Send group 1 to planet #3", "Send group 4 to planet #3"}},  // departure by id
      {1, "#1", "Venus", false, {"S 1 Venus", "S 4 Venus"}},
      {2, "Venus", "#1", true,
       {"Intercept ships at planet Venus with all ships of group 1",
        "Intercept ships at planet Venus with all ships of group 4"}},
      {2, "Venus", "Mars", false, {"I 1 Venus", "I 4 Venus"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.planet1) + " " + c.planet2);
    Move m = EmptyMove(c.natural);
    const SendFromPlanetResult r = SendGroupsFromPlanet(m, t, c.mode, c.planet1, c.planet2);
    EXPECT_TRUE(r.Close()) << r.error;
    EXPECT_EQ(r.groupsTaken, 2);
    EXPECT_EQ(Orders(m), c.orders);
  }
}

// A blank text counts as missing. Dust holds only a group in battle, so it is reported as not
// owned, under its name or its id "#3". In intercept mode the error names the departure planet,
// Pluto.
TEST(SendFromPlanet, NothingToSendIsRefused) {
  const TurnData t = Turn();
  struct Case {
    int mode;
    const char *planet1, *planet2, *error;
  } cases[] = {
      {1, "", "Venus", "Please specify both planets!"},
      {1, "Mars", " ", "Please specify both planets!"},
      {2, "Venus", "", "Please specify both planets!"},
      {1, "Dust", "Venus", "You do not own a planet with name Dust!"},  // only a group in battle
      {1, "#3", "Venus", "You do not own a planet with name #3!"},
      {2, "Mars", "Pluto", "You do not own a planet with name Pluto!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    Move m = EmptyMove();
    const SendFromPlanetResult r = SendGroupsFromPlanet(m, t, c.mode, c.planet1, c.planet2);
    EXPECT_FALSE(r.Close());
    EXPECT_EQ(r.error, c.error);
    EXPECT_EQ(m.Count(), 2);
  }
  // Groups under way, without drive or in battle stay even at a planet that has others.
  TurnData only = t;
  // Index 1 is the own race. Erasing index 3 (group 4) before index 0 (group 1) keeps the second
  // index valid.
  auto& groups = only.GroupsByRace[1].groups;
  groups.erase(groups.begin() + 3);
  groups.erase(groups.begin());
  Move m = EmptyMove();
  EXPECT_EQ(SendGroupsFromPlanet(m, only, 1, "Mars", "Venus").error, "You do not own a planet with name Mars!");
  EXPECT_EQ(m.Count(), 2);
}

// The orders follow "Create fleet A", and insertBelow is set to true after a successful call.
TEST(SendFromPlanet, OrdersGoBelowTheSelectedLine) {
  const TurnData t = Turn();
  Move m = EmptyMove();
  m.lines.insert(m.lines.begin() + 1, {"Create fleet A", "Create fleet B"});
  m.Select(1);
  SendGroupsFromPlanet(m, t, 1, "Mars", "Venus");
  EXPECT_EQ(Orders(m), (Lines{"Create fleet A", "Send group 1 to planet Venus", "Send group 4 to planet Venus",
                              "Create fleet B"}));
  EXPECT_TRUE(m.insertBelow);
}
