// The move checker: the whole move tested against the shown turn before the
// player mails it. The result is a list of findings, one text line each, in
// the order the passes find them; no finding stops the check.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ArrivalTimes.h"
#include "Move.h"
#include "NameIndex.h"
#include "TurnData.h"

namespace om {

constexpr const char* CheckMoveCaption = "Check move result";
constexpr const char* MoveSeemsCorrect = "Move seems to be correct.";

// Checks the move: refreshes its arrival-time comments first when they are
// not kept up to date automatically, then tests its lines in raw form. The
// move keeps its display form.
std::vector<std::string> CheckMove(TurnData& t, Move& move);

// The checks on a move already in raw form. NaturalDisplay: the findings that
// quote an order quote it as the natural sentence the player sees.
std::vector<std::string> CheckRawMove(TurnData& t, const std::vector<std::string>& RawLines, bool NaturalDisplay);

// The findings as one text, every line ended by CR LF.
std::string FindingsText(const std::vector<std::string>& Findings);

// The raw move being checked, with the tests on single words that the check
// rules apply. Names are compared as each rule says (some ignore letter case).
class MoveCheckContext {
 public:
  MoveCheckContext(TurnData& t, const std::vector<std::string>& RawLines, bool NaturalDisplay);
  MoveCheckContext(const MoveCheckContext&) = delete;
  MoveCheckContext& operator=(const MoveCheckContext&) = delete;

  TurnData& Turn() const { return t_; }
  int Count() const { return raw_.Count(); }
  const std::string& Line(int i) const { return raw_.lines[static_cast<size_t>(i)]; }
  // Word N of line i's part before the first ";", "" when absent.
  std::string_view Word(int i, int N) const { return words_.Word(i, N); }
  int WordCount(int i) const { return words_.WordCount(i); }
  // Line i's command when its first word is one character ("S"), else 0.
  char Letter(int i) const { return letters_[static_cast<size_t>(i)]; }
  // The order lines (lines 1 .. Count-2 less the text and closing lines of
  // message blocks), in order. A message block's opening line is one of them.
  const std::vector<int>& OrderLines() const { return orderLines_; }
  // Line i as the player sees it: itself, or its natural sentence.
  std::string DisplayText(int i) const;
  // The arrival computations over the raw move.
  const ArrivalCalculator& Arrival() const { return arrival_; }

  // 10 when no planet has the word as its id or name, else the first match's kind.
  int PlanetKind(std::string_view w) const;
  bool PlanetExists(std::string_view w) const { return PlanetKind(w) != 10; }
  bool IsOwnPlanet(std::string_view w) const { return PlanetKind(w) == KindOwn; }
  bool IsGroupNumberOrMax(std::string_view w) const;
  bool RaceExists(std::string_view w) const;
  bool IsProductionType(std::string_view w) const;
  bool FleetExists(std::string_view w) const;
  bool ShipTypeExists(std::string_view w) const;
  bool GroupOrFleetExists(std::string_view w) const { return FleetExists(w) || IsGroupNumberOrMax(w); }
  bool FleetOrShipTypeExists(std::string_view w) const { return FleetExists(w) || ShipTypeExists(w); }
  bool GroupInHyperspace(std::string_view w) const;
  bool FleetInHyperspace(std::string_view w) const;
  bool GroupOrFleetInHyperspace(std::string_view w) const { return GroupInHyperspace(w) || FleetInHyperspace(w); }
  bool IsShipCountOrFleet(std::string_view w) const;

  // The turn's objects by the words that name them, looked up through
  // indexes built once per check. A name stored cut to 20 characters also
  // matches the whole name.
  const planetelement* PlanetNamed(std::string_view w) const;  // by id or name, first in list order
  const groupelement* OwnGroup(std::string_view number) const;  // a whole number's group
  const groupelement* FirstOfFleet(std::string_view fleet) const;
  bool GalaxyNG() const;

 private:
  TurnData& t_;
  Move raw_;
  bool naturalDisplay_;
  ArrivalCalculator arrival_;
  const MoveWords& words_;
  std::vector<int> orderLines_;
  std::vector<char> letters_;
  std::vector<std::string_view> createdFleets_;  // by "D FLEET" orders
  std::vector<std::string_view> designedTypes_;  // by "D" orders
  GameNames races_{true}, fleets_{true}, types_{true};  // letter case ignored
  GameNames fleetGroups_;                              // own groups by fleet, exact
  std::unordered_map<int32_t, size_t> groups_;         // own groups by number
  std::vector<std::string> numberTexts_;               // the numbers written plainly ("12"),
  NameIndex groupsByText_;                             // to find them without reading the number
  const racegroupselement* own_ = nullptr;
};

// Names as the game compares them: equal, or Stored is a name cut to 20
// characters and Word the whole name.
bool SameName(std::string_view Stored, std::string_view Word, bool IgnoreCase);

bool IsCargoType(std::string_view w);
bool IsRouteCargoType(std::string_view w);

// The pieces of a finding's text joined, in one allocation.
std::string Joined(std::initializer_list<std::string_view> Parts);

}  // namespace om
