/*
 * Tests the battle data and battle result file routines. Battle rows are parsed from text into
 * aggressor and defender lists, formatted back into CR LF lines, and saved and loaded through
 * files. A text that is not battle data is reported through the result's ok flag and error text. A
 * file that cannot be read or written makes the load and save calls throw IoError instead. Round
 * trips are compared byte for byte with the fixture files, so any change to the line format shows
 * up here.
 */
#include <gtest/gtest.h>

#include <string>

#include "BattleFiles.h"
#include "TestPaths.h"
#include "TextRoutines.h"

using namespace om;

namespace {

// Reads a fixture from the battle fixtures folder. A failed read is recorded as a test failure,
// but the test goes on with empty bytes.
std::string Fixture(const char* name) {
  std::string bytes;
  EXPECT_TRUE(ReadFileBytes((omtest::FixturesDir() / "battle" / name).string(), bytes)) << name;
  return bytes;
}

// Fills cells from column 0 in list order; cells past the list keep a default BattleRow's value,
// so Row({}) equals an empty row.
BattleRow Row(std::initializer_list<const char*> cells) {
  BattleRow row;
  size_t c = 0;
  for (const char* cell : cells) row[c++] = cell;
  return row;
}

}  // namespace

TEST(BattleFiles, CellValuesAndLineLayout) {
  BattleSides sides;
  sides.aggressor = {Row({"5", "Fighter", "4", "1", "2", "1", "0", "0", "1.00", "1.20", "1.00", "1.00"}), Row({})};
  sides.defender = {Row({"2", "", "1.5"})};
  // An empty row reads as default values: "0" for number columns, "" for the ship type, and "1"
  // for the four technology columns, as the second formatted line below shows.
  EXPECT_EQ(BattleCellValue(sides.aggressor[1], BattleColNo), "0");
  EXPECT_EQ(BattleCellValue(sides.aggressor[1], BattleColShipType), "");
  EXPECT_EQ(BattleCellValue(sides.aggressor[1], BattleColQuantity), "0");
  EXPECT_EQ(BattleCellValue(sides.aggressor[1], BattleColDriveTech), "1");
  // Each aggressor line starts with 1 and each defender line with 0. Every cell is followed by one
  // blank, so an empty ship type leaves two blanks, e.g. "0 2  1.5 ...", and each line ends "
  // \r\n".
  EXPECT_EQ(FormatBattleData(sides),
            "1 5 Fighter 4 1 2 1 0 0 1.00 1.20 1.00 1.00 \r\n"
            "1 0  0 0 0 0 0 0 1 1 1 1 \r\n"
            "0 2  1.5 0 0 0 0 0 1 1 1 1 \r\n");
  EXPECT_EQ(FormatBattleData({}), "");
}

TEST(BattleFiles, DataFileLoadsAndSavesByteExact) {
  const std::string bytes = Fixture("battle_data.txt");
  const BattleDataResult loaded = ParseBattleData(bytes);
  ASSERT_TRUE(loaded.ok) << loaded.error;
  ASSERT_EQ(loaded.sides.aggressor.size(), 3u);
  ASSERT_EQ(loaded.sides.defender.size(), 2u);
  EXPECT_EQ(loaded.sides.aggressor[0],
            Row({"12", "Fighter", "4", "1", "2", "1", "0", "0", "1.00", "1.20", "1.00", "1.00"}));
  // An unnamed ship type keeps its numbers in their columns ...
  EXPECT_EQ(loaded.sides.aggressor[2], Row({"0", "", "0", "0", "0", "0", "0", "0", "1", "1", "1", "1"}));
  // ... and a name with blanks stays whole.
  EXPECT_EQ(loaded.sides.defender[1],
            Row({"5", "Heavy Colony Ship", "2", "0", "0", "0", "1", "0.50", "1", "1", "1", "2.00"}));
  // The fixture is already in the exact form FormatBattleData writes, which is what makes the byte
  // comparison here and after the save meaningful.
  EXPECT_EQ(FormatBattleData(loaded.sides), bytes);

  omtest::TempDir dir;
  const std::string file = dir.str() + "fleets";  // no extension added
  SaveBattleData(file, loaded.sides);
  std::string written;
  ASSERT_TRUE(ReadFileBytes(file, written));
  EXPECT_EQ(written, bytes);
  const BattleDataResult again = LoadBattleData(file);
  ASSERT_TRUE(again.ok);
  EXPECT_EQ(again.sides.aggressor, loaded.sides.aggressor);
  EXPECT_EQ(again.sides.defender, loaded.sides.defender);
}

// A data file from another program: LF or CR line ends load row by row.
TEST(BattleFiles, DataFileWithOtherLineEnds) {
  const std::string bytes = Fixture("battle_data.txt");
  const BattleDataResult crlf = ParseBattleData(bytes);
  ASSERT_TRUE(crlf.ok);
  for (const char* end : {"\n", "\r"}) {
    std::string other;
    // Copies each line before a CR LF with the other line end instead. Text after the last CR LF
    // is not copied, which loses nothing because the fixture ends with CR LF.
    for (size_t at = 0, next; (next = bytes.find("\r\n", at)) != std::string::npos; at = next + 2)
      other += bytes.substr(at, next - at) + end;
    const BattleDataResult loaded = ParseBattleData(other);
    ASSERT_TRUE(loaded.ok) << loaded.error;
    EXPECT_EQ(loaded.sides.aggressor, crlf.sides.aggressor);
    EXPECT_EQ(loaded.sides.defender, crlf.sides.defender);
    EXPECT_EQ(FormatBattleData(loaded.sides), bytes);  // saved with CR LF again
  }
}

// Traced: the Probe line goes to the defenders, the Fighter line to the aggressors, the empty line
// and the "x" line to the defenders, and the two remaining lines to the aggressors, giving three
// rows on each side.
TEST(BattleFiles, DataLinesGoToTheirSide) {
  // A file may start with a defender line; lines of any other first word,
  // and empty lines, are defender rows; missing words give empty cells.
  const BattleDataResult r = ParseBattleData(
      "0 4 Probe 1 0 0 0 0 0 1 1 1 1 \r\n"
      "1 2 Fighter 4 1 2 1 0 0 1 1 1 1 \r\n"
      "\r\n"
      "x 3 Odd 2\r\n"
      "1   7   Padded   2\tx\t 3 \r\n"
      "1 9 Last 1 1 1 1 0 0 1 1 1 1");
  ASSERT_TRUE(r.ok);
  ASSERT_EQ(r.sides.aggressor.size(), 3u);
  ASSERT_EQ(r.sides.defender.size(), 3u);
  EXPECT_EQ(r.sides.defender[0][BattleColShipType], "Probe");
  EXPECT_EQ(r.sides.defender[1], Row({}));
  // The leading "x" is dropped like the side word, so the row's cells start with "3".
  EXPECT_EQ(r.sides.defender[2], Row({"3", "Odd", "2"}));
  // Blanks of any kind separate words; padding is not kept.
  EXPECT_EQ(r.sides.aggressor[1], Row({"7", "Padded", "2", "x", "3"}));
  EXPECT_EQ(r.sides.aggressor[2][BattleColShipType], "Last");
  // The last line has no line end yet still loads, and its thirteenth word lands in the cargo
  // technology column.
  EXPECT_EQ(r.sides.aggressor[2][BattleColCargoTech], "1");
}

TEST(BattleFiles, BrokenDataFiles) {
  for (const char* text : {"", "\r\n1 2 A 1 1 1 1 0 0 1 1 1 1 \r\n", "2 5 A 1 1 1 1 0 0 1 1 1 1 \r\n",
                           "10 5 A \r\n", "Battle result:\r\n", "\x1a" "1 5 A\r\n"}) {
    const BattleDataResult r = ParseBattleData(text);
    EXPECT_FALSE(r.ok) << text;
    EXPECT_EQ(r.error, "Not a battle data file!") << text;
    EXPECT_TRUE(r.sides.aggressor.empty() && r.sides.defender.empty()) << text;
  }
  omtest::TempDir dir;
  // Unlike parsing, the file calls report a missing file, a folder, or a path into a missing
  // folder by throwing IoError.
  EXPECT_THROW(LoadBattleData(dir.str() + "missing.txt"), IoError);
  EXPECT_THROW(LoadBattleData(dir.str()), IoError);  // a folder
  EXPECT_THROW(SaveBattleData(dir.str() + "no/such/folder/file.txt", {}), IoError);
  EXPECT_THROW(LoadBattleResult(dir.str() + "missing.txt"), IoError);
  EXPECT_THROW(SaveBattleResult(dir.str() + "no/such/folder/file.txt", "x\r\n"), IoError);
}

TEST(BattleFiles, SavingOverAFileReplacesItWhole) {
  omtest::TempDir dir;
  const std::string file = dir.str() + "battle.txt";
  BattleSides big;
  for (int i = 0; i < 50; ++i) big.aggressor.push_back(Row({"1", "Long_name_of_a_ship"}));
  SaveBattleData(file, big);
  BattleSides small;
  small.defender = {Row({"1", "A"})};
  SaveBattleData(file, small);
  std::string written;
  ASSERT_TRUE(ReadFileBytes(file, written));
  // Only the one defender line remains, with its missing cells written as defaults. Nothing of the
  // fifty longer aggressor lines is left behind.
  EXPECT_EQ(written, "0 1 A 0 0 0 0 0 0 1 1 1 1 \r\n");
}

TEST(BattleFiles, ResultFileRoundTrip) {
  const std::string bytes = Fixture("battle_result.txt");
  const std::string log = ParseBattleResult(bytes);
  // The file is the log and one more line end.
  EXPECT_EQ(log + "\r\n", bytes);
  // Formatting the parsed log adds the one line end back, giving the fixture bytes again.
  EXPECT_EQ(FormatBattleResult(log), bytes);

  omtest::TempDir dir;
  const std::string file = dir.str() + "result.txt";
  SaveBattleResult(file, log);
  EXPECT_EQ(LoadBattleResult(file), log);
  std::string written;
  ASSERT_TRUE(ReadFileBytes(file, written));
  EXPECT_EQ(written, bytes);
  // Saved, loaded and saved again: still the same file.
  SaveBattleResult(file, LoadBattleResult(file));
  ASSERT_TRUE(ReadFileBytes(file, written));
  EXPECT_EQ(written, bytes);
}

TEST(BattleFiles, ResultFilesWrittenElsewhere) {
  struct Case {
    const char* text;
    const char* log;
  };
  // Traced through the cases: CR, LF and CR LF all become CR LF, a last line without an end gets
  // one, one trailing empty line is dropped, and "a\r\n\r\n\r\n" keeps a single empty line after
  // "a". Ctrl-Z cuts the text, so "c" is lost.
  const Case cases[] = {
      {"", ""},
      {"a", "a\r\n"},               // no final line end
      {"a\r\nb", "a\r\nb\r\n"},
      {"a\r\rb\r\n", "a\r\n\r\nb\r\n"},  // a lone CR ends a line too
      {"a\nb\n", "a\r\nb\r\n"},     // LF ends a line as well
      {"a\r\n\r\n\r\n", "a\r\n\r\n"},
      {"a\r\nb\x1a" "c\r\n", "a\r\nb\r\n"},  // Ctrl-Z ends the text
  };
  for (const Case& c : cases) EXPECT_EQ(ParseBattleResult(c.text), c.log) << c.text;
}
