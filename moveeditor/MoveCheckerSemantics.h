// The checks that look at what the orders do to the player's objects:
// renamings that clash, erasing a ship type still in use, map areas, load,
// unload, send and merge orders against the group's or fleet's state, more
// ships ordered away than a group holds, and loads that find no cargo.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "MoveChecker.h"
#include "MoveCheckerFindings.h"

namespace om {

// Renamings whose new name is already a fleet, a ship type or a product.
void CheckRenameClashes(const MoveCheckContext& c, Findings& out);

// Erasures, map areas and group orders, with the ships each order takes from
// its group; then the groups from which more ships are taken than they hold.
void CheckGroupOrders(const MoveCheckContext& c, Findings& out);

// Load orders: a group that exists, has room, and finds cargo at its planet.
void CheckLoads(const MoveCheckContext& c, Findings& out);

// Ship counts that are not a whole number of at least 1: the game reads
// them in ways no player means (the whole group, nothing, or an error).
void CheckCounts(const MoveCheckContext& c, Findings& out);

// What a GalaxyNG server refuses or warns about beyond the checks above:
// options it does not know, orders without the word they need, names it
// does not take, designs without components, ships recalled before they
// leave, upgrades away from the own planets or of groups that need none, loads
// of more cargo than the planet holds, and orders it does not have. A finding
// it only warns about begins with "Warning".
void CheckServerRefusals(const MoveCheckContext& c, Findings& out);

// A count's integer value: a whole integer's value, else that of its leading
// digits after leading blanks (0 when it has none).
long long CountValue(std::string_view S);

}  // namespace om
