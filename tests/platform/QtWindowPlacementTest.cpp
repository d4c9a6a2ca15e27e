// Windows that open centred the first time keep the place the player moved
// them to; an opener button is off while its window is open; every window
// opens wholly on the screen, above the window it belongs to and only that.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>
#include <QScreen>
#include <QWidget>

#include <memory>

#include "WindowPlacement.h"

namespace {

TEST(WindowPlacement, CentredTheFirstTimeOnly) {
  QWidget w;
  w.resize(300, 200);
  om::CentredOnce placed;
  placed.Centre(&w);
  w.show();
  const QRect area = w.screen()->availableGeometry();
  EXPECT_LE((w.geometry().center() - area.center()).manhattanLength(), 10);  // the frame may differ

  w.move(area.topLeft() + QPoint(10, 20));
  const QPoint moved = w.pos();
  w.hide();
  placed.Centre(&w);
  w.show();
  EXPECT_EQ(w.pos(), moved);
}

TEST(WindowPlacement, OpenerButtonIsOffWhileItsWindowIsOpen) {
  auto button = std::make_unique<QPushButton>();
  om::OpenerButton opener;
  opener.WindowShown();  // none set yet: nothing to do
  opener.Set(button.get());
  opener.WindowShown();
  EXPECT_FALSE(button->isEnabled());
  opener.WindowClosed();
  EXPECT_TRUE(button->isEnabled());
  button.reset();  // the main window's button may go before the window
  opener.WindowShown();
  opener.WindowClosed();
}

// Shown and framed: the expose has come and the fitting after it has run.
void ShowAndSettle(QWidget& w) {
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  QCoreApplication::processEvents();
}

TEST(WindowPlacement, EveryWindowOpensWhollyOnTheScreen) {
  om::KeepWindowsOnScreen();
  struct Case {
    const char* what;
    QPoint offset;  // from the area's bottom right corner
    QSize size;
  } cases[] = {{"below the bottom edge", {-400, -100}, {300, 300}},
               {"beyond the right edge", {-50, -600}, {300, 300}},
               {"larger than the screen", {-200, -200}, {5000, 4000}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QWidget w;
    const QRect area = w.screen()->availableGeometry();
    w.setGeometry(QRect(area.bottomRight() + c.offset, c.size));
    ShowAndSettle(w);
    EXPECT_TRUE(area.contains(w.frameGeometry())) << w.frameGeometry().x() << "," << w.frameGeometry().y() << " "
                                                  << w.frameGeometry().width() << "x" << w.frameGeometry().height();
    w.hide();
  }
}

TEST(WindowPlacement, AStoredPlaceIsFittedOnceTheWindowIsFramed) {
  QWidget w;
  const QRect area = w.screen()->availableGeometry();
  w.setGeometry(area.left(), area.top(), area.width(), area.height());  // the client area alone fills it
  om::KeepOnScreen(&w);
  ShowAndSettle(w);
  EXPECT_TRUE(area.contains(w.frameGeometry()));
  EXPECT_LT(w.height(), area.height());
}

TEST(WindowPlacement, AWindowStaysAboveTheWindowItBelongsToOnly) {
  QMainWindow main;
  ShowAndSettle(main);
  main.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&main));

  QWidget tool;
  tool.setWindowFlags(tool.windowFlags() | Qt::WindowStaysOnTopHint);
  om::StayAboveOwner(&tool);
  EXPECT_TRUE(om::StaysAboveOwner(&tool));
  EXPECT_FALSE(tool.windowFlags() & Qt::WindowStaysOnTopHint);  // not above other programs
  EXPECT_TRUE(tool.windowFlags() & Qt::WindowMaximizeButtonHint);  // still a window's buttons
  ShowAndSettle(tool);
  EXPECT_EQ(om::OwnerOf(&tool), &main);

  // A window opened from it belongs to it.
  tool.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&tool));
  QDialog dialog;
  om::StayAboveOwner(&dialog);
  ShowAndSettle(dialog);
  EXPECT_EQ(om::OwnerOf(&dialog), &tool);

  // Shown again from the window that belongs to it, it goes to the main window
  // instead: no two windows belong to each other.
  tool.hide();
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  ShowAndSettle(tool);
  EXPECT_EQ(om::OwnerOf(&tool), &main);

  // A window the program did not open for a window (the help) owns none.
  QWidget help;
  ShowAndSettle(help);
  help.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&help));
  dialog.hide();
  ShowAndSettle(dialog);
  EXPECT_EQ(om::OwnerOf(&dialog), &main);
}

TEST(WindowPlacement, BesideTheWindowThatAsked) {
  const QRect area(0, 0, 1920, 1050);
  struct Case {
    const char* what;
    QRect beside;
    QSize size;
    int least;
    QRect placed;
  } cases[] = {
      {"room on the right", {100, 80, 600, 500}, {700, 500}, 0, {700, 80, 700, 500}},
      {"room on the left only", {1300, 80, 600, 500}, {700, 500}, 0, {600, 80, 700, 500}},
      {"room on neither side: narrowed on the wider", {400, 300, 1000, 700}, {800, 500}, 300, {1400, 300, 520, 500}},
      {"too little room: no narrower than the least", {220, 300, 1400, 700}, {800, 500}, 400, {1520, 300, 400, 500}},
      {"low on the screen: moved up to fit", {100, 900, 600, 100}, {700, 500}, 0, {700, 550, 700, 500}},
      {"larger than the screen", {100, 80, 600, 500}, {2500, 1200}, 0, {700, 0, 1220, 1050}},
  };
  for (const Case& c : cases) EXPECT_EQ(om::BesideRect(c.size, c.beside, area, c.least), c.placed) << c.what;
}

TEST(WindowPlacement, AWindowThatWouldHideATitleBarCascades) {
  const QRect area(0, 0, 1920, 1050);
  const om::OpenFrame small{{810, 450, 300, 150}, 30}, big{{660, 275, 600, 500}, 30};
  struct Case {
    const char* what;
    QRect wanted;
    std::vector<om::OpenFrame> open;
    QRect placed;
  } cases[] = {
      {"nothing open", {660, 275, 600, 500}, {}, {660, 275, 600, 500}},
      {"over the middle of a larger window: its title shows", {810, 450, 300, 150}, {big}, {810, 450, 300, 150}},
      {"exactly on top of one", {810, 450, 300, 150}, {small}, {840, 480, 300, 150}},
      {"over a smaller one", {660, 275, 600, 500}, {small}, {840, 480, 600, 500}},
      {"over two in a cascade", {810, 450, 300, 150}, {small, {{840, 480, 300, 150}, 30}}, {870, 510, 300, 150}},
      {"at the screen's corner: kept on it", {1620, 900, 300, 150}, {{{1620, 900, 300, 150}, 30}},
       {1620, 900, 300, 150}},
  };
  for (const Case& c : cases) EXPECT_EQ(om::CascadeRect(c.wanted, c.open, area, 30), c.placed) << c.what;
}

// A dialog sized by its contents is centred at the size it opens with.
TEST(WindowPlacement, ADialogSizedByItsContentsOpensCentred) {
  QDialog dialog;
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(new QLabel("Set option UNDERSCORES"));
  ASSERT_TRUE(om::ShowCentred(&dialog));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  EXPECT_EQ(dialog.size(), dialog.sizeHint());
  const QRect area = dialog.screen()->availableGeometry();
  EXPECT_LE((dialog.geometry().center() - area.center()).manhattanLength(), 10);
}

// Two tool windows opened one after the other, the second larger: the first
// one's title bar stays in sight, whichever of the two goes first.
TEST(WindowPlacement, ToolWindowsOpenedCentredLeaveEachOthersTitleBars) {
  for (bool smallFirst : {true, false}) {
    SCOPED_TRACE(smallFirst);
    QWidget small, big;
    for (QWidget* w : {&small, &big}) om::StayAboveOwner(w);
    small.resize(200, 100);
    big.resize(400, 300);
    QWidget& first = smallFirst ? small : big;
    QWidget& second = smallFirst ? big : small;
    ASSERT_TRUE(om::ShowCentred(&first));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&first));
    ASSERT_TRUE(om::ShowCentred(&second));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&second));
    const QRect title(first.frameGeometry().topLeft(), QSize(first.frameGeometry().width(), 24));
    EXPECT_FALSE(second.frameGeometry().intersects(title));
    EXPECT_TRUE(second.screen()->availableGeometry().contains(second.frameGeometry()));
  }
}

TEST(WindowPlacement, ClearOfTheLineToKeepInSight) {
  const QRect area(0, 0, 1920, 1050);
  struct Case {
    const char* what;
    QRect frame;
    QRect keep;
    QRect placed;
  } cases[] = {
      {"not covered: stays", {800, 400, 400, 150}, {0, 700, 1920, 20}, {800, 400, 400, 150}},
      {"covered near its top: down below it, the shorter way", {800, 400, 400, 150}, {0, 420, 1920, 20}, {800, 440, 400, 150}},
      {"covered near its bottom: up above it", {800, 400, 400, 150}, {0, 520, 1920, 20}, {800, 370, 400, 150}},
      {"no room above: below", {800, 20, 400, 150}, {0, 100, 1920, 20}, {800, 120, 400, 150}},
      {"no room below: above", {800, 900, 400, 150}, {0, 920, 1920, 20}, {800, 770, 400, 150}},
  };
  for (const Case& c : cases) {
    const QRect placed = om::ClearOfRect(c.frame, c.keep, area);
    EXPECT_EQ(placed, c.placed) << c.what;
    EXPECT_FALSE(placed.intersects(c.keep)) << c.what;
  }
}

}  // namespace
