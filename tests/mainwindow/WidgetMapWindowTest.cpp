// A small window around the map, as the main window will hold it: the layer
// switches on a button bar and in a "Display" menu, the zoom buttons, the
// map in its scroll box and the mouse read-out. The tests drive it like a
// player and keep screenshots in the build folder (screenshots/).
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

#include "MapColours.h"
#include "MapDemoTurn.h"
#include "MapTestTurn.h"
#include "QtLayerActions.h"
#include "WidgetMap.h"

namespace {

// A main window wired like the real one. One set of layer actions feeds both the button bar and
// the Display menu, the zoom actions call the map's slots, and the map's signals drive the zoom
// buttons' enabled state and the status-bar read-out.
class MapWindow : public QMainWindow {
 public:
  explicit MapWindow(om::TurnData* turn) {
    setWindowTitle(QStringLiteral("Orrimap"));
    layers = new om::LayerActions(this);
    auto* bar = addToolBar(QStringLiteral("Buttons"));
    QMenu* zoomMenu = menuBar()->addMenu(QStringLiteral("Zoom"));
    zoomOut = zoomMenu->addAction(QStringLiteral("Zoom out"));
    zoomIn = zoomMenu->addAction(QStringLiteral("Zoom in"));
    zoomAtMouse = zoomMenu->addAction(QStringLiteral("Zoom in on mouse position"));
    zoomAtMouse->setCheckable(true);
    bar->addAction(zoomOut);
    bar->addAction(zoomIn);
    bar->addAction(zoomAtMouse);
    display = menuBar()->addMenu(QStringLiteral("Display"));
    // The same QAction is placed on the bar and in the menu, so its checked state stays in step
    // wherever it is toggled.
    for (QAction* a : layers->all()) {
      bar->addAction(a);
      display->addAction(a);
    }
    box = new QScrollArea;
    map = new om::WidgetMap;
    map->placeInto(box);
    map->setLayers(layers->layers());
    map->setTurn(turn);
    setCentralWidget(box);
    readout = new QLabel(QStringLiteral("X:  Y:  DTO:"));
    // Plain text, so whatever the map puts into the read-out is shown literally.
    readout->setTextFormat(Qt::PlainText);
    statusBar()->addWidget(readout);
    connect(layers, &om::LayerActions::layerToggled, map, &om::WidgetMap::layerToggled);
    connect(zoomIn, &QAction::triggered, map, &om::WidgetMap::zoomIn);
    connect(zoomOut, &QAction::triggered, map, &om::WidgetMap::zoomOut);
    connect(zoomAtMouse, &QAction::toggled, map, &om::WidgetMap::setZoomAtMouse);
    // Zoom-at-mouse is enabled together with zoom-in, since a click in that mode zooms in.
    connect(map, &om::WidgetMap::zoomChanged, this, [this](int, bool in, bool out) {
      zoomIn->setEnabled(in);
      zoomAtMouse->setEnabled(in);
      zoomOut->setEnabled(out);
    });
    connect(map, &om::WidgetMap::readoutChanged, this, [this](const QString& x, const QString& y, const QString& d) {
      readout->setText(x + QStringLiteral("  ") + y + QStringLiteral("  ") + d);
    });
  }
  om::LayerActions* layers;
  QAction *zoomIn, *zoomOut, *zoomAtMouse;
  QMenu* display;
  QScrollArea* box;
  om::WidgetMap* map;
  QLabel* readout;
};

// Saves a grab of the widget as screenshots/<name>.png under the build folder. mkpath also
// succeeds when the folder exists, and a failed save is ignored.
void Keep(QWidget& w, const char* name) {
  const QString dir = QStringLiteral(ORRIMAP_BINARY_DIR "/screenshots");
  QDir().mkpath(dir);
  w.grab().save(dir + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
}

// Drops the alpha byte so pixels compare with MapColour values.
om::Colour At(const QImage& i, int x, int y) { return i.pixel(x, y) & 0xFFFFFF; }

TEST(WidgetMapWindow, APlayerMarksTwoPlanetsAndZooms) {
  om::TurnData t = omtest::MakeMapTurn(4);
  t.Planets.push_back(omtest::MakePlanet("Mars", 10, 10, om::KindOwn));
  t.Planets.push_back(omtest::MakePlanet("Venus", 50, 30, om::KindForRaceIndex(0)));
  t.Planets.push_back(omtest::MakePlanet("Ceres", 80, 70, om::KindUninhabited));
  MapWindow w(&t);
  w.resize(900, 600);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  // The map is placed only after the window is exposed, so the scroll box has its real size.
  w.map->placeMap(false, -1, -1);
  // Triggering the checkable action toggles it, and LayerActions forwards the change to the map
  // through the connection made in MapWindow.
  w.layers->action(om::MapLayer::Names)->trigger();  // from the Display menu
  EXPECT_TRUE(w.map->layers()[om::MapLayer::Names]);

  QTest::mouseClick(w.map, Qt::LeftButton, {}, QPoint(66, 41));
  // Venus at galaxy (50, 30) is pixel (4 * 50 + 25, 4 * 30) = (225, 120). The click lands two
  // pixels below it.
  QTest::mouseClick(w.map, Qt::LeftButton, {}, QPoint(226, 122));
  EXPECT_EQ(t.SecondMapPoint.name, "Venus");
  QImage shot = w.map->grab().toImage();
  // On the line from (67, 42) to (227, 122).
  EXPECT_TRUE(At(shot, 99, 58) == om::MapColour::White || At(shot, 99, 59) == om::MapColour::White);
  Keep(w, "map-two-marks");

  const int before = w.map->width();
  w.zoomIn->trigger();
  w.zoomIn->trigger();
  EXPECT_EQ(t.Zoom, 6);
  // Two steps from zoom 4 to 6 widen the 100-unit galaxy by 2 * 100 pixels.
  EXPECT_EQ(w.map->width(), before + 200);
  Keep(w, "map-zoomed");
}

TEST(WidgetMapWindow, ABigGameWithEveryLayer) {
  om::TurnData t = omtest::MakeBigTurn(30, 1000, 250);
  MapWindow w(&t);
  w.resize(1400, 950);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  om::MapLayers all;
  // Every layer is switched on, then the three left out of this picture are switched off again.
  for (bool& on : all.on) on = true;
  all[om::MapLayer::ShowInfo2] = false;
  all[om::MapLayer::GroupDistance] = all[om::MapLayer::FleetDistance] = false;
  // The actions and the map each receive the set, so buttons and picture agree.
  w.layers->setLayers(all);
  w.map->setLayers(all);
  t.Zoom = 3;
  w.map->placeMap(false, -1, -1);
  QCoreApplication::processEvents();
  Keep(w, "map-big-zoom3");
  t.Zoom = 12;
  w.map->placeMap(false, -1, -1);
  QCoreApplication::processEvents();
  Keep(w, "map-big-zoom12");
  // At zoom 12 the big galaxy is wider than the 1400-pixel window, so it scrolls.
  EXPECT_GT(w.box->horizontalScrollBar()->maximum(), 0);
}

}  // namespace
