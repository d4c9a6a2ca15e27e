// The checker against the game server's own verdicts: order mails written for
// real turns of the small sample game, and what the server answered to them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "Move.h"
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
TurnData ReadTurn(const std::string& game, const std::string& race, int turn) {
  TurnData t;
  t.GameType = GameTypeUnknown;
  t.GalaxyWidth = t.GalaxyHeight = -1;
  t.TurnDirectory = (omtest::SamplesDir() / "galaxyng" / game / race).string() + "/";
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

// An order mail as the editor loads it (raw display). Every mail that the
// server read loads.
Lines LoadedOrders(const TurnData& t, const fs::path& mail) {
  std::string bytes;
  EXPECT_TRUE(ReadFileBytes(mail.string(), bytes)) << mail;
  Move m;
  m.natural = false;
  const LoadResult r = m.Load(t, FileLines(bytes));
  EXPECT_EQ(r.kind, LoadResult::Ok) << mail << ": " << r.badLine;
  return m.lines;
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
// The findings that name Line, or its group or fleet in a finding of its
// command ("Error in send command for group 7: ...").
bool Quotes(const Lines& findings, const std::string& line) {
  static const std::map<char, std::string> commands = {
      {'S', "send"}, {'I', "intercept"}, {'L', "load"}, {'U', "unload"}};
  std::string about;
  if (auto c = commands.find(line.empty() ? ' ' : line[0]); c != commands.end())
    about = "Error in " + c->second + " command for ";
  const std::string object = ExtractWord(line, 2) + ":";
  return std::any_of(findings.begin(), findings.end(), [&](const std::string& f) {
    return f.rfind("Error in line \"" + line + "\"", 0) == 0 || f == "Syntax error in line: " + line ||
           f == "Syntax error in line \"" + line + "\"" ||
           (!about.empty() && (f.rfind(about + "group " + object, 0) == 0 || f.rfind(about + "fleet " + object, 0) == 0));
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
  TurnData t = ReadTurn("small", "Vorlons", 12);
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
      {"S 7 81 -3", "Error in line \"S 7 81 -3\": The ship count must be a whole number of at least 1."},
      {"Y", "Error in line \"Y\": GalaxyNG cannot delete a password, it needs a new one."},
      {"@ NoSuchRace", "Error in line \"@ NoSuchRace\": Race does not exists."},
      // GalaxyNG's H recalls a group; the checker reads H as a posture towards
      // a race and finds no race "7".
      {"H 7", "Error in line \"H 7\": Race does not exists."},
  };
  // Refused by the server, with no check of the kind in the checker.
  const std::set<std::string> notChecked = {
      "D CAP 1 0 0 0 0", "D Nothing 0 0 0 0 0", "D ThisNameIsWayTooLongForGalaxy 1 0 0 0 0",
      "D FLEET 9Lives",  "N Capital_1 3",      "O teleport",
      "O xmlreport",     "Q Shadows",          "Z",
      "F NoSuchRace",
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

TEST(MoveCheckerSamples, AValidMoveGivesNoFinding) {
  if (!omtest::HaveSamples()) GTEST_SKIP() << "no sample games";
  const fs::path checks = omtest::SamplesDir() / "galaxyng/order-checks";
  TurnData t = ReadTurn("small", "Vorlons", 12);
  for (const auto& [order, verdict] : ServerVerdicts(checks / "out/01_valid.TXT.txt"))
    ASSERT_NE(verdict.rfind("ERROR:", 0), 0u) << order;
  EXPECT_EQ(CheckRawMove(t, LoadedOrders(t, checks / "01_valid.eml"), false), Lines{});
}

// Every order mail of both games, loaded by the editor and checked against
// the report it was written for: an order the server accepted is never
// quoted as faulty, and each one it refused is.
TEST(MoveCheckerSamples, EveryRaceEveryTurnAgreesWithTheServer) {
  if (!omtest::HaveSamples()) GTEST_SKIP() << "no sample games";
  int mails = 0, refused = 0;
  for (const char* game : {"small", "big"}) {
    for (const auto& folder : fs::directory_iterator(omtest::SamplesDir() / "galaxyng" / game)) {
      if (!fs::is_directory(folder.path() / "orders")) continue;
      const std::string race = folder.path().filename().string();
      for (int turn = 1; turn <= 15; ++turn) {
        // The big game's reports take long to read: a few of its turns.
        if (std::string(game) == "big" && turn != 1 && turn != 5 && turn != 13) continue;
        const fs::path mail = folder.path() / "orders" / ("orders" + std::to_string(turn) + ".eml");
        const fs::path answer = folder.path() / "forecasts" / ("forecast" + std::to_string(turn) + ".txt");
        if (!fs::exists(mail) || !fs::exists(answer)) continue;
        TurnData t = ReadTurn(game, race, turn - 1);
        if (t.Planets.empty()) continue;  // no report of that turn for the race
        ++mails;
        const Lines raw = LoadedOrders(t, mail);
        const Lines findings = CheckRawMove(t, raw, false);
        const auto verdicts = ServerVerdicts(answer);
        for (size_t i = 1; i + 1 < raw.size(); ++i) {
          const std::string& order = raw[i];
          SCOPED_TRACE(std::string(game) + " " + race + " " + std::to_string(turn) + " " + order);
          auto v = verdicts.find(Trim(order));
          const bool refusedHere = v != verdicts.end() && v->second.rfind("ERROR:", 0) == 0;
          if (!refusedHere) {
            // The server knows every planet by name; a report shows only
            // some (the Galaxy PLUS layout names few of other races').
            Lines others;
            const std::string target = ExtractWord(order, 3);
            for (const std::string& f : findings)
              if (!(f == "Error in line \"" + order + "\": Planet does not exists." && !FindPlanet(t, target)))
                others.push_back(f);
            EXPECT_FALSE(Quotes(others, order)) << Joined(findings);
            continue;
          }
          ++refused;
          if (Quotes(findings, order)) continue;
          // The server finds the group in hyperspace because an order above
          // sent it (alone or in a fleet); the checker judges the turn as
          // reported.
          EXPECT_EQ(v->second, "ERROR: Group is in hyperspace.") << Joined(findings);
          bool sentAbove = false;
          for (size_t k = 1; k < i; ++k)
            sentAbove |= (raw[k][0] == 'S' || raw[k][0] == 'J') && ExtractWord(raw[k], 2) == ExtractWord(order, 2);
          EXPECT_TRUE(sentAbove) << Joined(findings);
        }
      }
    }
  }
  EXPECT_GE(mails, 100);
  EXPECT_GE(refused, 30);
}
