/*
 * Builds the texts and table rows of the news windows from a turn's data and its report file.
 * SplitReportTexts keeps every report line and pulls out the global messages, personal messages
 * and fleet lines that lie before the planet reports. The other builders turn battles, bombings,
 * incoming groups, stockpiles and a race's groups into display lines or formatted cells.
 * MarkIncomingGroup is the one that writes into the turn: it sets its two map points to an
 * incoming group's origin and destination.
 */
#include "NewsTables.h"

#include <cmath>

#include "Numbers.h"
#include "RaceTables.h"
#include "TextRoutines.h"

namespace om {

namespace {

bool Has(const std::string& line, const char* text) { return line.find(text) != std::string::npos; }

bool IsPlanetsHeading(const std::string& line) {
  return Has(line, "Full Report on System") || Has(line, "Partial Report on System");
}

// Fixed 4:2 of a value, or an empty cell when it is not known.
std::string KnownCell(double value) { return value > -1.0 ? FormatFixed(value, 4, 2) : std::string(); }

// The first of equally named planets wins; a name with no planet gives null.
const planetelement* FirstPlanetNamed(const TurnData& t, const std::string& name) {
  for (const planetelement& p : t.Planets)
    if (p.name == name) return &p;
  return nullptr;
}

}  // namespace

const std::array<const char*, IncomingColumns> IncomingHeaders = {
    "Origin", "Owner of origin", "Destination", "Distance remaining", "Speed", "Total mass"};
const std::array<const char*, BombingColumns> BombingHeaders = {
    "Planet", "Owner", "Bomber", "Size", "Population", "Industrie", "Capital", "Material", "Colonists", "Producing"};
const std::array<const char*, StockpileColumns> StockpileHeaders = {"Planet", "Capital", "Material", "Colonists"};
const std::array<const char*, NewsGroupColumns> NewsGroupHeaders = {
    "ID",         "No.",   "Ship type", "Attacks", "Defence", "Min. speed", "Speed",
    "Max. cargo", "Cargo", "Quantity",  "Mass",    "Dist.",   "Destination"};

ReportTexts SplitReportTexts(const std::string& text) {
  ReportTexts r;
  // Every line is kept in r.Report; the section walk below reads those stored lines.
  TextReader reader(text);
  while (!reader.AtEndOfText()) r.Report.push_back(reader.ReadTextLine());

  // The sections lie before the planet reports; each ends at the heading of
  // the next one, which the walk then looks at as its current line.
  const std::vector<std::string>& lines = r.Report;
  // next indexes the line to read next; current starts empty, so the walk's first test passes.
  size_t next = 0;
  std::string current;
  auto atEnd = [&] { return next >= lines.size(); };
  auto read = [&] { current = lines[next++]; };
  // A block that stops on a heading keeps it in current for the checks below in the same pass, so
  // a GLOBAL block that ends at "PERSONAL Messages" passes straight into the personal block.
  while (!atEnd() && !IsPlanetsHeading(current)) {
    read();
    if (Has(current, "GLOBAL Messages")) {
      while (!atEnd()) {
        read();
        if (Has(current, "PERSONAL Messages") || Has(current, "ORDERS RECEIVED") ||
            Has(current, "Status of Players") || IsPlanetsHeading(current))
          break;
        r.GlobalMessages.push_back(current);
      }
    }
    if (Has(current, "PERSONAL Messages")) {
      while (!atEnd()) {
        read();
        if (Has(current, "ORDERS RECEIVED") || Has(current, "Status of Players") || IsPlanetsHeading(current)) break;
        r.PersonalMessages.push_back(current);
      }
    }
    // GalaxyNG heads its fleet table "Your Fleets", as the report reader knows.
    const bool fleetTable = Has(current, "Your Fleets") && WordCount(current) == 2;
    // The heading line itself is kept; the block then runs up to a "Groups" line or a planets
    // heading, and that closing line is not kept.
    if (fleetTable || (Has(current, "Fleet") && (Has(current, "(speed") || Has(current, "Fleet Speed")))) {
      r.Fleets.push_back(current);
      while (!atEnd()) {
        read();
        if (Has(current, "Groups") || IsPlanetsHeading(current)) break;
        r.Fleets.push_back(current);
      }
    }
  }
  return r;
}

ReportTexts LoadReportTexts(const TurnData& t) {
  const std::string name = t.ReportFileName(t.CurrentTurn);
  std::string bytes;
  // Both a file that is not readable and a failed read throw IoError with the file's name.
  if (!FileReadable(name) || !ReadFileBytes(name, bytes))
    throw IoError("Could not read the turn report \"" + name + "\".");
  return SplitReportTexts(bytes);
}

std::vector<std::string> BattleListLines(const TurnData& t, int Level) {
  std::vector<std::string> lines;
  // 0 lost gives "none", lost equal to before gives "all", any other count its number: 3 of 5
  // gives "3".
  auto count = [](int32_t lost, int32_t before) -> std::string {
    if (lost == 0) return "none";
    if (lost == before) return "all";
    return std::to_string(lost);
  };
  for (const battleelement& b : t.Battles) {
    int32_t ownBefore = 0, ownLost = 0, enemyBefore = 0, enemyLost = 0;
    double ownMass = 0.0, enemyMass = 0.0;
    for (const battleraceelement& r : b.races) {
      // Every race other than the own race counts as enemy.
      const bool own = r.race == t.OwnRaceName;
      for (const battleentryelement& e : r.entries) {
        const int32_t lost = e.shipsBefore - e.shipsAfter;
        (own ? ownBefore : enemyBefore) += e.shipsBefore;
        (own ? ownLost : enemyLost) += lost;
        (own ? ownMass : enemyMass) += lost * e.mass;
      }
    }
    // Victory is tested before Defeat, so when both sides lost every ship the line says Victory.
    const char* word = enemyLost == enemyBefore ? "Victory" : ownLost == ownBefore ? "Defeat" : "Standoff";
    lines.push_back(std::string(word) + " at planet " + PlanetIdForName(t, b.planet));
    // Level 0 gives one line per battle, 1 adds the two totals, and 2 adds a line for each race
    // and each entry.
    if (Level >= 1) {
      lines.push_back("   " + count(enemyLost, enemyBefore) + " of " + std::to_string(enemyBefore) +
                      " enemy ships destroyed (total mass destroyed: " + FormatFixed(enemyMass, 4, 2) + ").");
      lines.push_back("   Enemy destroyed " + count(ownLost, ownBefore) + " of your " + std::to_string(ownBefore) +
                      " ships (total mass destroyed: " + FormatFixed(ownMass, 4, 2) + ").");
    }
    if (Level >= 2) {
      for (const battleraceelement& r : b.races) {
        lines.push_back("      " + r.race + ":");
        for (const battleentryelement& e : r.entries) {
          const int32_t lost = e.shipsBefore - e.shipsAfter;
          const std::string n = lost == 0 ? "None" : lost == e.shipsBefore ? "All" : std::to_string(lost);
          lines.push_back("         " + n + " of " + std::to_string(e.shipsBefore) + " ships of type " + e.shipType +
                          " lost (total mass lost: " + FormatFixed(lost * e.mass, 4, 2) + ").");
        }
      }
    }
  }
  return lines;
}

std::string BattleLinePlanet(const std::string& line) {
  // Detail lines are indented; their fourth word ("enemy", "ships", a race
  // name) must not select a planet that happens to carry that name.
  if (line.empty() || IsBlank(line.front())) return {};
  // In a headline such as "Victory at planet P", the fourth word is P.
  return ExtractWord(line, 4);
}

int FindBattleLine(const std::vector<std::string>& lines, const std::string& Planet) {
  // Only a line ending in a space and the planet matches: for Planet "12", "planet 12" matches but
  // "planet P12" does not.
  const std::string tail = " " + Planet;
  for (size_t i = 0; i < lines.size(); ++i) {
    const size_t at = lines[i].find(tail);
    if (at != std::string::npos && at + tail.size() == lines[i].size()) return static_cast<int>(i);
  }
  return -1;
}

IncomingRow IncomingGroupRow(const incomingelement& g) {
  // The origin and destination ids are shown when known, else the names.
  return {g.originId.empty() ? g.origin : g.originId,
          g.originOwner,
          g.destinationId.empty() ? g.destination : g.destinationId,
          FormatFixed(g.distance, 4, 2),
          FormatFixed(g.speed, 4, 2),
          FormatFixed(g.mass, 4, 2)};
}

BombingTable BombingRows(const TurnData& t) {
  BombingTable table;
  for (const bombingelement& b : t.Bombings) {
    const planetelement* p = FirstPlanetNamed(t, b.planet);
    if (!p) continue;
    // A bombing value above -1 is used, else the planet's own value; when both are -1 or below the
    // cell stays empty.
    auto value = [](double bombing, double planet) { return KnownCell(bombing > -1.0 ? bombing : planet); };
    table.Rows.push_back({b.planetId.empty() ? b.planet : b.planetId, b.owner, b.attacker, KnownCell(p->size),
                          value(b.population, p->population), value(b.industry, p->industry), value(b.cap, p->cap),
                          value(b.mat, p->mat), value(b.col, p->col), b.producing.empty() ? p->producing : b.producing});
  }
  if (table.Rows.empty()) return table;
  double lost = 0.0;
  // Planets lost per race: the truncated fall in planet count from its paired previous race, so 10
  // to 7 adds 3. A race without a previous one is counted from 0 and adds nothing.
  for (size_t i = 0; i < t.Races.size(); ++i) {
    const raceelement* before = PairedPreviousRace(t, i);
    const double change = std::trunc(t.Races[i].planets - (before ? before->planets : 0.0));
    if (change < 0) lost -= change;
  }
  const auto rows = static_cast<double>(table.Rows.size());
  // With 3 planets lost and 2 rows the label reads "Number of unidentified bombings: 1."; rows at
  // or above the loss give "All bombings identified."
  table.Label = rows < lost ? "Number of unidentified bombings: " + FormatCount(static_cast<long long>(lost - rows)) + "."
                            : "All bombings identified.";
  return table;
}

std::vector<std::array<std::string, StockpileColumns>> StockpileRows(const TurnData& t) {
  std::vector<std::array<std::string, StockpileColumns>> rows;
  for (const planetelement& p : t.Planets) {
    // Only own planets whose three stock values are not all exactly 0.
    if (p.kind != KindOwn || (p.cap == 0 && p.mat == 0 && p.col == 0)) continue;
    rows.push_back({p.id.empty() ? p.name : p.id, FormatFixed(p.cap, 4, 2), FormatFixed(p.mat, 4, 2),
                    FormatFixed(p.col, 4, 2)});
  }
  return rows;
}

std::vector<std::array<std::string, NewsGroupColumns>> NewsGroupRows(const TurnData& t, const std::string& Race,
                                                                     GroupFilter Filter) {
  std::vector<std::array<std::string, NewsGroupColumns>> rows;
  const racegroupselement* chosen = nullptr;
  const racegroupselement* own = nullptr;
  for (const racegroupselement& rg : t.GroupsByRace) {
    // The first entry for Race and the first for the own race are both found in this one pass.
    if (!chosen && rg.race == Race) chosen = &rg;
    if (!own && rg.race == t.OwnRaceName) own = &rg;
  }
  if (!chosen) return rows;
  const bool isOwn = Race == t.OwnRaceName;
  // Another race's battle rows at a planet where own groups survived the
  // battle are left out: the own report lists those groups in orbit already.
  auto ownSurvivedAt = [&](const std::string& location) {
    if (!own) return false;
    for (const groupelement& g : own->groups)
      if (g.inBattle && g.shipsAfterBattle >= 1 && g.location == location) return true;
    return false;
  };
  for (const groupelement& g : chosen->groups) {
    // The own race leaves out groups that were in battle; other races leave out groups with no
    // ships after battle.
    if (isOwn ? g.inBattle : g.shipsAfterBattle == 0) continue;
    if (Filter == GroupFilter::Military && !(g.attacks > 0)) continue;
    if (Filter == GroupFilter::Transport && !(g.cargo > 0)) continue;
    if (!isOwn && g.inBattle && ownSurvivedAt(g.location)) continue;
    std::array<std::string, NewsGroupColumns> row;
    // The first columns come from GroupFigureCells; columns 10 to 12 are filled here, and column
    // 11 stays empty unless the distance is above 0.
    const auto figures = GroupFigureCells(g);
    std::copy(figures.begin(), figures.end(), row.begin());
    row[10] = FormatFixed(GroupMass(g, g.quantity), 2, 2);
    if (g.distance > 0) row[11] = FormatFixed(g.distance, 3, 2);
    row[12] = g.location;
    // The destination shows the planet's id when the first planet of that name has one, else the
    // location as read.
    if (const planetelement* p = FirstPlanetNamed(t, g.location); p && !p->id.empty()) row[12] = p->id;
    rows.push_back(std::move(row));
  }
  return rows;
}

bool MarkIncomingGroup(TurnData& t, const incomingelement& g, int& Planet) {
  // Planet is -1 unless a planet is found, and a group without an origin position returns false
  // with both map points left as they were.
  Planet = -1;
  if (g.originX == NoPosition) return false;
  t.FirstMapPoint.x = g.originX;
  t.FirstMapPoint.y = g.originY;
  t.FirstMapPoint.name = g.originId.empty() ? g.origin : g.originId;
  t.SecondMapPoint.x = g.destinationX;
  t.SecondMapPoint.y = g.destinationY;
  t.SecondMapPoint.name = g.destinationId.empty() ? g.destination : g.destinationId;
  // The first planet at exactly the destination's coordinates is taken; with none, Planet stays -1
  // but the call still returns true.
  for (size_t i = 0; i < t.Planets.size(); ++i)
    if (t.Planets[i].x == g.destinationX && t.Planets[i].y == g.destinationY) {
      Planet = static_cast<int>(i);
      break;
    }
  return true;
}

}  // namespace om
