// "Send groups from planet": every own group at one own planet that can move
// is sent to another planet, or intercepts at a planet. The window collects
// the two planets and shows what comes back.
#pragma once

#include <string>
#include <vector>

#include "BulkOrders.h"
#include "Move.h"
#include "TurnData.h"

namespace om {

constexpr int SendFromPlanetSend = 1;       // any other mode intercepts
constexpr int SendFromPlanetIntercept = 2;

extern const char* const MsgSpecifyBothPlanets;  // "Please specify both planets!"

struct SendFromPlanetLabels {
  const char* first;   // Label1, above ComboBoxPlanet1
  const char* second;  // Label2, above ComboBoxPlanet2
};
SendFromPlanetLabels SendFromPlanetLabelsFor(int Mode);

// The two combo boxes' entries: in send mode the first holds the own planets
// (where the groups leave) and the second every planet; intercepting, the
// other way round.
void FillSendFromPlanetCombos(const TurnData& t, int Mode, std::vector<std::string>& Planet1,
                              std::vector<std::string>& Planet2);

struct SendFromPlanetResult {
  std::string error;  // error box, the window stays open
  int groupsTaken = 0;
  bool Close() const { return error.empty(); }
};

// "OK": Planet1 and Planet2 are the two combo boxes' texts.
SendFromPlanetResult SendGroupsFromPlanet(BulkOrders& Orders, const TurnData& t, int Mode,
                                          const std::string& Planet1, const std::string& Planet2);
inline SendFromPlanetResult SendGroupsFromPlanet(Move& m, const TurnData& t, int Mode, const std::string& Planet1,
                                                 const std::string& Planet2) {
  MoveBulkOrders orders(m, t);
  return SendGroupsFromPlanet(orders, t, Mode, Planet1, Planet2);
}

}  // namespace om
