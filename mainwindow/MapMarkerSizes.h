// Marker sizes of planets and the derived values that depend on the layer
// switches "show size of planets" and "show size of battles".
#pragma once

#include <cstdint>

#include "MapLayers.h"
#include "PlanetMarkers.h"
#include "TurnData.h"

namespace om {

// PlanetMarkerSize and PlanetMarkerHalfSize (PlanetMarkers.h) of planet p.
int32_t PlanetMarkerSize(const planetelement& p, bool PlanetSizeOn);
int32_t PlanetHalfSize(const planetelement& p, bool PlanetSizeOn);

// Number of battle rings of every battle planet, 1..20 by the mass lost
// there. Does nothing while "show size of battles" is off.
void SetPlanetBattleSize(TurnData& t, const MapLayers& layers);

// Recomputes the half-sizes by which the marks, the incoming groups and the
// routes find the centre of a planet marker.
void CorrectBecauseOfPlanetSizeButton(TurnData& t, const MapLayers& layers);

}  // namespace om
