/*
 * Sends every movable own group at one planet to another planet, or has those groups intercept at
 * one, and fills the window's two planet lists. SendGroupsFromPlanet trims both texts, picks the
 * departure and destination by mode, resolves the departure with PlanetNameForId, and adds one
 * order per qualifying group below the current order.
 */
#include "SendFromPlanet.h"

#include <algorithm>
#include <cmath>

#include "CommandDialogChecks.h"
#include "DialogSupport.h"
#include "Numbers.h"
#include "OrderLanguage.h"
#include "TextRoutines.h"

namespace om {

const char* const MsgSpecifyBothPlanets = "Please specify both planets!";

SendFromPlanetLabels SendFromPlanetLabelsFor(int Mode) {
  if (Mode == SendFromPlanetSend) return {"Send all groups from planet", "to planet"};
  return {"Intercept groups at planet", "with all groups from planet"};
}

void FillSendFromPlanetCombos(const TurnData& t, int Mode, std::vector<std::string>& Planet1,
                              std::vector<std::string>& Planet2) {
  Planet1.clear();
  Planet2.clear();
  const bool send = Mode == SendFromPlanetSend;
  // In send mode the first list holds own planets only; in any other mode the second list does.
  FillPlanetCombo(t, send, Planet1);
  FillPlanetCombo(t, !send, Planet2);
}

SendFromPlanetResult SendGroupsFromPlanet(BulkOrders& Orders, const TurnData& t, int Mode,
                                          const std::string& Planet1, const std::string& Planet2) {
  SendFromPlanetResult r;
  const std::string first = Trim(Planet1), second = Trim(Planet2);
  if (first.empty() || second.empty()) {
    r.error = MsgSpecifyBothPlanets;
    return r;
  }
  const bool send = Mode == SendFromPlanetSend;
  // In intercept mode, Planet1 is the planet intercepted at and Planet2 is where the groups leave.
  const std::string& departure = send ? first : second;
  const std::string& destination = send ? second : first;
  const std::string departureName = PlanetNameForId(t, departure);

  Orders.InsertBelow();
  for (const auto& race : t.GroupsByRace) {
    if (race.race != t.OwnRaceName) continue;
    for (const auto& g : race.groups) {
      // Skips groups in battle, groups at another planet, groups with no positive drive (NaN
      // included) and groups in flight.
      if (g.inBattle || g.location != departureName || !(g.drive > 0.0) || g.distance != 0.0) continue;
      const std::string number =
          FormatCount(static_cast<long long>(std::clamp(std::trunc(g.number), -1.0e15, 1.0e15)));
      if (send) Orders.Add(Cmd::SendGroup.natural, {number, destination, "", "", "", ""});
      else Orders.Add(Cmd::InterceptGroup.natural, {destination, number, "", "", "", ""});
      ++r.groupsTaken;
    }
    // Only the first entry for the own race is scanned.
    break;
  }
  // The same message appears when the planet exists but no group there qualifies, and it keeps the
  // window open.
  if (r.groupsTaken == 0) r.error = "You do not own a planet with name " + departure + "!";
  return r;
}

}  // namespace om
