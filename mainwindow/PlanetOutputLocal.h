// The planet output formula as the planet display needs it. The report reader's
// library brings the real definition; until it is linked in, a weak fallback
// with the same rules keeps this library self-contained.
#pragma once

#include "TurnData.h"

namespace om {

void CalcPlanetOutput(const planetelement& Planet, double& MaxProduction, double& CurProduction,
                      double& MaxMass, double& CurMass, double& MaxTech, double& CurTech);

}  // namespace om
