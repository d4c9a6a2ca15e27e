#include <gtest/gtest.h>

#include <cmath>

#include "ReportRows.h"

using namespace om;

namespace {

// A turn with the own race "Us" and two ship types of it and one of "Them".
TurnData Turn(int32_t gameType = GameTypeNG) {
  TurnData t;
  t.GameType = gameType;
  t.OwnRaceName = "Us";
  ParseShipTypeLine(t, "Hauler 2 0 0 1 4", "Us", true);   // D A W S C
  ParseShipTypeLine(t, "Gunboat 4 2 2 2 0", "Us", true);
  ParseShipTypeLine(t, "Raider 3 1 2 1 0", "Them", true);
  return t;
}

planetelement Planet(const std::string& name, double x, double y, const std::string& id = "", int32_t kind = 0) {
  planetelement p;
  p.name = name;
  p.id = id;
  p.x = x;
  p.y = y;
  p.kind = kind;
  return p;
}

const groupelement& OnlyGroup(const TurnData& t, const std::string& race) {
  for (const auto& r : t.GroupsByRace)
    if (r.race == race) return r.groups.back();
  ADD_FAILURE() << "no groups of " << race;
  static groupelement none;
  return none;
}

TEST(ShipTypeRows, UpdateKeepsOriginAndRacesStayApart) {
  TurnData t;
  ParseShipTypeLine(t, "Probe 1 0 0 0 0", "Us", false);  // from the own ships file
  ParseShipTypeLine(t, "Probe 2 1 3 4 5", "Us", true);
  ParseShipTypeLine(t, "Probe 1 0 0 0 0", "Them", true);
  ASSERT_EQ(t.ShipTypes.size(), 2u);
  EXPECT_EQ(t.ShipTypes[0].drive, 2);
  EXPECT_EQ(t.ShipTypes[0].cargo, 5);
  EXPECT_FALSE(t.ShipTypes[0].fromReport);
  EXPECT_EQ(t.ShipTypes[1].race, "Them");
}

TEST(ShipTypeRows, LongRaceNameFindsItsTypeAgain) {
  TurnData t;
  const std::string race = "The_Very_Long_Race_Name_Of_Many_Words";
  ParseShipTypeLine(t, "Probe 1 0 0 0 0", race, true);
  ParseShipTypeLine(t, "Probe 1 0 0 0 0", race, true);
  ASSERT_EQ(t.ShipTypes.size(), 1u);
  EXPECT_EQ(t.ShipTypes[0].race, race);  // kept whole
  // ...and its groups find the type.
  ParseGroupLine(t, "2 Probe 1.5 0 0 0 - 0 Home", race, false, "", "");
  EXPECT_EQ(t.GroupsByRace[0].groups[0].drive, 1);
}

TEST(GroupRows, OwnGroupColumnsWithAndWithoutFleetColumn) {
  TurnData t = Turn(GameTypeStandard);
  ParseGroupLine(t, "7 12 Hauler 1.5 1.0 1.2 1.8 COL 3.25 Home 4.5", "Us", false, "", "");
  const groupelement& g = OnlyGroup(t, "Us");
  EXPECT_EQ(g.number, 7);
  EXPECT_EQ(g.ships, 12);
  EXPECT_EQ(g.shipType, "Hauler");
  EXPECT_EQ(g.driveTech, 1.5);
  EXPECT_EQ(g.weaponsTech, 1.0);
  EXPECT_EQ(g.shieldsTech, 1.2);
  EXPECT_EQ(g.cargoTech, 1.8);
  EXPECT_EQ(g.cargoType, "COL");
  EXPECT_EQ(g.quantity, 3.25);
  EXPECT_EQ(g.location, "Home");
  EXPECT_EQ(g.distance, 4.5);
  EXPECT_EQ(g.fleet, "");
  EXPECT_EQ(g.shipsAfterBattle, -1);
  EXPECT_EQ(g.drive, 2);
  EXPECT_EQ(g.cargo, 4);

  ParseGroupLine(t, "8 1 Hauler 1 1 1 1 - - Home Armada 2", "Us", true, "", "");
  const groupelement& f = OnlyGroup(t, "Us");
  EXPECT_EQ(f.fleet, "Armada");
  EXPECT_EQ(f.distance, 2);
  EXPECT_EQ(f.cargoType, "");  // "-" carries nothing
  EXPECT_EQ(f.quantity, 0);     // "-" is no number
}

// The GalaxyNG server takes planet, ship type, fleet and race names of 21
// characters and prints them whole: every row keeps them whole.
TEST(NameRows, NamesOf21CharactersStayWhole) {
  const std::string planet = "Planet_of_21_letters_", type = "Type_with_21_letters_", fleet = "Fleet_of_21_letters__",
                    race = "Race_with_21_letters_";
  TurnData t = Turn();
  t.OwnRaceName = race;
  ParseShipTypeLine(t, type + " 2 1 1 1 0", race, true);
  ParseGroupLine(t, "3 4 " + type + " 1 1 1 1 - 0 " + planet + " " + fleet + " 0", race, true, "", "");
  const groupelement& g = OnlyGroup(t, race);
  EXPECT_EQ(g.shipType, type);
  EXPECT_EQ(g.location, planet);
  EXPECT_EQ(g.fleet, fleet);
  EXPECT_EQ(g.drive, 2);  // its type was found
  ParseRouteLine(t, planet + " " + planet + " - - -");
  EXPECT_EQ(t.Routes.back().planet, planet);
  EXPECT_EQ(t.Routes.back().capRoute, planet);
  t.Planets.push_back(Planet(planet, 5, 6));
  ParseIncomingGroupLine(t, planet + " " + planet + " 1 2 3");
  EXPECT_EQ(t.IncomingGroups.back().destination, planet);
  EXPECT_EQ(t.IncomingGroups.back().destinationX, 5);
  ParseBombingLine(t, race + " " + race + " " + planet + " 1 2 Drive 3 4 5", false);
  EXPECT_EQ(t.Bombings.back().planet, planet);
  EXPECT_EQ(t.Bombings.back().attacker, race);
  EXPECT_EQ(t.Bombings.back().x, 5);
}

// Two types whose names differ only in a 21st character are two types, and
// each group takes its own type's figures.
TEST(NameRows, NamesAlikeInTheirFirst20CharactersAreTwoTypes) {
  TurnData t = Turn();
  t.OwnRaceName = "Us";
  const size_t before = t.ShipTypes.size();
  ParseShipTypeLine(t, "Battlecruiser_Mark_I 2 1 1 1 0", "Us", true);
  ParseShipTypeLine(t, "Battlecruiser_Mark_II 7 1 1 1 0", "Us", true);
  ASSERT_EQ(t.ShipTypes.size(), before + 2);
  EXPECT_EQ(t.ShipTypes[before].name, "Battlecruiser_Mark_I");
  EXPECT_EQ(t.ShipTypes[before].drive, 2);
  EXPECT_EQ(t.ShipTypes[before + 1].name, "Battlecruiser_Mark_II");
  EXPECT_EQ(t.ShipTypes[before + 1].drive, 7);
  ParseGroupLine(t, "3 4 Battlecruiser_Mark_I 1 1 1 1 - 0 Home", "Us", false, "", "");
  EXPECT_EQ(OnlyGroup(t, "Us").drive, 2);
  // A type the report does not list is not found under a name it begins with.
  ParseShipTypeLine(t, "Destroyer_of_Planets 5 1 1 1 0", "Them", false);
  ParseGroupLine(t, "2 Destroyer_of_PlanetsX 1.5 0 0 0 - 0 Far", "Them", false, "", "");
  EXPECT_EQ(OnlyGroup(t, "Them").drive, 0);  // its type's figures are unknown, not another type's
}

TEST(GroupRows, OtherRaceGroupHasNoNumber) {
  TurnData t = Turn();
  ParseGroupLine(t, "5 Raider 1.1 1.2 1.3 1.4 - 0.00 Far", "Them", false, "", "");
  const groupelement& g = OnlyGroup(t, "Them");
  EXPECT_EQ(g.number, -1);
  EXPECT_EQ(g.ships, 5);
  EXPECT_EQ(g.location, "Far");
  EXPECT_EQ(g.distance, 0);
  EXPECT_EQ(g.weapons, 2);
}

TEST(GroupRows, BattleRowsShareOneBattleAndRaceNode) {
  TurnData t = Turn(GameTypeStandard);
  ParseGroupLine(t, "6 Raider 1 1 1 0 - 0.00 2", "Them", false, "Field", "");
  ParseGroupLine(t, "4 Raider 1 1 1 0 - 0.00 4", "Them", false, "Field", "");
  ParseGroupLine(t, "3 Gunboat 1 1 1 0 - 0.00 0", "Us", false, "Field", "");
  ParseGroupLine(t, "1 Raider 1 1 1 0 - 0.00 1", "Them", false, "Elsewhere", "");
  const groupelement& g = t.GroupsByRace[0].groups[0];
  EXPECT_EQ(g.number, -1);
  EXPECT_EQ(g.location, "Field");
  EXPECT_EQ(g.shipsAfterBattle, 2);
  EXPECT_TRUE(g.inBattle);
  EXPECT_EQ(t.GroupsByRace[1].groups[0].number, -1);  // own rows of a battle have no number
  ASSERT_EQ(t.Battles.size(), 2u);
  ASSERT_EQ(t.Battles[0].races.size(), 2u);
  ASSERT_EQ(t.Battles[0].races[0].entries.size(), 2u);
  const battleentryelement& e = t.Battles[0].races[0].entries[0];
  EXPECT_EQ(e.shipType, "Raider");
  EXPECT_EQ(e.shipsBefore, 6);
  EXPECT_EQ(e.shipsAfter, 2);
  EXPECT_DOUBLE_EQ(e.mass, 3 + 2 + 0 + 1 + 0);  // one attack: D + W + S + C
}

TEST(GroupRows, BlindColumnsFollowTheOptions) {
  // Blind with techs off: effective values, the techs divided by the type's numbers.
  TurnData t = Turn(GameTypeBlind);
  ParseGroupLine(t, "3 9 Hauler 3.0 x 0 1.5 5.6 COL 2 a b c Home 7", "Us", false, "", "");
  const groupelement& g = OnlyGroup(t, "Us");
  EXPECT_EQ(g.driveTech, 1.5);                     // 3.0 / D 2
  EXPECT_EQ(g.weaponsTech, 0);                     // W 0: the word stays
  EXPECT_EQ(g.shieldsTech, 1.5);                   // 1.5 / S 1
  EXPECT_DOUBLE_EQ(g.cargoTech, 5.6 / (4 + 1.6));  // C + C*C/10
  EXPECT_EQ(g.cargoType, "COL");
  EXPECT_EQ(g.quantity, 2);
  EXPECT_EQ(g.location, "Home");
  EXPECT_EQ(g.distance, 7);

  // Upgradecost moves the own group's location and distance one word right.
  t.GameOptions.upgradecost = true;
  ParseGroupLine(t, "3 9 Hauler 3.0 x 0 1.5 5.6 COL 2 a b c u Home 7", "Us", false, "", "");
  EXPECT_EQ(OnlyGroup(t, "Us").location, "Home");
  EXPECT_EQ(OnlyGroup(t, "Us").distance, 7);

  // Techs on: the techs stand in the row.
  t.GameOptions = DefaultGameOptions();
  t.GameOptions.techs = true;
  ParseGroupLine(t, "3 9 Hauler 1.1 1.2 1.3 1.4 - 0 a b c Home 5", "Us", false, "", "");
  EXPECT_EQ(OnlyGroup(t, "Us").driveTech, 1.1);
  EXPECT_EQ(OnlyGroup(t, "Us").location, "Home");
  EXPECT_EQ(OnlyGroup(t, "Us").distance, 5);
}

TEST(GroupRows, UnknownTypeKeepsTheRowAndStaysFinite) {
  TurnData t = Turn();
  t.Planets = {Planet("Far", 1, 1)};
  ParseGroupLine(t, "4 Mystery 1.5 1 1 1 COL 2.5 Far", "Them", false, "", "");
  ParseGroupLine(t, "2 Mystery 1.5 1 1 1", "Them", false, "Far", "");  // columns missing
  const groupelement& g = t.GroupsByRace[0].groups[0];
  EXPECT_EQ(g.driveTech, 1.5);
  EXPECT_EQ(g.cargoType, "COL");
  EXPECT_EQ(g.quantity, 2.5);
  EXPECT_EQ(g.location, "Far");
  EXPECT_EQ(g.drive, 0);
  EXPECT_EQ(t.Battles[0].races[0].entries[0].mass, 0);
  SetBattleFlagsStrengthsAndSpeeds(t);
  const planetelement& p = t.Planets[0];
  EXPECT_TRUE(std::isfinite(p.shipStrength) && std::isfinite(p.attackStrength) && std::isfinite(p.defenceStrength));
  EXPECT_EQ(p.shipStrength, 15);
  EXPECT_EQ(p.attackStrength, 0);
  // The first group has mass 2.5 from its cargo, so a finite speed; the battle
  // row lost all ships and adds none.
  ASSERT_EQ(p.groupSpeeds.size(), 1u);
  EXPECT_EQ(p.groupSpeeds[0].speed, 0);
}

TEST(GroupRows, ZeroMassGivesNoSpeed) {
  TurnData t;
  t.OwnRaceName = "Us";
  t.Planets = {Planet("Home", 0, 0)};
  ParseShipTypeLine(t, "Nothing 0 0 0 0 0", "Us", true);
  ParseGroupLine(t, "1 3 Nothing 1 1 1 1 - 0 Home", "Us", false, "", "");
  SetBattleFlagsStrengthsAndSpeeds(t);
  EXPECT_TRUE(t.Planets[0].groupSpeeds.empty());
  EXPECT_TRUE(t.Planets[0].hasOwnGroups);
  EXPECT_EQ(t.Planets[0].defenceStrength, 15);
}

TEST(RouteRows, VariantOrder) {
  TurnData t = Turn(GameTypeStandard);
  ParseRouteLine(t, "Home A B C D");
  t.GameType = GameTypeBlind;
  ParseRouteLine(t, "Home A B C D");
  EXPECT_EQ(t.Routes[0].capRoute, "A");
  EXPECT_EQ(t.Routes[0].colRoute, "C");
  EXPECT_EQ(t.Routes[1].colRoute, "A");
  EXPECT_EQ(t.Routes[1].capRoute, "B");
  EXPECT_EQ(t.Routes[1].matRoute, "C");
  EXPECT_EQ(t.Routes[1].empRoute, "D");
}

TEST(IncomingRows, PositionsFromPlanetsOrNoPosition) {
  TurnData t = Turn();
  t.Planets = {Planet("Home", 10, 20), Planet("Gate", 3, 4, "G7"), Planet("Home", 30, 40)};  // the first Home counts
  ParseIncomingGroupLine(t, "Gate Home 12.5 8 30");
  ParseIncomingGroupLine(t, "Nowhere Home 1 2 3");
  const incomingelement& a = t.IncomingGroups[0];
  EXPECT_EQ(a.originX, 3);
  EXPECT_EQ(a.originId, "G7");
  EXPECT_EQ(a.destinationY, 20);
  EXPECT_EQ(a.distance, 12.5);
  EXPECT_EQ(a.speed, 8);
  EXPECT_EQ(a.mass, 30);
  EXPECT_EQ(t.IncomingGroups[1].originX, NoPosition);
  EXPECT_EQ(t.IncomingGroups[1].originY, NoPosition);

  t.GameType = GameTypeBlind;
  ParseIncomingGroupLine(t, "x Gate y Home 5 6 7");
  EXPECT_EQ(t.IncomingGroups[2].origin, "Gate");
  EXPECT_EQ(t.IncomingGroups[2].destination, "Home");
  EXPECT_EQ(t.IncomingGroups[2].mass, 7);
}

TEST(BombingRows, SecondRowForAPlanetUpdatesTheFirst) {
  TurnData t = Turn();
  t.Planets = {Planet("Home", 10, 20, "H1")};
  ParseBombingLine(t, "Them Us Home 100 50 CAP 1 2 3");
  ParseBombingLine(t, "Other Us Home 80 40 MAT 4 5 6");
  ParseBombingLine(t, "Them Us Gone 1 1 - 0 0 0");
  ASSERT_EQ(t.Bombings.size(), 2u);
  const bombingelement& b = t.Bombings[0];
  EXPECT_EQ(b.attacker, "Other");
  EXPECT_EQ(b.population, 80);
  EXPECT_EQ(b.producing, "MAT");
  EXPECT_EQ(b.col, 6);
  EXPECT_EQ(b.x, 10);
  EXPECT_EQ(b.planetId, "H1");
  EXPECT_EQ(t.Bombings[1].x, NoPosition);
}

TEST(BombingRows, PlusColumnsCarryThePlanetNumber) {
  TurnData t = Turn();
  ParseBombingLine(t, "Them Us 7 Home 41.14 7.90 CAP 1 2 3 1.00 Whiped", true);
  const bombingelement& b = t.Bombings[0];
  EXPECT_EQ(b.planet, "Home");
  EXPECT_EQ(b.population, 41.14);
  EXPECT_EQ(b.industry, 7.90);
  EXPECT_EQ(b.producing, "CAP");
  EXPECT_EQ(b.col, 3);
}

TEST(LostPlanets, OwnPlanetNowUninhabitedIsBombedWithItsOwner) {
  TurnData t = Turn();
  t.PreviousRaces.resize(2);
  t.PreviousRaces[1].name = "Owner";
  t.PreviousPlanets = {Planet("A", 1, 1, "", KindOwn), Planet("B", 2, 2, "", KindOther),
                       Planet("C", 3, 3, "", KindUninhabited), Planet("D", 4, 4, "", KindOwn)};
  t.Planets = {Planet("A", 1, 1, "", KindUninhabited), Planet("B", 2, 2, "", KindUninhabited),
               Planet("C", 3, 3, "", KindUninhabited), Planet("D", 4, 4, "", KindOwn)};
  turninfoelement info;
  info.x = 1;
  info.y = 1;
  info.owner = 1;
  turninfoelement later = info;  // a later record at the same position does not count
  later.owner = 0;
  t.TurnInfos = {info, later};
  AddLostPlanets(t);
  ASSERT_EQ(t.Bombings.size(), 2u);
  EXPECT_EQ(t.Bombings[0].planet, "A");
  EXPECT_EQ(t.Bombings[0].owner, "Owner");
  EXPECT_EQ(t.Bombings[0].population, UnknownValue);
  EXPECT_EQ(t.Bombings[1].planet, "B");
  EXPECT_EQ(t.Bombings[1].owner, "");

  // Blind: only own planets count.
  t.Bombings.clear();
  t.GameType = GameTypeBlind;
  AddLostPlanets(t);
  ASSERT_EQ(t.Bombings.size(), 1u);
}

TEST(VanishedRaces, IndexesCountAfterEarlierRemovals) {
  TurnData t;
  const char* names[] = {"A", "B", "C", "D", "E"};
  for (const char* n : names) {
    raceelement r;
    r.name = n;
    r.planets = 1;
    t.PreviousRaces.push_back(r);
  }
  t.PreviousRaces[1].planets = 0;
  t.PreviousRaces[3].planets = 0;
  t.PreviousRaces[4].planets = 0;  // no planets, but still in the report
  t.Races = {t.PreviousRaces[0], t.PreviousRaces[2], t.PreviousRaces[4]};
  FindVanishedRaces(t);
  EXPECT_EQ(t.VanishedRaces, (std::vector<std::string>{"B", "D"}));
  EXPECT_EQ(t.VanishedRaceIndexes, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(t.PreviousRaces.size(), 3u);
}

TEST(Strengths, StrongestPlanetHasFifteenAndSpeedsAreDistinct) {
  TurnData t = Turn();
  t.Planets = {Planet("Home", 0, 0), Planet("Empty", 5, 5), Planet("Far", 9, 9)};
  ParseGroupLine(t, "1 10 Gunboat 1 1 1 1 - 0 Home", "Us", false, "", "");
  ParseGroupLine(t, "2 5 Gunboat 1 1 1 1 - 0 Home", "Us", false, "", "");   // same speed
  ParseGroupLine(t, "3 4 Gunboat 1 1 1 1 - 0 Far 6", "Us", false, "", "");   // in flight
  ParseGroupLine(t, "2 Raider 1 1 1 1 - 0 Home", "Them", false, "", "");
  t.Battles.push_back(battleelement{"Far", {}});
  SetBattleFlagsStrengthsAndSpeeds(t);
  const planetelement& home = t.Planets[0];
  EXPECT_EQ(home.shipStrength, 15);
  EXPECT_EQ(home.attackStrength, 15);
  EXPECT_EQ(home.defenceStrength, 15);
  EXPECT_TRUE(home.hasOwnGroups);
  EXPECT_TRUE(home.hasForeignGroups);
  EXPECT_EQ(home.groupRaces, (std::vector<std::string>{"Them"}));
  ASSERT_EQ(home.groupSpeeds.size(), 2u);  // Gunboat and Raider
  EXPECT_DOUBLE_EQ(home.groupSpeeds[0].speed, 1 * 4 * 20 / (4 + 2 + 1 + 2 + 0.0));
  EXPECT_EQ(t.Planets[1].shipStrength, 0);
  EXPECT_EQ(t.Planets[2].shipStrength, 0);
  EXPECT_TRUE(t.Planets[2].hasBattle);
  EXPECT_FALSE(t.Planets[0].hasBattle);
}

// Names repeat in big games (a name per table row): the index leads from each
// name to its planets in list order, and unknown names to none.
TEST(PlanetNames, EveryPlanetOfANameInListOrder) {
  std::vector<planetelement> planets;
  for (int k = 0; k < 700; ++k) planets.push_back(Planet("P" + std::to_string(k % 250), k, k));
  planets.push_back(Planet("", 1, 1));
  const PlanetsByName names(planets);
  for (const planetelement& p : planets) {
    std::vector<size_t> expected;
    for (size_t k = 0; k < planets.size(); ++k)
      if (planets[k].name == p.name) expected.push_back(k);
    std::vector<size_t> got;
    for (size_t k = names.First(p.name); k != PlanetsByName::None; k = names.Next(k)) got.push_back(k);
    EXPECT_EQ(got, expected) << p.name;
    EXPECT_EQ(names.Last(p.name), expected.back()) << p.name;
  }
  EXPECT_EQ(names.First("P250"), PlanetsByName::None);
  EXPECT_EQ(names.Last("P250"), PlanetsByName::None);
  EXPECT_EQ(names.FirstPlanet("Q"), nullptr);
  EXPECT_EQ(PlanetsByName(std::vector<planetelement>{}).First("P1"), PlanetsByName::None);
}

// Keyed by id, a planet with an id is found by it and not by its name.
TEST(PlanetNames, ByIdWhereAPlanetHasOne) {
  std::vector<planetelement> planets = {Planet("Mars", 1, 1), Planet("Venus", 2, 2), Planet("Mars", 3, 3)};
  planets[1].id = "#7";
  planets[2].id = "#9";
  const PlanetsByName byId(planets, true);
  EXPECT_EQ(byId.Last("Mars"), 0u);
  EXPECT_EQ(byId.First("#7"), 1u);
  EXPECT_EQ(byId.First("Venus"), PlanetsByName::None);
  EXPECT_EQ(byId.Last("#9"), 2u);
}

TEST(Strengths, GroupsCountForEveryPlanetOfTheirNameSpeedsForTheFirst) {
  TurnData t = Turn();
  t.Planets = {Planet("Twin", 0, 0), Planet("Other", 5, 5), Planet("Twin", 9, 9)};
  ParseGroupLine(t, "1 10 Gunboat 1 1 1 1 - 0 Twin", "Us", false, "", "");
  t.Battles.push_back(battleelement{"Twin", {}});
  SetBattleFlagsStrengthsAndSpeeds(t);
  EXPECT_EQ(t.Planets[0].shipStrength, 15);
  EXPECT_EQ(t.Planets[2].shipStrength, 15);
  EXPECT_EQ(t.Planets[1].shipStrength, 0);
  EXPECT_EQ(t.Planets[0].groupSpeeds.size(), 1u);
  EXPECT_TRUE(t.Planets[2].groupSpeeds.empty());
  EXPECT_TRUE(t.Planets[0].hasBattle);
  EXPECT_FALSE(t.Planets[2].hasBattle);
}

TEST(Strengths, NoGroupsGiveZeroEverywhere) {
  TurnData t;
  t.Planets = {Planet("A", 0, 0), Planet("B", 1, 1)};
  SetBattleFlagsStrengthsAndSpeeds(t);
  for (const auto& p : t.Planets) {
    EXPECT_EQ(p.shipStrength, 0);
    EXPECT_EQ(p.attackStrength, 0);
    EXPECT_EQ(p.defenceStrength, 0);
  }
}

}  // namespace

namespace {

TEST(GroupRows, OverlongNumbersGiveNoInfinityOrNaN) {
  TurnData t = Turn();
  t.Planets = {Planet("Home", 0, 0), Planet("Away", 1, 1)};
  ParseShipTypeLine(t, "Huge 1e999 1e300 1e300 1e300 0", "Us", true);
  ParseGroupLine(t, "1 1e999 Huge 1e999 1e300 1e300 1 - 1e999 Home", "Us", false, "", "");
  ParseGroupLine(t, "2 1e300 Gunboat 1e300 1e300 1e300 1 - 0 Away", "Us", false, "", "");
  SetBattleFlagsStrengthsAndSpeeds(t);
  for (const planetelement& p : t.Planets) {
    EXPECT_TRUE(std::isfinite(p.shipStrength)) << p.name;
    EXPECT_TRUE(std::isfinite(p.attackStrength)) << p.name;
    EXPECT_TRUE(std::isfinite(p.defenceStrength)) << p.name;
    for (const auto& s : p.groupSpeeds) EXPECT_TRUE(std::isfinite(s.speed)) << p.name;
  }
  EXPECT_EQ(t.GroupsByRace[0].groups[0].ships, 0);  // too big: no number
}

}  // namespace

namespace {

// The rows of one read go through one set of look-ups: a row must find the
// entry a walk from the head of the list finds, also for entries that stood in
// the list before the read, were added around the look-ups, or after the list
// was emptied.
TEST(RowLookups, OneIndexForTheReadFindsTheFirstEntryOfEachKey) {
  TurnData t;
  t.GameType = GameTypeNG;
  t.OwnRaceName = "Us";
  ParseShipTypeLine(t, "Probe 1 0 0 0 0", "Us", false);  // from the own ships file, before the read
  RowIndexes index;
  ParseShipTypeLine(t, LineWords("Probe 2 1 3 4 5"), "Us", true, index);
  ParseShipTypeLine(t, LineWords("Probe 6 0 0 0 0"), "Them", true, index);
  t.ShipTypes.push_back(t.ShipTypes[1]);  // a second "Them" Probe, added past the index
  t.ShipTypes.back().drive = 9;
  ParseShipTypeLine(t, LineWords("Probe 7 0 0 0 0"), "Them", true, index);
  ParseShipTypeLine(t, LineWords("Gunboat 4 2 2 2 0"), "Us", true, index);
  ASSERT_EQ(t.ShipTypes.size(), 4u);
  EXPECT_EQ(t.ShipTypes[0].drive, 2);
  EXPECT_FALSE(t.ShipTypes[0].fromReport);
  EXPECT_EQ(t.ShipTypes[1].drive, 7);  // the first of two, as before
  EXPECT_EQ(t.ShipTypes[2].drive, 9);
  EXPECT_EQ(t.ShipTypes[3].name, "Gunboat");

  // Group rows of many races, in and out of battle: each race keeps one node
  // and each battle one entry, in the order first met.
  std::vector<std::string> races;
  for (int r = 0; r < 40; ++r) races.push_back("Race" + std::to_string(r));
  for (int pass = 0; pass < 2; ++pass)
    for (const std::string& race : races) {
      ParseGroupLine(t, "2 Probe 1 0 0 0 - 0 Home", race, false, "", "", GroupColumns::Classic, index);
      ParseGroupLine(t, "3 Probe 1 0 0 0 - 0 1", race, false, "Field" + race.substr(4, 1), "",
                     GroupColumns::Classic, index);
    }
  ParseGroupLine(t, "1 1 Probe 1 0 0 0 - 0 Home", "Us", false, "", "", GroupColumns::Classic, index);
  ASSERT_EQ(t.GroupsByRace.size(), races.size() + 1);
  for (size_t r = 0; r < races.size(); ++r) {
    EXPECT_EQ(t.GroupsByRace[r].race, races[r]);
    EXPECT_EQ(t.GroupsByRace[r].groups.size(), 4u);
  }
  EXPECT_EQ(t.GroupsByRace.back().groups[0].drive, 2);  // the own type found through the index
  ASSERT_EQ(t.Battles.size(), 10u);                     // "Field0" .. "Field9"
  EXPECT_EQ(t.Battles[1].planet, "Field1");
  ASSERT_EQ(t.Battles[1].races.size(), 11u);  // Race1, Race10 .. Race19
  EXPECT_EQ(t.Battles[1].races[1].race, "Race10");
  EXPECT_EQ(t.Battles[1].races[1].entries.size(), 2u);

  // A list emptied while the index is in use is taken in anew.
  t.GroupsByRace.clear();
  ParseGroupLine(t, "2 Probe 1 0 0 0 - 0 Home", "Race7", false, "", "", GroupColumns::Classic, index);
  ParseGroupLine(t, "2 Probe 1 0 0 0 - 0 Home", "Race3", false, "", "", GroupColumns::Classic, index);
  ParseGroupLine(t, "2 Probe 1 0 0 0 - 0 Home", "Race7", false, "", "", GroupColumns::Classic, index);
  ASSERT_EQ(t.GroupsByRace.size(), 2u);
  EXPECT_EQ(t.GroupsByRace[0].groups.size(), 2u);

  // Bombings: rows after the lost planets the read added update the first
  // entry of their planet.
  t.Planets = {Planet("Home", 10, 20, "H1")};
  const PlanetsByName names(t.Planets);
  bombingelement lost;
  lost.planet = "Gone";
  t.Bombings.push_back(lost);
  ParseBombingLine(t, "Them Us Home 100 50 CAP 1 2 3", false, names, index);
  ParseBombingLine(t, "Them Us Gone 5 5 - 0 0 0", false, names, index);
  ParseBombingLine(t, "Other Us Home 80 40 MAT 4 5 6", false, names, index);
  ASSERT_EQ(t.Bombings.size(), 2u);
  EXPECT_EQ(t.Bombings[0].population, 5);
  EXPECT_EQ(t.Bombings[1].attacker, "Other");
  EXPECT_EQ(t.Bombings[1].planetId, "H1");
}

}  // namespace
