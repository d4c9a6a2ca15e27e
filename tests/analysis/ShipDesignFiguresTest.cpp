/*
 * Checks the ship designer's arithmetic and bookkeeping. ComputeShipDesign turns five components
 * and four techs into labelled costs, cargo capacity and a number per turn for a marked planet,
 * plus two rows of five figures, empty and loaded. The design text checks cover what is rejected
 * while typing and what is rejected on leaving an edit. The own-race ship type list is added to,
 * renamed and deleted from, with dropped names recorded. The last test checks that the groups grid
 * shows the same speeds as the designer.
 */
#include "ShipDesignFigures.h"

#include "PlanetDisplay.h"
#include "ShipFormulas.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using om::ShipDesignValues;

// Arguments run drive, attacks, weapons, shields, cargo, then drive, weapons, shields and cargo
// tech. Each tech defaults to 1.
ShipDesignValues Design(double D, double A, double W, double S, double C, double tD = 1, double tW = 1,
                        double tS = 1, double tC = 1) {
  return {D, A, W, S, C, tD, tW, tS, tC};
}

// The ten cells are the two rows flattened: index row × 5 + column.
struct FigureCase {
  const char* what;
  ShipDesignValues v;
  const char* costs;
  const char* capacity;
  // unloaded then loaded: mass, speed, p[kill], w. >0%, w. 100%
  std::array<const char*, 10> cells;
};

// The expected figures fit mass = drive + weapons + (attacks − 1) × weapons / 2 + shields + cargo,
// costs = 10 × mass and speed = 20 × drive × drive tech / mass. For example, "technologies" gives
// 10 + 4 + 4 + 5 + 2 = 25, costs 250 and speed 300 / 25 = 12.
TEST(ShipDesignFigures, KnownDesigns) {
  const std::vector<FigureCase> cases = {
      {"all ones", Design(1, 1, 1, 1, 1), "Costs: 40.000", "Cargo capacity: 1.100",
       {"4.000", "5.000", "25.776", "0.489", "7.830", "5.100", "3.922", "28.697", "0.451", "7.221"}},
      {"two attacks of weapon 2 weigh 3", Design(2, 2, 2, 1, 0), "Costs: 60.000", "Cargo capacity: 0.000",
       {"6.000", "6.667", "80.651", "0.427", "6.840", "6.000", "6.667", "80.651", "0.427", "6.840"}},
      {"no attacks: weapons weigh nothing", Design(1, 0, 5, 1, 0), "Costs: 20.000", "Cargo capacity: 0.000",
       {"2.000", "10.000", "0", "0.617", "9.865", "2.000", "10.000", "0", "0.617", "9.865"}},
      {"cargo tech doubles the capacity, not the mass carried", Design(1, 0, 0, 1, 2, 1, 1, 1, 2),
       "Costs: 40.000", "Cargo capacity: 4.800",
       {"4.000", "5.000", "0", "0.489", "7.830", "6.400", "3.125", "0", "0.418", "6.694"}},
      {"a better cargo tech does not slow the loaded ship", Design(1, 1, 1, 1, 1, 1, 1, 1, 2), "Costs: 40.000",
       "Cargo capacity: 2.200",
       {"4.000", "5.000", "25.776", "0.489", "7.830", "5.100", "3.922", "28.697", "0.451", "7.221"}},
      {"no shields: weapon columns 0", Design(3, 1, 2, 0, 1), "Costs: 60.000", "Cargo capacity: 1.100",
       {"6.000", "10.000", "0", "0.000", "0.000", "7.100", "8.451", "0", "0.000", "0.000"}},
      {"technologies", Design(10, 3, 4, 5, 2, 1.5, 2, 1.2, 1.1), "Costs: 250.000", "Cargo capacity: 2.640",
       {"25.000", "12.000", "97.808", "1.594", "25.504", "27.400", "10.949", "98.910", "1.546", "24.736"}},
      {"weak weapons cannot kill: no chance below 0", Design(1, 1, 1, 20, 0), "Costs: 220.000",
       "Cargo capacity: 0.000",
       {"22.000", "0.909", "0.000", "5.545", "88.713", "22.000", "0.909", "0.000", "5.545", "88.713"}},
      {"strong weapons kill for certain: no chance above 100", Design(1, 10, 30, 1, 0), "Costs: 1670.000",
       "Cargo capacity: 0.000",
       {"167.000", "0.120", "100.000", "0.141", "2.257", "167.000", "0.120", "100.000", "0.141", "2.257"}},
  };
  // The turn has no marked planet, so the number per turn keeps only its label.
  om::TurnData t;
  for (const FigureCase& c : cases) {
    SCOPED_TRACE(c.what);
    const om::ShipDesignFigures f = om::ComputeShipDesign(c.v, t);
    EXPECT_EQ(f.costs, c.costs);
    EXPECT_EQ(f.cargoCapacity, c.capacity);
    EXPECT_EQ(f.numberPerTurn, "Number per turn:");
    for (int row = 0; row < 2; ++row)
      for (int col = 0; col < om::DesignColumnCount; ++col)
        EXPECT_EQ(f.cells[row][col], c.cells[row * 5 + col]) << "row " << row << " column " << col;
  }
}

// Drive 0 with 7 weapons but no attacks gives mass 0. Any negative component also blanks every
// figure. "Costs: " and "Cargo capacity: " keep their trailing blank, while the number-per-turn
// label has none.
TEST(ShipDesignFigures, NoMassOrNegativeComponentsLeaveEverythingBlank) {
  om::TurnData t;
  for (const ShipDesignValues& v : {Design(0, 0, 7, 0, 0), Design(-1, 0, 0, 1, 0), Design(2, 1, 1, 1, -1)}) {
    const om::ShipDesignFigures f = om::ComputeShipDesign(v, t);
    EXPECT_EQ(f.costs, "Costs: ");
    EXPECT_EQ(f.cargoCapacity, "Cargo capacity: ");
    EXPECT_EQ(f.numberPerTurn, "Number per turn:");
    for (const auto& row : f.cells)
      for (const std::string& cell : row) EXPECT_EQ(cell, "");
  }
}

TEST(ShipDesignFigures, UndefinedFiguresAreBlankNotNan) {
  // Weapons technology 0, as the battle window may write it: no logarithm.
  om::TurnData t;
  // The mass of 1 + 1 + 1 is still shown even though the kill chance is blank.
  const om::ShipDesignFigures f = om::ComputeShipDesign(Design(1, 1, 1, 1, 0, 1, 0, 1, 1), t);
  EXPECT_EQ(f.cells[0][om::DesignColKill], "");
  EXPECT_EQ(f.cells[0][om::DesignColMass], "3.000");
}

// The id lets the second map point find a planet by id. Resources of −1 stand for resources not
// given, as the "Hidden" case shows.
om::planetelement Planet(const char* name, const char* id, double pop, double ind, double res, double mat) {
  om::planetelement p;
  p.name = name;
  p.id = id;
  p.population = pop;
  p.industry = ind;
  p.resources = res;
  p.mat = mat;
  return p;
}

TEST(ShipDesignFigures, NumberPerTurnOfTheMarkedPlanet) {
  om::TurnData t;
  // The expected numbers fit n solving P = n × 10M + max(0, n × M − mat) / r, with P = industry +
  // (population − industry) / 4. For "Mixed", P = 700, M = 25 and mat = 30, so 700 = 250n + (25n −
  // 30) / 2.5, giving n = 712 / 260 = 2.738.
  t.Planets = {Planet("Rich", "#1", 1000, 1000, 10, 0), Planet("Stock", "#2", 500, 100, 2, 100),
               Planet("Mixed", "#3", 1600, 400, 2.5, 30), Planet("Hidden", "#4", 1000, 1000, -1, 0),
               Planet("Rich", "#5", 1, 1, 1, 1)};
  struct Case {
    const char* first;
    const char* second;
    ShipDesignValues v;
    const char* expected;
  };
  const Case cases[] = {
      {"Rich", nullptr, Design(1, 1, 1, 1, 1), "Number per turn: 24.752"},  // no material: (P) / (M/r + 10M)
      {nullptr, "Stock", Design(1, 1, 1, 1, 1), "Number per turn: 5.000"},  // material covers it: P / 10M
      {"Stock", "#3", Design(10, 3, 4, 5, 2), "Number per turn: 2.738"},    // the newer mark, by id; both terms
      {"Hidden", nullptr, Design(1, 1, 1, 1, 1), "Number per turn:"},      // resources not given
      {"Nowhere", nullptr, Design(1, 1, 1, 1, 1), "Number per turn:"},
      {nullptr, nullptr, Design(1, 1, 1, 1, 1), "Number per turn:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    // Both points are cleared each round, so a mark from an earlier case cannot supply the planet.
    t.FirstMapPoint = {};
    t.SecondMapPoint = {};
    if (c.first) {
      t.FirstMapPoint.x = 5;
      t.FirstMapPoint.name = c.first;
    }
    if (c.second) {
      t.SecondMapPoint.x = 5;
      t.SecondMapPoint.name = c.second;
    }
    EXPECT_EQ(om::ComputeShipDesign(c.v, t).numberPerTurn, c.expected);
  }
}

// In every case a message means focus goes back to the edit. An empty text gives no message and no
// recalculation. "-3" passes here and is left for ComputeShipDesign to blank.
TEST(ShipDesignFigures, EditChecksWhileTyping) {
  using om::DesignEdit;
  struct Case {
    DesignEdit kind;
    const char* text;
    const char* message;
    bool reset;
    bool recalculate;
  };
  const Case cases[] = {
      {DesignEdit::Component, "", "", false, false},
      {DesignEdit::Component, "1.2", "", false, true},
      {DesignEdit::Component, "1.2.", "", false, true},  // let through while typed
      {DesignEdit::Component, "1..", "Please enter a number!", false, true},
      {DesignEdit::Component, "x", "Please enter a number!", false, true},
      {DesignEdit::Component, "0.", "", false, true},
      {DesignEdit::Component, "0.5", "The number has to be 0 or at least 1!", true, true},
      {DesignEdit::Component, "0", "", false, true},
      {DesignEdit::Component, "-3", "", false, true},
      {DesignEdit::Tech, "0", "The number has to be at least 1!", true, true},
      {DesignEdit::Tech, "1.5", "", false, true},
      {DesignEdit::Attacks, "2", "", false, true},
      {DesignEdit::Attacks, "2.", "The attack number has to be a whole number", true, true},
      {DesignEdit::Attacks, "2a", "Please enter a number!", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const om::DesignEditCheck r = om::CheckDesignText(c.kind, c.text);
    EXPECT_EQ(r.message, c.message);
    EXPECT_EQ(r.resetToOne, c.reset);
    EXPECT_EQ(r.focusBack, !r.message.empty());
    EXPECT_EQ(r.recalculate, c.recalculate);
  }
  // A trailing dot let through while typing is rejected on leaving the edit. DesignTextValue still
  // reads its leading number.
  EXPECT_EQ(om::CheckDesignTextOnExit("1.2."), "Please enter a number!");
  EXPECT_EQ(om::CheckDesignTextOnExit(""), "Please enter a number!");
  EXPECT_EQ(om::CheckDesignTextOnExit("12.5"), "");
  EXPECT_DOUBLE_EQ(om::DesignTextValue("1.2."), 1.2);
}

// fromReport marks a type as coming from the report rather than the designer.
om::shiptypeelement Type(const char* name, const char* race, double drive, bool fromReport) {
  om::shiptypeelement s;
  s.name = name;
  s.race = race;
  s.drive = drive;
  s.fromReport = fromReport;
  return s;
}

TEST(ShipDesignFigures, AddChangeDeleteOwnTypes) {
  om::TurnData t;
  t.OwnRaceName = "Us";
  t.ShipTypes = {Type("Scout", "Them", 1, true), Type("Scout", "Us", 2, true), Type("Hauler", "Us", 3, false)};
  const ShipDesignValues v = Design(4, 2, 3, 5, 6);

  // Another race's name is free for the own race, the own one is not.
  EXPECT_EQ(om::AddOwnShipType(t, "Scout", v).message, om::DesignNameExistsMessage());
  EXPECT_EQ(om::DesignNameExistsMessage(),
            "There exists a ship type with this name already!\n\rUse the button \"Change\" to change an existing ship "
            "type");
  // A name of blanks only counts as no name.
  EXPECT_EQ(om::AddOwnShipType(t, "   ", v).message, om::MsgDesignAddNoName);
  // Outer blanks are trimmed, inner blanks become underscores, and the result is cut to 21
  // characters.
  const om::DesignResult added = om::AddOwnShipType(t, " Battle Star of the Far North ", v);
  ASSERT_TRUE(added.ok);
  EXPECT_EQ(added.name, "Battle_Star_of_the_Fa");  // cut to the 21 characters the game takes
  ASSERT_EQ(t.ShipTypes.size(), 4u);
  const om::shiptypeelement& s = t.ShipTypes.back();
  EXPECT_EQ(s.race, "Us");
  EXPECT_EQ(s.name, "Battle_Star_of_the_Fa");
  EXPECT_FALSE(s.fromReport);
  EXPECT_EQ((std::array<double, 5>{s.drive, s.attacks, s.weapons, s.shields, s.cargo}),
            (std::array<double, 5>{4, 2, 3, 5, 6}));

  // Change: messages, a clash with another own type, then a rename.
  EXPECT_EQ(om::ChangeOwnShipType(t, "Scout", "", v).message, om::MsgDesignChangeNoName);
  // An empty old name asks for a selected entry. An empty new name gets its own message.
  EXPECT_EQ(om::ChangeOwnShipType(t, "", "New", v).message, om::MsgDesignSelectEntry);
  EXPECT_EQ(om::ChangeOwnShipType(t, "Scout", "Hauler", v).message, om::DesignNameExistsMessage());
  // A name with no own type to change fails.
  EXPECT_FALSE(om::ChangeOwnShipType(t, "Ghost", "New", v).ok);
  const om::DesignResult changed = om::ChangeOwnShipType(t, "Scout", "Spy", Design(9, 0, 0, 0, 0));
  ASSERT_TRUE(changed.ok);
  EXPECT_EQ(t.ShipTypes[0].name, "Scout");  // the other race's type stays
  EXPECT_EQ(t.ShipTypes[1].name, "Spy");
  EXPECT_EQ(t.ShipTypes[1].drive, 9);
  // A change keeps the type's fromReport flag.
  EXPECT_TRUE(t.ShipTypes[1].fromReport);
  EXPECT_TRUE(om::ChangeOwnShipType(t, "Spy", "Spy", v).ok);  // keeping the name is no clash
  // The design's old name leaves the ship information file.
  EXPECT_EQ(t.DroppedShipTypes, std::vector<std::string>{"Scout"});

  // Delete: only the own type, report types too.
  EXPECT_EQ(om::DeleteOwnShipType(t, "").message, om::MsgDesignSelectEntry);
  // The only Scout left belongs to Them, so this delete fails.
  EXPECT_FALSE(om::DeleteOwnShipType(t, "Scout").ok);
  ASSERT_TRUE(om::DeleteOwnShipType(t, "Spy").ok);
  ASSERT_EQ(t.ShipTypes.size(), 3u);
  EXPECT_EQ(t.ShipTypes[0].race, "Them");
  EXPECT_EQ(t.ShipTypes[1].name, "Hauler");
  EXPECT_EQ(t.DroppedShipTypes, (std::vector<std::string>{"Scout", "Spy"}));
}

// The game takes design names of up to 21 characters: the designer keeps a
// typed name of that length whole, as it is added or given in a change.
TEST(ShipDesignFigures, NamesOf21CharactersStayWhole) {
  struct Case {
    const char* typed;
    const char* stored;
  };
  // A 22-character name loses its last character.
  const Case cases[] = {
      {"Cruiser_of_21_letters", "Cruiser_of_21_letters"},
      {"  Cruiser of 21 letters ", "Cruiser_of_21_letters"},  // blanks around do not count
      {"Cruiser_of_22_letters_", "Cruiser_of_22_letters"},
  };
  const ShipDesignValues v = Design(1, 0, 0, 0, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    om::TurnData t;
    t.OwnRaceName = "Us";
    const om::DesignResult added = om::AddOwnShipType(t, c.typed, v);
    ASSERT_TRUE(added.ok);
    EXPECT_EQ(added.name, c.stored);
    ASSERT_EQ(t.ShipTypes.size(), 1u);
    EXPECT_EQ(t.ShipTypes[0].name, c.stored);

    // The change path starts from a single own Scout, so the added type cannot clash with it.
    t.ShipTypes = {Type("Scout", "Us", 1, true)};
    ASSERT_TRUE(om::ChangeOwnShipType(t, "Scout", c.typed, v).ok);
    EXPECT_EQ(t.ShipTypes[0].name, c.stored);
  }
  // Two names alike in their first 20 characters are two designs.
  om::TurnData t;
  t.OwnRaceName = "Us";
  // The names differ only in their 21st character, so the comparison covers all 21 characters.
  ASSERT_TRUE(om::AddOwnShipType(t, "Cruiser_of_21_letterA", v).ok);
  EXPECT_TRUE(om::AddOwnShipType(t, "Cruiser_of_21_letterB", v).ok);
}

TEST(ShipDesignFigures, RaceAndTypeLists) {
  om::TurnData t;
  t.OwnRaceName = "Us";
  t.ShipTypes = {Type("b", "zeta", 1, true), Type("B2", "Zeta", 1, true), Type("a", "alpha", 1, true),
                 Type("c", "zeta", 1, false), Type("A", "zeta", 1, true)};
  // The own race is listed without owning any type. Both "zeta" and "Zeta" occur, but only one
  // zeta appears. The list is sorted ignoring case.
  EXPECT_EQ(om::ShipTypeRaces(t), (std::vector<std::string>{"alpha", "Us", "zeta"}));
  // B2 belongs to "Zeta" and is not listed, and the names are sorted ignoring case. Passing true
  // keeps only report types, which drops c.
  EXPECT_EQ(om::ShipTypeNames(t, "zeta", false), (std::vector<std::string>{"A", "b", "c"}));
  EXPECT_EQ(om::ShipTypeNames(t, "zeta", true), (std::vector<std::string>{"A", "b"}));
  EXPECT_TRUE(om::ShipTypeNames(t, "Us", false).empty());
}

}  // namespace

// A group of a design shows in the groups grid the speeds the designer gives
// the design, empty and fully loaded: both the server's, whatever the cargo
// technology.
TEST(ShipDesignFigures, GroupsGridSpeedsAreTheDesignersSpeeds) {
  // For cargo tech 1, mass 4 + 1 + 4 = 9 gives an empty speed of 80 / 9 = 8.89. Capacity 4 + 16/10
  // = 5.6 gives a loaded speed of 80 / 14.6 = 5.479, which the grid shows as 5.48.
  struct Case {
    const char* what;
    ShipDesignValues v;
    const char *designerLoaded, *gridFullLoad, *gridEmpty;
  } cases[] = {
      {"a colony ship with cargo tech 1.56", Design(2, 0, 0, 0, 1, 1, 1, 1, 1.56), "9.756", "9.76", "13.33"},
      {"a freighter with drive tech 1.5, cargo tech 2", Design(4, 0, 0, 1, 4, 1.5, 1, 1, 2), "8.219", "8.22", "13.33"},
      {"cargo tech 1", Design(4, 0, 0, 1, 4), "5.479", "5.48", "8.89"},
  };
  om::TurnData t;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    om::groupelement g;
    g.drive = c.v.drive;
    g.shields = c.v.shields;
    g.cargo = c.v.cargo;
    g.driveTech = c.v.driveTech;
    g.shieldsTech = c.v.shieldsTech;
    g.cargoTech = c.v.cargoTech;
    EXPECT_EQ(om::ComputeShipDesign(c.v, t).cells[1][om::DesignColSpeed], c.designerLoaded);
    g.quantity = om::GroupCargoCapacity(g);
    const auto full = om::GroupFigureCells(g);
    EXPECT_EQ(full[5], c.gridFullLoad);  // "Min. speed"
    EXPECT_EQ(full[6], c.gridFullLoad);  // "Speed" with that load
    g.quantity = 0;
    EXPECT_EQ(om::GroupFigureCells(g)[6], c.gridEmpty);
  }
}
