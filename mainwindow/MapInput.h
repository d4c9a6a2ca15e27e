// What the mouse does on the map: the two marks (older and newer clicked
// object), the hit tests of planets and ship marks, the mouse read-out, and the
// look-ups other windows use to mark a planet.
#pragma once

#include <cstdint>
#include <string>

#include "MapLayers.h"
#include "TurnData.h"

namespace om {

// Planet display modes.
constexpr int PlanetDisplayBlank = 0;
constexpr int PlanetDisplayPlanet = 1;
constexpr int PlanetDisplayShip = 2;

// What a click or a look-up asks of the main window. Defaults do nothing.
class MapInputHost {
 public:
  virtual ~MapInputHost() = default;
  // Shows a planet (mode 1, PlanetIndex into t.Planets) or a ship (mode 2,
  // PlanetIndex -1) in the planet display.
  virtual void ShowPlanetDisplay(int Mode, int PlanetIndex, const std::string& Name, double X, double Y) {
    (void)Mode, (void)PlanetIndex, (void)Name, (void)X, (void)Y;
  }
  // A planet was clicked on the map (the planet view follows it), before it
  // is marked.
  virtual void PlanetClicked(int PlanetIndex) { (void)PlanetIndex; }
  // A planet has just been marked (the ship designer recalculates).
  virtual void PlanetMarked(int PlanetIndex) { (void)PlanetIndex; }
};

// Marker box of a planet: left = MapX, top = MapY, square of the marker size.
bool PlanetBoxContains(const TurnData& t, const planetelement& p, bool PlanetSizeOn, int32_t X, int32_t Y);
// Box of 4 x 4 pixels of a ship mark (drawn 3 x 3).
bool ShipMarkBoxContains(const TurnData& t, const shipmarkelement& s, int32_t X, int32_t Y);

// A click at pixel (X, Y) that is not a zoom: clears both marks when the
// map is black there (PixelIsBlack), else marks every planet and ship mark
// hit, in list order. The caller repaints.
void ClickMap(TurnData& t, const MapLayers& layers, int32_t X, int32_t Y, bool PixelIsBlack,
              MapInputHost* host = nullptr);

// Marks the first planet named NameOrId (else the first with that id) as the
// only mark and shows it. False when there is no such planet.
bool SelectPlanetByName(TurnData& t, const std::string& NameOrId, MapInputHost* host = nullptr);

// Name of the first planet exactly at (X, Y); empty when there is none.
std::string PlanetNameAt(const TurnData& t, double X, double Y);

// The mouse read-out at pixel (X, Y).
struct MouseReadout {
  bool valid = false;  // false while no zoom is set: the labels stay as they are
  std::string x;       // "X: " and the galaxy x
  std::string y;       // "Y: " and the galaxy y
  std::string dto;     // "DTO: " and the distance to the newest mark, or empty
};
MouseReadout ReadoutAt(const TurnData& t, int32_t X, int32_t Y);

// Which corner edits of the scan-area dialog a map click fills.
enum class ScanAreaCorner { LeftTop, RightBottom };
ScanAreaCorner ScanAreaCornerForClick(bool LeftTopEmpty, bool RightBottomEmpty, bool RectangleChosen);

}  // namespace om
