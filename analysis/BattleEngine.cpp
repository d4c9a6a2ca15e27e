#include "BattleEngine.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>

#include "Numbers.h"
#include "TextRoutines.h"

namespace om {

namespace {

constexpr long double kDefenceFactor = 3.107232506L;
constexpr long double kHitRatio = 0.251L;
constexpr uint32_t kDraws = 20000;

// The kill threshold of the draw r (0..19999): 4^((r - 10000) / 10000), from
// 0.25 up to just under 4. One table, so every shot compares the same values.
const std::vector<long double>& Thresholds() {
  static const std::vector<long double> table = [] {
    std::vector<long double> t(kDraws);
    for (uint32_t r = 0; r < kDraws; ++r)
      t[r] = std::pow(4.0L, static_cast<long double>(static_cast<int32_t>(r) - 10000) * 0.0001L);
    return t;
  }();
  return table;
}

long double AttackStrength(const SimShip& S) {
  return static_cast<long double>(S.weapons) * S.weaponsTech;
}

// Whether an attack of the given strength can destroy a ship of the defence D.
bool CanHit(long double Attack, double D) { return D == 0.0 || Attack / D > kHitRatio; }

std::string ShipName(const std::string& type) { return type.empty() ? "<no name given>" : type; }

std::string LowerCase(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

// Counts per slot with prefix sums: find the slot that holds the K-th item.
class CountTree {
 public:
  void Reset(const std::vector<int64_t>& counts) {
    n_ = counts.size();
    tree_.assign(n_ + 1, 0);
    for (size_t i = 0; i < n_; ++i) {
      tree_[i + 1] += counts[i];
      const size_t parent = (i + 1) + ((i + 1) & (~(i + 1) + 1));
      if (parent <= n_) tree_[parent] += tree_[i + 1];
    }
    top_ = 1;
    while (top_ * 2 <= n_) top_ *= 2;
  }
  void Decrement(size_t slot) {
    for (size_t i = slot + 1; i <= n_; i += i & (~i + 1)) tree_[i] -= 1;
  }
  // The slot of the K-th item (0-based) and K's place within that slot.
  size_t Find(int64_t K, int64_t& within) const {
    size_t pos = 0;
    for (size_t step = n_ ? top_ : 0; step > 0; step /= 2) {
      if (pos + step <= n_ && tree_[pos + step] <= K) {
        pos += step;
        K -= tree_[pos];
      }
    }
    within = K;
    return pos;  // 0-based slot: the first whose prefix exceeds the original K
  }

 private:
  size_t n_ = 0;
  size_t top_ = 1;
  std::vector<int64_t> tree_;
};

// The state of one battle. The ships of a group sit together in the ship
// lists, in group order, and a destroyed ship is always its group's first, so
// a group's ships stay together: counts per group describe the list of all
// ships, and the armed ships need only a fired flag each.
class Battle {
 public:
  Battle(const BattleSetup& setup, BattleRandom& random, std::string* log)
      : s_(setup), random_(random), log_(log), thresholds_(Thresholds()) {
    const size_t g = s_.groups.size();
    alive_ = s_.counts;
    defence_.resize(g);
    attack_.resize(g);
    armedSlot_.assign(g, -1);
    std::vector<int64_t> armedCounts;
    for (size_t i = 0; i < g; ++i) {
      const SimShip& ship = s_.groups[i];
      defence_[i] = DefenceStrength(ship);
      const long double a = AttackStrength(ship);
      attack_[i] = std::isnan(a) ? -std::numeric_limits<long double>::infinity() : a;
      if (alive_[i] > 0 && IsArmed(ship)) {
        armedSlot_[i] = static_cast<int32_t>(armedGroups_.size());
        armedGroups_.push_back(i);
        armedCounts.push_back(alive_[i]);
        fired_.emplace_back(static_cast<size_t>(alive_[i]), 0);
        head_.push_back(0);
        armedCount_ += alive_[i];
      }
      allCount_ += alive_[i];
      if (ship.isAggressor) aggressorAlive_ += alive_[i];
      const int side = ship.isAggressor ? 0 : 1;
      if (alive_[i] > 0) {
        byDefence_[side].push_back(i);
        if (IsArmed(ship)) byAttack_[side].push_back(i);
      }
    }
    all_.Reset(alive_);
    armed_.Reset(armedCounts);
    for (int side = 0; side < 2; ++side) {
      std::stable_sort(byDefence_[side].begin(), byDefence_[side].end(),
                       [&](size_t a, size_t b) { return defence_[a] < defence_[b]; });
      std::stable_sort(byAttack_[side].begin(), byAttack_[side].end(),
                       [&](size_t a, size_t b) { return attack_[a] > attack_[b]; });
    }
  }

  BattleOutcome Fight() {
    int64_t round = 1;
    while (GoesOn()) {
      if (log_) *log_ += "Round " + std::to_string(round) + ":\r\n";
      for (size_t j = 0; j < armedGroups_.size(); ++j)
        std::fill(fired_[j].begin() + head_[j], fired_[j].end(), 0);
      for (int64_t i = 1; i <= armedCount_; ++i) {
        // The shooter: drawn among the armed ships until one has not fired.
        size_t slot;
        size_t node;
        do {
          int64_t within = 0;
          slot = armed_.Find(random_.Next(static_cast<uint32_t>(armedCount_)), within);
          node = static_cast<size_t>(head_[slot] + within);
        } while (fired_[slot][node]);
        const size_t shooter = armedGroups_[slot];
        Shoot(shooter);
        fired_[slot][node] = 1;
      }
      ++round;
    }
    const int64_t defenderAlive = allCount_ - aggressorAlive_;
    BattleOutcome outcome = BattleOutcome::NoSideWon;
    if (aggressorAlive_ == 0 && defenderAlive > 0) outcome = BattleOutcome::DefenderWon;
    if (aggressorAlive_ > 0 && defenderAlive == 0) outcome = BattleOutcome::AggressorWon;
    if (log_) {
      *log_ += outcome == BattleOutcome::DefenderWon    ? "\r\nDefender won the battle.\r\n"
               : outcome == BattleOutcome::AggressorWon ? "\r\nAggressor won the battle.\r\n"
                                                        : "\r\nNo side won the battle.\r\n";
      LogRemaining(true);
      LogRemaining(false);
    }
    return outcome;
  }

 private:
  // Some armed ship can still destroy some ship of the other side: the
  // strongest attack of a side against the weakest defence of the other.
  bool GoesOn() {
    for (int side = 0; side < 2; ++side) {
      const size_t* a = FirstAlive(byAttack_[side], attackAt_[side]);
      const size_t* b = FirstAlive(byDefence_[1 - side], defenceAt_[1 - side]);
      if (a && b && CanHit(attack_[*a], defence_[*b])) return true;
    }
    return false;
  }

  const size_t* FirstAlive(const std::vector<size_t>& order, size_t& at) const {
    while (at < order.size() && alive_[order[at]] == 0) ++at;
    return at < order.size() ? &order[at] : nullptr;
  }

  void Shoot(size_t shooter) {
    const SimShip& a = s_.groups[shooter];
    const long double attack = AttackStrength(a);
    const int64_t shots = a.attacks >= 1e18 ? std::numeric_limits<int64_t>::max() : static_cast<int64_t>(a.attacks);
    for (int64_t shot = 0; shot < shots; ++shot) {
      if (!GoesOn()) break;
      // The target: drawn among all ships until one of the other side.
      int64_t k;
      do {
        k = random_.Next(static_cast<uint32_t>(allCount_));
      } while ((k < aggressorAlive_) == a.isAggressor);
      int64_t within = 0;
      const size_t target = all_.Find(k, within);
      const double d = defence_[target];
      const bool kills = d == 0.0 || attack / d > thresholds_[random_.Next(kDraws)];
      const bool logging = log_ && log_->size() < BattleLogShotLimit;
      std::string line;
      if (logging) {
        line = std::string(a.isAggressor ? "   Aggressors " : "   Defenders ") + "ship of type " +
               ShipName(a.shipType) + " shoots at " + (a.isAggressor ? "Defenders " : "Aggressors ") +
               "ship of type " + ShipName(s_.groups[target].shipType) + ": ";
      }
      if (kills) {
        Remove(target);
        if (logging) line += "Ship destroyed!\r\n";
      } else if (logging) {
        line += "Ship survived!\r\n";
      }
      if (logging) *log_ += line;
    }
  }

  // Removes the first ship of the group from both lists.
  void Remove(size_t group) {
    if (armedSlot_[group] >= 0) {
      const size_t slot = static_cast<size_t>(armedSlot_[group]);
      ++head_[slot];
      armed_.Decrement(slot);
      --armedCount_;
    }
    --alive_[group];
    all_.Decrement(group);
    --allCount_;
    if (s_.groups[group].isAggressor) --aggressorAlive_;
  }

  void LogRemaining(bool aggressor) {
    const int64_t left = aggressor ? aggressorAlive_ : allCount_ - aggressorAlive_;
    if (left == 0) return;
    *log_ += aggressor ? "\r\nRemaining aggressor ships:\r\n" : "\r\nRemaining defender ships:\r\n";
    // Ships left and ships at the start per exact type name of this side.
    std::map<std::string, int64_t> shipsLeft, initial;
    for (size_t g = 0; g < s_.groups.size(); ++g)
      if (s_.groups[g].isAggressor == aggressor) shipsLeft[s_.groups[g].shipType] += alive_[g];
    for (const auto& row : s_.rows)
      if (row.isAggressor == aggressor) initial[row.shipType] += row.number;
    // Listed once per name, whatever its letter case.
    std::set<std::string> listed;
    for (size_t g = 0; g < s_.groups.size(); ++g) {
      const SimShip& ship = s_.groups[g];
      if (ship.isAggressor != aggressor || alive_[g] == 0) continue;
      if (!listed.insert(LowerCase(ship.shipType)).second) continue;
      *log_ += "   " + FormatCount(shipsLeft[ship.shipType]) + " of " + FormatCount(initial[ship.shipType]) +
               " ships of type " + ShipName(ship.shipType) + "\r\n";
    }
  }

  const BattleSetup& s_;
  BattleRandom& random_;
  std::string* log_;
  const std::vector<long double>& thresholds_;

  std::vector<int64_t> alive_;
  std::vector<double> defence_;
  std::vector<long double> attack_;
  CountTree all_;
  int64_t allCount_ = 0;
  int64_t aggressorAlive_ = 0;

  std::vector<size_t> armedGroups_;
  std::vector<int32_t> armedSlot_;
  std::vector<std::vector<uint8_t>> fired_;
  std::vector<int64_t> head_;
  CountTree armed_;
  int64_t armedCount_ = 0;

  // Per side (0 aggressor, 1 defender): alive groups by rising defence, armed
  // groups by falling attack, each with the place of its first living group.
  std::vector<size_t> byDefence_[2];
  std::vector<size_t> byAttack_[2];
  size_t defenceAt_[2] = {0, 0};
  size_t attackAt_[2] = {0, 0};
};

}  // namespace

bool IsArmed(const SimShip& S) { return S.attacks >= 1.0 && AttackStrength(S) > 0.0L; }

double DefenceStrength(const SimShip& S) {
  if (!(S.shields > 0.0)) return 0.0;
  const long double weaponsMass =
      S.attacks > 0.0 ? S.weapons + (static_cast<long double>(S.attacks) - 1.0L) * S.weapons / 2.0L : 0.0L;
  const long double cargoTech = S.cargoTech > 0.0 ? S.cargoTech : 1.0;
  const long double mass =
      static_cast<long double>(S.drive) + weaponsMass + S.shields + S.cargo + S.quantity / cargoTech;
  if (!(mass > 0.0L)) return 0.0;
  const double d = static_cast<double>(static_cast<long double>(S.shields) * S.shieldsTech * kDefenceFactor /
                                       std::pow(mass, 1.0L / 3.0L));
  return std::isfinite(d) && d > 0.0 ? d : 0.0;
}

bool CanEverHit(const SimShip& A, const SimShip& B) {
  if (!IsArmed(A)) return false;
  return CanHit(AttackStrength(A), DefenceStrength(B));
}

int32_t KillingDraws(const SimShip& A, const SimShip& B) {
  if (!IsArmed(A)) return 0;
  const double d = DefenceStrength(B);
  if (d == 0.0) return -1;
  const long double ratio = AttackStrength(A) / d;
  const auto& t = Thresholds();
  int32_t n = 0;
  for (long double threshold : t)
    if (ratio > threshold) ++n;
  return n;
}

bool ShotKills(const SimShip& A, const SimShip& B, BattleRandom& Random) {
  if (!IsArmed(A)) return false;
  const double d = DefenceStrength(B);
  if (d == 0.0) return true;
  return AttackStrength(A) / d > Thresholds()[Random.Next(kDraws)];
}

double BattleCellNumber(const std::string& Cell, double Default) {
  return IsNumberText(Cell) ? TextToNumber(Cell) : Default;
}

int64_t BattleCellCount(const std::string& Cell) { return TextToInteger(Cell); }

BattleSetup BuildBattleSetup(const BattleSides& Sides) {
  BattleSetup setup;
  double shotsPerRound = 0.0;
  for (int side = 0; side < 2; ++side) {
    const bool aggressor = side == 0;
    for (const BattleRow& row : aggressor ? Sides.aggressor : Sides.defender) {
      const int64_t number = row[BattleColNo].empty() ? 0 : BattleCellCount(row[BattleColNo]);
      setup.rows.push_back({aggressor, Cut20(row[BattleColShipType]), number});
      if (row[BattleColNo].empty()) continue;
      SimShip ship;
      ship.shipType = Cut20(row[BattleColShipType]);
      ship.drive = BattleCellNumber(row[BattleColDrive], 0.0);
      ship.attacks = BattleCellNumber(row[BattleColAttacks], 0.0);
      ship.weapons = BattleCellNumber(row[BattleColWeapons], 0.0);
      ship.shields = BattleCellNumber(row[BattleColDefence], 0.0);
      ship.cargo = BattleCellNumber(row[BattleColCargo], 0.0);
      ship.quantity = BattleCellNumber(row[BattleColQuantity], 0.0);
      ship.driveTech = BattleCellNumber(row[BattleColDriveTech], 1.0);
      ship.weaponsTech = BattleCellNumber(row[BattleColWeaponTech], 1.0);
      ship.shieldsTech = BattleCellNumber(row[BattleColShieldTech], 1.0);
      ship.cargoTech = BattleCellNumber(row[BattleColCargoTech], 1.0);
      ship.isAggressor = aggressor;
      ship.groupIndex = static_cast<int32_t>(setup.groups.size());
      const int64_t count = std::max<int64_t>(number, 0);
      setup.groups.push_back(std::move(ship));
      setup.counts.push_back(count);
      setup.totalShips += count;
      if (IsArmed(setup.groups.back())) shotsPerRound += static_cast<double>(count) * std::trunc(setup.groups.back().attacks);
    }
  }
  if (setup.totalShips > MaxBattleShips)
    setup.error = "Too many ships: a battle can have at most " + FormatCount(MaxBattleShips) + " ships!";
  else if (shotsPerRound > static_cast<double>(MaxBattleShotsPerRound))
    setup.error = "Too many attacks: the ships of a battle can fire at most " + FormatCount(MaxBattleShotsPerRound) +
                  " shots a round!";
  return setup;
}

BattleOutcome FightBattle(const BattleSetup& Setup, BattleRandom& Random, std::string* Log) {
  if (!Setup.error.empty()) return BattleOutcome::NoSideWon;
  Battle battle(Setup, Random, Log);
  return battle.Fight();
}

std::string BattleSummary(int32_t AggressorWins, int32_t DefenderWins, int32_t Done, const std::string& Log) {
  const int64_t standOffs = static_cast<int64_t>(Done) - AggressorWins - DefenderWins;
  std::string text = "Battle result:\r\n\r\nAggressor won " + FormatCount(AggressorWins) + " battles,\r\nDefender won " +
                     FormatCount(DefenderWins) + " battles";
  if (standOffs > 0)
    text += ",\r\nStand off in " + FormatCount(standOffs) + " battles.\r\n";
  else
    text += ".\r\n";
  text += "\r\n\r\nDetailed information for first battle:\r\n";
  text += Log;
  return text;
}

void BattleRun::Start(int32_t Requested) {
  requested_ = std::max(Requested, 0);
  done_ = 0;
  aggressorWins_ = 0;
  defenderWins_ = 0;
  log_.clear();
}

bool BattleRun::FightNextBattle(const BattleSetup& Setup) {
  if (Finished()) return false;
  if (!Setup.error.empty()) {
    requested_ = done_;  // nothing can be fought: the run ends here
    return false;
  }
  ++done_;
  switch (FightBattle(Setup, random_, done_ == 1 ? &log_ : nullptr)) {
    case BattleOutcome::AggressorWon: ++aggressorWins_; break;
    case BattleOutcome::DefenderWon: ++defenderWins_; break;
    case BattleOutcome::NoSideWon: break;
  }
  return true;
}

const std::string& BattleRun::Finish() {
  log_ = BattleSummary(aggressorWins_, defenderWins_, done_, log_);
  requested_ = done_;
  return log_;
}

std::string SimulateBattles(const BattleSides& Sides, int32_t Count, BattleRun& Run) {
  const BattleSetup setup = BuildBattleSetup(Sides);
  Run.Start(Count);
  while (Run.FightNextBattle(setup)) {
  }
  return Run.Finish();
}

}  // namespace om
