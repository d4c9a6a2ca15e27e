// The checker against the game server's own verdicts: order mails written for
// real turns of the small sample game, and what the server answered to them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "MoveChecker.h"
#include "ReportReader.h"
#include "TestPaths.h"
#include "TextRoutines.h"

using namespace om;
using Lines = std::vector<std::string>;
namespace fs = std::filesystem;

namespace {

Lines TextLines(const fs::path& file) {
  std::string bytes;
  EXPECT_TRUE(ReadFileBytes(file.string(), bytes)) << file;
  Lines lines;
  std::string line;
  for (char c : bytes) {
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
    } else if (c != '\r') {
      line.push_back(c);
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

std::string UpperCaseFirstWord(const std::string& line) {
  std::string w = ExtractWord(line, 1);
  for (char& c : w)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return w;
}

// The turn a race's orders were written against.
TurnData ReadTurn(const std::string& race, int turn) {
  TurnData t;
  t.GameType = GameTypeUnknown;
  t.GalaxyWidth = t.GalaxyHeight = -1;
  t.TurnDirectory = (omtest::SamplesDir() / "galaxyng/small" / race).string() + "/";
  t.ReportName = race;
  t.ReportExt = ".txt";
  t.CurrentTurn = turn;
  ReadTurnReport(t, 0, false);
  return t;
}

// An order mail in the editor's raw form: from the "#GALAXY" line to "#END",
// comment lines dropped, command letters in upper case (the server takes
// them in either), message blocks as they are.
Lines RawOrders(const fs::path& mail) {
  Lines raw;
  bool started = false, inMessage = false;
  for (std::string line : TextLines(mail)) {
    if (!started) {
      if (UpperCaseFirstWord(line) == "#GALAXY") {
        started = true;
        raw.push_back(line);
      }
      continue;
    }
    if (!line.empty() && line[0] == '@') {
      inMessage = !inMessage;
      raw.push_back(line);
      continue;
    }
    if (inMessage) {
      raw.push_back(line);
      continue;
    }
    if (line.empty() || line[0] == ';') continue;
    if (UpperCaseFirstWord(line) == "#END") break;
    if (line[0] >= 'a' && line[0] <= 'z') line[0] = static_cast<char>(line[0] - 'a' + 'A');
    raw.push_back(line);
  }
  raw.push_back("#END");
  return raw;
}


// The server's answer: each order it received with the first of its
// "ERROR:" / "WARNING:" / "INFO:" lines.
std::map<std::string, std::string> ServerVerdicts(const fs::path& answer) {
  std::map<std::string, std::string> verdicts;
  std::string order;
  for (const std::string& line : TextLines(answer)) {
    if (line.rfind(">   ", 0) == 0) {
      if (!order.empty() && !verdicts.count(order)) verdicts[order] = line.substr(4);
    } else if (line.rfind("> ", 0) == 0) {
      order = line.substr(2);
      if (!order.empty() && order[0] >= 'a' && order[0] <= 'z') order[0] = static_cast<char>(order[0] - 'a' + 'A');
    }
  }
  return verdicts;
}

// The findings that quote Line as the faulty order.
bool Quotes(const Lines& findings, const std::string& line) {
  return std::any_of(findings.begin(), findings.end(), [&](const std::string& f) {
    return f.rfind("Error in line \"" + line + "\"", 0) == 0 || f == "Syntax error in line: " + line ||
           f == "Syntax error in line \"" + line + "\"";
  });
}

std::string Joined(const Lines& findings) {
  std::string text;
  for (const std::string& f : findings) text += f + "\n";
  return text;
}

}  // namespace

TEST(MoveCheckerSamples, FaultsTheServerRefusedAreFoundWhereTheCheckerLooks) {
  if (!omtest::HaveSamples()) GTEST_SKIP() << "no sample games";
  const fs::path checks = omtest::SamplesDir() / "galaxyng/order-checks";
  TurnData t = ReadTurn("Vorlons", 12);
  ASSERT_FALSE(t.Planets.empty());
  const Lines findings = CheckRawMove(t, RawOrders(checks / "02_order_errors.eml"), false);
  const std::string text = Joined(findings);
  const auto verdicts = ServerVerdicts(checks / "out/02_order_errors.TXT.txt");

  // Each order the server refused (or answered with a note) and the finding
  // the checker gives for it.
  const std::map<std::string, std::string> found = {
      {"S 999 81", "Error in line \"S 999 81\": Group/fleet does not exists."},
      {"S 7 NoSuchPlanet", "Error in line \"S 7 NoSuchPlanet\": Planet does not exists."},
      {"S 41 27", "Error in line \"S 41 27\": Group/fleet is in hyperspace."},
      {"P 55 CAP", "Error in line \"P 55 CAP\": You don't own that planet."},
      {"P Capital_1 Warp", "Error in line \"P Capital_1 Warp\": Production type does not exists."},
      {"E Fighter", "Error in line \"E Fighter\": Ships of this type still exist."},
      {"E NoSuchType", "Error in line \"E NoSuchType\": Fleet/shiptype does not exists."},
      // The server finds group 7 in hyperspace here only because the send
      // above went through; the checker judges the turn as reported.
      {"L 7 GOLD", "Error in line \"L 7 GOLD\": Cargo type does not exists."},
      {"L 7 COL", "Error in line \"L 7 COL\":\n   No cargo of that type at planet."},
      {"J 7 NoSuchFleet", "Error in line \"J 7 NoSuchFleet\": Fleet does not exists."},
      {"L 1 COL", "Error in line \"L 1 COL\":\n   Group contains no cargo ships."},
      {"U 7", "Error in unload command for group 7: Group doesn't carry any cargo."},
      {"X 999", "Error in line \"X 999\": Group ID does not exists."},
      {"I 7 NoSuchPlanet", "Error in line \"I 7 NoSuchPlanet\": Planet does not exists."},
      {"A NoSuchRace", "Error in line \"A NoSuchRace\": Race does not exists."},
      {"W NoSuchRace", "Error in line \"W NoSuchRace\": Race does not exists."},
      {"N 55 Mine", "Error in line \"N 55 Mine\": You don't own that planet."},
      {"R 55 COL 3", "Error in line \"R 55 COL 3\": You don't own that planet."},
      {"R Capital_1 GOLD 3", "Error in line \"R Capital_1 GOLD 3\": Cargo type does not exists."},
      {"M 0 0 0", "Error in line \"M 0 0 0\": Values has to be at least 1."},
      {"V NoSuchPlanet", "Error in line \"V NoSuchPlanet\": Planet does not exists."},
      {"B 7 100", "Error: Not enough ships in group 7"},
      {"@ NoSuchRace", "Error in line \"@ NoSuchRace\": Race does not exists."},
      // GalaxyNG's H recalls a group; the checker reads H as a posture towards
      // a race and finds no race "7".
      {"H 7", "Error in line \"H 7\": Race does not exists."},
  };
  // Refused by the server, with no check of the kind in the checker.
  const std::set<std::string> notChecked = {
      "S 7 81 -3",          "D CAP 1 0 0 0 0", "D Nothing 0 0 0 0 0", "D ThisNameIsWayTooLongForGalaxy 1 0 0 0 0",
      "D FLEET 9Lives",     "N Capital_1 3",   "O teleport",          "O xmlreport",
      "Q Shadows",          "Y",               "Z",                   "F NoSuchRace",
  };

  for (const auto& [order, finding] : found) {
    SCOPED_TRACE(order);
    ASSERT_TRUE(verdicts.count(order));
    const std::string& verdict = verdicts.at(order);
    EXPECT_TRUE(verdict.rfind("ERROR:", 0) == 0 || verdict.rfind("INFO:", 0) == 0) << verdict;
    EXPECT_NE(text.find(finding + "\n"), std::string::npos) << text;
  }
  for (const auto& [order, verdict] : verdicts) {
    if (verdict.rfind("ERROR:", 0) != 0) continue;
    EXPECT_TRUE(found.count(order) || notChecked.count(order)) << order << " => " << verdict;
  }
}

TEST(MoveCheckerSamples, AValidMoveGivesOnlyTheMapAreaTheServerAccepts) {
  if (!omtest::HaveSamples()) GTEST_SKIP() << "no sample games";
  const fs::path checks = omtest::SamplesDir() / "galaxyng/order-checks";
  TurnData t = ReadTurn("Vorlons", 12);
  for (const auto& [order, verdict] : ServerVerdicts(checks / "out/01_valid.TXT.txt"))
    ASSERT_NE(verdict.rfind("ERROR:", 0), 0u) << order;
  // The server takes a map corner at 0; the checker wants every value at least 1.
  EXPECT_EQ(CheckRawMove(t, RawOrders(checks / "01_valid.eml"), false),
            Lines{"Error in line \"M 0 0 100\": Values has to be at least 1."});
}

// Every order mail of the small game, checked against the report it was
// written for: an order the server accepted is never quoted as faulty, and
// each one it refused is.
TEST(MoveCheckerSamples, EveryRaceEveryTurnAgreesWithTheServer) {
  if (!omtest::HaveSamples()) GTEST_SKIP() << "no sample games";
  // The Narns send a group to a planet their report does not show.
  const std::set<std::string> unseenPlanet = {"Narns 6 S 22 Capital_1"};
  // The server refuses this intercept because the fleet sent above took the
  // group along; the checker reports the ships taken twice instead.
  const std::map<std::string, std::string> takenTwice = {{"Vorlons 5 I 1 71 2", "Error: Not enough ships in group 1"}};
  int mails = 0, refused = 0;
  for (const char* race : {"Centauri", "Minbari", "Narns", "Shadows", "Vorlons"}) {
    const fs::path dir = omtest::SamplesDir() / "galaxyng/small" / race;
    for (int turn = 1; turn <= 12; ++turn) {
      const fs::path mail = dir / "orders" / ("orders" + std::to_string(turn) + ".eml");
      const fs::path answer = dir / "forecasts" / ("forecast" + std::to_string(turn) + ".txt");
      if (!fs::exists(mail) || !fs::exists(answer)) continue;
      ++mails;
      TurnData t = ReadTurn(race, turn - 1);
      ASSERT_FALSE(t.Planets.empty()) << race << " " << turn - 1;
      const Lines raw = RawOrders(mail);
      const Lines findings = CheckRawMove(t, raw, false);
      const auto verdicts = ServerVerdicts(answer);
      for (size_t i = 1; i + 1 < raw.size(); ++i) {
        const std::string& order = raw[i];
        const std::string key = std::string(race) + " " + std::to_string(turn) + " " + order;
        SCOPED_TRACE(key);
        auto v = verdicts.find(order);
        const bool refusedHere = v != verdicts.end() && v->second.rfind("ERROR:", 0) == 0;
        if (!refusedHere) {
          if (!unseenPlanet.count(key)) {
            EXPECT_FALSE(Quotes(findings, order)) << Joined(findings);
          }
        } else if (takenTwice.count(key)) {
          ++refused;
          EXPECT_NE(std::find(findings.begin(), findings.end(), takenTwice.at(key)), findings.end());
        } else {
          ++refused;
          EXPECT_TRUE(Quotes(findings, order)) << v->second << "\n" << Joined(findings);
        }
      }
    }
  }
  EXPECT_GE(mails, 50);
  EXPECT_GE(refused, 30);
}
