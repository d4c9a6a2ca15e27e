// The chart and its legend painted through the Qt canvas into an image.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "Chart.h"
#include "ChartTestGame.h"
#include "QtCanvas.h"

using namespace om;
using namespace charttest;

namespace {

constexpr Colour Background = 0xF0F0F0;
// A palette's selection: not the white the light grey hides.
const ChartColours Colours{Background, 0x3070C0, 0xFFFFFE};

// The vanishing game on a 341 x 221 chart: 100 pixels per turn, and with the
// maximum 40 five pixels per value unit.
struct ChartPicture : ::testing::Test {
  TurnData t = VanishingGame();
  ChartState s;
  int W = 341, H = 221;

  void SetUp() override { Rescale(); }
  void Rescale() {
    SetXScale(s, W, t.CurrentTurn);
    s.ChartMaxY = ChartMaximum(t, BuildChartIndex(t), s);
    SetYScale(s, H);
  }
  QImage Paint(ChartClip clip = {}) {
    if (clip.width == 0) clip = {0, 0, W, H};
    QImage image(clip.width, clip.height, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.translate(-clip.x, -clip.y);
    QtCanvas canvas(painter, &image, QPoint(clip.x, clip.y));
    PaintChart(canvas, t, BuildChartIndex(t), s, W, H, clip, Colours);
    return image;
  }
};

Colour At(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

// True when the colour is within one pixel above or below (x, y).
bool Near(const QImage& image, int x, int y, Colour c) {
  for (int dy = -1; dy <= 1; ++dy)
    if (At(image, x, y + dy) == c) return true;
  return false;
}

int Count(const QImage& image, Colour c) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += At(image, x, y) == c;
  return n;
}

}  // namespace

TEST_F(ChartPicture, LinesRunThroughThePointsOfTheirTurns) {
  ASSERT_EQ(s.ChartMaxY, 40);
  const QImage image = Paint();
  const Colour olive = LineStyleFor(0).colour, teal = LineStyleFor(1).colour, blue = LineStyleFor(2).colour;
  // Alpha 10, 12, 14, 16: through (240, 130) at turn 2.
  EXPECT_TRUE(Near(image, 240, 130, olive));
  EXPECT_TRUE(Near(image, 90, 145, olive));  // half way from (40, 150) to (140, 140)
  // Gamma starts at turn 1 (140, 175): nothing of it left of that.
  EXPECT_TRUE(Near(image, 240, 170, blue));
  for (int x = 0; x < 138; ++x)
    for (int y = 0; y < H; ++y) ASSERT_NE(At(image, x, y), blue) << x << "," << y;
  // Beta has no point in turn 2: its line runs straight from (140, 50) to (340, 0).
  EXPECT_TRUE(Near(image, 240, 25, teal));
  EXPECT_TRUE(Near(image, 190, 38, teal));
  // The axes, black, two pixels wide.
  EXPECT_EQ(At(image, 38, 100), 0x000000u);
  EXPECT_EQ(At(image, 37, 100), 0x000000u);
  EXPECT_EQ(At(image, 200, H - 19), 0x000000u);
}

TEST_F(ChartPicture, HiddenRacesAndRacesPastTheLegendAreNotDrawn) {
  const Colour teal = LineStyleFor(1).colour, blue = LineStyleFor(2).colour;
  t.ChartRaces[1].visible = false;
  Rescale();
  QImage image = Paint();
  EXPECT_EQ(Count(image, teal), 0);
  EXPECT_GT(Count(image, blue), 0);
  s.LegendRaceCount = 2;
  image = Paint();
  EXPECT_EQ(Count(image, blue), 0);
  EXPECT_GT(Count(image, LineStyleFor(0).colour), 0);
}

TEST_F(ChartPicture, TheHighlightedRaceIsInTheSelectionColourAndWide) {
  s.HighlightedRace = 1;
  const QImage image = Paint();
  EXPECT_EQ(Count(image, LineStyleFor(1).colour), 0);
  EXPECT_EQ(Count(image, 0xFFFFFF), 0);
  int marked = 0;
  for (int y = 20; y <= 30; ++y) marked += At(image, 240, y) == Colours.highlight;
  EXPECT_EQ(marked, 3);
}

TEST_F(ChartPicture, RacesFromTheFourteenthOnAreDotted) {
  TurnData flat;
  AddTurn(flat, {{"A", 5}});
  AddTurn(flat, {{"A", 5}});
  flat.ChartRaces.assign(14, ChartRace{"x", false});
  flat.ChartRaces[0] = {"A", true};
  flat.ChartRaces[13] = {"A", true};  // the same key: no entry of its own
  flat.CurrentTurn = 1;
  t = flat;
  // Race 0 solid: every pixel of its row from turn 0 to turn 1.
  Rescale();
  QImage image = Paint();
  const int y = ChartPointY(s, H, 5);
  int solid = 0;
  for (int x = 40; x < W - 1; ++x) solid += At(image, x, y) == LineStyleFor(0).colour;
  EXPECT_EQ(solid, W - 1 - 40);

  // The same line as race 13: olive again, but one pixel in three.
  flat.ChartRaces[0].visible = false;
  flat.ChartRaces[13].name = "B";
  flat.ChartTurns[0].entries[0].key = "B";
  flat.ChartTurns[1].entries[0].key = "B";
  t = flat;
  Rescale();
  image = Paint();
  int dots = 0;
  for (int x = 40; x < W - 1; ++x) dots += At(image, x, y) == LineStyleFor(13).colour;
  EXPECT_EQ(dots, (W - 1 - 40 + 2) / 3);
}

TEST_F(ChartPicture, APartOfAZoomedChartPaintsAsTheWhole) {
  W = 341 * 8;
  H = 221 * 8;
  Rescale();
  const QImage whole = Paint();
  const ChartClip part{900, 300, 400, 300};
  const QImage piece = Paint(part);
  int differ = 0;
  for (int y = 0; y < part.height; ++y)
    for (int x = 0; x < part.width; ++x) differ += At(piece, x, y) != At(whole, part.x + x, part.y + y);
  EXPECT_EQ(differ, 0);
}

TEST(ChartLegendPicture, RowsAndTheRoomForThem) {
  TurnData t;
  AddRaces(t, {"A", "B", "C", "D", "E", "F", "G"});
  t.ChartRaces[1].visible = false;
  ChartState s;
  s.HighlightedRace = 2;
  QImage image(150, 90, QImage::Format_RGB32);  // room for five rows
  int32_t examined = 0;
  {
    QPainter painter(&image);
    QtCanvas canvas(painter, &image);
    examined = PaintLegend(canvas, t, s, 150, 90, Colours);
  }
  EXPECT_EQ(examined, 6);  // A, hidden B, C .. F
  // Row 1 is A, row 2 (y 24) is C, highlighted in the selection's colours.
  EXPECT_EQ(At(image, 10, 10 + 7), LineStyleFor(0).colour);
  EXPECT_EQ(At(image, 10, 24 + 8), LineStyleFor(2).colour);
  EXPECT_EQ(At(image, 140, 26), Colours.highlight);
  EXPECT_EQ(At(image, 140, 12), Background);
  const auto inks = [&](int top, Colour ink) {
    int n = 0;
    for (int y = top; y < top + 14; ++y)
      for (int x = 30; x < 140; ++x) n += At(image, x, y) == ink;
    return n;
  };
  EXPECT_GT(inks(24, Colours.highlightText), 0);
  EXPECT_EQ(inks(24, 0x000000), 0);
  EXPECT_GT(inks(10, 0x000000), 0);
  EXPECT_EQ(inks(10, Colours.highlightText), 0);
  // The sixth visible race, G, has no room.
  EXPECT_EQ(Count(image, LineStyleFor(6).colour), 0);
}
