// One turn of a race of the shared sample games, read as the program reads it.
#pragma once

#include <string>

#include "ReportReader.h"
#include "TestPaths.h"

namespace omtest {

inline om::TurnData ReadSampleTurn(const std::string& game, const std::string& race, int turn) {
  om::TurnData t;
  t.GameType = om::GameTypeUnknown;
  t.GalaxyWidth = t.GalaxyHeight = -1;
  t.TurnDirectory = (SamplesDir() / "galaxyng" / game / race).string() + "/";
  t.ReportName = race;
  t.ReportExt = ".txt";
  t.CurrentTurn = turn;
  om::ReadTurnReport(t, 0, false);
  return t;
}

}  // namespace omtest
