// The map's canvas over a QPainter. Shapes are drawn without antialiasing so
// that every pixel lands where the canvas rules put it.
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPoint>
#include <QString>

#include "Canvas.h"

class QImage;
class QPainter;

namespace om {

class QtCanvas : public Canvas {
 public:
  // Draws with Painter in map pixels. When Backing is the image Painter
  // draws on, whose pixel (0, 0) is the map pixel Origin (Painter translated
  // by -Origin), GetPixel reads from it and slanted lines are written into it
  // directly; else GetPixel answers black.
  explicit QtCanvas(QPainter& Painter, QImage* Backing = nullptr, QPoint Origin = QPoint());

  // The font of map texts.
  static QFont MapFont();
  static QString FromBytes(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
  }

  void SetPenColour(Colour c) override;
  void SetBrushColour(Colour c) override;
  void SetBrushClear() override;
  void SetFontColour(Colour c) override;

  void Line(int x1, int y1, int x2, int y2) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void FillRect(int x1, int y1, int x2, int y2) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void Polygon(const CanvasPoint* points, int count) override;

  void SetPixel(int x, int y, Colour c) override;
  Colour GetPixel(int x, int y) override;

  void TextOut(int x, int y, std::string_view text) override;
  int TextWidth(std::string_view text) override;
  int TextHeight(std::string_view text) override;
  int TextWidthLimit(size_t Length) override;

 private:
  void ApplyPen();
  void ApplyBrush();

  QPainter& p_;
  QImage* image_;
  QPoint origin_;
  QColor pen_{Qt::black};
  QColor brush_{Qt::white};
  bool brushClear_ = false;
  QColor font_{Qt::black};
  QFontMetrics metrics_;
  bool penDirty_ = true;
  bool brushDirty_ = true;
};

}  // namespace om
