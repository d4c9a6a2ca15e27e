// The distance circles paint only the rings that cross the area being
// painted, so a huge circle count costs no more than the rings on screen.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Canvas.h"
#include "MapPainter.h"
#include "MapTestTurn.h"

using namespace om;

namespace {

// Records the ellipses; everything else is ignored.
class EllipseCanvas : public Canvas {
 public:
  struct Box {
    int x1, y1, x2, y2;
  };
  std::vector<Box> ellipses;
  void SetPenColour(Colour) override {}
  void SetBrushColour(Colour) override {}
  void SetBrushClear() override {}
  void SetFontColour(Colour) override {}
  void Line(int, int, int, int) override {}
  void Rectangle(int, int, int, int) override {}
  void FillRect(int, int, int, int) override {}
  // Planet markers are ellipses too; the rings are the large ones.
  void Ellipse(int x1, int y1, int x2, int y2) override {
    if (x2 - x1 > 100) ellipses.push_back({x1, y1, x2, y2});
  }
  void Polygon(const CanvasPoint*, int) override {}
  void SetPixel(int, int, Colour) override {}
  Colour GetPixel(int, int) override { return 0; }
  void TextOut(int, int, std::string_view) override {}
  int TextWidth(std::string_view) override { return 0; }
  int TextHeight(std::string_view) override { return 0; }
};

// Whether the ring of the box passes through the clip rectangle.
bool RingCrosses(const EllipseCanvas::Box& b, const MapRect& clip) {
  const double cx = (b.x1 + b.x2) / 2.0, cy = (b.y1 + b.y2) / 2.0, r = (b.x2 - b.x1) / 2.0;
  const double nx = std::max({clip.left - cx, 0.0, cx - clip.right()}),
               ny = std::max({clip.top - cy, 0.0, cy - clip.bottom()});
  const double fx = std::max(std::abs(cx - clip.left), std::abs(cx - clip.right())),
               fy = std::max(std::abs(cy - clip.top), std::abs(cy - clip.bottom()));
  return std::hypot(nx, ny) - 3 <= r && r <= std::hypot(fx, fy) + 3;
}

TEST(MapCircles, OnlyTheRingsCrossingThePaintedAreaArePainted) {
  TurnData t = omtest::MakeMapTurn(35);
  t.Planets.push_back(omtest::MakePlanet("Home", 50, 50, KindOwn));
  t.FirstMapPoint.x = 50;
  t.FirstMapPoint.y = 50;
  t.FirstMapPoint.name = "Home";
  MapPaintOptions o;
  o.layers = MapLayers{};
  for (bool& on : o.layers.on) on = false;
  o.layers[MapLayer::Circles] = true;
  o.rangeInterval = 10;
  const MapRect view{0, 0, 3555, 3520};
  struct Case {
    int32_t circles;
    MapRect clip;
    size_t least, most;  // rings that cross the area
  } cases[] = {
      {2000000000, {0, 0, 200, 200}, 1, 2},        // a far corner: ring 7 (2450 px) alone
      {2000000000, {1700, 1700, 100, 100}, 0, 0},  // round the mark, inside the first ring
      {2000000000, {1700, 1700, 500, 500}, 1, 2},  // the first ring crosses it
      {1000, {3000, 3000, 300, 300}, 1, 3},
      {3, {0, 0, 3555, 3520}, 3, 3},               // the whole map: every ring
  };
  for (const Case& c : cases) {
    o.numOfCircles = c.circles;
    EllipseCanvas canvas;
    PaintMap(canvas, t, o, view, c.clip);
    EXPECT_LE(canvas.ellipses.size(), c.most) << c.clip.left;
    EXPECT_GE(canvas.ellipses.size(), c.least) << c.clip.left;
    for (const auto& e : canvas.ellipses) EXPECT_TRUE(RingCrosses(e, c.clip)) << e.x1 << "," << e.y1;
  }
  // A circle count of zero or below paints nothing; an interval of zero puts
  // every ring on the mark and is painted once, at once.
  o.numOfCircles = -4;
  EllipseCanvas none;
  PaintMap(none, t, o, view, view);
  EXPECT_TRUE(none.ellipses.empty());
  o.numOfCircles = 2000000000;
  o.rangeInterval = 0;
  EllipseCanvas one;
  PaintMap(one, t, o, view, view);
  EXPECT_TRUE(one.ellipses.empty());
}

}  // namespace
