// One in-memory report through the whole reader. The first byte picks the game
// variant and the options the row parsers look at; the rest is the report,
// written as both the shown turn and the turn before it.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "FuzzSupport.h"
#include "ReportReader.h"

namespace {

void Write(const std::string& name, const uint8_t* data, size_t size) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const uint8_t mode = data[0];
  om::TurnData t;
  t.TurnDirectory = omfuzz::ScratchFolder();
  t.ReportName = "r";
  t.ReportExt = ".txt";
  const int32_t types[] = {om::GameTypeUnknown, om::GameTypeStandard, om::GameTypeBlind, om::GameTypeNG};
  t.GameType = types[mode & 3];
  t.GameOptions.techs = (mode & 4) != 0;
  t.GameOptions.upgradecost = (mode & 8) != 0;
  t.GalaxyWidth = t.GalaxyHeight = -1;
  Write(t.ReportFileName(0), data + 1, size - 1);
  Write(t.ReportFileName(1), data + 1, size - 1);
  t.CurrentTurn = 0;
  try {
    om::ReadTurnReport(t, 1, (mode & 16) != 0);
  } catch (const om::ReportError&) {
    // A refused report leaves no turn behind.
    if (!t.Planets.empty() || !t.Races.empty() || !t.ShipMarks.empty()) std::abort();
    return 0;
  }
  // Garbage in, but never garbage values out.
  for (const auto& m : t.ShipMarks)
    if (!std::isfinite(m.x) || !std::isfinite(m.y)) std::abort();
  for (const auto& p : t.Planets) {
    if (!std::isfinite(p.shipStrength) || !std::isfinite(p.attackStrength) || !std::isfinite(p.defenceStrength))
      std::abort();
    for (const auto& s : p.groupSpeeds)
      if (!std::isfinite(s.speed)) std::abort();
  }
  return 0;
}
