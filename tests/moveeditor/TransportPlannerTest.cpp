#include <gtest/gtest.h>

#include "MoveToolsTestTurn.h"
#include "NewMoveOrders.h"
#include "TransportPlanner.h"

using namespace om;
using Lines = std::vector<std::string>;

namespace {

using omtest::EmptyMove;
using omtest::Orders;

using omtest::Planet;

// One ship of a hauler: drive 10, cargo 10 at cargo tech 1 gives room for 20;
// empty mass 20, so it flies 10 a turn empty and 5 fully loaded.
groupelement Hauler(double number, double ships, const std::string& at, const std::string& cargo = "",
                    double qty = 0) {
  groupelement g;
  g.number = number;
  g.ships = ships;
  g.shipType = "Hauler";
  g.location = at;
  g.drive = 10;
  g.cargo = 10;
  g.driveTech = 1;
  g.cargoTech = 1;
  g.cargoType = cargo;
  g.quantity = qty;
  return g;
}

// Home (0,0) has COL 100 and spare capital 50; Colony (10,0) needs 50 COL and
// 450 CAP; Far lies 100 to the east.
TurnData Turn(std::vector<groupelement> groups) {
  TurnData t;
  t.OwnRaceName = "Humans";
  t.Planets = {Planet("Home", "Humans", 0, 0, 1000, 1000, 1000, 100, 50, 30),
               Planet("Colony", "Humans", 10, 0, 500, 100, 50),
               Planet("Far", "Humans", 100, 0, 200, 20, 10),
               Planet("Alien", "Orcs", 5, 5, 900, 100, 100)};
  t.Planets[1].id = "#2";
  racegroupselement own;
  own.race = "Humans";
  own.groups = std::move(groups);
  t.GroupsByRace = {own};
  return t;
}

PlanInput Input(Lines ids, Lines planets, std::string turns = "2") {
  return PlanInput{std::move(ids), std::move(planets), std::move(turns)};
}

}  // namespace

// ------------------------------------------------------------- formulas

TEST(TransportPlannerFormulas, CapacitySpeedAndOutput) {
  EXPECT_DOUBLE_EQ(ShipCapacity(10, 1), 20);
  EXPECT_DOUBLE_EQ(ShipCapacity(10, 1.5), 30);
  EXPECT_DOUBLE_EQ(ShipCapacity(0, 2), 0);
  EXPECT_DOUBLE_EQ(ShipSpeed(1, 10, 20, 0), 10);
  EXPECT_DOUBLE_EQ(ShipSpeed(1, 10, 20, 20), 5);
  EXPECT_DOUBLE_EQ(ShipSpeed(1, 0, 20, 0), 0);   // no drive
  EXPECT_DOUBLE_EQ(ShipSpeed(1, 10, 0, 0), 0);   // no mass: no division by zero
  EXPECT_DOUBLE_EQ(PlannerOutput(100, 50), 62.5);
  EXPECT_DOUBLE_EQ(PlannerOutput(40, 50), 40);
}

// ------------------------------------------------------------- transporter rows

TEST(TransportPlannerRows, TransporterRowCells) {
  groupelement g = Hauler(7, 3, "Colony", "COL", 4);
  g.driveTech = 2;
  TurnData t = Turn({g});
  TransporterRow row;
  ASSERT_TRUE(MakeTransporterRow(t, 7.9, row));
  // Full load: 2*10*20/(20+20) = 10; with 4 on board: 400/24.
  EXPECT_EQ(row, (TransporterRow{"7", "3 x Hauler", "#2", "COL", "4.00", "20.00", "10.00", "16.67"}));
  EXPECT_FALSE(MakeTransporterRow(t, 8, row));

  t.GroupsByRace[0].groups[0].cargoTech = 0;  // no cargo room, no division by zero
  t.GroupsByRace[0].groups[0].drive = 0;
  t.GroupsByRace[0].groups[0].cargo = 0;
  t.GroupsByRace[0].groups[0].quantity = 0;
  ASSERT_TRUE(MakeTransporterRow(t, 7, row));
  EXPECT_EQ(row[5], "");
  EXPECT_EQ(row[6], "0.00");
  EXPECT_EQ(row[7], "0.00");
}

TEST(TransportPlannerRows, ThresholdChoosesIdleCargoGroups) {
  groupelement small = Hauler(1, 1, "Home");
  small.cargo = 1;
  groupelement fighting = Hauler(2, 1, "Home");
  fighting.inBattle = true;
  groupelement travelling = Hauler(3, 1, "Home");
  travelling.distance = 4;
  TurnData t = Turn({small, fighting, travelling, Hauler(4, 2, "Far"), Hauler(5, 1, "Home")});
  double threshold = 0;
  ASSERT_TRUE(ReadCargoThreshold(" 1", threshold));
  std::vector<std::string> ids;
  for (const auto& r : TransporterRowsAbove(t, threshold)) ids.push_back(r[0]);
  EXPECT_EQ(ids, (Lines{"4", "5"}));
  ASSERT_TRUE(ReadCargoThreshold("0.5", threshold));
  EXPECT_EQ(TransporterRowsAbove(t, threshold).size(), 3u);
  for (const char* bad : {"", "abc", "1,5", "-"}) EXPECT_FALSE(ReadCargoThreshold(bad, threshold)) << bad;
  EXPECT_TRUE(TransporterRowsAbove(TurnData{}, 0).empty());
}

TEST(TransportPlannerRows, TransporterChoicesLeaveOutListedGroups) {
  groupelement travelling = Hauler(3, 1, "Home");
  travelling.distance = 4;
  TurnData t = Turn({Hauler(1, 2, "Home", "COL", 20), travelling, Hauler(12, 1, "Colony")});
  const Lines items = TransporterChoices(t, {"1"});
  ASSERT_EQ(items, (Lines{"12: 1 x Hauler at planet Colony (speed 10.00)"}));
  EXPECT_DOUBLE_EQ(TransporterChoiceNumber(items[0]), 12);
  EXPECT_TRUE(TransporterChoices(t, {"1", "12"}).empty());  // "All transporters are already in the list!"
}

// ------------------------------------------------------------- planet rows

TEST(TransportPlannerRows, PlanetsToDevelopBestFirst) {
  TurnData t = Turn({});
  // Value = production * size / largest own size (1000): Colony 62.5*0.5, Far 12.5*0.2.
  t.Planets.push_back(Planet("Twin", "Humans", 1, 1, 500, 100, 50));  // same value as Colony: after it
  t.Planets.push_back(Planet("Big", "Humans", 2, 2, 800, 400, 400));
  const auto rows = PlanetsToDevelop(t);
  Lines names;
  for (const auto& r : rows) names.push_back(r[0]);
  EXPECT_EQ(names, (Lines{"Big", "#2", "Twin", "Far"}));  // Home is developed, Alien not ours
  EXPECT_EQ(rows[1], (PlannerPlanetRow{"#2", "500.00", "100.00", " 50.00", "10.00", "Capital", " 0.00", " 0.00",
                                       " 0.00", "49.50 / 6.19"}));

  planetelement unknown = Planet("Fog", "Humans", 0, 0, UnknownValue, 1, 1);
  unknown.resources = UnknownValue;
  EXPECT_EQ(MakePlannerPlanetRow(unknown, "Fog")[9], "");
}

TEST(TransportPlannerRows, PlanetChoicesAndPickedRows) {
  TurnData t = Turn({});
  EXPECT_EQ(PlanetChoices(t, {}), (Lines{"#2", "Far"}));
  EXPECT_EQ(PlanetChoices(t, {"#2"}), (Lines{"Far"}));
  EXPECT_TRUE(PlanetChoices(t, {"Far", "#2"}).empty());
  const auto rows = PlanetRowsForChoice(t, "#2");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0][0], "#2");
  EXPECT_EQ(rows[0][1], "500.00");
  EXPECT_TRUE(PlanetRowsForChoice(t, "Nowhere").empty());
}

TEST(TransportPlannerRows, PlusAndMinusWrapAround) {
  std::vector<std::string> rows{"a", "b", "c"};
  EXPECT_EQ(MoveRowDown(rows, 0), 1);
  EXPECT_EQ(rows, (Lines{"b", "a", "c"}));
  EXPECT_EQ(MoveRowDown(rows, 2), 0);
  EXPECT_EQ(rows, (Lines{"c", "b", "a"}));
  EXPECT_EQ(MoveRowUp(rows, 0), 2);
  EXPECT_EQ(rows, (Lines{"b", "a", "c"}));
  EXPECT_EQ(MoveRowUp(rows, 1), 0);
  EXPECT_EQ(rows, (Lines{"a", "b", "c"}));
  EXPECT_EQ(MoveRowUp(rows, 5), 5);
  EXPECT_EQ(rows, (Lines{"a", "b", "c"}));
}

// ------------------------------------------------------------- calculation

TEST(TransportPlannerCalculate, RefusedInput) {
  const TurnData t = Turn({Hauler(1, 3, "Home")});
  struct Case {
    PlanInput input;
    const char* message;
  } cases[] = {
      {Input({}, {"Colony"}), MsgTransporterListEmpty},
      {Input({""}, {"Colony"}), MsgTransporterListEmpty},
      {Input({"1"}, {}), MsgPlanetListEmpty},
      {Input({"1"}, {""}), MsgPlanetListEmpty},
      {Input({"1"}, {"Colony"}, "0"), MsgBadTurns},
      {Input({"1"}, {"Colony"}, "-3"), MsgBadTurns},
      {Input({"1"}, {"Colony"}, "abc"), MsgBadTurns},
      {Input({"1"}, {"Colony"}, "1.5"), MsgBadTurns},
      {Input({"1"}, {"Colony"}, ""), MsgBadTurns},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    TransportPlanner planner;
    Move m = EmptyMove();
    const PlanResult r = planner.AddOrders(t, c.input, m);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, c.message);
    EXPECT_TRUE(planner.CalculationFailed);
    EXPECT_EQ(m.Count(), 2);
    EXPECT_FALSE(m.insertBelow);
  }
}

TEST(TransportPlannerCalculate, TravelTurns) {
  TurnData t = Turn({});
  t.Planets.push_back(Planet("Near", "Humans", 3, 4, 10, 10, 10));  // 5 from Home
  TransportPlanner planner;
  PlannerShip s;
  s.origin = "Home";
  s.drive = 10;
  s.cargo = 10;
  s.driveTech = 1;
  s.cargoTech = 1;
  struct Case {
    const char* target;
    double mass;
    int32_t turns;
  } cases[] = {
      {"Colony", 0, 1},    // 10 at speed 10
      {"#2", 20, 2},       // by id, speed 5
      {"Colony", 5, 2},    // speed 8: 1.25 turns
      {"Near", 30, 2},     // speed 4: 1.25 turns
      {"Far", 0, 10},
      {"Home", 0, UnknownTravelTurns},     // the origin is never the end
      {"Nowhere", 0, UnknownTravelTurns},
  };
  for (const auto& c : cases) EXPECT_EQ(planner.TravelTurns(t, s, c.target, c.mass), c.turns) << c.target;
  s.origin = "Lost";
  EXPECT_EQ(planner.TravelTurns(t, s, "Colony", 0), UnknownTravelTurns);
  s.origin = "Home";
  s.drive = 0;  // cannot move: never there, no division by zero
  EXPECT_EQ(planner.TravelTurns(t, s, "Colony", 0), NeverTravelTurns);
  s.drive = 1e-12;
  EXPECT_EQ(planner.TravelTurns(t, s, "Far", 20), NeverTravelTurns);
}

TEST(TransportPlannerCalculate, ColonistsThenCapitalFromHome) {
  const TurnData t = Turn({Hauler(1, 3, "Home")});
  TransportPlanner planner;
  const PlanResult r = planner.Calculate(t, Input({"1"}, {"#2"}));
  ASSERT_TRUE(r.ok) << r.error;
  ASSERT_EQ(planner.PlannerShips.size(), 3u);
  ASSERT_EQ(planner.PlannerSources.size(), 3u);  // every own planet before the loading trips
  // Fully loaded the trip takes 2 turns: two ships take COL (the third would
  // bring more than the colonists still needed), the third takes capital.
  struct Want {
    const char* target;
    const char* load;
    double amount, sequence;
  } want[] = {{"Colony", "COL", 20, 1}, {"Colony", "COL", 20, 2}, {"Colony", "CAP", 20, 3}};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(planner.PlannerShips[i].target, want[i].target);
    EXPECT_EQ(planner.PlannerShips[i].loadType, want[i].load);
    EXPECT_DOUBLE_EQ(planner.PlannerShips[i].loadAmount, want[i].amount);
    EXPECT_DOUBLE_EQ(planner.PlannerShips[i].sequence, want[i].sequence);
  }
  ASSERT_EQ(planner.PlannerTargets.size(), 1u);
  EXPECT_DOUBLE_EQ(planner.PlannerTargets[0].colSent, 40);
  EXPECT_DOUBLE_EQ(planner.PlannerTargets[0].capSent, 20);
  // Population 100 -> 420, industry 50 -> 70: output 62.5 -> 157.5.
  EXPECT_DOUBLE_EQ(r.gain, 95);
  EXPECT_EQ(r.resultText, " 95.00");

  // One turn is too short for a loaded ship: nothing is delivered.
  TransportPlanner quick;
  EXPECT_EQ(quick.Calculate(t, Input({"1"}, {"Colony"}, "1")).resultText, "  0.00");
}

TEST(TransportPlannerCalculate, OrdersOfTheColonistAndCapitalPlan) {
  const TurnData t = Turn({Hauler(1, 3, "Home")});
  for (bool natural : {true, false}) {
    SCOPED_TRACE(natural ? "natural" : "raw");
    TransportPlanner planner;
    Move m = EmptyMove(natural);
    const PlanResult r = planner.AddOrders(t, Input({"1"}, {"Colony"}), m);
    ASSERT_TRUE(r.ok);
    EXPECT_TRUE(m.insertBelow);
    EXPECT_EQ(r.orders, 4);
    // The two colonist ships were merged; the count goes with them because
    // the group's last assignment takes the ship that is left.
    if (natural)
      EXPECT_EQ(Orders(m), (Lines{"Load cargo COL onto 2 ships of group 1", "Send group MAX to planet #2",
                                  "Load cargo CAP onto all ships of group 1", "Send group 1 to planet #2"}));
    else
      EXPECT_EQ(Orders(m), (Lines{"L 1 COL 2 ", "S MAX #2", "L 1 CAP  ", "S 1 #2"}));
    EXPECT_DOUBLE_EQ(planner.PlannerShips[0].ships, 2);
    EXPECT_EQ(planner.PlannerShips[1].target, "");
  }
}

TEST(TransportPlannerCalculate, OrdersGoBelowTheSelectedLine) {
  const TurnData t = Turn({Hauler(1, 1, "Home")});
  Move m = EmptyMove();
  m.lines.insert(m.lines.begin() + 1, {"Set password to x", "Create fleet F"});
  m.Select(1);
  TransportPlanner planner;
  ASSERT_TRUE(planner.AddOrders(t, Input({"1"}, {"Colony"}), m).ok);
  EXPECT_EQ(Orders(m), (Lines{"Set password to x", "Load cargo COL onto all ships of group 1",
                              "Send group 1 to planet #2", "Create fleet F"}));
}

TEST(TransportPlannerCalculate, MergedShipsOfTheOnlyAssignmentSendTheWholeGroup) {
  TurnData t = Turn({Hauler(3, 2, "Home")});
  t.Planets[1].cap = 1000;  // no capital needed
  TransportPlanner planner;
  Move m = EmptyMove();
  ASSERT_TRUE(planner.AddOrders(t, Input({"3"}, {"Colony"}), m).ok);
  EXPECT_EQ(Orders(m), (Lines{"Load cargo COL onto all ships of group 3", "Send group 3 to planet #2"}));
  EXPECT_DOUBLE_EQ(planner.PlannerShips[0].ships, 2);
}

TEST(TransportPlannerCalculate, CarriedColonistsNeedNoStock) {
  // Far has no stock; the ship's own colonists (18 of 20) are enough in pass A.
  TurnData t = Turn({Hauler(4, 1, "Far", "COL", 18)});
  t.Planets[2].x = 20;  // 10 from Colony
  TransportPlanner planner;
  Move m = EmptyMove();
  const PlanResult r = planner.AddOrders(t, Input({"4"}, {"Colony"}), m);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(planner.PlannerShips[0].target, "Colony");
  EXPECT_EQ(planner.PlannerShips[0].loadType, "");
  EXPECT_EQ(Orders(m), (Lines{"Send group 4 to planet #2"}));
  EXPECT_EQ(r.resultText, " 36.00");  // 18 COL = 144 people, a quarter of them counts
}

TEST(TransportPlannerCalculate, MaterialIsUnloadedFirst) {
  // Two ships with 15 MAT each; both get a full COL load (the MAT goes off
  // first, so the whole 20 is new cargo), one for each of two targets.
  TurnData t = Turn({Hauler(5, 2, "Home", "MAT", 15)});
  t.Planets[1].cap = 1000;
  t.Planets[1].population = 400;  // 12 COL wanted: one ship is enough
  t.Planets.push_back(Planet("Second", "Humans", 0, 10, 500, 400, 400, 0, 1000));
  TransportPlanner planner;
  Move m = EmptyMove();
  ASSERT_TRUE(planner.AddOrders(t, Input({"5"}, {"Colony", "Second"}), m).ok);
  ASSERT_EQ(planner.PlannerShips.size(), 2u);
  for (const auto& s : planner.PlannerShips) {
    EXPECT_EQ(s.loadType, "COL");
    EXPECT_DOUBLE_EQ(s.loadAmount, 20);
  }
  EXPECT_EQ(Orders(m), (Lines{"Unload 1 ships of group 5", "Load cargo COL onto all ships of group MAX",
                              "Send group MAX to planet #2", "Unload all ships of group 5",
                              "Load cargo COL onto all ships of group 5", "Send group 5 to planet Second"}));
}

TEST(TransportPlannerCalculate, FarShipGoesToANearerPlanetToLoad) {
  // Colony is 18 turns away for the ship at Far, fully loaded with Far's
  // colonists; Depot, 2 turns away empty, holds a full load.
  TurnData t = Turn({Hauler(2, 1, "Far")});
  t.Planets[2].col = 100;
  t.Planets.push_back(Planet("Depot", "Humans", 100, 20, 300, 300, 300, 25));
  TransportPlanner planner;
  Move m = EmptyMove();
  ASSERT_TRUE(planner.AddOrders(t, Input({"2"}, {"Colony"}, "3"), m).ok);
  EXPECT_EQ(planner.PlannerShips[0].target, "Depot");
  EXPECT_EQ(planner.PlannerShips[0].loadType, "");
  EXPECT_EQ(Orders(m), (Lines{"Send group 2 to planet Depot"}));

  // Without a full load anywhere the ship still goes to the first own planet it reaches.
  t.Planets.back().col = 5;
  TransportPlanner second;
  ASSERT_TRUE(second.Calculate(t, Input({"2"}, {"Colony"}, "3")).ok);
  EXPECT_EQ(second.PlannerShips[0].target, "Depot");
  EXPECT_DOUBLE_EQ(second.PlannerSources.back().col, 0);
}

TEST(TransportPlannerCalculate, IdleShipIsNotSentWhereThereIsNothingToLoad) {
  // No own planet has colonists or spare capital: the hauler stays where it is.
  TurnData t = Turn({Hauler(7, 1, "Far")});
  for (auto& p : t.Planets) p.col = p.cap = 0;
  t.Planets.push_back(Planet("Depot", "Humans", 100, 20, 300, 300, 300));
  TransportPlanner planner;
  Move m = EmptyMove();
  const PlanResult r = planner.AddOrders(t, Input({"7"}, {"Colony"}, "3"), m);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(planner.PlannerShips[0].target, "");
  EXPECT_EQ(r.orders, 0);
  EXPECT_EQ(Orders(m), Lines{});
  EXPECT_EQ(r.resultText, "  0.00");
}

TEST(TransportPlannerCalculate, ResultNeverCountsAboveThePlanetsSize) {
  TurnData t = Turn({Hauler(1, 1, "Home")});
  t.Planets[1].population = 490;  // room for 10 more people: one COL is wanted
  t.Planets[1].cap = 1000;
  TransportPlanner planner;
  const PlanResult r = planner.Calculate(t, Input({"1"}, {"Colony"}));
  // Pass B sends a full ship (20 COL = 160 people) all the same; only 10 count.
  EXPECT_EQ(planner.PlannerShips[0].target, "Colony");
  EXPECT_EQ(r.resultText, "  2.50");

  // A planet already above its size loses nothing on paper.
  t.Planets[1].population = 600;
  t.Planets[1].size = 500;
  TransportPlanner over;
  EXPECT_EQ(over.Calculate(t, Input({"1"}, {"Colony"})).resultText, "  0.00");
}

TEST(TransportPlannerCalculate, ShipsThatCannotCarryOrMoveStayFree) {
  groupelement noRoom = Hauler(1, 1, "Home");
  noRoom.cargoTech = 0;
  groupelement noDrive = Hauler(2, 1, "Home");
  noDrive.drive = 0;
  const TurnData t = Turn({noRoom, noDrive});
  TransportPlanner planner;
  Move m = EmptyMove();
  const PlanResult r = planner.AddOrders(t, Input({"1", "2"}, {"Colony", "Far"}, "50"), m);
  ASSERT_TRUE(r.ok);
  for (const auto& s : planner.PlannerShips) {
    EXPECT_EQ(s.target, "");
    EXPECT_DOUBLE_EQ(s.sequence, 0);
  }
  EXPECT_EQ(r.resultText, "  0.00");
  EXPECT_EQ(r.orders, 0);
  EXPECT_EQ(m.Count(), 2);
}

TEST(TransportPlannerCalculate, HugeTurnCountPlansLikeEnoughTurns) {
  // Group 2 is nowhere on the map: its trips count 999 turns.
  TurnData t = Turn({Hauler(1, 4, "Home"), Hauler(2, 1, "Nowhere")});
  TransportPlanner a, b;
  const PlanResult ra = a.Calculate(t, Input({"1", "2"}, {"Far", "Colony"}, "1000"));
  const PlanResult rb = b.Calculate(t, Input({"1", "2"}, {"Far", "Colony"}, "2000000000"));
  ASSERT_TRUE(ra.ok && rb.ok);
  EXPECT_EQ(ra.resultText, rb.resultText);
  ASSERT_EQ(a.PlannerShips.size(), b.PlannerShips.size());
  for (size_t i = 0; i < a.PlannerShips.size(); ++i) {
    EXPECT_EQ(a.PlannerShips[i].target, b.PlannerShips[i].target) << i;
    EXPECT_EQ(a.PlannerShips[i].sequence, b.PlannerShips[i].sequence) << i;
  }
  EXPECT_EQ(a.PlannerShips[4].target, "Home");
  TransportPlanner c;
  ASSERT_TRUE(c.Calculate(t, Input({"1", "2"}, {"Far", "Colony"}, "998")).ok);
  EXPECT_EQ(c.PlannerShips[4].target, "");
}

TEST(TransportPlannerCalculate, UnknownPlanetsAndGroupsAreSkipped) {
  const TurnData t = Turn({Hauler(1, 1, "Home")});
  TransportPlanner planner;
  const PlanResult r = planner.Calculate(t, Input({"1", "99"}, {"Nowhere", "Colony"}));
  ASSERT_TRUE(r.ok);
  ASSERT_EQ(planner.PlannerTargets.size(), 1u);
  EXPECT_EQ(planner.PlannerTargets[0].name, "Colony");
  EXPECT_EQ(planner.PlannerShips.size(), 1u);
}

TEST(TransportPlannerCalculate, StocksOfASource) {
  TransportPlanner planner;
  PlannerPlanet p;
  p.name = "Home";
  p.size = 100;
  p.industry = 90;
  p.col = 7;
  p.cap = 15;
  p.mat = 3;
  planner.PlannerSources = {p, p};
  EXPECT_DOUBLE_EQ(planner.PlannerStock("Home", "COL"), 7);
  EXPECT_DOUBLE_EQ(planner.PlannerStock("Home", "CAP"), 5);  // industry below size uses up capital
  EXPECT_DOUBLE_EQ(planner.PlannerStock("Home", "MAT"), 3);
  EXPECT_DOUBLE_EQ(planner.PlannerStock("Nowhere", "COL"), 0);
  planner.TakePlannerStock("Home", "CAP", 10);
  EXPECT_DOUBLE_EQ(planner.PlannerStock("Home", "CAP"), 0);  // never below nothing
  planner.TakePlannerStock("Home", "COL", 2);
  planner.TakePlannerStock("Home", "MAT", 1);
  EXPECT_DOUBLE_EQ(planner.PlannerSources[0].col, 5);
  EXPECT_DOUBLE_EQ(planner.PlannerSources[0].mat, 2);
  EXPECT_DOUBLE_EQ(planner.PlannerSources[1].col, 7);  // only the first of that name
}

TEST(TransportPlannerCalculate, CargoUnderWayCountsOnlyInTheFirstPass) {
  // Colony and Second both want colonists; the 50 COL already flying to
  // Colony are all it needs as far as pass A goes, so Second gets the ship.
  groupelement flying = Hauler(9, 1, "Colony", "COL", 50);
  flying.cargo = 30;
  flying.distance = 30;
  TurnData t = Turn({Hauler(1, 1, "Home"), flying});
  t.Planets[1].cap = 1000;  // colonists only
  t.Planets.push_back(Planet("Second", "Humans", 0, 10, 500, 400, 400, 0, 1000));
  TransportPlanner planner;
  ASSERT_TRUE(planner.Calculate(t, Input({"1"}, {"Colony", "Second"})).ok);
  EXPECT_EQ(planner.PlannerShips[0].target, "Second");

  // Landed cargo is the planet's business, not the planner's.
  t.GroupsByRace[0].groups[1].distance = 0;
  TransportPlanner landed;
  ASSERT_TRUE(landed.Calculate(t, Input({"1"}, {"Colony", "Second"})).ok);
  EXPECT_EQ(landed.PlannerShips[0].target, "Colony");

  // With only Colony listed, pass B still sends the ship there.
  t.GroupsByRace[0].groups[1].distance = 30;
  TransportPlanner only;
  ASSERT_TRUE(only.Calculate(t, Input({"1"}, {"Colony"})).ok);
  EXPECT_EQ(only.PlannerShips[0].target, "Colony");
  EXPECT_EQ(only.PlannerShips[0].loadType, "COL");
  EXPECT_DOUBLE_EQ(only.PlannerTargets[0].colSent, 20);
}
