#include <gtest/gtest.h>

#include "ArrivalTimes.h"
#include "Move.h"
#include "CheckerTestTurn.h"
#include "MoveChecker.h"
#include "MoveCheckerSemantics.h"

using namespace om;
using namespace omtest;
using Lines = std::vector<std::string>;

namespace {

// The Humans' turn: own planets Mars (producing Cruiser, 30 COL) and Earth
// (producing Scout), the uninhabited Venus and the Orcs' Orcland.
//   12: 5 Cruisers at Mars, no cargo room     13: 3 Cruisers flying to Venus
//   14: 4 Freighters at Mars, empty (2.4 per ship)
//   15: 2 Freighters at Mars, full of COL      16: 1 Freighter at Orcland, 1 MAT
//   17: 2 Drones (no drive) at Earth, fleet Wall
//   18: 3 Cruisers at Mars, fleet Navy        19: 3 Cruisers flying, fleet Far
TurnData Turn() {
  TurnData t;
  t.OwnRaceName = "Humans";
  for (const char* r : {"Humans", "Orcs", "Elves"}) {
    raceelement race;
    race.name = r;
    t.Races.push_back(race);
  }
  t.Planets = {CheckedPlanet("Mars", KindOwn, "Cruiser"), CheckedPlanet("Earth", KindOwn, "Scout"),
               CheckedPlanet("Venus", KindUninhabited), CheckedPlanet("Orcland", KindForRaceIndex(1))};
  t.Planets[0].col = 30;
  t.ShipTypes = {CheckedType("Cruiser", "Humans"), CheckedType("Freighter", "Humans"), CheckedType("Drone", "Humans"),
                 CheckedType("Scout", "Humans"), CheckedType("Ghost", "Humans", false), CheckedType("Raider", "Orcs")};
  racegroupselement own;
  own.race = "Humans";
  own.groups.push_back(CheckedGroup(12, 5, "Cruiser", "Mars"));
  groupelement flying = CheckedGroup(13, 3, "Cruiser", "Venus");
  flying.distance = 8;
  own.groups.push_back(flying);
  groupelement freighters = CheckedGroup(14, 4, "Freighter", "Mars");
  freighters.cargo = 2;
  own.groups.push_back(freighters);
  groupelement full = freighters;
  full.number = 15;
  full.ships = 2;
  full.quantity = 2.4;
  full.cargoType = "COL";
  own.groups.push_back(full);
  groupelement away = freighters;
  away.number = 16;
  away.ships = 1;
  away.location = "Orcland";
  away.quantity = 1;
  away.cargoType = "MAT";
  own.groups.push_back(away);
  groupelement drones = CheckedGroup(17, 2, "Drone", "Earth");
  drones.drive = 0;
  drones.fleet = "Wall";
  own.groups.push_back(drones);
  groupelement navy = CheckedGroup(18, 3, "Cruiser", "Mars");
  navy.fleet = "Navy";
  own.groups.push_back(navy);
  groupelement far = CheckedGroup(19, 3, "Cruiser", "Venus");
  far.fleet = "Far";
  far.distance = 5;
  own.groups.push_back(far);
  t.GroupsByRace.push_back(own);
  t.Fleets = {{"Wall"}, {"Navy"}, {"Far"}};
  return t;
}

Lines RawMove(const Lines& orders) {
  Lines lines = {"#GALAXY Game Humans secret"};
  lines.insert(lines.end(), orders.begin(), orders.end());
  lines.push_back("#END");
  return lines;
}

Lines Check(const Lines& orders, bool natural = false) {
  TurnData t = Turn();
  return CheckRawMove(t, RawMove(orders), natural);
}

struct Case {
  Lines orders;
  Lines findings;
};

void RunCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.orders.front());
    EXPECT_EQ(Check(c.orders), c.findings);
  }
}

}  // namespace

TEST(MoveChecker, HeaderNamesTheOwnRaceInAnyLetterCase) {
  TurnData t = Turn();
  EXPECT_EQ(CheckRawMove(t, {"#GALAXY Game Humans", "#END"}, false), Lines{});
  EXPECT_EQ(CheckRawMove(t, {"#galaxy Game hUMANS", "#END"}, false), Lines{});
  for (const Lines& bad : {Lines{"#GALAXY Game Orcs", "#END"}, Lines{"GALAXY Game Humans", "#END"}, Lines{}})
    EXPECT_EQ(CheckRawMove(t, bad, false), Lines{"Syntax error in first line of move."});
}

TEST(MoveChecker, ArgumentsOfEachOrder) {
  RunCases({
      {{"A Trolls"}, {"Error in line \"A Trolls\": Race does not exists."}},
      {{"W orcs"}, {}},
      {{"B 99 2"}, {"Error in line \"B 99 2\": Group ID does not exists."}},
      // Ships break off in hyperspace; a group leaves its fleet only in orbit.
      {{"B 13 2"}, {}},
      {{"B 13 FLEET"}, {"Error in line \"B 13 FLEET\": Group is in hyperspace."}},
      {{"B 12 FLEET"}, {}},
      {{"B 12 Navy 2"}, {}},
      {{"B 12 Nofleet"}, {"Error in line \"B 12 Nofleet\": Fleet does not exists."}},
      {{"E Nothing"}, {"Error in line \"E Nothing\": Fleet/shiptype does not exists."}},
      {{"G 13"}, {"Error in line \"G 13\": Group is in hyperspace."}},
      {{"H Trolls"}, {"Error in line \"H Trolls\": Race does not exists."}},
      {{"I 12 Nowhere"}, {"Error in line \"I 12 Nowhere\": Planet does not exists."}},
      {{"I Far Mars"}, {"Error in line \"I Far Mars\": Group/fleet is in hyperspace."}},
      {{"J 12 Nofleet"}, {"Error in line \"J 12 Nofleet\": Fleet does not exists."}},
      {{"K Nowhere"}, {"Error in line \"K Nowhere\": Planet does not exists."}},
      {{"N Venus New"}, {"Error in line \"N Venus New\": You don't own that planet."}},
      {{"P Mars Laser"}, {"Error in line \"P Mars Laser\": Production type does not exists."}},
      {{"P Mars cruiser"}, {}},
      {{"P Mars Ghost"}, {"Error in line \"P Mars Ghost\": Production type does not exists."}},
      {{"P Orcland CAP"}, {"Error in line \"P Orcland CAP\": You don't own that planet."}},
      {{"R Mars GOLD Earth"}, {"Error in line \"R Mars GOLD Earth\": Cargo type does not exists."}},
      {{"R Mars emp"}, {}},
      {{"T Nothing X"}, {"Error in line \"T Nothing X\": Fleet/shiptype does not exists."}},
      {{"V Nowhere"}, {"Error in line \"V Nowhere\": Planet does not exists."}},
      {{"X 99"}, {"Error in line \"X 99\": Group ID does not exists."}},
      // A planet word that is missing names no planet.
      {{"S 12"}, {"Error in line \"S 12\": Planet does not exists."}},
      // Fleets and ship types that the move creates count as existing.
      {{"D FLEET Fresh", "J 12 Fresh", "S Fresh Venus"}, {}},
      {{"D Lancer 1 0 0 0 0", "P Mars lancer"}, {}},
      // A lower-case command letter gets no test.
      {{"s 12 Nowhere"}, {}},
      // The arrival-time comment does not count as words.
      {{"S 12 Venus ; ETA 3 turns"}, {}},
  });
}

TEST(MoveChecker, SeveralFailingArgumentsOfOneLineAreAllReported) {
  EXPECT_EQ(Check({"J Navy Far"}), (Lines{"Error in line \"J Navy Far\": Fleet is in hyperspace.",
                                         "Error in line \"J Navy Far\": Fleets are not at the same planet."}));
  EXPECT_EQ(Check({"S Nofleet Mars"}), (Lines{"Error in line \"S Nofleet Mars\": Group/fleet does not exists.",
                                             "Syntax error in line: S Nofleet Mars"}));
  // In natural display the argument errors quote a line's sentence, for a
  // line quoted before as for a new one.
  EXPECT_EQ(Check({"J Navy Far", "S Nofleet Mars", "J Navy Far"}, true),
            (Lines{"Error in line \"Merge fleet Navy into fleet Far\": Fleet is in hyperspace.",
                   "Error in line \"Send fleet Nofleet to planet Mars \": Group/fleet does not exists.",
                   "Error in line \"Merge fleet Navy into fleet Far\": Fleet is in hyperspace.",
                   "Error: 2 \"merge fleet\" commands found for fleet Navy",
                   "Error in line \"J Navy Far\": Fleets are not at the same planet.",
                   "Syntax error in line: S Nofleet Mars",
                   "Error in line \"J Navy Far\": Fleets are not at the same planet."}));
}

TEST(MoveChecker, ArgumentErrorsQuoteTheLineAsDisplayed) {
  EXPECT_EQ(Check({"S 13 Mars"}), Lines{"Error in line \"S 13 Mars\": Group/fleet is in hyperspace."});
  EXPECT_EQ(Check({"S 13 Mars"}, true),
            Lines{"Error in line \"Send group 13 to planet Mars \": Group/fleet is in hyperspace."});
  // Whole checks of a move in either display form, with its comments refreshed.
  for (bool natural : {false, true}) {
    TurnData t = Turn();
    ArrivalTimes hook(t);
    Move m;
    m.natural = false;
    m.lines = RawMove({"S 13 Mars", "@ Trolls", "S 99 Nowhere", "@"});
    if (natural) {
      ASSERT_TRUE(m.ConvertMove(t, false).ok);
    }
    m.autoRecalcETAs = false;
    const Lines before = m.lines;
    const Lines findings = CheckMove(t, m).Lines();
    EXPECT_EQ(m.natural, natural);
    // The send order of the group in hyperspace got its comment.
    EXPECT_EQ(m.lines[1], natural ? "Send group 13 to planet Mars  ; ETA ? turns" : "S 13 Mars ; ETA ? turns");
    EXPECT_EQ(Lines(m.lines.begin() + 2, m.lines.end()), Lines(before.begin() + 2, before.end()));
    EXPECT_EQ(findings, (Lines{natural ? "Error in line \"Send group 13 to planet Mars  ; ETA ? turns\": "
                                         "Group/fleet is in hyperspace."
                                       : "Error in line \"S 13 Mars ; ETA ? turns\": Group/fleet is in hyperspace.",
                               // The message head is quoted raw; its text is never tested.
                               "Error in line \"@ Trolls\": Race does not exists."}));
  }
}

TEST(MoveChecker, NaturalDisplayFindingsQuoteTheLinesAsTheMoveHoldsThem) {
  // Sentences spaced otherwise than the editor writes them, a sentence with
  // a comment and a message text with an end mark are quoted as they stand
  // in the move, not as their raw orders would read back.
  TurnData t = Turn();
  Move m;
  m.natural = true;
  m.lines = {"#Galaxy game: Game, racename: Humans, password: secret",
             "Send  group 99 to planet Mars",
             "Unload all ships of group 99 ; later",
             "Message to Orcs:",
             "   S 12 Mars #END of it",
             "End of message",
             "Send group   13 to planet Mars",
             "#End"};
  const Lines before = m.lines;
  EXPECT_EQ(CheckMove(t, m).Lines(),
            (Lines{"Error in line \"Send  group 99 to planet Mars\": Group/fleet does not exists.",
                   "Error in line \"Unload all ships of group 99 ; later\": Group ID does not exists.",
                   "Error in line \"Send group   13 to planet Mars\": Group/fleet is in hyperspace.",
                   "Error in line \"   S 12 Mars #END of it\": The game server stops reading your orders at this "
                   "line (its first \"#\" begins \"#END\" or \"#GALAXY\"): this line and the lines below it are lost."}));
  EXPECT_EQ(m.lines, before);
  // A message block left open at the end gets its closing line in raw
  // form; the lines above it keep their places.
  m.lines = {before[0], "Send group 13 to planet Mars", "Message to Orcs:", "   hello", "#End"};
  EXPECT_EQ(CheckMove(t, m).Lines(),
            Lines{"Error in line \"Send group 13 to planet Mars\": Group/fleet is in hyperspace."});
}

TEST(MoveChecker, MessageRecipients) {
  RunCases({
      {{"@ Orcs Trolls Dwarves", "S 99 Nowhere", "P Venus Laser", "@"},
       {"Error in line \"@ Orcs Trolls Dwarves\": Race does not exists."}},
      {{"@ orcs elves", "text", "@"}, {}},
      {{"@", "to everyone", "@"}, {}},
      // A block left open reaches to the last order line.
      {{"@ Orcs", "S 99 Nowhere"}, {}},
  });
}

TEST(MoveChecker, RepeatedOrders) {
  RunCases({
      {{"P Mars CAP", "P Mars CAP", "P Mars MAT"}, {"Error: 3 \"set production\" commands found for planet Mars"}},
      // Two repeating keys, one lying between copies of the other; a copy in
      // other letters counts for the removal but not for the count.
      {{"P mars CAP", "P Mars CAP", "P Earth CAP", "P Mars MAT", "P Earth MAT"},
       {"Error in line \"P mars CAP\": You don't own that planet.",
        "Error: 2 \"set production\" commands found for planet Mars",
        "Error: 2 \"set production\" commands found for planet Earth"}},
      {{"N Mars Ares", "N Mars Rome", "N Earth Rome"},
       {"Error: 2 \"rename planet\" commands found for planet Mars",
        "Error: 2 \"rename planet\" commands found, which renames to Rome"}},
      {{"K Venus", "K Venus enemy Orcs"}, {"Error: 2 \"change status of planet\" commands found for planet Venus"}},
      {{"A Orcs", "W Orcs"}, {"Error: 2 \"declare peace/war\" commands found for race Orcs"}},
      {{"I 12 Venus", "I 12 Mars", "I Navy Venus", "I Navy Mars", "I 12 Venus 2"},
       {"Error: 2 \"intercept\" commands found for all ships of group 12",
        "Error: 2 \"intercept\" commands found for fleet Navy", "Error: Not enough ships in group 12"}},
      {{"J 12 Navy", "J 12 Wall"}, {"Error: 2 \"add group\" commands found for all ships of group 12",
                                    "Error in line \"J 12 Wall\": Group not at the same planet than fleet."}},
      {{"J Navy Wall", "J Navy Wall"},
       {"Error: 2 \"merge fleet\" commands found for fleet Navy",
        "Error in line \"J Navy Wall\": Fleets are not at the same planet.",
        "Error in line \"J Navy Wall\": Fleets are not at the same planet."}},
      // MAX is the group an earlier order splits off: no group of the turn.
      {{"L 14 COL", "L 14 COL", "L MAX COL", "L MAX COL"},
       {"Error: 2 \"load\" commands found for all ships of group 14"}},
      {{"T Navy Home", "T Navy Base", "T Wall Base"},
       {"Error: 2 \"new name\" commands found for fleet or shiptype Navy",
        "Error: 2 \"new name\" commands found, which renames to fleet or shiptype Base"}},
      {{"S 12 Mars", "S 12 Venus"}, {"Error: 2 \"send\" commands found for all ships of group 12"}},
      {{"S Navy Venus", "S Navy Earth"}, {"Error: 2 \"send\" commands found for all ships of fleet Navy"}},
      // Orders with a ship count and orders for MAX are no repeats.
      {{"S 12 Venus 2", "S 12 Venus 2", "S MAX Venus", "S MAX Venus"}, {}},
      {{"U 16", "U 16", "U 16"},
       {"Error: 3 \"unload\" commands found for all ships of group 16",
        "Error: 2 \"unload\" commands found for all ships of group 16"}},
      // A group's number in two spellings is two keys; spellings that differ
      // only in letter case are one key for the removal.
      {{"S 12 Mars", "S 012 Venus", "S 12 Earth", "S 012 Mars"},
       {"Error: 2 \"send\" commands found for all ships of group 12",
        "Error: 2 \"send\" commands found for all ships of group 012"}},
      {{"S $C Venus", "S $c Venus", "S $c Mars", "S $C Mars"},
       {"Error: 2 \"send\" commands found for all ships of group $C"}},
      // The ships taken from a group are added up per spelling of its number.
      {{"B 12 3", "B 012 3", "B 12 3"}, {"Error: Not enough ships in group 12"}},
      {{"B 99 3", "B 99 3"},
       {"Error in line \"B 99 3\": Group ID does not exists.", "Error in line \"B 99 3\": Group ID does not exists."}},
      // Each kind of order is counted by itself: a name or group that
      // stands once in each of several kinds, or repeats in one kind only,
      // is no repeat of the others.
      {{"P Mars CAP", "N Earth Mars", "N Mars Rome", "T Navy Mars", "L 14 COL", "L 14 COL", "S 14 Venus", "U 14"},
       {"Error: 2 \"load\" commands found for all ships of group 14",
        "Error in unload command for group 14: Group doesn't carry any cargo."}},
  });
}

TEST(MoveCheckerSemantics, RenamesErasuresAndMapAreas) {
  RunCases({
      {{"T Navy Wall"}, {"Error in line \"T Navy Wall\":", "   Fleet name already in use."}},
      {{"T Cruiser Freighter"}, {"Error in line \"T Cruiser Freighter\":   Name of ship type already in use."}},
      // The game checks product names when a type is designed, not renamed.
      {{"T Cruiser CAP"}, {}},
      {{"T Cruiser Lancer"}, {}},
      {{"E Cruiser"}, {"Error in line \"E Cruiser\": Ships of this type still exist."}},
      {{"E Scout"}, {"Error in line \"E Scout\": Ships of this type are still being produced."}},
      {{"E Navy"}, {}},
      // A corner at 0 and fractions are taken; the size must be at least 1.
      {{"M 0 0 110"}, {}},
      {{"M 12.5 30.25 40.5"}, {}},
      {{"M 10 10 0.5"}, {"Error in line \"M 10 10 0.5\": Values has to be at least 1."}},
      {{"M 10 x 50"}, {"Syntax error in line: M 10 x 50"}},
      {{"M 10 10"}, {"Syntax error in line: M 10 10"}},
      {{"M 10 10 40"}, {}},
  });
  // Without any groups, a type still being produced is still reported.
  TurnData t = Turn();
  t.GroupsByRace.clear();
  EXPECT_EQ(CheckRawMove(t, RawMove({"E Cruiser"}), false),
            Lines{"Error in line \"E Cruiser\": Ships of this type are still being produced."});
}

TEST(MoveCheckerSemantics, GroupAndFleetStates) {
  RunCases({
      {{"U 14"}, {"Error in unload command for group 14: Group doesn't carry any cargo."}},
      {{"U 16"}, {}},
      {{"S 17 Mars"}, {"Error in send command for group 17: Group can't move."}},
      {{"S Wall Mars"}, {"Error in send command for fleet Wall: Fleet can't move."}},
      {{"J 12 Navy"}, {}},
      {{"D FLEET F1", "J 12 F1"}, {}},
      {{"L 15 COL"},
       {"Error in load command for group 15: Group is already fully loaded.", "Error in line \"L 15 COL\":",
        "   Group is already fully loaded."}},
      {{"L 16 COL"},
       {"Error in load command for group 16: Group is already carrying a different load.",
        "Error in load command for group 16: Group is not at one of your planets.", "Error in line \"L 16 COL\":",
        "   No cargo of that type at planet."}},
      {{"L 12 GOLD"},
       {"Error in line \"L 12 GOLD\": Cargo type does not exists.",
        "Error in load command for group 12: Group is already fully loaded.", "Error in line \"L 12 GOLD\":",
        "   Group contains no cargo ships."}},
  });
}

TEST(MoveCheckerSemantics, ShipsTakenFromGroups) {
  RunCases({
      {{"S 12 Mars 3", "S 12 Venus 3"}, {"Error: Not enough ships in group 12"}},
      {{"S 12 Mars 2", "S 12 Venus 3"}, {}},
      // Without a count an order takes what the orders above left.
      {{"S 12 Mars 2", "X 12"}, {}},
      {{"X 12", "S 12 Venus 1"}, {"Error: Not enough ships in group 12"}},
      // Loads and unloads without a count take no ships.
      {{"L 14 COL", "U 14", "S 14 Venus 4"}, {"Error in unload command for group 14: Group doesn't carry any cargo."}},
      {{"L 14 COL 3", "S 14 Venus 2"}, {"Error: Not enough ships in group 14"}},
      // A count far beyond the group is one finding, not one per ship.
      {{"B 12 2000000000", "B 12 2000000000"}, {"Error: Not enough ships in group 12"}},
      // Ships of a group the turn does not know are not counted against it.
      {{"B 99 3", "B 99 3"}, {"Error in line \"B 99 3\": Group ID does not exists.",
                              "Error in line \"B 99 3\": Group ID does not exists."}},
  });
}

TEST(MoveCheckerSemantics, LoadsFindCargoAtThePlanet) {
  RunCases({
      {{"L 14 COL"}, {}},
      {{"L 14 col"}, {}},
      {{"L 14 MAT"}, {"Error in line \"L 14 MAT\":", "   No cargo of that type at planet."}},
      // Mars holds 30 COL: 4 ships take 2.4 each, 9.6 in all; four such loads
      // leave nothing for the fifth (which also takes more ships than there are).
      {{"L 14 COL 4", "L 14 COL 4", "L 14 COL 4", "L 14 COL 4", "L 14 COL 4"},
       {"Error: Not enough ships in group 14", "Error in line \"L 14 COL 4\":", "   No cargo of that type at planet."}},
      {{"L 99 COL"},
       {"Error in line \"L 99 COL\": Group ID does not exists.", "Error in line \"L 99 COL\":",
        "   group id 99does not exist!"}},
      {{"L 14 COL x"}, {"Syntax error in line \"L 14 COL x\""}},
      // What the transport planner writes for part of a group: unload, load the split-off group, send it.
      {{"U 16 1", "L MAX COL", "S MAX Mars"}, {}},
      {{"B 14 2", "L max COL", "S MAX Venus"}, {}},
  });
  EXPECT_EQ(Check({"L 14 MAT"}, true),
            (Lines{"Error in line \"Load cargo MAT onto all ships of group 14\":", "   No cargo of that type at planet."}));
}

// The planets are indexed once and the index is kept between checks: a check
// must still see the planets as they are now, in this turn or another.
TEST(MoveChecker, PlanetsAreLookedUpAsTheyStandNow) {
  TurnData t = Turn();
  const Lines move = RawMove({"S 12 Venus", "P Earth CAP", "L 14 COL"});
  ASSERT_EQ(CheckRawMove(t, move, false), Lines{});

  TurnData renamed = Turn();  // same count, another name
  renamed.Planets[2].name = "Vesta";
  TurnData moved = Turn();  // Mars (with the colonists) at another place in the list
  std::swap(moved.Planets[0], moved.Planets[3]);
  TurnData fewer = Turn();
  fewer.Planets.erase(fewer.Planets.begin() + 1);
  const struct {
    TurnData* turn;
    Lines findings;
  } cases[] = {
      {&renamed, {"Error in line \"S 12 Venus\": Planet does not exists."}},
      {&t, {}},
      {&moved, {}},
      {&fewer, {"Error in line \"P Earth CAP\": You don't own that planet."}},
  };
  for (const auto& c : cases) EXPECT_EQ(CheckRawMove(*c.turn, move, false), c.findings);

  // The planet's stock decides a load: Mars without colonists.
  t.Planets[0].name = "Ares";
  t.Planets.push_back(CheckedPlanet("Mars", KindOwn));
  EXPECT_EQ(CheckRawMove(t, move, false), (Lines{"Error in line \"L 14 COL\":", "   No cargo of that type at planet."}));
}

// The races, fleets, own ship types and own groups are indexed once for a
// turn as well: a turn changed in place after a check is checked as it is now.
TEST(MoveChecker, TheTurnsObjectsAreLookedUpAsTheyStandNow) {
  const Lines move = RawMove({"A Orcs", "S Navy Venus", "P Earth Scout", "X 12", "G MAX"});
  // MAX: group 19, in hyperspace.
  const std::string maxFlies = "Error in line \"G MAX\": Group is in hyperspace.";
  const struct {
    const char* change;
    void (*apply)(TurnData&);
    Lines findings;
  } cases[] = {
      {"race renamed", [](TurnData& t) { t.Races[1].name = "Goblins"; },
       {"Error in line \"A Orcs\": Race does not exists.", maxFlies}},
      {"fleet renamed", [](TurnData& t) { t.Fleets[1].name = t.GroupsByRace[0].groups[6].fleet = "Army"; },
       {"Error in line \"S Navy Venus\": Group/fleet does not exists.", maxFlies, "Syntax error in line: S Navy Venus"}},
      {"ship type no longer the report's", [](TurnData& t) { t.ShipTypes[3].fromReport = false; },
       {"Error in line \"P Earth Scout\": Production type does not exists.", maxFlies}},
      // Group 12 is now 21, the highest: MAX, at Mars. So too when the
      // numbers lie far apart.
      {"group renumbered", [](TurnData& t) { t.GroupsByRace[0].groups[0].number = 21; },
       {"Error in line \"X 12\": Group ID does not exists.",
        "Warning in upgrade command for group 21: Group is already at current tech levels."}},
      {"group renumbered far off", [](TurnData& t) { t.GroupsByRace[0].groups[0].number = 1000000; },
       {"Error in line \"X 12\": Group ID does not exists.",
        "Warning in upgrade command for group 1000000: Group is already at current tech levels."}},
      // Another race's groups now come first: the own ones are still found,
      // not the Orcs' (group 30 of theirs is in hyperspace).
      {"groups of another race before the own ones",
       [](TurnData& t) {
         groupelement flying = CheckedGroup(30, 1, "Raider", "Orcland");
         flying.distance = 4;
         t.GroupsByRace.insert(t.GroupsByRace.begin(), racegroupselement{"Orcs", {flying}});
       },
       {maxFlies}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    TurnData t = Turn();
    t.GameType = GameTypeNG;
    EXPECT_EQ(CheckRawMove(t, move, false), Lines{maxFlies});
    c.apply(t);
    EXPECT_EQ(CheckRawMove(t, move, false), c.findings);
  }
  // A group number in any spelling the server reads.
  TurnData t = Turn();
  EXPECT_EQ(CheckRawMove(t, RawMove({"X 012", "X +14", "X $F", "X 0x11"}), false), Lines{});
}

// The findings are read back as they were written, an empty one included, also
// once the list has been handed on (as CheckMove hands it to its caller).
TEST(MoveChecker, FindingsReadBackEachAsWritten) {
  Findings written(1);
  written.Add({"Error in line \"", "S 13 Mars", "\": Group/fleet is in hyperspace."});
  written.Add("");
  written.Add({"   No cargo", " of that type at planet."});
  const Findings f = std::move(written);
  ASSERT_EQ(f.size(), 3u);
  EXPECT_FALSE(f.empty());
  EXPECT_EQ(f[0], "Error in line \"S 13 Mars\": Group/fleet is in hyperspace.");
  EXPECT_EQ(f[1], "");
  EXPECT_EQ(f[2], "   No cargo of that type at planet.");
  const std::vector<std::string_view> iterated(f.begin(), f.end());
  EXPECT_EQ(iterated, (std::vector<std::string_view>{f[0], f[1], f[2]}));
  EXPECT_EQ(f.Lines(), (Lines{std::string(f[0]), "", std::string(f[2])}));
  const Findings none;
  EXPECT_TRUE(none.empty());
  EXPECT_TRUE(none.begin() == none.end());
}

TEST(MoveChecker, FindingsTextEndsEveryLineInCrLf) {
  EXPECT_EQ(FindingsText({"a", "   b"}), "a\r\n   b\r\n");
  EXPECT_EQ(FindingsText({}), "");
  EXPECT_EQ(CountValue("12.5"), 12);
  EXPECT_EQ(CountValue("-3"), -3);
  EXPECT_EQ(CountValue("a1"), 0);
}

// Lines the GalaxyNG server takes, and those it refuses or reads in a way no
// player means, against the Humans' turn in a GalaxyNG game.
TEST(MoveCheckerSemantics, AsTheGalaxyNGServerReadsThem) {
  TurnData t = Turn();
  t.GameType = GameTypeNG;
  racegroupselement& own = t.GroupsByRace[0];
  groupelement part = own.groups[2];  // a freighter group: 2.4 per ship
  part.number = 20;
  part.quantity = 1;
  part.cargoType = "COL";
  own.groups.push_back(part);  // partly loaded with COL
  groupelement odd = own.groups[2];
  odd.number = 21;
  odd.cargo = 2.05;  // 2.47025 per ship, which the report prints as 2.47
  odd.quantity = 2.47;
  odd.cargoType = "COL";
  own.groups.push_back(odd);
  t.Planets.push_back(CheckedPlanet("TwentyOneCharsPlanet", KindUninhabited));  // 20 characters
  t.Planets.push_back(CheckedPlanet("WholeTwentyOneCharsPl", KindUninhabited));
  const std::vector<Case> cases = {
      {{"L 20 COL"}, {}},
      {{"L 21 COL"},
       {"Error in load command for group 21: Group is already fully loaded.", "Error in line \"L 21 COL\":",
        "   Group is already fully loaded."}},
      {{"E cruiser"}, {"Error in line \"E cruiser\": Ships of this type still exist."}},
      {{"I 17 Mars"}, {"Error in intercept command for group 17: Group can't move."}},
      {{"I Wall Mars"}, {"Error in intercept command for fleet Wall: Fleet can't move."}},
      {{"X 12 0"}, {"Error in line \"X 12 0\": The ship count must be a whole number of at least 1."}},
      {{"X 12 two"}, {"Error in line \"X 12 two\": The ship count must be a whole number of at least 1."}},
      {{"S 12 Mars 0"}, {"Error in line \"S 12 Mars 0\": The ship count must be a whole number of at least 1."}},
      {{"J 12 Navy -1"}, {"Error in line \"J 12 Navy -1\": The ship count must be a whole number of at least 1."}},
      {{"I 12 Mars two"}, {"Error in line \"I 12 Mars two\": The ship count must be a whole number of at least 1."}},
      // Breaking off or unloading no ships is taken, and does nothing.
      {{"U 16 0"}, {"Warning in line \"U 16 0\": A ship count of 0 does nothing."}},
      {{"L 14 COL 0"}, {"Error in line \"L 14 COL 0\": The ship count must be a whole number of at least 1."}},
      {{"B 12 0"}, {"Warning in line \"B 12 0\": A ship count of 0 does nothing."}},
      {{"B 12 -1"}, {"Error in line \"B 12 -1\": The ship count must be a whole number of at least 1."}},
      {{"L 14 COL 2 AMOUNT 1"}, {}},
      {{"L 14 COL AMOUNT 1"}, {}},
      {{"O AUTOUNLOAD", "O NO PRODTABLE", "O sortgroups"}, {}},
      {{"O TWOCOL"}, {"Error in line \"O TWOCOL\": GalaxyNG does not have this option any more."}},
      {{"O NO fleettables"}, {"Error in line \"O NO fleettables\": GalaxyNG does not have this option any more."}},
      {{"O FORECAST 5"}, {"Error in line \"O FORECAST 5\": GalaxyNG does not have this option any more."}},
      {{"O XCENTER 10"}, {"Error in line \"O XCENTER 10\": GalaxyNG does not have this option any more."}},
      {{"Y"}, {"Error in line \"Y\": GalaxyNG cannot delete a password, it needs a new one."}},
      {{"Y newpass"}, {}},
      // Names are compared whole: a name of 21 characters is not the planet
      // whose name is its first 20.
      {{"V TwentyOneCharsPlanet"}, {}},
      {{"V TwentyOneCharsPlanetX"}, {"Error in line \"V TwentyOneCharsPlanetX\": Planet does not exists."}},
      {{"V WholeTwentyOneCharsPl"}, {}},
      {{"V WholeTwentyOneChars"}, {"Error in line \"V WholeTwentyOneChars\": Planet does not exists."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.orders.front());
    TurnData turn = t;
    EXPECT_EQ(CheckRawMove(turn, RawMove(c.orders), false), c.findings);
  }
  // Other servers take the options and the password order.
  TurnData standard = t;
  standard.GameType = GameTypeStandard;
  EXPECT_EQ(CheckRawMove(standard, RawMove({"O TWOCOL", "Y"}), false), Lines{});
  // The header names the own race whole, in any letter case.
  standard.OwnRaceName = "TwentyOneCharsRaceXYZ";
  EXPECT_EQ(CheckRawMove(standard, {"#GALAXY Game twentyonecharsracexyz", "#END"}, false), Lines{});
  EXPECT_EQ(CheckRawMove(standard, {"#GALAXY Game TwentyOneCharsRaceXY", "#END"}, false),
            Lines{"Syntax error in first line of move."});
}
