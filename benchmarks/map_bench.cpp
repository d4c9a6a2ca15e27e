// Painting one 1920 x 1080 view of a big game's map with every layer on, at
// zoom 1, 5 and 35, the way the map widget paints an exposed area: into an
// image through the Qt canvas.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <filesystem>
#include <memory>

#include "../tests/mainwindow/MapDemoTurn.h"
#include "MapGeometry.h"
#include "MapMarkerSizes.h"
#include "MapPainter.h"
#include "QtCanvas.h"
#include "ReportReader.h"

namespace {

void NeedApplication() {
  static int argc = 1;
  static char name[] = "map_bench";
  static char* argv[] = {name, nullptr};
  static std::unique_ptr<QGuiApplication> app;
  if (!app) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    app = std::make_unique<QGuiApplication>(argc, argv);
  }
}

// One frame: the view in the middle of the map (or the whole map when it is
// smaller), painted as the widget paints an exposed area.
void PaintFrames(benchmark::State& state, om::TurnData& t) {
  om::MapPaintOptions o;
  for (bool& on : o.layers.on) on = true;
  // One of each pair of layers that exclude each other.
  o.layers[om::MapLayer::ShowInfo2] = false;
  o.layers[om::MapLayer::FleetDistance] = false;
  om::CorrectBecauseOfPlanetSizeButton(t, o.layers);
  om::SetPlanetBattleSize(t, o.layers);
  const int mapW = om::MapExtentWidth(t, t.Zoom), mapH = om::MapExtentHeight(t, t.Zoom);
  const int viewW = 1920, viewH = 1080;
  const om::MapRect view{std::max(0, (mapW - viewW) / 2), std::max(0, (mapH - viewH) / 2), viewW, viewH};
  // As the widget does: the exposed part of the map, widened by the margin.
  const QRect exposed = QRect(view.left, view.top, view.width, view.height) & QRect(0, 0, mapW, mapH);
  const int m = om::MapPaintMargin(t, o.layers);
  const QRect area = exposed.adjusted(-m, -m, m, m);
  QImage image(area.size(), QImage::Format_RGB32);
  for (auto _ : state) {
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.translate(-area.topLeft());
    om::QtCanvas canvas(painter, &image, area.topLeft());
    om::PaintMap(canvas, t, o, view, {area.x(), area.y(), area.width(), area.height()});
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
  state.counters["map_px"] = static_cast<double>(mapW);
  state.counters["planets"] = static_cast<double>(t.Planets.size());
}

// A generated game: 30 races, 1000 planets with every kind of map object.
void PaintView(benchmark::State& state) {
  NeedApplication();
  om::TurnData t = omtest::MakeBigTurn(30, 1000, 300);
  t.Zoom = static_cast<int32_t>(state.range(0));
  PaintFrames(state, t);
}

// The newest turn of the big sample game, when the samples are there.
void PaintSampleView(benchmark::State& state) {
  NeedApplication();
  const std::filesystem::path folder = std::filesystem::path(ORRIMAP_SAMPLES_DIR) / "galaxyng/big/Llort";
  om::TurnData t;
  t.TurnDirectory = folder.string() + "/";
  t.ReportName = "Llort";
  t.ReportExt = ".txt";
  t.CurrentTurn = 14;
  if (std::filesystem::is_directory(folder)) om::ReadTurnReport(t, 1, false);
  if (t.Planets.empty() || t.GalaxyWidth <= 0) {
    state.SkipWithError("no sample game");
    return;
  }
  t.Zoom = static_cast<int32_t>(state.range(0));
  PaintFrames(state, t);
}

BENCHMARK(PaintView)->Arg(1)->Arg(5)->Arg(35)->Unit(benchmark::kMillisecond);
BENCHMARK(PaintSampleView)->Arg(1)->Arg(5)->Arg(35)->Unit(benchmark::kMillisecond);

}  // namespace
