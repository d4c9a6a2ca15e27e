// Arrival times of send and intercept orders: how many turns a group or fleet
// needs to reach its target planet, written as a comment at the end of the
// order line (" ; ETA 3 turns"). The load a group will carry is estimated from
// the load and unload orders written earlier in the move.
#pragma once

#include <string>
#include <vector>

#include "Move.h"
#include "NameIndex.h"
#include "ShipFormulas.h"
#include "TurnData.h"

namespace om {

// Results of GroupETA and FleetETA besides a number of turns.
constexpr int EtaUnknown = -1;  // cannot be computed: " ; ETA ? turns"
constexpr int EtaNever = -2;    // the ships cannot move: " ; ETA never"

// Per ship of a group: GroupEmptyMass, GroupCargoCapacity and GroupSpeed
// (ShipFormulas.h). A group that cannot move has speed 0.

// Turns to cover Distance at Speed, rounded up; EtaNever when the ships must
// move but cannot.
int TravelTurns(double Distance, double Speed);

// The comment for a result: "" for 0 and 1 turns.
std::string EtaComment(int Turns);

// The words of every line of a move (the part before its first ";", so that a
// comment never counts) and which lines are message text. Built once per pass.
class MoveWords {
 public:
  explicit MoveWords(const Move& move);
  int Count() const { return static_cast<int>(words_.size()); }
  // Word N (1-based) of line i, "" when the line has fewer words.
  const std::string& Word(int i, int N) const;
  // The last word of line i ("" for an empty line).
  const std::string& LastWord(int i) const;
  int WordCount(int i) const;
  // Line i belongs to a message block (its first, text or closing line).
  bool InMessage(int i) const { return i >= 0 && i < Count() && message_[static_cast<size_t>(i)]; }

 private:
  std::vector<std::vector<std::string>> words_;
  std::vector<bool> message_;
};

// The arrival computations over one move against the shown turn. The move's
// lines are read in the form it is displayed in; message text is never read
// as orders.
class ArrivalCalculator {
 public:
  ArrivalCalculator(TurnData& t, const Move& move);

  // Expected load per ship of Ships ships of group Group at Location, judged
  // from the orders at Index and above.
  double ExpectedLoad(int Group, int Ships, const std::string& Location, double Quantity, double Capacity,
                      int Index) const;
  // Turns for group Group (Ships 0: the whole group) to reach Target, or
  // EtaUnknown / EtaNever.
  int GroupETA(int Group, const std::string& Target, int Index, int Ships) const;
  // Turns for the fleet's slowest group.
  int FleetETA(const std::string& Fleet, const std::string& Target, int Index) const;
  // Line (at Index of the move) with its new comment; "" when it is no send or
  // intercept order.
  std::string EtaLine(const std::string& Line, int Index) const;

  const MoveWords& Words() const { return words_; }

 private:
  // The first planet of that name, found through an index built on first use.
  const planetelement* PlanetByName(const std::string& Name) const;

  TurnData& t_;
  const Move& move_;
  MoveWords words_;
  mutable NameIndex planetByName_;
  mutable bool indexed_ = false;
};

// Rewrites the arrival-time comments of the move's order lines from
// FromIndex to the end; message lines are never touched.
void RecalcETAs(TurnData& t, Move& move, int FromIndex);

// The editor's arrival-time hook, for the main window to attach to the move
// editor.
class ArrivalTimes : public MoveHooks {
 public:
  explicit ArrivalTimes(TurnData& t) : t_(t) {}
  void RecalcETAs(Move& move, int fromIndex) override;

 private:
  TurnData& t_;
};

}  // namespace om
