// Which command dialog serves an order, and with which texts preset: for a
// new order from the catalogue or a popup menu, and for a move line that is
// read back into its dialog to be edited. The window side opens the dialog
// that the answer names; the orders that need no dialog are built here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Move.h"
#include "TurnData.h"

namespace om {

// "send all groups from a planet": a natural number known only to the dispatch.
constexpr int CmdSendFromPlanet = 104;

enum class CommandDialog {
  None,      // nothing happens
  Error,     // a message box with DialogCall::error
  Direct,    // lines inserted without a dialog (DirectOrderLines)
  Options,   // the game options window, for editing
  SendFromPlanet,
  C1,
  C2,
  C3,
  C4,
  C5,
  C6,
  C7,
  C8,
  C10,
  C11,
  C1toggle,
  C12,
  C2c4e,
  C3c1e,
};

struct DialogCall {
  CommandDialog dialog = CommandDialog::None;
  int listMode = 1;
  int cmd = -1;  // in the numbering of listMode (253..255 for option values)
  // The texts to preset, in the order the dialog's Setup takes them. For the
  // option dialogs: the keyword, then (FORECAST) the turn number.
  std::vector<std::string> presets;
  bool on = false;  // the option dialogs' on flag
  std::string error;
};

// Whether the game's server takes the order of a command (natural number or
// CmdSendFromPlanet). GalaxyNG has no order that deletes a password, knows
// of the report option switches only AUTOUNLOAD, PRODTABLE and SORTGROUPS,
// and none of the Blind Galaxy switches that "Set options" writes.
bool GameTakesCommand(int32_t GameType, int NaturalCmd);

// The catalogue's command numbers in display order, natural or raw, for the
// game: the variant's list without the commands its server does not take.
std::vector<uint8_t> CatalogueCommands(int32_t GameType, bool Raw);

// A new order: Cmd in the numbering of ListMode (natural 0..44 or 104, raw
// 0..43). Raw numbers open their dialog with empty presets.
DialogCall NewOrderCall(const TurnData& t, int ListMode, int Cmd, const std::string& A, const std::string& B);

// The lines of a direct order (Quit, Delete password, the report toggle, the
// addresses of all players) in the given display form; empty for any other.
// NaturalCmd is a natural number.
std::vector<std::string> DirectOrderLines(const TurnData& t, int NaturalCmd, bool natural);

// Line Index of the move read back into its dialog; ListMode says which
// numbering the dialog gets. The move's display form decides how the line is
// read.
DialogCall EditCall(const TurnData& t, const Move& m, int Index, int ListMode);

}  // namespace om
