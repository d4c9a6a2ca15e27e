/*
 * Tests of the game generator and its command line. Reports are collected in memory through a sink
 * that checks they arrive turn by turn. They are then cut up by small helpers (Lines, PlanetRows,
 * Players) that follow the layout rules the report reader relies on. Most tests run over all three
 * variants and check seed determinism, CR LF line ends, the header and variant signs, the map
 * block, planet positions that stay the same across turns, war events and races that drop out.
 * Further tests cover the home planets of turn 0, refused options, the written game folder,
 * variant names, the text table and the argument parser.
 */
#include "GameGenerator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "TestPaths.h"
#include "TextRoutines.h"
#include "TextTable.h"

namespace {

using om::gamegen::GeneratorOptions;
using om::gamegen::Variant;

// Keeps every report it is given and accepts each one. The check that the turn equals the number
// of reports kept so far means reports must come as turn 0, 1, 2 and so on, with none skipped or
// repeated.
class Collect : public om::gamegen::ReportSink {
 public:
  bool Report(int turn, const std::string& text, std::string&) override {
    EXPECT_EQ(turn, static_cast<int>(reports.size()));
    reports.push_back(text);
    return true;
  }
  std::vector<std::string> reports;
};

// A failed generation is reported, but what was collected before the failure is still returned, so
// size checks in the callers fail as well.
std::vector<std::string> Generate(const GeneratorOptions& o) {
  Collect sink;
  std::string error;
  EXPECT_TRUE(om::gamegen::GenerateReports(o, sink, error)) << error;
  return sink.reports;
}

// Default options with only the variant and the seed changed, so the tests rely on the default
// race, planet and turn counts.
GeneratorOptions Options(Variant v, uint64_t seed = 1) {
  GeneratorOptions o;
  o.variant = v;
  o.seed = seed;
  return o;
}

// Lines split at CR LF (the reports have no other line end).
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  // Stepping start past the two end characters means a final CR LF adds no empty last line, while
  // empty lines in the middle stay: "a\r\n\r\nb" gives "a", "" and "b".
  while (start < text.size()) {
    size_t end = text.find("\r\n", start);
    if (end == std::string::npos) end = text.size();
    out.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return out;
}

bool Contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

struct Planet {
  std::string name, x, y, table;
};

// The rows of every planet table, read the way the report reader reads them:
// title of two words holding the planet word, blank line, column header, rows
// up to the first line that does not start with a printable character.
std::vector<Planet> PlanetRows(const std::string& report, Variant v) {
  // Blind reports name their planet tables with "Systems" instead of "Planets".
  const std::string word = v == Variant::Blind ? "Systems" : "Planets";
  std::vector<std::string> lines = Lines(report);
  std::vector<Planet> out;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (!Contains(lines[i], word.c_str()) || om::WordCount(lines[i]) != 2) continue;
    std::string title = om::Trim(lines[i]);
    // In Blind, every table except "Unknown Systems" has an extra first column, so name, x and y
    // move one word to the right (words 2, 3 and 4 instead of 1, 2 and 3).
    bool withId = v == Variant::Blind && title != "Unknown Systems";
    size_t r = i + 1;
    while (r < lines.size() && lines[r].empty()) ++r;
    // The ++r skips the column header that follows the blank lines.
    for (++r; r < lines.size(); ++r) {
      const std::string& row = lines[r];
      // A row ends the table when it is empty or begins with a blank, a control character or any
      // byte above 'z'.
      if (row.empty() || static_cast<unsigned char>(row[0]) < 33 || static_cast<unsigned char>(row[0]) > 122) break;
      int o = withId ? 1 : 0;
      out.push_back({om::ExtractWord(row, 1 + o), om::ExtractWord(row, 2 + o), om::ExtractWord(row, 3 + o), title});
    }
    // The search goes on after the table; the loop's ++i then also steps over the line that ended
    // it.
    i = r;
  }
  return out;
}

// Races of the players' table with their planet counts (last word but the
// relation, or the last word when the relation is missing).
std::map<std::string, std::string> Players(const std::string& report) {
  std::vector<std::string> lines = Lines(report);
  std::map<std::string, std::string> out;
  size_t i = 0;
  while (i < lines.size() && !Contains(lines[i], "Status of Players")) ++i;
  // The rows start three lines below the title. When there is no title, i ends up past the end and
  // the map stays empty.
  i += 3;
  for (; i < lines.size() && !lines[i].empty(); ++i) {
    int n = om::WordCount(lines[i]);
    std::string last = om::ExtractWord(lines[i], n);
    // The race name (the first word) is the key. A row ending "... 3" or "... 3 War" gives "3" in
    // both cases.
    out[om::ExtractWord(lines[i], 1)] = om::IsIntegerText(last) ? last : om::ExtractWord(lines[i], n - 1);
  }
  return out;
}

const Variant kVariants[] = {Variant::Standard, Variant::GalaxyNG, Variant::Blind};

TEST(GameGenerator, SameSeedGivesTheSameBytesAndAnotherSeedAnotherGame) {
  for (Variant v : kVariants) {
    SCOPED_TRACE(om::gamegen::VariantName(v));
    std::vector<std::string> a = Generate(Options(v, 7)), b = Generate(Options(v, 7)), c = Generate(Options(v, 8));
    // With the default options a game has 11 reports, turns 0 to 10. Only the last report is
    // compared for the other seed.
    ASSERT_EQ(a.size(), 11u);
    EXPECT_EQ(a, b);
    EXPECT_NE(a.back(), c.back());
  }
}

TEST(GameGenerator, EveryLineEndsInCrLfAndNoLoneLineFeed) {
  for (Variant v : kVariants) {
    SCOPED_TRACE(om::gamegen::VariantName(v));
    for (const std::string& report : Generate(Options(v))) {
      ASSERT_FALSE(report.empty());
      // Every report must end with CR LF. The loop below then requires each LF to follow a CR and
      // each CR to be followed by an LF.
      ASSERT_EQ(report.substr(report.size() - 2), "\r\n");
      for (size_t i = 0; i < report.size(); ++i) {
        if (report[i] == '\n') {
          ASSERT_TRUE(i > 0 && report[i - 1] == '\r') << "lone LF at " << i;
        }
        if (report[i] == '\r') {
          ASSERT_TRUE(i + 1 < report.size() && report[i + 1] == '\n') << "lone CR at " << i;
        }
      }
    }
  }
}

TEST(GameGenerator, EveryReportHasTheMarkersTheReaderLooksFor) {
  for (Variant v : kVariants) {
    SCOPED_TRACE(om::gamegen::VariantName(v));
    std::vector<std::string> reports = Generate(Options(v));
    for (size_t turn = 0; turn < reports.size(); ++turn) {
      SCOPED_TRACE(turn);
      std::vector<std::string> lines = Lines(reports[turn]);
      size_t header = 0;
      // The header is the first line holding all of these words in either case of "Game". A line
      // holding "Subject" never counts, so a mail subject line that repeats the header is not
      // taken for it.
      while (header < lines.size() &&
             !(Contains(lines[header], "Report for ") && Contains(lines[header], "Galaxy") &&
               Contains(lines[header], "Turn") && (Contains(lines[header], "Game") || Contains(lines[header], "game")) &&
               !Contains(lines[header], "Subject")))
        ++header;
      // Requires at least one line after the header, so the later checks have lines to read.
      ASSERT_LT(header + 1, lines.size()) << "no header line";
      EXPECT_TRUE(Contains(lines[header], ("Turn " + std::to_string(turn)).c_str()));
      // 11 is the length of "Report for ". The own race name runs from there up to the first
      // comma, and the default own race is expected to be "Maken".
      std::string own = om::Trim(lines[header].substr(lines[header].find("Report for ") + 11));
      own = own.substr(0, own.find(','));
      EXPECT_EQ(own, "Maken");

      // The variant's signs stand before the header, and only there.
      bool ngSign = false, blindSign = false;
      // Only lines above the header are searched, so a sign further down the report does not count
      // for either variant.
      for (size_t i = 0; i < header; ++i) {
        std::string w1 = om::ExtractWord(lines[i], 1);
        ngSign = ngSign || w1 == "GalaxyNG" || w1 == "gng";
        blindSign = blindSign || Contains(lines[i], "Executable version:");
      }
      EXPECT_EQ(ngSign, v == Variant::GalaxyNG);
      EXPECT_EQ(blindSign, v == Variant::Blind);
      if (v == Variant::Blind) {
        // The option lines run unbroken from the version line to "GM controlled options:".
        size_t i = 0;
        while (!Contains(lines[i], "Executable version:")) ++i;
        // Every line from the version line up to the options line must be non-empty and start with
        // a character from 33 to 122, so no blank line splits the block.
        for (; !Contains(lines[i], "GM controlled options:"); ++i)
          ASSERT_TRUE(!lines[i].empty() && lines[i][0] > 32 && lines[i][0] <= 122) << lines[i];
      }

      // The map: exactly two borders of 80 minus signs with 40 rows of 80 columns between.
      std::vector<size_t> borders;
      for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == std::string(80, '-')) borders.push_back(i);
      ASSERT_EQ(borders.size(), 2u);
      // A difference of 41 between the two borders leaves exactly 40 map rows between them.
      EXPECT_EQ(borders[1] - borders[0], 41u);
      for (size_t i = borders[0] + 1; i < borders[1]; ++i) {
        ASSERT_EQ(lines[i].size(), 80u);
        // The map rows may hold only blanks and the characters o + * . and -.
        EXPECT_EQ(lines[i].find_first_not_of(" o+*.-"), std::string::npos) << lines[i];
      }
      EXPECT_GT(borders[0], header);
      // The line just above the map must hold a comma, and the line just below it a blank.
      EXPECT_NE(lines[borders[0] - 1].find(','), std::string::npos);
      EXPECT_NE(lines[borders[1] + 1].find(' '), std::string::npos);

      int statusLines = 0, ownPlanetTitles = 0;
      for (const std::string& line : lines) {
        statusLines += Contains(line, "Status of Players");
        // Each report needs exactly one players' table and one own planet title, counted by
        // whole-line matches.
        ownPlanetTitles += om::Trim(line) == (v == Variant::Blind ? "Your Systems" : "Your Planets");
        // No line may look like a planet title of the other planet word.
        if (om::WordCount(line) == 2 && Contains(line, v == Variant::Blind ? "Planets" : "Systems"))
          ADD_FAILURE() << line;
      }
      EXPECT_EQ(statusLines, 1);
      EXPECT_EQ(ownPlanetTitles, 1);
    }
  }
}

// Each turn must list races times planetsPerRace rows, so every planet appears once over all
// tables. No two rows may share a position, and every turn's positions must equal turn 0's.
// Positions are compared as text, so their formatting must not change either.
TEST(GameGenerator, PlanetsKeepTheirPositionsAndEveryPlanetIsListedOnce) {
  for (Variant v : kVariants) {
    SCOPED_TRACE(om::gamegen::VariantName(v));
    GeneratorOptions o = Options(v);
    std::vector<std::string> reports = Generate(o);
    std::set<std::pair<std::string, std::string>> first;
    for (size_t turn = 0; turn < reports.size(); ++turn) {
      std::vector<Planet> rows = PlanetRows(reports[turn], v);
      ASSERT_EQ(rows.size(), static_cast<size_t>(o.races * o.planetsPerRace)) << "turn " << turn;
      std::set<std::pair<std::string, std::string>> positions;
      for (const Planet& p : rows) positions.insert({p.x, p.y});
      EXPECT_EQ(positions.size(), rows.size()) << "two planets at one position in turn " << turn;
      if (turn == 0) {
        first = positions;
      } else {
        EXPECT_EQ(positions, first) << "turn " << turn;
      }
    }
  }
}

TEST(GameGenerator, TheDemoGameHasWarColoniesAndAVanishingRace) {
  for (Variant v : kVariants) {
    SCOPED_TRACE(om::gamegen::VariantName(v));
    std::vector<std::string> reports = Generate(Options(v));
    // GalaxyNG reports show fleet speeds with "(speed " instead of a "Fleet Speeds" table.
    const char* fleetMark = v == Variant::GalaxyNG ? "(speed " : "Fleet Speeds";
    std::map<std::string, int> seen;
    for (const std::string& r : reports)
      for (const char* mark : {"Battle at ", "Bombings", "Incoming Groups", "Your Routes", "Your Groups", fleetMark})
        seen[mark] += Contains(r, mark);
    for (const auto& [mark, count] : seen) EXPECT_GT(count, 0) << mark;

    // Owners change: a bombed planet is uninhabited in the same report, and
    // the own race's planet count changes over the game.
    int bombed = 0;
    for (const std::string& r : reports) {
      std::vector<std::string> lines = Lines(r);
      std::set<std::string> uninhabited;
      for (const Planet& p : PlanetRows(r, v))
        if (p.table.rfind("Uninhabited", 0) == 0) uninhabited.insert(p.name);
      for (size_t i = 0; i < lines.size(); ++i) {
        if (om::Trim(lines[i]) != "Bombings") continue;
        // The Bombings rows start three lines below the title. The third word of a row is the
        // planet, and it must sit in an "Uninhabited..." table of the same report.
        for (size_t k = i + 3; k < lines.size() && !lines[k].empty(); ++k, ++bombed)
          EXPECT_TRUE(uninhabited.count(om::ExtractWord(lines[k], 3))) << lines[k];
      }
    }
    EXPECT_GT(bombed, 0);

    // A race that ends a turn with no planets is gone from the next report.
    bool vanished = false;
    // Players are compared with the report before. A race missing now must have shown "0" planets,
    // and no race may appear that was absent before.
    for (size_t t = 1; t < reports.size(); ++t) {
      std::map<std::string, std::string> before = Players(reports[t - 1]), now = Players(reports[t]);
      for (const auto& [race, planets] : before)
        if (!now.count(race)) {
          EXPECT_EQ(planets, "0") << race;
          vanished = true;
        }
      for (const auto& entry : now) EXPECT_TRUE(before.count(entry.first)) << "new race " << entry.first;
    }
    EXPECT_TRUE(vanished);
  }
}

// In turn 0 the player sees the other races' home planets as unidentified
// planets, three to a race in the order of the players' table, each race's
// three close together and far from the others: the home planets are told
// apart by that order.
TEST(GameGenerator, TurnZeroListsTheHomePlanetsRaceByRace) {
  for (Variant v : kVariants) {
    SCOPED_TRACE(om::gamegen::VariantName(v));
    GeneratorOptions o = Options(v);
    // With turns set to 0 the generator returns a single report.
    o.turns = 0;
    std::string report = Generate(o)[0];
    std::vector<Planet> rows = PlanetRows(report, v);
    std::vector<std::pair<double, double>> homes;
    size_t own = 0;
    for (const Planet& p : rows) {
      if (p.table == "Unidentified Planets" || p.table == "Unknown Systems")
        homes.push_back({om::TextToNumber(p.x), om::TextToNumber(p.y)});
      own += p.table == "Your Planets" || p.table == "Your Systems";
    }
    EXPECT_EQ(own, 3u);
    // Each other race shows three home planets, so the count is (races - 1) * 3. The own race's
    // three are in the own table instead.
    ASSERT_EQ(homes.size(), static_cast<size_t>((o.races - 1) * 3));
    auto dist = [&](size_t a, size_t b) {
      double dx = homes[a].first - homes[b].first, dy = homes[a].second - homes[b].second;
      return std::sqrt(dx * dx + dy * dy);
    };
    // Each group of three starts at a multiple of 3. Its first planet must be within 7.0 of the
    // other two and more than 10.0 from every planet of the earlier groups.
    for (size_t i = 0; i < homes.size(); i += 3) {
      EXPECT_LE(dist(i, i + 1), 7.0);
      EXPECT_LE(dist(i, i + 2), 7.0);
      for (size_t j = 0; j < i; ++j) EXPECT_GT(dist(i, j), 10.0);
    }
  }
}

TEST(GameGenerator, ReportsForAnotherPlayerOfTheSameGame) {
  GeneratorOptions a = Options(Variant::GalaxyNG), b = a;
  // Only the viewing race changes. Turn 0 must then show another race's header but the same planet
  // positions.
  b.ownRace = 3;
  std::vector<std::string> ra = Generate(a), rb = Generate(b);
  EXPECT_TRUE(Contains(ra[0], "Report for Maken"));
  EXPECT_FALSE(Contains(rb[0], "Report for Maken"));
  // Same galaxy: the same planet positions.
  std::set<std::pair<std::string, std::string>> pa, pb;
  for (const Planet& p : PlanetRows(ra[0], Variant::GalaxyNG)) pa.insert({p.x, p.y});
  for (const Planet& p : PlanetRows(rb[0], Variant::GalaxyNG)) pb.insert({p.x, p.y});
  EXPECT_EQ(pa, pb);
}

// Each case changes one field of the default options. Validation must return a message, and
// GenerateReports must fail with a message and hand no report to the sink. Setting ownRace to
// races is one past the last race index.
TEST(GameGenerator, BadOptionsAreRefusedWithAMessage) {
  struct Case {
    const char* what;
    void (*change)(GeneratorOptions&);
  } cases[] = {
      {"one race", [](GeneratorOptions& o) { o.races = 1; }},
      {"too many races", [](GeneratorOptions& o) { o.races = 201; }},
      {"two planets per race", [](GeneratorOptions& o) { o.planetsPerRace = 2; }},
      {"negative turns", [](GeneratorOptions& o) { o.turns = -1; }},
      {"own race out of range", [](GeneratorOptions& o) { o.ownRace = o.races; }},
      {"negative own race", [](GeneratorOptions& o) { o.ownRace = -1; }},
      {"game name with a blank", [](GeneratorOptions& o) { o.gameName = "my game"; }},
      {"empty game name", [](GeneratorOptions& o) { o.gameName.clear(); }},
  };
  for (const Case& c : cases) {
    GeneratorOptions o;
    c.change(o);
    EXPECT_FALSE(om::gamegen::ValidateOptions(o).empty()) << c.what;
    Collect sink;
    std::string error;
    EXPECT_FALSE(om::gamegen::GenerateReports(o, sink, error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
    EXPECT_TRUE(sink.reports.empty()) << c.what;
  }
  // The default options themselves must pass validation.
  EXPECT_TRUE(om::gamegen::ValidateOptions(GeneratorOptions{}).empty());
}

TEST(GameGenerator, WritesTheGameFolderAndReportsAFolderItCannotUse) {
  omtest::TempDir dir;
  GeneratorOptions o;
  o.turns = 3;
  o.outputFolder = (dir.path() / "game").string();
  std::string error;
  // The folder must hold turn0.txt to turn3.txt, byte for byte what GenerateReports yields for the
  // same options, and no turn4.txt.
  ASSERT_TRUE(om::gamegen::GenerateGame(o, error)) << error;
  std::vector<std::string> expected = Generate(o);
  for (int t = 0; t <= 3; ++t) {
    std::string bytes;
    ASSERT_TRUE(om::ReadFileBytes((dir.path() / "game" / ("turn" + std::to_string(t) + ".txt")).string(), bytes));
    EXPECT_EQ(bytes, expected[t]);
  }
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "game" / "turn4.txt"));

  // A plain file where the folder should be.
  std::string file = (dir.path() / "file").string();
  ASSERT_TRUE(om::WriteFileAtomically(file, "x"));
  o.outputFolder = file;
  // A plain file given as the output folder must make GenerateGame fail with a message that names
  // that path.
  EXPECT_FALSE(om::gamegen::GenerateGame(o, error));
  EXPECT_NE(error.find(file), std::string::npos);
}

TEST(GameGenerator, ParsesTheVariantNames) {
  struct {
    const char* text;
    bool ok;
    Variant v;
  } cases[] = {{"standard", true, Variant::Standard}, {"ng", true, Variant::GalaxyNG},
               {"galaxyng", true, Variant::GalaxyNG}, {"blind", true, Variant::Blind},
               {"NG", false, Variant::GalaxyNG},      {"", false, Variant::GalaxyNG}};
  // Names are case-sensitive: "NG" and "" are refused. The variant is checked only when parsing
  // succeeds, so what a refused name leaves in v is not tested.
  for (const auto& c : cases) {
    Variant v = Variant::GalaxyNG;
    EXPECT_EQ(om::gamegen::ParseVariant(c.text, v), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(v, c.v) << c.text;
    }
  }
}

TEST(TextTable, PadsEveryCellAndCentresTheHeaders) {
  // The second column is aligned to the right: "1.50" gets a leading blank to line up under
  // "12.25". Each cell is padded to its column's widest entry and followed by one blank, so every
  // line ends in a blank before CR LF. The headers X and P stand centred over their columns, while
  // N stays at the left.
  om::gamegen::TextTable t({"N", "X", "P"}, {false, true, false});
  t.AddRow({"Capital_1", "1.50", "CAP"});
  t.AddRow({"7", "12.25", "Drive"});
  std::string out;
  t.AppendTo(out);
  EXPECT_EQ(out,
            "N           X     P   \r\n"
            "Capital_1  1.50 CAP   \r\n"
            "7         12.25 Drive \r\n");
}

}  // namespace

namespace {

TEST(GameGeneratorCommandLine, ReadsEveryOptionAndRefusesBadOnes) {
  GeneratorOptions o;
  bool help = true;
  std::string error;
  // The seed must take the largest 64-bit value, and help must be set back to false when --help is
  // absent.
  ASSERT_TRUE(om::gamegen::ParseCommandLine({"--variant", "blind", "--races", "5", "--planets", "9", "--turns", "12",
                                             "--seed", "18446744073709551615", "--own", "2", "--game", "g1", "--out",
                                             "dir"},
                                            o, help, error))
      << error;
  EXPECT_FALSE(help);
  EXPECT_EQ(o.variant, Variant::Blind);
  EXPECT_EQ(o.races, 5);
  EXPECT_EQ(o.planetsPerRace, 9);
  EXPECT_EQ(o.turns, 12);
  EXPECT_EQ(o.seed, 18446744073709551615ull);
  EXPECT_EQ(o.ownRace, 2);
  EXPECT_EQ(o.gameName, "g1");
  EXPECT_EQ(o.outputFolder, "dir");

  // --big sets the benchmark game; options after it still apply.
  GeneratorOptions big;
  // The benchmark shape has 30 races and at least 1000 planets. A later --turns still replaces its
  // turn count.
  ASSERT_TRUE(om::gamegen::ParseCommandLine({"--big", "--turns", "20"}, big, help, error));
  EXPECT_EQ(big.races, 30);
  EXPECT_GE(big.races * big.planetsPerRace, 1000);
  EXPECT_EQ(big.turns, 20);
  EXPECT_TRUE(om::gamegen::ValidateOptions(big).empty());

  // --large N shapes a 16-turn GalaxyNG game of N races with 17 planets each.
  GeneratorOptions large;
  large.variant = Variant::Blind;
  // --large also switches a preset Blind variant to GalaxyNG. Its 15 turns give reports for turns
  // 0 to 15.
  ASSERT_TRUE(om::gamegen::ParseCommandLine({"--large", "200"}, large, help, error)) << error;
  EXPECT_EQ(large.races, 200);
  EXPECT_EQ(large.planetsPerRace, 17);
  EXPECT_EQ(large.turns, 15);
  EXPECT_EQ(large.variant, Variant::GalaxyNG);
  EXPECT_TRUE(om::gamegen::ValidateOptions(large).empty());

  ASSERT_TRUE(om::gamegen::ParseCommandLine({"--help"}, big, help, error));
  EXPECT_TRUE(help);

  // These inputs must be refused: missing values, a non-number, negative numbers, an exponent, a
  // seed below 0 or at 2^64, an unknown variant or option, a planet count beyond int, and --large
  // without a number.
  const std::vector<std::vector<std::string>> bad = {
      {"--races"},          {"--races", "x"},      {"--races", "-3"},    {"--turns", "1e3"},
      {"--seed", "-1"},     {"--seed", "18446744073709551616"}, {"--variant", "gplus"}, {"--colour", "red"},
      {"--planets", "99999999999"}, {"--large"}, {"--large", "many"}};
  for (const auto& args : bad) {
    GeneratorOptions b;
    // The error is cleared before each call, so a non-empty message must come from that call.
    error.clear();
    EXPECT_FALSE(om::gamegen::ParseCommandLine(args, b, help, error)) << args[0];
    EXPECT_FALSE(error.empty()) << args[0];
  }
}

}  // namespace
