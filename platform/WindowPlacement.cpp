#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace om {

void CentreOnScreen(QWidget* w) {
  const QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  QRect r = w->frameGeometry();
  r.moveCenter(screen->availableGeometry().center());
  w->move(r.topLeft());
}

bool ShowCentred(QWidget* w) {
  const bool wasHidden = !w->isVisible();
  if (wasHidden) {
    CentreOnScreen(w);
    w->show();
  }
  w->raise();
  w->activateWindow();
  return wasHidden;
}

void CentredOnce::Centre(QWidget* w) {
  if (done_) return;
  done_ = true;
  CentreOnScreen(w);
}

void OpenerButton::Set(QWidget* button) { button_ = button; }

void OpenerButton::WindowShown() const {
  if (button_) button_->setEnabled(false);
}

void OpenerButton::WindowClosed() const {
  if (button_) button_->setEnabled(true);
}

QRect FitIntoArea(const QRect& wanted, const QRect& area) {
  if (area.isEmpty()) return wanted;
  QRect r(wanted.topLeft(), wanted.size().boundedTo(area.size()));
  if (r.right() > area.right()) r.moveRight(area.right());
  if (r.bottom() > area.bottom()) r.moveBottom(area.bottom());
  if (r.left() < area.left()) r.moveLeft(area.left());
  if (r.top() < area.top()) r.moveTop(area.top());
  return r;
}

namespace {
const QScreen* ScreenOf(const QWidget* w) {
  if (const QScreen* s = QGuiApplication::screenAt(w->geometry().center())) return s;
  return w->screen() ? w->screen() : QGuiApplication::primaryScreen();
}
}  // namespace

void PlaceAtFirstStart(QWidget* w, QSize Design, double Share) {
  const QScreen* screen = ScreenOf(w);
  if (!screen) {
    w->resize(Design);
    return;
  }
  const QRect area = screen->availableGeometry();
  QSize size(static_cast<int>(area.width() * Share), static_cast<int>(area.height() * Share));
  size = size.expandedTo(Design).boundedTo(area.size());
  QRect r(QPoint(0, 0), size);
  r.moveCenter(area.center());
  w->setGeometry(r);
}

void KeepOnScreen(QWidget* w) {
  const QScreen* screen = ScreenOf(w);
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  // The frame (title bar, borders) must fit as well as the client area.
  const QRect frame = w->frameGeometry(), inner = w->geometry();
  const QSize extra(frame.width() - inner.width(), frame.height() - inner.height());
  const QRect fitted = FitIntoArea(frame, area);
  if (fitted == frame) return;
  w->resize(fitted.size() - extra);
  w->move(fitted.topLeft());
}

}  // namespace om
