// The move checker: the whole move tested against the shown turn before the
// player mails it. The result is a list of findings, one text line each, in
// the order the passes find them; no finding stops the check.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ArrivalTimes.h"
#include "Move.h"
#include "MoveCheckerFindings.h"
#include "NameIndex.h"
#include "TextRoutines.h"
#include "TurnData.h"

namespace om {

constexpr const char* CheckMoveCaption = "Check move result";
constexpr const char* MoveSeemsCorrect = "Move seems to be correct.";

// Checks the move: refreshes its arrival-time comments first when they are
// not kept up to date automatically, then tests its lines in raw form. The
// move keeps its display form.
Findings CheckMove(TurnData& t, Move& move);

// The checks on a move already in raw form. NaturalDisplay: the findings that
// quote an order quote it as the natural sentence the player sees.
std::vector<std::string> CheckRawMove(TurnData& t, const std::vector<std::string>& RawLines, bool NaturalDisplay);

// The findings as one text, every line ended by CR LF.
std::string FindingsText(const std::vector<std::string>& Findings);

// The raw move being checked, with the tests on single words that the check
// rules apply. Names are compared as each rule says (some ignore letter case).
// In a GalaxyNG game the tests that take a line also follow what the orders
// above that line do: the groups and fleets they send off, the fleets they
// create and the group that MAX names.
class MoveCheckContext {
 public:
  // Shown: the lines as the player sees them in natural display (the move
  // the raw lines were made from, line for line), or null to translate the
  // lines that a finding quotes.
  MoveCheckContext(TurnData& t, LineText RawLines, bool NaturalDisplay,
                   const std::vector<std::string>* Shown = nullptr);
  MoveCheckContext(TurnData& t, const std::vector<std::string>& RawLines, bool NaturalDisplay,
                   const std::vector<std::string>* Shown = nullptr);
  // The same for a move in raw form.
  MoveCheckContext(TurnData& t, const Move& RawMove, bool NaturalDisplay);
  MoveCheckContext(const MoveCheckContext&) = delete;
  MoveCheckContext& operator=(const MoveCheckContext&) = delete;

  TurnData& Turn() const { return t_; }
  int Count() const { return words_.Count(); }
  // Raw line i being checked.
  std::string_view Line(int i) const { return words_.Line(i); }
  // The words of the raw lines, and which lines are message text.
  const MoveWords& Words() const { return words_; }
  // Word N of line i's part before the first ";", "" when absent.
  [[gnu::always_inline]] std::string_view Word(int i, int N) const { return words_.Word(i, N); }
  int WordCount(int i) const { return words_.WordCount(i); }
  // Line i's command when its first word is one character ("S"), else 0.
  char Letter(int i) const { return letters_[static_cast<size_t>(i)]; }
  // The word of group order i that holds its ship count, or 0 when the order
  // names none.
  int CountWord(int i) const {
    switch (Letter(i)) {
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
        return EqualIgnoringCase(Word(i, 4), "AMOUNT") ? 0 : 4;
      case 'B':
        // "B g n", or "B g FLEET", "B g f [n]" with the count after the fleet.
        return IsIntegerText(Word(i, 3)) ? 3 : 4;
      default:
        return 0;
    }
  }
  // The order lines (lines 1 .. Count-2 less the text and closing lines of
  // message blocks), in order. A message block's opening line is one of them.
  const std::vector<int>& OrderLines() const { return orderLines_; }
  // The order lines whose command is this letter (A .. Z), in order.
  std::span<const int> OrderLinesOf(char letter) const {
    if (letter < 'A' || letter > 'Z') return {};
    const auto k = static_cast<size_t>(letter - 'A');
    return std::span<const int>(byLetter_).subspan(letterStart_[k], letterStart_[k + 1] - letterStart_[k]);
  }
  // Line i as the player sees it: itself, or its natural sentence.
  std::string_view DisplayText(int i) const { return naturalDisplay_ ? NaturalText(i) : Line(i); }
  // The arrival computations over the raw move.
  const ArrivalCalculator& Arrival() const { return arrival_; }

  // 10 when no planet has the word as its id or name, else the first match's kind.
  int PlanetKind(std::string_view w) const;
  // A planet of the turn, or in GalaxyNG a planet by its number ("#24") that
  // the report does not name.
  bool PlanetExists(std::string_view w) const { return PlanetKind(w) != 10 || UnnamedPlanetNumber(w); }
  // The same for word n of line i, whose planet is looked up once per check.
  int PlanetKind(int i, int n) const {
    const planetelement* p = PlanetNamed(i, n);
    return p ? p->kind : 10;
  }
  bool PlanetExists(int i, int n) const { return PlanetKind(i, n) != 10 || UnnamedPlanetNumber(Word(i, n)); }
  bool IsOwnPlanet(int i, int n) const { return PlanetKind(i, n) == KindOwn || UnnamedPlanetNumber(Word(i, n)); }
  // The tests on groups take the group that word 2 of line i names.
  bool IsGroupNumberOrMax(int i) const {
    const int k = LineGroup(i);
    return k >= 0 || k == kMaxWord;
  }
  bool RaceExists(std::string_view w) const;
  bool IsProductionType(std::string_view w) const;
  bool IsRouteCargoType(std::string_view w) const;
  // Fleets and ship types of the turn or created by any line of the move.
  bool FleetExists(std::string_view w) const;
  bool ShipTypeExists(std::string_view w) const;
  // The same, created by a line above line i.
  bool FleetExistsBefore(std::string_view w, int i) const;
  bool ShipTypeExistsBefore(std::string_view w, int i) const;
  // FleetExists(Word(i, n)), looked up once per check for words 2 and 3.
  bool FleetExists(int i, int n) const {
    const int8_t known = Kept(wordFleets_, kFleetNotLookedUp, i, n);
    return known != kFleetNotLookedUp ? known == 1 : LookUpFleet(i, n);
  }
  bool GroupOrFleetExists(int i) const { return IsGroupNumberOrMax(i) || FleetExists(i, 2); }
  bool FleetOrShipTypeExists(std::string_view w) const { return FleetExists(w) || ShipTypeExists(w); }
  bool FleetOrShipTypeExists(int i, int n) const { return FleetExists(i, n) || ShipTypeExists(Word(i, n)); }
  // In hyperspace at line i: by the report, or sent off by a line above.
  bool GroupInHyperspace(int i) const {
    const int k = OwnGroupIndexAt(i);
    if (k < 0) return false;
    if (!groupAwayFrom_.empty()) return groupAwayFrom_[static_cast<size_t>(k)] < i;
    return own_->groups[static_cast<size_t>(k)].distance > 0;
  }
  bool FleetInHyperspace(std::string_view w, int i) const;
  // FleetInHyperspace(Word(i, n), i), the word's fleet looked up once per check for words 2 and 3.
  bool FleetInHyperspace(int i, int n) const { return InHyperspaceAt(FleetOfWord(i, n).where, i); }
  bool GroupOrFleetInHyperspace(int i) const { return GroupInHyperspace(i) || FleetInHyperspace(i, 2); }
  // The group or fleet of word 2 of line i was sent off by a line above (so
  // is still at its planet when the turn runs).
  bool SentBefore(int i) const;
  bool IsShipCountOrFleet(std::string_view w) const;

  // The turn's objects by the words that name them, looked up through
  // indexes kept with the turn or built once per check.
  const planetelement* PlanetNamed(std::string_view w) const;  // by id or name, first in list order
  const planetelement* PlanetNamed(int i, int n) const {      // of word n of line i
    uint32_t at = Kept(wordPlanets_, kNotLookedUp, i, n);
    if (at == kNotLookedUp) at = LookUpPlanet(i, n);
    return at == NameIndex::None ? nullptr : &t_.Planets[at];
  }
  // PlanetNamed(g.location) for an own group (one that OwnGroup and the
  // others below give), looked up once per group.
  const planetelement* LocationOf(const groupelement& g) const;
  // LocationOf(g) is a planet that the player does not own.
  bool AtOthersPlanet(const groupelement& g) const {
    LocationOf(g);
    return locations_[static_cast<size_t>(&g - own_->groups.data())].othersPlanet;
  }
  // GroupCargoCapacity(g) of an own group, and whether its load fills it
  // as the report shows cargo (with two decimals); taken once per group.
  double CargoCapacityOf(const groupelement& g) const { return CargoOf(g).capacity; }
  bool FullyLoaded(const groupelement& g) const { return CargoOf(g).full; }
  const groupelement* OwnGroup(std::string_view number) const;  // a whole number's group
  // OwnGroup(Word(i, 2)), found once per check.
  const groupelement* GroupOfLine(int i) const {
    const int k = LineGroup(i);
    return k < 0 ? nullptr : &own_->groups[static_cast<size_t>(k)];
  }
  // The same as a position among the own groups (0 .. OwnGroupCount() - 1), or -1.
  int GroupIndexOfLine(int i) const {
    const int k = LineGroup(i);
    return k < 0 ? -1 : k;
  }
  size_t OwnGroupCount() const { return own_ ? own_->groups.size() : 0; }
  // IsIntegerText(Word(i, 2)), read with the word's group.
  bool GroupWordIsNumber(int i) const {
    const int k = LineGroup(i);
    return k >= 0 || k == kOtherNumber;
  }
  // As GroupOfLine; in GalaxyNG "MAX" at line i is the highest group while no
  // line above may have split a new one off.
  const groupelement* OwnGroupAt(int i) const;
  const groupelement* FirstOfFleet(std::string_view fleet) const;
  // FirstOfFleet(Word(i, n)), looked up with the word's fleet.
  const groupelement* FirstOfFleet(int i, int n) const {
    const uint32_t k = FleetOfWord(i, n).first;
    return k == NameIndex::None ? nullptr : &own_->groups[k];
  }
  const raceelement* OwnRace() const;
  bool GalaxyNG() const { return ng_; }

 private:
  static constexpr int kNever = INT32_MAX;
  struct FleetMoves {
    int sentAt = kNever;            // the line that sends the fleet off
    std::vector<uint32_t> members;  // own groups that joined it (some may have left since)
    uint32_t first = NameIndex::None;  // the turn's first own group in it (in any letter case)
  };
  struct GroupCargo {
    double capacity = 0;
    bool full = false;
    bool known = false;
  };
  const GroupCargo& CargoOf(const groupelement& g) const {
    const auto k = static_cast<size_t>(&g - own_->groups.data());
    return k < cargo_.size() && cargo_[k].known ? cargo_[k] : TakeCargo(k);
  }
  const GroupCargo& TakeCargo(size_t k) const;
  std::string_view NaturalText(int i) const;
  bool UnnamedPlanetNumber(std::string_view w) const;
  uint32_t PlanetAt(std::string_view w) const;
  bool IsMax(std::string_view w) const;
  // Where to look whether a fleet is in hyperspace, and its first own group.
  struct FleetAt {
    uint32_t where;
    uint32_t first;  // the position of FirstOfFleet, or NameIndex::None
  };
  FleetAt FleetWhere(std::string_view w) const;
  FleetAt FleetOfWord(int i, int n) const {
    const FleetAt at = Kept(wordFleetSlots_, kFleetAtNotLookedUp, i, n);
    return at.where != kNotLookedUp ? at : LookUpFleetWhere(i, n);
  }
  bool InHyperspaceAt(uint32_t where, int i) const {
    return where == kInHyperspace || (where != NameIndex::None && fleetMoves_[where].sentAt < i);
  }
  // What a table by line keeps for word n of line i: words 2 and 3 have
  // their places, once the table is made; else notLookedUp.
  template <typename T>
  static T Kept(const std::vector<T>& table, T notLookedUp, int i, int n) {
    if (n < 2 || n > 3 || table.empty()) return notLookedUp;
    return table[static_cast<size_t>(i) * 2 + static_cast<size_t>(n - 2)];
  }
  // Keep what word n of line i looked up to, when it is word 2 or 3.
  template <typename T>
  T Keep(std::vector<T>& table, T notLookedUp, int i, int n, T value) const {
    if (n < 2 || n > 3) return value;
    if (table.empty()) table.assign(static_cast<size_t>(Count()) * 2, notLookedUp);
    return table[static_cast<size_t>(i) * 2 + static_cast<size_t>(n - 2)] = value;
  }
  // Look word n of line i up, and keep it when it is word 2 or 3.
  uint32_t LookUpPlanet(int i, int n) const;
  bool LookUpFleet(int i, int n) const;
  FleetAt LookUpFleetWhere(int i, int n) const;
  int OwnGroupIndexAt(int i) const {
    const int k = LineGroup(i);
    if (k != kMaxWord) return k < 0 ? -1 : k;
    return ng_ && i <= maxKnownTo_ ? turn_.HighestOwnGroup() : -1;
  }
  // Word 2 of line i: the position of its own group (GroupIndexOfLine),
  // kMaxWord for "MAX" in any letter case, kOtherNumber for another whole
  // number, else kNoNumber; looked up once.
  static constexpr int kOtherNumber = -1, kMaxWord = -3, kNoNumber = -4;
  int LineGroup(int i) const {
    const int k = lineGroups_[static_cast<size_t>(i)];
    return k != kGroupNotLookedUp ? k : LookUpLineGroup(i);
  }
  int LookUpLineGroup(int i) const;
  uint32_t FleetSlot(std::string_view fleet);
  void FollowMovements();

  TurnData& t_;
  bool naturalDisplay_;
  const std::vector<std::string>* shownLines_;  // natural display: the lines the player sees, if given
  mutable std::vector<std::optional<std::string>> shown_;  // else line i translated, once quoted
  bool ng_;
  ArrivalCalculator arrival_;
  const MoveWords& words_;
  const TurnLookups& turn_;
  std::vector<int> orderLines_;
  std::vector<char> letters_;
  std::vector<int> byLetter_;                  // the order lines of the letters A .. Z, letter by letter
  std::array<uint32_t, 27> letterStart_{};    // where each letter's lines begin in byLetter_
  // Letter case ignored: the fleets and ship types that only "D FLEET" and
  // "D" orders create, at the first line creating them.
  NameIndex moveFleets_{true}, moveTypes_{true};
  static constexpr int kGroupNotLookedUp = -2;
  mutable std::vector<int> lineGroups_;                // by line: LineGroup
  const racegroupselement* own_ = nullptr;
  static constexpr uint32_t kNotLookedUp = NameIndex::None - 1;
  struct Location {
    uint32_t planet;    // its position
    bool othersPlanet;  // and it is no own planet
  };
  mutable std::vector<Location> locations_;  // by own group, once looked up
  mutable std::vector<GroupCargo> cargo_;      // by own group, once taken
  mutable std::vector<uint32_t> wordPlanets_;  // by line: the planets of words 2 and 3, once looked up
  static constexpr int8_t kFleetNotLookedUp = -1;
  mutable std::vector<int8_t> wordFleets_;     // by line: whether words 2 and 3 name fleets, once looked up
  // By line: FleetWhere of words 2 and 3, once looked up. A slot that a line
  // of the move makes is sent off at that line or below it, so a word looked
  // up before its slot was made has the same answer as after.
  static constexpr uint32_t kInHyperspace = NameIndex::None - 2;
  static constexpr FleetAt kFleetAtNotLookedUp{kNotLookedUp, NameIndex::None};
  mutable std::vector<FleetAt> wordFleetSlots_;
  int maxKnownTo_ = kNever;   // the last line at which MAX is still that group
  // GalaxyNG: what the move's orders do to groups and fleets.
  std::vector<int> groupSentAt_;     // by own group: the line that sends it off
  // By own group: the line below which it is in hyperspace (-1 when the
  // report shows it there), so that the test reads no group.
  std::vector<int> groupAwayFrom_;
  std::vector<uint32_t> groupFleet_;  // by own group: its fleet's slot, as the lines go
  NameIndex fleetSlots_{true};
  std::vector<FleetMoves> fleetMoves_;
};

bool IsCargoType(std::string_view w);
// What a planet can produce besides ships: "CAP", "MAT", "DRIVE", "WEAPONS",
// "SHIELDS", "CARGO" in any letter case.
bool IsProductName(std::string_view w);

}  // namespace om
