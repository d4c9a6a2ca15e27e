// Where the tools that write many orders at once (the transport planner, the
// area scan, sending every group from a planet) put them: each order below
// the one added before, in the natural numbering of the commands.
#pragma once

#include <array>
#include <string>

#include "Move.h"
#include "OrderLanguage.h"
#include "TurnData.h"

namespace om {

class BulkOrders {
 public:
  virtual ~BulkOrders() = default;
  // From now on each order goes below the one added before.
  virtual void InsertBelow() = 0;
  // True when the order went into the move.
  virtual bool Add(int Cmd, const std::array<std::string, 6>& P) = 0;
};

// The orders go straight into a move.
class MoveBulkOrders : public BulkOrders {
 public:
  MoveBulkOrders(Move& m, const TurnData& t) : m_(m), t_(t) {}
  void InsertBelow() override { m_.insertBelow = true; }
  bool Add(int Cmd, const std::array<std::string, 6>& P) override {
    return m_.AddCommand(t_, ListModeNatural, Cmd, P).added;
  }

 private:
  Move& m_;
  const TurnData& t_;
};

}  // namespace om
