// No dialog writes a line at which the game server stops reading the orders,
// or a new name longer than the GalaxyNG server takes; and a loaded order
// file that ended without "#END" is said to have done so.
#include <gtest/gtest.h>

#include <QPushButton>
#include <filesystem>
#include <functional>

#include "CommandDialogTurn.h"
#include "FormMove.h"
#include "FormMoveC1.h"
#include "FormMoveC10.h"
#include "FormMoveC11.h"
#include "FormMoveC12.h"
#include "FormMoveC2.h"
#include "FormMoveC2c4e.h"
#include "FormMoveC3.h"
#include "FormMoveC3c1e.h"
#include "FormMoveC4.h"
#include "FormMoveC5.h"
#include "FormMoveC6.h"
#include "FormMoveC7.h"
#include "FormMoveC8.h"
#include "OrderLanguage.h"
#include "RecordingFormMove.h"
#include "TestPaths.h"
#include "TextRoutines.h"

using namespace om;
using Lines = std::vector<std::string>;

namespace {

// Records only errors. Warnings are dropped because these tests ask only whether OK was refused.
template <class Dialog>
class Answered : public Dialog {
 public:
  using Dialog::Dialog;
  QStringList errors;

 protected:
  void showError(const QString& text) override { errors << text; }
  void showWarning(const QString&) override {}
};

// Sets the dialog up, presses OK and says whether it refused: an error box,
// the dialog still open with the editor disabled, and no order added.
using Pressing = std::function<bool(TFormMove&, const TurnData&)>;

// The move's lines are copied after Setup and before OK, so a refusal can be checked to have added
// nothing.
template <class Dialog, class... Presets>
Pressing Press(int ListMode, int Cmd, Presets... presets) {
  return [=](TFormMove& form, const TurnData& turn) {
    Answered<Dialog> dialog(form, turn);
    dialog.Setup(ListMode, Cmd, std::string(presets)...);
    const Lines before = form.move().lines;
    dialog.buttonOK()->click();
    const bool refused = !dialog.errors.isEmpty();
    EXPECT_EQ(dialog.isVisible(), refused);
    EXPECT_EQ(form.isEnabled(), !refused);
    if (refused) {
      EXPECT_EQ(form.move().lines, before);
    }
    return refused;
  };
}

// TFormMoveC12 takes a keyword, a turn text and a flag in Setup instead of a command number, so it
// gets its own builder. This builder checks only for an error box.
Pressing PressForecast(const char* turnText) {
  return [=](TFormMove& form, const TurnData& turn) {
    Answered<TFormMoveC12> dialog(form, turn);
    dialog.Setup(ListModeNatural, "FORECAST", turnText, true);
    dialog.buttonOK()->click();
    return !dialog.errors.isEmpty();
  };
}

constexpr int N = ListModeNatural;

}  // namespace

TEST(FormMoveOrderEnds, EveryDialogRefusesWhatWouldEndTheOrdersEarly) {
  struct Case {
    const char* what;
    Pressing press;
    bool refused;
  };
  // Only the first "#" of an order line counts. "Y ab#endcd" starts its first # with #end and is
  // refused. "see #12 then #end" meets #12 first and is accepted. Renaming planet #7 puts #7 first
  // in the line, so "#endor" later in the line is allowed.
  const std::vector<Case> cases = {
      {"rename planet: N Earth #endor", Press<TFormMoveC4>(N, 22, "Mars", "#endor"), true},
      {"password: Y ab#endcd", Press<TFormMoveC6>(N, 36, "ab#endcd"), true},
      {"address: Z me#end@x.org", Press<TFormMoveC6>(N, 5, "me#end@x.org"), true},
      {"race name: C X#galaxy", Press<TFormMoveC6>(N, 4, "X#galaxy"), true},
      {"create fleet: D FLEET F#end", Press<TFormMoveC6>(N, 7, "F#end"), true},
      {"send group to a typed planet", Press<TFormMoveC1>(N, 26, "7", "#END"), true},
      {"send fleet", Press<TFormMoveC2>(N, 25, "Home", "x#galaxy"), true},
      {"war on a typed race", Press<TFormMoveC3>(N, 9, "#Endor"), true},
      {"rename a fleet", Press<TFormMoveC4>(N, 19, "Home", "#end"), true},
      {"message text", Press<TFormMoveC5>(N, 24, "", "fine\nsee you #end"), true},
      {"message recipients", Press<TFormMoveC5>(N, 24, "Orcs #end", "Hi"), true},
      {"design", Press<TFormMoveC7>(N, 10, "#end", "1", "0", "0", "0", "0"), true},
      {"map area", Press<TFormMoveC8>(N, 3, "1", "2", "#end"), true},
      {"route", Press<TFormMoveC10>(N, 35, "Mars", "COL", "#end"), true},
      {"load with an amount", Press<TFormMoveC11>(N, 17, "COL", "7", "1", "#end"), true},
      {"production with tech levels", Press<TFormMoveC2c4e>(N, 34, "Mars", "Scout", "#end"), true},
      {"load and send", Press<TFormMoveC3c1e>(N, 43, "COL", "7", "#galaxy"), true},
      {"forecast turn", PressForecast("#end"), true},
      // Only the first "#" of a line counts.
      {"message whose first # is another", Press<TFormMoveC5>(N, 24, "", "see #12 then #end"), false},
      {"rename planet #7", Press<TFormMoveC4>(N, 22, "#7", "#endor"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Only the two cases whose dialogs appear in the blind variant elsewhere get GameTypeBlind.
    // Every other case uses the standard game.
    TurnData turn = CommandDialogTurn(c.what == std::string("load with an amount") ||
                                              c.what == std::string("production with tech levels")
                                          ? GameTypeBlind
                                          : GameTypeStandard);
    omtest::RecordingFormMove form(turn);
    form.NewMove();
    EXPECT_EQ(c.press(form, turn), c.refused);
    EXPECT_TRUE(form.messages.empty());  // the dialog said it, not the editor
  }
}

// The limit is tested on both sides. n22 has 22 characters and is refused, n21 has 21 and is
// accepted.
TEST(FormMoveOrderEnds, NewNamesOfMoreThan21CharactersInAGalaxyNGGame) {
  const std::string n22 = "TwentyTwoCharacterName";
  const std::string n21 = "TwentyOneCharsNameXYZ";
  struct Case {
    const char* what;
    Pressing press;
    bool refused;
  };
  // Every dialog field that takes a new name is tried with 22 characters: planet, fleet, ship
  // type, race, new fleet and design. One accepted case each for a rename and a design marks the
  // bound.
  const std::vector<Case> cases = {
      {"rename planet", Press<TFormMoveC4>(N, 22, "Mars", n22), true},
      {"rename fleet", Press<TFormMoveC4>(N, 19, "Home", n22), true},
      {"rename ship type", Press<TFormMoveC4>(N, 20, "Scout", n22), true},
      {"race name", Press<TFormMoveC6>(N, 4, n22), true},
      {"create fleet", Press<TFormMoveC6>(N, 7, n22), true},
      {"design", Press<TFormMoveC7>(N, 10, n22, "1", "0", "0", "0", "0"), true},
      {"21 characters", Press<TFormMoveC4>(N, 22, "Mars", n21), false},
      {"a design of 21", Press<TFormMoveC7>(N, 10, n21, "1", "0", "0", "0", "0"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The name limit is tested only in the GameTypeNG variant.
    TurnData turn = CommandDialogTurn(GameTypeNG);
    omtest::RecordingFormMove form(turn);
    form.NewMove();
    EXPECT_EQ(c.press(form, turn), c.refused);
  }
}

TEST(FormMoveOrderEnds, AFileWithoutEndIsSaidToHaveNone) {
  omtest::TempDir dir;
  const std::filesystem::path file = dir.path() / "cut.txt";
  // The text has no #END line, and its last line "s 5" has no line end either.
  ASSERT_TRUE(WriteFileAtomically(file.string(), "#GALAXY G Humans pw\r\nv Mars\r\ns 5"));
  TurnData turn = CommandDialogTurn(GameTypeNG);
  omtest::RecordingFormMove form(turn);
  // The load still succeeds. The missing end only adds a notice that quotes the last line, in case
  // it was cut.
  ASSERT_TRUE(form.LoadMove(file.string()));
  ASSERT_EQ(form.messages.size(), 1u);
  EXPECT_EQ(form.messages[0],
            "The text ended without \"#END\" (the game server accepts that).\r\nIf it was cut short, its last line "
            "may be incomplete:\r\ns 5");
  // A whole file says nothing.
  form.messages.clear();
  // Text with an #END line loads without any notice.
  ASSERT_TRUE(form.LoadMoveFromText("#GALAXY G Humans pw\r\nv Mars\r\n#END\r\n"));
  EXPECT_TRUE(form.messages.empty());
}
