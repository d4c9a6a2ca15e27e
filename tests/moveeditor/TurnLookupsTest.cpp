#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TurnLookups.h"

using namespace om;

namespace {

std::vector<planetelement> Planets(const std::vector<std::pair<std::string, std::string>>& idsAndNames) {
  std::vector<planetelement> planets(idsAndNames.size());
  for (size_t k = 0; k < idsAndNames.size(); ++k) {
    planets[k].id = idsAndNames[k].first;
    planets[k].name = idsAndNames[k].second;
  }
  return planets;
}

// Ids and names of every length up to a few words, each with one byte changed
// at each place in turn, one longer and one shorter: the test compares short
// texts by their first and last four bytes and longer ones in other pieces,
// so a byte it skipped would show here.
TEST(PlanetIndex, BuiltFromSeesEveryChangeOfAnIdOrName) {
  std::vector<std::pair<std::string, std::string>> fields;
  for (size_t n = 0; n <= 19; ++n) fields.push_back({std::string("#12345678901234567890").substr(0, n), std::string("Planet_Name_Kappa12").substr(0, 19 - n)});
  const std::vector<planetelement> planets = Planets(fields);
  const PlanetIndex index(planets);
  ASSERT_TRUE(index.BuiltFrom(planets));
  for (size_t k = 0; k < planets.size(); ++k) {
    for (std::string planetelement::*field : {&planetelement::id, &planetelement::name}) {
      std::vector<planetelement> changed = planets;
      std::string& text = changed[k].*field;
      const std::string kept = text;
      for (size_t at = 0; at < kept.size(); ++at) {
        text = kept;
        text[at] = '~';
        EXPECT_FALSE(index.BuiltFrom(changed)) << kept << " at " << at;
      }
      text = kept + "a";
      EXPECT_FALSE(index.BuiltFrom(changed)) << kept;
      if (!kept.empty()) {
        text = kept.substr(0, kept.size() - 1);
        EXPECT_FALSE(index.BuiltFrom(changed)) << kept;
      }
      text = kept;
      EXPECT_TRUE(index.BuiltFrom(changed)) << kept;
    }
  }
}

TEST(PlanetIndex, BuiltFromTheSameListInTheSameOrderOnly) {
  const std::vector<planetelement> planets = Planets({{"", "Mars"}, {"#2", "Luna"}, {"", "Ceres"}});
  const PlanetIndex index(planets);
  EXPECT_TRUE(index.BuiltFrom(Planets({{"", "Mars"}, {"#2", "Luna"}, {"", "Ceres"}})));
  EXPECT_FALSE(index.BuiltFrom(Planets({{"#2", "Luna"}, {"", "Mars"}, {"", "Ceres"}})));
  EXPECT_FALSE(index.BuiltFrom(Planets({{"", "Mars"}, {"#2", "Luna"}})));
  EXPECT_FALSE(index.BuiltFrom(Planets({{"", "Mars"}, {"#2", "Luna"}, {"", "Ceres"}, {"", "Vesta"}})));
  // An id and a name that trade places are another planet.
  EXPECT_FALSE(index.BuiltFrom(Planets({{"", "Mars"}, {"Luna", "#2"}, {"", "Ceres"}})));
  EXPECT_EQ(index.ByIdOrName("#2"), 1u);
  EXPECT_EQ(index.ByName("Ceres"), 2u);
}

}  // namespace
