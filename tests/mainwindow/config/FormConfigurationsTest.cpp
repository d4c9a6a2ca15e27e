/*
 * Drives the configurations dialog in its save, load and delete modes, plus the save-choice and
 * no-configuration dialogs. It uses the in-memory store, the reversing secret protector and
 * recording hosts. Message boxes are recorded as text with an "E:" or "Q:" prefix, and
 * boxes.answer is the reply to every question. Commands records which main-window commands the
 * dialogs call, in order.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "FakeConfigurationStore.h"
#include "FormConfigurations.h"
#include "FormNoConfiguration.h"
#include "FormSaveConfiguration.h"
#include "RecordedMessageBoxes.h"
#include "RecordingConfigurationHost.h"

using namespace om;

namespace {

using Boxes = omtest::RecordedMessageBoxes;

// Records each call by name. The start always reports success.
struct Commands : ConfigurationCommands {
  std::vector<std::string> calls;
  bool StartConfiguration() override {
    calls.push_back("start");
    return true;
  }
  void RefreshOpenWindows(const std::string& planet) override { calls.push_back("refresh(" + planet + ")"); }
  void CreateConfiguration() override { calls.push_back("create"); }
  void LoadConfiguration() override { calls.push_back("load"); }
};

struct Dialogs : ::testing::Test {
  omtest::FakeStore store;
  omtest::FakeSecrets secrets;
  omtest::RecordingHost host;
  // Members are built in declaration order, so the store, protector and host exist before the
  // registry, and the registry, boxes and commands before the form.
  TOMRegistry registry{store, secrets, host};
  Boxes boxes;
  Commands commands;
  TFormConfigurations form{registry, commands, boxes};

  // Puts the delay into the host's configuration, saves it under the name, then resets the host. A
  // later load therefore shows only what it read back.
  void Save(const std::string& name, int32_t filmDelay) {
    host.held.FilmDelay = filmDelay;
    ASSERT_TRUE(registry.SaveConfiguration(name));
    host.held = Configuration{};
  }
  QStringList Listed() const {
    QStringList l;
    for (int i = 0; i < form.ListBox->count(); ++i) l << form.ListBox->item(i)->text();
    return l;
  }
  void Select(const QString& name) {
    auto items = form.ListBox->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1);
    items[0]->setSelected(true);
  }
  // A single click selects the entry before the double click arrives.
  void DoubleClick(const QString& name) {
    auto items = form.ListBox->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1);
    const QRect r = form.ListBox->visualItemRect(items[0]);
    QTest::mouseClick(form.ListBox->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(form.ListBox->viewport(), Qt::LeftButton, {}, r.center());
  }
};

}  // namespace

// Modes 1, 2 and 3 are save, load and delete.
TEST_F(Dialogs, EachModeShowsItsControlsAndTheSortedNames) {
  Save("beta", 1);
  Save("Standard", 2);
  Save("Alpha", 3);
  struct Case {
    uint8_t mode;
    const char* caption;
    bool edit;
    const char* ok;
    const char* cancel;
  };
  // Sorted without regard to case: a case-sensitive sort would put "beta" after "Standard".
  const Case cases[] = {{1, "Save configuration", true, "OK", "Cancel"},
                        {2, "Load configuration", false, "OK", "Cancel"},
                        {3, "Delete configuration", false, "Delete", "Close"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    // Set before each showing so that save mode can be seen to clear the name field.
    form.Edit->setText("left over");
    form.ShowConfigurations(c.mode);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.windowTitle(), c.caption);
    EXPECT_EQ(form.Label1->text(), "Configurations:");
    EXPECT_EQ(form.Label2->isVisible(), c.edit);
    EXPECT_EQ(form.Edit->isVisible(), c.edit);
    if (c.edit) {
      EXPECT_TRUE(form.Edit->text().isEmpty());
    }
    EXPECT_EQ(form.ButtonOK->text(), c.ok);
    EXPECT_EQ(form.ButtonCancel->text(), c.cancel);
    EXPECT_EQ(Listed(), (QStringList{"Alpha", "beta", "Standard"}));
    form.ButtonCancel->click();
    EXPECT_FALSE(form.isVisible());
  }
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(Dialogs, SaveChecksTheNameAndAsksBeforeOverwriting) {
  Save("Standard", 1);
  form.ShowConfigurations(1);
  struct Case {
    const char* name;
    const char* message;
  };
  const Case refused[] = {
      {"", "E:You have to enter the name of the configuration to save!"},
      {"Standard",
       "E:You can't name a configuration \"Standard\".\nThis name is reserved for the standard configuration."},
  };
  for (const Case& c : refused) {
    boxes.shown.clear();
    form.Edit->setText(c.name);
    form.ButtonOK->click();
    EXPECT_EQ(boxes.shown, std::vector<QString>{c.message});
    EXPECT_TRUE(form.isVisible());
  }
  // The one write is the Save above, so neither refused name reached the store.
  EXPECT_EQ(store.writes, 1);

  // "standard" passes the reserved-name check but is the standard configuration.
  boxes.shown.clear();
  boxes.answer = false;
  host.held.FilmDelay = 500;
  form.Edit->setText("standard");
  form.ButtonOK->click();
  EXPECT_EQ(boxes.shown, std::vector<QString>{"Q:Configuration exists already!\nDo you want to overwrite?"});
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(store.writes, 1);
  boxes.answer = true;
  form.ButtonOK->click();
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(store.writes, 2);
  // The store updated the existing entry, which keeps its capital S.
  EXPECT_EQ(store.ConfigurationNames(), std::vector<std::string>{"Standard"});
  EXPECT_EQ(store.Find("Standard")->at("FilmDelay"), StoredValue::Integer(500));

  // A new name, typed with its blanks, is saved without a question.
  boxes.shown.clear();
  form.ShowConfigurations(1);
  form.Edit->setText(" My game ");
  form.ButtonOK->click();
  EXPECT_TRUE(boxes.shown.empty());
  // The blanks are kept: the name is stored as typed.
  EXPECT_TRUE(store.Find(" My game "));
  EXPECT_TRUE(commands.calls.empty());
}

TEST_F(Dialogs, ClickingAnEntryFillsTheName) {
  Save("Alpha", 1);
  form.ShowConfigurations(1);
  Select("Alpha");
  EXPECT_EQ(form.Edit->text(), "Alpha");
}

// Load refuses without a selection. Otherwise it copies the stored values into the host, then
// calls start and a refresh with an empty planet name.
TEST_F(Dialogs, LoadStartsTheConfiguration) {
  Save("Alpha", 321);
  Save("Beta", 654);
  form.ShowConfigurations(2);
  form.ButtonOK->click();
  EXPECT_EQ(boxes.shown, std::vector<QString>{"E:Please select the configuration to load first!"});
  EXPECT_TRUE(form.isVisible());
  EXPECT_TRUE(commands.calls.empty());

  Select("Alpha");
  form.ButtonOK->click();
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(host.held.FilmDelay, 321);
  EXPECT_EQ(commands.calls, (std::vector<std::string>{"start", "refresh()"}));

  commands.calls.clear();
  form.ShowConfigurations(2);
  DoubleClick("Beta");
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(host.held.FilmDelay, 654);
  EXPECT_EQ(commands.calls, (std::vector<std::string>{"start", "refresh()"}));

  // Removed by another program after the list was filled: the store says so and the start still runs.
  commands.calls.clear();
  form.ShowConfigurations(2);
  // The first stored entry is "Alpha", which is still listed in the dialog.
  store.groups.erase(store.groups.begin());
  Select("Alpha");
  form.ButtonOK->click();
  ASSERT_EQ(host.errors.size(), 1u);
  EXPECT_EQ(commands.calls, (std::vector<std::string>{"start", "refresh()"}));

  // A value that cannot be read stops the load before the start.
  commands.calls.clear();
  // With FilmDelay gone, reading Beta fails and the host gets the message naming the value.
  store.Find("Beta")->erase("FilmDelay");
  form.ShowConfigurations(2);
  Select("Beta");
  form.ButtonOK->click();
  EXPECT_EQ(host.errors.back(), "Failed to get data for 'FilmDelay'");
  EXPECT_TRUE(commands.calls.empty());
}

// Each delete asks first. After deleting, the dialog stays open and the selection is cleared.
TEST_F(Dialogs, DeleteAsksEveryTimeAndLeavesNothingSelected) {
  Save("Alpha", 1);
  Save("Beta", 2);
  Save("Gamma", 3);
  Save("Standard", 4);
  form.ShowConfigurations(3);
  form.ButtonOK->click();
  EXPECT_EQ(boxes.shown, std::vector<QString>{"E:Please select the configuration to delete first!"});
  EXPECT_EQ(store.groups.size(), 4u);

  // No: nothing is deleted.
  boxes.shown.clear();
  boxes.answer = false;
  Select("Beta");
  form.ButtonOK->click();
  EXPECT_EQ(boxes.shown, std::vector<QString>{"Q:Do you want to delete the configuration \"Beta\"?"});
  EXPECT_EQ(store.groups.size(), 4u);

  // Yes: the entry goes at once and the dialog stays open with nothing selected.
  boxes.shown.clear();
  boxes.answer = true;
  // "Beta" is still selected from the refused attempt above.
  form.ButtonOK->click();
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(Listed(), (QStringList{"Alpha", "Gamma", "Standard"}));
  EXPECT_EQ(store.ConfigurationNames(), (std::vector<std::string>{"Alpha", "Gamma", "Standard"}));
  EXPECT_TRUE(form.ListBox->selectedItems().isEmpty());
  // So Enter once more deletes nothing: it asks to select one.
  QTest::keyClick(form.ListBox, Qt::Key_Return);
  EXPECT_EQ(boxes.shown.back(), "E:Please select the configuration to delete first!");
  EXPECT_EQ(store.groups.size(), 3u);

  // A double click asks as well.
  boxes.shown.clear();
  DoubleClick("Gamma");
  EXPECT_EQ(boxes.shown, std::vector<QString>{"Q:Do you want to delete the configuration \"Gamma\"?"});
  EXPECT_EQ(Listed(), (QStringList{"Alpha", "Standard"}));
  EXPECT_TRUE(form.ListBox->selectedItems().isEmpty());

  // A deletion that fails keeps the entry.
  store.failDeletes = true;
  Select("Alpha");
  form.ButtonOK->click();
  EXPECT_EQ(Listed(), (QStringList{"Alpha", "Standard"}));
}

// Button1 saves straight to "Standard" even when it exists. Button2 hands over to the
// configurations dialog in save mode, and Button3 closes without writing.
TEST_F(Dialogs, SaveConfigurationChoices) {
  TFormSaveConfiguration save(registry, form, boxes);
  EXPECT_EQ(save.windowTitle(), "Save configuration");
  EXPECT_EQ(save.LabelSaveConfiguration->text(), "Save configuration as");
  EXPECT_EQ(save.Button1->text(), "Standard configuration");
  EXPECT_EQ(save.Button2->text(), "Alternative configuration");
  EXPECT_EQ(save.Button3->text(), "Cancel");

  Save("Standard", 1);
  host.held.FilmDelay = 777;
  save.ShowDialog();
  // The host's 777 replaces the stored delay with no overwrite question.
  save.Button1->click();  // never asks
  EXPECT_FALSE(save.isVisible());
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(store.Find("Standard")->at("FilmDelay"), StoredValue::Integer(777));

  save.ShowDialog();
  save.Button2->click();
  EXPECT_FALSE(save.isVisible());
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(form.mode(), TFormConfigurations::ModeSave);
  form.close();

  const int writes = store.writes;
  save.ShowDialog();
  save.Button3->click();
  EXPECT_FALSE(save.isVisible());
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(store.writes, writes);
}

// Button1 calls create and Button2 calls load, each closing the dialog.
TEST_F(Dialogs, NoConfigurationOffersCreateAndLoad) {
  TFormNoConfiguration none(commands, boxes);
  EXPECT_EQ(none.windowTitle(), "No configuration");
  EXPECT_EQ(none.LabelNoConfiguration->text(), "No standard configuration found!");
  EXPECT_EQ(none.Label1->text(), "If you used a version of Orrimap prior to version 2.0 and wonder,");
  EXPECT_EQ(none.Label2->text(), "why no configuration file is loaded, click on this form and press F1.");
  none.ShowWindow();
  none.Button1->click();
  EXPECT_FALSE(none.isVisible());
  none.ShowWindow();
  none.Button2->click();
  EXPECT_FALSE(none.isVisible());
  EXPECT_EQ(commands.calls, (std::vector<std::string>{"create", "load"}));
}

// An exception thrown by a command is caught and shown as an error box with its message.
TEST_F(Dialogs, AnErrorInsideAHandlerEndsInAMessage) {
  struct Throwing : Commands {
    bool StartConfiguration() override { throw std::runtime_error("Cannot read turn 3"); }
  } throwing;
  TFormConfigurations f(registry, throwing, boxes);
  Save("Alpha", 1);
  f.ShowConfigurations(2);
  // "Alpha" is the only entry, so item 0 is it.
  f.ListBox->item(0)->setSelected(true);
  f.ButtonOK->click();
  EXPECT_EQ(boxes.shown, std::vector<QString>{"E:Cannot read turn 3"});
}
