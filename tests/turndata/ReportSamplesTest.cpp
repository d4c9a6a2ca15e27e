// Every real report of the sample games, checked against figures counted here
// from the raw text by a route of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ReportReader.h"
#include "TestPaths.h"

using namespace om;
namespace fs = std::filesystem;

namespace {

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find("\r\n", start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    // Skipping the two bytes of the CRLF moves to the next line; at the end of the text, end is
    // text.size(), so start passes the size and the loop stops, which means a trailing CRLF adds
    // no empty last line, while "a\r\n\r\nb" gives "a", "", "b" and keeps the empty line that ends
    // a table.
    start = end + 2;
  }
  return lines;
}

// Splits on any whitespace, tabs included, so the two leading tabs of a title vanish from its
// words.
std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// What the raw text says, counted table by table: a title line starts with two
// tabs; its rows follow the column header and end at the first empty line.
struct Figures {
  size_t races = 0;
  std::map<std::string, size_t> planetTables;  // title -> rows
  size_t groups = 0;
  size_t fleets = 0;
  std::set<std::string> battlePlanets;
  std::set<std::string> bombedPlanets;
  size_t incoming = 0;
  // The line above the first rule of 80 dashes holds the upper-left corner, and the line below the
  // second holds the lower-right one.
  std::string lowerRight, upperLeft;
};

Figures Count(const std::vector<std::string>& lines) {
  Figures f;
  bool battlesOver = false;  // battle listings stand before the map
  for (size_t k = 0; k < lines.size(); ++k) {
    const std::string& line = lines[k];
    // The first rule needs a line before it, since k - 1 is read; it also ends the battle
    // listings, so a later "Battle at" title is not counted.
    if (line == std::string(80, '-')) {
      if (f.upperLeft.empty()) {
        f.upperLeft = lines[k - 1];
        battlesOver = true;
      } else if (f.lowerRight.empty() && k + 1 < lines.size()) {
        f.lowerRight = lines[k + 1];
      }
      continue;
    }
    if (line.rfind("\t\t", 0) != 0) continue;
    const std::string title = line.substr(2);
    // Skips empty lines after the title and then the column header, counts the rows up to the next
    // empty line, and returns that count with the index of the line that ended the table: title at
    // 10, empty line at 11, header at 12, rows 13 to 15 and empty line at 16 give {3, 16}.
    auto rows = [&]() {
      size_t j = k + 1;
      while (j < lines.size() && lines[j].empty()) ++j;
      ++j;  // column header
      size_t n = 0;
      for (; j < lines.size() && !lines[j].empty(); ++j) ++n;
      return std::pair<size_t, size_t>{n, j};
    };
    const std::vector<std::string> w = Words(title);
    if (title == "Status of Players") {
      f.races = rows().first;
    } else if (w.size() == 2 && w[1] == "Planets") {
      // Only tables with rows enter the map, since the map built from the parsed planets never
      // holds a count of zero.
      if (const size_t n = rows().first) f.planetTables[title] = n;
    } else if (w.size() == 2 && w[1] == "Groups" && w[0] != "Incoming") {
      f.groups += rows().first;
    } else if (title.rfind("Fleet ", 0) == 0 && title.find("(speed") != std::string::npos) {
      ++f.fleets;
      f.groups += rows().first;
    } else if (title == "Your Fleets") {
      f.fleets += rows().first;
    } else if (title.rfind("Battle at ", 0) == 0 && !battlesOver) {
      f.battlePlanets.insert(w.back());
    } else if (title == "Bombings") {
      auto [n, end] = rows();
      // The column header stands one line above the first row; a "#" as its third word marks the
      // layout in which the planet number comes first, which moves the planet name to the fourth
      // word.
      const bool plus = Words(lines[end - n - 1]).at(2) == "#";
      for (size_t j = end - n; j < end; ++j) f.bombedPlanets.insert(Words(lines[j]).at(plus ? 3 : 2));
    } else if (title == "Incoming Groups") {
      f.incoming = rows().first;
    }
  }
  return f;
}

// The x of "x,y" at the end of a corner line.
int CornerX(const std::string& line) {
  const std::string last = Words(line).back();
  // The last word has the form "x,y", and each part is cut to int: "200.00,150.50" gives 200 here
  // and 150 in CornerY.
  return static_cast<int>(std::stod(last.substr(0, last.find(','))));
}
int CornerY(const std::string& line) {
  const std::string last = Words(line).back();
  return static_cast<int>(std::stod(last.substr(last.find(',') + 1)));
}

struct Report {
  std::string game, race, ownRace, folder;
  int turn = 0;
  fs::path file;
};

// Every report of the small game; of the big one, a few turns of every race
// (first, second, and every fourth), enough to meet each layout and race state.
std::vector<Report> SampleReports(const std::string& game) {
  std::vector<Report> reports;
  const fs::path root = omtest::SamplesDir() / "galaxyng" / game;
  std::ifstream index(root / "index.tsv");
  std::string line;
  // Drops the header row of index.tsv.
  std::getline(index, line);
  while (std::getline(index, line)) {
    std::vector<std::string> cols;
    std::stringstream in(line);
    for (std::string c; std::getline(in, c, '\t');) cols.push_back(c);
    // Rows need six columns, with the sixth naming a .txt report.
    if (cols.size() < 6 || !cols[5].ends_with(".txt")) continue;
    Report r;
    r.game = game;
    r.turn = std::stoi(cols[0]);
    // For the big game this keeps turns 0 and 1, then turns 3, 7, 11 and so on, since 7 % 4 is 3
    // while 8 % 4 is 0.
    if (game == "big" && r.turn > 1 && r.turn % 4 != 3) continue;
    r.ownRace = cols[2];
    r.file = root / cols[5];
    r.folder = r.file.parent_path().string() + "/";
    // The race is the name of the report's folder.
    r.race = r.file.parent_path().filename().string();
    reports.push_back(r);
  }
  return reports;
}

class SampleGame : public ::testing::TestWithParam<const char*> {};

TEST_P(SampleGame, EveryReportMatchesItsText) {
  if (!omtest::HaveSamples()) GTEST_SKIP() << "no sample games";
  const std::vector<Report> reports = SampleReports(GetParam());
  ASSERT_FALSE(reports.empty());
  // A first pass takes the largest lower-right x over all reports; it bounds the width that a
  // partial map may report.
  int galaxySize = 0;
  for (const Report& r : reports) {
    std::ifstream in(r.file, std::ios::binary);
    const Figures f = Count(SplitLines(std::string(std::istreambuf_iterator<char>(in), {})));
    galaxySize = std::max(galaxySize, CornerX(f.lowerRight));
  }

  for (const Report& r : reports) {
    SCOPED_TRACE(r.file.string());
    std::ifstream in(r.file, std::ios::binary);
    const Figures f = Count(SplitLines(std::string(std::istreambuf_iterator<char>(in), {})));

    TurnData t;
    // The game type and galaxy size start unknown, so the reader itself must find them from the
    // text.
    t.GameType = GameTypeUnknown;
    t.GalaxyWidth = t.GalaxyHeight = -1;
    t.TurnDirectory = r.folder;
    t.ReportName = r.race;
    t.ReportExt = ".txt";
    t.CurrentTurn = r.turn;
    ReadTurnReport(t, 0, false);

    EXPECT_EQ(t.GameType, GameTypeNG);
    EXPECT_EQ(t.OwnRaceName, r.ownRace);
    EXPECT_EQ(t.Races.size(), f.races);
    // Only turn 0 has no previous turn to hold earlier races.
    EXPECT_EQ(t.PreviousRaces.empty(), r.turn == 0);

    // Galaxy size: a full map gives its far corner; a map of part of the
    // galaxy gives at least that corner and at most the game's galaxy.
    if (CornerX(f.upperLeft) == 0 && CornerY(f.upperLeft) == 0) {
      EXPECT_EQ(t.GalaxyWidth, CornerX(f.lowerRight));
      EXPECT_EQ(t.GalaxyHeight, CornerY(f.lowerRight));
    } else {
      EXPECT_GE(t.GalaxyWidth, CornerX(f.lowerRight));
      EXPECT_LE(t.GalaxyWidth, galaxySize);
    }

    // Each planet is counted under the title of the table that lists it, so the result can be
    // compared with the counts from the text.
    std::map<std::string, size_t> planets;
    for (const planetelement& p : t.Planets) {
      std::string title;
      if (p.kind == KindOwn) title = "Your Planets";
      else if (p.kind == KindUninhabited) title = "Uninhabited Planets";
      else if (p.isRacePlanet) title = p.owner + " Planets";
      else title = "Unidentified Planets";
      ++planets[title];
      EXPECT_FALSE(p.name.empty());
      EXPECT_GT(p.x + p.y, 0) << p.name;
    }
    EXPECT_EQ(planets, f.planetTables);

    size_t groups = 0;
    for (const auto& race : t.GroupsByRace) {
      groups += race.groups.size();
      for (const groupelement& g : race.groups) {
        EXPECT_FALSE(g.location.empty()) << race.race << " " << g.shipType;
        EXPECT_NE(g.shipType, "");
        EXPECT_GE(g.distance, 0);
        // A drive above zero shows that the group found its ship type.
        EXPECT_GT(g.drive, 0) << "type of " << race.race << " " << g.shipType << " not found";
      }
    }
    EXPECT_EQ(groups, f.groups);
    EXPECT_EQ(t.Fleets.size(), f.fleets);

    std::set<std::string> battles;
    for (const battleelement& b : t.Battles) battles.insert(b.planet);
    EXPECT_EQ(battles, f.battlePlanets);

    std::set<std::string> bombed;
    for (const bombingelement& b : t.Bombings)
      if (b.population != UnknownValue) bombed.insert(b.planet);
    EXPECT_EQ(bombed, f.bombedPlanets);

    EXPECT_EQ(t.IncomingGroups.size(), f.incoming);
    for (const incomingelement& g : t.IncomingGroups) {
      EXPECT_NE(g.originX, NoPosition) << g.origin;
      EXPECT_NE(g.destinationX, NoPosition) << g.destination;
    }
    // Ship marks must fall within the map given by its origin and its lower-right corner.
    for (const shipmarkelement& m : t.ShipMarks) {
      EXPECT_GE(m.x, t.MapOriginX);
      EXPECT_LE(m.y, t.MapOriginY + CornerY(f.lowerRight));
    }
  }
}

// Runs the test once for each sample game.
INSTANTIATE_TEST_SUITE_P(GalaxyNG, SampleGame, ::testing::Values("small", "big"));

}  // namespace
