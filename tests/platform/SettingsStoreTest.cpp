/*
 * Checks the settings file through TOMRegistry, SettingsStore and SecretProtection together.
 * Values round-trip, and the password is kept only in protected form with an owner-only key file.
 * Configuration names ignore case and cannot leave their group, reading creates no files, write
 * failures are reported, and the folder follows an environment variable. Settings builds a fresh
 * store in a temporary folder for each test, with a recording host that holds the configuration
 * and captures messages.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

#include "OMRegistry.h"
#include "RecordingConfigurationHost.h"
#include "SecretProtection.h"
#include "SettingsStore.h"
#include "TestPaths.h"

using namespace om;
namespace fs = std::filesystem;

namespace {

QString QPath(const fs::path& p) { return QString::fromStdString(p.string()); }

std::string FileText(const QString& path) {
  QFile f(path);
  // A file that cannot be opened gives an empty string.
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll().toStdString();
}

// Members are built in declaration order, and each later one uses an earlier one. The location
// needs temp, store and secrets need the location, and registry needs those three and the host.
// Reordering them would use objects not yet built.
struct Settings {
  omtest::TempDir temp;
  SettingsLocation location = SettingsLocation::InFolder(QPath(temp.path() / "settings"));
  SettingsStore store{location};
  SecretProtection secrets{location.keyFile};
  omtest::RecordingHost host;
  TOMRegistry registry{store, secrets, host};
};

}  // namespace

TEST(SettingsStore, AllValuesRoundTripThroughTheSettingsFile) {
  Settings s;
  // Texts with characters that mean something in a settings file, and a window off the screen's left.
  Configuration c = omtest::DistinctConfiguration();
  c.TurnDirectory = "/home/player/galaxy, old/Ärger/";
  c.ReportName = "@turn";
  c.MoveEditorInitialDir = "  leading blanks";
  c.TextEditorInitialDir = "a;b=c#d";
  c.WindowState = WindowStateMinimised;
  c.WindowPosLeft = -20;
  c.MoveEditorPassword = "Pass word!";
  s.host.held = c;
  ASSERT_TRUE(s.registry.SaveConfiguration("Alpha"));

  // The file holds the 44 values under Configurations/Alpha, numbers as numbers.
  QSettings raw(s.location.iniFile, QSettings::IniFormat);
  EXPECT_EQ(raw.childGroups(), QStringList{"Configurations"});
  raw.beginGroup("Configurations/Alpha");
  EXPECT_EQ(raw.childKeys().size(), 44);
  for (const auto& v : ConfigurationValues()) EXPECT_TRUE(raw.contains(v.name)) << v.name;
  // Numbers are stored as plain decimal text, so QSettings reads them back as strings such as 1
  // and -20.
  EXPECT_EQ(raw.value("Versionnr.").toString(), "200");
  EXPECT_EQ(raw.value("includeMapPosition").toString(), "1");
  EXPECT_EQ(raw.value("WindowPosLeft").toString(), "-20");
  EXPECT_EQ(raw.value("SBNames").toString(), "1");
  EXPECT_EQ(raw.value("TurnDirectory").toString().toStdString(), c.TurnDirectory);
  raw.endGroup();

  s.host.held = Configuration{};
  ASSERT_EQ(s.registry.LoadConfiguration("Alpha"), ConfigurationLoadResult::Loaded);
  EXPECT_TRUE(s.host.held == c);
  EXPECT_TRUE(s.host.errors.empty());
  EXPECT_TRUE(s.host.warnings.empty());
}

TEST(SettingsStore, PasswordNeverStoredInClear) {
  Settings s;
  s.host.held.MoveEditorPassword = "hunter2hunter2";
  ASSERT_TRUE(s.registry.SaveConfiguration("P"));
  const std::string first = FileText(s.location.iniFile);
  EXPECT_EQ(first.find("hunter2"), std::string::npos);
  EXPECT_NE(first.find("MoveEditorPassword=OMSB1:"), std::string::npos);
  ASSERT_TRUE(s.registry.SaveConfiguration("P"));
  EXPECT_NE(FileText(s.location.iniFile), first) << "every save takes a new nonce";

  struct stat st {};
  ASSERT_EQ(::stat(s.location.keyFile.toLocal8Bit().constData(), &st), 0);
  // The key file must be readable and writable by its owner only.
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  s.host.held = Configuration{};
  ASSERT_EQ(s.registry.LoadConfiguration("P"), ConfigurationLoadResult::Loaded);
  EXPECT_EQ(s.host.held.MoveEditorPassword, "hunter2hunter2");

  // Another key (the file copied to another account, say) cannot open it.
  ASSERT_TRUE(QFile::remove(s.location.keyFile));
  SecretProtection other(s.location.keyFile);
  ASSERT_TRUE(other.Protect("x"));  // makes a new key
  s.host.held.MoveEditorPassword = "was typed";
  ASSERT_EQ(s.registry.LoadConfiguration("P"), ConfigurationLoadResult::Loaded);
  EXPECT_EQ(s.host.held.MoveEditorPassword, "");
  EXPECT_EQ(s.host.warnings.size(), 1u);
}

TEST(SettingsStore, NamesIgnoreLetterCase) {
  Settings s;
  s.host.held.FilmDelay = 111;
  ASSERT_TRUE(s.registry.SaveConfiguration("Standard"));
  s.host.held.FilmDelay = 222;
  ASSERT_TRUE(s.registry.SaveConfiguration("standard"));  // the same configuration
  // The name first saved keeps its spelling, and the second save in other case overwrites its
  // values.
  EXPECT_EQ(s.store.ConfigurationNames(), std::vector<std::string>{"Standard"});
  s.host.held = Configuration{};
  ASSERT_EQ(s.registry.LoadConfiguration("STANDARD"), ConfigurationLoadResult::Loaded);
  EXPECT_EQ(s.host.held.FilmDelay, 222);
  EXPECT_TRUE(s.registry.DeleteConfiguration("sTaNdArD"));
  EXPECT_TRUE(s.store.ConfigurationNames().empty());
}

TEST(SettingsStore, HostileNamesStayInTheirOwnGroup) {
  Settings s;
  // The names hold slashes, backslashes, a percent escape, INI section syntax with line breaks,
  // surrounding blanks, non-ASCII letters and group-like words. Each gets a distinct
  // RangeInterval, i + 1, to tell the groups apart on reading.
  const std::vector<std::string> names = {
      "a/b", "..\\..\\x", "/Configurations/Alpha", "%2F", "x]\r\n[General]\r\ny=1", " spaced ", "Ärger", "General",
      "Alpha",
  };
  for (size_t i = 0; i < names.size(); ++i) {
    s.host.held.RangeInterval = static_cast<int32_t>(i + 1);
    ASSERT_TRUE(s.registry.SaveConfiguration(names[i])) << names[i];
  }
  auto listed = s.store.ConfigurationNames();
  std::sort(listed.begin(), listed.end());
  auto expected = names;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(listed, expected);
  for (size_t i = 0; i < names.size(); ++i) {
    s.host.held = Configuration{};
    ASSERT_EQ(s.registry.LoadConfiguration(names[i]), ConfigurationLoadResult::Loaded) << names[i];
    EXPECT_EQ(s.host.held.RangeInterval, static_cast<int32_t>(i + 1)) << names[i];
  }
  QSettings raw(s.location.iniFile, QSettings::IniFormat);
  EXPECT_EQ(raw.childGroups(), QStringList{"Configurations"});
  // Nothing escaped to the top level: there is no group besides Configurations and no key outside
  // a group.
  EXPECT_TRUE(raw.childKeys().isEmpty());
  // Deleting the one with slashes removes nothing else.
  EXPECT_TRUE(s.store.DeleteConfiguration("/Configurations/Alpha"));
  EXPECT_TRUE(s.store.ReadConfiguration("Alpha"));
  EXPECT_EQ(s.store.ConfigurationNames().size(), names.size() - 1);
  // An empty name never reaches the group of all configurations.
  EXPECT_FALSE(s.store.WriteConfiguration("", {{"FilmDelay", StoredValue::Integer(1)}}));
  EXPECT_FALSE(s.store.ReadConfiguration(""));
  EXPECT_FALSE(s.store.DeleteConfiguration(""));
  EXPECT_TRUE(s.store.HasConfigurations());
}

TEST(SettingsStore, ReadingCreatesNothing) {
  Settings s;
  EXPECT_FALSE(s.store.HasConfigurations());
  EXPECT_FALSE(s.store.StoreExists());
  EXPECT_TRUE(s.store.ConfigurationNames().empty());
  EXPECT_EQ(s.registry.LoadConfiguration("Alpha"), ConfigurationLoadResult::NotOpened);
  EXPECT_FALSE(s.registry.DeleteConfiguration("Alpha"));
  // Deleting a group that does not exist counts as success.
  EXPECT_TRUE(s.store.DeleteConfigurationsGroup());
  EXPECT_FALSE(s.secrets.Unprotect("OMSB1:AAAA"));
  // None of these calls creates the settings folder, not even Unprotect without a key file.
  EXPECT_FALSE(fs::exists(s.temp.path() / "settings"));
  // There is exactly one error, from the load, naming the file and the group path with a
  // backslash.
  ASSERT_EQ(s.host.errors.size(), 1u);
  EXPECT_EQ(s.host.errors[0], "Couldn't open key\n" + (s.temp.path() / "settings/Orrimap.ini").string() +
                                  ": Configurations\\Alpha\nfrom settings!\nConfiguration not loaded.");
  EXPECT_EQ(s.host.infos, std::vector<std::string>{"No Configuration found in settings!"});
}

TEST(SettingsStore, AFileThatCannotBeWrittenFailsTheSave) {
  Settings s;
  // A folder in the file's place: even root cannot write it.
  fs::create_directories(s.temp.path() / "settings" / "Orrimap.ini");
  // The folder in the ini file's place makes the save fail, with exactly one error naming the file
  // and the group.
  EXPECT_FALSE(s.registry.SaveConfiguration("Alpha"));
  ASSERT_EQ(s.host.errors.size(), 1u);
  EXPECT_EQ(s.host.errors[0], "Couldn't create settings key\n" + (s.temp.path() / "settings/Orrimap.ini").string() +
                                  ": Configurations\\Alpha");
}

TEST(SettingsStore, DefaultLocationFollowsTheEnvironment) {
  omtest::TempDir temp;
  qputenv("ORRIMAP_SETTINGS_DIR", QByteArray::fromStdString(temp.str() + "cfg"));
  const SettingsLocation l = SettingsLocation::Default();
  // The variable is unset right after Default reads it, so the second call below and any later
  // tests see the normal location.
  qunsetenv("ORRIMAP_SETTINGS_DIR");
  EXPECT_EQ(l.folder.toStdString(), temp.str() + "cfg");
  EXPECT_EQ(l.iniFile.toStdString(), temp.str() + "cfg/Orrimap.ini");
  EXPECT_EQ(l.keyFile.toStdString(), temp.str() + "cfg/password.key");
  EXPECT_FALSE(l.native);
  const SettingsLocation home = SettingsLocation::Default();
  EXPECT_TRUE(home.folder.endsWith("/Orrimap"));
}
