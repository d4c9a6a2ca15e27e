#include "ReportReader.h"

namespace om {

// Placeholder until the reader lands: reads nothing.
void ReadTurnReport(TurnData& t, int32_t Delta, bool PlayersOnly, ReaderHost* host) {
  (void)PlayersOnly;
  (void)host;
  FreeTurnData(t, true);
  t.CurrentTurn += Delta;
}

}  // namespace om
