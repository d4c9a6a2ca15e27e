/*
 * Computes one ship's empty mass, cargo capacity, carried mass, speed and defence from its part
 * sizes and technologies. The group functions pass a group's fields into the same formulas, and
 * speed and defence are taken at empty mass plus the load's carried mass.
 */
#include "ShipFormulas.h"

#include <cmath>

namespace om {

double EmptyShipMass(double drive, double attacks, double weapons, double shields, double cargo) {
  // Example: drive 10, attacks 3, weapons 2, shields 5, cargo 1 gives 10 + 2 + 2 * 2 / 2 + 5 + 1 =
  // 20; each attack past the first adds half a weapon.
  if (attacks > 0) return drive + weapons + (attacks - 1) * weapons / 2 + shields + cargo;
  return drive + shields + cargo;
}

double ShipCapacity(double cargo, double cargoTech) { return (cargo * cargo / 10.0 + cargo) * cargoTech; }

double CarriedMass(double load, double cargoTech) { return cargoTech > 0.0 ? load / cargoTech : load; }

double ShipSpeed(double driveTech, double drive, double emptyMass, double carriedMass) {
  const double mass = emptyMass + carriedMass;
  // The negated test also turns a NaN mass into speed 0 instead of dividing by it.
  if (!(mass > 0.0)) return 0.0;
  const double speed = driveTech * drive * 20.0 / mass;
  return std::isfinite(speed) && speed > 0.0 ? speed : 0.0;
}

double ShipDefence(double shields, double shieldsTech, double mass) {
  if (!(shields > 0.0) || !(mass > 0.0)) return 0.0;
  // Example: shields 10, technology 1, mass 30 gives 10 * 3.107 / cbrt(30), about 10.
  const double d = static_cast<double>(static_cast<long double>(shields) * shieldsTech * DefenceFactor /
                                       std::cbrt(mass));
  return std::isfinite(d) && d > 0.0 ? d : 0.0;
}

double GroupEmptyMass(const groupelement& g) { return EmptyShipMass(g.drive, g.attacks, g.weapons, g.shields, g.cargo); }

double GroupCargoCapacity(const groupelement& g) { return ShipCapacity(g.cargo, g.cargoTech); }

double GroupMass(const groupelement& g, double LoadPerShip) {
  return GroupEmptyMass(g) + CarriedMass(LoadPerShip, g.cargoTech);
}

double GroupSpeed(const groupelement& g, double LoadPerShip) {
  return ShipSpeed(g.driveTech, g.drive, GroupEmptyMass(g), CarriedMass(LoadPerShip, g.cargoTech));
}

double GroupDefence(const groupelement& g, double LoadPerShip) {
  return ShipDefence(g.shields, g.shieldsTech, GroupMass(g, LoadPerShip));
}

}  // namespace om
