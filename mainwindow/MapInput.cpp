/*
 * Turns mouse actions on the map into marks and read-outs. ClickMap hit-tests the click pixel
 * against every planet marker box and ship-mark box, tells the host about each hit, and fills the
 * two marks so the previously newest mark becomes the older one. SelectPlanetByName sets a single
 * mark from a name or id. ReadoutAt turns a pixel back into galaxy coordinates and a distance to
 * the newest mark. A null host is replaced by a local default host whose callbacks do nothing.
 */
#include "MapInput.h"

#include <algorithm>
#include <cmath>

#include "MapGeometry.h"
#include "MapMarkerSizes.h"
#include "Numbers.h"
#include "TextRoutines.h"

namespace om {

// The box is half-open: with left 100 and size 5, X from 100 to 104 hits and 105 misses.
bool PlanetBoxContains(const TurnData& t, const planetelement& p, bool PlanetSizeOn, int32_t X, int32_t Y) {
  const int32_t left = MapX(t, p.x);
  const int32_t top = MapY(t, p.y);
  const int32_t size = PlanetMarkerSize(p, PlanetSizeOn);
  return left <= X && X < left + size && top <= Y && Y < top + size;
}

bool ShipMarkBoxContains(const TurnData& t, const shipmarkelement& s, int32_t X, int32_t Y) {
  // The pixel is derived from the zoom and the left margin directly rather than through MapX: with
  // Zoom 2 and s.x 10.3 the left edge is RoundPixel(20.6) plus the margin.
  const int32_t left = RoundPixel(t.Zoom * s.x) + MapLeftMargin;
  const int32_t top = RoundPixel(t.Zoom * s.y);
  return left <= X && X < left + 4 && top <= Y && Y < top + 4;
}

void ClickMap(TurnData& t, const MapLayers& layers, int32_t X, int32_t Y, bool PixelIsBlack, MapInputHost* host) {
  MapInputHost none;
  if (!host) host = &none;
  if (PixelIsBlack) {
    t.FirstMapPoint.Clear();
    t.SecondMapPoint.Clear();
    return;
  }
  // The previously newest mark moves to the first slot, then target() places each hit. With no
  // marks, the first hit fills FirstMapPoint and any later hit in the same click goes to
  // SecondMapPoint. Once FirstMapPoint is set, every hit overwrites SecondMapPoint, so the last
  // hit in list order wins.
  if (t.SecondMapPoint.IsSet()) t.FirstMapPoint = t.SecondMapPoint;
  auto target = [&]() -> selectionpoint& { return t.FirstMapPoint.IsSet() ? t.SecondMapPoint : t.FirstMapPoint; };
  const bool sized = layers[MapLayer::PlanetSize];
  // Overlapping markers are all handled, and each one notifies the host.
  for (size_t i = 0; i < t.Planets.size(); ++i) {
    const planetelement& p = t.Planets[i];
    if (!PlanetBoxContains(t, p, sized, X, Y)) continue;
    const int index = static_cast<int>(i);
    // Copies: the host may look at the turn while it shows the planet.
    const std::string name = p.name;
    const double px = p.x, py = p.y;
    const int32_t size = PlanetMarkerSize(p, sized);
    host->ShowPlanetDisplay(PlanetDisplayPlanet, index, name, px, py);
    host->PlanetClicked(index);
    selectionpoint& m = target();
    m.x = px;
    m.y = py;
    // Integer halves: a marker of size 5 gives a half-size of 2.
    m.halfWidth = size / 2;
    m.halfHeight = size / 2;
    m.name = name;
    host->PlanetMarked(index);
  }
  for (const shipmarkelement& s : t.ShipMarks) {
    if (!ShipMarkBoxContains(t, s, X, Y)) continue;
    // Ship marks of kind 0 are the player's own; all other kinds are reported as enemy.
    host->ShowPlanetDisplay(PlanetDisplayShip, -1, s.kind != 0 ? "Enemy ship" : "Your ship", s.x, s.y);
    selectionpoint& m = target();
    m.x = s.x;
    m.y = s.y;
    m.halfWidth = 0;
    m.halfHeight = 0;
    m.name = "ship";
  }
}

bool SelectPlanetByName(TurnData& t, const std::string& NameOrId, MapInputHost* host) {
  MapInputHost none;
  if (!host) host = &none;
  // Ids are compared only when no planet carries NameOrId as its name.
  auto it = std::find_if(t.Planets.begin(), t.Planets.end(), [&](const planetelement& p) { return p.name == NameOrId; });
  if (it == t.Planets.end())
    it = std::find_if(t.Planets.begin(), t.Planets.end(), [&](const planetelement& p) { return p.id == NameOrId; });
  if (it == t.Planets.end()) return false;
  const int index = static_cast<int>(it - t.Planets.begin());
  t.FirstMapPoint.x = it->x;
  t.FirstMapPoint.y = it->y;
  t.FirstMapPoint.name = it->name;  // marks always carry the planet's name, found by id or not
  // Clearing the second mark makes this planet the newest and only mark.
  t.SecondMapPoint.Clear();
  const std::string name = it->name;
  host->ShowPlanetDisplay(PlanetDisplayPlanet, index, name, it->x, it->y);
  host->PlanetMarked(index);
  return true;
}

std::string PlanetNameAt(const TurnData& t, double X, double Y) {
  for (const planetelement& p : t.Planets)
    if (p.x == X && p.y == Y) return p.name;
  return {};
}

MouseReadout ReadoutAt(const TurnData& t, int32_t X, int32_t Y) {
  MouseReadout r;
  // Without a zoom the read-out stays invalid and empty.
  if (t.Zoom <= 0) return r;
  r.valid = true;
  const double z = t.Zoom;
  const bool blind = t.GameType == GameTypeBlind;
  // Integer halves: an odd width such as 101 gives 50.
  const int32_t halfW = t.GalaxyWidth / 2;
  const int32_t halfH = t.GalaxyHeight / 2;
  // Blind games use coordinates centred on the galaxy middle, with y flipped when the cartesian
  // option is on. All other games keep pixel-derived coordinates unchanged.
  auto toGalaxy = [&](double gx, double gy, double& ox, double& oy) {
    if (blind) {
      gx -= halfW;
      gy -= halfH;
      if (t.GameOptions.cartesian) gy = -gy;
    }
    ox = gx;
    oy = gy;
  };
  double gx, gy;
  toGalaxy((X - MapLeftMargin) / z, Y / z, gx, gy);
  double minX = 0, maxX = t.GalaxyWidth, minY = 0, maxY = t.GalaxyHeight;
  if (blind) {
    minX = -halfW;
    maxX = halfW;
    minY = -halfH;
    maxY = halfH;
  }
  // The shown position is clamped to the galaxy bounds, while the distance below is not.
  gx = std::max(minX, std::min(gx, maxX));
  gy = std::max(minY, std::min(gy, maxY));
  r.x = "X: " + FormatFixed(gx, 5, 2);
  r.y = "Y: " + FormatFixed(gy, 5, 2);
  const selectionpoint& m = t.SecondMapPoint.IsSet() ? t.SecondMapPoint : t.FirstMapPoint;
  if (m.IsSet()) {
    double dx, dy;
    // The pointer is shifted 2.5 pixels up and left before conversion: with Zoom 2 and X at the
    // margin plus 25, dx comes from 11.25.
    toGalaxy((X - MapLeftMargin - 2.5) / z, (Y - 2.5) / z, dx, dy);
    const double d = std::sqrt((dx - m.x) * (dx - m.x) + (dy - m.y) * (dy - m.y));
    r.dto = "DTO: " + FormatFixed(d, 0, 2);
  }
  return r;
}

// The left-top corner is filled whenever it is empty. The right-bottom corner is filled only when
// it is empty and a rectangle is chosen. Otherwise the left-top corner is filled again.
ScanAreaCorner ScanAreaCornerForClick(bool LeftTopEmpty, bool RightBottomEmpty, bool RectangleChosen) {
  if (LeftTopEmpty) return ScanAreaCorner::LeftTop;
  if (RightBottomEmpty && RectangleChosen) return ScanAreaCorner::RightBottom;
  return ScanAreaCorner::LeftTop;
}

}  // namespace om
