// Where the game server stops reading the orders: the checker names the
// line at which it stops when orders follow, and the cut last line of an
// order file that ended without "#END".
#include <gtest/gtest.h>

#include "Move.h"
#include "MoveChecker.h"

using namespace om;
using Lines = std::vector<std::string>;

namespace {

TurnData Humans() {
  TurnData t;
  t.GameType = GameTypeNG;
  t.OwnRaceName = "Humans";
  raceelement r;
  r.name = "Humans";
  t.Races = {r};
  planetelement mars;
  mars.name = "Mars";
  mars.kind = KindOwn;
  t.Planets = {mars};
  return t;
}

Lines RawMove(Lines orders) {
  orders.insert(orders.begin(), "#GALAXY G Humans");
  orders.push_back("#END");
  return orders;
}

const char* const kStops =
    "\": The game server stops reading your orders at this line (its first \"#\" begins \"#END\" or \"#GALAXY\"): "
    "the lines below it are lost.";
// The line's own words come before the mark: they are lost too.
const char* const kStopsHere =
    "\": The game server stops reading your orders at this line (its first \"#\" begins \"#END\" or \"#GALAXY\"): "
    "this line and the lines below it are lost.";

}  // namespace

TEST(MoveCheckerOrderEnds, TheLineWhereTheServerStopsWithOrdersBelowIt) {
  struct Case {
    Lines orders;
    Lines findings;
  };
  const Case cases[] = {
      {{"#END", "V Mars"}, {std::string("Error in line \"#END") + kStops}},
      {{"V Mars", "#End of orders", "V Mars"}, {std::string("Error in line \"#End of orders") + kStops}},
      {{"V Mars #end", "V Mars"}, {std::string("Error in line \"V Mars #end") + kStopsHere}},
      {{"@", "see you at the #End", "@"}, {std::string("Error in line \"see you at the #End") + kStopsHere}},
      {{"@", "#galaxy is big", "@", "#END"}, {std::string("Error in line \"#galaxy is big") + kStops}},
      // The last order is lost itself when its words stand before the mark.
      {{"V Mars", "N Mars #endor"}, {std::string("Error in line \"N Mars #endor") + kStopsHere}},
      {{"V Mars", "text #end"}, {std::string("Error in line \"text #end") + kStopsHere}},
      // A "#" that ends nothing, and an empty line, come before the line that does.
      {{"V Mars #12", "", "V Mars # 3", "V Mars #end", "V Mars"},
       {std::string("Error in line \"V Mars #end") + kStopsHere}},
      // Only the first "#" counts, and nothing lost is nothing to say.
      {{"@", "see #12 then #end", "@", "V Mars"}, {}},
      {{"V Mars", "#END of orders"}, {}},
      {{"V Mars", "#END.", "#end"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.orders.front());
    TurnData t = Humans();
    EXPECT_EQ(CheckRawMove(t, RawMove(c.orders), false), c.findings);
  }
}

TEST(MoveCheckerOrderEnds, TheLastLineOfAFileWithoutEnd) {
  TurnData t = Humans();
  for (bool natural : {false, true}) {
    SCOPED_TRACE(natural ? "natural display" : "raw display");
    Move m;
    m.natural = natural;
    ASSERT_TRUE(m.Load(t, {"#GALAXY G Humans", "v Mars", "v Mar"}).endMissing);
    const std::string shown = natural ? "Claim ownership of planet Mar" : "V Mar";
    const std::string cut =
        "Warning: the order file ended without \"#END\" after the line \"" + shown + "\": check that this line was "
        "not cut short.";
    std::vector<std::string> findings = CheckMove(t, m).Lines();
    EXPECT_NE(std::find(findings.begin(), findings.end(), cut), findings.end());
    // Once the line is mended, there is nothing to say about it.
    m.lines[2] = natural ? "Claim ownership of planet Mars" : "V Mars";
    EXPECT_EQ(CheckMove(t, m).Lines(), Lines{});
  }
}

// A file that ends inside a message block: the cut line is message text, or
// the head of a block of its own, and is quoted as the file had it.
TEST(MoveCheckerOrderEnds, TheLastLineOfAFileWithoutEndInAMessage) {
  TurnData t = Humans();
  const std::vector<Lines> files = {
      {"#GALAXY G Humans", "V Mars", "@ Humans", "V Mar"},
      {"#GALAXY G Humans", "V Mars", "@"},
  };
  for (const Lines& file : files) {
    for (bool natural : {false, true}) {
      SCOPED_TRACE(file.back() + (natural ? " in natural display" : " in raw display"));
      Move m;
      m.natural = natural;
      ASSERT_TRUE(m.Load(t, file).endMissing);
      const std::string cut = "Warning: the order file ended without \"#END\" after the line \"" + file.back() +
                              "\": check that this line was not cut short.";
      const std::vector<std::string> findings = CheckMove(t, m).Lines();
      EXPECT_NE(std::find(findings.begin(), findings.end(), cut), findings.end()) << ::testing::PrintToString(findings);
    }
  }
}
