// The main window's settings that "Change options..." edits: the distance
// circles, the film delay and three view flags.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace om {

// Film delays outside this range would make the film timer fire without pause
// or never; they are clamped.
constexpr int32_t MinFilmDelay = 10;
constexpr int32_t MaxFilmDelay = 600000;
constexpr int32_t DefaultFilmDelay = 1000;
// More circles than this would keep the map painter busy for minutes.
constexpr int32_t MaxNumOfCircles = 1000;

int32_t ClampFilmDelay(int32_t ms);
int32_t ClampNumOfCircles(int32_t n);

struct DisplayOptions {
  int32_t NumOfCircles = 2;
  int32_t RangeInterval = 10;
  int32_t FilmDelay = DefaultFilmDelay;  // the film timer's interval, ms
  bool includeMapPosition = true;
  bool ShowMousePos = true;
  bool ShowButtonBar = true;

  bool operator==(const DisplayOptions&) const = default;
};

enum class OptionsField { NumberOfCircles, RangeInterval, FilmDelay };

// The error message for a field's text, or "" when the text is empty or an integer.
std::string CheckOptionsField(OptionsField Field, std::string_view Text);

// What OK takes from the three edits: an edit that holds an integer sets its
// value (circles and delay clamped), any other keeps the current value.
DisplayOptions TakeOptionsEdits(DisplayOptions Current, std::string_view Circles, std::string_view Range,
                                std::string_view FilmDelay);

}  // namespace om
