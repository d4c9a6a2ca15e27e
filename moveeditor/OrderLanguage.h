// The order language: the command set with its two numberings, and the
// translation of one order line between the game's letter command ("raw text")
// and an English sentence ("natural text").
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "LineText.h"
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

// A ";" that begins a word (at the start, or after a blank or a comma)
// begins a comment, as the game server reads it; inside a word it is part of
// the word. StripComment gives the characters before the comment (not
// trimmed), or the whole line; CommentStart its position, or npos.
size_t CommentStart(std::string_view Line);
std::string StripComment(std::string_view Line);

// The game server stops reading a race's orders at a line whose first "#"
// begins "#END" or "#GALAXY" (in any letter case), wherever it stands in the
// line: such a line, and every line after it, is lost to the orders.
bool EndsOrders(std::string_view Line);

// An order line as the game server reads it: words separated by blanks
// (space, tab) and commas, up to a ";" that begins a word; a word opening with
// a double quote runs to the closing one and is read without the quotes, its
// blanks as "_"; one opening with "{" runs to its "}" and is kept whole. Byte
// 160 and other control bytes are part of a word; a NUL ends the line.
struct ServerLine {
  std::vector<std::string> words;
  // False when quotes or braces make the reading unsure: a first word in
  // them, one left open, or one that opens or closes inside a word.
  bool sure = true;
};
ServerLine ReadAsServer(std::string_view Line);
// The two lines give the server the same order: the same command letter and
// the same words (letter case aside, as the server compares them; an option
// switched "OFF" is one switched "NO").
bool SameToServer(const ServerLine& A, const ServerLine& B);

// The blanks at which the server splits a line: space and tab (and the other
// white space of the C library). Byte 160 is none.
inline bool IsServerBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The words of a "#GALAXY" line as the server splits them: at blanks and
// tabs alone (commas and byte 160 belong to a word).
std::vector<std::string> HeaderWords(std::string_view Line);

// The line in the other form, or "" when it is not recognised. Reads the own
// race's name and ship types (E and T orders name a ship type or a fleet).
std::string TranslateLine(const TurnData& t, std::string_view Line);
// The same, into Out (for a caller that keeps the lines in place).
void TranslateLine(const TurnData& t, std::string_view Line, std::string& Out);
// The same added to Out as its next line; false, nothing added, where the
// translation is "".
bool TranslateLine(const TurnData& t, std::string_view Line, LineText& Out);

// The header line (line 0 of a move) in the other form; ToNatural says the
// direction, so a game or race named like a keyword of the other form is
// read as a name. The words after the password (a turn number,
// "FinalOrders") follow it in both forms.
std::string TranslateHeader(std::string_view Line, bool ToNatural);

// GalaxyNG (and its version 3.1): the server that reads some orders in a
// form of its own.
bool IsGalaxyNG(const TurnData& t);

// True when some ship type of the own race is named Name, ignoring letter case.
bool IsOwnShipType(const TurnData& t, std::string_view Name);

}  // namespace om
