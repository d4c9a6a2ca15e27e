/*
 * Builds the turn overview by comparing the shown report with the previous one. Planets are
 * matched by position to count colonized and bombed planets. Races are paired by list position for
 * the own planet change and the others' remarkable changes. Battles are classed as won, lost or
 * standoff by the ships that remain. The blocks follow in this order: overall, personal, other
 * players. A blind game keeps only the personal block.
 */
#include "TurnInfo.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "Numbers.h"

namespace om {

// Example: population 1000 and industry 200 give 800 / 4 + 200 = 400.
double ProductionPoints(const raceelement& R) {
  if (R.population <= R.industry) return R.industry;
  return (R.population - R.industry) / 4.0 + R.industry;
}

namespace {

std::string Lower(const std::string& s) {
  std::string out = s;
  for (char& ch : out)
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
  return out;
}

// Alphabetical, ignoring case, on the whole line.
void SortLines(std::vector<std::string>& lines) {
  // Lines that differ only in the case of A to Z keep their input order.
  std::stable_sort(lines.begin(), lines.end(),
                   [](const std::string& a, const std::string& b) { return Lower(a) < Lower(b); });
}

std::string Plural(long long n, const char* one, const char* many) { return n == 1 ? one : many; }

}  // namespace

std::vector<std::string> TurnOverviewLines(const TurnData& t) {
  std::vector<std::string> out;
  const bool blind = t.GameType == GameTypeBlind;

  // 1. Galaxy-wide: planets colonized and bombed, found by their position.
  if (!blind) {
    struct Kinds {
      bool uninhabited = false;
      bool other = false;
    };
    // A position may hold planets of both kinds. A previous planet counts as colonized when it was
    // uninhabited and something else now stands at its place, and as bombed in the opposite case.
    std::map<std::pair<double, double>, Kinds> now;
    for (const planetelement& p : t.Planets) {
      Kinds& k = now[{p.x, p.y}];
      (p.kind == KindUninhabited ? k.uninhabited : k.other) = true;
    }
    long long colonized = 0, bombed = 0;
    for (const planetelement& p : t.PreviousPlanets) {
      auto it = now.find({p.x, p.y});
      if (it == now.end()) continue;
      if (p.kind == KindUninhabited && it->second.other) ++colonized;
      if (p.kind != KindUninhabited && it->second.uninhabited) ++bombed;
    }
    // Game types other than the standard one get "At least".
    const std::string lead = t.GameType == GameTypeStandard ? "   A total of " : "   At least a total of ";
    if (colonized > 0 || bombed > 0) {
      out.push_back("Overall information:");
      if (colonized > 0)
        out.push_back(lead + FormatCount(colonized) + Plural(colonized, " planet is", " planets are") +
                      " colonized this turn.");
      if (bombed > 0)
        out.push_back(lead + FormatCount(bombed) + Plural(bombed, " planet is", " planets are") + " bombed this turn.");
      out.push_back("");
    }
  }

  // 2. and 3. The other races: departures and remarkable changes.
  std::vector<std::string> departures, lost, gained, production, drive, weapons, shields;
  if (!blind) {
    for (const std::string& name : t.VanishedRaces) departures.push_back("   Player " + name + " leaved the game.");
  }
  double ownChange = 0.0;
  // Races[i] is paired with PreviousRaces[i], up to the shorter list. The own race is handled
  // before the blind check, so a blind game still learns its own planet change.
  const size_t pairs = std::min(t.Races.size(), t.PreviousRaces.size());
  for (size_t i = 0; i < pairs; ++i) {
    const raceelement& R = t.Races[i];
    const raceelement& P = t.PreviousRaces[i];
    if (R.name == t.OwnRaceName) {
      ownChange = std::trunc(R.planets - P.planets);
      continue;
    }
    if (blind) continue;
    const std::string player = "   Player " + R.name;
    // A race is listed when it loses more than a third of its previous count (9 to 5: 4 > 3) or
    // gains more than a third of its new count (6 to 9: 3 > 3 is not enough).
    if (P.planets - R.planets > P.planets / 3.0)
      lost.push_back(player + " looses " + FormatFixed(P.planets - R.planets, 4, 0) + " of " +
                     FormatFixed(P.planets, 4, 0) + (P.planets == 1.0 ? " planet." : " planets."));
    if (R.planets - P.planets > R.planets / 3.0)
      gained.push_back(player + " increases the number of planets by " + FormatFixed(R.planets - P.planets, 4, 0) +
                       " to " + FormatFixed(R.planets, 4, 0) + ".");
    const double r = ProductionPoints(R), p = ProductionPoints(P);
    if (r - p > r / 10.0)
      production.push_back(player + " increases production points by " + FormatFixed(r - p, 5, 2) + " to " +
                           FormatFixed(r, 5, 2) + ".");
    // The technology the whole previous production would have bought.
    const double step = p / 5000.0 * 0.8;
    auto tech = [&](std::vector<std::string>& list, double now, double before, const char* what) {
      if (now - before > step)
        list.push_back(player + what + FormatFixed(now - before, 5, 2) + " to " + FormatFixed(now, 5, 2) + ".");
    };
    tech(drive, R.driveTech, P.driveTech, " increases drive technology by ");
    tech(weapons, R.weaponsTech, P.weaponsTech, " increases weapon technology by ");
    tech(shields, R.shieldsTech, P.shieldsTech, " increases shield technology by ");
  }

  // 5. Battles, from the player's side.
  long long won = 0, lostBattles = 0, planetsLost = 0, standoffs = 0;
  for (const battleelement& b : t.Battles) {
    long long ownBefore = 0, ownLost = 0, otherBefore = 0, otherLost = 0;
    for (const battleraceelement& race : b.races) {
      const bool own = race.race == t.OwnRaceName;
      for (const battleentryelement& e : race.entries) {
        (own ? ownBefore : otherBefore) += e.shipsBefore;
        (own ? ownLost : otherLost) += static_cast<long long>(e.shipsBefore) - e.shipsAfter;
      }
    }
    // A battle is won when no other ship is left, including a battle with no other ships, even if
    // the own ships are gone too. It is lost when only the own ships are all gone.
    if (otherBefore == otherLost) {
      ++won;
    } else if (ownBefore == ownLost) {
      ++lostBattles;
      for (const planetelement& p : t.PreviousPlanets)
        if (p.kind == KindOwn && p.name == b.planet) {
          ++planetsLost;
          break;
        }
    } else {
      ++standoffs;
    }
  }

  // 6. and 7. The player's messages, then the others'.
  std::vector<std::string> own;
  // The planets lost in battle were own planets too: the change of the own
  // count is what was colonized minus what was lost.
  const long long colonizedByMe = static_cast<long long>(ownChange) + planetsLost;
  if (colonizedByMe > 0)
    own.push_back("   You colonized " + FormatCount(colonizedByMe) + Plural(colonizedByMe, " planet.", " planets."));
  if (planetsLost > 0)
    own.push_back("   You lost " + FormatCount(planetsLost) + Plural(planetsLost, " planet.", " planets."));
  if (won > 0) own.push_back("   You won " + FormatCount(won) + Plural(won, " battle.", " battles."));
  if (lostBattles > 0)
    own.push_back("   You lost " + FormatCount(lostBattles) + Plural(lostBattles, " battle.", " battles."));
  if (standoffs > 0)
    own.push_back("   Standoff in " + FormatCount(standoffs) + Plural(standoffs, " battle.", " battles."));
  if (!own.empty()) {
    out.push_back("Personal information:");
    out.insert(out.end(), own.begin(), own.end());
    out.push_back("");
  }

  if (!blind) {
    // The groups appear in this fixed order, each one sorted and followed by an empty line.
    std::vector<std::string>* groups[] = {&departures, &lost, &gained, &production, &drive, &weapons, &shields};
    bool any = false;
    for (auto* g : groups) any = any || !g->empty();
    if (any) {
      out.push_back("Information about other players:");
      for (auto* g : groups) {
        if (g->empty()) continue;
        SortLines(*g);
        out.insert(out.end(), g->begin(), g->end());
        out.push_back("");
      }
    }
  }

  if (out.empty()) out.push_back("Nothing special happened this turn.");
  return out;
}

}  // namespace om
