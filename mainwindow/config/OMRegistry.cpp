/*
 * Maps each configuration value name onto a member of Configuration and moves values between a
 * Configuration and the store's name/value list. FieldOf resolves a name to a text, number or bool
 * member, one layer switch, or the version marker, and InOrder lists the value table in load or
 * save order. ReadValues and BuildValues are the parts that touch neither store nor host;
 * LoadConfiguration and SaveConfiguration wrap them with the store's read or write and the host's
 * messages. The move editor password passes through secrets_ in both directions.
 */
#include "OMRegistry.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <variant>

namespace om {

namespace {

// A value that is one slot of Configuration::layers rather than a member of its own.
struct LayerField {
  MapLayer layer;
};
// On save this is written as ConfigurationVersionNumber; on load no branch of ReadValues stores it
// anywhere.
struct VersionField {};
using Field = std::variant<std::string Configuration::*, int32_t Configuration::*, bool Configuration::*, LayerField,
                           VersionField>;

// Named members are matched first, then each layer's LayerValueName; a name that matches neither
// comes back as VersionField.
Field FieldOf(const std::string& name) {
  static const std::pair<const char*, Field> fields[] = {
      {"GameType", &Configuration::GameType},
      {"TurnDirectory", &Configuration::TurnDirectory},
      {"ReportName", &Configuration::ReportName},
      {"ReportExt", &Configuration::ReportExt},
      {"MoveEditorInitialDir", &Configuration::MoveEditorInitialDir},
      {"TextEditorInitialDir", &Configuration::TextEditorInitialDir},
      {"PlanetsPerPlayer", &Configuration::PlanetsPerPlayer},
      {"includeMapPosition", &Configuration::includeMapPosition},
      {"Zoom", &Configuration::Zoom},
      {"WindowState", &Configuration::WindowState},
      {"WindowPosLeft", &Configuration::WindowPosLeft},
      {"WindowPosTop", &Configuration::WindowPosTop},
      {"WindowWidth", &Configuration::WindowWidth},
      {"WindowHeight", &Configuration::WindowHeight},
      {"ScrollPosX", &Configuration::ScrollPosX},
      {"ScrollPosY", &Configuration::ScrollPosY},
      {"Versionnr.", VersionField{}},
      {"MoveEditorGameName", &Configuration::MoveEditorGameName},
      {"MoveEditorRaceName", &Configuration::MoveEditorRaceName},
      {"MoveEditorPassword", &Configuration::MoveEditorPassword},
      {"NumOfCircles", &Configuration::NumOfCircles},
      {"RangeInterval", &Configuration::RangeInterval},
      {"FilmDelay", &Configuration::FilmDelay},
      {"ShowMousePos", &Configuration::ShowMousePos},
      {"ShowButtonBar", &Configuration::ShowButtonBar},
  };
  for (const auto& [n, f] : fields)
    if (name == n) return f;
  for (int i = 0; i < MapLayerCount; ++i)
    if (LayerValueName(static_cast<MapLayer>(i)) == name) return LayerField{static_cast<MapLayer>(i)};
  return VersionField{};
}

// Load order keeps only values whose loadStep is above 0 and sorts by loadStep; save order keeps
// every value and sorts by saveStep. A value with loadStep 0 is therefore written but never read
// back.
std::vector<const ConfigurationValueInfo*> InOrder(bool loadOrder) {
  std::vector<const ConfigurationValueInfo*> out;
  for (const auto& v : ConfigurationValues())
    if (!loadOrder || v.loadStep > 0) out.push_back(&v);
  std::sort(out.begin(), out.end(), [loadOrder](auto* a, auto* b) {
    return loadOrder ? a->loadStep < b->loadStep : a->saveStep < b->saveStep;
  });
  return out;
}

// A number value as the store holds it: a 32-bit number, or (in a text-only
// store) its decimal text.
bool StoredNumber(const StoredValue& v, int32_t& out) {
  // A value stored as a number is taken as it is; anything else goes on to be parsed as text.
  if (v.kind == StoredValue::Kind::Integer) {
    out = v.integer;
    return true;
  }
  const std::string& t = v.text;
  if (t.empty()) return false;
  const char* first = t.data();
  // std::from_chars takes no leading '+', so one is skipped here. The whole text must be used, so
  // "12 " fails, "+" alone fails (nothing left to parse) and a number outside int32_t fails with
  // result_out_of_range.
  if (*first == '+') ++first;
  auto [end, ec] = std::from_chars(first, t.data() + t.size(), out);
  return ec == std::errc() && end == t.data() + t.size();
}


}  // namespace

// Reads into the copy c and assigns Base only at the end, so every early return leaves Base as it
// was.
bool TOMRegistry::ReadValues(const StoredValues& Values, Configuration& Base, std::string& Error,
                             std::string& Warning) {
  Configuration c = Base;
  for (const ConfigurationValueInfo* info : InOrder(true)) {
    // The test reads the includeMapPosition already in c: Base's value, or the stored one when
    // that was read at an earlier load step.
    if (info->mapPosition && !c.includeMapPosition) continue;
    const auto it = Values.find(info->name);
    const Field field = FieldOf(info->name);
    // A text value never fails the load: a missing one becomes empty, and one stored as a number
    // becomes its decimal text (42 becomes "42").
    if (info->type == ConfigurationValueType::Text) {
      std::string text;
      const bool number = it != Values.end() && it->second.kind != StoredValue::Kind::Text;
      if (it != Values.end()) text = number ? std::to_string(it->second.integer) : it->second.text;
      if (std::strcmp(info->name, "MoveEditorPassword") == 0 && !text.empty()) {
        // A protected value, or else the old scrambled form; a number or a
        // damaged value is no password.
        std::optional<std::string> clear;
        // The protected form is tried first; the older scrambled form is tried only for a value
        // stored as text, so a number stored here always ends in the warning.
        if (secrets_.IsProtectedForm(text))
          clear = secrets_.Unprotect(text);
        else if (!number)
          clear = ReadScrambledPassword(text);
        if (clear) {
          text = *clear;
        } else {
          // The load goes on without the password; the message reaches the caller through Warning,
          // not Error.
          text.clear();
          Warning = "The move editor password of this configuration could not be decrypted.\n"
                    "It has been left empty; please enter it again.";
        }
      }
      c.*std::get<std::string Configuration::*>(field) = text;
      continue;
    }
    // A number value, unlike a text value, must be present; the first one missing stops the load
    // with its name in Error.
    if (it == Values.end()) {
      Error = std::string("Failed to get data for '") + info->name + "'";
      return false;
    }
    int32_t n = 0;
    if (!StoredNumber(it->second, n)) {
      Error = std::string("Invalid data type for '") + info->name + "'";
      return false;
    }
    // Bools and layer switches are on for any nonzero number, so 2 counts as on and only 0 as off.
    if (auto* p = std::get_if<int32_t Configuration::*>(&field)) c.*(*p) = n;
    else if (auto* b = std::get_if<bool Configuration::*>(&field)) c.*(*b) = n != 0;
    else if (auto* l = std::get_if<LayerField>(&field)) c.layers[l->layer] = n != 0;
  }
  // FitConfigurationRanges may adjust values in c and reports what it changed; that report is
  // joined to any password warning with a newline.
  const std::string fitted = FitConfigurationRanges(c);
  if (!fitted.empty()) Warning = Warning.empty() ? fitted : Warning + "\n" + fitted;
  Base = c;
  return true;
}

// Out is cleared first, so on failure it holds only the values built before the password.
bool TOMRegistry::BuildValues(const Configuration& Config, StoredValueList& Out) {
  Out.clear();
  for (const ConfigurationValueInfo* info : InOrder(false)) {
    const Field field = FieldOf(info->name);
    StoredValue v;
    if (std::holds_alternative<VersionField>(field)) {
      v = StoredValue::Integer(ConfigurationVersionNumber);
    } else if (auto* s = std::get_if<std::string Configuration::*>(&field)) {
      std::string text = Config.*(*s);
      // An empty password is stored as empty text and never passed to Protect.
      if (std::strcmp(info->name, "MoveEditorPassword") == 0 && !text.empty()) {
        auto protectedText = secrets_.Protect(text);
        if (!protectedText) return false;
        text = *protectedText;
      }
      v = StoredValue::Text(std::move(text));
    } else if (auto* p = std::get_if<int32_t Configuration::*>(&field)) {
      v = StoredValue::Integer(Config.*(*p));
    } else if (auto* b = std::get_if<bool Configuration::*>(&field)) {
      v = StoredValue::Integer(Config.*(*b) ? 1 : 0);
    } else if (auto* l = std::get_if<LayerField>(&field)) {
      v = StoredValue::Integer(Config.layers[l->layer] ? 1 : 0);
    }
    Out.emplace_back(info->name, std::move(v));
  }
  return true;
}

ConfigurationLoadResult TOMRegistry::LoadConfiguration(const std::string& Name) {
  // An empty Name loads StandardConfigurationName, and a missing one then gets ShowNoConfiguration
  // instead of the error naming the key.
  const std::string name = Name.empty() ? StandardConfigurationName : Name;
  const auto values = store_.ReadConfiguration(name);
  if (!values) {
    if (Name.empty())
      host_.ShowNoConfiguration();
    else
      host_.ShowError("Couldn't open key\n" + store_.ConfigurationPath(name) + "\nfrom " + store_.StoreWord() +
                      "!\nConfiguration not loaded.");
    return ConfigurationLoadResult::NotOpened;
  }
  // The host's current configuration is the base, so any value the load skips keeps the program's
  // present setting.
  Configuration c = host_.CurrentConfiguration();
  std::string error, warning;
  if (!ReadValues(*values, c, error, warning)) {
    host_.ShowError(error);
    return ConfigurationLoadResult::ReadError;
  }
  // The configuration is applied before any warning is shown, so the warning never stops a load.
  host_.ApplyConfiguration(c);
  if (!warning.empty()) host_.ShowWarning(warning);
  return ConfigurationLoadResult::Loaded;
}

bool TOMRegistry::SaveConfiguration(const std::string& Name) {
  StoredValueList values;
  // BuildValues fails only when the password cannot be protected, which is why the message names
  // the password.
  if (!BuildValues(host_.CurrentConfiguration(), values)) {
    host_.ShowError("Couldn't protect the move editor password!\nConfiguration not saved.");
    return false;
  }
  if (!store_.WriteConfiguration(Name, values)) {
    host_.ShowError("Couldn't create " + store_.StoreWord() + " key\n" + store_.ConfigurationPath(Name));
    return false;
  }
  return true;
}

bool TOMRegistry::DeleteConfiguration(const std::string& Name) {
  // With no configurations at all, the user is told so and the store's delete is not called.
  if (!store_.HasConfigurations()) {
    host_.ShowInformation("No Configuration found in " + store_.LongStoreWord() + "!");
    return false;
  }
  return store_.DeleteConfiguration(Name);
}

std::vector<std::string> TOMRegistry::GetConfigurationNames() { return store_.ConfigurationNames(); }

}  // namespace om
