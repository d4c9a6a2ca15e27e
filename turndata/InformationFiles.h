// The program's own files beside the reports: "planets.omi" (planet knowledge),
// one ".omi" file per turn (inferred owners) and "ships.omi" (own ship types).
// Failures to open, read or write a file that must be there throw IoError.
#pragma once

#include <cstdint>
#include <string>

#include "TurnData.h"

namespace om {

void ReadPlanetInfoFile(TurnData& t, bool Apply);
void UpdatePlanetInfoFile(TurnData& t);
void WritePlanetInfoFile(TurnData& t);
void ReadTurnInfoFile(TurnData& t, int32_t Turn, bool Apply);
void WriteTurnInfoFile(TurnData& t, int32_t Turn);
void ReadShipsInfoFile(TurnData& t);
void WriteShipsInfoFile(TurnData& t);
// Converts a report whose lines end in LF alone to CR LF, keeping FileName + ".bak".
void ConvertUnixLineEnds(const std::string& FileName);

// File name of the per-turn information file of Turn.
std::string TurnInfoFileName(const TurnData& t, int32_t Turn);

}  // namespace om
