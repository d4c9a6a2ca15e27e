// The checks of the command dialogs whose arguments are typed: a new name or
// value, a ship design, the map area, and the report options. Each returns ""
// when the input passes, else the message the dialog shows.
#pragma once

#include <string>

#include "TurnData.h"

namespace om {

// One text: Cmd in the numbering of ListMode, or 254 / 255 for the map centre.
std::string CheckOneText(const TurnData& t, int ListMode, int Cmd, const std::string& Text);

// What a design value field does with its text while it is typed.
struct DesignValueCheck {
  std::string message;      // "" when the text passes
  bool replaceByOne = false;  // the field's text becomes "1"
};
// Attacks is the field of the number of attacks (a whole number); the others
// take 0 or at least 1.
DesignValueCheck CheckDesignValueTyped(const std::string& Text, bool Attacks);
// Leaving a value field: it must hold a number.
std::string CheckNumberOnLeaving(const std::string& Text);
// Every field filled.
std::string CheckFilledOut(std::initializer_list<std::string> Texts);

// The turn number of FORECAST: a whole number or empty, and only with the
// option switched on.
std::string CheckForecastTurnOnLeaving(const std::string& Turn);
std::string CheckForecast(bool On, const std::string& Turn);

// The warning shown when a report option dialog opens, "" for none.
std::string OptionWarning(const std::string& Option);

}  // namespace om
