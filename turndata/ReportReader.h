// Reads the turn report of one turn (any of the three game variants) into the turn lists.
#pragma once

#include <cstdint>
#include <string>

#include "TurnData.h"

namespace om {

// What the reader asks of the main window. The default does nothing, so tests
// and tools can read without a window.
class ReaderHost {
 public:
  virtual ~ReaderHost() = default;
  // The caption of the report label ("report: " and the turn).
  virtual void SetReportLabel(const std::string& caption) { (void)caption; }
  // State of the "show size of battles" button.
  virtual bool BattleSizeButtonDown() const { return false; }
  // Sizes the battle rings of the planets (when the battle size button is down).
  virtual void SetPlanetBattleSize() {}
  // Recomputes the marker half-sizes of planets, routes and incoming groups.
  virtual void CorrectBecauseOfPlanetSizeButton() {}
};

// Moves CurrentTurn by Delta and reads that turn's report (with the previous
// report for comparison). With PlayersOnly only the players' table is read.
// Success is judged by the caller from the lists (galaxy size, races, planets).
void ReadTurnReport(TurnData& t, int32_t Delta, bool PlayersOnly, ReaderHost* host = nullptr);

}  // namespace om
