// The configuration store: loads, saves, deletes and lists the player's named
// configurations. The program's state goes in and out through a host, which
// the main window implements; the values live in a ConfigurationStore.
#pragma once

#include <string>
#include <vector>

#include "Configuration.h"
#include "ConfigurationStore.h"

namespace om {

// What the store calls back into the program. Every default does nothing.
class ConfigurationHost {
 public:
  virtual ~ConfigurationHost() = default;
  // The values the program holds now: saved as they are, and the base of a
  // load, so values a load does not read keep theirs.
  virtual Configuration CurrentConfiguration() { return Configuration{}; }
  // A configuration was loaded completely: put it into the program.
  virtual void ApplyConfiguration(const Configuration&) {}
  virtual void ShowError(const std::string&) {}
  virtual void ShowWarning(const std::string&) {}
  virtual void ShowInformation(const std::string&) {}
  // No name was given and "Standard" does not exist.
  virtual void ShowNoConfiguration() {}
};

enum class ConfigurationLoadResult {
  Loaded,     // read completely and applied
  NotOpened,  // no such configuration; the user was told (or offered the no-configuration window)
  ReadError,  // a number value was missing or not a number; nothing was applied
};

class TOMRegistry {
 public:
  TOMRegistry(ConfigurationStore& store, SecretProtector& secrets, ConfigurationHost& host)
      : store_(store), secrets_(secrets), host_(host) {}

  // Reads the configuration Name, or "Standard" when Name is empty. Every value
  // is checked before anything is applied, so a failed load changes nothing.
  ConfigurationLoadResult LoadConfiguration(const std::string& Name);
  // Writes all 44 values of the program's current configuration under Name.
  bool SaveConfiguration(const std::string& Name);
  // Removes the configuration Name; true when it was removed.
  bool DeleteConfiguration(const std::string& Name);
  // The stored names, in the store's order; empty when there are none.
  std::vector<std::string> GetConfigurationNames();

  // The pure halves of load and save, for the store's own tests.
  // Reads Values on top of Base; on failure returns false with the message in Error.
  bool ReadValues(const StoredValues& Values, Configuration& Base, std::string& Error, std::string& Warning);
  // The values to write, in save order; false when the password cannot be protected.
  bool BuildValues(const Configuration& Config, StoredValueList& Out);

 private:
  ConfigurationStore& store_;
  SecretProtector& secrets_;
  ConfigurationHost& host_;
};

}  // namespace om
