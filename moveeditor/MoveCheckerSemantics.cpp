#include "MoveCheckerSemantics.h"

#include <climits>
#include <cmath>
#include <cstring>

#include "ArrivalTimes.h"
#include "OrderLanguage.h"
#include "ShipFormulas.h"
#include "TextRoutines.h"

namespace om {

namespace {

std::string Quoted(std::string_view line, std::string_view rest = {}) {
  return Joined({"Error in line \"", line, "\":", rest});
}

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
  void Book(std::string_view group, long long ships) {
    const uint32_t at = index_.Add(group, static_cast<uint32_t>(booked_.size()));
    if (at == booked_.size()) booked_.emplace_back(group, 0);
    long long& n = booked_[at].second;
    n = (n > LLONG_MAX - ships) ? LLONG_MAX : n + ships;
  }
  long long Of(std::string_view group) const {
    const uint32_t at = index_.Find(group);
    return at == NameIndex::None ? 0 : booked_[at].second;
  }
  // Each group word with its ships, in the order of first booking.
  const std::vector<std::pair<std::string_view, long long>>& Booked() const { return booked_; }

 private:
  NameIndex index_;
  std::vector<std::pair<std::string_view, long long>> booked_;
};

void CheckErase(const MoveCheckContext& c, int i, std::vector<std::string>& out) {
  // The game takes a ship type's name in any letter case.
  const std::string_view type = c.Word(i, 2);
  if (!c.ShipTypeExists(type)) return;
  TurnData& t = c.Turn();
  if (const racegroupselement* own = FindOwnGroups(t)) {
    for (const groupelement& g : own->groups) {
      if (SameName(g.shipType, type, true)) {
        out.push_back(Quoted(c.Line(i), " Ships of this type still exist."));
        return;
      }
    }
  }
  for (const planetelement& p : t.Planets) {
    if (p.kind == KindOwn && SameName(p.producing, type, true)) {
      out.push_back(Quoted(c.Line(i), " Ships of this type are still being produced."));
      return;
    }
  }
}

// The corner may be any number, 0 and fractions too; the size must be at least 1.
void CheckMapArea(const MoveCheckContext& c, int i, std::vector<std::string>& out) {
  for (int n = 2; n <= 4; ++n)
    if (!IsNumberText(c.Word(i, n))) out.push_back(Joined({"Syntax error in line: ", c.Line(i)}));
  const std::string_view size = c.Word(i, 4);
  if (IsNumberText(size) && TextToNumber(size) < 1) out.push_back(Quoted(c.Line(i), " Values has to be at least 1."));
}

// The report shows cargo with two decimals: a group is full when its
// capacity and its load read the same there.
bool FullyLoaded(const groupelement& g) {
  return std::llround(GroupCargoCapacity(g) * 100) == std::llround(g.quantity * 100);
}

bool SamePlanet(const groupelement& a, const groupelement& b) {
  return a.location == b.location && a.distance == 0 && b.distance == 0;
}

void CheckGroupOrder(const MoveCheckContext& c, int i, BookedShips& booked, std::vector<std::string>& out) {
  const char letter = c.Word(i, 1)[0];
  const std::string_view group = c.Word(i, 2);
  if (EqualIgnoringCase(group, "MAX")) return;

  // The ship count the order names.
  std::string_view count = std::strchr("BIJLS", letter) ? c.Word(i, 4) : c.Word(i, 3);
  if (letter == 'B' && c.Word(i, 4).empty()) count = IsIntegerText(c.Word(i, 3)) ? c.Word(i, 3) : std::string_view();
  if ((letter == 'L' || letter == 'U') && count.empty()) count = "0";

  switch (letter) {
    case 'U': {
      const groupelement* g = c.OwnGroup(group);
      if (g && g->quantity == 0)
        out.push_back(Joined({"Error in unload command for group ", group, ": Group doesn't carry any cargo."}));
      break;
    }
    case 'L': {
      const groupelement* g = c.OwnGroup(group);
      if (!g) break;
      auto finding = [&](std::string_view what) { return Joined({"Error in load command for group ", group, what}); };
      if (FullyLoaded(*g)) out.push_back(finding(": Group is already fully loaded."));
      if (!g->cargoType.empty() && !EqualIgnoringCase(g->cargoType, c.Word(i, 3)))
        out.push_back(finding(": Group is already carrying a different load."));
      const planetelement* p = c.PlanetNamed(g->location);
      if (p && p->kind != KindOwn) out.push_back(finding(": Group is not at one of your planets."));
      break;
    }
    case 'S':
    case 'I': {
      // Intercepting is moving too.
      const std::string_view command = letter == 'S' ? "send" : "intercept";
      if (IsIntegerText(group)) {
        const groupelement* g = c.OwnGroup(group);
        if (g && g->drive == 0)
          out.push_back(Joined({"Error in ", command, " command for group ", group, ": Group can't move."}));
      } else {
        const groupelement* g = c.FirstOfFleet(group);
        if (g && g->drive == 0)
          out.push_back(Joined({"Error in ", command, " command for fleet ", group, ": Fleet can't move."}));
      }
      break;
    }
    case 'J': {
      const groupelement* first = c.FirstOfFleet(group);
      const groupelement* into = c.FirstOfFleet(c.Word(i, 3));
      if (first && into) {
        if (!SamePlanet(*first, *into)) out.push_back(Quoted(c.Line(i), " Fleets are not at the same planet."));
      } else if (const groupelement* g = c.OwnGroup(group); g && into) {
        if (!SamePlanet(*g, *into)) out.push_back(Quoted(c.Line(i), " Group not at the same planet than fleet."));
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
      const groupelement* g = c.OwnGroup(group);
      ships = g ? TruncShips(g->ships) - booked.Of(group) : 0;
    } else {
      if (!(std::strchr("SIJ", letter) && c.FleetExists(group))) out.push_back(Joined({"Syntax error in line: ", c.Line(i)}));
      return;
    }
  }
  if (ships >= 1) booked.Book(group, ships);
}

}  // namespace

long long CountValue(std::string_view S) {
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
    if (c.Letter(i) != 'T') continue;
    const std::string_view from = c.Word(i, 2);
    const std::string_view to = c.Word(i, 3);
    const bool fromFleet = c.FleetExists(from);
    if (fromFleet && c.FleetExists(to)) {
      out.push_back(Quoted(c.Line(i)));
      out.push_back("   Fleet name already in use.");
    } else if (!fromFleet && c.ShipTypeExists(to)) {
      out.push_back(Quoted(c.Line(i), "   Name of ship type already in use."));
    }
    // A new name may read like a product: the game checks products only
    // when a ship type is designed.
  }
}

void CheckGroupOrders(const MoveCheckContext& c, std::vector<std::string>& out) {
  BookedShips booked;
  for (int i : c.OrderLines()) {
    const std::string_view first = c.Word(i, 1);
    if (c.Letter(i) == 'E') CheckErase(c, i, out);
    else if (c.Letter(i) == 'M') CheckMapArea(c, i, out);
    else if (!first.empty() && std::strchr("BGIJLSUX", first[0])) CheckGroupOrder(c, i, booked, out);
  }
  // More ships taken from a group than it holds.
  for (const auto& [group, n] : booked.Booked()) {
    const groupelement* g = c.OwnGroup(group);
    if (n >= 2 && g && static_cast<double>(n) > g->ships)
      out.push_back(Joined({"Error: Not enough ships in group ", group}));
  }
}

void CheckLoads(const MoveCheckContext& c, std::vector<std::string>& out) {
  for (int i : c.OrderLines()) {
    if (c.Letter(i) != 'L') continue;
    const std::string_view group = c.Word(i, 2);
    // MAX: the group an earlier order of this move splits off.
    if (EqualIgnoringCase(group, "MAX")) continue;
    const std::string shown = c.DisplayText(i);
    if (!IsIntegerText(group)) {
      out.push_back(Joined({"Syntax error in line \"", shown, "\""}));
      continue;
    }
    const groupelement* g = c.OwnGroup(group);
    if (!g) {
      out.push_back(Quoted(shown));
      out.push_back(Joined({"   group id ", group, "does not exist!"}));
      continue;
    }
    const double capacity = GroupCargoCapacity(*g);
    if (FullyLoaded(*g)) {
      out.push_back(Quoted(shown));
      out.push_back(g->cargo == 0 ? "   Group contains no cargo ships." : "   Group is already fully loaded.");
      continue;
    }
    std::string count(c.Word(i, 4));
    if (EqualIgnoringCase(count, "AMOUNT")) count.clear();
    if (count.empty()) count = std::to_string(TruncShips(g->ships));
    if (!IsIntegerText(count)) {
      out.push_back(Joined({"Syntax error in line \"", shown, "\""}));
      continue;
    }
    if (TextToInteger(count) < 1) continue;  // the count check says what is wrong
    const double expected =
        c.Arrival().ExpectedLoad(TextToInteger(group), TextToInteger(count), g->location, g->quantity, capacity, i);
    // The expected load is what the ships take from the planet; cargo
    // already on board does not count.
    if (expected <= 0) {
      out.push_back(Quoted(shown));
      out.push_back("   No cargo of that type at planet.");
    }
  }
}

// The word of an order that holds its ship count, or 0 when it takes none.
int CountWord(const MoveCheckContext& c, int i) {
  switch (c.Letter(i)) {
    case 'G':
    case 'U':
    case 'X':
      return 3;
    case 'I':
    case 'J':
    case 'S':
      return 4;
    case 'L':
      // "L g c [n] AMOUNT m": the count stands before the keyword.
      return EqualIgnoringCase(c.Word(i, 4), "AMOUNT") ? 0 : 4;
    case 'B':
      // "B g n", or "B g FLEET", "B g f [n]" with the count after the fleet.
      return IsIntegerText(c.Word(i, 3)) ? 3 : 4;
    default:
      return 0;
  }
}

void CheckCounts(const MoveCheckContext& c, std::vector<std::string>& out) {
  for (int i : c.OrderLines()) {
    const int n = CountWord(c, i);
    if (n == 0) continue;
    const std::string_view count = c.Word(i, n);
    if (count.empty() || (IsIntegerText(count) && TextToInteger(count) >= 1)) continue;
    // A load's count that is no number at all is the load pass's syntax error.
    if (c.Letter(i) == 'L' && !IsIntegerText(count)) continue;
    out.push_back(Quoted(c.DisplayText(i), " The ship count must be a whole number of at least 1."));
  }
}

void CheckServerRefusals(const MoveCheckContext& c, std::vector<std::string>& out) {
  if (!c.GalaxyNG()) return;
  static const char* const kRefusedOptions[] = {"FLEETTABLES", "NAMECASE", "TWOCOL",  "UNDERSCORES",
                                                 "FORECAST",    "XCENTER",  "YCENTER"};
  for (int i : c.OrderLines()) {
    if (c.Letter(i) == 'O') {
      const std::string_view keyword = EqualIgnoringCase(c.Word(i, 2), "NO") ? c.Word(i, 3) : c.Word(i, 2);
      for (const char* refused : kRefusedOptions)
        if (EqualIgnoringCase(keyword, refused))
          out.push_back(Quoted(c.DisplayText(i), " GalaxyNG does not have this option any more."));
    } else if (c.Letter(i) == 'Y' && c.WordCount(i) == 1) {
      out.push_back(Quoted(c.DisplayText(i), " GalaxyNG cannot delete a password, it needs a new one."));
    }
  }
}

}  // namespace om
