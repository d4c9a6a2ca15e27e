// What the configuration store needs from the place configurations are kept
// (the settings layer of the platform, or a fake in tests), and from the
// per-user secret protection of the move editor's password.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace om {

struct StoredValue {
  enum class Kind { Text, Integer };
  Kind kind = Kind::Text;
  std::string text;
  int32_t integer = 0;

  static StoredValue Text(std::string t) { return {Kind::Text, std::move(t), 0}; }
  static StoredValue Integer(int32_t n) { return {Kind::Integer, {}, n}; }
  bool operator==(const StoredValue&) const = default;
};

// A configuration's values by name.
using StoredValues = std::map<std::string, StoredValue>;
using StoredValueList = std::vector<std::pair<std::string, StoredValue>>;

// The store of configurations. Configuration names are matched without regard
// to letter case; texts are UTF-8.
class ConfigurationStore {
 public:
  virtual ~ConfigurationStore() = default;

  // True when the group of all configurations exists.
  virtual bool HasConfigurations() = 0;
  // The stored configuration names, in the store's order.
  virtual std::vector<std::string> ConfigurationNames() = 0;
  // Every value of one configuration; nullopt when it does not exist or cannot be read.
  virtual std::optional<StoredValues> ReadConfiguration(const std::string& name) = 0;
  // Creates the configuration when needed and writes the values in the given
  // order; other values it holds stay. False when nothing could be written.
  virtual bool WriteConfiguration(const std::string& name, const StoredValueList& values) = 0;
  // Removes one configuration with all it holds; false when it is not there or
  // could not be removed.
  virtual bool DeleteConfiguration(const std::string& name) = 0;

  // For the cleaner: true when anything of the program is stored at all.
  virtual bool StoreExists() = 0;
  // Removes the group of all configurations (true when it is gone afterwards).
  virtual bool DeleteConfigurationsGroup() = 0;
  // Removes everything the program keeps: the store itself and the key of the
  // password protection. False when something could not be removed.
  virtual bool DeleteProgramSettings() = 0;

  // Texts for messages: where a configuration lives ("...\Configurations\" +
  // name) and what the store is called ("registry", or "settings").
  virtual std::string ConfigurationPath(const std::string& name) const = 0;
  virtual std::string StoreWord() const = 0;
  virtual std::string LongStoreWord() const = 0;  // "Windows registry", or "settings"
};

// Per-user protection of a secret text: only the same user can turn the
// protected form back into the clear text.
class SecretProtector {
 public:
  virtual ~SecretProtector() = default;
  // True when Stored is in this protector's form.
  virtual bool IsProtectedForm(const std::string& stored) const = 0;
  // nullopt when the text cannot be protected (no key can be made).
  virtual std::optional<std::string> Protect(const std::string& clear) = 0;
  // nullopt when Stored cannot be decrypted.
  virtual std::optional<std::string> Unprotect(const std::string& stored) = 0;
};

}  // namespace om
