// The order language: the command set with its two numberings, and the
// translation of one order line between the game's letter command ("raw text")
// and an English sentence ("natural text").
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "TextRoutines.h"
#include "TurnData.h"

namespace om {

constexpr int NaturalCommandCount = 45;
constexpr int RawCommandCount = 44;
constexpr int NoRawCommand = -1;

// Shared by both numberings, used when an existing option line is edited.
constexpr int CmdOptionWithTurn = 253;  // FORECAST with a turn number
constexpr int CmdYCenter = 254;
constexpr int CmdXCenter = 255;

// Display form of the move / numbering of a command number.
constexpr uint8_t ListModeNatural = 1;
constexpr uint8_t ListModeRaw = 2;

extern const std::array<const char*, NaturalCommandCount> NaturalCommandNames;
extern const std::array<const char*, RawCommandCount> RawCommandNames;

// Raw twin of a natural number (NoRawCommand for "Give address of all
// players"), and the natural twin of a raw number.
int RawForNatural(int natural);
int NaturalForRaw(int raw);

// The catalogue's entries in display order: natural or raw numbering, the
// Blind Galaxy list when GameType is 1.
const std::vector<uint8_t>& CommandListOrder(bool raw, bool blind);

// A line is raw when it has at least two characters and its second one is a blank.
bool IsRawLine(std::string_view Line);

// The characters before the first ";" (not trimmed), or the whole line.
std::string StripComment(std::string_view Line);

// The line in the other form, or "" when it is not recognised. Reads the own
// race's name and ship types (E and T orders name a ship type or a fleet).
std::string TranslateLine(const TurnData& t, std::string_view Line);

// The header line (line 0 of a move) in the other form; ToNatural says the
// direction, so a game or race named like a keyword of the other form is
// read as a name.
std::string TranslateHeader(std::string_view Line, bool ToNatural);

// GalaxyNG (and its version 3.1): the server that reads some orders in a
// form of its own.
bool IsGalaxyNG(const TurnData& t);

// True when some ship type of the own race is named Name, ignoring letter case.
bool IsOwnShipType(const TurnData& t, std::string_view Name);

}  // namespace om
