#include <gtest/gtest.h>

#include <chrono>
#include <clocale>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <vector>

#include "InformationFiles.h"
#include "PlanetMarkers.h"
#include "ReportReader.h"
#include "TestPaths.h"
#include "TextRoutines.h"

using namespace om;
namespace fs = std::filesystem;

namespace {

void PutFile(const std::string& name, const std::string& bytes) {
  std::ofstream out(name, std::ios::binary);
  out << bytes;
}

std::string GetFile(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

planetelement Planet(const std::string& name, double x, double y, double size = UnknownValue,
                     const std::string& owner = "", int32_t kind = KindOther) {
  planetelement p;
  p.name = name;
  p.x = x;
  p.y = y;
  p.size = size;
  p.owner = owner;
  p.kind = kind;
  return p;
}

raceelement Race(const std::string& name) {
  raceelement r;
  r.name = name;
  return r;
}

class InfoFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    t.TurnDirectory = dir.str();
    t.ReportName = "turn";
    t.ReportExt = ".txt";
  }
  std::string Path(const std::string& name) const { return dir.str() + name; }

  omtest::TempDir dir;
  TurnData t;
};

// ------------------------------------------------------------ round trips

TEST_F(InfoFiles, PlanetFileRoundTripIsByteExact) {
  const std::string text =
      "12.50\t100.00\t1000.00\t1000.00\t1000.00\t10.00\r\n"
      "-45.25\t0.00\t-1.00\t-1.00\t-1.00\t-1.00\r\n"
      "123456.78\t0.01\t2.67\t0.50\t-1.00\t1234567890.12\r\n";
  PutFile(Path("planets.omi"), text);
  ReadPlanetInfoFile(t, false);
  ASSERT_EQ(t.PlanetInfos.size(), 3u);
  EXPECT_DOUBLE_EQ(t.PlanetInfos[1].x, -45.25);
  EXPECT_EQ(t.PlanetInfos[1].size, UnknownValue);
  fs::remove(Path("planets.omi"));
  WritePlanetInfoFile(t);
  EXPECT_EQ(GetFile(Path("planets.omi")), text);
}

TEST_F(InfoFiles, TurnFileRoundTripIsByteExact) {
  const std::string text =
      "10.00\t20.00\t3\t1000.00\t950.50\t900.00\t10.00\r\n"
      "11.00\t21.00\t-1\t-1.00\t-1.00\t-1.00\t-1.00\r\n"
      "12.00\t22.00\t1002\t250.00\t0.00\t0.00\t0.75\r\n";
  PutFile(Path("turn7.omi"), text);
  ReadTurnInfoFile(t, 7, false);
  ASSERT_EQ(t.TurnInfos.size(), 3u);
  EXPECT_EQ(t.TurnInfos[0].owner, 3);
  EXPECT_EQ(t.TurnInfos[1].owner, -1);
  EXPECT_EQ(t.TurnInfos[2].owner, 1002);
  WriteTurnInfoFile(t, 8);
  EXPECT_EQ(GetFile(Path("turn8.omi")), text);
}

TEST_F(InfoFiles, ShipsFileRoundTripIsByteExact) {
  const std::string text =
      "Drone\t1.00\t0.00\t0.00\t0.00\t0.00\r\n"
      "Battleship_Mk2\t33.00\t3.00\t12.50\t25.25\t0.00\r\n"
      "abcdefghijklmnopqrst\t2.00\t1.00\t1.00\t1.00\t1.00\r\n";
  t.OwnRaceName = "Vorlons";
  PutFile(Path("ships.omi"), text);
  ReadShipsInfoFile(t);
  ASSERT_EQ(t.ShipTypes.size(), 3u);
  EXPECT_EQ(t.ShipTypes[1].race, "Vorlons");
  EXPECT_FALSE(t.ShipTypes[1].fromReport);
  fs::remove(Path("ships.omi"));
  WriteShipsInfoFile(t);
  EXPECT_EQ(GetFile(Path("ships.omi")), text);
}

TEST_F(InfoFiles, WritersUseTwoDecimalsTabsAndCrLf) {
  planetinfoelement p;
  p.x = 12.5;
  p.y = 0.125;  // halves away from zero
  p.size = 1000;
  t.PlanetInfos = {p};
  WritePlanetInfoFile(t);
  EXPECT_EQ(GetFile(Path("planets.omi")), "12.50\t0.13\t1000.00\t-1.00\t-1.00\t-1.00\r\n");

  t.PlanetInfos.clear();
  WritePlanetInfoFile(t);
  EXPECT_EQ(GetFile(Path("planets.omi")), "");
  // Nothing but the written files: no temporary file is left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST_F(InfoFiles, HugeValuesSurviveRewrites) {
  planetinfoelement p;
  p.x = 12345678901234.57;
  p.y = 1e307;
  p.size = 1.7976931348623157e308;
  t.PlanetInfos = {p};
  WritePlanetInfoFile(t);
  const std::string first = GetFile(Path("planets.omi"));
  for (int rewrite = 0; rewrite < 3; ++rewrite) {
    ReadPlanetInfoFile(t, false);
    ASSERT_EQ(t.PlanetInfos.size(), 1u) << first;
    WritePlanetInfoFile(t);
  }
  EXPECT_EQ(GetFile(Path("planets.omi")), first);
  EXPECT_EQ(t.PlanetInfos[0].x, p.x);
  EXPECT_EQ(t.PlanetInfos[0].y, p.y);
  EXPECT_EQ(t.PlanetInfos[0].size, p.size);
}

// A window system sets the C library's locale from the user's; on a German
// desktop its decimal separator is a comma. The files keep the point.
TEST_F(InfoFiles, FilesKeepThePointUnderACommaLocale) {
  const char* comma = nullptr;
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR"}) {
    if (std::setlocale(LC_NUMERIC, name)) {
      comma = name;
      break;
    }
  }
  if (!comma) GTEST_SKIP() << "no locale with a decimal comma installed";
  struct Restore {
    ~Restore() { std::setlocale(LC_NUMERIC, "C"); }
  } restore;
  const std::string text = "12.50\t-3.25\t1000.00\t-1.00\t0.75\t10.00\r\n";
  PutFile(Path("planets.omi"), text);
  ReadPlanetInfoFile(t, false);
  ASSERT_EQ(t.PlanetInfos.size(), 1u);
  EXPECT_EQ(t.PlanetInfos[0].x, 12.5);
  EXPECT_EQ(t.PlanetInfos[0].y, -3.25);
  EXPECT_EQ(t.PlanetInfos[0].industry, 0.75);
  WritePlanetInfoFile(t);
  EXPECT_EQ(GetFile(Path("planets.omi")), text);
}

// Each record's fields, exactly, to compare what a writer holds with what reading gives.
std::vector<std::string> Fields(const std::vector<turninfoelement>& list) {
  std::vector<std::string> out;
  char buf[200];
  for (const auto& r : list) {
    std::snprintf(buf, sizeof buf, "%a %a %d %a %a %a %a", r.x, r.y, r.owner, r.size, r.population, r.industry,
                  r.resources);
    out.push_back(buf);
  }
  return out;
}

std::vector<std::string> Fields(const std::vector<planetinfoelement>& list) {
  std::vector<std::string> out;
  char buf[200];
  for (const auto& p : list) {
    std::snprintf(buf, sizeof buf, "%a %a %a %a %a %a", p.x, p.y, p.size, p.population, p.industry, p.resources);
    out.push_back(buf);
  }
  return out;
}

TEST_F(InfoFiles, ABuildsWriterWritesTheSameBytesAndHoldsWhatTheyReadBack) {
  auto record = [](double x, int32_t owner, double size) {
    turninfoelement r;
    r.x = x;
    r.y = 7;
    r.owner = owner;
    r.size = size;
    r.population = size / 2;
    return r;
  };
  auto info = [](double x, double population) {
    planetinfoelement p;
    p.x = x;
    p.y = 7;
    p.size = 1000.125;
    p.population = population;
    return p;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Values that change on the way through the file (rounded, huge, NaN, -0),
  // a line the reader skips, a repeated record; then the same positions with
  // other values and one record less, as the next turn of a build writes them.
  const std::vector<std::vector<turninfoelement>> turns = {
      {record(1.125, 0, 2.675), record(-0.0, 3, nan), record(1e307, 1002, 0.5), record(2, 2000000, 1),
       record(1.125, 0, 2.675)},
      {record(1.125, 1, 2.675), record(-0.0, 3, 0.004), record(1e307, 1002, 0.5), record(1.125, 0, 2.675)},
  };
  const std::vector<std::vector<planetinfoelement>> planets = {
      {info(1.125, 0.005), info(-0.0, nan), info(1.125, 0.005)},
      {info(1.125, 0.015), info(-0.0, nan)},
  };
  InfoFileWriter files;
  EXPECT_EQ(files.LastTurn(), -1);
  EXPECT_FALSE(files.PlanetsWritten());
  for (size_t k = 0; k < turns.size(); ++k) {
    SCOPED_TRACE(k);
    t.TurnInfos = turns[k];
    t.PlanetInfos = planets[k];
    WriteTurnInfoFile(t, 1);
    WritePlanetInfoFile(t);
    const std::string turnBytes = GetFile(Path("turn1.omi"));
    const std::string planetBytes = GetFile(Path("planets.omi"));

    files.WriteTurnInfoFile(t, 2, false);
    files.WritePlanetInfoFile(t, false);
    EXPECT_EQ(GetFile(Path("turn2.omi")), turnBytes);
    EXPECT_EQ(GetFile(Path("planets.omi")), planetBytes);
    EXPECT_EQ(files.LastTurn(), 2);
    EXPECT_TRUE(files.PlanetsWritten());

    ReadTurnInfoFile(t, 2, false);
    ReadPlanetInfoFile(t, false);
    EXPECT_EQ(Fields(files.TurnRecords()), Fields(t.TurnInfos));
    EXPECT_EQ(Fields(files.PlanetRecords()), Fields(t.PlanetInfos));
  }
  EXPECT_EQ(files.TurnRecords().size(), 4u);
}

// Reading only the records at some positions gives what the whole read gives
// there: the lines the whole read skips stay skipped, positions compare by
// value, and every record at a position is kept in file order.
TEST_F(InfoFiles, TurnFileReadAtPositionsKeepsWhatTheWholeReadHasThere) {
  PutFile(Path("turn4.omi"),
          "5.00\t6.00\t2\t1.00\t1.00\t1.00\tx\r\n"      // wanted, but a field is no number
          "5.00\t6.00\t2147483647\t1.00\t1.00\t1.00\t1.00\r\n"  // wanted, but no owner code
          "5.00\t6.00\t3\r\n"                              // wanted, but short
          "7.00\t8.00\t9\t1.00\t1.00\t1.00\t1.00\r\n"     // not wanted
          "\"5.00 6.00\" 6.00\t3\t1.00\t1.00\t1.00\t1.00\r\n"  // quoted: no number
          "5.00\t6.00\t4\t10.00\t9.00\t8.00\t7.00\r\n"
          "\r\n"
          "-0.00\t0\t1\t1.00\t2.00\t3.00\t4.00\r\n"
          "  5\t6.0\t5\t1.00\t1.00\t1.00\t1.00 and more\r\n"
          "5.00\t6\r\n"
          "0.00\t6.00\t7\t1.00\t1.00\t1.00\t1.00\x1a"
          "5.00\t6.00\t8\t1.00\t1.00\t1.00\t1.00\r\n");  // after Ctrl-Z
  PositionSet wanted;
  wanted.Add(5, 6);
  wanted.Add(0, 0);
  wanted.Add(1, 1);
  ReadTurnInfoFile(t, 4, false);
  std::vector<turninfoelement> expected;
  for (const auto& r : t.TurnInfos)
    if (wanted.Contains(r.x, r.y)) expected.push_back(r);
  // Read from the lines, and from the records of the whole read just made.
  for (const bool afterWholeRead : {false, true}) {
    SCOPED_TRACE(afterWholeRead);
    TurnData u = t;
    if (!afterWholeRead) u.LastTurnInfoFile = {};
    ReadTurnInfoFile(u, 4, wanted);
    EXPECT_EQ(Fields(u.TurnInfos), Fields(expected));
    ASSERT_EQ(u.TurnInfos.size(), 3u);
    EXPECT_EQ(u.TurnInfos[0].owner, 4);
    EXPECT_EQ(u.TurnInfos[1].owner, 1);
    EXPECT_EQ(u.TurnInfos[2].owner, 5);
  }

  ReadTurnInfoFile(t, 5, wanted);  // no file
  EXPECT_TRUE(t.TurnInfos.empty());
}

// A file read again gives the records of its bytes as they are then: what was
// done to the records of the read before, another file with those bytes, and
// a file rewritten since (with as many bytes) do not reach the new read.
TEST_F(InfoFiles, ReadingAFileAgainGivesWhatItHoldsNow) {
  const std::string turnA = "5.00\t6.00\t2\t1.00\t2.00\t3.00\t4.00\r\n7.00\t8.00\t3\t1.00\t1.00\t1.00\t1.00\r\n";
  const std::string turnB = "5.00\t6.00\t4\t1.00\t2.00\t3.00\t4.00\r\n7.00\t8.00\t3\t9.00\t1.00\t1.00\t1.00\r\n";
  const std::string planetsA = "5.00\t6.00\t10.00\t20.00\t30.00\t40.00\r\n";
  const std::string planetsB = "5.00\t6.00\t10.00\t20.00\t30.00\t50.00\r\n";
  PutFile(Path("turn4.omi"), turnA);
  PutFile(Path("planets.omi"), planetsA);
  PositionSet at56;
  at56.Add(5, 6);

  ReadTurnInfoFile(t, 4, false);
  ReadPlanetInfoFile(t, false);
  ASSERT_EQ(t.TurnInfos.size(), 2u);
  ASSERT_EQ(t.PlanetInfos.size(), 1u);
  t.TurnInfos[0].owner = 9;
  t.TurnInfos.pop_back();
  t.PlanetInfos[0].resources = 1;
  ReadTurnInfoFile(t, 4, false);
  ReadPlanetInfoFile(t, false);
  ASSERT_EQ(t.TurnInfos.size(), 2u);
  EXPECT_EQ(t.TurnInfos[0].owner, 2);
  EXPECT_EQ(t.PlanetInfos[0].resources, 40.0);
  t.TurnInfos[0].owner = 9;
  ReadTurnInfoFile(t, 4, at56);
  ASSERT_EQ(t.TurnInfos.size(), 1u);
  EXPECT_EQ(t.TurnInfos[0].owner, 2);

  PutFile(Path("turn5.omi"), turnB);
  ReadTurnInfoFile(t, 5, at56);  // the whole read of turn 4 is no read of this file
  ASSERT_EQ(t.TurnInfos.size(), 1u);
  EXPECT_EQ(t.TurnInfos[0].owner, 4);
  PutFile(Path("turn5.omi"), turnA);
  ReadTurnInfoFile(t, 5, false);
  ASSERT_EQ(t.TurnInfos.size(), 2u);
  EXPECT_EQ(t.TurnInfos[0].owner, 2);

  ASSERT_EQ(turnA.size(), turnB.size());
  ASSERT_EQ(planetsA.size(), planetsB.size());
  PutFile(Path("turn5.omi"), turnB);
  PutFile(Path("planets.omi"), planetsB);
  ReadTurnInfoFile(t, 5, at56);
  ASSERT_EQ(t.TurnInfos.size(), 1u);
  EXPECT_EQ(t.TurnInfos[0].owner, 4);
  ReadTurnInfoFile(t, 5, false);
  ASSERT_EQ(t.TurnInfos.size(), 2u);
  EXPECT_EQ(t.TurnInfos[1].size, 9.0);
  ReadPlanetInfoFile(t, false);
  ASSERT_EQ(t.PlanetInfos.size(), 1u);
  EXPECT_EQ(t.PlanetInfos[0].resources, 50.0);

  fs::remove(Path("turn5.omi"));
  fs::remove(Path("planets.omi"));
  ReadTurnInfoFile(t, 5, false);
  ReadPlanetInfoFile(t, false);
  EXPECT_TRUE(t.TurnInfos.empty());
  EXPECT_TRUE(t.PlanetInfos.empty());
}

TEST_F(InfoFiles, WriteFailureThrows) {
  t.TurnDirectory = dir.str() + "missing-folder/";
  EXPECT_THROW(WritePlanetInfoFile(t), IoError);
  EXPECT_THROW(WriteTurnInfoFile(t, 0), IoError);
  t.ShipTypes.push_back({});
  EXPECT_THROW(WriteShipsInfoFile(t), IoError);
}

// ------------------------------------------------------------ bad lines

TEST_F(InfoFiles, BadLinesAreSkipped) {
  const std::string good6 = "1.00\t2.00\t3.00\t4.00\t5.00\t6.00\r\n";
  const std::string bad6[] = {
      "\r\n",                                   // empty
      "   \t \r\n",                             // blanks only
      "1.00\t2.00\t3.00\t4.00\t5.00\r\n",       // short
      "1.00\tx\t3.00\t4.00\t5.00\t6.00\r\n",    // not a number
      "1.00\t2.00\t3.00\t4.00\t5.00\t6,5\r\n",  // comma is no decimal point
  };
  std::string planets = good6;
  for (const auto& b : bad6) planets += b;
  planets += good6;
  PutFile(Path("planets.omi"), planets);
  ReadPlanetInfoFile(t, false);
  ASSERT_EQ(t.PlanetInfos.size(), 2u);
  EXPECT_EQ(t.PlanetInfos[1].x, 1.0);

  const std::string good7 = "1.00\t2.00\t3\t4.00\t5.00\t6.00\t7.00\r\n";
  const std::string bad7[] = {
      "\r\n",
      "1.00\t2.00\t3\t4.00\t5.00\t6.00\r\n",        // short
      "1.00\t2.00\tthree\t4.00\t5.00\t6.00\t7.00\r\n",
      "1.00\t2.00\t3.50\t4.00\t5.00\t6.00\t7.00\r\n",  // owner not an integer
      "1.00\t2.00\t3\t4.00\t5.00\t6.00\t-\r\n",
      "1.00\t2.00\t2147483647\t4.00\t5.00\t6.00\t7.00\r\n",  // no owner code
  };
  std::string turn = good7;
  for (const auto& b : bad7) turn += b;
  turn += good7;
  PutFile(Path("turn3.omi"), turn);
  ReadTurnInfoFile(t, 3, false);
  EXPECT_EQ(t.TurnInfos.size(), 2u);

  t.OwnRaceName = "Me";
  PutFile(Path("ships.omi"),
          "Scout\t1.00\t0.00\t0.00\t0.00\t0.00\r\n\r\nBroken\t1.00\t0.00\r\nOdd\t1.00\tA\t0.00\t0.00\t0.00\r\n");
  ReadShipsInfoFile(t);
  ASSERT_EQ(t.ShipTypes.size(), 1u);
  EXPECT_EQ(t.ShipTypes[0].name, "Scout");
}

// ------------------------------------------------------------ planets.omi

TEST_F(InfoFiles, MissingPlanetFileIsAnEmptyList) {
  t.PlanetInfos.push_back({});
  EXPECT_NO_THROW(ReadPlanetInfoFile(t, true));
  EXPECT_TRUE(t.PlanetInfos.empty());
}

TEST_F(InfoFiles, ReadPlanetFileFillsOnlyUnknownValuesOfTheFirstPlanet) {
  PutFile(Path("planets.omi"), "5.00\t5.00\t800.00\t-1.00\t300.00\t7.00\r\n");
  planetelement known = Planet("A", 5, 5, 500);
  known.population = UnknownValue;
  known.industry = UnknownValue;
  known.resources = 2;
  t.Planets = {known, Planet("B", 5, 5)};
  ReadPlanetInfoFile(t, true);
  EXPECT_EQ(t.Planets[0].size, 500);                   // known value stays
  EXPECT_EQ(t.Planets[0].population, UnknownValue);    // -1 never overwrites
  EXPECT_EQ(t.Planets[0].industry, 300);
  EXPECT_EQ(t.Planets[0].resources, 2);
  EXPECT_EQ(t.Planets[1].size, UnknownValue);          // only the first planet there
}

TEST_F(InfoFiles, UpdatePlanetFile) {
  planetinfoelement info;
  info.x = 1;
  info.y = 1;
  info.size = UnknownValue;
  info.population = 500;
  info.industry = 200;
  info.resources = 3;
  t.PlanetInfos = {info};
  planetelement p = Planet("A", 1, 1, 900);
  p.population = UnknownValue;
  p.industry = 200;
  p.resources = 9;
  t.Planets = {p};
  UpdatePlanetInfoFile(t);
  EXPECT_EQ(t.PlanetInfos[0].size, 900);                  // filled in
  EXPECT_EQ(t.PlanetInfos[0].population, UnknownValue);   // follows the report, back to unknown
  EXPECT_EQ(t.PlanetInfos[0].resources, 3);               // never replaced once known
  EXPECT_EQ(GetFile(Path("planets.omi")), "1.00\t1.00\t900.00\t-1.00\t200.00\t3.00\r\n");

  // Nothing changed: the file is not written again.
  fs::remove(Path("planets.omi"));
  UpdatePlanetInfoFile(t);
  EXPECT_FALSE(fs::exists(Path("planets.omi")));
}

TEST_F(InfoFiles, UpdatedRecordsFollowTheFirstPlanetAtTheirPosition) {
  planetinfoelement info;
  info.x = 0.0;
  info.y = 5;
  info.population = 100;
  planetinfoelement elsewhere = info;
  elsewhere.x = 9;
  t.PlanetInfos = {info, elsewhere, info};  // two records at one position
  planetelement first = Planet("A", -0.0, 5, 700);
  first.population = 300;
  planetelement second = Planet("B", 0.0, 5, 800);
  second.population = 400;
  t.Planets = {Planet("C", 1, 5, 10), first, second};
  EXPECT_TRUE(UpdatePlanetInfos(t));
  for (size_t k : {0u, 2u}) {
    EXPECT_EQ(t.PlanetInfos[k].size, 700) << k;
    EXPECT_EQ(t.PlanetInfos[k].population, 300) << k;
  }
  EXPECT_EQ(t.PlanetInfos[1].size, UnknownValue);  // no planet there
  EXPECT_EQ(t.PlanetInfos[1].population, 100);
  EXPECT_FALSE(UpdatePlanetInfos(t));
}

// ------------------------------------------------------------ per-turn files

struct ApplyCase {
  const char* what;
  int32_t code;
  std::string ownerText;  // the planet's owner text from the report
  size_t races;
  int32_t kind;
  std::string owner;
  bool valuesCopied;
};

TEST_F(InfoFiles, ReadTurnFileApplyTable) {
  const ApplyCase cases[] = {
      {"race index with that race", 3, "", 4, -4, "R3", false},
      {"race index beyond Races", 5, "", 3, -6, "", true},
      {"pseudo player", 1002, "", 4, -1003, "", true},
      {"none at an unidentified planet", -1, "", 4, KindOther, "", true},
      {"none at another race's planet", -1, "R1", 4, 7, "R1", false},
      {"race index at a named planet", 2, "R1", 4, -3, "R1", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TurnData d;
    d.TurnDirectory = dir.str();
    d.ReportName = "turn";
    d.ReportExt = ".txt";
    for (size_t i = 0; i < c.races; ++i) d.Races.push_back(Race("R" + std::to_string(i)));
    planetelement p = Planet("P", 10, 20, 100, c.ownerText, 7);
    p.population = 50;
    p.industry = 40;
    p.resources = 1;
    d.Planets = {p, Planet("Twin", 10, 20, 100, "", 7)};
    PutFile(Path("turn2.omi"), "10.00\t20.00\t" + std::to_string(c.code) + "\t1000.00\t900.00\t800.00\t5.00\r\n");
    ReadTurnInfoFile(d, 2, true);
    ASSERT_EQ(d.TurnInfos.size(), 1u);
    EXPECT_EQ(d.Planets[0].kind, c.kind);
    EXPECT_EQ(d.Planets[0].owner, c.owner);
    EXPECT_EQ(d.Planets[0].size, c.valuesCopied ? 1000 : 100);
    EXPECT_EQ(d.Planets[0].population, c.valuesCopied ? 900 : 50);
    EXPECT_EQ(d.Planets[0].resources, c.valuesCopied ? 5 : 1);
    EXPECT_EQ(d.Planets[1].kind, 7);  // only the first planet at the position
    EXPECT_EQ(d.Planets[1].size, 100);
  }
}

TEST_F(InfoFiles, ReadTurnFileWithoutApplyOrWithoutFile) {
  t.Races = {Race("R0")};
  t.Planets = {Planet("P", 1, 1, 100, "", KindOther)};
  PutFile(Path("turn1.omi"), "1.00\t1.00\t0\t5.00\t5.00\t5.00\t5.00\r\n");
  ReadTurnInfoFile(t, 1, false);
  EXPECT_EQ(t.TurnInfos.size(), 1u);
  EXPECT_EQ(t.Planets[0].kind, KindOther);
  ReadTurnInfoFile(t, 2, true);  // no file
  EXPECT_TRUE(t.TurnInfos.empty());
}

TEST_F(InfoFiles, BlindGalaxyPlanetsGetTheirRaceKind) {
  t.GameType = GameTypeBlind;
  t.OwnRaceName = "Me";
  t.Races = {Race("Me"), Race("Them"), Race("Others")};
  t.Planets = {Planet("A", 1, 1, 1, "Me", KindOwn), Planet("B", 2, 2, 1, "Others", KindOther),
               Planet("C", 3, 3, 1, "Stranger", KindOther)};
  ReadTurnInfoFile(t, 4, true);  // no file: the step runs all the same
  EXPECT_EQ(t.Planets[0].kind, KindOwn);
  EXPECT_EQ(t.Planets[1].kind, -3);
  EXPECT_EQ(t.Planets[2].kind, KindOther);
}

TEST_F(InfoFiles, IncomingGroupsGetOriginOwnerAndHalfSizes) {
  struct SizeCase {
    double size;
    bool down;
    uint8_t half;
  };
  // Half the marker's width, R(size / 100) + 1: size 290 is drawn 4 pixels wide.
  const SizeCase cases[] = {{250, true, 1}, {290, true, 2}, {350, true, 2}, {-1, true, 0},
                            {250, false, 2}, {1000, true, 5}, {49, true, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    EXPECT_EQ(PlanetMarkerHalfSize(c.size, c.down), c.half);
  }

  t.Planets = {Planet("Home", 1, 1, 350, "Vorlons", 1), Planet("Target", 5, 5, 250), Planet("Home", 2, 2, 1000, "Late", 1)};
  incomingelement g;
  g.origin = "Home";
  g.destination = "Target";
  incomingelement self;
  self.origin = "Target";
  self.destination = "Target";
  t.IncomingGroups = {g, self};
  ReadTurnInfoFile(t, 9, true, true);
  EXPECT_EQ(t.IncomingGroups[0].originOwner, "Late");  // a later planet of the name wins
  EXPECT_EQ(t.IncomingGroups[0].originHalfWidth, 5);
  EXPECT_EQ(t.IncomingGroups[0].originHalfHeight, 5);
  EXPECT_EQ(t.IncomingGroups[0].destinationHalfWidth, 1);
  EXPECT_EQ(t.IncomingGroups[1].originHalfWidth, 1);
  EXPECT_EQ(t.IncomingGroups[1].destinationHalfWidth, 0);  // same planet: only the origin end
}

TEST_F(InfoFiles, ReportsNamedOmiAreRefused) {
  for (const char* ext : {".omi", ".OMI", ".oMi"}) EXPECT_TRUE(IsReservedReportExtension(ext)) << ext;
  for (const char* ext : {".txt", "", "omi", ".omi2", ".om"}) EXPECT_FALSE(IsReservedReportExtension(ext)) << ext;

  t.ReportExt = ".Omi";
  const std::string report = "Report for Vorlons\r\n1.00\t1.00\t0\t1.00\t1.00\t1.00\t1.00\r\n";
  PutFile(Path("turn0.omi"), report);
  ReadTurnInfoFile(t, 0, false);
  EXPECT_TRUE(t.TurnInfos.empty());  // the report is not read as information
  EXPECT_THROW(WriteTurnInfoFile(t, 0), IoError);
  EXPECT_EQ(GetFile(Path("turn0.omi")), report);
}

// ------------------------------------------------------------ ships.omi

TEST_F(InfoFiles, ShipsFileAddsAndUpdatesOwnTypes) {
  t.OwnRaceName = "Me";
  shiptypeelement fromReport;
  fromReport.name = "Drone";
  fromReport.race = "Me";
  fromReport.drive = 1;
  fromReport.fromReport = true;
  shiptypeelement theirs = fromReport;
  theirs.race = "Them";
  t.ShipTypes = {fromReport, theirs};
  PutFile(Path("ships.omi"), "Drone\t2.00\t0.00\t0.00\t0.00\t0.00\r\nCruiser\t10.00\t1.00\t5.00\t5.00\t0.00\r\n");
  ReadShipsInfoFile(t);
  ASSERT_EQ(t.ShipTypes.size(), 3u);
  EXPECT_EQ(t.ShipTypes[0].drive, 2);
  EXPECT_TRUE(t.ShipTypes[0].fromReport);
  EXPECT_EQ(t.ShipTypes[1].drive, 1);  // another race's type of the same name
  EXPECT_EQ(t.ShipTypes[2].name, "Cruiser");

  // A missing file is skipped silently.
  fs::remove(Path("ships.omi"));
  EXPECT_NO_THROW(ReadShipsInfoFile(t));
  EXPECT_EQ(t.ShipTypes.size(), 3u);

  // A name whose quote closes inside it would read as two words and move the
  // figures: no type, and the line stays as it was.
  for (const std::string quoted : {std::string("\"\"1\t20.00\t2.00\t2.00\t2.00\t0.00\r\n"),
                                   std::string("\"\0\0\"40\t2.00\t20.00\t2.00\t20.00\t1.00\r\n", 35)}) {
    PutFile(Path("ships.omi"), quoted);
    ReadShipsInfoFile(t);
    EXPECT_EQ(t.ShipTypes.size(), 3u);
    WriteShipsInfoFile(t);
    std::string held;
    ASSERT_TRUE(ReadFileBytes(Path("ships.omi"), held));
    EXPECT_NE(held.find(quoted), std::string::npos);
  }
}

// Names of 21 characters are kept whole; a file of an older version holds them
// cut to 20 and still applies to the whole name, which is written back whole.
TEST_F(InfoFiles, ShipsFileWithNamesCutTo20AppliesToTheWholeNames) {
  shiptypeelement whole;
  whole.name = "Battlecruiser_Mark_II";  // 21, as the report prints it
  whole.race = "The_Twentyone_Letters";
  whole.drive = 1;
  whole.fromReport = true;
  t.ShipTypes = {whole};
  t.OwnRaceName = whole.race;
  PutFile(Path("ships.omi"), "Battlecruiser_Mark_I\t9.00\t1.00\t2.00\t3.00\t0.00\r\n"
                             "Battlecruiser_Mark_X\t5.00\t0.00\t0.00\t0.00\t0.00\r\n");
  ReadShipsInfoFile(t);
  ASSERT_EQ(t.ShipTypes.size(), 2u);
  EXPECT_EQ(t.ShipTypes[0].name, "Battlecruiser_Mark_II");
  EXPECT_EQ(t.ShipTypes[0].drive, 9);
  EXPECT_TRUE(t.ShipTypes[0].fromReport);
  EXPECT_EQ(t.ShipTypes[1].name, "Battlecruiser_Mark_X");  // another 20-letter name is another type
  WriteShipsInfoFile(t);
  EXPECT_EQ(GetFile(Path("ships.omi")).substr(0, 22), "Battlecruiser_Mark_II\t");
  EXPECT_EQ(GetFile(Path("ships.omi")),
            "Battlecruiser_Mark_II\t9.00\t1.00\t2.00\t3.00\t0.00\r\n"
            "Battlecruiser_Mark_X\t5.00\t0.00\t0.00\t0.00\t0.00\r\n");
}

// The file's own lines, kept as they stand, are read as the whole names too:
// a design held under its cut name is replaced by its type, or leaves the
// file when the player renamed or deleted it.
TEST_F(InfoFiles, ShipsFileLinesWithCutNamesGoWithTheirWholeNames) {
  t.OwnRaceName = "Me";
  shiptypeelement kept;
  kept.name = "Battlecruiser_Mark_II";
  kept.race = "Me";
  kept.drive = 4;
  t.ShipTypes = {kept};
  PutFile(Path("ships.omi"), "Battlecruiser_Mark_I\t9.00\t0.00\t0.00\t0.00\t0.00\r\n"
                             "Colonist_of_the_Far_\t3.00\t0.00\t0.00\t0.00\t1.00\r\n");
  WriteShipsInfoFile(t);
  EXPECT_EQ(GetFile(Path("ships.omi")),
            "Battlecruiser_Mark_II\t4.00\t0.00\t0.00\t0.00\t0.00\r\n"
            "Colonist_of_the_Far_\t3.00\t0.00\t0.00\t0.00\t1.00\r\n");

  // Renamed in the designer: the old whole name is dropped, and its cut line with it.
  t.ShipTypes[0].name = "Flagship";
  t.DroppedShipTypes = {"Battlecruiser_Mark_II", "Colonist_of_the_Far_N"};
  PutFile(Path("ships.omi"), "Battlecruiser_Mark_I\t9.00\t0.00\t0.00\t0.00\t0.00\r\n"
                             "Colonist_of_the_Far_\t3.00\t0.00\t0.00\t0.00\t1.00\r\n");
  WriteShipsInfoFile(t);
  EXPECT_EQ(GetFile(Path("ships.omi")), "Flagship\t4.00\t0.00\t0.00\t0.00\t0.00\r\n");
}

TEST_F(InfoFiles, ShipsFileWriting) {
  t.OwnRaceName = "Me";
  PutFile(Path("ships.omi"), "Old\t1.00\t0.00\t0.00\t0.00\t0.00\r\n");
  WriteShipsInfoFile(t);  // no types at all: the file stays
  EXPECT_EQ(GetFile(Path("ships.omi")), "Old\t1.00\t0.00\t0.00\t0.00\t0.00\r\n");

  shiptypeelement theirs;
  theirs.name = "Theirs";
  theirs.race = "Them";
  t.ShipTypes = {theirs};
  WriteShipsInfoFile(t);  // only other races' types: the design stays
  EXPECT_EQ(GetFile(Path("ships.omi")), "Old\t1.00\t0.00\t0.00\t0.00\t0.00\r\n");
}

// The file never holds fewer designs than before, unless the player deleted
// them: own types replace their lines, every other line stays as it was.
TEST_F(InfoFiles, ShipsFileKeepsEveryDesignThePlayerDidNotDelete) {
  const std::string held =
      "Drone\t1.00\t0.00\t0.00\t0.00\t0.00\r\n"
      "Hauler\t4.00\t0.00\t0.00\t1.00\t4.00\r\n"
      "Scrapped\t2.00\t0.00\t0.00\t0.00\t0.00\r\n"
      "Broken\t2.00\tx\r\n"                          // not readable as a design, kept as it is
      "\r\n";
  shiptypeelement drone;
  drone.name = "Drone";
  drone.race = "Me";
  drone.drive = 7;
  shiptypeelement theirs = drone;
  theirs.name = "Hauler";
  theirs.race = "Them";
  t.OwnRaceName = "Me";
  t.ShipTypes = {drone, theirs};
  t.DroppedShipTypes = {"Scrapped"};
  PutFile(Path("ships.omi"), held);
  WriteShipsInfoFile(t);
  EXPECT_EQ(GetFile(Path("ships.omi")),
            "Drone\t7.00\t0.00\t0.00\t0.00\t0.00\r\n"
            "Hauler\t4.00\t0.00\t0.00\t1.00\t4.00\r\n"
            "Broken\t2.00\tx\r\n");
  // Nothing changed since: the file is not written again (no wait for the
  // disk when the program ends).
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24);
  fs::last_write_time(Path("ships.omi"), old);
  t.DroppedShipTypes.clear();
  WriteShipsInfoFile(t);
  EXPECT_EQ(fs::last_write_time(Path("ships.omi")), old);
  // Read back as they were written.
  TurnData again;
  again.TurnDirectory = t.TurnDirectory;
  again.OwnRaceName = "Me";
  ReadShipsInfoFile(again);
  ASSERT_EQ(again.ShipTypes.size(), 2u);
  EXPECT_EQ(again.ShipTypes[1].name, "Hauler");
  EXPECT_EQ(again.ShipTypes[1].cargo, 4);
}

// GalaxyNG's own race is "race_1" in turn 0 and takes its name in turn 1: its
// designs go with it, so they are its own whichever turn is shown.
TEST_F(InfoFiles, DesignsStayOwnWhenTheTurnShownHasTheRacesOtherName) {
  if (!omtest::HaveSamples()) GTEST_SKIP() << "no sample games";
  const fs::path game = omtest::SamplesDir() / "galaxyng" / "small" / "Vorlons";
  for (int turn : {0, 12}) fs::copy_file(game / ("Vorlons" + std::to_string(turn) + ".txt"), Path("Vorlons" + std::to_string(turn) + ".txt"));
  t.ReportName = "Vorlons";
  PutFile(Path("ships.omi"), "Hauler\t4.00\t0.00\t0.00\t1.00\t4.00\r\n");
  t.CurrentTurn = 11;
  ReadTurnReport(t, 1, false);
  ASSERT_EQ(t.OwnRaceName, "Vorlons");
  ReadShipsInfoFile(t);
  auto own = [&] {
    std::vector<std::string> names;
    for (const auto& s : t.ShipTypes)
      if (s.race == t.OwnRaceName) names.push_back(s.name);
    return names;
  };
  const std::vector<std::string> atTurn12 = own();
  EXPECT_NE(std::find(atTurn12.begin(), atTurn12.end(), "Hauler"), atTurn12.end());
  EXPECT_NE(std::find(atTurn12.begin(), atTurn12.end(), "Gunship"), atTurn12.end());  // from the report

  ReadTurnReport(t, -12, false);
  ASSERT_EQ(t.OwnRaceName, "race_1");
  EXPECT_EQ(own(), atTurn12);
  WriteShipsInfoFile(t);  // leaving the game at turn 0
  const std::string written = GetFile(Path("ships.omi"));
  for (const std::string& name : atTurn12) EXPECT_NE(written.find(name + "\t"), std::string::npos) << name;

  ReadTurnReport(t, 12, false);
  EXPECT_EQ(own(), atTurn12);
  for (const auto& s : t.ShipTypes) EXPECT_NE(s.race, "race_1") << s.name;
}

TEST_F(InfoFiles, LeavingAGameKeepsItsShipsAndForgetsThem) {
  t.OwnRaceName = "Me";
  shiptypeelement s;
  s.name = "Mine";
  s.race = "Me";
  s.drive = 3;
  t.ShipTypes = {s};
  t.GameOptions.map = false;
  t.GameOptions.techs = true;
  LeaveGame(t);
  EXPECT_EQ(GetFile(Path("ships.omi")), "Mine\t3.00\t0.00\t0.00\t0.00\t0.00\r\n");
  EXPECT_TRUE(t.ShipTypes.empty());
  EXPECT_TRUE(t.GameOptions.map);
  EXPECT_FALSE(t.GameOptions.techs);

  // The next game's folder gets none of them.
  omtest::TempDir other;
  t.TurnDirectory = other.str();
  LeaveGame(t);
  EXPECT_FALSE(fs::exists(other.str() + "ships.omi"));
}

// ------------------------------------------------------------ line ends

std::string Bytes(size_t n, char c = 'a') { return std::string(n, c); }

// Count lines of 99 characters, each ended by End.
std::string Lines(int count, const std::string& end) {
  std::string s;
  for (int i = 0; i < count; ++i) s += Bytes(99) + end;
  return s;
}

TEST_F(InfoFiles, ConvertUnixLineEnds) {
  struct Case {
    const char* what;
    std::string before;
    std::string after;  // empty: left alone
  };
  const Case cases[] = {
      // Without a CR the whole file is its first line.
      {"first line of 1024 characters", Bytes(1020) + "\nb\nc", ""},
      {"first line of 1025 characters", Bytes(1021) + "\nb\nc", Bytes(1021) + "\r\nb\r\nc"},
      {"3000 characters in short LF lines", Lines(30, "\n"), Lines(30, "\r\n")},
      {"CR LF file with a long first line", Bytes(2000) + "\r\nb\r\n", ""},
      {"only the bare LFs", Bytes(1500) + "\nb\r\nc\n", Bytes(1500) + "\r\nb\r\nc\r\n"},
      {"text after Ctrl-Z is kept", Bytes(1100) + "\x1a" "x\ny", Bytes(1100) + "\x1a" "x\r\ny"},
      {"long text without LF", Bytes(1500), ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string name = Path("report.txt");
    fs::remove(name + ".bak");
    PutFile(name, c.before);
    const bool converted = ConvertUnixLineEnds(name);
    EXPECT_EQ(converted, !c.after.empty());
    if (c.after.empty()) {
      EXPECT_EQ(GetFile(name), c.before);
      EXPECT_FALSE(fs::exists(name + ".bak"));
    } else {
      EXPECT_EQ(GetFile(name), c.after);
      EXPECT_EQ(GetFile(name + ".bak"), c.before);
      EXPECT_FALSE(ConvertUnixLineEnds(name));  // a second run leaves it alone
      EXPECT_EQ(GetFile(name), c.after);
    }
  }
}

TEST_F(InfoFiles, ConvertUnixLineEndsFailures) {
  EXPECT_THROW(ConvertUnixLineEnds(Path("missing.txt")), IoError);

  // The copy cannot be made: the report stays as it was.
  const std::string name = Path("report.txt");
  const std::string text = Bytes(2000) + "\nend\n";
  PutFile(name, text);
  fs::create_directory(name + ".bak");
  fs::create_directory(name + ".bak/keep");
  EXPECT_THROW(ConvertUnixLineEnds(name), IoError);
  EXPECT_EQ(GetFile(name), text);
}

}  // namespace
