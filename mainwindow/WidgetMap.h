// The galaxy map of the main window: a widget as large as the galaxy at the
// current zoom, placed in the main window's scroll box. Only the exposed part
// is painted on each paint event. Clicks mark planets and ship marks (or zoom
// at the mouse position), mouse moves give the read-out; what the main window
// must update is signalled.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>
#include <string>

#include "MapGeometry.h"
#include "MapLayers.h"
#include "MapPainter.h"
#include "TurnData.h"

class QScrollArea;

namespace om {

class WidgetMap : public QWidget {
  Q_OBJECT
 public:
  explicit WidgetMap(QWidget* parent = nullptr);

  // The shown turn; not owned. Null shows an empty (black) map. The map keeps
  // an index of the turn's planets and ship marks by their pixel: after the
  // turn's lists change in place, call refresh (or one of the layer
  // actions below, as the report reader does after each read). A change of
  // a list's length, of the turn number, the zoom or the galaxy is noticed
  // by itself.
  void setTurn(TurnData* turn);
  TurnData* turn() const { return turn_; }

  // Puts the map into the scroll box (the map stands centred while it is
  // smaller than the view) and scrolls it there from now on.
  void placeInto(QScrollArea* box);
  QScrollArea* scrollBox() const { return box_; }

  // Layer switches, the race to highlight and the distance circles.
  void setLayers(const MapLayers& layers);
  const MapLayers& layers() const { return options_.layers; }
  void setHighlight(const MapHighlight& highlight);
  void setCircles(int32_t numOfCircles, int32_t rangeInterval);
  const MapPaintOptions& paintOptions() const { return options_; }

  // The zoom: at least 1; the step buttons stop at 1 and 35.
  bool canZoomIn() const;
  bool canZoomOut() const;
  // Zoom at the mouse position mode: a click then zooms in instead of marking.
  void setZoomAtMouse(bool on) { zoomAtMouse_ = on; }
  bool zoomAtMouse() const { return zoomAtMouse_; }

  // The largest zoom whose map fits the view's width (at least 1).
  int32_t fitZoom() const;
  // Sets the map to its size at the current zoom.
  void updateMapSize();
  // Sizes the map and places the view as a game start does: at the saved
  // scroll position (UseSaved) on the axes where the map is larger than the
  // view, else in the middle of the map; centred where it fits.
  void placeMap(bool UseSaved, int32_t SavedScrollX, int32_t SavedScrollY);
  // "Zoom to saved position": SavedZoom -1 fits the map to the view's width.
  void zoomToSavedPosition(int32_t SavedZoom, int32_t SavedScrollX, int32_t SavedScrollY);
  // Scrolls so that the galaxy point (X, Y) is in the middle of the view, on
  // each axis where the map is larger than the view; repaints.
  void scrollMapTo(double X, double Y);
  // Current scroll position (0, 0 without a scroll box).
  QPoint scrollPosition() const;
  // The part of the map the player sees, in map pixels.
  MapRect visibleMapRect() const;

  // Marks and shows the planet named (or with the id) NameOrId; repaints.
  bool selectPlanetByName(const std::string& NameOrId);

  // Paints the map area Area (map pixels) into a new image as the screen
  // shows it.
  QImage renderArea(const QRect& Area) const;
  // Whether the map is black at pixel (X, Y).
  bool isBlackAt(int X, int Y) const;

 public slots:
  void zoomIn();
  void zoomOut();
  // A layer was switched: recomputes what depends on it and repaints.
  void layerToggled(om::MapLayer layer, bool on);
  // The two layer actions that change data, for the report reader's host and
  // after a configuration load: battle ring counts (while "show size of
  // battles" is on) and the marker half-sizes. Both repaint.
  void setPlanetBattleSize();
  void correctBecauseOfPlanetSizeButton();
  // The data, the marks or the options changed: repaint.
  void refresh();

 signals:
  // The mouse read-out labels: "X: ...", "Y: ..." and "DTO: ..." (empty
  // without a mark).
  void readoutChanged(const QString& x, const QString& y, const QString& dto);
  // Show a planet (mode 1) or a ship (mode 2, PlanetIndex -1) in the planet display.
  void planetDisplayRequested(int mode, int planetIndex, const std::string& name, double x, double y);
  // A planet was clicked (the planet view follows it).
  void planetClicked(int planetIndex);
  // A planet has just been marked (the ship designer recalculates).
  void planetMarked(int planetIndex);
  // The marks were set, moved or cleared.
  void marksChanged();
  // Every map click ends here, with the read-out values from their third
  // character on (for the scan-area corners) after marking or zooming.
  void mapClicked(const QString& x, const QString& y);
  // The zoom changed: the zoom buttons' enabled states follow.
  void zoomChanged(int zoom, bool canZoomIn, bool canZoomOut);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void zoomStep(int d);
  void paintInto(QImage& image, const QRect& area) const;
  // The index for the turn as it stands, made again where it no longer fits.
  const MapIndex& index() const;
  void setScroll(int x, int y);
  QSize viewSize() const;

  TurnData* turn_ = nullptr;
  QScrollArea* box_ = nullptr;
  MapPaintOptions options_;
  bool zoomAtMouse_ = false;
  QImage buffer_;  // one exposed area, reused between paints
  mutable MapIndex index_;
  mutable bool indexStale_ = true;
  QString readoutX_ = QStringLiteral("X:");
  QString readoutY_ = QStringLiteral("Y:");
};

}  // namespace om
