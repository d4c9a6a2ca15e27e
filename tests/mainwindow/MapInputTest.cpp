// Map clicks and the marks they set, the look-ups other windows use, and the
// mouse read-out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MapInput.h"
#include "MapTestTurn.h"

namespace {

using omtest::MakePlanet;

// Records what a click asks of the main window, in order.
struct Recorder : om::MapInputHost {
  // Each call becomes one string with its coordinates truncated to whole numbers, so tests can
  // compare the whole sequence.
  std::vector<std::string> calls;
  void ShowPlanetDisplay(int Mode, int PlanetIndex, const std::string& Name, double X, double Y) override {
    calls.push_back("display " + std::to_string(Mode) + " " + std::to_string(PlanetIndex) + " " + Name + " " +
                    std::to_string(static_cast<int>(X)) + "," + std::to_string(static_cast<int>(Y)));
  }
  void PlanetClicked(int PlanetIndex) override { calls.push_back("clicked " + std::to_string(PlanetIndex)); }
  void PlanetMarked(int PlanetIndex) override { calls.push_back("marked " + std::to_string(PlanetIndex)); }
};

// Zoom 4: Mars at pixel (65, 40), Venus at (105, 40), Twin on Venus' spot.
struct MapInput : ::testing::Test {
  // Zoom 4 in NG maps (x, y) to (4x + 25, 4y), which puts Jupiter at (145, 120). The planet
  // indexes are Mars 0, Venus 1 and Jupiter 2.
  om::TurnData t = omtest::MakeMapTurn(4);
  om::MapLayers layers;
  Recorder host;
  MapInput() {
    t.Planets.push_back(MakePlanet("Mars", 10, 10, om::KindOwn, 1000));
    t.Planets.push_back(MakePlanet("Venus", 20, 10, om::KindOther, 350));
    t.Planets.push_back(MakePlanet("Jupiter", 30, 30, om::KindUninhabited));
    t.Planets.back().id = "#3";
    om::shipmarkelement s;
    s.x = 40;
    s.y = 40;
    s.kind = 1;
    t.ShipMarks.push_back(s);  // pixel (185, 160)
  }
  // black tells ClickMap that the pixel is empty space; by default the pixel is treated as a spot
  // with something drawn on it.
  void Click(int x, int y, bool black = false) { om::ClickMap(t, layers, x, y, black, &host); }
};

// Boxes start at the marker's top-left pixel and are half-open. The plain box spans x 65..69 and y
// 40..44; the sized box for Mars' size 1000 spans 65..75 and 40..50.
TEST_F(MapInput, MarkBoxesExcludeTheirRightAndBottomEdges) {
  const om::planetelement& mars = t.Planets[0];
  struct Case {
    int x, y;
    bool plain, sized;  // 5 x 5, or 11 x 11 with planet sizes
  } cases[] = {{65, 40, true, true},  {69, 44, true, true},   {70, 44, false, true},
               {69, 45, false, true}, {75, 50, false, true},  {76, 40, false, false},
               {64, 40, false, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(om::PlanetBoxContains(t, mars, false, c.x, c.y), c.plain) << c.x << "," << c.y;
    EXPECT_EQ(om::PlanetBoxContains(t, mars, true, c.x, c.y), c.sized) << c.x << "," << c.y;
  }
  // Ship marks are hit in 4 x 4 pixels although they are drawn 3 x 3.
  const om::shipmarkelement& s = t.ShipMarks[0];
  // The hit box spans x 185..188, so 189 misses, and 184 lies left of the mark's pixel.
  EXPECT_TRUE(om::ShipMarkBoxContains(t, s, 188, 163));
  EXPECT_FALSE(om::ShipMarkBoxContains(t, s, 189, 163));
  EXPECT_FALSE(om::ShipMarkBoxContains(t, s, 184, 160));
}

// A click fills the first mark while it is empty, then the second. A plain planet marker gets
// half-sizes of 2; a ship mark gets 0, the name "ship" and its galaxy position.
TEST_F(MapInput, ClickedObjectsBecomeTheOlderAndTheNewerMark) {
  Click(66, 41);
  EXPECT_EQ(t.FirstMapPoint.name, "Mars");
  EXPECT_FALSE(t.SecondMapPoint.IsSet());
  Click(105, 40);
  EXPECT_EQ(t.FirstMapPoint.name, "Mars");
  EXPECT_EQ(t.SecondMapPoint.name, "Venus");
  EXPECT_EQ(t.SecondMapPoint.x, 20);
  EXPECT_EQ(t.SecondMapPoint.halfWidth, 2);
  Click(146, 121);  // a third object: the former newer mark becomes the older one
  EXPECT_EQ(t.FirstMapPoint.name, "Venus");
  EXPECT_EQ(t.SecondMapPoint.name, "Jupiter");
  Click(186, 161);
  EXPECT_EQ(t.FirstMapPoint.name, "Jupiter");
  EXPECT_EQ(t.SecondMapPoint.name, "ship");
  EXPECT_EQ(t.SecondMapPoint.halfWidth, 0);
  EXPECT_EQ(t.SecondMapPoint.x, 40);
}

// (74, 49) lies outside the plain box 65..69 x 40..44, so only the 11-pixel marker is hit, and its
// half is 11 / 2 = 5.
TEST_F(MapInput, MarkHalfSizesFollowTheMarkerSize) {
  layers[om::MapLayer::PlanetSize] = true;
  Click(74, 49);  // inside Mars' 11 x 11 marker only
  EXPECT_EQ(t.FirstMapPoint.name, "Mars");
  EXPECT_EQ(t.FirstMapPoint.halfWidth, 5);
  EXPECT_EQ(t.FirstMapPoint.halfHeight, 5);
}

// Each planet click makes three host calls (display, clicked and marked), so the two planet clicks
// account for all six.
TEST_F(MapInput, BlackSpaceClearsBothMarks) {
  Click(66, 41);
  Click(105, 40);
  Click(300, 300, true);
  EXPECT_FALSE(t.FirstMapPoint.IsSet());
  EXPECT_FALSE(t.SecondMapPoint.IsSet());
  EXPECT_EQ(host.calls.size(), 6u);  // the black click asks nothing
}

TEST_F(MapInput, ANonBlackSpotWithoutObjectsCopiesTheNewerMark) {
  Click(66, 41);
  Click(300, 300);  // a route or a label: with one mark nothing changes
  EXPECT_EQ(t.FirstMapPoint.name, "Mars");
  EXPECT_FALSE(t.SecondMapPoint.IsSet());
  Click(105, 40);
  Click(300, 300);  // with two marks both become the former newer one
  EXPECT_EQ(t.FirstMapPoint.name, "Venus");
  EXPECT_EQ(t.SecondMapPoint.name, "Venus");
}

// Twin is index 3, on Venus' spot. Both are hit by one click, so Venus first fills the newer mark
// and Twin then pushes it into the older one.
TEST_F(MapInput, OverlappingPlanetsAreAllProcessedInListOrder) {
  t.Planets.push_back(MakePlanet("Twin", 20, 10, om::KindOther));
  Click(106, 41);
  EXPECT_EQ(t.FirstMapPoint.name, "Venus");
  EXPECT_EQ(t.SecondMapPoint.name, "Twin");
  const std::vector<std::string> expected = {"display 1 1 Venus 20,10", "clicked 1", "marked 1",
                                             "display 1 3 Twin 20,10",  "clicked 3", "marked 3"};
  EXPECT_EQ(host.calls, expected);
}

// A ship mark gives only a display call, in mode 2 with planet index -1; kind 1 reads "Enemy ship"
// and kind 0 reads "Your ship".
TEST_F(MapInput, ShipMarksShowInTheDisplayWithoutMarkingAPlanet) {
  Click(186, 161);
  t.ShipMarks[0].kind = 0;
  Click(186, 161);
  const std::vector<std::string> expected = {"display 2 -1 Enemy ship 40,40", "display 2 -1 Your ship 40,40"};
  EXPECT_EQ(host.calls, expected);
}

// Unlike a click, selecting clears the newer mark and sends display then marked, with no clicked
// call between them.
TEST_F(MapInput, SelectPlanetByNameOrIdMarksOnlyThatPlanet) {
  Click(66, 41);
  Click(105, 40);
  EXPECT_TRUE(om::SelectPlanetByName(t, "#3", &host));
  EXPECT_EQ(t.FirstMapPoint.name, "Jupiter");  // found by its id, marked by its name
  EXPECT_EQ(t.FirstMapPoint.x, 30);
  EXPECT_FALSE(t.SecondMapPoint.IsSet());
  EXPECT_EQ(host.calls.back(), "marked 2");
  EXPECT_EQ(host.calls[host.calls.size() - 2], "display 1 2 Jupiter 30,30");

  // An unknown name returns false and leaves the marks as they were.
  EXPECT_FALSE(om::SelectPlanetByName(t, "Pluto", &host));
  EXPECT_EQ(t.FirstMapPoint.name, "Jupiter");
  // Without a host the planet is still marked.
  EXPECT_TRUE(om::SelectPlanetByName(t, "Venus"));
  EXPECT_EQ(t.FirstMapPoint.name, "Venus");
}

// The positions must match exactly; when two planets share a spot, the earlier one in the list is
// named.
TEST_F(MapInput, PlanetNameAtNeedsTheExactPosition) {
  EXPECT_EQ(om::PlanetNameAt(t, 20, 10), "Venus");
  EXPECT_EQ(om::PlanetNameAt(t, 20.001, 10), "");
  t.Planets.push_back(MakePlanet("Twin", 20, 10, om::KindOther));
  EXPECT_EQ(om::PlanetNameAt(t, 20, 10), "Venus");
}

// The expected values follow ((px - 25) / zoom, py / zoom), shifted by half the galaxy in Blind,
// with y flipped in Blind Cartesian, then clamped. For example, (245 - 25) / 4 - 50 = 5 and 50 -
// 40 / 4 = 40. Values are padded to five characters, as " 0.00" shows.
TEST(MapReadout, ShowsTheGalaxyPositionClampedToTheGalaxy) {
  struct Case {
    const char* what;
    int32_t gameType;
    bool cartesian;
    int x, y;
    const char* gx;
    const char* gy;
  } cases[] = {
      {"inside", om::GameTypeNG, false, 75, 82, "X: 12.50", "Y: 20.50"},
      {"left margin", om::GameTypeNG, false, 3, 0, "X:  0.00", "Y:  0.00"},
      {"beyond the edge", om::GameTypeNG, false, 900, 900, "X: 100.00", "Y: 100.00"},
      {"Blind", om::GameTypeBlind, false, 25, 0, "X: -50.00", "Y: -50.00"},
      {"Blind Cartesian", om::GameTypeBlind, true, 245, 40, "X:  5.00", "Y: 40.00"},
  };
  for (const Case& c : cases) {
    om::TurnData t = omtest::MakeMapTurn(4, c.gameType);
    t.GameOptions.cartesian = c.cartesian;
    const om::MouseReadout r = om::ReadoutAt(t, c.x, c.y);
    EXPECT_TRUE(r.valid);
    EXPECT_EQ(r.x, c.gx) << c.what;
    EXPECT_EQ(r.y, c.gy) << c.what;
    EXPECT_EQ(r.dto, "") << c.what;
  }
}

// Unlike the X and Y read-out, the distance takes 2.5 pixels off each coordinate before dividing
// by the zoom.
TEST(MapReadout, DistanceToTheNewestMark) {
  om::TurnData t = omtest::MakeMapTurn(2);
  t.FirstMapPoint = {0, 0, 2, 2, "A"};
  // ((X - 25 - 2.5) / 2, (Y - 2.5) / 2) = (9.75, -0.25): 9.753 from A.
  EXPECT_EQ(om::ReadoutAt(t, 47, 2).dto, "DTO: 9.75");
  t.SecondMapPoint = {10, 20, 2, 2, "B"};
  // (9.75, 19.75) to B, the newer mark: 0.354.
  EXPECT_EQ(om::ReadoutAt(t, 47, 42).dto, "DTO: 0.35");
  // Not clamped to the galaxy: (300.25, -0.25) from (0, 0).
  t.FirstMapPoint.Clear();
  t.SecondMapPoint = {0, 0, 2, 2, "B"};
  EXPECT_EQ(om::ReadoutAt(t, 628, 2).dto, "DTO: 300.25");
}

// Zoom -1 and zoom 0 both leave the read-out invalid.
TEST(MapReadout, NothingWhileNoZoomIsSet) {
  om::TurnData t = omtest::MakeMapTurn(-1);
  EXPECT_FALSE(om::ReadoutAt(t, 10, 10).valid);
  t.Zoom = 0;
  EXPECT_FALSE(om::ReadoutAt(t, 10, 10).valid);
}

// Leaving the first two arguments as they are, a false third argument (the circle) gives LeftTop
// where the rectangle case gives RightBottom.
TEST(MapScanArea, ClicksFillTheCornersInTurn) {
  using om::ScanAreaCorner;
  EXPECT_EQ(om::ScanAreaCornerForClick(true, true, true), ScanAreaCorner::LeftTop);
  EXPECT_EQ(om::ScanAreaCornerForClick(false, true, true), ScanAreaCorner::RightBottom);
  EXPECT_EQ(om::ScanAreaCornerForClick(false, false, true), ScanAreaCorner::LeftTop);
  EXPECT_EQ(om::ScanAreaCornerForClick(false, true, false), ScanAreaCorner::LeftTop);  // circle
}

}  // namespace
