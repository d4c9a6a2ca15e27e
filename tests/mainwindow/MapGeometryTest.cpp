// Galaxy position to map pixel, map extent, zoom controls and the scroll
// arithmetic of the zoom steps.
#include <gtest/gtest.h>

#include "MapGeometry.h"
#include "MapTestTurn.h"

namespace {

using om::TurnData;

// The table bears out px = zoom * (x + W) + 25 and py = zoom * (y + H). W and H are 0 outside
// Blind, and in Blind they are the integer halves of width and height, with py = zoom * (H - y)
// when Cartesian. For example, Blind at zoom 2 with x = -10 gives 2 * (-10 + 50) + 25 = 105.
// Halves round to even: 2.5 becomes 2 and 3.5 becomes 4.
TEST(MapGeometry, GalaxyPositionsBecomePixels) {
  struct Case {
    const char* what;
    int32_t gameType;
    bool cartesian;
    int32_t width, height, zoom;
    double x, y;
    int32_t px, py;
  } cases[] = {
      {"origin at the top left", om::GameTypeNG, false, 100, 100, 1, 0, 0, 25, 0},
      {"scaled", om::GameTypeStandard, false, 100, 100, 3, 10, 20, 55, 60},
      {"half to even, down", om::GameTypeNG, false, 100, 100, 2, 1.25, 1.25, 27, 2},
      {"half to even, up", om::GameTypeNG, false, 100, 100, 2, 1.75, 1.75, 29, 4},
      {"Blind: origin in the middle", om::GameTypeBlind, false, 100, 80, 1, 0, 0, 75, 40},
      {"Blind: odd width is cut before shifting", om::GameTypeBlind, false, 201, 201, 1, 0, 0, 125, 100},
      {"Blind: y grows downwards", om::GameTypeBlind, false, 100, 100, 2, -10, 10, 105, 120},
      {"Blind Cartesian: y grows upwards", om::GameTypeBlind, true, 100, 100, 2, -10, 10, 105, 80},
      {"Blind Cartesian: top edge is row 0", om::GameTypeBlind, true, 100, 101, 3, 0, 50, 175, 0},
  };
  // A fresh TurnData per case, so only the fields set below differ from the defaults.
  for (const Case& c : cases) {
    TurnData t;
    t.GameType = c.gameType;
    t.GameOptions.cartesian = c.cartesian;
    t.GalaxyWidth = c.width;
    t.GalaxyHeight = c.height;
    t.Zoom = c.zoom;
    EXPECT_EQ(om::MapX(t, c.x), c.px) << c.what;
    EXPECT_EQ(om::MapY(t, c.y), c.py) << c.what;
  }
}

// At zoom 2, y = 10 gives 2 * 10 = 20, the unflipped value, because the Cartesian option counts
// only in Blind games.
TEST(MapGeometry, CartesianFlipsOnlyBlindGalaxy) {
  TurnData t = omtest::MakeMapTurn(2, om::GameTypeNG);
  t.GameOptions.cartesian = true;
  EXPECT_EQ(om::MapY(t, 10), 20);
}

// The margins are 55 pixels across and 20 down: 200 + 55 = 255, 150 + 20 = 170, 35 * 200 + 55 =
// 7055 and 35 * 150 + 20 = 5270.
TEST(MapGeometry, ExtentIsZoomTimesGalaxyPlusMargins) {
  TurnData t = omtest::MakeMapTurn(1);
  t.GalaxyWidth = 200;
  t.GalaxyHeight = 150;
  EXPECT_EQ(om::MapExtentWidth(t, 1), 255);
  EXPECT_EQ(om::MapExtentHeight(t, 1), 170);
  EXPECT_EQ(om::MapExtentWidth(t, 35), 7055);
  EXPECT_EQ(om::MapExtentHeight(t, 35), 5270);
}

// Zoom in is offered below 35 and zoom out above 1; an out-of-range 40 is still stored as given.
TEST(MapGeometry, ZoomControlsStopAtBothEnds) {
  struct Case {
    int32_t zoom;
    bool in, out;
  } cases[] = {{1, true, false}, {2, true, true}, {34, true, true}, {35, false, true}, {40, false, true}};
  for (const Case& c : cases) {
    TurnData t;
    const om::ZoomControls z = om::SetZoom(t, c.zoom);
    EXPECT_EQ(t.Zoom, c.zoom);
    EXPECT_EQ(z.zoomIn, c.in) << "zoom " << c.zoom;
    EXPECT_EQ(z.zoomOut, c.out) << "zoom " << c.zoom;
  }
}

// The expected values match the integer quotient of view by galaxy, floored at 1. So 599 / 200 =
// 2.995 gives 2, a zero or negative galaxy gives 1, and 1600 / 10 = 160 is not capped at 35.
TEST(MapGeometry, FitZoomIsTheLargestWholeZoomAtLeastOne) {
  EXPECT_EQ(om::FitZoom(600, 200), 3);
  EXPECT_EQ(om::FitZoom(599, 200), 2);
  EXPECT_EQ(om::FitZoom(600, 800), 1);
  EXPECT_EQ(om::FitZoom(600, 0), 1);
  EXPECT_EQ(om::FitZoom(600, -99999), 1);
  EXPECT_EQ(om::FitZoom(1600, 10), 160);
}

// The galaxy point at the middle of the view before a step is still there
// after it (within a pixel of rounding per zoom level).
TEST(MapGeometry, ZoomStepKeepsTheViewCentre) {
  const int32_t galaxy = 200, view = 800;
  for (int32_t z = 4; z < 35; ++z) {
    // The sizes follow the extent-width formula. From zoom 4 on, 4 * 200 + 55 = 855 already
    // exceeds the 800 view, so no step may be centred.
    const int32_t oldSize = z * galaxy + 55, newSize = (z + 1) * galaxy + 55;
    // The positions cover the left edge, two interior points and the rightmost scroll position,
    // oldSize - view.
    for (int32_t pos : {0, 100, 777, oldSize - view}) {
      const double centre = (pos + view / 2) / static_cast<double>(oldSize);
      const om::AxisPlacement a = om::ZoomStepAxis(oldSize, newSize, view, pos);
      ASSERT_FALSE(a.centred);
      const double after = (a.position + view / 2) / static_cast<double>(newSize);
      EXPECT_NEAR(after, centre, 1.0 / newSize) << "zoom " << z << " position " << pos;
    }
  }
}

TEST(MapGeometry, ZoomStepCentresAMapThatFitsAndStartsFromTheEdgeWhenItFirstOutgrowsTheView) {
  // 600 wide map in an 800 view: still fits after growing to 700.
  om::AxisPlacement fits = om::ZoomStepAxis(600, 700, 800, 0);
  EXPECT_TRUE(fits.centred);
  // Growing from 700 to 1000 in an 800 view: c = 400, 400 / 800 * 1000 - 400 = 100.
  om::AxisPlacement grows = om::ZoomStepAxis(700, 1000, 800, 0);
  EXPECT_FALSE(grows.centred);
  EXPECT_EQ(grows.position, 100);
  // Zooming out: c = 400 + 600 = 1000; 600 + (1000 / 2000 * 1500 - 1000) = 350.
  om::AxisPlacement out = om::ZoomStepAxis(2000, 1500, 800, 600);
  EXPECT_EQ(out.position, 350);
  // Truncated toward zero: c = 400 + 1, 401 / 1000 * 1001 - 401 = 0.401.
  EXPECT_EQ(om::ZoomStepAxis(1000, 1001, 800, 1).position, 1);
}

// A map wider than the view keeps the saved position, or else centres the scroll at (2000 - 800) /
// 2 = 600. A map no wider than the view, 800 in 800 included, is centred and the saved value is
// ignored.
TEST(MapGeometry, StartPlacementUsesTheSavedPositionOnlyWhereTheMapIsLarger) {
  struct Case {
    int32_t map, view;
    bool useSaved;
    int32_t saved;
    bool centred;
    int32_t position;
  } cases[] = {
      {2000, 800, true, 333, false, 333},
      {2000, 800, false, 333, false, 600},
      {700, 800, true, 333, true, 0},
      {800, 800, false, -1, true, 0},
  };
  for (const Case& c : cases) {
    const om::AxisPlacement a = om::StartAxis(c.map, c.view, c.useSaved, c.saved);
    EXPECT_EQ(a.centred, c.centred) << c.map << " in " << c.view;
    if (!c.centred) {
      EXPECT_EQ(a.position, c.position) << c.map << " in " << c.view;
    }
  }
}

TEST(MapGeometry, CentreScrollTargetPutsThePixelMidView) {
  // The target is the pixel minus half the view with integer halving, 1000 - 801 / 2 = 600. It is
  // not clamped, so a pixel near the left edge gives -300.
  EXPECT_EQ(om::CentreScrollTarget(1000, 801), 600);
  EXPECT_EQ(om::CentreScrollTarget(100, 800), -300);
}

// NoPosition at zoom 35 must follow the usual formula, and positions of plus or minus 1e300 must
// land within plus or minus 2,000,000,000 rather than wrap around.
TEST(MapGeometry, HugeValuesDoNotOverflowPixels) {
  TurnData t = omtest::MakeMapTurn(35);
  EXPECT_EQ(om::MapX(t, om::NoPosition), om::RoundPixel(35 * om::NoPosition) + 25);
  EXPECT_LT(om::MapX(t, 1e300), 2000000000);
  EXPECT_GT(om::MapY(t, -1e300), -2000000000);
}

}  // namespace
