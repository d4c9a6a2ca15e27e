#include <gtest/gtest.h>

#include "CommandDialogTurn.h"
#include "DialogSupport.h"

using namespace om;
using Lines = std::vector<std::string>;

namespace {

// The command dialogs' turn with two more own groups at #7 (one in battle)
// and the Orcs' ship type Raider.
TurnData Turn() {
  TurnData t = CommandDialogTurn();
  groupelement g = t.GroupsByRace[0].groups[0];
  g.number = 12;
  g.ships = 1;
  g.location = "7";
  t.GroupsByRace[0].groups.push_back(g);
  g.number = 13;
  g.inBattle = true;
  t.GroupsByRace[0].groups.push_back(g);
  shiptypeelement st = t.ShipTypes[0];
  st.name = "Raider";
  st.race = "Orcs";
  t.ShipTypes.push_back(st);
  return t;
}

}  // namespace

TEST(DialogSupport, ReportEntries) {
  const TurnData t = Turn();
  Lines groups = {"kept"};
  FillGroupCombo(t, groups);
  EXPECT_EQ(groups, (Lines{"kept", "  7 (  3 Scout at Mars)", " 12 (  1 Scout at #7)", "MAX"}));
  Lines races;
  FillRaceCombo(t, races);
  EXPECT_EQ(races, (Lines{"Orcs", "Elves"}));
  Lines planets, own;
  FillPlanetCombo(t, false, planets);
  FillPlanetCombo(t, true, own);
  EXPECT_EQ(planets, (Lines{"Mars", "7", "#7"}));
  EXPECT_EQ(own, (Lines{"Mars"}));
}

TEST(DialogSupport, FleetsAndTypesCreatedByEarlierOrders) {
  const TurnData t = Turn();
  for (bool natural : {false, true}) {
    Move m;
    m.natural = natural;
    m.lines = natural ? Lines{"#Galaxy game: G, racename: Humans", "Create fleet Alpha",
                              "Design the new shiptype Hauler drive: 1 attacks: 0 weapons: 0 shields: 0 cargo: 1",
                              "Message to all:", "   Create fleet Fake", "End of message", "Create fleet Later", "#End"}
                      : Lines{"#GALAXY G Humans", "D FLEET Alpha", "D Hauler 1 0 0 0 1", "@", "D FLEET Fake", "@",
                              "D FLEET Later", "#END"};
    m.selected = 6;
    m.insertAbove = true;  // the new order goes above "Later"
    Lines fleets, types;
    FillFleetCombo(t, m, fleets);
    FillShipTypeCombo(t, m, types);
    EXPECT_EQ(fleets, (Lines{"Home", "Alpha"}));
    EXPECT_EQ(types, (Lines{"Scout", "Hauler"}));
  }
}

TEST(DialogSupport, ComboEntriesInTheOrderAPlayerReads) {
  TurnData t = Turn();
  // Own planets Mars, 10 and 2 (id #2); the Orcs' 7 (#7), 12 and Alpha.
  for (const char* own : {"10", "2"}) {
    planetelement p = t.Planets[0];
    p.name = own;
    t.Planets.push_back(p);
  }
  t.Planets.back().id = "#2";
  for (const char* other : {"12", "Alpha"}) {
    planetelement p = t.Planets[1];
    p.name = other;
    p.id.clear();
    t.Planets.push_back(p);
  }
  struct Case {
    Lines entries, sorted;
  };
  const std::vector<Case> cases = {
      // All planets: the own ones first, each part by number where a number stands.
      {{"Mars", "7", "#7", "10", "2", "#2", "12", "Alpha"}, {"#2", "2", "10", "Mars", "#7", "7", "12", "Alpha"}},
      // Own planets only.
      {{"Mars", "10", "2", "#2"}, {"#2", "2", "10", "Mars"}},
      // Not planets: natural order, letter case ignored, equal texts in a fixed order.
      {{"Hawk10", "hawk9", "Hawk2", "Hawk010", "MAX"}, {"Hawk2", "hawk9", "Hawk010", "Hawk10", "MAX"}},
      {{" 12 (  1 Scout at #7)", "MAX", "  7 (  3 Scout at Mars)"},
       {"  7 (  3 Scout at Mars)", " 12 (  1 Scout at #7)", "MAX"}},
      {{"orcs", "Elves", "MAX", "elves"}, {"Elves", "elves", "MAX", "orcs"}},
      // A fleet named like a planet does not make a list of fleets a planet list.
      {{"Mars", "Zulu", "Alpha"}, {"Alpha", "Mars", "Zulu"}},
      {{}, {}},
  };
  for (const Case& c : cases) {
    Lines entries = c.entries;
    SortComboEntries(t, entries);
    EXPECT_EQ(entries, c.sorted);
  }
}
