/*
 * Drives the help window through the public help calls: opening by topic name and context number,
 * following topic links, and F1 in a focused widget. It also covers a missing help file and
 * placement beside the asking window. Before each test the fixture points the help at the shipped
 * help file, and after it deletes the one help window, so every test starts with none.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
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

  // Emitting the browser's anchorClicked signal stands in for a click on a topic: link.
  emit w->browser()->anchorClicked(QUrl("topic:menus"));
  EXPECT_EQ(w->currentTopic(), "menus");
}

TEST_F(HelpWindows, F1OpensTheTopicOfTheFocusedWindow) {
  InstallHelpKey();
  QWidget window;
  // The context is set on the top-level window, not on the edit, so F1 in the edit finds it
  // through its window. Context 600 leads to gameoptions.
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
  // The message box runs its own event loop, so this zero-delay timer fires while the box is open,
  // records its text and closes it. Without it, ShowHelpTopic would not return.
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

// The help opens beside the window that asked for it, on whichever side has
// room, and its list shows every topic's title whole.
TEST_F(HelpWindows, OpensBesideTheAskingWindowWithEveryTitleWhole) {
  QWidget asking;
  const QRect area = asking.screen()->availableGeometry();
  for (bool atLeft : {true, false}) {
    SCOPED_TRACE(atLeft);
    // A help window of a size that fits beside it on this small screen, closed.
    ASSERT_TRUE(ShowHelpContext(10));
    // The window is resized and hidden before the asking window shows, so the next call opens it
    // anew, and the placement below is checked at this size.
    CurrentHelpWindow()->resize(area.width() / 2, area.height() / 2);
    CurrentHelpWindow()->hide();
    asking.resize(area.width() / 4, area.height() / 2);
    // The asking window sits at the left edge, or 10 pixels in from the right edge, leaving room
    // for the help on the other side only.
    asking.move(atLeft ? area.left() : area.right() - asking.frameGeometry().width() - 10, area.top() + 20);
    asking.show();
    asking.activateWindow();
    // The help is placed beside the active window, so the test waits for activation first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&asking));
    ASSERT_TRUE(ShowHelpContext(930));
    HelpWindow* w = CurrentHelpWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    QCoreApplication::processEvents();
    const QRect help = w->frameGeometry(), other = asking.frameGeometry();
    EXPECT_FALSE(help.intersects(other));
    EXPECT_TRUE(atLeft ? help.left() > other.right() : help.right() < other.left());
    EXPECT_TRUE(area.contains(help));
    const auto* list = w->findChild<QListWidget*>("ListTopics");
    ASSERT_NE(list, nullptr);
    for (int i = 0; i < list->count(); ++i)
      EXPECT_LE(list->fontMetrics().horizontalAdvance(list->item(i)->text()), list->viewport()->width())
          << list->item(i)->text().toStdString();
  }
}
