/*
 * Tests TOMRegistry's saving, loading, deleting and listing of named configurations against a fake
 * store, fake secrets and a recording host. Saving turns the host's held Configuration into an
 * ordered list of typed values written to the store. Loading reads them back, fills the held
 * Configuration and applies it once, or reports through the host's error, warning and info lists.
 * Each test builds a fresh Fixture and usually saves first, so a stored configuration exists. It
 * then edits that stored map directly to provoke the case it checks.
 */
#include <gtest/gtest.h>

#include "FakeConfigurationStore.h"
#include "OMRegistry.h"
#include "RecordingConfigurationHost.h"

using namespace om;
using omtest::FakeSecrets;
using omtest::FakeStore;

namespace {

using omtest::RecordingHost;
// Distinct() yields the configuration the round-trip and window-value tests compare against; later
// checks show its Zoom is 4, its FilmDelay 300 and its TurnDirectory "/games/alpha/".
constexpr auto Distinct = omtest::DistinctConfiguration;

// The registry is built from the other three members, so they must stay declared above it: members
// are initialised in declaration order.
struct Fixture {
  FakeStore store;
  FakeSecrets secrets;
  RecordingHost host;
  TOMRegistry registry{store, secrets, host};
};

}  // namespace

// A default Configuration gives the start values; the expected list fixes both the order of the 44
// names and whether each is stored as an integer or a text.
TEST(ConfigurationStore, SavesAll44ValuesInOrderWithTheirTypesAndStartValues) {
  Fixture f;
  ASSERT_TRUE(f.registry.SaveConfiguration("Standard"));
  using V = StoredValue;
  const StoredValueList expected = {
      {"includeMapPosition", V::Integer(1)}, {"Zoom", V::Integer(-1)},
      {"WindowWidth", V::Integer(800)},      {"WindowHeight", V::Integer(607)},
      {"WindowPosLeft", V::Integer(0)},      {"WindowPosTop", V::Integer(0)},
      {"ScrollPosX", V::Integer(0)},         {"ScrollPosY", V::Integer(0)},
      {"WindowState", V::Integer(0)},        {"Versionnr.", V::Integer(200)},
      {"GameType", V::Integer(0)},           {"PlanetsPerPlayer", V::Integer(-1)},
      {"TurnDirectory", V::Text("")},        {"ReportName", V::Text("")},
      {"ReportExt", V::Text("")},            {"MoveEditorInitialDir", V::Text("")},
      {"MoveEditorGameName", V::Text("")},   {"MoveEditorRaceName", V::Text("")},
      {"MoveEditorPassword", V::Text("")},   {"TextEditorInitialDir", V::Text("")},
      {"NumOfCircles", V::Integer(2)},       {"RangeInterval", V::Integer(10)},
      {"FilmDelay", V::Integer(1000)},       {"ShowMousePos", V::Integer(1)},
      {"ShowButtonBar", V::Integer(1)},      {"SBNames", V::Integer(0)},
      {"SBCircles", V::Integer(1)},          {"SBDistance", V::Integer(1)},
      {"SBShowIncoming", V::Integer(1)},     {"SBShowShips", V::Integer(1)},
      {"SBShowShips2", V::Integer(1)},       {"SBShowIntelligence", V::Integer(1)},
      {"SBShowBattles", V::Integer(1)},      {"SBShowBombings", V::Integer(1)},
      {"SBShowInfo", V::Integer(0)},         {"SBShowInfo2", V::Integer(0)},
      {"SBPlanetSize", V::Integer(0)},       {"SBBattleSize", V::Integer(0)},
      {"SBGroupDistance", V::Integer(0)},    {"SBFleetDistance", V::Integer(0)},
      {"SBCAP", V::Integer(1)},              {"SBMAT", V::Integer(1)},
      {"SBCOL", V::Integer(1)},              {"SBEMP", V::Integer(1)},
  };
  // Checked with ASSERT first so the loop below never indexes past the written list.
  ASSERT_EQ(f.store.lastWrite.size(), 44u);
  for (size_t i = 0; i < expected.size(); ++i) {
    // The name at each position is compared separately from the typed value, so a reordering and a
    // wrong value give different messages.
    EXPECT_EQ(f.store.lastWrite[i].first, expected[i].first) << "position " << i;
    EXPECT_EQ(f.store.lastWrite[i].second, expected[i].second) << expected[i].first;
  }
}

TEST(ConfigurationStore, RoundTripOfEveryValue) {
  Fixture f;
  f.host.held = Distinct();
  // Saved as "Alpha" but loaded as "alpha", so this also shows that names are matched without
  // regard to case.
  ASSERT_TRUE(f.registry.SaveConfiguration("Alpha"));
  // Clearing the held configuration first means that equality after the load can only come from
  // the stored values.
  f.host.held = Configuration{};
  ASSERT_EQ(f.registry.LoadConfiguration("alpha"), ConfigurationLoadResult::Loaded);
  EXPECT_EQ(f.host.applied, 1);
  EXPECT_TRUE(f.host.held == Distinct());
  EXPECT_TRUE(f.host.errors.empty());
  EXPECT_TRUE(f.host.warnings.empty());
}

TEST(ConfigurationStore, PasswordIsStoredOnlyInProtectedForm) {
  Fixture f;
  f.host.held.MoveEditorPassword = "s3cret";
  ASSERT_TRUE(f.registry.SaveConfiguration("Standard"));
  // Find returns a pointer that is dereferenced without a check, which relies on the save just
  // made.
  const StoredValues& stored = *f.store.Find("Standard");
  // The expected text is the fake secrets' protected form of "s3cret", never the clear password.
  EXPECT_EQ(stored.at("MoveEditorPassword").text, "P:terc3s");

  // No key can be made: nothing is written, above all not the clear password.
  Fixture g;
  // With protection failing, the save must stop before any write, so the store's write count stays
  // 0 and exactly one error is shown.
  g.secrets.failProtect = true;
  g.host.held.MoveEditorPassword = "s3cret";
  EXPECT_FALSE(g.registry.SaveConfiguration("Standard"));
  EXPECT_EQ(g.store.writes, 0);
  ASSERT_EQ(g.host.errors.size(), 1u);
  EXPECT_EQ(g.host.errors[0], "Couldn't protect the move editor password!\nConfiguration not saved.");
}

TEST(ConfigurationStore, ReadsTheScrambledAndTheUndecryptablePassword) {
  Fixture f;
  ASSERT_TRUE(f.registry.SaveConfiguration("Old"));
  // Eleven characters in the old form: the first and the eleventh use the same table entry.
  const std::string clear = "abcdefghijk";
  const std::string scrambled = ScramblePassword(clear);
  ASSERT_EQ(scrambled.size(), clear.size());
  // Both offsets are taken as unsigned bytes from their clear letters; equal offsets show that
  // positions 0 and 10 are shifted alike.
  EXPECT_EQ(static_cast<unsigned char>(scrambled[0]) - 'a', static_cast<unsigned char>(scrambled[10]) - 'k');
  EXPECT_NE(scrambled, clear);
  (*f.store.Find("Old"))["MoveEditorPassword"] = StoredValue::Text(scrambled);
  ASSERT_EQ(f.registry.LoadConfiguration("Old"), ConfigurationLoadResult::Loaded);
  EXPECT_EQ(f.host.held.MoveEditorPassword, clear);

  // Bytes near the ends of the range wrap round.
  const std::string edge("\x01\xFF\x80z", 4);
  // Only a round trip is checked here, so the exact scrambled bytes do not matter.
  EXPECT_EQ(UnscramblePassword(ScramblePassword(edge)), edge);

  (*f.store.Find("Old"))["MoveEditorPassword"] = StoredValue::Text("P:!");
  // A non-empty value beforehand proves the load clears the password rather than leaving it
  // untouched.
  f.host.held.MoveEditorPassword = "typed before";
  ASSERT_EQ(f.registry.LoadConfiguration("Old"), ConfigurationLoadResult::Loaded);
  EXPECT_EQ(f.host.held.MoveEditorPassword, "");
  EXPECT_EQ(f.host.warnings.size(), 1u);
}

// Only a value that unscrambles to a password (characters that can stand in
// an order file's header) is taken for the old form; anything else, such as a
// protected value that lost its prefix or a number, is no password.
TEST(ConfigurationStore, ValuesThatAreNoOldFormLoadEmptyWithAWarning) {
  Fixture f;
  ASSERT_TRUE(f.registry.SaveConfiguration("Odd"));
  const std::pair<const char*, StoredValue> broken[] = {
      {"protected value without its prefix", StoredValue::Text("w1tQbqvN0xkR5mX2f9cHzL8uYe3sJpAa+7GdKqVo4Wn6TyBi/hEgMr0lCjFuDxZ1")},
      {"a number", StoredValue::Integer(31415)},
      {"digits as text", StoredValue::Text("12345")},
      {"unscrambles to a blank", StoredValue::Text(ScramblePassword("two words"))},
      {"unscrambles to a control character", StoredValue::Text(ScramblePassword(std::string("a\tb", 3)))},
  };
  // The held password and the warnings are reset on each pass, so each broken value is judged
  // alone; none of them fails the whole load.
  for (const auto& [what, value] : broken) {
    (*f.store.Find("Odd"))["MoveEditorPassword"] = value;
    f.host.held.MoveEditorPassword = "typed before";
    f.host.warnings.clear();
    ASSERT_EQ(f.registry.LoadConfiguration("Odd"), ConfigurationLoadResult::Loaded) << what;
    EXPECT_EQ(f.host.held.MoveEditorPassword, "") << what;
    EXPECT_EQ(f.host.warnings.size(), 1u) << what;
  }
  // A real old password of any length still reads, with no warning.
  for (const std::string clear : {"s3cret", "x", "Pass_Word-99!", "\xe9t\xe9"}) {
    (*f.store.Find("Odd"))["MoveEditorPassword"] = StoredValue::Text(ScramblePassword(clear));
    f.host.warnings.clear();
    ASSERT_EQ(f.registry.LoadConfiguration("Odd"), ConfigurationLoadResult::Loaded);
    EXPECT_EQ(f.host.held.MoveEditorPassword, clear);
    EXPECT_TRUE(f.host.warnings.empty()) << clear;
  }
}

// With includeMapPosition off, the save still writes the window values; only the load skips them.
TEST(ConfigurationStore, WithoutMapPositionTheWindowValuesAreNotRead) {
  Fixture f;
  f.host.held = Distinct();
  f.host.held.includeMapPosition = false;
  ASSERT_TRUE(f.registry.SaveConfiguration("NoPos"));
  // A saved configuration still holds them...
  EXPECT_EQ(f.store.Find("NoPos")->at("Zoom"), StoredValue::Integer(4));
  // ...but loading leaves the program's own.
  f.store.Find("NoPos")->erase("ScrollPosY");  // not even needed
  Configuration before;
  f.host.held = before;
  ASSERT_EQ(f.registry.LoadConfiguration("NoPos"), ConfigurationLoadResult::Loaded);
  EXPECT_FALSE(f.host.held.includeMapPosition);
  EXPECT_EQ(f.host.held.Zoom, before.Zoom);
  EXPECT_EQ(f.host.held.WindowState, before.WindowState);
  EXPECT_EQ(f.host.held.WindowWidth, before.WindowWidth);
  EXPECT_EQ(f.host.held.ScrollPosX, before.ScrollPosX);
  // Values outside the map position, here 300 and the turn directory, still come from the store.
  EXPECT_EQ(f.host.held.FilmDelay, 300);
  EXPECT_EQ(f.host.held.TurnDirectory, "/games/alpha/");
}

// Each case changes one stored value of a fresh save and checks that the load either stops with
// one error or succeeds. Missing numbers, non-numeric text, "2.5" and "99999999999" (beyond the
// signed 32-bit maximum of 2147483647) stop it. A missing text, a missing "Versionnr." and a
// number given as text such as "-3" do not.
TEST(ConfigurationStore, BadValuesStopTheLoadAndChangeNothing) {
  struct Case {
    const char* value;
    std::optional<StoredValue> stored;  // nullopt: removed
    ConfigurationLoadResult result;
    const char* error;
  };
  const Case cases[] = {
      {"FilmDelay", std::nullopt, ConfigurationLoadResult::ReadError, "Failed to get data for 'FilmDelay'"},
      {"SBFleetDistance", std::nullopt, ConfigurationLoadResult::ReadError, "Failed to get data for 'SBFleetDistance'"},
      {"Zoom", StoredValue::Text("abc"), ConfigurationLoadResult::ReadError, "Invalid data type for 'Zoom'"},
      {"GameType", StoredValue::Text("2.5"), ConfigurationLoadResult::ReadError, "Invalid data type for 'GameType'"},
      {"WindowWidth", StoredValue::Text("99999999999"), ConfigurationLoadResult::ReadError, "Invalid data type for 'WindowWidth'"},
      {"TextEditorInitialDir", std::nullopt, ConfigurationLoadResult::Loaded, ""},
      {"Versionnr.", std::nullopt, ConfigurationLoadResult::Loaded, ""},
      {"NumOfCircles", StoredValue::Text("-3"), ConfigurationLoadResult::Loaded, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    Fixture f;
    f.host.held = Distinct();
    ASSERT_TRUE(f.registry.SaveConfiguration("G"));
    StoredValues& g = *f.store.Find("G");
    // A nullopt case erases the key, so the value reads as missing rather than as a wrong type.
    if (c.stored) g[c.value] = *c.stored;
    else g.erase(c.value);
    f.host.held = Configuration{};
    EXPECT_EQ(f.registry.LoadConfiguration("G"), c.result);
    // A failed load must be all or nothing: nothing is applied and the held configuration stays
    // equal to the empty one it was set to.
    if (c.result == ConfigurationLoadResult::ReadError) {
      EXPECT_EQ(f.host.applied, 0);
      EXPECT_TRUE(f.host.held == Configuration{});
      ASSERT_EQ(f.host.errors.size(), 1u);
      EXPECT_EQ(f.host.errors[0], c.error);
    } else {
      EXPECT_EQ(f.host.applied, 1);
      EXPECT_TRUE(f.host.errors.empty());
    }
  }
  // A missing text reads as empty; a number stored as its text is accepted.
  Fixture f;
  f.host.held = Distinct();
  ASSERT_TRUE(f.registry.SaveConfiguration("G"));
  f.store.Find("G")->erase("TextEditorInitialDir");
  (*f.store.Find("G"))["SBNames"] = StoredValue::Text("5");
  f.host.held = Distinct();
  // The Names layer is set off before the load, so seeing it on afterwards proves the value came
  // from the store.
  f.host.held.layers[MapLayer::Names] = false;
  ASSERT_EQ(f.registry.LoadConfiguration("G"), ConfigurationLoadResult::Loaded);
  EXPECT_EQ(f.host.held.TextEditorInitialDir, "");
  EXPECT_TRUE(f.host.held.layers[MapLayer::Names]);
}

// An empty name falls back to "Standard". If that is absent, the host gets its no-configuration
// call with no error, while a missing named configuration gets an error quoting the key path.
TEST(ConfigurationStore, MissingConfigurations) {
  Fixture f;
  // No name and no "Standard": the no-configuration window, no message.
  EXPECT_EQ(f.registry.LoadConfiguration(""), ConfigurationLoadResult::NotOpened);
  EXPECT_EQ(f.host.noConfiguration, 1);
  EXPECT_TRUE(f.host.errors.empty());
  // A named one that is not there.
  EXPECT_EQ(f.registry.LoadConfiguration("Beta"), ConfigurationLoadResult::NotOpened);
  ASSERT_EQ(f.host.errors.size(), 1u);
  EXPECT_EQ(f.host.errors[0],
            "Couldn't open key\nHKEY_CURRENT_USER\\Software\\Orrimap\\Configurations\\Beta\nfrom registry!\n"
            "Configuration not loaded.");
  EXPECT_EQ(f.host.applied, 0);
  // An empty name means "Standard".
  f.host.held.FilmDelay = 123;
  ASSERT_TRUE(f.registry.SaveConfiguration("Standard"));
  f.host.held = Configuration{};
  EXPECT_EQ(f.registry.LoadConfiguration(""), ConfigurationLoadResult::Loaded);
  EXPECT_EQ(f.host.held.FilmDelay, 123);
}

// With writes failing, the save reports the key it couldn't create, the delete finds nothing and
// posts one info, and the name list is empty.
TEST(ConfigurationStore, SaveDeleteAndListFailures) {
  Fixture f;
  f.store.failWrites = true;
  EXPECT_FALSE(f.registry.SaveConfiguration("Gamma"));
  ASSERT_EQ(f.host.errors.size(), 1u);
  EXPECT_EQ(f.host.errors[0], "Couldn't create registry key\nHKEY_CURRENT_USER\\Software\\Orrimap\\Configurations\\Gamma");

  EXPECT_FALSE(f.registry.DeleteConfiguration("Gamma"));
  ASSERT_EQ(f.host.infos.size(), 1u);
  EXPECT_EQ(f.host.infos[0], "No Configuration found in Windows registry!");
  EXPECT_TRUE(f.registry.GetConfigurationNames().empty());

  f.store.failWrites = false;
  ASSERT_TRUE(f.registry.SaveConfiguration("Gamma"));
  ASSERT_TRUE(f.registry.SaveConfiguration("Delta"));
  // The names come back in the order they were saved.
  EXPECT_EQ(f.registry.GetConfigurationNames(), (std::vector<std::string>{"Gamma", "Delta"}));
  // Deleting a name that isn't there returns false without another info; the info count stays 1
  // below.
  EXPECT_FALSE(f.registry.DeleteConfiguration("Epsilon"));
  // "GAMMA" deletes "Gamma", so deletion also matches names without regard to case.
  EXPECT_TRUE(f.registry.DeleteConfiguration("GAMMA"));
  EXPECT_EQ(f.registry.GetConfigurationNames(), (std::vector<std::string>{"Delta"}));
  EXPECT_EQ(f.host.infos.size(), 1u);
}
