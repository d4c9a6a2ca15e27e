// "Create commands to scan area": one ship of a group goes to every planet
// inside a rectangle or a circle of the map, so that the planets get scouted.
// The window collects the edits and the group and shows what comes back.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "BulkOrders.h"
#include "Move.h"
#include "TurnData.h"

namespace om {

extern const char* const MsgEnterNumber;      // "Please enter a number!"
extern const char* const MsgSpecifyAreaFirst; // "You have to specify the area first!"

// The four edits' labels for the chosen kind of area (the fourth is hidden for a circle).
struct ScanAreaLabels {
  const char* left;
  const char* top;
  const char* right;
  const char* bottom;
};
ScanAreaLabels ScanAreaLabelsFor(bool Circle);

// True when the edit's text may stand while the player types: empty, a
// number, a lone "-", or a number still being typed that ends in one ".".
// False: show MsgEnterNumber and give the edit the focus again.
bool NumberWhileTypingOk(std::string_view Text);
// True when the edit may be left: empty or a number (a leading blank from a
// map click is skipped). False: show MsgEnterNumber and keep the focus.
bool NumberOnExitOk(std::string_view Text);

struct ScanArea {
  bool circle = false;  // false: rectangle left, top, right, bottom; true: X, Y, radius
  double left = 0.0, top = 0.0, right = 0.0, bottom = 0.0;
};

// Inside the rectangle with every bound inclusive (corners are taken as
// given: one typed right to left holds nothing), or within the circle.
bool InScanArea(const ScanArea& Area, double X, double Y);
// Indexes into Planets of the planets inside, in planet-list order.
std::vector<size_t> PlanetsInScanArea(const TurnData& t, const ScanArea& Area);

struct ScanAreaInput {
  bool circle = false;
  std::string left, top, right, bottom;  // the edits' texts (bottom unused for a circle)
  std::string group;                     // ComboBoxGroup's text
};

struct ScanAreaResult {
  std::string error;    // the input was refused: error box, the window stays open
  std::string warning;  // orders were added, but the group has too few ships: warning box
  int planetsInside = 0;
  int ordersAdded = 0;
  bool Close() const { return error.empty(); }
};

// "OK": one "Send group" order of one ship per planet inside, while the group
// has ships, each below the one before.
ScanAreaResult CreateScanOrders(BulkOrders& Orders, const TurnData& t, const ScanAreaInput& Input);
inline ScanAreaResult CreateScanOrders(Move& m, const TurnData& t, const ScanAreaInput& Input) {
  MoveBulkOrders orders(m, t);
  return CreateScanOrders(orders, t, Input);
}

}  // namespace om
