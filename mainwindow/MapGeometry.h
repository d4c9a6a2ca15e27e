// How a galaxy position becomes a pixel of the map, how large the map is at a
// zoom, and how the zoom steps and scroll targets keep the view where the
// player is looking.
#pragma once

#include <cstdint>

#include "TurnData.h"

namespace om {

constexpr int MapLeftMargin = 25;
constexpr int MinZoom = 1;
constexpr int MaxZoom = 35;

// A double turned into a pixel coordinate without overflowing an int.
int32_t ClampToPixel(double v);
// Nearest integer, halves to the even neighbour, as a pixel coordinate.
int32_t RoundPixel(double v);

// Pixel column / row of a galaxy position at t.Zoom (Blind Galaxy has its
// origin in the middle of the map; "Cartesian" turns its y axis upwards).
int32_t MapX(const TurnData& t, double X);
int32_t MapY(const TurnData& t, double Y);

// Size of the map at zoom Z: Z x galaxy size plus the margins.
int32_t MapExtentWidth(const TurnData& t, int32_t Z);
int32_t MapExtentHeight(const TurnData& t, int32_t Z);

// Which zoom controls may be used at a zoom.
struct ZoomControls {
  bool zoomIn = true;        // "zoom in" and zoom at the mouse position
  bool zoomOut = true;
};
ZoomControls ZoomControlsFor(int32_t Z);

// Sets t.Zoom and tells which zoom controls are enabled now. Neither resizes
// nor repaints.
ZoomControls SetZoom(TurnData& t, int32_t Z);

// The largest whole zoom whose map fits a view of ViewWidth pixels: at least 1.
int32_t FitZoom(int32_t ViewWidth, int32_t GalaxyWidth);

// One axis of the view after a zoom step from OldSize to NewSize pixels.
struct AxisPlacement {
  bool centred = false;  // the map fits the view: it stands in its middle
  int32_t position = 0;  // otherwise the scroll position
};
// View: the view's size on this axis; Position: the scroll position before.
AxisPlacement ZoomStepAxis(int32_t OldSize, int32_t NewSize, int32_t View, int32_t Position);

// Scroll position that brings pixel P to the middle of a view of View pixels
// (the scroll bar clamps it to its range).
inline int32_t CentreScrollTarget(int32_t P, int32_t View) { return P - View / 2; }

// Placement of a map of MapSize pixels in a view when a game starts or a
// saved position is restored: the saved scroll position (UseSaved) or the
// middle of the map where the map is larger than the view, else centred.
AxisPlacement StartAxis(int32_t MapSize, int32_t View, bool UseSaved, int32_t Saved);

}  // namespace om
