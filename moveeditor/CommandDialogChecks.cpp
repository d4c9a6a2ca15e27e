/*
 * Builds the captions and combo-box lists of the command dialogs that choose objects, and checks
 * their fields when OK is pressed. Each ContentOfMoveC* recognises the command through IsCommand,
 * in whichever numbering ListMode selects, and returns empty content for any command it does not
 * serve. The matching CheckMoveC* runs its checks in order and returns either the first failure
 * message or the field texts for AddCommand. Fields may hold fewer entries than the dialog has
 * controls: Field reads a missing entry as empty, and Pass pads P to the number of texts the
 * command takes.
 */
#include "CommandDialogChecks.h"

#include <algorithm>

#include "DialogSupport.h"
#include "OrderLanguage.h"
#include "TextRoutines.h"

namespace om {

namespace {

using Fields = std::vector<std::string>;
using List = std::vector<std::string>;

// A function-local static empty string is returned for an index past the end, so callers can test
// or compare any field without bounds checks, and the reference stays valid after the call.
const std::string& Field(const Fields& f, size_t i) {
  static const std::string empty;
  return i < f.size() ? f[i] : empty;
}

// An error with an empty P: the dialog shows the message and adds nothing.
CommandCheck Fail(std::string message) {
  CommandCheck c;
  c.error = std::move(message);
  return c;
}

// Copies exactly count texts, filling missing fields with "" and dropping any beyond count; e.g.
// fields {"5","Mars"} with count 3 give P {"5","Mars",""}.
CommandCheck Pass(const Fields& f, size_t count) {
  CommandCheck c;
  for (size_t i = 0; i < count; ++i) c.P.push_back(Field(f, i));
  return c;
}

// Each list helper builds a fresh list from the turn (and the move where one is passed) on every
// call, so two calls in one dialog give separate copies.
List Groups(const TurnData& t) {
  List l;
  FillGroupCombo(t, l);
  return l;
}

List Planets(const TurnData& t, bool ownOnly) {
  List l;
  FillPlanetCombo(t, ownOnly, l);
  return l;
}

List Fleets(const TurnData& t, const Move& m) {
  List l;
  FillFleetCombo(t, m, l);
  return l;
}

List ShipTypes(const TurnData& t, const Move& m) {
  List l;
  FillShipTypeCombo(t, m, l);
  return l;
}

List Races(const TurnData& t) {
  List l;
  FillRaceCombo(t, l);
  return l;
}

// What a planet can produce besides ship types.
const List& ProductKeywords() {
  // Built once on first use; IsProductKeyword matches against it exactly, letter case included.
  static const List l = {"CAP", "MAT", "DRIVE", "WEAPONS", "SHIELDS", "CARGO"};
  return l;
}

List Products(const TurnData& t, const Move& m) {
  // Starts from the keywords, then hands the list to FillShipTypeCombo for the ship types.
  List l = ProductKeywords();
  FillShipTypeCombo(t, m, l);
  return l;
}

const List& CargoTypes() {
  static const List l = {"CAP", "COL", "MAT"};
  return l;
}

// The count caption comes with and without a colon because InterceptGroup and AddGroupToFleet use
// the form without one.
constexpr const char* kShipsOptional = "Number of ships (optional):";
constexpr const char* kShipsOptionalNoColon = "Number of ships (optional)";

}  // namespace

// A ListMode equal to ListModeNatural compares against the natural number; any other value
// compares against the raw one.
bool IsCommand(int ListMode, int Cmd, CommandId id) {
  return ListMode == ListModeNatural ? Cmd == id.natural : Cmd == id.raw;
}

// Empty means all ships and passes. Otherwise the text must pass IsIntegerText, and after trimming
// it must be plain digits and not all zeros; e.g. " 3 " passes as "3", while a signed text such as
// "+4" fails the digit test.
std::string ShipCountError(const std::string& S) {
  if (S.empty()) return {};
  if (!IsIntegerText(S)) return "Number of ships is no number!";
  // The server takes a count it cannot read, or one below 1, as the whole group.
  const std::string n = Trim(S);
  const bool digits = !n.empty() && std::all_of(n.begin(), n.end(), [](char c) { return c >= '0' && c <= '9'; });
  // find_first_not_of('0') finding nothing means the count is all zeros, e.g. "0" or "000", a
  // count below 1.
  if (!digits || n.find_first_not_of('0') == std::string::npos)
    return "Number of ships has to be a whole number of at least 1 (leave it empty for all ships)!";
  return {};
}

CommandDialogContent ContentOfMoveC1(const TurnData& t, const Move& m, int ListMode, int Cmd) {
  auto is = [&](CommandId id) { return IsCommand(ListMode, Cmd, id); };
  // The count field is free text with no list, so each three-field dialog gets only two lists.
  if (is(Cmd::SendGroup)) return {{"Group:", "Planet:", kShipsOptional}, {Groups(t), Planets(t, false)}};
  if (is(Cmd::BreakOffGroup)) return {{"Group:", "Fleet:", kShipsOptional}, {Groups(t), Fleets(t, m)}};
  if (is(Cmd::LoadCargo)) return {{"Cargo Type:", "Group:", kShipsOptional}, {CargoTypes(), Groups(t)}};
  if (is(Cmd::InterceptGroup)) return {{"Planet:", "Group:", kShipsOptionalNoColon}, {Planets(t, false), Groups(t)}};
  if (is(Cmd::AddGroupToFleet)) return {{"Group:", "Fleet:", kShipsOptionalNoColon}, {Groups(t), Fleets(t, m)}};
  return {};
}

CommandCheck CheckMoveC1(int ListMode, int Cmd, const Fields& f) {
  auto is = [&](CommandId id) { return IsCommand(ListMode, Cmd, id); };
  // Only the five commands listed below have a message for a missing choice; any other command
  // with empty fields goes on to the count check.
  const bool eitherEmpty = Field(f, 0).empty() || Field(f, 1).empty();
  if (eitherEmpty) {
    if (is(Cmd::SendGroup)) return Fail("You have to select a group and a planet!");
    if (is(Cmd::BreakOffGroup)) return Fail("In blind galaxy, you have to select a group and a fleet!");
    if (is(Cmd::LoadCargo)) return Fail("You have to select a cargo type and a group!");
    if (is(Cmd::InterceptGroup)) return Fail("You have to select a planet and a group!");
    if (is(Cmd::AddGroupToFleet)) return Fail("You have to select a group and a fleet!");
  }
  if (std::string e = ShipCountError(Field(f, 2)); !e.empty()) return Fail(e);
  // The count goes on as typed, "" included, so the order then applies to the whole group.
  return Pass(f, 3);
}

CommandDialogContent ContentOfMoveC2(const TurnData& t, const Move& m, int ListMode, int Cmd) {
  auto is = [&](CommandId id) { return IsCommand(ListMode, Cmd, id); };
  if (is(Cmd::SendFleet)) return {{"Fleet:", "Planet:"}, {Fleets(t, m), Planets(t, false)}};
  if (is(Cmd::InterceptFleet)) return {{"Planet:", "Fleet:"}, {Planets(t, false), Fleets(t, m)}};
  // Both combos get the same fleet list; CheckMoveC2 rejects picking one fleet for both.
  if (is(Cmd::MergeFleets)) return {{"Fleet1:", "Fleet2:"}, {Fleets(t, m), Fleets(t, m)}};
  if (is(Cmd::Production)) return {{"Planet:", "produce:"}, {Planets(t, true), Products(t, m)}};
  return {};
}

CommandCheck CheckMoveC2(int ListMode, int Cmd, const Fields& f) {
  auto is = [&](CommandId id) { return IsCommand(ListMode, Cmd, id); };
  const bool eitherEmpty = Field(f, 0).empty() || Field(f, 1).empty();
  if (is(Cmd::SendFleet) && eitherEmpty) return Fail("You have to select a fleet and a planet!");
  if (is(Cmd::InterceptFleet) && eitherEmpty) return Fail("You have to select a planet and a fleet!");
  if (is(Cmd::MergeFleets) && eitherEmpty) return Fail("You have to select the two fleets to merge!");
  // The names are compared exactly, so "Alpha" and "alpha" count as two different fleets here.
  if (is(Cmd::MergeFleets) && Field(f, 0) == Field(f, 1)) return Fail("You have to select two different fleets!");
  if (is(Cmd::Production) && eitherEmpty) return Fail("You have to select a planet and something to produce!");
  return Pass(f, 2);
}

CommandDialogContent ContentOfMoveC3(const TurnData& t, const Move& m, int ListMode, int Cmd) {
  auto is = [&](CommandId id) { return IsCommand(ListMode, Cmd, id); };
  // Peace, War and Guard share one race list.
  if (is(Cmd::Peace) || is(Cmd::War) || is(Cmd::Guard)) {
    List races = Races(t);
    // In Blind Galaxy a race may also name itself.
    if (t.GameType == GameTypeBlind) races.push_back(t.OwnRaceName);
    return {{"Race:"}, {races}};
  }
  if (is(Cmd::BreakOffGroup)) return {{"Group:"}, {Groups(t)}};
  if (is(Cmd::EraseFleet)) return {{"Name of fleet:"}, {Fleets(t, m)}};
  if (is(Cmd::EraseShipType)) return {{"Name of ship type:"}, {ShipTypes(t, m)}};
  if (is(Cmd::GiveAddress)) {
    List races;
    FillRaceCombo2(t, races);
    return {{"Name of player:"}, {races}};
  }
  if (is(Cmd::ClaimPlanet)) return {{"Name of planet:"}, {Planets(t, false)}};
  return {};
}

CommandCheck CheckMoveC3(const TurnData& t, int ListMode, int Cmd, const Fields& f) {
  auto is = [&](CommandId id) { return IsCommand(ListMode, Cmd, id); };
  const std::string& s = Field(f, 0);
  // Naming one's own race is refused only outside Blind Galaxy, matching the list, which offers
  // the own race only in Blind Galaxy.
  const bool self = s == t.OwnRaceName && t.GameType != GameTypeBlind;
  // The empty check runs before the self checks; Guard has no self check, so guarding one's own
  // race passes.
  if ((is(Cmd::Peace) || is(Cmd::War) || is(Cmd::Guard)) && s.empty()) return Fail("You have to select a race!");
  if (is(Cmd::Peace) && self) return Fail("You can't declare peace on yourself!");
  if (is(Cmd::War) && self) return Fail("You can't declare war on yourself!");
  // The remaining one-field commands only require a choice.
  if (s.empty()) {
    if (is(Cmd::BreakOffGroup)) return Fail("You have to select a group!");
    if (is(Cmd::EraseFleet)) return Fail("You have to select a fleet!");
    if (is(Cmd::EraseShipType)) return Fail("You have to select a ship type!");
    if (is(Cmd::GiveAddress)) return Fail("You have to select a player!");
    if (is(Cmd::ClaimPlanet)) return Fail("You have to select a planet!");
  }
  return Pass(f, 1);
}

CommandDialogContent ContentOfMoveC4(const TurnData& t, const Move& m, int ListMode, int Cmd) {
  auto is = [&](CommandId id) { return IsCommand(ListMode, Cmd, id); };
  // Only own planets are offered for renaming; the new name is free text, so there is one list.
  if (is(Cmd::RenamePlanet)) return {{"Planet to rename:", "New name:"}, {Planets(t, true)}};
  if (is(Cmd::Unload) || is(Cmd::Upgrade)) return {{"Group:", kShipsOptional}, {Groups(t)}};
  if (is(Cmd::BreakOffShips) || is(Cmd::Scrap)) return {{"Group:", "Number of ships:"}, {Groups(t)}};
  if (is(Cmd::RenameFleet)) return {{"Fleet:", "New name:"}, {Fleets(t, m)}};
  if (is(Cmd::RenameShipType)) return {{"Shiptype:", "New name:"}, {ShipTypes(t, m)}};
  return {};
}

CommandCheck CheckMoveC4(const TurnData& t, int ListMode, int Cmd, const Fields& f) {
  auto is = [&](CommandId id) { return IsCommand(ListMode, Cmd, id); };
  const std::string& object = Field(f, 0);
  const std::string& text = Field(f, 1);
  const bool eitherEmpty = object.empty() || text.empty();
  // This check comes first, so a Scrap or Unload without a group fails before any count is looked
  // at.
  if ((is(Cmd::Scrap) || is(Cmd::Unload)) && object.empty()) return Fail("You have to select a group!");
  bool nameTaken = false;
  if (is(Cmd::RenamePlanet)) {
    if (eitherEmpty) return Fail("You have to select a planet and to enter a new name for it!");
    // Any planet in the turn whose name equals the new name, ignoring case, sets nameTaken; e.g.
    // renaming to "mars" while "Mars" exists.
    nameTaken = std::any_of(t.Planets.begin(), t.Planets.end(),
                            [&](const planetelement& p) { return EqualIgnoringCase(p.name, text); });
  } else {
    if (is(Cmd::BreakOffShips) && eitherEmpty)
      return Fail("You have to select a group and to enter a number of ships!");
    if (is(Cmd::Upgrade) && object.empty()) return Fail("You have to select a group!");
    if (is(Cmd::RenameFleet) && eitherEmpty) return Fail("You have to select a fleet and to enter a new name for it!");
    if (is(Cmd::RenameShipType) && eitherEmpty)
      return Fail("You have to select a shiptype and to enter a new name for it!");
  }
  // A scrap count is a count like the others: the server scraps the whole
  // group for one it cannot use.
  if (is(Cmd::Unload) || is(Cmd::Upgrade) || is(Cmd::BreakOffShips) || is(Cmd::Scrap))
    if (std::string e = ShipCountError(text); !e.empty()) return Fail(e);
  // A taken name is only a warning: P is still filled, and the order can be added after the
  // warning is shown.
  CommandCheck c = Pass(f, 2);
  if (nameTaken) c.warning = "There exists a planet with this name already!";
  return c;
}

CommandDialogContent ContentOfMoveC10(const TurnData& t, int ListMode, int Cmd) {
  if (IsCommand(ListMode, Cmd, Cmd::Route)) {
    List cargo = {"CAP", "MAT", "COL", "EMP"};
    // The "All" cargo word is offered only in Blind Galaxy.
    if (t.GameType == GameTypeBlind) cargo.push_back("All");
    return {{"From planet:", "Cargo type:", "To planet (left blank to delete route):"},
            {Planets(t, true), cargo, Planets(t, false)}};
  }
  if (IsCommand(ListMode, Cmd, Cmd::PlanetStatus)) {
    List races = Races(t);
    // The own race is always offered here, unlike the Peace and War list.
    races.push_back(t.OwnRaceName);
    return {
        {"Planet:", "Status (optional, left blank to erase status):", "Race (optional, left blank to erase status):"},
        {Planets(t, true), {"peace", "war"}, races}};
  }
  return {};
}

CommandCheck CheckMoveC10(int ListMode, int Cmd, const Fields& f) {
  Fields g = f;
  // Working on a copy padded to three entries lets g[0] to g[2] be read and cleared even when
  // fewer fields came.
  g.resize(3);
  if (IsCommand(ListMode, Cmd, Cmd::Route)) {
    if (g[2] == "_" || g[2] == "-") g[2].clear();  // no destination: the route is deleted
    if (g[0].empty() || g[1].empty()) return Fail("You have to select a planet and a cargo type!");
  }
  if (IsCommand(ListMode, Cmd, Cmd::PlanetStatus)) {
    if (g[0].empty()) return Fail("You have to select a planet!");
    // Status and race must be both filled or both empty; e.g. "war" with no race fails, while both
    // empty erase the status.
    if (g[1].empty() != g[2].empty())
      return Fail(
          "It's not allowed to left only one of the fields \"Status\" and \"Race\" blank!\n\r"
          "Left both of them blank to erase the status.");
  }
  // A route whose destination was cleared passes "" as its third text.
  return Pass(g, 3);
}

CommandDialogContent ContentOfMoveC11(const TurnData& t) {
  return {{"Cargo Type:", "Group:", kShipsOptional, "Ammount of cargo (optional):"}, {CargoTypes(), Groups(t)}};
}

CommandCheck CheckMoveC11(const Fields& f) {
  if (Field(f, 0).empty() || Field(f, 1).empty()) return Fail("You have to select a cargo type and a group!");
  // The count is checked before the amount, so by the amount rule below a non-empty count is
  // already known to be valid.
  if (std::string e = ShipCountError(Field(f, 2)); !e.empty()) return Fail(e);
  const std::string& amount = Field(f, 3);
  if (!amount.empty() && !IsNumberText(amount)) return Fail("Ammount of cargo is no number!");
  // An amount needs an explicit count; e.g. amount "10" with an empty count fails.
  if (!amount.empty() && Field(f, 2).empty())
    return Fail("If you specify \"Ammount of cargo\", you have to specify \"Number of ships\" also!");
  return Pass(f, 4);
}

CommandDialogContent ContentOfMoveC2c4e(const TurnData& t, const Move& m) {
  // The four technology fields are free text with no lists.
  return {{"Planet:", "produce:", "Drive tech (optional):", "Weapon tech (optional):", "Shield tech (optional):",
           "Cargo tech (optional):"},
          {Planets(t, true), Products(t, m)}};
}

CommandCheck CheckMoveC2c4e(const Fields& f) {
  if (Field(f, 0).empty() || Field(f, 1).empty()) return Fail("You have to select a planet and something to produce!");
  // The technology texts are passed on unchecked, empty ones included.
  return Pass(f, 6);
}

bool IsProductKeyword(const std::string& Product) {
  const List& keywords = ProductKeywords();
  // An exact, case-sensitive match: "cap" is not a keyword, so its technology fields would stay
  // enabled.
  return std::find(keywords.begin(), keywords.end(), Product) != keywords.end();
}

CommandDialogContent ContentOfMoveC3c1e(const TurnData& t) {
  // Three lists for cargo, group and planet; the count is the fourth, free field.
  return {{"Cargo:", "Group:", "Planet:", kShipsOptional}, {CargoTypes(), Groups(t), Planets(t, false)}};
}

CommandCheck CheckMoveC3c1e(const Fields& f) {
  // All three choices are required before the count is checked.
  if (Field(f, 0).empty() || Field(f, 1).empty() || Field(f, 2).empty())
    return Fail("You have to select a cargo type, a group and a planet!");
  if (std::string e = ShipCountError(Field(f, 3)); !e.empty()) return Fail(e);
  return Pass(f, 4);
}

}  // namespace om
