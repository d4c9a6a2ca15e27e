// Windows that open centred the first time keep the place the player moved
// them to; an opener button is off while its window is open.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPushButton>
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

}  // namespace
