/*
 * Five fixed tables, one per kind of object, hold the popup items, and PopupItems picks the table
 * for a kind. PopupMenuCaptions filters a table for a game variant and for another race's object,
 * and PopupObjectForeign supplies that foreign flag from the selected cell. The menu hands a
 * returned index back to PopupItemCommand, which turns it and the object's name into a command and
 * the two dialog presets. FleetNameAtLine finds the fleet a memo line belongs to. Caption indices
 * always mean positions in the full table, not in the filtered menu.
 */
#include "PopupOrderItems.h"

#include "CommandDialogChecks.h"
#include "TextRoutines.h"

namespace om {

namespace {

// Columns: caption, command, OK at once, name slot, extra text, standard,
// Blind Galaxy, hidden for a foreign object.
const std::vector<PopupItem> kPlanetItems = {
    {"Change status of planet to peace", Cmd::PlanetStatus.natural, false, 1, "peace", false, true, true},
    {"Change status of planet to war", Cmd::PlanetStatus.natural, false, 1, "war", false, true, true},
    {"Intercept ships at this planet with a fleet", Cmd::InterceptFleet.natural, false, 1, nullptr, true, true, false},
    {"Intercept ships at this planet with a group", Cmd::InterceptGroup.natural, false, 1, nullptr, true, true, true},
    {"Rename planet", Cmd::RenamePlanet.natural, false, 1, nullptr, true, true, false},
    {"Send all groups from this planet to another planet", CmdSendFromPlanet, false, 1, nullptr, true, true,
     false},
    {"Send all groups from another planet to this planet", CmdSendFromPlanet, false, 2, nullptr, true, true,
     false},
    {"Send fleet to this planet", Cmd::SendFleet.natural, false, 2, nullptr, true, true, false},
    {"Send group to this planet", Cmd::SendGroup.natural, false, 2, nullptr, true, true, true},
    {"Set or delete a route from this planet", Cmd::Route.natural, false, 1, nullptr, true, true, true},
    {"Set a route to this planet", Cmd::Route.natural, false, 2, nullptr, true, true, true},
    {"Set production for planet", Cmd::Production.natural, false, 1, nullptr, true, true, true},
    {"Set production for planet to capital", Cmd::Production.natural, true, 1, "CAP", true, true, true},
    {"Set production for planet to material", Cmd::Production.natural, true, 1, "MAT", true, true, true},
    {"Set production for planet to cargo technology", Cmd::Production.natural, true, 1, "CARGO", true, true, true},
    {"Set production for planet to drive technology", Cmd::Production.natural, true, 1, "DRIVE", true, true, true},
    {"Set production for planet to shield technology", Cmd::Production.natural, true, 1, "SHIELDS", true, true, true},
    {"Set production for planet to weapon technology", Cmd::Production.natural, true, 1, "WEAPONS", true, true, true},
};

// The seven "Set option" rows depend on the switch commands being numbered consecutively from
// FirstOptionSwitch in the order AUTOUNLOAD, FLEETTABLES, NAMECASE, PRODTABLE, SORTGROUPS, TWOCOL,
// UNDERSCORES. Reordering either the rows or those numbers sends a caption to the wrong switch.
const std::vector<PopupItem> kRaceItems = {
    {"Change area covered by the turn map", Cmd::MapArea.natural, false, 0, nullptr, true, true, true},
    {"Change your email adress", Cmd::Address.natural, false, 0, nullptr, true, true, true},
    {"Change your race name", Cmd::RaceName.natural, false, 0, nullptr, true, true, true},
    {"Declare peace on this race", Cmd::Peace.natural, true, 1, nullptr, true, true, false},
    {"Declare war on this race", Cmd::War.natural, true, 1, nullptr, true, true, false},
    {"Delete password", Cmd::DeletePassword.natural, true, 0, nullptr, true, true, true},
    {"Give adress of the player of this race", Cmd::GiveAddress.natural, true, 1, nullptr, true, false, false},
    {"Quit the game", Cmd::Quit.natural, true, 0, nullptr, true, true, true},
    {"Send message to this player", Cmd::Message.natural, false, 1, nullptr, true, false, false},
    {"Set option AUTOUNLOAD", Cmd::FirstOptionSwitch.natural, false, 0, nullptr, true, false, true},
    {"Set option FLEETTABLES", Cmd::FirstOptionSwitch.natural + 1, false, 0, nullptr, true, false, true},
    {"Set option NAMECASE", Cmd::FirstOptionSwitch.natural + 2, false, 0, nullptr, true, false, true},
    {"Set option PRODTABLE", Cmd::FirstOptionSwitch.natural + 3, false, 0, nullptr, true, false, true},
    {"Set option SORTGROUPS", Cmd::FirstOptionSwitch.natural + 4, false, 0, nullptr, true, false, true},
    {"Set option TWOCOL", Cmd::FirstOptionSwitch.natural + 5, false, 0, nullptr, true, false, true},
    {"Set option UNDERSCORES", Cmd::FirstOptionSwitch.natural + 6, false, 0, nullptr, false, true, true},
    {"Set options", Cmd::SetOptions.natural, false, 0, nullptr, true, true, true},
    {"Set password", Cmd::Password.natural, false, 0, nullptr, true, true, true},
    {"Set race to guard status", Cmd::Guard.natural, true, 1, nullptr, false, true, false},
    {"Toggle between full and standard reports", Cmd::ToggleReports.natural, false, 0, nullptr, false, false, true},
};

// None of the fleet rows is foreign-hidden, and PopupObjectForeign never reports a fleet as
// foreign anyway.
const std::vector<PopupItem> kFleetItems = {
    {"Add group to this fleet", Cmd::AddGroupToFleet.natural, false, 2, nullptr, true, true, false},
    {"Break off a group from this fleet", Cmd::BreakOffGroup.natural, false, 0, nullptr, true, true, false},
    {"Change name of this fleet", Cmd::RenameFleet.natural, false, 1, nullptr, true, true, false},
    {"Create a fleet", Cmd::CreateFleet.natural, false, 0, nullptr, true, true, false},
    {"Erase this fleet", Cmd::EraseFleet.natural, true, 1, nullptr, true, true, false},
    {"Intercept ships at planet with this fleet", Cmd::InterceptFleet.natural, false, 2, nullptr, true, true, false},
    {"Merge another fleet into this fleet", Cmd::MergeFleets.natural, false, 2, nullptr, true, true, false},
    {"Merge this fleet into another fleet", Cmd::MergeFleets.natural, false, 1, nullptr, true, true, false},
    {"Send this fleet to a planet", Cmd::SendFleet.natural, false, 1, nullptr, true, true, false},
};

const std::vector<PopupItem> kShipTypeItems = {
    {"Change name of ship type", Cmd::RenameShipType.natural, false, 1, nullptr, true, true, false},
    {"Design this ship type", Cmd::Design.natural, true, 1, nullptr, true, true, false},
    {"Erase this ship type", Cmd::EraseShipType.natural, true, 1, nullptr, true, true, false},
};

// Every group row is foreign-hidden. PopupObjectForeign calls a group foreign exactly when its
// cell is empty, so without a selected group the menu shows nothing. In the rows with name slot 2,
// the group's name becomes B and the extra text, such as "CAP", becomes A.
const std::vector<PopupItem> kGroupItems = {
    {"Add this group to a fleet", Cmd::AddGroupToFleet.natural, false, 1, nullptr, true, true, true},
    {"Break off this group from a fleet", Cmd::BreakOffGroup.natural, false, 1, nullptr, true, true, true},
    {"Break off ships from this group", Cmd::BreakOffShips.natural, false, 1, nullptr, true, true, true},
    {"Intercept ships at a planet with this group", Cmd::InterceptGroup.natural, false, 2, nullptr, true, true, true},
    {"Load cargo onto this group", Cmd::LoadCargo.natural, false, 2, nullptr, true, true, true},
    {"Load cargo CAP onto this group", Cmd::LoadCargo.natural, true, 2, "CAP", true, true, true},
    {"Load cargo COL onto this group", Cmd::LoadCargo.natural, true, 2, "COL", true, true, true},
    {"Load cargo MAT onto this group", Cmd::LoadCargo.natural, true, 2, "MAT", true, true, true},
    {"Load cargo and send this group to a planet", Cmd::LoadAndSend.natural, false, 2, nullptr, true, true, true},
    {"Load cargo CAP and send this group to a planet", Cmd::LoadAndSend.natural, false, 2, "CAP", true, true, true},
    {"Load cargo COL and send this group to a planet", Cmd::LoadAndSend.natural, false, 2, "COL", true, true, true},
    {"Load cargo MAT and send this group to a planet", Cmd::LoadAndSend.natural, false, 2, "MAT", true, true, true},
    {"Scrap old ships", Cmd::Scrap.natural, false, 1, nullptr, true, true, true},
    {"Send this group to a planet", Cmd::SendGroup.natural, false, 1, nullptr, true, true, true},
    {"Unload this groups cargo", Cmd::Unload.natural, true, 1, nullptr, true, true, true},
    {"Unload some ships of this group", Cmd::Unload.natural, false, 1, nullptr, true, true, true},
    {"Upgrade all ships of this group", Cmd::Upgrade.natural, true, 1, nullptr, true, true, true},
    {"Upgrade some ships of this group", Cmd::Upgrade.natural, false, 1, nullptr, true, true, true},
};

// A static empty table, so an unknown kind still gets a reference that stays valid.
const std::vector<PopupItem> kNoItems;

}  // namespace

const std::vector<PopupItem>& PopupItems(int Kind) {
  switch (Kind) {
    case PopupKindPlanet: return kPlanetItems;
    case PopupKindRace: return kRaceItems;
    case PopupKindFleet: return kFleetItems;
    case PopupKindShipType: return kShipTypeItems;
    case PopupKindGroup: return kGroupItems;
  }
  return kNoItems;
}

// Each index pushed is the item's position in the whole table, so it can go to PopupItemCommand
// unchanged. Any GameType other than Blind Galaxy reads the standard column.
std::vector<int> PopupMenuCaptions(int Kind, int32_t GameType, bool Foreign) {
  const bool blind = GameType == GameTypeBlind;
  const auto& items = PopupItems(Kind);
  std::vector<int> shown;
  for (size_t i = 0; i < items.size(); ++i) {
    const PopupItem& item = items[i];
    if (!(blind ? item.blind : item.standard)) continue;
    // Beyond the column, an item is also dropped when GameTakesCommand rejects its command for
    // this GameType.
    if (!GameTakesCommand(GameType, item.command)) continue;
    if (Foreign && item.foreignHidden) continue;
    shown.push_back(static_cast<int>(i));
  }
  return shown;
}

// The comparisons are exact and untrimmed. A race is foreign unless the cell equals the own race's
// name, so an empty cell counts as foreign. A group is foreign only when no row is selected. Every
// other kind is never foreign.
bool PopupObjectForeign(const TurnData& t, int Kind, const std::string& CellText) {
  switch (Kind) {
    case PopupKindPlanet:
      // A planet with an id is the player's own only by that id.
      for (const auto& p : t.Planets)
        if (p.owner == t.OwnRaceName && (p.id.empty() ? p.name == CellText : p.id == CellText)) return false;
      // No planet of the own race matches the cell, so the planet counts as another race's.
      return true;
    case PopupKindRace: return CellText != t.OwnRaceName;
    case PopupKindGroup: return CellText.empty();
  }
  return false;
}

PopupCommand PopupItemCommand(int Kind, int CaptionIndex, const std::string& Name) {
  PopupCommand c;
  const auto& items = PopupItems(Kind);
  // An out-of-range index returns the defaults: command -1, empty A and B, no automatic OK.
  if (CaptionIndex < 0 || CaptionIndex >= static_cast<int>(items.size())) return c;
  const PopupItem& item = items[static_cast<size_t>(CaptionIndex)];
  c.command = item.command;
  c.autoOK = item.autoOK;
  const std::string extra = item.extra ? item.extra : "";
  // Name slot 1 puts the name in A and the extra text in B. Otherwise the extra text goes to A,
  // and the name goes to B only for slot 2. Slot 0 leaves B empty.
  if (item.nameSlot == 1) {
    c.A = Name;
    c.B = extra;
  } else {
    if (item.nameSlot == 2) c.B = Name;
    c.A = extra;
  }
  return c;
}

// Fleets fall to the empty message, since a fleet's name may be empty.
const char* PopupNoSelectionMessage(int Kind) {
  switch (Kind) {
    case PopupKindPlanet: return "You have to select a planet first!";
    case PopupKindRace: return "You have to select a race first!";
    case PopupKindShipType: return "You have to select a ship type first!";
    case PopupKindGroup: return "You have to select a group first!";
  }
  return "";
}

std::string FleetNameAtLine(const std::vector<std::string>& Lines, int CaretLine) {
  if (Lines.empty()) return {};
  if (CaretLine >= static_cast<int>(Lines.size())) CaretLine = static_cast<int>(Lines.size()) - 1;
  for (int i = CaretLine; i >= 0; --i)
    if (Lines[static_cast<size_t>(i)].find("leet") != std::string::npos)
      return ExtractWord(Lines[static_cast<size_t>(i)], 2);
  return {};
}

}  // namespace om
