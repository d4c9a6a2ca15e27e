// Where windows open: the analysis windows and dialogs open centred on the
// screen, every window wholly on it and above the window it belongs to.
#pragma once

#include <QPointer>

class QAbstractScrollArea;
class QTableView;
#include <QRect>
#include <QSize>

#include <vector>

class QWidget;

namespace om {

// Centred, unless it would hide the title bar of a tool window that is open:
// then it cascades, a title bar lower and to the right of that window.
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

// ---- Windows wholly on the screen, above the window they belong to ----------

// A window's geometry brought onto the available screen area: no larger than
// the area, and moved so that it lies wholly on it.
QRect FitIntoArea(const QRect& wanted, const QRect& area);
// What the window manager's frame (title bar, borders) adds to W's client area.
QSize FrameExtra(const QWidget* w);
// The main window at a first start, when no geometry was stored: Share of the
// available screen (but at least Design where the screen has room), centred;
// its frame is fitted into the screen once the window manager has framed it.
void PlaceAtFirstStart(QWidget* w, QSize Design, double Share);
// Brings a window's frame (title bar and borders with it) wholly onto the
// screen it stands on: at once when the window is on the screen already, else
// once it is, for only then does the window manager's frame have its size.
void KeepOnScreen(QWidget* w);
// From now on every window the program opens comes wholly onto the screen.
void KeepWindowsOnScreen();

// W stays above the window it belongs to, and only above that: not above
// other programs or the help window. It belongs to the program's window that
// was active when it opened (one that itself belongs to another, or the main
// window), else to the main window. In place of Qt::WindowStaysOnTopHint.
void StayAboveOwner(QWidget* w);
bool StaysAboveOwner(const QWidget* w);
// The window W belongs to while it is shown (nullptr when none).
QWidget* OwnerOf(const QWidget* w);

// Where a window of the given size opens beside the window at Beside: to its
// right when there is room, else to its left, else at the side with the more
// room, narrowed to that room but not below MinimumWidth; level with its top,
// always wholly on the area.
QRect BesideRect(const QSize& size, const QRect& beside, const QRect& area, int MinimumWidth = 0);

// An open window's frame and the height of its title bar.
struct OpenFrame {
  QRect frame;
  int titleHeight;
};
// Where a window wanted at Wanted opens so that it covers the title bar of
// none of the open windows: each time it would, it goes Step lower and to the
// right of that window's corner, as a cascade; always wholly on the area.
QRect CascadeRect(const QRect& wanted, const std::vector<OpenFrame>& open, const QRect& area, int Step);

// The width View lacks for ContentWidth pixels of content (all of a table's
// columns, a text's longest line), its frame and vertical scroll bar counted;
// 0 when it has room. ViewWidth: the width the view gets, when not its own.
int MissingWidth(const QAbstractScrollArea* view, int ContentWidth, int ViewWidth = -1);
// Widens the window W by Extra pixels, never wider than the screen's
// available area (a wider one is narrowed to it), its middle kept where it
// was and wholly on the screen.
void Widen(QWidget* w, int Extra);
// Widens W so that View shows ContentWidth pixels whole (a window wide
// enough keeps its width); W's layout is brought up to date first.
void WidenForContent(QWidget* w, const QAbstractScrollArea* view, int ContentWidth);
// The width of all columns of Table (and its row header, when it has one).
int ColumnsWidth(const QTableView* table);

// Where a window at Frame stands so that it leaves Keep free: where it is when
// it does not cover Keep, else moved straight down below Keep or up above it,
// whichever moves it less and keeps it wholly on the area (else to the side
// with the more room, wholly on the area).
QRect ClearOfRect(const QRect& frame, const QRect& keep, const QRect& area);
// Moves the window W (its frame) off the global rectangle Keep: a line it
// found, say, that the player wants to see.
void MoveClearOf(QWidget* w, const QRect& keep);

}  // namespace om
