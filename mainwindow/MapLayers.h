// Which layers of the galaxy map are switched on: one flag per layer button of
// the main window's button bar.
#pragma once

namespace om {

enum class MapLayer {
  Names,             // planet names
  Circles,           // distance circles round the newest mark
  Distance,          // distance line between the marks
  ShowIncoming,      // incoming groups
  ShowShips,         // ship marks in hyperspace
  ShowShips2,        // crosses for own and foreign groups at planets
  ShowIntelligence,  // owner stripes of attributed planets
  ShowBattles,       // battle rings
  ShowBombings,      // bombed planets in white
  ShowInfo,          // size, population, industry, resources bars
  ShowInfo2,         // defence, weapons, number of ships bars
  CAP,
  MAT,
  COL,
  EMP,
  PlanetSize,        // markers sized by planet size
  BattleSize,        // ring count by lost mass
  GroupDistance,     // circles of the group speeds at the marked planet
  FleetDistance,     // circles of the fleet speeds at the marked planet
  Count
};

constexpr int MapLayerCount = static_cast<int>(MapLayer::Count);

struct MapLayers {
  bool on[MapLayerCount] = {
      false,  // Names
      true,   // Circles
      true,   // Distance
      true,   // ShowIncoming
      true,   // ShowShips
      true,   // ShowShips2
      true,   // ShowIntelligence
      true,   // ShowBattles
      true,   // ShowBombings
      false,  // ShowInfo
      false,  // ShowInfo2
      true,   // CAP
      true,   // MAT
      true,   // COL
      true,   // EMP
      false,  // PlanetSize
      false,  // BattleSize
      false,  // GroupDistance
      false,  // FleetDistance
  };
  bool operator[](MapLayer l) const { return on[static_cast<int>(l)]; }
  bool& operator[](MapLayer l) { return on[static_cast<int>(l)]; }
};

}  // namespace om
