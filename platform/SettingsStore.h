// The one settings store of Orrimap and OrrimapUnregistry. On Windows it is the
// registry key HKEY_CURRENT_USER\Software\Orrimap; elsewhere an INI file in the
// user's configuration folder. Either way the configurations are the groups
// below "Configurations", one per configuration, each holding its values.
#pragma once

#include <QString>
#include <memory>

#include "ConfigurationStore.h"

class QSettings;

namespace om {

struct SettingsLocation {
  QString folder;   // the program's settings folder
  QString iniFile;  // the store (not used on Windows, where the registry holds it)
  QString keyFile;  // the key of the password protection
  bool native = false;  // the Windows registry

  // The files of a settings folder.
  static SettingsLocation InFolder(const QString& folder);
  // Where both programs keep their settings: the folder named by the
  // environment variable ORRIMAP_SETTINGS_DIR when it is set, else "Orrimap"
  // in the user's configuration folder.
  static SettingsLocation Default();
};

class SettingsStore : public ConfigurationStore {
 public:
  explicit SettingsStore(SettingsLocation location);
  ~SettingsStore() override;

  bool HasConfigurations() override;
  std::vector<std::string> ConfigurationNames() override;
  std::optional<StoredValues> ReadConfiguration(const std::string& name) override;
  bool WriteConfiguration(const std::string& name, const StoredValueList& values) override;
  bool DeleteConfiguration(const std::string& name) override;

  bool StoreExists() override;
  bool DeleteConfigurationsGroup() override;
  bool DeleteProgramSettings() override;

  std::string ConfigurationPath(const std::string& name) const override;
  std::string StoreWord() const override;
  std::string LongStoreWord() const override;

  const SettingsLocation& location() const { return location_; }

  // A configuration name as a group name: "%", "/" and "\" are escaped, so a
  // name can never reach another group.
  static QString GroupName(const QString& name);
  static QString NameOfGroup(const QString& group);

 private:
  std::unique_ptr<QSettings> Open() const;
  // The stored group of Name, found without regard to letter case; empty when none.
  QString FindGroup(QSettings& s, const QString& name) const;

  SettingsLocation location_;
};

// Opens the store that both programs share.
std::unique_ptr<SettingsStore> OpenSettingsStore(const SettingsLocation& location = SettingsLocation::Default());

}  // namespace om
