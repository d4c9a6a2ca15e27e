// Arrival times of send and intercept orders: how many turns a group or fleet
// needs to reach its target planet, written as a comment at the end of the
// order line (" ; ETA 3 turns"). The load a group will carry is estimated from
// the load and unload orders written earlier in the move.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "LineText.h"
#include "Move.h"
#include "NameIndex.h"
#include "ShipFormulas.h"
#include "TurnLookups.h"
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

// A planet's stock of a cargo ("CAP", "COL", "MAT" in any letter case): 0 for
// any other word and for a stock the report does not give.
double PlanetStock(const planetelement& p, std::string_view cargo);

// The words of every line of a move (the part before its comment, so that a
// comment never counts) and which lines are message text. Built once per pass.
class MoveWords {
 public:
  explicit MoveWords(const Move& move);
  // The words of Lines, which are in the natural form or not as Natural says.
  MoveWords(LineText Lines, bool Natural);
  MoveWords(const MoveWords&) = delete;  // the words view the lines kept here
  MoveWords& operator=(const MoveWords&) = delete;
  int Count() const { return lines_.Count(); }
  // Line i as it stands, comment and all.
  std::string_view Line(int i) const { return lines_.Line(i); }
  // Word N (1-based) of line i, "" when the line has fewer words.
  [[gnu::always_inline]] std::string_view Word(int i, int N) const { return lines_.Word(i, N); }
  // The last word of line i ("" for an empty line).
  std::string_view LastWord(int i) const { return Word(i, WordCount(i)); }
  int WordCount(int i) const { return lines_.WordCount(i); }
  // Line i belongs to a message block (its first, text or closing line).
  bool InMessage(int i) const { return i >= 0 && i < Count() && message_[static_cast<size_t>(i)] != 0; }
  // Line i is the first line of a message block.
  bool OpensMessage(int i) const { return i >= 0 && i < Count() && message_[static_cast<size_t>(i)] == kOpens; }

 private:
  LineText lines_;  // the lines as read, with their words (the move may change while they are in use)
  static constexpr uint8_t kInside = 1, kOpens = 2;  // a message block's later lines, its first line
  std::unique_ptr<uint8_t[]> message_;               // by line: one of them, or 0
};

// The arrival computations over one move against the shown turn. The move's
// lines are read in the form it is displayed in; message text is never read
// as orders.
class ArrivalCalculator {
 public:
  ArrivalCalculator(TurnData& t, const Move& move);
  // The same over lines in the raw form.
  ArrivalCalculator(TurnData& t, LineText RawLines);

  // Expected load per ship of Ships ships of group Group at Location, judged
  // from the orders at Index and above.
  double ExpectedLoad(int Group, int Ships, std::string_view Location, double Quantity, double Capacity,
                      int Index) const;
  // Turns for group Group (Ships 0: the whole group) to reach Target, or
  // EtaUnknown / EtaNever.
  int GroupETA(int Group, std::string_view Target, int Index, int Ships) const;
  // Turns for the fleet's slowest group.
  int FleetETA(std::string_view Fleet, std::string_view Target, int Index) const;
  // Line (at Index of the move) with its new comment; "" when it is no send or
  // intercept order.
  std::string EtaLine(const std::string& Line, int Index) const;

  const MoveWords& Words() const { return words_; }
  // The turn's look-ups, taken on first use.
  const TurnLookups& Lookups() const;
  const PlanetIndex& Planets() const { return Lookups().Planets(); }

 private:
  // The first planet from the index on that bears Word as its id or name and
  // not Other (when Other is given).
  const planetelement* FirstPlanet(std::string_view Word, std::string_view Other) const;

  // A load or unload of a group named by its number, read once.
  struct CargoOrder {
    int32_t group;
    int line;
    bool unload;
    std::string_view cargo;  // a load's cargo word
    bool counted;            // a load's count word is a whole number,
    int32_t count;           // this one
  };
  // The loads and unloads of the group (outside messages, in line order),
  // all of them read on first use.
  std::span<const CargoOrder> CargoOrdersOf(int Group) const;
  // The lines (outside messages, in order) that join a group to the fleet,
  // taken on first use.
  const std::vector<int>* JoinsTo(std::string_view Fleet) const;
  // The first own group with this number (as FindOwnGroupByNumber finds it).
  const groupelement* OwnGroupNumbered(int Group) const;

  TurnData& t_;
  bool natural_;  // the lines' form
  MoveWords words_;
  mutable std::shared_ptr<const TurnLookups> lookups_;
  mutable std::vector<CargoOrder> cargoOrders_;  // by group, then line
  // When the numbers lie close together: by number from the lowest on, where
  // that group's orders end in cargoOrders_.
  mutable std::vector<uint32_t> cargoEnds_;
  mutable int32_t cargoLowest_ = 0;
  mutable bool cargoOrdersMade_ = false;
  mutable std::unordered_map<std::string_view, std::vector<int>> joins_;  // by the fleet's name in the line
  mutable bool joinsMade_ = false;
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
