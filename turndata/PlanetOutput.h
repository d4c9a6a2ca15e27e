// A planet's production by the game's rules: what it makes at most and now,
// the ship mass that builds per turn and the technology it buys per turn.
#pragma once

#include "TurnData.h"

namespace om {

// Every result is UnknownValue (-1) when a value it needs is unknown.
void CalcPlanetOutput(const planetelement& Planet, double& MaxProduction, double& CurProduction,
                      double& MaxMass, double& CurMass, double& MaxTech, double& CurTech);

}  // namespace om
