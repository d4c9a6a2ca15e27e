/*
 * Tests the dispatch that turns an order line or a catalogue number into a command dialog, the
 * command number it carries and the texts preset in its fields. Edit cases wrap one order in a raw
 * or natural move and call EditCall on it, then translate the raw line with TranslateLine and
 * expect the natural form to read back the same way. NewOrderCall is checked for fresh orders in
 * both numberings, and CatalogueCommands and GameTakesCommand are compared with the option list of
 * a GalaxyNG sample report. Blind Galaxy turns get their own dialogs for Load and Production, and
 * DirectOrderLines writes the orders that need no dialog.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "CommandDialogChecks.h"
#include "CommandDialogTurn.h"
#include "CommandDispatch.h"
#include "OrderLanguage.h"
#include "TestPaths.h"
#include "TextRoutines.h"

using namespace om;
using D = CommandDialog;

namespace {

// The dialogs' turn with an own ship type Cruiser and the Orcs' Raider.
TurnData Turn(int gameType = GameTypeStandard) {
  // The base turn's Scout entry is replaced, not kept. An own type and a foreign type are what
  // split "E cruiser" (natural 12, raw 8) from "E Raider" (natural 11, raw 7) in the edit table.
  TurnData t = CommandDialogTurn(gameType);
  shiptypeelement own;
  own.race = "Humans";
  own.name = "Cruiser";
  shiptypeelement foreign;
  foreign.race = "Orcs";
  foreign.name = "Raider";
  t.ShipTypes = {own, foreign};
  return t;
}

// Only sets the flag and the lines. The header and end lines that match the flag are chosen by the
// caller.
Move MoveOf(std::vector<std::string> lines, bool natural) {
  Move m;
  m.natural = natural;
  m.lines = std::move(lines);
  return m;
}

// Line 1 of a move holding just that order.
DialogCall EditOne(const TurnData& t, const std::string& line, int listMode, bool natural) {
  // The order always sits at index 1, between a header and an end line of the same form, and that
  // index is what EditCall is given.
  Move m = MoveOf({natural ? "#Galaxy game: G, racename: Humans" : "#GALAXY G Humans", line, natural ? "#End" : "#END"},
                  natural);
  return EditCall(t, m, 1, listMode);
}

// One expected result of an edit, shared by the raw and natural runs of a row.
struct EditCase {
  const char* raw;  // the raw line; its natural translation must decode alike
  D dialog;
  // The command number expected when the call is made in list mode 1.
  int natural;
  // The command number expected in list mode 2.
  int rawCmd;
  // Field texts in dialog order, which need not follow the line. "L 12 COL 4" gives {"COL", "12",
  // "4"}, and a part the line leaves out comes back as "".
  std::vector<std::string> presets;
  // The option state. It only matters for the toggle and turn-option rows and stays false
  // everywhere else.
  bool on = false;
  bool naturalAlike = true;  // the natural form reads back the same
};

// The expected number depends on the list mode: 2 takes rawCmd and any other value takes natural.
// Each failure prints the line that was read.
void ExpectCall(const DialogCall& c, const EditCase& e, int listMode, const std::string& line) {
  EXPECT_EQ(c.dialog, e.dialog) << line;
  EXPECT_EQ(c.listMode, listMode) << line;
  EXPECT_EQ(c.cmd, listMode == 2 ? e.rawCmd : e.natural) << line;
  EXPECT_EQ(c.presets, e.presets) << line;
  EXPECT_EQ(c.on, e.on) << line;
}

}  // namespace

// Each row runs four times: raw and natural form, in list modes 1 and 2. A trailing "; ETA 3
// turns" is dropped, so "S 12 Mars ; ETA 3 turns" presets {"12", "Mars", ""}, the same as a line
// with no count.
TEST(CommandDispatch, EditReadsEveryKindOfLineBackIntoItsDialog) {
  const TurnData t = Turn();
  const std::vector<EditCase> cases = {
      {"S 12 Mars ; ETA 3 turns", D::C1, 26, 29, {"12", "Mars", ""}},
      {"S 12 Mars 5", D::C1, 26, 29, {"12", "Mars", "5"}},
      {"S MAX Mars", D::C1, 26, 29, {"MAX", "Mars", ""}},
      {"S F1 Mars", D::C2, 25, 28, {"F1", "Mars"}},
      {"L 12 COL 4", D::C1, 17, 15, {"COL", "12", "4"}},
      {"A Orcs", D::C3, 8, 1, {"Orcs"}},
      {"W Orcs", D::C3, 9, 34, {"Orcs"}},
      {"N Mars Ares", D::C4, 22, 17, {"Mars", "Ares"}},
      {"U 12 3", D::C4, 37, 32, {"12", "3"}},
      {"U 12", D::C4, 37, 32, {"12", ""}},
      {"G 12", D::C4, 38, 10, {"12", ""}},
      {"X 12 2", D::C4, 23, 35, {"12", "2"}},
      {"B 12 FLEET", D::C3, 1, 2, {"12"}},
      {"B 12 5", D::C4, 2, 3, {"12", "5"}},
      {"B 12 F1", D::C1, 1, 2, {"12", "F1", ""}},
      {"B 12 F1 4", D::C1, 1, 2, {"12", "F1", "4"}},
      {"C Dwarves", D::C6, 4, 4, {"Dwarves"}},
      {"Z me@example.org", D::C6, 5, 38, {"me@example.org"}},
      {"Y secret", D::C6, 36, 37, {"secret"}},
      {"D FLEET F2", D::C6, 7, 5, {"F2"}},
      {"D Hawk 1 2 3 4 5", D::C7, 10, 6, {"Hawk", "1", "2", "3", "4", "5"}},
      {"E cruiser", D::C3, 12, 8, {"cruiser"}},
      {"E Raider", D::C3, 11, 7, {"Raider"}},
      {"F Orcs", D::C3, 14, 9, {"Orcs"}},
      {"I 12 Mars ; ETA 2 turns", D::C1, 16, 12, {"Mars", "12", ""}},
      {"I 12 Mars 3", D::C1, 16, 12, {"Mars", "12", "3"}},
      {"I F1 Mars", D::C2, 15, 11, {"Mars", "F1"}},
      {"J 12 F1", D::C1, 0, 13, {"12", "F1", ""}},
      {"J MAX F1 2", D::C1, 0, 13, {"MAX", "F1", "2"}},
      {"J F1 F2", D::C2, 18, 14, {"F1", "F2"}},
      {"M 10 20 30", D::C8, 3, 16, {"10", "20", "30"}},
      {"P Mars Cruiser", D::C2, 34, 25, {"Mars", "Cruiser"}},
      {"R Mars COL Venus", D::C10, 35, 27, {"Mars", "COL", "Venus"}},
      {"R Mars CAP", D::C10, 35, 27, {"Mars", "CAP", ""}},
      {"T Cruiser Destroyer", D::C4, 20, 31, {"Cruiser", "Destroyer"}},
      {"T F1 F9", D::C4, 19, 30, {"F1", "F9"}},
      {"V Mars", D::C3, 6, 33, {"Mars"}},
      {"H Orcs", D::C3, 40, 40, {"Orcs"}},
      {"K Mars 2 Orcs", D::C10, 41, 41, {"Mars", "2", "Orcs"}},
      {"K Mars", D::C10, 41, 41, {"Mars", "", ""}},
      {"O TWOCOL", D::C1toggle, 27, 18, {"TWOCOL"}, true},
      {"O NO autounload", D::C1toggle, 27, 18, {"autounload"}, false},
      {"O FORECAST 12", D::C12, CmdOptionWithTurn, CmdOptionWithTurn, {"FORECAST", "12"}, true},
      {"O NO FORECAST", D::C12, CmdOptionWithTurn, CmdOptionWithTurn, {"FORECAST", ""}, false},
      {"O XCENTER 12.5", D::C6, CmdXCenter, CmdXCenter, {"12.5"}},
      {"O ycenter 3", D::C6, CmdYCenter, CmdYCenter, {"3"}},
  };
  for (int listMode : {1, 2}) {
    for (const EditCase& e : cases) {
      ExpectCall(EditOne(t, e.raw, listMode, false), e, listMode, e.raw);
      if (!e.naturalAlike) continue;
      // An empty translation means the raw line has no natural form, so the assertion stops that
      // row before the natural read.
      const std::string natural = TranslateLine(t, e.raw);
      ASSERT_FALSE(natural.empty()) << e.raw;
      DialogCall c = EditOne(t, natural, listMode, true);
      // A natural Load line outside Blind Galaxy always gets the natural number.
      if (std::string(e.raw).starts_with("L ")) {
        // The expected list mode is forced to 1. So "L 12 COL 4" read in list mode 2 must still
        // carry mode 1 and natural 17, not raw 15.
        ExpectCall(c, e, 1, natural);
        continue;
      }
      ExpectCall(c, e, listMode, natural);
    }
  }
}

// Natural wording that differs from the catalogue phrase still reaches the raw twin's dialog and
// presets. "Send 5 ships of group 12 to planet Mars" presets {"12", "Mars", "5"}, like "S 12 Mars
// 5". Only list mode 1 is run.
TEST(CommandDispatch, NaturalLinesWithWordsOfTheirOwn) {
  const TurnData t = Turn();
  const std::vector<EditCase> cases = {
      // The keyword as written: only its upper-case form is compared.
      {"Set option twocol off", D::C1toggle, 27, 18, {"twocol"}, false},
      {"Set option FORECAST on turn report 12", D::C12, CmdOptionWithTurn, CmdOptionWithTurn, {"FORECAST", "12"}, true},
      {"Send 5 ships of group 12 to planet Mars", D::C1, 26, 29, {"12", "Mars", "5"}},
      {"Add all ships of group 12 to fleet F1", D::C1, 0, 13, {"12", "F1", ""}},
      {"Change the name of your race to Dwarves", D::C6, 4, 4, {"Dwarves"}},
  };
  for (const EditCase& e : cases) ExpectCall(EditOne(t, e.raw, 1, true), e, 1, e.raw);
}

// In a Blind Galaxy turn, Load opens C11 with a fourth field and Production opens C2c4e with four
// tech values. Parts left out of a natural line come back as "". The calls use list mode 2 and
// expect raw 15 and 25 even for natural lines.
TEST(CommandDispatch, BlindGalaxyEditsOpenTheirOwnDialogs) {
  const TurnData t = Turn(GameTypeBlind);
  struct Case {
    const char* line;
    bool natural;
    D dialog;
    int cmd;
    std::vector<std::string> presets;
  };
  const std::vector<Case> cases = {
      {"L 12 COL 4 7", false, D::C11, 15, {"COL", "12", "4", "7"}},
      {"Load 7 cargo COL onto 4 ships of group 12", true, D::C11, 15, {"COL", "12", "4", "7"}},
      {"Load cargo COL onto all ships of group 12", true, D::C11, 15, {"COL", "12", "", ""}},
      {"P Mars Cruiser 1 2 3 4", false, D::C2c4e, 25, {"Mars", "Cruiser", "1", "2", "3", "4"}},
      {"Set production of planet Mars to Cruiser drive tech: 1 weapon tech: 2 shields tech: 3 cargo tech: 4", true,
       D::C2c4e, 25, {"Mars", "Cruiser", "1", "2", "3", "4"}},
  };
  for (const Case& c : cases) {
    DialogCall call = EditOne(t, c.line, 2, c.natural);
    EXPECT_EQ(call.dialog, c.dialog) << c.line;
    EXPECT_EQ(call.cmd, c.cmd) << c.line;
    EXPECT_EQ(call.presets, c.presets) << c.line;
  }
}

// Two kinds of refusal. D::Error carries a message for known orders that cannot be edited. D::None
// with an empty error covers lines that match nothing: a comment, a lower-case raw letter, or
// natural text outside every phrase. A trailing "; a note" does not change the F refusal, and "Y"
// alone is refused while "Y secret" opens C6.
TEST(CommandDispatch, LinesThatCannotBeEdited) {
  const TurnData t = Turn();
  struct Case {
    const char* line;
    bool natural;
    D dialog;
    const char* error;
  };
  const std::vector<Case> cases = {
      {"Quit the game", true, D::Error, "You can't edit this command!"},
      {"Q Humans", false, D::Error, "You can't edit this command!"},
      {"Delete password", true, D::Error, "You can't edit this command!"},
      {"Y", false, D::Error, "You can't edit this command!"},
      {"Toggle between \"Full reports\" and \"standard\" reports", true, D::Error,
       "You can't edit this command, just use or delete it!"},
      {"F", false, D::Error, "You can't edit this command, just use or delete it!"},
      {"F ; a note", false, D::Error, "You can't edit this command, just use or delete it!"},
      {"; a comment", false, D::None, ""},
      {"s 12 Mars", false, D::None, ""},
      {"Launch everything", true, D::None, ""},
      {"Send nothing", true, D::None, ""},
  };
  for (const Case& c : cases) {
    DialogCall call = EditOne(t, c.line, 1, c.natural);
    EXPECT_EQ(call.dialog, c.dialog) << c.line;
    EXPECT_EQ(call.error, c.error) << c.line;
  }
}

// EditCall is given the index of the block's opening line. Recipients go into the first preset.
// Body lines lose their three-space indent and are joined with "\r\n", so "   " becomes an empty
// line and "#bye" stays body text.
TEST(CommandDispatch, EditingAMessageBringsBackRecipientsAndText) {
  const TurnData t = Turn();
  Move natural = MoveOf({"#Galaxy game: G, racename: Humans", "Message to Orcs Elves:", "   Hello", "   ", "   #bye",
                         "End of message", "Message to all:", "   Hi all", "End of message", "#End"},
                        true);
  DialogCall c = EditCall(t, natural, 1, 1);
  EXPECT_EQ(c.dialog, D::C5);
  EXPECT_EQ(c.cmd, 24);
  EXPECT_EQ(c.presets, (std::vector<std::string>{"Orcs Elves", "Hello\r\n\r\n#bye\r\n"}));
  // The second block, "Message to all:", gives an empty recipient text. In list mode 2 its number
  // comes back as 0.
  c = EditCall(t, natural, 6, 2);
  EXPECT_EQ(c.cmd, 0);
  EXPECT_EQ(c.presets, (std::vector<std::string>{"", "Hi all\r\n"}));

  // Raw blocks open with "@" and close at the next lone "@". The recipient text is everything
  // after "@", leading space included, as " Orcs" shows.
  Move raw = MoveOf({"#GALAXY G Humans", "@ Orcs", "Hello", "", "@", "@", "unclosed", "#END"}, false);
  c = EditCall(t, raw, 1, 1);
  EXPECT_EQ(c.presets, (std::vector<std::string>{" Orcs", "Hello\r\n\r\n"}));
  // A block without its closing line runs to the end of the move.
  c = EditCall(t, raw, 5, 1);
  EXPECT_EQ(c.presets, (std::vector<std::string>{"", "unclosed\r\n"}));
}

// NewOrderCall with "A" and "B" in list mode 1. Each row shows where the two texts land and how
// many empty fields follow; 35, for example, puts "B" third after an empty field. Direct, Options
// and None take no presets, and 45 and -1 fall outside the table and give None.
TEST(CommandDispatch, NewOrdersPresetTheGivenTexts) {
  const TurnData t = Turn();
  struct Case {
    int cmd;
    D dialog;
    std::vector<std::string> presets;
    bool on = false;
  };
  const std::vector<Case> cases = {
      {0, D::C1, {"A", "B", ""}},
      {1, D::C3, {"A"}},
      {2, D::C4, {"A", "B"}},
      {3, D::C8, {"A", "B", ""}},
      {4, D::C6, {"A"}},
      {10, D::C7, {"A", "B", "", "", "", ""}},
      {13, D::Direct, {}},
      {15, D::C2, {"A", "B"}},
      {16, D::C1, {"A", "B", ""}},
      {17, D::C1, {"A", "B", ""}},
      {21, D::Direct, {}},
      {24, D::C5, {"A", "B"}},
      {26, D::C1, {"A", "B", ""}},
      {27, D::C1toggle, {"AUTOUNLOAD"}},
      {29, D::C1toggle, {"NAMECASE"}, true},
      // A report the program reads was written with UNDERSCORES on, as its warning says.
      {33, D::C1toggle, {"UNDERSCORES"}, true},
      {34, D::C2, {"A", "B"}},
      {35, D::C10, {"A", "", "B"}},
      {39, D::Direct, {}},
      {41, D::C10, {"A", "B", ""}},
      {42, D::Options, {}},
      {43, D::C3c1e, {"A", "B", "", ""}},
      {44, D::Direct, {}},
      {CmdSendFromPlanet, D::SendFromPlanet, {"A", "B"}},
      {45, D::None, {}},
      {-1, D::None, {}},
  };
  for (const Case& c : cases) {
    DialogCall call = NewOrderCall(t, 1, c.cmd, "A", "B");
    EXPECT_EQ(call.dialog, c.dialog) << c.cmd;
    EXPECT_EQ(call.presets, c.presets) << c.cmd;
    EXPECT_EQ(call.on, c.on) << c.cmd;
    // For None the returned command number is not checked.
    if (c.dialog != D::None) {
      EXPECT_EQ(call.cmd, c.cmd);
    }
  }
  EXPECT_TRUE(NewOrderCall(t, 2, Cmd::LastOptionSwitch.raw, "A", "B").on);  // UNDERSCORES by its raw number
  const TurnData blind = Turn(GameTypeBlind);
  // In Blind Galaxy, number 1 gets a third empty field, where the standard game gives C3 with
  // {"A"}. Numbers 17 and 34 switch to C11 and C2c4e.
  EXPECT_EQ(NewOrderCall(blind, 1, 1, "A", "B").presets, (std::vector<std::string>{"A", "B", ""}));
  EXPECT_EQ(NewOrderCall(blind, 1, 17, "A", "B").dialog, D::C11);
  EXPECT_EQ(NewOrderCall(blind, 1, 34, "A", "B").dialog, D::C2c4e);
}

// Every catalogue entry, in both numberings of game type 0 and Blind Galaxy, must map to a dialog.
// A raw number must match its natural twin's dialog and field count while carrying its own raw
// number and list mode 2. Its fields start empty, except in toggle dialogs, which keep their
// option keyword.
TEST(CommandDispatch, EveryCatalogueEntryHasItsDialogInBothNumberings) {
  for (int gameType : {0, GameTypeBlind}) {
    const TurnData t = Turn(gameType);
    for (bool raw : {false, true}) {
      for (uint8_t n : CommandListOrder(raw, gameType == GameTypeBlind)) {
        DialogCall call = NewOrderCall(t, raw ? 2 : 1, n, "A", "B");
        EXPECT_NE(call.dialog, D::None) << int(n);
        if (!raw) continue;
        // A raw number opens its natural twin's dialog with nothing preset.
        DialogCall twin = NewOrderCall(t, 1, NaturalForRaw(n), "A", "B");
        EXPECT_EQ(call.dialog, twin.dialog) << int(n);
        EXPECT_EQ(call.cmd, n);
        EXPECT_EQ(call.listMode, 2);
        EXPECT_EQ(call.presets.size(), twin.presets.size());
        if (call.dialog != D::C1toggle) {
          for (const std::string& p : call.presets) EXPECT_EQ(p, "") << int(n);
        }
      }
    }
  }
}

// The options the GalaxyNG server knows, as its report lists them under
// "Your Options" (it refuses any other: "Option not recognized or no longer
// supported."), in upper case.
std::vector<std::string> GalaxyNGOptionNames() {
  // If the sample report cannot be opened the list is empty, and the caller's size assertion then
  // fails instead of passing on nothing. Blank lines before the first name are skipped, and the
  // first blank line after one ends the list.
  TextReader report;
  if (!report.Open((omtest::SamplesDir() / "galaxyng/small/Vorlons/Vorlons5.txt").string())) return {};
  std::vector<std::string> names;
  bool inOptions = false;
  while (!report.AtEndOfText()) {
    const std::string line = report.ReadTextLine();
    if (line == "\t\tYour Options") {
      inOptions = true;
    } else if (inOptions) {
      if (Trim(line).empty() && !names.empty()) break;
      const std::string word = ExtractWord(line, 1);
      if (!word.empty() && word != "N") names.push_back(UpperCase(word));
    }
  }
  return names;
}

// Skipped when there are no sample games. For each GalaxyNG game type and numbering, the expected
// catalogue is CommandListOrder in its own order minus two kinds of entry: option switches whose
// keyword is missing from the report, and Delete password.
TEST(CommandDispatch, GalaxyNGCatalogueOffersOnlyWhatItsServerTakes) {
  if (!omtest::HaveSamples()) GTEST_SKIP() << "no sample games";
  const std::vector<std::string> known = GalaxyNGOptionNames();
  ASSERT_GE(known.size(), 10u);
  auto isKnown = [&](const std::string& k) { return std::find(known.begin(), known.end(), k) != known.end(); };
  for (int32_t ng : {GameTypeNG, GameTypeNG31}) {
    for (bool raw : {false, true}) {
      SCOPED_TRACE(std::to_string(ng) + (raw ? " raw" : " natural"));
      const std::vector<uint8_t> shown = CatalogueCommands(ng, raw);
      std::vector<uint8_t> expected;
      for (uint8_t n : CommandListOrder(raw, false)) {
        const int natural = raw ? NaturalForRaw(n) : n;
        // The switch range is inclusive and compared in natural numbers, which is why raw entries
        // go through NaturalForRaw first.
        const bool option = natural >= Cmd::FirstOptionSwitch.natural && natural <= Cmd::LastOptionSwitch.natural;
        // The third word of a natural name is the option keyword, for example "AUTOUNLOAD" in "Set
        // option AUTOUNLOAD".
        const bool taken = option ? isKnown(ExtractWord(NaturalCommandNames[static_cast<size_t>(natural)], 3))
                                  : natural != Cmd::DeletePassword.natural;  // "y" alone: "New password not provided."
        if (taken) expected.push_back(n);
        EXPECT_EQ(GameTakesCommand(ng, natural), taken) << natural;
      }
      EXPECT_EQ(shown, expected);
      EXPECT_EQ(expected.size(), CommandListOrder(raw, false).size() - 5);  // four switches and Delete password
    }
  }
  // The options dialog entry is refused for GalaxyNG as well.
  EXPECT_FALSE(GameTakesCommand(GameTypeNG, Cmd::SetOptions.natural));
  // The other games keep their whole catalogue.
  for (bool raw : {false, true}) {
    // Blind Galaxy's full list comes from the Blind variant of CommandListOrder.
    EXPECT_EQ(CatalogueCommands(GameTypeStandard, raw), CommandListOrder(raw, false));
    EXPECT_EQ(CatalogueCommands(GameTypeBlind, raw), CommandListOrder(raw, true));
  }
}

// Quit writes the own race name in raw form. 13 writes one line per race in Races order, skipping
// the own race, so Orcs and Elves give two lines and a turn left with only Humans gives none.
TEST(CommandDispatch, DirectOrders) {
  TurnData t = Turn();
  EXPECT_EQ(DirectOrderLines(t, 21, true), (std::vector<std::string>{"Quit the game"}));
  EXPECT_EQ(DirectOrderLines(t, 21, false), (std::vector<std::string>{"Q Humans"}));
  EXPECT_EQ(DirectOrderLines(t, 44, false), (std::vector<std::string>{"Y"}));
  EXPECT_EQ(DirectOrderLines(t, 39, true),
            (std::vector<std::string>{"Toggle between \"Full reports\" and \"standard\" reports"}));
  EXPECT_EQ(DirectOrderLines(t, 13, false), (std::vector<std::string>{"F Orcs", "F Elves"}));
  EXPECT_EQ(DirectOrderLines(t, 13, true),
            (std::vector<std::string>{"Give address of player Orcs", "Give address of player Elves"}));
  t.Races.erase(t.Races.begin() + 2);
  t.Races.erase(t.Races.begin());
  EXPECT_TRUE(DirectOrderLines(t, 13, true).empty());
}
