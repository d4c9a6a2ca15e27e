/*
 * Draws one line per race of a chosen value over the turns, in a zoomable chart with a legend
 * beside it. Two ChartPaintBox widgets pass their painting and mouse events back to the form: one
 * sits inside a scroll area and one is a fixed-width legend. All chart state lives in s_ and is
 * read and updated by the free functions SetXScale, SetYScale, ChartMaximum, PaintChart,
 * PaintLegend and LegendRaceAt, with t_ as the data. FormShow fills the controls, sizes the chart
 * box, sets the X scale and then lets ComboBoxTypeChange compute the maximum and the Y scale
 * before repainting. At zoom z the chart box is z times the viewport, and resizing the scroll area
 * resets the zoom to 1.
 */
#include "FormChart.h"
#include "WindowPlacement.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "HelpSystem.h"
#include "MessageBoxes.h"
#include "QtButtonFaces.h"
#include "QtCanvas.h"

namespace om {

// Mouse tracking delivers moves with no button held, which the legend needs for its highlight. The
// box is marked opaque because each paint covers the whole exposed area, so Qt need not erase it
// first.
ChartPaintBox::ChartPaintBox(TFormChart& form, Kind kind, QWidget* parent)
    : QWidget(parent), form_(form), kind_(kind) {
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ChartPaintBox::paintEvent(QPaintEvent* event) {
  // The exposed area is clipped to the box; an empty result means nothing to draw.
  const QRect exposed = event->rect() & rect();
  if (exposed.isEmpty()) return;
  QPainter p(this);
  try {
    if (kind_ == Chart)
      form_.PaintBoxChartPaint(p, exposed);
    else
      form_.PaintBoxLegendPaint(p, exposed);
  } catch (const std::exception&) {
    // A paint event cannot ask the user; the box stays blank where it failed.
    p.fillRect(exposed, palette().color(QPalette::Window));
  }
}

void ChartPaintBox::mousePressEvent(QMouseEvent* event) {
  // Only the chart reacts to presses. Errors from the zoom are reported through RunGuarded with
  // the default message boxes.
  if (kind_ != Chart) return;
  const QPoint at = event->position().toPoint();
  RunGuarded(&form_, DefaultMessageBoxes(), [&] { form_.PaintBoxChartMouseDown(at); });
}

void ChartPaintBox::mouseMoveEvent(QMouseEvent* event) {
  const int y = event->position().toPoint().y();
  // Over the chart, a move drops any legend highlight; over the legend, it highlights the race at
  // that height.
  if (kind_ == Chart)
    form_.ClearHighlight();
  else
    form_.PaintBoxLegendMouseMove(y);
}

TFormChart::TFormChart(TurnData& turn, QWidget* parent) : QWidget(parent, Qt::Window), t_(turn) {
  setObjectName(QStringLiteral("FormChart"));
  setWindowTitle(QStringLiteral("Chart"));
  StayAboveOwner(this);
  SetHelpContext(this, 910);
  resize(760, 480);

  PanelTop = new QWidget(this);
  PanelTop->setObjectName(QStringLiteral("PanelTop"));
  auto* top = new QHBoxLayout(PanelTop);
  top->setContentsMargins(4, 4, 4, 4);
  // The faces of the main window's zoom buttons, which do the same on the map.
  auto button = [&](const char* name, const QString& text, const char* hint, const char* face) {
    auto* b = new QToolButton(PanelTop);
    b->setObjectName(QLatin1String(name));
    b->setText(text);
    b->setIcon(ButtonFaceFor(QLatin1String(face)));
    b->setIconSize(QSize(20, 20));
    b->setToolTip(QLatin1String(hint));
    b->setAutoRaise(true);
    top->addWidget(b);
    return b;
  };
  SpeedButtonZoomMinus = button("SpeedButtonZoomMinus", QStringLiteral("-"), "zoom out", "SpeedButtonZoomminus");
  SpeedButtonZoomIn = button("SpeedButtonZoomIn", QStringLiteral("+"), "zoom in", "SpeedButtonZoomplus");
  SpeedButtonZoomPosition = button("SpeedButtonZoomPosition", QStringLiteral("[+]"), "zoom in on mouse position",
                                   "SpeedButtonZoom");
  // The zoom-on-position button is a toggle: a press on the chart zooms only while it is checked.
  SpeedButtonZoomPosition->setCheckable(true);
  // The window starts at zoom 1, so there is nothing to zoom out to.
  SpeedButtonZoomMinus->setEnabled(false);

  LabelType = new QLabel(QStringLiteral("Type:"), PanelTop);
  ComboBoxType = new QComboBox(PanelTop);
  ComboBoxType->setObjectName(QStringLiteral("ComboBoxType"));
  LabelPlayers = new QLabel(QStringLiteral("Races:"), PanelTop);
  ComboBoxPlayers = new QComboBox(PanelTop);
  ComboBoxPlayers->setObjectName(QStringLiteral("ComboBoxPlayers"));
  ComboBoxPlayers->setMinimumContentsLength(12);
  ComboBoxPlayers->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  CheckBoxAddRace = new QCheckBox(QStringLiteral("Add race(s)"), PanelTop);
  CheckBoxAddRace->setObjectName(QStringLiteral("CheckBoxAddRace"));
  CheckBoxDeleteRace = new QCheckBox(QStringLiteral("Delete race(s)"), PanelTop);
  CheckBoxDeleteRace->setObjectName(QStringLiteral("CheckBoxDeleteRace"));
  CheckBoxNoStdNames = new QCheckBox(QStringLiteral("Exclude standard names"), PanelTop);
  CheckBoxNoStdNames->setObjectName(QStringLiteral("CheckBoxNoStdNames"));
  // Standard names are left out by default.
  CheckBoxNoStdNames->setChecked(true);
  top->addSpacing(8);
  top->addWidget(LabelType);
  top->addWidget(ComboBoxType);
  top->addSpacing(8);
  top->addWidget(LabelPlayers);
  top->addWidget(ComboBoxPlayers);
  top->addSpacing(8);
  top->addWidget(CheckBoxAddRace);
  top->addWidget(CheckBoxDeleteRace);
  top->addWidget(CheckBoxNoStdNames);
  top->addStretch(1);

  ScrollBoxChart = new QScrollArea(this);
  ScrollBoxChart->setObjectName(QStringLiteral("ScrollBoxChart"));
  // The scroll area does not size the chart box; the form sizes it to the viewport times the zoom,
  // which is what brings up the scroll bars.
  ScrollBoxChart->setWidgetResizable(false);
  ScrollBoxChart->setAlignment(Qt::AlignCenter);
  // The box is created without a parent; setWidget puts it into the scroll area's viewport, which
  // then owns it.
  PaintBoxChart = new ChartPaintBox(*this, ChartPaintBox::Chart, nullptr);
  PaintBoxChart->setObjectName(QStringLiteral("PaintBoxChart"));
  ScrollBoxChart->setWidget(PaintBoxChart);
  PaintBoxLegend = new ChartPaintBox(*this, ChartPaintBox::Legend, this);
  PaintBoxLegend->setObjectName(QStringLiteral("PaintBoxLegend"));
  // The legend has a fixed width, and PaintLegend draws into a buffer of that width.
  PaintBoxLegend->setFixedWidth(150);

  auto* body = new QHBoxLayout;
  body->setContentsMargins(0, 0, 0, 0);
  body->setSpacing(0);
  body->addWidget(ScrollBoxChart, 1);
  body->addWidget(PaintBoxLegend);
  auto* all = new QVBoxLayout(this);
  all->setContentsMargins(0, 0, 0, 0);
  all->setSpacing(0);
  all->addWidget(PanelTop);
  all->addLayout(body, 1);

  // Created: zoom 1, no maximum yet, the nine chart types with the first chosen.
  s_.ChartZoom = 1;
  s_.ChartMaxY = -1.0;
  for (const char* name : ChartTypeNames) ComboBoxType->addItem(QLatin1String(name));
  ComboBoxType->setCurrentIndex(0);

  connect(SpeedButtonZoomMinus, &QToolButton::clicked, this,
          [this] { RunGuarded(this, DefaultMessageBoxes(), [&] { SetChartZoom(s_.ChartZoom - 1); }); });
  connect(SpeedButtonZoomIn, &QToolButton::clicked, this,
          [this] { RunGuarded(this, DefaultMessageBoxes(), [&] { SetChartZoom(s_.ChartZoom + 1); }); });
  // Only a choice made by the user passes true, which applies the races selection again for the
  // new type.
  connect(ComboBoxType, &QComboBox::activated, this,
          [this] { RunGuarded(this, DefaultMessageBoxes(), [&] { ComboBoxTypeChange(true); }); });
  connect(ComboBoxPlayers, &QComboBox::activated, this,
          [this] { RunGuarded(this, DefaultMessageBoxes(), [&] { ComboBoxPlayersChange(); }); });
  connect(CheckBoxNoStdNames, &QCheckBox::toggled, this,
          [this] { RunGuarded(this, DefaultMessageBoxes(), [&] { CheckBoxNoStdNamesClick(); }); });
  // These two are not guarded: they only untick the other box.
  connect(CheckBoxAddRace, &QCheckBox::toggled, this, [this] { CheckBoxAddRaceClick(); });
  connect(CheckBoxDeleteRace, &QCheckBox::toggled, this, [this] { CheckBoxDeleteRaceClick(); });

  // The filters let the form see the scroll area's resizes and the mouse or focus entering the
  // panel or the chart, as eventFilter handles them.
  PanelTop->installEventFilter(this);
  ScrollBoxChart->installEventFilter(this);
}

void TFormChart::ShowChart() {
  // When ShowCentred reports false, FormShow is called directly so the window is filled all the
  // same.
  if (!ShowCentred(this)) FormShow();  // showing runs FormShow
}

void TFormChart::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Spontaneous show events, such as a restore by the window system, skip the refill; only shows
  // caused by the program rebuild the contents.
  if (!event->spontaneous()) RunGuarded(this, DefaultMessageBoxes(), [&] { FormShow(); });
}

void TFormChart::FormShow() {
  // The standard names exist only in Standard Galaxy.
  CheckBoxNoStdNames->setVisible(t_.GameType == GameTypeStandard);
  // In a Standard game the box keeps its state, so its handler is called directly to apply the
  // races selection.
  if (t_.GameType == GameTypeStandard)
    CheckBoxNoStdNamesClick();
  else
    CheckBoxNoStdNames->setChecked(false);  // its handler runs when that changes it

  // The first four items are fixed choices; race names follow from index 4 on, in the order of
  // ChartRaces.
  ComboBoxPlayers->clear();
  ComboBoxPlayers->addItem(QStringLiteral("All"));
  ComboBoxPlayers->addItem(QStringLiteral("Top 5"));
  ComboBoxPlayers->addItem(QStringLiteral("Top 10"));
  ComboBoxPlayers->addItem(QStringLiteral("Top 20"));
  for (const ChartRace& r : t_.ChartRaces) ComboBoxPlayers->addItem(QtCanvas::FromBytes(r.name));
  ComboBoxPlayers->setCurrentIndex(PlayersAll);

  // The chart box is sized to the viewport before the X scale is worked out from its width.
  PaintBoxChart->resize(ClientSize());
  opener_.WindowShown();

  SetXScale();
  // Passing false computes the maximum and Y scale for the current type without applying the races
  // selection again.
  ComboBoxTypeChange(false);
  s_.HighlightedRace = -1;
  RepaintBoth();
}

void TFormChart::closeEvent(QCloseEvent* event) {
  // The opener is told first, then the base handler closes the window.
  opener_.WindowClosed();
  QWidget::closeEvent(event);
}

bool TFormChart::eventFilter(QObject* watched, QEvent* event) {
  // A resize of the scroll area resets the zoom; the mouse or focus entering the panel or the
  // chart drops the legend highlight. Events are always passed on to the base handler.
  if (watched == ScrollBoxChart && event->type() == QEvent::Resize) {
    FormResize();
  } else if ((watched == PanelTop || watched == ScrollBoxChart) &&
             (event->type() == QEvent::Enter || event->type() == QEvent::FocusIn)) {
    ClearHighlight();
  }
  return QWidget::eventFilter(watched, event);
}

// This is the viewport's size as if no scroll bars were needed, so a chart of this size fits at
// zoom 1 without scroll bars.
QSize TFormChart::ClientSize() const { return ScrollBoxChart->maximumViewportSize(); }

void TFormChart::RepaintBoth() {
  PaintBoxLegend->update();
  PaintBoxChart->update();
}

void TFormChart::FormResize() {
  // Any resize returns to zoom 1, with the buttons set to match: zoom out disabled, zoom in and
  // zoom on position enabled.
  s_.ChartZoom = 1;
  SpeedButtonZoomMinus->setEnabled(false);
  SpeedButtonZoomIn->setEnabled(true);
  SpeedButtonZoomPosition->setEnabled(true);
  PaintBoxChart->resize(ClientSize());
  SetXScale();
  SetYScale();
  PaintBoxChart->update();
}

void TFormChart::SetXScale() { om::SetXScale(s_, PaintBoxChart->width(), t_.CurrentTurn); }

void TFormChart::SetYScale() { om::SetYScale(s_, PaintBoxChart->height()); }

void TFormChart::SetChartZoom(int32_t z) {
  // The zoom is clamped to 1..ChartMaxZoom, so z = 0 becomes 1. At the top zoom both zoom-in
  // buttons are disabled; zoom out is enabled at any zoom above 1.
  if (z < 1) z = 1;
  if (z > ChartMaxZoom) z = ChartMaxZoom;
  s_.ChartZoom = z;
  const bool top = z == ChartMaxZoom;
  SpeedButtonZoomIn->setEnabled(!top);
  SpeedButtonZoomPosition->setEnabled(!top);
  SpeedButtonZoomMinus->setEnabled(top || z != 1);

  const QSize client = ClientSize();
  const QSize old = PaintBoxChart->size();
  QScrollBar* h = ScrollBoxChart->horizontalScrollBar();
  QScrollBar* v = ScrollBoxChart->verticalScrollBar();
  // The scroll positions are read before the resize, since the new positions are worked out from
  // them.
  const int px = h->value(), py = v->value();
  if (z == 1) PaintBoxChart->resize(0, 0);
  // For example, a 600x400 viewport at z = 2 gives a 1200x800 chart box.
  const QSize extent(z * client.width(), z * client.height());
  PaintBoxChart->resize(extent);
  // ZoomAxis works out each axis's new scroll value from the viewport length, the old scroll value
  // and the box's old and new length.
  const ZoomAxisResult ax = ZoomAxis(client.width(), px, old.width(), extent.width());
  const ZoomAxisResult ay = ZoomAxis(client.height(), py, old.height(), extent.height());
  // A chart narrower than the view is centred by the scroll box itself.
  h->setValue(extent.width() > client.width() ? ax.scroll : 0);
  v->setValue(extent.height() > client.height() ? ay.scroll : 0);
  // Both scales follow the new box size before the repaint.
  SetXScale();
  SetYScale();
  PaintBoxChart->update();
}

void TFormChart::PaintBoxChartMouseDown(const QPoint& at) {
  // This does nothing unless zoom on position is checked and enabled; it is disabled at the top
  // zoom.
  if (!SpeedButtonZoomPosition->isChecked() || !SpeedButtonZoomPosition->isEnabled()) return;
  // The click is kept as a fraction of the box, with 0 for an empty box, so it can be found again
  // after the box grows.
  const double fx = PaintBoxChart->width() > 0 ? at.x() / static_cast<double>(PaintBoxChart->width()) : 0.0;
  const double fy = PaintBoxChart->height() > 0 ? at.y() / static_cast<double>(PaintBoxChart->height()) : 0.0;
  // After the zoom, the point at the same fraction is scrolled to the middle of the view,
  // replacing the scroll set by SetChartZoom. For example, a 600-wide view and box clicked at x =
  // 450 gives fx = 0.75; at zoom 2 the box is 1200 wide, and 900 - 300 = 600 becomes the
  // horizontal scroll value.
  SetChartZoom(s_.ChartZoom + 1);
  const QSize client = ClientSize();
  ScrollBoxChart->horizontalScrollBar()->setValue(static_cast<int>(std::trunc(PaintBoxChart->width() * fx)) -
                                                  client.width() / 2);
  ScrollBoxChart->verticalScrollBar()->setValue(static_cast<int>(std::trunc(PaintBoxChart->height() * fy)) -
                                                client.height() / 2);
}

void TFormChart::ComboBoxTypeChange(bool withSender) {
  // With no current item (index -1) the first type is used.
  s_.Type = ComboBoxType->currentIndex() < 0 ? 0 : ComboBoxType->currentIndex();
  // ComboBoxPlayersChange calls back here with false, so the two never loop.
  if (withSender) ComboBoxPlayersChange();  // which takes the maximum of the new selection
  // The index is built from t_ again on every call, so the maximum always follows the current turn
  // data.
  const ChartIndex index = BuildChartIndex(t_);
  s_.ChartMaxY = ChartMaximum(t_, index, s_);
  SetYScale();
  PaintBoxChart->update();
}

void TFormChart::ComboBoxPlayersChange() {
  // A new selection drops the highlight, because the highlighted race may no longer be drawn.
  s_.HighlightedRace = -1;
  PlayersChoice c;
  c.item = ComboBoxPlayers->currentIndex();
  c.addRace = CheckBoxAddRace->isChecked();
  c.deleteRace = CheckBoxDeleteRace->isChecked();
  c.noStandardNames = CheckBoxNoStdNames->isChecked();
  const ChartIndex index = BuildChartIndex(t_);
  // The combo item and the three check boxes go to ApplyPlayersSelection together with the current
  // chart type, or type 0 when none is chosen.
  ApplyPlayersSelection(t_, index, ComboBoxType->currentIndex() < 0 ? 0 : ComboBoxType->currentIndex(), c);
  // The maximum and Y scale are recomputed for the new set of races.
  ComboBoxTypeChange(false);
  PaintBoxLegend->update();
}

void TFormChart::CheckBoxNoStdNamesClick() { ComboBoxPlayersChange(); }

void TFormChart::CheckBoxAddRaceClick() {
  // Add and delete untick each other. Unticking the other box runs its handler, which does nothing
  // because that box is now unchecked.
  if (CheckBoxAddRace->isChecked()) CheckBoxDeleteRace->setChecked(false);
}

void TFormChart::CheckBoxDeleteRaceClick() {
  if (CheckBoxDeleteRace->isChecked()) CheckBoxAddRace->setChecked(false);
}

void TFormChart::ClearHighlight() {
  // Mouse moves over the chart call this all the time, so it repaints only when a highlight was
  // set.
  if (s_.HighlightedRace == -1) return;
  s_.HighlightedRace = -1;
  RepaintBoth();
}

void TFormChart::PaintBoxLegendMouseMove(int y) {
  const int32_t race = LegendRaceAt(t_, s_, y);
  // Both boxes are repainted only when the race under the mouse changes.
  if (race == s_.HighlightedRace) return;
  s_.HighlightedRace = race;
  RepaintBoth();
}

ChartColours TFormChart::Colours() const {
  const QPalette& pal = palette();
  // QRgb carries alpha in its top byte; the mask keeps the 24-bit RGB value.
  auto rgb = [&](QPalette::ColorRole role) { return static_cast<Colour>(pal.color(role).rgb() & 0xFFFFFF); };
  // The race under the mouse in the colour that marks a selection everywhere.
  return {rgb(QPalette::Window), rgb(QPalette::Highlight), rgb(QPalette::HighlightedText)};
}

void TFormChart::PaintBoxChartPaint(QPainter& p, const QRect& exposed) {
  // Only the exposed area is drawn, into a buffer of its size. The painter is shifted so that
  // PaintChart can use box coordinates, and it is given the full box size and the clip.
  QImage buffer(exposed.size(), QImage::Format_RGB32);
  {
    QPainter painter(&buffer);
    painter.translate(-exposed.topLeft());
    QtCanvas canvas(painter, &buffer, exposed.topLeft());
    const ChartIndex index = BuildChartIndex(t_);
    PaintChart(canvas, t_, index, s_, PaintBoxChart->width(), PaintBoxChart->height(),
               ChartClip{exposed.x(), exposed.y(), exposed.width(), exposed.height()}, Colours());
  }
  p.drawImage(exposed.topLeft(), buffer);
}

void TFormChart::PaintBoxLegendPaint(QPainter& p, const QRect& exposed) {
  // The whole legend is drawn into a buffer of the box's size, and only the exposed part is
  // copied.
  QImage buffer(PaintBoxLegend->size(), QImage::Format_RGB32);
  int32_t examined = 0;
  {
    QPainter painter(&buffer);
    QtCanvas canvas(painter, &buffer);
    examined = PaintLegend(canvas, t_, s_, buffer.width(), buffer.height(), Colours());
  }
  p.drawImage(exposed.topLeft(), buffer, exposed);
  // PaintLegend reports how many races it examined. When that count changes, the selection and
  // maximum are applied again with the new count. A later paint that gives the same count does not
  // repeat this.
  if (examined != s_.LegendRaceCount) {
    // The legend's room limits the races drawn: apply the selection again.
    s_.LegendRaceCount = examined;
    ComboBoxTypeChange(true);
  }
}

}  // namespace om
