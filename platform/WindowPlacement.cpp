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

}  // namespace om
