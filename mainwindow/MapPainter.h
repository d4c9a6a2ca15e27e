// Paints the galaxy map of the shown turn onto a canvas: planets, routes,
// names, bars, ship marks, incoming groups, the distance line and the
// distance circles, each layer as its switch says.
#pragma once

#include <cstdint>
#include <string>

#include "Canvas.h"
#include "MapIndex.h"
#include "MapLayers.h"
#include "TurnData.h"

namespace om {

// A pixel rectangle of the map.
struct MapRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t width = 0;
  int32_t height = 0;
  int32_t right() const { return left + width; }    // excluded
  int32_t bottom() const { return top + height; }  // excluded
  bool Intersects(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const {
    return x1 < right() && x2 > left && y1 < bottom() && y2 > top;
  }
};

// The race the player asked to see on the map, from the find-race and the
// races windows.
struct MapHighlight {
  bool findRaceShown = false;       // the find-race window is open
  std::string findRaceName;         // the race typed or chosen there
  bool findRaceWithShips = false;   // "find planets where race has ships too"
  bool racesShown = false;          // the races window is open
  bool racesHasSelection = false;   // a race is selected in its grid
  std::string racesSelectedName;    // the selected race
};

struct MapPaintOptions {
  MapLayers layers;
  MapHighlight highlight;
  int32_t numOfCircles = 2;
  int32_t rangeInterval = 10;
};

// Paints the map. View is the part of the map the player sees (scroll
// position and view size): planets, names, bars and ship marks outside it are
// left out. Clip is the part that must be painted now; nothing wholly outside
// it is drawn. The canvas must be black where nothing has been drawn yet.
// Index must fit t and o.layers (MapIndex::Fits); without one, one is made
// for this paint.
void PaintMap(Canvas& c, const TurnData& t, const MapIndex& index, const MapPaintOptions& o, const MapRect& view,
              const MapRect& clip);
void PaintMap(Canvas& c, const TurnData& t, const MapPaintOptions& o, const MapRect& view, const MapRect& clip);

// How far a planet's drawing (marker, frame, rings, crosses) can reach
// beyond its marker's top-left pixel. Painting a clip rectangle widened by
// this much gets the frames of overlapping planets right inside the clip.
int32_t MapPaintMargin(const TurnData& t, const MapLayers& layers);

}  // namespace om
