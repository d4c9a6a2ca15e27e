// The size of a planet's marker on the map and the half-size by which marks,
// incoming groups and routes find the marker's centre. The map, the reader and
// the information files all take them from here, so a line meets a marker's
// centre however the turn was reached.
#pragma once

#include <cstdint>

namespace om {

// Width (= height) of a planet's marker: 5 pixels, or with planet sizes shown
// the size / 100 rounded (halves to the even neighbour) plus 1.
int32_t PlanetMarkerSize(double Size, bool PlanetSizeOn);
// Pixels from a marker's top-left pixel to its centre: half the width.
int32_t PlanetMarkerHalfSize(double Size, bool PlanetSizeOn);

}  // namespace om
