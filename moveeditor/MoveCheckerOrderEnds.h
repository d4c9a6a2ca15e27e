// The checks on where the game server stops reading the orders: a line at
// which it stops with orders below it, and the last line of an order file
// that ended without "#END".
#pragma once

#include <string>
#include <vector>

#include "Move.h"
#include "MoveChecker.h"
#include "MoveCheckerFindings.h"
#include "TurnData.h"

namespace om {

// The first line (order or message text) whose first "#" begins "#END" or
// "#GALAXY", when lines follow it before the move's end line: the server
// reads none of them.
void CheckOrderEnds(const MoveCheckContext& c, Findings& out);

// The move's cut line (Move::cutLine) while the move still holds it: a
// warning that the file it came from ended there without "#END". C checks
// the move's raw lines.
void CheckCutLine(const TurnData& t, const Move& move, const MoveCheckContext& c, Findings& out);

}  // namespace om
