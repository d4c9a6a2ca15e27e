/*
 * Turns a planet's size, population, industry and resources into its production at most and now,
 * and from each production the ship mass and technology it yields.
 */
#include "PlanetOutput.h"

namespace om {

void CalcPlanetOutput(const planetelement& Planet, double& MaxProduction, double& CurProduction,
                      double& MaxMass, double& CurMass, double& MaxTech, double& CurTech) {
  const double size = Planet.size;
  const double pop = Planet.population;
  const double ind = Planet.industry;
  const double res = Planet.resources;
  // Resources 10 turn production 101 into 101 * 10 / 101 = 10 mass.
  auto massPerProduction = [res](double production) { return production * res / (10.0 * res + 1.0); };

  MaxProduction = size;
  MaxMass = (size != UnknownValue && res != UnknownValue) ? massPerProduction(size) : UnknownValue;
  if (pop != UnknownValue && ind != UnknownValue && res != UnknownValue) {
    // Population beyond industry adds a quarter of the excess: population 1000 and industry 600
    // give 100 + 600 = 700.
    CurProduction = pop < ind ? pop : (pop - ind) / 4.0 + ind;
    CurMass = massPerProduction(CurProduction);
  } else {
    CurProduction = UnknownValue;
    CurMass = UnknownValue;
  }
  MaxTech = size != UnknownValue ? MaxProduction / 5000.0 : UnknownValue;
  CurTech = CurProduction != UnknownValue ? CurProduction / 5000.0 : UnknownValue;
}

}  // namespace om
