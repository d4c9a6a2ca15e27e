// The checker against the game server's own verdicts: order mails written for
// real turns of the sample games, and what the server answered to them. Every
// order the server refused is found; no order it took is called wrong (a
// warning may say what the server warned about).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "Move.h"
#include "MoveChecker.h"
#include "SampleTurn.h"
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

bool Refused(const std::string& verdict) { return verdict.rfind("ERROR:", 0) == 0; }

// The errors that name Line, or its group or fleet in a finding of its
// command ("Error in send command for group 7: ..."). Warnings name no fault.
bool Quotes(const Lines& findings, const std::string& line) {
  static const std::map<char, std::string> commands = {
      {'S', "send"}, {'I', "intercept"}, {'L', "load"}, {'U', "unload"}, {'G', "upgrade"}};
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

const fs::path& Checks() {
  static const fs::path checks = omtest::SamplesDir() / "galaxyng/order-checks";
  return checks;
}

}  // namespace

TEST(MoveCheckerSamples, EveryFaultOfTheFaultyMailIsFound) {
  if (!omtest::HaveSamples()) GTEST_SKIP() << "no sample games";
  TurnData t = omtest::ReadSampleTurn("small", "Vorlons", 12);
  ASSERT_FALSE(t.Planets.empty());
  const Lines raw = RawOrders(Checks() / "02_order_errors.eml");
  const Lines findings = CheckRawMove(t, raw, false);
  const std::string text = Joined(findings);
  const auto verdicts = ServerVerdicts(Checks() / "out/02_order_errors.TXT.txt");

  // Each order the server refused (or answered with a note) and the finding
  // the checker gives for it.
  const std::map<std::string, std::string> found = {
      {"S 999 81", "Error in line \"S 999 81\": Group/fleet does not exists."},
      {"S 7 NoSuchPlanet", "Error in line \"S 7 NoSuchPlanet\": Planet does not exists."},
      {"S 41 27", "Error in line \"S 41 27\": Group/fleet is in hyperspace."},
      // The server sends the whole group all the same: group 7 is in
      // hyperspace for the orders below.
      {"S 7 81 -3", "Error in line \"S 7 81 -3\": The ship count must be a whole number of at least 1."},
      {"P 55 CAP", "Error in line \"P 55 CAP\": You don't own that planet."},
      {"P Capital_1 Warp", "Error in line \"P Capital_1 Warp\": Production type does not exists."},
      {"D CAP 1 0 0 0 0", "Error in line \"D CAP 1 0 0 0 0\": Ship name can not be the same as a product name."},
      {"D Nothing 0 0 0 0 0", "Error in line \"D Nothing 0 0 0 0 0\": At least one component must be non-zero."},
      {"D ThisNameIsWayTooLongForGalaxy 1 0 0 0 0",
       "Error in line \"D ThisNameIsWayTooLongForGalaxy 1 0 0 0 0\": Name is too long."},
      {"D FLEET 9Lives", "Error in line \"D FLEET 9Lives\": Fleet names cannot begin with a digit."},
      {"E Fighter", "Error in line \"E Fighter\": Ships of this type still exist."},
      {"E NoSuchType", "Error in line \"E NoSuchType\": Fleet/shiptype does not exists."},
      {"L 7 GOLD", "Error in line \"L 7 GOLD\": Group is in hyperspace."},
      {"L 1 COL", "Error in line \"L 1 COL\":\n   Group contains no cargo ships."},
      {"L 7 COL", "Error in line \"L 7 COL\": Group is in hyperspace."},
      {"U 7", "Error in unload command for group 7: Group doesn't carry any cargo."},
      {"X 999", "Error in line \"X 999\": Group ID does not exists."},
      {"H 7", "Error in line \"H 7\": Ships sent off this turn cannot be recalled before they are on their way."},
      {"I 7 NoSuchPlanet", "Error in line \"I 7 NoSuchPlanet\": Planet does not exists."},
      {"J 7 NoSuchFleet", "Error in line \"J 7 NoSuchFleet\": Group/fleet is in hyperspace."},
      {"A NoSuchRace", "Error in line \"A NoSuchRace\": Race does not exists."},
      {"W NoSuchRace", "Error in line \"W NoSuchRace\": Race does not exists."},
      {"N 55 Mine", "Error in line \"N 55 Mine\": You don't own that planet."},
      {"N Capital_1 3", "Error in line \"N Capital_1 3\": Planet name already in use."},
      {"R 55 COL 3", "Error in line \"R 55 COL 3\": You don't own that planet."},
      {"R Capital_1 GOLD 3", "Error in line \"R Capital_1 GOLD 3\": Cargo type does not exists."},
      {"M 0 0 0", "Error in line \"M 0 0 0\": Values has to be at least 1."},
      {"O teleport", "Error in line \"O teleport\": GalaxyNG does not know this option."},
      {"O xmlreport", "Error in line \"O xmlreport\": GalaxyNG does not know this option."},
      {"Q Shadows", "Error in line \"Q Shadows\": To quit, the order must name your own race."},
      {"Y", "Error in line \"Y\": GalaxyNG cannot delete a password, it needs a new one."},
      {"Z", "Error in line \"Z\": No new address given."},
      {"F NoSuchRace", "Error in line \"F NoSuchRace\": Race does not exists."},
      {"V NoSuchPlanet", "Error in line \"V NoSuchPlanet\": Planet does not exists."},
      {"B 7 100", "Error: Not enough ships in group 7"},
      {"@ NoSuchRace", "Error in line \"@ NoSuchRace\": Race does not exists."},
  };
  // What the server only warned about gives a warning.
  const std::map<std::string, std::string> warned = {
      {"D Scout 1 0 0 0 0", "Warning in line \"D Scout 1 0 0 0 0\": Ship type name already in use."},
      {"D TooWeak 1 1 0.5 0 0",
       "Warning in line \"D TooWeak 1 1 0.5 0 0\": Weapons should be at least 1 when the ship has attacks."},
      {"G 1", "Warning in upgrade command for group 1: Group is already at current tech levels."},
  };

  for (const auto& [order, finding] : found) {
    SCOPED_TRACE(order);
    ASSERT_TRUE(verdicts.count(order));
    const std::string& verdict = verdicts.at(order);
    EXPECT_TRUE(Refused(verdict) || verdict.rfind("INFO:", 0) == 0) << verdict;
    EXPECT_NE(text.find(finding + "\n"), std::string::npos) << text;
  }
  for (const auto& [order, finding] : warned) {
    SCOPED_TRACE(order);
    EXPECT_EQ(verdicts.at(order).rfind("WARNING:", 0), 0u);
    EXPECT_NE(text.find(finding + "\n"), std::string::npos) << text;
  }
  for (size_t i = 1; i + 1 < raw.size(); ++i) {
    const std::string& order = raw[i];
    auto v = verdicts.find(order);
    const bool refused = v != verdicts.end() && Refused(v->second);
    const bool taken = v == verdicts.end() || v->second.rfind("WARNING:", 0) == 0;
    EXPECT_TRUE(!refused || found.count(order)) << order << " => " << v->second;
    EXPECT_FALSE(taken && Quotes(findings, order)) << order << "\n" << text;
  }
}

// The other mails the server answered with a forecast, each against the
// report it was written for: every refusal found, nothing else called wrong.
TEST(MoveCheckerSamples, TheOtherCheckedMailsAgreeWithTheServer) {
  if (!omtest::HaveSamples()) GTEST_SKIP() << "no sample games";
  const struct {
    const char* mail;
    const char* race;
  } mails[] = {
      {"01_valid", "Vorlons"},
      {"07_turn_already_ran", "Vorlons"},
      {"08b_advance_orders_in_galaxy_line", "Vorlons"},
      {"09_missing_end", "Vorlons"},
      {"12_gplus_race_forecast", "Narns"},  // a fleet the report shows in hyperspace
      {"13_no_subject_number_galaxy_case", "Centauri"},
      {"15_password_case", "Vorlons"},
      {"16_recall_valid", "Narns"},  // a group recalled on its way
  };
  int refused = 0;
  for (const auto& m : mails) {
    SCOPED_TRACE(m.mail);
    TurnData t = omtest::ReadSampleTurn("small", m.race, 12);
    ASSERT_FALSE(t.Planets.empty());
    const Lines raw = RawOrders(Checks() / (std::string(m.mail) + ".eml"));
    const Lines findings = CheckRawMove(t, raw, false);
    const auto verdicts = ServerVerdicts(Checks() / "out" / (std::string(m.mail) + ".TXT.txt"));
    for (size_t i = 1; i + 1 < raw.size(); ++i) {
      auto v = verdicts.find(raw[i]);
      const bool refusedHere = v != verdicts.end() && Refused(v->second);
      refused += refusedHere;
      EXPECT_EQ(Quotes(findings, raw[i]), refusedHere) << raw[i] << "\n" << Joined(findings);
    }
    EXPECT_TRUE(std::none_of(findings.begin(), findings.end(),
                             [](const std::string& f) { return f.find("first line") != std::string::npos; }))
        << Joined(findings);
  }
  EXPECT_EQ(refused, 2);  // "p 69 SHIELDS" of a planet not owned, the fleet in hyperspace
  // The valid mail as the editor loads it gives no finding at all.
  TurnData t = omtest::ReadSampleTurn("small", "Vorlons", 12);
  EXPECT_EQ(CheckRawMove(t, LoadedOrders(t, Checks() / "01_valid.eml"), false), Lines{});
}

// Mails the server discarded whole for their first line: the turn they name.
TEST(MoveCheckerSamples, AFirstLineForATurnThatRanOrNoTurnIsFound) {
  if (!omtest::HaveSamples()) GTEST_SKIP() << "no sample games";
  TurnData t = omtest::ReadSampleTurn("small", "Vorlons", 12);
  EXPECT_EQ(CheckRawMove(t, RawOrders(Checks() / "07b_turn_already_ran_in_galaxy_line.eml"), false),
            Lines{"Error in first line of move: turn 5 has already run."});
  EXPECT_EQ(CheckRawMove(t, RawOrders(Checks() / "10_bad_turn_in_galaxy_line.eml"), false),
            Lines{"Syntax error in first line of move: \"thirteen\" is no turn number."});
  EXPECT_EQ(CheckRawMove(t, RawOrders(Checks() / "04_bad_race.eml"), false),
            Lines{"Syntax error in first line of move."});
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
        const fs::path mail = folder.path() / "orders" / ("orders" + std::to_string(turn) + ".eml");
        const fs::path answer = folder.path() / "forecasts" / ("forecast" + std::to_string(turn) + ".txt");
        if (!fs::exists(mail) || !fs::exists(answer)) continue;
        TurnData t = omtest::ReadSampleTurn(game, race, turn - 1);
        if (t.Planets.empty()) continue;  // no report of that turn for the race
        ++mails;
        const Lines raw = LoadedOrders(t, mail);
        const Lines findings = CheckRawMove(t, raw, false);
        const auto verdicts = ServerVerdicts(answer);
        for (size_t i = 1; i + 1 < raw.size(); ++i) {
          const std::string& order = raw[i];
          SCOPED_TRACE(std::string(game) + " " + race + " " + std::to_string(turn) + " " + order);
          auto v = verdicts.find(Trim(order));
          if (v != verdicts.end() && Refused(v->second)) {
            ++refused;
            EXPECT_TRUE(Quotes(findings, order)) << v->second << "\n" << Joined(findings);
            continue;
          }
          // The server knows every planet by name; a report names only the
          // planets the race has seen (others show as numbers).
          Lines others;
          const std::string target = ExtractWord(order, 3);
          for (const std::string& f : findings)
            if (!(f == "Error in line \"" + order + "\": Planet does not exists." && !FindPlanet(t, target)))
              others.push_back(f);
          EXPECT_FALSE(Quotes(others, order)) << Joined(findings);
        }
      }
    }
  }
  EXPECT_GE(mails, 400);
  EXPECT_GE(refused, 200);
}
