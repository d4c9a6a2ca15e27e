// The program's own files beside the reports: "planets.omi" (planet knowledge),
// one ".omi" file per turn (inferred owners) and "ships.omi" (own ship types).
//
// Every file is one record per line, fields separated by one TAB, numbers with
// two decimals and a point, every line ended by CR LF. Files are always written
// through a temporary file that is renamed over the old one. A line that is
// blank, too short or holds a field that is not a number is skipped on reading.
// Failures to open, read or write a file that must be there throw IoError.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "PositionIndex.h"
#include "TurnData.h"

namespace om {

// The steps that fill planets from the records find each planet at a record's
// position (and by name) through Planets when it is given and looks up
// t.Planets, as the read of the turn left it; else they index the planets themselves.
class PlanetLookup;

// Rebuilds PlanetInfos from "planets.omi" (a missing file gives an empty list).
// With Apply, fills the unknown values of the first planet at each record's position.
void ReadPlanetInfoFile(TurnData& t, bool Apply, PlanetLookup* Planets = nullptr);
// That filling in, from PlanetInfos as they are. A record outside the galaxy
// of the turn read is not applied.
void ApplyPlanetInfos(TurnData& t, PlanetLookup* Planets = nullptr);
// The records of PlanetInfos that are not of this game (a planets.omi brought
// from another game): outside the galaxy of the turn read, or, where every
// report names every planet (all but Blind Galaxy), at a position where the
// turn has no planet. They are not applied and stay in the file.
size_t CountForeignPlanetInfos(const TurnData& t);
// Brings PlanetInfos up to date from Planets: size and resources are only filled
// in, population and industry follow the report. Rewrites the file when anything changed.
void UpdatePlanetInfoFile(TurnData& t);
// The same in memory only; true when PlanetInfos changed.
bool UpdatePlanetInfos(TurnData& t);
// Sync false: replaced atomically without waiting for the disk (a first load
// writes many files that the reports can give again); a file holding what the
// player recorded is always written with Sync.
void WritePlanetInfoFile(const TurnData& t, bool Sync = true);

// Rebuilds TurnInfos from the file of Turn (empty when there is none). With
// Apply, sets owner codes, owner names and values of Planets and the origin
// owners and marker half-sizes of IncomingGroups; PlanetSizeButtonDown is the
// state of the map's planet-size layer.
void ReadTurnInfoFile(TurnData& t, int32_t Turn, bool Apply, bool PlanetSizeButtonDown = false,
                      PlanetLookup* Planets = nullptr);
// TurnInfos from the file of Turn as without Apply, but only the records at
// Positions; the other lines are looked at no further than their position.
void ReadTurnInfoFile(TurnData& t, int32_t Turn, const PositionSet& Positions);
// What Apply does, from TurnInfos as they are.
void ApplyTurnInfos(TurnData& t, bool PlanetSizeButtonDown = false, PlanetLookup* Planets = nullptr);
void WriteTurnInfoFile(const TurnData& t, int32_t Turn, bool Sync = true);

// Writes the per-turn files and "planets.omi" for a build that writes them
// turn after turn, with the same bytes as WriteTurnInfoFile and
// WritePlanetInfoFile. Each line written is remembered with the record that
// reading it back gives, so a record written again unchanged is neither
// formatted nor read again, and the records of the files written last are at
// hand as reading the files would give them.
class InfoFileWriter {
 public:
  InfoFileWriter();
  ~InfoFileWriter();
  InfoFileWriter(const InfoFileWriter&) = delete;
  InfoFileWriter& operator=(const InfoFileWriter&) = delete;

  void WriteTurnInfoFile(const TurnData& t, int32_t Turn, bool Sync = true);
  void WritePlanetInfoFile(const TurnData& t, bool Sync = true);
  // The turn of the last per-turn file written, -1 before the first (or after a failed write).
  int32_t LastTurn() const;
  // The records of that file as reading it gives them.
  const std::vector<turninfoelement>& TurnRecords() const;
  // True once "planets.omi" was written; PlanetRecords() then holds it as reading it gives.
  bool PlanetsWritten() const;
  const std::vector<planetinfoelement>& PlanetRecords() const;

  // While held, WritePlanetInfoFile makes the file's text and records but
  // keeps the file back; the last one made is written when the hold ends,
  // and before a turn's file that waits for the disk. Releasing writes it
  // (waiting for the disk with Sync); a failed write throws IoError.
  void HoldPlanetInfoFile();
  void ReleasePlanetInfoFile(bool Sync = true);

 private:
  struct Memory;
  std::unique_ptr<Memory> m_;
};

// Adds or updates each line of "ships.omi" as a ship type of the own race; a
// missing or unreadable file is skipped.
void ReadShipsInfoFile(TurnData& t);
// Writes the own race's ship types to "ships.omi"; nothing when ShipTypes is
// empty. A line of the file that no own type replaces stays, unless its design
// is one of DroppedShipTypes. Throws IoError when the file that is there cannot
// be read or the new one cannot be written.
void WriteShipsInfoFile(const TurnData& t);

// Leaving a game (another configuration is started, or the program ends):
// keeps the own ship types in "ships.omi", then forgets every ship type and the
// game's option switches, so nothing of this game reaches the next one.
void LeaveGame(TurnData& t);

// Converts a report whose lines end in LF alone to CR LF. The file counts as
// LF-only when its first line (up to the first CR or Ctrl-Z) is longer than
// 1024 characters; then every LF not preceded by CR gets one, and the original
// is kept as FileName + ".bak" first. Returns true when the file was converted.
// Throws IoError when the file cannot be read, or when the copy or the
// converted file cannot be written (the report is then left as it was).
bool ConvertUnixLineEnds(const std::string& FileName);

// File name of the per-turn information file of Turn.
std::string TurnInfoFileName(const TurnData& t, int32_t Turn);
std::string PlanetInfoFileName(const TurnData& t);
std::string ShipsInfoFileName(const TurnData& t);

// A report extension of ".omi" (any case) would make the per-turn information
// files overwrite the reports.
bool IsReservedReportExtension(const std::string& Ext);
// The message shown when a game's reports use such an extension.
std::string ReservedReportExtensionMessage();

}  // namespace om
