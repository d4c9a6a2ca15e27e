/*
 * Tests the command dialogs' field checks and the captions and choice lists each dialog is built
 * with. RunChecks feeds every check case through both command numberings, natural and raw. It
 * expects the check's error text, and when there is no error it expects the fields back unchanged
 * in P. The check functions have different parameters, so lambdas adapt them to one Check
 * signature and bind the shared standard or blind turn where a check needs one. The content tests
 * build each dialog from a turn and a small natural move, then compare its captions and lists
 * directly.
 */
#include <gtest/gtest.h>

#include <functional>

#include "CommandDialogChecks.h"
#include "CommandDialogTurn.h"
#include "OrderLanguage.h"

using namespace om;
using Texts = std::vector<std::string>;

namespace {

// Wraps the given lines as a natural-form move; no header or end line is added, so callers supply
// their own.
Move NaturalMove(Texts lines) {
  Move m;
  m.natural = true;
  m.lines = std::move(lines);
  return m;
}

using Check = std::function<CommandCheck(int ListMode, int Cmd, const Texts&)>;

// One check scenario; cmd carries both numbers of the command so the same case can be replayed in
// either list mode.
struct CheckCase {
  const char* what;
  Check check;
  CommandId cmd;
  Texts fields;
  std::string error;  // "" when the order goes through
};

// The dialogs' checks, each case given in both numberings.
void RunChecks(const std::vector<CheckCase>& cases) {
  // Every case runs twice, once per list mode, so a check that only handles one numbering fails
  // here.
  for (const CheckCase& c : cases)
    for (int mode : {int{ListModeNatural}, int{ListModeRaw}}) {
      // The command number must match the mode: a natural number read in raw mode names another
      // command.
      const int cmd = mode == ListModeNatural ? c.cmd.natural : c.cmd.raw;
      const CommandCheck r = c.check(mode, cmd, c.fields);
      EXPECT_EQ(r.error, c.error) << c.what << " mode " << mode;
      if (c.error.empty()) {
        // A passing check must echo the fields; resizing to P's size means extra fields P adds
        // must be empty, e.g. fields {"7","Mars"} against a three-field P expect {"7","Mars",""}.
        Texts expected = c.fields;
        expected.resize(r.P.size());
        EXPECT_EQ(r.P, expected) << c.what << " mode " << mode;
      } else {
        // A refused order must hand back no fields at all.
        EXPECT_TRUE(r.P.empty()) << c.what;
      }
    }
}

// Built once and shared by every test; the C3 and C4 lambdas read these turns each time they are
// called.
const TurnData kStandard = CommandDialogTurn();
const TurnData kBlind = CommandDialogTurn(GameTypeBlind);

// C1, C2 and C10 already take mode, command and fields, so they convert directly; C11 and the
// blind-game checks below ignore mode and command.
const Check C1 = CheckMoveC1;
const Check C2 = CheckMoveC2;
const Check C3 = [](int l, int c, const Texts& f) { return CheckMoveC3(kStandard, l, c, f); };
const Check C3Blind = [](int l, int c, const Texts& f) { return CheckMoveC3(kBlind, l, c, f); };
const Check C4 = [](int l, int c, const Texts& f) { return CheckMoveC4(kStandard, l, c, f); };
const Check C10 = CheckMoveC10;
const Check C11 = [](int, int, const Texts& f) { return CheckMoveC11(f); };
const Check C2c4e = [](int, int, const Texts& f) { return CheckMoveC2c4e(f); };
const Check C3c1e = [](int, int, const Texts& f) { return CheckMoveC3c1e(f); };

// The two count messages differ: unreadable text gets kNoNumber, a readable number below one gets
// kBadCount.
const std::string kNoNumber = "Number of ships is no number!";
const std::string kBadCount = "Number of ships has to be a whole number of at least 1 (leave it empty for all ships)!";

}  // namespace

TEST(CommandDialogChecks, ObjectsMustBeChosen) {
  // An empty required field gives that dialog's own message; a field holding only a blank counts
  // as chosen, and merging compares fleet names with letter case.
  RunChecks({
      {"send group", C1, Cmd::SendGroup, {" 7 (3)", ""}, "You have to select a group and a planet!"},
      {"send group", C1, Cmd::SendGroup, {"", "Mars"}, "You have to select a group and a planet!"},
      {"break off in blind",
       C1,
       Cmd::BreakOffGroup,
       {"7", ""},
       "In blind galaxy, you have to select a group and a fleet!"},
      {"load", C1, Cmd::LoadCargo, {"", "7"}, "You have to select a cargo type and a group!"},
      {"intercept group", C1, Cmd::InterceptGroup, {"", "7"}, "You have to select a planet and a group!"},
      {"add to fleet", C1, Cmd::AddGroupToFleet, {"7", ""}, "You have to select a group and a fleet!"},
      {"blanks count as filled", C1, Cmd::SendGroup, {" ", " "}, ""},
      {"send fleet", C2, Cmd::SendFleet, {"Home", ""}, "You have to select a fleet and a planet!"},
      {"intercept fleet", C2, Cmd::InterceptFleet, {"", "Home"}, "You have to select a planet and a fleet!"},
      {"merge", C2, Cmd::MergeFleets, {"Home", ""}, "You have to select the two fleets to merge!"},
      {"merge into itself", C2, Cmd::MergeFleets, {"Home", "Home"}, "You have to select two different fleets!"},
      {"merge, case counts", C2, Cmd::MergeFleets, {"Home", "HOME"}, ""},
      {"production", C2, Cmd::Production, {"Mars", ""}, "You have to select a planet and something to produce!"},
      {"peace", C3, Cmd::Peace, {""}, "You have to select a race!"},
      {"guard", C3, Cmd::Guard, {""}, "You have to select a race!"},
      {"break off group", C3, Cmd::BreakOffGroup, {""}, "You have to select a group!"},
      {"erase fleet", C3, Cmd::EraseFleet, {""}, "You have to select a fleet!"},
      {"erase type", C3, Cmd::EraseShipType, {""}, "You have to select a ship type!"},
      {"address", C3, Cmd::GiveAddress, {""}, "You have to select a player!"},
      {"claim", C3, Cmd::ClaimPlanet, {""}, "You have to select a planet!"},
      {"scrap", C4, Cmd::Scrap, {"", "2"}, "You have to select a group!"},
      {"unload", C4, Cmd::Unload, {""}, "You have to select a group!"},
      {"upgrade", C4, Cmd::Upgrade, {""}, "You have to select a group!"},
      {"rename planet",
       C4,
       Cmd::RenamePlanet,
       {"Mars", ""},
       "You have to select a planet and to enter a new name for it!"},
      {"break off ships",
       C4,
       Cmd::BreakOffShips,
       {"7", ""},
       "You have to select a group and to enter a number of ships!"},
      {"rename fleet",
       C4,
       Cmd::RenameFleet,
       {"", "Away"},
       "You have to select a fleet and to enter a new name for it!"},
      {"rename type",
       C4,
       Cmd::RenameShipType,
       {"Scout", ""},
       "You have to select a shiptype and to enter a new name for it!"},
      {"route", C10, Cmd::Route, {"Mars", "", "7"}, "You have to select a planet and a cargo type!"},
      {"status", C10, Cmd::PlanetStatus, {"", "war", "Orcs"}, "You have to select a planet!"},
      {"load blind", C11, Cmd::LoadCargo, {"CAP", ""}, "You have to select a cargo type and a group!"},
      {"production blind",
       C2c4e,
       Cmd::Production,
       {"", "Scout", "1"},
       "You have to select a planet and something to produce!"},
      {"production blind, techs unchecked", C2c4e, Cmd::Production, {"Mars", "Scout", "x", "", "y", "z"}, ""},
      {"load and send",
       C3c1e,
       Cmd::LoadAndSend,
       {"COL", "7", ""},
       "You have to select a cargo type, a group and a planet!"},
  });
}

TEST(CommandDialogChecks, OwnRaceAndStatus) {
  // Matched character for character, including the "\n\r" break, so it must change together with
  // the check's text.
  const std::string twoLines =
      "It's not allowed to left only one of the fields \"Status\" and \"Race\" blank!\n\r"
      "Left both of them blank to erase the status.";
  // Peace or war on the own race is refused only outside blind games, and only for the exact name;
  // guarding oneself is allowed.
  RunChecks({
      {"peace on self", C3, Cmd::Peace, {"Humans"}, "You can't declare peace on yourself!"},
      {"war on self", C3, Cmd::War, {"Humans"}, "You can't declare war on yourself!"},
      {"war, exact name", C3, Cmd::War, {"humans"}, ""},
      {"guard on self", C3, Cmd::Guard, {"Humans"}, ""},
      {"peace on self, blind", C3Blind, Cmd::Peace, {"Humans"}, ""},
      {"status without race", C10, Cmd::PlanetStatus, {"Mars", "war", ""}, twoLines},
      {"race without status", C10, Cmd::PlanetStatus, {"Mars", "", "Orcs"}, twoLines},
      {"status erased", C10, Cmd::PlanetStatus, {"Mars", "", ""}, ""},
      {"status set", C10, Cmd::PlanetStatus, {"Mars", "peace", "Orcs"}, ""},
      {"amount", C11, Cmd::LoadCargo, {"CAP", "7", "2", "1.5e1"}, ""},
      {"amount no number", C11, Cmd::LoadCargo, {"CAP", "7", "2", "lots"}, "Ammount of cargo is no number!"},
      {"amount without count",
       C11,
       Cmd::LoadCargo,
       {"CAP", "7", "", "3"},
       "If you specify \"Ammount of cargo\", you have to specify \"Number of ships\" also!"},
  });
}

// The server takes a count of 0 or one it cannot read as the whole group.
TEST(CommandDialogChecks, ShipCountsAreWholeNumbersOfAtLeastOne) {
  // A dialog whose last field is a ship count, with the fields that must come before it.
  struct Field {
    Check check;
    CommandId cmd;
    Texts before;  // the fields ahead of the count
  };
  // Every check that reads a ship count, each paired with the command whose count it checks.
  const std::vector<Field> counts = {
      {C1, Cmd::SendGroup, {"7", "Mars"}},
      {C1, Cmd::BreakOffGroup, {"7", "Home"}},
      {C1, Cmd::LoadCargo, {"CAP", "7"}},
      {C1, Cmd::InterceptGroup, {"Mars", "7"}},
      {C1, Cmd::AddGroupToFleet, {"7", "Home"}},
      {C4, Cmd::Unload, {"7"}},
      {C4, Cmd::Upgrade, {"7"}},
      {C4, Cmd::BreakOffShips, {"7"}},
      {C4, Cmd::Scrap, {"7"}},
      {C11, Cmd::LoadCargo, {"CAP", "7"}},
      {C3c1e, Cmd::LoadAndSend, {"CAP", "7", "Mars"}},
  };
  // A leading blank passes but a trailing one does not; "0", "000", "-2" and "$10" give kBadCount
  // rather than kNoNumber.
  const std::vector<std::pair<std::string, std::string>> texts = {
      {"3", ""},        {"12", ""},       {"007", ""},        {" 3", ""}, {"3 ", kNoNumber},       {"two", kNoNumber}, {"2.5", kNoNumber},
      {" ", kNoNumber}, {"0", kBadCount}, {"000", kBadCount}, {"-2", kBadCount}, {"$10", kBadCount},
  };
  // Crosses every count field with every text, 11 by 12 giving 132 cases; each case's label points
  // into texts, which lives until RunChecks returns.
  std::vector<CheckCase> cases;
  for (const Field& f : counts)
    for (const auto& [text, error] : texts) {
      Texts fields = f.before;
      fields.push_back(text);
      cases.push_back({text.c_str(), f.check, f.cmd, fields, error});
    }
  // The empty count is absent from texts because it passes for optional counts; the checks that
  // follow cover it separately.
  RunChecks(cases);
  // An empty count means all ships, except where the order needs one.
  RunChecks({{"send all", C1, Cmd::SendGroup, {"7", "Mars", ""}, ""},
             {"scrap all", C4, Cmd::Scrap, {"7", ""}, ""},
             {"renaming takes any name", C4, Cmd::RenameFleet, {"Home", "0"}, ""}});
}

TEST(CommandDialogChecks, RouteDestinationAndPlanetNameWarning) {
  // In natural mode "-" or "_" as the route target is turned into an empty destination, meaning
  // the route is deleted.
  for (const char* none : {"-", "_"}) {
    const CommandCheck c = CheckMoveC10(ListModeNatural, Cmd::Route.natural, {"Mars", "CAP", none});
    EXPECT_EQ(c.error, "");
    EXPECT_EQ(c.P, (Texts{"Mars", "CAP", ""})) << none;
  }
  // Only a lone "-" or "_" clears the target; "--" is passed through as written.
  EXPECT_EQ(CheckMoveC10(ListModeRaw, Cmd::Route.raw, {"Mars", "CAP", "--"}).P[2], "--");
  // An emptied destination still needs the planet and the cargo.
  EXPECT_EQ(CheckMoveC10(ListModeRaw, Cmd::Route.raw, {"", "CAP", "-"}).error,
            "You have to select a planet and a cargo type!");

  const TurnData t = CommandDialogTurn();
  // A new planet name matching an existing one apart from letter case only warns; there is no
  // error and the fields pass unchanged.
  const CommandCheck taken = CheckMoveC4(t, ListModeNatural, Cmd::RenamePlanet.natural, {"Mars", "mARS"});
  EXPECT_EQ(taken.error, "");
  EXPECT_EQ(taken.warning, "There exists a planet with this name already!");
  EXPECT_EQ(taken.P, (Texts{"Mars", "mARS"}));
  // The planet's id is not a name.
  EXPECT_EQ(CheckMoveC4(t, ListModeRaw, Cmd::RenamePlanet.raw, {"Mars", "#7"}).warning, "");
  // Only the rename warns.
  EXPECT_EQ(CheckMoveC4(t, ListModeRaw, Cmd::RenameFleet.raw, {"Home", "Mars"}).warning, "");
}

TEST(CommandDialogChecks, CaptionsAndListsPerCommand) {
  const TurnData t = CommandDialogTurn();
  const TurnData blind = CommandDialogTurn(GameTypeBlind);
  // The move creates fleet Away and ship type Tank, so the lists below must offer them next to the
  // turn's Home and Scout.
  const Move m =
      NaturalMove({"#GALAXY Game Humans pw", "Create fleet Away", "Design the new shiptype Tank drive: 1", "#END"});
  // The group list read in natural mode is reused as the expected list for every mode; it has two
  // entries, the last being MAX.
  const Texts groups = ContentOfMoveC1(t, m, ListModeNatural, Cmd::SendGroup.natural).lists.at(0);
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups.back(), "MAX");

  struct Case {
    const char* what;
    CommandDialogContent content;
    Texts captions;
    std::vector<Texts> lists;
  };
  // The planet list used wherever a destination may be any planet, in the order the dialogs give
  // it.
  const Texts allPlanets = {"Mars", "7", "#7"};
  const Texts fleets = {"Home", "Away"};
  // Blind turns add extra choices: the own race among war targets, and "All" among route cargo
  // types.
  const std::vector<Case> cases = {
      {"send group",
       ContentOfMoveC1(t, m, ListModeRaw, Cmd::SendGroup.raw),
       {"Group:", "Planet:", "Number of ships (optional):"},
       {groups, allPlanets}},
      {"load",
       ContentOfMoveC1(t, m, ListModeNatural, Cmd::LoadCargo.natural),
       {"Cargo Type:", "Group:", "Number of ships (optional):"},
       {{"CAP", "COL", "MAT"}, groups}},
      {"intercept group",
       ContentOfMoveC1(t, m, ListModeNatural, Cmd::InterceptGroup.natural),
       {"Planet:", "Group:", "Number of ships (optional)"},
       {allPlanets, groups}},
      {"add to fleet",
       ContentOfMoveC1(t, m, ListModeRaw, Cmd::AddGroupToFleet.raw),
       {"Group:", "Fleet:", "Number of ships (optional)"},
       {groups, fleets}},
      {"merge", ContentOfMoveC2(t, m, ListModeRaw, Cmd::MergeFleets.raw), {"Fleet1:", "Fleet2:"}, {fleets, fleets}},
      {"production",
       ContentOfMoveC2(t, m, ListModeNatural, Cmd::Production.natural),
       {"Planet:", "produce:"},
       {{"Mars"}, {"CAP", "MAT", "DRIVE", "WEAPONS", "SHIELDS", "CARGO", "Scout", "Tank"}}},
      {"war", ContentOfMoveC3(t, m, ListModeNatural, Cmd::War.natural), {"Race:"}, {{"Orcs", "Elves"}}},
      {"war, blind", ContentOfMoveC3(blind, m, ListModeRaw, Cmd::War.raw), {"Race:"}, {{"Orcs", "Elves", "Humans"}}},
      {"address",
       ContentOfMoveC3(blind, m, ListModeRaw, Cmd::GiveAddress.raw),
       {"Name of player:"},
       {{"Orcs", "Elves"}}},
      {"erase type",
       ContentOfMoveC3(t, m, ListModeRaw, Cmd::EraseShipType.raw),
       {"Name of ship type:"},
       {{"Scout", "Tank"}}},
      {"rename planet",
       ContentOfMoveC4(t, m, ListModeRaw, Cmd::RenamePlanet.raw),
       {"Planet to rename:", "New name:"},
       {{"Mars"}}},
      {"scrap", ContentOfMoveC4(t, m, ListModeNatural, Cmd::Scrap.natural), {"Group:", "Number of ships:"}, {groups}},
      {"route",
       ContentOfMoveC10(t, ListModeNatural, Cmd::Route.natural),
       {"From planet:", "Cargo type:", "To planet (left blank to delete route):"},
       {{"Mars"}, {"CAP", "MAT", "COL", "EMP"}, allPlanets}},
      {"route, blind",
       ContentOfMoveC10(blind, ListModeRaw, Cmd::Route.raw),
       {"From planet:", "Cargo type:", "To planet (left blank to delete route):"},
       {{"Mars"}, {"CAP", "MAT", "COL", "EMP", "All"}, allPlanets}},
      {"status",
       ContentOfMoveC10(t, ListModeRaw, Cmd::PlanetStatus.raw),
       {"Planet:", "Status (optional, left blank to erase status):", "Race (optional, left blank to erase status):"},
       {{"Mars"}, {"peace", "war"}, {"Orcs", "Elves", "Humans"}}},
      {"load blind",
       ContentOfMoveC11(t),
       {"Cargo Type:", "Group:", "Number of ships (optional):", "Ammount of cargo (optional):"},
       {{"CAP", "COL", "MAT"}, groups}},
      {"load and send",
       ContentOfMoveC3c1e(t),
       {"Cargo:", "Group:", "Planet:", "Number of ships (optional):"},
       {{"CAP", "COL", "MAT"}, groups, allPlanets}},
      // A number of the other numbering is another command: scrap's natural
      // number is raw "Set option UNDERSCORES".
      {"not served", ContentOfMoveC4(t, m, ListModeRaw, Cmd::Scrap.natural), {}, {}},
      {"natural number of break off", ContentOfMoveC3(t, m, ListModeNatural, Cmd::BreakOffGroup.raw), {}, {}},
  };
  // Both captions and lists must match exactly, order included; a command number the dialog does
  // not serve yields both empty.
  for (const Case& c : cases) {
    EXPECT_EQ(c.content.captions, c.captions) << c.what;
    EXPECT_EQ(c.content.lists, c.lists) << c.what;
  }
}
