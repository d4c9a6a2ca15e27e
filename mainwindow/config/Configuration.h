// One configuration: everything the player set up for one game, as the store
// keeps it under the configuration's name. The member initialisers are the
// values the program holds before any configuration is loaded.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "MapLayers.h"

namespace om {

// Stored "WindowState" codes.
constexpr int32_t WindowStateMaximised = 100;
constexpr int32_t WindowStateMinimised = 101;
constexpr int32_t WindowStateNormal = 0;

// "Versionnr." is written with every configuration and never read.
constexpr int32_t ConfigurationVersionNumber = 200;

// The name loaded when none is given.
inline constexpr const char* StandardConfigurationName = "Standard";

struct Configuration {
  int32_t GameType = 0;
  std::string TurnDirectory;
  std::string ReportName;
  std::string ReportExt;
  std::string MoveEditorInitialDir;
  std::string TextEditorInitialDir;
  int32_t PlanetsPerPlayer = -1;
  bool includeMapPosition = true;
  // The map position values below are only loaded when includeMapPosition is true.
  int32_t Zoom = -1;  // loaded into SavedZoom, then SetZoom
  int32_t WindowState = WindowStateNormal;
  int32_t WindowPosLeft = 0;
  int32_t WindowPosTop = 0;
  int32_t WindowWidth = 800;
  int32_t WindowHeight = 607;
  int32_t ScrollPosX = 0;  // loaded into SavedScrollX
  int32_t ScrollPosY = 0;  // loaded into SavedScrollY
  // Texts of the move editor's edits; the password is held in clear here and
  // only ever stored in protected form.
  std::string MoveEditorGameName;
  std::string MoveEditorRaceName;
  std::string MoveEditorPassword;
  int32_t NumOfCircles = 2;
  int32_t RangeInterval = 10;
  int32_t FilmDelay = 1000;  // interval of the film timer in milliseconds
  bool ShowMousePos = true;
  bool ShowButtonBar = true;
  MapLayers layers;  // the down state of every layer button ("SB" values)

  bool operator==(const Configuration&) const;
};

enum class ConfigurationValueType { Text, Integer, Boolean };

// One stored value of a configuration.
struct ConfigurationValueInfo {
  const char* name;
  ConfigurationValueType type;
  int loadStep;      // position in the load order; 0 = never read ("Versionnr.")
  int saveStep;      // position in the save order
  bool mapPosition;  // read only when "includeMapPosition" is true
};

// The 44 values in table order.
const std::vector<ConfigurationValueInfo>& ConfigurationValues();

// The stored name of a layer's value: "SB" + the button's name without "SpeedButton".
std::string LayerValueName(MapLayer layer);

// Brings every value that an option dialog or the zoom bounds back into its
// range (a configuration written by hand or by another version may hold
// anything). Returns one line per value changed, naming it; empty when none.
std::string FitConfigurationRanges(Configuration& c);

// The old scrambled form of a stored password: character i (from 1) is the
// password's character plus entry (i mod 10) of a fixed table, modulo 256.
std::string ScramblePassword(const std::string& clear);
std::string UnscramblePassword(const std::string& stored);
// The password of a value in the old scrambled form, or nothing when the value
// is none: it must unscramble to characters that can stand in an order file's
// header (no blanks or control characters), and be neither a number nor
// protected data that lost its prefix (a long run of base64 characters).
std::optional<std::string> ReadScrambledPassword(const std::string& stored);

}  // namespace om
