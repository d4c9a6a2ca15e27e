#include "InformationFiles.h"

namespace om {

// Placeholders until the information files land.
void ReadPlanetInfoFile(TurnData& t, bool Apply) { (void)t; (void)Apply; }
void UpdatePlanetInfoFile(TurnData& t) { (void)t; }
void WritePlanetInfoFile(TurnData& t) { (void)t; }
void ReadTurnInfoFile(TurnData& t, int32_t Turn, bool Apply) { (void)Turn; (void)Apply; t.TurnInfos.clear(); }
void WriteTurnInfoFile(TurnData& t, int32_t Turn) { (void)t; (void)Turn; }
void ReadShipsInfoFile(TurnData& t) { (void)t; }
void WriteShipsInfoFile(TurnData& t) { (void)t; }
void ConvertUnixLineEnds(const std::string& FileName) { (void)FileName; }

std::string TurnInfoFileName(const TurnData& t, int32_t Turn) {
  return t.TurnDirectory + t.ReportName + std::to_string(Turn) + ".omi";
}

}  // namespace om
