// The shown turn: one record type per kind of report table, held in report
// order, plus the scalars that describe the game being shown. One TurnData
// object owns all of it; the program has one, tests build fresh ones.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace om {

constexpr double UnknownValue = -1.0;
constexpr double NoPosition = -99999.0;

// Planet kind codes (planetelement::kind).
constexpr int32_t KindOwn = 0;
constexpr int32_t KindOther = 1;  // another race's table, or unidentified
constexpr int32_t KindUninhabited = 2;
inline int32_t KindForRaceIndex(int32_t i) { return -(i + 1); }
inline int32_t KindForPseudoPlayer(int32_t n) { return -(1001 + n); }

// Game type codes.
constexpr int32_t GameTypeUnknown = -1;
constexpr int32_t GameTypeStandard = 0;
constexpr int32_t GameTypeBlind = 1;
constexpr int32_t GameTypeNG = 2;
constexpr int32_t GameTypeNG31 = 3;

struct speedelement {
  double speed = 0.0;
};

struct planetelement {
  // Every member has its initial value below; a constructor of our own spares
  // clearing the whole record first whenever a new one is made (a big game
  // reads thousands of them per turn).
  planetelement() {}

  std::string name;
  std::string id;
  std::string producing;
  std::string owner;
  std::vector<std::string> groupRaces;
  double size = UnknownValue;
  double population = UnknownValue;
  double industry = UnknownValue;
  double resources = UnknownValue;
  double cap = UnknownValue;
  double mat = UnknownValue;
  double col = UnknownValue;
  double x = 0.0;
  double y = 0.0;
  double attackStrength = 0.0;
  double defenceStrength = 0.0;
  double shipStrength = 0.0;
  int32_t kind = KindOther;
  int32_t battleSize = 1;
  bool isRacePlanet = false;
  bool hasBattle = false;
  bool hasOwnGroups = false;
  bool hasForeignGroups = false;
  std::vector<speedelement> fleetSpeeds;
  std::vector<speedelement> groupSpeeds;
};

struct raceelement {
  std::string name;
  std::string relation;
  double driveTech = 0.0;
  double weaponsTech = 0.0;
  double shieldsTech = 0.0;
  double cargoTech = 0.0;
  double population = 0.0;
  double industry = 0.0;
  double planets = 0.0;
  double attributedPlanets = 0.0;
};

struct shiptypeelement {
  std::string name;
  std::string race;
  double drive = 0.0;
  double attacks = 0.0;
  double weapons = 0.0;
  double shields = 0.0;
  double cargo = 0.0;
  bool fromReport = false;
};

struct groupelement {
  std::string shipType;
  std::string location;
  std::string fleet;
  std::string cargoType;
  double number = -1.0;
  double ships = 0.0;
  double attacks = 0.0;
  double weapons = 0.0;
  double shields = 0.0;
  double drive = 0.0;
  double cargo = 0.0;
  double quantity = 0.0;
  double distance = 0.0;
  double driveTech = 0.0;
  double weaponsTech = 0.0;
  double shieldsTech = 0.0;
  double cargoTech = 0.0;
  int32_t shipsAfterBattle = -1;
  bool inBattle = false;
};

struct racegroupselement {
  std::string race;
  std::vector<groupelement> groups;
};

struct fleetelement {
  std::string name;
};

struct battleentryelement {
  std::string shipType;
  double mass = 0.0;
  int32_t shipsBefore = 0;
  int32_t shipsAfter = 0;
};

struct battleraceelement {
  std::string race;
  std::vector<battleentryelement> entries;
};

struct battleelement {
  std::string planet;
  std::vector<battleraceelement> races;
};

struct routeelement {
  std::string planet;
  std::string capRoute = "-";
  std::string matRoute = "-";
  std::string colRoute = "-";
  std::string empRoute = "-";
  // Marker half-sizes in pixels, x then y, of the route's planet and of the
  // CAP, MAT, COL and EMP destinations.
  uint8_t halfSizes[10] = {};
};

struct incomingelement {
  std::string origin;
  std::string originOwner;
  std::string destination;
  std::string originId;
  std::string destinationId;
  double distance = 0.0;
  double speed = 0.0;
  double mass = 0.0;
  double originX = NoPosition;
  double originY = NoPosition;
  double destinationX = NoPosition;
  double destinationY = NoPosition;
  uint8_t originHalfWidth = 0;
  uint8_t originHalfHeight = 0;
  uint8_t destinationHalfWidth = 0;
  uint8_t destinationHalfHeight = 0;
};

struct bombingelement {
  double x = 0.0;
  double y = 0.0;
  double population = UnknownValue;
  double industry = UnknownValue;
  double cap = UnknownValue;
  double mat = UnknownValue;
  double col = UnknownValue;
  std::string planet;
  std::string planetId;
  std::string owner;
  std::string attacker;
  std::string producing;
};

struct shipmarkelement {
  double x = 0.0;
  double y = 0.0;
  uint8_t kind = 0;  // 0 own ship ".", 1 enemy ship "-"
};

// Remembered planet values across all turns ("planets.omi").
struct planetinfoelement {
  double x = 0.0;
  double y = 0.0;
  double size = UnknownValue;
  double population = UnknownValue;
  double industry = UnknownValue;
  double resources = UnknownValue;
};

// One planet in one turn (the per-turn information file).
struct turninfoelement {
  double x = 0.0;
  double y = 0.0;
  int32_t owner = -1;  // -1 none, 0..999 race index, 1000+N pseudo player N
  double size = UnknownValue;
  double population = UnknownValue;
  double industry = UnknownValue;
  double resources = UnknownValue;
};

// The game's option switches as a Blind Galaxy report lists them.
struct optiontype {
  std::string version;
  bool map = true;
  bool smartmap = true;
  bool unknown = false;
  bool production = true;
  bool techprod = false;
  bool techs = false;
  bool sortgroups = false;
  bool sortplanets = true;
  bool longbattle = false;
  bool battlesum = true;
  bool battlemass = false;
  bool forecast = false;
  bool longforecast = false;
  bool fullreport = true;
  bool techplus = true;
  bool fulltype = true;
  bool autounload = false;
  bool upgradecost = false;
  bool twospace = false;
  bool unsafemax = false;
  bool unsafebreak = false;
  bool shortint = false;
  bool showfrom = false;
  bool bombsum = true;
  bool sysmass = false;
  bool cartesian = false;
  bool pedantic = false;
  bool showopts = true;
  bool stats = false;
  double mapSize = -1.0;
  double xcenter = 0.0;
  double ycenter = 0.0;
  int32_t forecastTurn = 0;
};

inline optiontype DefaultGameOptions() { return optiontype{}; }

// A map mark: the older (FirstMapPoint) or newer (SecondMapPoint) clicked object.
struct selectionpoint {
  double x = NoPosition;
  double y = NoPosition;
  int32_t halfWidth = 0;
  int32_t halfHeight = 0;
  std::string name;
  bool IsSet() const { return x != NoPosition; }
  void Clear() { x = NoPosition; }
};

// Chart statistics: every race's values in every report.
struct ChartEntry {
  std::string key;
  double production = 0.0;
  double industry = 0.0;
  double population = 0.0;
  double planets = 0.0;
  double techSum = 0.0;
  double driveTech = 0.0;
  double weaponsTech = 0.0;
  double shieldsTech = 0.0;
  double cargoTech = 0.0;
};

struct ChartTurn {
  std::vector<ChartEntry> entries;
};

struct ChartRace {
  std::string name;
  bool visible = true;
};

struct TurnData {
  // Lists of the shown turn, in report order.
  std::vector<planetelement> Planets;
  std::vector<planetelement> PreviousPlanets;
  std::vector<raceelement> Races;
  std::vector<raceelement> PreviousRaces;
  std::vector<shiptypeelement> ShipTypes;  // survives turn changes
  // Names of the own designs the player deleted or renamed in the ship
  // designer since the game was loaded: "ships.omi" lets these go.
  std::vector<std::string> DroppedShipTypes;
  std::vector<racegroupselement> GroupsByRace;
  std::vector<battleelement> Battles;
  std::vector<fleetelement> Fleets;
  std::vector<routeelement> Routes;
  std::vector<incomingelement> IncomingGroups;
  std::vector<bombingelement> Bombings;
  std::vector<shipmarkelement> ShipMarks;
  std::vector<std::string> VanishedRaces;
  std::vector<int32_t> VanishedRaceIndexes;
  std::vector<turninfoelement> TurnInfos;
  std::vector<planetinfoelement> PlanetInfos;  // kept by FreeTurnData

  // An information file as it was last read whole: its bytes and the records
  // they gave. A later read of that file that finds the same bytes takes the
  // records from here instead of reading every line again. Nothing of the
  // turn shown: FreeTurnData keeps them.
  template <typename Record>
  struct InfoFileRead {
    std::string fileName;
    std::string text;
    std::vector<Record> records;
  };
  InfoFileRead<turninfoelement> LastTurnInfoFile;
  InfoFileRead<planetinfoelement> LastPlanetInfoFile;

  optiontype GameOptions = DefaultGameOptions();

  // Chart statistics, built when a game is loaded.
  std::vector<ChartTurn> ChartTurns;
  std::vector<ChartRace> ChartRaces;

  // Map marks.
  selectionpoint FirstMapPoint;
  selectionpoint SecondMapPoint;

  // Scalars of the shown game.
  int32_t GameType = GameTypeStandard;
  int32_t CurrentTurn = 0;
  int32_t LastTurn = 0;
  std::string OwnRaceName;
  int32_t GalaxyWidth = -99999;
  int32_t GalaxyHeight = -99999;
  int32_t MapOriginX = 0;
  int32_t MapOriginY = 0;
  int32_t Zoom = -1;
  int32_t PlanetsPerPlayer = -1;
  std::string TurnDirectory;  // with a trailing separator
  std::string ReportName;
  std::string ReportExt;      // with its point
  std::string GameInfoText;
  bool GalaxyNGVersion31 = false;

  // Stepping forward: a read of the report of turn N keeps its planets and
  // players as the read found them, before anything else was added to them,
  // and the read of turn N + 1 takes them as its previous turn's instead of
  // reading that report again. Off unless a caller steps through the turns.
  bool KeepReadForNextTurn = false;
  struct KeptRead {
    bool valid = false;
    std::string fileName;  // the report they came from
    int32_t gameType = 0;  // as the read had it
    std::string ownRaceName;
    std::vector<planetelement> planets;
    std::vector<raceelement> races;
  } LastRead;

  // The newest mark: SecondMapPoint when set, else FirstMapPoint.
  selectionpoint& NewestMapPoint() { return SecondMapPoint.IsSet() ? SecondMapPoint : FirstMapPoint; }

  // File name of the report of turn N.
  std::string ReportFileName(int32_t turn) const {
    return TurnDirectory + ReportName + std::to_string(turn) + ReportExt;
  }
};

// Empties every turn list but PlanetInfos and the chart lists; ShipTypes too
// unless KeepShipTypes. Scalars are not touched.
void FreeTurnData(TurnData& t, bool KeepShipTypes);

// The own race's name in the turn just read. A race renamed since another
// turn (GalaxyNG's "race_1" of turn 0 takes its name in turn 1) keeps its ship
// types: those of the name held so far take the new one, whichever turn is shown.
void SetOwnRaceName(TurnData& t, const std::string& Name);

// Removes the first race named Name from Races (Which == 1) or PreviousRaces.
void DeleteRace(TurnData& t, const std::string& Name, uint8_t Which);

planetelement* FindPlanet(TurnData& t, const std::string& NameOrId);
const planetelement* FindPlanet(const TurnData& t, const std::string& NameOrId);
racegroupselement* FindOwnGroups(TurnData& t);
const racegroupselement* FindOwnGroups(const TurnData& t);
groupelement* FindOwnGroupByNumber(TurnData& t, int32_t N);
groupelement* FindOwnGroupByNumberText(TurnData& t, const std::string& S);
groupelement* FindOwnGroupInFleet(TurnData& t, const std::string& FleetName);
std::string PlanetIdForName(const TurnData& t, const std::string& Name);
std::string PlanetNameForId(const TurnData& t, const std::string& Id);

}  // namespace om
