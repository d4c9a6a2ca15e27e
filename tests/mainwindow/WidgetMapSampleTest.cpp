// The newest turn of a real game on the map: every planet where the report
// puts it, the owner colours, the groups, and two clicked planets joined by
// the distance line. Keeps screenshots in the build folder (screenshots/).
#include <gtest/gtest.h>

#include <QDir>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "MapColours.h"
#include "MapMarkerSizes.h"
#include "ReportReader.h"
#include "TestPaths.h"
#include "WidgetMap.h"

namespace {

using namespace om::MapColour;

void Keep(QWidget& w, const char* name) {
  const QString dir = QStringLiteral(ORRIMAP_BINARY_DIR "/screenshots");
  QDir().mkpath(dir);
  w.grab().save(dir + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
}

om::Colour At(const QImage& i, int x, int y) { return i.pixel(x, y) & 0xFFFFFF; }

bool ReadNewestTurn(om::TurnData& t, const std::string& folder, const std::string& race, int turn) {
  t.TurnDirectory = folder;
  t.ReportName = race;
  t.ReportExt = ".txt";
  t.CurrentTurn = turn - 1;
  om::ReadTurnReport(t, 1, false);
  return !t.Planets.empty() && !t.Races.empty() && t.GalaxyWidth > 0;
}

TEST(WidgetMapSample, TheNewestTurnOfASmallGame) {
  if (!omtest::HaveSamples()) GTEST_SKIP() << "no sample games";
  om::TurnData t;
  const std::string folder = (omtest::SamplesDir() / "galaxyng/small/Vorlons").string() + "/";
  ASSERT_TRUE(ReadNewestTurn(t, folder, "Vorlons", 12));
  QScrollArea box;
  box.resize(1000, 700);
  auto* map = new om::WidgetMap;
  map->placeInto(&box);
  map->setTurn(&t);
  // First the planets alone: arrows, routes and ship marks painted over the
  // markers would hide their colours.
  om::MapLayers layers;
  for (om::MapLayer l : {om::MapLayer::ShowIncoming, om::MapLayer::ShowShips, om::MapLayer::CAP, om::MapLayer::MAT,
                         om::MapLayer::COL, om::MapLayer::EMP})
    layers[l] = false;
  map->setLayers(layers);
  om::CorrectBecauseOfPlanetSizeButton(t, layers);
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  om::SetZoom(t, map->fitZoom());
  map->placeMap(false, -1, -1);
  QCoreApplication::processEvents();

  // Every planet in the view has its marker in its kind's colour.
  const QImage whole = map->renderArea(map->rect());
  const om::MapRect view = map->visibleMapRect();
  int own = 0, uninhabited = 0, others = 0;
  for (const om::planetelement& p : t.Planets) {
    const int px = om::MapX(t, p.x), py = om::MapY(t, p.y);
    if (px + 6 <= view.left || py + 6 <= view.top || px >= view.right() || py >= view.bottom()) continue;
    const om::Colour c = At(whole, px + 2, py + 2);
    if (p.kind == om::KindOwn) {
      ++own;
      EXPECT_EQ(c, Lime) << p.name;
    } else if (p.kind == om::KindUninhabited) {
      ++uninhabited;
      EXPECT_TRUE(c == Gray || c == White) << p.name;  // white where bombed
    } else {
      ++others;
      EXPECT_NE(c, Black) << p.name;
    }
  }
  EXPECT_GT(own, 0);
  EXPECT_GT(uninhabited, 0);
  EXPECT_GT(others, 0);
  layers = om::MapLayers();
  layers[om::MapLayer::Names] = true;
  map->setLayers(layers);
  QCoreApplication::processEvents();
  Keep(box, "sample-vorlons12");

  // Two of our planets clicked: the distance line joins them.
  std::vector<const om::planetelement*> ours;
  for (const om::planetelement& p : t.Planets)
    if (p.kind == om::KindOwn) ours.push_back(&p);
  ASSERT_GE(ours.size(), 2u);
  const om::planetelement a = *ours[0], b = *ours.back();
  QTest::mouseClick(map, Qt::LeftButton, {}, QPoint(om::MapX(t, a.x) + 2, om::MapY(t, a.y) + 2));
  QTest::mouseClick(map, Qt::LeftButton, {}, QPoint(om::MapX(t, b.x) + 2, om::MapY(t, b.y) + 2));
  EXPECT_EQ(t.FirstMapPoint.name, a.name);
  EXPECT_EQ(t.SecondMapPoint.name, b.name);
  box.horizontalScrollBar()->setValue(0);
  QCoreApplication::processEvents();
  Keep(box, "sample-vorlons12-marked");

  // Zoomed in three steps the view keeps its centre.
  const auto centre = [&] {
    return QPointF((box.horizontalScrollBar()->value() + box.viewport()->width() / 2 - 25) / double(t.Zoom),
                   (box.verticalScrollBar()->value() + box.viewport()->height() / 2) / double(t.Zoom));
  };
  for (int i = 0; i < 3; ++i) map->zoomIn();
  const QPointF before = centre();
  for (int i = 0; i < 3; ++i) map->zoomIn();
  EXPECT_NEAR(centre().x(), before.x(), 1.0);
  EXPECT_NEAR(centre().y(), before.y(), 1.0);
  QCoreApplication::processEvents();
  Keep(box, "sample-vorlons12-zoomed");
}

}  // namespace
