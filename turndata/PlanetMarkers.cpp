/*
 * Gives a planet marker's width in pixels from its size, and half of it by integer division.
 */
#include "PlanetMarkers.h"

#include <algorithm>
#include <cmath>

#include "Numbers.h"

namespace om {

int32_t PlanetMarkerSize(double Size, bool PlanetSizeOn) {
  if (!PlanetSizeOn) return 5;
  const double r = RoundHalfEven(Size / 100.0);
  // A NaN size rounds to NaN, which has no integer value, so it gives the smallest marker.
  if (std::isnan(r)) return 1;
  // Size 250 gives 2.5, rounded to 2, so the marker is 3 pixels wide.
  return static_cast<int32_t>(std::clamp(r, -1.0e9, 1.0e9)) + 1;
}

int32_t PlanetMarkerHalfSize(double Size, bool PlanetSizeOn) { return PlanetMarkerSize(Size, PlanetSizeOn) / 2; }

}  // namespace om
