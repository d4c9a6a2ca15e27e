#include "InformationFiles.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "Numbers.h"
#include "PlanetMarkers.h"
#include "PositionIndex.h"
#include "ReportRows.h"
#include "TextRoutines.h"

namespace om {

namespace {

constexpr size_t kLineEndLimit = 1024;
// Race indexes are below 1000 and pseudo players are numbered from 1001; a code
// far above that is no owner the program ever wrote.
constexpr int32_t kLargestOwnerCode = 1000000;

// Two decimals with a point.
std::string FileNumber(double v) { return FormatFixed(v, 0, 2); }

// Sync: wait until the bytes are on the disk before the file is replaced.
void WriteOrThrow(const std::string& FileName, const std::string& bytes, bool Sync) {
  if (!WriteFileAtomically(FileName, bytes, NewFileAccess::Default, Sync)) throw IoError("Could not write the file \"" + FileName + "\".");
}

// True when something (readable or not) is at FileName.
bool Exists(const std::string& FileName) {
  std::error_code ec;
  return std::filesystem::exists(FileName, ec);
}

// The next words of a line as numbers into values; false at the first word
// that is none (a missing word is none).
bool ReadNumbers(WordCursor& words, std::initializer_list<double*> values) {
  for (double* v : values)
    if (!words.NextNumber(*v)) return false;
  return true;
}

// A line that is not all numbers (the owner an integer) reads as no record;
// the fields are then left half filled.
bool ParsePlanetInfoLine(std::string_view line, planetinfoelement& p) {
  WordCursor words(line);
  return ReadNumbers(words, {&p.x, &p.y, &p.size, &p.population, &p.industry, &p.resources});
}

bool ParseTurnInfoLine(std::string_view line, turninfoelement& r) {
  WordCursor words(line);
  return ReadNumbers(words, {&r.x, &r.y}) && ReadIntegerText(words.Next(), r.owner) &&
         r.owner <= kLargestOwnerCode && ReadNumbers(words, {&r.size, &r.population, &r.industry, &r.resources});
}

// Where the record of a line stands: its first two words as numbers. False
// when they are none (the line then gives no record).
bool RecordPosition(std::string_view line, double& x, double& y) {
  WordCursor words(line);
  return words.NextNumber(x) && words.NextNumber(y);
}

// Numbers in the files' form, TAB between them.
void AppendNumbers(std::string& out, std::initializer_list<double> values) {
  bool first = true;
  for (const double v : values) {
    if (!first) out += '\t';
    first = false;
    out += FileNumber(v);
  }
}

// One line of "planets.omi" and of a per-turn file, without its line end.
void AppendInfoLine(std::string& out, const planetinfoelement& p) {
  AppendNumbers(out, {p.x, p.y, p.size, p.population, p.industry, p.resources});
}

void AppendInfoLine(std::string& out, const turninfoelement& r) {
  AppendNumbers(out, {r.x, r.y});
  out += '\t';
  out += std::to_string(r.owner);
  out += '\t';
  AppendNumbers(out, {r.size, r.population, r.industry, r.resources});
}

bool ParseInfoLine(std::string_view line, planetinfoelement& p) { return ParsePlanetInfoLine(line, p); }
bool ParseInfoLine(std::string_view line, turninfoelement& r) { return ParseTurnInfoLine(line, r); }

// The records of an information file that must be readable, those at the
// positions Wanted takes (every one when Whole), added to Records; a line that
// gives none is passed over. A file read whole is kept in Last with its bytes
// and records, and a read that finds the bytes Last holds for that file takes
// Last's records instead of reading the lines again.
template <typename Record, typename Wanted>
void ReadRecords(const std::string& FileName, TurnData::InfoFileRead<Record>& Last, bool Whole, Wanted wanted,
                 std::vector<Record>& Records) {
  FileContents text;
  if (!text.Read(FileName)) throw IoError("Could not read the file \"" + FileName + "\".");
  if (Last.fileName == FileName && Last.text == text.Text()) {
    for (const Record& r : Last.records)
      if (Whole || wanted(r.x, r.y)) Records.push_back(r);
    return;
  }
  const std::string_view body = TextBeforeCtrlZ(text.Text());
  for (size_t pos = 0; pos < body.size();) {
    const std::string_view line = TakeTextLine(body, pos);
    double x = 0, y = 0;
    // Lines elsewhere are looked at no further than their position.
    if (!Whole && !(RecordPosition(line, x, y) && wanted(x, y))) continue;
    Record r;
    if (ParseInfoLine(line, r)) Records.push_back(r);
  }
  if (Whole) {
    Last.fileName = FileName;
    Last.text.assign(text.Text());
    Last.records = Records;
  }
}

// The bits of every field, so that equal keys make equal lines.
using RecordKey = std::array<uint64_t, 7>;

RecordKey KeyOf(const planetinfoelement& p) {
  return {std::bit_cast<uint64_t>(p.x),          std::bit_cast<uint64_t>(p.y),
          std::bit_cast<uint64_t>(p.size),       std::bit_cast<uint64_t>(p.population),
          std::bit_cast<uint64_t>(p.industry),   std::bit_cast<uint64_t>(p.resources), 0};
}

RecordKey KeyOf(const turninfoelement& r) {
  return {std::bit_cast<uint64_t>(r.x),          std::bit_cast<uint64_t>(r.y),
          static_cast<uint64_t>(r.owner),        std::bit_cast<uint64_t>(r.size),
          std::bit_cast<uint64_t>(r.population), std::bit_cast<uint64_t>(r.industry),
          std::bit_cast<uint64_t>(r.resources)};
}

struct RecordKeyHash {
  size_t operator()(const RecordKey& k) const {
    uint64_t h = 0;
    for (const uint64_t b : k) h = (h ^ b) * 0x9E3779B97F4A7C15ull;
    return static_cast<size_t>(h ^ (h >> 29));
  }
};

// The lines of one kind of file as written lately: each with the record that
// reading it back gives (none when the reader skips it).
template <typename Record>
class LineMemory {
 public:
  struct Line {
    std::string text;
    bool readsBack = false;
    Record readBack;
    uint32_t file = 0;  // the last file that used it
  };
  // A new file begins. Lines that neither the file before nor this one uses
  // are forgotten once they are as many as those in use.
  void NextFile() {
    ++file_;
    if (lines_.size() > 2 * used_ + 64) std::erase_if(lines_, [&](const auto& e) { return e.second.file + 1 < file_; });
    used_ = 0;
  }
  const Line& Of(const Record& r) {
    auto [it, added] = lines_.try_emplace(KeyOf(r));
    Line& line = it->second;
    if (added) {
      AppendInfoLine(line.text, r);
      line.readsBack = ParseInfoLine(line.text, line.readBack);
    }
    if (line.file != file_) {
      line.file = file_;
      ++used_;
    }
    return line;
  }

 private:
  std::unordered_map<RecordKey, Line, RecordKeyHash> lines_;
  uint32_t file_ = 0;
  size_t used_ = 0;
};

// A ship type line of "ships.omi": name, D, A, W, S, C. A name that begins
// with a quote reads back as written only when the quote closes at its end
// ("a"): one that closes before (""1) or not at all (") runs into the next
// words, so the figures would move on every rewrite. Such a line is no ship
// type (and stays in the file as it stands).
bool ValidShipTypeLine(const std::string& line) {
  WordCursor words(line);
  std::string_view w[6];
  for (std::string_view& word : w)
    if ((word = words.Next()).empty()) return false;
  if (!std::all_of(w + 1, w + 6, IsNumberText)) return false;
  if (w[0].front() != '"') return true;
  const size_t close = w[0].find('"', 1);
  return close != std::string_view::npos && close + 1 == w[0].size();
}

// The half-size of a planet's marker as an incoming group's end stores it.
uint8_t HalfSizeByte(double Size, bool PlanetSizeButtonDown) {
  return static_cast<uint8_t>(std::clamp(PlanetMarkerHalfSize(Size, PlanetSizeButtonDown), 0, 255));
}

}  // namespace

std::string TurnInfoFileName(const TurnData& t, int32_t Turn) {
  return t.TurnDirectory + t.ReportName + std::to_string(Turn) + ".omi";
}

std::string PlanetInfoFileName(const TurnData& t) { return t.TurnDirectory + "planets.omi"; }

std::string ShipsInfoFileName(const TurnData& t) { return t.TurnDirectory + "ships.omi"; }

bool IsReservedReportExtension(const std::string& Ext) {
  if (Ext.size() != 4 || Ext[0] != '.') return false;
  auto lower = [](char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); };
  return lower(Ext[1]) == 'o' && lower(Ext[2]) == 'm' && lower(Ext[3]) == 'i';
}

std::string ReservedReportExtensionMessage() {
  return "Turn reports must not have the extension \".omi\":\r\n"
         "the program keeps its own information files under that name beside the reports.\r\n"
         "Please rename your turn report(s) and try again.";
}

// ---------------------------------------------------------------- planets.omi

void ReadPlanetInfoFile(TurnData& t, bool Apply, PlanetLookup* Planets) {
  t.PlanetInfos.clear();
  const std::string name = PlanetInfoFileName(t);
  if (!Exists(name)) return;
  ReadRecords(name, t.LastPlanetInfoFile, true, [](double, double) { return true; }, t.PlanetInfos);
  if (Apply) ApplyPlanetInfos(t, Planets);
}

namespace {

// True when the record lies in the galaxy of the turn read (or its size is not known).
bool InGalaxy(const TurnData& t, const planetinfoelement& p) {
  if (t.GalaxyWidth <= 0 || t.GalaxyHeight <= 0) return true;
  // Blind Galaxy's maps may be centred: the galaxy runs from the map's corner.
  const double left = std::min<double>(0, t.MapOriginX);
  const double top = std::min<double>(0, t.MapOriginY);
  const double right = std::max<double>(t.GalaxyWidth, static_cast<double>(t.MapOriginX) + t.GalaxyWidth);
  const double bottom = std::max<double>(t.GalaxyHeight, static_cast<double>(t.MapOriginY) + t.GalaxyHeight);
  return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
}

}  // namespace

size_t CountForeignPlanetInfos(const TurnData& t) {
  if (t.PlanetInfos.empty() || t.Planets.empty()) return 0;
  const bool everyPlanetShown = t.GameType != GameTypeBlind;
  PositionSet planets;
  if (everyPlanetShown)
    for (const planetelement& p : t.Planets) planets.Add(p.x, p.y);
  return static_cast<size_t>(std::count_if(t.PlanetInfos.begin(), t.PlanetInfos.end(), [&](const planetinfoelement& p) {
    return !InGalaxy(t, p) || (everyPlanetShown && !planets.Contains(p.x, p.y));
  }));
}

void ApplyPlanetInfos(TurnData& t, PlanetLookup* Planets) {
  if (t.PlanetInfos.empty()) return;
  PlanetLookup own(t.Planets);
  PlanetLookup& planets = Planets && Planets->Of(t.Planets) ? *Planets : own;
  // Each record fills the first planet at its position.
  ForEachRecordAtFirstPlanet(
      t.PlanetInfos, t.Planets, planets.ByPosition(), [&](const planetinfoelement& p) { return InGalaxy(t, p); },
      [](const planetinfoelement& p, planetelement& planet) {
        auto fill = [](double from, double& to) {
          if (from != UnknownValue && to == UnknownValue) to = from;
        };
        fill(p.size, planet.size);
        fill(p.population, planet.population);
        fill(p.industry, planet.industry);
        fill(p.resources, planet.resources);
      });
}

void UpdatePlanetInfoFile(TurnData& t) {
  if (UpdatePlanetInfos(t)) WritePlanetInfoFile(t);
}

namespace {

// Size and resources are only filled in; population and industry follow the planet.
void UpdateFromPlanet(const planetelement& planet, planetinfoelement& info, bool& changed) {
  auto fillIn = [&changed](double from, double& to) {
    if (to == UnknownValue && from != UnknownValue && from != to) {
      to = from;
      changed = true;
    }
  };
  auto follow = [&changed](double from, double& to) {
    if (from != to) {
      to = from;
      changed = true;
    }
  };
  fillIn(planet.size, info.size);
  follow(planet.population, info.population);
  follow(planet.industry, info.industry);
  fillIn(planet.resources, info.resources);
}

}  // namespace

bool UpdatePlanetInfos(TurnData& t) {
  // Each record follows the first planet at its position.
  bool changed = false;
  ForEachRecordAtFirstPlanet(
      t.PlanetInfos, t.Planets, [](const planetinfoelement&) { return true; },
      [&](planetinfoelement& info, const planetelement& planet) { UpdateFromPlanet(planet, info, changed); });
  return changed;
}

void WritePlanetInfoFile(const TurnData& t, bool Sync) {
  std::string out;
  out.reserve(t.PlanetInfos.size() * 48);
  for (const auto& p : t.PlanetInfos) {
    AppendInfoLine(out, p);
    out += "\r\n";
  }
  WriteOrThrow(PlanetInfoFileName(t), out, Sync);
}

// ---------------------------------------------------------------- per-turn files

namespace {

// TurnInfos from the file of Turn, the records at the positions Wanted takes
// (every one when Whole).
template <class Wanted>
void ReadTurnInfoRecords(TurnData& t, int32_t Turn, bool Whole, Wanted wanted) {
  t.TurnInfos.clear();
  const std::string name = TurnInfoFileName(t, Turn);
  // With reports named ".omi" the file of a turn would be its report: never read it as one.
  if (IsReservedReportExtension(t.ReportExt) || !Exists(name)) return;
  ReadRecords(name, t.LastTurnInfoFile, Whole, wanted, t.TurnInfos);
}

}  // namespace

void ReadTurnInfoFile(TurnData& t, int32_t Turn, bool Apply, bool PlanetSizeButtonDown, PlanetLookup* Planets) {
  ReadTurnInfoRecords(t, Turn, true, [](double, double) { return true; });
  if (Apply) ApplyTurnInfos(t, PlanetSizeButtonDown, Planets);
}

void ReadTurnInfoFile(TurnData& t, int32_t Turn, const PositionSet& Positions) {
  ReadTurnInfoRecords(t, Turn, false, [&](double x, double y) { return Positions.Contains(x, y); });
}

void ApplyTurnInfos(TurnData& t, bool PlanetSizeButtonDown, PlanetLookup* Planets) {
  PlanetLookup own(t.Planets);
  PlanetLookup& planets = Planets && Planets->Of(t.Planets) ? *Planets : own;
  // Each record sets the first planet at its position.
  auto set = [&](const turninfoelement& rec, planetelement& planet) {
    if (rec.owner > -1) {
      planet.kind = -(rec.owner + 1);
      if (planet.owner.empty() && rec.owner < 1000 && static_cast<size_t>(rec.owner) < t.Races.size())
        planet.owner = std::string(t.Races[static_cast<size_t>(rec.owner)].name);
    } else if (planet.owner.empty()) {
      planet.kind = KindOther;
    }
    if (planet.owner.empty()) {
      planet.size = rec.size;
      planet.population = rec.population;
      planet.industry = rec.industry;
      planet.resources = rec.resources;
    }
  };
  if (!t.TurnInfos.empty())
    ForEachRecordAtFirstPlanet(t.TurnInfos, t.Planets, planets.ByPosition(), [](const turninfoelement&) { return true; },
                               set);

  if (t.GameType == GameTypeBlind) {
    std::unordered_map<std::string, int32_t> raceIndex;
    for (size_t i = 0; i < t.Races.size(); ++i) raceIndex.try_emplace(t.Races[i].name, static_cast<int32_t>(i));
    for (auto& planet : t.Planets) {
      if (planet.owner.empty() || planet.owner == t.OwnRaceName) continue;
      auto it = raceIndex.find(planet.owner);
      if (it != raceIndex.end()) planet.kind = KindForRaceIndex(it->second);
    }
  }

  if (!t.IncomingGroups.empty()) {
    // Where names repeat, the last planet of the name counts.
    const PlanetsByName& names = planets.ByName();
    for (auto& g : t.IncomingGroups) {
      const size_t o = names.Last(g.origin);
      if (o != PlanetsByName::None) {
        const planetelement& p = t.Planets[o];
        g.originOwner = p.owner;
        g.originHalfWidth = g.originHalfHeight = HalfSizeByte(p.size, PlanetSizeButtonDown);
      }
      if (g.destination == g.origin) continue;  // that planet only ever marks the origin
      const size_t d = names.Last(g.destination);
      if (d != PlanetsByName::None) {
        const planetelement& p = t.Planets[d];
        g.destinationHalfWidth = g.destinationHalfHeight = HalfSizeByte(p.size, PlanetSizeButtonDown);
      }
    }
  }
}

void WriteTurnInfoFile(const TurnData& t, int32_t Turn, bool Sync) {
  if (IsReservedReportExtension(t.ReportExt)) throw IoError(ReservedReportExtensionMessage());
  std::string out;
  out.reserve(t.TurnInfos.size() * 52);
  for (const auto& r : t.TurnInfos) {
    AppendInfoLine(out, r);
    out += "\r\n";
  }
  WriteOrThrow(TurnInfoFileName(t, Turn), out, Sync);
}

// ---------------------------------------------------------------- a build's writes

struct InfoFileWriter::Memory {
  LineMemory<turninfoelement> turnLines;
  LineMemory<planetinfoelement> planetLines;
  int32_t lastTurn = -1;
  std::vector<turninfoelement> turnRecords;
  bool planetsWritten = false;
  std::vector<planetinfoelement> planetRecords;
  bool hold = false;
  bool planetsHeld = false;  // a planets file is made and not yet written
  std::string heldName;
  std::string heldText;
};

InfoFileWriter::InfoFileWriter() : m_(std::make_unique<Memory>()) {}
InfoFileWriter::~InfoFileWriter() = default;

namespace {

// The text of a file made of remembered lines, and the records it reads back as.
template <typename Record>
std::string FileText(LineMemory<Record>& lines, const std::vector<Record>& records, std::vector<Record>& readBack) {
  lines.NextFile();
  readBack.clear();
  std::string out;
  out.reserve(records.size() * 52);
  for (const Record& r : records) {
    const auto& line = lines.Of(r);
    out += line.text;
    out += "\r\n";
    if (line.readsBack) readBack.push_back(line.readBack);
  }
  return out;
}

}  // namespace

void InfoFileWriter::WriteTurnInfoFile(const TurnData& t, int32_t Turn, bool Sync) {
  if (IsReservedReportExtension(t.ReportExt)) throw IoError(ReservedReportExtensionMessage());
  m_->lastTurn = -1;
  // A turn file that waits for the disk never stands there before the
  // planet knowledge of its turn.
  if (Sync && m_->planetsHeld) {
    const bool hold = m_->hold;
    ReleasePlanetInfoFile(true);
    m_->hold = hold;
  }
  WriteOrThrow(TurnInfoFileName(t, Turn), FileText(m_->turnLines, t.TurnInfos, m_->turnRecords), Sync);
  m_->lastTurn = Turn;
}

void InfoFileWriter::WritePlanetInfoFile(const TurnData& t, bool Sync) {
  m_->planetsWritten = false;
  std::string text = FileText(m_->planetLines, t.PlanetInfos, m_->planetRecords);
  if (m_->hold) {
    m_->heldName = PlanetInfoFileName(t);
    m_->heldText = std::move(text);
    m_->planetsHeld = true;
  } else {
    WriteOrThrow(PlanetInfoFileName(t), text, Sync);
  }
  m_->planetsWritten = true;
}

void InfoFileWriter::HoldPlanetInfoFile() { m_->hold = true; }

void InfoFileWriter::ReleasePlanetInfoFile(bool Sync) {
  m_->hold = false;
  if (!m_->planetsHeld) return;
  m_->planetsHeld = false;
  m_->planetsWritten = false;
  WriteOrThrow(m_->heldName, m_->heldText, Sync);
  m_->planetsWritten = true;
  m_->heldText.clear();
}

int32_t InfoFileWriter::LastTurn() const { return m_->lastTurn; }
const std::vector<turninfoelement>& InfoFileWriter::TurnRecords() const { return m_->turnRecords; }
bool InfoFileWriter::PlanetsWritten() const { return m_->planetsWritten; }
const std::vector<planetinfoelement>& InfoFileWriter::PlanetRecords() const { return m_->planetRecords; }

// ---------------------------------------------------------------- ships.omi

void ReadShipsInfoFile(TurnData& t) {
  TextReader r;
  if (!FileReadable(ShipsInfoFileName(t)) || !r.Open(ShipsInfoFileName(t))) return;
  // The own types the reports gave: a design that an older version kept under
  // its name cut to 20 characters takes the whole name here, so that it is
  // the report's type from now on.
  std::vector<std::string> own;
  for (const shiptypeelement& s : t.ShipTypes)
    if (s.race == t.OwnRaceName) own.push_back(s.name);
  const std::vector<std::string_view> known(own.begin(), own.end());
  RowIndexes index;
  while (!r.AtEndOfText()) {
    std::string line = r.ReadTextLine();
    if (!ValidShipTypeLine(line)) continue;
    const std::string_view design = LineWords(line).Word(1);
    const std::string_view whole = WholeStoredName(design, known);
    if (whole != design) line.replace(static_cast<size_t>(design.data() - line.data()), design.size(), whole);
    ParseShipTypeLine(t, LineWords(line), t.OwnRaceName, false, index);
  }
}

void WriteShipsInfoFile(const TurnData& t) {
  if (t.ShipTypes.empty()) return;
  std::string out;
  std::vector<std::string_view> written;
  auto among = [](const std::vector<std::string_view>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
  };
  for (const auto& s : t.ShipTypes) {
    if (s.race != t.OwnRaceName) continue;
    out += s.name;
    out += '\t';
    AppendNumbers(out, {s.drive, s.attacks, s.weapons, s.shields, s.cargo});
    out += "\r\n";
    written.push_back(s.name);
  }
  // A design the file holds stays in it, as it stands, unless one of the own
  // types replaces it or the player deleted it: the file never loses a design
  // because the turn shown or the types in memory lack it.
  const std::string name = ShipsInfoFileName(t);
  std::string held;
  if (Exists(name)) {
    if (!ReadFileBytes(name, held)) throw IoError("Could not read the file \"" + name + "\".");
    const std::vector<std::string_view> dropped(t.DroppedShipTypes.begin(), t.DroppedShipTypes.end());
    // A design held under its name cut to 20 characters is read as the whole
    // name it stands for, as reading the file takes it.
    std::vector<std::string_view> known = written;
    known.insert(known.end(), dropped.begin(), dropped.end());
    const std::string_view body = TextBeforeCtrlZ(held);
    for (size_t pos = 0; pos < body.size();) {
      const std::string_view line = TakeTextLine(body, pos);
      const std::string_view design = WholeStoredName(LineWords(line).Word(1), known);
      if (design.empty() || among(written, design) || among(dropped, design)) continue;
      out += line;
      out += "\r\n";
    }
  }
  // A file that holds all this already is left alone: nothing to wait for on
  // the disk when the program ends.
  if (out == held) return;
  WriteOrThrow(name, out, true);
}

void LeaveGame(TurnData& t) {
  if (!t.TurnDirectory.empty()) WriteShipsInfoFile(t);
  t.ShipTypes.clear();
  t.DroppedShipTypes.clear();
  t.GameOptions = DefaultGameOptions();
}

// ---------------------------------------------------------------- line ends

bool ConvertUnixLineEnds(const std::string& FileName) {
  {
    // Mostly the first line ends early: then its first bytes are all it takes.
    std::FILE* f = std::fopen(FileName.c_str(), "rb");
    if (f) {
      char head[kLineEndLimit + 1];
      const size_t got = std::fread(head, 1, sizeof head, f);
      const bool failed = std::ferror(f) != 0;
      std::fclose(f);
      if (!failed && std::string_view(head, got).find_first_of(std::string_view("\r\x1a", 2)) != std::string_view::npos)
        return false;
    }
  }
  std::string original;
  if (!ReadFileBytes(FileName, original)) throw IoError("Could not read the turn report \"" + FileName + "\".");
  size_t firstLineEnd = original.find_first_of(std::string_view("\r\x1a", 2));
  if (firstLineEnd == std::string::npos) firstLineEnd = original.size();
  if (firstLineEnd <= kLineEndLimit) return false;

  std::string converted;
  converted.reserve(original.size() + original.size() / 32);
  for (size_t i = 0; i < original.size(); ++i) {
    if (original[i] == '\n' && (i == 0 || original[i - 1] != '\r')) converted.push_back('\r');
    converted.push_back(original[i]);
  }
  if (converted.size() == original.size()) return false;  // every LF already has its CR

  if (!WriteFileAtomically(FileName + ".bak", original))
    throw IoError("Could not write the copy \"" + FileName + ".bak\"; the turn report was not converted.");
  if (!WriteFileAtomically(FileName, converted))
    throw IoError("Could not write the converted turn report \"" + FileName + "\"; it was left as it was.");
  return true;
}

}  // namespace om
