#include "QtLeaveCheck.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>

namespace om {

namespace {

class LeaveFilter : public QObject {
 public:
  LeaveFilter(QLineEdit* edit, QWidget* exempt, std::function<void()> check)
      : QObject(edit), exempt_(exempt), check_(std::move(check)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusOut && !running_) {
      const auto reason = static_cast<QFocusEvent*>(event)->reason();
      const bool byPlayer =
          reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::MouseFocusReason;
      QWidget* next = QApplication::focusWidget();
      if (byPlayer && !(exempt_ && next == exempt_.data())) {
        running_ = true;
        check_();
        running_ = false;
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QPointer<QWidget> exempt_;
  std::function<void()> check_;
  bool running_ = false;
};

}  // namespace

void RunOnLeaving(QLineEdit* edit, QWidget* exempt, std::function<void()> check) {
  edit->installEventFilter(new LeaveFilter(edit, exempt, std::move(check)));
}

}  // namespace om
