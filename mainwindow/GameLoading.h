// Loading a game: counting the reports of a game folder, reading the newest
// report, the chart statistics of every report, and the pieces of the
// "Create configuration..." command that need no window.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "InformationFiles.h"
#include "OwnerInference.h"
#include "ReportReader.h"
#include "TurnData.h"

namespace om {

// What the loading asks of the main window: the reader's and the owner
// inference's questions and a few of its own. The defaults do nothing (the
// information files are built without a window), so tests and tools can load
// a game without one.
class GameLoadHost : public ReaderHost, public InferenceHost {
 public:
  // Blanks the planet display (no planet, no position).
  virtual void BlankPlanetDisplay() {}
  // Builds the per-turn information files that are missing (owner inference),
  // writing them through filesWritten.
  virtual void BuildTurnInfoFiles(TurnData& t) { om::BuildTurnInfoFiles(t, this, this, filesWritten); }
  // Width in pixels of the view the map is shown in.
  int32_t MapViewWidth() const override { return 0; }
  // Sets the zoom (and whatever controls follow it).
  void SetZoom(TurnData& t, int32_t z) override { t.Zoom = z; }
  // Keeps the players' table of each report the build reads, while a load
  // collects them for the chart.
  void ReportRead(const TurnData& t, int32_t Turn) override;

  // The players' table of a report as the build read it, and the game type it was read with.
  struct PlayersRead {
    int32_t gameType = GameTypeUnknown;
    std::vector<raceelement> races;
  };
  // Where ReportRead keeps them (by turn); nothing is kept while null.
  std::map<int32_t, PlayersRead>* playersRead = nullptr;
  // While a load builds the files: the writer that then holds the files written last.
  InfoFileWriter* filesWritten = nullptr;
};

struct GameLoadResult {
  bool ok = false;
  std::string message;  // the error box's text when !ok
  std::string notice;   // when ok: what the player is told once about the loaded game, or empty
};

// Message texts of a failed load.
std::string NoReportsMessage();
std::string BadReportMessage(int32_t turn);
// The notice of a planets.omi that holds records of another game.
std::string ForeignPlanetRecordsMessage(size_t count, const std::string& fileName);

// The highest N such that the reports 0..N are all readable; 0 when even
// report 0 is missing (tell the two apart with FileReadable on report 0).
int32_t CountReports(const TurnData& t);

// The largest whole zoom whose map fits the view's width, at least 1.
int32_t FittedZoom(int32_t viewWidth, int32_t galaxyWidth);

// One row of the chart statistics from a race of the players' table at
// position `index`: the key is the name in Standard and Blind Galaxy, else the
// position in decimal.
ChartEntry MakeChartEntry(const raceelement& race, size_t index, int32_t gameType);
// Appends a chart turn built from t.Races.
void AppendChartTurn(TurnData& t);
// Fills t.ChartRaces: every distinct key in order of first appearance for
// Standard and Blind Galaxy, else the names of t.Races.
void BuildChartLegend(TurnData& t);

// Loads the game that t's report location names: counts the reports, has the
// missing information files built, reads the newest report, fits the zoom when
// none is stored, gathers every report's players for the chart, reads the
// newest report again and then the information files. On failure the turn
// lists are empty and the message says why. Records of planets.omi that are
// not of this game are not applied, kept in the file, and named in the notice. Placing and painting the map and
// the step controls are the window's part.
GameLoadResult LoadGame(TurnData& t, GameLoadHost& host);

// Where the map stands on one axis of its view after a load.
struct MapAxisPlacement {
  bool scrolls = false;  // the map is larger than the view: edge 0, scroll bar at `scroll`
  int32_t scroll = 0;
  int32_t edge = 0;      // the map's edge when it fits (centred)
};
// savedScroll < 0 means no position was stored with the configuration.
MapAxisPlacement PlaceMapAxis(int32_t viewSize, int32_t mapSize, bool useSaved, int32_t savedScroll);

// Pixel size of the map at the current zoom.
int32_t MapPixelWidth(const TurnData& t);
int32_t MapPixelHeight(const TurnData& t);

// The report location taken from the chosen report of turn 0.
struct ReportLocation {
  std::string TurnDirectory;  // with a trailing '/'
  std::string ReportName;     // without the final "0"
  std::string ReportExt;      // with its point, or empty
};
// Splits a report file name; false when the name part does not end in "0".
bool SplitReportFileName(const std::string& path, ReportLocation& out);
std::string IllegalReportNameMessage();
// The information box after a configuration was created.
std::string ConfigurationCreatedMessage();

// Reads the report of turn 0 and returns the number of own planets in it;
// CurrentTurn is put back afterwards.
int32_t CountOwnPlanetsAtTurn0(TurnData& t, ReaderHost* host);

// Writes "ships.omi" of the game whose reports lie in gameDirectory and
// empties the ship types, so they never reach another game's file. Returns the
// error text when the file could not be written (the list is emptied anyway).
std::string DropShipTypesOfGame(TurnData& t, const std::string& gameDirectory);

// The configuration named on the command line (the arguments after the
// program's name): exactly one argument, with a trailing ".cfg" cut when its
// first ".cfg" stands at the end; otherwise empty (the standard configuration).
std::string ConfigurationNameFromArguments(const std::vector<std::string>& args);

}  // namespace om
