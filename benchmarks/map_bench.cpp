// Painting one 1920 x 1080 view of a big game's map with every layer on, at
// zoom 1, 5 and 35, the way the map widget paints an exposed area: into an
// image through the Qt canvas.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStaticText>
#include <filesystem>
#include <memory>
#include <variant>
#include <vector>

#include "../tests/mainwindow/MapDemoTurn.h"
#include "BenchTiming.h"
#include "GameGenerator.h"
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
  // Never destroyed: Qt's own statics are gone by the time ours would go.
  static QGuiApplication* app = nullptr;
  if (!app) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    app = new QGuiApplication(argc, argv);
  }
}

// One frame: the view in the middle of the map (or the whole map when it is
// smaller), painted as the widget paints an exposed area.
// Every layer on (one of each pair that exclude each other), marker sizes set.
om::MapPaintOptions EveryLayer(om::TurnData& t) {
  om::MapPaintOptions o;
  for (bool& on : o.layers.on) on = true;
  o.layers[om::MapLayer::ShowInfo2] = false;
  o.layers[om::MapLayer::FleetDistance] = false;
  om::CorrectBecauseOfPlanetSizeButton(t, o.layers);
  om::SetPlanetBattleSize(t, o.layers);
  return o;
}

constexpr int viewW = 1920, viewH = 1080;

// A 1920 x 1080 view in the middle of the map.
om::MapRect MiddleView(const om::TurnData& t) {
  const int mapW = om::MapExtentWidth(t, t.Zoom), mapH = om::MapExtentHeight(t, t.Zoom);
  return {std::max(0, (mapW - viewW) / 2), std::max(0, (mapH - viewH) / 2), viewW, viewH};
}

void PaintFrames(benchmark::State& state, om::TurnData& t) {
  const om::MapPaintOptions o = EveryLayer(t);
  const int mapW = om::MapExtentWidth(t, t.Zoom), mapH = om::MapExtentHeight(t, t.Zoom);
  const om::MapRect view = MiddleView(t);
  // As the widget does: the exposed part of the map, widened by the margin.
  const QRect exposed = QRect(view.left, view.top, view.width, view.height) & QRect(0, 0, mapW, mapH);
  // The widget keeps the index from one paint to the next.
  const om::MapIndex index(t, o.layers);
  const int m = index.Margin();
  const QRect area = exposed.adjusted(-m, -m, m, m);
  QImage image(area.size(), QImage::Format_RGB32);
  for (auto _ : state) {
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.translate(-area.topLeft());
    om::QtCanvas canvas(painter, &image, area.topLeft());
    om::PaintMap(canvas, t, index, o, view, {area.x(), area.y(), area.width(), area.height()});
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

// ---------------------------------------------------------------------------
// The painter against a bare QPainter loop drawing the same primitives: one
// frame is painted through a canvas that records every call it passes on, and
// the reference replays the record straight onto a QPainter. Both are timed in
// the same iterations; task_ms, reference_ms and ratio are reported.

QColor Rgb(om::Colour c) { return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }

struct Op {
  enum Kind { Pen, Brush, BrushClear, Font, Line, Rect, Fill, Ellipse, Polygon, Pixel, Text } kind;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  om::Colour colour = 0;
  QColor qcolour;
  std::vector<QPoint> points;
  QStaticText text;
};

// Passes every call on to the real canvas and keeps it.
class RecordingCanvas : public om::Canvas {
 public:
  RecordingCanvas(om::Canvas& inner, std::vector<Op>& ops) : c_(inner), ops_(ops) {}
  void SetPenColour(om::Colour c) override { Add(Op::Pen, c), c_.SetPenColour(c); }
  void SetBrushColour(om::Colour c) override { Add(Op::Brush, c), c_.SetBrushColour(c); }
  void SetBrushClear() override { Add(Op::BrushClear, 0), c_.SetBrushClear(); }
  void SetFontColour(om::Colour c) override { Add(Op::Font, c), c_.SetFontColour(c); }
  void Line(int x1, int y1, int x2, int y2) override { Add(Op::Line, 0, x1, y1, x2, y2), c_.Line(x1, y1, x2, y2); }
  void Rectangle(int x1, int y1, int x2, int y2) override {
    Add(Op::Rect, 0, x1, y1, x2, y2), c_.Rectangle(x1, y1, x2, y2);
  }
  void FillRect(int x1, int y1, int x2, int y2) override { Add(Op::Fill, 0, x1, y1, x2, y2), c_.FillRect(x1, y1, x2, y2); }
  void Ellipse(int x1, int y1, int x2, int y2) override {
    Add(Op::Ellipse, 0, x1, y1, x2, y2), c_.Ellipse(x1, y1, x2, y2);
  }
  void Polygon(const om::CanvasPoint* points, int count) override {
    Op& op = Add(Op::Polygon, 0);
    for (int k = 0; k < count; ++k) op.points.emplace_back(points[k].x, points[k].y);
    c_.Polygon(points, count);
  }
  void SetPixel(int x, int y, om::Colour c) override { Add(Op::Pixel, c, x, y), c_.SetPixel(x, y, c); }
  om::Colour GetPixel(int x, int y) override { return c_.GetPixel(x, y); }
  void TextOut(int x, int y, std::string_view text) override {
    Op& op = Add(Op::Text, 0, x, y, c_.TextWidth(text), c_.TextHeight(text));
    op.text = QStaticText(om::QtCanvas::FromBytes(text));
    op.text.prepare(QTransform(), om::QtCanvas::MapFont());
    c_.TextOut(x, y, text);
  }
  int TextWidth(std::string_view text) override { return c_.TextWidth(text); }
  int TextHeight(std::string_view text) override { return c_.TextHeight(text); }
  int TextWidthLimit(size_t length) override { return c_.TextWidthLimit(length); }

 private:
  Op& Add(Op::Kind kind, om::Colour colour, int x1 = 0, int y1 = 0, int x2 = 0, int y2 = 0) {
    ops_.push_back(Op{kind, x1, y1, x2, y2, colour, Rgb(colour), {}, {}});
    return ops_.back();
  }
  om::Canvas& c_;
  std::vector<Op>& ops_;
};

// The reference: the recorded primitives with bare QPainter calls, the pen
// and the brush set only when they change, the texts laid out beforehand.
void Replay(QPainter& p, const std::vector<Op>& ops) {
  QColor pen = Qt::black, brush = Qt::white, font = Qt::black;
  bool clear = false;
  p.setFont(om::QtCanvas::MapFont());
  // The canvas's pen: hairline, flat ends.
  const auto setPen = [&](const QColor& c) { p.setPen(QPen(QBrush(c), 0, Qt::SolidLine, Qt::FlatCap)); };
  setPen(pen);
  p.setBrush(brush);
  QColor painterPen = pen;
  bool painterClear = false;
  QColor painterBrush = brush;
  const auto usePen = [&](const QColor& c) {
    if (c != painterPen) setPen(painterPen = c);
  };
  const auto useBrush = [&] {
    if (clear != painterClear || (!clear && brush != painterBrush)) {
      painterClear = clear;
      painterBrush = brush;
      if (clear) p.setBrush(Qt::NoBrush);
      else p.setBrush(brush);
    }
  };
  for (const Op& op : ops) {
    switch (op.kind) {
      case Op::Pen: pen = op.qcolour; break;
      case Op::Brush: brush = op.qcolour; clear = false; break;
      case Op::BrushClear: clear = true; break;
      case Op::Font: font = op.qcolour; break;
      case Op::Line: usePen(pen); p.drawLine(op.x1, op.y1, op.x2, op.y2); break;
      case Op::Rect: usePen(pen), useBrush(); p.drawRect(op.x1, op.y1, op.x2 - op.x1 - 1, op.y2 - op.y1 - 1); break;
      case Op::Fill: p.fillRect(op.x1, op.y1, op.x2 - op.x1, op.y2 - op.y1, brush); break;
      case Op::Ellipse:
        usePen(pen), useBrush();
        p.drawEllipse(op.x1, op.y1, op.x2 - op.x1 - 1, op.y2 - op.y1 - 1);
        break;
      case Op::Polygon:
        usePen(pen), useBrush();
        p.drawPolygon(op.points.data(), static_cast<int>(op.points.size()));
        break;
      case Op::Pixel: p.fillRect(op.x1, op.y1, 1, 1, op.qcolour); break;
      case Op::Text:
        if (!clear) p.fillRect(op.x1, op.y1, op.x2, op.y2, brush);  // x2, y2: the text's width and height
        usePen(font);
        p.drawStaticText(op.x1, op.y1, op.text);
        break;
    }
  }
}

// The newest turn of a generated game of that many races (17 planets each,
// 16 turns), or of the big sample game's Llort for 0.
om::TurnData ReadGameTurn(int64_t races) {
  namespace fs = std::filesystem;
  om::TurnData t;
  if (races == 0) {
    const fs::path folder = fs::path(ORRIMAP_SAMPLES_DIR) / "galaxyng/big/Llort";
    t.TurnDirectory = folder.string() + "/";
    t.ReportName = "Llort";
    t.CurrentTurn = 15;
  } else {
    om::gamegen::GeneratorOptions o = om::gamegen::LargeGameOptions(static_cast<int>(races));
    const fs::path folder = fs::temp_directory_path() / "orrimap-bench-maps" / ("ng" + std::to_string(races));
    o.outputFolder = folder.string();
    std::string error;
    if (!fs::exists(folder / "turn15.txt") && !om::gamegen::GenerateGame(o, error)) return t;
    t.TurnDirectory = folder.string() + "/";
    t.ReportName = o.reportName;
    t.CurrentTurn = o.turns;
  }
  t.ReportExt = ".txt";
  t.GameType = om::GameTypeUnknown;
  if (std::filesystem::exists(t.ReportFileName(t.CurrentTurn))) om::ReadTurnReport(t, 0, false);
  return t;
}

void PaintAgainstReference(benchmark::State& state) {
  NeedApplication();
  om::TurnData t = ReadGameTurn(state.range(0));
  if (t.Planets.empty() || t.GalaxyWidth <= 0) {
    state.SkipWithError("no game");
    return;
  }
  t.Zoom = static_cast<int32_t>(state.range(1));
  const om::MapPaintOptions o = EveryLayer(t);
  const int mapW = om::MapExtentWidth(t, t.Zoom), mapH = om::MapExtentHeight(t, t.Zoom);
  const om::MapRect view = MiddleView(t);
  // Marks on the two planets nearest the view's centre, for the distance line and the circles.
  std::vector<std::pair<double, size_t>> near;
  for (size_t k = 0; k < t.Planets.size(); ++k) {
    const double dx = om::MapX(t, t.Planets[k].x) - (view.left + viewW / 2);
    const double dy = om::MapY(t, t.Planets[k].y) - (view.top + viewH / 2);
    near.emplace_back(dx * dx + dy * dy, k);
  }
  std::sort(near.begin(), near.end());
  for (int m = 0; m < 2 && m < static_cast<int>(near.size()); ++m) {
    om::selectionpoint& point = m == 0 ? t.FirstMapPoint : t.SecondMapPoint;
    const om::planetelement& p = t.Planets[near[static_cast<size_t>(m)].second];
    point.x = p.x;
    point.y = p.y;
    point.name = p.name;
  }
  const QRect exposed = QRect(view.left, view.top, view.width, view.height) & QRect(0, 0, mapW, mapH);
  // The widget keeps the index from one paint to the next.
  const om::MapIndex index(t, o.layers);
  const int margin = index.Margin();
  const QRect area = exposed.adjusted(-margin, -margin, margin, margin);
  const om::MapRect clip{area.x(), area.y(), area.width(), area.height()};
  QImage image(area.size(), QImage::Format_RGB32);

  std::vector<Op> ops;
  {
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.translate(-area.topLeft());
    om::QtCanvas canvas(painter, &image, area.topLeft());
    RecordingCanvas recorder(canvas, ops);
    om::PaintMap(recorder, t, index, o, view, clip);
  }
  // Each paint starts on black; what the one before drew counts as used.
  ombench::Untimed untimed;
  untimed.beforeTask = untimed.beforeReference = [&] {
    benchmark::DoNotOptimize(image.constBits());
    image.fill(Qt::black);
  };
  ombench::TimeAgainstReference(
      state,
      [&] {
        QPainter painter(&image);
        painter.translate(-area.topLeft());
        om::QtCanvas canvas(painter, &image, area.topLeft());
        om::PaintMap(canvas, t, index, o, view, clip);
      },
      [&] {
        QPainter painter(&image);
        painter.translate(-area.topLeft());
        Replay(painter, ops);
      },
      untimed);
  state.counters["primitives"] = static_cast<double>(ops.size());
  state.SetLabel(std::to_string(t.Races.size()) + " races, " + std::to_string(t.Planets.size()) + " planets, zoom " +
                 std::to_string(t.Zoom));
}
BENCHMARK(PaintAgainstReference)
    ->ArgsProduct({{0, 25, 100, 200}, {1, 5, 35}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
