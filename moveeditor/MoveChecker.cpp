#include "MoveChecker.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <optional>
#include <utility>

#include "MoveCheckerFindings.h"
#include "MoveCheckerOrderEnds.h"
#include "MoveCheckerSemantics.h"
#include "OrderLanguage.h"
#include "ShipFormulas.h"
#include "TextRoutines.h"

namespace om {

namespace {

// ---------------------------------------------------------------- argument rules

// The tests on the words of a line, chosen by its first byte. Each failed
// test gives a finding, in the order below.
class ArgumentRules {
 public:
  ArgumentRules(const MoveCheckContext& c, int i, Findings& out) : c_(c), i_(i), out_(out) {}

  void Check(char letter) {
    // A GalaxyNG server erases no fleet in hyperspace, gives the address of
    // a race it knows, reads H as the recall of a group or fleet, has no K,
    // no route cargo ALL, and wants a route's destination to be a planet.
    const bool ng = c_.GalaxyNG();
    switch (letter) {
      case 'A':
      case 'W':
        Race(2);
        break;
      case 'F':
        if (ng) Race(2);
        break;
      case 'H':
        if (ng) GroupOrFleet();
        else Race(2);
        break;
      case 'B': {
        Group();
        // Ships break off a group in hyperspace too; only leaving a fleet waits.
        const bool counted = IsIntegerText(Word(3));
        if (!counted) GroupInHyperspace();
        if (!counted && !c_.IsShipCountOrFleet(Word(3))) Error("Fleet does not exists.");
        break;
      }
      case 'E':
        if (!c_.FleetOrShipTypeExists(i_, 2)) Error("Fleet/shiptype does not exists.");
        if (ng) FleetInHyperspace(2);
        break;
      case 'T':
        if (!c_.FleetOrShipTypeExists(i_, 2)) Error("Fleet/shiptype does not exists.");
        break;
      case 'G':
      case 'U':
      case 'X':
        Group();
        GroupInHyperspace();
        break;
      case 'I':
      case 'S':
        GroupOrFleet();
        Planet(3);
        GroupOrFleetInHyperspace();
        break;
      case 'J':
        GroupOrFleet();
        if (!c_.FleetExists(i_, 3)) Error("Fleet does not exists.");
        FleetInHyperspace(3);
        GroupOrFleetInHyperspace();
        break;
      case 'K':
        if (!ng) Planet(2);
        break;
      case 'L':
        Group();
        if (!IsCargoType(Word(3))) Error("Cargo type does not exists.");
        GroupInHyperspace();
        break;
      case 'N':
        OwnPlanet();
        break;
      case 'P':
        OwnPlanet();
        if (!c_.IsProductionType(Word(3))) Error("Production type does not exists.");
        break;
      case 'R':
        OwnPlanet();
        if (!c_.IsRouteCargoType(Word(3))) Error("Cargo type does not exists.");
        if (ng && !Word(4).empty() && !c_.PlanetExists(Word(4))) Error("Planet does not exists.");
        break;
      case 'V':
        Planet(2);
        break;
      default:
        break;
    }
  }

 private:
  std::string_view Word(int n) const { return c_.Word(i_, n); }
  template <size_t N>
  void Error(const char (&message)[N]) {
    out_.Add("Error in line \"", c_.DisplayText(i_), "\": ", message);
  }
  void Race(int n) {
    if (!c_.RaceExists(Word(n))) Error("Race does not exists.");
  }
  void Planet(int n) {
    if (!c_.PlanetExists(i_, n)) Error("Planet does not exists.");
  }
  void OwnPlanet() {
    if (!c_.IsOwnPlanet(i_, 2)) Error("You don't own that planet.");
  }
  // The tests on groups take the group of word 2.
  void Group() {
    if (!c_.IsGroupNumberOrMax(i_)) Error("Group ID does not exists.");
  }
  void GroupOrFleet() {
    if (!c_.GroupOrFleetExists(i_)) Error("Group/fleet does not exists.");
  }
  void GroupInHyperspace() {
    if (c_.GroupInHyperspace(i_)) Error("Group is in hyperspace.");
  }
  void FleetInHyperspace(int n) {
    if (c_.FleetInHyperspace(i_, n)) Error("Fleet is in hyperspace.");
  }
  void GroupOrFleetInHyperspace() {
    if (c_.GroupOrFleetInHyperspace(i_)) Error("Group/fleet is in hyperspace.");
  }

  const MoveCheckContext& c_;
  const int i_;
  Findings& out_;
};

void CheckHeader(const MoveCheckContext& c, Findings& out) {
  bool ok = c.Count() > 0 && EqualIgnoringCase(c.Word(0, 1), "#GALAXY") &&
            EqualIgnoringCase(c.Turn().OwnRaceName, c.Word(0, 3));
  if (!ok) {
    out.Add("Syntax error in first line of move.");
    return;
  }
  // GalaxyNG: after the password may stand the turn the orders are for
  // (a later one to send them ahead), then "FinalOrders".
  const std::string_view turn = c.Word(0, 5);
  if (!c.GalaxyNG() || turn.empty() || EqualIgnoringCase(turn, "FinalOrders")) return;
  if (!IsIntegerText(turn))
    out.Add("Syntax error in first line of move: \"", turn, "\" is no turn number.");
  else if (TextToInteger(turn) <= c.Turn().CurrentTurn)
    out.Add("Error in first line of move: turn ", turn, " has already run.");
}

void CheckArguments(const MoveCheckContext& c, Findings& out) {
  for (int i : c.OrderLines()) {
    const std::string_view line = c.Line(i);
    if (line.empty()) continue;
    if (line[0] == '@') {
      for (int n = 2; n <= c.WordCount(i); ++n) {
        if (!c.RaceExists(c.Word(i, n))) {
          out.Add("Error in line \"", line, "\": Race does not exists.");
          break;
        }
      }
      continue;
    }
    ArgumentRules(c, i, out).Check(line[0]);
  }
}

// ---------------------------------------------------------------- duplicates

// The key lists of the repeat checks, one list at a time. The key texts of
// all lists share one index (a group's number stands in loads, sends and
// joins alike), built up once per check, and the lists share their buffers.
class RepeatCounter {
 public:
  explicit RepeatCounter(size_t keys) {
    // Most keys repeat texts of others (the same groups, planets and fleets
    // stand in many orders): the index starts small and grows if it must.
    texts_.Reserve(keys / 4);
    keys_.reserve(keys);
    byText_.reserve(keys);
  }

  // The next list: word keyWord of the order lines with this command that
  // meet the condition.
  template <typename Condition>
  const std::vector<std::string_view>& Gather(const MoveCheckContext& c, char letter, int keyWord, Condition cond) {
    keys_.clear();
    for (int i : c.OrderLinesOf(letter))
      if (cond(i)) keys_.push_back(c.Word(i, keyWord));
    return keys_;
  }
  // The next list, to be gathered by the caller.
  std::vector<std::string_view>& NewList() {
    keys_.clear();
    return keys_;
  }
  const std::vector<std::string_view>& Keys() const { return keys_; }

  // For each key of the list, how often it stands from its own place to the end.
  const std::vector<int>& CountsFromHere() {
    for (uint32_t f : marked_) reported_[f] = 0;  // the list before's
    marked_.clear();
    ids_.resize(keys_.size());
    for (size_t k = 0; k < keys_.size(); ++k) {
      ids_[k] = texts_.Add(keys_[k], static_cast<uint32_t>(byText_.size()));
      if (ids_[k] == byText_.size()) byText_.push_back(Text{});
    }
    counts_.resize(keys_.size());
    for (size_t k = keys_.size(); k-- > 0;) counts_[k] = ++byText_[ids_[k]].seen;
    for (uint32_t id : ids_) byText_[id].seen = 0;  // for the next list
    return counts_;
  }

  // Key k of the list has been reported for the list, in any letter case.
  bool Reported(size_t k) { return !marked_.empty() && reported_[Folded(k)] != 0; }
  void MarkReported(size_t k) {
    const uint32_t f = Folded(k);
    reported_[f] = 1;
    marked_.push_back(f);
  }

 private:
  // The number of key k's text with its letter case ignored, taken once per text.
  uint32_t Folded(size_t k) {
    uint32_t& f = byText_[ids_[k]].folded;
    if (f == NameIndex::None) {
      f = foldedTexts_.Add(keys_[k], static_cast<uint32_t>(reported_.size()));
      if (f == reported_.size()) reported_.push_back(0);
    }
    return f;
  }

  NameIndex texts_;             // every key text met so far, to its number
  struct Text {
    int seen = 0;                        // while a list is counted
    uint32_t folded = NameIndex::None;  // its number ignoring case, once asked for
  };
  std::vector<Text> byText_;  // by text number
  NameIndex foldedTexts_{true};
  std::vector<char> reported_;    // by number ignoring case: reported for this list
  std::vector<uint32_t> marked_;  // the reported ones, to clear for the next list
  std::vector<std::string_view> keys_;
  std::vector<uint32_t> ids_;   // by key of the list: its text's number
  std::vector<int> counts_;
};

bool Always(int) { return true; }

void AddRepeat(Findings& out, int count, std::string_view text, std::string_view key) {
  char digits[12];
  const char* const end = std::to_chars(digits, digits + sizeof digits, count).ptr;
  out.Add("Error: ", std::string_view(digits, static_cast<size_t>(end - digits)), text, key);
}

// Every key of the list found more than once, once with its count. A key's
// copies in any letter case are not examined again. The message text may
// depend on the key.
template <typename Message>
void ReportRepeats(RepeatCounter& list, Message message, Findings& out) {
  const std::vector<int>& counts = list.CountsFromHere();
  const std::vector<std::string_view>& keys = list.Keys();
  // A key is passed over when an earlier key in any letter case was found
  // more than once (reported, or passed over for one reported before it).
  for (size_t k = 0; k < keys.size(); ++k) {
    if (list.Reported(k) || counts[k] < 2) continue;
    AddRepeat(out, counts[k], message(keys[k]), keys[k]);
    list.MarkReported(k);
  }
}

auto Fixed(const char* text) {
  return [text](std::string_view) { return std::string_view(text); };
}

auto ByKind(const char* integerText, const char* otherText) {
  return [=](std::string_view key) { return std::string_view(IsIntegerText(key) ? integerText : otherText); };
}

void CheckDuplicatesBeforeRenames(const MoveCheckContext& c, RepeatCounter& lists, Findings& out) {
  auto report = [&](char letter, int keyWord, auto cond, auto message) {
    lists.Gather(c, letter, keyWord, cond);
    ReportRepeats(lists, message, out);
  };
  report('P', 2, Always, Fixed(" \"set production\" commands found for planet "));
  report('N', 2, Always, Fixed(" \"rename planet\" commands found for planet "));
  report('N', 3, Always, Fixed(" \"rename planet\" commands found, which renames to "));
  report('K', 2, Always, Fixed(" \"change status of planet\" commands found for planet "));
  // The lines of both commands, in their order.
  std::vector<std::string_view>& peaceWar = lists.NewList();
  const std::span<const int> peace = c.OrderLinesOf('A'), war = c.OrderLinesOf('W');
  for (size_t a = 0, w = 0; a < peace.size() || w < war.size();) {
    const bool fromPeace = w == war.size() || (a < peace.size() && peace[a] < war[w]);
    peaceWar.push_back(c.Word(fromPeace ? peace[a++] : war[w++], 2));
  }
  ReportRepeats(lists, Fixed(" \"declare peace/war\" commands found for race "), out);
  auto noWord4 = [&](int i) { return c.WordCount(i) < 4; };
  report('I', 2, noWord4,
         ByKind(" \"intercept\" commands found for all ships of group ", " \"intercept\" commands found for fleet "));
  report('J', 2, noWord4,
         ByKind(" \"add group\" commands found for all ships of group ", " \"merge fleet\" commands found for fleet "));
  auto wholeGroup = [&](int i) { return c.WordCount(i) == 3 && !EqualIgnoringCase(c.Word(i, 2), "MAX"); };
  report('L', 2, wholeGroup, Fixed(" \"load\" commands found for all ships of group "));
  report('T', 2, Always, Fixed(" \"new name\" commands found for fleet or shiptype "));
  report('T', 3, Always, Fixed(" \"new name\" commands found, which renames to fleet or shiptype "));
}

void CheckDuplicatesAfterRenames(const MoveCheckContext& c, RepeatCounter& lists, Findings& out) {
  auto wholeGroup = [&](int i) { return c.WordCount(i) == 3 && !EqualIgnoringCase(c.Word(i, 2), "MAX"); };
  lists.Gather(c, 'S', 2, wholeGroup);
  ReportRepeats(lists,
                ByKind(" \"send\" commands found for all ships of group ",
                       " \"send\" commands found for all ships of fleet "),
                out);
  // Unloads: each key against the keys after it, nothing removed.
  const std::vector<std::string_view>& keys = lists.Gather(c, 'U', 2, [&](int i) { return c.WordCount(i) == 2; });
  const std::vector<int>& counts = lists.CountsFromHere();
  for (size_t k = 0; k < keys.size(); ++k)
    if (counts[k] >= 2) AddRepeat(out, counts[k], " \"unload\" commands found for all ships of group ", keys[k]);
}

}  // namespace

// ---------------------------------------------------------------- context

MoveCheckContext::MoveCheckContext(TurnData& t, const std::vector<std::string>& RawLines, bool NaturalDisplay,
                                   const std::vector<std::string>* Shown)
    : MoveCheckContext(t, LineText(RawLines), NaturalDisplay, Shown) {}

MoveCheckContext::MoveCheckContext(TurnData& t, const Move& Raw, bool NaturalDisplay)
    : MoveCheckContext(t, LineText(Raw.lines), NaturalDisplay, nullptr) {}

MoveCheckContext::MoveCheckContext(TurnData& t, LineText RawLines, bool NaturalDisplay,
                                   const std::vector<std::string>* Shown)
    : t_(t),
      naturalDisplay_(NaturalDisplay),
      shownLines_(NaturalDisplay ? Shown : nullptr),
      ng_(IsGalaxyNG(t)),
      arrival_(t, std::move(RawLines)),
      words_(arrival_.Words()),
      turn_(arrival_.Lookups()) {
  const int count = Count(), last = count - 1;
  if (naturalDisplay_ && !shownLines_) shown_.resize(static_cast<size_t>(count));
  // The order lines (a message block's text and closing lines are none) and
  // how many of them each command letter has.
  auto isCommand = [](char letter) { return letter >= 'A' && letter <= 'Z'; };
  letters_.resize(static_cast<size_t>(count));
  orderLines_.reserve(static_cast<size_t>(std::max(last, 0)));
  for (int i = 0; i < count; ++i) {
    const std::string_view first = Word(i, 1);
    const char letter = first.size() == 1 ? first[0] : 0;
    letters_[static_cast<size_t>(i)] = letter;
    if (i < 1 || i >= last || (words_.InMessage(i) && !words_.OpensMessage(i))) continue;
    orderLines_.push_back(i);
    if (isCommand(letter)) ++letterStart_[static_cast<size_t>(letter - 'A') + 1];
  }
  for (size_t k = 1; k < letterStart_.size(); ++k) letterStart_[k] += letterStart_[k - 1];
  byLetter_.resize(letterStart_.back());
  std::array<uint32_t, 27> next = letterStart_;
  for (int i : orderLines_)
    if (isCommand(Letter(i))) byLetter_[next[static_cast<size_t>(Letter(i) - 'A')]++] = i;
  for (int i : OrderLinesOf('D')) {
    if (Word(i, 2) == "FLEET") moveFleets_.Add(Word(i, 3), static_cast<uint32_t>(i));
    else moveTypes_.Add(Word(i, 2), static_cast<uint32_t>(i));
  }
  own_ = turn_.OwnGroups(t);
  lineGroups_.assign(static_cast<size_t>(count), kGroupNotLookedUp);
  // Every send and intercept has its target looked up: in one run, before
  // the passes that ask for them, the look-ups do not wait on each other.
  for (char letter : {'S', 'I'})
    for (int i : OrderLinesOf(letter)) LookUpPlanet(i, 3);
  if (ng_) FollowMovements();
}

uint32_t MoveCheckContext::FleetSlot(std::string_view fleet) {
  const uint32_t at = fleetSlots_.Add(fleet, static_cast<uint32_t>(fleetMoves_.size()));
  if (at == fleetMoves_.size()) fleetMoves_.emplace_back();
  return at;
}

// The orders in their order, as the server carries them out while it reads
// them: a send puts a group or fleet into hyperspace for the lines below it,
// a group that joins a fleet flies with it, and an order that names a ship
// count may split a new group off, after which MAX is no group of the turn.
void MoveCheckContext::FollowMovements() {
  const size_t groups = own_ ? own_->groups.size() : 0;
  fleetSlots_.Reserve(t_.Fleets.size());  // the own fleets, and a few the move creates
  fleetMoves_.reserve(t_.Fleets.size());
  groupSentAt_.assign(groups, kNever);
  groupAwayFrom_.resize(groups);
  groupFleet_.assign(groups, NameIndex::None);
  for (size_t k = 0; k < groups; ++k) {
    groupAwayFrom_[k] = own_->groups[k].distance > 0 ? -1 : kNever;
    const std::string& fleet = own_->groups[k].fleet;
    if (fleet.empty()) continue;
    groupFleet_[k] = FleetSlot(fleet);
    FleetMoves& f = fleetMoves_[groupFleet_[k]];
    f.members.push_back(static_cast<uint32_t>(k));
    if (f.first == NameIndex::None) f.first = static_cast<uint32_t>(k);
  }
  // MAX is the turn's highest group up to the first line that names a ship
  // count (only the group orders have a count word).
  for (char letter : {'B', 'G', 'I', 'J', 'L', 'S', 'U', 'X'}) {
    for (int i : OrderLinesOf(letter)) {
      if (i >= maxKnownTo_) break;
      if (!Word(i, CountWord(i)).empty()) maxKnownTo_ = i;
    }
  }
  for (int i : orderLines_) {
    const char letter = Letter(i);
    // Only sends, and joins and breaks without a count, move groups or fleets.
    if (letter != 'S' && letter != 'J' && letter != 'B') continue;
    const std::string_view count = Word(i, CountWord(i));  // "" for none (word 0)
    if (letter != 'S' && !count.empty()) continue;
    const std::string_view object = Word(i, 2);
    const bool isGroup = GroupWordIsNumber(i) || IsMax(object);
    const int k = isGroup ? OwnGroupIndexAt(i) : -1;
    const groupelement* g = k >= 0 ? &own_->groups[static_cast<size_t>(k)] : nullptr;
    if (letter == 'S') {
      if (!PlanetExists(i, 3)) continue;
      const planetelement* to = PlanetNamed(i, 3);
      // A group or fleet sent to the planet it orbits stays.
      auto orbits = [&](const groupelement& at) { return to && to == LocationOf(at); };
      if (isGroup) {
        // A count below 1 sends the whole group; a group in a fleet flies with
        // its fleet.
        const bool whole = count.empty() || (IsIntegerText(count) && TextToInteger(count) < 1);
        if (!g || !whole || groupAwayFrom_[static_cast<size_t>(k)] < i || g->drive == 0 ||
            groupFleet_[static_cast<size_t>(k)] != NameIndex::None || orbits(*g))
          continue;
        groupSentAt_[static_cast<size_t>(k)] = i;
        groupAwayFrom_[static_cast<size_t>(k)] = i;
      } else {
        if (!FleetExists(i, 2) || FleetInHyperspace(i, 2)) continue;
        const groupelement* first = FirstOfFleet(i, 2);
        if (first && (first->drive == 0 || orbits(*first))) continue;
        FleetMoves& f = fleetMoves_[FleetSlot(object)];
        f.sentAt = i;
        const uint32_t slot = static_cast<uint32_t>(&f - fleetMoves_.data());
        for (uint32_t m : f.members)
          if (groupFleet_[m] == slot) {
            groupSentAt_[m] = std::min(groupSentAt_[m], i);
            groupAwayFrom_[m] = std::min(groupAwayFrom_[m], i);
          }
        f.members.clear();
      }
    } else if (letter == 'J' && count.empty()) {
      const std::string_view into = Word(i, 3);
      if (!FleetExists(i, 3) || FleetInHyperspace(i, 3)) continue;
      if (isGroup) {
        if (!g || GroupInHyperspace(i)) continue;
        const uint32_t slot = FleetSlot(into);
        groupFleet_[static_cast<size_t>(k)] = slot;
        fleetMoves_[slot].members.push_back(static_cast<uint32_t>(k));
      } else {
        // Fleet into fleet: its groups go along.
        const uint32_t from = fleetSlots_.Find(object);
        if (from == NameIndex::None || FleetInHyperspace(i, 2)) continue;
        const uint32_t to = FleetSlot(into);
        if (from == to) continue;
        std::vector<uint32_t> moving = std::move(fleetMoves_[from].members);
        fleetMoves_[from].members.clear();
        for (uint32_t m : moving) {
          if (groupFleet_[m] != from) continue;
          groupFleet_[m] = to;
          fleetMoves_[to].members.push_back(m);
        }
      }
    } else if (letter == 'B' && count.empty() && g) {
      groupFleet_[static_cast<size_t>(k)] = NameIndex::None;  // leaves its fleet
    }
  }
}

std::string_view MoveCheckContext::NaturalText(int i) const {
  // The natural move gives one raw line for each of its lines; only a
  // message block left open at its end gets a closing line more, just
  // before the end line.
  if (shownLines_) {
    const auto k = static_cast<size_t>(i);
    return k + 1 < shownLines_->size() ? std::string_view((*shownLines_)[k]) : std::string_view(Line(i));
  }
  // A line is translated once, when a finding first quotes it.
  std::optional<std::string>& shown = shown_[static_cast<size_t>(i)];
  if (!shown) {
    shown = TranslateLine(t_, Line(i));
    if (shown->empty()) *shown = Line(i);
  }
  return *shown;
}

namespace {

// "#24": the server's own number of a planet.
bool IsPlanetNumber(std::string_view w) {
  return w.size() >= 2 && w.size() <= 10 && w[0] == '#' &&
         std::all_of(w.begin() + 1, w.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

}  // namespace

// The position of the first planet with the word as its id or name, or NameIndex::None.
uint32_t MoveCheckContext::PlanetAt(std::string_view w) const {
  const uint32_t at = arrival_.Planets().ByIdOrName(w);
  // Planets that nobody has named carry their number as their name.
  if (at == NameIndex::None && ng_ && IsPlanetNumber(w)) return arrival_.Planets().ByIdOrName(w.substr(1));
  return at;
}

const planetelement* MoveCheckContext::PlanetNamed(std::string_view w) const {
  const uint32_t at = PlanetAt(w);
  return at == NameIndex::None ? nullptr : &t_.Planets[at];
}

uint32_t MoveCheckContext::LookUpPlanet(int i, int n) const {
  return Keep(wordPlanets_, kNotLookedUp, i, n, PlanetAt(Word(i, n)));
}

const planetelement* MoveCheckContext::LocationOf(const groupelement& g) const {
  const auto k = static_cast<size_t>(&g - own_->groups.data());
  if (locations_.empty()) locations_.assign(own_->groups.size(), {kNotLookedUp, false});
  Location& at = locations_[k];
  if (at.planet == kNotLookedUp) {
    at.planet = PlanetAt(g.location);
    at.othersPlanet = at.planet != NameIndex::None && t_.Planets[at.planet].kind != KindOwn;
  }
  return at.planet == NameIndex::None ? nullptr : &t_.Planets[at.planet];
}

const MoveCheckContext::GroupCargo& MoveCheckContext::TakeCargo(size_t k) const {
  if (cargo_.empty()) cargo_.resize(own_->groups.size());
  GroupCargo& cargo = cargo_[k];
  const groupelement& g = own_->groups[k];
  cargo.known = true;
  cargo.capacity = GroupCargoCapacity(g);
  // A group is full when its capacity and its load read the same.
  cargo.full = std::llround(cargo.capacity * 100) == std::llround(g.quantity * 100);
  return cargo;
}

int MoveCheckContext::PlanetKind(std::string_view w) const {
  const planetelement* p = PlanetNamed(w);
  return p ? p->kind : 10;
}

// A planet number that names no planet of the report: the server knows
// every planet by its number, the report shows some by their names only.
bool MoveCheckContext::UnnamedPlanetNumber(std::string_view w) const {
  if (!ng_ || !IsPlanetNumber(w) || PlanetNamed(w)) return false;
  const long long n = std::stoll(std::string(w.substr(1)));
  return n >= 1 && static_cast<size_t>(n) <= t_.Planets.size();
}

const groupelement* MoveCheckContext::OwnGroup(std::string_view number) const {
  // Any spelling of a number: "12", "012", "+12", "$C".
  int32_t n = 0;
  if (!own_ || !ReadIntegerText(number, n)) return nullptr;
  const uint32_t at = turn_.OwnGroupNumbered(n);
  return at == NameIndex::None ? nullptr : &own_->groups[at];
}

int MoveCheckContext::LookUpLineGroup(int i) const {
  int& k = lineGroups_[static_cast<size_t>(i)];
  const std::string_view w = Word(i, 2);
  int32_t n = 0;
  if (EqualIgnoringCase(w, "MAX")) {
    k = kMaxWord;
  } else if (!ReadIntegerText(w, n)) {
    k = kNoNumber;
  } else {
    // Any spelling of a number, as OwnGroup takes it.
    const uint32_t at = own_ ? turn_.OwnGroupNumbered(n) : NameIndex::None;
    k = at == NameIndex::None ? kOtherNumber : static_cast<int>(at);
  }
  return k;
}

bool MoveCheckContext::IsMax(std::string_view w) const { return ng_ && EqualIgnoringCase(w, "MAX"); }

const groupelement* MoveCheckContext::OwnGroupAt(int i) const {
  const int k = OwnGroupIndexAt(i);
  return k < 0 ? nullptr : &own_->groups[static_cast<size_t>(k)];
}

const groupelement* MoveCheckContext::FirstOfFleet(std::string_view fleet) const {
  if (!own_) return nullptr;
  const uint32_t at = turn_.FirstOwnGroupOf(fleet);
  return at == NameIndex::None ? nullptr : &own_->groups[at];
}

const raceelement* MoveCheckContext::OwnRace() const {
  const uint32_t at = turn_.Race(t_.OwnRaceName);
  return at == NameIndex::None ? nullptr : &t_.Races[at];
}

bool MoveCheckContext::RaceExists(std::string_view w) const { return turn_.Race(w) != NameIndex::None; }

bool IsCargoType(std::string_view w) {
  return EqualIgnoringCase(w, "CAP") || EqualIgnoringCase(w, "COL") || EqualIgnoringCase(w, "MAT");
}

// GalaxyNG has routes for each cargo and for empty ships, not for all at once.
bool MoveCheckContext::IsRouteCargoType(std::string_view w) const {
  return IsCargoType(w) || (!ng_ && EqualIgnoringCase(w, "ALL")) || EqualIgnoringCase(w, "EMP");
}

bool IsProductName(std::string_view w) {
  for (const char* product : {"CAP", "MAT", "DRIVE", "WEAPONS", "SHIELDS", "CARGO"})
    if (EqualIgnoringCase(w, product)) return true;
  return false;
}

bool MoveCheckContext::IsProductionType(std::string_view w) const { return IsProductName(w) || ShipTypeExists(w); }

bool MoveCheckContext::FleetExists(std::string_view w) const {
  return turn_.HasFleet(w) || moveFleets_.Find(w) != NameIndex::None;
}

bool MoveCheckContext::ShipTypeExists(std::string_view w) const {
  return turn_.HasOwnShipType(w) || moveTypes_.Find(w) != NameIndex::None;
}

bool MoveCheckContext::LookUpFleet(int i, int n) const {
  return Keep(wordFleets_, kFleetNotLookedUp, i, n, static_cast<int8_t>(FleetExists(Word(i, n)) ? 1 : 0)) == 1;
}

bool MoveCheckContext::FleetExistsBefore(std::string_view w, int i) const {
  if (turn_.HasFleet(w)) return true;
  const uint32_t at = moveFleets_.Find(w);
  return at != NameIndex::None && static_cast<int>(at) < i;
}

bool MoveCheckContext::ShipTypeExistsBefore(std::string_view w, int i) const {
  if (turn_.HasOwnShipType(w)) return true;
  const uint32_t at = moveTypes_.Find(w);
  return at != NameIndex::None && static_cast<int>(at) < i;
}

// Where to look whether the fleet is in hyperspace: kInHyperspace when the
// report shows it there, else its slot (which keeps the line that sends it
// off), or NameIndex::None for a word without one; with the fleet's first
// own group (FirstOfFleet), which the look-up finds on its way.
MoveCheckContext::FleetAt MoveCheckContext::FleetWhere(std::string_view w) const {
  auto at = [&](const groupelement* g, uint32_t slot) {
    if (!g) return FleetAt{slot, NameIndex::None};
    return FleetAt{g->distance > 0 ? kInHyperspace : slot, static_cast<uint32_t>(g - own_->groups.data())};
  };
  if (!ng_) return at(FirstOfFleet(w), NameIndex::None);
  // In GalaxyNG every fleet of an own group has its slot: a word without one
  // names no such fleet, and a slot that no own group made has none. The
  // slot's first group is the word's when it spells the fleet as the word
  // does; another spelling is looked up.
  const uint32_t slot = fleetSlots_.Find(w);
  if (slot == NameIndex::None) return {NameIndex::None, NameIndex::None};
  const FleetMoves& f = fleetMoves_[slot];
  const groupelement* g = nullptr;
  if (f.first != NameIndex::None) {
    const groupelement& first = own_->groups[f.first];
    g = NameIndex::SameText(first.fleet, w) ? &first : FirstOfFleet(w);
  }
  return at(g, slot);
}

bool MoveCheckContext::FleetInHyperspace(std::string_view w, int i) const {
  return InHyperspaceAt(FleetWhere(w).where, i);
}

MoveCheckContext::FleetAt MoveCheckContext::LookUpFleetWhere(int i, int n) const {
  return Keep(wordFleetSlots_, kFleetAtNotLookedUp, i, n, FleetWhere(Word(i, n)));
}

bool MoveCheckContext::SentBefore(int i) const {
  const std::string_view w = Word(i, 2);
  if (GroupWordIsNumber(i) || IsMax(w)) {
    const int k = OwnGroupIndexAt(i);
    return k >= 0 && !groupSentAt_.empty() && groupSentAt_[static_cast<size_t>(k)] < i;
  }
  const uint32_t slot = fleetSlots_.Find(w);
  return slot != NameIndex::None && fleetMoves_[slot].sentAt < i;
}

bool MoveCheckContext::IsShipCountOrFleet(std::string_view w) const {
  return IsIntegerText(w) || FleetExists(w) || w == "FLEET";
}

// ---------------------------------------------------------------- the check

namespace {

Findings RunChecks(const MoveCheckContext& c) {
  Findings out(c.OrderLines().size() * 2);  // about as many findings as orders, or fewer
  CheckHeader(c, out);
  CheckArguments(c, out);
  RepeatCounter lists(c.OrderLines().size());
  CheckDuplicatesBeforeRenames(c, lists, out);
  CheckRenameClashes(c, out);
  CheckDuplicatesAfterRenames(c, lists, out);
  CheckGroupOrders(c, out);
  CheckLoads(c, out);
  CheckCounts(c, out);
  CheckServerRefusals(c, out);
  CheckOrderEnds(c, out);
  return out;
}

}  // namespace

std::vector<std::string> CheckRawMove(TurnData& t, const std::vector<std::string>& RawLines, bool NaturalDisplay) {
  return RunChecks(MoveCheckContext(t, RawLines, NaturalDisplay)).Lines();
}

Findings CheckMove(TurnData& t, Move& move) {
  if (!move.autoRecalcETAs) RecalcETAs(t, move, 1);
  const auto check = [&](const MoveCheckContext& c) {
    Findings findings = RunChecks(c);
    CheckCutLine(t, move, c, findings);
    return findings;
  };
  if (!move.natural) return check(MoveCheckContext(t, std::as_const(move), false));
  // The natural move's raw lines are written into one text that the check
  // reads where it lies.
  LineText raw;
  ConvertResult converted = move.RawLines(t, raw);
  if (!converted.ok) {
    Findings unconverted(2);
    unconverted.Add("Error in file: unrecognized command in line");
    unconverted.Add(converted.badLine);
    return unconverted;
  }
  return check(MoveCheckContext(t, std::move(raw), true, &move.lines));
}

std::string FindingsText(const std::vector<std::string>& Findings) {
  std::string text;
  for (const std::string& line : Findings) {
    text += line;
    text += "\r\n";
  }
  return text;
}

}  // namespace om
