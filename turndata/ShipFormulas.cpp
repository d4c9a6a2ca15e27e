#include "ShipFormulas.h"

#include <cmath>

namespace om {

double EmptyShipMass(double drive, double attacks, double weapons, double shields, double cargo) {
  if (attacks > 0) return drive + weapons + (attacks - 1) * weapons / 2 + shields + cargo;
  return drive + shields + cargo;
}

double ShipCapacity(double cargo, double cargoTech) { return (cargo * cargo / 10.0 + cargo) * cargoTech; }

double ShipSpeed(double driveTech, double drive, double emptyMass, double loadMass) {
  const double mass = emptyMass + loadMass;
  if (!(mass > 0.0)) return 0.0;
  const double speed = driveTech * drive * 20.0 / mass;
  return std::isfinite(speed) && speed > 0.0 ? speed : 0.0;
}

double GroupEmptyMass(const groupelement& g) { return EmptyShipMass(g.drive, g.attacks, g.weapons, g.shields, g.cargo); }

double GroupCargoCapacity(const groupelement& g) { return ShipCapacity(g.cargo, g.cargoTech); }

double GroupSpeed(const groupelement& g, double LoadPerShip) {
  return ShipSpeed(g.driveTech, g.drive, GroupEmptyMass(g), LoadPerShip);
}

}  // namespace om
