// The kill chances of the battle engine against the shots of real battles:
// the game server's battle protocols list every shot and whether it destroyed
// its target.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "BattleEngine.h"
#include "TestPaths.h"
#include "TextRoutines.h"

using namespace om;
namespace fs = std::filesystem;

namespace {

// One protocol line: who fired at whom, and whether the target was destroyed.
struct Shot {
  std::string shooterRace, shooterType, targetRace, targetType;
  bool destroyed;
};

// Quantities hold the cargo figure of each group of a type, in the order the group lines appear.
struct Battle {
  std::string planet;
  std::map<std::pair<std::string, std::string>, std::vector<double>> quantities;  // (race, type): Q per group
  std::vector<Shot> shots;
};

// Technologies and ship types are keyed by race name. "Your" in a title is mapped to the own race,
// so the report title must come before those sections.
struct Report {
  std::string ownRace;
  std::map<std::string, std::pair<double, double>> techs;                  // race: weapons, shields tech
  std::map<std::pair<std::string, std::string>, std::vector<double>> types;  // (race, type): D A W S C
  std::vector<Battle> battles;
};

// The parts of a report (the server's standard layout) that battles need.
Report ReadReport(const std::string& bytes) {
  // Section titles are lines starting with two tabs. Each title sets the section that decides how
  // the following lines are read, and any unknown title switches reading off.
  Report r;
  TextReader reader(bytes);
  enum class Section { Other, Status, Types, BattleStart, BattleGroups, Protocol } section = Section::Other;
  std::string race;
  while (!reader.AtEndOfText()) {
    const std::string line = reader.ReadTextLine();
    if (line.rfind("\t\t", 0) == 0) {
      const std::string title = line.substr(2);
      auto endsWith = [&](const std::string& tail) {
        return title.size() > tail.size() && title.compare(title.size() - tail.size(), tail.size(), tail) == 0;
      };
      // " Groups" titles count only inside a battle, so group lists outside one are not taken as
      // battle groups. BattleGroups is included so that each further race's list inside the same
      // battle still counts.
      const bool inBattle = section == Section::BattleStart || section == Section::BattleGroups;
      if (title.rfind("Galaxy Game ", 0) == 0 && title.find(" Report for ") != std::string::npos) {
        r.ownRace = ExtractWord(title, WordCount(title));
        section = Section::Other;
      } else if (title == "Status of Players") {
        section = Section::Status;
      } else if (endsWith(" Ship Types")) {
        race = ExtractWord(title, 1) == "Your" ? r.ownRace : ExtractWord(title, 1);
        section = Section::Types;
      } else if (title.rfind("Battle at ", 0) == 0) {
        // The third word of "Battle at X" is taken as the planet, which later serves as part of
        // the key that counts each battle only once.
        r.battles.push_back({ExtractWord(title, 3), {}, {}});
        section = Section::BattleStart;
      } else if (inBattle && endsWith(" Groups")) {
        race = ExtractWord(title, 1) == "Your" ? r.ownRace : ExtractWord(title, 1);
        section = Section::BattleGroups;
      } else if (title == "Battle Protocol" && !r.battles.empty()) {
        section = Section::Protocol;
      } else {
        section = Section::Other;
      }
      continue;
    }
    const int words = WordCount(line);
    auto W = [&](int n) { return ExtractWord(line, n); };
    auto N = [&](int n) { return TextToNumber(W(n)); };
    // Rows whose first word is "N" or "#" are skipped. The minimum word counts pass over lines too
    // short to be data rows.
    if (section == Section::Status && words >= 9 && W(1) != "N") {
      r.techs[W(1)] = {N(3), N(4)};
    } else if (section == Section::Types && words >= 6 && W(1) != "N") {
      r.types[{race, W(1)}] = {N(2), N(3), N(4), N(5), N(6)};
    } else if (section == Section::BattleGroups && words >= 9 && W(1) != "#") {
      r.battles.back().quantities[{race, W(2)}].push_back(N(8));
    } else if (section == Section::Protocol && words == 8 && W(3) == "fires" && W(4) == "on") {
      r.battles.back().shots.push_back({W(1), W(2), W(5), W(6), W(8) == "Destroyed"});
    }
  }
  return r;
}

// The five type figures are read in the order drive, attacks, weapons, shields, cargo, so t must
// hold at least five values, which every Types row stored by ReadReport does.
SimShip ShipOfType(const std::vector<double>& t) {
  SimShip s;
  s.drive = t[0];
  s.attacks = t[1];
  s.weapons = t[2];
  s.shields = t[3];
  s.cargo = t[4];
  return s;
}

}  // namespace

TEST(BattleSamples, KillChancesMatchTheServersBattles) {
  if (!omtest::HaveSamples()) GTEST_SKIP() << "no sample reports";
  // Only shots whose figures are known: the shooter's race and the target's
  // race both still at weapons and shields technology 1 (so every group of
  // theirs is), and the target's groups of that type carrying nothing.
  struct Tally {
    int shots = 0;
    int destroyed = 0;
    double expected = 0.0;
    double variance = 0.0;
  };
  // Shots are grouped by the killing draws of their shooter and target pair. A group of shots is
  // then checked as a sum of independent chances.
  std::map<int32_t, Tally> byDraws;  // by the number of killing draws; -1: no shields
  std::set<std::string> seen;        // each battle once, though several races report it
  // Caches KillingDraws per pair of ship-type figures, since the same pair fires many shots.
  std::map<std::pair<std::vector<double>, std::vector<double>>, int32_t> drawsOf;
  for (const char* game : {"small", "big"}) {
    const fs::path folder = omtest::SamplesDir() / "galaxyng" / game;
    for (const auto& raceFolder : fs::directory_iterator(folder)) {
      if (!raceFolder.is_directory()) continue;
      const std::string name = raceFolder.path().filename().string();
      // Turns are read from 0 upward until the first missing report file. A report without a
      // battle protocol is skipped without parsing.
      for (int turn = 0;; ++turn) {
        std::string bytes;
        if (!ReadFileBytes((raceFolder.path() / (name + std::to_string(turn) + ".txt")).string(), bytes)) break;
        if (bytes.find("\t\tBattle Protocol") == std::string::npos) continue;
        const Report report = ReadReport(bytes);
        for (const Battle& battle : report.battles) {
          if (battle.shots.empty() || !seen.insert(std::string(game) + "/" + std::to_string(turn) + "/" + battle.planet).second)
            continue;
          for (const Shot& shot : battle.shots) {
            const auto shooter = report.types.find({shot.shooterRace, shot.shooterType});
            const auto target = report.types.find({shot.targetRace, shot.targetType});
            const auto shooterTech = report.techs.find(shot.shooterRace);
            const auto targetTech = report.techs.find(shot.targetRace);
            const auto cargo = battle.quantities.find({shot.targetRace, shot.targetType});
            if (shooter == report.types.end() || target == report.types.end() || shooterTech == report.techs.end() ||
                targetTech == report.techs.end() || cargo == battle.quantities.end())
              continue;
            // Keeps only shots where the shooter's weapons technology and the target's shields
            // technology are 1, and where no group of the target's type carries anything. Under
            // those conditions the ship-type figures alone decide the kill chance.
            if (shooterTech->second.first != 1.0 || targetTech->second.second != 1.0) continue;
            if (std::any_of(cargo->second.begin(), cargo->second.end(), [](double q) { return q != 0.0; })) continue;
            const auto key = std::make_pair(shooter->second, target->second);
            auto known = drawsOf.find(key);
            if (known == drawsOf.end())
              known = drawsOf.emplace(key, KillingDraws(ShipOfType(shooter->second), ShipOfType(target->second))).first;
            const int32_t draws = known->second;
            // Draws are out of 20000, so 36 killing draws give p = 0.0018; a negative count means
            // every shot kills, so p is 1.
            const double p = draws < 0 ? 1.0 : draws / 20000.0;
            Tally& t = byDraws[draws];
            ++t.shots;
            t.destroyed += shot.destroyed;
            // Each shot adds its chance p to the expected kills and p(1-p) to the variance, so the
            // tally describes a sum of independent yes-or-no outcomes.
            t.expected += p;
            t.variance += p * (1 - p);
          }
        }
      }
    }
  }
  int shots = 0;
  int chanceShots = 0;
  Tally chance;
  for (const auto& [draws, t] : byDraws) {
    shots += t.shots;
    // A kind with no variance, such as p = 1, allows no spread, so every shot of it must have
    // destroyed its target.
    if (t.variance == 0.0) {
      EXPECT_EQ(t.destroyed, t.shots) << "killing draws " << draws;
      continue;
    }
    // Each kind of shot on its own within four standard deviations ...
    EXPECT_LE(std::abs(t.destroyed - t.expected), 4 * std::sqrt(t.variance))
        << "killing draws " << draws << ": " << t.destroyed << " of " << t.shots << " destroyed, "
        << t.expected << " expected";
    chanceShots += t.shots;
    chance.destroyed += t.destroyed;
    chance.expected += t.expected;
    chance.variance += t.variance;
  }
  // ... and all of them together.
  EXPECT_LE(std::abs(chance.destroyed - chance.expected), 4 * std::sqrt(chance.variance));
  for (const auto& [draws, t] : byDraws)
    std::printf("killing draws %d: %d of %d shots destroyed, %.1f expected\n", draws, t.destroyed, t.shots, t.expected);
  // Enough shots must have passed the filters for the four-deviation bounds to mean anything.
  EXPECT_GT(shots, 500);
  EXPECT_GT(chanceShots, 200);
}
