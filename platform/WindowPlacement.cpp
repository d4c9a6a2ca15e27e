/*
 * Places the program's top-level windows on the screen. CentreOnScreen and CascadeRect centre a
 * dialog and step it past the title bars of open owned windows. FitIntoArea, BesideRect and
 * ClearOfRect only compute rectangles, and the widget functions read the screen and frame and then
 * apply them. Frame fitting waits until the native window is exposed; a property marks a pending
 * watcher so there is one per window. StayAboveOwner sets a second property, which
 * StaysAboveOwner, OpenToolFrames and MainWindow read. KeepWindowsOnScreen installs one
 * application-wide filter that calls KeepOnScreen for each shown window.
 */
#include "WindowPlacement.h"

#include <algorithm>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLayout>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace om {

namespace {

// A title bar's height where the window manager has not told it yet.
constexpr int kTitleHeight = 24;

// The frames of the tool windows on the screen besides W.
std::vector<OpenFrame> OpenToolFrames(const QWidget* w, int& step) {
  std::vector<OpenFrame> open;
  // Step starts at kTitleHeight and grows to the tallest title bar found, so one cascade step
  // clears any of them.
  step = kTitleHeight;
  for (QWidget* o : QApplication::topLevelWidgets()) {
    if (o == w || !o->isVisible() || o->isMinimized() || !StaysAboveOwner(o)) continue;
    // Client top minus frame top is the title bar's height; it is 0 before the window manager has
    // framed the window, hence the floor of kTitleHeight below.
    const int title = o->geometry().top() - o->frameGeometry().top();
    step = std::max(step, title);
    open.push_back({o->frameGeometry(), std::max(title, kTitleHeight)});
  }
  return open;
}

}  // namespace

void CentreOnScreen(QWidget* w) {
  const QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  if (!w->isVisible() && !w->testAttribute(Qt::WA_Resized)) {
    // Sized by its contents when it is shown: take that size now, so that it
    // is centred as it will be.
    w->adjustSize();
    // adjustSize resizes and so marks the widget as resized; clearing the flag lets it still be
    // sized by its contents when shown.
    w->setAttribute(Qt::WA_Resized, false);
  }
  QRect r = w->frameGeometry();
  r.moveCenter(area.center());
  int step = 0;
  const std::vector<OpenFrame> open = OpenToolFrames(w, step);
  w->move(CascadeRect(r, open, area, step).topLeft());
}

QRect CascadeRect(const QRect& wanted, const std::vector<OpenFrame>& open, const QRect& area, int Step) {
  QRect r = wanted;
  // Each step clears one window's title bar; more steps than windows would go round in circles.
  for (size_t n = 0; n <= open.size(); ++n) {
    const auto covered = std::find_if(open.begin(), open.end(), [&](const OpenFrame& o) {
      // Only the strip of titleHeight at the top of each frame counts as covered. With a frame at
      // (100,100) and a title of 24, a wanted rect touching y 100..123 moves to (124,124).
      return r.intersects(QRect(o.frame.left(), o.frame.top(), o.frame.width(), o.titleHeight));
    });
    if (covered == open.end()) break;
    r.moveTopLeft(covered->frame.topLeft() + QPoint(Step, Step));
    r = FitIntoArea(r, area);
  }
  return r;
}

bool ShowCentred(QWidget* w) {
  const bool wasHidden = !w->isVisible();
  // Only a hidden window is centred; a shown one keeps where it stands and is only raised.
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
  // Set before centring, so later calls leave a window the player moved where it is.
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

// Example: frame 810x630 around a client area of 800x600 gives 10x30.
QSize FrameExtra(const QWidget* w) { return w->frameGeometry().size() - w->geometry().size(); }

QRect FitIntoArea(const QRect& wanted, const QRect& area) {
  // An empty area means no screen is known, and the rectangle is returned as it was.
  if (area.isEmpty()) return wanted;
  // The size is bounded first, so the moves below can satisfy both edges. With area 1920x1040 and
  // wanted (1800,50) 400x300, the right edge 2199 is moved to 1919, giving left 1520.
  QRect r(wanted.topLeft(), wanted.size().boundedTo(area.size()));
  if (r.right() > area.right()) r.moveRight(area.right());
  if (r.bottom() > area.bottom()) r.moveBottom(area.bottom());
  if (r.left() < area.left()) r.moveLeft(area.left());
  if (r.top() < area.top()) r.moveTop(area.top());
  return r;
}

namespace {

const QScreen* ScreenOf(const QWidget* w) {
  // The screen under the window's centre comes first, so a window moved to another screen is
  // fitted there.
  if (const QScreen* s = QGuiApplication::screenAt(w->geometry().center())) return s;
  return w->screen() ? w->screen() : QGuiApplication::primaryScreen();
}

void FitFrameNow(QWidget* w) {
  // Maximized, minimized and full-screen geometry is left to the window manager.
  if (w->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) return;
  const QScreen* screen = ScreenOf(w);
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const QRect frame = w->frameGeometry();
  const QSize extra = FrameExtra(w);
  const QRect fitted = FitIntoArea(frame, area);
  if (fitted == frame) return;
  // The fitted frame minus the frame's extra gives the client size; move takes the frame's
  // top-left.
  w->resize(fitted.size() - extra);
  w->move(fitted.topLeft());
}

constexpr const char* kFitPending = "om.FitFramePending";

// Fits the window's frame once its native window is exposed: only the window
// manager knows the frame, and it tells when it has framed and shown the window.
class FitWhenExposed : public QObject {
 public:
  // Parented to the window, so the watcher goes when the window does. The property keeps
  // KeepOnScreen from adding a second one.
  explicit FitWhenExposed(QWidget* w) : QObject(w), w_(w) {
    w->setProperty(kFitPending, true);
    Watch();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    // On Show a native handle may now exist, so the filter moves over to it.
    if (watched == w_ && e->type() == QEvent::Show) {
      Watch();
    } else if (!due_ && e->type() == QEvent::Expose && w_->windowHandle() == watched &&
               w_->windowHandle()->isExposed()) {
      // Once the expose has run its course, so that the window's own handling of it comes first.
      due_ = true;
      QTimer::singleShot(0, this, [this] { Done(); });
    }
    return false;
  }

 private:
  // Expose events arrive on the QWindow; until one exists, the widget is watched for Show.
  void Watch() {
    if (QWindow* h = w_->windowHandle()) {
      w_->removeEventFilter(this);
      h->installEventFilter(this);
    } else {
      w_->installEventFilter(this);
    }
  }
  void Done() {
    // The flag is cleared first, so a later KeepOnScreen can watch again.
    w_->setProperty(kFitPending, false);
    FitFrameNow(w_);
    deleteLater();
  }
  QWidget* w_;
  bool due_ = false;
};

}  // namespace

void PlaceAtFirstStart(QWidget* w, QSize Design, double Share) {
  const QScreen* screen = ScreenOf(w);
  if (!screen) {
    w->resize(Design);
    return;
  }
  const QRect area = screen->availableGeometry();
  // Share of the area, truncated. With area 1920x1040 and Share 0.8 this gives 1536x832; Design
  // 1600x900 raises it to 1600x900, still within the area.
  QSize size(static_cast<int>(area.width() * Share), static_cast<int>(area.height() * Share));
  size = size.expandedTo(Design).boundedTo(area.size());
  QRect r(QPoint(0, 0), size);
  r.moveCenter(area.center());
  // setGeometry places the client area, so the frame may overflow; KeepOnScreen fits it.
  w->setGeometry(r);
  KeepOnScreen(w);
}

void KeepOnScreen(QWidget* w) {
  const QWindow* h = w->windowHandle();
  if (h && h->isExposed()) {
    FitFrameNow(w);
    return;
  }
  // A watcher already pending will do the fit.
  if (!w->property(kFitPending).toBool()) new FitWhenExposed(w);
}

namespace {

class KeepShownWindowsOnScreen : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::Show && watched->isWidgetType()) {
      auto* w = static_cast<QWidget*>(watched);
      const Qt::WindowType type = w->windowType();
      // Popups, tooltips, splash screens and the desktop are not moved.
      if (w->isWindow() && type != Qt::Popup && type != Qt::ToolTip && type != Qt::SplashScreen &&
          type != Qt::Desktop)
        KeepOnScreen(w);
    }
    return false;
  }
};

}  // namespace

void KeepWindowsOnScreen() {
  // A QPointer, so a filter destroyed with its application is installed again on a later call.
  static QPointer<KeepShownWindowsOnScreen> filter;
  if (filter || !qApp) return;
  filter = new KeepShownWindowsOnScreen(qApp);
  qApp->installEventFilter(filter);
}

namespace {

constexpr const char* kAboveOwner = "om.StaysAboveOwner";

QWidget* WidgetOf(const QWindow* window) {
  if (!window) return nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->windowHandle() == window) return w;
  return nullptr;
}

// The program's main window: its first main window that belongs to no other.
QWidget* MainWindow() {
  QWidget* hidden = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    // Owned windows are skipped, and a visible main window wins over the first hidden one.
    if (!qobject_cast<QMainWindow*>(w) || StaysAboveOwner(w)) continue;
    if (w->isVisible()) return w;
    if (!hidden) hidden = w;
  }
  return hidden;
}

// True when Candidate belongs, directly or through others, to W.
bool BelongsTo(const QWidget* candidate, const QWidget* w) {
  const QWindow* target = w->windowHandle();
  // Caps the walk up the transient parents at 64 windows, so a cycle cannot hang it.
  int guard = 0;
  for (const QWindow* h = candidate->windowHandle(); h && guard < 64; h = h->transientParent(), ++guard)
    if (h == target) return true;
  return false;
}

QWidget* ChooseOwner(QWidget* w) {
  QWidget* main = MainWindow();
  QWidget* active = QApplication::activeWindow();
  // The active window is taken only when it is the main window or an owned one, and not itself
  // owned by w, since that would make a cycle.
  if (active && active != w && active->isVisible() && (active == main || StaysAboveOwner(active)) &&
      !BelongsTo(active, w))
    return active;
  // A main window never becomes its own owner.
  return main != w ? main : nullptr;
}

// Gives the window its owner each time it is shown, before it reaches the screen.
class OwnerWhenShown : public QObject {
 public:
  explicit OwnerWhenShown(QWidget* w) : QObject(w), w_(w) { w->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched == w_ && e->type() == QEvent::Show) {
      QWindow* h = w_->windowHandle();
      QWidget* owner = ChooseOwner(w_);
      // Chosen on each Show, before the window reaches the screen, so the owner is whichever
      // window is active at that moment.
      if (h) h->setTransientParent(owner ? owner->windowHandle() : nullptr);
    }
    return false;
  }

 private:
  QWidget* w_;
};

}  // namespace

void StayAboveOwner(QWidget* w) {
  // A second call would add a second OwnerWhenShown.
  if (StaysAboveOwner(w)) return;
  Qt::WindowFlags f = w->windowFlags() & ~Qt::WindowStaysOnTopHint;
  // Only a plain Window becomes a Dialog. Without explicit hints it gets title, system menu,
  // min/max and close, so it keeps a window's buttons; explicit hints are kept as they are.
  if ((f & Qt::WindowType_Mask) == Qt::Window) {
    // Window managers keep a dialog above the window it belongs to; it keeps
    // the buttons of a window.
    constexpr Qt::WindowFlags hints = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                      Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint |
                                      Qt::WindowContextHelpButtonHint | Qt::FramelessWindowHint;
    if (!(f & hints))
      f |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
    f = (f & ~Qt::WindowType_Mask) | Qt::Dialog;
  }
  w->setWindowFlags(f);
  w->setProperty(kAboveOwner, true);
  new OwnerWhenShown(w);
}

bool StaysAboveOwner(const QWidget* w) { return w && w->property(kAboveOwner).toBool(); }

QWidget* OwnerOf(const QWidget* w) {
  const QWindow* h = w ? w->windowHandle() : nullptr;
  return h ? WidgetOf(h->transientParent()) : nullptr;
}

QRect BesideRect(const QSize& size, const QRect& beside, const QRect& area, int MinimumWidth) {
  QRect r(QPoint(0, 0), size.boundedTo(area.size()));
  const int roomRight = area.right() - beside.right();
  const int roomLeft = beside.left() - area.left();
  // Example: beside.right 1619 in area 0..1919 leaves roomRight 300 and roomLeft 100. For width
  // 800 and MinimumWidth 400, the width becomes 400 and left min(1620, 1520) = 1520, which
  // overlaps the window beside by 100.
  if (r.width() <= roomRight) {
    r.moveLeft(beside.right() + 1);
  } else if (r.width() <= roomLeft) {
    r.moveRight(beside.left() - 1);
  } else {
    const int room = std::max(roomRight, roomLeft);
    r.setWidth(std::min(r.width(), std::max(room, MinimumWidth)));
    if (roomRight >= roomLeft) r.moveLeft(std::min(beside.right() + 1, area.right() - r.width() + 1));
    else r.moveRight(std::max(beside.left() - 1, area.left() + r.width() - 1));
  }
  r.moveTop(beside.top());
  return FitIntoArea(r, area);
}

int MissingWidth(const QAbstractScrollArea* view, int ContentWidth, int ViewWidth) {
  int needed = ContentWidth + 2 * view->frameWidth();
  // The scroll bar counts unless it is always off, whether or not it shows now. Example: content
  // 500, frame 1, bar 17 needs 519; a view of 480 lacks 39.
  if (view->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) needed += view->verticalScrollBar()->sizeHint().width();
  return std::max(0, needed - (ViewWidth >= 0 ? ViewWidth : view->width()));
}

void Widen(QWidget* w, int Extra) {
  if (w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
  const QScreen* screen = ScreenOf(w);
  const int frame = std::max(0, FrameExtra(w).width());
  const int wanted = w->width() + std::max(Extra, 0);
  // Bounded by the available width less the frame's extra, so the frame can fit.
  const int width = screen ? std::min(wanted, screen->availableGeometry().width() - frame) : wanted;
  if (width == w->width()) return;
  const QRect before = w->geometry();
  // Half the growth goes to each side; KeepOnScreen then shifts the window back if an edge left
  // the screen.
  w->setGeometry(before.x() - (width - before.width()) / 2, before.y(), width, before.height());
  KeepOnScreen(w);
}

void WidenForContent(QWidget* w, const QAbstractScrollArea* view, int ContentWidth) {
  // Activating the layout first gives the view its current width before the missing width is
  // measured.
  if (QLayout* l = w->layout()) l->activate();
  Widen(w, MissingWidth(view, ContentWidth));
}

int ColumnsWidth(const QTableView* table) {
  // length() is the sum of the visible column sections.
  int width = table->horizontalHeader()->length();
  if (!table->verticalHeader()->isHidden()) width += table->verticalHeader()->width();
  return width;
}

QRect ClearOfRect(const QRect& frame, const QRect& keep, const QRect& area) {
  if (!frame.intersects(keep)) return frame;
  QRect below = frame, above = frame;
  below.moveTop(keep.bottom() + 1);
  above.moveBottom(keep.top() - 1);
  const bool belowFits = area.isEmpty() || area.contains(below);
  const bool aboveFits = area.isEmpty() || area.contains(above);
  // Example: frame top 500, bottom 699, keep 600..650. Below moves down 151 and above moves up
  // 100, so when both fit the frame goes above. A tie goes below.
  const int downBy = below.top() - frame.top(), upBy = frame.top() - above.top();
  if (belowFits && (!aboveFits || downBy <= upBy)) return below;
  if (aboveFits) return above;
  const int roomBelow = area.bottom() - keep.bottom(), roomAbove = keep.top() - area.top();
  // When neither fits, the side with more room is taken and fitted, which may cover part of keep
  // again.
  return FitIntoArea(roomBelow >= roomAbove ? below : above, area);
}

void MoveClearOf(QWidget* w, const QRect& keep) {
  const QScreen* screen = ScreenOf(w);
  const QRect frame = w->frameGeometry();
  // Without a screen the empty area lets ClearOfRect ignore bounds.
  const QRect placed = ClearOfRect(frame, keep, screen ? screen->availableGeometry() : QRect());
  if (placed != frame) w->move(placed.topLeft());
}

}  // namespace om
