/*
 * Tests the logic behind the Options dialog fields. CheckOptionsField returns a message for any
 * text that is not an integer and "" otherwise. TakeOptionsEdits builds new options from the three
 * field texts on top of the current ones. ClampFilmDelay keeps the film delay between MinFilmDelay
 * and MaxFilmDelay.
 */
#include <gtest/gtest.h>

#include "DisplayOptions.h"

using namespace om;

TEST(OptionsFields, MessagesForTextsThatAreNoInteger) {
  struct Case {
    OptionsField field;
    const char* text;
    const char* message;
  };
  // "2147483648" is one past INT32_MAX and is rejected. Empty text, negative numbers and leading
  // spaces produce no message.
  const Case cases[] = {
      {OptionsField::RangeInterval, "1a", "Please enter a number in the field \"Range interval\"!"},
      {OptionsField::NumberOfCircles, "x", "Please enter a number in the field \"Number of circles\"!"},
      {OptionsField::FilmDelay, "1.5", "Please enter a number in the field \"Film delay\"!"},
      {OptionsField::FilmDelay, "2147483648", "Please enter a number in the field \"Film delay\"!"},
      {OptionsField::RangeInterval, "", ""},
      {OptionsField::RangeInterval, "-3", ""},
      {OptionsField::FilmDelay, "  500", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(CheckOptionsField(c.field, c.text), c.message) << c.text;
}

TEST(OptionsFields, OkTakesIntegersKeepsTheRestAndClampsWhatWouldHang) {
  DisplayOptions current;
  current.NumOfCircles = 4;
  current.RangeInterval = 7;
  current.FilmDelay = 800;
  struct Case {
    const char *circles, *range, *delay;
    int32_t wantCircles, wantRange, wantDelay;
  };
  // A circle count too large to be practical is clamped to MaxNumOfCircles, while a negative range
  // interval is kept. Fields not edited here, such as ShowButtonBar, come over from current.
  const Case cases[] = {
      {"3", "15", "250", 3, 15, 250},
      {"", "abc", "1.5", 4, 7, 800},        // not integers: the old values stay, no message
      {"-2", "0", "0", -2, 0, MinFilmDelay},  // no circles is fine; a 0 ms film is not
      {"2000000000", "-5", "2000000000", MaxNumOfCircles, -5, MaxFilmDelay},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.circles);
    const DisplayOptions o = TakeOptionsEdits(current, c.circles, c.range, c.delay);
    EXPECT_EQ(o.NumOfCircles, c.wantCircles);
    EXPECT_EQ(o.RangeInterval, c.wantRange);
    EXPECT_EQ(o.FilmDelay, c.wantDelay);
    EXPECT_EQ(o.ShowButtonBar, current.ShowButtonBar);
  }
}

TEST(OptionsFields, FilmDelayClampedToATimerThatFiresAndEnds) {
  EXPECT_EQ(ClampFilmDelay(0), MinFilmDelay);
  EXPECT_EQ(ClampFilmDelay(-5), MinFilmDelay);
  EXPECT_EQ(ClampFilmDelay(1000), 1000);
  EXPECT_EQ(ClampFilmDelay(INT32_MAX), MaxFilmDelay);
}
