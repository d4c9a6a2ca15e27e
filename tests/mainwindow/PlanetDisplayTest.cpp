/*
 * Checks the label texts that ShowPlanetDisplay writes into a PlanetDisplay for planet, ship and
 * blank selections, and the table that ShowGroupsAtPlanet builds from a TurnData's groups at one
 * planet under each GroupFilter. Each display call writes into the same PlanetDisplay, so a later
 * call in a test also shows which labels a mode leaves alone. A shared fixture builds one own race
 * and one foreign race. Their groups cover battles, a group with a distance set, a group at
 * another planet and a group with no known ship type. The tests compare single table columns, so a
 * whole filter result is checked at once.
 */
#include <gtest/gtest.h>

#include "PlanetDisplay.h"

using namespace om;

namespace {

// Gives every figure a known value; col is -1, and the first test expects its label to come out
// empty.
planetelement MakePlanet() {
  planetelement p;
  p.name = "Castle";
  p.owner = "Vorlons";
  p.producing = "Drive";
  p.size = 1000;
  p.population = 800;
  p.industry = 600;
  p.resources = 10;
  p.cap = 2.675;
  p.mat = 0.005;
  p.col = -1;
  return p;
}

}  // namespace

TEST(PlanetDisplay, PlanetFiguresAsFixedTexts) {
  TurnData t;
  t.Planets.push_back(MakePlanet());
  PlanetDisplay d;
  ShowPlanetDisplay(d, t, PlanetDisplayPlanet, &t.Planets[0], "Castle", 12.345, 7.5);
  const PlanetDisplayTexts& l = d.Labels;
  EXPECT_EQ(d.DisplayedPlanetName, "Castle");
  EXPECT_EQ(l.LabelSelection, "Name: Castle");
  EXPECT_EQ(l.Labelxpos, "X: 12.35");  // halves away from zero
  EXPECT_EQ(l.Labelypos, "Y: 7.50");
  EXPECT_EQ(l.LabelOwner, "Owner: Vorlons");
  EXPECT_EQ(l.LabelProducing, "Producing: Drive");
  EXPECT_EQ(l.LabelSize, "Size: 1000.00");
  EXPECT_EQ(l.LabelPopulation, "Population: 800.00");
  EXPECT_EQ(l.LabelIndustrie, "Industrie: 600.00");
  EXPECT_EQ(l.LabelResources, "Resources: 10.00");
  // Worked numbers: current production is 600 + (800 - 600) / 4 = 650 against the size 1000 as
  // maximum. Mass divides both by 10 + 1 / 10 = 10.1, and tech divides both by 5000.
  EXPECT_EQ(l.LabelProduction, "max./cur. production: 1000.000 / 650.000");
  EXPECT_EQ(l.LabelmaxShip, "max./cur. mass: 99.010 / 64.356");
  EXPECT_EQ(l.LabelMaxTech, "max./cur. tech: 0.200 / 0.130");
  // Both halves round up here, though 2.675 and 0.005 are not exact in binary, and plain
  // printf-style rounding of 2.675 would give 2.67.
  EXPECT_EQ(l.LabelCAP, "CAP: 2.68");
  EXPECT_EQ(l.LabelMAT, "MAT: 0.01");
  // A col of -1 leaves the COL label empty.
  EXPECT_EQ(l.LabelCOL, "");
}

TEST(PlanetDisplay, UnknownValuesAndBlindIds) {
  TurnData t;
  planetelement p;
  p.name = "Far";
  // With an id set, the selection shows the id and puts the name in brackets.
  p.id = "#12";
  p.population = 50;
  p.industry = 20;
  p.resources = 1.5;
  t.Planets.push_back(p);
  PlanetDisplay d;
  // Preset so the test can see that NoPosition leaves the coordinate labels untouched.
  d.Labels.Labelxpos = "X: 1.00";
  ShowPlanetDisplay(d, t, PlanetDisplayPlanet, &t.Planets[0], "Far", NoPosition, NoPosition);
  EXPECT_EQ(d.Labels.LabelSelection, "Name: #12 (Far)");
  EXPECT_EQ(d.Labels.Labelxpos, "X: 1.00");  // no position given: the label keeps its text
  // Size and owner were never set, so their labels stay empty.
  EXPECT_EQ(d.Labels.LabelSize, "");
  EXPECT_EQ(d.Labels.LabelOwner, "");
  // The unknown size shows as -1.000 for the maximum. Current production is 20 + (50 - 20) / 4 =
  // 27.5, and mass is 27.5 / (10 + 1 / 1.5), about 2.578.
  EXPECT_EQ(d.Labels.LabelProduction, "max./cur. production: -1.000 / 27.500");
  EXPECT_EQ(d.Labels.LabelmaxShip, "max./cur. mass: -1.000 / 2.578");

  // A planet with no figures at all blanks the production and tech lines, while the given
  // coordinates are written again.
  planetelement unknown;
  unknown.name = "Fog";
  t.Planets.push_back(unknown);
  ShowPlanetDisplay(d, t, PlanetDisplayPlanet, &t.Planets[1], "Fog", 3, 4);
  EXPECT_EQ(d.Labels.LabelProduction, "");
  EXPECT_EQ(d.Labels.LabelMaxTech, "");
  EXPECT_EQ(d.Labels.Labelxpos, "X: 3.00");
}

TEST(PlanetDisplay, ModesWithoutPlanet) {
  TurnData t;
  t.Planets.push_back(MakePlanet());
  PlanetDisplay d;
  ShowPlanetDisplay(d, t, PlanetDisplayPlanet, &t.Planets[0], "Castle", 1, 2);
  const PlanetDisplayTexts before = d.Labels;

  // A null planet in planet mode clears the shown name and leaves every label as it was.
  ShowPlanetDisplay(d, t, PlanetDisplayPlanet, nullptr, "", NoPosition, NoPosition);
  EXPECT_EQ(d.DisplayedPlanetName, "");
  EXPECT_EQ(d.Labels, before);  // only the listed groups change

  // Ship mode writes the selection and the coordinates, rounding 40.125 up to 40.13, and blanks
  // the planet figures.
  ShowPlanetDisplay(d, t, PlanetDisplayShip, nullptr, "ship", 40.125, 0);
  EXPECT_EQ(d.Labels.LabelSelection, "Selected: ship");
  EXPECT_EQ(d.Labels.Labelxpos, "X: 40.13");
  EXPECT_EQ(d.Labels.Labelypos, "Y: 0.00");
  EXPECT_EQ(d.Labels.LabelOwner, "");
  EXPECT_EQ(d.Labels.LabelProduction, "");
  EXPECT_EQ(d.Labels.LabelCAP, "");

  // Blank mode puts every label back to its default-constructed value.
  ShowPlanetDisplay(d, t, PlanetDisplayBlank, nullptr, "", 0, 0);
  EXPECT_EQ(d.Labels, PlanetDisplayTexts{});
}

namespace {

// Builds a group of two ships at Castle with drive 10 and every tech at 1, so the derived figures
// depend only on the four given parts.
groupelement Group(const std::string& type, double attacks, double weapons, double shields, double cargo) {
  groupelement g;
  g.shipType = type;
  g.location = "Castle";
  g.number = 1;
  g.ships = 2;
  g.drive = 10;
  g.attacks = attacks;
  g.weapons = weapons;
  g.shields = shields;
  g.cargo = cargo;
  g.driveTech = 1;
  g.weaponsTech = 1;
  g.shieldsTech = 1;
  g.cargoTech = 1;
  return g;
}

// Castle gets id #3, which the caption shows in place of the name. Race Me holds a fighter, its
// own battle row, a hauler with 3.5 COL aboard, the same hauler with distance 3, and the hauler
// again at another planet. Race Them holds a destroyed battle group, a surviving one and an
// unarmed group with no drive.
struct GroupsFixture : ::testing::Test {
  TurnData t;
  void SetUp() override {
    t.OwnRaceName = "Me";
    planetelement p;
    p.name = "Castle";
    p.id = "#3";
    t.Planets.push_back(p);
    racegroupselement me{"Me", {}};
    auto fighter = Group("Fighter", 1, 5, 5, 0);
    fighter.number = 4;
    me.groups.push_back(fighter);
    auto ownBattle = fighter;
    ownBattle.inBattle = true;
    ownBattle.shipsAfterBattle = 2;
    ownBattle.number = -1;
    me.groups.push_back(ownBattle);
    auto hauler = Group("Hauler", 0, 0, 0, 10);
    hauler.number = 5;
    hauler.cargoType = "COL";
    hauler.quantity = 3.5;
    me.groups.push_back(hauler);
    auto flying = hauler;
    flying.distance = 3;
    me.groups.push_back(flying);
    auto elsewhere = hauler;
    elsewhere.location = "Other";
    me.groups.push_back(elsewhere);
    t.GroupsByRace.push_back(me);

    racegroupselement them{"Them", {}};
    auto gone = Group("Raider", 3, 4, 0, 0);
    gone.inBattle = true;
    gone.shipsAfterBattle = 0;
    gone.number = -1;
    them.groups.push_back(gone);
    auto survivor = gone;
    survivor.shipsAfterBattle = 1;
    them.groups.push_back(survivor);
    auto ghost = Group("Unknown", 0, 0, 0, 0);
    ghost.drive = 0;
    ghost.number = -1;
    them.groups.push_back(ghost);
    t.GroupsByRace.push_back(them);
  }
  // Collects column c of every row, so a whole filter result compares as one vector.
  std::vector<std::string> Column(const GroupsAtPlanet& g, int c) {
    std::vector<std::string> out;
    for (const auto& r : g.Rows) out.push_back(r[static_cast<size_t>(c)]);
    return out;
  }
};

}  // namespace

TEST_F(GroupsFixture, FilterTable) {
  struct Case {
    GroupFilter filter;
    std::vector<std::string> types;
  };
  // The own battle row is never listed; the foreign battle rows are hidden
  // because an own group survived the battle here; the destroyed one never shows.
  const Case cases[] = {
      {GroupFilter::All, {"Fighter", "Hauler", "Unknown"}},
      {GroupFilter::Military, {"Fighter"}},
      {GroupFilter::Transport, {"Hauler"}},
  };
  // Column 3 holds the ship type. The haulers with a distance and at another planet drop out, so
  // Hauler appears once. The ghost shows only under All, having neither attacks nor cargo.
  for (const Case& c : cases) {
    const GroupsAtPlanet g = ShowGroupsAtPlanet(t, "Castle", c.filter);
    EXPECT_EQ(Column(g, 3), c.types);
    EXPECT_TRUE(g.Found);
    EXPECT_EQ(g.Caption, "Groups at planet #3:");
  }
}

TEST_F(GroupsFixture, ForeignSurvivorsShownWhenNoOwnGroupSurvived) {
  // The own battle group now ends with no ships, which makes the surviving foreign battle row
  // visible.
  t.GroupsByRace[0].groups[1].shipsAfterBattle = 0;
  const GroupsAtPlanet g = ShowGroupsAtPlanet(t, "Castle", GroupFilter::Military);
  EXPECT_EQ(Column(g, 3), (std::vector<std::string>{"Fighter", "Raider"}));
  EXPECT_EQ(g.Rows[1][2], "1");      // survivors as a plain count
  EXPECT_EQ(g.Rows[1][1], "");       // battle rows have no number
  EXPECT_EQ(g.Rows[1][0], "Them");
  EXPECT_EQ(g.Rows[0][2], "  2");    // ordinary rows: fixed 3:0
  EXPECT_EQ(g.Rows[0][1], "  4");
}

TEST_F(GroupsFixture, DerivedFigures) {
  // With the own battle group wiped out, All lists Fighter, Hauler, the surviving Raider and
  // Unknown, in that order.
  t.GroupsByRace[0].groups[1].shipsAfterBattle = 0;
  const GroupsAtPlanet g = ShowGroupsAtPlanet(t, "Castle", GroupFilter::All);
  ASSERT_EQ(g.Rows.size(), 4u);
  const GroupRow& fighter = g.Rows[0];  // D10 A1 W5 S5: M = 20
  // Column 4 shows attacks x weapons, with the count padded to width 2.
  EXPECT_EQ(fighter[4], " 1x5.00");
  EXPECT_EQ(fighter[5], "5.72");  // 5 / 20^(1/3) * 30^(1/3)
  // Columns 6 and 7 fit 20 * drive / mass; the fighter carries nothing, so both are 20 * 10 / 20 =
  // 10.
  EXPECT_EQ(fighter[6], "10.00");
  EXPECT_EQ(fighter[7], "10.00");
  // The fighter has no cargo, so its capacity and quantity columns are blank.
  EXPECT_EQ(fighter[8], "");
  EXPECT_EQ(fighter[10], "");
  const GroupRow& hauler = g.Rows[1];  // D10 C10: M = 20, K = 20
  EXPECT_EQ(hauler[4], "");
  EXPECT_EQ(hauler[5], "");
  // A full load gives mass 20 + 20 = 40 and 200 / 40 = 5.00. The 3.5 units aboard give mass 23.5
  // and 200 / 23.5, about 8.51.
  EXPECT_EQ(hauler[6], "5.00");
  EXPECT_EQ(hauler[7], "8.51");
  EXPECT_EQ(hauler[8], "20.00");
  EXPECT_EQ(hauler[9], "COL");
  EXPECT_EQ(hauler[10], "3.50");
  const GroupRow& ghost = g.Rows[3];  // no known ship type: M = 0
  // With zero mass both speed columns are empty.
  EXPECT_EQ(ghost[6], "");
  EXPECT_EQ(ghost[7], "");
}

// The expected masses fit drive + weapons * (attacks + 1) / 2 + shields + cargo, with no weapons
// term at zero attacks. That gives 1 + 2 + 3 + 4 = 10, then 1 + 4 + 3 + 4 = 12, then 1 + 3 + 4 =
// 8.
TEST(GroupMass, AttacksCountHalfWeaponsFromTheSecondOn) {
  groupelement g;
  g.drive = 1;
  g.weapons = 2;
  g.shields = 3;
  g.cargo = 4;
  g.attacks = 1;
  EXPECT_DOUBLE_EQ(GroupEmptyMass(g), 10);
  g.attacks = 3;
  EXPECT_DOUBLE_EQ(GroupEmptyMass(g), 12);
  g.attacks = 0;
  EXPECT_DOUBLE_EQ(GroupEmptyMass(g), 8);
  // Capacity fits (cargo + cargo * cargo / 10) * cargoTech, here (4 + 1.6) * 2.
  g.cargoTech = 2;
  EXPECT_DOUBLE_EQ(GroupCargoCapacity(g), (1.6 + 4) * 2);
}

TEST_F(GroupsFixture, MilitaryFilterOverUnarmedGroupsLeavesThePanelShown) {
  // Dropping race Me leaves Them first, and cutting its two battle groups leaves only the unarmed
  // ghost.
  t.GroupsByRace.erase(t.GroupsByRace.begin());
  t.GroupsByRace[0].groups.erase(t.GroupsByRace[0].groups.begin(), t.GroupsByRace[0].groups.begin() + 2);
  const GroupsAtPlanet g = ShowGroupsAtPlanet(t, "Castle", GroupFilter::Military);
  EXPECT_TRUE(g.Found);
  EXPECT_TRUE(g.Rows.empty());
  // A name that matches no planet reports Found false.
  EXPECT_FALSE(ShowGroupsAtPlanet(t, "Nowhere", GroupFilter::All).Found);
}
