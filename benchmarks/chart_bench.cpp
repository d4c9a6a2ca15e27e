// Painting the chart of 100 turns and 30 races, the way the chart window
// paints an exposed area: into an image through the Qt canvas. At zoom 1 the
// whole chart, at zoom 30 one view of it.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <memory>

#include "Chart.h"
#include "QtCanvas.h"

namespace {

// Creates the process's single QGuiApplication on first call and keeps it in a static so later
// benchmarks reuse it. argc and argv are static because Qt needs them valid for the application's
// lifetime. The offscreen platform is chosen only when QT_QPA_PLATFORM is unset, so the benchmark
// runs without a display.
void NeedApplication() {
  static int argc = 1;
  static char name[] = "chart_bench";
  static char* argv[] = {name, nullptr};
  static std::unique_ptr<QGuiApplication> app;
  if (!app) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    app = std::make_unique<QGuiApplication>(argc, argv);
  }
}

om::TurnData BigGame() {
  om::TurnData t;
  t.GameType = om::GameTypeStandard;
  const int races = 30, turns = 100;
  for (int r = 0; r < races; ++r) t.ChartRaces.push_back({"Race_" + std::to_string(r), true});
  for (int k = 0; k < turns; ++k) {
    om::ChartTurn turn;
    for (int r = 0; r < races; ++r) {
      // Skips race r in turn k when (r + k) % 17 == 0: race 0 in turns 0 and 17, race 16 in turn
      // 1.
      if ((r + k) % 17 == 0) continue;  // a race now and then missing from a report
      om::ChartEntry e;
      e.key = t.ChartRaces[static_cast<size_t>(r)].name;
      // Example: r = 0, k = 1 gives 100 + 0 + 13.5 + 62 = 175.5.
      e.production = 100.0 + r * 37.0 + k * (r + 3) * 4.5 + ((k * 7919 + r * 104729) % 97);
      turn.entries.push_back(e);
    }
    t.ChartTurns.push_back(std::move(turn));
  }
  t.CurrentTurn = turns - 1;
  return t;
}

// Lays the chart out at zoom times 1200 by 700 but paints only the centred 1200 by 700 view. The
// index is rebuilt inside the loop, so its cost is timed with the painting.
void PaintView(benchmark::State& state, int zoom) {
  NeedApplication();
  om::TurnData t = BigGame();
  const int cw = 1200, ch = 700;
  const int W = cw * zoom, H = ch * zoom;
  om::ChartState s;
  s.ChartZoom = zoom;
  om::SetXScale(s, W, t.CurrentTurn);
  s.ChartMaxY = om::ChartMaximum(t, om::BuildChartIndex(t), s);
  om::SetYScale(s, H);
  // At zoom 30, W is 36000 and the view starts at (17400, 10150). At zoom 1 it starts at (0, 0)
  // and covers the whole chart.
  const om::ChartClip view{(W - cw) / 2, (H - ch) / 2, cw, ch};
  QImage image(cw, ch, QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter painter(&image);
    // Shifts chart coordinates so the view's corner lands on the image's origin.
    painter.translate(-view.x, -view.y);
    om::QtCanvas canvas(painter, &image, QPoint(view.x, view.y));
    const om::ChartIndex index = om::BuildChartIndex(t);
    om::PaintChart(canvas, t, index, s, W, H, view, {0xF0F0F0, 0x3070C0, 0xFFFFFF});
    benchmark::DoNotOptimize(image.bits());
  }
}

void PlayersTop20(benchmark::State& state) {
  om::TurnData t = BigGame();
  for (auto _ : state) {
    const om::ChartIndex index = om::BuildChartIndex(t);
    om::ApplyPlayersSelection(t, index, 0, {3, false, false, false});
    benchmark::DoNotOptimize(t.ChartRaces.data());
  }
}

}  // namespace

BENCHMARK_CAPTURE(PaintView, zoom1, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PaintView, zoom30, 30)->Unit(benchmark::kMillisecond);
BENCHMARK(PlayersTop20)->Unit(benchmark::kMillisecond);
