// The map widget in its scroll box: size, zoom steps keeping the view's
// centre, scrolling, clicks and the signals the main window listens to, and
// painting by parts.
#include <gtest/gtest.h>

#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <functional>

#include "MapAreaPaint.h"
#include "MapColours.h"
#include "MapTestTurn.h"
#include "WidgetMap.h"

namespace {

using namespace om::MapColour;
using omtest::MakePlanet;


// Three planets on the fixture turn at zoom 4, with the map inside a 300 by 200 scroll box. Galaxy
// x maps to 25 + 4x pixels and y to 4y, so Mars at (10, 10) lands on (65, 40).
struct WidgetMapTest : ::testing::Test {
  QScrollArea box;
  om::WidgetMap* map = new om::WidgetMap;
  om::TurnData t = omtest::MakeMapTurn(4);

  WidgetMapTest() {
    // QSignalSpy can only record the arguments of signals whose argument types are registered with
    // the meta-type system, hence the std::string registration.
    qRegisterMetaType<std::string>();
    t.Planets.push_back(MakePlanet("Mars", 10, 10, om::KindOwn));     // pixel (65, 40)
    t.Planets.push_back(MakePlanet("Venus", 50, 10, om::KindOther));  // (225, 40)
    t.Planets.push_back(MakePlanet("Ceres", 90, 90, om::KindUninhabited));
    box.resize(300, 200);
    // The map goes into the box and receives the turn before its size is computed. updateMapSize
    // reads the zoom and galaxy size from that turn.
    map->placeInto(&box);
    map->setTurn(&t);
    map->updateMapSize();
    box.show();
    // EXPECT rather than ASSERT, because gtest's fatal assertions cannot be used in a constructor.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&box));
  }
  int hp() const { return box.horizontalScrollBar()->value(); }
  int vp() const { return box.verticalScrollBar()->value(); }
  QSize view() const { return box.viewport()->size(); }
  // Galaxy point at the middle of the view.
  QPointF centre() const {
    // Turns the viewport's middle back into galaxy units by dropping the 25-pixel left margin and
    // dividing by the zoom. For example, scroll 80 with a 280-wide view gives (80 + 140 - 25) / 4
    // = 48.75.
    return QPointF((hp() + view().width() / 2 - 25) / double(t.Zoom), (vp() + view().height() / 2) / double(t.Zoom));
  }
  // Coordinates are in map widget pixels, not viewport pixels, so they do not depend on the scroll
  // position.
  void click(int x, int y) { QTest::mouseClick(map, Qt::LeftButton, {}, QPoint(x, y)); }
  // Renders just the 1 by 1 area and masks off alpha, so the result compares directly with the
  // MapColour constants.
  om::Colour pixel(int x, int y) const { return map->renderArea(QRect(x, y, 1, 1)).pixel(0, 0) & 0xFFFFFF; }
};

// At zoom 4 the fixture's 100-unit galaxy gives 4 * 100 + 55 = 455 by 4 * 100 + 20 = 420. Whether
// the zoom or the width is unusable, only the 55 by 20 margins are left.
TEST_F(WidgetMapTest, MapIsTheGalaxyAtTheZoomPlusMargins) {
  EXPECT_EQ(map->size(), QSize(455, 420));
  t.Zoom = -1;  // no zoom, no galaxy: a minimal map, never a negative size
  map->updateMapSize();
  EXPECT_EQ(map->size(), QSize(55, 20));
  t.Zoom = 4;
  // A hugely negative width clamps to the same margin-only size, just as a bad zoom does.
  t.GalaxyWidth = -99999;
  map->updateMapSize();
  EXPECT_EQ(map->size(), QSize(55, 20));
}

// Six single steps take the zoom from 4 to 10. Each step resizes the map to 100 * zoom plus the
// margins and emits zoomChanged once. The galaxy point under the view's middle may drift by at
// most one unit.
TEST_F(WidgetMapTest, ZoomStepsKeepTheViewCentre) {
  box.horizontalScrollBar()->setValue(80);
  box.verticalScrollBar()->setValue(100);
  QSignalSpy zoomed(map, &om::WidgetMap::zoomChanged);
  for (int step = 0; step < 6; ++step) {
    const QPointF before = centre();
    map->zoomIn();
    // The view starts scrolled to (80, 100), so keeping the centre needs real scroll-bar moves,
    // not just a clamp at zero.
    EXPECT_EQ(map->size(), QSize(100 * t.Zoom + 55, 100 * t.Zoom + 20));
    EXPECT_NEAR(centre().x(), before.x(), 1.0);
    EXPECT_NEAR(centre().y(), before.y(), 1.0);
  }
  EXPECT_EQ(t.Zoom, 10);
  EXPECT_EQ(zoomed.count(), 6);
  for (int step = 0; step < 3; ++step) {
    const QPointF before = centre();
    map->zoomOut();
    EXPECT_NEAR(centre().x(), before.x(), 1.0);
    EXPECT_NEAR(centre().y(), before.y(), 1.0);
  }
  EXPECT_EQ(t.Zoom, 7);
}

// Zoom 40 is above the upper stop, so zooming in is refused. Zooming out steps one down to 39
// rather than jumping to the top stop.
TEST_F(WidgetMapTest, ZoomStopsAtBothEndsAlsoFromAFittedZoomAbove) {
  t.Zoom = 40;  // a fitted zoom of a tiny galaxy
  map->updateMapSize();
  EXPECT_FALSE(map->canZoomIn());
  map->zoomIn();
  EXPECT_EQ(t.Zoom, 40);
  map->zoomOut();
  EXPECT_EQ(t.Zoom, 39);
  // canZoomOut reads the turn's zoom directly, so no updateMapSize is needed here.
  t.Zoom = 1;
  EXPECT_FALSE(map->canZoomOut());
  map->zoomOut();
  EXPECT_EQ(t.Zoom, 1);
  QSignalSpy zoomed(map, &om::WidgetMap::zoomChanged);
  map->zoomIn();
  ASSERT_EQ(zoomed.count(), 1);
  // The zoomChanged arguments are the new zoom, whether zooming in is still possible, and whether
  // zooming out is.
  EXPECT_EQ(zoomed[0][0].toInt(), 2);
  EXPECT_TRUE(zoomed[0][1].toBool());
  EXPECT_TRUE(zoomed[0][2].toBool());
}

// At zoom 1 the map is 100 + 55 = 155 pixels wide, narrower than a 400-wide box. It is centred
// horizontally, and scrollMapTo has nothing to scroll.
TEST_F(WidgetMapTest, AMapSmallerThanTheViewStandsCentredAndDoesNotScroll) {
  t.Zoom = 1;
  map->placeMap(false, -1, -1);
  box.resize(400, 300);
  // Lets the resize and the layout run before the map's position is read.
  QCoreApplication::processEvents();
  EXPECT_NEAR(map->pos().x(), (view().width() - 155) / 2, 1);
  map->scrollMapTo(90, 90);
  EXPECT_EQ(hp(), 0);
  EXPECT_EQ(vp(), 0);
}

TEST_F(WidgetMapTest, ScrollMapToPutsThePointInTheMiddle) {
  map->scrollMapTo(50, 60);
  // Galaxy (50, 60) is pixel (4 * 50 + 25, 4 * 60) = (225, 240). The scroll values put that pixel
  // half a view from the top-left corner.
  EXPECT_EQ(hp(), 225 - view().width() / 2);
  EXPECT_EQ(vp(), 240 - view().height() / 2);
  map->scrollMapTo(0, 0);  // clamped by the scroll bars
  EXPECT_EQ(hp(), 0);
  EXPECT_EQ(vp(), 0);
}

TEST_F(WidgetMapTest, SavedPositionsAndTheFittedZoom) {
  // The arguments are zoom, horizontal scroll and vertical scroll, restored exactly.
  map->zoomToSavedPosition(6, 123, 45);
  EXPECT_EQ(t.Zoom, 6);
  EXPECT_EQ(hp(), 123);
  EXPECT_EQ(vp(), 45);
  map->zoomToSavedPosition(-1, -1, -1);  // fit to the view's width, view in the map's middle
  // The fitted zoom is the viewport's largest width divided by the 100-unit galaxy width, never
  // below 1. The horizontal scroll then centres the map, or stays 0 when the map fits.
  EXPECT_EQ(t.Zoom, std::max(1, box.maximumViewportSize().width() / 100));
  EXPECT_EQ(hp(), std::max(0, (map->width() - view().width()) / 2));
  t.GalaxyWidth = 0;  // no galaxy: the zoom stays at least 1
  map->zoomToSavedPosition(-1, -1, -1);
  EXPECT_EQ(t.Zoom, 1);
}

// Clicks one pixel off Mars (65, 40) and Venus (225, 40) still hit them, marking the first and
// then the second point.
TEST_F(WidgetMapTest, ClickingTwoPlanetsDrawsTheDistanceLine) {
  QSignalSpy shown(map, &om::WidgetMap::planetDisplayRequested);
  QSignalSpy clicked(map, &om::WidgetMap::mapClicked);
  QSignalSpy marked(map, &om::WidgetMap::planetMarked);
  click(66, 41);
  click(226, 42);
  EXPECT_EQ(t.FirstMapPoint.name, "Mars");
  EXPECT_EQ(t.SecondMapPoint.name, "Venus");
  ASSERT_EQ(shown.count(), 2);
  EXPECT_EQ(shown[1][1].toInt(), 1);
  EXPECT_EQ(marked.count(), 2);
  ASSERT_EQ(clicked.count(), 2);
  // The x value is (226 - 25) / 4 = 50.25 and the y value is 42 / 4 = 10.5, formatted to two
  // decimals.
  EXPECT_EQ(clicked[1][0].toString(), QStringLiteral(" 50.25"));  // "X: 50.25" from its third character
  EXPECT_EQ(clicked[1][1].toString(), QStringLiteral(" 10.50"));
  const QImage shot = map->grab().toImage();
  // The distance line between the marks runs along row 42 at column 100, with black space directly
  // beneath it.
  EXPECT_EQ(shot.pixel(100, 42) & 0xFFFFFF, White);
  EXPECT_EQ(shot.pixel(100, 43) & 0xFFFFFF, Black);

  // A click on empty space clears both marks. The next render no longer shows the line.
  click(300, 300);  // black space
  EXPECT_FALSE(t.FirstMapPoint.IsSet());
  EXPECT_FALSE(t.SecondMapPoint.IsSet());
  EXPECT_EQ(pixel(100, 42), Black);
}

TEST_F(WidgetMapTest, ClickingACircleKeepsTheNewerMarkOnly) {
  click(66, 41);
  click(226, 42);
  // Radius 10 round Venus: left edge at column 227 - 40 = 187, row 42.
  ASSERT_EQ(pixel(187, 42), White);
  // Clicking the white circle round Venus hits Venus again, and the older Mars mark is dropped.
  click(187, 42);
  EXPECT_EQ(t.FirstMapPoint.name, "Venus");
  EXPECT_EQ(t.SecondMapPoint.name, "Venus");
}

// With zoom-at-mouse on, a click zooms in one step and scrolls the clicked galaxy point to the
// middle instead of selecting. Only at the top zoom, 35, does a click select.
TEST_F(WidgetMapTest, ZoomAtTheMouseBringsTheClickedPointToTheMiddle) {
  map->setZoomAtMouse(true);
  // The galaxy point under pixel (226, 42) at zoom 4, computed before the zoom changes.
  const QPointF galaxy((226 - 25) / 4.0, 42 / 4.0);
  click(226, 42);
  EXPECT_EQ(t.Zoom, 5);
  EXPECT_FALSE(t.FirstMapPoint.IsSet());  // nothing is selected
  EXPECT_NEAR(centre().x(), galaxy.x(), 1.0);
  click(map->width() / 2, map->height() / 2);
  EXPECT_EQ(t.Zoom, 6);

  t.Zoom = 35;  // at the top the click selects
  map->updateMapSize();
  // Mars at galaxy (10, 10) is pixel (35 * 10 + 25, 35 * 10) at zoom 35. One pixel is added in
  // each direction.
  click(35 * 10 + 25 + 1, 35 * 10 + 1);
  EXPECT_EQ(t.Zoom, 35);
  EXPECT_EQ(t.FirstMapPoint.name, "Mars");
}

TEST_F(WidgetMapTest, MouseMovesGiveTheReadout) {
  QSignalSpy readout(map, &om::WidgetMap::readoutChanged);
  QTest::mouseMove(map, QPoint(75, 82));
  // Besides QTest::mouseMove, a QMouseEvent is sent straight to the map so that a move event is
  // surely delivered.
  QMouseEvent move(QEvent::MouseMove, QPointF(75, 82), QPointF(75, 82), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(map, &move);
  ASSERT_GE(readout.count(), 1);
  // (75 - 25) / 4 = 12.5 and 82 / 4 = 20.5.
  EXPECT_EQ(readout.last()[0].toString(), QStringLiteral("X: 12.50"));
  EXPECT_EQ(readout.last()[1].toString(), QStringLiteral("Y: 20.50"));
  EXPECT_EQ(readout.last()[2].toString(), QString());
  map->selectPlanetByName("Mars");
  QCoreApplication::sendEvent(map, &move);
  // The third read-out field stays empty until a planet is selected. It then carries a distance
  // prefixed "DTO: ".
  EXPECT_TRUE(readout.last()[2].toString().startsWith(QStringLiteral("DTO: ")));
}

TEST_F(WidgetMapTest, LayerSwitchesRecomputeWhatDependsOnThem) {
  // Size 950 draws 11 pixels wide, so with planet sizes on the mark's half width becomes 11 / 2 =
  // 5. Switching them off brings back the 2 set below.
  t.Planets[0].size = 950;  // 11 pixels wide with planet sizes
  t.Planets[0].hasBattle = true;
  t.FirstMapPoint = {10, 10, 2, 2, "Mars"};
  map->layerToggled(om::MapLayer::PlanetSize, true);
  EXPECT_EQ(t.FirstMapPoint.halfWidth, 5);
  EXPECT_TRUE(map->layers()[om::MapLayer::PlanetSize]);
  t.Planets[0].battleSize = 7;
  map->layerToggled(om::MapLayer::BattleSize, true);
  // Switching the battle layer on recomputes every planet's battleSize, overwriting the 7 set
  // above.
  EXPECT_EQ(t.Planets[0].battleSize, 1);  // one battle planet without losses
  map->layerToggled(om::MapLayer::PlanetSize, false);
  EXPECT_EQ(t.FirstMapPoint.halfWidth, 2);
}

// Painting in parts gives the same picture as painting all at once, also
// where overlapping planets frame each other across the parts' edges.
TEST_F(WidgetMapTest, PaintingByPartsMatchesTheWholeMap) {
  // Forty pairs of planets on an 8-column grid spaced 11.3 by 17.9 units, with sizes 300 to 1860.
  // Every second planet of a pair sits half a unit to the right of the first.
  for (int i = 0; i < 40; ++i) {
    om::planetelement p = MakePlanet("P" + std::to_string(i), 5 + (i % 8) * 11.3, 5 + (i / 8) * 17.9,
                                     i % 3 == 0 ? om::KindUninhabited : om::KindOther, 300 + i * 40);
    p.hasBattle = i % 5 == 0;
    p.battleSize = 1 + i % 4;
    p.hasOwnGroups = i % 2 == 0;
    t.Planets.push_back(p);
    p.name += "b";
    p.x += 0.5;  // overlapping the one before
    t.Planets.push_back(p);
  }
  om::MapLayers layers;
  layers[om::MapLayer::BattleSize] = true;
  layers[om::MapLayer::Names] = true;
  map->setLayers(layers);
  t.Zoom = 5;
  map->updateMapSize();
  // A larger box makes the visible rectangle, which painting also takes, differ from the
  // fixture's.
  box.resize(900, 700);
  QCoreApplication::processEvents();
  const QRect all = map->rect();
  const QImage whole = map->renderArea(all);
  QImage parts(all.size(), QImage::Format_RGB32);
  // Parts of 53 by 37 do not divide the map evenly. The last row and column of parts stick out
  // past the edge, and the inner loops stop copying at the map's border.
  for (int y = 0; y < all.height(); y += 37)
    for (int x = 0; x < all.width(); x += 53) {
      const QRect part(x, y, 53, 37);
      const QImage piece = map->renderArea(part);
      for (int py = 0; py < part.height() && y + py < all.height(); ++py)
        for (int px = 0; px < part.width() && x + px < all.width(); ++px)
          parts.setPixel(x + px, y + py, piece.pixel(px, py));
    }
  EXPECT_EQ(parts, whole);
  // Painting the widget itself must also give the same pixels as renderArea over the whole map.
  EXPECT_EQ(map->grab().toImage().convertToFormat(QImage::Format_RGB32), whole);
}

// The map keeps an index of where the planets are. A new turn, another zoom
// or a list of another length is noticed by itself, a change in place once
// the map is refreshed: the picture is then the one painted from scratch.
TEST_F(WidgetMapTest, TheMapFollowsTheTurnItShows) {
  // A fresh MapIndex built from the current turn and layers, painted with the map's own options
  // and visible rectangle, gives the reference picture.
  auto fromScratch = [&](const QRect& area) {
    return omtest::PaintMapArea(t, om::MapIndex(t, map->layers()), map->paintOptions(), map->visibleMapRect(), area);
  };
  struct Change {
    const char* what;
    std::function<void()> apply;
    // True only for a change that keeps the planet count and the turn, which the map cannot notice
    // by itself and must be refreshed for.
    bool refresh;
  } changes[] = {
      {"a planet more", [&] { t.Planets.push_back(MakePlanet("Pluto", 30, 20, om::KindOwn)); }, false},
      {"another zoom", [&] { om::SetZoom(t, 3); }, false},
      {"the next turn, as many planets", [&] { t.Planets[0].x = 90, ++t.CurrentTurn; }, false},
      {"a planet moved in place", [&] { t.Planets[1].y = 80; }, true},
      {"no planets", [&] { t.Planets.clear(); }, false},
  };
  for (const Change& c : changes) {
    // The currently visible part of the map, in map coordinates.
    const QRect seen = QRect(QPoint(hp(), vp()), view());
    const QImage before = map->renderArea(seen);
    c.apply();
    if (c.refresh) map->refresh();
    const QImage after = map->renderArea(seen);
    // Each change must alter the picture, so a match with the fresh paint is not just an unchanged
    // image.
    EXPECT_NE(after, before) << c.what;
    EXPECT_EQ(after, fromScratch(seen)) << c.what;
  }
}

}  // namespace
