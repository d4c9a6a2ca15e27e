/*
 * Converts galaxy positions and zoom levels into map pixels, map sizes and scroll positions. Every
 * result passes through ClampToPixel, so huge or NaN values become bounded ints. MapX and MapY
 * shift Blind Galaxy's centred origin. The zoom-step and start placements decide, per axis,
 * whether the map is centred or scrolled.
 */
#include "MapGeometry.h"

#include <cmath>

#include "Numbers.h"

namespace om {

int32_t ClampToPixel(double v) {
  // Values past ±1e9 are cut there, well inside the int32 range, and NaN gives 0, so the cast
  // never overflows.
  constexpr double Limit = 1.0e9;
  if (std::isnan(v)) return 0;
  if (v > Limit) return static_cast<int32_t>(Limit);
  if (v < -Limit) return static_cast<int32_t>(-Limit);
  return static_cast<int32_t>(v);
}

int32_t RoundPixel(double v) { return ClampToPixel(RoundHalfEven(v)); }

int32_t MapX(const TurnData& t, double X) {
  // Blind Galaxy positions run from -width/2: a width of 100, X of -50 and zoom 2 give pixel 0 +
  // 25 = 25.
  if (t.GameType == GameTypeBlind) return RoundPixel((t.GalaxyWidth / 2 + X) * t.Zoom) + MapLeftMargin;
  return RoundPixel(t.Zoom * X) + MapLeftMargin;
}

int32_t MapY(const TurnData& t, double Y) {
  if (t.GameType == GameTypeBlind) {
    // Cartesian flips the axis, so a larger Y stands higher on the map.
    if (t.GameOptions.cartesian) return RoundPixel((t.GalaxyHeight / 2 - Y) * t.Zoom);
    return RoundPixel((t.GalaxyHeight / 2 + Y) * t.Zoom);
  }
  return RoundPixel(t.Zoom * Y);
}

int32_t MapExtentWidth(const TurnData& t, int32_t Z) {
  return ClampToPixel(static_cast<double>(Z) * t.GalaxyWidth + 55.0);
}

int32_t MapExtentHeight(const TurnData& t, int32_t Z) {
  return ClampToPixel(static_cast<double>(Z) * t.GalaxyHeight + 20.0);
}

ZoomControls ZoomControlsFor(int32_t Z) {
  ZoomControls c;
  // Also a fitted zoom above the maximum cannot be zoomed in further.
  c.zoomIn = Z < MaxZoom;
  c.zoomOut = Z > MinZoom;
  return c;
}

ZoomControls SetZoom(TurnData& t, int32_t Z) {
  t.Zoom = Z;
  return ZoomControlsFor(Z);
}

int32_t FitZoom(int32_t ViewWidth, int32_t GalaxyWidth) {
  if (GalaxyWidth <= 0) return MinZoom;
  // Integer division rounds down: a view of 800 and a galaxy of 300 give zoom 2.
  int32_t z = ViewWidth / GalaxyWidth;
  return z < MinZoom ? MinZoom : z;
}

AxisPlacement ZoomStepAxis(int32_t OldSize, int32_t NewSize, int32_t View, int32_t Position) {
  AxisPlacement a;
  if (NewSize > View) {
    // A map that stood centred in a larger view starts from its edge.
    int32_t p = View > OldSize ? 0 : Position;
    // This keeps the view's middle pixel in the middle. A view of 400, position 100, old 1000 and
    // new 2000 give c = 300, then 300/1000*2000 - 300 = 300, so the position becomes 400.
    double c = View / 2 + p;
    double old = OldSize > View ? OldSize : View;
    a.position = p + ClampToPixel(std::trunc(c / old * NewSize - c));
  } else {
    a.centred = true;
    a.position = Position;
  }
  return a;
}

AxisPlacement StartAxis(int32_t MapSize, int32_t View, bool UseSaved, int32_t Saved) {
  AxisPlacement a;
  if (View < MapSize) {
    a.position = UseSaved ? Saved : (MapSize - View) / 2;
  } else {
    a.centred = true;
  }
  return a;
}

}  // namespace om
