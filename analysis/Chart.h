// The chart of every race's values over all reports: the series of a race,
// the players selection that sets the races' visible flags, the scales, and
// the painting of the chart and its legend on a canvas.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Canvas.h"
#include "TurnData.h"

namespace om {

// The values the chart can draw, in the order of the type combo box.
constexpr int ChartTypeCount = 9;
extern const std::array<const char*, ChartTypeCount> ChartTypeNames;
double ChartValue(const ChartEntry& E, int Type);

// "Nation_" followed by a whole integer: the names Standard Galaxy gives races.
bool IsStandardName(const std::string& Name);

// Frees both chart lists.
void ClearChartData(TurnData& t);

// The key that finds race P of ChartRaces in a turn's entries: its name in
// Standard and Blind Galaxy, else its position in decimal.
std::string ChartKey(const TurnData& t, size_t P);

// Entry of every race in every turn 0 .. CurrentTurn (nullptr: no point).
struct ChartIndex {
  size_t turns = 0;
  std::vector<std::vector<const ChartEntry*>> byRace;  // [race][turn]
  const ChartEntry* at(size_t race, size_t turn) const { return byRace[race][turn]; }
};
ChartIndex BuildChartIndex(const TurnData& t);

// Colour and pen style of the race at position P of ChartRaces.
struct ChartLineStyle {
  Colour colour;
  bool dotted;
};
ChartLineStyle LineStyleFor(size_t P);
constexpr Colour ChartGridColour = 0x808080;

// The colours the window takes from its palette: the paint boxes' background,
// and the selection's colour and text for the race under the mouse.
struct ChartColours {
  Colour background;
  Colour highlight;
  Colour highlightText;
};

// The window's state besides the lists.
struct ChartState {
  int32_t ChartZoom = 1;
  int32_t HighlightedRace = -1;
  double ChartMaxY = -1.0;
  double ChartXScale = 0.0;
  double ChartYScale = 0.0;
  // Races examined by the last legend paint; races from here on are neither
  // drawn nor measured. 0: no limit.
  int32_t LegendRaceCount = 0;
  int Type = 0;
};

// Races taken into account: all, or the first LegendRaceCount.
size_t ChartRaceLimit(const TurnData& t, const ChartState& s);

void SetXScale(ChartState& s, int ChartWidth, int32_t CurrentTurn);
void SetYScale(ChartState& s, int ChartHeight);

// Top of the value axis over the visible races: the greatest value; twice it
// when every value is the same; 0.1 for a maximum of 0; 1 when no visible race
// has a value at all.
double ChartMaximum(const TurnData& t, const ChartIndex& index, const ChartState& s);

// Entries of the players combo box before the race names.
constexpr int PlayersAll = 0;
constexpr int PlayersFixedItems = 4;  // "All", "Top 5", "Top 10", "Top 20"

struct PlayersChoice {
  int item = PlayersAll;  // combo index; -1 (nothing chosen) counts as "Top 20"
  bool addRace = false;
  bool deleteRace = false;
  bool noStandardNames = false;
};
// Sets the visible flags of ChartRaces for a choice of the players combo.
void ApplyPlayersSelection(TurnData& t, const ChartIndex& index, int Type, const PlayersChoice& c);

// Screen position of turn T with value V.
int ChartPointX(const ChartState& s, double T);
int ChartPointY(const ChartState& s, int ChartHeight, double V);

struct ChartClip {
  int x = 0, y = 0, width = 0, height = 0;
};

// Paints the chart of W x H pixels; only what meets Clip needs to be right.
void PaintChart(Canvas& c, const TurnData& t, const ChartIndex& index, const ChartState& s, int W, int H,
                const ChartClip& Clip, const ChartColours& Colours);

// Paints the legend of LW x LH pixels and returns the number of races it
// examined (what LegendRaceCount should be).
int32_t PaintLegend(Canvas& c, const TurnData& t, const ChartState& s, int LW, int LH, const ChartColours& Colours);

// The race whose legend row is at height Y, or -1.
int32_t LegendRaceAt(const TurnData& t, const ChartState& s, int Y);

// Zoom of one axis: C the client extent, P the scroll position, O the old
// extent of the chart and N the new one. Gives where the chart lies in the
// client (-1: where the scrolling puts it) and the new scroll position.
struct ZoomAxisResult {
  int offset;
  int scroll;
};
ZoomAxisResult ZoomAxis(int C, int P, int O, int N);
constexpr int32_t ChartMaxZoom = 30;

}  // namespace om
