// Works out, turn by turn, an owner for the planets that the reports show only
// as unidentified, and keeps the result in the per-turn information files.
//
// Turn 0 gives every other race its block of home planets (or, for GalaxyNG
// version 3.1, groups the home planets by distance into pseudo players); each
// later turn carries the previous turn's owners forward, drops what the report
// contradicts and gives a newly seen planet to the one race that gained planets
// and could have reached it. What a race gained is its planet count's change
// without the changes of owner that the report shows (the planets whose owner
// it names, the player's new planets, and in GalaxyNG the player's planets
// bombed, which are the bomber's). No race keeps more owned planets than the players'
// table gives it: the records of a turn's file run from the owner confirmed
// longest ago to the newest (a planet whose owner the report names, or the
// player enters in the planet view, moves to the end), and a race's oldest go
// first.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "InformationFiles.h"
#include "PositionIndex.h"
#include "ReportReader.h"
#include "TurnData.h"

namespace om {

// What the build asks of the main window. Every default does nothing, so tests
// and tools can build without a window.
class InferenceHost {
 public:
  virtual ~InferenceHost() = default;
  // The hourglass cursor while the build runs (Busy true) and the normal one after it.
  virtual void SetBusy(bool Busy) { (void)Busy; }
  // Width in pixels of the map's scroll area, to fit a zoom that was never set.
  virtual int32_t MapViewWidth() const { return 0; }
  // The map's zoom setting: sets Zoom (and the zoom buttons' state).
  virtual void SetZoom(TurnData& t, int32_t Zoom) { t.Zoom = Zoom; }
  // A report has been read: repaint the report label, size the map to
  // GalaxyWidth * Zoom + 55 by GalaxyHeight * Zoom + 20 pixels and repaint it
  // (Zoom is still -1 when no report so far gave the galaxy's size).
  virtual void ShowProgress(const TurnData& t) { (void)t; }
  // The game information dialog, shown modally while turn 0 is built: shows
  // Text and the detected GameType; on OK writes GameType (0, 1 or 2) and the
  // "Version 3.1" flag and returns true. Without OK nothing may be changed.
  virtual bool AskGameInfo(const std::string& Text, int32_t& GameType, bool& Version31) {
    (void)Text;
    (void)GameType;
    (void)Version31;
    return false;
  }
  // The report of Turn gave no races or no planets, so no information file was
  // built for it; the next start tries again.
  virtual void ReportUnusable(int32_t Turn) { (void)Turn; }
  // The build has read the report of Turn into t (t.CurrentTurn is Turn unless
  // the report could not be read), before anything of its own is done to it.
  virtual void ReportRead(const TurnData& t, int32_t Turn) {
    (void)t;
    (void)Turn;
  }
};

// Builds the per-turn information file of every turn 0..LastTurn that has none,
// reading the reports in turn order (TurnDirectory, ReportName, ReportExt,
// LastTurn and PlanetsPerPlayer must be set). Zoom is restored and the cursor
// reset even when an error (IoError) ends the build. CurrentTurn and the turn
// lists hold the last report read. The game's option switches start from their
// defaults. Throws IoError when the reports carry the extension ".omi". The
// files are written through Files when given, which then holds the files
// written last.
void BuildTurnInfoFiles(TurnData& t, InferenceHost* host = nullptr, ReaderHost* readerHost = nullptr,
                        InfoFileWriter* Files = nullptr);

// The steps of one turn, on a turn already read into t.

// Turn 0: asks the game information question and writes the file of turn 0 and
// "planets.omi" from the home planets attributed.
void BuildTurnZeroInfo(TurnData& t, InferenceHost* host, bool Sync = true);
// Turn Turn > 0: carries the owners of Turn - 1 forward, infers the new ones and
// writes the file of Turn (and "planets.omi" when the planet knowledge grew).
void BuildTurnInfo(TurnData& t, int32_t Turn, bool Sync = true);

// The in-memory parts of those steps.

// Turn 0: counts the home planets (sets PlanetsPerPlayer when it is -1), sets
// GameInfoText and returns whether all home planets have the same size.
bool PrepareGameInfo(TurnData& t);
// Turn 0: TurnInfos := the home planets of every other race, in blocks of the
// unidentified planets in the order of Races; each block as long as that race's
// planet count (N where the count is missing), the last one cut at the list's end.
void AttributeHomePlanets(TurnData& t, int32_t N, bool SameSize);
// Turn 0 of GalaxyNG version 3.1: groups the records into pseudo players 1001,
// 1002, ... of the records within 10.0 of a cluster's first record. False when
// a cluster does not have exactly N members.
bool ClusterPseudoPlayers(std::vector<turninfoelement>& Records, int32_t N);
// Turn > 0: with TurnInfos holding the previous turn's records and PlanetInfos
// brought up to date, turns TurnInfos into this turn's records. Returns true
// when PlanetInfos changed.
bool InferTurnOwners(TurnData& t);

// A turn's records run from the owner confirmed longest ago to the newest: the
// records at the positions Where have just been confirmed (the report names
// their owners, or the player entered them) and move to the end, keeping their
// order, so the first record at each position stays the first.
void ConfirmOwnersAt(std::vector<turninfoelement>& Records, const PositionSet& Where);

}  // namespace om
