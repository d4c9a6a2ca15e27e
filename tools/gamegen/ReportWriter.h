// Writes the turn report that the game server mails to one race, in the
// layout of the game variant.
#pragma once

#include <string>

#include "Galaxy.h"

namespace om::gamegen {

std::string WriteReport(const Galaxy& galaxy, const GeneratorOptions& options);

}  // namespace om::gamegen
