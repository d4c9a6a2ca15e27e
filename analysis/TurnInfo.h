// The turn overview: a few sentences on what changed between the previous
// report and the shown one, in the galaxy, for the player and for the others.
#pragma once

#include <string>
#include <vector>

#include "TurnData.h"

namespace om {

// Production points of a race: industry, plus a quarter of the population
// above it.
double ProductionPoints(const raceelement& R);

// The overview's lines, empty lines between the blocks included; the single
// line "Nothing special happened this turn." when there is nothing to say.
std::vector<std::string> TurnOverviewLines(const TurnData& t);

}  // namespace om
