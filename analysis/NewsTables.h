// The news of the shown turn as texts: the message sections and fleets read
// again from the report file, the battle list at three levels of detail, and
// the rows of the bombings, incoming groups, groups and stockpiles tables.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "PlanetDisplay.h"
#include "TurnData.h"

namespace om {

// The report split for the news window. Every line of the file is in Report;
// the messages and the fleet table are copied out of the part before the
// planet reports.
struct ReportTexts {
  std::vector<std::string> Report;
  std::vector<std::string> GlobalMessages;
  std::vector<std::string> PersonalMessages;
  std::vector<std::string> Fleets;
};
ReportTexts SplitReportTexts(const std::string& text);
// Reads the shown turn's report; throws IoError when it cannot be read.
ReportTexts LoadReportTexts(const TurnData& t);

// The battle list: one result line per battle ("Victory", "Defeat" or
// "Standoff" " at planet " and the planet), at Level 1 and 2 with the lines of
// detail below it.
std::vector<std::string> BattleListLines(const TurnData& t, int Level);
// The planet a battle list line names: only result lines name one.
std::string BattleLinePlanet(const std::string& line);
// The first line ending in a blank and Planet; -1 when there is none.
int FindBattleLine(const std::vector<std::string>& lines, const std::string& Planet);

constexpr int IncomingColumns = 6;
constexpr int BombingColumns = 10;
constexpr int StockpileColumns = 4;
constexpr int NewsGroupColumns = 13;
extern const std::array<const char*, IncomingColumns> IncomingHeaders;
extern const std::array<const char*, BombingColumns> BombingHeaders;
extern const std::array<const char*, StockpileColumns> StockpileHeaders;
extern const std::array<const char*, NewsGroupColumns> NewsGroupHeaders;

using IncomingRow = std::array<std::string, IncomingColumns>;
IncomingRow IncomingGroupRow(const incomingelement& g);

// The bombings of planets still in the planet list, and the label beside them.
struct BombingTable {
  std::vector<std::array<std::string, BombingColumns>> Rows;
  std::string Label;  // empty when no row was written
};
BombingTable BombingRows(const TurnData& t);

// Own planets that hold capital, materials or colonists.
std::vector<std::array<std::string, StockpileColumns>> StockpileRows(const TurnData& t);

// The groups of Race that the groups tab lists, in list order.
std::vector<std::array<std::string, NewsGroupColumns>> NewsGroupRows(const TurnData& t, const std::string& Race,
                                                                     GroupFilter Filter);

// Points the two map marks at an incoming group's origin and destination.
// False (marks untouched) when the origin is not known. Planet gets the index
// of the planet exactly at the destination, or -1.
bool MarkIncomingGroup(TurnData& t, const incomingelement& g, int& Planet);

}  // namespace om
