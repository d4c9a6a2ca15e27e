// orrimap-turndump: writes everything the report reader and the game loading
// make of a game's reports as plain text, to compare two builds of the reader.
//
//   orrimap-turndump GAMEFOLDER...
//
// Each GAMEFOLDER holds one folder per race (<race>/<race>N.txt). For every
// race and turn the full read (with the report before it) and the players-only
// read are written; then the race's reports are copied to a temporary folder,
// loaded as a game (which builds the information files) and the files built
// and the loaded turn are written too.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "GameLoading.h"
#include "InformationFiles.h"
#include "ReportReader.h"
#include "TextRoutines.h"

namespace fs = std::filesystem;
using namespace om;

namespace {

// Prints 17 significant digits, enough to give back the exact double, so two builds that differ
// only in the last bit of a value give different lines; 0.1 prints as 0.10000000000000001.
std::string N(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}

// Each line ends with a bare LF, so the dumps of two builds compare line by line.
void Line(std::string& out, const std::string& text) {
  out += text;
  out += '\n';
}

// Writes the turn's lists in a fixed order, each under a title line with its count and one element
// per indented line; strings are quoted so an empty or blank-padded string still shows, and every
// double goes through N.
void DumpTurn(std::string& out, const TurnData& t) {
  Line(out, "turn " + std::to_string(t.CurrentTurn) + " type " + std::to_string(t.GameType) + " own '" + t.OwnRaceName +
                "' galaxy " + std::to_string(t.GalaxyWidth) + "x" + std::to_string(t.GalaxyHeight) + " origin " +
                std::to_string(t.MapOriginX) + "," + std::to_string(t.MapOriginY) + " zoom " + std::to_string(t.Zoom) +
                " ppp " + std::to_string(t.PlanetsPerPlayer) + " v31 " + std::to_string(t.GalaxyNGVersion31));
  auto planets = [&](const char* title, const std::vector<planetelement>& list) {
    Line(out, std::string(title) + " " + std::to_string(list.size()));
    for (const auto& p : list) {
      std::string s = " '" + p.name + "' '" + p.id + "' '" + p.producing + "' '" + p.owner + "'";
      for (double v : {p.size, p.population, p.industry, p.resources, p.cap, p.mat, p.col, p.x, p.y, p.attackStrength,
                       p.defenceStrength, p.shipStrength})
        s += " " + N(v);
      // The four flags are joined with no blank between them, so a planet that is the race's own,
      // had a battle and has no groups reads 1100.
      s += " k" + std::to_string(p.kind) + " b" + std::to_string(p.battleSize) + " " + std::to_string(p.isRacePlanet) +
           std::to_string(p.hasBattle) + std::to_string(p.hasOwnGroups) + std::to_string(p.hasForeignGroups);
      for (const auto& r : p.groupRaces) s += " g'" + r + "'";
      for (const auto& v : p.fleetSpeeds) s += " f" + N(v.speed);
      for (const auto& v : p.groupSpeeds) s += " s" + N(v.speed);
      Line(out, s);
    }
  };
  auto races = [&](const char* title, const std::vector<raceelement>& list) {
    Line(out, std::string(title) + " " + std::to_string(list.size()));
    for (const auto& r : list) {
      std::string s = " '" + r.name + "' '" + r.relation + "'";
      for (double v : {r.driveTech, r.weaponsTech, r.shieldsTech, r.cargoTech, r.population, r.industry, r.planets,
                       r.attributedPlanets})
        s += " " + N(v);
      Line(out, s);
    }
  };
  planets("Planets", t.Planets);
  planets("PreviousPlanets", t.PreviousPlanets);
  races("Races", t.Races);
  races("PreviousRaces", t.PreviousRaces);
  Line(out, "ShipTypes " + std::to_string(t.ShipTypes.size()));
  for (const auto& s : t.ShipTypes)
    Line(out, " '" + s.name + "' '" + s.race + "' " + N(s.drive) + " " + N(s.attacks) + " " + N(s.weapons) + " " +
                  N(s.shields) + " " + N(s.cargo) + " " + std::to_string(s.fromReport));
  Line(out, "GroupsByRace " + std::to_string(t.GroupsByRace.size()));
  for (const auto& r : t.GroupsByRace) {
    Line(out, " race '" + r.race + "' " + std::to_string(r.groups.size()));
    for (const auto& g : r.groups) {
      std::string s = "  '" + g.shipType + "' '" + g.location + "' '" + g.fleet + "' '" + g.cargoType + "'";
      for (double v : {g.number, g.ships, g.attacks, g.weapons, g.shields, g.drive, g.cargo, g.quantity, g.distance,
                       g.driveTech, g.weaponsTech, g.shieldsTech, g.cargoTech})
        s += " " + N(v);
      s += " " + std::to_string(g.shipsAfterBattle) + " " + std::to_string(g.inBattle);
      Line(out, s);
    }
  }
  Line(out, "Battles " + std::to_string(t.Battles.size()));
  for (const auto& b : t.Battles) {
    Line(out, " at '" + b.planet + "'");
    for (const auto& r : b.races) {
      Line(out, "  race '" + r.race + "'");
      for (const auto& e : r.entries)
        Line(out, "   '" + e.shipType + "' " + N(e.mass) + " " + std::to_string(e.shipsBefore) + " " +
                      std::to_string(e.shipsAfter));
    }
  }
  Line(out, "Fleets " + std::to_string(t.Fleets.size()));
  for (const auto& f : t.Fleets) Line(out, " '" + f.name + "'");
  Line(out, "Routes " + std::to_string(t.Routes.size()));
  for (const auto& r : t.Routes) {
    std::string s = " '" + r.planet + "' '" + r.capRoute + "' '" + r.matRoute + "' '" + r.colRoute + "' '" +
                    r.empRoute + "'";
    // halfSizes are uint8_t, so to_string prints them as numbers, not as characters.
    for (uint8_t h : r.halfSizes) s += " " + std::to_string(h);
    Line(out, s);
  }
  Line(out, "IncomingGroups " + std::to_string(t.IncomingGroups.size()));
  for (const auto& g : t.IncomingGroups) {
    std::string s = " '" + g.origin + "' '" + g.originOwner + "' '" + g.destination + "' '" + g.originId + "' '" +
                    g.destinationId + "'";
    for (double v : {g.distance, g.speed, g.mass, g.originX, g.originY, g.destinationX, g.destinationY}) s += " " + N(v);
    s += " " + std::to_string(g.originHalfWidth) + " " + std::to_string(g.originHalfHeight) + " " +
         std::to_string(g.destinationHalfWidth) + " " + std::to_string(g.destinationHalfHeight);
    Line(out, s);
  }
  Line(out, "Bombings " + std::to_string(t.Bombings.size()));
  for (const auto& b : t.Bombings) {
    std::string s = " '" + b.planet + "' '" + b.planetId + "' '" + b.owner + "' '" + b.attacker + "' '" + b.producing +
                    "'";
    for (double v : {b.x, b.y, b.population, b.industry, b.cap, b.mat, b.col}) s += " " + N(v);
    Line(out, s);
  }
  Line(out, "ShipMarks " + std::to_string(t.ShipMarks.size()));
  for (const auto& m : t.ShipMarks) Line(out, " " + N(m.x) + " " + N(m.y) + " " + std::to_string(m.kind));
  Line(out, "VanishedRaces " + std::to_string(t.VanishedRaces.size()));
  // VanishedRaceIndexes can be shorter than VanishedRaces; a race without an index gets a dash
  // instead of a read past the end.
  for (size_t k = 0; k < t.VanishedRaces.size(); ++k)
    Line(out, " '" + t.VanishedRaces[k] + "' " +
                  (k < t.VanishedRaceIndexes.size() ? std::to_string(t.VanishedRaceIndexes[k]) : std::string("-")));
  Line(out, "TurnInfos " + std::to_string(t.TurnInfos.size()));
  for (const auto& i : t.TurnInfos)
    Line(out, " " + N(i.x) + " " + N(i.y) + " " + std::to_string(i.owner) + " " + N(i.size) + " " + N(i.population) +
                  " " + N(i.industry) + " " + N(i.resources));
  Line(out, "PlanetInfos " + std::to_string(t.PlanetInfos.size()));
  for (const auto& i : t.PlanetInfos)
    Line(out, " " + N(i.x) + " " + N(i.y) + " " + N(i.size) + " " + N(i.population) + " " + N(i.industry) + " " +
                  N(i.resources));
  Line(out, "ChartTurns " + std::to_string(t.ChartTurns.size()));
  for (const auto& c : t.ChartTurns) {
    // Each chart turn is one line: a leading blank, then one bracketed entry per key, each after
    // its own blank.
    std::string s = " ";
    for (const auto& e : c.entries)
      s += " ['" + e.key + "' " + N(e.production) + " " + N(e.industry) + " " + N(e.population) + " " + N(e.planets) +
           " " + N(e.techSum) + "]";
    Line(out, s);
  }
  Line(out, "ChartRaces " + std::to_string(t.ChartRaces.size()));
  for (const auto& r : t.ChartRaces) Line(out, " '" + r.name + "' " + std::to_string(r.visible));
}

// A TurnData set to read the reports called name in folder; the directory is given a trailing
// slash and the game type is left unknown.
TurnData GameAt(const fs::path& folder, const std::string& name) {
  TurnData t;
  t.TurnDirectory = folder.string() + "/";
  t.ReportName = name;
  t.ReportExt = ".txt";
  t.GameType = GameTypeUnknown;
  return t;
}

// Writes one race folder: two reads per turn, then a game loaded from a copy and the .omi files
// that load made. Turns are counted as consecutive files from <race>0.txt up, so a gap ends the
// count and the turns after it are left out; a folder without turn 0 writes nothing and counts as
// success. Returns false only when the write to out falls short; filesystem calls throw on error.
bool DumpRace(const fs::path& race, FILE* out) {
  const std::string name = race.filename().string();
  std::string text;
  int turns = 0;
  while (fs::exists(race / (name + std::to_string(turns) + ".txt"))) ++turns;
  if (turns == 0) return true;
  for (int n = 0; n < turns; ++n) {
    TurnData t = GameAt(race, name);
    t.CurrentTurn = n;
    // The full read of turn n, the report before it included.
    ReadTurnReport(t, 0, false);
    Line(text, "== " + name + " read " + std::to_string(n));
    DumpTurn(text, t);
    // Set again before the players-only read so it starts from turn n, whatever the first read
    // left in the field.
    t.CurrentTurn = n;
    ReadTurnReport(t, 0, true);
    Line(text, "== " + name + " players " + std::to_string(n));
    DumpTurn(text, t);
  }

  // The game loaded from a copy, which builds the information files.
  const fs::path copy = fs::temp_directory_path() / ("orrimap-turndump-" + std::to_string(::getpid())) / name;
  // Clears anything left by an earlier run with the same id, since copy_file throws when the
  // target already exists.
  fs::remove_all(copy);
  fs::create_directories(copy);
  for (int n = 0; n < turns; ++n)
    fs::copy_file(race / (name + std::to_string(n) + ".txt"), copy / (name + std::to_string(n) + ".txt"));
  TurnData t = GameAt(copy, name);
  t.PlanetsPerPlayer = -1;
  GameLoadHost host;
  const GameLoadResult loaded = LoadGame(t, host);
  // The load's flag and message come before the turn it left in t, so a failed load still shows
  // whatever t holds.
  Line(text, "== " + name + " load " + std::to_string(loaded.ok) + " '" + loaded.message + "'");
  DumpTurn(text, t);
  std::vector<fs::path> files;
  // Only the .omi files are taken, sorted by path so their order does not depend on the directory
  // listing.
  for (const auto& e : fs::directory_iterator(copy))
    if (e.path().extension() == ".omi") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  for (const auto& f : files) {
    std::ifstream in(f, std::ios::binary);
    Line(text, "== file " + f.filename().string());
    // Each file is appended byte for byte, with no line end added after it.
    text.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // Removes the per-process folder, not only the race folder, so nothing is left behind; the next
  // race creates it again.
  fs::remove_all(copy.parent_path());
  // The whole race's text goes out in one call; a short write, such as on a full disk, makes main
  // stop with status 1.
  return std::fwrite(text.data(), 1, text.size(), out) == text.size();
}

}  // namespace

// Exit status is 2 when no folder is given, 1 for a failed write or any std::exception thrown, and
// 0 otherwise.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("usage: orrimap-turndump GAMEFOLDER...\n", stderr);
    return 2;
  }
  try {
    for (int a = 1; a < argc; ++a) {
      std::vector<fs::path> races;
      // Only directories count as races; loose files in the game folder are skipped.
      for (const auto& e : fs::directory_iterator(argv[a]))
        if (e.is_directory()) races.push_back(e.path());
      // Sorted so the races come out in the same order on every run, and a failed write stops the
      // whole dump at that race.
      std::sort(races.begin(), races.end());
      for (const auto& race : races)
        if (!DumpRace(race, stdout)) return 1;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "orrimap-turndump: %s\n", e.what());
    return 1;
  }
  return 0;
}
