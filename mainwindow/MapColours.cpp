/*
 * Turns an owner number into three stripe colours: the top from M modulo 6, the middle from M/6
 * modulo 7, and the bottom from M/36 modulo 6.
 */
#include "MapColours.h"

namespace om {

const Colour SixColours[SixColourCount] = {MapColour::Yellow, MapColour::Aqua,    MapColour::Lime,
                                           MapColour::Silver, MapColour::Fuchsia, MapColour::Red};
const Colour SevenColours[SevenColourCount] = {MapColour::Olive,  MapColour::Gray,   MapColour::Teal, MapColour::Blue,
                                               MapColour::Purple, MapColour::Maroon, MapColour::Navy};

StripeColours OwnerStripeColours(int M) {
  if (M < 0) M = -M;
  // For example, M = 7 gives top Aqua, middle Gray and bottom Yellow.
  return {SixColours[M % SixColourCount], SevenColours[(M / SixColourCount) % SevenColourCount],
          SixColours[(M / 36) % SixColourCount]};
}

}  // namespace om
