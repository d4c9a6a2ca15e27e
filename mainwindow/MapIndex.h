// What the map painter looks up on every paint, found once for the shown turn
// at its zoom: planets and ship marks by their pixel, the planets the routes
// and the marks name, the bombed planets and the painting margin. A paint then
// costs what is near the painted area, not the whole galaxy.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "MapLayers.h"
#include "TurnData.h"

namespace om {

// Points (map pixels) in square cells, for finding those in a rectangle.
class PixelGrid {
 public:
  struct Point {
    int32_t x = 0;
    int32_t y = 0;
  };

  PixelGrid() = default;
  // Width and Height: the map's size; points outside it go to its border cells.
  PixelGrid(std::vector<Point> points, int32_t Width, int32_t Height);

  const Point& at(size_t i) const { return points_[i]; }
  size_t size() const { return points_.size(); }

  // Appends to Out the indices of the points with Left <= x < Right and
  // Top <= y < Bottom, in ascending order (Out is emptied first).
  void Find(int64_t Left, int64_t Top, int64_t Right, int64_t Bottom, std::vector<uint32_t>& Out) const;

 private:
  int32_t Column(int64_t x) const;
  int32_t Row(int64_t y) const;

  std::vector<Point> points_;
  int64_t cell_ = 1;
  int32_t columns_ = 0;
  int32_t rows_ = 0;
  std::vector<uint32_t> cellStart_;  // per cell (row by row) its first entry in entries_, and one past the last cell
  std::vector<uint32_t> entries_;    // point indices, cell by cell, ascending within a cell
};

class MapIndex {
 public:
  static constexpr uint32_t None = UINT32_MAX;

  MapIndex() = default;
  MapIndex(const TurnData& t, const MapLayers& layers);

  // Whether the index was made from this turn data as it stands at this zoom
  // and with these layers. Only the lists' places and lengths, the turn, the
  // zoom and the galaxy are compared, not what the lists hold: whoever
  // changes the planets in place must make a new index.
  bool Fits(const TurnData& t, const MapLayers& layers) const;

  // Planets by the top-left pixel of their marker.
  const PixelGrid& Planets() const { return planets_; }
  // Ship marks by their pixel.
  const PixelGrid& ShipMarks() const { return shipMarks_; }
  // Smallest and largest marker size of all planets.
  int32_t SmallestMarker() const { return smallestMarker_; }
  int32_t LargestMarker() const { return largestMarker_; }
  // The longest planet name or id, in bytes.
  size_t LongestLabel() const { return longestLabel_; }
  // The planet a route's end names: route R, end E (0 its own planet, 1..4
  // the CAP, MAT, COL and EMP destinations); None when no planet has that
  // name or id.
  uint32_t RoutePlanet(size_t R, int E) const { return R < routes_.size() ? routes_[R].ends[E] : None; }
  // The first planet of that name; None when there is none.
  uint32_t PlanetNamed(const std::string& Name) const;
  // Whether a bombing took place at planet I's position.
  bool Bombed(size_t I) const { return I < bombed_.size() && bombed_[I]; }
  // MapPaintMargin for this turn and these layers.
  int32_t Margin() const { return margin_; }

 private:
  struct Source {
    const TurnData* turn = nullptr;
    const void* planets = nullptr;
    size_t planetCount = 0;
    const void* routes = nullptr;
    size_t routeCount = 0;
    const void* shipMarks = nullptr;
    size_t shipMarkCount = 0;
    const void* bombings = nullptr;
    size_t bombingCount = 0;
    int32_t zoom = 0, gameType = 0, galaxyWidth = 0, galaxyHeight = 0, turnNumber = 0;
    std::string directory, report;
    bool cartesian = false, planetSize = false, battles = false, battleSize = false;
    bool operator==(const Source&) const = default;
  };
  static Source SourceOf(const TurnData& t, const MapLayers& layers);

  struct RouteEnds {
    uint32_t ends[5] = {None, None, None, None, None};
  };

  Source source_;
  PixelGrid planets_;
  PixelGrid shipMarks_;
  int32_t smallestMarker_ = 0;
  int32_t largestMarker_ = 0;
  size_t longestLabel_ = 0;
  std::vector<RouteEnds> routes_;
  std::unordered_map<std::string, uint32_t> firstByName_;
  std::vector<bool> bombed_;
  int32_t margin_ = 16;
};

}  // namespace om
