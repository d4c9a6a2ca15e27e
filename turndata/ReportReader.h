// Reads the turn report of one turn (any of the three game variants) into the turn lists.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "TextRoutines.h"
#include "TurnData.h"

namespace om {

class PlanetLookup;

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
  // The turn overview and chart buttons are shown from turn 1 on.
  virtual void SetTurnOverviewAndChartVisible(bool visible) { (void)visible; }
  // The game options button and menu item are shown for Blind Galaxy games.
  virtual void SetGameOptionsVisible(bool visible) { (void)visible; }
};

// A report the reader refuses (cut short, several reports in one file, a
// number that is none). The message names the file and the line; the turn
// lists are left empty, so nothing is built from the report.
struct ReportError : IoError {
  using IoError::IoError;
};

// Moves CurrentTurn by Delta and reads that turn's report (with the previous
// report for comparison). With PlayersOnly only the players' table is read.
// Success is judged by the caller from the lists (galaxy size, races, planets).
// When the report cannot be opened, CurrentTurn moves back and the turn lists
// stay empty; an error while reading leaves them empty too. Throws ReportError
// for a report cut inside a table (a row with fewer fields than its header, a
// last row without its line end, or a table the report never ends with that
// runs to the end of the file), for a second report header in one file, and
// for a NUL byte or a word that is no number where a row holds a number.
// Planets, when given, looks up t.Planets: the read drops its indexes and
// leaves it with those it made of the planets read, for the steps after it.
// PreviousTurnInfos, when given, are the records of the turn before's
// information file as reading it gives them (a build that has just written
// that file holds them); else the file is read.
void ReadTurnReport(TurnData& t, int32_t Delta, bool PlayersOnly, ReaderHost* host = nullptr,
                    PlanetLookup* Planets = nullptr, const std::vector<turninfoelement>* PreviousTurnInfos = nullptr);

// Sets GameType to Blind Galaxy (1) or GalaxyNG (2) when Line shows the
// variant; leaves it alone otherwise.
void DetectGameType(std::string_view Line, int32_t& GameType);

// The layout of a planet table, taken from its column header.
struct PlanetColumns {
  // "Galaxy PLUS" layout: number, x, y, name, then the values.
  bool plus = false;
  // GalaxyNG's uninhabited tables: stockpiles of capital and materials right
  // after the resources.
  bool stocksAfterResources = false;
};
PlanetColumns PlanetColumnsFromHeader(const TurnData& t, std::string_view Header, uint8_t Kind, uint8_t IsRace);

// The two row parsers below throw ReportError, naming neither file nor line,
// when a number column holds a word that is no number.

// One row of the players' table into Races (Which 1) or PreviousRaces (Which 2).
void ParsePlayerLine(TurnData& t, std::string_view Line, uint8_t Which);
void ParsePlayerLine(TurnData& t, const LineWords& Row, uint8_t Which);

// One planet row into Planets (Current 1) or PreviousPlanets (Current 0). Kind:
// 0 own or another race's table, 1 unidentified, 2 uninhabited; IsRace 1 for
// another race's table; Race that race's name.
void ParsePlanetLine(TurnData& t, uint8_t Current, const LineWords& Row, std::string_view Race, uint8_t Kind,
                     uint8_t IsRace, PlanetColumns Columns = {});

void AddShipMark(TurnData& t, uint8_t Kind, double X, double Row);

}  // namespace om
