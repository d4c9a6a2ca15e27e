#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>

#include "HelpSystem.h"
#include "TestPaths.h"

using namespace om;

namespace {

QString ProgramHelpFile() {
  return QString::fromStdString((omtest::FixturesDir().parent_path().parent_path() / "help" / "Orrimap.hlp").string());
}

struct HelpWindows : ::testing::Test {
  void SetUp() override { SetHelpFile(ProgramHelpFile()); }
  void TearDown() override { delete CurrentHelpWindow(); }
};

}  // namespace

TEST_F(HelpWindows, OpensAtTopicsAndContexts) {
  ASSERT_TRUE(ShowHelpTopic("buttons"));
  HelpWindow* w = CurrentHelpWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->currentTopic(), "buttons");
  EXPECT_TRUE(w->browser()->toPlainText().contains("button bar"));

  ASSERT_TRUE(ShowHelpContext(930));
  EXPECT_EQ(CurrentHelpWindow(), w);  // one window, brought to the front
  EXPECT_EQ(w->currentTopic(), "tips");
  ASSERT_TRUE(ShowHelpContext(4242));  // a number without a topic shows the first topic
  EXPECT_EQ(w->currentTopic(), "introduction");

  emit w->browser()->anchorClicked(QUrl("topic:menus"));
  EXPECT_EQ(w->currentTopic(), "menus");
}

TEST_F(HelpWindows, F1OpensTheTopicOfTheFocusedWindow) {
  InstallHelpKey();
  QWidget window;
  SetHelpContext(&window, 600);
  auto* edit = new QLineEdit(&window);
  window.show();
  QApplication::setActiveWindow(&window);
  edit->setFocus();
  QTest::keyClick(edit, Qt::Key_F1);
  ASSERT_NE(CurrentHelpWindow(), nullptr);
  EXPECT_EQ(CurrentHelpWindow()->currentTopic(), "gameoptions");
}

TEST_F(HelpWindows, MissingHelpFileIsReportedOnlyWhenAskedFor) {
  SetHelpFile("/nonexistent/Orrimap.hlp");
  QString shown;
  QTimer::singleShot(0, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      shown = box->text();
      box->accept();
    }
  });
  EXPECT_FALSE(ShowHelpTopic("introduction"));
  EXPECT_TRUE(shown.contains("cannot be opened"));
  EXPECT_EQ(CurrentHelpWindow(), nullptr);
}
