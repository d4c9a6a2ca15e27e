// The option lines that a Blind Galaxy report lists before its header line.
#pragma once

#include <string_view>

#include "TurnData.h"

namespace om {

// Sets at most one switch, or the map size and centre, of Options from one
// report line. A line that names no option changes nothing.
void ParseGameOptionLine(optiontype& Options, std::string_view Line);
inline void ParseGameOptionLine(TurnData& t, std::string_view Line) { ParseGameOptionLine(t.GameOptions, Line); }

}  // namespace om
