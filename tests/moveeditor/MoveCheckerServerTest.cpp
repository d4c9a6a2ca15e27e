// Order lines with the GalaxyNG server's verdict on them, against one turn of
// a GalaxyNG game: every line the server refuses gives an error, every line it
// takes gives none (a warning where the server warns).
#include <gtest/gtest.h>

#include <algorithm>

#include "CheckerTestTurn.h"
#include "MoveChecker.h"

using namespace om;
using namespace omtest;
using Lines = std::vector<std::string>;

namespace {

// The Terrans' turn (drive technology 2, the others 1). Own planets Earth
// (20 COL), Mars (building Obsolete ships) and Nova; the uninhabited 24; the
// Klingons' Kronos.
//    1: 5 Scouts at Earth, drive tech 2     2: 22 Freighters at Earth, empty
//    3: 4 Scouts at Earth, drive tech 1     4: 2 Cruisers at Earth, fleet Alpha
//    5: 2 Cruisers at Earth, fleet Beta     6: 3 Scouts at Earth
//    7: 2 Freighters at Earth with COL      9: 2 Scouts at Kronos
//   10: a Scout on its way to Mars         11: 2 Cruisers on their way, fleet Gamma
//   12: a Scout on its way (the highest group)
TurnData Turn(int32_t GameType) {
  TurnData t;
  t.GameType = GameType;
  t.OwnRaceName = "Terrans";
  raceelement terrans;
  terrans.name = "Terrans";
  terrans.driveTech = 2;
  terrans.weaponsTech = terrans.shieldsTech = terrans.cargoTech = 1;
  raceelement klingons;
  klingons.name = "Klingons";
  t.Races = {terrans, klingons};
  t.Planets = {CheckedPlanet("Earth", KindOwn, "CAP"), CheckedPlanet("Mars", KindOwn, "Obsolete"),
               CheckedPlanet("Nova", KindOwn, "CAP"), CheckedPlanet("24", KindUninhabited),
               CheckedPlanet("Kronos", KindForRaceIndex(1))};
  t.Planets[0].col = 20;
  t.Planets[1].x = 30;
  for (const char* type : {"Scout", "Obsolete", "Freighter", "Cruiser"}) t.ShipTypes.push_back(CheckedType(type, "Terrans"));
  racegroupselement own;
  own.race = "Terrans";
  groupelement scouts = CheckedGroup(1, 5, "Scout", "Earth", 1);
  scouts.driveTech = 2;
  own.groups.push_back(scouts);
  groupelement freighters = CheckedGroup(2, 22, "Freighter", "Earth", 2);
  freighters.cargo = 1;
  own.groups.push_back(freighters);
  own.groups.push_back(CheckedGroup(3, 4, "Scout", "Earth", 1));
  groupelement alpha = CheckedGroup(4, 2, "Cruiser", "Earth", 4);
  alpha.attacks = 1;
  alpha.weapons = 2;
  alpha.fleet = "Alpha";
  own.groups.push_back(alpha);
  groupelement beta = alpha;
  beta.number = 5;
  beta.fleet = "Beta";
  own.groups.push_back(beta);
  own.groups.push_back(CheckedGroup(6, 3, "Scout", "Earth", 1));
  groupelement loaded = freighters;
  loaded.number = 7;
  loaded.ships = 2;
  loaded.cargoType = "COL";
  loaded.quantity = 1;
  own.groups.push_back(loaded);
  own.groups.push_back(CheckedGroup(9, 2, "Scout", "Kronos", 1));
  groupelement flying = CheckedGroup(10, 1, "Scout", "Mars", 1);
  flying.distance = 20;
  own.groups.push_back(flying);
  groupelement gamma = alpha;
  gamma.number = 11;
  gamma.fleet = "Gamma";
  gamma.location = "Mars";
  gamma.distance = 30;
  own.groups.push_back(gamma);
  groupelement highest = flying;
  highest.number = 12;
  highest.distance = 5;
  own.groups.push_back(highest);
  t.GroupsByRace.push_back(own);
  t.Fleets = {{"Alpha"}, {"Beta"}, {"Gamma"}};
  return t;
}

Lines Check(int32_t GameType, const Lines& orders) {
  TurnData t = Turn(GameType);
  Lines lines = {"#GALAXY Game Terrans secret"};
  lines.insert(lines.end(), orders.begin(), orders.end());
  lines.push_back("#END");
  return CheckRawMove(t, lines, false);
}

enum class Server { Refuses, Warns, Takes };

struct Case {
  Lines orders;  // the last one is judged, the others come before it
  Server verdict;
  Lines findings;
};

bool IsWarning(const std::string& finding) { return finding.rfind("Warning", 0) == 0; }

void RunCases(int32_t GameType, const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.orders.back());
    const Lines findings = Check(GameType, c.orders);
    EXPECT_EQ(findings, c.findings);
    const bool errors = std::any_of(findings.begin(), findings.end(), [](const auto& f) { return !IsWarning(f); });
    const bool warnings = std::any_of(findings.begin(), findings.end(), IsWarning);
    EXPECT_EQ(errors, c.verdict == Server::Refuses);
    EXPECT_TRUE(warnings || c.verdict != Server::Warns);
  }
}

std::string Error(const std::string& line, const std::string& text) { return "Error in line \"" + line + "\": " + text; }
std::string Warning(const std::string& line, const std::string& text) {
  return "Warning in line \"" + line + "\": " + text;
}

const char* const kInHyperspace = "Group/fleet is in hyperspace.";
const char* const kTooLong = "Name is too long.";

}  // namespace

TEST(MoveCheckerServer, GroupsAndFleetsWhereTheOrdersAboveLeaveThem) {
  RunCases(GameTypeNG, {
      // MAX is the highest group while no order above splits one off.
      {{"J MAX Alpha"}, Server::Refuses, {Error("J MAX Alpha", kInHyperspace)}},
      {{"S MAX Earth"}, Server::Refuses, {Error("S MAX Earth", kInHyperspace)}},
      {{"J 1 Alpha", "B 1 3", "J MAX Beta"}, Server::Takes, {}},
      {{"S max Earth"}, Server::Refuses, {Error("S max Earth", kInHyperspace)}},
      // Sent off by an order above: alone, or in a fleet it joined.
      {{"S 3 Mars", "I 3 Mars 2"}, Server::Refuses, {Error("I 3 Mars 2", kInHyperspace)}},
      {{"D FLEET Delta", "J 1 Delta", "S Delta Mars", "G 1"}, Server::Refuses, {Error("G 1", "Group is in hyperspace.")}},
      {{"S Alpha Mars", "G 4"}, Server::Refuses, {Error("G 4", "Group is in hyperspace.")}},
      {{"J Beta Alpha", "S Alpha Mars", "G 5"}, Server::Refuses, {Error("G 5", "Group is in hyperspace.")}},
      {{"S Alpha Mars", "J 2 Alpha"}, Server::Refuses, {Error("J 2 Alpha", "Fleet is in hyperspace.")}},
      // A fleet is in hyperspace from the line below its send on, in any
      // spelling, also one that the orders make.
      {{"J 1 alpha", "E ALPHA", "S Alpha Mars", "J 2 ALPHA", "E alpha"},
       Server::Refuses,
       {Error("J 2 ALPHA", "Fleet is in hyperspace."), Error("E alpha", "Fleet is in hyperspace.")}},
      {{"D FLEET Delta", "J 2 Delta", "J 3 delta", "S DELTA Mars", "J 6 Delta"},
       Server::Refuses,
       {Error("J 6 Delta", "Fleet is in hyperspace.")}},
      {{"S Alpha Mars", "E Alpha"}, Server::Refuses, {Error("E Alpha", "Fleet is in hyperspace.")}},
      {{"E Gamma"}, Server::Refuses, {Error("E Gamma", "Fleet is in hyperspace.")}},
      // A count below 1 sends the whole group; a count splits ships off and
      // the group stays.
      {{"S 3 Mars -2", "U 3"},
       Server::Refuses,
       {Error("U 3", "Group is in hyperspace."),
        "Error in unload command for group 3: Group doesn't carry any cargo.",
        Error("S 3 Mars -2", "The ship count must be a whole number of at least 1.")}},
      {{"S 3 Mars 2", "G 3"}, Server::Takes, {}},
      // Ships break off a group on its way, and a group that left its fleet
      // stays behind.
      {{"S 2 Mars", "B 2 2"}, Server::Takes, {}},
      {{"B 4 FLEET", "S Alpha Mars", "G 4"}, Server::Takes, {}},
      // A recall turns back ships on their way, not ships that only leave now.
      {{"H 10"}, Server::Takes, {}},
      {{"H Gamma"}, Server::Takes, {}},
      {{"H Klingons"}, Server::Refuses, {Error("H Klingons", "Group/fleet does not exists.")}},
      {{"S 3 Mars", "H 3"},
       Server::Refuses,
       {Error("H 3", "Ships sent off this turn cannot be recalled before they are on their way.")}},
      // Orders that take a whole group leave its ships to the orders below.
      {{"L 2 COL", "S 2 Mars 20", "B 2 2"}, Server::Takes, {}},
      {{"S 2 Mars 20", "B 2 3"}, Server::Refuses, {"Error: Not enough ships in group 2"}},
      {{"B 6 0"}, Server::Warns, {Warning("B 6 0", "A ship count of 0 does nothing.")}},
      {{"U 7 0"}, Server::Warns, {Warning("U 7 0", "A ship count of 0 does nothing.")}},
  });
}

TEST(MoveCheckerServer, NamesDesignsAndPlanets) {
  RunCases(GameTypeNG, {
      {{"D FLEET Alpha"}, Server::Refuses, {Error("D FLEET Alpha", "Fleet name already in use.")}},
      {{"D FLEET Delta", "D FLEET delta"}, Server::Refuses, {Error("D FLEET delta", "Fleet name already in use.")}},
      {{"D FLEET 9lives"}, Server::Refuses, {Error("D FLEET 9lives", "Fleet names cannot begin with a digit.")}},
      {{"D FLEET Scout"}, Server::Refuses, {Error("D FLEET Scout", "Name of ship type already in use.")}},
      {{"D FLEET Delta"}, Server::Takes, {}},
      {{"D Zero 0 0 0 0 0"}, Server::Refuses, {Error("D Zero 0 0 0 0 0", "At least one component must be non-zero.")}},
      {{"D Cargo 1 0 0 0 1"},
       Server::Refuses,
       {Error("D Cargo 1 0 0 0 1", "Ship name can not be the same as a product name.")}},
      {{"D Alpha 1 0 0 0 0"}, Server::Refuses, {Error("D Alpha 1 0 0 0 0", "Fleet name already in use.")}},
      {{"D Scout 2 0 0 0 0"}, Server::Warns, {Warning("D Scout 2 0 0 0 0", "Ship type name already in use.")}},
      {{"D Heavy 1 1 0 0 0"},
       Server::Warns,
       {Warning("D Heavy 1 1 0 0 0", "Weapons should be at least 1 when the ship has attacks.")}},
      {{"D Heavy 1 1 1 0 0", "P Mars Heavy"}, Server::Takes, {}},
      // Names of up to 21 characters.
      {{"D TwentyTwoCharactersXYZ 1 0 0 0 0"}, Server::Refuses, {Error("D TwentyTwoCharactersXYZ 1 0 0 0 0", kTooLong)}},
      {{"D TwentyOneCharactersXY 1 0 0 0 0"}, Server::Takes, {}},
      {{"D FLEET TwentyTwoCharactersXYZ"}, Server::Refuses, {Error("D FLEET TwentyTwoCharactersXYZ", kTooLong)}},
      {{"T Alpha TwentyTwoCharactersXYZ"}, Server::Refuses, {Error("T Alpha TwentyTwoCharactersXYZ", kTooLong)}},
      {{"N Nova TwentyTwoCharactersXYZ"}, Server::Refuses, {Error("N Nova TwentyTwoCharactersXYZ", kTooLong)}},
      {{"C TwentyTwoCharactersXYZ"}, Server::Refuses, {Error("C TwentyTwoCharactersXYZ", kTooLong)}},
      {{"T Alpha TwentyOneCharactersXY", "N Nova TwentyOneCharactersXY"}, Server::Takes, {}},
      // Fleets and ship types take no name of the other kind.
      {{"T Gamma Scout"}, Server::Refuses, {"Error in line \"T Gamma Scout\":   Name of ship type already in use."}},
      {{"T Obsolete Alpha"}, Server::Refuses, {"Error in line \"T Obsolete Alpha\":", "   Fleet name already in use."}},
      {{"T Obsolete Antique", "T Gamma Omega"}, Server::Takes, {}},
      {{"N Earth Mars"}, Server::Refuses, {Error("N Earth Mars", "Planet name already in use.")}},
      {{"N Mars 24"}, Server::Refuses, {Error("N Mars 24", "Planet name already in use.")}},
      // What a planet builds, as the production orders above leave it.
      {{"E Obsolete"}, Server::Refuses, {Error("E Obsolete", "Ships of this type are still being produced.")}},
      {{"P Nova Obsolete", "P Mars CAP", "E Obsolete"},
       Server::Refuses,
       {Error("E Obsolete", "Ships of this type are still being produced.")}},
      {{"P Mars CAP", "E Obsolete"}, Server::Takes, {}},
      {{"F Vulcans"}, Server::Refuses, {Error("F Vulcans", "Race does not exists.")}},
      {{"F Klingons"}, Server::Takes, {}},
      // A planet by its number.
      {{"S 3 #24"}, Server::Takes, {}},
      {{"S 3 #5", "P #5 DRIVE"}, Server::Takes, {}},  // a planet the report names only by name
      {{"S 3 #6"}, Server::Refuses, {Error("S 3 #6", "Planet does not exists.")}},
  });
}

TEST(MoveCheckerServer, CargoRoutesUpgradesAndOtherOrders) {
  const char* const noCargo = "   Not enough cargo of that type at planet for this amount.";
  RunCases(GameTypeNG, {
      // Earth holds 20 COL: 22 ships take 3 each, 66 in all.
      {{"L 2 COL AMOUNT 3"}, Server::Refuses, {"Error in line \"L 2 COL AMOUNT 3\":", noCargo}},
      {{"L 2 COL 10 AMOUNT 3"}, Server::Refuses, {"Error in line \"L 2 COL 10 AMOUNT 3\":", noCargo}},
      {{"L 2 COL 10 AMOUNT 2"}, Server::Takes, {}},
      {{"L 2 COL AMOUNT 0.5"}, Server::Takes, {}},
      {{"R Earth MAT Nosuch"}, Server::Refuses, {Error("R Earth MAT Nosuch", "Planet does not exists.")}},
      {{"R Earth All Mars"}, Server::Refuses, {Error("R Earth All Mars", "Cargo type does not exists.")}},
      {{"R Earth MAT Mars", "R Earth EMP #24", "R Nova COL"}, Server::Takes, {}},
      {{"G 9"}, Server::Refuses, {"Error in upgrade command for group 9: Group is not at one of your planets."}},
      {{"G 1"}, Server::Warns, {"Warning in upgrade command for group 1: Group is already at current tech levels."}},
      {{"G 3"}, Server::Takes, {}},
      {{"O teleport"}, Server::Refuses, {Error("O teleport", "GalaxyNG does not know this option.")}},
      {{"O gplus", "O NO autounload", "O machinereport"}, Server::Takes, {}},
      {{"Q Klingons"}, Server::Refuses, {Error("Q Klingons", "To quit, the order must name your own race.")}},
      {{"Q terrans"}, Server::Takes, {}},
      {{"Z"}, Server::Refuses, {Error("Z", "No new address given.")}},
      {{"Z player@example.org"}, Server::Takes, {}},
      {{"K Earth"}, Server::Warns, {Warning("K Earth", "GalaxyNG has no such order; the server passes over this line.")}},
  });
}

TEST(MoveCheckerServer, TheFirstLineNamesATurnStillToCome) {
  TurnData t = Turn(GameTypeNG);
  t.CurrentTurn = 12;
  for (const char* header : {"#GALAXY Game Terrans secret 13", "#GALAXY Game Terrans secret 15 FinalOrders",
                             "#GALAXY Game Terrans secret finalorders"})
    EXPECT_EQ(CheckRawMove(t, {header, "#END"}, false), Lines{}) << header;
  EXPECT_EQ(CheckRawMove(t, {"#GALAXY Game Terrans secret 12", "#END"}, false),
            Lines{"Error in first line of move: turn 12 has already run."});
  EXPECT_EQ(CheckRawMove(t, {"#GALAXY Game Terrans secret thirteen", "#END"}, false),
            Lines{"Syntax error in first line of move: \"thirteen\" is no turn number."});
}

// Standard Galaxy keeps its own rules: H takes a race, routes carry ALL, and
// the orders are judged by the turn as reported.
TEST(MoveCheckerServer, OtherGamesKeepTheirRules) {
  TurnData t = Turn(GameTypeStandard);
  const struct {
    Lines orders;
    Lines findings;
  } cases[] = {
      {{"H Klingons", "R Earth All Mars", "J MAX Alpha", "D FLEET Alpha", "K Earth", "O teleport"}, {}},
      {{"H 10"}, {Error("H 10", "Race does not exists.")}},
      {{"S 3 Mars", "I 3 Mars 2"}, {"Error: Not enough ships in group 3"}},
      {{"P Mars CAP", "E Obsolete"}, {Error("E Obsolete", "Ships of this type are still being produced.")}},
      {{"B 6 0"}, {Error("B 6 0", "The ship count must be a whole number of at least 1.")}},
      {{"S 2 Mars", "B 2 2"}, {"Error: Not enough ships in group 2"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.orders.back());
    EXPECT_EQ(Check(GameTypeStandard, c.orders), c.findings);
  }
}
