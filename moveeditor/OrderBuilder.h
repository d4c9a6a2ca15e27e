// Builds the order line of one command from a dialog's texts, in the move's
// display form, with the rules that say which earlier orders it replaces.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "Move.h"
#include "TurnData.h"

namespace om {

struct BuiltOrder {
  bool known = false;  // the command has a line of its own
  std::string line;
  std::vector<Supersede> supersedes;
};

// Cmd is a natural command number, or 253..255. P are trimmed already, with
// the group argument still as given (a combo entry is reduced here).
BuiltOrder BuildOrder(const TurnData& t, bool natural, int Cmd, const std::array<std::string, 6>& P);

}  // namespace om
