#include "CommandDispatch.h"

#include "OrderLanguage.h"
#include "TextRoutines.h"

namespace om {

namespace {

using D = CommandDialog;

constexpr const char* kCannotEdit = "You can't edit this command!";
constexpr const char* kJustUse = "You can't edit this command, just use or delete it!";

bool Blind(const TurnData& t) { return t.GameType == GameTypeBlind; }

// The keyword of an option switch: word 3 of its natural name.
std::string OptionKeyword(int natural) { return ExtractWord(NaturalCommandNames[static_cast<size_t>(natural)], 3); }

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
  switch (n) {
    case 0: return Call(D::C1, 1, n, {A, B, ""});
    case 1: return blind ? Call(D::C1, 1, n, {A, B, ""}) : Call(D::C3, 1, n, {A});
    case 2: return Call(D::C4, 1, n, {A, B});
    case 3: return Call(D::C8, 1, n, {A, B, ""});
    case 4:
    case 5:
    case 7:
    case 36: return Call(D::C6, 1, n, {A});
    case 6:
    case 8:
    case 9:
    case 11:
    case 12:
    case 14:
    case 40: return Call(D::C3, 1, n, {A});
    case 10: return Call(D::C7, 1, n, {A, B, "", "", "", ""});
    case 13:
    case 21:
    case 39:
    case 44: return Call(D::Direct, 1, n, {});
    case 15:
    case 18:
    case 25: return Call(D::C2, 1, n, {A, B});
    case 16:
    case 26: return Call(D::C1, 1, n, {A, B, ""});
    case 17: return blind ? Call(D::C11, 1, n, {A, B, "", ""}) : Call(D::C1, 1, n, {A, B, ""});
    case 19:
    case 20:
    case 22:
    case 23:
    case 37:
    case 38: return Call(D::C4, 1, n, {A, B});
    case 24: return Call(D::C5, 1, n, {A, B});
    case 27:
    case 28:
    case 29:
    case 30:
    case 31:
    case 32:
    case 33: {
      DialogCall c = Call(D::C1toggle, 1, n, {OptionKeyword(n)});
      c.on = c.presets[0] == "NAMECASE";
      return c;
    }
    case 34: return blind ? Call(D::C2c4e, 1, n, {A, B, "", "", "", ""}) : Call(D::C2, 1, n, {A, B});
    case 35: return Call(D::C10, 1, n, {A, "", B});
    case 41: return Call(D::C10, 1, n, {A, B, ""});
    case 42: return Call(D::Options, 1, n, {});
    case 43: return Call(D::C3c1e, 1, n, {A, B, "", ""});
    case CmdSendFromPlanet: return Call(D::SendFromPlanet, 1, n, {A, B});
    default: return {};
  }
}

// ---------------------------------------------------------------- edit path

struct Words {
  std::string line;
  std::string operator()(int n) const { return ExtractWord(line, n); }
};

std::string AllToEmpty(const std::string& s) { return s == "all" ? std::string() : s; }
std::string SemicolonToEmpty(const std::string& s) { return s == ";" ? std::string() : s; }

bool IsGroupWord(const std::string& s) { return IsIntegerText(s) || s == "MAX"; }

// A call in the numbering that ListMode asks for.
DialogCall Edit(D dialog, int listMode, int natural, int raw, std::vector<std::string> presets) {
  return Call(dialog, listMode, listMode == 2 ? raw : natural, std::move(presets));
}

DialogCall OptionCall(int listMode, const std::string& keyword, const std::string& turn, bool on) {
  DialogCall c;
  if (keyword == "FORECAST") {
    c = Call(D::C12, listMode, CmdOptionWithTurn, {keyword, turn});
  } else {
    c = Call(D::C1toggle, listMode, listMode == 2 ? 18 : 27, {keyword});
  }
  c.on = on;
  return c;
}

// The message text of the block that starts at Index: its lines up to the
// closing line (or the move's end line), each followed by CR LF.
std::string BlockText(const Move& m, int Index, bool natural) {
  std::string text;
  for (int i = Index + 1; i < m.Count() - 1; ++i) {
    const std::string& line = m.lines[static_cast<size_t>(i)];
    if (natural ? line == "End of message" : (!line.empty() && line[0] == '@')) break;
    text += (natural ? (line.size() > 3 ? line.substr(3) : std::string()) : line) + "\r\n";
  }
  return text;
}

DialogCall NaturalEdit(const TurnData& t, const Move& m, int index, int lm, const Words& w) {
  const bool blind = Blind(t);
  const std::string w1 = w(1);
  if (w1 == "Send") {
    if (w(5) == "group") return Edit(D::C1, lm, 26, 29, {w(6), w(9), w(2)});
    if (w(2) == "group") return Edit(D::C1, lm, 26, 29, {w(3), w(6), ""});
    if (w(2) == "fleet") return Edit(D::C2, lm, 25, 28, {w(3), w(6)});
    return {};
  }
  if (w1 == "Message") {
    const std::string& line = w.line;
    std::string to = line.size() > 12 ? line.substr(11, line.size() - 12) : std::string();
    if (to == "all") to.clear();
    return Edit(D::C5, lm, 24, 0, {to, BlockText(m, index, true)});
  }
  if (w1 == "Load") {
    const bool amount = w(3) == "cargo";
    const std::string ships = AllToEmpty(amount ? w(6) : w(5));
    if (!blind) return Call(D::C1, 1, 17, {w(3), w(9), ships});
    if (!amount) return Edit(D::C11, lm, 17, 15, {w(3), w(9), ships, ""});
    return Edit(D::C11, lm, 17, 15, {w(4), w(10), ships, w(2)});
  }
  if (w1 == "Claim") return Edit(D::C3, lm, 6, 33, {w(5)});
  if (w1 == "Declare") {
    if (w(2) == "peace") return Edit(D::C3, lm, 8, 1, {w(5)});
    if (w(2) == "war") return Edit(D::C3, lm, 9, 34, {w(5)});
    return {};
  }
  if (w1 == "Rename") return w(2) == "planet" ? Edit(D::C4, lm, 22, 17, {w(3), w(5)}) : DialogCall{};
  if (w1 == "Unload") return Edit(D::C4, lm, 37, 32, {w(6), AllToEmpty(w(2))});
  if (w1 == "Break") {
    if (w(3) == "group" && w(8) == "fleet") return Edit(D::C3, lm, 1, 2, {w(4)});
    if (w(3) == "group") return Edit(D::C1, lm, 1, 2, {w(4), w(7), ""});
    if (!w(8).empty()) return Edit(D::C1, lm, 1, 2, {w(7), w(10), w(3)});
    return Edit(D::C4, lm, 2, 3, {w(7), w(3)});
  }
  if (w1 == "Change") {
    if (w(3) == "name") return Edit(D::C6, lm, 4, 4, {w(8)});
    if (w(2) == "area") return Edit(D::C8, lm, 3, 16, {w(9), w(11), w(13)});
    if (w(3) == "address") return Edit(D::C6, lm, 5, 38, {w(5)});
    if (w(2) == "status") return Edit(D::C10, lm, 41, 41, {w(5), w(7), w(10)});
    return {};
  }
  if (w1 == "Design") return Edit(D::C7, lm, 10, 6, {w(5), w(7), w(9), w(11), w(13), w(15)});
  if (w1 == "Create") return Edit(D::C6, lm, 7, 5, {w(3)});
  if (w1 == "Erase") {
    if (w(2) == "fleet") return Edit(D::C3, lm, 11, 7, {w(3)});
    if (w(2) == "ship") return Edit(D::C3, lm, 12, 8, {w(4)});
    if (w(2) == "status") return Edit(D::C10, lm, 41, 41, {w(5), "", ""});
    return {};
  }
  if (w1 == "Give") return Edit(D::C3, lm, 14, 9, {w(5)});
  if (w1 == "Intercept") {
    if (w(7) == "fleet") return Edit(D::C2, lm, 15, 11, {w(5), w(8)});
    return Edit(D::C1, lm, 16, 12, {w(5), w(11), AllToEmpty(w(7))});
  }
  if (w1 == "Upgrade") return Edit(D::C4, lm, 38, 10, {w(6), AllToEmpty(w(2))});
  if (w1 == "Add") return Edit(D::C1, lm, 0, 13, {w(6), w(9), AllToEmpty(w(2))});
  if (w1 == "Merge") return Edit(D::C2, lm, 18, 14, {w(3), w(6)});
  if (w1 == "Set") {
    if (w(2) == "option") {
      const std::string keyword = w(3);
      const std::string upper = UpperCase(keyword);
      if (upper == "XCENTER") return Call(D::C6, lm, CmdXCenter, {w(4)});
      if (upper == "YCENTER") return Call(D::C6, lm, CmdYCenter, {w(4)});
      if (upper == "FORECAST") {
        DialogCall c = Call(D::C12, lm, CmdOptionWithTurn, {keyword, w(7)});
        c.on = w(4) == "on";
        return c;
      }
      DialogCall c = Call(D::C1toggle, lm, lm == 2 ? 18 : 27, {keyword});
      c.on = w(4) == "on";
      return c;
    }
    if (w(2) == "production") {
      if (blind) return Edit(D::C2c4e, lm, 34, 25, {w(5), w(7), w(10), w(13), w(16), w(19)});
      return Edit(D::C2, lm, 34, 25, {w(5), w(7)});
    }
    if (w(2) == "password") return Edit(D::C6, lm, 36, 37, {w(4)});
    if (w(3) == "route") return Edit(D::C10, lm, 35, 27, {w(6), w(2), w(9)});
    return {};
  }
  if (w1 == "Quit") return ErrorCall(kCannotEdit);
  if (w1 == "Delete") {
    if (w(2) == "password") return ErrorCall(kCannotEdit);
    if (w(3) == "route") return Edit(D::C10, lm, 35, 27, {w(6), w(2), ""});
    return {};
  }
  if (w1 == "New") {
    auto lessColon = [](std::string s) {
      if (!s.empty()) s.pop_back();
      return s;
    };
    if (w(4) == "fleet") return Edit(D::C4, lm, 19, 30, {lessColon(w(5)), w(6)});
    if (w(4) == "shiptype") return Edit(D::C4, lm, 20, 31, {lessColon(w(5)), w(6)});
    return {};
  }
  if (w1 == "Scrap") return Edit(D::C4, lm, 23, 35, {w(6), AllToEmpty(w(2))});
  if (w1 == "Toggle") return ErrorCall(kJustUse);
  if (w1 == "Adopt") return Edit(D::C3, lm, 40, 40, {w(8)});
  return {};
}

DialogCall RawEdit(const TurnData& t, const Move& m, int index, int lm, const Words& w) {
  const bool blind = Blind(t);
  const std::string w1 = w(1);
  if (w1.size() != 1) return {};
  switch (w1[0]) {
    case 'S':
      if (!IsGroupWord(w(2))) return Edit(D::C2, lm, 25, 28, {w(2), w(3)});
      return Edit(D::C1, lm, 26, 29, {w(2), w(3), SemicolonToEmpty(w(4))});
    case 'L':
      if (blind) return Edit(D::C11, lm, 17, 15, {w(3), w(2), w(4), w(5)});
      return Edit(D::C1, lm, 17, 15, {w(3), w(2), w(4)});
    case 'A': return Edit(D::C3, lm, 8, 1, {w(2)});
    case 'N': return Edit(D::C4, lm, 22, 17, {w(2), w(3)});
    case 'U': return Edit(D::C4, lm, 37, 32, {w(2), w(3)});
    case '@': return Edit(D::C5, lm, 24, 0, {w.line.substr(1), BlockText(m, index, false)});
    case 'B':
      if (w(3) == "FLEET") return Edit(D::C3, lm, 1, 2, {w(2)});
      if (IsIntegerText(w(2)) && IsIntegerText(w(3))) return Edit(D::C4, lm, 2, 3, {w(2), w(3)});
      return Edit(D::C1, lm, 1, 2, {w(2), w(3), w(4)});
    case 'C': return Edit(D::C6, lm, 4, 4, {w(2)});
    case 'D':
      if (UpperCase(w(2)) != "FLEET") return Edit(D::C7, lm, 10, 6, {w(2), w(3), w(4), w(5), w(6), w(7)});
      return Edit(D::C6, lm, 7, 5, {w(3)});
    case 'E':
      if (IsOwnShipType(t, w(2))) return Edit(D::C3, lm, 12, 8, {w(2)});
      return Edit(D::C3, lm, 11, 7, {w(2)});
    case 'F':
      if (WordCount(StripComment(w.line)) > 1) return Edit(D::C3, lm, 14, 9, {w(2)});
      return ErrorCall(kJustUse);
    case 'I':
      if (!IsGroupWord(w(2))) return Edit(D::C2, lm, 15, 11, {w(3), w(2)});
      return Edit(D::C1, lm, 16, 12, {w(3), w(2), SemicolonToEmpty(w(4))});
    case 'J':
      if (!IsGroupWord(w(2))) return Edit(D::C2, lm, 18, 14, {w(2), w(3)});
      return Edit(D::C1, lm, 0, 13, {w(2), w(3), w(4)});
    case 'G': return Edit(D::C4, lm, 38, 10, {w(2), w(3)});
    case 'M': return Edit(D::C8, lm, 3, 16, {w(2), w(3), w(4)});
    case 'O': {
      const std::string upper = UpperCase(w(2));
      if (upper == "XCENTER") return Call(D::C6, lm, CmdXCenter, {w(3)});
      if (upper == "YCENTER") return Call(D::C6, lm, CmdYCenter, {w(3)});
      if (upper == "NO") return OptionCall(lm, w(3), w(4), false);
      return OptionCall(lm, w(2), w(3), true);
    }
    case 'P':
      if (blind) return Edit(D::C2c4e, lm, 34, 25, {w(2), w(3), w(4), w(5), w(6), w(7)});
      return Edit(D::C2, lm, 34, 25, {w(2), w(3)});
    case 'Q': return ErrorCall(kCannotEdit);
    case 'R': return Edit(D::C10, lm, 35, 27, {w(2), w(3), w(4)});
    case 'T':
      if (IsOwnShipType(t, w(2))) return Edit(D::C4, lm, 20, 31, {w(2), w(3)});
      return Edit(D::C4, lm, 19, 30, {w(2), w(3)});
    case 'V': return Edit(D::C3, lm, 6, 33, {w(2)});
    case 'W': return Edit(D::C3, lm, 9, 34, {w(2)});
    case 'X': return Edit(D::C4, lm, 23, 35, {w(2), w(3)});
    case 'Y':
      if (w(2).empty()) return ErrorCall(kCannotEdit);
      return Edit(D::C6, lm, 36, 37, {w(2)});
    case 'Z': return Edit(D::C6, lm, 5, 38, {w(2)});
    case 'H': return Edit(D::C3, lm, 40, 40, {w(2)});
    case 'K': return Edit(D::C10, lm, 41, 41, {w(2), w(3), w(4)});
    default: return {};
  }
}

}  // namespace

DialogCall NewOrderCall(const TurnData& t, int ListMode, int Cmd, const std::string& A, const std::string& B) {
  if (ListMode != 2) {
    if ((Cmd < 0 || Cmd >= NaturalCommandCount) && Cmd != CmdSendFromPlanet) return {};
    return NaturalNewOrder(t, Cmd, A, B);
  }
  if (Cmd < 0 || Cmd >= RawCommandCount) return {};
  // A raw number opens the dialog of its natural twin with nothing preset.
  DialogCall c = NaturalNewOrder(t, NaturalForRaw(Cmd), A, B);
  c.listMode = 2;
  c.cmd = Cmd;
  if (c.dialog != D::C1toggle)
    for (std::string& p : c.presets) p.clear();
  return c;
}

std::vector<std::string> DirectOrderLines(const TurnData& t, int NaturalCmd, bool natural) {
  switch (NaturalCmd) {
    case 21: return {natural ? std::string("Quit the game") : "Q " + t.OwnRaceName};
    case 44: return {natural ? "Delete password" : "Y"};
    case 39: return {natural ? "Toggle between \"Full reports\" and \"standard\" reports" : "F"};
    case 13: {
      std::vector<std::string> lines;
      for (const raceelement& r : t.Races)
        if (r.name != t.OwnRaceName) lines.push_back((natural ? "Give address of player " : "F ") + r.name);
      return lines;
    }
    default: return {};
  }
}

DialogCall EditCall(const TurnData& t, const Move& m, int Index, int ListMode) {
  if (Index < 0 || Index >= m.Count()) return {};
  const int lm = ListMode == 2 ? 2 : 1;
  const Words w{m.lines[static_cast<size_t>(Index)]};
  DialogCall c = NaturalEdit(t, m, Index, lm, w);
  if (c.dialog == D::None) c = RawEdit(t, m, Index, lm, w);
  return c;
}

}  // namespace om
