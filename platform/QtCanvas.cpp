#include "QtCanvas.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QStaticText>

#include <algorithm>
#include <climits>

#include "CanvasLine.h"

namespace om {

namespace {
QColor ToQColor(Colour c) { return QColor::fromRgb((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }

// Map texts (planet names, distances) come back on every paint: their layout
// and width are kept, so a paint of a thousand names shapes none of them again.
struct LaidOutText {
  QStaticText text;
  int width = 0;
};

const LaidOutText& LayOut(std::string_view bytes, const QFontMetrics& metrics) {
  static QHash<QByteArray, LaidOutText> cache;
  const QByteArray key(bytes.data(), static_cast<qsizetype>(bytes.size()));
  auto it = cache.constFind(key);
  if (it != cache.constEnd()) return *it;
  if (cache.size() > 50000) cache.clear();  // names of many games: start afresh
  LaidOutText t;
  const QString s = QtCanvas::FromBytes(bytes);
  t.text = QStaticText(s);
  t.text.setTextFormat(Qt::PlainText);
  t.text.prepare(QTransform(), QtCanvas::MapFont());
  t.width = metrics.horizontalAdvance(s);
  return *cache.insert(key, t);
}
}  // namespace

QFont QtCanvas::MapFont() {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(10);
  f.setStyleHint(QFont::SansSerif, QFont::NoAntialias);
  return f;
}

QtCanvas::QtCanvas(QPainter& Painter, QImage* Backing, QPoint Origin)
    : p_(Painter), image_(Backing), origin_(Origin), metrics_(MapFont()) {
  p_.setRenderHint(QPainter::Antialiasing, false);
  p_.setFont(MapFont());
}

void QtCanvas::SetPenColour(Colour c) {
  QColor q = ToQColor(c);
  if (q != pen_) {
    pen_ = q;
    penDirty_ = true;
  }
}

void QtCanvas::SetBrushColour(Colour c) {
  QColor q = ToQColor(c);
  if (q != brush_ || brushClear_) {
    brush_ = q;
    brushClear_ = false;
    brushDirty_ = true;
  }
}

void QtCanvas::SetBrushClear() {
  if (!brushClear_) {
    brushClear_ = true;
    brushDirty_ = true;
  }
}

void QtCanvas::SetFontColour(Colour c) { font_ = ToQColor(c); }

void QtCanvas::ApplyPen() {
  // The pen is also set by TextOut; always put ours back.
  QPen pen(pen_);
  pen.setWidth(0);
  pen.setCapStyle(Qt::FlatCap);
  p_.setPen(pen);
  penDirty_ = false;
}

void QtCanvas::ApplyBrush() {
  p_.setBrush(brushClear_ ? QBrush(Qt::NoBrush) : QBrush(brush_));
  brushDirty_ = false;
}

void QtCanvas::Line(int x1, int y1, int x2, int y2) {
  if (x1 == x2 && y1 == y2) return;
  if (y1 == y2) {
    const int a = x1 < x2 ? x1 : x2 + 1, b = x1 < x2 ? x2 : x1 + 1;
    p_.fillRect(QRect(a, y1, b - a, 1), pen_);
    return;
  }
  if (x1 == x2) {
    const int a = y1 < y2 ? y1 : y2 + 1, b = y1 < y2 ? y2 : y1 + 1;
    p_.fillRect(QRect(x1, a, 1, b - a), pen_);
    return;
  }
  // Other lines pixel by pixel (Bresenham), the last pixel left out; straight
  // into the image when there is one.
  const QRgb rgb = pen_.rgb();
  const bool direct = image_ && (image_->format() == QImage::Format_RGB32 || image_->format() == QImage::Format_ARGB32);
  const int w = direct ? image_->width() : 0, h = direct ? image_->height() : 0;
  uchar* const bits = direct ? image_->bits() : nullptr;  // one detach, not one per pixel
  const qsizetype stride = direct ? image_->bytesPerLine() : 0;
  const bool right = x1 < x2, down = y1 < y2;
  WalkLinePixels(x1, y1, x2, y2, [&](int x, int y) {
    if (!direct) {
      p_.fillRect(QRect(x, y, 1, 1), pen_);
      return true;
    }
    const int ix = x - origin_.x(), iy = y - origin_.y();
    if (ix >= 0 && iy >= 0 && ix < w && iy < h)
      reinterpret_cast<QRgb*>(bits + iy * stride)[ix] = rgb;
    else if ((right ? ix >= w : ix < 0) || (down ? iy >= h : iy < 0))
      return false;  // past the image's edge, moving away: nothing more lands in it
    return true;
  });
}

void QtCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  if (x2 <= x1 || y2 <= y1) return;
  if (x2 - x1 == 1 || y2 - y1 == 1) {
    // Only the outline fits.
    p_.fillRect(QRect(x1, y1, x2 - x1, y2 - y1), pen_);
    return;
  }
  if (penDirty_) ApplyPen();
  if (brushDirty_) ApplyBrush();
  p_.drawRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

void QtCanvas::FillRect(int x1, int y1, int x2, int y2) {
  if (x2 <= x1 || y2 <= y1 || brushClear_) return;
  p_.fillRect(QRect(x1, y1, x2 - x1, y2 - y1), brush_);
}

void QtCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  if (x2 <= x1 || y2 <= y1) return;
  if (x2 - x1 <= 2 || y2 - y1 <= 2) {
    p_.fillRect(QRect(x1, y1, x2 - x1, y2 - y1), pen_);
    return;
  }
  if (penDirty_) ApplyPen();
  if (brushDirty_) ApplyBrush();
  p_.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

void QtCanvas::Polygon(const CanvasPoint* points, int count) {
  if (count < 2) return;
  if (penDirty_) ApplyPen();
  if (brushDirty_) ApplyBrush();
  QPoint pts[16];
  QVector<QPoint> many;
  QPoint* q = pts;
  if (count > 16) {
    many.resize(count);
    q = many.data();
  }
  for (int i = 0; i < count; ++i) q[i] = QPoint(points[i].x, points[i].y);
  p_.drawPolygon(q, count);
}

void QtCanvas::SetPixel(int x, int y, Colour c) { p_.fillRect(QRect(x, y, 1, 1), ToQColor(c)); }

Colour QtCanvas::GetPixel(int x, int y) {
  if (!image_) return 0;
  const int ix = x - origin_.x(), iy = y - origin_.y();
  if (ix < 0 || iy < 0 || ix >= image_->width() || iy >= image_->height()) return 0;
  return image_->pixel(ix, iy) & 0xFFFFFF;
}

void QtCanvas::TextOut(int x, int y, std::string_view text) {
  const LaidOutText& t = LayOut(text, metrics_);
  if (!brushClear_) p_.fillRect(QRect(x, y, t.width, metrics_.height()), brush_);
  p_.setPen(font_);
  penDirty_ = true;
  p_.drawStaticText(x, y, t.text);
}

int QtCanvas::TextWidth(std::string_view text) { return LayOut(text, metrics_).width; }

int QtCanvas::TextWidthLimit(size_t Length) {
  // The widest of the 256 characters a byte can be, each measured as a text
  // of its own (a tab as far as the next tab stop); kerning and the rounding
  // of each advance move a text's width by less than a pixel per character.
  static const int widest = [] {
    const QFontMetrics metrics(MapFont());
    int w = 0;
    for (int b = 0; b < 256; ++b) w = std::max(w, metrics.horizontalAdvance(QString(QChar(b))));
    return w;
  }();
  const size_t limit = Length * static_cast<size_t>(widest + 1) + 1;
  return limit > static_cast<size_t>(INT_MAX) || Length > static_cast<size_t>(INT_MAX) ? INT_MAX : static_cast<int>(limit);
}

int QtCanvas::TextHeight(std::string_view text) {
  (void)text;
  return metrics_.height();
}

}  // namespace om
