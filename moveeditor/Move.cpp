#include "Move.h"

#include <algorithm>

#include "CommandDialogChecks.h"
#include "Numbers.h"
#include "OrderBuilder.h"
#include "OrderLanguage.h"
#include "TextRoutines.h"

namespace om {

namespace {

const char* const CrLf = "\r\n";

bool IsEndLine(const std::string& line) { return line == "#END" || line == "#end" || line == "#End"; }

// ExtractWord(line, 1), in place.
std::string_view FirstWord(std::string_view line) {
  size_t start = 0;
  while (start < line.size() && IsBlank(line[start])) ++start;
  size_t end = start;
  while (end < line.size() && !IsBlank(line[end])) ++end;
  return line.substr(start, end - start);
}

// First line of a natural message block. A race that is itself named "all"
// gets a blank before the colon, so that its message never reads as one to
// every race.
std::string NaturalMessageHead(const std::string& recipients) {
  if (recipients.empty()) return "Message to all:";
  if (recipients == "all") return "Message to all :";
  return "Message to " + recipients + ":";
}

// What follows the password in the header line: the words a file held
// after it, which are written only while there is a password (the server
// would read the first of them as one).
std::string HeaderTail(const std::string& more, bool natural) {
  if (more.empty()) return {};
  return (natural ? ", then: " : " ") + more;
}

}  // namespace

// ---------------------------------------------------------------- header

std::string Move::HeaderLine(const MoveHeader& h, bool natural, const std::string& more) {
  if (natural) {
    std::string line = "#Galaxy game: " + h.game + ", racename: " + h.race;
    if (!h.password.empty()) line += ", password: " + h.password + HeaderTail(more, true);
    return line;
  }
  std::string line = "#GALAXY " + h.game + " " + h.race;
  if (!h.password.empty()) line += " " + h.password + HeaderTail(more, false);
  return line;
}

void Move::NewMove(const MoveHeader& edits) {
  lines.clear();
  selected = -1;
  headerMore.clear();
  cutLine.clear();
  lines.push_back(HeaderLine(edits, natural));
  lines.push_back(natural ? "#End" : "#END");
}

void Move::UpdateHeaderLine(const MoveHeader& edits) {
  if (lines.empty()) return;
  MoveHeader h{SpacesToUnderscores(Trim(edits.game)), SpacesToUnderscores(Trim(edits.race)), edits.password};
  lines[0] = HeaderLine(h, natural, headerMore);
}

std::string Move::DisplayLine(int i) const {
  if (i < 0 || i >= Count()) return {};
  const std::string& line = lines[static_cast<size_t>(i)];
  if (i != 0) return line;
  size_t from = std::string::npos;
  const std::string marker = ", password: ";
  if (natural) {
    size_t at = line.find(marker);
    if (at != std::string::npos) from = at + marker.size();
  } else {
    // "#GALAXY game race password": everything after the third word.
    size_t pos = 0;
    for (int word = 0; word < 3; ++word) {
      while (pos < line.size() && IsServerBlank(line[pos])) ++pos;
      while (pos < line.size() && !IsServerBlank(line[pos])) ++pos;
    }
    while (pos < line.size() && IsServerBlank(line[pos])) ++pos;
    if (pos < line.size()) from = pos;
  }
  if (from == std::string::npos) return line;
  // The words after the password stay readable.
  size_t to = line.size();
  const std::string tail = HeaderTail(headerMore, natural);
  if (!tail.empty() && line.size() >= from + tail.size() && line.compare(to - tail.size(), tail.size(), tail) == 0)
    to -= tail.size();
  std::string shown = line;
  for (size_t k = from; k < to; ++k)
    if (!IsBlank(shown[k])) shown[k] = '*';
  return shown;
}

// ---------------------------------------------------------------- message blocks

bool OpensMessage(std::string_view Line, bool Natural) {
  if (Line.empty()) return false;
  return Natural ? (Line[0] == 'M' && FirstWord(Line) == "Message") : Line[0] == '@';
}

bool ClosesMessage(std::string_view Line, bool Natural) {
  if (Line.empty()) return false;
  return Natural ? (!IsBlank(Line[0]) && FirstWord(Line) == "End") : Line[0] == '@';
}

int Move::BlockStart(int i) const {
  int found = -1;
  if (i < 1 || i >= Count() - 1) return found;
  ForEachMessageBlock(Count(), natural, [&](int k) -> const std::string& { return lines[static_cast<size_t>(k)]; },
                      [&](int start, int end) {
                        if (i < start) return false;
                        if (i <= end) found = start;
                        return i > end;
                      });
  return found;
}

int Move::LastLineOf(int start) const {
  return LastLineOfBlock(start, Count(), natural, [&](int k) -> const std::string& { return lines[static_cast<size_t>(k)]; });
}

int Move::BlockEnd(int i) const {
  const int start = BlockStart(i);
  return start < 0 ? -1 : LastLineOf(start);
}

std::vector<std::string> SplitMessageText(const std::string& Text) {
  std::vector<std::string> pieces;
  std::string piece;
  for (size_t i = 0; i < Text.size(); ++i) {
    char c = Text[i];
    if (c == '\r' || c == '\n') {
      pieces.push_back(piece);
      piece.clear();
      if (c == '\r' && i + 1 < Text.size() && Text[i + 1] == '\n') ++i;
    } else {
      piece.push_back(c);
    }
  }
  if (!piece.empty()) pieces.push_back(piece);
  return pieces;
}

namespace {

constexpr const char* kEndsOrders =
    "The game server stops reading your orders at a line whose first \"#\" begins \"#END\" or \"#GALAXY\"";

// The first line of a message block to these recipients, raw form.
std::string RawMessageHead(const std::string& recipients) { return recipients.empty() ? "@" : "@ " + recipients; }

// "" when the block to Recipients with Text may go into the move.
std::string CheckMessage(const std::string& Recipients, const std::string& Text) {
  const std::string head = RawMessageHead(Trim(Recipients));
  if (EndsOrders(head)) return std::string(kEndsOrders) + ": these recipients would end them early.\r\n" + head;
  return CheckMessageText(Text);
}

}  // namespace

std::string CheckMessageText(const std::string& Text) {
  for (const std::string& piece : SplitMessageText(Text)) {
    if (!piece.empty() && piece[0] == '@')
      return "A message line must not begin with \"@\": that line would end the message.\r\n" + piece;
    if (EndsOrders(piece)) return std::string(kEndsOrders) + ": this message line would end them early.\r\n" + piece;
  }
  return {};
}

// ---------------------------------------------------------------- conversion

namespace {

// Where OtherForm's lines go: a list of lines...
struct IntoStrings {
  std::vector<std::string>& lines;
  void Start(const std::vector<std::string>& from) {
    lines.clear();
    lines.reserve(from.size() + 4);
  }
  void Add(std::string line) { lines.push_back(std::move(line)); }
  // False, for a line nothing translates.
  bool AddTranslated(const TurnData& t, std::string_view line) {
    std::string& translated = lines.emplace_back();
    TranslateLine(t, line, translated);
    return !translated.empty();
  }
};

// ... or one text.
struct IntoText {
  LineText& text;
  void Start(const std::vector<std::string>& from) {
    size_t size = 0;
    for (const std::string& line : from) size += line.size();
    text.Reserve(size, from.size() + 4);  // a raw line is mostly shorter than its sentence
  }
  void Add(std::string_view line) { text.AddLine(line); }
  bool AddTranslated(const TurnData& t, std::string_view line) { return TranslateLine(t, line, text); }
};

}  // namespace

ConvertResult Move::RawLines(const TurnData& t, std::vector<std::string>& out) const {
  if (!natural) {
    out = lines;
    return {};
  }
  std::vector<std::string> raw;
  IntoStrings into{raw};
  ConvertResult r = OtherForm(t, true, into);
  if (r.ok) out = std::move(raw);
  return r;
}

ConvertResult Move::RawLines(const TurnData& t, LineText& out) const {
  if (!natural) {
    out = LineText(lines);
    return {};
  }
  IntoText into{out};
  return OtherForm(t, true, into);
}

ConvertResult Move::FileText(const TurnData& t, std::string& out) const {
  std::vector<std::string> raw;
  ConvertResult r = RawLines(t, raw);
  if (!r.ok) return r;
  out.clear();
  for (const std::string& line : raw) {
    out += line;
    out += CrLf;
  }
  return r;
}

ConvertResult Move::ConvertMove(const TurnData& t, bool NaturalMessages) {
  std::vector<std::string> converted;
  IntoStrings into{converted};
  ConvertResult r = OtherForm(t, NaturalMessages, into);
  if (!r.ok) return r;
  lines = std::move(converted);
  natural = !natural;
  if (selected >= Count()) selected = -1;
  return r;
}

template <typename Out>
ConvertResult Move::OtherForm(const TurnData& t, bool NaturalMessages, Out& out) const {
  out.Start(lines);
  const int count = Count();
  // A block never swallows the move's end line.
  const int limit = (count > 0 && IsEndLine(lines.back())) ? count - 1 : count;
  int i = 0;
  while (i < count) {
    const std::string& line = lines[static_cast<size_t>(i)];
    if (i < limit && !line.empty() && line[0] == '@') {
      // Raw block: "@" alone to all, "@ names" (or "@names") to those races.
      out.Add(NaturalMessageHead(Trim(line.substr(1))));
      ++i;
      while (i < limit) {
        const std::string& text = lines[static_cast<size_t>(i)];
        if (!text.empty() && text[0] == '@') break;
        out.Add("   " + text);
        ++i;
      }
      out.Add("End of message");
      if (i < limit) ++i;  // the closing "@"
      continue;
    }
    if (NaturalMessages && i < limit && line.starts_with('M') && FirstWord(line) == "Message") {
      std::string recipients;
      if (ExtractWord(line, 3) != "all:" && line.size() > 12) recipients = line.substr(11, line.size() - 12);
      recipients = Trim(recipients);
      out.Add(recipients.empty() ? "@" : "@ " + recipients);
      ++i;
      while (i < limit && lines[static_cast<size_t>(i)] != "End of message") {
        const std::string& text = lines[static_cast<size_t>(i)];
        out.Add(text.size() > 3 ? text.substr(3) : std::string());
        ++i;
      }
      out.Add("@");
      if (i < limit) ++i;  // "End of message"
      continue;
    }
    // The header's direction is known: a game named "game:" stays a name.
    // Each line is translated where it is kept.
    bool translated = false;
    if (i == 0 && EqualIgnoringCase(FirstWord(line), "#GALAXY")) {
      std::string header = TranslateHeader(line, !natural);
      translated = !header.empty();
      out.Add(std::move(header));
    } else {
      translated = out.AddTranslated(t, line);
    }
    if (!translated) return ConvertResult{false, line, i};
    ++i;
  }
  return {};
}

// ---------------------------------------------------------------- loading

std::vector<std::string> TextLines(const std::string& text) {
  std::vector<std::string> out;
  std::string line;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r' || c == '\n') {
      out.push_back(line);
      line.clear();
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      line.push_back(c);
    }
  }
  if (!line.empty()) out.push_back(line);
  return out;
}

std::vector<std::string> FileLines(const std::string& bytes) { return TextLines(bytes); }
std::vector<std::string> ClipboardLines(const std::string& text) { return TextLines(text); }

namespace {

std::string WithoutLeadingBlanks(const std::string& line) {
  size_t k = 0;
  while (k < line.size() && IsBlank(line[k])) ++k;
  return line.substr(k);
}

bool IsHeader(const std::string& line) {
  const std::vector<std::string> words = HeaderWords(line);
  return !words.empty() && UpperCase(words[0]) == "#GALAXY";
}

// The header's words as the server reads them: game, race, password, and
// whatever follows.
void ReadHeader(const std::string& line, MoveHeader& header, std::string& more) {
  const std::vector<std::string> words = HeaderWords(line);
  auto word = [&](size_t k) { return k < words.size() ? words[k] : std::string(); };
  header = MoveHeader{word(1), word(2), word(3)};
  more.clear();
  for (size_t k = 4; k < words.size(); ++k) more += (k > 4 ? " " : "") + words[k];
}

// A word that an order line of the editor holds as the server reads it.
bool PlainWord(const std::string& w) {
  return !w.empty() && std::none_of(w.begin(), w.end(), [](char c) { return IsBlank(c) || c == ',' || c == '"'; });
}

// An order line of a file in the editor's own form: the command letter in
// upper case, then the line's words as the server reads them (a quoted name
// with its blanks as "_"), one blank apart; the comment dropped (*SEND 12,Mars
// ; note* is *S 12 Mars*). Empty for a line without words. False when the
// editor's lines cannot hold the words as the server reads them.
bool OrderOfFileLine(const std::string& line, std::string& order) {
  order.clear();
  const ServerLine read = ReadAsServer(line);
  if (read.words.empty()) return true;
  if (!read.sure) return false;
  order.push_back(UpperCaseLetter(read.words[0][0]));
  for (size_t k = 1; k < read.words.size(); ++k) {
    // The player's real name ("= {John, Smith}") goes along as it stands.
    if (order[0] != '=' && !PlainWord(read.words[k])) return false;
    order += ' ';
    order += read.words[k];
  }
  return true;
}

// The move's raw lines as the editor keeps them, read from source from its
// "#GALAXY" line (at first) on: comments and empty lines dropped outside
// messages, orders in the editor's own form, a message left open closed, and
// the end line last.
struct FileMove {
  std::vector<std::string> lines;
  MoveHeader header;
  std::string headerMore;
  std::vector<int> from;    // each line's line of source, -1 for one added here
  std::vector<bool> text;   // the line is message text
  bool ended = false;       // some line ends the orders for the server
  std::string refused;      // the first line whose words the editor cannot hold
};

FileMove MoveLinesOfFile(const std::vector<std::string>& source, size_t first) {
  FileMove f;
  ReadHeader(source[first], f.header, f.headerMore);
  auto take = [&](std::string line, int from, bool text) {
    f.lines.push_back(std::move(line));
    f.from.push_back(from);
    f.text.push_back(text);
  };
  take(Move::HeaderLine(f.header, false, f.headerMore), static_cast<int>(first), false);
  bool inMessage = false;
  for (size_t k = first + 1; k < source.size(); ++k) {
    const std::string& line = source[k];
    const int at = static_cast<int>(k);
    // The server stops there, in a message too: the line and those after
    // it stay where they are, so that the saved file ends there as well.
    if (EndsOrders(line)) f.ended = true;
    if (line.empty()) {
      if (inMessage) take(line, at, true);
      continue;
    }
    if (line[0] == '@') {
      inMessage = !inMessage;
      take(line, at, false);
      continue;
    }
    if (inMessage) {
      take(line, at, true);
      continue;
    }
    if (EndsOrders(line)) {
      const bool endLine = EqualIgnoringCase(FirstWord(line), "#END") && WordCount(line) == 1;
      take(endLine ? "#END" : line, at, false);
      continue;
    }
    const std::string trimmed = WithoutLeadingBlanks(line);
    if (trimmed.empty() || trimmed[0] == '#' || trimmed[0] == ';' || trimmed[0] == '/') continue;
    std::string order;
    if (!OrderOfFileLine(line, order)) {
      f.refused = line;
      return f;
    }
    if (!order.empty()) take(std::move(order), at, false);
  }
  // A message left open is closed before the end line; an end line that it
  // ran into is the move's end line.
  const bool endsHere = f.lines.size() > 1 && IsEndLine(f.lines.back());
  if (inMessage) {
    const auto at = static_cast<std::ptrdiff_t>(f.lines.size()) - (endsHere ? 1 : 0);
    f.lines.insert(f.lines.begin() + at, "@");
    f.from.insert(f.from.begin() + at, -1);
    f.text.insert(f.text.begin() + at, false);
  }
  if (endsHere) {
    f.lines.back() = "#END";
  } else {
    take("#END", -1, false);
  }
  return f;
}

// The first line of a move read from file whose saved form (saved, line for
// line) does not give the server what the file's line gave it: another
// order, other words, or an end of the orders moved. -1 when there is none.
int FirstChangedLine(const FileMove& file, const std::vector<std::string>& source,
                     const std::vector<std::string>& saved) {
  for (size_t k = 1; k < saved.size() && k < file.from.size(); ++k) {
    if (file.from[k] < 0) continue;
    const std::string& was = source[static_cast<size_t>(file.from[k])];
    const std::string& now = saved[k];
    bool same;
    if (EndsOrders(was) || EndsOrders(now)) same = EndsOrders(was) && EndsOrders(now);
    else if (file.text[k]) same = now == was;
    else same = SameToServer(ReadAsServer(was), ReadAsServer(now));
    if (!same) return static_cast<int>(k);
  }
  return -1;
}

// Where lists a and b first differ (the shorter one's size when one is the
// other's beginning).
size_t FirstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  size_t k = 0;
  while (k < a.size() && k < b.size() && a[k] == b[k]) ++k;
  return k;
}

}  // namespace

LoadResult Move::Load(const TurnData& t, const std::vector<std::string>& given) {
  LoadResult result;
  // An end-of-text mark (Ctrl-Z) ends the text; anything but blanks after it
  // would be lost without a word, so such a text is not loaded.
  std::vector<std::string> source;
  for (size_t k = 0; k < given.size(); ++k) {
    const size_t mark = given[k].find('\x1a');
    if (mark == std::string::npos) {
      source.push_back(given[k]);
      continue;
    }
    std::string rest = given[k].substr(mark + 1);
    for (size_t j = k + 1; j < given.size(); ++j) rest += given[j];
    rest.erase(std::remove(rest.begin(), rest.end(), '\x1a'), rest.end());
    if (!Trim(rest).empty()) {
      result.kind = LoadResult::TextAfterEndMark;
      return result;
    }
    source.push_back(given[k].substr(0, mark));
    break;
  }

  // The move starts at its "#GALAXY" line in any letter case, also in a mail
  // saved with its headers; the header's words are read as the server reads them.
  size_t first = 0;
  while (first < source.size() && !IsHeader(source[first])) ++first;
  if (first == source.size()) {
    result.kind = LoadResult::NoGalaxyMove;
    return result;
  }
  const FileMove file = MoveLinesOfFile(source, first);
  if (!file.refused.empty()) {
    result.kind = LoadResult::Unrecognized;
    result.badLine = file.refused;
    return result;
  }
  // A line of the move as the text held it.
  auto asRead = [&](size_t k) {
    if (k >= file.lines.size()) k = file.lines.size() - 1;
    return file.from[k] >= 0 ? source[static_cast<size_t>(file.from[k])] : file.lines[k];
  };

  Move loaded;
  loaded.natural = false;
  loaded.lines = file.lines;
  Move back;
  ConvertResult r = loaded.ConvertMove(t, false);
  if (r.ok) {
    // Every line must come back as it was read when the move is saved and
    // loaded again, and mean to the server what the text's line meant; one
    // that does not is refused here rather than changed on saving.
    back = loaded;
    r = back.ConvertMove(t, true);
    Move again = back;
    if (r.ok) r = again.ConvertMove(t, false);
    if (r.ok && again.lines != loaded.lines) {
      r = ConvertResult{false, asRead(FirstDifference(again.lines, loaded.lines))};
    } else if (r.ok) {
      // The saved file is read by the rules above: it must load as this very move again.
      const FileMove saved = MoveLinesOfFile(back.lines, 0);
      Move reread;
      reread.natural = false;
      reread.lines = saved.lines;
      ConvertResult c = reread.ConvertMove(t, false);
      if (c.ok) c = reread.ConvertMove(t, true);
      if (!saved.refused.empty() || !c.ok || reread.lines != back.lines)
        r = ConvertResult{false, asRead(!c.ok && c.index >= 0 ? static_cast<size_t>(c.index)
                                                              : FirstDifference(reread.lines, back.lines))};
      const int changed = FirstChangedLine(file, source, back.lines);
      if (r.ok && changed >= 0) r = ConvertResult{false, asRead(static_cast<size_t>(changed))};
    }
  }
  if (!r.ok) {
    // The line as the text held it, not its sentence.
    if (r.index >= 0) r.badLine = asRead(static_cast<size_t>(r.index));
    result.kind = LoadResult::Unrecognized;
    result.badLine = r.badLine;
    return result;
  }
  result.header = file.header;
  headerMore = file.headerMore;
  cutLine.clear();
  if (!file.ended) {
    result.endMissing = true;
    for (size_t k = file.lines.size(); k-- > 1;) {
      if (file.from[k] < 0) continue;
      result.lastLine = asRead(k);
      cutLine = back.lines[k];
      break;
    }
  }
  lines = natural ? std::move(loaded.lines) : std::move(back.lines);
  selected = -1;
  return result;
}

// ---------------------------------------------------------------- list editing

void Move::EraseLine(int i) {
  lines.erase(lines.begin() + i);
  if (selected == i) selected = -1;
  else if (selected > i) --selected;
  if (protected_ == i) protected_ = -1;
  else if (protected_ > i) --protected_;
}

void Move::InsertLine(int i, std::string line) {
  lines.insert(lines.begin() + i, std::move(line));
  if (selected >= i) ++selected;
  if (protected_ >= i) ++protected_;
}

void Move::Select(int index) {
  if (index <= 0 || index >= Count() - 1) {
    selected = -1;
    return;
  }
  const int start = BlockStart(index);
  selected = start >= 0 ? start : index;
}

bool Move::DeleteSelected() {
  if (selected < 1 || selected >= Count() - 1) return false;
  const int s = selected;
  const int e = LastLineOf(s);
  lines.erase(lines.begin() + s, lines.begin() + e + 1);
  selected = (s < Count() - 1) ? s : -1;
  if (autoRecalcETAs && selected > 0) Recalc(selected);
  return true;
}

bool Move::MoveSelectedUp() {
  if (selected < 1 || selected >= Count() - 1) return false;
  const int s = selected;
  const int e = LastLineOf(s);
  const int size = e - s + 1;
  std::vector<std::string> block(lines.begin() + s, lines.begin() + e + 1);
  int p = s - 1;
  if (p < 1) {
    // The first order wraps to just before the end line.
    lines.erase(lines.begin() + s, lines.begin() + e + 1);
    lines.insert(lines.end() - 1, block.begin(), block.end());
    selected = Count() - 1 - size;
  } else {
    const int start = BlockStart(p);
    if (start >= 0) p = start;
    lines.erase(lines.begin() + s, lines.begin() + e + 1);
    lines.insert(lines.begin() + p, block.begin(), block.end());
    selected = p;
  }
  Recalc(selected);
  return true;
}

bool Move::MoveSelectedDown() {
  if (selected < 1 || selected >= Count() - 1) return false;
  const int s = selected;
  const int e = LastLineOf(s);
  const int size = e - s + 1;
  std::vector<std::string> block(lines.begin() + s, lines.begin() + e + 1);
  const int q = e + 1;
  if (q >= Count() - 1) {
    // The last order wraps to the top.
    lines.erase(lines.begin() + s, lines.begin() + e + 1);
    lines.insert(lines.begin() + 1, block.begin(), block.end());
    selected = 1;
  } else {
    const int qEnd = LastLineOf(q);
    lines.insert(lines.begin() + qEnd + 1, block.begin(), block.end());
    lines.erase(lines.begin() + s, lines.begin() + e + 1);
    selected = s + 1 + qEnd - q;
  }
  (void)size;
  Recalc(selected - 1);
  return true;
}

void Move::Recalc(int from) {
  if (hooks) hooks->RecalcETAs(*this, std::max(from, 0));
}

// ---------------------------------------------------------------- adding orders

std::string StripParenthesis(const std::string& S) {
  // A group entry is the number, a blank and "(" with the group's ships and
  // place; the place is a planet name, which may itself hold "(".
  size_t open = S.find('(');
  if (open == std::string::npos) return S;
  return open >= 1 ? S.substr(0, open - 1) : std::string();
}

int Move::CurrentMoveIndex() const {
  int index = insertAbove ? selected - 1 : selected;
  if (selected < 0 || index < 0) index = Count() - 1;
  return index;
}

void Move::RemoveSuperseded(const Supersede& rule) {
  if (rule.valueA == "MAX" || rule.valueB == "MAX") return;
  // Which lines are message text, found once: deleting order lines does not
  // change the blocks.
  std::vector<bool> message(lines.size(), false);
  ForEachMessageBlock(Count(), natural, [&](int k) -> const std::string& { return lines[static_cast<size_t>(k)]; },
                      [&](int start, int end) {
                        for (int j = start; j <= end; ++j) message[static_cast<size_t>(j)] = true;
                        return true;
                      });
  int i = 1;
  while (i < Count()) {
    const std::string& line = lines[static_cast<size_t>(i)];
    // Message text and the line being edited are never superseded; the
    // arrival-time comment does not count as words.
    bool counts = line.rfind(rule.prefix, 0) == 0 && i != protected_ && !message[static_cast<size_t>(i)] &&
                  i != Count() - 1;
    if (counts && rule.wordA != 0) {
      const std::string words = StripComment(line);
      counts = ExtractWord(words, rule.wordA) == rule.valueA &&
               (rule.wordB == 0 || ExtractWord(words, rule.wordB) == rule.valueB);
    }
    if (counts) {
      EraseLine(i);
      message.erase(message.begin() + i);
    } else {
      ++i;
    }
  }
}

void Move::InsertMoveLine(const std::string& Line) {
  const int last = Count() - 1;
  if (last < 0) {
    lines.push_back(Line);
    selected = 0;
    return;
  }
  if (selected < 1 || selected >= last) {
    InsertLine(last, Line);
    selected = last;
    return;
  }
  if (insertBelow) {
    const int at = LastLineOf(selected) + 1;
    InsertLine(at, Line);
    selected = at;
  } else if (insertAbove) {
    const int at = selected;
    InsertLine(at, Line);
    selected = at;
  } else {
    lines[static_cast<size_t>(selected)] = Line;
  }
}

AddResult Move::AddMessage(const std::string& Recipients, const std::string& Text) {
  AddResult result;
  result.error = CheckMessage(Recipients, Text);
  if (!result.error.empty()) return result;
  std::vector<std::string> block;
  const std::string names = Trim(Recipients);
  if (natural) block.push_back(NaturalMessageHead(names));
  else block.push_back(RawMessageHead(names));
  for (const std::string& piece : SplitMessageText(Text)) block.push_back(natural ? "   " + piece : piece);
  block.push_back(natural ? "End of message" : "@");

  const int last = Count() - 1;
  int at;
  if (last < 0) {
    at = 0;
  } else if (selected < 1 || selected >= last) {
    at = last;
  } else if (insertBelow) {
    at = LastLineOf(selected) + 1;
  } else if (insertAbove) {
    at = selected;
  } else {
    at = selected;
    const int end = LastLineOf(selected);
    lines.erase(lines.begin() + selected, lines.begin() + end + 1);
  }
  lines.insert(lines.begin() + at, block.begin(), block.end());
  selected = at;
  result.added = true;
  return result;
}

namespace {

// The natural number of Cmd in the numbering of ListMode (253..255 stay).
int NaturalCommand(int ListMode, int Cmd) { return ListMode == ListModeRaw && Cmd < 253 ? NaturalForRaw(Cmd) : Cmd; }

// A command's texts as its order uses them: trimmed, blanks as "_" (a
// message's recipients and text stay as they are).
void OrderTexts(int NaturalCmd, std::array<std::string, 6>& P) {
  if (NaturalCmd == Cmd::Message.natural) return;
  for (std::string& p : P) p = SpacesToUnderscores(Trim(p));
}

// The text that names what an order creates or renames, -1 for none.
int NewNameText(int NaturalCmd) {
  switch (NaturalCmd) {
    case Cmd::RaceName.natural:
    case Cmd::CreateFleet.natural:
    case Cmd::Design.natural: return 0;
    case Cmd::RenameFleet.natural:
    case Cmd::RenameShipType.natural:
    case Cmd::RenamePlanet.natural: return 1;
    default: return -1;
  }
}

}  // namespace

std::string OrderRefusal(const TurnData& t, int ListMode, int Cmd, std::array<std::string, 6> P) {
  const int natural = NaturalCommand(ListMode, Cmd);
  if (natural == Cmd::Message.natural) return CheckMessage(P[0], P[1]);
  OrderTexts(natural, P);
  if (P[0].empty() && P[1].empty()) return {};
  if (const int name = NewNameText(natural); name >= 0 && IsGalaxyNG(t) && P[name].size() > MaxNameLength)
    return "The name \"" + P[name] + "\" is too long: the game takes names of at most " +
           std::to_string(MaxNameLength) + " characters!";
  std::vector<std::string> raw;
  if (natural == Cmd::LoadAndSend.natural) {
    raw.push_back(BuildOrder(t, false, Cmd::LoadCargo.natural, {P[0], P[1], P[3], "", "", ""}).line);
    raw.push_back(BuildOrder(t, false, Cmd::SendGroup.natural, {P[1], P[2], "", "", "", ""}).line);
  } else if (BuiltOrder order = BuildOrder(t, false, natural, P); order.known) {
    raw.push_back(order.line);
  }
  for (const std::string& line : raw)
    if (EndsOrders(line)) return std::string(kEndsOrders) + ": this order would end them early.\r\n" + line;
  return {};
}

AddResult Move::AddCommand(const TurnData& t, int ListMode, int Cmd, std::array<std::string, 6> P) {
  AddResult result;
  const bool rawNumber = ListMode == ListModeRaw;
  const int natural_cmd = NaturalCommand(ListMode, Cmd);
  const bool isMessage = natural_cmd == Cmd::Message.natural;
  result.error = OrderRefusal(t, ListMode, Cmd, P);
  if (!result.error.empty()) return result;
  OrderTexts(natural_cmd, P);
  if (P[0].empty() && P[1].empty()) return result;

  if (natural_cmd == 43) {
    // Load, then send the loaded ships; the send goes right below the load
    // whatever the insert flags say, so the two keep their order.
    const int load = rawNumber ? RawForNatural(17) : 17;
    const int send = rawNumber ? RawForNatural(26) : 26;
    AddResult first = AddCommand(t, ListMode, load, {P[0], P[1], P[3], "", "", ""});
    if (!first.error.empty()) return first;
    const bool above = insertAbove, below = insertBelow;
    if (first.added) {
      insertAbove = false;
      insertBelow = true;
    }
    std::string group = P[1];
    std::string count = P[3];
    if (!count.empty()) {
      group = "MAX";
      count.clear();
    }
    AddResult second = AddCommand(t, ListMode, send, {group, P[2], count, "", "", ""});
    insertAbove = above;
    insertBelow = below;
    result.added = first.added || second.added;
    result.error = second.error;
    Recalc(selected >= 0 ? selected : Count() - 2);
    return result;
  }

  if (isMessage) {
    result = AddMessage(P[0], P[1]);
  } else {
    BuiltOrder order = BuildOrder(t, natural, natural_cmd, P);
    if (!order.known) return result;
    const bool editing = !insertAbove && !insertBelow && selected >= 1 && selected < Count() - 1;
    protected_ = editing ? selected : -1;
    for (const Supersede& rule : order.supersedes) RemoveSuperseded(rule);
    protected_ = -1;
    InsertMoveLine(order.line);
    result.added = true;
  }
  if (result.added) Recalc(selected >= 0 ? selected : Count() - 2);
  return result;
}

void Move::AddOptionChanges(const TurnData& t, const optiontype& NewOptions) {
  const optiontype& old = t.GameOptions;
  auto addOption = [&](const std::string& keyword, bool on) {
    if (natural) InsertMoveLine("Set option " + keyword + (on ? " on" : " off"));
    else InsertMoveLine("O " + std::string(on ? "" : "no ") + keyword);
  };
  struct Switch {
    const char* keyword;
    bool optiontype::*field;
  };
  static const Switch before[] = {
      {"MAP", &optiontype::map},           {"SMARTMAP", &optiontype::smartmap},
      {"UNKNOWN", &optiontype::unknown},   {"PRODUCTION", &optiontype::production},
      {"TECHPROD", &optiontype::techprod}, {"TECHS", &optiontype::techs},
      {"SORTGROUPS", &optiontype::sortgroups}, {"SORTPLANETS", &optiontype::sortplanets},
      {"LONGBATTLE", &optiontype::longbattle}, {"BATTLESUM", &optiontype::battlesum},
      {"BATTLEMASS", &optiontype::battlemass},
  };
  static const Switch after[] = {
      {"LONGFORECAST", &optiontype::longforecast}, {"FULLREPORT", &optiontype::fullreport},
      {"TECHPLUS", &optiontype::techplus},         {"FULLTYPE", &optiontype::fulltype},
      {"AUTOUNLOAD", &optiontype::autounload},     {"UPGRADECOST", &optiontype::upgradecost},
      {"TWOSPACE", &optiontype::twospace},         {"UNSAFEMAX", &optiontype::unsafemax},
      {"UNSAFEBREAK", &optiontype::unsafebreak},   {"SHORTINT", &optiontype::shortint},
      {"SHOWFROM", &optiontype::showfrom},         {"BOMBSUM", &optiontype::bombsum},
      {"SYSMASS", &optiontype::sysmass},           {"CARTESIAN", &optiontype::cartesian},
      {"PEDANTIC", &optiontype::pedantic},         {"SHOWOPTS", &optiontype::showopts},
      {"STATS", &optiontype::stats},
  };
  for (const Switch& s : before)
    if (NewOptions.*s.field != old.*s.field) addOption(s.keyword, NewOptions.*s.field);
  if (NewOptions.forecast != old.forecast) {
    const bool on = NewOptions.forecast;
    const std::string turn = std::to_string(NewOptions.forecastTurn);
    if (natural)
      InsertMoveLine(std::string("Set option FORECAST") + (on ? " on" : " off") +
                     (NewOptions.forecastTurn != 0 ? " turn number " + turn : std::string()));
    else
      InsertMoveLine(std::string("O ") + (on ? "" : "no ") + "FORECAST" +
                     (NewOptions.forecastTurn != 0 ? " " + turn : std::string()));
  }
  for (const Switch& s : after)
    if (NewOptions.*s.field != old.*s.field) addOption(s.keyword, NewOptions.*s.field);
  if (NewOptions.xcenter != old.xcenter)
    InsertMoveLine((natural ? "Set option XCENTER " : "O XCENTER ") + FormatFixed(NewOptions.xcenter, 5, 2));
  if (NewOptions.ycenter != old.ycenter)
    InsertMoveLine((natural ? "Set option YCENTER " : "O YCENTER ") + FormatFixed(NewOptions.ycenter, 5, 2));
}

}  // namespace om
