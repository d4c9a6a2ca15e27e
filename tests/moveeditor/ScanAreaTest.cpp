/*
 * Exercises the scan area tool: the inside test for a rectangle or a circle, the number checks of
 * the edits while typing and on leaving, and CreateScanOrders, which adds a one-ship send order
 * for each planet inside the area, using the chosen own group. The local Turn places five planets
 * in a row plus a distant one, and gives the own race three Probe groups with 3, 1 and 10 ships.
 * Each call returns a result carrying Close, an error or warning, and the counts of planets and
 * orders. A Move from EmptyMove starts with two lines, so its Count minus 2 gives the number of
 * orders added.
 */
#include <gtest/gtest.h>

#include "NewMoveOrders.h"
#include "ScanArea.h"

using namespace om;
using Lines = std::vector<std::string>;

namespace {

using omtest::EmptyMove;
using omtest::Orders;

// Only the name and coordinates are set; the owner stays default.
planetelement At(const std::string& name, double x, double y) {
  planetelement p;
  p.name = name;
  p.x = x;
  p.y = y;
  return p;
}

// Every group sits at P1 with drive 1, so each one can leave; number is the group number and ships
// is its ship count.
groupelement Scouts(double number, double ships) {
  groupelement g;
  g.number = number;
  g.ships = ships;
  g.shipType = "Probe";
  g.location = "P1";
  g.drive = 1;
  return g;
}

// Five planets on a line at x = 10, 12, 14, 16, 18 (y = 10), one far away.
TurnData Turn() {
  TurnData t;
  t.OwnRaceName = "Humans";
  // P1 to P5 lie at x = 10, 12, 14, 16 and 18. P3 also gets the id "#3", yet the expected orders
  // still name it P3.
  for (int i = 0; i < 5; ++i) t.Planets.push_back(At("P" + std::to_string(i + 1), 10 + 2 * i, 10));
  t.Planets[2].id = "#3";
  t.Planets.push_back(At("Far", 500, 500));
  racegroupselement own;
  own.race = "Humans";
  own.groups = {Scouts(7, 3), Scouts(8, 1), Scouts(9, 10)};
  racegroupselement other;
  other.race = "Orcs";
  other.groups = {Scouts(5, 10)};
  // The Orcs come first, so the group must be looked up by race name and not by position; the Orc
  // group 5 is reported as missing.
  t.GroupsByRace = {other, own};
  return t;
}

// The field order is circle flag, left, top, right, bottom, group text.
ScanAreaInput Rect(std::string l, std::string t, std::string r, std::string b, std::string group) {
  return ScanAreaInput{false, std::move(l), std::move(t), std::move(r), std::move(b), std::move(group)};
}

// The third slot holds the radius and the bottom text is left empty, which is never checked for a
// circle.
ScanAreaInput Circle(std::string x, std::string y, std::string radius, std::string group) {
  return ScanAreaInput{true, std::move(x), std::move(y), std::move(radius), "", std::move(group)};
}

}  // namespace

// Rectangle bounds count as inside. When left is greater than right, the rectangle holds no point
// at all, not even its corners. The circle test uses the distance: (3, 4) lies exactly 5 from the
// origin, so it is inside a circle of radius 5.
TEST(ScanArea, InsideRectangleOrCircle) {
  struct Case {
    ScanArea area;
    double x, y;
    bool inside;
  } cases[] = {
      {{false, 10, 10, 20, 20}, 20, 10, true},  // bounds count
      {{false, 10, 10, 20, 20}, 10, 20, true},
      {{false, 10, 10, 20, 20}, 15, 15, true},
      {{false, 10, 10, 20, 20}, 20.01, 15, false},
      {{false, 10, 10, 20, 20}, 15, 9.99, false},
      {{false, 20, 10, 10, 20}, 15, 15, false},  // typed right to left: empty
      {{false, 20, 10, 10, 20}, 20, 10, false},
      {{true, 5, 5, 0, 0}, 5, 5, true},          // radius 0 around the exact position
      {{true, 5, 5, 0, 0}, 5, 5.001, false},
      {{true, 0, 0, 5, 0}, 3, 4, true},          // on the circle
      {{true, 0, 0, 5, 0}, 3, 4.01, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(InScanArea(c.area, c.x, c.y), c.inside)
        << c.area.circle << " " << c.area.left << "," << c.area.top << "," << c.area.right << " at " << c.x << ","
        << c.y;
}

// An empty text passes both checks. "-" and "x." pass while typing but fail on leaving, whereas
// "1..", "1,5", "abc" and a lone blank fail both. An exponent such as "1e3" passes both.
TEST(ScanArea, NumberChecksOfTheEdits) {
  struct Case {
    const char* text;
    bool typing, leaving;
  } cases[] = {
      {"", true, true},      {"12", true, true},   {" 12.5", true, true}, {"-3", true, true},
      {"-", true, false},    {"12.", true, true},  {"1..", false, false}, {"x.", true, false},
      {"abc", false, false}, {"1e3", true, true},  {"1,5", false, false}, {" ", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NumberWhileTypingOk(c.text), c.typing) << '"' << c.text << '"';
    EXPECT_EQ(NumberOnExitOk(c.text), c.leaving) << '"' << c.text << '"';
  }
  // In circle mode, the third edit is labelled as the radius.
  EXPECT_STREQ(ScanAreaLabelsFor(true).right, "radius:");
  EXPECT_STREQ(ScanAreaLabelsFor(false).left, "left:");
}

// x from 11 to 17 with y from 0 to 10 takes in P2, P3 and P4; y = 10 lies on the edge. Only the
// leading number of the group text is used, so "  9 ( 10 Probe at P1)" selects group 9.
TEST(ScanArea, OneShipToEveryPlanetInside) {
  const TurnData t = Turn();
  for (bool natural : {true, false}) {
    SCOPED_TRACE(natural ? "natural" : "raw");
    Move m = EmptyMove(natural);
    // Map clicks write their numbers with a leading blank.
    const ScanAreaResult r = CreateScanOrders(m, t, Rect(" 11", " 0", " 17", " 10", "  9 ( 10 Probe at P1)"));
    EXPECT_TRUE(r.Close());
    EXPECT_EQ(r.warning, "");
    EXPECT_EQ(r.planetsInside, 3);
    EXPECT_EQ(r.ordersAdded, 3);
    if (natural)
      EXPECT_EQ(Orders(m), (Lines{"Send 1 ships of group 9 to planet P2", "Send 1 ships of group 9 to planet P3",
                                  "Send 1 ships of group 9 to planet P4"}));
    else
      EXPECT_EQ(Orders(m), (Lines{"S 9 P2 1", "S 9 P3 1", "S 9 P4 1"}));
  }
}

// The orders are still written when there are too few ships, and the warning follows. A rectangle
// from 0 to 100 holds P1 to P5, while group 7 has 3 ships, giving 3 orders to P1, P2 and P3. A
// circle of radius 1 around (11, 10) holds P1 and P2, while group 8 has 1 ship, giving 1 order and
// a singular "ship" in the warning. Radius 0 at (14, 10) hits only P3, so there is no warning.
TEST(ScanArea, TooFewShipsWarnAfterTheOrders) {
  const TurnData t = Turn();
  struct Case {
    ScanAreaInput input;
    int orders;
    const char* warning;
  } cases[] = {
      {Rect("0", "0", "100", "100", "7"), 3, "Area contains 5 planets, but group only contains 3 ships!"},
      {Circle("11", "10", "1", "8"), 1, "Area contains 2 planets, but group only contains 1 ship!"},
      {Circle("14", "10", "0", "8"), 1, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.warning);
    Move m = EmptyMove();
    const ScanAreaResult r = CreateScanOrders(m, t, c.input);
    EXPECT_TRUE(r.Close());
    EXPECT_EQ(r.ordersAdded, c.orders);
    EXPECT_EQ(r.warning, c.warning);
    // The two starting lines plus one line per order added.
    EXPECT_EQ(m.Count(), 2 + c.orders);
  }
  Move m = EmptyMove();
  CreateScanOrders(m, t, Rect("0", "0", "100", "100", "7"));
  EXPECT_EQ(Orders(m), (Lines{"Send 1 ships of group 7 to planet P1", "Send 1 ships of group 7 to planet P2",
                              "Send 1 ships of group 7 to planet P3"}));
}

// A refused input leaves Close false, adds no line and leaves insertBelow false. The group text is
// echoed verbatim into the error, even when it is empty.
TEST(ScanArea, RefusedInputAddsNothing) {
  const TurnData t = Turn();
  struct Case {
    ScanAreaInput input;
    const char* error;
  } cases[] = {
      {Rect("", "0", "10", "10", "7"), "You have to specify the area first!"},
      {Rect("0", "0", "10", "", "7"), "You have to specify the area first!"},
      {Circle("0", " ", "10", "7"), "You have to specify the area first!"},
      {Rect("0", "0", "1x", "10", "7"), "Please enter a number!"},
      {Rect("0", "0", "100", "100", "MAX"), "Group MAX does not exists!"},
      {Rect("0", "0", "100", "100", "5"), "Group 5 does not exists!"},  // an Orc group
      {Rect("0", "0", "100", "100", ""), "Group  does not exists!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    Move m = EmptyMove();
    const ScanAreaResult r = CreateScanOrders(m, t, c.input);
    EXPECT_FALSE(r.Close());
    EXPECT_EQ(r.error, c.error);
    EXPECT_EQ(m.Count(), 2);
    EXPECT_FALSE(m.insertBelow);
  }
  // A circle needs no bottom edit; an area without planets closes quietly.
  Move m = EmptyMove();
  // No planet lies within 1 of (300, 300), and Far at (500, 500) is outside too, so Close is true
  // with no error and nothing is added.
  const ScanAreaResult r = CreateScanOrders(m, t, Circle("300", "300", "1", "7"));
  EXPECT_TRUE(r.Close());
  EXPECT_EQ(r.planetsInside, 0);
  EXPECT_EQ(m.Count(), 2);
}

// Select(1) picks "Create fleet A". The new orders are inserted right after it in planet order, P1
// then P2, and the selection moves to the last inserted line, index 3.
TEST(ScanArea, OrdersGoBelowTheSelectedLine) {
  const TurnData t = Turn();
  Move m = EmptyMove();
  m.lines.insert(m.lines.begin() + 1, {"Create fleet A", "Create fleet B"});
  m.Select(1);
  CreateScanOrders(m, t, Rect("9", "9", "12", "11", "9"));
  EXPECT_EQ(Orders(m), (Lines{"Create fleet A", "Send 1 ships of group 9 to planet P1",
                              "Send 1 ships of group 9 to planet P2", "Create fleet B"}));
  EXPECT_EQ(m.selected, 3);
}
