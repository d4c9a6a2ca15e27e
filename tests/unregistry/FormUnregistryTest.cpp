/*
 * Checks the unregistry dialog TFormUnregistry against a counting wrapper around the fake
 * configuration store and a recorded set of message boxes, so no real settings are touched. One
 * test reads the window title, the five warning labels with their top-to-bottom order, and the
 * button captions. Another shows the window and leaves it by Cancel or Escape, expecting it hidden
 * with the store never called. The last presses Start for an empty store, a filled one and one
 * whose deletions fail, and expects exactly one recorded message and a hidden window.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "../mainwindow/config/FakeConfigurationStore.h"
#include "FormUnregistry.h"
#include "RecordedMessageBoxes.h"

using namespace om;

namespace {

using Boxes = omtest::RecordedMessageBoxes;

// Counts every call; deleting works as the fake store does.
struct CountingStore : omtest::FakeStore {
  // Raised by each overridden store call, so a count of zero proves the form never asked the store
  // anything.
  int calls = 0;
  // The comma operator counts first, then returns whatever the fake store answers.
  bool StoreExists() override { return ++calls, FakeStore::StoreExists(); }
  std::vector<std::string> ConfigurationNames() override { return ++calls, FakeStore::ConfigurationNames(); }
  bool DeleteConfiguration(const std::string& n) override { return ++calls, FakeStore::DeleteConfiguration(n); }
  bool DeleteConfigurationsGroup() override { return ++calls, FakeStore::DeleteConfigurationsGroup(); }
  bool DeleteProgramSettings() override { return ++calls, FakeStore::DeleteProgramSettings(); }
};

}  // namespace

TEST(FormUnregistry, ShowsItsWarning) {
  CountingStore store;
  Boxes boxes;
  TFormUnregistry form(store, boxes);
  EXPECT_EQ(form.windowTitle(), "OrrimapUnregistry");
  const QLabel* labels[] = {form.Label1, form.Label2, form.Label3, form.Label4, form.Label5};
  const char* lines[] = {"Press the start button to delete", "all Orrimap informations from",
                         "the settings. If you do", "so, you will loose all your", "Orrimap configurations!!!"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(labels[i]->text(), lines[i]);
    if (i > 0) {
      // Each label must sit strictly lower than the one before, so the warning reads in order.
      EXPECT_GT(labels[i]->y(), labels[i - 1]->y());
    }
  }
  EXPECT_EQ(form.ButtonStart->text(), "Start");
  EXPECT_EQ(form.ButtonCancel->text(), "Cancel");
}

TEST(FormUnregistry, CancelAndEscapeTouchNothing) {
  for (bool escape : {false, true}) {
    SCOPED_TRACE(escape);
    CountingStore store;
    store.WriteConfiguration("Alpha", {{"FilmDelay", StoredValue::Integer(1)}});
    Boxes boxes;
    TFormUnregistry form(store, boxes);
    form.show();
    // Waiting for activation lets the Escape key event reach a shown, active dialog.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    if (escape) QTest::keyClick(&form, Qt::Key_Escape);
    else form.ButtonCancel->click();
    EXPECT_FALSE(form.isVisible());
    // Checked before the last check below, because ConfigurationNames on a CountingStore itself
    // raises calls.
    EXPECT_EQ(store.calls, 0);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(store.ConfigurationNames(), std::vector<std::string>{"Alpha"});
  }
}

TEST(FormUnregistry, StartReportsAndCloses) {
  struct Case {
    std::vector<std::string> names;
    bool failDeletes;
    std::string shown;
  };
  // The three cases are an empty store, two configurations that can be deleted, and one
  // configuration whose deletion fails.
  const Case cases[] = {
      {{}, false, "I:No Orrimap information in settings found!"},
      {{"Alpha", "Beta"}, false, "I:All Orrimap information in settings deleted."},
      {{"Alpha"}, true, "E:Couldn't delete Orrimap information from settings!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    CountingStore store;
    for (const auto& n : c.names) store.WriteConfiguration(n, {{"FilmDelay", StoredValue::Integer(1)}});
    store.failDeletes = c.failDeletes;
    Boxes boxes;
    TFormUnregistry form(store, boxes);
    form.show();
    form.ButtonStart->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(boxes.shown, std::vector<QString>{QString::fromStdString(c.shown)});
    // When deletions fail every stored name remains; otherwise none does.
    EXPECT_EQ(store.ConfigurationNames().size(), c.failDeletes ? c.names.size() : 0u);
  }
}
