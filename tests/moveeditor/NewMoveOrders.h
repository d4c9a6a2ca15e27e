// A new move of the Humans in "Game", for the tests of the windows that write
// orders, and the orders written into it.
#pragma once

#include <string>
#include <vector>

#include "Move.h"

namespace omtest {

inline om::Move EmptyMove(bool natural = true) {
  om::Move m;
  m.natural = natural;
  m.NewMove({"Game", "Humans", ""});
  return m;
}

// The lines between the move's header line and its end line.
inline std::vector<std::string> Orders(const om::Move& m) {
  return std::vector<std::string>(m.lines.begin() + 1, m.lines.end() - 1);
}

}  // namespace omtest
