// The pixels of a canvas line: the canvas's own line steps, for code that
// draws a line pixel by pixel and must hit exactly the pixels Line would.
#pragma once

#include <cstdlib>

namespace om {

// Calls visit(x, y) for each pixel of the line from (x1, y1) to (x2, y2) in
// order (Bresenham), the pixel (x2, y2) left out; a visit that returns false
// ends the walk.
template <class Visit>
void WalkLinePixels(int x1, int y1, int x2, int y2, Visit&& visit) {
  const long long dx = std::llabs(static_cast<long long>(x2) - x1), dy = -std::llabs(static_cast<long long>(y2) - y1);
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  long long err = dx + dy;
  int x = x1, y = y1;
  while (x != x2 || y != y2) {
    if (!visit(x, y)) return;
    const long long e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}

}  // namespace om
