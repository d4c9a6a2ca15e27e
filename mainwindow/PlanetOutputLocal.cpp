/*
 * Computes a planet's production, ship mass and tech output, where -1 marks an unknown input and
 * the results that depend on it.
 */
#include "PlanetOutputLocal.h"

namespace om {

// Weak: the turn data library's definition replaces this one when it is linked.
__attribute__((weak)) void CalcPlanetOutput(const planetelement& Planet, double& MaxProduction,
                                            double& CurProduction, double& MaxMass, double& CurMass,
                                            double& MaxTech, double& CurTech) {
  const double size = Planet.size;
  const double pop = Planet.population;
  const double ind = Planet.industry;
  const double res = Planet.resources;
  MaxProduction = size;
  // For example, size 1000 and resources 10 give 1000 × 10 / 101, about 99.01.
  MaxMass = (size != -1.0 && res != -1.0) ? size * res / (10.0 * res + 1.0) : -1.0;
  if (pop != -1.0 && ind != -1.0 && res != -1.0) {
    // Population above industry counts a quarter: population 800 and industry 400 give 400 / 4 +
    // 400 = 500.
    CurProduction = pop < ind ? pop : (pop - ind) / 4.0 + ind;
    CurMass = CurProduction * res / (10.0 * res + 1.0);
  } else {
    CurProduction = -1.0;
    CurMass = -1.0;
  }
  MaxTech = size != -1.0 ? MaxProduction / 5000.0 : -1.0;
  CurTech = CurProduction != -1.0 ? CurProduction / 5000.0 : -1.0;
}

}  // namespace om
