/*
 * Paints one rectangular part of the galaxy map onto a canvas. PaintMap builds a MapPainter for
 * each call, and its constructor settles the highlighted race and collects, through the planet
 * pixel grid, the planets near the view and those whose labels can reach the clip. Paint then
 * draws the layers in a fixed order, each over the last: uninhabited planets, other planets,
 * routes, names, bars, ship marks, incoming groups, distance line and circles. view is the visible
 * map area and clip the part being repainted, and most drawing is skipped when it cannot touch the
 * clip. MapPaintMargin reports how far any planet's drawing can reach beyond its pixel.
 */
#include "MapPainter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "MapColours.h"
#include "MapGeometry.h"
#include "MapMarkerSizes.h"
#include "Numbers.h"
#include "TextRoutines.h"

namespace om {

namespace {

using namespace MapColour;

// Truncates toward zero before clamping, so -1.7 becomes -1.
int32_t Cut(double v) { return ClampToPixel(std::trunc(v)); }

// How many rings a battle planet gets.
int32_t RingCount(const planetelement& p, const MapLayers& l) {
  // The battleSize ring count is used only with the BattleSize layer; otherwise a battle planet
  // gets one ring.
  if (!l[MapLayer::ShowBattles] || !p.hasBattle) return 0;
  return l[MapLayer::BattleSize] ? p.battleSize : 1;
}

class MapPainter {
 public:
  MapPainter(Canvas& c, const TurnData& t, const MapIndex& index, const MapPaintOptions& o, const MapRect& view,
             const MapRect& clip)
      : c_(c), t_(t), ix_(index), o_(o), l_(o.layers), view_(view), clip_(clip), sized_(l_[MapLayer::PlanetSize]) {
    // Both vectors filled here are read by the paint methods, so construction must finish before
    // Paint.
    ChooseSelectedRace();
    FindPlanetsInView();
  }

  void Paint() {
    // Uninhabited planets go first so that inhabited markers cover them, and CentreIsDrawn sees
    // what is already on the canvas.
    PaintPlanets(true);
    PaintPlanets(false);
    PaintRoutes();
    if (l_[MapLayer::Names]) PaintNames();
    if (l_[MapLayer::ShowInfo] || l_[MapLayer::ShowInfo2]) PaintBars();
    if (l_[MapLayer::ShowShips]) PaintShipMarks();
    if (l_[MapLayer::ShowIncoming]) PaintIncomingGroups();
    if (l_[MapLayer::Distance]) PaintDistanceLine();
    if (l_[MapLayer::Circles]) PaintCircles();
  }

 private:
  bool IsVisibleOnMap(int32_t X, int32_t Y) const {
    // Six pixels of slack on the left and top keep markers that start just outside the view; the
    // right and bottom edges are exclusive.
    return X + 6 > view_.left && Y + 6 > view_.top && X < view_.right() && Y < view_.bottom();
  }

  // A planet and its pixel on the map.
  struct PlacedPlanet {
    const planetelement* p;
    uint32_t index;
    int32_t px, py;
  };

  // The planets whose marker or bars lie in the view, and those whose name
  // label can reach the clip's rows, in report order. The index gives those
  // near: a rectangle round everything either test can keep.
  void FindPlanetsInView() {
    const PixelGrid& grid = ix_.Planets();
    std::vector<uint32_t> found;
    grid.Find(int64_t{view_.left} - 5, int64_t{view_.top} - 5, view_.right(), view_.bottom(), found);
    for (uint32_t i : found) {
      // An index beyond the planet list ends the scan.
      if (i >= t_.Planets.size()) break;
      const PixelGrid::Point& at = grid.at(i);
      if (IsVisibleOnMap(at.x, at.y)) inView_.push_back({&t_.Planets[i], i, at.x, at.y});
    }
    if (!l_[MapLayer::Names]) return;
    // Labels stand 2 pixels below their marker and are kept from 64 rows
    // above the clip on; a name whose middle is left of the view is left out
    // (PaintNames), and no name is wider than the canvas's limit for the
    // longest one.
    const int limit = c_.TextWidthLimit(ix_.LongestLabel());
    // A negative limit leaves the search unbounded on the left.
    const int64_t left = limit < 0 ? INT64_MIN : int64_t{view_.left} - limit / 2;
    // A label's top is y plus marker size plus 2 and must be within 64 rows above clip_.top. With
    // clip_.top 200 and largest marker 10, this bound is 124, and a planet there of size 10 has
    // its label at 136, exactly 64 rows above.
    const int64_t top = int64_t{clip_.top} - 66 - ix_.LargestMarker();
    // A label starting at or below the clip bottom is useless, so y must be under clip bottom
    // minus 2 minus size. The smallest marker gives the loosest bound.
    const int64_t bottom = std::min<int64_t>(view_.bottom(), int64_t{clip_.bottom()} - 2 - ix_.SmallestMarker());
    grid.Find(left, top, view_.right(), bottom, found);
    for (uint32_t i : found) {
      if (i >= t_.Planets.size()) break;
      const planetelement& p = t_.Planets[i];
      const PixelGrid::Point& at = grid.at(i);
      const int32_t labelTop = at.y + PlanetMarkerSize(p, sized_) + 2;
      // The exact test per planet, with its own marker size.
      if (labelTop + 64 < clip_.top || labelTop >= clip_.bottom()) continue;
      nameRows_.push_back({&p, i, at.x, at.y});
    }
  }

  // The planet a route's end names; null when none has that name or id.
  const planetelement* RoutePlanet(size_t route, int end) const {
    const uint32_t i = ix_.RoutePlanet(route, end);
    return i < t_.Planets.size() ? &t_.Planets[i] : nullptr;
  }

  void DrawArrow(Colour colour, double X1, double Y1, double X2, double Y2) {
    const double dx = X2 - X1, dy = Y2 - Y1;
    // A zero-length arrow has no direction and is skipped.
    if (dx == 0 && dy == 0) return;
    const int32_t x1 = Cut(X1), y1 = Cut(Y1), x2 = Cut(X2), y2 = Cut(Y2);
    // Arrows wholly outside the part being painted are left out; the head
    // reaches at most 6 pixels beyond the tip.
    if (!clip_.Intersects(std::min(x1, x2) - 6, std::min(y1, y2) - 6, std::max(x1, x2) + 7, std::max(y1, y2) + 7))
      return;
    c_.SetPenColour(colour);
    c_.SetBrushColour(colour);
    c_.Line(x1, y1, x2, y2);
    // (a, b) is perpendicular to the arrow and 4 pixels long, so the head's other corners lie 4
    // back and 4 to each side. For dx 8 and dy 0, L is 2, a is 0 and b is 4, giving corners at
    // (X2-4, Y2-4) and (X2-4, Y2+4).
    const double L = std::sqrt(dx * dx + dy * dy) / 4;
    const double a = -dy / L, b = dx / L;
    const CanvasPoint head[3] = {{x2, y2}, {Cut(X2 - a - b), Cut(Y2 - b + a)}, {Cut(X2 + a - b), Cut(Y2 + b + a)}};
    c_.Polygon(head, 3);
  }

  void Bar(int32_t x0, int32_t row, double value, int32_t n) {
    // Zero, negative and NaN values draw no bar.
    if (!(value > 0)) return;
    const int32_t x2 = x0 + 1 + n;
    if (!clip_.Intersects(x0, row, x2, row + 1)) return;
    c_.Line(x0, row, x2, row);
  }

  // Size, population and industry bars are a pixel per 200/3 units (taken
  // as "times 3 / 200" so that 1000 gives 15, not 14.99...).
  void DrawPlanetInfoBars(int32_t X, int32_t Y, const planetelement& p) {
    const int32_t x0 = X + BarOffset(p);
    c_.SetPenColour(White);
    Bar(x0, Y - 1, p.size, Cut(p.size * 3 / 200));
    Bar(x0, Y + 1, p.population, Cut(p.population * 3 / 200));
    Bar(x0, Y + 3, p.industry, Cut(p.industry * 3 / 200));
    // Resources use 1.5 pixels per unit: 10 gives 15.
    Bar(x0, Y + 5, p.resources, Cut(p.resources * 15 / 10));
  }

  void DrawPlanetStrengthBars(int32_t X, int32_t Y, const planetelement& p) {
    const int32_t x0 = X + BarOffset(p);
    c_.SetPenColour(White);
    // Strength bars are one pixel per unit, truncated.
    Bar(x0, Y - 1, p.defenceStrength, Cut(p.defenceStrength));
    Bar(x0, Y + 1, p.attackStrength, Cut(p.attackStrength));
    Bar(x0, Y + 3, p.shipStrength, Cut(p.shipStrength));
  }

  // The bars start two pixels right of the marker; with planet sizes the
  // size is rounded before it is divided.
  int32_t BarOffset(const planetelement& p) const {
    // Unsized markers are 5 pixels wide. With sizes on, size 450 gives 4 + 1 + 2 = 7.
    if (!sized_) return 5 + 2;
    return RoundPixel(p.size) / 100 + 1 + 2;
  }

  // The race whose planets get yellow stripes.
  void ChooseSelectedRace() {
    const MapHighlight& h = o_.highlight;
    // The find-race choice counts unless it is the player's own race. A selection in the races
    // window overrides it, and choosing the own race there clears the highlight.
    if (h.findRaceShown && h.findRaceName != t_.OwnRaceName) selectedRace_ = h.findRaceName;
    if (h.racesShown && h.racesHasSelection) {
      selectedRace_ = h.racesSelectedName;
      if (selectedRace_ == t_.OwnRaceName) selectedRace_.clear();
    }
  }

  bool IsBombed(uint32_t planet) const { return l_[MapLayer::ShowBombings] && ix_.Bombed(planet); }

  bool RaceHasShipsThere(const planetelement& p) const {
    const MapHighlight& h = o_.highlight;
    if (!h.findRaceShown || !h.findRaceWithShips) return false;
    for (const std::string& r : p.groupRaces)
      if (EqualIgnoringCase(r, h.findRaceName)) return true;
    return false;
  }

  void Marker(int32_t px, int32_t py, int32_t w, int32_t h, Colour colour) {
    c_.SetPenColour(colour);
    c_.SetBrushColour(colour);
    // A 1 x 1 marker is a single pixel, since an ellipse that small would not be drawn as one.
    if (w == 1 && h == 1)
      c_.SetPixel(px, py, colour);
    else
      c_.Ellipse(px, py, px + w, py + h);
  }

  void YellowBox(int32_t px, int32_t py, int32_t w, int32_t h) {
    c_.SetBrushColour(Yellow);
    c_.FillRect(px, py, px + w, py + h);
  }

  void WhiteFrame(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    c_.SetPenColour(White);
    c_.SetBrushClear();
    c_.Rectangle(x1, y1, x2, y2);
  }

  // Rings round a battle planet; returns the offset of the ship crosses.
  int32_t BattleRings(const planetelement& p, int32_t px, int32_t py, int32_t w, int32_t h, bool square) {
    // Striped planets get square rings fitted to their fixed 5 x 6 stripes, and others get
    // ellipses. The return value of 2 pushes the ship crosses clear of the rings.
    const int32_t n = RingCount(p, l_);
    if (!l_[MapLayer::ShowBattles] || !p.hasBattle) return 0;
    c_.SetPenColour(Fuchsia);
    c_.SetBrushClear();
    for (int32_t i = 1; i <= n; ++i) {
      if (square)
        c_.Rectangle(px - 1 - i, py - 1 - i, px + 6 + i, py + 7 + i);
      else
        c_.Ellipse(px - 1 - i, py - 1 - i, px + w + 1 + i, py + h + 1 + i);
    }
    return 2;
  }

  void Plus(int32_t cx, int32_t cy, Colour colour) {
    c_.SetPenColour(colour);
    // Each arm reaches one pixel from the centre on either side.
    c_.Line(cx - 1, cy, cx + 2, cy);
    c_.Line(cx, cy - 1, cx, cy + 2);
  }

  void ShipCrosses(const planetelement& p, int32_t px, int32_t py, int32_t w, int32_t o) {
    if (!l_[MapLayer::ShowShips2]) return;
    // Own groups are drawn left of the marker and foreign ones right, each moved out by o past the
    // frame or rings.
    if (p.hasOwnGroups) Plus(px - o - 2, py - 2, Green);
    if (p.hasForeignGroups) Plus(px + w + o + 1, py - 2, Red);
  }

  void IntelligenceStripes(const planetelement& p, int32_t px, int32_t py) {
    // A negative kind holds the owner race as minus (race index + 1). Values of 1000 or more are
    // not highlighted, and only the remainder modulo 1000 picks the colours. Kind -3 checks
    // Races[2], while kind -1003 takes colour 3 with no highlight.
    int64_t m = -static_cast<int64_t>(p.kind);
    const bool highlighted = !selectedRace_.empty() && m < 1000 && m >= 1 &&
                             static_cast<size_t>(m - 1) < t_.Races.size() &&
                             t_.Races[static_cast<size_t>(m - 1)].name == selectedRace_;
    m %= 1000;
    StripeColours s = OwnerStripeColours(static_cast<int>(m));
    if (highlighted) s = {Yellow, Yellow, Yellow};
    c_.SetBrushColour(s.top);
    c_.FillRect(px, py, px + 5, py + 2);
    c_.SetBrushColour(s.middle);
    c_.FillRect(px, py + 2, px + 5, py + 4);
    c_.SetBrushColour(s.bottom);
    c_.FillRect(px, py + 4, px + 5, py + 6);
  }

  // Whether anything a planet draws can fall into the part being painted.
  bool TouchesClip(const planetelement& p, int32_t px, int32_t py, int32_t w) const {
    // Rings plus 8 pixels of slack, around at least 7 pixels covering the stripes and frame.
    // MapPaintMargin uses the same formula.
    const int32_t reach = std::max(RingCount(p, l_), 0) + 8;
    const int32_t size = std::max(w, 7);
    return clip_.Intersects(px - reach, py - reach, px + size + reach, py + size + reach);
  }

  bool CentreIsDrawn(int32_t px, int32_t py, int32_t w, int32_t h) {
    // A non-black centre pixel means something painted earlier already covers the spot, and the
    // caller then frames this planet in white to set it apart.
    return c_.GetPixel(px + w / 2, py + h / 2) != Black;
  }

  void PaintPlanets(bool uninhabited) {
    for (const PlacedPlanet& placed : inView_) {
      const planetelement& p = *placed.p;
      if ((p.kind == KindUninhabited) != uninhabited) continue;
      const int32_t px = placed.px, py = placed.py;
      // With sizes on, planets of negative size are not drawn.
      if (sized_ && p.size < 0) continue;
      const int32_t w = PlanetMarkerSize(p, sized_), h = w;
      if (!TouchesClip(p, px, py, w)) continue;
      int32_t o = 0;
      if (uninhabited) {
        // The uninhabited frame is one pixel on every side and leaves o at 0, so only rings move
        // the crosses.
        if (CentreIsDrawn(px, py, w, h)) WhiteFrame(px - 1, py - 1, px + w + 1, py + h + 1);
        const Colour colour = IsBombed(placed.index) ? White : Gray;
        if (RaceHasShipsThere(p))
          YellowBox(px, py, w, h);
        else
          Marker(px, py, w, h, colour);
        o = std::max(o, BattleRings(p, px, py, w, h, false));
        ShipCrosses(p, px, py, w, o);
        continue;
      }
      if (CentreIsDrawn(px, py, w, h)) {
        o = 1;
        // This frame reaches a pixel further right and down, and o of 1 moves the crosses past it.
        WhiteFrame(px - 1, py - 1, px + w + 2, py + h + 2);
      }
      if (p.kind == KindOwn) {
        Marker(px, py, w, h, Lime);
        if (BattleRings(p, px, py, w, h, false)) o = 2;
      } else if (p.kind < 0 && l_[MapLayer::ShowIntelligence]) {
        IntelligenceStripes(p, px, py);
        if (BattleRings(p, px, py, w, h, true)) o = 2;
      } else {
        // Inhabited planets of positive kind are blue in blind games and red otherwise, and
        // bombing overrides either with white.
        Colour colour = p.kind > 0 && t_.GameType == GameTypeBlind ? Blue : Red;
        if (IsBombed(placed.index)) colour = White;
        Marker(px, py, w, h, colour);
        if (BattleRings(p, px, py, w, h, false)) o = 2;
      }
      // For inhabited planets the yellow box covers the marker already drawn; for uninhabited ones
      // it replaces it.
      if (RaceHasShipsThere(p)) YellowBox(px, py, w, h);
      ShipCrosses(p, px, py, w, o);
    }
  }

  void PaintRoutes() {
    struct Lane {
      MapLayer layer;
      const std::string routeelement::*destination;
      int32_t offset;
      Colour colour;
    };
    // Lane offsets of -3, -1, +1 and +3 keep the four arrows between the same two planets side by
    // side.
    static const Lane lanes[4] = {{MapLayer::CAP, &routeelement::capRoute, -3, Yellow},
                                  {MapLayer::MAT, &routeelement::matRoute, -1, Fuchsia},
                                  {MapLayer::COL, &routeelement::colRoute, +1, Aqua},
                                  {MapLayer::EMP, &routeelement::empRoute, +3, Red}};
    for (size_t n = 0; n < t_.Routes.size(); ++n) {
      const routeelement& r = t_.Routes[n];
      const planetelement* from = RoutePlanet(n, 0);
      if (!from) continue;
      // halfSizes holds x and y half-sizes per route end: index 0 and 1 for the route's own
      // planet, and 2 + 2k and 3 + 2k for lane k.
      const int32_t startX = MapX(t_, from->x) + r.halfSizes[0] + 1, startY = MapY(t_, from->y) + r.halfSizes[1] + 1;
      for (int k = 0; k < 4; ++k) {
        const Lane& lane = lanes[k];
        const std::string& to = r.*lane.destination;
        // A lane is skipped when its layer is off, it has no destination, its destination is "-"
        // or it leads back to the route's own planet.
        if (!l_[lane.layer] || to.empty() || to == "-" || to == r.planet) continue;
        const planetelement* dest = RoutePlanet(n, 1 + k);
        if (!dest) continue;
        int32_t sx = startX, sy = startY;
        int32_t ex = MapX(t_, dest->x) + r.halfSizes[2 + 2 * k] + 1, ey = MapY(t_, dest->y) + r.halfSizes[3 + 2 * k] + 1;
        // Mostly horizontal arrows are offset vertically and shortened 2 pixels at each end, and
        // the other way round. From (100, 50) to (140, 60), y shifts by the offset and x runs from
        // 102 to 138.
        if (std::abs(sx - ex) > std::abs(sy - ey)) {
          sy += lane.offset;
          ey += lane.offset;
          if (sx < ex) {
            sx += 2;
            ex -= 2;
          } else if (sx > ex) {
            sx -= 2;
            ex += 2;
          }
        } else {
          sx += lane.offset;
          ex += lane.offset;
          if (sy < ey) {
            sy += 2;
            ey -= 2;
          } else if (sy > ey) {
            sy -= 2;
            ey += 2;
          }
        }
        DrawArrow(lane.colour, sx, sy, ex, ey);
      }
    }
  }

  void PaintNames() {
    c_.SetFontColour(Gray);
    c_.SetBrushColour(Black);
    for (const PlacedPlanet& placed : nameRows_) {
      const planetelement& p = *placed.p;
      const int32_t px = placed.px, py = placed.py;
      const int32_t w = PlanetMarkerSize(p, sized_), h = w;
      // Labels are one line high: skip those far above or below the clip
      // before measuring them.
      if (py + h + 2 + 64 < clip_.top || py + h + 2 >= clip_.bottom()) continue;
      const int32_t nameWidth = c_.TextWidth(p.name);
      const int32_t th = c_.TextHeight(p.name);
      // The view test uses the name's width even when the id is shown.
      if (px + nameWidth / 2 <= view_.left || py + 2 + th <= view_.top) continue;
      const std::string& label = p.id.empty() ? p.name : p.id;
      // The width already measured is reused when the label is the name itself.
      const int32_t lw = &label == &p.name ? nameWidth : c_.TextWidth(label);
      // The label is centred under the marker.
      const int32_t lx = px - lw / 2 + w / 2, ly = py + h + 2;
      if (!clip_.Intersects(lx, ly, lx + lw, ly + c_.TextHeight(label))) continue;
      c_.TextOut(lx, ly, label);
    }
  }

  void PaintBars() {
    const bool info = l_[MapLayer::ShowInfo];
    for (const PlacedPlanet& placed : inView_) {
      const planetelement& p = *placed.p;
      const int32_t px = placed.px, py = placed.py;
      // The bars take the rows from y-1 to y+5.
      if (py + 6 < clip_.top || py - 1 >= clip_.bottom() || px + 2 >= clip_.right()) continue;
      if (info)
        DrawPlanetInfoBars(px, py, p);
      else
        DrawPlanetStrengthBars(px, py, p);
    }
  }

  void PaintShipMarks() {
    const PixelGrid& grid = ix_.ShipMarks();
    std::vector<uint32_t> found;
    // The search box is the view with 5 pixels of slack, narrowed to the clip with 2.
    grid.Find(std::max<int64_t>(int64_t{view_.left} - 5, int64_t{clip_.left} - 2),
              std::max<int64_t>(int64_t{view_.top} - 5, int64_t{clip_.top} - 2), std::min(view_.right(), clip_.right()),
              std::min(view_.bottom(), clip_.bottom()), found);
    for (uint32_t i : found) {
      if (i >= t_.ShipMarks.size()) break;
      const shipmarkelement& s = t_.ShipMarks[i];
      const int32_t sx = grid.at(i).x, sy = grid.at(i).y;
      if (!IsVisibleOnMap(sx, sy) || !clip_.Intersects(sx, sy, sx + 3, sy + 3)) continue;
      // Kind 0 is yellow, matching "Your ship" in the click handling, and every other kind is
      // fuchsia.
      c_.SetBrushColour(s.kind == 0 ? Yellow : Fuchsia);
      c_.FillRect(sx, sy, sx + 3, sy + 3);
    }
  }

  void PaintIncomingGroups() {
    // More squares than this on one path would only paint a solid line.
    constexpr double MaxTurnSquares = 10000;
    for (const incomingelement& g : t_.IncomingGroups) {
      if (g.originX == NoPosition || g.originY == NoPosition || g.destinationX == NoPosition ||
          g.destinationY == NoPosition)
        continue;
      // Absolute deltas; along() restores the direction from the end positions.
      const double dx = std::fabs(g.destinationX - g.originX), dy = std::fabs(g.destinationY - g.originY);
      const double D = std::sqrt(dx * dx + dy * dy);
      if (!(D > 0)) continue;  // already there: no path to show
      // g.distance is what remains, so the group's current position lies D minus that along the
      // path.
      const double travelled = D - g.distance;
      const double ux = dx / D, uy = dy / D;
      auto along = [&](double s, double& x, double& y) {
        x = g.originX > g.destinationX ? g.originX - ux * s : g.originX + ux * s;
        y = g.originY > g.destinationY ? g.originY - uy * s : g.originY + uy * s;
      };
      double cx, cy;
      along(travelled, cx, cy);
      const int32_t ox = MapX(t_, g.originX) + g.originHalfWidth, oy = MapY(t_, g.originY) + g.originHalfHeight;
      const int32_t ex = MapX(t_, g.destinationX) + g.destinationHalfWidth;
      const int32_t ey = MapY(t_, g.destinationY) + g.destinationHalfHeight;
      // The current position is offset by the destination's half-sizes.
      const int32_t px = MapX(t_, cx) + g.destinationHalfWidth, py = MapY(t_, cy) + g.destinationHalfHeight;
      // Eight pixels of slack cover the arrow head and the squares.
      const int32_t left = std::min({ox, ex, px}) - 8, right = std::max({ox, ex, px}) + 8;
      const int32_t top = std::min({oy, ey, py}) - 8, bottom = std::max({oy, ey, py}) + 8;
      if (!clip_.Intersects(left, top, right, bottom)) continue;
      c_.SetPenColour(Silver);
      // A silver line shows the travelled part and a gray arrow the rest, with a silver square at
      // the current position.
      c_.Line(ox, oy, px, py);
      DrawArrow(Gray, px, py, ex, ey);
      c_.SetBrushColour(Silver);
      c_.FillRect(px - 1, py - 1, px + 2, py + 2);
      // The number of squares is the remaining distance over the speed. Paths without a positive
      // speed get no squares.
      if (!(g.speed > 0) || (D - travelled) / g.speed > MaxTurnSquares) continue;
      // One square per future turn, stopping once past the destination. With D 10, travelled 2 and
      // speed 3, squares fall at 5 and 8, and 11 ends the loop.
      for (int k = 1;; ++k) {
        const double s = travelled + k * g.speed;
        const double sx = ux * s, sy = uy * s;
        if (!(std::sqrt(sx * sx + sy * sy) < D)) break;
        double x, y;
        along(s, x, y);
        const int32_t qx = MapX(t_, x), qy = MapY(t_, y);
        c_.FillRect(qx + 1, qy + 1, qx + 4, qy + 4);
      }
    }
  }

  void PaintDistanceLine() {
    const selectionpoint& a = t_.FirstMapPoint;
    const selectionpoint& b = t_.SecondMapPoint;
    if (!b.IsSet() || !a.IsSet()) return;
    const int32_t fx = MapX(t_, a.x) + a.halfWidth, fy = MapY(t_, a.y) + a.halfHeight;
    const int32_t sx = MapX(t_, b.x) + b.halfWidth, sy = MapY(t_, b.y) + b.halfHeight;
    c_.SetPenColour(White);
    c_.Line(fx, fy, sx, sy);
    // The label is the distance in galaxy units, centred on the line's midpoint.
    const double d = std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
    const std::string label = FormatFixed(d, 4, 3);
    c_.SetFontColour(White);
    c_.SetBrushColour(Black);
    const int32_t tw = c_.TextWidth(label), th = c_.TextHeight(label);
    c_.TextOut(fx + (sx - fx) / 2 - tw / 2, fy + (sy - fy) / 2 - th / 2, label);
  }

  void PaintCircles() {
    const selectionpoint& m = t_.SecondMapPoint.IsSet() ? t_.SecondMapPoint : t_.FirstMapPoint;
    if (!m.IsSet()) return;
    double cx = m.x, cy = m.y;
    // Undoes the centring of blind-game coordinates so the centre is measured from the galaxy
    // corner again.
    if (t_.GameType == GameTypeBlind) {
      cx += t_.GalaxyWidth / 2.0;
      cy = t_.GameOptions.cartesian ? t_.GalaxyHeight / 2.0 - cy : cy + t_.GalaxyHeight / 2.0;
    }
    c_.SetPenColour(White);
    c_.SetBrushClear();
    const double z = t_.Zoom;
    auto circle = [&](double r) {
      // The right and bottom edges get one extra pixel.
      const int32_t x1 = RoundPixel((cx - r) * z) + m.halfWidth + MapLeftMargin;
      const int32_t y1 = RoundPixel((cy - r) * z) + m.halfHeight;
      const int32_t x2 = RoundPixel((cx + r) * z) + m.halfWidth + MapLeftMargin + 1;
      const int32_t y2 = RoundPixel((cy + r) * z) + m.halfHeight + 1;
      if (!clip_.Intersects(x1, y1, x2, y2)) return;
      c_.Ellipse(x1, y1, x2, y2);
    };
    // Speed circles replace the range rings, and group speeds win when both layers are on. If no
    // planet carries the mark's name, nothing is drawn.
    if (l_[MapLayer::GroupDistance] || l_[MapLayer::FleetDistance]) {
      const bool groups = l_[MapLayer::GroupDistance];
      const uint32_t i = ix_.PlanetNamed(m.name);
      if (i >= t_.Planets.size()) return;
      const planetelement& p = t_.Planets[i];
      for (const speedelement& s : groups ? p.groupSpeeds : p.fleetSpeeds) circle(s.speed);
      return;
    }
    // Only the rings that cross the exposed area: between the area's nearest
    // and farthest pixel from the centre (a pixel of slack for the rounding).
    const double step = static_cast<double>(o_.rangeInterval) * z;
    int64_t first = 1, last = o_.numOfCircles;
    if (step > 0) {
      const double px = cx * z + m.halfWidth + MapLeftMargin, py = cy * z + m.halfHeight;
      const double l = clip_.left, r = clip_.right(), t = clip_.top, b = clip_.bottom();
      // nearest is zero when the centre is inside the clip; farthest runs to the clip's far
      // corner.
      const double nx = std::max({l - px, 0.0, px - r}), ny = std::max({t - py, 0.0, py - b});
      const double fx = std::max(std::abs(px - l), std::abs(px - r)), fy = std::max(std::abs(py - t), std::abs(py - b));
      const double nearest = std::sqrt(nx * nx + ny * ny) - 2, farthest = std::sqrt(fx * fx + fy * fy) + 2;
      // With step 50, nearest 120 and farthest 300, rings 3 to 6 are drawn: ceil(118 / 50) and
      // floor(302 / 50), still capped by numOfCircles. The 4e9 cap keeps the cast to int64 in
      // range.
      first = std::max<int64_t>(first, static_cast<int64_t>(std::ceil(std::max(nearest, 0.0) / step)));
      last = std::min<int64_t>(last, static_cast<int64_t>(std::min(std::floor(farthest / step), 4.0e9)));
    } else {
      last = std::min<int64_t>(last, 1);  // every ring lies on the first
    }
    for (int64_t k = std::max<int64_t>(first, 1); k <= last; ++k)
      circle(static_cast<double>(k) * o_.rangeInterval);
  }

  Canvas& c_;
  const TurnData& t_;
  const MapIndex& ix_;
  const MapPaintOptions& o_;
  const MapLayers& l_;
  const MapRect view_;
  const MapRect clip_;
  const bool sized_;
  // Stays empty when no race is highlighted.
  std::string selectedRace_;
  std::vector<PlacedPlanet> inView_;
  std::vector<PlacedPlanet> nameRows_;
};

}  // namespace

void PaintMap(Canvas& c, const TurnData& t, const MapIndex& index, const MapPaintOptions& o, const MapRect& view,
              const MapRect& clip) {
  if (t.Zoom <= 0) return;
  MapPainter(c, t, index, o, view, clip).Paint();
}

void PaintMap(Canvas& c, const TurnData& t, const MapPaintOptions& o, const MapRect& view, const MapRect& clip) {
  if (t.Zoom <= 0) return;
  // Builds a fresh index on each call; the other overload lets a caller pass one it already has.
  PaintMap(c, t, MapIndex(t, o.layers), o, view, clip);
}

// The largest extent TouchesClip allows any planet, plus one pixel, and never less than 16.
int32_t MapPaintMargin(const TurnData& t, const MapLayers& layers) {
  const bool sized = layers[MapLayer::PlanetSize];
  int32_t margin = 16;
  for (const planetelement& p : t.Planets) {
    const int32_t reach = std::max(RingCount(p, layers), 0) + 8;
    margin = std::max(margin, std::max(PlanetMarkerSize(p, sized), 7) + reach + 1);
  }
  return margin;
}

}  // namespace om
