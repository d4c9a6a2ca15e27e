#include <gtest/gtest.h>

#include <climits>
#include <cstring>

#include "ArrivalTimes.h"
#include "DialogSupport.h"
#include "Move.h"
#include "OrderLanguage.h"

using namespace om;
using Lines = std::vector<std::string>;

namespace {

groupelement Group(double number, const std::string& at, double drive, double cargo = 0) {
  groupelement g;
  g.number = number;
  g.ships = 10;
  g.shipType = "Ship" + std::to_string(static_cast<int>(number));
  g.location = at;
  g.drive = drive;
  g.cargo = cargo;
  g.driveTech = 1.0;
  g.cargoTech = 1.0;
  return g;
}

planetelement Planet(const std::string& name, double x, double y, double col = 0) {
  planetelement p;
  p.name = name;
  p.x = x;
  p.y = y;
  p.col = col;
  p.kind = KindOwn;
  return p;
}

// Mars at the origin with Venus 45, Ceres 40 and Luna 15 units away; group 12
// at Mars flies at speed 20 empty (drive 10, nothing else).
TurnData Turn() {
  TurnData t;
  t.OwnRaceName = "Humans";
  t.Planets = {Planet("Mars", 0, 0, 50), Planet("Venus", 27, 36), Planet("Ceres", 0, 40), Planet("Luna", 9, 12),
               Planet("Pluto", 30, 40)};
  racegroupselement own;
  own.race = "Humans";
  own.groups.push_back(Group(12, "Mars", 10));
  // Group 20 carries cargo: drive 10, cargo 10, capacity 20 per ship; empty
  // it flies at 10, Pluto (50 away) in 5 turns.
  own.groups.push_back(Group(20, "Mars", 10, 10));
  groupelement flying = Group(13, "Venus", 10);
  flying.distance = 7;
  own.groups.push_back(flying);
  groupelement fighting = Group(14, "Mars", 10);
  fighting.inBattle = true;
  own.groups.push_back(fighting);
  own.groups.push_back(Group(15, "Mars", 0));  // drive 0, no mass: cannot move
  groupelement heavy = Group(16, "Mars", 0);
  heavy.shields = 5;  // drive 0 and some mass: speed 0
  own.groups.push_back(heavy);
  // Fleet Armada: group 31 (speed 20) and the slower 32 (drive 10, shields
  // 10: speed 10).
  groupelement a = Group(31, "Mars", 10);
  a.fleet = "Armada";
  own.groups.push_back(a);
  groupelement b = Group(32, "Mars", 10);
  b.shields = 10;
  b.fleet = "Armada";
  own.groups.push_back(b);
  t.GroupsByRace.push_back(own);
  racegroupselement orcs;
  orcs.race = "Orcs";
  orcs.groups.push_back(Group(12, "Mars", 1));
  t.GroupsByRace.push_back(orcs);
  return t;
}

Move MoveOf(Lines orders, bool natural) {
  Move m;
  m.natural = natural;
  m.lines.push_back(natural ? "#Galaxy game: G, racename: Humans" : "#GALAXY G Humans");
  for (auto& l : orders) m.lines.push_back(l);
  m.lines.push_back(natural ? "#End" : "#END");
  return m;
}

// The orders after recomputing every comment.
Lines Recalculated(TurnData& t, Lines orders, bool natural) {
  Move m = MoveOf(std::move(orders), natural);
  RecalcETAs(t, m, 1);
  return Lines(m.lines.begin() + 1, m.lines.end() - 1);
}

}  // namespace

TEST(ArrivalFormulas, SpeedTurnsAndComments) {
  groupelement g = Group(1, "Mars", 10, 10);
  g.attacks = 3;
  g.weapons = 2;
  g.shields = 4;
  // drive + weapons + (attacks - 1) x weapons / 2 + shields + cargo
  EXPECT_DOUBLE_EQ(GroupEmptyMass(g), 10 + 2 + 2 + 4 + 10);
  g.cargoTech = 1.5;
  EXPECT_DOUBLE_EQ(GroupCargoCapacity(g), (10 + 10) * 1.5);
  g.driveTech = 2;
  EXPECT_DOUBLE_EQ(GroupSpeed(g, 3), 20 * 10 * 2 / 30.0);  // a load of 3 weighs 3 / 1.5

  struct Case {
    double distance, speed;
    int turns;
  } cases[] = {{45, 20, 3}, {40, 20, 2}, {15, 20, 1}, {0, 20, 0}, {0, 0, 0}, {10, 0, EtaNever}, {1e12, 1e-9, EtaNever}};
  for (const Case& c : cases) EXPECT_EQ(TravelTurns(c.distance, c.speed), c.turns) << c.distance << " " << c.speed;

  EXPECT_EQ(EtaComment(3), " ; ETA 3 turns");
  EXPECT_EQ(EtaComment(1), "");
  EXPECT_EQ(EtaComment(0), "");
  EXPECT_EQ(EtaComment(EtaUnknown), " ; ETA ? turns");
  EXPECT_EQ(EtaComment(EtaNever), " ; ETA never");
}

TEST(ArrivalTimes, SendAndInterceptOrdersOfGroupsInBothForms) {
  TurnData t = Turn();
  struct Case {
    const char* line;
    bool natural;
    const char* expected;
  } cases[] = {
      {"S 12 Venus", false, "S 12 Venus ; ETA 3 turns"},
      {"S 12 Ceres", false, "S 12 Ceres ; ETA 2 turns"},
      {"S 12 Luna", false, "S 12 Luna"},
      {"S 12 Venus ; ETA 9 turns", false, "S 12 Venus ; ETA 3 turns"},
      {"S 12 Luna ; ETA 9 turns", false, "S 12 Luna"},
      {"S 12 Venus 4", false, "S 12 Venus 4 ; ETA 3 turns"},
      {"Send group 12 to planet Venus", true, "Send group 12 to planet Venus ; ETA 3 turns"},
      {"Send 4 ships of group 12 to planet Venus", true, "Send 4 ships of group 12 to planet Venus ; ETA 3 turns"},
      {"Intercept ships at planet Venus with all ships of group 12", true,
       "Intercept ships at planet Venus with all ships of group 12 ; ETA 3 turns"},
      // No comment where the words do not name a group or fleet.
      {"I 12 Venus", false, "I 12 Venus"},
      {"S Armada Venus", false, "S Armada Venus"},
      // Unknown: in hyperspace, in a battle, no such group, already there, no
      // such planet, no planet at all.
      {"S 13 Mars", false, "S 13 Mars ; ETA ? turns"},
      {"S 14 Venus", false, "S 14 Venus ; ETA ? turns"},
      {"S 99 Venus", false, "S 99 Venus ; ETA ? turns"},
      {"S 12 Mars", false, "S 12 Mars ; ETA ? turns"},
      {"S 12 Nowhere", false, "S 12 Nowhere ; ETA ? turns"},
      {"S 12", false, "S 12 ; ETA ? turns"},
      // Ships that cannot move never arrive; no division by zero.
      {"S 15 Venus", false, "S 15 Venus ; ETA never"},
      {"S 16 Venus", false, "S 16 Venus ; ETA never"},
      // Not a send or intercept order: left alone.
      {"X 12", false, "X 12"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Recalculated(t, {c.line}, c.natural), Lines{c.expected}) << c.line;
}

TEST(ArrivalTimes, AGroupNumberNamesTheFirstOwnGroupWithIt) {
  TurnData t = Turn();
  // A report that lists a number twice: the first group is the one sent.
  // Group 40 at Mars reaches Venus in 3 turns; the later 40 at Luna, 30 away
  // from Venus, would take 2.
  racegroupselement& own = t.GroupsByRace[0];
  own.groups.push_back(Group(40.6, "Mars", 10));
  own.groups.push_back(Group(40, "Luna", 10));
  EXPECT_EQ(Recalculated(t, {"S 40 Venus", "S 41 Venus"}, false),
            (Lines{"S 40 Venus ; ETA 3 turns", "S 41 Venus ; ETA ? turns"}));
  // Group 12 of the Orcs is not timed: with the own 12 gone, none is.
  own.groups.erase(own.groups.begin());
  EXPECT_EQ(Recalculated(t, {"S 12 Venus"}, false), Lines{"S 12 Venus ; ETA ? turns"});
}

TEST(ArrivalTimes, FleetsAreTimedByTheirSlowestGroup) {
  TurnData t = Turn();
  // Group 32 (speed 10) sets the pace: Venus, 45 away, in 5 turns.
  EXPECT_EQ(Recalculated(t, {"Send fleet Armada to planet Venus"}, true),
            Lines{"Send fleet Armada to planet Venus ; ETA 5 turns"});
  EXPECT_EQ(Recalculated(t, {"Intercept ships at planet Venus with fleet Armada"}, true),
            Lines{"Intercept ships at planet Venus with fleet Armada ; ETA 5 turns"});
  EXPECT_EQ(Recalculated(t, {"Send fleet Nobody to planet Venus"}, true),
            Lines{"Send fleet Nobody to planet Venus ; ETA ? turns"});
  // A fleet the move creates is timed by the groups added to it above.
  EXPECT_EQ(Recalculated(t, {"Create fleet New", "Add all ships of group 12 to fleet New",
                             "Send fleet New to planet Venus"},
                         true)
                .back(),
            "Send fleet New to planet Venus ; ETA 3 turns");
  Move raw = MoveOf({"D FLEET New", "J 12 New", "S New Venus"}, false);
  EXPECT_EQ(ArrivalCalculator(t, raw).FleetETA("New", "Venus", 3), 3);
}

TEST(ArrivalTimes, LoadsWrittenAboveSlowTheGroupDown) {
  TurnData t = Turn();
  // Group 20 (capacity 20 per ship) at Mars, which holds 50 COL: 5 ships get
  // 10 each and fly at 200 / 30, Pluto (50 away) in 8 turns; empty in 5.
  struct Case {
    Lines orders;
    bool natural;
    const char* expected;
  } cases[] = {
      {{"S 20 Pluto"}, false, "S 20 Pluto ; ETA 5 turns"},
      {{"L 20 COL 5", "S MAX Pluto"}, false, "S MAX Pluto ; ETA 8 turns"},
      {{"Load cargo COL onto 5 ships of group 20", "Send group MAX to planet Pluto"}, true,
       "Send group MAX to planet Pluto ; ETA 8 turns"},
      // The second load of 5 ships finds the stock the first one took.
      {{"L 20 COL 5", "L 20 COL 5", "S MAX Pluto"}, false, "S MAX Pluto ; ETA 5 turns"},
      // An unload above leaves the ships empty.
      {{"L 20 COL 5", "U 20 5", "S MAX Pluto"}, false, "S MAX Pluto ; ETA 5 turns"},
      {{"Unload 5 ships of group 20", "Send group MAX to planet Pluto"}, true,
       "Send group MAX to planet Pluto ; ETA 5 turns"},
      {{"B 20 5", "S MAX Pluto"}, false, "S MAX Pluto ; ETA 5 turns"},
      // MAX after anything else cannot be timed.
      {{"P Mars CAP", "S MAX Pluto"}, false, "S MAX Pluto ; ETA ? turns"},
      {{"S MAX Pluto"}, false, "S MAX Pluto ; ETA ? turns"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.orders.front());
    EXPECT_EQ(Recalculated(t, c.orders, c.natural).back(), c.expected);
  }

  Move m = MoveOf({"L 20 COL 5", "L 20 col 5", "L 20 COL"}, false);
  const ArrivalCalculator calc(t, m);
  const double capacity = 20;
  EXPECT_DOUBLE_EQ(calc.ExpectedLoad(20, 5, "Mars", 0, capacity, 1), 10);
  // Cargo words in any letter case name the same cargo.
  EXPECT_DOUBLE_EQ(calc.ExpectedLoad(20, 5, "Mars", 0, capacity, 2), 0);
  // A load of another count does not decide; nothing above: what it carries.
  EXPECT_DOUBLE_EQ(calc.ExpectedLoad(20, 3, "Mars", 4, capacity, 2), 4);
  // No ships: no load, and no division by zero.
  EXPECT_DOUBLE_EQ(calc.ExpectedLoad(20, 0, "Mars", 0, capacity, 3), 0);

  // Only the group's own loads and unloads count, however its number is
  // written; an unload above the load empties it, one below does not.
  Move other = MoveOf({"U 020", "L 12 COL 5", "U 12", "@ Orcs", "L 20 COL 5", "@", "L 020 COL 5", "U 20"}, false);
  const ArrivalCalculator others(t, other);
  EXPECT_DOUBLE_EQ(others.ExpectedLoad(20, 5, "Mars", 4, capacity, 3), 0);   // the unload at the top
  EXPECT_DOUBLE_EQ(others.ExpectedLoad(20, 5, "Mars", 4, capacity, 7), 10);  // "L 020": the whole stock
  EXPECT_DOUBLE_EQ(others.ExpectedLoad(20, 5, "Mars", 4, capacity, 8), 0);
  EXPECT_DOUBLE_EQ(others.ExpectedLoad(12, 5, "Mars", 4, capacity, 8), 0);
  EXPECT_DOUBLE_EQ(others.ExpectedLoad(7, 5, "Mars", 4, capacity, 8), 4);  // no order of its own

  // Group numbers far apart are told apart the same way.
  Move far = MoveOf({"U 020", "L -2000000 COL 5", "L 20 COL 5", "U 2000000"}, false);
  const ArrivalCalculator apart(t, far);
  EXPECT_DOUBLE_EQ(apart.ExpectedLoad(20, 5, "Mars", 4, capacity, 2), 0);
  EXPECT_DOUBLE_EQ(apart.ExpectedLoad(20, 5, "Mars", 4, capacity, 3), 10);
  EXPECT_DOUBLE_EQ(apart.ExpectedLoad(-2000000, 5, "Mars", 4, capacity, 4), 10);
  EXPECT_DOUBLE_EQ(apart.ExpectedLoad(2000000, 5, "Mars", 4, capacity, 4), 0);
  EXPECT_DOUBLE_EQ(apart.ExpectedLoad(7, 5, "Mars", 4, capacity, 4), 4);

  // The one-letter commands in either letter case; other words that begin
  // with their letters are no loads or unloads (as a long form, line 3 would
  // take the stock of line 2 and line 4 would empty the ships).
  Move small = MoveOf({"u 20", "l 20 COL 5", "Lo 5 COL 5 5 20", "UNLOADED 20"}, false);
  const ArrivalCalculator lower(t, small);
  EXPECT_DOUBLE_EQ(lower.ExpectedLoad(20, 5, "Mars", 4, capacity, 1), 0);
  EXPECT_DOUBLE_EQ(lower.ExpectedLoad(20, 5, "Mars", 4, capacity, 2), 10);
  EXPECT_DOUBLE_EQ(lower.ExpectedLoad(20, 5, "Mars", 4, capacity, 4), 10);
}

TEST(ArrivalTimes, MessageLinesAreNeverTouchedNorRead) {
  TurnData t = Turn();
  const Lines raw = {"@ Orcs", "S 12 Venus", "L 20 COL 5", "@", "S MAX Pluto"};
  EXPECT_EQ(Recalculated(t, raw, false), (Lines{"@ Orcs", "S 12 Venus", "L 20 COL 5", "@", "S MAX Pluto ; ETA ? turns"}));
  const Lines natural = {"Message to Orcs:", "   Send group 12 to planet Venus", "Send group 12 to planet Venus",
                         "End of message"};
  EXPECT_EQ(Recalculated(t, natural, true), natural);
}

TEST(ArrivalTimes, HookKeepsCommentsUpToDateAsOrdersAreAdded) {
  TurnData t = Turn();
  ArrivalTimes hook(t);
  Move m = MoveOf({}, false);
  m.hooks = &hook;
  m.AddCommand(t, ListModeNatural, 26, {"12", "Venus", "", "", "", ""});
  ASSERT_EQ(m.Count(), 3);
  EXPECT_EQ(m.lines[1], "S 12 Venus ; ETA 3 turns");
  // Converted both ways the comment stays one comment.
  ASSERT_TRUE(m.ConvertMove(t, false).ok);
  hook.RecalcETAs(m, 1);
  EXPECT_EQ(m.lines[1], "Send group 12 to planet Venus ; ETA 3 turns");
  ASSERT_TRUE(m.ConvertMove(t, true).ok);
  hook.RecalcETAs(m, 1);
  EXPECT_EQ(m.lines[1], "S 12 Venus ; ETA 3 turns");
}

TEST(ArrivalTimes, GroupChosenFromTheComboAtAPlanetNameWithParentheses) {
  TurnData t = Turn();
  for (planetelement& p : t.Planets)
    if (p.name == "Mars") p.name = "Nova(2)";
  for (racegroupselement& r : t.GroupsByRace)
    for (groupelement& g : r.groups)
      if (g.location == "Mars") g.location = "Nova(2)";
  std::vector<std::string> entries;
  FillGroupCombo(t, entries);
  std::string entry;
  for (const std::string& e : entries)
    if (e.find(" 12 (") == 0 || e.find("12 (") == 1) entry = e;
  ASSERT_NE(entry.find("Nova(2))"), std::string::npos) << entry;

  ArrivalTimes hook(t);
  Move m = MoveOf({}, false);
  m.hooks = &hook;
  m.AddCommand(t, ListModeNatural, 26, {entry, "Venus", "", "", "", ""});
  ASSERT_EQ(m.Count(), 3);
  EXPECT_EQ(m.lines[1], "S 12 Venus ; ETA 3 turns");
  // Intercepting with the group replaces the send order; the natural form
  // carries a comment, which stays one through both display forms.
  ASSERT_TRUE(m.ConvertMove(t, false).ok);
  m.AddCommand(t, ListModeNatural, 16, {"Venus", entry, "", "", "", ""});
  ASSERT_EQ(m.Count(), 3);
  EXPECT_EQ(m.lines[1], "Intercept ships at planet Venus with all ships of group 12 ; ETA 3 turns");
  ASSERT_TRUE(m.ConvertMove(t, true).ok);
  EXPECT_EQ(m.lines[1], "I 12 Venus ; ETA 3 turns");
  ASSERT_TRUE(m.ConvertMove(t, false).ok);
  EXPECT_EQ(m.lines[1], "Intercept ships at planet Venus with all ships of group 12 ; ETA 3 turns");
}

namespace {

std::vector<std::string> WordsOf(const MoveWords& words, int i) {
  std::vector<std::string> out;
  for (int n = 1; n <= words.WordCount(i); ++n) out.emplace_back(words.Word(i, n));
  return out;
}

// The words before a line's comment. A ';' starts the comment at the start of
// a line, after a blank or after a comma; the lines are read in pieces of 8
// and 4 bytes and fewer, so the ';' stands at every kind of place.
TEST(MoveWords, TheWordsBeforeTheComment) {
  const std::vector<std::pair<std::string, Lines>> cases = {
      {"", {}},
      {";", {}},
      {"a ;", {"a"}},
      {"ab;", {"ab;"}},
      {"abc ;", {"abc"}},
      {"abc,;x", {"abc,"}},
      {"ABCDEFG;", {"ABCDEFG;"}},
      {"1234567 ;", {"1234567"}},
      {"ABCDEFGH ; ETA 3 turns", {"ABCDEFGH"}},
      {"S 12 Qonos;x ; ETA 2 turns", {"S", "12", "Qonos;x"}},
      {"L 12 COL 1 AMOUNT 3,;x", {"L", "12", "COL", "1", "AMOUNT", "3,"}},
      {"L 12 COL 1 AMOUNT 3;", {"L", "12", "COL", "1", "AMOUNT", "3;"}},
      {"; S 12 Qonos", {}},
      {"\t S\xA0" "12  Qonos ", {"S", "12", "Qonos"}},
      // A word that starts with a quote runs to the closing one, not past the comment.
      {"X \"a b\" c", {"X", "\"a", "c"}},
      {"X \"a ;b\" c", {"X", "\"a"}},
  };
  Move m;
  m.natural = false;
  for (const auto& c : cases) m.lines.push_back(c.first);
  const MoveWords words(m);
  ASSERT_EQ(words.Count(), static_cast<int>(cases.size()));
  for (size_t i = 0; i < cases.size(); ++i) {
    const int line = static_cast<int>(i);
    EXPECT_EQ(WordsOf(words, line), cases[i].second) << cases[i].first;
    EXPECT_EQ(words.LastWord(line), cases[i].second.empty() ? "" : cases[i].second.back());
    EXPECT_EQ(words.Word(line, 0), "");
    EXPECT_EQ(words.Word(line, words.WordCount(line) + 1), "");
    EXPECT_EQ(words.Word(line, -1), "");
    EXPECT_EQ(words.Word(line, INT_MIN), "");
  }
  EXPECT_EQ(words.WordCount(-1), 0);
  EXPECT_EQ(words.WordCount(words.Count()), 0);
  EXPECT_EQ(words.Word(-1, 1), "");
  EXPECT_EQ(words.Word(words.Count(), 1), "");
}

// Lines added with no room made for them, some split, some written with
// their words given, stay whole however often the text grows.
TEST(LineText, LinesAndWordsStayAsTheTextGrows) {
  LineText text;
  std::vector<std::string> lines;
  for (int k = 0; k < 300; ++k) {
    const std::string line = "S " + std::to_string(k) + " Planet" + std::string(static_cast<size_t>(k % 40), 'x');
    lines.push_back(line);
    if (k % 2 == 0) {
      text.AddLine(line);
      continue;
    }
    char* at = text.AddLine(line.size(), 16);
    std::memcpy(at, line.data(), line.size());
    std::memset(at + line.size(), '?', 16);  // the slack, written over by the next line
    text.AddWord(0, 1);
    text.AddWord(2, std::to_string(k).size());
    text.AddWord(line.find(" Planet") + 1, line.size() - line.find(" Planet") - 1);
  }
  ASSERT_EQ(text.Count(), 300);
  for (int k = 0; k < 300; ++k) {
    EXPECT_EQ(text.Line(k), lines[static_cast<size_t>(k)]);
    ASSERT_EQ(text.WordCount(k), 3);
    EXPECT_EQ(text.Word(k, 2), std::to_string(k));
    EXPECT_EQ(text.Word(k, 3), lines[static_cast<size_t>(k)].substr(lines[static_cast<size_t>(k)].find("Planet")));
  }
}

// Lines as full of words as a line can be (one-byte words one blank apart,
// odd and even sizes), added with no room made and the text moved on the
// way, keep every word, wherever the text's room runs out.
TEST(LineText, LinesFullOfWordsKeepThemAllAsTheTextGrowsAndMoves) {
  auto wordsOf = [](int k) { return (k * 7 + k / 9) % 9 + 1; };
  std::vector<std::string> lines;
  for (int k = 0; k < 2000; ++k) {
    std::string line;
    for (int w = 0; w < wordsOf(k); ++w) line += std::string(w ? " " : "") + static_cast<char>('a' + w);
    if (k % 5 == 0) line += ' ';  // a blank after the last word
    lines.push_back(line);
  }
  LineText text;
  for (int k = 0; k < 1000; ++k) text.AddLine(lines[static_cast<size_t>(k)]);
  LineText moved(std::move(text));
  for (int k = 1000; k < 2000; ++k) moved.AddLine(lines[static_cast<size_t>(k)]);
  text = std::move(moved);
  ASSERT_EQ(text.Count(), 2000);
  for (int k = 0; k < 2000; ++k) {
    EXPECT_EQ(text.Line(k), lines[static_cast<size_t>(k)]);
    ASSERT_EQ(text.WordCount(k), wordsOf(k)) << k;
    for (int w = 0; w < wordsOf(k); ++w) EXPECT_EQ(text.Word(k, w + 1), std::string(1, static_cast<char>('a' + w)));
  }
  EXPECT_EQ(text.WordCount(2000), 0);
  EXPECT_EQ(text.Word(0, 0), "");
}

TEST(MoveWords, TheWordsStayWhenTheMoveChanges) {
  Move m;
  m.natural = false;
  m.lines = {"#GALAXY Game Humans pw", "S 12 Qonos ; ETA 3 turns", "#END"};
  const MoveWords words(m);
  m.lines[1] = "X 7 with a much longer text than the line had before";
  m.lines.clear();
  m.lines.shrink_to_fit();
  EXPECT_EQ(WordsOf(words, 1), (Lines{"S", "12", "Qonos"}));
}

// Message blocks in both forms: the first line opens one, the lines up to the
// closing one belong to it, a block left open runs to the line before the end
// line, and one opened on that line stands alone.
TEST(MoveWords, MessageBlocksInBothForms) {
  struct Case {
    bool natural;
    Lines lines;
    std::string inMessage, opens;  // by line: 1 or 0
  };
  const std::vector<Case> cases = {
      {false, {"#GALAXY", "@ Elves", "S 1 Mars", "@", "S 2 Mars", "@", "#END"}, "0111000", "0100000"},
      {false, {"#GALAXY", "@ Elves", "@", "@", "text", "@", "#END"}, "0111110", "0101000"},
      {false, {"#GALAXY", "S 1 Mars", "@ Elves", "text", "#END"}, "00110", "00100"},
      {false, {"#GALAXY", "Message to Elves", "Mars", "End", "#END"}, "00000", "00000"},
      {true, {"#GALAXY", "Message to Elves", "Mars", "End", "Mars", "#END"}, "011100", "010000"},
      {true, {"#GALAXY", "Mars", "M", "Messages", "#END"}, "00000", "00000"},
      {true, {"#GALAXY", "Send 1 to Mars", "Message to Elves", "#END"}, "0000", "0000"},
  };
  for (const Case& c : cases) {
    Move m;
    m.natural = c.natural;
    m.lines = c.lines;
    const MoveWords words(m);
    std::string inMessage, opens;
    for (int i = 0; i < words.Count(); ++i) {
      inMessage += words.InMessage(i) ? '1' : '0';
      opens += words.OpensMessage(i) ? '1' : '0';
    }
    EXPECT_EQ(inMessage, c.inMessage) << c.lines[1];
    EXPECT_EQ(opens, c.opens) << c.lines[1];
    EXPECT_FALSE(words.InMessage(-1));
    EXPECT_FALSE(words.OpensMessage(words.Count()));
  }
}

}  // namespace
