// The drawing surface the map (and the chart) paint on. It follows the rules
// of a classic window-system canvas, so the painters can be written and tested
// without a window:
//  - a rectangle or ellipse is given by its box (x1, y1)-(x2, y2) whose right
//    and bottom edges are excluded; it is outlined in the pen colour and filled
//    with the brush colour unless the brush is clear;
//  - FillRect fills the box with the brush colour and draws no outline;
//  - a line from A to B leaves out the pixel B;
//  - text has its top-left corner at the given point and is drawn over a
//    background of the brush colour (none while the brush is clear).
// Texts are 8-bit bytes as the reports hold them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace om {

// 0xRRGGBB.
using Colour = uint32_t;

struct CanvasPoint {
  int x = 0;
  int y = 0;
};

class Canvas {
 public:
  virtual ~Canvas() = default;

  virtual void SetPenColour(Colour c) = 0;
  virtual void SetBrushColour(Colour c) = 0;  // also makes the brush solid
  virtual void SetBrushClear() = 0;
  virtual void SetFontColour(Colour c) = 0;

  virtual void Line(int x1, int y1, int x2, int y2) = 0;
  virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
  virtual void FillRect(int x1, int y1, int x2, int y2) = 0;
  virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
  virtual void Polygon(const CanvasPoint* points, int count) = 0;

  virtual void SetPixel(int x, int y, Colour c) = 0;
  // Colour already at (x, y); black where the canvas cannot tell.
  virtual Colour GetPixel(int x, int y) = 0;

  virtual void TextOut(int x, int y, std::string_view text) = 0;
  virtual int TextWidth(std::string_view text) = 0;
  virtual int TextHeight(std::string_view text) = 0;
  // A width that no text of Length bytes exceeds, known without measuring
  // one, so that a painter can leave out texts far from the painted area;
  // -1 when the canvas cannot tell.
  virtual int TextWidthLimit(size_t Length) {
    (void)Length;
    return -1;
  }
};

}  // namespace om
