// An in-memory configuration store and a reversible fake protector for the
// store's tests.
#pragma once

#include <algorithm>
#include <cctype>

#include "ConfigurationStore.h"

namespace omtest {

// Case-insensitive equality, byte by byte through std::tolower. The cast to unsigned char keeps
// bytes above 127 within tolower's allowed range, and different lengths never match.
inline bool SameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// Configurations are kept as named value maps in the order first written. Names are looked up
// case-insensitively, and the flags make writes or deletes fail on demand.
class FakeStore : public om::ConfigurationStore {
 public:
  // Each entry keeps the spelling of its first write, so writing "standard" over "Standard"
  // updates "Standard".
  std::vector<std::pair<std::string, om::StoredValues>> groups;  // in store order
  bool hasGroup = false;      // the group of all configurations exists
  bool failWrites = false;
  bool failDeletes = false;
  int writes = 0;
  bool programSettingsDeleted = false;

  // Returns the first case-insensitive match, as a pointer into groups. It is valid only until
  // groups grows or loses an entry.
  om::StoredValues* Find(const std::string& name) {
    for (auto& [n, v] : groups)
      if (SameName(n, name)) return &v;
    return nullptr;
  }

  bool HasConfigurations() override { return hasGroup; }
  std::vector<std::string> ConfigurationNames() override {
    std::vector<std::string> names;
    for (auto& g : groups) names.push_back(g.first);
    return names;
  }
  std::optional<om::StoredValues> ReadConfiguration(const std::string& name) override {
    if (auto* v = Find(name)) return *v;
    return std::nullopt;
  }
  // Fails without counting when writes are off or the name is empty. The given values are merged
  // into the existing group, so keys not written stay, and lastWrite records the list.
  bool WriteConfiguration(const std::string& name, const om::StoredValueList& values) override {
    if (failWrites || name.empty()) return false;
    ++writes;
    hasGroup = true;
    om::StoredValues* g = Find(name);
    if (!g) g = &groups.emplace_back(name, om::StoredValues{}).second;
    for (auto& [k, v] : values) (*g)[k] = v;
    lastWrite = values;
    return true;
  }
  // Removes only the first match and reports false when no name matches.
  bool DeleteConfiguration(const std::string& name) override {
    if (failDeletes) return false;
    for (auto it = groups.begin(); it != groups.end(); ++it)
      if (SameName(it->first, name)) {
        groups.erase(it);
        return true;
      }
    return false;
  }
  // The store counts as existing once the group flag is set or any configuration is held.
  bool StoreExists() override { return hasGroup || !groups.empty(); }
  bool DeleteConfigurationsGroup() override {
    if (failDeletes) return false;
    groups.clear();
    hasGroup = false;
    return true;
  }
  bool DeleteProgramSettings() override {
    if (failDeletes) return false;
    programSettingsDeleted = true;
    return true;
  }
  std::string ConfigurationPath(const std::string& name) const override {
    return "HKEY_CURRENT_USER\\Software\\Orrimap\\Configurations\\" + name;
  }
  std::string StoreWord() const override { return "registry"; }
  std::string LongStoreWord() const override { return "Windows registry"; }

  om::StoredValueList lastWrite;
};

// "P:" + the reversed text; "P:!" never decrypts.
class FakeSecrets : public om::SecretProtector {
 public:
  bool failProtect = false;
  // rfind anchored at position 0 is a starts-with test.
  bool IsProtectedForm(const std::string& s) const override { return s.rfind("P:", 0) == 0; }
  std::optional<std::string> Protect(const std::string& clear) override {
    if (failProtect) return std::nullopt;
    return "P:" + std::string(clear.rbegin(), clear.rend());
  }
  std::optional<std::string> Unprotect(const std::string& s) override {
    if (s == "P:!") return std::nullopt;
    // The first two characters are dropped without being checked.
    std::string t = s.substr(2);
    return std::string(t.rbegin(), t.rend());
  }
};

}  // namespace omtest
