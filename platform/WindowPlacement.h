// Where windows open: the analysis windows and dialogs open centred on the screen.
#pragma once

#include <QPointer>
#include <QRect>
#include <QSize>

class QWidget;

namespace om {

void CentreOnScreen(QWidget* w);
inline void CentreOnScreen(QWidget& w) { CentreOnScreen(&w); }

// Shows a hidden window centred on the screen, or brings a shown one to the
// front. Returns true when the window was hidden.
bool ShowCentred(QWidget* w);

// Centres a window the first time only: where the player moves it later, it
// stays when it is shown again.
class CentredOnce {
 public:
  void Centre(QWidget* w);

 private:
  bool done_ = false;
};

// The main window's button that opens a window: disabled while that window is
// open, enabled again when it closes. The button may go first.
class OpenerButton {
 public:
  void Set(QWidget* button);
  // The window was opened (or filled again while open).
  void WindowShown() const;
  void WindowClosed() const;

 private:
  QPointer<QWidget> button_;
};

// A window's geometry brought onto the available screen area: no larger than
// the area, and moved so that it lies wholly on it.
QRect FitIntoArea(const QRect& wanted, const QRect& area);
// The main window at a first start, when no geometry was stored: Share of the
// available screen (but at least Design where the screen has room), centred.
void PlaceAtFirstStart(QWidget* w, QSize Design, double Share);
// Brings a shown or restored window onto the screen it stands on (after a
// geometry stored on another screen or at another scale was applied).
void KeepOnScreen(QWidget* w);

}  // namespace om
