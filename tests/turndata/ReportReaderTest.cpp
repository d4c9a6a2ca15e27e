/*
 * Tests the turn-report reader by writing report text into a temporary game folder and reading it
 * into a TurnData. It then checks the lists the reader fills: races, planets, map ship marks,
 * groups by race, fleets, battles, bombings, incoming groups and routes. Standard, Blind Galaxy,
 * GalaxyNG and Galaxy PLUS reports are built line by line. A recording host captures the window
 * calls in order. Broken reports must raise ReportError naming the file and line, and must leave
 * the race, planet and group lists empty.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "ReportReader.h"
#include "TestPaths.h"

using namespace om;

namespace {

using Lines = std::vector<std::string>;

// Lines end in "\r\n". With lastLineEnd false the final line has no line end, which stands for a
// file cut inside a line: {"a","b"} gives "a\r\nb". The broken-report cases tell this "cut short"
// apart from a complete but short row.
std::string Join(const Lines& lines, bool lastLineEnd = true) {
  std::string text;
  for (size_t k = 0; k < lines.size(); ++k) {
    text += lines[k];
    if (k + 1 < lines.size() || lastLineEnd) text += "\r\n";
  }
  return text;
}

// The 80-dash line that frames the map above and below its rows.
std::string Border() { return std::string(80, '-'); }

// A map row with the given characters at the given 0-based columns.
std::string MapRow(std::initializer_list<std::pair<int, char>> marks) {
  // Rows are 80 columns wide; the expected mark positions scale a column by width/80, so column 40
  // of a 200-wide map is x 100.
  std::string row(80, ' ');
  for (auto [c, ch] : marks) row[static_cast<size_t>(c)] = ch;
  return row;
}

// Records what the reader asks of the main window.
struct RecordingHost : ReaderHost {
  // Every call in the order it came, so a test can compare the whole sequence, including what is
  // absent.
  std::vector<std::string> calls;
  // Returned by BattleSizeButtonDown. Only when it is true do the tests expect a "battle size"
  // call.
  bool battleSizeDown = false;
  void SetReportLabel(const std::string& caption) override { calls.push_back("label " + caption); }
  bool BattleSizeButtonDown() const override { return battleSizeDown; }
  void SetPlanetBattleSize() override { calls.push_back("battle size"); }
  void CorrectBecauseOfPlanetSizeButton() override { calls.push_back("planet size"); }
  void SetTurnOverviewAndChartVisible(bool v) override { calls.push_back(v ? "chart shown" : "chart hidden"); }
  void SetGameOptionsVisible(bool v) override { calls.push_back(v ? "options shown" : "options hidden"); }
};

// A game folder with reports written by the test.
class ReaderTest : public ::testing::Test {
 protected:
  // The report path comes from TurnDirectory, ReportName and ReportExt through
  // ReportFileName(turn). An unknown game type and a galaxy size of -1 make the reader find both
  // itself.
  void SetUp() override {
    t.TurnDirectory = dir.str();
    t.ReportName = "game";
    t.ReportExt = ".txt";
    t.GameType = GameTypeUnknown;
    t.GalaxyWidth = -1;
    t.GalaxyHeight = -1;
  }
  void Write(int turn, const std::string& text) {
    // Binary mode writes the "\r\n" line ends byte for byte.
    std::ofstream(t.ReportFileName(turn), std::ios::binary) << text;
  }
  void Write(int turn, const Lines& lines) { Write(turn, Join(lines)); }
  // Sets the turn first, because ReadTurnReport with 0 as its second argument reads the report of
  // CurrentTurn; the host may be null.
  void Read(int turn, ReaderHost* host = nullptr) {
    t.CurrentTurn = turn;
    ReadTurnReport(t, 0, false, host);
  }
  // 0 when no group list has that race, so a missing race fails on the count and not on an index.
  size_t GroupCount(const std::string& race) const {
    for (const auto& r : t.GroupsByRace)
      if (r.race == race) return r.groups.size();
    return 0;
  }
  // Returns a static empty list for an unknown race, so the reference outlives the call.
  const std::vector<groupelement>& Groups(const std::string& race) const {
    for (const auto& r : t.GroupsByRace)
      if (r.race == race) return r.groups;
    static const std::vector<groupelement> none;
    return none;
  }

  // Its path becomes the fixture's TurnDirectory, so each report file lands in this folder.
  omtest::TempDir dir;
  TurnData t;
};

// A Standard Galaxy report: integer corners, one line between border and rows.
Lines StandardReport() {
  // Header line "Big Race, the mighty": the name runs to the comma and its words are joined by
  // '_'. The battle and bombing blocks stand before the map. The empty line after the top border
  // is not a map row, so three rows span the height of 100. The last groups table ends the file
  // without an empty line.
  return {
      "Galaxy Game demo Turn 3 Report for Big Race, the mighty",
      "",
      "Status of Players",
      "",
      "N D W S C P I # R",
      "Big Race 1.00 1.10 1.20 1.30 100.00 90.00 2",
      "Them 1.50 1.00 1.00 1.00 50.00 40.00 1 War",
      "",
      "Your Ship Types",
      "",
      "N D A W S C",
      "Hauler 2 0 0 1 4",
      "",
      "Them Ship Types",
      "",
      "N D A W S C",
      "Raider 3 1 2 1 0",
      "",
      "Battle at Home",
      "",
      "Them Groups",
      "",
      "# T D W S C T Q L",
      "3 Raider 1 1 1 0 - 0 1",
      "",
      "Bombings",
      "",
      "W O N P I P $ M C",
      "Them Big_Race Home 80 70 CAP 1 2 3",
      "",
      "0,0",
      Border(),
      "",
      MapRow({{40, '.'}, {0, '-'}}),
      MapRow({}),
      MapRow({{79, '-'}}),
      Border(),
      "                                                                 200,100",
      "",
      "Incoming Groups",
      "",
      "O D R S M",
      "Far Home 12 5 30",
      "",
      "Your Planets",
      "",
      "N X Y S P I R P $ M C",
      "Home 10 20 1000 900 800 10 Hauler 1 2 3",
      "Colony 30 40 500 100 50 5 CAP 0 0 0",
      "",
      "Them Planets",
      "",
      "N X Y S P I R P $ M C",
      "Far 90 80 700 60 50 3 Raider 0 0 1",
      "",
      "Unidentified Planets",
      "",
      "N X Y",
      "Dim 50 50",
      "",
      "Uninhabited Planets",
      "",
      "N X Y S R",
      "Rock 60 10 200 0.5",
      "",
      "Your Routes",
      "",
      "N $ M C E",
      "Home Colony - - -",
      "",
      "Your Groups",
      "",
      "G # T D W S C T Q D R",
      "1 2 Hauler 1.5 1 1 1 COL 4 Home",
      "2 1 Hauler 1.5 1 1 1 - - Far 6.5",
      "",
      "Fleet Armada (speed 10.00)",
      "",
      "G # T D W S C T Q D R",
      "3 5 Hauler 1 1 1 1 - 0 Colony",
      "",
      "Fleet Speed Location",
      "",
      "N S L",
      "Armada 10 Colony",
      "",
      "Them Groups",
      "",
      "# T D W S C T Q D",
      "4 Raider 1 1 1 0 - 0 Home",
  };
}

// Reads one whole Standard report and checks each list, the positions derived from the map, and
// the calls made on the host.
TEST_F(ReaderTest, StandardReportFillsEveryList) {
  Write(3, StandardReport());
  RecordingHost host;
  Read(3, &host);
  EXPECT_EQ(t.GameType, GameTypeUnknown);  // no sign of a variant: Standard rules
  EXPECT_EQ(t.CurrentTurn, 3);
  EXPECT_EQ(t.OwnRaceName, "Big_Race");
  EXPECT_EQ(t.GalaxyWidth, 200);
  EXPECT_EQ(t.GalaxyHeight, 100);
  EXPECT_EQ(t.MapOriginX, 0);

  ASSERT_EQ(t.Races.size(), 2u);
  EXPECT_EQ(t.Races[0].name, "Big_Race");  // two words joined
  EXPECT_EQ(t.Races[0].relation, "");      // own row: last word is the planet count
  EXPECT_EQ(t.Races[0].weaponsTech, 1.10);
  EXPECT_EQ(t.Races[0].planets, 2);
  EXPECT_EQ(t.Races[1].relation, "War");
  EXPECT_EQ(t.Races[1].driveTech, 1.5);

  // Planets keep report order: Home and Colony, Them's Far, unidentified Dim, uninhabited Rock;
  // Far and Dim both get kind 1.
  ASSERT_EQ(t.Planets.size(), 5u);
  const planetelement& home = t.Planets[0];
  EXPECT_EQ(home.owner, "Big_Race");
  EXPECT_EQ(home.kind, KindOwn);
  EXPECT_EQ(home.producing, "Hauler");
  EXPECT_EQ(home.cap, 1);
  EXPECT_EQ(home.col, 3);
  // Set from the "Battle at Home" block, which names this planet.
  EXPECT_TRUE(home.hasBattle);
  EXPECT_EQ(t.Planets[2].owner, "Them");
  EXPECT_TRUE(t.Planets[2].isRacePlanet);
  EXPECT_EQ(t.Planets[2].kind, 1);
  EXPECT_EQ(t.Planets[3].kind, 1);  // unidentified
  EXPECT_EQ(t.Planets[3].size, UnknownValue);
  EXPECT_EQ(t.Planets[3].producing, "");
  EXPECT_EQ(t.Planets[4].kind, KindUninhabited);
  EXPECT_EQ(t.Planets[4].resources, 0.5);
  EXPECT_EQ(t.Planets[4].population, UnknownValue);

  // Ship marks: the line after the border is no row; rows 0..2 span the height.
  ASSERT_EQ(t.ShipMarks.size(), 3u);
  // Within a row marks come by column, so the '-' at column 0 is first; '-' gives kind 1 and '.'
  // kind 0.
  EXPECT_EQ(t.ShipMarks[0].kind, 1);
  EXPECT_EQ(t.ShipMarks[0].x, 0);
  EXPECT_EQ(t.ShipMarks[1].kind, 0);
  EXPECT_EQ(t.ShipMarks[1].x, 100);  // column 40 of a map 200 wide
  EXPECT_EQ(t.ShipMarks[1].y, 0);
  // Column 79 of 80 on a 200-wide map is 197.5; the third row of three is at the full height, 2 ×
  // 100/2 = 100.
  EXPECT_EQ(t.ShipMarks[2].x, 79 * 200 / 80.0);
  EXPECT_EQ(t.ShipMarks[2].y, 100);

  // Groups: a battle listing before the map, ordinary groups after the planets.
  ASSERT_EQ(GroupCount("Them"), 2u);
  // The battle listing's row comes first and is marked inBattle. Its L column 1 is the ships left,
  // while its # column 3 becomes the battle entry's shipsBefore.
  EXPECT_TRUE(Groups("Them")[0].inBattle);
  EXPECT_EQ(Groups("Them")[0].location, "Home");
  EXPECT_EQ(Groups("Them")[0].shipsAfterBattle, 1);
  EXPECT_FALSE(Groups("Them")[1].inBattle);  // the last line of the file is a row too
  ASSERT_EQ(GroupCount("Big_Race"), 3u);
  EXPECT_EQ(Groups("Big_Race")[0].cargoType, "COL");
  // The "-" in the Q column of "2 1 Hauler ... - - Far 6.5" reads as 0, and the R column gives the
  // distance 6.5.
  EXPECT_EQ(Groups("Big_Race")[1].quantity, 0);
  EXPECT_EQ(Groups("Big_Race")[1].distance, 6.5);
  EXPECT_EQ(Groups("Big_Race")[2].fleet, "Armada");
  ASSERT_EQ(t.Fleets.size(), 2u);  // the fleet block and the fleet table
  EXPECT_EQ(t.Fleets[0].name, "Armada");
  EXPECT_EQ(t.Fleets[1].name, "Armada");

  ASSERT_EQ(t.Battles.size(), 1u);
  EXPECT_EQ(t.Battles[0].races[0].entries[0].shipsBefore, 3);
  ASSERT_EQ(t.Bombings.size(), 1u);
  // The bombing row names only Home; its x 10 is the X of the Home planet row.
  EXPECT_EQ(t.Bombings[0].x, 10);
  EXPECT_EQ(t.Bombings[0].population, 80);
  ASSERT_EQ(t.IncomingGroups.size(), 1u);
  // Origin Far stands at 90,80 and destination Home at 10,20, both taken from the planet rows.
  EXPECT_EQ(t.IncomingGroups[0].originX, 90);
  EXPECT_EQ(t.IncomingGroups[0].destinationY, 20);
  ASSERT_EQ(t.Routes.size(), 1u);
  // "Home Colony - - -": the word under the $ column, Colony, is the cap route.
  EXPECT_EQ(t.Routes[0].capRoute, "Colony");

  // Own group 1 lies at Home and Them's group 4 lies at Home, which sets both flags.
  EXPECT_TRUE(home.hasOwnGroups);
  EXPECT_TRUE(home.hasForeignGroups);
  // Own Hauler plus Them's Raider.
  EXPECT_EQ(t.ShipTypes.size(), 2u);

  // Turn 3 shows the chart and the label reads "report: 3". A Standard report hides the options.
  // No "battle size" call comes while the button is up.
  EXPECT_EQ(host.calls, (std::vector<std::string>{"chart shown", "label report: 3", "planet size", "options hidden"}));
}

// Reading the same turn twice must not add the ship types twice; planets and groups are rebuilt,
// not appended.
TEST_F(ReaderTest, SecondReadKeepsShipTypesAndRebuildsTheRest) {
  Write(3, StandardReport());
  Read(3);
  Read(3);
  EXPECT_EQ(t.ShipTypes.size(), 2u);
  EXPECT_EQ(t.Planets.size(), 5u);
  EXPECT_EQ(GroupCount("Big_Race"), 3u);
}

// Turn 2 is written as the previous report. It differs from turn 3 by a race with no planets and
// by Rock being an own planet.
TEST_F(ReaderTest, PreviousReportGivesLostPlanetsAndVanishedRaces) {
  Lines previous = StandardReport();
  // Turn 2: a third race without planets, and Rock still own.
  previous[6] = "Them 1.50 1.00 1.00 1.00 50.00 40.00 1 War";
  // "Gone" owns 0 planets and is missing from turn 3, so it counts as vanished.
  previous.insert(previous.begin() + 7, "Gone 1 1 1 1 0 0 0 War");
  for (auto& line : previous)
    if (line == "Rock 60 10 200 0.5") line = "";
  // In turn 2 Rock is owned, and in turn 3 it is uninhabited, so it counts as a lost planet.
  previous.insert(std::find(previous.begin(), previous.end(), "Colony 30 40 500 100 50 5 CAP 0 0 0") + 1,
                  "Rock 60 10 200 5 5 0.5 CAP 0 0 0");
  Write(2, previous);
  Write(3, StandardReport());
  RecordingHost host;
  host.battleSizeDown = true;
  Read(3, &host);
  EXPECT_EQ(t.PreviousRaces.size(), 2u);  // "Gone" removed
  EXPECT_EQ(t.VanishedRaces, (std::vector<std::string>{"Gone"}));
  // 2 is Gone's place in turn 2's race list, after Big_Race and Them.
  EXPECT_EQ(t.VanishedRaceIndexes, (std::vector<int32_t>{2}));
  EXPECT_EQ(t.PreviousPlanets.size(), 5u);
  ASSERT_EQ(t.Bombings.size(), 2u);
  EXPECT_EQ(t.Bombings[0].planet, "Rock");  // lost planets come first
  // The lost-planet entry has no bombing row behind it, so its population is unknown.
  EXPECT_EQ(t.Bombings[0].population, UnknownValue);
  EXPECT_EQ(t.Bombings[1].planet, "Home");
  // Set only because the host reports the battle size button as down.
  EXPECT_NE(std::find(host.calls.begin(), host.calls.end(), "battle size"), host.calls.end());
}

// Turn 3 has no report. The turn stays at 2, nothing is read, and ship types already loaded are
// kept.
TEST_F(ReaderTest, MissingReportRestoresTheTurnAndLeavesListsEmpty) {
  Write(2, StandardReport());
  t.ShipTypes.push_back(shiptypeelement{});
  t.CurrentTurn = 2;
  ReadTurnReport(t, 1, false);
  EXPECT_EQ(t.CurrentTurn, 2);
  EXPECT_TRUE(t.Races.empty());
  EXPECT_TRUE(t.PreviousRaces.empty());
  EXPECT_TRUE(t.PreviousPlanets.empty());
  EXPECT_EQ(t.ShipTypes.size(), 1u);
}

// At turn 0 the chart buttons are hidden, and no previous report is read.
TEST_F(ReaderTest, TurnZeroHidesTheChartButtons) {
  Write(0, StandardReport());
  RecordingHost host;
  Read(0, &host);
  EXPECT_EQ(host.calls.front(), "chart hidden");
  EXPECT_TRUE(t.PreviousRaces.empty());
}

// Players-only mode with CurrentTurn -1 and 1 as the second argument ends at turn 0. It fills only
// the races and makes no host call but the label.
TEST_F(ReaderTest, PlayersOnlyReadsThePlayersTable) {
  Write(0, StandardReport());
  Write(1, StandardReport());
  t.CurrentTurn = -1;
  RecordingHost host;
  ReadTurnReport(t, 1, true, &host);
  EXPECT_EQ(t.CurrentTurn, 0);
  EXPECT_EQ(t.Races.size(), 2u);
  EXPECT_TRUE(t.Planets.empty());
  EXPECT_TRUE(t.ShipTypes.empty());
  EXPECT_EQ(host.calls, (std::vector<std::string>{"label report: 0"}));
}

// Everything after "Full Report on System" is skipped, planets included. Bombings and map marks,
// which come before it, are still read.
TEST_F(ReaderTest, EndMarkerStopsEveryPass) {
  Lines r = StandardReport();
  r.insert(std::find(r.begin(), r.end(), "Incoming Groups"), "Full Report on System");
  Write(3, r);
  Read(3);
  EXPECT_TRUE(t.IncomingGroups.empty());
  EXPECT_TRUE(t.Planets.empty());
  EXPECT_EQ(t.Bombings.size(), 1u);
  EXPECT_EQ(t.ShipMarks.size(), 3u);
}

// The five lines of the bombings block (heading, blank line, header, row, blank line) move to the
// end. Incoming Groups then stand before them and are not found.
TEST_F(ReaderTest, IncomingGroupsBeforeBombingsAreNotSought) {
  Lines r = StandardReport();
  auto bombings = std::find(r.begin(), r.end(), "Bombings");
  Lines block(bombings, bombings + 5);
  r.erase(bombings, bombings + 5);
  r.insert(r.end(), block.begin(), block.end());
  Write(3, r);
  Read(3);
  EXPECT_EQ(t.Bombings.size(), 1u);
  EXPECT_TRUE(t.IncomingGroups.empty());
}

// The own race comes from the header line. It runs to a comma or the line end after "Report for",
// or precedes "Report for" in the PLUS form. A line starting "Subject:" leaves the old name.
TEST_F(ReaderTest, OwnRaceFromTheHeaderLine) {
  struct Case {
    const char* header;
    const char* own;
  };
  const Case cases[] = {
      {"Galaxy Game demo Turn 3 Report for Big Race, the mighty", "Big_Race"},
      {"\t\tGalaxy Game small Turn 8 Report for Vorlons", "Vorlons"},
      {"         Narns Report for Galaxy PLUS small Turn 8", "Narns"},
      // The server takes race names of 21 characters and prints them whole.
      {"Galaxy game x Turn 1 Report for An_Exceedingly_Long_R", "An_Exceedingly_Long_R"},
      {"Subject: Galaxy Game demo Turn 3 Report for Mail", "kept"},
  };
  // OwnRaceName is reset to "kept" before each read, so a header that names no race shows as
  // "kept".
  for (const Case& c : cases) {
    Lines r = StandardReport();
    r[0] = c.header;
    Write(3, r);
    t.OwnRaceName = "kept";
    Read(3);
    EXPECT_EQ(t.OwnRaceName, c.own) << c.header;
  }
  // A header line that is the file's last line names no race.
  Write(3, Lines{"Galaxy Game demo Turn 3 Report for Nobody"});
  t.OwnRaceName = "kept";
  Read(3);
  EXPECT_EQ(t.OwnRaceName, "kept");
}

// A GalaxyNG release line or a "gng" line before the header gives GameTypeNG. "Galaxy Executable
// version:" gives GameTypeBlind. Other text leaves the type unknown.
TEST_F(ReaderTest, VariantFromTheLinesBeforeTheHeader) {
  struct Case {
    const char* line;
    int32_t type;
  };
  const Case cases[] = {
      {"\tGalaxyNG release-6-4, October 2007.", GameTypeNG},
      {"gng 1.0", GameTypeNG},
      {"Galaxy Executable version: 3.14", GameTypeBlind},
      {"Just some mail text", GameTypeUnknown},
  };
  for (const Case& c : cases) {
    Lines r = StandardReport();
    r.insert(r.begin(), c.line);
    Write(3, r);
    t.GameType = GameTypeUnknown;
    // The Blind case may throw while reading players, but the game type must already be set by
    // then.
    try {
      Read(3);
    } catch (const ReportError&) {
      // The Standard players' table read by Blind Galaxy's columns has a name
      // for a number; the variant is known by then.
    }
    EXPECT_EQ(t.GameType, c.type) << c.line;
  }
  // Once known, the variant stays.
  t.GameType = GameTypeNG;
  Write(3, StandardReport());
  Read(3);
  EXPECT_EQ(t.GameType, GameTypeNG);
}

// A Blind Galaxy report: option lines, systems, centred map corners.
Lines BlindReport() {
  // Option lines come before the header. Those after "GM controlled options:" are ignored, so
  // "Full reports are off" leaves fullreport on. The map corners -100,-100 and 100,100 give a 200
  // × 200 frame. Systems carry an id column, which unknown systems lack.
  return {
      "Executable version: 4.2b",
      "Techs off",
      "Upgradecost on",
      "Map printing is on",
      "300 map, centered X: 0 Y: 0",
      "GM controlled options:",
      "Full reports are off",
      "",
      "Galaxy Game blind Turn 5 Report for Seers",
      "",
      "Status of Players",
      "",
      "N D W S C x P I # R",
      "Seers 1.0 1.0 1.0 1.0 x 100 90 2 7",
      "Others 1.0 1.0 1.0 1.0 x 100 90 2 Allied extra",
      "",
      "Your Ship Types",
      "",
      "N D A W S C",
      "Drone 2 1 2 1 1",
      "",
      "-100,-100",
      Border(),
      "",
      MapRow({{0, '.'}}),
      Border(),
      "      100,100",
      "",
      "Your Systems",
      "",
      "I N X Y S P I R P C $ M",
      "Sun Sun 1 2 500 400 300 4 Drone 7 8 9",
      "S2 Moon -3 -4 100 10 10 1 CAP 0 0 0",
      "",
      "Unknown Systems",
      "",
      "N X Y",
      "Fog 5 6",
      "",
      "Your Groups",
      "",
      "G # T D W S C x T Q a b c u L D",
      "1 3 Drone 4 x 2 1 2.2 COL 1 a b c u Sun 0",
  };
}

// Reads a Blind Galaxy report and checks the options, the centred map, the players' extra column,
// systems and groups.
TEST_F(ReaderTest, BlindReportReadsOptionsSystemsAndCentredMap) {
  Write(5, BlindReport());
  RecordingHost host;
  Read(5, &host);
  EXPECT_EQ(t.GameType, GameTypeBlind);
  EXPECT_EQ(t.GameOptions.version, "4.2b");
  EXPECT_FALSE(t.GameOptions.techs);
  EXPECT_TRUE(t.GameOptions.upgradecost);
  EXPECT_EQ(t.GameOptions.mapSize, 300);
  EXPECT_TRUE(t.GameOptions.fullreport);  // after "GM controlled options:" nothing is read
  EXPECT_EQ(t.OwnRaceName, "Seers");
  // 100 - (-100): the frame runs between the two corners.
  EXPECT_EQ(t.GalaxyWidth, 200);
  EXPECT_EQ(t.GalaxyHeight, 200);
  EXPECT_EQ(t.MapOriginX, -100);
  EXPECT_EQ(t.MapOriginY, -100);
  ASSERT_EQ(t.ShipMarks.size(), 1u);
  EXPECT_EQ(t.ShipMarks[0].x, -100);
  EXPECT_EQ(t.ShipMarks[0].y, -100);  // a map of one row lies at the origin

  ASSERT_EQ(t.Races.size(), 2u);
  EXPECT_EQ(t.Races[0].relation, "");  // w10 is an integer
  EXPECT_EQ(t.Races[0].population, 100);
  // The other row's last words are "Allied extra"; the relation is the word after the planet
  // count.
  EXPECT_EQ(t.Races[1].relation, "Allied");

  ASSERT_EQ(t.Planets.size(), 3u);
  EXPECT_EQ(t.Planets[0].name, "Sun");
  EXPECT_EQ(t.Planets[0].id, "");  // first word equals the name
  // The Blind header orders the stock columns "C $ M", so 7, 8 and 9 go to col, cap and mat.
  EXPECT_EQ(t.Planets[0].col, 7);
  EXPECT_EQ(t.Planets[0].cap, 8);
  EXPECT_EQ(t.Planets[0].mat, 9);
  EXPECT_EQ(t.Planets[1].name, "Moon");
  EXPECT_EQ(t.Planets[1].id, "S2");
  EXPECT_EQ(t.Planets[1].x, -3);
  EXPECT_EQ(t.Planets[2].name, "Fog");  // unknown systems have no id column
  EXPECT_EQ(t.Planets[2].x, 5);

  ASSERT_EQ(GroupCount("Seers"), 1u);
  const groupelement& g = Groups("Seers")[0];
  EXPECT_EQ(g.driveTech, 2);  // 4 / D 2
  EXPECT_EQ(g.location, "Sun");
  EXPECT_EQ(g.cargoType, "COL");
  EXPECT_TRUE(t.Planets[0].hasOwnGroups);
  // A Blind report shows the game options.
  EXPECT_EQ(host.calls.back(), "options shown");
}

// The GalaxyNG server: decimal corners, rows right below the border, battles
// and bombings before the map, planets after it.
Lines NGReport() {
  // Four map rows under the border give y = row × 100/3. So the '.' at column 8 of row 0 is at 8 ×
  // 100/80 = 10,0, and the '-' in row 3 is at y 100.
  return {
      "\tGalaxyNG release-6-4, October 2007.",
      "",
      "\t\tGalaxy Game small Turn 8 Report for Vorlons",
      "",
      "\t\tStatus of Players",
      "",
      "N          D    W    S    C     P       I     #   R   ",
      "Vorlons  1.00 1.00 1.00 1.56 2063.57 1969.29  2 -     ",
      "Narns    1.00 1.28 1.00 1.00 1929.06 1707.63  1 War   ",
      "",
      "\t\tYour Ship Types",
      "",
      "N           D  A   W    S    C   Mass Speed  Def ",
      "Gunship   8.00 3 2.00 4.00 0.00 16.00 10.00 4.93 ",
      "",
      "\t\tNarns Ship Types",
      "",
      "N          D  A   W    S    C  Mass Speed  Def ",
      "ScoutA   1.00 0 0.00 0.00 0.00 1.00 20.00 0.00 ",
      "",
      "\t\tBattle at Capital_1",
      "",
      "\t\tYour Groups",
      "",
      "#    T      D    W    S    C  T   Q  L ",
      "6 Gunship 1.00 1.00 1.00 0.00 - 0.00 6 ",
      "",
      "\t\tNarns Groups",
      "",
      "#    T     D    W    S    C  T   Q  L ",
      "1 ScoutA 1.00 0.00 0.00 0.00 - 0.00 0 ",
      "",
      "\t\tBombings",
      "",
      "W            O     N    P      I      P      $     M    C  ",
      "Narns    Vorlons 70 250.00 250.00 ColonyB  0.00 0.00 0.00 ",
      "",
      "0.00,0.00  100.00,0.00",
      Border(),
      MapRow({{8, '.'}}),
      MapRow({}),
      MapRow({}),
      MapRow({{0, '-'}}),
      Border(),
      "0.00,100.00  100.00,100.00",
      "",
      "\t\tIncoming Groups",
      "",
      "O   D   R     S     M  ",
      "53 Capital_1 23.28 20.00 1.00 ",
      "",
      "\t\tYour Planets",
      "",
      "N           X     Y      S       P       I      R      P      $     M    C      L    ",
      "Capital_1 29.97 46.26 1000.00 1000.00 1000.00 10.00 Gunship  0.00 0.00 80.00 1000.00 ",
      "70        34.38 15.46  250.00   67.50   67.50 10.00 CAP      7.25 0.00  0.00   67.50 ",
      "",
      "\t\tUnidentified Planets",
      "",
      "N    X     Y   ",
      "53 70.69 12.61 ",
      "",
      "\t\tUninhabited Planets",
      "",
      "N    X     Y      S     R    $    M  ",
      "4  96.02  6.32                       ",
      "21 82.68  8.75  61.31 0.70 1.50 2.50 ",
      "",
      "\t\tYour Groups",
      "",
      "G   #    T      D    W    S    C   T    Q      D       R    O ",
      " 1 12 Gunship 1.00 1.00 1.00 0.00 -   0.00 Capital_1          ",
      "10  1 Gunship 1.00 0.00 0.00 0.00 -   0.00 21        17.49 70 ",
      "",
      "\t\tFleet Armada4 (speed 10.00)",
      "",
      "G   #    T      D    W    S    C  T   Q   D R O ",
      "41 56 Gunship 1.00 1.00 1.00 0.00 - 0.00 70     ",
      "",
      "\t\tNarns Groups",
      "",
      "#     T      D    W    S    C  T   Q   D ",
      "10 ScoutA  1.00 0.00 0.00 0.00 - 0.00 53 ",
      "",
  };
}

// Reads a GalaxyNG report: decimal corners, name-first planets, battle rows without group numbers,
// and a fleet block.
TEST_F(ReaderTest, GalaxyNGReport) {
  Write(8, NGReport());
  Read(8);
  EXPECT_EQ(t.GameType, GameTypeNG);
  EXPECT_EQ(t.OwnRaceName, "Vorlons");
  EXPECT_EQ(t.GalaxyWidth, 100);  // "100.00" gives its leading integer
  EXPECT_EQ(t.GalaxyHeight, 100);
  ASSERT_EQ(t.Races.size(), 2u);
  // The own row's relation column holds "-", kept as it is.
  EXPECT_EQ(t.Races[0].relation, "-");
  EXPECT_EQ(t.Races[0].planets, 2);

  // The first line under the border is a map row.
  ASSERT_EQ(t.ShipMarks.size(), 2u);
  EXPECT_EQ(t.ShipMarks[0].x, 10);
  EXPECT_EQ(t.ShipMarks[0].y, 0);
  EXPECT_EQ(t.ShipMarks[1].y, 100);

  ASSERT_EQ(t.Planets.size(), 5u);
  EXPECT_EQ(t.Planets[3].size, UnknownValue);  // uninhabited, unexplored
  EXPECT_EQ(t.Planets[4].resources, 0.70);
  EXPECT_EQ(t.Planets[4].cap, 1.50);  // the stockpiles stand right after the resources
  EXPECT_EQ(t.Planets[4].mat, 2.50);
  // The uninhabited row has only $ and M after the resources, so col stays unknown.
  EXPECT_EQ(t.Planets[4].col, UnknownValue);

  ASSERT_EQ(t.Battles.size(), 1u);
  EXPECT_EQ(t.Battles[0].races.size(), 2u);
  EXPECT_TRUE(t.Planets[0].hasBattle);
  ASSERT_EQ(GroupCount("Vorlons"), 4u);
  // Battle rows have no G column, so their number is -1.
  EXPECT_EQ(Groups("Vorlons")[0].number, -1);  // battle row
  EXPECT_EQ(Groups("Vorlons")[1].number, 1);
  // Group 10's destination is the name in its D column, and R gives 17.49.
  EXPECT_EQ(Groups("Vorlons")[2].location, "21");
  EXPECT_EQ(Groups("Vorlons")[2].distance, 17.49);
  EXPECT_EQ(Groups("Vorlons")[3].fleet, "Armada4");
  EXPECT_EQ(Groups("Vorlons")[3].number, 41);
  ASSERT_EQ(t.Fleets.size(), 1u);
  EXPECT_EQ(GroupCount("Narns"), 2u);
  ASSERT_EQ(t.Bombings.size(), 1u);
  // The bombed planet "70" is found among the planet rows, at X 34.38.
  EXPECT_EQ(t.Bombings[0].x, 34.38);
  ASSERT_EQ(t.IncomingGroups.size(), 1u);
  // Origin 53 is the unidentified planet at 70.69, and destination Capital_1 is at 29.97.
  EXPECT_EQ(t.IncomingGroups[0].originX, 70.69);
  EXPECT_EQ(t.IncomingGroups[0].destinationX, 29.97);
  EXPECT_EQ(t.Planets[1].shipStrength, 15);  // the fleet's 56 Gunships at 70
  // Capital_1 counts 6 battle Gunships, 0 and the 12 of group 1. The expected value is that share
  // of planet 70's 15 for 56 Gunships: 18 × 15/56 ≈ 4.82.
  EXPECT_DOUBLE_EQ(t.Planets[0].shipStrength, (6 + 0 + 12) * 15 / 56.0);
  EXPECT_FALSE(t.Planets[0].groupSpeeds.empty());
}

// The GalaxyNG server's "Galaxy PLUS" layout: race first in the header,
// planet numbers before names, right-aligned rows.
Lines PlusReport() {
  // Here "(#1)" precedes the battle planet's name, and "#59" and "#11" mark planet numbers. Planet
  // rows start with the number before X, Y and the name. Bombing rows have a # column, and own
  // groups have F, R, P, M, L and S columns.
  return {
      "         Narns Report for Galaxy PLUS small Turn 8",
      "                Galaxy PLUS version 1.0-NG-GPLUS-Emulator",
      "",
      "\t\tStatus of Players",
      "",
      "N          D    W    S    C     P       I     #  R  ",
      "Vorlons  1.00 1.00 1.00 1.56 2063.57 1969.29  9 War ",
      "Narns    1.00 1.28 1.00 1.00 1929.06 1707.63 12 -   ",
      "",
      "\t\tYour Ship Types",
      "",
      "N           D  A   W    S    C    M   ",
      "ScoutA    1.00 0 0.00 0.00 0.00  1.00 ",
      "",
      "\t\tBattle at (#1) Capital_1",
      "",
      "\t\tYour Groups",
      "",
      "#    T     D    W    S    C  T   Q  L ",
      "1 ScoutA 1.00 0.00 0.00 0.00 - 0.00 0 In_Battle ",
      "",
      "\t\tBombings",
      "",
      "W            O     #  N    P      I      P      $     M    C    A     R   ",
      "Centauri Vorlons   7 7   41.14   7.90 CAP      0.00 0.00 0.00 1.00 Whiped ",
      "",
      "0.00,0.00  100.00,0.00",
      Border(),
      MapRow({}),
      MapRow({}),
      Border(),
      "0.00,100.00  100.00,100.00",
      "",
      "\t\tIncoming Groups",
      "",
      "O    D   R     S     M  ",
      "#59 Twelve  7.59 20.00 1.00 ",
      " #2 10 17.49 20.00 1.00 ",
      "",
      "\t\tYour Planets",
      "",
      "#    X     Y    N    S       P       I      R       P      $    M    C      L    ",
      "10 78.93 12.33 10   84.89   20.00    0.00  1.50 CAP      0.00 0.00  0.00    5.00 ",
      "12 70.55 12.44 Twelve 928.54 44.43 13.49 3.54 CAP 1.00 2.00 3.00 21.23 ",
      "",
      "\t\tVorlons Planets",
      "",
      "#    X     Y    N    S      P      I     R      P     $    M    C     L   ",
      " 2 31.50 44.82 2  250.00 250.00 250.00 10.00 Colony 0.00 0.00 2.50 250.00 ",
      "",
      "\t\tUnidentified Planets",
      "",
      "#    X     Y   ",
      " 1 29.97 46.26 ",
      " 7 35.25 47.90 ",
      "59  3.09 16.65 ",
      "",
      "\t\tUninhabited Planets",
      "",
      "#    X     Y    N    S     R    $    M  ",
      "11 68.80 40.44 11 830.71 1.24 0.50 0.25 ",
      "",
      "\t\tYour Groups",
      "",
      "G   #     T      D    W    S    C   T    Q   D   F   R     P     M      L        S    ",
      " 1  8 ScoutA  1.00 0.00 0.00 1.00 -   0.00 10  -  -     13.33  3.00 -       In_Orbit ",
      "48 35 ScoutA  1.00 1.00 1.00 0.00 -   0.00 10  -  -     11.43  7.00 Armada3 In_Orbit ",
      "49 14 ScoutA  1.00 1.14 1.00 0.00 -   0.00 #11 12 17.78 11.43  7.00 Armada7 In_Space ",
      "",
      "\t\tYour Fleets",
      "",
      "#    N    G  D   F   R     P   ",
      "1 Armada3 1 10  -  -     11.43 ",
      "2 Armada7 1 #11 12 17.78 11.43 ",
      "",
      "\t\tVorlons Groups",
      "",
      "#     T     D    W    S    C  T   Q   D   P     M  ",
      "13 Scout  1.00 0.00 0.00 0.00 - 0.00 2  20.00 1.00 ",
      "",
  };
}

// Reads the Galaxy PLUS layout: planets found by number, bombings and incoming groups placed by
// number, and fleets named in the groups table.
TEST_F(ReaderTest, GalaxyPlusLayout) {
  Write(8, PlusReport());
  Read(8);
  EXPECT_EQ(t.GameType, GameTypeNG);
  EXPECT_EQ(t.OwnRaceName, "Narns");
  // Own 10 and Twelve, Vorlons' 2, unidentified 1, 7 and 59, and uninhabited 11.
  ASSERT_EQ(t.Planets.size(), 7u);
  EXPECT_EQ(t.Planets[1].name, "Twelve");
  EXPECT_EQ(t.Planets[1].x, 70.55);
  EXPECT_EQ(t.Planets[1].size, 928.54);
  // "$ M C" holds 1.00 2.00 3.00, so cap is 1 and col is 3.
  EXPECT_EQ(t.Planets[1].cap, 1);
  EXPECT_EQ(t.Planets[1].col, 3);
  EXPECT_EQ(t.Planets[2].owner, "Vorlons");  // right-aligned rows are rows
  EXPECT_EQ(t.Planets[3].name, "1");
  EXPECT_EQ(t.Planets[6].name, "11");
  EXPECT_EQ(t.Planets[6].size, 830.71);
  EXPECT_EQ(t.Planets[6].cap, 0.50);
  EXPECT_EQ(t.Planets[6].mat, 0.25);

  ASSERT_EQ(t.Battles.size(), 1u);
  // The "(#1)" before the name is dropped.
  EXPECT_EQ(t.Battles[0].planet, "Capital_1");
  ASSERT_EQ(t.Bombings.size(), 1u);
  EXPECT_EQ(t.Bombings[0].planet, "7");
  // With the # column present, the planet is 7 and the population the 41.14 after it. X 35.25
  // comes from unidentified planet 7.
  EXPECT_EQ(t.Bombings[0].population, 41.14);
  EXPECT_EQ(t.Bombings[0].x, 35.25);

  ASSERT_EQ(t.IncomingGroups.size(), 2u);
  EXPECT_EQ(t.IncomingGroups[0].origin, "59");
  EXPECT_EQ(t.IncomingGroups[0].originX, 3.09);
  EXPECT_EQ(t.IncomingGroups[0].destination, "Twelve");
  // " #2 10 ..." gives origin "2" in spite of the leading space.
  EXPECT_EQ(t.IncomingGroups[1].origin, "2");

  const auto& own = Groups("Narns");
  // The battle row plus the three rows of the groups table.
  ASSERT_EQ(own.size(), 4u);
  EXPECT_EQ(own[1].fleet, "");
  EXPECT_EQ(own[1].location, "10");
  // The R column "-" reads as distance 0.
  EXPECT_EQ(own[1].distance, 0);
  EXPECT_EQ(own[2].fleet, "Armada3");
  EXPECT_EQ(own[3].location, "11");  // "#11": planet number 11
  EXPECT_EQ(own[3].distance, 17.78);
  ASSERT_EQ(t.Fleets.size(), 2u);
  EXPECT_EQ(t.Fleets[1].name, "Armada7");
  ASSERT_EQ(GroupCount("Vorlons"), 1u);
  // The foreign group row has no R column, so the distance is 0.
  EXPECT_EQ(Groups("Vorlons")[0].distance, 0);
  EXPECT_TRUE(t.Planets[2].hasForeignGroups);
}

// Corners 20,40 to 60,80 give a 40 × 40 frame at 20,40. The column-8 mark lies at 20 + 8 × 40/80 =
// 24. Planet X 96.02 reaches past the frame edge at 60, so the width is 97; the height stays at
// the corner's 80.
TEST_F(ReaderTest, PartialMapOfTheGalaxy) {
  Lines r = NGReport();
  for (auto& line : r) {
    if (line == "0.00,0.00  100.00,0.00") line = "20.00,40.00  60.00,40.00";
    if (line == "0.00,100.00  100.00,100.00") line = "20.00,80.00  60.00,80.00";
  }
  Write(8, r);
  Read(8);
  EXPECT_EQ(t.MapOriginX, 20);
  EXPECT_EQ(t.MapOriginY, 40);
  ASSERT_EQ(t.ShipMarks.size(), 2u);
  EXPECT_EQ(t.ShipMarks[0].x, 20 + 8 * 40 / 80);  // the marks lie in the frame
  EXPECT_EQ(t.ShipMarks[1].y, 80);
  EXPECT_EQ(t.GalaxyWidth, 97);  // the planets reach beyond the frame
  EXPECT_EQ(t.GalaxyHeight, 80);
}

// Each case swaps the two corner lines of the Standard report and resets the size and origin
// before reading.
TEST_F(ReaderTest, MapFrameCorners) {
  struct Case {
    const char* upper;
    const char* lower;
    int32_t width, height, x0, y0;
  };
  // "10,20" with "250,250" gives a width of 250: the width is the lower corner's x here. An upper
  // line without a readable corner leaves the origin at 0,0.
  const Case cases[] = {
      {"0,0", "                          250,250", 250, 250, 0, 0},
      {"10,20", "  250,250", 250, 250, 10, 20},
      {"10,20  250,20", "250,250", -1, -1, 10, 20},  // lower corner in column 1: not read
      {"nothing here", " 80,60", 80, 60, 0, 0},
      {"5,", " 80,60", 80, 60, 0, 0},  // no comma before the last character
  };
  for (const Case& c : cases) {
    Lines r = StandardReport();
    for (auto& line : r) {
      if (line == "0,0") line = c.upper;
      if (line.find("200,100") != std::string::npos) line = c.lower;
    }
    Write(3, r);
    t.GalaxyWidth = t.GalaxyHeight = -1;
    t.MapOriginX = t.MapOriginY = 0;
    Read(3);
    EXPECT_EQ(t.GalaxyWidth, c.width) << c.upper << " / " << c.lower;
    EXPECT_EQ(t.GalaxyHeight, c.height) << c.upper << " / " << c.lower;
    EXPECT_EQ(t.MapOriginX, c.x0) << c.upper;
    EXPECT_EQ(t.MapOriginY, c.y0) << c.upper;
  }
}

// ParsePlayerLine on single rows: name words are joined by '_', quotes included, and a trailing
// word after the planet count is the relation.
TEST_F(ReaderTest, PlayersRows) {
  struct Case {
    const char* row;
    const char* name;
    const char* relation;
    double planets;
  };
  const Case cases[] = {
      {"Solo 1 2 3 4 5 6 7", "Solo", "", 7},
      {"Two Words 1 2 3 4 5 6 7 Peace", "Two_Words", "Peace", 7},
      {"\"Quoted 1\" Name 1 2 3 4 5 6 3 War", "\"Quoted_1\"_Name", "War", 3},
      {"A_Name_Of_21_Letters_ 1 2 3 4 5 6 7", "A_Name_Of_21_Letters_", "", 7},
      {"3 4 5 6 7", "", "", 7},  // too few words: the name is empty
  };
  for (const Case& c : cases) {
    TurnData u;
    ParsePlayerLine(u, c.row, 1);
    ASSERT_EQ(u.Races.size(), 1u);
    EXPECT_EQ(u.Races[0].name, c.name) << c.row;
    EXPECT_EQ(u.Races[0].relation, c.relation) << c.row;
    EXPECT_EQ(u.Races[0].planets, c.planets) << c.row;
    // A parsed row starts with no planets attributed.
    EXPECT_EQ(u.Races[0].attributedPlanets, 0);
  }
  // A name where a number stands.
  TurnData u;
  // "Short 1 2" runs out of numbers, so a word must stand where a number is needed.
  EXPECT_THROW(ParsePlayerLine(u, "Short 1 2", 1), ReportError);
}

// Garbage, a 1 MiB line, a header with nothing after it, half a report, a 65536-column map row
// with the largest int corners, and a control byte before a report. Each read must either succeed
// or throw ReportError, and every mark and strength must stay finite.
TEST_F(ReaderTest, BadInputNeverCrashes) {
  std::string junk;
  // A fixed formula spreads the bytes over all 256 values, starting with NUL at k = 0.
  for (int k = 0; k < 70000; ++k) junk.push_back(static_cast<char>((k * 7919) % 256));
  const std::string megaLine(1 << 20, 'x');
  Lines truncated = NGReport();
  truncated.resize(truncated.size() / 2);
  const std::vector<std::string> texts = {
      junk,
      megaLine,
      Join({"Galaxy Game demo Turn 3 Report for Us", megaLine, "Status of Players", "", megaLine, megaLine}),
      Join({"Galaxy Game demo Turn 3 Report for Us"}),
      Join(truncated),
      Join({"Status of Players", "", "N", "0,0", Border(), "", std::string(1 << 16, '.'), Border(),
            " 2147483647,2147483647"}),
      std::string("\x1a") + Join(NGReport()),
  };
  for (const std::string& text : texts) {
    Write(3, text);
    try {
      Read(3);
    } catch (const ReportError&) {
      // refused: no turn at all
      EXPECT_TRUE(t.Planets.empty());
    }
    for (const auto& m : t.ShipMarks) EXPECT_TRUE(std::isfinite(m.x) && std::isfinite(m.y));
    for (const auto& p : t.Planets) EXPECT_TRUE(std::isfinite(p.shipStrength) && std::isfinite(p.defenceStrength));
  }
}

}  // namespace

namespace {

// Throws from the planet-size call, which comes after the label call in a Standard read.
struct ThrowingHost : ReaderHost {
  void CorrectBecauseOfPlanetSizeButton() override { throw std::runtime_error("window failed"); }
};

// An exception from the host reaches the caller unchanged. Races, planets and groups are cleared,
// and the ship types loaded before are kept.
TEST_F(ReaderTest, FailureDuringTheReadLeavesNoHalfBuiltTurn) {
  Write(3, StandardReport());
  t.ShipTypes.push_back(shiptypeelement{});
  ThrowingHost host;
  t.CurrentTurn = 3;
  EXPECT_THROW(ReadTurnReport(t, 0, false, &host), std::runtime_error);
  EXPECT_TRUE(t.Races.empty());
  EXPECT_TRUE(t.Planets.empty());
  EXPECT_TRUE(t.GroupsByRace.empty());
  EXPECT_FALSE(t.ShipTypes.empty());
}

// A Standard groups header with an F column: the fleet comes from F and the location from D. It
// must not be read as the PLUS groups layout, whose D, F and R also follow Q.
TEST_F(ReaderTest, StandardFleetColumnIsNotTheGalaxyPlusLayout) {
  Lines r = StandardReport();
  auto own = std::find(r.begin(), r.end(), "G # T D W S C T Q D R");
  *own = "G # T D W S C T Q D F R";
  *(own + 1) = "1 2 Hauler 1.5 1 1 1 COL 4 Home Armada 0";
  Write(3, r);
  Read(3);
  EXPECT_EQ(Groups("Big_Race")[0].fleet, "Armada");
  EXPECT_EQ(Groups("Big_Race")[0].location, "Home");
}

}  // namespace

// The report up to and with the line Last.
Lines CutAfter(Lines r, const std::string& last) {
  r.resize(static_cast<size_t>(std::find(r.begin(), r.end(), last) - r.begin()) + 1);
  return r;
}

// With its line end, a last uninhabited row is a whole row. The same row without one is refused as
// "cut short" below.
TEST_F(ReaderTest, ReportEndingWithItsUninhabitedPlanetsKeepsTheLastRow) {
  Write(3, Join(CutAfter(NGReport(), "21 82.68  8.75  61.31 0.70 1.50 2.50 ")));
  Read(3);
  ASSERT_EQ(t.Planets.size(), 5u);
  EXPECT_EQ(t.Planets.back().name, "21");
  EXPECT_DOUBLE_EQ(t.Planets.back().size, 61.31);
}

// A report cut short, two reports in one file, a number that is none: the
// read is refused with the file and the line, and no turn is left behind.
TEST_F(ReaderTest, BrokenReportIsRefusedWithTheFileAndLine) {
  const Lines ng = NGReport();
  auto replacedLines = [&](const std::string& row, const std::string& by) {
    Lines r = ng;
    *std::find(r.begin(), r.end(), row) = by;
    return r;
  };
  auto replaced = [&](const std::string& row, const std::string& by) { return Join(replacedLines(row, by)); };
  const std::string ownRow = "70        34.38 15.46  250.00   67.50   67.50 10.00 CAP      7.25 0.00  0.00   67.50 ";
  auto withAfter = [&](const std::string& row, const std::string& line) {
    Lines r = ng;
    r.insert(std::find(r.begin(), r.end(), row) + 1, line);
    return Join(r);
  };
  struct Case {
    const char* what;
    std::string text;
    int line;
    const char* says;
  };
  // The first 26 characters of the own row, standing for a planet row cut inside.
  const std::string cutRow = ownRow.substr(0, 26);
  const Lines cutInTheRow = CutAfter(replacedLines(ownRow, cutRow), cutRow);
  const std::vector<Case> cases = {
      // A mail program cut the report inside a planet row.
      {"cut in a row", Join(cutInTheRow, false), 56, "cut short"},
      {"cut in a row, line end added", Join(cutInTheRow), 56, "fewer fields"},
      {"short row inside the report", replaced(ownRow, "70 34.38 15.46 250.00 67.50"), 56, "fewer fields"},
      {"short players row", replaced("Narns    1.00 1.28 1.00 1.00 1929.06 1707.63  1 War   ", "Narns 1.00 1.28"), 9,
       "fewer fields"},
      {"short ship type row", replaced("ScoutA   1.00 0 0.00 0.00 0.00 1.00 20.00 0.00 ", "ScoutA 1.00 0 0.00"), 19,
       "fewer fields"},
      {"uninhabited row half there", replaced("21 82.68  8.75  61.31 0.70 1.50 2.50 ", "21 82.68 8.75 61.31"), 67,
       "fewer fields"},
      // Cut between two rows of a table that never ends a report.
      {"ends after a whole row", Join(CutAfter(ng, ownRow)), 56, "ends inside a table"},
      {"ends after the header", Join(CutAfter(ng, "N    X     Y   ")), 60, "ends inside a table"},
      {"last uninhabited row cut", Join(CutAfter(ng, "21 82.68  8.75  61.31 0.70 1.50 2.50 "), false), 67,
       "cut short"},
      {"last group row cut", Join(CutAfter(ng, " 1 12 Gunship 1.00 1.00 1.00 0.00 -   0.00 Capital_1          "), false),
       72, "cut short"},
      // Several mails saved in one file.
      {"two reports", Join(ng) + Join(ng), 87, "more than one report"},
      {"a header among the planet rows", withAfter(ownRow, "Galaxy Game small Turn 9 Report for Vorlons"), 57,
       "more than one report"},
      {"NUL inside a number", replaced(ownRow, std::string("70 34.38 15.46 250.00 67") + '\0' + ".50 67.50 10.00 CAP 7.25 0.00 0.00"),
       56, "NUL"},
      {"a word for a number", replaced(ownRow, "70 34.38 15.46 250.00 67x50 67.50 10.00 CAP 7.25 0.00 0.00 67.50"), 56,
       "\"67x50\" is not a number"},
      {"a word for a players' number", replaced("Narns    1.00 1.28 1.00 1.00 1929.06 1707.63  1 War   ",
                                                 "Narns 1.00 1.28 1.00 1.00 19z9.06 1707.63 1 War"),
       9, "\"19z9.06\" is not a number"},
  };
  for (const Case& c : cases) {
    Write(8, c.text);
    t.CurrentTurn = 8;
    try {
      ReadTurnReport(t, 0, false);
      // The read must not return normally for any case.
      ADD_FAILURE() << c.what << ": read without a word";
    } catch (const ReportError& e) {
      const std::string message = e.what();
      // The message holds the quoted file name and "line N:".
      EXPECT_NE(message.find("\"" + t.ReportFileName(8) + "\", line " + std::to_string(c.line) + ":"), std::string::npos)
          << c.what << ": " << message;
      EXPECT_NE(message.find(c.says), std::string::npos) << c.what << ": " << message;
    }
    EXPECT_TRUE(t.Races.empty()) << c.what;
    EXPECT_TRUE(t.Planets.empty()) << c.what;
    EXPECT_TRUE(t.GroupsByRace.empty()) << c.what;
  }
  // The same as the report of the turn before.
  Write(7, Join(ng) + Join(ng));
  Write(8, ng);
  t.CurrentTurn = 8;
  EXPECT_THROW(ReadTurnReport(t, 0, false), ReportError);
  // A bad number in the previous report also refuses the read and leaves no previous planets.
  Write(7, replaced(ownRow, "70 34.38 15.46 250.00 67x50 67.50 10.00 CAP 7.25 0.00 0.00 67.50"));
  EXPECT_THROW(ReadTurnReport(t, 0, false), ReportError);
  EXPECT_TRUE(t.PreviousPlanets.empty());
  // The report whole again reads as ever.
  Write(7, ng);
  Read(8);
  EXPECT_EQ(t.Planets.size(), 5u);
}

