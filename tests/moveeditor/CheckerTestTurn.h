// Pieces of the small turns the move checker's tests are judged against.
#pragma once

#include <string>

#include "TurnData.h"

namespace omtest {

inline om::planetelement CheckedPlanet(const std::string& name, int32_t kind, const std::string& producing = "") {
  om::planetelement p;
  p.name = name;
  p.kind = kind;
  p.producing = producing;
  return p;
}

// An own group at a planet, drive and cargo technology 1.
inline om::groupelement CheckedGroup(double number, double ships, const std::string& type, const std::string& at,
                                     double drive = 10) {
  om::groupelement g;
  g.number = number;
  g.ships = ships;
  g.shipType = type;
  g.location = at;
  g.drive = drive;
  g.driveTech = 1;
  g.cargoTech = 1;
  return g;
}

inline om::shiptypeelement CheckedType(const std::string& name, const std::string& race, bool fromReport = true) {
  om::shiptypeelement s;
  s.name = name;
  s.race = race;
  s.fromReport = fromReport;
  return s;
}

}  // namespace omtest
