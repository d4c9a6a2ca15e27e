// The configuration store's side of the program for tests: the configuration
// it holds is what a save writes and what a load puts back, and every message
// and call is recorded.
#pragma once

#include <string>
#include <vector>

#include "OMRegistry.h"

namespace omtest {

struct RecordingHost : om::ConfigurationHost {
  om::Configuration held;
  int applied = 0;
  int noConfiguration = 0;
  std::vector<std::string> errors, warnings, infos;
  om::Configuration CurrentConfiguration() override { return held; }
  void ApplyConfiguration(const om::Configuration& c) override {
    held = c;
    ++applied;
  }
  void ShowError(const std::string& t) override { errors.push_back(t); }
  void ShowWarning(const std::string& t) override { warnings.push_back(t); }
  void ShowInformation(const std::string& t) override { infos.push_back(t); }
  void ShowNoConfiguration() override { ++noConfiguration; }
};

// A configuration whose values differ from the start values, so a value
// that is lost or swapped on its way through a store shows.
inline om::Configuration DistinctConfiguration() {
  om::Configuration c;
  c.GameType = 2;
  c.TurnDirectory = "/games/alpha/";
  c.ReportName = "turn";
  c.ReportExt = ".txt";
  c.MoveEditorInitialDir = "/games/alpha/moves/";
  c.TextEditorInitialDir = "/games/alpha/notes/";
  c.PlanetsPerPlayer = 7;
  c.includeMapPosition = true;
  c.Zoom = 4;
  c.WindowState = om::WindowStateMaximised;
  c.WindowPosLeft = 12;
  c.WindowPosTop = 34;
  c.WindowWidth = 1111;
  c.WindowHeight = 777;
  c.ScrollPosX = 55;
  c.ScrollPosY = 66;
  c.MoveEditorGameName = "Alpha";
  c.MoveEditorRaceName = "Zorgons";
  c.MoveEditorPassword = "s3cret";
  c.NumOfCircles = 5;
  c.RangeInterval = 25;
  c.FilmDelay = 300;
  c.ShowMousePos = false;
  c.ShowButtonBar = false;
  for (bool& on : c.layers.on) on = !on;
  c.layers[om::MapLayer::ShowInfo] = false;  // the two information layers exclude each other
  return c;
}

}  // namespace omtest
