/*
 * Checks the news window's table builders on hand-made turns that fill only the fields each
 * builder reads. The tests cover splitting a report into message and fleet sections, battle lines
 * at three levels of detail and finding a line by its planet, and bombing rows with the
 * unidentified count. They also cover stockpile and incoming-group rows with the map marks they
 * set, and group rows per race under each filter.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "NewsTables.h"
#include "TestPaths.h"
#include "TextRoutines.h"

using namespace om;

namespace {

// Builds one ship type's line of a battle; the mass is per ship, so lost mass is (before - after)
// * mass.
battleentryelement Entry(const char* type, double mass, int before, int after) {
  battleentryelement e;
  e.shipType = type;
  e.mass = mass;
  e.shipsBefore = before;
  e.shipsAfter = after;
  return e;
}

battleelement Battle(const char* planet, std::vector<battleraceelement> races) {
  battleelement b;
  b.planet = planet;
  b.races = std::move(races);
  return b;
}

}  // namespace

TEST(NewsReportTexts, SectionsEndAtTheNextHeadingAndEveryLineStaysInTheReport) {
  const std::string text =
      "Galaxy report\r\n"
      "\t\tGLOBAL Messages\r\n"
      "war declared\r\n"
      "\t\tPERSONAL Messages\r\n"
      "hello <b>you</b>\r\n"
      "\t\tORDERS RECEIVED\r\n"
      "\t\tStatus of Players\r\n"
      "\t\tYour Fleets\r\n"
      "Fleet Speed Planet\r\n"
      "Alpha 10.00 Home\r\n"
      "\t\tYour Groups\r\n"
      "\t\tFull Report on System\r\n"
      "\t\tFleet (speed 3) after the heading\r\n"
      "\t\tGLOBAL Messages\r\n"
      "not a message\r\n";
  // All 15 lines are kept in Report with their CRLF removed, headings included, even those that
  // belong to no section.
  const ReportTexts r = SplitReportTexts(text);
  EXPECT_EQ(r.Report.size(), 15u);
  EXPECT_EQ(r.Report[1], "\t\tGLOBAL Messages");
  EXPECT_EQ(r.Report.back(), "not a message");
  // The global section stops at the PERSONAL heading, and a heading repeated after Full Report on
  // System starts nothing.
  EXPECT_EQ(r.GlobalMessages, std::vector<std::string>{"war declared"});
  EXPECT_EQ(r.PersonalMessages, std::vector<std::string>{"hello <b>you</b>"});
  // Unlike the message sections, Fleets keeps its heading and ends at the Your Groups heading.
  EXPECT_EQ(r.Fleets, (std::vector<std::string>{"\t\tYour Fleets", "Fleet Speed Planet", "Alpha 10.00 Home"}));

  // A message section that runs to the end of the file.
  const ReportTexts open = SplitReportTexts("\t\tPERSONAL Messages\r\nlast words");
  EXPECT_EQ(open.PersonalMessages, std::vector<std::string>{"last words"});
  EXPECT_TRUE(SplitReportTexts("").Report.empty());

  // GalaxyNG's fleet table, up to the next race's groups.
  const ReportTexts ng = SplitReportTexts(
      "\t\tYour Fleets\r\n\r\n#    N    G  D F R   P\r\n1 Armada3 1 84 - - 11.43\r\n\r\n\t\tVorlons Groups\r\n");
  // Blank lines inside the fleet table are kept; the section stops at another race's groups
  // heading.
  EXPECT_EQ(ng.Fleets, (std::vector<std::string>{"\t\tYour Fleets", "", "#    N    G  D F R   P",
                                                 "1 Armada3 1 84 - - 11.43", ""}));
}

TEST(NewsReportTexts, AMissingReportIsAnErrorNotACrash) {
  omtest::TempDir dir;
  TurnData t;
  t.TurnDirectory = dir.str();
  t.ReportName = "Me";
  t.ReportExt = ".txt";
  t.CurrentTurn = 3;
  // With no Me3.txt in the folder, loading throws instead of returning empty texts.
  EXPECT_THROW(LoadReportTexts(t), IoError);
  // Reading stops at the Ctrl-Z byte, so only the line of non-text bytes before it is counted.
  std::ofstream(dir.path() / "Me3.txt", std::ios::binary) << "\x01\xff\r\n\x1a junk after Ctrl-Z";
  EXPECT_EQ(LoadReportTexts(t).Report.size(), 1u);
}

TEST(NewsBattles, ResultWordsAndDetailLines) {
  TurnData t;
  t.OwnRaceName = "Me";
  battleraceelement me{"Me", {Entry("Fighter", 10, 4, 4)}};
  battleraceelement them{"Orcs", {Entry("Drone", 2.5, 10, 7), Entry("Tank", 5, 2, 2)}};
  battleraceelement lostAll{"Me", {Entry("Fighter", 10, 1, 0)}};
  battleraceelement themGone{"Orcs", {Entry("Drone", 1, 3, 0)}};
  // Alpha: both sides keep ships (standoff). Beta: no enemy (victory). Gamma: both sides lose
  // everything (still a victory). Delta: only we lose everything (defeat).
  t.Battles = {Battle("Alpha", {me, them}), Battle("Beta", {me}), Battle("Gamma", {lostAll, themGone}),
               Battle("Delta", {lostAll, them})};
  t.Planets.resize(1);
  t.Planets[0].name = "Delta";
  t.Planets[0].id = "#7";

  // Level 0 gives one result line per battle, and Delta is named by its planet's id #7.
  const std::vector<std::string> level0 = BattleListLines(t, 0);
  EXPECT_EQ(level0, (std::vector<std::string>{"Standoff at planet Alpha", "Victory at planet Beta",
                                              "Victory at planet Gamma", "Defeat at planet #7"}));

  const std::vector<std::string> level1 = BattleListLines(t, 1);
  // Level 1 adds an enemy line and an own line to each battle: 4 * 3 = 12.
  ASSERT_EQ(level1.size(), 12u);
  // Enemy ships at Alpha are 10 drones + 2 tanks = 12; 3 drones lost at 2.5 each give 7.50.
  EXPECT_EQ(level1[1], "   3 of 12 enemy ships destroyed (total mass destroyed: 7.50).");
  EXPECT_EQ(level1[2], "   Enemy destroyed none of your 4 ships (total mass destroyed: 0.00).");
  EXPECT_EQ(level1[7], "   all of 3 enemy ships destroyed (total mass destroyed: 3.00).");
  EXPECT_EQ(level1[8], "   Enemy destroyed all of your 1 ships (total mass destroyed: 10.00).");

  const std::vector<std::string> level2 = BattleListLines(t, 2);
  EXPECT_EQ(level2[3], "      Me:");
  EXPECT_EQ(level2[4], "         None of 4 ships of type Fighter lost (total mass lost: 0.00).");
  EXPECT_EQ(level2[6], "         3 of 10 ships of type Drone lost (total mass lost: 7.50).");
  EXPECT_EQ(level2[17], "         All of 1 ships of type Fighter lost (total mass lost: 10.00).");

  // Only result lines name a planet; the choice finds the line ending in it.
  EXPECT_EQ(BattleLinePlanet(level2[0]), "Alpha");
  EXPECT_EQ(BattleLinePlanet(level2[1]), "");
  EXPECT_EQ(BattleLinePlanet(level2[6]), "");
  // Delta's result line opens the last 8 lines: result, two totals, Me with one type, Orcs with
  // two.
  EXPECT_EQ(FindBattleLine(level2, "#7"), static_cast<int>(level2.size()) - 8);
  // The name must match whole, so a prefix finds nothing.
  EXPECT_EQ(FindBattleLine(level2, "Alph"), -1);
  EXPECT_EQ(FindBattleLine(level2, "Beta"), 8);
}

TEST(NewsBombings, RowsOfKnownPlanetsAndTheUnidentifiedCount) {
  TurnData t;
  planetelement p;
  p.name = "Alpha";
  p.size = 100;
  p.population = 50;
  p.industry = 20;
  p.producing = "Drive";
  t.Planets = {p};
  bombingelement known;
  known.planet = "Alpha";
  known.owner = "Orcs";
  known.attacker = "Me";
  known.population = 10;
  bombingelement gone = known;
  gone.planet = "Vanished";
  t.Bombings = {known, gone};
  raceelement a, b, c;
  a.name = "Orcs", b.name = "Elves", c.name = "New";
  a.planets = 5, b.planets = 3, c.planets = 2;
  t.Races = {a, b, c};
  raceelement a0 = a, b0 = b;
  a0.planets = 7;
  b0.planets = 4.5;  // 3 - 4.5 cuts to one planet lost
  t.PreviousRaces = {a0, b0};

  // Only the bombing of a planet in t.Planets gets a row; Vanished gets none.
  BombingTable table = BombingRows(t);
  ASSERT_EQ(table.Rows.size(), 1u);
  EXPECT_EQ(table.Rows[0][0], "Alpha");
  EXPECT_EQ(table.Rows[0][3], "100.00");
  EXPECT_EQ(table.Rows[0][4], "10.00");  // the bombing's own figure
  EXPECT_EQ(table.Rows[0][5], "20.00");  // the planet's figure
  EXPECT_EQ(table.Rows[0][6], "");       // known by neither
  EXPECT_EQ(table.Rows[0][9], "Drive");
  // Planets lost total 3 (Orcs 7 to 5, Elves 1 after the cut); New has no previous entry.
  EXPECT_EQ(table.Label, "Number of unidentified bombings: 2.");

  // With no race losing planets, the label reports every bombing identified.
  t.PreviousRaces[0].planets = 5;
  t.PreviousRaces[1].planets = 3;
  EXPECT_EQ(BombingRows(t).Label, "All bombings identified.");
  t.Bombings = {gone};
  // With no row to show, the label stays empty whatever the losses.
  EXPECT_TRUE(BombingRows(t).Rows.empty());
  EXPECT_EQ(BombingRows(t).Label, "");
}

TEST(NewsTables, StockpilesIncomingGroupsAndTheirMarks) {
  TurnData t;
  planetelement own, empty, foreign;
  own.name = "Home";
  own.kind = KindOwn;
  own.cap = 0, own.mat = 1.5, own.col = 0;
  empty = own;
  empty.name = "Bare";
  empty.mat = 0;
  foreign = own;
  foreign.name = "Theirs";
  foreign.kind = KindOther;
  foreign.x = 30, foreign.y = 40;
  t.Planets = {own, empty, foreign};
  // The own planet with all three stocks at zero and the foreign one give no row.
  const auto stock = StockpileRows(t);
  ASSERT_EQ(stock.size(), 1u);
  EXPECT_EQ(stock[0], (std::array<std::string, 4>{"Home", "0.00", "1.50", "0.00"}));

  incomingelement g;
  g.origin = "Far";
  g.originId = "#3";
  g.destination = "Theirs";
  g.distance = 12.345;
  g.speed = 20;
  g.mass = 3;
  // The origin's id takes the place of its name, and 12.345 is rounded to two places.
  EXPECT_EQ(IncomingGroupRow(g), (IncomingRow{"#3", "", "Theirs", "12.35", "20.00", "3.00"}));

  int planet = 5;
  t.FirstMapPoint.halfWidth = 4;
  // With origin coordinates unset, the mark fails, the planet index becomes -1 and the first map
  // point stays unset.
  EXPECT_FALSE(MarkIncomingGroup(t, g, planet));  // origin not known
  EXPECT_EQ(planet, -1);
  EXPECT_FALSE(t.FirstMapPoint.IsSet());
  g.originX = 1, g.originY = 2, g.destinationX = 30, g.destinationY = 40;
  ASSERT_TRUE(MarkIncomingGroup(t, g, planet));
  // The returned index is the destination's place in t.Planets: Theirs at 30,40 is third.
  EXPECT_EQ(planet, 2);
  EXPECT_EQ(t.FirstMapPoint.name, "#3");
  // The mark keeps the half width already set on the first map point.
  EXPECT_EQ(t.FirstMapPoint.halfWidth, 4);
  EXPECT_EQ(t.SecondMapPoint.name, "Theirs");
  EXPECT_EQ(t.SecondMapPoint.x, 30);
}

TEST(NewsGroups, RowsPerRaceFilterAndBattleRows) {
  TurnData t;
  t.OwnRaceName = "Me";
  planetelement blind;
  blind.name = "Alpha";
  blind.id = "#12";
  t.Planets = {blind};
  groupelement fighter;
  fighter.number = 1;
  fighter.ships = 2;
  fighter.shipType = "Fighter";
  fighter.drive = 2, fighter.attacks = 1, fighter.weapons = 1, fighter.shields = 1;
  fighter.driveTech = fighter.weaponsTech = fighter.shieldsTech = fighter.cargoTech = 1;
  fighter.location = "Alpha";
  groupelement freighter = fighter;
  freighter.shipType = "Freighter";
  freighter.attacks = 0, freighter.weapons = 0, freighter.cargo = 2, freighter.quantity = 1;
  freighter.distance = 4.5;
  freighter.location = "Beta";
  groupelement ownBattle = fighter;
  ownBattle.inBattle = true;
  ownBattle.shipsAfterBattle = 1;
  groupelement unknownType;  // no figures known: no division by zero
  unknownType.shipType = "Ghost";
  unknownType.location = "Alpha";
  groupelement theirBattle = fighter;
  theirBattle.inBattle = true;
  theirBattle.shipsAfterBattle = 3;
  theirBattle.number = -1;
  groupelement theirDead = theirBattle;
  theirDead.shipsAfterBattle = 0;
  t.GroupsByRace = {{"Me", {fighter, freighter, ownBattle}}, {"Orcs", {theirBattle, theirDead, unknownType}}};

  // For Me, only the fighter and the freighter make rows; the own battle group adds none.
  const auto all = NewsGroupRows(t, "Me", GroupFilter::All);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0][0], "  1");
  EXPECT_EQ(all[0][10], "4.00");
  // The freighter's figure is larger than the fighter's by its cargo 2 and quantity 1; the other
  // fields are the same.
  EXPECT_EQ(all[1][10], "6.00");
  // A distance of zero shows as empty; 4.5 shows as 4.50.
  EXPECT_EQ(all[0][11], "");
  EXPECT_EQ(all[0][12], "#12");  // the Blind Galaxy planet's id
  EXPECT_EQ(all[1][11], "4.50");
  EXPECT_EQ(all[1][12], "Beta");
  EXPECT_EQ(NewsGroupRows(t, "Me", GroupFilter::Military).size(), 1u);
  EXPECT_EQ(NewsGroupRows(t, "Me", GroupFilter::Transport)[0][2], "Freighter");

  // The other race's battle row hides behind the own group that survived there.
  auto orcs = NewsGroupRows(t, "Orcs", GroupFilter::All);
  ASSERT_EQ(orcs.size(), 1u);
  EXPECT_EQ(orcs[0][2], "Ghost");
  EXPECT_EQ(orcs[0][5], "");
  EXPECT_EQ(orcs[0][6], "");
  // Moving the own survivor away from Alpha lets the Orcs' battle group there show.
  t.GroupsByRace[0].groups[2].location = "Elsewhere";
  orcs = NewsGroupRows(t, "Orcs", GroupFilter::All);
  ASSERT_EQ(orcs.size(), 2u);
  EXPECT_EQ(orcs[0][0], "");
  // The battle row has no group number and shows the 3 ships left after the battle; the group left
  // with 0 ships never shows.
  EXPECT_EQ(orcs[0][1], "3");
  EXPECT_TRUE(NewsGroupRows(t, "Nobody", GroupFilter::All).empty());
}
