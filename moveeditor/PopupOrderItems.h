// The items of the popup order menus that the grids, memos and lists of
// planets, races, fleets, ship types and groups carry: which captions a kind
// of object shows in a game variant, which of them stay for another race's
// object, and the command and texts an item hands to the command dispatch.
// The menu itself (a window class) only shows what these tables give.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "CommandDispatch.h"
#include "TurnData.h"

namespace om {

// Kinds of object a menu serves.
constexpr uint8_t PopupKindPlanet = 1;
constexpr uint8_t PopupKindRace = 2;
constexpr uint8_t PopupKindFleet = 3;
constexpr uint8_t PopupKindShipType = 4;
constexpr uint8_t PopupKindGroup = 5;

struct PopupItem {
  const char* caption;
  int command;     // natural numbering, or CmdSendFromPlanet
  bool autoOK;     // the dialog's OK is pressed at once
  uint8_t nameSlot;  // 0 none, 1 the object's name is A, 2 it is B
  const char* extra;  // nullptr: none; else the text of the other preset
  bool standard;   // shown in a standard game (Standard Galaxy, GalaxyNG)
  bool blind;      // shown in Blind Galaxy
  bool foreignHidden;  // hidden when the object belongs to another race
};

// The captions of a kind in caption order (empty for an unknown kind).
const std::vector<PopupItem>& PopupItems(int Kind);

// The caption indices a menu shows, top to bottom. Foreign: the object is
// another race's (the hidden items are left out).
std::vector<int> PopupMenuCaptions(int Kind, int32_t GameType, bool Foreign);

// Whether the object whose name cell reads CellText (untrimmed; empty when no
// row is selected) is another race's. Only planets, races and groups can be.
bool PopupObjectForeign(const TurnData& t, int Kind, const std::string& CellText);

// What an item hands to the command dispatch for the object named Name.
struct PopupCommand {
  int command = -1;
  std::string A, B;
  bool autoOK = false;
};
PopupCommand PopupItemCommand(int Kind, int CaptionIndex, const std::string& Name);

// The error box of a click without a selected object ("" for fleets, whose
// name may be empty).
const char* PopupNoSelectionMessage(int Kind);

// The fleet a memo line refers to: from the caret's line upward, word 2 of the
// first line that contains "leet"; empty when there is none.
std::string FleetNameAtLine(const std::vector<std::string>& Lines, int CaretLine);

}  // namespace om
