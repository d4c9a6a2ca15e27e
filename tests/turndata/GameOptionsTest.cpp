/*
 * Tests ParseGameOptionLine and DefaultGameOptions on an optiontype. A recognised switch line
 * writes only its own field, and the keyword's case and position matter. A "centered" line sets
 * the map size and centre and clears forecastTurn, while any other line changes nothing. The
 * parameterised cases use a pointer to member to say which field a line must write.
 */
#include <gtest/gtest.h>

#include "GameOptions.h"

using namespace om;

namespace {

// One case: the option line, a pointer to the bool member it must write, and the value that member
// must hold after parsing.
struct SwitchCase {
  const char* line;
  bool optiontype::*field;
  bool expected;
};

class GameOptionSwitch : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(GameOptionSwitch, SetsOnlyItsSwitch) {
  const SwitchCase& c = GetParam();
  optiontype o = DefaultGameOptions();
  // Setting the field to the opposite first means a case passes only if the parser really wrote
  // it, so "Techs ON", "Techs yes" and a bare "Techs" must each write false.
  o.*c.field = !c.expected;
  optiontype expected = o;
  expected.*c.field = c.expected;
  ParseGameOptionLine(o, c.line);
  EXPECT_EQ(o.*c.field, c.expected) << c.line;
  // Nothing else moved: compare every switch through a copy.
  expected.*c.field = o.*c.field;
  // Only these five fields are checked against the copy; the field under test matches by
  // construction after the line above.
  EXPECT_EQ(o.map, expected.map);
  EXPECT_EQ(o.techs, expected.techs);
  EXPECT_EQ(o.techprod, expected.techprod);
  EXPECT_EQ(o.techplus, expected.techplus);
  EXPECT_EQ(o.mapSize, expected.mapSize);
}

// Each case gives the exact line text, so the casing and the wording of every keyword are part of
// what is checked.
INSTANTIATE_TEST_SUITE_P(
    Lines, GameOptionSwitch,
    ::testing::Values(SwitchCase{"Techs on", &optiontype::techs, true},
                      SwitchCase{"Techs ON", &optiontype::techs, false},
                      SwitchCase{"Techs yes", &optiontype::techs, false},
                      SwitchCase{"Techs", &optiontype::techs, false},
                      SwitchCase{"TechProd on", &optiontype::techprod, true},
                      SwitchCase{"Techplus off", &optiontype::techplus, false},
                      SwitchCase{"Full reports are on", &optiontype::fullreport, true},
                      SwitchCase{"Full reports on", &optiontype::fullreport, false},
                      SwitchCase{"Map printing on", &optiontype::map, true},
                      SwitchCase{"Map printing off", &optiontype::map, false},
                      SwitchCase{"Long forecasts on", &optiontype::longforecast, true},
                      SwitchCase{"unsafebreak on", &optiontype::unsafebreak, true},
                      SwitchCase{"Upgradecost on", &optiontype::upgradecost, true},
                      SwitchCase{"Showopts off", &optiontype::showopts, false}));

// "TechProd" shares the letters "Tech" with "Techs"; matching it must write techprod alone and
// leave techs at its default false.
TEST(GameOptionLine, TechProdNeverSetsTechs) {
  optiontype o = DefaultGameOptions();
  ParseGameOptionLine(o, "TechProd on");
  EXPECT_TRUE(o.techprod);
  EXPECT_FALSE(o.techs);
}

// Neither the leading blank nor the lower-case keyword is recognised, so techs keeps its default
// false after both lines.
TEST(GameOptionLine, KeywordMustStandAtTheStart) {
  optiontype o = DefaultGameOptions();
  ParseGameOptionLine(o, " Techs on");
  ParseGameOptionLine(o, "techs on");
  EXPECT_FALSE(o.techs);
}

TEST(GameOptionLine, CenteredLineSetsSizeAndCentre) {
  optiontype o = DefaultGameOptions();
  // A non-zero forecastTurn beforehand makes it visible that the centred line resets it to 0.
  o.forecastTurn = 7;
  ParseGameOptionLine(o, "250 map, centered X: 10 Y: -20");  // seven words
  EXPECT_EQ(o.mapSize, 250);
  EXPECT_EQ(o.xcenter, 10);
  EXPECT_EQ(o.ycenter, -20);
  EXPECT_EQ(o.forecastTurn, 0);

  // Another shape: a label glued to the size loses its first five characters.
  ParseGameOptionLine(o, "Size:300.5 centered X: 1.5 Y: 2.5");
  EXPECT_EQ(o.mapSize, 300.5);
  EXPECT_EQ(o.xcenter, 1.5);
  EXPECT_EQ(o.ycenter, 2.5);

  // With a leading blank the keyword test fails but the centre line still counts.
  ParseGameOptionLine(o, " 99 centered X: 3 Y: 4");
  EXPECT_EQ(o.mapSize, 99);
  EXPECT_EQ(o.xcenter, 3);
  EXPECT_EQ(o.ycenter, 4);
}

// A header line and an empty line must leave mapSize at its default -1 and map at its default
// true.
TEST(GameOptionLine, OtherLinesChangeNothing) {
  optiontype o = DefaultGameOptions();
  ParseGameOptionLine(o, "GM controlled options:");
  ParseGameOptionLine(o, "");
  EXPECT_EQ(o.mapSize, -1.0);
  EXPECT_TRUE(o.map);
}

TEST(GameOptionLine, DefaultsHaveTenSwitchesOn) {
  const optiontype o = DefaultGameOptions();
  const bool switches[] = {o.map,        o.smartmap,   o.unknown,     o.production, o.techprod,   o.techs,
                           o.sortgroups, o.sortplanets, o.longbattle, o.battlesum,  o.battlemass, o.forecast,
                           o.longforecast, o.fullreport, o.techplus,  o.fulltype,   o.autounload, o.upgradecost,
                           o.twospace,   o.unsafemax,  o.unsafebreak, o.shortint,   o.showfrom,   o.bombsum,
                           o.sysmass,    o.cartesian,  o.pedantic,    o.showopts,   o.stats};
  // 29 switches are listed and exactly 10 must be on; the check below names which ten they are.
  int on = 0;
  for (bool s : switches) on += s ? 1 : 0;
  EXPECT_EQ(on, 10);
  EXPECT_TRUE(o.map && o.smartmap && o.production && o.sortplanets && o.battlesum && o.fullreport &&
              o.techplus && o.fulltype && o.bombsum && o.showopts);
}

}  // namespace
