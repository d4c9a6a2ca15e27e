// The ship designer's computations: what the game's formulas make of a design
// (masses, cost, cargo capacity, speed, the chance that its own weapons
// destroy a ship of the same design, the weapon strengths that can destroy it
// at all and for certain, and the ships the marked planet builds per turn),
// the checks of the designer's number edits, and the rules by which the own
// race's designs are added, changed and deleted in ShipTypes.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "TurnData.h"

namespace om {

// The nine values of a design: the five components and the four technologies.
struct ShipDesignValues {
  double drive = 0.0;    // D
  double attacks = 0.0;  // A
  double weapons = 0.0;  // W
  double shields = 0.0;  // S
  double cargo = 0.0;    // C
  double driveTech = 1.0;
  double weaponsTech = 1.0;
  double shieldsTech = 1.0;
  double cargoTech = 1.0;
};

// Columns of the results grid after the row titles, in order.
enum ShipDesignColumn : int {
  DesignColMass = 0,    // "mass"
  DesignColSpeed,       // "speed"
  DesignColKill,        // "p[kill]"
  DesignColWeaponSome,  // "w. >0%"
  DesignColWeaponSure,  // "w. 100%"
  DesignColumnCount
};

// The figures as the window shows them: the three label texts and the ten
// result cells, row 0 unloaded and row 1 loaded. A design without mass has
// empty cells and bare labels.
struct ShipDesignFigures {
  std::string costs = "Costs: ";
  std::string cargoCapacity = "Cargo capacity: ";
  std::string numberPerTurn = "Number per turn:";
  std::array<std::array<std::string, DesignColumnCount>, 2> cells{};
};

// The numbers behind the figures.
double DesignEmptyMass(const ShipDesignValues& v);      // M
double DesignCargoCapacity(const ShipDesignValues& v);  // K, with the cargo technology
// Def(X) = S x tS / X^(1/3) x 30^(1/3).
double DesignDefence(const ShipDesignValues& v, double Mass);
// The chance in percent that one shot of the design's weapons destroys a ship
// of the design with the mass Mass, 0 to 100.
double DesignKillChance(const ShipDesignValues& v, double Mass);

// Ships the planet builds per turn of a design of empty mass M; false when a
// value it needs is not given or the result is no number.
bool ShipsPerTurn(const planetelement& p, double M, double& N);

// The marked planet: the one named by the newest map mark, or nullptr.
const planetelement* MarkedPlanet(const TurnData& t);

// Every figure of the design; the number per turn for the marked planet.
ShipDesignFigures ComputeShipDesign(const ShipDesignValues& v, const TurnData& t);

// Checks of the number edits.
enum class DesignEdit { Component, Attacks, Tech };

struct DesignEditCheck {
  bool recalculate = true;  // false for an empty text: nothing happens at all
  std::string message;         // the error to show, "" for none
  bool resetToOne = false;     // the edit's text becomes "1"
  bool focusBack = false;      // the edit gets the focus again
};

// The check on every change of an edit's text.
DesignEditCheck CheckDesignText(DesignEdit Kind, const std::string& Text);
// The check when an edit loses the focus: the message, "" when the text is a number.
std::string CheckDesignTextOnExit(const std::string& Text);
// The value an edit's text stands for: a text that is a number or was let
// through while typed gives its leading number, anything else 0.
double DesignTextValue(const std::string& Text);

extern const char* const MsgDesignEnterNumber;    // "Please enter a number!"
extern const char* const MsgDesignTechAtLeastOne; // "The number has to be at least 1!"
extern const char* const MsgDesignZeroOrOne;      // "The number has to be 0 or at least 1!"
extern const char* const MsgDesignWholeAttacks;   // "The attack number has to be a whole number"
extern const char* const MsgDesignAddNoName;
extern const char* const MsgDesignChangeNoName;
extern const char* const MsgDesignSelectEntry;
// The two lines of the message for a name the own race already uses.
std::string DesignNameExistsMessage();

// The own race's designs in ShipTypes. Names are trimmed, their blanks made
// "_" and cut to the longest name the game takes (MaxNameLength).
std::string DesignName(const std::string& Typed);
// The first type of Race named Name exactly, or nullptr.
shiptypeelement* FindShipType(TurnData& t, const std::string& Race, const std::string& Name);

struct DesignResult {
  bool ok = false;
  std::string message;  // the error when not ok
  std::string name;     // the stored name when ok
};

// Adds a design of the own race named after Typed.
DesignResult AddOwnShipType(TurnData& t, const std::string& Typed, const ShipDesignValues& v);
// Gives the own type Selected (a list entry, "" for none) the name Typed and
// the components of v. The new name may not be another own type's name.
DesignResult ChangeOwnShipType(TurnData& t, const std::string& Selected, const std::string& Typed,
                               const ShipDesignValues& v);
// Removes the own type Selected ("" for none) from ShipTypes.
DesignResult DeleteOwnShipType(TurnData& t, const std::string& Selected);

// The races that own at least one ship type, each once (letter case ignored),
// sorted without regard to case; the own race is among them when it is known,
// so that its first design can be made.
std::vector<std::string> ShipTypeRaces(const TurnData& t);
// The names of Race's types, sorted without regard to case; only those read
// from a report when FromReportOnly.
std::vector<std::string> ShipTypeNames(const TurnData& t, const std::string& Race, bool FromReportOnly);
// Case-blind order of the window's sorted lists.
bool DesignListLess(const std::string& a, const std::string& b);

}  // namespace om
