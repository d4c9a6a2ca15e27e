// The battle simulator's engine: two fleets given as the rows of the
// aggressor and defender grids fight battles shot by shot, and a run of many
// battles counts who won. Plain C++; the battle window feeds it the grid texts.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace om {

// Columns of a side grid, in order.
enum BattleColumn : int {
  BattleColNo = 0,        // "No." (number of ships of the row)
  BattleColShipType,      // "Ship type"
  BattleColDrive,         // "Drive"
  BattleColAttacks,       // "Attacks"
  BattleColWeapons,       // "Weapons"
  BattleColDefence,       // "Defence" (the shields mass)
  BattleColCargo,         // "Cargo"
  BattleColQuantity,      // "Quan."
  BattleColDriveTech,     // "Drive tech"
  BattleColWeaponTech,    // "Weapon tech"
  BattleColShieldTech,    // "Shield tech"
  BattleColCargoTech,     // "Cargo tech"
  BattleColumnCount
};

// One data row of a side grid: the twelve cell texts.
using BattleRow = std::array<std::string, BattleColumnCount>;

// The two side grids' data rows, top to bottom.
struct BattleSides {
  std::vector<BattleRow> aggressor;
  std::vector<BattleRow> defender;
};

// One simulated ship (all ships of one grid row are equal copies).
struct SimShip {
  double drive = 0.0;
  double attacks = 0.0;
  double weapons = 0.0;
  double shields = 0.0;
  double cargo = 0.0;
  double quantity = 0.0;
  double driveTech = 1.0;
  double weaponsTech = 1.0;
  double shieldsTech = 1.0;
  double cargoTech = 1.0;
  bool isAggressor = false;
  int32_t groupIndex = 0;
  std::string shipType;  // at most 20 characters
};

// The battle generator: a 32-bit linear congruential generator. A fresh one
// starts at state 0, so an unseeded run repeats exactly.
class BattleRandom {
 public:
  explicit BattleRandom(uint32_t state = 0) : state_(state) {}
  // An integer 0..N-1 (N at least 1).
  uint32_t Next(uint32_t N) {
    state_ = state_ * 134775813u + 1u;
    return static_cast<uint32_t>((static_cast<uint64_t>(state_) * N) >> 32);
  }
  // Next(N) when Draw is set; otherwise 0, and the generator stays where it
  // is. Without a branch, for draws whose need the processor cannot foresee.
  uint32_t NextIf(bool Draw, uint32_t N) {
    const uint32_t next = state_ * 134775813u + 1u;
    const uint32_t keep = 0u - static_cast<uint32_t>(Draw);  // all ones when drawing
    state_ ^= (state_ ^ next) & keep;
    return static_cast<uint32_t>((static_cast<uint64_t>(next) * N) >> 32) & keep;
  }
  uint32_t State() const { return state_; }
  void Seed(uint32_t state) { state_ = state; }

 private:
  uint32_t state_;
};

// A ship fires its whole attacks, at least one: ships with attacks between 0
// and 1 could never fire, and ships without weapons or weapons technology
// (attack strength 0) could never hurt, so neither counts as armed.
bool IsArmed(const SimShip& S);

// The cube root of 30: a ship of mass 30 defends with its shields times its
// shields technology. The battles and the ship designer use this one value.
constexpr long double DefenceFactor = 3.107232506L;

// Defence strength: shields x shields tech x DefenceFactor / mass^(1/3). A ship
// without shields, or whose mass is not above 0, has the defence 0. A cargo
// technology of 0 or less counts as 1 (the window shows it so).
double DefenceStrength(const SimShip& S);

// Whether the shooter A can ever destroy the target B.
bool CanEverHit(const SimShip& A, const SimShip& B);

// Of the 20000 draws a shot of A at B makes, how many destroy B: the draws
// 0..result-1 do. -1 when B is destroyed without a draw (defence 0), 0 when A
// has no attacks (no draw either).
int32_t KillingDraws(const SimShip& A, const SimShip& B);

// One shot of A at B: true when B is destroyed. Draws once from Random unless
// the outcome needs no draw.
bool ShotKills(const SimShip& A, const SimShip& B, BattleRandom& Random);

// A battle's ships as read from the grids.
struct BattleSetup {
  // One ship per grid row that produces ships (a non-empty "No." cell), in the
  // order aggressor rows then defender rows; groupIndex is its place here.
  std::vector<SimShip> groups;
  std::vector<int64_t> counts;  // ships of each group (0 or more)
  // Every data row's side, ship type cut to 20 characters and "No." number,
  // for the initial counts of the remaining-ship lists.
  struct RowCount {
    bool isAggressor;
    std::string shipType;
    int64_t number;
  };
  std::vector<RowCount> rows;
  int64_t totalShips = 0;
  std::string error;  // not empty when the battle cannot be fought
};

// At most this many ships take part in one battle, firing at most this many
// shots a round (ships x whole attacks): bigger battles would not end in
// reasonable time.
constexpr int64_t MaxBattleShips = 1000000;
constexpr int64_t MaxBattleShotsPerRound = 100000000;

// Reads a cell as a number: a text that is not wholly a number gives Default.
double BattleCellNumber(const std::string& Cell, double Default);
// Reads the "No." cell: its leading whole number, 0 without one.
int64_t BattleCellCount(const std::string& Cell);

// The ships of the two grids. An error (too many ships or attacks) leaves the
// setup unusable: FightBattle then fights nothing, and a run ends at once.
BattleSetup BuildBattleSetup(const BattleSides& Sides);

// The window's message when fewer than one battle is asked for.
inline constexpr const char* TooFewSimulationsMessage = "Number of simulations has to be at least 1!";

enum class BattleOutcome { AggressorWon, DefenderWon, NoSideWon };

// The log lines of one battle stop growing at this length.
constexpr size_t BattleLogShotLimit = 100000;

// Fights one battle to its end. When Log is given, the battle's rounds, shots,
// outcome and remaining ships are appended to it (shot lines only while the
// log is shorter than BattleLogShotLimit).
BattleOutcome FightBattle(const BattleSetup& Setup, BattleRandom& Random, std::string* Log = nullptr);

// The summary written ahead of the first battle's log at the end of a run.
std::string BattleSummary(int32_t AggressorWins, int32_t DefenderWins, int32_t Done, const std::string& Log);

class BattleState;

// A simulation run, stepped by the window's timer: Start, then per tick
// either a whole battle (FightNextBattle) or a part of one (StartBattle, then
// FightOn until it returns true), until Finished; then Finish. The generator
// carries on from run to run.
class BattleRun {
 public:
  BattleRun();
  ~BattleRun();
  BattleRun(const BattleRun&) = delete;
  BattleRun& operator=(const BattleRun&) = delete;

  BattleRandom& Random() { return random_; }

  // Begins a run of Requested battles: counts and log emptied.
  void Start(int32_t Requested);
  bool Finished() const { return done_ >= requested_; }
  // Fights the next battle (the first one writes the log), or the rest of the
  // one under way. False, and nothing fought, when all battles are done.
  bool FightNextBattle(const BattleSetup& Setup);
  // Sets up the next battle from Setup (a battle under way is kept). False
  // when all battles are done, or when Setup cannot be fought (the run then
  // ends with the battles done so far).
  bool StartBattle(const BattleSetup& Setup);
  // Fights whole rounds of the battle under way until it ends (true: it is
  // counted) or until at least MaxShots shots have been fired (false).
  bool FightOn(int64_t MaxShots);
  bool InBattle() const { return inBattle_; }
  // Ends the run (also early; a battle under way is dropped and not
  // counted): the log becomes the summary followed by the first battle's
  // log, and is returned.
  const std::string& Finish();

  int32_t Requested() const { return requested_; }
  int32_t Done() const { return done_; }
  int32_t ToGo() const { return requested_ - done_; }
  int32_t AggressorWins() const { return aggressorWins_; }
  int32_t DefenderWins() const { return defenderWins_; }
  int32_t StandOffs() const { return done_ - aggressorWins_ - defenderWins_; }

  // The log: the first battle's log during a run, the result text after it,
  // or a loaded battle result.
  const std::string& Log() const { return log_; }
  void SetLog(std::string log) { log_ = std::move(log); }

 private:
  BattleRandom random_;
  int32_t requested_ = 0;
  int32_t done_ = 0;
  int32_t aggressorWins_ = 0;
  int32_t defenderWins_ = 0;
  std::unique_ptr<BattleState> battle_;  // kept from battle to battle
  bool inBattle_ = false;
  std::string log_;
};

// A whole run at once: Count battles between the two grids; returns the
// result text (summary and first battle's log). Run keeps the counts. Check
// BuildBattleSetup's error first: with an error no battle is fought.
std::string SimulateBattles(const BattleSides& Sides, int32_t Count, BattleRun& Run);

}  // namespace om
