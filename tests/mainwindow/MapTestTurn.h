// A small hand-made turn for the map tests: a 100 x 100 galaxy with a few
// races; each test adds the planets and objects it looks at.
#pragma once

#include <string>

#include "MapGeometry.h"
#include "TurnData.h"

namespace omtest {

inline om::planetelement MakePlanet(const std::string& name, double x, double y, int32_t kind, double size = 500) {
  om::planetelement p;
  p.name = name;
  p.x = x;
  p.y = y;
  p.kind = kind;
  p.size = size;
  return p;
}

// Races: index 0 "Alpha", 1 "Vorlons" (our own), 2 "Gamma".
inline om::TurnData MakeMapTurn(int32_t zoom, int32_t gameType = om::GameTypeNG) {
  om::TurnData t;
  t.GameType = gameType;
  t.GalaxyWidth = 100;
  t.GalaxyHeight = 100;
  t.Zoom = zoom;
  t.OwnRaceName = "Vorlons";
  for (const char* n : {"Alpha", "Vorlons", "Gamma"}) {
    om::raceelement r;
    r.name = n;
    t.Races.push_back(r);
  }
  return t;
}

// Top-left pixel of a planet's marker.
inline int PX(const om::TurnData& t, const om::planetelement& p) { return om::MapX(t, p.x); }
inline int PY(const om::TurnData& t, const om::planetelement& p) { return om::MapY(t, p.y); }

}  // namespace omtest
