/*
 * Tests the chart data built from per-turn statistics. BuildChartIndex maps each race and shown
 * turn to its entry, and ChartMaximum, the player selections and the legend all read that index
 * together with the races' visible flags in TurnData. Further tests cover line styles, the
 * conversion from turns and values to points, and how zooming keeps the view centred. Small games
 * come from ChartTestGame.h, and the races in ChartRaces must line up with the entries by key or
 * position.
 */
#include <gtest/gtest.h>

#include "Chart.h"
#include "ChartTestGame.h"

using namespace om;
using namespace charttest;

namespace {

// Lists the visible flag of each chart race in ChartRaces order, the form the selection cases
// compare.
std::vector<bool> Visible(const TurnData& t) {
  std::vector<bool> v;
  for (const ChartRace& r : t.ChartRaces) v.push_back(r.visible);
  return v;
}

// Sets the first v.size() races, so v may not be longer than ChartRaces.
void SetVisible(TurnData& t, std::vector<bool> v) {
  for (size_t i = 0; i < v.size(); ++i) t.ChartRaces[i].visible = v[i];
}

// Seven races with distinct greatest values over the turns.
TurnData SevenRaces() {
  TurnData t;
  t.GameType = GameTypeStandard;
  // The greatest values are A 80, B 70, F 60, D 50 and E 40, ahead of C 30 and G 10. A top-five
  // choice should therefore show A, B, D, E and F.
  AddTurn(t, {{"A", 1}, {"B", 70}, {"C", 3}, {"D", 50}, {"E", 5}, {"F", 60}, {"G", 7}});
  AddTurn(t, {{"A", 80}, {"B", 2}, {"C", 30}, {"D", 4}, {"E", 40}, {"F", 6}, {"G", 10}});
  AddRaces(t, {"A", "B", "C", "D", "E", "F", "G"});
  t.CurrentTurn = 1;
  return t;
}

}  // namespace

TEST(ChartNames, StandardNamesAreNationAndAWholeNumber) {
  const struct {
    const char* name;
    bool standard;
  } cases[] = {{"Nation_12", true}, {"Nation_0", true},  {"Nation_a", false}, {"Nation_", false},
               {"Nation_1x", false}, {"nation_1", false}, {"XNation_1", false}, {"Orcs", false}};
  // A name counts as standard only if it starts with "Nation_", case included, and is followed by
  // at least one digit and nothing else.
  for (const auto& c : cases) EXPECT_EQ(IsStandardName(c.name), c.standard) << c.name;
}

TEST(ChartStyles, ThirteenColoursSolidThenDottedAndAround) {
  const struct {
    size_t p;
    Colour colour;
    bool dotted;
  } cases[] = {{0, 0x808000, false}, {1, 0x008080, false}, {6, 0xFFFF00, false}, {12, 0x008000, false},
               {13, 0x808000, true}, {25, 0x008000, true}, {26, 0x808000, false}, {39, 0x808000, true}};
  // Traced from the cases: the colour repeats every 13 positions, and the dash switches with each
  // full round of 13. So 13 to 25 are dotted, 26 is solid again, and 39 is dotted with the colour
  // of position 0.
  for (const auto& c : cases) {
    EXPECT_EQ(LineStyleFor(c.p).colour, c.colour) << c.p;
    EXPECT_EQ(LineStyleFor(c.p).dotted, c.dotted) << c.p;
  }
  EXPECT_EQ(std::string(ChartTypeNames[1]), "Industrie");
}

TEST(ChartSeries, ARaceMissingFromATurnHasNoPointThere) {
  TurnData t = VanishingGame();
  const ChartIndex index = BuildChartIndex(t);
  ASSERT_EQ(index.turns, 4u);
  // Beta: 20, 30, none, 40 (found whatever its row in the turn).
  ASSERT_NE(index.at(1, 0), nullptr);
  EXPECT_EQ(index.at(1, 1)->production, 30);
  EXPECT_EQ(index.at(1, 2), nullptr);
  EXPECT_EQ(index.at(1, 3)->production, 40);
  // Gamma joins in turn 1.
  EXPECT_EQ(index.at(2, 0), nullptr);
  EXPECT_EQ(index.at(2, 1)->production, 5);

  // Only the turns up to the shown one count; turns past the statistics have no points.
  t.CurrentTurn = 1;
  // The index covers turns 0 to CurrentTurn, but never more turns than ChartTurns holds:
  // CurrentTurn 9 still gives 4.
  EXPECT_EQ(BuildChartIndex(t).turns, 2u);
  t.CurrentTurn = 9;
  EXPECT_EQ(BuildChartIndex(t).turns, 4u);
}

TEST(ChartSeries, GalaxyNGFindsRacesByPosition) {
  TurnData t;
  t.GameType = GameTypeNG;
  AddTurn(t, {{"0", 1}, {"1", 2}});
  AddTurn(t, {{"0", 3}, {"1", 4}, {"2", 5}});
  AddRaces(t, {"Orcs", "Elves", "Dwarves"});
  t.CurrentTurn = 1;
  const ChartIndex index = BuildChartIndex(t);
  // In a GalaxyNG game the key of a race is its position written as text, so the Dwarves at
  // position 2 match key "2".
  EXPECT_EQ(ChartKey(t, 2), "2");
  EXPECT_EQ(index.at(1, 0)->production, 2);
  EXPECT_EQ(index.at(2, 0), nullptr);
  EXPECT_EQ(index.at(2, 1)->production, 5);
}

TEST(ChartSeries, ClearChartDataEmptiesBothLists) {
  TurnData t = VanishingGame();
  ClearChartData(t);
  EXPECT_TRUE(t.ChartTurns.empty());
  EXPECT_TRUE(t.ChartRaces.empty());
  EXPECT_EQ(BuildChartIndex(t).turns, 0u);
}

TEST(ChartMaximumTest, TopOfTheValueAxis) {
  TurnData t = VanishingGame();
  ChartState s;
  EXPECT_EQ(ChartMaximum(t, BuildChartIndex(t), s), 40);

  // Hidden races and races past the legend's room are not measured.
  t.ChartRaces[1].visible = false;
  // With Beta hidden, the greatest of Alpha's 16 and Gamma's 7 is left. A LegendRaceCount of 1
  // measures only Alpha and gives the same result, while 0 measures every race.
  EXPECT_EQ(ChartMaximum(t, BuildChartIndex(t), s), 16);
  t.ChartRaces[1].visible = true;
  s.LegendRaceCount = 1;
  EXPECT_EQ(ChartMaximum(t, BuildChartIndex(t), s), 16);
  s.LegendRaceCount = 0;

  // The same value everywhere: twice it; all zero: 0.1; no value at all: 1.
  TurnData same;
  AddTurn(same, {{"A", 7}, {"B", 7}});
  AddTurn(same, {{"A", 7}});
  AddRaces(same, {"A", "B"});
  same.CurrentTurn = 1;
  EXPECT_EQ(ChartMaximum(same, BuildChartIndex(same), s), 14);
  TurnData zero;
  AddTurn(zero, {{"A", 0}});
  AddRaces(zero, {"A"});
  EXPECT_EQ(ChartMaximum(zero, BuildChartIndex(zero), s), 0.1);
  zero.ChartRaces[0].visible = false;
  EXPECT_EQ(ChartMaximum(zero, BuildChartIndex(zero), s), 1.0);
}

TEST(ChartMaximumTest, ChosenTypeIsMeasured) {
  TurnData t;
  AddTurn(t, {{"A", 1}});
  t.ChartTurns[0].entries[0].planets = 33;
  t.ChartTurns[0].entries[0].cargoTech = 2.5;
  AddRaces(t, {"A", "B"});
  ChartState s;
  s.Type = 3;
  EXPECT_EQ(ChartMaximum(t, BuildChartIndex(t), s), 66);  // one value only: doubled
  s.Type = 8;
  // Type 8 reads the cargo technology; its single value 2.5 is doubled to 5, as with the 33
  // planets of type 3.
  EXPECT_EQ(ChartMaximum(t, BuildChartIndex(t), s), 5);
}

TEST(ChartPlayers, Selections) {
  using V = std::vector<bool>;
  const struct {
    const char* what;
    V before;
    PlayersChoice choice;
    V after;
  } cases[] = {
      {"top 5 of seven: the greatest single values", V(7, true), {1, false, false, false},
       V{true, true, false, true, true, true, false}},
      {"top 20 takes them all", V(7, false), {3, false, false, false}, V(7, true)},
      {"nothing chosen counts as top 20", V(7, false), {-1, false, false, false}, V(7, true)},
      {"top 5 with delete hides the five", V(7, true), {1, false, true, false},
       V{false, false, true, false, false, false, true}},
      {"top 5 with add keeps the others", V{false, false, true, false, false, false, true}, {1, true, false, false},
       V(7, true)},
      {"one race alone", V(7, true), {4 + 2, false, false, false}, V{false, false, true, false, false, false, false}},
      {"one race added", V{true, false, false, false, false, false, false}, {4 + 2, true, false, false},
       V{true, false, true, false, false, false, false}},
      {"one race deleted", V(7, true), {4 + 2, false, true, false}, V{true, true, false, true, true, true, true}},
      {"all", V(7, false), {0, false, false, false}, V(7, true)},
      {"all with delete hides everything", V(7, true), {0, false, true, false}, V(7, false)},
  };
  for (const auto& c : cases) {
    TurnData t = SevenRaces();
    SetVisible(t, c.before);
    ApplyPlayersSelection(t, BuildChartIndex(t), 0, c.choice);
    EXPECT_EQ(Visible(t), c.after) << c.what;
  }
}

TEST(ChartPlayers, TopPicksAreFewerWhenRacesAreFewOrHaveNoValue) {
  TurnData t = VanishingGame();
  t.ChartRaces.push_back({"Ghost", true});  // never in any turn
  ApplyPlayersSelection(t, BuildChartIndex(t), 0, {1, false, false, false});
  // Ghost has no entry in any turn, so top 5 finds only three races. Without add, the races not
  // picked are hidden, Ghost included.
  EXPECT_EQ(Visible(t), (std::vector<bool>{true, true, true, false}));

  // A tie for the fifth place goes to the earlier race.
  TurnData tie;
  AddTurn(tie, {{"A", 1}, {"B", 1}, {"C", 9}, {"D", 9}, {"E", 9}, {"F", 9}});
  AddRaces(tie, {"A", "B", "C", "D", "E", "F"});
  ApplyPlayersSelection(tie, BuildChartIndex(tie), 0, {1, false, false, false});
  EXPECT_EQ(Visible(tie), (std::vector<bool>{true, false, true, true, true, true}));
  // Only the shown turns count: at turn 0 Beta (20) beats Alpha (10) and Gamma has nothing.
  TurnData early = VanishingGame();
  early.CurrentTurn = 0;
  // Beta moves to the end of ChartRaces. In a Standard game entries are found by name, so its
  // values still follow it.
  early.ChartRaces.erase(early.ChartRaces.begin() + 1);  // Alpha, Gamma
  early.ChartRaces.push_back({"Beta", true});
  SetVisible(early, {false, false, false});
  ApplyPlayersSelection(early, BuildChartIndex(early), 0, {1, false, false, false});
  EXPECT_EQ(Visible(early), (std::vector<bool>{true, false, true}));
}

TEST(ChartPlayers, AllWithoutStandardNames) {
  TurnData t;
  AddRaces(t, {"Nation_12", "Nation_a", "Nation_", "Orcs"});
  SetVisible(t, {true, false, false, false});
  ApplyPlayersSelection(t, BuildChartIndex(t), 0, {0, false, true, true});
  // With choice 0, delete and the last flag set, the one standard-named race ends hidden and the
  // three others end shown.
  EXPECT_EQ(Visible(t), (std::vector<bool>{false, true, true, true}));
}

TEST(ChartScales, PointsOfTurnsAndValues) {
  ChartState s;
  SetXScale(s, 500, 0);
  EXPECT_EQ(s.ChartXScale, 1.0);
  // Traced: a width of 441 and 4 turns give a scale of 100, so turn 0 lands at x 40 and turn 4 at
  // x 440. With no turns at all the scale is 1.
  SetXScale(s, 441, 4);
  EXPECT_EQ(s.ChartXScale, 100.0);
  s.ChartMaxY = 50;
  // A height of 221 and a top value of 50 give a scale of 4, so value 0 sits at y 200 and value 50
  // at y 0.
  SetYScale(s, 221);
  EXPECT_EQ(s.ChartYScale, 4.0);
  EXPECT_EQ(ChartPointX(s, 0), 40);
  EXPECT_EQ(ChartPointX(s, 4), 440);
  EXPECT_EQ(ChartPointY(s, 221, 0), 200);
  EXPECT_EQ(ChartPointY(s, 221, 50), 0);
  EXPECT_EQ(ChartPointY(s, 221, 10.9), 157);  // 43.6 truncated
}

TEST(ChartLegend, RowUnderTheMouse) {
  TurnData t = SevenRaces();
  SetVisible(t, {true, false, true, true, false, false, false});
  ChartState s;
  s.LegendRaceCount = 7;
  const struct {
    int y;
    int32_t race;
  } cases[] = {{0, -1}, {9, -1}, {10, 0}, {23, 0}, {24, 2}, {38, 3}, {52, -1}, {300, -1}};
  for (const auto& c : cases) EXPECT_EQ(LegendRaceAt(t, s, c.y), c.race) << c.y;
  // A race past the legend's room is never highlighted.
  s.LegendRaceCount = 3;
  // The limit counts positions in ChartRaces, not legend rows: D is the third row but at position
  // 3, so it falls outside a count of 3.
  EXPECT_EQ(LegendRaceAt(t, s, 38), -1);
  EXPECT_EQ(LegendRaceAt(t, s, 24), 2);
}

TEST(ChartZoom, AxisKeepsTheCentreOfTheView) {
  // Not larger than the view: centred.
  EXPECT_EQ(ZoomAxis(400, 0, 0, 400).offset, 0);
  EXPECT_EQ(ZoomAxis(400, 0, 400, 300).offset, 50);
  // From 1x to 2x: the centre 200 of 400 goes to 400 of 800, scroll 200.
  EXPECT_EQ(ZoomAxis(400, 0, 400, 800).scroll, 200);
  // From 2x scrolled to 200 (centre 400 of 800) to 3x: centre 600, scroll 400.
  EXPECT_EQ(ZoomAxis(400, 200, 800, 1200).scroll, 400);
  // Scrolled to the start: centre 200 of 800 to 1200 gives 300, scroll 100.
  EXPECT_EQ(ZoomAxis(400, 0, 800, 1200).scroll, 100);
}
