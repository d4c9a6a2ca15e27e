/*
 * Validates the typed arguments of the command dialogs; each check returns the message to show, or
 * an empty string when the input passes. CheckOneText matches Cmd against command ids in the
 * list's numbering, then checks for empty required texts, names already taken (ignoring case) and
 * numeric map values. The design and forecast checks serve a field while it is typed and when it
 * is left.
 */
#include "TextCommandChecks.h"

#include "CommandDialogChecks.h"
#include "OrderLanguage.h"
#include "TextRoutines.h"

namespace om {

namespace {

constexpr const char* kNotANumber = "Please enter a number!";

}  // namespace

std::string CheckOneText(const TurnData& t, int ListMode, int Cmd, const std::string& Text) {
  auto is = [&](CommandId id) { return IsCommand(ListMode, Cmd, id); };
  const bool race = is(Cmd::RaceName);
  const bool fleet = is(Cmd::CreateFleet);
  // An empty text passes here for any command other than these four.
  if (Text.empty()) {
    if (race) return "You have to enter a new race name!";
    if (fleet) return "You have to enter a new fleet name!";
    if (is(Cmd::Password)) return "You have to enter a new password!";
    if (is(Cmd::Address)) return "You have to enter a new address!";
  }
  // A new race name may not equal any existing race name, ignoring case.
  if (race)
    for (const raceelement& r : t.Races)
      if (EqualIgnoringCase(r.name, Text))
        return "There exists a player with that name already!\r\nPlease enter a new race name!";
  if (fleet)
    for (const fleetelement& f : t.Fleets)
      if (EqualIgnoringCase(f.name, Text)) return "You have a fleet with this name already!";
  // This covers the map centre commands numbered 254 and 255.
  if (Cmd >= CmdYCenter && !IsNumberText(Text)) return "The new value is no valid number!";
  return {};
}

DesignValueCheck CheckDesignValueTyped(const std::string& Text, bool Attacks) {
  DesignValueCheck r;
  if (Text.empty()) return r;
  if (!IsNumberText(Text)) {
    // "1.5." is a number still being typed; anything else is refused.
    const size_t n = Text.size();
    const bool typing = n >= 2 && Text[n - 1] == '.' && Text[n - 2] != '.';
    if (!typing) {
      r.message = kNotANumber;
      return r;
    }
  }
  // For example, "1.5." reads as 1.5, so a value still being typed is range-checked too.
  const double value = TextToNumber(Text);  // up to the first character that is no part of a number
  if (Attacks) {
    // The whole-number test is a round trip through long long: "2.5" gives 2, which differs from
    // 2.5, so the text is refused.
    if (value != static_cast<double>(static_cast<long long>(value))) {
      r.message = "The attack number has to be a whole number";
      r.replaceByOne = true;
    }
  } else if (value > 0 && value < 1) {
    r.message = "The number has to be 0 or at least 1!";
    r.replaceByOne = true;
  }
  return r;
}

std::string CheckNumberOnLeaving(const std::string& Text) { return IsNumberText(Text) ? std::string() : kNotANumber; }

std::string CheckFilledOut(std::initializer_list<std::string> Texts) {
  // The first empty text ends the check.
  for (const std::string& s : Texts)
    if (s.empty()) return "You have to fill out the form completely!";
  return {};
}

std::string CheckForecastTurnOnLeaving(const std::string& Turn) {
  // An empty turn passes here; CheckForecast decides whether it is allowed.
  return !Turn.empty() && !IsIntegerText(Turn) ? kNotANumber : std::string();
}

std::string CheckForecast(bool On, const std::string& Turn) {
  if (!On && !Turn.empty()) return "A turn number is only allowed, if the option is switched on!";
  return {};
}

std::string OptionWarning(const std::string& Option) {
  // The option names must match exactly, in upper case.
  if (Option == "UNDERSCORES") return "Don't set this option to off,\r\nor the program can't read in the next turn report!";
  if (Option == "TWOCOL") return "Don't set this option to on,\r\nor the program can't read in the next turn report!";
  return {};
}

}  // namespace om
