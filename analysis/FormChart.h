// "Chart": one line per race of a chosen value over every report from turn 0
// to the shown turn, with the legend of the drawn races on the right.
#pragma once

#include <QWidget>

#include "Chart.h"
#include "TurnData.h"
#include "WindowPlacement.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QScrollArea;
class QToolButton;

namespace om {

class TFormChart;

// A paint box of the chart window: its painting and mouse go to the window.
class ChartPaintBox : public QWidget {
 public:
  enum Kind { Chart, Legend };
  ChartPaintBox(TFormChart& form, Kind kind, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  TFormChart& form_;
  Kind kind_;
};

class TFormChart : public QWidget {
  Q_OBJECT
 public:
  explicit TFormChart(TurnData& turn, QWidget* parent = nullptr);

  // The main window's "show chart" button, disabled while the chart is open.
  void SetOpenerButton(QWidget* button) { opener_.Set(button); }

  // Shows the window and draws the chart of the shown turn.
  void ShowChart();
  // Fills the window from the turn data again (also run when the window shows).
  void FormShow();

  void SetChartZoom(int32_t z);
  void ComboBoxTypeChange(bool withSender);
  void ComboBoxPlayersChange();
  void ClearHighlight();
  void SetXScale();
  void SetYScale();

  const ChartState& State() const { return s_; }

  QWidget* PanelTop;
  QToolButton* SpeedButtonZoomMinus;
  QToolButton* SpeedButtonZoomIn;
  QToolButton* SpeedButtonZoomPosition;
  QLabel* LabelType;
  QComboBox* ComboBoxType;
  QLabel* LabelPlayers;
  QComboBox* ComboBoxPlayers;
  QCheckBox* CheckBoxAddRace;
  QCheckBox* CheckBoxDeleteRace;
  QCheckBox* CheckBoxNoStdNames;
  QScrollArea* ScrollBoxChart;
  ChartPaintBox* PaintBoxChart;
  ChartPaintBox* PaintBoxLegend;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend class ChartPaintBox;
  void FormResize();
  void PaintBoxChartPaint(QPainter& p, const QRect& exposed);
  void PaintBoxLegendPaint(QPainter& p, const QRect& exposed);
  void PaintBoxChartMouseDown(const QPoint& at);
  void PaintBoxLegendMouseMove(int y);
  void CheckBoxNoStdNamesClick();
  void CheckBoxAddRaceClick();
  void CheckBoxDeleteRaceClick();
  QSize ClientSize() const;
  ChartColours Colours() const;
  void RepaintBoth();

  TurnData& t_;
  ChartState s_;
  OpenerButton opener_;
};

}  // namespace om
