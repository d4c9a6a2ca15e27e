/*
 * Runs CalcPlanetOutput over a table of planets and checks the six values it returns through its
 * reference arguments. Each case fills size, population, industry and resources of a
 * planetelement, using -1 for unknown. The call must also leave size and population as they were.
 */
#include <gtest/gtest.h>

#include "PlanetOutput.h"

using namespace om;

namespace {

// One planet's inputs and the six outputs expected for it, in the order CalcPlanetOutput returns
// them; what labels the failure message.
struct OutputCase {
  const char* what;
  double size, population, industry, resources;
  double maxProduction, curProduction, maxMass, curMass, maxTech, curTech;
};

class PlanetOutputCase : public ::testing::TestWithParam<OutputCase> {};

TEST_P(PlanetOutputCase, FollowsTheProductionRules) {
  const OutputCase& c = GetParam();
  planetelement p;
  p.size = c.size;
  p.population = c.population;
  p.industry = c.industry;
  p.resources = c.resources;
  const planetelement before = p;
  double out[6];
  // out[0..5] line up with expected[] and names[] below, so one loop checks all six outputs and a
  // failure names both the case and the output.
  CalcPlanetOutput(p, out[0], out[1], out[2], out[3], out[4], out[5]);
  const double expected[6] = {c.maxProduction, c.curProduction, c.maxMass, c.curMass, c.maxTech, c.curTech};
  const char* names[6] = {"MaxProduction", "CurProduction", "MaxMass", "CurMass", "MaxTech", "CurTech"};
  for (int k = 0; k < 6; ++k) EXPECT_DOUBLE_EQ(out[k], expected[k]) << c.what << ": " << names[k];
  EXPECT_EQ(p.size, before.size);
  EXPECT_EQ(p.population, before.population);
}

// Maximum production is the size. Current production is industry plus a quarter of the population
// above it (600 + 200/4 = 650), otherwise the population. Mass is production × R/(10R + 1), so R =
// 10 gives 1000 × 10/101. Tech is production/5000 (1000 gives 0.2). Unknown resources turn current
// production and both masses into -1, and R = 0 gives mass 0.
INSTANTIATE_TEST_SUITE_P(
    Planets, PlanetOutputCase,
    ::testing::Values(
        OutputCase{"industry below population", 1000, 800, 600, 10, 1000, 650, 1000.0 * 10 / 101, 650.0 * 10 / 101,
                   0.2, 0.13},
        OutputCase{"population below industry", 1000, 500, 600, 10, 1000, 500, 1000.0 * 10 / 101, 500.0 * 10 / 101,
                   0.2, 0.1},
        OutputCase{"population equals industry", 500, 400, 400, 2, 500, 400, 500.0 * 2 / 21, 400.0 * 2 / 21, 0.1,
                   0.08},
        OutputCase{"resources unknown", 1000, 800, 600, -1, 1000, -1, -1, -1, 0.2, -1},
        OutputCase{"unidentified planet", -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
        OutputCase{"uninhabited planet with known size", 300, -1, -1, 5, 300, -1, 300.0 * 5 / 51, -1, 0.06, -1},
        OutputCase{"no resources", 1000, 800, 600, 0, 1000, 650, 0, 0, 0.2, 0.13}));

}  // namespace
