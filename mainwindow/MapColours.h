// The colours of the galaxy map and the two tables from which the owner
// stripes of attributed planets are built.
#pragma once

#include "Canvas.h"

namespace om {

namespace MapColour {
constexpr Colour White = 0xFFFFFF;
constexpr Colour Black = 0x000000;
constexpr Colour Gray = 0x808080;
constexpr Colour Silver = 0xC0C0C0;
constexpr Colour Yellow = 0xFFFF00;
constexpr Colour Lime = 0x00FF00;
constexpr Colour Green = 0x008000;
constexpr Colour Maroon = 0x800000;
constexpr Colour Red = 0xFF0000;
constexpr Colour Blue = 0x0000FF;
constexpr Colour Fuchsia = 0xFF00FF;
constexpr Colour Aqua = 0x00FFFF;
constexpr Colour Olive = 0x808000;
constexpr Colour Teal = 0x008080;
constexpr Colour Purple = 0x800080;
constexpr Colour Navy = 0x000080;
}  // namespace MapColour

constexpr int SixColourCount = 6;
constexpr int SevenColourCount = 7;
extern const Colour SixColours[SixColourCount];
extern const Colour SevenColours[SevenColourCount];

// The three owner stripes (top, middle, bottom) of owner number M (race index
// + 1, or pseudo player number + 1). Beyond 215 owners the bottom stripe wraps
// round its table.
struct StripeColours {
  Colour top;
  Colour middle;
  Colour bottom;
};
StripeColours OwnerStripeColours(int M);

}  // namespace om
