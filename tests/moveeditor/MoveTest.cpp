/*
 * Checks the order editor's Move against its order files, its two display forms (natural sentences
 * and raw command letters), its window handlers and its order-adding rules. Small helpers build a
 * race named Humans, read fixture files, build a Move straight from given lines and count calls of
 * the arrival-time hook. Most tests set `natural` before calling Load, NewMove or AddCommand,
 * because that flag decides the form the lines take. Many tests repeat their checks in both forms
 * and compare RawLines or FileText output. That way one expectation holds whatever the user sees.
 */
#include <gtest/gtest.h>

#include "Move.h"
#include "OrderLanguage.h"
#include "TestPaths.h"
#include "TextRoutines.h"

using namespace om;
using Lines = std::vector<std::string>;

namespace {

// Only the race name is set and every other TurnData field keeps its default. Tests that need a
// GalaxyNG or Blind game change GameType on their own copy.
TurnData Humans() {
  TurnData t;
  t.OwnRaceName = "Humans";
  return t;
}

// Reads the whole fixture as bytes. A failed read is recorded as a test failure naming the file,
// and the empty or partial text is still returned, so the calling test goes on and fails at its
// comparisons.
std::string Fixture(const char* name) {
  std::string bytes;
  EXPECT_TRUE(ReadFileBytes((omtest::FixturesDir() / "moveeditor" / name).string(), bytes)) << name;
  return bytes;
}

// A move in the given display form holding exactly these lines.
Move MoveOf(Lines lines, bool natural) {
  // Skips Load, so none of the loader's rules apply: lines such as "S 12 Mars" keep the exact
  // spelling given, with no trailing blank and no added end line. Selection and insert flags stay
  // at their defaults.
  Move m;
  m.natural = natural;
  m.lines = std::move(lines);
  return m;
}

// Counts the calls of the arrival-time hook.
struct CountingHooks : MoveHooks {
  // One entry per call, holding the index the recalculation starts from. The tests check only how
  // many calls there were, or that there were none.
  std::vector<int> from;
  // Records the call and leaves the move untouched, so a test sees only the count of hook calls.
  void RecalcETAs(Move&, int fromIndex) override { from.push_back(fromIndex); }
};

}  // namespace

// ------------------------------------------------------------- order file

TEST(MoveFile, LoadsByTheFileRulesAndSavesByteExactOnTheSecondPass) {
  const TurnData t = Humans();
  // The expected output is a second fixture, not the input file: loading shortens long command
  // words and drops comments, so the first save differs from what was read.
  const std::string expected = Fixture("move_humans_saved.txt");
  // The file text must not depend on the display form, so both forms must save the same bytes.
  for (bool natural : {true, false}) {
    SCOPED_TRACE(natural ? "natural display" : "raw display");
    Move m;
    m.natural = natural;
    LoadResult r = m.Load(t, FileLines(Fixture("move_humans.txt")));
    ASSERT_EQ(r.kind, LoadResult::Ok) << r.badLine;
    EXPECT_EQ(r.header.game, "Andromeda");
    EXPECT_EQ(r.header.race, "Humans");
    EXPECT_EQ(r.header.password, "s3cret");
    std::string saved;
    // `ok` is false when the lines cannot be written back as file text, as the failed-conversion
    // test below shows.
    ASSERT_TRUE(m.FileText(t, saved).ok);
    EXPECT_EQ(saved, expected);

    // Saving is a fixed point: loading the saved text gives the same lines, and saving again gives
    // the same bytes.
    Move again;
    again.natural = natural;
    ASSERT_EQ(again.Load(t, FileLines(saved)).kind, LoadResult::Ok);
    EXPECT_EQ(again.lines, m.lines);
    std::string second;
    ASSERT_TRUE(again.FileText(t, second).ok);
    EXPECT_EQ(second, saved);
  }
}

TEST(MoveFile, NaturalDisplayOfALoadedMove) {
  const TurnData t = Humans();
  // `natural` is left at its default here, and the expected lines are sentences, so a new Move
  // shows the natural form.
  Move m;
  ASSERT_EQ(m.Load(t, FileLines(Fixture("move_humans.txt"))).kind, LoadResult::Ok);
  // Natural sends end with a blank, message text is indented by three blanks, and a line starting
  // with ";" inside a message stays as text instead of being dropped as a comment.
  const Lines expected = {
      "#Galaxy game: Andromeda, racename: Humans, password: s3cret",
      "Send group 12 to planet Mars ",
      "Send group 14 to planet Venus ",
      "Load cargo COL onto all ships of group 12",
      "Send group MAX to planet Jupiter ",
      "Message to Orcs Elves:",
      "   Hello neighbours,",
      "   ",
      "   ; this stays: it is message text",
      "End of message",
      "Create fleet Alpha",
      "Add all ships of group 15 to fleet Alpha",
      "Send fleet Alpha to planet Mars ",
      "Message to all:",
      "   To everyone.",
      "End of message",
      "Set option TWOCOL off",
      "Scrap all ships of group 7",
      "#End",
  };
  EXPECT_EQ(m.lines, expected);
  // The list shows the password masked; the file keeps it.
  EXPECT_EQ(m.DisplayLine(0), "#Galaxy game: Andromeda, racename: Humans, password: ******");
  // The second argument true converts to the raw form, as the message-block test below shows by
  // going both ways. Only DisplayLine masks the password, with one "*" per character (six for
  // "s3cret"); `lines` keeps it in clear.
  m.ConvertMove(t, true);
  EXPECT_EQ(m.DisplayLine(0), "#GALAXY Andromeda Humans ******");
  EXPECT_EQ(m.lines[0], "#GALAXY Andromeda Humans s3cret");
}

TEST(MoveFile, LoaderRules) {
  const TurnData t = Humans();
  struct Case {
    const char* what;
    Lines file;
    // Expected lines are raw because each case loads with `natural` false.
    Lines raw;  // the move afterwards, raw display
  };
  const Case cases[] = {
      {"long command words shortened, comments cut, comment lines dropped",
       {"#GALAXY G R", "SEND 12 Mars ; note", "#comment", "; remark", "/slash", "", "   ", "X 7", "#END"},
       {"#GALAXY G R", "S 12 Mars ", "X 7", "#END"}},
      {"lines after #END are orders too",
       {"#galaxy G R", "X 7", "#END", "X 8"},
       {"#GALAXY G R", "X 7", "#END", "X 8", "#END"}},
      {"a missing end line is added",
       {"#GALAXY G R", "X 7"},
       {"#GALAXY G R", "X 7", "#END"}},
      {"message text is kept as it stands",
       {"#GALAXY G R", "@ Orcs", "#not a comment", "; nor this", "", "LONGWORD here", "@", "#END"},
       {"#GALAXY G R", "@ Orcs", "#not a comment", "; nor this", "", "LONGWORD here", "@", "#END"}},
      {"lower-case letters, indented lines, commas between words",
       {"#GALAXY G R", "  s 12,Mars", "x 7", "#end"},
       {"#GALAXY G R", "S 12 Mars ", "X 7", "#END"}},
      {"a design missing its values keeps its words on every load",
       {"#GALAXY G R", "D A B"},
       {"#GALAXY G R", "D A B    ", "#END"}},
      {"an unclosed message ends before the end line",
       {"#GALAXY G R", "@ Orcs", "Hello", "#END"},
       {"#GALAXY G R", "@ Orcs", "Hello", "@", "#END"}},
      {"a comma before the command word",
       {"#GALAXY G R", ",send 12,Mars", "#END"},
       {"#GALAXY G R", "S 12 Mars ", "#END"}},
      {"an unclosed message runs into an end line in any letter case",
       {"#GALAXY G R", "@", "#End"},
       {"#GALAXY G R", "@", "@", "#END"}},
  };
  // The expected lines show the loader's rules: "#END" is appended when the text lacks a final
  // one, orders after an end line are kept, and a design order missing its values is padded with
  // blanks ("D A B" becomes "D A B    ").
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Move m;
    m.natural = false;
    ASSERT_EQ(m.Load(t, c.file).kind, LoadResult::Ok);
    EXPECT_EQ(m.lines, c.raw);
  }
}

TEST(MoveFile, HeaderWordsAreReadLikeEveryOtherLine) {
  struct Case {
    const char* what;
    std::string header;
    MoveHeader fields;
  };
  const Case cases[] = {
      {"two blanks after the keyword", "#GALAXY  Andromeda Humans s3cret", {"Andromeda", "Humans", "s3cret"}},
      {"byte 160 belongs to a word", "#GALAXY Andromeda\xa0X Humans s3cret", {"Andromeda\xa0X", "Humans", "s3cret"}},
      {"a comma belongs to a word", "#GALAXY Andromeda,X Humans", {"Andromeda,X", "Humans", ""}},
      {"indented, lower case", "  #galaxy Andromeda\tHumans", {"Andromeda", "Humans", ""}},
      {"a game named like the natural keyword", "#GALAXY game: Humans s3cret", {"game:", "Humans", "s3cret"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each header is checked in both forms, because the natural header is built from the parsed
    // words, not copied.
    for (bool natural : {true, false}) {
      Move m;
      m.natural = natural;
      LoadResult r = m.Load(Humans(), {c.header, "X 7", "#END"});
      ASSERT_EQ(r.kind, LoadResult::Ok);
      EXPECT_EQ(r.header.game, c.fields.game);
      EXPECT_EQ(r.header.race, c.fields.race);
      EXPECT_EQ(r.header.password, c.fields.password);
      // The header line says what the edits say, and the password never shows.
      EXPECT_EQ(m.lines[0], Move::HeaderLine(c.fields, natural));
      // Skipped for an empty password, since find of an empty string matches at position 0.
      if (!c.fields.password.empty()) {
        EXPECT_EQ(m.DisplayLine(0).find(c.fields.password), std::string::npos);
      }
      // Saved and loaded again, it is the same move.
      std::string saved;
      ASSERT_TRUE(m.FileText(Humans(), saved).ok);
      Move again;
      again.natural = natural;
      ASSERT_EQ(again.Load(Humans(), FileLines(saved)).kind, LoadResult::Ok) << saved;
      EXPECT_EQ(again.lines, m.lines);
    }
  }
}

// The words after the password (orders for a later turn, final orders) stay
// in the header whatever the display, and are written while a password is.
TEST(MoveFile, HeaderKeepsEveryWord) {
  const TurnData t = Humans();
  for (bool natural : {true, false}) {
    SCOPED_TRACE(natural ? "natural display" : "raw display");
    Move m;
    m.natural = natural;
    // Five words follow "#GALAXY": game, race, password, then "13 FinalOrders", which the move has
    // to keep.
    LoadResult r = m.Load(t, {"#GALAXY small Centauri P608210114 13 FinalOrders", "X 7", "#END"});
    ASSERT_EQ(r.kind, LoadResult::Ok);
    EXPECT_EQ(r.header.password, "P608210114");
    // The natural form carries the extra words after ", then:".
    EXPECT_EQ(m.lines[0], natural ? "#Galaxy game: small, racename: Centauri, password: P608210114, then: 13 FinalOrders"
                                  : "#GALAXY small Centauri P608210114 13 FinalOrders");
    // Only the password is masked.
    EXPECT_EQ(m.DisplayLine(0), natural ? "#Galaxy game: small, racename: Centauri, password: **********, then: 13 "
                                          "FinalOrders"
                                        : "#GALAXY small Centauri ********** 13 FinalOrders");
    std::string saved;
    ASSERT_TRUE(m.FileText(t, saved).ok);
    EXPECT_EQ(FileLines(saved)[0], "#GALAXY small Centauri P608210114 13 FinalOrders");
    // The edits change the header; the words after the password stay.
    m.UpdateHeaderLine({"small", "Centauri", "new"});
    ASSERT_TRUE(m.FileText(t, saved).ok);
    EXPECT_EQ(FileLines(saved)[0], "#GALAXY small Centauri new 13 FinalOrders");
    // Without a password the server would read the first of them as one.
    m.UpdateHeaderLine({"small", "Centauri", ""});
    ASSERT_TRUE(m.FileText(t, saved).ok);
    // With an empty password the extra words are left out of the saved header as well.
    EXPECT_EQ(FileLines(saved)[0], "#GALAXY small Centauri");
    // NewMove builds its header from the given fields only, so the extra words of the loaded
    // header are gone.
    m.NewMove({"small", "Centauri", "pw"});
    EXPECT_EQ(m.lines[0], Move::HeaderLine({"small", "Centauri", "pw"}, natural));
  }
  // A natural header of such a move reads back whole, odd names included.
  EXPECT_EQ(TranslateHeader("#Galaxy game: g,, racename: then:, password: x,, then: 13", false), "#GALAXY g, then: x, 13");
}

// The server stops reading at a line whose first "#" begins "#END" or
// "#GALAXY": the move keeps such a line where it stood, so the saved file
// ends the orders there too, and says when a text had none.
TEST(MoveFile, EndOfOrdersStaysWhereTheTextHadIt) {
  const TurnData t = Humans();
  struct Case {
    const char* what;
    Lines file;
    // The raw form of the move, taken through RawLines, so both display forms share one
    // expectation.
    Lines raw;  // the move afterwards, raw display
    // endMissing is true only when the text had no line ending the orders. lastLine is that text's
    // last line as read, and cutLine is the move's own line for it.
    bool endMissing;
    const char* lastLine;  // and the move's line of it (Move::cutLine)
    const char* cutLine;
  };
  const Case cases[] = {
      {"an end line with words", {"#GALAXY G R", "X 7", "#END of orders", "X 8"},
       {"#GALAXY G R", "X 7", "#END of orders", "X 8", "#END"}, false, "", ""},
      {"in an order and in a comment", {"#GALAXY G R", "X 7 #end", "; done #End", "X 8", "#END"},
       {"#GALAXY G R", "X 7 #end", "; done #End", "X 8", "#END"}, false, "", ""},
      {"a second header", {"#GALAXY G R", "X 7", "   #GALAXY Other R", "X 8"},
       {"#GALAXY G R", "X 7", "   #GALAXY Other R", "X 8", "#END"}, false, "", ""},
      {"the first \"#\" only", {"#GALAXY G R", "S 7 #12 ; #end", "@", "see #12 then #end", "@", "#END"},
       {"#GALAXY G R", "S 7 #12 ", "@", "see #12 then #end", "@", "#END"}, false, "", ""},
      {"in a message", {"#GALAXY G R", "@", "the #end", "@", "X 8"},
       {"#GALAXY G R", "@", "the #end", "@", "X 8", "#END"}, false, "", ""},
      {"no end at all: the last line may be cut", {"#GALAXY G R", "X 7", "s 5"},
       {"#GALAXY G R", "X 7", "S 5  ", "#END"}, true, "s 5", "S 5  "},
      {"no end after a message", {"#GALAXY G R", "@", "Hello"}, {"#GALAXY G R", "@", "Hello", "@", "#END"}, true,
       "Hello", "Hello"},
      {"the header alone", {"#GALAXY G R"}, {"#GALAXY G R", "#END"}, true, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both forms must give the same report and the same raw lines.
    for (bool natural : {false, true}) {
      Move m;
      m.natural = natural;
      const LoadResult r = m.Load(t, c.file);
      ASSERT_EQ(r.kind, LoadResult::Ok) << r.badLine;
      EXPECT_EQ(r.endMissing, c.endMissing);
      EXPECT_EQ(r.lastLine, c.lastLine);
      Lines raw;
      ASSERT_TRUE(m.RawLines(t, raw).ok);
      EXPECT_EQ(raw, c.raw);
      EXPECT_EQ(m.cutLine, c.cutLine);
    }
  }
  // A fresh load whose text has no end line reports it missing. NewMove then has to clear the cut
  // line it left behind.
  Move m;
  ASSERT_TRUE(m.Load(t, {"#GALAXY G R", "s 5"}).endMissing);
  m.NewMove({"G", "R", ""});
  EXPECT_EQ(m.cutLine, "");
}

TEST(MoveFile, AnOrderMailLoadsFromItsGalaxyLine) {
  Move m;
  m.natural = false;
  // Mail header lines before the "#galaxy" line are skipped, and loading starts at that line.
  ASSERT_EQ(m.Load(Humans(), FileLines("To: race_1@localhost\nSubject: orders 3\n\n#galaxy G R pw\n"
                                        "s 12 Mars\n  x 7 ; scrap\n#end\n"))
                .kind,
            LoadResult::Ok);
  // The indented order with a trailing comment comes out as a bare "X 7".
  EXPECT_EQ(m.lines, (Lines{"#GALAXY G R pw", "S 12 Mars ", "X 7", "#END"}));
}

TEST(MoveFile, AFailedLoadLeavesTheMoveAsItWas) {
  const TurnData t = Humans();
  struct Case {
    const char* what;
    Lines file;
    LoadResult::Kind kind;
    std::string badLine;
  };
  // NoGalaxyMove and TextAfterEndMark report no bad line. Unrecognized names the line as it stood
  // in the text.
  const Case cases[] = {
      {"no header anywhere", {"From: someone", "X 7", "#END"}, LoadResult::NoGalaxyMove, ""},
      {"nothing at all", {}, LoadResult::NoGalaxyMove, ""},
      {"a command that is no command", {"#GALAXY G R", "X 7", "? 12 Mars", "#END"}, LoadResult::Unrecognized,
       "? 12 Mars"},
      {"a route without its cargo cannot be written back", {"#GALAXY G R", "X 7", "r Mars", "#END"},
       LoadResult::Unrecognized, "r Mars"},
      {"text after an end-of-text mark", {"#GALAXY G R", "X 7\x1a", "X 8", "#END"}, LoadResult::TextAfterEndMark,
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (bool natural : {true, false}) {
      Move m;
      m.natural = natural;
      // The move holds a header and one order before the failed load. The test compares against
      // this snapshot, so a failed load must not touch `lines`.
      m.NewMove({"G", "R", ""});
      m.InsertMoveLine(natural ? "Scrap all ships of group 7" : "X 7");
      const Lines before = m.lines;
      LoadResult r = m.Load(t, c.file);
      EXPECT_EQ(r.kind, c.kind);
      EXPECT_EQ(r.badLine, c.badLine);
      EXPECT_EQ(m.lines, before);
    }
  }
  // An end-of-text mark with nothing after it only ends the text.
  Move m;
  m.natural = false;
  ASSERT_EQ(m.Load(t, FileLines("#GALAXY G R\r\nX 7\r\n\x1a")).kind, LoadResult::Ok);
  EXPECT_EQ(m.lines, (Lines{"#GALAXY G R", "X 7", "#END"}));
}

TEST(MoveFile, EveryLineEndEndsALine) {
  // Windows, Unix and old Mac line ends, mixed ones, and a missing final line end all give the
  // same three lines. File text and clipboard text are split the same way.
  for (const char* text : {"a\r\nb\r\nc\r\n", "a\nb\nc\n", "a\rb\rc", "a\r\nb\nc\r"}) {
    EXPECT_EQ(FileLines(text), (Lines{"a", "b", "c"})) << text;
    EXPECT_EQ(ClipboardLines(text), (Lines{"a", "b", "c"})) << text;
  }
  // An empty line between two others is kept. A final line end does not add an empty last line.
  EXPECT_EQ(FileLines("a\n\nb"), (Lines{"a", "", "b"}));
}

TEST(MoveConvert, AnUnrecognisedLineLeavesTheMoveUnchanged) {
  const TurnData t = Humans();
  // The move is already in natural form, with one line that no order sentence matches.
  Move m = MoveOf({"#Galaxy game: G, racename: R", "Scrap all ships of group 7", "Nonsense line", "#End"}, true);
  const Lines before = m.lines;
  // A failed conversion reports the line it stopped at and keeps both the lines and the display
  // flag.
  ConvertResult r = m.ConvertMove(t, true);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.badLine, "Nonsense line");
  EXPECT_EQ(m.lines, before);
  EXPECT_TRUE(m.natural);
  std::string text;
  // Saving a natural move needs the same conversion, so it fails on the same line.
  EXPECT_FALSE(m.FileText(t, text).ok);
}

TEST(MoveConvert, MessageBlocksBothWays) {
  const TurnData t = Humans();
  // Raw message blocks: "@" followed by recipients opens a block, and a bare "@" closes it or,
  // when no block is open, opens one for all races. "@Orcs" without a blank is a private message
  // too.
  Move m = MoveOf({"#GALAXY G R", "@ Orcs Elves", "Hello", "", "@", "@", "S 1 Mars ; looks like an order", "@",
                   "@Orcs", "private", "@", "@ all", "to the race named all", "@", "#END"},
                  false);
  ASSERT_TRUE(m.ConvertMove(t, false).ok);
  // A bare "@" becomes "Message to all:". "@ all" becomes "Message to all :" with a blank, so a
  // race named all stays apart from everyone. Text that looks like an order stays message text.
  EXPECT_EQ(m.lines, (Lines{"#Galaxy game: G, racename: R", "Message to Orcs Elves:", "   Hello", "   ",
                            "End of message", "Message to all:", "   S 1 Mars ; looks like an order", "End of message",
                            "Message to Orcs:", "   private", "End of message", "Message to all :",
                            "   to the race named all", "End of message", "#End"}));
  ASSERT_TRUE(m.ConvertMove(t, true).ok);
  // "@Orcs" stays private and is written in the usual form.
  EXPECT_EQ(m.lines, (Lines{"#GALAXY G R", "@ Orcs Elves", "Hello", "", "@", "@", "S 1 Mars ; looks like an order", "@",
                            "@ Orcs", "private", "@", "@ all", "to the race named all", "@", "#END"}));
}

// ------------------------------------------------------------- window handlers

TEST(MoveHandlers, SelectionDeleteAndReorder) {
  // The hook counts how many reorders asked for arrival times to be recalculated.
  CountingHooks hooks;
  Move m = MoveOf({"#GALAXY G R", "X 1", "@ Orcs", "hi", "@", "X 2", "#END"}, false);
  m.hooks = &hooks;

  // The header (index 0) and the end line (index 6) cannot be selected, and selecting them leaves
  // the selection at -1.
  m.Select(0);
  EXPECT_EQ(m.selected, -1);
  m.Select(6);
  EXPECT_EQ(m.selected, -1);
  m.Select(3);  // inside the block: its first line
  EXPECT_EQ(m.selected, 2);
  m.Select(4);
  EXPECT_EQ(m.selected, 2);

  // The block moves as a whole.
  ASSERT_TRUE(m.MoveSelectedUp());
  EXPECT_EQ(m.lines, (Lines{"#GALAXY G R", "@ Orcs", "hi", "@", "X 1", "X 2", "#END"}));
  EXPECT_EQ(m.selected, 1);
  // The first order wraps to just before the end line.
  ASSERT_TRUE(m.MoveSelectedUp());
  EXPECT_EQ(m.lines, (Lines{"#GALAXY G R", "X 1", "X 2", "@ Orcs", "hi", "@", "#END"}));
  EXPECT_EQ(m.selected, 3);
  // The last order wraps to the top.
  ASSERT_TRUE(m.MoveSelectedDown());
  EXPECT_EQ(m.lines, (Lines{"#GALAXY G R", "@ Orcs", "hi", "@", "X 1", "X 2", "#END"}));
  EXPECT_EQ(m.selected, 1);
  // Down over a single line.
  ASSERT_TRUE(m.MoveSelectedDown());
  EXPECT_EQ(m.lines, (Lines{"#GALAXY G R", "X 1", "@ Orcs", "hi", "@", "X 2", "#END"}));
  EXPECT_EQ(m.selected, 2);
  // A line moving down jumps over a whole block.
  m.Select(1);
  ASSERT_TRUE(m.MoveSelectedDown());
  EXPECT_EQ(m.lines, (Lines{"#GALAXY G R", "@ Orcs", "hi", "@", "X 1", "X 2", "#END"}));
  EXPECT_EQ(m.selected, 4);
  // Five successful moves, each calling RecalcETAs once.
  EXPECT_EQ(hooks.from.size(), 5u);

  // Deleting a block's first line deletes the block.
  m.Select(2);
  ASSERT_TRUE(m.DeleteSelected());
  EXPECT_EQ(m.lines, (Lines{"#GALAXY G R", "X 1", "X 2", "#END"}));
  EXPECT_EQ(m.selected, 1);
  // Deleting "X 2" at index 2 would leave the selection on the end line, so it becomes -1 instead.
  m.Select(2);
  ASSERT_TRUE(m.DeleteSelected());
  EXPECT_EQ(m.selected, -1);  // the end line is never selected
  // With nothing selected, delete and both moves do nothing and report false.
  EXPECT_FALSE(m.DeleteSelected());
  EXPECT_FALSE(m.MoveSelectedUp());
  EXPECT_FALSE(m.MoveSelectedDown());
}

TEST(MoveHandlers, NewMoveAndHeaderLine) {
  Move m;
  // NewMove with the default natural form keeps the game name exactly as given, blanks included,
  // and leaves out the password part when the password is empty.
  m.NewMove({" My Game ", "Race", ""});
  EXPECT_EQ(m.lines, (Lines{"#Galaxy game:  My Game , racename: Race", "#End"}));
  // UpdateHeaderLine trims the names and turns inner blanks into underscores, so " My Game "
  // becomes "My_Game".
  m.UpdateHeaderLine({" My Game ", "Big Race", "pw"});
  EXPECT_EQ(m.lines[0], "#Galaxy game: My_Game, racename: Big_Race, password: pw");
  m.natural = false;
  // After the flag changes, the same call writes the raw header, again without an empty password.
  m.UpdateHeaderLine({"G", "R", ""});
  EXPECT_EQ(m.lines[0], "#GALAXY G R");
}

// ------------------------------------------------------------- adding orders

// Words of a line joined by single blanks.
std::string Words(const std::string& line) {
  std::string out;
  for (int i = 1; i <= WordCount(line); ++i) out += (i > 1 ? " " : "") + ExtractWord(line, i);
  return out;
}

TEST(AddOrders, ReplacementTableInBothDisplayForms) {
  const TurnData t = Humans();
  struct Case {
    const char* what;
    Lines before;  // raw orders between header and end line
    // Commands are numbered in the natural list (ListModeNatural). p holds the dialog's fields in
    // order, and unused ones stay empty.
    int cmd;       // natural number
    std::array<std::string, 6> p;
    Lines rawAfter;      // the orders afterwards (as raw words), raw display
    Lines naturalAfter;  // the same, natural display
  };
  const Case cases[] = {
      {"a send replaces the group's whole-group sends, arrival comment or not",
       {"S 12 Mars", "S 12 Mars 3", "S 13 Mars", "S 12 Jupiter ; ETA 2 turns"}, 26, {"12", "Venus"},
       {"S 12 Mars 3", "S 13 Mars", "S 12 Venus"}, {"S 12 Mars 3", "S 13 Mars", "S 12 Venus"}},
      {"group MAX replaces nothing", {"S MAX Mars"}, 26, {"MAX", "Venus"}, {"S MAX Mars", "S MAX Venus"},
       {"S MAX Mars", "S MAX Venus"}},
      {"a combo entry names the group", {"S 7 Mars"}, 26, {" 7 (3 Scout at Mars)", "Venus"}, {"S 7 Venus"},
       {"S 7 Venus"}},
      {"a fleet send replaces the fleet's sends", {"S Alpha Mars", "S Beta Mars"}, 25, {"Alpha", "Venus"},
       {"S Beta Mars", "S Alpha Venus"}, {"S Beta Mars", "S Alpha Venus"}},
      {"war replaces peace, war and guarding for that race", {"A Orcs", "H Orcs", "W Orcs", "A Elves"}, 9, {"Orcs"},
       {"A Elves", "W Orcs"}, {"A Elves", "W Orcs"}},
      {"a load replaces the group's loads of all its ships", {"L 12 COL", "L 12 COL 3"}, 17, {"CAP", "12"},
       {"L 12 COL 3", "L 12 CAP"}, {"L 12 COL 3", "L 12 CAP"}},
      {"a design replaces the type's design", {"D Cruiser 1 0 0 0 0"}, 10, {"Cruiser", "2", "0", "0", "0", "0"},
       {"D Cruiser 2 0 0 0 0"}, {"D Cruiser 2 0 0 0 0"}},
      {"a race name: raw replaces the same name, natural every one", {"C Elves", "C Dwarves"}, 4, {"Dwarves"},
       {"C Elves", "C Dwarves"}, {"C Dwarves"}},
      {"a password: raw replaces the same one, natural every one", {"Y old", "Y new"}, 36, {"new"},
       {"Y old", "Y new"}, {"Y new"}},
      {"message text is never superseded", {"@ Orcs", "S 12 Mars", "@", "S 12 Mars"}, 26, {"12", "Venus"},
       {"@ Orcs", "S 12 Mars", "@", "S 12 Venus"}, {"@ Orcs", "S 12 Mars", "@", "S 12 Venus"}},
      {"option switches replace both spellings", {"O TWOCOL", "O NO TWOCOL", "O SORTGROUPS"}, 32, {"on", "TWOCOL"},
       {"O SORTGROUPS", "O TWOCOL"}, {"O SORTGROUPS", "O TWOCOL"}},
      {"deleting a route: raw replaces the planet's route of that cargo, natural only deletions",
       {"R Mars CAP Venus", "R Mars COL Venus"}, 35, {"Mars", "CAP", ""}, {"R Mars COL Venus", "R Mars CAP"},
       {"R Mars CAP Venus", "R Mars COL Venus", "R Mars CAP"}},
      {"break off ships replaces nothing", {"B 12 5"}, 2, {"12", "3"}, {"B 12 5", "B 12 3"}, {"B 12 5", "B 12 3"}},
  };
  // Each case starts raw. For the natural run it is converted first, so the replacement rules are
  // checked against natural lines as well.
  for (const Case& c : cases) {
    for (bool natural : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (natural ? " (natural display)" : " (raw display)"));
      Lines lines = {"#GALAXY G Humans"};
      lines.insert(lines.end(), c.before.begin(), c.before.end());
      lines.push_back("#END");
      Move m = MoveOf(lines, false);
      if (natural) {
        ASSERT_TRUE(m.ConvertMove(t, false).ok);
      }
      // insertBelow with no selection appends before the end line, so the new order comes last in
      // each expectation.
      m.insertBelow = true;
      EXPECT_TRUE(m.AddCommand(t, ListModeNatural, c.cmd, c.p).added);
      Lines raw;
      ASSERT_TRUE(m.RawLines(t, raw).ok);
      Lines middle;
      // Header and end line are skipped. Each order is compared by its words only.
      for (size_t i = 1; i + 1 < raw.size(); ++i) middle.push_back(Words(raw[i]));
      EXPECT_EQ(middle, natural ? c.naturalAfter : c.rawAfter);
    }
  }
}

// In a GalaxyNG game a load with an amount and one without replace each
// other: a group's whole-ship loads go, its loads of part of it stay.
TEST(AddOrders, GalaxyNGLoadsReplaceTheGroupsLoadsWithOrWithoutAmount) {
  TurnData t = Humans();
  t.GameType = GameTypeNG;
  // Loads replace each other here even when one gives an AMOUNT and the other does not. Loads with
  // a ship count, and loads of other groups, stay.
  const struct {
    Lines before;
    std::array<std::string, 6> p;  // cargo, group, count, amount
    Lines after;
  } cases[] = {
      {{"L 12 COL", "L 12 MAT AMOUNT 2", "L 12 COL 3", "L 13 COL"}, {"CAP", "12", "", "5"},
       {"L 12 COL 3", "L 13 COL", "L 12 CAP AMOUNT 5"}},
      {{"L 12 COL AMOUNT 2", "L 12 COL 3 AMOUNT 1"}, {"CAP", "12"}, {"L 12 COL 3 AMOUNT 1", "L 12 CAP"}},
  };
  for (const auto& c : cases) {
    for (bool natural : {false, true}) {
      SCOPED_TRACE(c.after.back() + (natural ? " (natural display)" : " (raw display)"));
      Lines lines = {"#GALAXY G Humans"};
      lines.insert(lines.end(), c.before.begin(), c.before.end());
      lines.push_back("#END");
      Move m = MoveOf(lines, false);
      if (natural) {
        ASSERT_TRUE(m.ConvertMove(t, false).ok);
      }
      m.insertBelow = true;
      EXPECT_TRUE(m.AddCommand(t, ListModeNatural, 17, c.p).added);
      Lines raw;
      ASSERT_TRUE(m.RawLines(t, raw).ok);
      // Compared exactly rather than by words: the GalaxyNG forms written have no padding blanks.
      EXPECT_EQ(Lines(raw.begin() + 1, raw.end() - 1), c.after);
    }
  }
}

TEST(AddOrders, PlacementAboveBelowInPlace) {
  const TurnData t = Humans();
  const Lines base = {"#GALAXY G R", "X 1", "@", "text", "@", "X 2", "#END"};
  struct Case {
    const char* what;
    int selected;
    bool above, below;
    Lines after;
    int selectedAfter;
  };
  const Case cases[] = {
      {"no selection: before the end line", -1, false, false,
       {"#GALAXY G R", "X 1", "@", "text", "@", "X 2", "X 9", "#END"}, 6},
      {"below a line", 1, false, true, {"#GALAXY G R", "X 1", "X 9", "@", "text", "@", "X 2", "#END"}, 2},
      {"below a block: after its end", 2, false, true, {"#GALAXY G R", "X 1", "@", "text", "@", "X 9", "X 2", "#END"}, 5},
      {"above a line", 5, true, false, {"#GALAXY G R", "X 1", "@", "text", "@", "X 9", "X 2", "#END"}, 5},
      {"in place", 5, false, false, {"#GALAXY G R", "X 1", "@", "text", "@", "X 9", "#END"}, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Move m = MoveOf(base, false);
    m.selected = c.selected;
    m.insertAbove = c.above;
    m.insertBelow = c.below;
    // The result is not checked. The lines and the selection show where the order went.
    m.AddCommand(t, ListModeRaw, 35, {"9"});  // raw 35: scrap
    EXPECT_EQ(m.lines, c.after);
    EXPECT_EQ(m.selected, c.selectedAfter);
  }
}

TEST(AddOrders, OrdersInARowKeepTheirOrderBelowAndReverseAbove) {
  const TurnData t = Humans();
  for (bool above : {false, true}) {
    Move m = MoveOf({"#GALAXY G R", "X 1", "#END"}, false);
    // Since each added order becomes the selection, the next one goes below or above it. Below
    // keeps 7, 8, 9 in order, and above reverses them.
    m.selected = 1;
    m.insertAbove = above;
    m.insertBelow = !above;
    for (const char* g : {"7", "8", "9"}) m.AddCommand(t, ListModeNatural, 23, {g});
    const Lines expected = above ? Lines{"#GALAXY G R", "X 9", "X 8", "X 7", "X 1", "#END"}
                                 : Lines{"#GALAXY G R", "X 1", "X 7", "X 8", "X 9", "#END"};
    EXPECT_EQ(m.lines, expected);
  }
}

TEST(AddOrders, EditingAnOrderReplacesItInPlace) {
  const TurnData t = Humans();
  // The edited line would fall under its own replacement rule.
  Move m = MoveOf({"#GALAXY G R", "S 12 Mars", "X 1", "S 12 Jupiter", "#END"}, false);
  m.selected = 3;
  m.AddCommand(t, ListModeNatural, 26, {"12", "Venus"});
  EXPECT_EQ(m.lines, (Lines{"#GALAXY G R", "X 1", "S 12 Venus", "#END"}));
  // With one line removed above it, the edited order moves from index 3 to 2 and stays selected.
  EXPECT_EQ(m.selected, 2);
}

TEST(AddOrders, LoadAndSendKeepTheirOrder) {
  const TurnData t = Humans();
  struct Case {
    bool above, below;
    int selected;
  };
  // All three placements with a selection, and no selection at all.
  for (const Case c : {Case{true, false, 1}, Case{false, true, 1}, Case{false, false, 1}, Case{false, false, -1}}) {
    Move m = MoveOf({"#Galaxy game: G, racename: R", "Scrap all ships of group 1", "#End"}, true);
    m.selected = c.selected;
    m.insertAbove = c.above;
    m.insertBelow = c.below;
    CountingHooks hooks;
    m.hooks = &hooks;
    // Command 43 adds two orders, a load and then a send of group MAX to the planet.
    AddResult r = m.AddCommand(t, ListModeNatural, 43, {"COL", "12", "Mars", "5"});
    EXPECT_TRUE(r.added);
    const auto load = std::find(m.lines.begin(), m.lines.end(), "Load cargo COL onto 5 ships of group 12");
    ASSERT_NE(load, m.lines.end());
    ASSERT_NE(load + 1, m.lines.end());
    // Whatever the placement, the send follows the load directly.
    EXPECT_EQ(*(load + 1), "Send group MAX to planet Mars");
    EXPECT_EQ(m.insertAbove, c.above);  // the caller's flags stay
    EXPECT_EQ(m.insertBelow, c.below);
    // The test expects three hook calls for this double order.
    EXPECT_EQ(hooks.from.size(), 3u);
  }
}

TEST(AddOrders, CancelAndUnknownCommandsAddNothing) {
  const TurnData t = Humans();
  Move m = MoveOf({"#GALAXY G R", "#END"}, false);
  CountingHooks hooks;
  m.hooks = &hooks;
  // The send dialog gives no group or planet here, so nothing is added.
  EXPECT_FALSE(m.AddCommand(t, ListModeNatural, 26, {"", "", "5"}).added);
  // Quit is inserted outside AddCommand, so its number adds nothing here.
  EXPECT_FALSE(m.AddCommand(t, ListModeNatural, 21, {"x", "y"}).added);  // quit is inserted directly
  EXPECT_FALSE(m.AddCommand(t, ListModeRaw, 99, {"x", "y"}).added);
  // Only the header and end line remain, and no hook was called.
  EXPECT_EQ(m.Count(), 2);
  EXPECT_TRUE(hooks.from.empty());
}

TEST(AddOrders, RawNumbersAndTheOptionCodes) {
  const TurnData t = Humans();
  Move m = MoveOf({"#GALAXY G R", "O FORECAST 3", "#END"}, false);
  m.insertBelow = true;
  // The raw list has its own numbers, so AddCommand needs the list mode to read cmd.
  m.AddCommand(t, ListModeRaw, 29, {"12", "Mars", "3"});  // raw 29: send group
  m.AddCommand(t, ListModeNatural, CmdOptionWithTurn, {"on", "FORECAST", "5"});
  m.AddCommand(t, ListModeRaw, CmdXCenter, {"10.00"});
  m.AddCommand(t, ListModeNatural, 10, {"Cruiser", "10", "2", "3", "4", "0"});
  m.AddCommand(t, ListModeNatural, 34, {"Mars", "DRIVE", "1.5", "2", "1", "1"});
  // An option line with a turn replaces only turn-less lines of its keyword.
  EXPECT_EQ(m.lines, (Lines{"#GALAXY G R", "O FORECAST 3", "S 12 Mars 3", "O  FORECAST 5", "O XCENTER 10.00", "D Cruiser 10 2 3 4 0",
                            "P Mars DRIVE 1.5 2 1 1", "#END"}));
}

// Natural message: each CRLF-separated text line becomes an indented line, and the block is
// selected at its opening line.
TEST(AddOrders, MessagesPlacedPrivateAndRefusedWhenTheyWouldEndEarly) {
  const TurnData t = Humans();
  Move m = MoveOf({"#Galaxy game: G, racename: R", "#End"}, true);
  AddResult r = m.AddCommand(t, ListModeNatural, 24, {"Orcs Elves", "Hello\r\nWorld\r\n"});
  EXPECT_TRUE(r.added);
  EXPECT_EQ(m.lines, (Lines{"#Galaxy game: G, racename: R", "Message to Orcs Elves:", "   Hello", "   World",
                            "End of message", "#End"}));
  EXPECT_EQ(m.selected, 1);
  // Editing the block replaces it whole.
  m.AddCommand(t, ListModeNatural, 24, {"", "Hi all"});
  EXPECT_EQ(m.lines, (Lines{"#Galaxy game: G, racename: R", "Message to all:", "   Hi all", "End of message", "#End"}));

  // Each text would end the message or the orders early for the server: a line that is a bare "@"
  // or starts with "@", or a line whose first "#" begins "#end" or "#galaxy" in any letter case.
  for (const char* text : {"fine\r\n@\r\n", "@ Orcs come", "#END", "#end of story", "see you at the #End",
                           "fine\r\nthen#galaxy x y", "  #GaLaXy G R"}) {
    SCOPED_TRACE(text);
    // A copy before the attempt, so the check can show that a refused message leaves the lines
    // unchanged.
    Move before = m;
    AddResult refused = m.AddCommand(t, ListModeNatural, 24, {"Orcs", text});
    EXPECT_FALSE(refused.added);
    EXPECT_FALSE(refused.error.empty());
    EXPECT_EQ(m.lines, before.lines);
  }
  // Recipients that would end the orders; a line whose first "#" is another one reaches the server whole.
  EXPECT_FALSE(m.AddCommand(t, ListModeNatural, 24, {"Orcs #endor", "Hi"}).added);
  EXPECT_TRUE(m.AddCommand(t, ListModeNatural, 24, {"Orcs", "see #12 then #end"}).added);
  EXPECT_EQ(m.lines[2], "   see #12 then #end");

  Move raw = MoveOf({"#GALAXY G R", "#END"}, false);
  // An empty text gives just the opening and closing lines.
  raw.AddMessage("Orcs", "");
  EXPECT_EQ(raw.lines, (Lines{"#GALAXY G R", "@ Orcs", "@", "#END"}));
}

// No order a dialog gives ends the orders early, and no new name is longer
// than the GalaxyNG server takes.
TEST(AddOrders, RefusedWhenTheServerWouldStopOrRefuseTheName) {
  // GalaxyNG takes names of at most 21 characters, so these two sit on either side of the limit.
  const std::string long22 = "TwentyTwoCharacterName";
  const std::string long21 = "TwentyOneCharsNameXYZ";
  ASSERT_EQ(long22.size(), 22u);
  ASSERT_EQ(long21.size(), 21u);
  struct Case {
    int cmd;  // natural number
    std::array<std::string, 6> p;
    bool refused;
  };
  const Case cases[] = {
      {22, {"Earth", "#endor"}, true},          // N Earth #endor
      {36, {"ab#endcd"}, true},                 // Y ab#endcd
      {5, {"me#end@x.org"}, true},              // Z me#end@x.org
      {4, {"X#galaxy"}, true},                  // C X#galaxy
      {7, {"F#end"}, true},                     // D FLEET F#end
      {26, {"7", "#END"}, true},                // S 7 #END
      {43, {"COL", "7", "#galaxy", "1"}, true}, // L 7 COL 1, then S MAX #galaxy
      {10, {"#End", "1", "0", "0", "0", "0"}, true},
      {22, {"#12", "#endor"}, false},           // the first "#" is a planet's number
      {26, {"7", "#24"}, false},
      {22, {"Earth", long22}, true},
      {22, {"Earth", long21}, false},
      {4, {long22}, true},
      {7, {long22}, true},
      {10, {long22, "1", "0", "0", "0", "0"}, true},
      {19, {"Home", long22}, true},
      {20, {"Scout", long22}, true},
      {20, {"Scout", " " + long21 + " "}, false},  // trimmed as the order writes it
      {26, {"7", long22}, false},                   // a planet's name is the report's
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.cmd << " " << c.p[0] << " " << c.p[1] << " " << c.p[2]);
    TurnData t = Humans();
    t.GameType = GameTypeNG;
    for (bool natural : {true, false}) {
      Move m = MoveOf({"#GALAXY G Humans", "#END"}, false);
      if (natural) {
        ASSERT_TRUE(m.ConvertMove(t, false).ok);
      }
      const Lines before = m.lines;
      // OrderRefusal alone gives the reason, and AddCommand must report the same text and add
      // nothing when it is refused.
      const std::string why = OrderRefusal(t, ListModeNatural, c.cmd, c.p);
      EXPECT_EQ(!why.empty(), c.refused) << why;
      const AddResult r = m.AddCommand(t, ListModeNatural, c.cmd, c.p);
      EXPECT_EQ(r.error, why);
      EXPECT_EQ(r.added, !c.refused);
      if (c.refused) {
        EXPECT_EQ(m.lines, before);
      }
    }
    // The raw numbering gives the same answer; other servers take long names.
    if (RawForNatural(c.cmd) != NoRawCommand) {
      EXPECT_EQ(OrderRefusal(t, ListModeRaw, RawForNatural(c.cmd), c.p).empty(), !c.refused);
    }
    // A Blind game drops only the length limit: the long-name cases pass, and the "#" cases are
    // still refused.
    t.GameType = GameTypeBlind;
    // Only cases whose long name is exactly the 22-character one count. The padded 21-character
    // name is not one of them.
    const bool nameOnly = c.p[0] == long22 || c.p[1] == long22;
    EXPECT_EQ(OrderRefusal(t, ListModeNatural, c.cmd, c.p).empty(), !c.refused || nameOnly);
  }
}

TEST(AddOrders, OptionChangesInKeywordOrder) {
  TurnData t = Humans();
  // Starts from the game's current options, so only the fields changed below produce orders.
  optiontype changed = t.GameOptions;
  changed.stats = !changed.stats;
  changed.map = !changed.map;
  changed.forecast = true;
  changed.forecastTurn = 12;
  changed.xcenter = 2.5;
  Move m = MoveOf({"#GALAXY G R", "#END"}, false);
  m.insertBelow = true;
  m.AddOptionChanges(t, changed);
  // The expected lines show map switched off and stats on. XCENTER is written with two decimals in
  // a wider field. The lines come in this keyword order, not the order of the assignments.
  EXPECT_EQ(m.lines, (Lines{"#GALAXY G R", "O no MAP", "O FORECAST 12", "O STATS", "O XCENTER  2.50", "#END"}));
}

TEST(AddOrders, StripParenthesis) {
  // Keeps the text before the first "(", drops the blanks or underscores just before it, and keeps
  // leading blanks (" 12" stays " 12").
  EXPECT_EQ(StripParenthesis("7_(3_Scout_at_Mars)"), "7");
  EXPECT_EQ(StripParenthesis(" 12 (1 Colony at 81)"), " 12");
  EXPECT_EQ(StripParenthesis("12"), "12");
  EXPECT_EQ(StripParenthesis(""), "");
  EXPECT_EQ(StripParenthesis("(x)"), "");
  // The planet name of the entry may hold parentheses of its own.
  EXPECT_EQ(StripParenthesis("  8 ( 11 Colony at Nova(2))"), "  8");
}

// For a GalaxyNG game the orders are written as its server reads them, and
// one order saves the same line from either display.
TEST(MoveAdd, GalaxyNGFormsFromEitherDisplay) {
  struct Case {
    int cmd;  // natural number
    std::array<std::string, 6> p;
    // The GalaxyNG form writes AMOUNT before the amount and FLEET for a break-off without a count.
    const char* ng;     // saved in a GalaxyNG game
    // A Standard game keeps every field in place, so an empty one leaves two blanks or a trailing
    // blank.
    const char* other;  // saved in a Standard game, raw display
  };
  const Case cases[] = {
      {17, {"COL", "2", "", "3"}, "L 2 COL AMOUNT 3", "L 2 COL  3"},
      {17, {"COL", "2", "5", "3"}, "L 2 COL 5 AMOUNT 3", "L 2 COL 5 3"},
      {17, {"COL", "2", "5", ""}, "L 2 COL 5", "L 2 COL 5 "},
      {1, {"23", "Gamma", "", ""}, "B 23 FLEET", "B 23 Gamma "},
      {1, {"23", "Gamma", "4", ""}, "B 23 4", "B 23 Gamma 4"},
      {1, {"23", "", "", ""}, "B 23 FLEET", "B 23 FLEET"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ng);
    // Both GalaxyNG types must write the same forms.
    for (int32_t game : {GameTypeNG, GameTypeNG31, GameTypeStandard}) {
      TurnData t = Humans();
      t.GameType = game;
      const bool ng = game != GameTypeStandard;
      for (bool natural : {false, true}) {
        if (!ng && natural) continue;  // the Part's natural forms, tested elsewhere
        Move m;
        m.natural = natural;
        m.NewMove({"G", "Humans", ""});
        ASSERT_TRUE(m.AddCommand(t, ListModeNatural, c.cmd, c.p).added);
        std::string saved;
        ASSERT_TRUE(m.FileText(t, saved).ok);
        EXPECT_EQ(FileLines(saved)[1], ng ? c.ng : c.other) << natural;
        // Loaded again, it is the same move.
        Move again;
        again.natural = natural;
        ASSERT_EQ(again.Load(t, FileLines(saved)).kind, LoadResult::Ok);
        std::string resaved;
        ASSERT_TRUE(again.FileText(t, resaved).ok);
        // (A Standard game's raw lines keep the blanks of empty parts until
        // they are loaded: the same words.)
        auto words = [](const std::string& text) {
          std::vector<std::string> out;
          for (const std::string& line : FileLines(text))
            for (int k = 1; k <= WordCount(line); ++k) out.push_back(ExtractWord(line, k));
          return out;
        };
        // GalaxyNG lines resave byte for byte. A Standard game's blanks change on the first load,
        // so only its words are compared.
        if (ng) EXPECT_EQ(resaved, saved);
        else EXPECT_EQ(words(resaved), words(saved));
      }
    }
  }
}
