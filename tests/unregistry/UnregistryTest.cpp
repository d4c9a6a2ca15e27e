/*
 * Exercises DeleteAllSettings and SettingsStore::DeleteProgramSettings on a real settings folder
 * inside a temporary directory, and DeleteAllSettings on the fake store. The Settings fixture
 * derives the folder, its location and the store from one another, and can save configurations
 * through TOMRegistry so that a password key file is written as well. The tests cover an empty
 * location, a full cleanup that finds nothing when run again, a stale lock file, an emptied store,
 * foreign files that keep the folder, and settings that cannot be removed, where steps after the
 * failing one are not done.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "../mainwindow/config/FakeConfigurationStore.h"
#include "OMRegistry.h"
#include "SecretProtection.h"
#include "SettingsStore.h"
#include "TestPaths.h"
#include "Unregistry.h"

using namespace om;
namespace fs = std::filesystem;

namespace {

// Reads the whole file in binary mode, so its content can be compared byte for byte.
std::string Bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Settings {
  // The members are initialised in declaration order, and each uses the one before: temp, then
  // folder, then location, then store.
  omtest::TempDir temp;
  fs::path folder = temp.path() / "Orrimap";
  SettingsLocation location = SettingsLocation::InFolder(QString::fromStdString(folder.string()));
  SettingsStore store{location};

  // Saves the configurations as Orrimap does, each with a protected password.
  void SaveConfigurations(const std::vector<std::string>& names) {
    SecretProtection secrets(location.keyFile);
    // Every save gets a configuration with an editor password set, which is why the key file
    // password.key can be expected after saving.
    struct Host : ConfigurationHost {
      Configuration CurrentConfiguration() override {
        Configuration c;
        c.MoveEditorPassword = "pw";
        return c;
      }
    } host;
    TOMRegistry registry(store, secrets, host);
    for (const auto& n : names) ASSERT_TRUE(registry.SaveConfiguration(n));
  }
};

}  // namespace

TEST(Unregistry, NothingStoredCreatesNothing) {
  Settings s;
  const CleanResult r = DeleteAllSettings(s.store);
  EXPECT_EQ(r.outcome, CleanOutcome::NothingFound);
  EXPECT_EQ(r.message, "No Orrimap information in settings found!");
  // Cleaning must not create the folder as a side effect.
  EXPECT_FALSE(fs::exists(s.folder));
}

TEST(Unregistry, DeletesThreeConfigurationsTheKeyAndTheFolder) {
  Settings s;
  // The name a/b checks that a name holding a slash is saved and removed like any other.
  s.SaveConfigurations({"Standard", "Alpha", "a/b"});
  ASSERT_TRUE(fs::exists(s.folder / "password.key"));
  const CleanResult r = DeleteAllSettings(s.store);
  EXPECT_EQ(r.outcome, CleanOutcome::Deleted);
  EXPECT_EQ(r.message, "All Orrimap information in settings deleted.");
  EXPECT_FALSE(fs::exists(s.folder));
  // Only the Orrimap folder goes; the temporary directory above it stays.
  EXPECT_TRUE(fs::exists(s.temp.path()));
  // Cleaned before: nothing found the second time.
  EXPECT_EQ(DeleteAllSettings(s.store).outcome, CleanOutcome::NothingFound);
  EXPECT_FALSE(fs::exists(s.folder));
}

TEST(Unregistry, ALockFileLeftBehindGoesWithTheSettings) {
  Settings s;
  s.SaveConfigurations({"Alpha"});
  { std::ofstream(s.folder / "Orrimap.ini.lock") << "left by a crash"; }
  // The leftover lock file must not stop the folder from being removed.
  EXPECT_TRUE(s.store.DeleteProgramSettings());
  EXPECT_FALSE(fs::exists(s.folder));
}

TEST(Unregistry, AnEmptyStoreIsDeletedToo) {
  Settings s;
  s.SaveConfigurations({"Alpha"});
  ASSERT_TRUE(s.store.DeleteConfiguration("Alpha"));
  ASSERT_TRUE(fs::exists(s.folder / "Orrimap.ini"));
  // A settings file with no configurations left still counts as something found, so the outcome is
  // Deleted rather than NothingFound.
  EXPECT_EQ(DeleteAllSettings(s.store).outcome, CleanOutcome::Deleted);
  EXPECT_FALSE(fs::exists(s.folder));
}

TEST(Unregistry, OtherFilesInTheFolderStay) {
  Settings s;
  s.SaveConfigurations({"Alpha"});
  { std::ofstream(s.folder / "notes.txt") << "mine"; }
  fs::create_directories(s.folder / "sub");
  // Deleted covers the settings file and the key; the folder stays because it still holds a file
  // and a subfolder that are not Orrimap's.
  EXPECT_EQ(DeleteAllSettings(s.store).outcome, CleanOutcome::Deleted);
  EXPECT_FALSE(fs::exists(s.folder / "Orrimap.ini"));
  EXPECT_FALSE(fs::exists(s.folder / "password.key"));
  EXPECT_EQ(Bytes(s.folder / "notes.txt"), "mine");
  EXPECT_TRUE(fs::is_directory(s.folder / "sub"));
}

TEST(Unregistry, ASettingsFileThatCannotBeRemovedIsReported) {
  Settings s;
  SecretProtection secrets(s.location.keyFile);
  ASSERT_TRUE(secrets.Protect("pw"));
  // A folder in the settings file's place cannot be removed as a file, even by root.
  fs::create_directories(s.folder / "Orrimap.ini" / "inside");
  const CleanResult r = DeleteAllSettings(s.store);
  EXPECT_EQ(r.outcome, CleanOutcome::Failed);
  EXPECT_EQ(r.message, "Couldn't delete Orrimap information from settings!");
  EXPECT_TRUE(fs::is_directory(s.folder / "Orrimap.ini" / "inside"));
  EXPECT_TRUE(fs::exists(s.folder / "password.key")) << "the key stays while the settings stay";
}

TEST(Unregistry, FailingDeletionsOfAFakeStore) {
  // Every deletion fails: all data stays, the failure is reported.
  omtest::FakeStore store;
  for (const char* n : {"Alpha", "Beta", "Gamma"}) store.WriteConfiguration(n, {{"FilmDelay", StoredValue::Integer(1)}});
  store.failDeletes = true;
  // Failed is reported while nothing at all has been removed.
  EXPECT_EQ(DeleteAllSettings(store).outcome, CleanOutcome::Failed);
  EXPECT_EQ(store.ConfigurationNames(), (std::vector<std::string>{"Alpha", "Beta", "Gamma"}));
  EXPECT_TRUE(store.hasGroup);
  EXPECT_FALSE(store.programSettingsDeleted);

  // One configuration cannot be deleted: the others go, the group and the program's settings stay.
  struct OneStuck : omtest::FakeStore {
    bool DeleteConfiguration(const std::string& name) override {
      // The && stops before the fake's deletion for Beta, so Beta stays and the call answers
      // false.
      return name != "Beta" && FakeStore::DeleteConfiguration(name);
    }
  } stuck;
  for (const char* n : {"Alpha", "Beta", "Gamma"}) stuck.WriteConfiguration(n, {{"FilmDelay", StoredValue::Integer(1)}});
  EXPECT_EQ(DeleteAllSettings(stuck).outcome, CleanOutcome::Failed);
  EXPECT_EQ(stuck.ConfigurationNames(), std::vector<std::string>{"Beta"});
  EXPECT_TRUE(stuck.hasGroup);
  // A single failed configuration deletion is enough to keep both the group and the program's
  // settings.
  EXPECT_FALSE(stuck.programSettingsDeleted);
}
