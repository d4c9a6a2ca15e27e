// A part of the map painted as the map widget paints an exposed area: widened
// by the index's margin, on black, through a Qt canvas (QtCanvas or one
// derived from it).
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>

#include "MapPainter.h"
#include "QtCanvas.h"

namespace omtest {

template <typename CanvasType = om::QtCanvas>
QImage PaintMapArea(const om::TurnData& t, const om::MapIndex& index, const om::MapPaintOptions& o,
                    const om::MapRect& view, const QRect& area) {
  const int m = index.Margin();
  const QRect big = area.adjusted(-m, -m, m, m);
  QImage image(big.size(), QImage::Format_RGB32);
  image.fill(Qt::black);
  {
    QPainter p(&image);
    p.translate(-big.topLeft());
    CanvasType c(p, &image, big.topLeft());
    om::PaintMap(c, t, index, o, view, {big.x(), big.y(), big.width(), big.height()});
  }
  return image.copy(QRect(area.topLeft() - big.topLeft(), area.size()));
}

}  // namespace omtest
