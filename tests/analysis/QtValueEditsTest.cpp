// A value edit is checked when the player leaves it for another control, and
// only then: not for a message box, a popup or another application, nor while
// a check's message box is up or the window is hidden.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QWidget>

#include <vector>

#include "QtValueEdits.h"

namespace {

TEST(ValueEdits, CheckedOnlyWhenLeftForAnotherControl) {
  struct Case {
    QEvent::Type type;
    Qt::FocusReason reason;
    bool checking;
    bool shown;
    bool checked;
  };
  const Case cases[] = {
      {QEvent::FocusOut, Qt::TabFocusReason, false, true, true},
      {QEvent::FocusOut, Qt::MouseFocusReason, false, true, true},
      {QEvent::FocusOut, Qt::ActiveWindowFocusReason, false, true, false},  // a message box or another application
      {QEvent::FocusOut, Qt::PopupFocusReason, false, true, false},
      {QEvent::FocusIn, Qt::TabFocusReason, false, true, false},
      {QEvent::FocusOut, Qt::TabFocusReason, true, true, false},  // a check's message box is up
      {QEvent::FocusOut, Qt::TabFocusReason, false, false, false},
  };
  for (const Case& c : cases) {
    QWidget window;
    auto* edit = new QLineEdit(&window);
    bool checking = c.checking;
    if (c.shown) window.show();
    std::vector<QLineEdit*> checked;
    const QFocusEvent event(c.type, c.reason);
    om::CheckOnLeaving(&window, edit, &event, checking, [&](QLineEdit* e) { checked.push_back(e); });
    EXPECT_TRUE(checked.empty()) << "checked at once, not after the focus moved";
    QCoreApplication::processEvents();
    EXPECT_EQ(checked, c.checked ? std::vector<QLineEdit*>{edit} : std::vector<QLineEdit*>{})
        << "type " << c.type << " reason " << c.reason;
  }
}

TEST(ValueEdits, NoCheckWhenAMessageBoxOrClosingCameFirst) {
  QWidget window;
  auto* edit = new QLineEdit(&window);
  window.show();
  bool checking = false;
  int checks = 0;
  const QFocusEvent event(QEvent::FocusOut, Qt::TabFocusReason);
  om::CheckOnLeaving(&window, edit, &event, checking, [&](QLineEdit*) { ++checks; });
  checking = true;  // another check's message box came up in between
  QCoreApplication::processEvents();
  checking = false;
  om::CheckOnLeaving(&window, edit, &event, checking, [&](QLineEdit*) { ++checks; });
  window.hide();
  QCoreApplication::processEvents();
  EXPECT_EQ(checks, 0);
}

}  // namespace
