/*
 * Converts the battle window's two side grids to and from the battle data file, and a simulation
 * log to and from the battle result file. FormatBattleData writes each row as its side word and
 * every cell through BattleCellValue. ParseBattleData splits each line into words, keeping their
 * places, so that RowFromLine can rebuild the row, including a ship type with blanks. The Load and
 * Save functions wrap the parse and format steps with a file read or an atomic write, and throw
 * IoError when that fails.
 */
#include "BattleFiles.h"

#include "TextFiles.h"
#include "TextRoutines.h"

namespace om {

namespace {

// A word as the half-open range [begin, end) of byte positions in its line.
struct Word {
  size_t begin;
  size_t end;
};

// The blank-separated words of a line, with their places.
std::vector<Word> SplitWords(const std::string& line) {
  // Words are runs of non-blank characters as IsBlank judges them; "1  5 x" gives {0,1}, {3,4},
  // {5,6}, and an empty or all-blank line gives no words.
  std::vector<Word> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    if (i >= line.size()) break;
    const size_t begin = i;
    while (i < line.size() && !IsBlank(line[i])) ++i;
    words.push_back({begin, i});
  }
  return words;
}

// The twelve cells of a saved row line (the side word is word 0).
BattleRow RowFromLine(const std::string& line, const std::vector<Word>& words) {
  BattleRow row;
  // Taking the original text from the first word's start to the last word's end keeps the blanks
  // inside a multi-word ship type exactly as they were.
  auto text = [&](size_t first, size_t last) {
    return line.substr(words[first].begin, words[last].end - words[first].begin);
  };
  // cells counts the words after the side word.
  const size_t cells = words.empty() ? 0 : words.size() - 1;
  const size_t numbers = BattleColumnCount - 2;  // the ten number columns after the ship type
  // FormatBattleData writes an empty ship type as nothing between two blanks, so such a line has
  // one word fewer than the columns; the numbers must then skip the ship type column.
  if (cells == BattleColumnCount - 1) {
    // Saved with an empty ship type: the numbers stay in their columns.
    row[BattleColNo] = text(1, 1);
    for (size_t c = 0; c < numbers; ++c) row[BattleColDrive + c] = text(2 + c, 2 + c);
  } else if (cells > BattleColumnCount) {
    // A ship type with blanks in it: everything between "No." and the numbers.
    row[BattleColNo] = text(1, 1);
    // With 14 cells the ship type is words 2 to 4 (14 - 10 = 4) and the numbers are words 5 to 14.
    row[BattleColShipType] = text(2, cells - numbers);
    for (size_t c = 0; c < numbers; ++c) row[BattleColDrive + c] = text(cells - numbers + 1 + c, cells - numbers + 1 + c);
  } else {
    // Any other count fills columns from the left, so a short line leaves its last cells empty. A
    // line with no words gives an all-empty row.
    for (size_t c = 0; c < cells; ++c) row[c] = text(c + 1, c + 1);
  }
  return row;
}

}  // namespace

std::string BattleCellValue(const BattleRow& Row, int Column) {
  const std::string& cell = Row[static_cast<size_t>(Column)];
  // Filled cells, and the ship type even when empty, are written as they are.
  if (!cell.empty() || Column == BattleColShipType) return cell;
  return Column >= BattleColDriveTech ? "1" : "0";
}

std::string FormatBattleData(const BattleSides& Sides) {
  std::string text;
  for (int side = 0; side < 2; ++side) {
    for (const BattleRow& row : side == 0 ? Sides.aggressor : Sides.defender) {
      // Aggressor rows all come before defender rows, so row order within each side survives a
      // save and load.
      text += side == 0 ? "1 " : "0 ";
      for (int c = 0; c < BattleColumnCount; ++c) {
        text += BattleCellValue(row, c);
        // A blank also follows the last cell, before the CR LF.
        text += ' ';
      }
      text += "\r\n";
    }
  }
  return text;
}

BattleDataResult ParseBattleData(const std::string& Text) {
  BattleDataResult result;
  const std::vector<std::string> lines = SplitTextLines(Text);
  // Only the first line is checked; later lines are taken whatever their first word.
  const std::string first = lines.empty() ? std::string() : ExtractWord(lines[0], 1);
  if (first != "0" && first != "1") {
    result.error = NotBattleDataMessage;
    return result;
  }
  for (const std::string& line : lines) {
    const std::vector<Word> words = SplitWords(line);
    // The side word must be exactly "1"; any other first word, or no word at all, makes a defender
    // row.
    const bool aggressor = !words.empty() && line.compare(words[0].begin, words[0].end - words[0].begin, "1") == 0;
    (aggressor ? result.sides.aggressor : result.sides.defender).push_back(RowFromLine(line, words));
  }
  result.ok = true;
  return result;
}

BattleDataResult LoadBattleData(const std::string& FileName) {
  std::string bytes;
  if (!ReadFileBytes(FileName, bytes)) throw IoError("Cannot read the battle data file " + FileName);
  return ParseBattleData(bytes);
}

void SaveBattleData(const std::string& FileName, const BattleSides& Sides) {
  // Writing atomically means a failed save does not leave a half-written file under FileName.
  if (!WriteFileAtomically(FileName, FormatBattleData(Sides)))
    throw IoError("Cannot write the battle data file " + FileName);
}

std::string FormatBattleResult(const std::string& Log) { return Log + "\r\n"; }

std::string ParseBattleResult(const std::string& Text) {
  std::vector<std::string> lines = SplitTextLines(Text);
  // Saving added one line end after the log's own last one.
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  std::string log;
  // Every kept line is rejoined with CR LF, the last one included, so the returned log ends with a
  // line end.
  for (const std::string& line : lines) log += line + "\r\n";
  return log;
}

std::string LoadBattleResult(const std::string& FileName) {
  std::string bytes;
  if (!ReadFileBytes(FileName, bytes)) throw IoError("Cannot read the battle result file " + FileName);
  return ParseBattleResult(bytes);
}

void SaveBattleResult(const std::string& FileName, const std::string& Log) {
  if (!WriteFileAtomically(FileName, FormatBattleResult(Log)))
    throw IoError("Cannot write the battle result file " + FileName);
}

}  // namespace om
