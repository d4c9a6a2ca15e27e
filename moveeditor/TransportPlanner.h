// The transport planner behind "Develop planets": the rows of its two grids
// (transporter groups and planets to develop), the plan that assigns every
// ship of the listed groups to a planet that needs colonists or capital, or to
// an own planet where it can pick up a load, and the orders that carry the
// plan out. The window only collects the grids' texts and shows what comes back.
#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "BulkOrders.h"
#include "Move.h"
#include "ShipFormulas.h"
#include "TurnData.h"

namespace om {

// ---- Ship formulas of one ship of a group --------------------------------

// ShipCapacity and ShipSpeed: ShipFormulas.h.
// What a planet makes from its population and industry.
double PlannerOutput(double population, double industry);

// ---- Grid rows -------------------------------------------------------------

constexpr int TransporterColumns = 8;
constexpr int PlannerPlanetColumns = 10;
using TransporterRow = std::array<std::string, TransporterColumns>;
using PlannerPlanetRow = std::array<std::string, PlannerPlanetColumns>;

struct GridColumn {
  const char* header;
  int width;  // pixels
  bool numeric;
};
extern const std::array<GridColumn, TransporterColumns> TransporterGridColumns;
extern const std::array<GridColumn, PlannerPlanetColumns> PlannerPlanetGridColumns;

// Messages the window shows (error boxes unless noted).
extern const char* const MsgNoNumberGiven;            // threshold edit
extern const char* const MsgAllTransportersListed;    // picking dialog has nothing to offer
extern const char* const MsgAllPlanetsListed;         // picking dialog has nothing to offer
extern const char* const MsgSelectRowFirst;           // delete, "+", "-" without a selection
extern const char* const MsgTransporterListEmpty;
extern const char* const MsgPlanetListEmpty;
extern const char* const MsgBadTurns;

// The row of the own group with that number (truncated); false when there is none.
bool MakeTransporterRow(const TurnData& t, double GroupNumber, TransporterRow& Row);

// The threshold edit read as a real number (a leading or trailing blank is
// skipped); false for a text that is no number: show MsgNoNumberGiven.
bool ReadCargoThreshold(const std::string& Text, double& Threshold);
// "Use only transporters with a cargo value greater than": every own group
// not in battle, not under way, whose ship type's cargo exceeds Threshold.
std::vector<TransporterRow> TransporterRowsAbove(const TurnData& t, double Threshold);

// Items for the transporter picking dialog: the groups that could carry cargo
// and are not yet listed (ListedIds: the first cells of the grid). Empty:
// show MsgAllTransportersListed and do not open the dialog.
std::vector<std::string> TransporterChoices(const TurnData& t, const std::vector<std::string>& ListedIds);
// The group number of a picked item ("12: 3 x Hauler at planet Mars (...)").
double TransporterChoiceNumber(const std::string& Item);

// A planet row with FirstCell in the first column.
PlannerPlanetRow MakePlannerPlanetRow(const planetelement& Planet, const std::string& FirstCell);
// The planets the window lists when it is shown: the own planets that are not
// fully developed, best first.
std::vector<PlannerPlanetRow> PlanetsToDevelop(const TurnData& t);
// Items for the planet picking dialog (ids, or names without id) of the own
// planets not fully developed that are not yet listed. Empty: show MsgAllPlanetsListed.
std::vector<std::string> PlanetChoices(const TurnData& t, const std::vector<std::string>& ListedCells);
// The rows for a picked item: one per planet whose name or id is the item.
std::vector<PlannerPlanetRow> PlanetRowsForChoice(const TurnData& t, const std::string& Item);

// "+": row Index one place down, the last row to the top; "-": one place up,
// the first row to the bottom. They return the row's new index (Index itself
// when it is out of range).
template <class Row>
int MoveRowDown(std::vector<Row>& Rows, int Index) {
  const int n = static_cast<int>(Rows.size());
  if (Index < 0 || Index >= n) return Index;
  if (Index == n - 1) {
    Row last = std::move(Rows.back());
    Rows.pop_back();
    Rows.insert(Rows.begin(), std::move(last));
    return 0;
  }
  std::swap(Rows[Index], Rows[Index + 1]);
  return Index + 1;
}

template <class Row>
int MoveRowUp(std::vector<Row>& Rows, int Index) {
  const int n = static_cast<int>(Rows.size());
  if (Index < 0 || Index >= n) return Index;
  if (Index == 0) {
    Row first = std::move(Rows.front());
    Rows.erase(Rows.begin());
    Rows.push_back(std::move(first));
    return n - 1;
  }
  std::swap(Rows[Index], Rows[Index - 1]);
  return Index - 1;
}

// ---- The plan --------------------------------------------------------------

struct PlannerShip {
  std::string origin;     // the group's location
  std::string target;     // assigned planet; empty = free
  std::string cargoType;  // what the group carries now
  std::string loadType;   // "COL", "CAP" or empty: what to load for the assignment
  double groupNumber = 0.0;
  double ships = 1.0;     // merged ships when the orders are made
  double sequence = 0.0;  // 0 = not assigned, else the assignment's position from 1
  double attacks = 0.0, weapons = 0.0, shields = 0.0, drive = 0.0, cargo = 0.0;
  double quantity = 0.0;
  double driveTech = 0.0, weaponsTech = 0.0, shieldsTech = 0.0, cargoTech = 0.0;
  double loadAmount = 0.0;

  double Capacity() const { return ShipCapacity(cargo, cargoTech); }
  double EmptyMass() const;
  double Speed(double load) const;  // carrying load (a quantity, as Capacity)
};

struct PlannerPlanet {
  std::string name;
  double size = 0.0, population = 0.0, industry = 0.0, resources = 0.0;
  double cap = 0.0, mat = 0.0, col = 0.0;
  double capSent = 0.0, colSent = 0.0;
  double x = 0.0, y = 0.0;
};

// What the window hands over: the first cells of its two grids (top to
// bottom; an empty grid is an empty list or a list whose first cell is empty)
// and the text of the turns edit.
struct PlanInput {
  std::vector<std::string> transporterIds;
  std::vector<std::string> planetCells;
  std::string turnsText;
};

struct PlanResult {
  bool ok = false;
  std::string error;       // why the input was refused (error box)
  double gain = 0.0;       // production the plan adds
  std::string resultText;  // the result edit: gain, 2 decimals in at least 6 characters
  int orders = 0;          // lines AddOrders put into the move
};

// Turns a travel time that could not be measured (start or end unknown).
constexpr int32_t UnknownTravelTurns = 999;
// Turns of a ship that cannot move at all.
constexpr int32_t NeverTravelTurns = INT32_MAX;

class TransportPlanner {
 public:
  std::vector<PlannerShip> PlannerShips;
  std::vector<PlannerPlanet> PlannerTargets;
  std::vector<PlannerPlanet> PlannerSources;
  bool CalculationFailed = false;

  // "Calculate": rebuilds the three lists from the grids and plans.
  PlanResult Calculate(const TurnData& t, const PlanInput& Input);
  // "OK": a fresh Calculate, then the orders of the plan go into the move,
  // each below the one before. Nothing is added when Calculate refuses the input.
  PlanResult AddOrders(const TurnData& t, const PlanInput& Input, BulkOrders& Orders);
  PlanResult AddOrders(const TurnData& t, const PlanInput& Input, Move& m) {
    MoveBulkOrders orders(m, t);
    return AddOrders(t, Input, orders);
  }

  // Turns the ship needs from its origin to Target with a load of Mass.
  int32_t TravelTurns(const TurnData& t, const PlannerShip& Ship, const std::string& Target, double Mass);
  // Stock of a cargo at a source, and a planned load taken from it.
  double PlannerStock(const std::string& Name, const std::string& Cargo) const;
  void TakePlannerStock(const std::string& Name, const std::string& Cargo, double Amount);

 private:
  // A trip's length, or unknown when its start or end is not on the map.
  struct Route {
    bool known = false;
    double distance = 0.0;
  };
  // Planets whose name or id is Text, in planet-list order.
  const std::vector<size_t>& Matches(const TurnData& t, const std::string& Text);
  Route FindRoute(const TurnData& t, const std::string& Origin, const std::string& Target);
  static int32_t TurnsFor(const Route& r, const PlannerShip& Ship, double Mass);
  void BuildLists(const TurnData& t, const PlanInput& Input);
  void BuildRoutes(const TurnData& t, const std::vector<PlannerPlanet>& To, std::vector<Route>& Routes);
  void TargetPass(int Turns, bool strict);
  void SourcePass(int Turns, bool full);

  std::map<std::string, std::vector<size_t>> matches_;
  std::vector<std::string> origins_;   // the ships' distinct origins
  std::vector<size_t> shipOrigin_;     // per ship: its slot in origins_
  std::vector<int> shipSource_;        // per ship: the source of its origin's name, or -1
  std::vector<Route> targetRoutes_;    // origins_ x PlannerTargets
  std::vector<Route> sourceRoutes_;    // origins_ x PlannerSources
  std::vector<std::array<double, 2>> underWay_;  // per target: COL and CAP already on the way
  double counter_ = 1.0;
};

}  // namespace om
