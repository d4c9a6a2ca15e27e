/*
 * Tests for the text checks of the order dialogs. Each function returns the exact message shown to
 * the player, and an empty string means the text is accepted. The cases cover names and numbers
 * checked by mode and command, design values checked while typing and on leaving the field,
 * filled-out forms, the forecast turn and the option warnings.
 */
#include <gtest/gtest.h>

#include "OrderLanguage.h"
#include "TextCommandChecks.h"

using namespace om;

namespace {

// Both races are listed, the own one included, so the race-name cases below can collide with
// either name in any letter case.
TurnData Turn() {
  TurnData t;
  t.OwnRaceName = "Humans";
  for (const char* name : {"Orcs", "Humans"}) {
    raceelement r;
    r.name = name;
    t.Races.push_back(r);
  }
  // This single fleet is what the fleet-name cases collide with, whether written "HOME" or "home".
  t.Fleets = {fleetelement{"Home"}};
  return t;
}

}  // namespace

TEST(TextCommandChecks, OneText) {
  const TurnData t = Turn();
  struct Case {
    int listMode;
    int cmd;
    const char* text;
    const char* message;
  };
  // The same command number can ask for different things depending on the mode. For example, cmd 5
  // with empty text asks for a fleet name in mode 2 but for an address in mode 1.
  const std::vector<Case> cases = {
      {1, 4, "", "You have to enter a new race name!"},
      {2, 5, "", "You have to enter a new fleet name!"},
      {1, 36, "", "You have to enter a new password!"},
      {2, 37, "", "You have to enter a new password!"},
      {1, 5, "", "You have to enter a new address!"},
      {2, 38, "", "You have to enter a new address!"},
      {1, 4, "oRcS", "There exists a player with that name already!\r\nPlease enter a new race name!"},
      {1, 4, "humans", "There exists a player with that name already!\r\nPlease enter a new race name!"},
      {1, 4, "Dwarves", ""},
      {1, 7, "HOME", "You have a fleet with this name already!"},
      {1, 7, "Away", ""},
      {2, 5, "home", "You have a fleet with this name already!"},
      {1, CmdXCenter, "abc", "The new value is no valid number!"},
      {2, CmdYCenter, "", "The new value is no valid number!"},
      {1, CmdXCenter, "12.5", ""},
      // A fleet called like a race is no race name.
      {1, 7, "Orcs", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(CheckOneText(t, c.listMode, c.cmd, c.text), c.message) << c.cmd << c.text;
}

TEST(TextCommandChecks, DesignValuesWhileTyping) {
  struct Case {
    const char* text;
    bool attacks;
    const char* message;
    bool one;
  };
  // replaceByOne is expected only alongside the fraction-below-1 and fractional-attack messages.
  // "1.5." passes while typing but is refused on leaving.
  const std::vector<Case> cases = {
      {"", false, "", false},
      {"0", false, "", false},
      {"1", false, "", false},
      {"-3", false, "", false},
      {"0.5", false, "The number has to be 0 or at least 1!", true},
      {".5", false, "The number has to be 0 or at least 1!", true},
      {"1.5.", false, "", false},  // still being typed
      {"0.5.", false, "The number has to be 0 or at least 1!", true},
      {"1.5x", false, "Please enter a number!", false},
      {"1..", false, "Please enter a number!", false},
      {"2.5", true, "The attack number has to be a whole number", true},
      {"3", true, "", false},
      {"2.5", false, "", false},
  };
  for (const Case& c : cases) {
    DesignValueCheck r = CheckDesignValueTyped(c.text, c.attacks);
    EXPECT_EQ(r.message, c.message) << c.text;
    EXPECT_EQ(r.replaceByOne, c.one) << c.text;
  }
  // On leaving the field, empty text and a trailing dot are both refused, although both pass while
  // typing.
  EXPECT_EQ(CheckNumberOnLeaving(""), "Please enter a number!");
  EXPECT_EQ(CheckNumberOnLeaving("1.5."), "Please enter a number!");
  EXPECT_EQ(CheckNumberOnLeaving("1.5"), "");
}

TEST(TextCommandChecks, FormsAndOptions) {
  EXPECT_EQ(CheckFilledOut({"a", "", "c"}), "You have to fill out the form completely!");
  EXPECT_EQ(CheckFilledOut({"a", "b", "c"}), "");
  // A turn number is refused only when the option is off. Empty text passes either way.
  EXPECT_EQ(CheckForecast(false, "12"), "A turn number is only allowed, if the option is switched on!");
  EXPECT_EQ(CheckForecast(true, ""), "");
  EXPECT_EQ(CheckForecast(false, ""), "");
  EXPECT_EQ(CheckForecastTurnOnLeaving("12b"), "Please enter a number!");
  EXPECT_EQ(CheckForecastTurnOnLeaving("12"), "");
  EXPECT_EQ(CheckForecastTurnOnLeaving(""), "");
  // OptionWarning matches case-sensitively: "twocol" gets no warning. UNDERSCORES warns against
  // switching it off, TWOCOL against switching it on.
  EXPECT_EQ(OptionWarning("UNDERSCORES"), "Don't set this option to off,\r\nor the program can't read in the next turn report!");
  EXPECT_EQ(OptionWarning("TWOCOL"), "Don't set this option to on,\r\nor the program can't read in the next turn report!");
  EXPECT_EQ(OptionWarning("twocol"), "");
}
