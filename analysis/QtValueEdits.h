// The value edits of the planet view and the ship designer are checked when
// the player leaves one for another control of the program; a message box
// taking the focus, a popup or a switch to another application does not
// count. The check runs once the focus has moved on, and only while the
// window is still shown and no check's message box is up (Checking false).
#pragma once

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

namespace om {

template <class Check>
void CheckOnLeaving(QWidget* window, QLineEdit* edit, const QEvent* event, const bool& Checking, Check check) {
  if (event->type() != QEvent::FocusOut || Checking || !window->isVisible()) return;
  const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
  if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return;
  QTimer::singleShot(0, window, [window, edit, &Checking, check] {
    if (window->isVisible() && !Checking) check(edit);
  });
}

}  // namespace om
