// The move: the player's orders for the next turn as a list of lines (header,
// orders and message blocks, end line), all in one display form, with the
// selected line and the two flags that say where the next order goes. The
// editor window shows it; everything it does to the lines happens here.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "LineText.h"
#include "TurnData.h"

namespace om {

class Move;

// Work that other parts of the editor attach: arrival-time comments. The
// defaults do nothing.
class MoveHooks {
 public:
  virtual ~MoveHooks() = default;
  virtual void RecalcETAs(Move& move, int fromIndex) {
    (void)move;
    (void)fromIndex;
  }
};

// Texts of the three header edits.
struct MoveHeader {
  std::string game;
  std::string race;
  std::string password;
};

struct ConvertResult {
  bool ok = true;
  std::string badLine;  // the line that could not be translated
  int index = -1;       // and its place in the move
};

struct LoadResult {
  enum Kind { Ok, NoGalaxyMove, Unrecognized, TextAfterEndMark };
  Kind kind = Ok;
  std::string badLine;
  MoveHeader header;  // the edits' new texts (Ok only)
  // No line of the text ended the orders (the server accepts that); the last
  // line read, which may have been cut short, as it stood ("" for none).
  bool endMissing = false;
  std::string lastLine;
};

struct AddResult {
  bool added = false;  // a line or block went into the move
  std::string error;   // why an order was refused (shown to the player)
};

// A superseding rule: earlier lines starting with prefix whose word wordA
// equals valueA (and word wordB equals valueB) are removed. wordA 0: every
// line with the prefix; wordB 0: only wordA is compared.
struct Supersede {
  std::string prefix;
  int wordA = 0;
  std::string valueA;
  int wordB = 0;
  std::string valueB;
};

class Move {
 public:
  std::vector<std::string> lines;
  bool natural = true;      // display form: natural text, else raw text
  int selected = -1;        // selected line, -1 for none
  bool insertAbove = false;
  bool insertBelow = false;
  bool autoRecalcETAs = true;
  MoveHooks* hooks = nullptr;
  // The header's words after the password, as a loaded file held them (a
  // turn number, "FinalOrders"); written after the password while there is one.
  std::string headerMore;
  // A loaded text that ended without "#END": its last line in raw form, which
  // may have been cut short ("" otherwise).
  std::string cutLine;

  int Count() const { return static_cast<int>(lines.size()); }

  // Header built from the edits as they stand, then the end line.
  void NewMove(const MoveHeader& edits);
  // Line 0 from the edits, game and race trimmed with blanks as "_".
  void UpdateHeaderLine(const MoveHeader& edits);
  static std::string HeaderLine(const MoveHeader& h, bool natural, const std::string& more = {});

  // Turns every line into the other form. The move changes only when every
  // line was recognised; otherwise it stays as it was.
  ConvertResult ConvertMove(const TurnData& t, bool NaturalMessages);
  // The move's lines in raw form (the move is not changed).
  ConvertResult RawLines(const TurnData& t, std::vector<std::string>& out) const;
  // The same written into one text (out is empty before).
  ConvertResult RawLines(const TurnData& t, LineText& out) const;
  // The order file's bytes: raw lines, each ended by CR LF.
  ConvertResult FileText(const TurnData& t, std::string& out) const;

  // Reads a move from the lines of a file or of the clipboard text; on
  // success replaces this move (display form kept, nothing selected). On
  // failure the move is left as it was.
  LoadResult Load(const TurnData& t, const std::vector<std::string>& source);

  // Message blocks: the first and last line of the block that holds line i,
  // or -1 when i is no message line. An unterminated block runs to the line
  // before the end line.
  int BlockStart(int i) const;
  int BlockEnd(int i) const;
  bool InMessage(int i) const { return BlockStart(i) >= 0; }
  bool StartsBlock(int i) const { return i > 0 && BlockStart(i) == i; }
  // Last line of the block that starts at i, or i itself for an order line.
  int LastLineOf(int i) const;

  // What the list shows for line i: the header's password masked.
  std::string DisplayLine(int i) const;

  // Window handlers. Select applies the selection rules (header and end line
  // select nothing; a line inside a block selects the block's first line).
  void Select(int index);
  bool DeleteSelected();   // false: nothing (or the header) selected
  bool MoveSelectedUp();   // false: nothing selected
  bool MoveSelectedDown();

  // Adding orders. Cmd in the numbering of ListMode; P are the dialog's texts.
  AddResult AddCommand(const TurnData& t, int ListMode, int Cmd, std::array<std::string, 6> P);
  void RemoveSuperseded(const Supersede& rule);
  void InsertMoveLine(const std::string& Line);
  AddResult AddMessage(const std::string& Recipients, const std::string& Text);
  // Lines for each option that differs between NewOptions and the report's.
  void AddOptionChanges(const TurnData& t, const optiontype& NewOptions);
  // The last line that comes before a new order.
  int CurrentMoveIndex() const;

 private:
  void Recalc(int from);
  void EraseLine(int i);
  void InsertLine(int i, std::string line);
  // The lines in the other form (the work of ConvertMove); the move is not
  // changed. Out is a place the lines go, one after another.
  template <typename Out>
  ConvertResult OtherForm(const TurnData& t, bool NaturalMessages, Out& out) const;
  int protected_ = -1;  // the line being edited, exempt from superseding
};

// Whether a line of either form can open or close a message block.
bool OpensMessage(std::string_view Line, bool Natural);
bool ClosesMessage(std::string_view Line, bool Natural);
// The last line of the message block that line Start opens among Count lines
// of that form (LineAt(k) is line k), or Start itself for an order line. A
// block left open runs to the line before the end line.
template <typename LineAt>
int LastLineOfBlock(int Start, int Count, bool Natural, const LineAt& lineAt) {
  const int last = Count - 1;
  if (Start < 1 || Start >= last || !OpensMessage(lineAt(Start), Natural)) return Start;
  for (int k = Start + 1; k < last; ++k)
    if (ClosesMessage(lineAt(k), Natural)) return k;
  return last - 1;
}
// Calls Block(start, end) for each message block among Count lines of that
// form, in order, until it returns false. A head left standing alone on the
// line before the end line is a block of its own line.
template <typename LineAt, typename Fn>
void ForEachMessageBlock(int Count, bool Natural, const LineAt& lineAt, const Fn& Block) {
  for (int k = 1; k < Count - 1;) {
    if (!OpensMessage(lineAt(k), Natural)) {
      ++k;
      continue;
    }
    const int end = LastLineOfBlock(k, Count, Natural, lineAt);
    if (!Block(k, end)) return;
    k = end + 1;
  }
}

// StripParenthesis(" 7 (3 Scout at Mars)") is " 7": the text up to the blank
// before its last "(".
std::string StripParenthesis(const std::string& S);

// "" when Text may go into a message block, else why not.
std::string CheckMessageText(const std::string& Text);

// Why AddCommand would refuse the order of these dialog texts ("" when it
// would not): a line at which the server would stop reading the orders, or
// a new name longer than the GalaxyNG server takes.
std::string OrderRefusal(const TurnData& t, int ListMode, int Cmd, std::array<std::string, 6> P);
// Text split into its lines (at CR LF, CR or LF); a last empty piece gives no line.
std::vector<std::string> SplitMessageText(const std::string& Text);

// Lines of a text written by any program: LF, CR LF and CR end a line alike.
std::vector<std::string> TextLines(const std::string& text);
// Lines of an order file and of clipboard text (the same rules).
std::vector<std::string> FileLines(const std::string& bytes);
std::vector<std::string> ClipboardLines(const std::string& text);

}  // namespace om
