/*
 * Loads a game's turn reports into a TurnData and provides helpers around that load. LoadGame
 * resets per-game state and counts the reports. It then has the host build the information files
 * and reads the newest report, which it checks before building a chart of race statistics for
 * every turn. Finally it takes the ship, turn and planet information either from what the build
 * just wrote or from the files. WhatTheBuildDid points the host's playersRead and filesWritten at
 * its own storage for the whole load. ReportRead fills that storage, so turns read during the
 * build are not read again for the chart. The other functions build messages, place the map on an
 * axis, split a report path and take a configuration name from the arguments.
 */
#include "GameLoading.h"

#include "InformationFiles.h"
#include "TextRoutines.h"

namespace om {

// Lines are separated with \r\n, as in the other messages here.
std::string NoReportsMessage() { return "No reports in turndirectory!\r\nPlease create a new configuration."; }

std::string BadReportMessage(int32_t turn) { return "Error in turn report " + std::to_string(turn) + "!"; }

std::string ForeignPlanetRecordsMessage(size_t count, const std::string& fileName) {
  return "The file \"" + fileName + "\" holds " + std::to_string(count) + (count == 1 ? " record" : " records") +
         " of planets that this game's reports do not show (outside the galaxy, or where the reports name no "
         "planet); it may come from another game.\r\nThese records are not used; the file keeps them.";
}

// This probes report 0, 1, 2 and so on until one is not readable, then returns the last readable
// turn number. Example: reports 0 to 4 give n = 5 and return 4. No reports at all also return 0,
// which is why LoadGame checks report 0 separately.
int32_t CountReports(const TurnData& t) {
  int32_t n = 0;
  while (FileReadable(t.ReportFileName(n))) ++n;
  return n > 0 ? n - 1 : 0;
}

// This gives the whole pixels per galaxy unit that fit in the view, at least 1. Example: a view
// 800 wide and a galaxy 300 wide give 2; a view 200 wide gives 0, which is raised to 1.
int32_t FittedZoom(int32_t viewWidth, int32_t galaxyWidth) {
  if (galaxyWidth <= 0) return 1;
  const int32_t z = viewWidth / galaxyWidth;
  return z < 1 ? 1 : z;
}

// Standard and Blind games key entries by race name; other game types key them by the race's
// index. When population exceeds industry, production is industry plus a quarter of the
// difference. Example: population 1000 and industry 600 give 100 + 600 = 700.
ChartEntry MakeChartEntry(const raceelement& race, size_t index, int32_t gameType) {
  ChartEntry e;
  e.key = (gameType == GameTypeStandard || gameType == GameTypeBlind) ? race.name : std::to_string(index);
  e.production = race.population > race.industry ? (race.population - race.industry) / 4.0 + race.industry
                                                  : race.industry;
  e.industry = race.industry;
  e.population = race.population;
  e.planets = race.planets;
  e.techSum = race.driveTech + race.weaponsTech + race.shieldsTech + race.cargoTech;
  e.driveTech = race.driveTech;
  e.weaponsTech = race.weaponsTech;
  e.shieldsTech = race.shieldsTech;
  e.cargoTech = race.cargoTech;
  return e;
}

void AppendChartTurn(TurnData& t) {
  ChartTurn turn;
  // One entry is appended per race, in the order of t.Races.
  turn.entries.reserve(t.Races.size());
  for (size_t i = 0; i < t.Races.size(); ++i) turn.entries.push_back(MakeChartEntry(t.Races[i], i, t.GameType));
  t.ChartTurns.push_back(std::move(turn));
}

// In Standard and Blind games the legend holds each distinct key once, in order of first
// appearance over all turns. known is a linear search, so the cost is quadratic in the number of
// races. Other game types list the names of t.Races, in the order that matches their index keys.
void BuildChartLegend(TurnData& t) {
  t.ChartRaces.clear();
  auto known = [&](const std::string& name) {
    for (const ChartRace& r : t.ChartRaces)
      if (r.name == name) return true;
    return false;
  };
  if (t.GameType == GameTypeStandard || t.GameType == GameTypeBlind) {
    for (const ChartTurn& turn : t.ChartTurns)
      for (const ChartEntry& e : turn.entries)
        if (!known(e.key)) t.ChartRaces.push_back({e.key, true});
  } else {
    for (const raceelement& r : t.Races) t.ChartRaces.push_back({r.name, true});
  }
}

namespace {

bool BlindWithoutMap(const TurnData& t) { return t.GameType == GameTypeBlind && !t.GameOptions.map; }

// A usable newest report has races and planets and either a galaxy width read from it or a Blind
// game without a map, whose width comes from mapSize.
bool NewestReportUsable(const TurnData& t) {
  if (t.Races.empty() || t.Planets.empty()) return false;
  return t.GalaxyWidth != -1 || BlindWithoutMap(t);
}

// The turn data is freed before the failure is reported, so a failed load leaves no half-filled
// game behind.
GameLoadResult Fail(TurnData& t, std::string message) {
  FreeTurnData(t, false);
  return {false, std::move(message)};
}

}  // namespace

void GameLoadHost::ReportRead(const TurnData& t, int32_t Turn) {
  // Reads are recorded only while a WhatTheBuildDid exists, because only then is playersRead set.
  if (!playersRead) return;
  PlayersRead& read = (*playersRead)[Turn];
  read.gameType = t.GameType;
  // operator[] creates or overwrites the turn's entry. Races are stored only when the read was of
  // t.CurrentTurn; for any other turn an empty list is stored.
  read.races = t.CurrentTurn == Turn ? t.Races : std::vector<raceelement>();
}

namespace {

// What the build read and wrote, kept for as long as it lives: the players of
// the reports it read and the files it wrote last.
class WhatTheBuildDid {
 public:
  // The host's pointers are set here and cleared in the destructor, so they never outlive read_
  // and files_, even when the load throws.
  explicit WhatTheBuildDid(GameLoadHost& host) : host_(host) {
    host_.playersRead = &read_;
    host_.filesWritten = &files_;
  }
  ~WhatTheBuildDid() {
    host_.playersRead = nullptr;
    host_.filesWritten = nullptr;
  }
  WhatTheBuildDid(const WhatTheBuildDid&) = delete;
  WhatTheBuildDid& operator=(const WhatTheBuildDid&) = delete;
  // The players of Turn as a players-only read with GameType would give them, or null.
  const std::vector<raceelement>* PlayersOf(int32_t Turn, int32_t GameType) const {
    auto it = read_.find(Turn);
    // Only Blind Galaxy reads the table differently.
    if (it == read_.end() || (it->second.gameType == GameTypeBlind) != (GameType == GameTypeBlind)) return nullptr;
    return &it->second.races;
  }
  const InfoFileWriter& Files() const { return files_; }

 private:
  GameLoadHost& host_;
  std::map<int32_t, GameLoadHost::PlayersRead> read_;
  InfoFileWriter files_;
};

}  // namespace

GameLoadResult LoadGame(TurnData& t, GameLoadHost& host) {
  // The type, options, map points and planet display are reset before anything is read, so a
  // failed load does not keep the previous game's state.
  t.GameType = GameTypeUnknown;
  t.GameOptions = DefaultGameOptions();  // one game's switches never carry into the next
  t.FirstMapPoint.Clear();
  t.SecondMapPoint.Clear();
  host.BlankPlanetDisplay();

  const int32_t last = CountReports(t);
  t.CurrentTurn = last;
  // last is 0 both when only report 0 exists and when none does; only the second case is a
  // failure.
  if (last == 0 && !FileReadable(t.ReportFileName(0))) return {false, NoReportsMessage()};

  try {
    t.LastTurn = last;
    WhatTheBuildDid built(host);
    host.BuildTurnInfoFiles(t);
    t.CurrentTurn = t.LastTurn;
    // A width of -1 marks the width as not yet read; reading the report sets it.
    t.GalaxyWidth = -1;

    ConvertUnixLineEnds(t.ReportFileName(t.LastTurn));
    ReadTurnReport(t, 0, false, &host);

    // A Blind game without a map option gets a square galaxy of mapSize.
    if (t.GalaxyWidth == -1 && BlindWithoutMap(t)) {
      t.GalaxyWidth = static_cast<int32_t>(t.GameOptions.mapSize);
      t.GalaxyHeight = t.GalaxyWidth;
    }
    // The fitted zoom is used only when Zoom is still -1.
    if (t.Zoom == -1 && t.GalaxyWidth > 0) host.SetZoom(t, FittedZoom(host.MapViewWidth(), t.GalaxyWidth));

    if (!NewestReportUsable(t)) return Fail(t, BadReportMessage(t.LastTurn));

    // Every report's players for the chart, read beside the newest turn so that
    // it need not be read again; the reports the build has just read are not
    // read again either. Each turn is read from the one before it, so a report
    // that went missing meanwhile gives an empty chart turn instead of
    // shifting every later turn.
    TurnData chart;
    chart.TurnDirectory = t.TurnDirectory;
    chart.ReportName = t.ReportName;
    chart.ReportExt = t.ReportExt;
    chart.GameType = t.GameType;
    // The newest turn's players are those just read, unless a chart read came
    // after them: then it is read too, so that the report label ends on it.
    bool chartRead = false;
    for (int32_t k = 0; k <= t.LastTurn; ++k) {
      const std::vector<raceelement>* races =
          k == t.LastTurn ? (chartRead ? nullptr : &t.Races) : built.PlayersOf(k, chart.GameType);
      if (races) {
        chart.Races = *races;
      } else {
        chart.CurrentTurn = k - 1;
        ReadTurnReport(chart, 1, true, &host);
        chartRead = true;
      }
      // Exactly one chart turn is appended per k, so the index into ChartTurns equals the turn
      // number.
      AppendChartTurn(chart);
    }
    BuildChartLegend(chart);
    t.ChartTurns = std::move(chart.ChartTurns);
    t.ChartRaces = std::move(chart.ChartRaces);

    // The information files that the build has just written are not read back.
    ReadShipsInfoFile(t);
    // The information files that the build wrote for the current turn are taken from memory.
    if (built.Files().LastTurn() == t.CurrentTurn) {
      t.TurnInfos = built.Files().TurnRecords();
      ApplyTurnInfos(t);
    } else {
      ReadTurnInfoFile(t, t.CurrentTurn, true);
    }
    if (built.Files().PlanetsWritten()) {
      t.PlanetInfos = built.Files().PlanetRecords();
      ApplyPlanetInfos(t);
    } else {
      ReadPlanetInfoFile(t, true);
    }
  } catch (const IoError& e) {
    return Fail(t, e.what());
  }
  GameLoadResult loaded{true, {}, {}};
  // Foreign planet records do not fail the load; they only add a notice.
  if (const size_t foreign = CountForeignPlanetInfos(t); foreign > 0)
    loaded.notice = ForeignPlanetRecordsMessage(foreign, PlanetInfoFileName(t));
  return loaded;
}

// A map larger than the view scrolls from edge 0, centred unless a saved scroll is used. Example:
// view 500 and map 800 give scroll 150. A smaller map is centred by its edge. Example: view 800
// and map 500 give edge 150.
MapAxisPlacement PlaceMapAxis(int32_t viewSize, int32_t mapSize, bool useSaved, int32_t savedScroll) {
  MapAxisPlacement p;
  if (viewSize < mapSize) {
    p.scrolls = true;
    p.edge = 0;
    p.scroll = useSaved ? savedScroll : (mapSize - viewSize) / 2;
  } else {
    p.edge = (viewSize - mapSize) / 2;
  }
  return p;
}

// The pixel size is the zoomed galaxy plus a fixed margin on each axis.
int32_t MapPixelWidth(const TurnData& t) { return t.GalaxyWidth * t.Zoom + 55; }
int32_t MapPixelHeight(const TurnData& t) { return t.GalaxyHeight * t.Zoom + 20; }

// Only the last dot of the file part counts, so dots in the directory are ignored. The name must
// end in '0', the turn 0 report. Example: "games/turn0.txt" gives directory "games/", ReportName
// "turn" and ReportExt ".txt". A path without a directory gives "./".
bool SplitReportFileName(const std::string& path, ReportLocation& out) {
  const size_t slash = path.find_last_of("/\\");
  const std::string dir = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  const std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
  const size_t dot = file.find_last_of('.');
  const std::string ext = dot == std::string::npos ? std::string() : file.substr(dot);
  const std::string name = dot == std::string::npos ? file : file.substr(0, dot);
  if (name.empty() || name.back() != '0') return false;
  out.TurnDirectory = dir.empty() ? std::string("./") : dir;
  out.ReportName = name.substr(0, name.size() - 1);
  out.ReportExt = ext;
  return true;
}

std::string IllegalReportNameMessage() {
  return "Illegal format of report filename!\r\n"
         "Filename has to be of type <name><number>.<extension>\r\n"
         "where <name> and <extension> are strings, <number> is a number\r\n"
         "starting with 0 for turn report 0.\r\n"
         "Example: turn0.txt\r\n"
         "\r\n"
         "Please rename your turn report(s) and try again.";
}

std::string ConfigurationCreatedMessage() {
  return "Now, adjust the settings of the map buttons as you like. Then,\r\n"
         "open the Move Editor and load a previously saved move or fill\r\n"
         "in the fields \"Name of Galaxy game\", \"Name of your race\" and\r\n"
         "\"Password\" manually. Press F1 for details.\r\n"
         "Finally, DON'T FORGET TO SAVE THIS CONFIGURATION";
}

// The report is read relative to CurrentTurn so that turn 0 is read. Only CurrentTurn is restored
// afterwards; the data read from turn 0 stays in t.
int32_t CountOwnPlanetsAtTurn0(TurnData& t, ReaderHost* host) {
  const int32_t remembered = t.CurrentTurn;
  ReadTurnReport(t, -t.CurrentTurn, false, host);
  int32_t own = 0;
  for (const planetelement& p : t.Planets)
    if (p.kind == KindOwn) ++own;
  t.CurrentTurn = remembered;
  return own;
}

// TurnDirectory is swapped so the ships file is written into gameDirectory, and it is restored
// even when the write throws. The ship types are cleared in either case. The return value is the
// error text, or empty on success.
std::string DropShipTypesOfGame(TurnData& t, const std::string& gameDirectory) {
  std::string error;
  const std::string current = t.TurnDirectory;
  t.TurnDirectory = gameDirectory;
  try {
    WriteShipsInfoFile(t);
  } catch (const IoError& e) {
    error = e.what();
  }
  t.TurnDirectory = current;
  t.ShipTypes.clear();
  t.DroppedShipTypes.clear();
  return error;
}

// Anything other than exactly one argument gives an empty name. The first ".cfg" is removed only
// when it ends the name. Example: "mygame.cfg" gives "mygame".
std::string ConfigurationNameFromArguments(const std::vector<std::string>& args) {
  if (args.size() != 1) return {};
  std::string name = args[0];
  const size_t at = name.find(".cfg");
  if (at != std::string::npos && at + 4 == name.size()) name.erase(at);
  return name;
}

}  // namespace om
