// The battle simulator's two files: the battle data file (the rows of both
// side grids) and the battle result file (the text of a simulation's result).
#pragma once

#include <string>

#include "BattleEngine.h"

namespace om {

// Messages of the battle window about its files.
inline constexpr const char* NotBattleDataMessage = "Not a battle data file!";
inline constexpr const char* SimulateFirstMessage = "Simulate the battle first!";

// The text a cell is saved as: an empty cell gives "1" in the four
// technology columns, stays empty in "Ship type" and gives "0" elsewhere.
std::string BattleCellValue(const BattleRow& Row, int Column);

// The battle data file's text: one line per row, aggressor rows first, each
// the side word ("1" aggressor, "0" defender) and the twelve cells, every
// word followed by one blank, lines ended by CR LF.
std::string FormatBattleData(const BattleSides& Sides);

struct BattleDataResult {
  bool ok = false;
  std::string error;  // the message when not ok
  BattleSides sides;  // the rows read; both empty when not ok
};

// Reads the text of a battle data file. The first line's first word must be
// "0" or "1". A line whose first word is "1" is an aggressor row, every other
// line a defender row. A line one word short lost its empty ship type when it
// was saved; a ship type with blanks in it is taken whole.
BattleDataResult ParseBattleData(const std::string& Text);

// Reads and writes the battle data file; om::IoError when the file cannot
// be read or written.
BattleDataResult LoadBattleData(const std::string& FileName);
void SaveBattleData(const std::string& FileName, const BattleSides& Sides);

// The battle result file's text: the log followed by one line end.
std::string FormatBattleResult(const std::string& Log);
// The log held in a battle result file: every line followed by CR LF, but for
// the final empty line that saving added.
std::string ParseBattleResult(const std::string& Text);

// om::IoError when the file cannot be read or written. The window refuses to
// save an empty log (SimulateFirstMessage) before it asks for a file name.
std::string LoadBattleResult(const std::string& FileName);
void SaveBattleResult(const std::string& FileName, const std::string& Log);

}  // namespace om
