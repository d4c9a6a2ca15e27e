#include "DialogSupport.h"

#include <algorithm>

#include "Numbers.h"
#include "TextRoutines.h"

namespace om {

void FillGroupCombo(const TurnData& t, std::vector<std::string>& Entries) {
  for (const racegroupselement& race : t.GroupsByRace) {
    if (race.race != t.OwnRaceName) continue;
    for (const groupelement& g : race.groups) {
      if (g.inBattle) continue;
      std::string place = g.location;
      for (const planetelement& planet : t.Planets)
        if (planet.name == g.location) {
          if (!planet.id.empty()) place = planet.id;
          break;
        }
      Entries.push_back(FormatFixed(g.number, 3, 0) + " (" + FormatFixed(g.ships, 3, 0) + " " + g.shipType + " at " +
                        place + ")");
    }
    break;
  }
  Entries.push_back("MAX");
}

void FillRaceCombo(const TurnData& t, std::vector<std::string>& Entries) {
  for (const raceelement& r : t.Races)
    if (r.name != t.OwnRaceName) Entries.push_back(r.name);
}

void FillPlanetCombo(const TurnData& t, bool OwnOnly, std::vector<std::string>& Entries) {
  for (const planetelement& p : t.Planets) {
    if (OwnOnly && p.owner != t.OwnRaceName) continue;
    Entries.push_back(p.name);
    if (!p.id.empty()) Entries.push_back(p.id);
  }
}

namespace {

// The order lines (message text excluded) from the header to the last line
// before a new order.
template <typename F>
void ForEarlierOrders(const Move& m, F&& f) {
  const int last = std::min(m.CurrentMoveIndex(), m.Count() - 1);
  for (int i = 0; i <= last; ++i)
    if (!m.InMessage(i)) f(m.lines[static_cast<size_t>(i)]);
}

}  // namespace

void FillFleetCombo(const TurnData& t, const Move& m, std::vector<std::string>& Entries) {
  for (const fleetelement& f : t.Fleets) Entries.push_back(f.name);
  ForEarlierOrders(m, [&](const std::string& line) {
    const std::string w1 = ExtractWord(line, 1);
    if (m.natural ? w1 == "Create" : (w1 == "D" && ExtractWord(line, 2) == "FLEET"))
      Entries.push_back(ExtractWord(line, 3));
  });
}

void FillShipTypeCombo(const TurnData& t, const Move& m, std::vector<std::string>& Entries) {
  for (const shiptypeelement& s : t.ShipTypes)
    if (s.race == t.OwnRaceName && s.fromReport) Entries.push_back(s.name);
  ForEarlierOrders(m, [&](const std::string& line) {
    const std::string w1 = ExtractWord(line, 1);
    if (m.natural) {
      if (w1 == "Design") Entries.push_back(ExtractWord(line, 5));
    } else if (w1 == "D" && ExtractWord(line, 2) != "FLEET") {
      Entries.push_back(ExtractWord(line, 2));
    }
  });
}

}  // namespace om
