// Every file the editor saves loads back to the same move: the order mails of
// the sample games, the project's move fixtures, and order lines built from
// the words that the translation treats specially.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "Move.h"
#include "TestPaths.h"
#include "TextRoutines.h"

using namespace om;
using Lines = std::vector<std::string>;
namespace fs = std::filesystem;

namespace {

TurnData Game(int32_t type) {
  TurnData t;
  t.GameType = type;
  t.OwnRaceName = "Vorlons";
  shiptypeelement own;
  own.name = "Cruiser";
  own.race = "Vorlons";
  own.fromReport = true;
  t.ShipTypes.push_back(own);
  return t;
}

// Loads Text in the given display; when it loads, saving and loading again
// (in either display) gives the same move, and saving that gives the same
// bytes. False when the text was refused.
bool RoundTrips(const TurnData& t, const std::string& text, bool natural) {
  Move first;
  first.natural = natural;
  if (first.Load(t, FileLines(text)).kind != LoadResult::Ok) return false;
  std::string saved;
  EXPECT_TRUE(first.FileText(t, saved).ok);
  for (bool display : {natural, !natural}) {
    Move second;
    second.natural = display;
    const LoadResult r = second.Load(t, FileLines(saved));
    EXPECT_EQ(r.kind, LoadResult::Ok) << r.badLine << "\n" << saved;
    if (display == natural) {
      EXPECT_EQ(second.lines, first.lines) << saved;
    }
    std::string again;
    EXPECT_TRUE(second.FileText(t, again).ok);
    EXPECT_EQ(again, saved);
  }
  return true;
}

std::string Bytes(const fs::path& file) {
  std::string bytes;
  EXPECT_TRUE(ReadFileBytes(file.string(), bytes)) << file;
  return bytes;
}

}  // namespace

TEST(OrderFileRoundTrip, SampleMailsAndFixtures) {
  std::vector<fs::path> files;
  for (const auto& e : fs::recursive_directory_iterator(omtest::FixturesDir() / "moveeditor"))
    if (e.is_regular_file()) files.push_back(e.path());
  if (omtest::HaveSamples())
    for (const auto& e : fs::recursive_directory_iterator(omtest::SamplesDir() / "galaxyng"))
      if (e.is_regular_file() && e.path().extension() == ".eml") files.push_back(e.path());
  std::vector<std::string> refused;
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.string());
    const std::string bytes = Bytes(file);
    for (bool natural : {true, false})
      if (!RoundTrips(Game(GameTypeNG), bytes, natural)) refused.push_back(file.filename().string());
  }
  // Refused: the mail without a "#GALAXY" line, the one of deliberate faults
  // (a lone "z" is no order the editor knows) and a quoted ship type name
  // (names are single words here).
  std::sort(refused.begin(), refused.end());
  refused.erase(std::unique(refused.begin(), refused.end()), refused.end());
  if (omtest::HaveSamples()) {
    EXPECT_EQ(refused, (std::vector<std::string>{"02_order_errors.eml", "06_no_galaxy_line.eml",
                                                 "11_finalorders_with_turn.eml"}));
  }
}

TEST(OrderFileRoundTrip, LinesOfSpecialWords) {
  const char* const words[] = {"12", "MAX", "max", "FLEET", "NO", "AMOUNT", "all", "on", "cargo:", "game:",
                               "Cruiser", "Mars", "5", ";x", "#", "@", ","};
  const char* const seconds[] = {"12", "MAX", "FLEET", "NO", "AMOUNT", "all", "cargo:", "Mars", "5", ";x"};
  const char* const letters[] = {"A", "B", "c", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O",
                                 "P", "Q", "R", "s", "T", "U", "V", "W", "X", "Y", "Z", "=", "SEND", "#GALAXY"};
  int tried = 0;
  for (int32_t type : {GameTypeNG, GameTypeStandard}) {
    const TurnData t = Game(type);
    for (const char* letter : letters) {
      // Up to two words after the command, or one and a count.
      std::vector<std::string> lines = {letter};
      for (const char* a : words) {
        lines.push_back(std::string(letter) + " " + a);
        lines.push_back(std::string(letter) + " " + a + " 7 9");
        for (const char* b : seconds) lines.push_back(std::string(letter) + " " + a + " " + b);
      }
      for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        const std::string text = "#GALAXY game: Vorlons pw\n" + line + "\n#END\n";
        tried += RoundTrips(t, text, true);
        if (type == GameTypeNG) tried += RoundTrips(t, text, false);
      }
    }
  }
  EXPECT_GT(tried, 1000);
}

// Texts that once loaded into a move whose saved file did not load back to it
// (or saved differently the second time): in every game variant and either
// display, each is refused at load or saves the same bytes again.
TEST(OrderFileRoundTrip, SavedFileIsStable) {
  const std::string texts[] = {
      // An "@" left open runs into the end line.
      "#GALAXY\r@\r#End",
      // A comma and control bytes before the command word.
      std::string("#GALAXY\n,\x01\0New", 13),
  };
  for (const std::string& text : texts) {
    for (int32_t type : {GameTypeUnknown, GameTypeStandard, GameTypeBlind, GameTypeNG}) {
      TurnData t;
      t.GameType = type;
      for (bool natural : {false, true}) {
        SCOPED_TRACE(::testing::Message() << "type " << type << (natural ? " natural: " : " raw: ") << text);
        RoundTrips(t, text, natural);
      }
    }
  }
}
