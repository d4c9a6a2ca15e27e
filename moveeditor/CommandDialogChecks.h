// What the command dialogs that choose objects show and accept: the captions
// and list entries of their fields for a command, and the checks of OK with
// their messages. The dialog windows only copy these into their controls.
#pragma once

#include <string>
#include <vector>

#include "Move.h"
#include "OrderLanguage.h"
#include "TurnData.h"

namespace om {

// A command in its two numberings.
struct CommandId {
  int natural;
  int raw;
};

namespace Cmd {
constexpr CommandId AddGroupToFleet{0, 13};
constexpr CommandId BreakOffGroup{1, 2};
constexpr CommandId BreakOffShips{2, 3};
constexpr CommandId MapArea{3, 16};
constexpr CommandId RaceName{4, 4};
constexpr CommandId Address{5, 38};
constexpr CommandId ClaimPlanet{6, 33};
constexpr CommandId CreateFleet{7, 5};
constexpr CommandId Peace{8, 1};
constexpr CommandId War{9, 34};
constexpr CommandId Design{10, 6};
constexpr CommandId EraseFleet{11, 7};
constexpr CommandId EraseShipType{12, 8};
constexpr CommandId GiveAllAddresses{13, NoRawCommand};
constexpr CommandId GiveAddress{14, 9};
constexpr CommandId InterceptFleet{15, 11};
constexpr CommandId InterceptGroup{16, 12};
constexpr CommandId LoadCargo{17, 15};
constexpr CommandId MergeFleets{18, 14};
constexpr CommandId RenameFleet{19, 30};
constexpr CommandId RenameShipType{20, 31};
constexpr CommandId Quit{21, 26};
constexpr CommandId RenamePlanet{22, 17};
constexpr CommandId Scrap{23, 35};
constexpr CommandId Message{24, 0};
constexpr CommandId SendFleet{25, 28};
constexpr CommandId SendGroup{26, 29};
// The option switches AUTOUNLOAD .. UNDERSCORES, in both numberings in a row.
constexpr CommandId FirstOptionSwitch{27, 18};
constexpr CommandId LastOptionSwitch{33, 24};
constexpr CommandId Production{34, 25};
constexpr CommandId Route{35, 27};
constexpr CommandId Password{36, 37};
constexpr CommandId Unload{37, 32};
constexpr CommandId Upgrade{38, 10};
constexpr CommandId ToggleReports{39, 39};
constexpr CommandId Guard{40, 40};
constexpr CommandId PlanetStatus{41, 41};
constexpr CommandId SetOptions{42, 42};
constexpr CommandId LoadAndSend{43, 43};
constexpr CommandId DeletePassword{44, 36};
}  // namespace Cmd

// Cmd is `id` in the numbering ListMode names (1 natural, anything else raw).
bool IsCommand(int ListMode, int Cmd, CommandId id);

// The fields of a dialog for one command: a caption per label and the list
// of each combo box. No captions: the command is not one the dialog serves,
// the labels stay as they were and the lists stay empty.
struct CommandDialogContent {
  std::vector<std::string> captions;
  std::vector<std::vector<std::string>> lists;
};

// The outcome of OK: the first failed check's message (nothing is added), or
// the texts for AddCommand, with a warning to show before adding.
struct CommandCheck {
  std::string error;
  std::string warning;
  std::vector<std::string> P;
};

// A ship count typed into a dialog: empty (all ships) or a whole number of at
// least 1. The message for anything else, or "" when it is fine.
std::string ShipCountError(const std::string& S);

// Fields are the dialog's texts in control order (ComboBox1, ComboBox2, Edit3, ...).
CommandDialogContent ContentOfMoveC1(const TurnData& t, const Move& m, int ListMode, int Cmd);
CommandCheck CheckMoveC1(int ListMode, int Cmd, const std::vector<std::string>& Fields);

CommandDialogContent ContentOfMoveC2(const TurnData& t, const Move& m, int ListMode, int Cmd);
CommandCheck CheckMoveC2(int ListMode, int Cmd, const std::vector<std::string>& Fields);

CommandDialogContent ContentOfMoveC3(const TurnData& t, const Move& m, int ListMode, int Cmd);
CommandCheck CheckMoveC3(const TurnData& t, int ListMode, int Cmd, const std::vector<std::string>& Fields);

CommandDialogContent ContentOfMoveC4(const TurnData& t, const Move& m, int ListMode, int Cmd);
CommandCheck CheckMoveC4(const TurnData& t, int ListMode, int Cmd, const std::vector<std::string>& Fields);

CommandDialogContent ContentOfMoveC10(const TurnData& t, int ListMode, int Cmd);
CommandCheck CheckMoveC10(int ListMode, int Cmd, const std::vector<std::string>& Fields);

// Load cargo with an amount, set production with technology levels, and load
// cargo and send the group: one command each.
CommandDialogContent ContentOfMoveC11(const TurnData& t);
CommandCheck CheckMoveC11(const std::vector<std::string>& Fields);

CommandDialogContent ContentOfMoveC2c4e(const TurnData& t, const Move& m);
CommandCheck CheckMoveC2c4e(const std::vector<std::string>& Fields);
// A product that is no ship type: the technology fields are emptied and disabled.
bool IsProductKeyword(const std::string& Product);

CommandDialogContent ContentOfMoveC3c1e(const TurnData& t);
CommandCheck CheckMoveC3c1e(const std::vector<std::string>& Fields);

}  // namespace om
