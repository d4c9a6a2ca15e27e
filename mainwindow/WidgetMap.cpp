/*
 * Implements the galaxy map widget. Each paint event draws only the exposed rectangle, plus the
 * index margin, into a reused image through PaintMap. The planet/ship index is rebuilt lazily
 * whenever it is marked stale or no longer fits the turn. Zoom steps resize the widget and then
 * recompute the scroll position from the old one. Clicks and look-ups pass through a short-lived
 * SignalHost, which turns the input layer's callbacks into this widget's signals. turn_ is never
 * owned, and every entry point except the constructor and layer setters returns early or paints
 * black while it is null.
 */
#include "WidgetMap.h"

#include <QMessageBox>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <cmath>
#include <exception>

#include "MapInput.h"
#include "MapMarkerSizes.h"
#include "QtCanvas.h"

namespace om {

namespace {

// Takes the length explicitly, so embedded zero bytes are kept; each byte becomes one Latin-1
// character.
QString Latin1(const std::string& s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }

// Passes what a click or a look-up asks of the main window on as signals.
class SignalHost : public MapInputHost {
 public:
  // Lives only for one selectPlanetByName or mousePressEvent call, so the raw widget pointer
  // cannot outlive the widget.
  explicit SignalHost(WidgetMap* map) : map_(map) {}
  void ShowPlanetDisplay(int Mode, int PlanetIndex, const std::string& Name, double X, double Y) override {
    emit map_->planetDisplayRequested(Mode, PlanetIndex, Name, X, Y);
  }
  void PlanetClicked(int PlanetIndex) override { emit map_->planetClicked(PlanetIndex); }
  void PlanetMarked(int PlanetIndex) override { emit map_->planetMarked(PlanetIndex); }

 private:
  WidgetMap* map_;
};

// The exception text is appended after ": " only when an exception is given; plain-text format
// keeps the message from being read as rich text.
void ShowError(QWidget* parent, const char* what, const std::exception* e) {
  QMessageBox box(QMessageBox::Critical, QStringLiteral("Orrimap"),
                  QString::fromLatin1(what) + (e ? QStringLiteral(": ") + QString::fromLocal8Bit(e->what()) : QString()),
                  QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace

// The opaque-paint attribute is correct because paintEvent covers every exposed pixel, either with
// the map image or with black. The starting size of 55x20 is the same one updateMapSize falls back
// to without a usable turn.
WidgetMap::WidgetMap(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::black);
  setPalette(pal);
  resize(55, 20);
}

void WidgetMap::setTurn(TurnData* turn) {
  turn_ = turn;
  refresh();
}

// Forces a rebuild on the next index() even when Fits would still accept the old index, which is
// needed after the lists change in place.
void WidgetMap::refresh() {
  indexStale_ = true;
  update();
}

// Callers must have checked turn_ first, because this dereferences it. A const method may rebuild
// here because index_ and indexStale_ are mutable.
const MapIndex& WidgetMap::index() const {
  if (indexStale_ || !index_.Fits(*turn_, options_.layers)) {
    index_ = MapIndex(*turn_, options_.layers);
    indexStale_ = false;
  }
  return index_;
}

// Not resizable, so the widget keeps the galaxy's pixel size and scroll bars appear. A black
// viewport makes the border around a map smaller than the view black.
void WidgetMap::placeInto(QScrollArea* box) {
  box_ = box;
  box->setWidgetResizable(false);
  box->setAlignment(Qt::AlignCenter);
  box->setWidget(this);
  QPalette pal = box->viewport()->palette();
  pal.setColor(QPalette::Window, Qt::black);
  box->viewport()->setPalette(pal);
  box->viewport()->setAutoFillBackground(true);
  box->setPalette(pal);
}

void WidgetMap::setLayers(const MapLayers& layers) {
  options_.layers = layers;
  update();
}

void WidgetMap::setHighlight(const MapHighlight& highlight) {
  options_.highlight = highlight;
  update();
}

void WidgetMap::setCircles(int32_t numOfCircles, int32_t rangeInterval) {
  options_.numOfCircles = numOfCircles;
  options_.rangeInterval = rangeInterval;
  update();
}

// The flag is stored first because both recomputations read options_.layers.
void WidgetMap::layerToggled(om::MapLayer layer, bool on) {
  options_.layers[layer] = on;
  if (layer == MapLayer::PlanetSize) correctBecauseOfPlanetSizeButton();
  if (layer == MapLayer::BattleSize) setPlanetBattleSize();
  update();
}

// Battle sizes are written into the turn's lists in place, hence refresh rather than a bare
// update.
void WidgetMap::setPlanetBattleSize() {
  if (turn_) SetPlanetBattleSize(*turn_, options_.layers);
  refresh();
}

void WidgetMap::correctBecauseOfPlanetSizeButton() {
  if (turn_) CorrectBecauseOfPlanetSizeButton(*turn_, options_.layers);
  refresh();
}

// Zooming in is refused while the zoom is below MinZoom or no galaxy width is known; the upper
// limit comes from ZoomControlsFor.
bool WidgetMap::canZoomIn() const {
  return turn_ && turn_->Zoom >= MinZoom && turn_->GalaxyWidth > 0 && ZoomControlsFor(turn_->Zoom).zoomIn;
}

bool WidgetMap::canZoomOut() const { return turn_ && turn_->GalaxyWidth > 0 && ZoomControlsFor(turn_->Zoom).zoomOut; }

QSize WidgetMap::viewSize() const {
  if (box_) return box_->viewport()->size();
  return size();
}

QPoint WidgetMap::scrollPosition() const {
  if (!box_) return QPoint();
  return QPoint(box_->horizontalScrollBar()->value(), box_->verticalScrollBar()->value());
}

MapRect WidgetMap::visibleMapRect() const {
  const QPoint p = scrollPosition();
  const QSize v = viewSize();
  return MapRect{p.x(), p.y(), v.width(), v.height()};
}

void WidgetMap::setScroll(int x, int y) {
  if (!box_) return;
  box_->horizontalScrollBar()->setValue(x);
  box_->verticalScrollBar()->setValue(y);
}

// maximumViewportSize is the viewport width without scroll bars, so a fitting zoom does not cause
// a horizontal scroll bar. Without a box, the widget's own width is used.
int32_t WidgetMap::fitZoom() const {
  const int view = box_ ? box_->maximumViewportSize().width() : width();
  return FitZoom(view, turn_ ? turn_->GalaxyWidth : 0);
}

// Sizes are clamped to QWIDGETSIZE_MAX so that a large zoom cannot exceed Qt's widget limit.
void WidgetMap::updateMapSize() {
  int w = 55, h = 20;
  if (turn_ && turn_->Zoom > 0 && turn_->GalaxyWidth > 0 && turn_->GalaxyHeight > 0) {
    w = std::min<int32_t>(MapExtentWidth(*turn_, turn_->Zoom), QWIDGETSIZE_MAX);
    h = std::min<int32_t>(MapExtentHeight(*turn_, turn_->Zoom), QWIDGETSIZE_MAX);
  }
  resize(w, h);
}

// The map is sized first because StartAxis compares the new map size with the view. On centred
// axes the current scroll value is kept, and the scroll area's centring places the map.
void WidgetMap::placeMap(bool UseSaved, int32_t SavedScrollX, int32_t SavedScrollY) {
  updateMapSize();
  const QSize v = viewSize();
  const AxisPlacement ax = StartAxis(width(), v.width(), UseSaved, SavedScrollX);
  const AxisPlacement ay = StartAxis(height(), v.height(), UseSaved, SavedScrollY);
  const QPoint p = scrollPosition();
  setScroll(ax.centred ? p.x() : ax.position, ay.centred ? p.y() : ay.position);
  update();
}

// A SavedScrollX of -1 means no saved position. The signal carries turn_->Zoom as SetZoom left it.
void WidgetMap::zoomToSavedPosition(int32_t SavedZoom, int32_t SavedScrollX, int32_t SavedScrollY) {
  if (!turn_) return;
  int32_t z = SavedZoom == -1 ? fitZoom() : SavedZoom;
  if (z < MinZoom) z = MinZoom;
  const ZoomControls c = SetZoom(*turn_, z);
  placeMap(SavedScrollX > -1, SavedScrollX, SavedScrollY);
  emit zoomChanged(turn_->Zoom, c.zoomIn, c.zoomOut);
}

// repaint draws at once, unlike update, so the map shows the new position before control returns.
void WidgetMap::scrollMapTo(double X, double Y) {
  if (!turn_) return;
  const QSize v = viewSize();
  QPoint p = scrollPosition();
  if (v.width() < width()) p.setX(CentreScrollTarget(MapX(*turn_, X), v.width()));
  if (v.height() < height()) p.setY(CentreScrollTarget(MapY(*turn_, Y), v.height()));
  setScroll(p.x(), p.y());
  repaint();
}

void WidgetMap::zoomIn() { zoomStep(+1); }
void WidgetMap::zoomOut() { zoomStep(-1); }

// Size and scroll are read before SetZoom because ZoomStepAxis maps the old scroll offset onto the
// new size. The current position is read again after updateMapSize because resizing may already
// have clamped the scroll bars.
void WidgetMap::zoomStep(int d) {
  if (d > 0 ? !canZoomIn() : !canZoomOut()) return;
  const QSize v = viewSize();
  const QPoint p = scrollPosition();
  const int oldW = width(), oldH = height();
  const ZoomControls c = SetZoom(*turn_, turn_->Zoom + d);
  updateMapSize();
  const AxisPlacement ax = ZoomStepAxis(oldW, width(), v.width(), p.x());
  const AxisPlacement ay = ZoomStepAxis(oldH, height(), v.height(), p.y());
  const QPoint now = scrollPosition();
  setScroll(ax.centred ? now.x() : ax.position, ay.centred ? now.y() : ay.position);
  update();
  emit zoomChanged(turn_->Zoom, c.zoomIn, c.zoomOut);
}

// Nothing is signalled or repainted when no planet matches.
bool WidgetMap::selectPlanetByName(const std::string& NameOrId) {
  if (!turn_) return false;
  SignalHost host(this);
  const bool found = SelectPlanetByName(*turn_, NameOrId, &host);
  if (found) {
    emit marksChanged();
    repaint();
  }
  return found;
}

// Translating by -area.topLeft lets PaintMap draw in map pixels. For area (92,42), map pixel
// (100,50) lands at image pixel (8,8).
void WidgetMap::paintInto(QImage& image, const QRect& area) const {
  image.fill(Qt::black);
  if (!turn_ || turn_->Zoom <= 0) return;
  QPainter painter(&image);
  painter.translate(-area.topLeft());
  QtCanvas canvas(painter, &image, area.topLeft());
  const MapRect clip{area.x(), area.y(), area.width(), area.height()};
  PaintMap(canvas, *turn_, index(), options_, visibleMapRect(), clip);
}

// Example: Area (100,50,10,10) with margin 8 paints area (92,42,26,26). It then copies the 10x10
// block starting at (8,8) into out.
QImage WidgetMap::renderArea(const QRect& Area) const {
  QImage out(Area.size(), QImage::Format_RGB32);
  out.fill(Qt::black);
  if (!turn_ || Area.isEmpty()) return out;
  // Painted with a margin so that planets just outside the area frame the
  // ones inside it as they do on screen.
  const int m = index().Margin();
  const QRect area = Area.adjusted(-m, -m, m, m);
  QImage big(area.size(), QImage::Format_RGB32);
  paintInto(big, area);
  QPainter p(&out);
  p.drawImage(QPoint(0, 0), big, QRect(Area.topLeft() - area.topLeft(), Area.size()));
  return out;
}

// Masking with 0xFFFFFF drops the alpha byte, so only the RGB value is compared with black.
bool WidgetMap::isBlackAt(int X, int Y) const {
  const QImage one = renderArea(QRect(X, Y, 1, 1));
  return (one.pixel(0, 0) & 0xFFFFFF) == 0;
}

// The exposed rectangle is clipped to the widget first. buffer_ is reallocated only when the
// padded size changes, so repeated scrolls of the same size reuse it.
void WidgetMap::paintEvent(QPaintEvent* event) {
  const QRect exposed = event->rect() & rect();
  if (exposed.isEmpty()) return;
  QPainter p(this);
  try {
    if (!turn_ || turn_->Zoom <= 0) {
      p.fillRect(exposed, Qt::black);
      return;
    }
    const int m = index().Margin();
    const QRect area = exposed.adjusted(-m, -m, m, m);
    if (buffer_.size() != area.size()) buffer_ = QImage(area.size(), QImage::Format_RGB32);
    paintInto(buffer_, area);
    p.drawImage(exposed.topLeft(), buffer_, QRect(exposed.topLeft() - area.topLeft(), exposed.size()));
  } catch (const std::exception&) {
    // A paint event cannot ask the user; the map stays black where it failed.
    p.fillRect(exposed, Qt::black);
  }
}

// An invalid read-out keeps the previous X/Y values for mapClicked. In zoom-at-mouse mode the
// click's fraction of the map is taken before zooming and then centred in the view. Example: x 300
// on a 1000-pixel map gives 0.3; after zooming to 1200 with a 400 view, the scroll is 360-200=160.
// In marking mode isBlackAt is computed before ClickMap so the click sees the map as drawn. mid(2)
// drops the first two characters of "X:..."/"Y:...".
void WidgetMap::mousePressEvent(QMouseEvent* event) {
  if (!turn_) return;
  try {
    const QPoint at = event->position().toPoint();
    const MouseReadout r = ReadoutAt(*turn_, at.x(), at.y());
    if (r.valid) {
      readoutX_ = Latin1(r.x);
      readoutY_ = Latin1(r.y);
    }
    if (zoomAtMouse_ && canZoomIn()) {
      const double fx = static_cast<double>(at.x()) / width(), fy = static_cast<double>(at.y()) / height();
      zoomStep(+1);
      const QSize v = viewSize();
      setScroll(static_cast<int>(std::trunc(width() * fx)) - v.width() / 2,
                static_cast<int>(std::trunc(height() * fy)) - v.height() / 2);
    } else {
      const bool black = isBlackAt(at.x(), at.y());
      SignalHost host(this);
      ClickMap(*turn_, options_.layers, at.x(), at.y(), black, &host);
      emit marksChanged();
      repaint();
    }
    emit mapClicked(readoutX_.mid(2), readoutY_.mid(2));
  } catch (const std::exception& e) {
    ShowError(this, "The map click failed", &e);
  }
}

// Positions without a valid read-out emit nothing, so the labels keep their last values.
void WidgetMap::mouseMoveEvent(QMouseEvent* event) {
  if (!turn_) return;
  try {
    const QPoint at = event->position().toPoint();
    const MouseReadout r = ReadoutAt(*turn_, at.x(), at.y());
    if (!r.valid) return;
    readoutX_ = Latin1(r.x);
    readoutY_ = Latin1(r.y);
    emit readoutChanged(readoutX_, readoutY_, Latin1(r.dto));
  } catch (const std::exception& e) {
    ShowError(this, "The mouse read-out failed", &e);
  }
}

}  // namespace om
