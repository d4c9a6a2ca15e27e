#include "MoveCheckerSemantics.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <optional>

#include "ArrivalTimes.h"
#include "OrderLanguage.h"
#include "TextRoutines.h"

namespace om {

namespace {

// A finding that quotes the line.
template <typename... Rest>
void Quoted(Findings& out, std::string_view line, const Rest&... rest) {
  out.Add("Error in line \"", line, "\":", rest...);
}

// What the server takes, but warns about.
template <typename Rest>
void Warned(Findings& out, std::string_view line, const Rest& rest) {
  out.Add("Warning in line \"", line, "\":", rest);
}

// A set of the letters A .. Z, one bit each.
constexpr uint32_t Letters(std::string_view letters) {
  uint32_t set = 0;
  for (char l : letters) set |= uint32_t{1} << (l - 'A');
  return set;
}

constexpr bool IsOneOf(char letter, uint32_t letters) {
  const auto k = static_cast<unsigned>(static_cast<unsigned char>(letter)) - 'A';
  return k < 26 && ((letters >> k) & 1) != 0;
}

long long TruncShips(double ships) {
  if (!(ships > 0)) return 0;
  if (ships >= 9.0e18) return LLONG_MAX / 2;
  return static_cast<long long>(std::trunc(ships));
}

// The ships that orders take from the own groups: how many per group word,
// in the order of their first booking. A word names one group, and a group
// may be named by several words ("12", "012"), each booked apart; a group's
// words are kept with the group. (A count, not one entry per ship: an order
// may name any number.)
class BookedShips {
 public:
  struct Booking {
    std::string_view group;
    int line;  // the first booking's, whose word 2 is the group word
    long long ships;
    int next;  // the booking of the group's next word, or -1
  };
  explicit BookedShips(size_t groups) : first_(groups, -1) {}
  // Ships taken by the order at this line from own group k, which its word 2 names.
  void Book(int k, std::string_view group, int line, long long ships) {
    int* at = &first_[static_cast<size_t>(k)];
    while (*at >= 0 && !NameIndex::SameText(booked_[static_cast<size_t>(*at)].group, group))
      at = &booked_[static_cast<size_t>(*at)].next;
    const int b = *at >= 0 ? *at : static_cast<int>(booked_.size());
    if (*at < 0) {
      *at = b;  // written before the list that at may point into grows
      booked_.push_back({group, line, 0, -1});
    }
    long long& n = booked_[static_cast<size_t>(b)].ships;
    n = (n > LLONG_MAX - ships) ? LLONG_MAX : n + ships;
  }
  long long Of(int k, std::string_view group) const {
    for (int at = first_[static_cast<size_t>(k)]; at >= 0; at = booked_[static_cast<size_t>(at)].next) {
      const Booking& b = booked_[static_cast<size_t>(at)];
      if (NameIndex::SameText(b.group, group)) return b.ships;
    }
    return 0;
  }
  // Each group word with its ships, in the order of first booking.
  const std::vector<Booking>& Booked() const { return booked_; }

 private:
  std::vector<int> first_;  // by own group: the booking of its first word, or -1
  std::vector<Booking> booked_;
};

// What the own planets build, as the production orders of the move change
// it line by line (a GalaxyNG server reads them in their order).
class Production {
 public:
  explicit Production(const MoveCheckContext& c) : c_(c), current_(c.Turn().Planets.size()) {
    const std::vector<planetelement>& planets = c.Turn().Planets;
    for (size_t k = 0; k < planets.size(); ++k) {
      if (planets[k].kind != KindOwn) continue;
      current_[k] = planets[k].producing;
      ++counts_[Slot(current_[k])];
    }
  }
  void Order(int i) {
    const planetelement* p = c_.PlanetNamed(i, 2);
    if (!p || p->kind != KindOwn || !c_.IsProductionType(c_.Word(i, 3))) return;
    const auto k = static_cast<size_t>(p - c_.Turn().Planets.data());
    --counts_[Slot(current_[k])];
    current_[k] = c_.Word(i, 3);
    ++counts_[Slot(current_[k])];
  }
  // Some own planet builds this ship type (the name in any letter case).
  bool Builds(std::string_view type) const {
    const uint32_t at = names_.Find(type);
    return at != NameIndex::None && counts_[at] > 0;
  }

 private:
  uint32_t Slot(std::string_view name) {
    const uint32_t at = names_.Add(name, static_cast<uint32_t>(counts_.size()));
    if (at == counts_.size()) counts_.push_back(0);
    return at;
  }
  const MoveCheckContext& c_;
  std::vector<std::string_view> current_;  // by planet; what it builds
  NameIndex names_{true};
  std::vector<int> counts_;
};

void CheckErase(const MoveCheckContext& c, int i, const Production* production, Findings& out) {
  // The game takes a ship type's name in any letter case.
  const std::string_view type = c.Word(i, 2);
  if (!c.ShipTypeExists(type)) return;
  TurnData& t = c.Turn();
  if (const racegroupselement* own = FindOwnGroups(t)) {
    for (const groupelement& g : own->groups) {
      if (EqualIgnoringCase(g.shipType, type)) {
        Quoted(out, c.Line(i), " Ships of this type still exist.");
        return;
      }
    }
  }
  bool produced = false;
  if (production) {
    produced = production->Builds(type);
  } else {
    for (const planetelement& p : t.Planets) produced |= p.kind == KindOwn && EqualIgnoringCase(p.producing, type);
  }
  if (produced) Quoted(out, c.Line(i), " Ships of this type are still being produced.");
}

// The corner may be any number, 0 and fractions too; the size must be at least 1.
void CheckMapArea(const MoveCheckContext& c, int i, Findings& out) {
  for (int n = 2; n <= 4; ++n)
    if (!IsNumberText(c.Word(i, n))) out.Add("Syntax error in line: ", c.Line(i));
  const std::string_view size = c.Word(i, 4);
  if (IsNumberText(size) && TextToNumber(size) < 1) Quoted(out, c.Line(i), " Values has to be at least 1.");
}

bool SamePlanet(const groupelement& a, const groupelement& b) {
  return a.location == b.location && a.distance == 0 && b.distance == 0;
}

// Letter: the first byte of the line's first word.
void CheckGroupOrder(const MoveCheckContext& c, int i, char letter, BookedShips& booked, Findings& out) {
  const std::string_view group = c.Word(i, 2);
  if (EqualIgnoringCase(group, "MAX")) return;

  // The ship count the order names.
  std::string_view count = IsOneOf(letter, Letters("BIJLS")) ? c.Word(i, 4) : c.Word(i, 3);
  if (letter == 'B' && c.Word(i, 4).empty()) count = IsIntegerText(c.Word(i, 3)) ? c.Word(i, 3) : std::string_view();
  if ((letter == 'L' || letter == 'U') && count.empty()) count = "0";

  switch (letter) {
    case 'U': {
      const groupelement* g = c.GroupOfLine(i);
      if (g && g->quantity == 0)
        out.Add("Error in unload command for group ", group, ": Group doesn't carry any cargo.");
      break;
    }
    case 'L': {
      const groupelement* g = c.GroupOfLine(i);
      if (!g) break;
      auto finding = [&](const auto& what) { out.Add("Error in load command for group ", group, what); };
      if (c.FullyLoaded(*g)) finding(": Group is already fully loaded.");
      if (!g->cargoType.empty() && !EqualIgnoringCase(g->cargoType, c.Word(i, 3)))
        finding(": Group is already carrying a different load.");
      if (c.AtOthersPlanet(*g)) finding(": Group is not at one of your planets.");
      break;
    }
    case 'S':
    case 'I': {
      // Intercepting is moving too.
      const std::string_view command = letter == 'S' ? "send" : "intercept";
      if (const groupelement* g = c.GroupOfLine(i); g || c.GroupWordIsNumber(i)) {
        if (g && g->drive == 0)
          out.Add("Error in ", command, " command for group ", group, ": Group can't move.");
      } else {
        const groupelement* first = c.FirstOfFleet(i, 2);
        if (first && first->drive == 0)
          out.Add("Error in ", command, " command for fleet ", group, ": Fleet can't move.");
      }
      break;
    }
    case 'J': {
      const groupelement* first = c.FirstOfFleet(i, 2);
      const groupelement* into = c.FirstOfFleet(i, 3);
      if (first && into) {
        if (!SamePlanet(*first, *into)) Quoted(out, c.Line(i), " Fleets are not at the same planet.");
      } else if (const groupelement* g = c.GroupOfLine(i); g && into) {
        if (!SamePlanet(*g, *into)) Quoted(out, c.Line(i), " Group not at the same planet than fleet.");
      }
      break;
    }
    default:
      break;
  }

  // The ships the order takes: without a count, all the group's ships that
  // earlier orders have not taken yet.
  const int k = c.GroupIndexOfLine(i);  // a group's number is a whole number
  long long ships = 0;
  if (!count.empty()) {
    ships = CountValue(count);
  } else if (k >= 0 || c.GroupWordIsNumber(i)) {
    // In GalaxyNG an order for the whole group leaves it whole (in a fleet,
    // or on its way), with its ships for the orders below; only scrapping
    // takes them.
    if (c.GalaxyNG() && letter != 'X') return;
    if (k >= 0) ships = TruncShips(c.GroupOfLine(i)->ships) - booked.Of(k, group);
  } else {
    if (!(IsOneOf(letter, Letters("SIJ")) && c.FleetExists(i, 2))) out.Add("Syntax error in line: ", c.Line(i));
    return;
  }
  // Only the ships of a group of the turn can run short.
  if (ships >= 1 && k >= 0) booked.Book(k, group, i, ships);
}

}  // namespace

long long CountValue(std::string_view S) {
  if (int32_t v = 0; ReadIntegerText(S, v)) return v;
  size_t k = 0;
  while (k < S.size() && IsBlank(S[k])) ++k;
  long long v = 0;
  for (; k < S.size() && S[k] >= '0' && S[k] <= '9'; ++k) {
    v = v * 10 + (S[k] - '0');
    if (v > INT_MAX) return INT_MAX;
  }
  return v;
}

void CheckRenameClashes(const MoveCheckContext& c, Findings& out) {
  for (int i : c.OrderLinesOf('T')) {
    const std::string_view to = c.Word(i, 3);
    if (c.GalaxyNG()) {
      // Fleets and ship types share their names: a new name of either kind
      // must be no name of the other.
      if (c.FleetExists(i, 3)) {
        Quoted(out, c.Line(i));
        out.Add("   Fleet name already in use.");
      } else if (c.ShipTypeExists(to)) {
        Quoted(out, c.Line(i), "   Name of ship type already in use.");
      }
      continue;
    }
    const bool fromFleet = c.FleetExists(i, 2);
    if (fromFleet && c.FleetExists(i, 3)) {
      Quoted(out, c.Line(i));
      out.Add("   Fleet name already in use.");
    } else if (!fromFleet && c.ShipTypeExists(to)) {
      Quoted(out, c.Line(i), "   Name of ship type already in use.");
    }
    // A new name may read like a product: the game checks products only
    // when a ship type is designed.
  }
}

void CheckGroupOrders(const MoveCheckContext& c, Findings& out) {
  BookedShips booked(c.OwnGroupCount());
  std::optional<Production> production;  // followed only for the erasures that ask what is built
  if (c.GalaxyNG() && !c.OrderLinesOf('E').empty()) production.emplace(c);
  for (int i : c.OrderLines()) {
    const char letter = c.Letter(i);
    if (production && letter == 'P') production->Order(i);
    if (letter == 'E') {
      CheckErase(c, i, production ? &*production : nullptr, out);
    } else if (letter == 'M') {
      CheckMapArea(c, i, out);
    } else {
      // A group order's first word may be longer than its letter.
      const std::string_view first = letter ? std::string_view() : c.Word(i, 1);
      const char command = letter ? letter : first.empty() ? 0 : first[0];
      if (IsOneOf(command, Letters("BGIJLSUX"))) CheckGroupOrder(c, i, command, booked, out);
    }
  }
  // More ships taken from a group than it holds.
  for (const BookedShips::Booking& b : booked.Booked()) {
    if (b.ships < 2) continue;
    const groupelement* g = c.GroupOfLine(b.line);
    if (g && static_cast<double>(b.ships) > g->ships) out.Add("Error: Not enough ships in group ", b.group);
  }
}

void CheckLoads(const MoveCheckContext& c, Findings& out) {
  for (int i : c.OrderLinesOf('L')) {
    const std::string_view group = c.Word(i, 2);
    // MAX: the group an earlier order of this move splits off.
    if (EqualIgnoringCase(group, "MAX")) continue;
    auto shown = [&]() -> decltype(auto) { return c.DisplayText(i); };  // made once a finding quotes the line
    int32_t number = 0;
    if (!ReadIntegerText(group, number)) {
      out.Add("Syntax error in line \"", shown(), "\"");
      continue;
    }
    const groupelement* g = c.GroupOfLine(i);
    if (!g) {
      Quoted(out, shown());
      out.Add("   group id ", group, "does not exist!");
      continue;
    }
    const double capacity = c.CargoCapacityOf(*g);
    if (c.FullyLoaded(*g)) {
      Quoted(out, shown());
      out.Add(g->cargo == 0 ? "   Group contains no cargo ships." : "   Group is already fully loaded.");
      continue;
    }
    // The ships that load: the count the order names, else the whole group.
    std::string_view count = c.Word(i, 4);
    if (EqualIgnoringCase(count, "AMOUNT")) count = {};
    // (A whole group of more ships than a count can name is read as a count
    // that is no number.)
    int32_t ships = 0;
    bool counted = false;
    if (count.empty()) {
      const long long whole = TruncShips(g->ships);
      counted = whole <= INT32_MAX;
      if (counted) ships = static_cast<int32_t>(whole);
    } else {
      counted = ReadIntegerText(count, ships);
    }
    if (!counted) {
      out.Add("Syntax error in line \"", shown(), "\"");
      continue;
    }
    if (ships < 1) continue;  // the count check says what is wrong
    const double expected = c.Arrival().ExpectedLoad(number, ships, g->location, g->quantity, capacity, i);
    // The expected load is what the ships take from the planet; cargo
    // already on board does not count.
    if (expected <= 0) {
      Quoted(out, shown());
      out.Add("   No cargo of that type at planet.");
    }
  }
}

void CheckCounts(const MoveCheckContext& c, Findings& out) {
  for (int i : c.OrderLines()) {
    const int n = c.CountWord(i);
    if (n == 0) continue;
    const std::string_view count = c.Word(i, n);
    if (count.empty()) continue;
    int32_t ships = 0;
    const bool integer = ReadIntegerText(count, ships);
    if (integer && ships >= 1) continue;
    // A load's count that is no number at all is the load pass's syntax error.
    if (c.Letter(i) == 'L' && !integer) continue;
    // A GalaxyNG server takes a break-off or unload of no ships, and does nothing.
    if (c.GalaxyNG() && (c.Letter(i) == 'B' || c.Letter(i) == 'U') && integer && ships == 0) {
      Warned(out, c.DisplayText(i), " A ship count of 0 does nothing.");
      continue;
    }
    Quoted(out, c.DisplayText(i), " The ship count must be a whole number of at least 1.");
  }
}

namespace {

void CheckOption(const MoveCheckContext& c, int i, Findings& out) {
  static const char* const kDropped[] = {"FLEETTABLES", "NAMECASE", "TWOCOL", "UNDERSCORES",
                                         "FORECAST",    "XCENTER",  "YCENTER"};
  static const char* const kKnown[] = {"AUTOUNLOAD",    "PRODTABLE",      "SORTGROUPS", "GPLUS",
                                       "MACHINEREPORT", "BATTLEPROTOCOL", "COMPRESS"};
  const std::string_view keyword = EqualIgnoringCase(c.Word(i, 2), "NO") ? c.Word(i, 3) : c.Word(i, 2);
  for (const char* dropped : kDropped) {
    if (EqualIgnoringCase(keyword, dropped)) {
      Quoted(out, c.DisplayText(i), " GalaxyNG does not have this option any more.");
      return;
    }
  }
  for (const char* known : kKnown)
    if (EqualIgnoringCase(keyword, known)) return;
  Quoted(out, c.DisplayText(i), " GalaxyNG does not know this option.");
}

// "D FLEET f" and "D t d a w s c".
void CheckCreation(const MoveCheckContext& c, int i, Findings& out) {
  auto shown = [&]() -> decltype(auto) { return c.DisplayText(i); };  // made once a finding quotes the line
  if (c.Word(i, 2) == "FLEET") {
    const std::string_view fleet = c.Word(i, 3);
    if (fleet.size() > MaxNameLength) Quoted(out, shown(), " Name is too long.");
    if (!fleet.empty() && fleet[0] >= '0' && fleet[0] <= '9')
      Quoted(out, shown(), " Fleet names cannot begin with a digit.");
    if (c.FleetExistsBefore(fleet, i)) Quoted(out, shown(), " Fleet name already in use.");
    else if (c.ShipTypeExistsBefore(fleet, i)) Quoted(out, shown(), " Name of ship type already in use.");
    return;
  }
  const std::string_view type = c.Word(i, 2);
  if (type.size() > MaxNameLength) Quoted(out, shown(), " Name is too long.");
  if (IsProductName(type)) Quoted(out, shown(), " Ship name can not be the same as a product name.");
  if (c.FleetExistsBefore(type, i)) Quoted(out, shown(), " Fleet name already in use.");
  double drive = 0, attacks = 0, weapons = 0, shields = 0, cargo = 0;
  double* values[] = {&drive, &attacks, &weapons, &shields, &cargo};
  for (int n = 0; n < 5; ++n) *values[n] = TextToNumber(c.Word(i, n + 3));
  if (drive == 0 && attacks == 0 && weapons == 0 && shields == 0 && cargo == 0)
    Quoted(out, shown(), " At least one component must be non-zero.");
  // Taken by the server with a warning.
  if (c.ShipTypeExistsBefore(type, i)) Warned(out, shown(), " Ship type name already in use.");
  if (attacks > 0 && weapons < 1) Warned(out, shown(), " Weapons should be at least 1 when the ship has attacks.");
}

// "G g": at an own planet, and below the race's technology somewhere.
void CheckUpgrade(const MoveCheckContext& c, int i, Findings& out) {
  const groupelement* g = c.OwnGroupAt(i);
  if (!g || c.GroupInHyperspace(i)) return;
  const planetelement* p = c.LocationOf(*g);
  if (!p) return;
  const std::string group = std::to_string(static_cast<long long>(std::trunc(g->number)));
  if (p->kind != KindOwn) {
    out.Add("Error in upgrade command for group ", group, ": Group is not at one of your planets.");
    return;
  }
  const raceelement* race = c.OwnRace();
  if (!race) return;
  // Levels as the report prints them, with two decimals.
  auto below = [](double part, double level, double current) {
    return part > 0 && std::llround(level * 100) < std::llround(current * 100);
  };
  if (!below(g->drive, g->driveTech, race->driveTech) && !below(g->weapons, g->weaponsTech, race->weaponsTech) &&
      !below(g->shields, g->shieldsTech, race->shieldsTech) && !below(g->cargo, g->cargoTech, race->cargoTech))
    out.Add("Warning in upgrade command for group ", group, ": Group is already at current tech levels.");
}

// "L g c [n] AMOUNT m": the ships take m each from the planet's stock.
void CheckLoadAmount(const MoveCheckContext& c, int i, Findings& out) {
  const int keyword = EqualIgnoringCase(c.Word(i, 4), "AMOUNT") ? 4 : EqualIgnoringCase(c.Word(i, 5), "AMOUNT") ? 5 : 0;
  if (keyword == 0) return;
  const groupelement* g = c.OwnGroupAt(i);
  double amount = 0;
  if (!g || g->distance > 0 || !ReadNumberText(c.Word(i, keyword + 1), amount)) return;
  const planetelement* p = c.LocationOf(*g);
  const std::string_view cargo = c.Word(i, 3);
  if (!p || p->kind != KindOwn || !IsCargoType(cargo)) return;
  double ships = std::trunc(g->ships);
  if (keyword == 5 && IsIntegerText(c.Word(i, 4))) ships = std::min<double>(ships, TextToInteger(c.Word(i, 4)));
  // Stocks as the report prints them, with two decimals.
  if (std::llround(ships * amount * 100) > std::llround(PlanetStock(*p, cargo) * 100)) {
    Quoted(out, c.DisplayText(i));
    out.Add("   Not enough cargo of that type at planet for this amount.");
  }
}

}  // namespace

void CheckServerRefusals(const MoveCheckContext& c, Findings& out) {
  if (!c.GalaxyNG()) return;
  for (int i : c.OrderLines()) {
    auto shown = [&]() -> decltype(auto) { return c.DisplayText(i); };
    switch (c.Letter(i)) {
      case 'O':
        CheckOption(c, i, out);
        break;
      case 'Y':
        if (c.WordCount(i) == 1) Quoted(out, shown(), " GalaxyNG cannot delete a password, it needs a new one.");
        break;
      case 'Z':
        if (c.WordCount(i) == 1) Quoted(out, shown(), " No new address given.");
        break;
      case 'Q':
        if (!EqualIgnoringCase(c.Turn().OwnRaceName, c.Word(i, 2)))
          Quoted(out, shown(), " To quit, the order must name your own race.");
        break;
      case 'D':
        CheckCreation(c, i, out);
        break;
      case 'C':
      case 'N':
      case 'T': {
        const std::string_view name = c.Word(i, c.Letter(i) == 'C' ? 2 : 3);
        if (name.size() > MaxNameLength) Quoted(out, shown(), " Name is too long.");
        if (c.Letter(i) == 'N' && c.PlanetNamed(name)) Quoted(out, shown(), " Planet name already in use.");
        break;
      }
      case 'H':
        // Recalled ships turn back: ships that only leave this turn cannot.
        if (c.SentBefore(i))
          Quoted(out, shown(), " Ships sent off this turn cannot be recalled before they are on their way.");
        break;
      case 'G':
        CheckUpgrade(c, i, out);
        break;
      case 'L':
        CheckLoadAmount(c, i, out);
        break;
      case 'K':
        Warned(out, shown(), " GalaxyNG has no such order; the server passes over this line.");
        break;
      default:
        break;
    }
  }
}

}  // namespace om
