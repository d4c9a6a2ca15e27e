/*
 * Runs a check when a line edit loses the focus by the player's tab key or click, through an event
 * filter that the edit owns. Each RunOnLeaving call installs one LeaveFilter, which ignores focus
 * moving to an exempt widget and any focus loss that happens while the check itself is running.
 */
#include "QtLeaveCheck.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <algorithm>
#include <vector>

namespace om {

namespace {

// Parented to the edit, so Qt deletes it with the edit.
class LeaveFilter : public QObject {
 public:
  LeaveFilter(QLineEdit* edit, std::initializer_list<QWidget*> exempt, std::function<void()> check)
      : QObject(edit), check_(std::move(check)) {
    // QPointer turns a deleted exempt widget into null, which never matches.
    for (QWidget* w : exempt) exempt_.emplace_back(w);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    // The flag blocks re-entry, since a message box shown by the check takes the focus and causes
    // another FocusOut.
    if (event->type() == QEvent::FocusOut && !running_) {
      const auto reason = static_cast<QFocusEvent*>(event)->reason();
      // Other reasons, such as another window becoming active or a popup opening, do not run the
      // check.
      const bool byPlayer =
          reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::MouseFocusReason;
      QWidget* next = QApplication::focusWidget();
      const bool toExempt =
          std::any_of(exempt_.begin(), exempt_.end(), [&](const QPointer<QWidget>& w) { return w && w == next; });
      if (byPlayer && !toExempt) {
        running_ = true;
        check_();
        running_ = false;
      }
    }
    // The event is never consumed, so the edit still handles its own focus loss.
    return QObject::eventFilter(watched, event);
  }

 private:
  std::vector<QPointer<QWidget>> exempt_;
  std::function<void()> check_;
  bool running_ = false;
};

}  // namespace

void RunOnLeaving(QLineEdit* edit, std::initializer_list<QWidget*> exempt, std::function<void()> check) {
  edit->installEventFilter(new LeaveFilter(edit, exempt, std::move(check)));
}

}  // namespace om
