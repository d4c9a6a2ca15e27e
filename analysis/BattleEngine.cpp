#include "BattleEngine.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>

#include "Numbers.h"
#include "ShipFormulas.h"
#include "TextRoutines.h"

namespace om {

namespace {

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

// The edge of a shot's killing draws in whole draws and 2^-32 parts of one
// (see ShipBattle::Edge), and how close to a whole number the logarithms
// leave it unsure: a millionth of a draw.
constexpr int kEdgeBits = 32;
constexpr int64_t kEdgeOne = int64_t{1} << kEdgeBits;
constexpr int64_t kEdgeMargin = kEdgeOne / 1000000;

// A group's term of the edge: 5000 log2(V) for a figure V above 0, within
// 10^7 draws either way (a finite figure's is within 6 * 10^6; an attack too
// big or too small for a double is past every edge).
int64_t EdgeTerm(double V) {
  const double term = std::clamp(5000.0 * std::log2(V), -1e7, 1e7);
  return static_cast<int64_t>(term * static_cast<double>(kEdgeOne));
}

// Above this many shooter-target pairs of groups the kill test divides per
// shot instead of looking its draws up.
constexpr size_t kLargestKillTable = size_t{1} << 22;

}  // namespace

// The state of one battle, fought round by round so that a long battle can
// be interrupted between rounds. Ships of a group are equal copies, so the
// lists hold group numbers: E, the type of a number, is as narrow as the
// groups allow, which keeps a battle of some ten thousand ships in the
// fastest cache.
//
// The groups with ships are numbered side by side: the aggressors' in their
// order, then the defenders'. A side's ship list holds the number of each
// ship's group among its side's groups, so that a shooter's killing draws
// are one dense row over the other side's groups.
//
// Each side keeps the list of its ships' groups: a target is drawn from it,
// and a destroyed ship's place is taken by the last one. Each round the armed
// ships that may still fire are listed by their group, and a shooter is
// drawn from that list the same way. The rules destroy a group's first armed
// ship, which may have fired this round or not; as the ships that fired are
// any of the group's, that first ship has not fired with the chance of the
// group's unfired share, and one draw decides it. Its entry among the
// unfired then stands for no ship: an entry drawn from a group with such
// entries is one of them with the chance of their share, decided by one more
// draw, and is dropped without a shot. The chances are those of the rules.
template <typename E>
class ShipBattle {
 public:
  ShipBattle() : thresholds_(Thresholds()) {}

  // Sets up a new battle. The lists keep their memory from battle to battle:
  // a big battle's first touch of fresh memory costs more than its shots.
  void Begin(const BattleSetup& setup, BattleRandom& random, std::string* log) {
    // The battles of a run mostly fight the same ships: their figures,
    // orders and killing draws are worked out once.
    if (!figuresReady_ || !SameShips(setup)) {
      figuresReady_ = false;
      TakeShips(setup);
      figuresReady_ = true;
    }
    random_ = &random;
    log_ = log;
    if (log) {
      names_.resize(setup.groups.size());
      for (size_t i = 0; i < names_.size(); ++i) names_[i] = setup.groups[i].shipType;
      rows_ = setup.rows;
    }
    round_ = 0;
    ended_ = false;
    armedCount_ = 0;
    defenceAt_[0] = defenceAt_[1] = attackAt_[0] = attackAt_[1] = 0;
    for (int side = 0; side < 2; ++side) {
      E* ship = sideShips_[side].data();
      for (size_t g = first_[side]; g < first_[side + 1]; ++g) {
        Group& group = groups_[g];
        group.alive = ships_[g];
        group.unfired = group.entries = 0;
        armedCount_ += group.armed ? group.alive : 0;
        ship = std::fill_n(ship, group.alive, static_cast<E>(g - first_[side]));
      }
      left_[side] = static_cast<uint32_t>(sideShips_[side].size());
    }
    goesOn_ = GoesOn();
  }

  // Fights whole rounds until the battle ends, or until at least MaxShots
  // shots have been fired by this call; true when the battle has ended.
  bool Fight(int64_t MaxShots) {
    int64_t fired = 0;
    while (!ended_) {
      if (!goesOn_) {
        End();
        break;
      }
      if (fired >= MaxShots) return false;
      fired += killDraws_.empty() ? (log_ ? Round<true, false>() : Round<false, false>())
                                  : (log_ ? Round<true, true>() : Round<false, true>());
    }
    return true;
  }

  BattleOutcome Outcome() const {
    const bool aggressors = left_[0] > 0, defenders = left_[1] > 0;
    if (!aggressors && defenders) return BattleOutcome::DefenderWon;
    if (aggressors && !defenders) return BattleOutcome::AggressorWon;
    return BattleOutcome::NoSideWon;
  }

 private:
  // A group with ships; an armed one with its round's count of ships that
  // have not fired and of its entries among the unfired.
  struct Group {
    uint32_t alive = 0;    // ships left
    uint32_t unfired = 0;  // stays 0 for an unarmed group, so that a kill needs no test of the kind
    uint32_t entries = 0;
    uint8_t side = 0;   // 0 aggressor, 1 defender
    uint8_t armed = 0;  // 1 for an armed group
    int64_t shots = 0;  // whole shots of one ship
    const int32_t* draws = nullptr;  // its shots' killing draws per group of the other side, when there is a table
  };

  // What a battle of a group's ships depends on.
  struct Figures {
    double drive, attacks, weapons, shields, cargo, quantity, weaponsTech, shieldsTech, cargoTech;
    bool isAggressor;
    explicit Figures(const SimShip& s)
        : drive(s.drive), attacks(s.attacks), weapons(s.weapons), shields(s.shields), cargo(s.cargo),
          quantity(s.quantity), weaponsTech(s.weaponsTech), shieldsTech(s.shieldsTech), cargoTech(s.cargoTech),
          isAggressor(s.isAggressor) {}
    bool operator==(const Figures&) const = default;
  };

  bool SameShips(const BattleSetup& setup) const {
    if (setup.groups.size() != figures_.size() || setup.counts != counts_) return false;
    for (size_t i = 0; i < figures_.size(); ++i)
      if (!(Figures(setup.groups[i]) == figures_[i])) return false;
    return true;
  }

  // Numbers the groups with ships and works out what stays the same from
  // battle to battle of the same ships.
  void TakeShips(const BattleSetup& setup) {
    const size_t g = setup.groups.size();
    figures_.clear();
    figures_.reserve(g);
    for (const SimShip& ship : setup.groups) figures_.emplace_back(ship);
    counts_ = setup.counts;
    size_t withShips = 0;
    for (int64_t count : counts_) withShips += count > 0;
    groups_.clear();
    groups_.reserve(withShips);
    setupGroup_.clear();
    setupGroup_.reserve(withShips);
    ships_.clear();
    ships_.reserve(withShips);
    for (int side = 0; side < 2; ++side) {
      first_[side] = groups_.size();
      size_t ships = 0;
      for (size_t i = 0; i < g; ++i) {
        const SimShip& ship = setup.groups[i];
        if (setup.counts[i] <= 0 || (ship.isAggressor ? 0 : 1) != side) continue;
        Group group;
        group.side = static_cast<uint8_t>(side);
        if (IsArmed(ship)) {
          group.armed = 1;
          group.shots = ship.attacks >= 1e18 ? std::numeric_limits<int64_t>::max() : static_cast<int64_t>(ship.attacks);
        }
        groups_.push_back(group);
        setupGroup_.push_back(i);
        ships_.push_back(static_cast<uint32_t>(setup.counts[i]));
        ships += ships_.back();
      }
      sideShips_[side].resize(ships);
    }
    first_[2] = groups_.size();
    const size_t n = groups_.size();
    defence_.resize(n);
    attack_.resize(n);
    defenceEdge_.resize(n);
    attackEdge_.resize(n);
    unshielded_.resize(n);
    armed_.clear();
    armed_.reserve(n);
    size_t armedShips = 0;
    for (size_t i = 0; i < n; ++i) {
      const SimShip& ship = setup.groups[setupGroup_[i]];
      defence_[i] = DefenceStrength(ship);
      attack_[i] = AttackStrength(ship);
      defenceEdge_[i] = defence_[i] > 0.0 ? EdgeTerm(defence_[i]) : 0;
      unshielded_[i] = defence_[i] > 0.0 ? 0 : -1;
      attackEdge_[i] = attack_[i] > 0.0L ? EdgeTerm(static_cast<double>(attack_[i])) : 0;
    }
    // The armed groups in the grids' order, as the rounds list their ships.
    size_t next[2] = {first_[0], first_[1]};  // each side's next group
    for (size_t i = 0; i < g; ++i) {
      if (setup.counts[i] <= 0) continue;
      const size_t group = next[setup.groups[i].isAggressor ? 0 : 1]++;
      if (!groups_[group].armed) continue;
      armed_.push_back(group);
      armedShips += ships_[group];
    }
    unfired_.resize(armedShips);
    // Equal figures keep the groups' order.
    for (int side = 0; side < 2; ++side) {
      byDefence_[side].clear();
      byAttack_[side].clear();
      byDefence_[side].reserve(GroupsOf(side));
      byAttack_[side].reserve(GroupsOf(side));
      for (size_t i = first_[side]; i < first_[side + 1]; ++i) {
        byDefence_[side].push_back(i);
        if (groups_[i].armed) byAttack_[side].push_back(i);
      }
      std::sort(byDefence_[side].begin(), byDefence_[side].end(), [&](size_t a, size_t b) {
        return defence_[a] < defence_[b] || (defence_[a] == defence_[b] && a < b);
      });
      std::sort(byAttack_[side].begin(), byAttack_[side].end(), [&](size_t a, size_t b) {
        return attack_[a] > attack_[b] || (attack_[a] == attack_[b] && a < b);
      });
    }
    // The draws that kill, per armed group and group of the other side: 0..n-1 kill, -1 kills without a draw.
    size_t pairs = 0;
    for (size_t a : armed_) pairs += GroupsOf(1 - groups_[a].side);
    killDraws_.clear();
    if (pairs > kLargestKillTable) return;
    killDraws_.resize(pairs);
    int32_t* row = killDraws_.data();
    for (size_t a : armed_) {
      const int side = 1 - groups_[a].side;
      DrawsRow(a, side, row);
      groups_[a].draws = row;
      row += GroupsOf(side);
    }
  }

  size_t GroupsOf(int Side) const { return first_[Side + 1] - first_[Side]; }

  // Marks a count of killing draws that Settled cannot tell.
  static constexpr int32_t kUnsettled = std::numeric_limits<int32_t>::min();

  // Where the killing draws of a shot end: the draws whose threshold is below
  // the ratio of attack and defence. The thresholds rise with the draw,
  // 4^((r-10000)/10000), so they are those of the draws below
  // x = 10000 + 5000 log2(attack) - 5000 log2(defence), from the two terms
  // of the groups (EdgeTerm). In whole draws and 2^-32 parts of one.
  static int64_t Edge(int64_t AttackTerm, int64_t DefenceTerm) { return 10000 * kEdgeOne + AttackTerm - DefenceTerm; }

  // The count of killing draws below the edge X, which is off by far less
  // than a millionth of a draw: the whole numbers 0..19999 below X, settled
  // where X is not that close to a whole number, else kUnsettled. In 32-bit
  // parts and without a branch, so that a row of them is worked out several
  // at a time: X is within 2^30 whole draws either way (see EdgeTerm), and
  // kBias keeps it positive.
  static int32_t Settled(int64_t X) {
    constexpr uint64_t kBias = uint64_t{1} << 62;
    const uint64_t x = static_cast<uint64_t>(X) + kBias;
    // The least whole number not below X.
    const int32_t whole =
        static_cast<int32_t>(static_cast<uint32_t>((x + kEdgeOne - 1) >> kEdgeBits) - (kBias >> kEdgeBits));
    const uint32_t part = static_cast<uint32_t>(x);  // X above the whole number below it
    const bool settled = part - static_cast<uint32_t>(kEdgeMargin + 1) < static_cast<uint32_t>(kEdgeOne - 2 * kEdgeMargin - 1);
    const int32_t low = whole < 0 ? 0 : whole;
    const int32_t n = low > static_cast<int32_t>(kDraws) ? static_cast<int32_t>(kDraws) : low;
    return settled ? n : kUnsettled;
  }

  // The killing draws of a shot; -1 when the target has no defence.
  int32_t Draws(size_t shooter, size_t target) const {
    const double d = defence_[target];
    if (d == 0.0) return -1;
    const int64_t x = Edge(attackEdge_[shooter], defenceEdge_[target]);
    const int32_t settled = Settled(x);
    if (settled != kUnsettled) return settled;
    // Close to a whole number the table settles it.
    const long double ratio = attack_[shooter] / d;
    if (!(ratio > thresholds_.front())) return 0;
    if (ratio > thresholds_.back()) return static_cast<int32_t>(kDraws);
    int32_t n = static_cast<int32_t>(std::clamp<int64_t>(x >> kEdgeBits, 0, kDraws));
    while (n > 0 && !(thresholds_[static_cast<size_t>(n) - 1] < ratio)) --n;
    while (n < static_cast<int32_t>(kDraws) && thresholds_[static_cast<size_t>(n)] < ratio) ++n;
    return n;
  }

  // Draws(shooter, t) for the groups t of the side Side, in their order:
  // the settled counts of the whole row first, then the rest if there are any.
  void DrawsRow(size_t shooter, int side, int32_t* row) const {
    const size_t first = first_[side], count = GroupsOf(side);
    const int64_t* const defenceEdge = defenceEdge_.data() + first;
    const int32_t* const unshielded = unshielded_.data() + first;
    const int64_t attackEdge = attackEdge_[shooter];
    int32_t least = 0;  // kUnsettled is below every count
    for (size_t t = 0; t < count; ++t) {
      const int32_t n = Settled(Edge(attackEdge, defenceEdge[t])) | unshielded[t];
      row[t] = n;
      least = n < least ? n : least;
    }
    if (least == kUnsettled)
      for (size_t t = 0; t < count; ++t)
        if (row[t] == kUnsettled) row[t] = Draws(shooter, first + t);
  }

  // One round; returns the shots fired. Logging: the shots are logged;
  // Tabled: the killing draws are in the table.
  template <bool Logging, bool Tabled>
  int64_t Round() {
    ++round_;
    if (Logging) *log_ += "Round " + std::to_string(round_) + ":\r\n";
    // Every armed ship that is left may fire once.
    E* const list = unfired_.data();
    E* end = list;
    for (size_t i : armed_) {
      Group& group = groups_[i];
      group.entries = group.unfired = group.alive;
      end = std::fill_n(end, group.alive, static_cast<E>(i));
    }
    uint32_t entries = static_cast<uint32_t>(end - list);
    int64_t fired = 0;
    BattleRandom random = *random_;  // a copy the compiler can keep in a register
    for (int64_t i = 1; i <= armedCount_ && goesOn_ && entries > 0;) {
      const uint32_t k = random.Next(entries);
      const size_t shooter = list[k];
      Group& group = groups_[shooter];
      list[k] = list[--entries];
      const uint32_t mine = group.entries--;
      // Whether the entry stood for no ship: drawn only when the group has
      // such entries, which the processor cannot foresee.
      const uint32_t stale = mine - group.unfired;
      if (random.NextIf(stale > 0, mine) < stale) continue;
      --group.unfired;
      ++i;
      fired += Shoot<Logging, Tabled>(shooter, random);
    }
    *random_ = random;
    return fired;
  }

  // The shots of one ship of the armed group; returns the shots fired.
  // Called only while the battle goes on, which only a kill can change.
  template <bool Logging, bool Tabled>
  int64_t Shoot(size_t shooter, BattleRandom& random) {
    const Group& group = groups_[shooter];
    const int side = 1 - group.side;
    E* const targets = sideShips_[side].data();
    Group* const enemies = groups_.data() + first_[side];
    uint32_t left = left_[side];
    const int32_t* const draws = group.draws;
    const int64_t shots = group.shots;
    int64_t shot = 0;
    while (shot < shots) {
      ++shot;
      const uint32_t place = random.Next(left);
      const size_t target = targets[place];  // among the other side's groups
      const int32_t n = Tabled ? draws[target] : Draws(shooter, first_[side] + target);
      const bool kills = n < 0 || static_cast<int32_t>(random.Next(kDraws)) < n;
      if (Logging && log_->size() < BattleLogShotLimit) LogShot(shooter, first_[side] + target, kills);
      if (kills) {
        targets[place] = targets[--left];
        Remove(enemies[target], random);
        if (!goesOn_) break;
      }
    }
    left_[side] = left;
    return shot;
  }

  // Kept out of the shot loop.
  [[gnu::noinline]] void LogShot(size_t shooter, size_t target, bool kills) {
    const bool aggressor = groups_[shooter].side == 0;
    *log_ += std::string(aggressor ? "   Aggressors " : "   Defenders ") + "ship of type " + ShipName(NameOf(shooter)) +
             " shoots at " + (aggressor ? "Defenders " : "Aggressors ") + "ship of type " + ShipName(NameOf(target)) +
             ": " + (kills ? "Ship destroyed!\r\n" : "Ship survived!\r\n");
  }

  const std::string& NameOf(size_t group) const { return names_[setupGroup_[group]]; }

  // Counts a ship of the group gone. An armed group's first ship goes: it
  // has not fired with the chance of the group's unfired share. An unarmed
  // group's unfired count stays 0, so that the kind of the target costs no
  // branch. The battle may stop being able to go on only when a group is
  // gone.
  void Remove(Group& group, BattleRandom& random) {
    const uint32_t alive = group.alive;
    const uint32_t unfired = group.unfired;
    const uint32_t share = random.NextIf((unfired > 0) & (unfired != alive), alive);
    group.unfired = unfired - ((unfired > 0) & ((unfired == alive) | (share < unfired)));
    armedCount_ -= group.armed;
    group.alive = alive - 1;
    if (alive == 1) goesOn_ = GoesOn();
  }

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
    while (at < order.size() && groups_[order[at]].alive == 0) ++at;
    return at < order.size() ? &order[at] : nullptr;
  }

  void End() {
    ended_ = true;
    if (!log_) return;
    const BattleOutcome outcome = Outcome();
    *log_ += outcome == BattleOutcome::DefenderWon    ? "\r\nDefender won the battle.\r\n"
             : outcome == BattleOutcome::AggressorWon ? "\r\nAggressor won the battle.\r\n"
                                                      : "\r\nNo side won the battle.\r\n";
    LogRemaining(true);
    LogRemaining(false);
  }

  void LogRemaining(bool aggressor) {
    const int side = aggressor ? 0 : 1;
    if (left_[side] == 0) return;
    *log_ += aggressor ? "\r\nRemaining aggressor ships:\r\n" : "\r\nRemaining defender ships:\r\n";
    // Ships left and ships at the start per exact type name of this side.
    std::map<std::string, int64_t> shipsLeft, initial;
    for (size_t g = first_[side]; g < first_[side + 1]; ++g) shipsLeft[NameOf(g)] += groups_[g].alive;
    for (const auto& row : rows_)
      if (row.isAggressor == aggressor) initial[row.shipType] += row.number;
    // Listed once per name, whatever its letter case, in the grids' order.
    std::set<std::string> listed;
    for (size_t g = first_[side]; g < first_[side + 1]; ++g) {
      if (groups_[g].alive == 0) continue;
      const std::string& name = NameOf(g);
      if (!listed.insert(LowerCase(name)).second) continue;
      *log_ += "   " + FormatCount(shipsLeft[name]) + " of " + FormatCount(initial[name]) + " ships of type " +
               ShipName(name) + "\r\n";
    }
  }

  BattleRandom* random_ = nullptr;
  std::string* log_ = nullptr;
  const std::vector<long double>& thresholds_;
  int64_t round_ = 0;
  bool goesOn_ = false;
  bool ended_ = false;
  bool figuresReady_ = false;  // what TakeShips works out fits figures_ and counts_

  // The ships taken, to tell a battle of the same ships.
  std::vector<Figures> figures_;
  std::vector<int64_t> counts_;
  // For the log: the grids' type names and rows.
  std::vector<std::string> names_;
  std::vector<BattleSetup::RowCount> rows_;

  // The groups with ships, side by side (see above): side s has the groups
  // first_[s] to first_[s + 1] - 1.
  std::vector<Group> groups_;
  std::vector<size_t> setupGroup_;  // each one's place in the grids
  std::vector<uint32_t> ships_;     // each one's ships at the start
  size_t first_[3] = {0, 0, 0};
  // Per group: its figures, for the killing draws and whether the battle goes on.
  std::vector<double> defence_;
  std::vector<long double> attack_;
  std::vector<int64_t> defenceEdge_, attackEdge_;  // their terms of the kill edge
  std::vector<int32_t> unshielded_;                // -1 for a group without defence, else 0
  // Per side: the group of each of its ships among the side's groups, the first left_ of them left.
  std::vector<E> sideShips_[2];
  uint32_t left_[2] = {0, 0};

  std::vector<size_t> armed_;       // the armed groups in the grids' order
  std::vector<int32_t> killDraws_;  // a row per armed group, empty when too big
  int64_t armedCount_ = 0;          // armed ships left
  std::vector<E> unfired_;          // this round's entries of the ships that may still fire, by group

  // Per side: groups by rising defence, armed groups by falling attack,
  // each with the place of its first living group.
  std::vector<size_t> byDefence_[2];
  std::vector<size_t> byAttack_[2];
  size_t defenceAt_[2] = {0, 0};
  size_t attackAt_[2] = {0, 0};
};

// A battle, fought with the narrowest group numbers that hold its groups.
class BattleState {
 public:
  void Begin(const BattleSetup& setup, BattleRandom& random, std::string* log) {
    const size_t groups = setup.groups.size();
    width_ = groups <= size_t{1} << 8 ? 0 : groups <= size_t{1} << 16 ? 1 : 2;
    if (width_ == 0)
      narrow_.Begin(setup, random, log);
    else if (width_ == 1)
      middle_.Begin(setup, random, log);
    else
      wide_.Begin(setup, random, log);
  }
  bool Fight(int64_t MaxShots) {
    return width_ == 0 ? narrow_.Fight(MaxShots) : width_ == 1 ? middle_.Fight(MaxShots) : wide_.Fight(MaxShots);
  }
  BattleOutcome Outcome() const {
    return width_ == 0 ? narrow_.Outcome() : width_ == 1 ? middle_.Outcome() : wide_.Outcome();
  }

 private:
  int width_ = 0;
  ShipBattle<uint8_t> narrow_;
  ShipBattle<uint16_t> middle_;
  ShipBattle<uint32_t> wide_;
};

bool IsArmed(const SimShip& S) { return S.attacks >= 1.0 && AttackStrength(S) > 0.0L; }

double DefenceStrength(const SimShip& S) {
  const double mass = EmptyShipMass(S.drive, S.attacks, S.weapons, S.shields, S.cargo) + CarriedMass(S.quantity, S.cargoTech);
  return ShipDefence(S.shields, S.shieldsTech, mass);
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
  BattleState battle;
  battle.Begin(Setup, Random, Log);
  battle.Fight(std::numeric_limits<int64_t>::max());
  return battle.Outcome();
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

BattleRun::BattleRun() = default;
BattleRun::~BattleRun() = default;

void BattleRun::Start(int32_t Requested) {
  requested_ = std::max(Requested, 0);
  done_ = 0;
  aggressorWins_ = 0;
  defenderWins_ = 0;
  inBattle_ = false;
  log_.clear();
}

bool BattleRun::StartBattle(const BattleSetup& Setup) {
  if (inBattle_) return true;
  if (Finished()) return false;
  if (!Setup.error.empty()) {
    requested_ = done_;  // nothing can be fought: the run ends here
    return false;
  }
  if (!battle_) battle_ = std::make_unique<BattleState>();
  // Only the first battle of a run writes the log.
  battle_->Begin(Setup, random_, done_ == 0 ? &log_ : nullptr);
  inBattle_ = true;
  return true;
}

bool BattleRun::FightOn(int64_t MaxShots) {
  if (!inBattle_ || !battle_->Fight(MaxShots)) return false;
  inBattle_ = false;
  ++done_;
  switch (battle_->Outcome()) {
    case BattleOutcome::AggressorWon: ++aggressorWins_; break;
    case BattleOutcome::DefenderWon: ++defenderWins_; break;
    case BattleOutcome::NoSideWon: break;
  }
  return true;
}

bool BattleRun::FightNextBattle(const BattleSetup& Setup) {
  if (!StartBattle(Setup)) return false;
  return FightOn(std::numeric_limits<int64_t>::max());
}

const std::string& BattleRun::Finish() {
  if (inBattle_) {
    // A battle stopped halfway counts for nothing; the first one's log goes with it.
    inBattle_ = false;
    if (done_ == 0) log_.clear();
  }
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
