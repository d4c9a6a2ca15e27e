// The game's ship formulas, for one ship of a type or of a group. Every window,
// planner and the battle engine use these, so the figures agree everywhere and
// with the game server.
#pragma once

#include "TurnData.h"

namespace om {

// Empty mass: drive + weapons + (attacks - 1) * weapons / 2 + shields + cargo
// when attacks > 0, else drive + shields + cargo.
double EmptyShipMass(double drive, double attacks, double weapons, double shields, double cargo);
// Cargo capacity: (cargo * cargo / 10 + cargo) * cargo technology.
double ShipCapacity(double cargo, double cargoTech);
// The mass a load adds to a ship: the load divided by the cargo technology, as
// the server moves and fights ships (a full load thus weighs
// cargo * cargo / 10 + cargo whatever the technology). A technology of 0 or
// less counts as 1.
double CarriedMass(double load, double cargoTech);
// Speed at the ship's whole mass (empty mass + carried mass):
// drive technology * drive * 20 / mass; 0 when the ship has no drive or no
// mass at all (it cannot move).
double ShipSpeed(double driveTech, double drive, double emptyMass, double carriedMass);

// The cube root of 30: a ship of mass 30 defends with its shields times its
// shields technology.
constexpr long double DefenceFactor = 3.107232506L;
// Defence at the ship's whole mass: shields * shields technology *
// DefenceFactor / mass^(1/3); 0 without shields or when the mass is not above
// 0 (or the result is no number).
double ShipDefence(double shields, double shieldsTech, double mass);

// The same for one ship of a group carrying LoadPerShip.
double GroupEmptyMass(const groupelement& g);
double GroupCargoCapacity(const groupelement& g);
double GroupMass(const groupelement& g, double LoadPerShip);
double GroupSpeed(const groupelement& g, double LoadPerShip);
double GroupDefence(const groupelement& g, double LoadPerShip);

}  // namespace om
