/*
 * Decides which command dialog serves an order and which texts it opens with, both for a new order
 * from the catalogue and for a move line read back for editing. NewOrderCall checks the number and
 * passes it to NaturalNewOrder; a raw number borrows its natural twin's dialog, then takes its own
 * number back and loses its presets. EditCall splits the line into words and tries the natural
 * sentence forms first, falling back to the one-letter raw forms only when NaturalEdit yields no
 * dialog. GameTakesCommand filters the catalogue for GalaxyNG, and DirectOrderLines writes the
 * orders that need no dialog.
 */
#include "CommandDispatch.h"

#include "CommandDialogChecks.h"
#include "OrderLanguage.h"
#include "TextRoutines.h"

namespace om {

namespace {

using D = CommandDialog;

// Shown for lines that cannot go back into a dialog: Quit, Delete password and a raw Y with no
// word after it.
constexpr const char* kCannotEdit = "You can't edit this command!";
// Shown for the report toggle, natural "Toggle" or a raw F with no other word, which has nothing
// to edit.
constexpr const char* kJustUse = "You can't edit this command, just use or delete it!";

// Blind games get other dialogs for a few orders: Break off group, Load cargo and Production.
bool Blind(const TurnData& t) { return t.GameType == GameTypeBlind; }

// The keyword of an option switch: word 3 of its natural name.
std::string OptionKeyword(int natural) { return ExtractWord(NaturalCommandNames[static_cast<size_t>(natural)], 3); }

// Only the four given members are set; on stays false and error stays empty.
DialogCall Call(D dialog, int listMode, int cmd, std::vector<std::string> presets) {
  DialogCall c;
  c.dialog = dialog;
  c.listMode = listMode;
  c.cmd = cmd;
  c.presets = std::move(presets);
  return c;
}

DialogCall ErrorCall(const char* text) {
  DialogCall c;
  c.dialog = D::Error;
  c.error = text;
  return c;
}

// The dialog and presets of a new order by its natural number.
DialogCall NaturalNewOrder(const TurnData& t, int n, const std::string& A, const std::string& B) {
  const bool blind = Blind(t);
  if (n >= Cmd::FirstOptionSwitch.natural && n <= Cmd::LastOptionSwitch.natural) {
    // Every option switch shares one toggle dialog, so its keyword is the only preset and tells
    // the dialog which switch it serves.
    DialogCall c = Call(D::C1toggle, ListModeNatural, n, {OptionKeyword(n)});
    // NAMECASE is offered on; UNDERSCORES opens as the game has it: on, or
    // the program could not have read its report.
    c.on = c.presets[0] == "NAMECASE" || c.presets[0] == "UNDERSCORES";
    return c;
  }
  // A and B are the caller's texts, placed by position, with empty strings padding the presets to
  // the dialog's field count.
  switch (n) {
    case Cmd::AddGroupToFleet.natural: return Call(D::C1, ListModeNatural, n, {A, B, ""});
    case Cmd::BreakOffGroup.natural:
      return blind ? Call(D::C1, ListModeNatural, n, {A, B, ""}) : Call(D::C3, ListModeNatural, n, {A});
    case Cmd::BreakOffShips.natural: return Call(D::C4, ListModeNatural, n, {A, B});
    case Cmd::MapArea.natural: return Call(D::C8, ListModeNatural, n, {A, B, ""});
    case Cmd::RaceName.natural:
    case Cmd::Address.natural:
    case Cmd::CreateFleet.natural:
    case Cmd::Password.natural: return Call(D::C6, ListModeNatural, n, {A});
    case Cmd::ClaimPlanet.natural:
    case Cmd::Peace.natural:
    case Cmd::War.natural:
    case Cmd::EraseFleet.natural:
    case Cmd::EraseShipType.natural:
    case Cmd::GiveAddress.natural:
    case Cmd::Guard.natural: return Call(D::C3, ListModeNatural, n, {A});
    case Cmd::Design.natural: return Call(D::C7, ListModeNatural, n, {A, B, "", "", "", ""});
    case Cmd::GiveAllAddresses.natural:
    case Cmd::Quit.natural:
    case Cmd::ToggleReports.natural:
    case Cmd::DeletePassword.natural: return Call(D::Direct, ListModeNatural, n, {});
    case Cmd::InterceptFleet.natural:
    case Cmd::MergeFleets.natural:
    case Cmd::SendFleet.natural: return Call(D::C2, ListModeNatural, n, {A, B});
    case Cmd::InterceptGroup.natural:
    case Cmd::SendGroup.natural: return Call(D::C1, ListModeNatural, n, {A, B, ""});
    case Cmd::LoadCargo.natural:
      return blind ? Call(D::C11, ListModeNatural, n, {A, B, "", ""}) : Call(D::C1, ListModeNatural, n, {A, B, ""});
    case Cmd::RenameFleet.natural:
    case Cmd::RenameShipType.natural:
    case Cmd::RenamePlanet.natural:
    case Cmd::Scrap.natural:
    case Cmd::Unload.natural:
    case Cmd::Upgrade.natural: return Call(D::C4, ListModeNatural, n, {A, B});
    case Cmd::Message.natural: return Call(D::C5, ListModeNatural, n, {A, B});
    case Cmd::Production.natural:
      return blind ? Call(D::C2c4e, ListModeNatural, n, {A, B, "", "", "", ""})
                   : Call(D::C2, ListModeNatural, n, {A, B});
    // Route puts B in the third field and leaves the second empty, so the same two caller texts
    // fill different fields than they do for PlanetStatus below.
    case Cmd::Route.natural: return Call(D::C10, ListModeNatural, n, {A, "", B});
    case Cmd::PlanetStatus.natural: return Call(D::C10, ListModeNatural, n, {A, B, ""});
    case Cmd::SetOptions.natural: return Call(D::Options, ListModeNatural, n, {});
    case Cmd::LoadAndSend.natural: return Call(D::C3c1e, ListModeNatural, n, {A, B, "", ""});
    // Not below NaturalCommandCount; NewOrderCall lets it through by name.
    case CmdSendFromPlanet: return Call(D::SendFromPlanet, ListModeNatural, n, {A, B});
    // A dialog of None: the caller does nothing.
    default: return {};
  }
}

// ---------------------------------------------------------------- edit path

struct Words {
  // The move line; operator() returns its word n, counting from 1, and an empty word is taken
  // below to mean the word is absent.
  std::string line;
  std::string operator()(int n) const { return ExtractWord(line, n); }
};

// A natural line writes "all" where no count is given; the dialog shows that as an empty field.
std::string AllToEmpty(const std::string& s) { return s == "all" ? std::string() : s; }
// In a raw line a ";" in an optional word's place starts a comment, so the word counts as absent.
std::string SemicolonToEmpty(const std::string& s) { return s == ";" ? std::string() : s; }

// Tells raw group orders from fleet orders by their second word: "S 12 Mars" sends group 12, while
// "S Alpha Mars" sends fleet Alpha.
bool IsGroupWord(const std::string& s) { return IsIntegerText(s) || s == "MAX"; }

// A call in the numbering that ListMode asks for.
DialogCall Edit(D dialog, int listMode, CommandId id, std::vector<std::string> presets) {
  // id carries both numberings; listMode picks which one the dialog is given.
  return Call(dialog, listMode, listMode == ListModeRaw ? id.raw : id.natural, std::move(presets));
}

// An option line edited in the dialog of the option switches, numbered as
// its first switch.
int OptionSwitch(int listMode) {
  // All switches open one dialog, so an edited option line is numbered as the first switch
  // whatever its keyword.
  return listMode == ListModeRaw ? Cmd::FirstOptionSwitch.raw : Cmd::FirstOptionSwitch.natural;
}

// FORECAST also takes a turn number, so it gets the C12 dialog; every other keyword gets the
// toggle dialog.
DialogCall OptionCall(int listMode, const std::string& keyword, const std::string& turn, bool on) {
  DialogCall c;
  if (keyword == "FORECAST") {
    c = Call(D::C12, listMode, CmdOptionWithTurn, {keyword, turn});
  } else {
    c = Call(D::C1toggle, listMode, OptionSwitch(listMode), {keyword});
  }
  c.on = on;
  return c;
}

// The message text of the block that starts at Index: its lines up to the
// closing line (or the move's end line), each followed by CR LF.
std::string BlockText(const Move& m, int Index, bool natural) {
  // The last line of the move is never read, so a block without a closing line still ends there.
  std::string text;
  for (int i = Index + 1; i < m.Count() - 1; ++i) {
    const std::string& line = m.lines[static_cast<size_t>(i)];
    // A natural block ends at "End of message"; a raw block ends at the next line starting with
    // '@'.
    if (natural ? line == "End of message" : (!line.empty() && line[0] == '@')) break;
    // Natural lines lose their first three characters, and a line of three or fewer becomes an
    // empty line; raw lines are kept whole.
    text += (natural ? (line.size() > 3 ? line.substr(3) : std::string()) : line) + "\r\n";
  }
  return text;
}

// Recognises a natural line by its first word and picks its fields by fixed word positions;
// anything unrecognised returns None so that EditCall tries RawEdit next.
DialogCall NaturalEdit(const TurnData& t, const Move& m, int index, int lm, const Words& w) {
  const bool blind = Blind(t);
  const std::string w1 = w(1);
  if (w1 == "Send") {
    // The two phrasings of a group send differ in where "group" stands; only the first carries a
    // ship count, in word 2, which becomes the third preset.
    if (w(5) == "group") return Edit(D::C1, lm, Cmd::SendGroup, {w(6), w(9), w(2)});
    if (w(2) == "group") return Edit(D::C1, lm, Cmd::SendGroup, {w(3), w(6), ""});
    if (w(2) == "fleet") return Edit(D::C2, lm, Cmd::SendFleet, {w(3), w(6)});
    return {};
  }
  if (w1 == "Message") {
    const std::string& line = w.line;
    // Drops the first 11 characters and the last one: a 20-character line gives characters 11 to
    // 18; a line of 12 characters or fewer gives no recipient.
    std::string to = line.size() > 12 ? line.substr(11, line.size() - 12) : std::string();
    if (to == "all") to.clear();
    return Edit(D::C5, lm, Cmd::Message, {to, BlockText(m, index, true)});
  }
  if (w1 == "Load") {
    // "cargo" as word 3 means word 2 holds an amount, pushing the ship count one word later, from
    // 5 to 6.
    const bool amount = w(3) == "cargo";
    const std::string ships = AllToEmpty(amount ? w(6) : w(5));
    if (!blind) return Call(D::C1, ListModeNatural, Cmd::LoadCargo.natural, {w(3), w(9), ships});
    if (!amount) return Edit(D::C11, lm, Cmd::LoadCargo, {w(3), w(9), ships, ""});
    // In this phrasing every field sits one word later, and the amount from word 2 fills the
    // fourth preset.
    return Edit(D::C11, lm, Cmd::LoadCargo, {w(4), w(10), ships, w(2)});
  }
  if (w1 == "Claim") return Edit(D::C3, lm, Cmd::ClaimPlanet, {w(5)});
  if (w1 == "Declare") {
    if (w(2) == "peace") return Edit(D::C3, lm, Cmd::Peace, {w(5)});
    if (w(2) == "war") return Edit(D::C3, lm, Cmd::War, {w(5)});
    return {};
  }
  if (w1 == "Rename") return w(2) == "planet" ? Edit(D::C4, lm, Cmd::RenamePlanet, {w(3), w(5)}) : DialogCall{};
  if (w1 == "Unload") return Edit(D::C4, lm, Cmd::Unload, {w(6), AllToEmpty(w(2))});
  if (w1 == "Break") {
    // "group" with "fleet" as word 8 reads as a group leaving its fleet; "group" alone is a group
    // breaking off; a word 8 without "group" means word 3 is a ship count.
    if (w(3) == "group" && w(8) == "fleet") return Edit(D::C3, lm, Cmd::BreakOffGroup, {w(4)});
    if (w(3) == "group") return Edit(D::C1, lm, Cmd::BreakOffGroup, {w(4), w(7), ""});
    if (!w(8).empty()) return Edit(D::C1, lm, Cmd::BreakOffGroup, {w(7), w(10), w(3)});
    return Edit(D::C4, lm, Cmd::BreakOffShips, {w(7), w(3)});
  }
  if (w1 == "Change") {
    if (w(3) == "name") return Edit(D::C6, lm, Cmd::RaceName, {w(8)});
    if (w(2) == "area") return Edit(D::C8, lm, Cmd::MapArea, {w(9), w(11), w(13)});
    if (w(3) == "address") return Edit(D::C6, lm, Cmd::Address, {w(5)});
    if (w(2) == "status") return Edit(D::C10, lm, Cmd::PlanetStatus, {w(5), w(7), w(10)});
    return {};
  }
  if (w1 == "Design") return Edit(D::C7, lm, Cmd::Design, {w(5), w(7), w(9), w(11), w(13), w(15)});
  if (w1 == "Create") return Edit(D::C6, lm, Cmd::CreateFleet, {w(3)});
  if (w1 == "Erase") {
    if (w(2) == "fleet") return Edit(D::C3, lm, Cmd::EraseFleet, {w(3)});
    if (w(2) == "ship") return Edit(D::C3, lm, Cmd::EraseShipType, {w(4)});
    if (w(2) == "status") return Edit(D::C10, lm, Cmd::PlanetStatus, {w(5), "", ""});
    return {};
  }
  if (w1 == "Give") return Edit(D::C3, lm, Cmd::GiveAddress, {w(5)});
  if (w1 == "Intercept") {
    if (w(7) == "fleet") return Edit(D::C2, lm, Cmd::InterceptFleet, {w(5), w(8)});
    return Edit(D::C1, lm, Cmd::InterceptGroup, {w(5), w(11), AllToEmpty(w(7))});
  }
  if (w1 == "Upgrade") return Edit(D::C4, lm, Cmd::Upgrade, {w(6), AllToEmpty(w(2))});
  if (w1 == "Add") return Edit(D::C1, lm, Cmd::AddGroupToFleet, {w(6), w(9), AllToEmpty(w(2))});
  if (w1 == "Merge") return Edit(D::C2, lm, Cmd::MergeFleets, {w(3), w(6)});
  if (w1 == "Set") {
    if (w(2) == "option") {
      const std::string keyword = w(3);
      // The keyword is matched in upper case but preset as written.
      const std::string upper = UpperCase(keyword);
      // XCENTER and YCENTER have their own numbers and take a value in a plain text dialog rather
      // than on/off.
      if (upper == "XCENTER") return Call(D::C6, lm, CmdXCenter, {w(4)});
      if (upper == "YCENTER") return Call(D::C6, lm, CmdYCenter, {w(4)});
      if (upper == "FORECAST") {
        DialogCall c = Call(D::C12, lm, CmdOptionWithTurn, {keyword, w(7)});
        c.on = w(4) == "on";
        return c;
      }
      DialogCall c = Call(D::C1toggle, lm, OptionSwitch(lm), {keyword});
      c.on = w(4) == "on";
      return c;
    }
    if (w(2) == "production") {
      if (blind) return Edit(D::C2c4e, lm, Cmd::Production, {w(5), w(7), w(10), w(13), w(16), w(19)});
      return Edit(D::C2, lm, Cmd::Production, {w(5), w(7)});
    }
    if (w(2) == "password") return Edit(D::C6, lm, Cmd::Password, {w(4)});
    if (w(3) == "route") return Edit(D::C10, lm, Cmd::Route, {w(6), w(2), w(9)});
    return {};
  }
  if (w1 == "Quit") return ErrorCall(kCannotEdit);
  if (w1 == "Delete") {
    if (w(2) == "password") return ErrorCall(kCannotEdit);
    if (w(3) == "route") return Edit(D::C10, lm, Cmd::Route, {w(6), w(2), ""});
    return {};
  }
  if (w1 == "New") {
    // Drops the last character of word 5; an empty word stays empty.
    auto lessColon = [](std::string s) {
      if (!s.empty()) s.pop_back();
      return s;
    };
    if (w(4) == "fleet") return Edit(D::C4, lm, Cmd::RenameFleet, {lessColon(w(5)), w(6)});
    if (w(4) == "shiptype") return Edit(D::C4, lm, Cmd::RenameShipType, {lessColon(w(5)), w(6)});
    return {};
  }
  if (w1 == "Scrap") return Edit(D::C4, lm, Cmd::Scrap, {w(6), AllToEmpty(w(2))});
  if (w1 == "Toggle") return ErrorCall(kJustUse);
  if (w1 == "Adopt") return Edit(D::C3, lm, Cmd::Guard, {w(8)});
  return {};
}

// Raw lines start with a one-letter code; a longer first word returns None.
DialogCall RawEdit(const TurnData& t, const Move& m, int index, int lm, const Words& w) {
  const bool blind = Blind(t);
  const std::string w1 = w(1);
  if (w1.size() != 1) return {};
  switch (w1[0]) {
    case 'S':
      if (!IsGroupWord(w(2))) return Edit(D::C2, lm, Cmd::SendFleet, {w(2), w(3)});
      return Edit(D::C1, lm, Cmd::SendGroup, {w(2), w(3), SemicolonToEmpty(w(4))});
    case 'L':
      // Blind raw load lines hold the fields in the order 3, 2, 4, 5, so words 2 and 3 are swapped
      // in the presets.
      if (blind) return Edit(D::C11, lm, Cmd::LoadCargo, {w(3), w(2), w(4), w(5)});
      return Edit(D::C1, lm, Cmd::LoadCargo, {w(3), w(2), w(4)});
    case 'A': return Edit(D::C3, lm, Cmd::Peace, {w(2)});
    case 'N': return Edit(D::C4, lm, Cmd::RenamePlanet, {w(2), w(3)});
    case 'U': return Edit(D::C4, lm, Cmd::Unload, {w(2), w(3)});
    case '@': return Edit(D::C5, lm, Cmd::Message, {w.line.substr(1), BlockText(m, index, false)});
    case 'B':
      if (w(3) == "FLEET") return Edit(D::C3, lm, Cmd::BreakOffGroup, {w(2)});
      // Two numbers in a row are read as ships breaking off; anything else is a group.
      if (IsIntegerText(w(2)) && IsIntegerText(w(3))) return Edit(D::C4, lm, Cmd::BreakOffShips, {w(2), w(3)});
      return Edit(D::C1, lm, Cmd::BreakOffGroup, {w(2), w(3), w(4)});
    case 'C': return Edit(D::C6, lm, Cmd::RaceName, {w(2)});
    case 'D':
      // "D FLEET name" creates a fleet; any other D line designs a ship type named by word 2.
      if (UpperCase(w(2)) != "FLEET") return Edit(D::C7, lm, Cmd::Design, {w(2), w(3), w(4), w(5), w(6), w(7)});
      return Edit(D::C6, lm, Cmd::CreateFleet, {w(3)});
    case 'E':
      // E and T read the same for ship types and fleets; whether word 2 names a ship type of the
      // player's own decides which.
      if (IsOwnShipType(t, w(2))) return Edit(D::C3, lm, Cmd::EraseShipType, {w(2)});
      return Edit(D::C3, lm, Cmd::EraseFleet, {w(2)});
    case 'F':
      // F with a race name gives an address; a bare F is the report toggle.
      if (WordCount(StripComment(w.line)) > 1) return Edit(D::C3, lm, Cmd::GiveAddress, {w(2)});
      return ErrorCall(kJustUse);
    case 'I':
      if (!IsGroupWord(w(2))) return Edit(D::C2, lm, Cmd::InterceptFleet, {w(3), w(2)});
      return Edit(D::C1, lm, Cmd::InterceptGroup, {w(3), w(2), SemicolonToEmpty(w(4))});
    case 'J':
      if (!IsGroupWord(w(2))) return Edit(D::C2, lm, Cmd::MergeFleets, {w(2), w(3)});
      return Edit(D::C1, lm, Cmd::AddGroupToFleet, {w(2), w(3), w(4)});
    case 'G': return Edit(D::C4, lm, Cmd::Upgrade, {w(2), w(3)});
    case 'M': return Edit(D::C8, lm, Cmd::MapArea, {w(2), w(3), w(4)});
    case 'O': {
      const std::string upper = UpperCase(w(2));
      if (upper == "XCENTER") return Call(D::C6, lm, CmdXCenter, {w(3)});
      if (upper == "YCENTER") return Call(D::C6, lm, CmdYCenter, {w(3)});
      // "O NO keyword" switches an option off, shifting the keyword and turn one word later.
      if (upper == "NO") return OptionCall(lm, w(3), w(4), false);
      return OptionCall(lm, w(2), w(3), true);
    }
    case 'P':
      if (blind) return Edit(D::C2c4e, lm, Cmd::Production, {w(2), w(3), w(4), w(5), w(6), w(7)});
      return Edit(D::C2, lm, Cmd::Production, {w(2), w(3)});
    case 'Q': return ErrorCall(kCannotEdit);
    case 'R': return Edit(D::C10, lm, Cmd::Route, {w(2), w(3), w(4)});
    case 'T':
      if (IsOwnShipType(t, w(2))) return Edit(D::C4, lm, Cmd::RenameShipType, {w(2), w(3)});
      return Edit(D::C4, lm, Cmd::RenameFleet, {w(2), w(3)});
    case 'V': return Edit(D::C3, lm, Cmd::ClaimPlanet, {w(2)});
    case 'W': return Edit(D::C3, lm, Cmd::War, {w(2)});
    case 'X': return Edit(D::C4, lm, Cmd::Scrap, {w(2), w(3)});
    case 'Y':
      // A bare Y deletes the password; with a word it sets one.
      if (w(2).empty()) return ErrorCall(kCannotEdit);
      return Edit(D::C6, lm, Cmd::Password, {w(2)});
    case 'Z': return Edit(D::C6, lm, Cmd::Address, {w(2)});
    case 'H': return Edit(D::C3, lm, Cmd::Guard, {w(2)});
    case 'K': return Edit(D::C10, lm, Cmd::PlanetStatus, {w(2), w(3), w(4)});
    default: return {};
  }
}

}  // namespace

bool GameTakesCommand(int32_t GameType, int NaturalCmd) {
  // Only the two GalaxyNG types are filtered; every other game takes every command.
  if (GameType != GameTypeNG && GameType != GameTypeNG31) return true;
  if (NaturalCmd == Cmd::DeletePassword.natural || NaturalCmd == Cmd::SetOptions.natural) return false;
  if (NaturalCmd >= Cmd::FirstOptionSwitch.natural && NaturalCmd <= Cmd::LastOptionSwitch.natural) {
    // The options a GalaxyNG report lists under "Your Options" (the server
    // refuses others: "Option not recognized or no longer supported.").
    const std::string keyword = OptionKeyword(NaturalCmd);
    return keyword == "AUTOUNLOAD" || keyword == "PRODTABLE" || keyword == "SORTGROUPS";
  }
  return true;
}

std::vector<uint8_t> CatalogueCommands(int32_t GameType, bool Raw) {
  std::vector<uint8_t> shown;
  // Raw numbers are turned into natural ones for the check, but the raw number is what gets
  // listed.
  for (uint8_t n : CommandListOrder(Raw, GameType == GameTypeBlind))
    if (GameTakesCommand(GameType, Raw ? NaturalForRaw(n) : n)) shown.push_back(n);
  return shown;
}

DialogCall NewOrderCall(const TurnData& t, int ListMode, int Cmd, const std::string& A, const std::string& B) {
  if (ListMode != ListModeRaw) {
    // Numbers outside the natural range give None, except the send-from-planet number.
    if ((Cmd < 0 || Cmd >= NaturalCommandCount) && Cmd != CmdSendFromPlanet) return {};
    return NaturalNewOrder(t, Cmd, A, B);
  }
  if (Cmd < 0 || Cmd >= RawCommandCount) return {};
  // A raw number opens the dialog of its natural twin with nothing preset.
  DialogCall c = NaturalNewOrder(t, NaturalForRaw(Cmd), A, B);
  c.listMode = ListModeRaw;
  c.cmd = Cmd;
  // The toggle keeps its keyword preset, since without it the dialog would not know its switch; on
  // also stays as NaturalNewOrder set it.
  if (c.dialog != D::C1toggle)
    for (std::string& p : c.presets) p.clear();
  return c;
}

std::vector<std::string> DirectOrderLines(const TurnData& t, int NaturalCmd, bool natural) {
  switch (NaturalCmd) {
    case Cmd::Quit.natural: return {natural ? std::string("Quit the game") : "Q " + t.OwnRaceName};
    case Cmd::DeletePassword.natural: return {natural ? "Delete password" : "Y"};
    case Cmd::ToggleReports.natural:
      return {natural ? "Toggle between \"Full reports\" and \"standard\" reports" : "F"};
    case Cmd::GiveAllAddresses.natural: {
      std::vector<std::string> lines;
      // One line per race other than the player's own; with no other races the result is empty and
      // nothing is inserted.
      for (const raceelement& r : t.Races)
        if (r.name != t.OwnRaceName) lines.push_back((natural ? "Give address of player " : "F ") + r.name);
      return lines;
    }
    default: return {};
  }
}

DialogCall EditCall(const TurnData& t, const Move& m, int Index, int ListMode) {
  // An index outside the move gives None.
  if (Index < 0 || Index >= m.Count()) return {};
  // Any mode other than raw is treated as natural.
  const int lm = ListMode == ListModeRaw ? ListModeRaw : ListModeNatural;
  const Words w{m.lines[static_cast<size_t>(Index)]};
  DialogCall c = NaturalEdit(t, m, Index, lm, w);
  if (c.dialog == D::None) c = RawEdit(t, m, Index, lm, w);
  return c;
}

}  // namespace om
