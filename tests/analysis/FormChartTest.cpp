/*
 * Exercises a TFormChart built on the VanishingGame turn through its combo boxes, check boxes,
 * zoom buttons and synthetic mouse events. Results are checked through State(), widget properties
 * and grabbed pixels. The fixture's TurnData is the one the form was constructed from. Tests
 * change its fields or read its per-race visible flags, then call FormShow or emit a combo signal
 * to make the form recompute. SetUp has to wire the opener, size, show and paint the form before
 * any test reads scales, sizes or legend rows.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <QToolButton>

#include "ChartTestGame.h"
#include "FormChart.h"

using namespace om;
using namespace charttest;

namespace {

struct ChartWindow : ::testing::Test {
  // Declared before form, so the turn is fully built when form's initializer uses it.
  TurnData t = VanishingGame();
  QToolButton opener;
  TFormChart form{t};

  void SetUp() override {
    opener.setEnabled(true);
    form.SetOpenerButton(&opener);
    form.resize(700, 420);
    form.ShowChart();
    // Lets the show and resize events run, so the chart and its scroll box have their laid-out
    // sizes before the tests compare them.
    QApplication::processEvents();
    form.PaintBoxLegend->grab();  // the first legend paint learns its room
  }

  // Sends a button-less move at x 20 in legend coordinates; the tests expect y 12 to hit race 0, y
  // 26 race 1 and y 200 no race.
  void MoveOverLegend(int y) {
    QMouseEvent move(QEvent::MouseMove, QPointF(20, y), form.PaintBoxLegend->mapToGlobal(QPointF(20, y)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(form.PaintBoxLegend, &move);
  }

  // Flags come out in ChartRaces order, so index n is the race the players box lists at 4 + n.
  std::vector<bool> Visible() const {
    std::vector<bool> v;
    for (const ChartRace& r : t.ChartRaces) v.push_back(r.visible);
    return v;
  }
};

}  // namespace

TEST_F(ChartWindow, OpensWithTheTypesRacesAndScales) {
  EXPECT_EQ(form.windowTitle(), "Chart");
  EXPECT_TRUE(om::StaysAboveOwner(&form));
  // The opener stays disabled while the chart is open, and closing the form enables it again.
  EXPECT_FALSE(opener.isEnabled());
  ASSERT_EQ(form.ComboBoxType->count(), 9);
  EXPECT_EQ(form.ComboBoxType->itemText(8), "Cargo technology");
  // Seven entries: four fixed choices, of which "All" is first and "Top 20" is at 3, then the
  // three races from index 4, so Beta, at 5, is race 1.
  ASSERT_EQ(form.ComboBoxPlayers->count(), 7);
  EXPECT_EQ(form.ComboBoxPlayers->currentText(), "All");
  EXPECT_EQ(form.ComboBoxPlayers->itemText(3), "Top 20");
  EXPECT_EQ(form.ComboBoxPlayers->itemText(5), "Beta");
  EXPECT_TRUE(form.CheckBoxNoStdNames->isVisible());
  EXPECT_TRUE(form.CheckBoxNoStdNames->isChecked());
  EXPECT_EQ(form.State().ChartMaxY, 40);
  EXPECT_EQ(form.State().LegendRaceCount, 3);
  EXPECT_EQ(form.PaintBoxChart->size(), form.ScrollBoxChart->maximumViewportSize());
  // The divisor follows the shown turn. A 641-pixel-wide chart gives (641 - 41) / 3 = 200 pixels
  // per turn; at turn 1 the divisor is 1, and turn 0 falls back to a scale of 1.0.
  EXPECT_DOUBLE_EQ(form.State().ChartXScale, (form.PaintBoxChart->width() - 41) / 3.0);

  form.close();
  EXPECT_TRUE(opener.isEnabled());
}

TEST_F(ChartWindow, RefreshFollowsTheShownTurnAndGame) {
  t.CurrentTurn = 1;
  form.FormShow();
  EXPECT_DOUBLE_EQ(form.State().ChartXScale, form.PaintBoxChart->width() - 41.0);
  EXPECT_EQ(form.State().ChartMaxY, 30);
  t.CurrentTurn = 0;
  form.FormShow();
  EXPECT_EQ(form.State().ChartXScale, 1.0);

  // A GalaxyNG game has no standard names to exclude.
  t.GameType = GameTypeNG;
  form.FormShow();
  EXPECT_FALSE(form.CheckBoxNoStdNames->isVisible());
  EXPECT_FALSE(form.CheckBoxNoStdNames->isChecked());
}

TEST_F(ChartWindow, PlayersChoiceSetsTheDrawnRaces) {
  // setCurrentIndex alone does not emit activated, which Qt raises only for user choices, so the
  // test emits it to run the form's handler.
  form.ComboBoxPlayers->setCurrentIndex(4 + 1);  // Beta alone
  emit form.ComboBoxPlayers->activated(4 + 1);
  EXPECT_EQ(Visible(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(form.State().ChartMaxY, 40);

  // With the add box checked, choosing race 2 adds it to the shown races instead of replacing
  // Beta.
  form.CheckBoxAddRace->setChecked(true);
  form.ComboBoxPlayers->setCurrentIndex(4 + 2);
  emit form.ComboBoxPlayers->activated(4 + 2);
  EXPECT_EQ(Visible(), (std::vector<bool>{false, true, true}));

  // The two boxes are never checked together.
  form.CheckBoxDeleteRace->setChecked(true);
  EXPECT_FALSE(form.CheckBoxAddRace->isChecked());
  // With the delete box checked, the same choice removes race 2 again.
  emit form.ComboBoxPlayers->activated(4 + 2);
  EXPECT_EQ(Visible(), (std::vector<bool>{false, true, false}));

  // The maximum follows the type and the drawn races.
  form.CheckBoxDeleteRace->setChecked(false);
  form.ComboBoxPlayers->setCurrentIndex(4 + 0);
  emit form.ComboBoxPlayers->activated(4 + 0);
  // Race 0 alone gives a maximum of 16, and switching to type 3 keeps it.
  EXPECT_EQ(form.State().ChartMaxY, 16);
  form.ComboBoxType->setCurrentIndex(3);
  emit form.ComboBoxType->activated(3);
  EXPECT_EQ(form.State().Type, 3);
  EXPECT_EQ(form.State().ChartMaxY, 16);
  // The zoom buttons show pictures, as the main window's do.
  for (QToolButton* b : {form.SpeedButtonZoomMinus, form.SpeedButtonZoomIn, form.SpeedButtonZoomPosition}) {
    EXPECT_EQ(b->toolButtonStyle(), Qt::ToolButtonIconOnly);
    EXPECT_FALSE(b->icon().pixmap(20, 20).isNull()) << b->objectName().toStdString();
  }
}

TEST_F(ChartWindow, TheLegendRowUnderTheMouseIsHighlighted) {
  QPalette palette = form.palette();
  // A distinct selection colour lets the pixel checks tell highlighted drawing from everything
  // else.
  palette.setColor(QPalette::Highlight, QColor(20, 90, 200));
  form.setPalette(palette);
  MoveOverLegend(26);
  EXPECT_EQ(form.State().HighlightedRace, 1);
  // In the palette's selection colour, in the legend and on the chart.
  EXPECT_EQ(form.PaintBoxLegend->grab().toImage().pixelColor(140, 26), QColor(20, 90, 200));
  const QImage chart = form.PaintBoxChart->grab().toImage();
  int marked = 0;
  for (int y = 0; y < chart.height(); ++y)
    for (int x = 0; x < chart.width(); ++x) marked += chart.pixelColor(x, y) == QColor(20, 90, 200);
  EXPECT_GT(marked, 0);
  MoveOverLegend(200);
  EXPECT_EQ(form.State().HighlightedRace, -1);
  MoveOverLegend(12);
  EXPECT_EQ(form.State().HighlightedRace, 0);
  form.ClearHighlight();
  EXPECT_EQ(form.State().HighlightedRace, -1);
}

TEST_F(ChartWindow, ZoomRunsFromOneToThirtyAndAResizeReturnsToOne) {
  EXPECT_FALSE(form.SpeedButtonZoomMinus->isEnabled());
  const QSize client = form.ScrollBoxChart->maximumViewportSize();
  form.SpeedButtonZoomIn->click();
  EXPECT_EQ(form.State().ChartZoom, 2);
  // The paint box grows by the zoom factor over the viewport, and the scroll box scrolls it.
  EXPECT_EQ(form.PaintBoxChart->size(), client * 2);
  EXPECT_TRUE(form.SpeedButtonZoomMinus->isEnabled());
  // From zoom 2, 28 more clicks reach 30, the upper limit, which disables zoom in and zoom at
  // position but leaves zoom out usable.
  for (int i = 0; i < 28; ++i) form.SpeedButtonZoomIn->click();
  EXPECT_EQ(form.State().ChartZoom, 30);
  EXPECT_FALSE(form.SpeedButtonZoomIn->isEnabled());
  EXPECT_FALSE(form.SpeedButtonZoomPosition->isEnabled());
  EXPECT_TRUE(form.SpeedButtonZoomMinus->isEnabled());
  // Grabbing only a 300×200 corner keeps the pixmap small at thirtyfold size.
  form.PaintBoxChart->grab(QRect(0, 0, 300, 200));  // a corner of the big chart paints

  form.resize(720, 430);
  QApplication::processEvents();
  EXPECT_EQ(form.State().ChartZoom, 1);
  EXPECT_FALSE(form.SpeedButtonZoomMinus->isEnabled());
  EXPECT_TRUE(form.SpeedButtonZoomIn->isEnabled());
  EXPECT_EQ(form.PaintBoxChart->size(), form.ScrollBoxChart->maximumViewportSize());
}

TEST_F(ChartWindow, ZoomOnTheMousePositionCentresTheClickedPoint) {
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(100, 50), form.PaintBoxChart->mapToGlobal(QPointF(100, 50)),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(form.PaintBoxChart, &press);
  EXPECT_EQ(form.State().ChartZoom, 1);  // the zoom button is not down
  form.SpeedButtonZoomPosition->setChecked(true);
  const QSize before = form.PaintBoxChart->size();
  QApplication::sendEvent(form.PaintBoxChart, &press);
  EXPECT_EQ(form.State().ChartZoom, 2);
  // The clicked x is scaled by the growth in width, then moved left by half the viewport. With a
  // 600-pixel viewport doubling to 1200, 100 becomes 200, minus 300 is -100, which clamps to 0.
  const int wantX = static_cast<int>(form.PaintBoxChart->width() * (100.0 / before.width())) -
                    form.ScrollBoxChart->maximumViewportSize().width() / 2;
  EXPECT_EQ(form.ScrollBoxChart->horizontalScrollBar()->value(),
            std::clamp(wantX, 0, form.ScrollBoxChart->horizontalScrollBar()->maximum()));
}

TEST_F(ChartWindow, Screenshot) {
  const QByteArray dir = qgetenv("ORRIMAP_SHOT_DIR");
  if (dir.isEmpty()) GTEST_SKIP() << "set ORRIMAP_SHOT_DIR to save the window";
  // The shot shows the window with race 1 highlighted.
  MoveOverLegend(26);
  form.grab().save(QString::fromLocal8Bit(dir) + "/formchart.png");
}
