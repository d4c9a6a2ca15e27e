#include "ReportReader.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <unordered_map>
#include <vector>

#include "GameOptions.h"
#include "InformationFiles.h"
#include "ReportRows.h"
#include "TextRoutines.h"

namespace om {

namespace {

constexpr std::string_view kStatusOfPlayers = "Status of Players";

// s.find(what). Report rows are full of blanks, so a text that starts with
// blanks is searched for from its first other byte.
size_t Find(std::string_view s, std::string_view what) {
  const size_t lead = what.find_first_not_of(' ');
  if (lead == 0 || lead == std::string_view::npos) return s.find(what);
  const std::string_view rest = what.substr(lead);
  for (size_t at = s.find(rest, lead); at != std::string_view::npos; at = s.find(rest, at + 1))
    if (s.substr(at - lead, lead) == what.substr(0, lead)) return at - lead;
  return std::string_view::npos;
}

bool Contains(std::string_view s, std::string_view what) { return Find(s, what) != std::string_view::npos; }

std::string W(std::string_view line, int n) { return n < 1 ? std::string() : ExtractWord(line, n); }

// A word too big for a number ("1e999") counts as no number; a word that is
// no number at all is refused (a missing word is none).
double Num(const LineWords& w, int n) {
  double v = 0.0;  // a missing word
  if (w.Number(n, v)) return std::isfinite(v) ? v : 0.0;
  const std::string_view word = w.Word(n);
  if (!word.empty()) {
    constexpr size_t shown = 30;
    throw ReportError("\"" + std::string(word.substr(0, shown)) + (word.size() > shown ? "..." : "") +
                      "\" is not a number");
  }
  return v;
}

// A value that the report leaves empty is unknown.
double ValueOrUnknown(const LineWords& w, int n) { return w.Word(n).empty() ? UnknownValue : Num(w, n); }

// "Full Report on System" or "Partial Report on System" anywhere in the line.
bool IsEndMarker(std::string_view line) {
  constexpr std::string_view tail = "Report on System";
  for (size_t at = line.find(tail); at != std::string_view::npos; at = line.find(tail, at + 1)) {
    const std::string_view before = line.substr(0, at);
    if (before.ends_with("Full ") || before.ends_with("Partial ")) return true;
  }
  return false;
}

// The Galaxy PLUS layout of the GalaxyNG server puts the race first:
// "<race> Report for Galaxy PLUS <game> Turn <n>".
bool IsPlusHeaderLine(std::string_view line) {
  return Contains(line, " Report for Galaxy PLUS ") && Contains(line, "Turn") && !Contains(line, "Subject");
}

bool IsHeaderLine(std::string_view line) {
  // Both layouts' header lines hold this (most lines do not).
  if (!Contains(line, "Report for ")) return false;
  if (IsPlusHeaderLine(line)) return true;
  return Contains(line, "Galaxy") && Contains(line, "Turn") &&
         (Contains(line, "Game") || Contains(line, "game")) && !Contains(line, "Subject");
}

bool IsBorderLine(std::string_view line) {
  return line.size() == 80 && line.find_first_not_of('-') == std::string_view::npos;
}

// A table row begins with a character 33..122. The GalaxyNG server right-aligns
// some first columns (planet numbers, "#2"), so in its reports a row may begin
// with spaces.
bool IsRow(std::string_view line, bool leadingSpaces = false) {
  size_t i = 0;
  if (leadingSpaces)
    while (i < line.size() && line[i] == ' ') ++i;
  if (i >= line.size()) return false;
  const unsigned char c = static_cast<unsigned char>(line[i]);
  return c >= 33 && c <= 122;
}

std::string PlanetWordFor(int32_t gameType) { return gameType == GameTypeBlind ? "Systems" : "Planets"; }

bool IsPlanetSectionTitle(std::string_view line, const std::string& planetWord) {
  return Contains(line, planetWord) && WordCount(line) == 2;
}

// Kind and race of a planet table from its title.
struct Section {
  uint8_t kind = 0;
  uint8_t isRace = 0;
  std::string race;
  bool ownUnidentifiedOrUninhabited = false;
};

Section ClassifySection(std::string_view title, const std::string& planetWord) {
  Section s;
  if (Contains(title, "Your " + planetWord)) {
    s.ownUnidentifiedOrUninhabited = true;
  } else if (Contains(title, "Unknown Systems") || Contains(title, "Unidentified Planets")) {
    s.kind = 1;
    s.ownUnidentifiedOrUninhabited = true;
  } else if (Contains(title, "Uninhabited " + planetWord)) {
    s.kind = 2;
    s.ownUnidentifiedOrUninhabited = true;
  } else {
    s.isRace = 1;
    s.race = W(title, 1);
  }
  return s;
}

// The lines of one report, split once for all the passes over it. They point
// into the text, which must outlive them.
using ReportLines = std::vector<std::string_view>;

ReportLines SplitLines(std::string_view text) {
  const std::string_view body = TextBeforeCtrlZ(text);
  ReportLines lines;
  lines.reserve(body.size() / 32);
  for (size_t pos = 0; pos < body.size();) lines.push_back(TakeTextLine(body, pos));
  return lines;
}

// The lines of one report, one pass at a time, with the line in hand and the
// one before it.
class LineSource {
 public:
  explicit LineSource(const ReportLines& lines) : lines_(&lines) {}
  // Reads the next line; false, with an empty line in hand, when none is left.
  bool Next() {
    prev = line;
    if (AtEnd()) {
      line = {};
      valid = false;
      return false;
    }
    line = (*lines_)[next_++];
    valid = true;
    return true;
  }
  bool AtEnd() const { return next_ >= lines_->size(); }
  // The number of the line in hand, counted from 1.
  size_t Number() const { return next_; }

  std::string_view line;
  std::string_view prev;
  bool valid = false;  // a line is in hand

 private:
  const ReportLines* lines_;
  size_t next_ = 0;
};

// Whether a word stands in the lines of a report, asked of them in their
// order: the text is searched from each place the word was found on, not
// each line for itself.
class WordAhead {
 public:
  WordAhead(const ReportLines& lines, std::string_view word) : word_(word) {
    if (!lines.empty())
      text_ = std::string_view(lines.front().data(),
                               static_cast<size_t>(lines.back().data() + lines.back().size() - lines.front().data()));
  }
  // True when the word stands in Line, a line of the report no earlier than
  // the one asked about before.
  bool In(std::string_view line) {
    const size_t start = static_cast<size_t>(line.data() - text_.data());
    if (!searched_ || (found_ != std::string_view::npos && found_ < start)) {
      found_ = text_.find(word_, start);
      searched_ = true;
    }
    return found_ != std::string_view::npos && found_ + word_.size() <= start + line.size();
  }

 private:
  std::string_view text_;
  std::string_view word_;
  bool searched_ = false;
  size_t found_ = std::string_view::npos;
};

// Drops the title in hand, reads to the column header (the first line with at
// least one character) and one line more, the first row candidate. Gives the header.
std::string_view SkipToRows(LineSource& s) {
  std::string_view header;
  while (s.Next()) {
    if (!s.line.empty()) {
      header = s.line;
      break;
    }
  }
  s.Next();
  return header;
}

// Hands every row from the line in hand on; the line that ended the table stays
// in hand. The last line of the file is a row like any other.
template <class Handle>
void ForEachRow(LineSource& s, bool leadingSpaces, Handle handle) {
  while (s.valid && IsRow(s.line, leadingSpaces) && !IsEndMarker(s.line)) {
    handle(s.line);
    if (!s.Next()) break;
  }
}

// Reads lines up to the players' table; true when it was found.
// True when the lines before the header line show the GalaxyNG server: its
// release line, or the race-first header line of its Galaxy PLUS layout.
bool WrittenByGalaxyNG(const ReportLines& text) {
  LineSource s(text);
  while (s.Next()) {
    if (IsPlusHeaderLine(s.line)) return true;
    if (IsHeaderLine(s.line)) return false;
    const std::string first = W(s.line, 1);
    if (first == "GalaxyNG" || first == "gng") return true;
  }
  return false;
}

bool FindStatusOfPlayers(LineSource& s) {
  while (s.Next())
    if (Contains(s.line, kStatusOfPlayers)) return true;
  return false;
}

int32_t Saturate(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

// How a table's rows are checked: the fields a whole row has, and whether a
// report may end with the table.
struct RowRule {
  int fields = 0;  // a row has at least these many words
  int alsoWhole = -1;  // ... or exactly these many (a planet known only by its position)
  bool mayEndReport = false;
};

class ReportRead {
 public:
  explicit ReportRead(TurnData& t) : t_(t) {}

  // The file the next passes read, for the messages, and whether its last line
  // has its line end.
  void SetSource(std::string fileName, const std::string_view text) {
    file_ = std::move(fileName);
    const std::string_view body = TextBeforeCtrlZ(text);
    lastLineEnded_ = body.size() < text.size() || body.empty() || body.back() == '\r' || body.back() == '\n';
  }

  void PreviousPass(const ReportLines& text);
  // Reads the rules of the GalaxyNG server's layouts for this text.
  void SetLayoutOf(const ReportLines& text) { ng_ = WrittenByGalaxyNG(text); }
  void HeaderPass(const ReportLines& text);
  // Players' table, then (unless PlayersOnly) the main pass, in one pass over the text.
  void PlayersAndMainPass(const ReportLines& text, bool PlayersOnly);
  void ScaleShipMarks();
  void BombingsAndIncomingPass(const ReportLines& text, const PlanetsByName& names);
  void ResolvePlusNumbers();
  void CoverPlanetsWithGalaxy();
  // The main pass also copies each planet it reads into Kept, while the
  // record is at hand; KeptCount() of them are filled (Kept is not shortened).
  void KeepPlanetsIn(std::vector<planetelement>& Kept) { kept_ = &Kept; }
  size_t KeptCount() const { return keptCount_; }

 private:
  void ReadMap(LineSource& s);
  void ReadGroupTable(LineSource& s);
  void ReadFleetBlock(LineSource& s);
  std::string PlusName(const std::string& word) const;
  [[noreturn]] void Refuse(const LineSource& s, const std::string& why) const;
  // A report cut in a row: a NUL byte in it, or the file's last line without its line end.
  void CheckNotCut(const LineSource& s) const;
  // ForEachRow with the checks of a cut report: every row whole by Rule, and
  // the table ended before the end of the file unless the report may end with it.
  // Each row is split into its words once, for the check and for Handle.
  template <class Handle>
  void Rows(LineSource& s, RowRule rule, Handle handle);

  TurnData& t_;
  std::string file_;
  bool lastLineEnded_ = true;
  std::string planetWord_ = "Planets";
  bool frameFound_ = false;
  int state_ = 0;  // 0 before a planet section of the own kinds, 1 after one, -1 after the map
  std::string battlePlanet_;
  RowIndexes rows_;
  int mapRows_ = 0;
  bool ng_ = false;
  // Size of the report's map frame. The GalaxyNG server may show only a part
  // of the galaxy ("7.00,161.00" to "67.00,221.00"); the ship marks lie in it.
  bool frameSet_ = false;
  int32_t frameWidth_ = 0;
  int32_t frameHeight_ = 0;
  // Galaxy PLUS tables give each planet's number; groups and incoming groups
  // may name a planet as "#<number>".
  std::unordered_map<std::string, std::string> plusNumbers_;
  std::vector<planetelement>* kept_ = nullptr;
  size_t keptCount_ = 0;
};

void ReportRead::Refuse(const LineSource& s, const std::string& why) const {
  throw ReportError("Error in turn report \"" + file_ + "\", line " + std::to_string(s.Number()) + ": " + why +
                    ".\r\nNothing was taken from this report.");
}

void ReportRead::CheckNotCut(const LineSource& s) const {
  if (s.line.find('\0') != std::string_view::npos) Refuse(s, "a NUL byte in the row");
  if (s.AtEnd() && !lastLineEnded_) Refuse(s, "the report ends in the middle of this row; it seems cut short");
}

template <class Handle>
void ReportRead::Rows(LineSource& s, RowRule rule, Handle handle) {
  // No report ends with a table's title or header.
  if (!s.valid) Refuse(s, "the report ends inside a table; it seems cut short");
  const int fields = std::max(rule.fields, 1);
  ForEachRow(s, ng_, [&](std::string_view row) {
    CheckNotCut(s);
    const LineWords words(row, true);
    if (words.Count() < fields && words.Count() != rule.alsoWhole)
      Refuse(s, "the row has fewer fields than its table's header; the report seems cut short");
    try {
      handle(words);
    } catch (const ReportError& e) {
      Refuse(s, e.what());
    }
  });
  if (!rule.mayEndReport && !s.valid) Refuse(s, "the report ends inside a table; it seems cut short");
}

namespace {

// The rows of a planet table: a planet known only by its position (name and
// position, in Blind Galaxy also its number) is whole in the uninhabited
// tables; every other row has all the columns of the header. A report may end
// with its uninhabited planets.
RowRule PlanetRowRule(const TurnData& t, std::string_view header, uint8_t kind) {
  RowRule r;
  r.fields = WordCount(header);
  if (kind == 2) {
    r.alsoWhole = t.GameType == GameTypeBlind ? 4 : 3;
    r.mayEndReport = true;
  }
  return r;
}

// The players' table: the own race's row may lack the relation column.
RowRule PlayerRowRule(std::string_view header) { return RowRule{WordCount(header) - 1, -1, false}; }

constexpr std::string_view kSecondHeader = "a second report header: the file holds more than one report";

}  // namespace

void ReportRead::PreviousPass(const ReportLines& text) {
  LineSource s(text);
  if (t_.GameType == GameTypeUnknown) {
    t_.GameType = GameTypeStandard;
    while (s.Next()) {
      if (IsHeaderLine(s.line)) {
        // Only the GalaxyNG server writes the Galaxy PLUS layout.
        if (IsPlusHeaderLine(s.line)) t_.GameType = GameTypeNG;
        break;
      }
      DetectGameType(s.line, t_.GameType);
    }
  }
  planetWord_ = PlanetWordFor(t_.GameType);
  if (FindStatusOfPlayers(s)) {
    const std::string_view header = SkipToRows(s);
    Rows(s, PlayerRowRule(header), [&](const LineWords& row) { ParsePlayerLine(t_, row, 2); });
  }
  // Every row is checked before a word that is no number is told of, as when
  // the rows were first checked and then read.
  std::optional<ReportError> badRow;
  while (s.valid && !IsEndMarker(s.line)) {
    if (IsPlanetSectionTitle(s.line, planetWord_)) {
      const Section sec = ClassifySection(s.line, planetWord_);
      const std::string_view header = SkipToRows(s);
      const PlanetColumns cols = PlanetColumnsFromHeader(t_, header, sec.kind, sec.isRace);
      Rows(s, PlanetRowRule(t_, header, sec.kind), [&](const LineWords& row) {
        if (badRow) return;
        try {
          ParsePlanetLine(t_, 0, row, sec.race, sec.kind, sec.isRace, cols);
        } catch (const ReportError& e) {
          badRow = e;
        }
      });
      continue;
    }
    if (IsHeaderLine(s.line)) Refuse(s, std::string(kSecondHeader));
    s.Next();
  }
  if (badRow) throw *badRow;
}

void ReportRead::HeaderPass(const ReportLines& text) {
  LineSource s(text);
  int32_t detected = GameTypeUnknown;
  bool headerFound = false;
  while (s.Next()) {
    if (IsHeaderLine(s.line)) {
      headerFound = true;
      // Only the GalaxyNG server writes the Galaxy PLUS layout.
      if (IsPlusHeaderLine(s.line)) detected = GameTypeNG;
      break;
    }
    if (Contains(s.line, "Executable version:")) {
      detected = GameTypeBlind;
      t_.GameOptions.version = W(s.line, 3);
      // The option lines follow, up to the game master's options.
      ParseGameOptionLine(t_, s.line);
      while (s.Next()) {
        if (Contains(s.line, "GM controlled options:") || !IsRow(s.line)) break;
        ParseGameOptionLine(t_, s.line);
      }
      continue;  // the line that stopped the options is passed over
    }
    const std::string first = W(s.line, 1);
    if (first == "GalaxyNG" || first == "gng") detected = GameTypeNG;
  }
  if (t_.GameType == GameTypeUnknown) t_.GameType = detected;
  planetWord_ = PlanetWordFor(t_.GameType);

  if (headerFound && !s.AtEnd()) {
    std::string race;
    if (IsPlusHeaderLine(s.line)) {
      race = std::string(s.line.substr(0, Find(s.line, " Report for ")));
    } else {
      race = std::string(s.line.substr(s.line.find("Report for ") + 11));
    }
    race = std::string(SpacesToUnderscores(Trim(race)));
    const size_t comma = race.find(',');
    if (comma != std::string::npos) race.resize(comma);
    SetOwnRaceName(t_, race);
  }

  if (!FindStatusOfPlayers(s)) return;
  // A line is anything to this loop only when it holds one of these words
  // (the end marker and the header lines hold the first), or is a border.
  WordAhead report(text, "Report "), shipTypesTitle(text, "Ship Types");
  while (s.valid) {
    if (!report.In(s.line) && !shipTypesTitle.In(s.line) && (frameFound_ || !IsBorderLine(s.line))) {
      s.Next();
      continue;
    }
    if (IsEndMarker(s.line)) break;
    const size_t shipTypes = Find(s.line, " Ship Types");
    if (shipTypes != std::string::npos) {
      std::string race = Trim(s.line.substr(0, shipTypes));
      if (race == "Your") race = t_.OwnRaceName;
      const std::string_view header = SkipToRows(s);
      Rows(s, RowRule{WordCount(header)}, [&](const LineWords& row) { ParseShipTypeLine(t_, row, race, true, rows_); });
      continue;
    }
    if (IsHeaderLine(s.line)) Refuse(s, std::string(kSecondHeader));
    if (!frameFound_ && IsBorderLine(s.line)) {
      frameFound_ = true;
      // Upper-left corner "x0,y0" on the line above the border.
      const std::string_view upper = s.prev;
      const size_t comma = upper.find(',');
      if (comma != std::string::npos && comma + 1 < upper.size()) {
        t_.MapOriginX = TextToInteger(upper.substr(0, comma));
        size_t end = comma + 1;
        while (end < upper.size() && !IsBlank(upper[end])) ++end;
        t_.MapOriginY = TextToInteger(upper.substr(comma + 1, end - comma - 1));
      }
      while (s.Next() && !IsBorderLine(s.line)) {
      }
      if (s.valid && s.Next()) {
        // Lower-right corner "x1,y1" at the end of the line below the border.
        const std::string_view lower = s.line;
        const size_t last = lower.rfind(',');
        if (last != std::string::npos) {
          size_t start = last;
          while (start > 0 && static_cast<unsigned char>(lower[start - 1]) > 32) --start;
          if (start > 0) {
            const int64_t x1 = TextToInteger(lower.substr(start, last - start));
            const int64_t y1 = TextToInteger(lower.substr(last + 1));
            frameWidth_ = Saturate(std::abs(x1 - t_.MapOriginX));
            frameHeight_ = Saturate(std::abs(y1 - t_.MapOriginY));
            frameSet_ = true;
            if (t_.GameType == GameTypeBlind) {
              t_.GalaxyWidth = frameWidth_;
              t_.GalaxyHeight = frameHeight_;
            } else {
              t_.GalaxyWidth = static_cast<int32_t>(x1);
              t_.GalaxyHeight = static_cast<int32_t>(y1);
            }
          }
        }
      }
      continue;
    }
    s.Next();
  }
}

void ReportRead::PlayersAndMainPass(const ReportLines& text, bool PlayersOnly) {
  LineSource s(text);
  if (!FindStatusOfPlayers(s)) return;
  const std::string_view playersHeader = SkipToRows(s);
  if (PlayersOnly) {
    // The chart reads reports that a whole read has already taken.
    ForEachRow(s, ng_, [&](std::string_view row) { ParsePlayerLine(t_, row, 1); });
    return;
  }
  Rows(s, PlayerRowRule(playersHeader), [&](const LineWords& row) { ParsePlayerLine(t_, row, 1); });
  if (!s.valid) return;

  s.Next();  // the main pass starts after the line that ended the players' table
  while (s.valid && !IsEndMarker(s.line)) {
    const std::string_view line = s.line;
    if (state_ == 0 && IsBorderLine(line)) {
      ReadMap(s);
      state_ = -1;
      continue;
    }
    if (Contains(line, "Your Routes")) {
      SkipToRows(s);
      while (s.valid && IsRow(s.line, ng_) && !IsEndMarker(s.line) &&
             !(Contains(s.line, "AUTO") && Contains(s.line, "UNLOAD") && Contains(s.line, "CURRENTLY"))) {
        ParseRouteLine(t_, s.line);
        if (!s.Next()) break;
      }
      continue;
    }
    if (IsPlanetSectionTitle(line, planetWord_)) {
      const Section sec = ClassifySection(line, planetWord_);
      if (sec.ownUnidentifiedOrUninhabited) state_ = 1;
      const std::string_view header = SkipToRows(s);
      const PlanetColumns cols = PlanetColumnsFromHeader(t_, header, sec.kind, sec.isRace);
      const bool numbered = cols.plus || (t_.GameType != GameTypeBlind && W(header, 1) == "#");
      Rows(s, PlanetRowRule(t_, header, sec.kind), [&](const LineWords& row) {
        ParsePlanetLine(t_, 1, row, sec.race, sec.kind, sec.isRace, cols);
        if (kept_) {
          if (keptCount_ < kept_->size())
            (*kept_)[keptCount_] = t_.Planets.back();
          else
            kept_->push_back(t_.Planets.back());
          ++keptCount_;
        }
        if (numbered)
          plusNumbers_.emplace(row.Word(1), t_.Planets.back().name);
      });
      continue;
    }
    if (Contains(line, "Fleet") && Contains(line, "(speed")) {
      ReadFleetBlock(s);
      continue;
    }
    if (Contains(line, "Fleet Speed")) {
      SkipToRows(s);
      ForEachRow(s, ng_, [&](std::string_view row) { t_.Fleets.push_back(fleetelement{std::string(W(row, 1))}); });
      continue;
    }
    if (Contains(line, "Your Fleets") && WordCount(line) == 2) {
      // Galaxy PLUS: number, name, groups, destination, origin, distance, speed.
      SkipToRows(s);
      ForEachRow(s, ng_, [&](std::string_view row) { t_.Fleets.push_back(fleetelement{std::string(W(row, 2))}); });
      continue;
    }
    if (Contains(line, " Groups") && !Contains(line, "Incoming Groups")) {
      ReadGroupTable(s);
      continue;
    }
    if (Contains(line, "Battle at ")) {
      battlePlanet_ = W(line, 3);
      // Galaxy PLUS: "Battle at (#<number>) <name>".
      if (battlePlanet_.starts_with("(#")) battlePlanet_ = W(line, 4);
      if (planetelement* p = rows_.planets.FindIn(t_.Planets, battlePlanet_)) p->hasBattle = true;
      s.Next();
      continue;
    }
    s.Next();
  }
}

void ReportRead::ReadMap(LineSource& s) {
  // The GalaxyNG server writes its corners with decimals ("0.00,0.00") and
  // starts the map rows right below the border; the integer layout has one
  // line between the border and the first row.
  const bool rowsAtBorder = s.prev.find('.') != std::string::npos && s.prev.find(',') != std::string::npos;
  if (!rowsAtBorder && !s.Next()) return;
  s.Next();
  int rows = 0;
  while (s.valid && !IsBorderLine(s.line) && !IsEndMarker(s.line)) {
    const std::string row = ExpandTabs(s.line);
    for (size_t c = 0; c < row.size(); ++c) {
      if (row[c] != '.' && row[c] != '-') continue;
      const int64_t width = frameSet_ ? frameWidth_ : t_.GalaxyWidth;
      const double x = static_cast<double>(static_cast<int64_t>(c) * width) / 80 + t_.MapOriginX;
      AddShipMark(t_, row[c] == '.' ? 0 : 1, x, rows);
    }
    ++rows;
    if (!s.Next()) break;
  }
  mapRows_ = rows;
}

void ReportRead::ReadFleetBlock(LineSource& s) {
  const std::string fleet = std::string(W(s.line, 2));
  t_.Fleets.push_back(fleetelement{fleet});
  s.Next();  // empty line
  s.Next();  // column header
  if (!s.Next()) return;
  while (s.valid && !s.line.empty() && !IsEndMarker(s.line)) {
    CheckNotCut(s);
    ParseGroupLine(t_, s.line, t_.OwnRaceName, false, "", fleet, GroupColumns::Classic, rows_);
    if (!s.Next()) break;
  }
}

void ReportRead::ReadGroupTable(LineSource& s) {
  std::string race = Trim(s.line.substr(0, Find(s.line, " Groups")));
  if (race == "Your") race = t_.OwnRaceName;
  s.Next();
  s.Next();
  const std::string_view header = s.valid ? s.line : std::string_view();
  const bool fleetColumn = W(header, 10) == "F" || W(header, 11) == "F";
  GroupColumns columns = GroupColumns::Classic;
  // Galaxy PLUS: "G # T D W S C T Q D F R P M L S" (F is the origin, L the
  // fleet) and "# T D W S C T Q D P M".
  if (W(header, 10) == "D" && W(header, 11) == "F" && W(header, 12) == "R" && W(header, 13) == "P" &&
      W(header, 14) == "M" && W(header, 15) == "L")
    columns = GroupColumns::PlusOwn;
  else if (W(header, 10) == "P" && W(header, 11) == "M")
    columns = GroupColumns::PlusOther;
  if (!s.valid || !s.Next()) return;
  while (s.valid && !s.line.empty() && !IsEndMarker(s.line)) {
    CheckNotCut(s);
    if (state_ == 1)
      ParseGroupLine(t_, s.line, race, fleetColumn, "", "", columns, rows_);
    else
      ParseGroupLine(t_, s.line, race, false, battlePlanet_, "", columns, rows_);
    if (!s.Next()) return;
  }
  if (s.valid && !IsEndMarker(s.line)) s.Next();
}

void ReportRead::ScaleShipMarks() {
  const int rows = mapRows_;
  const double height = frameSet_ ? frameHeight_ : t_.GalaxyHeight;
  for (auto& m : t_.ShipMarks) {
    // A map of one row lies at the origin.
    m.y = rows > 1 ? height * m.y / (rows - 1) + t_.MapOriginY : t_.MapOriginY;
  }
}

void ReportRead::CoverPlanetsWithGalaxy() {
  // A map of part of the galaxy: the galaxy reaches at least to its planets.
  if (!frameSet_ || t_.GameType == GameTypeBlind || (t_.MapOriginX == 0 && t_.MapOriginY == 0)) return;
  for (const auto& p : t_.Planets) {
    if (p.x > t_.GalaxyWidth && p.x < 2e9) t_.GalaxyWidth = static_cast<int32_t>(std::ceil(p.x));
    if (p.y > t_.GalaxyHeight && p.y < 2e9) t_.GalaxyHeight = static_cast<int32_t>(std::ceil(p.y));
  }
}

std::string ReportRead::PlusName(const std::string& word) const {
  if (word.size() < 2 || word[0] != '#') return word;
  auto found = plusNumbers_.find(word.substr(1));
  return found == plusNumbers_.end() ? word : std::string(found->second);
}

void ReportRead::ResolvePlusNumbers() {
  if (plusNumbers_.empty()) return;
  for (auto& r : t_.GroupsByRace)
    for (auto& g : r.groups) g.location = PlusName(g.location);
}

void ReportRead::BombingsAndIncomingPass(const ReportLines& text, const PlanetsByName& names) {
  LineSource s(text);
  bool bombings = false;
  if (FindStatusOfPlayers(s)) {
    while (s.Next()) {
      if (IsEndMarker(s.line)) break;
      if (Contains(s.line, "Bombings") && WordCount(s.line) == 1) {
        bombings = true;
        break;
      }
    }
  }
  if (bombings) {
    const std::string_view header = SkipToRows(s);
    const bool plus = W(header, 3) == "#";
    ForEachRow(s, ng_, [&](std::string_view row) { ParseBombingLine(t_, row, plus, names, rows_); });
  } else {
    s = LineSource(text);
    s.Next();
  }
  while (s.valid && !IsEndMarker(s.line)) {
    if (Contains(s.line, "Incoming Groups")) {
      SkipToRows(s);
      ForEachRow(s, ng_, [&](std::string_view row) {
        ParseIncomingGroupLine(t_, row, names);
        incomingelement& g = t_.IncomingGroups.back();
        if (!plusNumbers_.empty() && (g.origin.starts_with("#") || g.destination.starts_with("#"))) {
          g.origin = PlusName(g.origin);
          g.destination = PlusName(g.destination);
          for (const auto& p : t_.Planets) {
            if (p.name == g.origin && g.originX == NoPosition) {
              g.originX = p.x;
              g.originY = p.y;
              g.originId = p.id;
            }
          }
          for (const auto& p : t_.Planets) {
            if (p.name == g.destination && g.destinationX == NoPosition) {
              g.destinationX = p.x;
              g.destinationY = p.y;
              g.destinationId = p.id;
            }
          }
        }
      });
      return;
    }
    s.Next();
  }
}

}  // namespace

void DetectGameType(std::string_view Line, int32_t& GameType) {
  if (Contains(Line, "Executable version:")) {
    GameType = GameTypeBlind;
    return;
  }
  const std::string first = W(Line, 1);
  if (first == "GalaxyNG" || first == "gng") GameType = GameTypeNG;
}

PlanetColumns PlanetColumnsFromHeader(const TurnData& t, std::string_view Header, uint8_t Kind, uint8_t IsRace) {
  PlanetColumns c;
  if (t.GameType == GameTypeBlind) return c;
  c.plus = W(Header, 1) == "#" && W(Header, 4) == "N";
  const int o = (c.plus && !(Kind == 1 && IsRace == 0)) ? 1 : 0;
  c.stocksAfterResources = Kind == 2 && W(Header, o + 5) == "R" && W(Header, o + 6) == "$";
  return c;
}

void ParsePlayerLine(TurnData& t, std::string_view Line, uint8_t Which) { ParsePlayerLine(t, LineWords(Line, true), Which); }

void ParsePlayerLine(TurnData& t, const LineWords& w, uint8_t Which) {
  const std::string_view Line = w.Line();
  raceelement r;
  if (t.GameType == GameTypeBlind) {
    r.name = std::string(w.Word(1));
    r.driveTech = Num(w, 2);
    r.weaponsTech = Num(w, 3);
    r.shieldsTech = Num(w, 4);
    r.cargoTech = Num(w, 5);
    r.population = Num(w, 7);
    r.industry = Num(w, 8);
    r.planets = Num(w, 9);
    if (w.Count() > 9 && !IsIntegerText(w.Word(10))) r.relation = std::string(w.Word(10));
  } else {
    // Read from the end: a race name may hold blanks.
    const int n = w.Count();
    const bool noRelation = IsIntegerText(w.Word(n));
    const int K = noRelation ? 7 : 8;
    const int m = noRelation ? n + 1 : n;
    r.driveTech = Num(w, m - 7);
    r.weaponsTech = Num(w, m - 6);
    r.shieldsTech = Num(w, m - 5);
    r.cargoTech = Num(w, m - 4);
    r.population = Num(w, m - 3);
    r.industry = Num(w, m - 2);
    r.planets = Num(w, m - 1);
    if (!noRelation) r.relation = std::string(w.Word(m));

    const std::string_view row = TrimmedView(Line);
    auto blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    size_t pos = row.size();
    for (int k = 0; k < K && pos > 0; ++k) {
      while (pos > 0 && blank(row[pos - 1])) --pos;
      if (pos == 0) break;
      if (row[pos - 1] == '"') {
        const size_t open = pos >= 2 ? row.rfind('"', pos - 2) : std::string::npos;
        pos = open == std::string::npos ? 0 : open;
      } else {
        while (pos > 0 && !blank(row[pos - 1])) --pos;
      }
    }
    r.name = Trim(row.substr(0, pos));
    for (char& c : r.name)
      if (static_cast<unsigned char>(c) < 33) c = '_';
  }
  (Which == 1 ? t.Races : t.PreviousRaces).push_back(std::move(r));
}

void ParsePlanetLine(TurnData& t, uint8_t Current, const LineWords& w, std::string_view Race, uint8_t Kind,
                     uint8_t IsRace, PlanetColumns Columns) {
  // Filled in place: a big game has thousands of rows.
  planetelement& p = (Current == 1 ? t.Planets : t.PreviousPlanets).emplace_back();
  const bool unidentified = Kind == 1 && IsRace == 0;
  int o = 0;
  if (t.GameType == GameTypeBlind && !unidentified) {
    o = 1;
    p.name.assign(w.Word(2));
    if (w.Word(1) != p.name) p.id.assign(w.Word(1));
    p.x = Num(w, o + 2);
    p.y = Num(w, o + 3);
  } else if (Columns.plus && !unidentified) {
    o = 1;
    p.name.assign(w.Word(4));
    p.x = Num(w, 2);
    p.y = Num(w, 3);
  } else {
    p.name.assign(w.Word(1));
    p.x = Num(w, 2);
    p.y = Num(w, 3);
  }
  p.size = ValueOrUnknown(w, o + 4);
  if (Kind == 0) {
    p.population = ValueOrUnknown(w, o + 5);
    p.industry = ValueOrUnknown(w, o + 6);
    p.resources = ValueOrUnknown(w, o + 7);
  } else {
    p.population = UnknownValue;
    p.industry = UnknownValue;
    p.resources = ValueOrUnknown(w, o + 5);
  }
  if (Columns.stocksAfterResources) {
    p.cap = ValueOrUnknown(w, o + 6);
    p.mat = ValueOrUnknown(w, o + 7);
  } else {
    p.producing.assign(w.Word(o + 8));
    if (t.GameType == GameTypeBlind) {
      p.col = ValueOrUnknown(w, o + 9);
      p.cap = ValueOrUnknown(w, o + 10);
      p.mat = ValueOrUnknown(w, o + 11);
    } else {
      p.cap = ValueOrUnknown(w, o + 9);
      p.mat = ValueOrUnknown(w, o + 10);
      p.col = ValueOrUnknown(w, o + 11);
    }
  }
  if (!Race.empty())
    p.owner.assign(Race);
  else if (Kind == 0 && IsRace == 0)
    p.owner = t.OwnRaceName;
  p.kind = Kind + IsRace;
  p.isRacePlanet = Kind == 0 && IsRace == 1;
}

void AddShipMark(TurnData& t, uint8_t Kind, double X, double Row) {
  t.ShipMarks.push_back(shipmarkelement{X, Row, Kind});
}

namespace {

// Keeps the planets and players just read, as a read of this report for the
// turn after it would find them: the main pass copied the planets as it read
// them, before any battle was marked (that read marks them itself).
void KeepForNextTurn(TurnData& t, const std::string& FileName, size_t KeptPlanets) {
  TurnData::KeptRead& kept = t.LastRead;
  kept.planets.resize(KeptPlanets);
  kept.races.assign(t.Races.begin(), t.Races.end());
  kept.fileName = FileName;
  kept.gameType = t.GameType;
  kept.ownRaceName = t.OwnRaceName;
  kept.valid = true;
}

}  // namespace

void ReadTurnReport(TurnData& t, int32_t Delta, bool PlayersOnly, ReaderHost* host, PlanetLookup* Planets,
                    const std::vector<turninfoelement>* PreviousTurnInfos) {
  ReaderHost silent;
  ReaderHost& h = host ? *host : silent;
  PlanetLookup own(t.Planets);
  PlanetLookup& planets = Planets && Planets->Of(t.Planets) ? *Planets : own;
  planets.Clear();
  const int32_t before = t.CurrentTurn;
  const int32_t N = Saturate(static_cast<int64_t>(t.CurrentTurn) + Delta);
  // The previous turn's planets and players as its own read found them, when
  // that read came last and nothing it depended on has changed since.
  TurnData::KeptRead& kept = t.LastRead;
  const bool handedOn = !PlayersOnly && t.KeepReadForNextTurn && kept.valid && N > std::numeric_limits<int32_t>::min() &&
                        t.GameType != GameTypeUnknown && kept.gameType == t.GameType &&
                        kept.ownRaceName == t.OwnRaceName && kept.fileName == t.ReportFileName(N - 1);
  kept.valid = false;
  // The lists handed on become the previous turn's; the kept lists take the
  // old ones, whose records the next keeping fills again.
  std::vector<planetelement> handedPlanets;
  std::vector<raceelement> handedRaces;
  if (handedOn) {
    handedPlanets.swap(kept.planets);
    handedRaces.swap(kept.races);
    kept.planets.swap(t.PreviousPlanets);
    kept.races.swap(t.PreviousRaces);
  }
  FreeTurnData(t, true);
  t.CurrentTurn = N;
  const std::string label = "report: " + std::to_string(N);

  try {
    ReportRead read(t);
    FileContents text;
    if (PlayersOnly) {
      h.SetReportLabel(label);
      text.Read(t.ReportFileName(N));
      const ReportLines lines = SplitLines(text.Text());
      read.SetLayoutOf(lines);
      read.PlayersAndMainPass(lines, true);
      return;
    }

    h.SetTurnOverviewAndChartVisible(N != 0);
    if (handedOn) {
      t.PreviousPlanets.swap(handedPlanets);
      t.PreviousRaces.swap(handedRaces);
      t.Planets.reserve(t.PreviousPlanets.size());
    } else if (N > std::numeric_limits<int32_t>::min()) {
      const std::string previousName = t.ReportFileName(N - 1);
      FileContents previous;
      if (previous.Read(previousName)) {
        read.SetSource(previousName, previous.Text());
        const ReportLines lines = SplitLines(previous.Text());
        read.SetLayoutOf(lines);
        read.PreviousPass(lines);
      }
      // The planets of a game stay much the same from turn to turn.
      t.Planets.reserve(t.PreviousPlanets.size());
    }
    const std::string name = t.ReportFileName(N);
    if (!text.Read(name)) {
      FreeTurnData(t, true);
      t.CurrentTurn = before;
      return;
    }
    h.SetReportLabel(label);
    read.SetSource(name, text.Text());
    const ReportLines lines = SplitLines(text.Text());
    read.SetLayoutOf(lines);
    read.HeaderPass(lines);
    if (t.KeepReadForNextTurn) read.KeepPlanetsIn(t.LastRead.planets);
    read.PlayersAndMainPass(lines, false);
    read.ResolvePlusNumbers();
    read.CoverPlanetsWithGalaxy();
    if (t.KeepReadForNextTurn) KeepForNextTurn(t, name, read.KeptCount());

    // The owners of lost planets come from the information file of the turn before.
    AddLostPlanets(t, [&](const PositionSet& lost) {
      if (N == std::numeric_limits<int32_t>::min()) return;
      if (PreviousTurnInfos) {
        t.TurnInfos.clear();
        for (const turninfoelement& r : *PreviousTurnInfos)
          if (lost.Contains(r.x, r.y)) t.TurnInfos.push_back(r);
      } else if (FileReadable(TurnInfoFileName(t, N - 1))) {
        ReadTurnInfoFile(t, N - 1, lost);
      }
    });
    t.TurnInfos.clear();

    read.ScaleShipMarks();
    FindVanishedRaces(t);
    const PlanetsByName& names = planets.ByName();  // the planets are all read
    read.BombingsAndIncomingPass(lines, names);
    SetBattleFlagsStrengthsAndSpeeds(t, names);

    if (h.BattleSizeButtonDown()) h.SetPlanetBattleSize();
    h.CorrectBecauseOfPlanetSizeButton();
    h.SetGameOptionsVisible(t.GameType == GameTypeBlind);
  } catch (...) {
    // A turn half read is no turn: the callers see empty lists.
    planets.Clear();
    FreeTurnData(t, true);
    t.LastRead.valid = false;
    throw;
  }
}

}  // namespace om
