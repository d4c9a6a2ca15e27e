#include "MoveCheckerSemantics.h"

#include <climits>
#include <cmath>
#include <cstring>
#include <map>

#include "ArrivalTimes.h"
#include "OrderLanguage.h"
#include "TextRoutines.h"

namespace om {

namespace {

const char kApostrophe = '\'';

std::string Quoted(const std::string& line) { return "Error in line \"" + line + "\":"; }

long long TruncShips(double ships) {
  if (!(ships > 0)) return 0;
  if (ships >= 9.0e18) return LLONG_MAX / 2;
  return static_cast<long long>(std::trunc(ships));
}

// The ships that orders take from groups: how many per group word, in the
// order of their first booking. (A count, not one entry per ship: an order
// may name any number.)
class BookedShips {
 public:
  void Book(const std::string& group, long long ships) {
    auto [it, added] = count_.emplace(group, 0);
    if (added) order_.push_back(group);
    it->second = (it->second > LLONG_MAX - ships) ? LLONG_MAX : it->second + ships;
  }
  long long Of(const std::string& group) const {
    auto it = count_.find(group);
    return it == count_.end() ? 0 : it->second;
  }
  const std::vector<std::string>& Order() const { return order_; }

 private:
  std::map<std::string, long long> count_;
  std::vector<std::string> order_;
};

void CheckErase(const MoveCheckContext& c, int i, std::vector<std::string>& out) {
  const std::string& type = c.Word(i, 2);
  if (!c.ShipTypeExists(type)) return;
  TurnData& t = c.Turn();
  if (const racegroupselement* own = FindOwnGroups(t)) {
    for (const groupelement& g : own->groups) {
      if (g.shipType == type) {
        out.push_back(Quoted(c.Line(i)) + " Ships of this type still exist.");
        return;
      }
    }
  }
  for (const planetelement& p : t.Planets) {
    if (p.kind == KindOwn && p.producing == type) {
      out.push_back(Quoted(c.Line(i)) + " Ships of this type are still being produced.");
      return;
    }
  }
}

void CheckMapArea(const MoveCheckContext& c, int i, std::vector<std::string>& out) {
  bool belowOne = false;
  for (int n = 2; n <= 4; ++n) {
    const std::string& w = c.Word(i, n);
    if (!IsIntegerText(w)) out.push_back("Syntax error in line: " + c.Line(i));
    if (CountValue(w) < 1) belowOne = true;
  }
  if (belowOne) out.push_back(Quoted(c.Line(i)) + " Values has to be at least 1.");
}

bool SamePlanet(const groupelement& a, const groupelement& b) {
  return a.location == b.location && a.distance == 0 && b.distance == 0;
}

// A fleet's first own group; an empty name names no fleet.
groupelement* FirstOfFleet(TurnData& t, const std::string& fleet) {
  return fleet.empty() ? nullptr : FindOwnGroupInFleet(t, fleet);
}

void CheckGroupOrder(const MoveCheckContext& c, int i, BookedShips& booked, std::vector<std::string>& out) {
  TurnData& t = c.Turn();
  const char letter = c.Word(i, 1)[0];
  const std::string& group = c.Word(i, 2);
  if (group == "MAX") return;

  // The ship count the order names.
  std::string count = std::strchr("BIJLS", letter) ? c.Word(i, 4) : c.Word(i, 3);
  if (letter == 'B' && c.Word(i, 4).empty()) count = IsIntegerText(c.Word(i, 3)) ? c.Word(i, 3) : std::string();
  if ((letter == 'L' || letter == 'U') && count.empty()) count.assign(1, '0');

  switch (letter) {
    case 'U': {
      const groupelement* g = FindOwnGroupByNumberText(t, group);
      if (g && g->quantity == 0)
        out.push_back("Error in unload command for group " + group + ": Group doesn" + kApostrophe +
                      "t carry any cargo.");
      break;
    }
    case 'L': {
      const groupelement* g = FindOwnGroupByNumberText(t, group);
      if (!g) break;
      const std::string head = "Error in load command for group " + group;
      if (GroupCargoCapacity(*g) == g->quantity) out.push_back(head + ": Group is already fully loaded.");
      if (!g->cargoType.empty() && g->cargoType != c.Word(i, 3))
        out.push_back(head + ": Group is already carrying a different load.");
      const planetelement* p = g->location.empty() ? nullptr : FindPlanet(t, g->location);
      if (p && p->kind != KindOwn) out.push_back(head + ": Group is not at one of your planets.");
      break;
    }
    case 'S': {
      if (IsIntegerText(group)) {
        const groupelement* g = FindOwnGroupByNumber(t, TextToInteger(group));
        if (g && g->drive == 0)
          out.push_back("Error in send command for group " + group + ": Group can" + kApostrophe + "t move.");
      } else {
        const groupelement* g = FirstOfFleet(t, group);
        if (g && g->drive == 0)
          out.push_back("Error in send command for fleet " + group + ": Fleet can" + kApostrophe + "t move.");
      }
      break;
    }
    case 'J': {
      const groupelement* first = FirstOfFleet(t, group);
      const groupelement* into = FirstOfFleet(t, c.Word(i, 3));
      if (first && into) {
        if (!SamePlanet(*first, *into)) out.push_back(Quoted(c.Line(i)) + " Fleets are not at the same planet.");
      } else if (const groupelement* g = FindOwnGroupByNumberText(t, group); g && into) {
        if (!SamePlanet(*g, *into)) out.push_back(Quoted(c.Line(i)) + " Group not at the same planet than fleet.");
      }
      break;
    }
    default:
      break;
  }

  // The ships the order takes: without a count, all the group's ships that
  // earlier orders have not taken yet.
  long long ships = CountValue(count);
  if (count.empty()) {
    if (IsIntegerText(group)) {
      const groupelement* g = FindOwnGroupByNumber(t, TextToInteger(group));
      ships = g ? TruncShips(g->ships) - booked.Of(group) : 0;
    } else {
      if (!(std::strchr("SIJ", letter) && c.FleetExists(group))) out.push_back("Syntax error in line: " + c.Line(i));
      return;
    }
  }
  if (ships >= 1) booked.Book(group, ships);
}

}  // namespace

long long CountValue(const std::string& S) {
  if (IsIntegerText(S)) return TextToInteger(S);
  size_t k = 0;
  while (k < S.size() && IsBlank(S[k])) ++k;
  long long v = 0;
  for (; k < S.size() && S[k] >= '0' && S[k] <= '9'; ++k) {
    v = v * 10 + (S[k] - '0');
    if (v > INT_MAX) return INT_MAX;
  }
  return v;
}

void CheckRenameClashes(const MoveCheckContext& c, std::vector<std::string>& out) {
  for (int i : c.OrderLines()) {
    if (c.Word(i, 1) != "T") continue;
    const std::string& from = c.Word(i, 2);
    const std::string& to = c.Word(i, 3);
    const bool fromFleet = c.FleetExists(from);
    if (fromFleet && c.FleetExists(to)) {
      out.push_back(Quoted(c.Line(i)));
      out.push_back("   Fleet name already in use.");
    } else if (!fromFleet && c.ShipTypeExists(to)) {
      out.push_back(Quoted(c.Line(i)) + "   Name of ship type already in use.");
    } else if (!fromFleet && c.IsProductionType(to)) {
      out.push_back(Quoted(c.Line(i)));
      out.push_back("   Ship name can not be the same as a product name.");
    }
  }
}

void CheckGroupOrders(const MoveCheckContext& c, std::vector<std::string>& out) {
  BookedShips booked;
  for (int i : c.OrderLines()) {
    const std::string& first = c.Word(i, 1);
    if (first == "E") CheckErase(c, i, out);
    else if (first == "M") CheckMapArea(c, i, out);
    else if (!first.empty() && std::strchr("BGIJLSUX", first[0])) CheckGroupOrder(c, i, booked, out);
  }
  // More ships taken from a group than it holds.
  for (const std::string& group : booked.Order()) {
    const long long n = booked.Of(group);
    const groupelement* g = FindOwnGroupByNumberText(c.Turn(), group);
    if (n >= 2 && g && static_cast<double>(n) > g->ships) out.push_back("Error: Not enough ships in group " + group);
  }
}

void CheckLoads(const MoveCheckContext& c, std::vector<std::string>& out) {
  TurnData& t = c.Turn();
  for (int i : c.OrderLines()) {
    if (c.Word(i, 1) != "L") continue;
    const std::string shown = c.DisplayText(i);
    const std::string& group = c.Word(i, 2);
    // "MAX" is the group an order above split off; the turn holds no cargo of it yet.
    if (UpperCase(group) == "MAX") continue;
    if (!IsIntegerText(group)) {
      out.push_back("Syntax error in line \"" + shown + "\"");
      continue;
    }
    const groupelement* g = FindOwnGroupByNumber(t, TextToInteger(group));
    if (!g) {
      out.push_back(Quoted(shown));
      out.push_back("   group id " + group + "does not exist!");
      continue;
    }
    const double capacity = GroupCargoCapacity(*g);
    if (capacity == g->quantity) {
      out.push_back(Quoted(shown));
      out.push_back(g->cargo == 0 ? "   Group contains no cargo ships." : "   Group is already fully loaded.");
      continue;
    }
    std::string count = c.Word(i, 4);
    if (count.empty()) count = std::to_string(TruncShips(g->ships));
    if (!IsIntegerText(count)) {
      out.push_back("Syntax error in line \"" + shown + "\"");
      continue;
    }
    const double expected =
        c.Arrival().ExpectedLoad(TextToInteger(group), TextToInteger(count), g->location, g->quantity, capacity, i);
    if (expected <= g->quantity) {
      out.push_back(Quoted(shown));
      out.push_back("   No cargo of that type at planet.");
    }
  }
}

}  // namespace om
