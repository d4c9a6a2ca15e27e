/*
 * Checks and applies the text of the options dialog's three edits. CheckOptionsField only produces
 * the message for a field whose text is neither empty nor an integer. TakeOptionsEdits copies each
 * integer into a copy of the current settings, clamping circles and delay, and keeps the current
 * value for any edit that does not hold an integer.
 */
#include "DisplayOptions.h"

#include <algorithm>

#include "TextRoutines.h"

namespace om {

// For example, 5 becomes 10, 700000 becomes 600000, and 1000 stays 1000.
int32_t ClampFilmDelay(int32_t ms) { return std::clamp(ms, MinFilmDelay, MaxFilmDelay); }

// A negative count draws no circle, which is harmless; only the top is bounded.
int32_t ClampNumOfCircles(int32_t n) { return std::min(n, MaxNumOfCircles); }

std::string CheckOptionsField(OptionsField Field, std::string_view Text) {
  // Empty text passes here just as an integer does.
  if (Text.empty() || IsIntegerText(Text)) return {};
  switch (Field) {
    case OptionsField::NumberOfCircles:
      return "Please enter a number in the field \"Number of circles\"!";
    case OptionsField::RangeInterval:
      return "Please enter a number in the field \"Range interval\"!";
    case OptionsField::FilmDelay:
      return "Please enter a number in the field \"Film delay\"!";
  }
  // Reached only when Field holds a value outside the three enumerators.
  return {};
}

DisplayOptions TakeOptionsEdits(DisplayOptions Current, std::string_view Circles, std::string_view Range,
                                std::string_view FilmDelay) {
  if (IsIntegerText(Circles)) Current.NumOfCircles = ClampNumOfCircles(TextToInteger(Circles));
  // The range interval is not clamped, so zero or a negative integer is taken as typed.
  if (IsIntegerText(Range)) Current.RangeInterval = TextToInteger(Range);
  if (IsIntegerText(FilmDelay)) Current.FilmDelay = ClampFilmDelay(TextToInteger(FilmDelay));
  return Current;
}

}  // namespace om
