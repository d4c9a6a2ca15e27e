// The main window's commands that the configuration dialogs run. Every
// default does nothing; the main window implements them.
#pragma once

#include <string>

namespace om {

class ConfigurationCommands {
 public:
  virtual ~ConfigurationCommands() = default;
  // TFormMain::StartConfiguration: loads the game of the current configuration.
  virtual bool StartConfiguration() { return false; }
  // Brings every open window up to date; an empty planet name closes the planet view.
  virtual void RefreshOpenWindows(const std::string& /*planetName*/) {}
  // "Create configuration..." (TFormMain::MenuItemConfigureClick).
  virtual void CreateConfiguration() {}
  // "Load configuration..." (TFormMain::MenuItemLoadconfigurationClick), which
  // opens the configuration dialog in load mode.
  virtual void LoadConfiguration() {}
};

}  // namespace om
