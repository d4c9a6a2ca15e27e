#include "PopupOrderItems.h"

#include "TextRoutines.h"

namespace om {

namespace {

// Columns: caption, command, OK at once, name slot, extra text, standard,
// Blind Galaxy, hidden for a foreign object.
const std::vector<PopupItem> kPlanetItems = {
    {"Change status of planet to peace", 41, false, 1, "peace", false, true, true},
    {"Change status of planet to war", 41, false, 1, "war", false, true, true},
    {"Intercept ships at this planet with a fleet", 15, false, 1, nullptr, true, true, false},
    {"Intercept ships at this planet with a group", 16, false, 1, nullptr, true, true, true},
    {"Rename planet", 22, false, 1, nullptr, true, true, false},
    {"Send all groups from this planet to another planet", CmdSendAllGroupsFromPlanet, false, 1, nullptr, true, true,
     false},
    {"Send all groups from another planet to this planet", CmdSendAllGroupsFromPlanet, false, 2, nullptr, true, true,
     false},
    {"Send fleet to this planet", 25, false, 2, nullptr, true, true, false},
    {"Send group to this planet", 26, false, 2, nullptr, true, true, true},
    {"Set or delete a route from this planet", 35, false, 1, nullptr, true, true, true},
    {"Set a route to this planet", 35, false, 2, nullptr, true, true, true},
    {"Set production for planet", 34, false, 1, nullptr, true, true, true},
    {"Set production for planet to capital", 34, true, 1, "CAP", true, true, true},
    {"Set production for planet to material", 34, true, 1, "MAT", true, true, true},
    {"Set production for planet to cargo technology", 34, true, 1, "CARGO", true, true, true},
    {"Set production for planet to drive technology", 34, true, 1, "DRIVE", true, true, true},
    {"Set production for planet to shield technology", 34, true, 1, "SHIELDS", true, true, true},
    {"Set production for planet to weapon technology", 34, true, 1, "WEAPONS", true, true, true},
};

const std::vector<PopupItem> kRaceItems = {
    {"Change area covered by the turn map", 3, false, 0, nullptr, true, true, true},
    {"Change your email adress", 5, false, 0, nullptr, true, true, true},
    {"Change your race name", 4, false, 0, nullptr, true, true, true},
    {"Declare peace on this race", 8, true, 1, nullptr, true, true, false},
    {"Declare war on this race", 9, true, 1, nullptr, true, true, false},
    {"Delete password", 36, true, 0, nullptr, true, true, true},
    {"Give adress of the player of this race", 14, true, 1, nullptr, true, false, false},
    {"Quit the game", 21, true, 0, nullptr, true, true, true},
    {"Send message to this player", 24, false, 1, nullptr, true, false, false},
    {"Set option AUTOUNLOAD", 27, false, 0, nullptr, true, false, true},
    {"Set option FLEETTABLES", 28, false, 0, nullptr, true, false, true},
    {"Set option NAMECASE", 29, false, 0, nullptr, true, false, true},
    {"Set option PRODTABLE", 30, false, 0, nullptr, true, false, true},
    {"Set option SORTGROUPS", 31, false, 0, nullptr, true, false, true},
    {"Set option TWOCOL", 32, false, 0, nullptr, true, false, true},
    {"Set option UNDERSCORES", 33, false, 0, nullptr, false, true, true},
    {"Set options", 42, false, 0, nullptr, true, true, true},
    {"Set password", 36, false, 0, nullptr, true, true, true},
    {"Set race to guard status", 40, true, 1, nullptr, false, true, false},
    {"Toggle between full and standard reports", 39, false, 0, nullptr, false, false, true},
};

const std::vector<PopupItem> kFleetItems = {
    {"Add group to this fleet", 0, false, 2, nullptr, true, true, false},
    {"Break off a group from this fleet", 1, false, 0, nullptr, true, true, false},
    {"Change name of this fleet", 19, false, 1, nullptr, true, true, false},
    {"Create a fleet", 7, false, 0, nullptr, true, true, false},
    {"Erase this fleet", 11, true, 1, nullptr, true, true, false},
    {"Intercept ships at planet with this fleet", 15, false, 2, nullptr, true, true, false},
    {"Merge another fleet into this fleet", 18, false, 2, nullptr, true, true, false},
    {"Merge this fleet into another fleet", 18, false, 1, nullptr, true, true, false},
    {"Send this fleet to a planet", 25, false, 1, nullptr, true, true, false},
};

const std::vector<PopupItem> kShipTypeItems = {
    {"Change name of ship type", 20, false, 1, nullptr, true, true, false},
    {"Design this ship type", 10, true, 1, nullptr, true, true, false},
    {"Erase this ship type", 12, true, 1, nullptr, true, true, false},
};

const std::vector<PopupItem> kGroupItems = {
    {"Add this group to a fleet", 0, false, 1, nullptr, true, true, true},
    {"Break off this group from a fleet", 1, false, 1, nullptr, true, true, true},
    {"Break off ships from this group", 2, false, 1, nullptr, true, true, true},
    {"Intercept ships at a planet with this group", 16, false, 2, nullptr, true, true, true},
    {"Load cargo onto this group", 17, false, 2, nullptr, true, true, true},
    {"Load cargo CAP onto this group", 17, true, 2, "CAP", true, true, true},
    {"Load cargo COL onto this group", 17, true, 2, "COL", true, true, true},
    {"Load cargo MAT onto this group", 17, true, 2, "MAT", true, true, true},
    {"Load cargo and send this group to a planet", 43, false, 2, nullptr, true, true, true},
    {"Load cargo CAP and send this group to a planet", 43, false, 2, "CAP", true, true, true},
    {"Load cargo COL and send this group to a planet", 43, false, 2, "COL", true, true, true},
    {"Load cargo MAT and send this group to a planet", 43, false, 2, "MAT", true, true, true},
    {"Scrap old ships", 23, false, 1, nullptr, true, true, true},
    {"Send this group to a planet", 26, false, 1, nullptr, true, true, true},
    {"Unload this groups cargo", 37, true, 1, nullptr, true, true, true},
    {"Unload some ships of this group", 37, false, 1, nullptr, true, true, true},
    {"Upgrade all ships of this group", 38, true, 1, nullptr, true, true, true},
    {"Upgrade some ships of this group", 38, false, 1, nullptr, true, true, true},
};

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

std::vector<int> PopupMenuCaptions(int Kind, int32_t GameType, bool Foreign) {
  const bool blind = GameType == GameTypeBlind;
  const auto& items = PopupItems(Kind);
  std::vector<int> shown;
  for (size_t i = 0; i < items.size(); ++i) {
    const PopupItem& item = items[i];
    if (!(blind ? item.blind : item.standard)) continue;
    if (Foreign && item.foreignHidden) continue;
    shown.push_back(static_cast<int>(i));
  }
  return shown;
}

bool PopupObjectForeign(const TurnData& t, int Kind, const std::string& CellText) {
  switch (Kind) {
    case PopupKindPlanet:
      // A planet with an id is the player's own only by that id.
      for (const auto& p : t.Planets)
        if (p.owner == t.OwnRaceName && (p.id.empty() ? p.name == CellText : p.id == CellText)) return false;
      return true;
    case PopupKindRace: return CellText != t.OwnRaceName;
    case PopupKindGroup: return CellText.empty();
  }
  return false;
}

PopupCommand PopupItemCommand(int Kind, int CaptionIndex, const std::string& Name) {
  PopupCommand c;
  const auto& items = PopupItems(Kind);
  if (CaptionIndex < 0 || CaptionIndex >= static_cast<int>(items.size())) return c;
  const PopupItem& item = items[static_cast<size_t>(CaptionIndex)];
  c.command = item.command;
  c.autoOK = item.autoOK;
  const std::string extra = item.extra ? item.extra : "";
  if (item.nameSlot == 1) {
    c.A = Name;
    c.B = extra;
  } else {
    if (item.nameSlot == 2) c.B = Name;
    c.A = extra;
  }
  return c;
}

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
