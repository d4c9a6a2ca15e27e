// The game's ship formulas, for one ship of a type or of a group. Every window
// and planner uses these, so the figures agree everywhere.
#pragma once

#include "TurnData.h"

namespace om {

// Empty mass: drive + weapons + (attacks - 1) * weapons / 2 + shields + cargo
// when attacks > 0, else drive + shields + cargo.
double EmptyShipMass(double drive, double attacks, double weapons, double shields, double cargo);
// Cargo capacity: (cargo * cargo / 10 + cargo) * cargo technology.
double ShipCapacity(double cargo, double cargoTech);
// Speed carrying loadMass: drive technology * drive * 20 / (empty mass + load);
// 0 when the ship has no drive or no mass at all (it cannot move).
double ShipSpeed(double driveTech, double drive, double emptyMass, double loadMass);

// The same for one ship of a group.
double GroupEmptyMass(const groupelement& g);
double GroupCargoCapacity(const groupelement& g);
double GroupSpeed(const groupelement& g, double LoadPerShip);

}  // namespace om
