// The map's index: the pixel grid finds exactly the points a rectangle holds,
// in their order, wherever the points and the rectangle lie; routes find
// their planets by name, else by id.
#include <gtest/gtest.h>

#include <vector>

#include "MapDemoTurn.h"
#include "MapIndex.h"
#include "MapTestTurn.h"

namespace {

using om::PixelGrid;

// A brute-force reference: the indexes of points in the half-open box [l, r) x [t, b), in
// ascending order. A box with r <= l or b <= t holds nothing.
std::vector<uint32_t> Inside(const std::vector<PixelGrid::Point>& points, int64_t l, int64_t t, int64_t r, int64_t b) {
  std::vector<uint32_t> in;
  for (size_t i = 0; i < points.size(); ++i)
    if (points[i].x >= l && points[i].x < r && points[i].y >= t && points[i].y < b) in.push_back(static_cast<uint32_t>(i));
  return in;
}

TEST(PixelGrid, FindsWhatARectangleHoldsInOrder) {
  omtest::Lcg random(11);
  std::vector<PixelGrid::Point> points;
  // The fixed seed gives every run the same points and boxes, so a failure reproduces.
  for (int i = 0; i < 3000; ++i) points.push_back({random.Below(4000), random.Below(3000)});
  // Outside the map, on its edges and on one another.
  for (PixelGrid::Point p : std::vector<PixelGrid::Point>{{-1000000000, 5},
                                                          {1000000000, 1000000000},
                                                          {-3, -3},
                                                          {3999, 2999},
                                                          {4000, 3000},
                                                          {0, 0},
                                                          {0, 0},
                                                          {17, 2500}})
    points.push_back(p);
  // The grid is sized for a 4000 x 3000 map, yet points outside it, such as x = -1e9, must still
  // be found.
  const PixelGrid grid(points, 4000, 3000);
  struct Box {
    int64_t l, t, r, b;
  };
  // The fixed boxes cover the whole map, the whole int64 range, boxes reaching past two corners, a
  // zero-width box, an inverted box, a box far outside, and a one-pixel box around (17, 2500).
  std::vector<Box> boxes = {{0, 0, 4000, 3000},      {INT64_MIN, INT64_MIN, INT64_MAX, INT64_MAX},
                            {-5, -5, 1, 1},          {3990, 2990, 5000, 5000},
                            {100, 100, 100, 900},    {300, 200, 100, 900},
                            {-2000000000, 0, 0, 10}, {1000000000, 1000000000, 1000000001, 1000000001},
                            {17, 2500, 18, 2501}};
  for (int k = 0; k < 200; ++k) {
    // Random boxes start up to 200 pixels outside the map and may have zero width or height.
    const int64_t l = random.Below(4400) - 200, t = random.Below(3400) - 200;
    boxes.push_back({l, t, l + random.Below(2000), t + random.Below(1200)});
  }
  std::vector<uint32_t> found;
  for (const Box& b : boxes) {
    grid.Find(b.l, b.t, b.r, b.b, found);
    EXPECT_EQ(found, Inside(points, b.l, b.t, b.r, b.b)) << b.l << "," << b.t << " - " << b.r << "," << b.b;
  }
  // found still holds the last box's result here, so this checks that Find replaces the contents
  // of found rather than appending to them.
  const PixelGrid empty({}, 4000, 3000);
  empty.Find(0, 0, 4000, 3000, found);
  EXPECT_TRUE(found.empty());
}

// MakeMapTurn adds no planets, so the indexes are Alpha 0, "#7" 1, the second Alpha 2 and Beta 3.
// The second argument of RoutePlanet selects planet, capRoute, matRoute or colRoute in that order.
TEST(MapIndex, RoutesFindTheFirstPlanetOfTheNameElseOfTheId) {
  om::TurnData t = omtest::MakeMapTurn(4);
  om::planetelement a = omtest::MakePlanet("Alpha", 10, 10, om::KindOwn);
  a.id = "#7";
  t.Planets.push_back(a);
  t.Planets.push_back(omtest::MakePlanet("#7", 20, 20, om::KindOwn));   // a name that is another's id
  t.Planets.push_back(omtest::MakePlanet("Alpha", 30, 30, om::KindOwn));  // a second Alpha
  om::planetelement b = omtest::MakePlanet("Beta", 40, 40, om::KindOwn);
  b.id = "#9";
  t.Planets.push_back(b);
  om::routeelement r;
  r.planet = "Alpha";
  r.capRoute = "#7";
  r.matRoute = "#9";
  r.colRoute = "Nowhere";
  t.Routes.push_back(r);
  const om::MapIndex index(t, om::MapLayers{});
  // Of the two planets named Alpha, the first in the list wins.
  EXPECT_EQ(index.RoutePlanet(0, 0), 0u);
  EXPECT_EQ(index.RoutePlanet(0, 1), 1u);  // by name before by id
  EXPECT_EQ(index.RoutePlanet(0, 2), 3u);  // by id
  EXPECT_EQ(index.RoutePlanet(0, 3), om::MapIndex::None);
  EXPECT_EQ(index.RoutePlanet(1, 0), om::MapIndex::None);  // no such route
}

}  // namespace
