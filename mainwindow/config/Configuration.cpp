/*
 * Defines equality of configurations, the table of their stored values, the range fitting of
 * loaded values and the reading of passwords in the old scrambled form. ConfigurationValues and
 * LayerValueName give each stored value's name, type and place in the load and save orders.
 * FitConfigurationRanges pulls numbers back into range and reports each change.
 * ReadScrambledPassword decides whether a stored value is a scrambled password at all, and only
 * then unscrambles it with Shift.
 */
#include "Configuration.h"

#include <algorithm>
#include <cstring>

#include "DisplayOptions.h"
#include "MapGeometry.h"

namespace om {

// Two configurations are equal when each of the MapLayerCount layer flags and every other member
// match. Strings compare by content, the clear-text password included.
bool Configuration::operator==(const Configuration& o) const {
  for (int i = 0; i < MapLayerCount; ++i)
    if (layers.on[i] != o.layers.on[i]) return false;
  return GameType == o.GameType && TurnDirectory == o.TurnDirectory && ReportName == o.ReportName &&
         ReportExt == o.ReportExt && MoveEditorInitialDir == o.MoveEditorInitialDir &&
         TextEditorInitialDir == o.TextEditorInitialDir && PlanetsPerPlayer == o.PlanetsPerPlayer &&
         includeMapPosition == o.includeMapPosition && Zoom == o.Zoom && WindowState == o.WindowState &&
         WindowPosLeft == o.WindowPosLeft && WindowPosTop == o.WindowPosTop && WindowWidth == o.WindowWidth &&
         WindowHeight == o.WindowHeight && ScrollPosX == o.ScrollPosX && ScrollPosY == o.ScrollPosY &&
         MoveEditorGameName == o.MoveEditorGameName && MoveEditorRaceName == o.MoveEditorRaceName &&
         MoveEditorPassword == o.MoveEditorPassword && NumOfCircles == o.NumOfCircles &&
         RangeInterval == o.RangeInterval && FilmDelay == o.FilmDelay && ShowMousePos == o.ShowMousePos &&
         ShowButtonBar == o.ShowButtonBar;
}

const std::vector<ConfigurationValueInfo>& ConfigurationValues() {
  using T = ConfigurationValueType;
  // Built once, on the first call, and shared by reference afterwards. loadStep and saveStep are
  // separate orders: GameType is read first but written eleventh, and includeMapPosition is
  // written first but read eighth. The eight rows with mapPosition true are the zoom, window and
  // scroll values.
  static const std::vector<ConfigurationValueInfo> values = {
      {"GameType", T::Integer, 1, 11, false},
      {"TurnDirectory", T::Text, 2, 13, false},
      {"ReportName", T::Text, 3, 14, false},
      {"ReportExt", T::Text, 4, 15, false},
      {"MoveEditorInitialDir", T::Text, 5, 16, false},
      {"TextEditorInitialDir", T::Text, 6, 20, false},
      {"PlanetsPerPlayer", T::Integer, 7, 12, false},
      {"includeMapPosition", T::Boolean, 8, 1, false},
      {"Zoom", T::Integer, 9, 2, true},
      {"WindowState", T::Integer, 10, 9, true},
      {"WindowPosLeft", T::Integer, 11, 5, true},
      {"WindowPosTop", T::Integer, 12, 6, true},
      {"WindowWidth", T::Integer, 13, 3, true},
      {"WindowHeight", T::Integer, 14, 4, true},
      {"ScrollPosX", T::Integer, 15, 7, true},
      {"ScrollPosY", T::Integer, 16, 8, true},
      {"Versionnr.", T::Integer, 0, 10, false},
      {"MoveEditorGameName", T::Text, 17, 17, false},
      {"MoveEditorRaceName", T::Text, 18, 18, false},
      {"MoveEditorPassword", T::Text, 19, 19, false},
      {"NumOfCircles", T::Integer, 20, 21, false},
      {"RangeInterval", T::Integer, 21, 22, false},
      {"FilmDelay", T::Integer, 22, 23, false},
      {"ShowMousePos", T::Boolean, 23, 24, false},
      {"ShowButtonBar", T::Boolean, 24, 25, false},
      {"SBNames", T::Boolean, 25, 26, false},
      {"SBCircles", T::Boolean, 26, 27, false},
      {"SBDistance", T::Boolean, 27, 28, false},
      {"SBShowIncoming", T::Boolean, 28, 29, false},
      {"SBShowShips", T::Boolean, 29, 30, false},
      {"SBShowShips2", T::Boolean, 30, 31, false},
      {"SBShowIntelligence", T::Boolean, 31, 32, false},
      {"SBShowBattles", T::Boolean, 32, 33, false},
      {"SBShowBombings", T::Boolean, 33, 34, false},
      {"SBShowInfo", T::Boolean, 34, 35, false},
      {"SBShowInfo2", T::Boolean, 35, 36, false},
      {"SBCAP", T::Boolean, 36, 41, false},
      {"SBMAT", T::Boolean, 37, 42, false},
      {"SBCOL", T::Boolean, 38, 43, false},
      {"SBEMP", T::Boolean, 39, 44, false},
      {"SBPlanetSize", T::Boolean, 40, 37, false},
      {"SBBattleSize", T::Boolean, 41, 38, false},
      {"SBGroupDistance", T::Boolean, 42, 39, false},
      {"SBFleetDistance", T::Boolean, 43, 40, false},
  };
  return values;
}

std::string LayerValueName(MapLayer layer) {
  static const char* const names[MapLayerCount] = {
      "SBNames",       "SBCircles",     "SBDistance",   "SBShowIncoming", "SBShowShips",
      "SBShowShips2",  "SBShowIntelligence", "SBShowBattles", "SBShowBombings", "SBShowInfo",
      "SBShowInfo2",   "SBCAP",         "SBMAT",        "SBCOL",          "SBEMP",
      "SBPlanetSize",  "SBBattleSize",  "SBGroupDistance", "SBFleetDistance",
  };
  // The layer's enum value indexes the array, so the names must stay in the order of the MapLayer
  // enumerators, and layer must be one of the MapLayerCount real layers.
  return names[static_cast<int>(layer)];
}

namespace {

// Entry (i mod 10) is added to character i of the password.
constexpr signed char kScrambleTable[10] = {29, -7, 13, -19, 3, 23, -11, 5, -17, 31};

// sign is +1 to scramble and -1 to unscramble. Index i, counted from 0, takes table entry (i + 1)
// % 10, so index 0 takes entry 1 and index 9 takes entry 0. Adding 256 and masking with 0xFF wraps
// each result into 0..255, so unscrambling a scrambled string gives back the same bytes. The
// length never changes.
std::string Shift(const std::string& s, int sign) {
  std::string out = s;
  for (size_t i = 0; i < out.size(); ++i) {
    const int entry = kScrambleTable[(i + 1) % 10];
    out[i] = static_cast<char>((static_cast<unsigned char>(out[i]) + sign * entry + 256) & 0xFF);
  }
  return out;
}

}  // namespace

std::string ScramblePassword(const std::string& clear) { return Shift(clear, +1); }
std::string UnscramblePassword(const std::string& stored) { return Shift(stored, -1); }

// Each fit call compares a value with its fitted form and, only when they differ, appends one line
// and overwrites the value. For example, Zoom 0 adds "The value 0 of 'Zoom' is out of range; -1 is
// used instead." and becomes -1, while Zoom -1 stays and adds nothing.
std::string FitConfigurationRanges(Configuration& c) {
  std::string changes;
  auto fit = [&](const char* name, int32_t& value, int32_t fitted) {
    if (fitted == value) return;
    changes += std::string("The value ") + std::to_string(value) + " of '" + name + "' is out of range; " +
               std::to_string(fitted) + " is used instead.\n";
    value = fitted;
  };
  fit("NumOfCircles", c.NumOfCircles, std::clamp(c.NumOfCircles, 0, MaxNumOfCircles));
  fit("FilmDelay", c.FilmDelay, ClampFilmDelay(c.FilmDelay));
  // -1 fits the galaxy into the view when the game is loaded.
  fit("Zoom", c.Zoom, c.Zoom < 1 ? -1 : std::min(c.Zoom, MaxZoom));
  // Any other WindowState code, for example 5, is replaced by WindowStateNormal.
  const bool knownState = c.WindowState == WindowStateNormal || c.WindowState == WindowStateMaximised ||
                          c.WindowState == WindowStateMinimised;
  fit("WindowState", c.WindowState, knownState ? c.WindowState : WindowStateNormal);
  // -1 is the lowest value kept, so -5 becomes -1 and any larger number passes unchanged.
  fit("PlanetsPerPlayer", c.PlanetsPerPlayer, std::max(c.PlanetsPerPlayer, -1));
  return changes;
}

// Rejects in this order: an empty value, then a value that looks like base64 or a number, then one
// that unscrambles to a byte outside the accepted range.
std::optional<std::string> ReadScrambledPassword(const std::string& stored) {
  if (stored.empty()) return std::nullopt;
  // Protected data is at least 40 bytes: 56 or more base64 characters.
  const bool base64 = stored.size() >= 56 && stored.size() % 4 == 0 &&
                      stored.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=") ==
                          std::string::npos;
  // A number is what the settings file holds for a number value, never a password.
  const size_t digitsFrom = stored[0] == '-' ? 1 : 0;
  // A lone "-" is not a number here, because its size 1 is not greater than digitsFrom 1. "-12"
  // and "305" are numbers, so they give nothing.
  const bool number = stored.size() > digitsFrom && stored.find_first_not_of("0123456789", digitsFrom) == std::string::npos;
  if (base64 || number) return std::nullopt;
  std::string clear = UnscramblePassword(stored);
  for (char ch : clear) {
    const auto c = static_cast<unsigned char>(ch);
    // c <= 32 rejects the blank and control bytes, and 127..160 rejects DEL and the next 33 bytes.
    // Bytes from 161 up pass.
    if (c <= 32 || (c >= 127 && c <= 160)) return std::nullopt;
  }
  return clear;
}

}  // namespace om
