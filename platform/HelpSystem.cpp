/*
 * Reads a help file of topics and shows them in a single help window, opened either on a topic
 * name or on a numeric context. ParseHelpFile splits the text at "#topic name context..." lines
 * into HTML topics with titles. HelpWindow lists those titles beside a browser whose topic: links
 * jump between pages. The window, the file name and the parent live in function-local statics, and
 * each request rereads the file. F1, caught by an application-wide filter, asks for the context of
 * the highlighted menu entry or of the focused widget's chain.
 */
#include "HelpSystem.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QTextBrowser>
#include <QUrl>
#include <algorithm>
#include <sstream>

#include "WindowPlacement.h"

namespace om {

namespace {

constexpr const char* kContextProperty = "HelpContext";
constexpr int32_t kMainWindowContext = 10;

// Splits on any run of whitespace, so extra spaces between the words of a #topic line are ignored.
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  std::string w;
  while (in >> w) words.push_back(w);
  return words;
}

// Skips "<h" tags not followed by a digit from 1 to 6, such as <head> or <hr>. It returns the text
// between the tag's '>' and the next "</h", so "<h2 class=x>Orders</h2>" gives "Orders", and any
// inner markup is kept.
std::string HeadingText(const std::string& html) {
  size_t open = html.find("<h");
  while (open != std::string::npos) {
    if (open + 2 < html.size() && html[open + 2] >= '1' && html[open + 2] <= '6') break;
    open = html.find("<h", open + 2);
  }
  if (open == std::string::npos) return {};
  size_t start = html.find('>', open);
  size_t end = html.find("</h", start);
  if (start == std::string::npos || end == std::string::npos) return {};
  return html.substr(start + 1, end - start - 1);
}

}  // namespace

std::vector<HelpTopic> ParseHelpFile(const std::string& text) {
  std::vector<HelpTopic> topics;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Tests for a prefix. The word check below then rejects lines such as "#topics" or a bare
    // "#topic".
    if (line.rfind("#topic", 0) == 0) {
      std::vector<std::string> words = Words(line);
      if (words.size() < 2 || words[0] != "#topic") continue;
      HelpTopic t;
      t.name = words[1];
      for (size_t i = 2; i < words.size(); ++i) {
        try {
          size_t used = 0;
          // stoi throws on a non-number or on an out-of-range value, which the empty catch skips.
          // A partial number such as "12a" is rejected by the used count.
          int v = std::stoi(words[i], &used);
          if (used == words[i].size()) t.contexts.push_back(v);
        } catch (const std::exception&) {
        }
      }
      topics.push_back(std::move(t));
      continue;
    }
    // Lines before the first topic are dropped. Each kept line gets back the newline that getline
    // removed.
    if (!topics.empty()) topics.back().html += line + "\n";
  }
  // Titles are taken only after every line has been read, when each topic's HTML is complete.
  for (auto& t : topics) {
    t.title = HeadingText(t.html);
    if (t.title.empty()) t.title = t.name;
  }
  return topics;
}

const HelpTopic* FindHelpTopic(const std::vector<HelpTopic>& topics, int32_t context) {
  for (const auto& t : topics)
    for (int32_t c : t.contexts)
      if (c == context) return &t;
  return nullptr;
}

const HelpTopic* FindHelpTopic(const std::vector<HelpTopic>& topics, const std::string& name) {
  for (const auto& t : topics)
    if (t.name == name) return &t;
  return nullptr;
}

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setWindowTitle("Orrimap Help");
  setObjectName("HelpWindow");
  resize(760, 520);
  auto* layout = new QHBoxLayout(this);
  list_ = new QListWidget(this);
  list_->setObjectName("ListTopics");
  list_->setFixedWidth(230);  // until the topics are loaded: then wide enough for their titles
  browser_ = new QTextBrowser(this);
  browser_->setObjectName("Browser");
  browser_->setOpenLinks(false);
  layout->addWidget(list_);
  layout->addWidget(browser_, 1);
  // A row change for the page already shown is ignored. showPage sets the row with signals
  // blocked, so it does not come back here.
  connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0 && static_cast<size_t>(row) < topics_.size() && topics_[static_cast<size_t>(row)].name != current_)
      showPage(&topics_[static_cast<size_t>(row)]);
  });
  // With setOpenLinks(false) the browser never navigates itself. Only topic: links act, and their
  // path is taken as the topic name.
  connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
    if (url.scheme() == "topic") showTopic(url.path().toStdString());
  });
}

bool HelpWindow::load(const QString& fileName) {
  QFile f(fileName);
  if (!f.open(QIODevice::ReadOnly)) {
    error_ = QString("The help file \"%1\" cannot be opened.").arg(QDir::toNativeSeparators(fileName));
    return false;
  }
  // topics_ is replaced before the empty test, so a file with no topics leaves the window with
  // none.
  topics_ = ParseHelpFile(f.readAll().toStdString());
  if (topics_.empty()) {
    error_ = QString("The help file \"%1\" holds no topics.").arg(QDir::toNativeSeparators(fileName));
    return false;
  }
  error_.clear();
  // Signals are blocked so that clearing and refilling the list does not show pages through
  // currentRowChanged.
  list_->blockSignals(true);
  list_->clear();
  for (const auto& t : topics_) list_->addItem(QString::fromStdString(t.title));
  list_->blockSignals(false);
  // Every title whole, with room for the frame, the item margins and a scroll bar.
  int widest = 0;
  for (int i = 0; i < list_->count(); ++i)
    widest = std::max(widest, list_->fontMetrics().horizontalAdvance(list_->item(i)->text()));
  const int extra = 2 * list_->frameWidth() + list_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                    4 * list_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 16;
  const int width = widest + extra;
  if (width != list_->width()) {
    const int grow = width - list_->width();
    list_->setFixedWidth(width);
    // The window grows by the same amount only while hidden; a visible window keeps the size the
    // player gave it.
    if (!isVisible()) resize(this->width() + grow, height());
  }
  return true;
}

// topic must point into topics_, because the list row is computed from its offset in that vector.
void HelpWindow::showPage(const HelpTopic* topic) {
  current_ = topic->name;
  browser_->setHtml(QString::fromStdString(topic->html));
  list_->blockSignals(true);
  list_->setCurrentRow(static_cast<int>(topic - topics_.data()));
  list_->blockSignals(false);
  setWindowTitle(QString("Orrimap Help - %1").arg(QString::fromStdString(topic->title)));
}

// An unknown name falls back to the first topic, so this fails only when no topics are loaded.
bool HelpWindow::showTopic(const std::string& name) {
  if (topics_.empty()) return false;
  const HelpTopic* t = FindHelpTopic(topics_, name);
  showPage(t ? t : &topics_.front());
  return true;
}

bool HelpWindow::showContext(int32_t context) {
  if (topics_.empty()) return false;
  const HelpTopic* t = FindHelpTopic(topics_, context);
  showPage(t ? t : &topics_.front());
  return true;
}

namespace {

QString& HelpFileSetting() {
  static QString name;
  return name;
}

QPointer<QWidget>& HelpParent() {
  static QPointer<QWidget> parent;
  return parent;
}

QPointer<HelpWindow>& TheWindow() {
  static QPointer<HelpWindow> window;
  return window;
}

// The QPointer in TheWindow becomes null once the window is deleted, either when it closes without
// a parent or after a failed load, so the next call creates a new window.
HelpWindow* OpenWindow() {
  HelpWindow* w = TheWindow();
  if (!w) {
    w = new HelpWindow(HelpParent());
    if (!HelpParent()) w->setAttribute(Qt::WA_DeleteOnClose);
    TheWindow() = w;
  }
  // Read the file afresh each time, so a corrected file shows at once.
  if (!w->load(HelpFileName())) {
    // The message is copied out before the window is deleted, and the box is shown afterwards.
    const QString message = w->error();
    delete w;
    QMessageBox box(QMessageBox::Critical, "Orrimap", message, QMessageBox::Ok, HelpParent());
    box.setTextFormat(Qt::PlainText);
    box.exec();
    return nullptr;
  }
  return w;
}

// The window that asks for help: the active one, unless that is the help itself.
QWidget* AskingWindow() {
  QWidget* active = QApplication::activeWindow();
  return active && !qobject_cast<HelpWindow*>(active) ? active : nullptr;
}

// A help window that opens goes beside the window that asked for it, so that
// both can be read; one that is open already stays where the player has it.
void Present(HelpWindow* w, QWidget* asking) {
  if (!w->isVisible() && asking) {
    const QScreen* screen = asking->screen() ? asking->screen() : QGuiApplication::primaryScreen();
    if (screen) {
      // The help's own frame is not known before it is shown: take the asking window's.
      const QSize frame = FrameExtra(asking);
      // Narrower rather than over the asking window, while its topics and a page still show.
      const int least = w->findChild<QListWidget*>("ListTopics")->width() + 320 + frame.width();
      const QRect place = BesideRect(w->size() + frame, asking->frameGeometry(), screen->availableGeometry(), least);
      w->move(place.topLeft());
      if (place.size() != w->size() + frame) w->resize(place.size() - frame);
    }
  }
  w->show();
  w->raise();
  w->activateWindow();
}

}  // namespace

void SetHelpFile(const QString& fileName) { HelpFileSetting() = fileName; }

// Without a set file name, Orrimap.hlp is looked for beside the executable.
QString HelpFileName() {
  if (!HelpFileSetting().isEmpty()) return HelpFileSetting();
  return QDir(QCoreApplication::applicationDirPath()).filePath("Orrimap.hlp");
}

void SetHelpParent(QWidget* parent) { HelpParent() = parent; }

bool ShowHelpTopic(const std::string& topic) {
  // The asking window is taken before OpenWindow, so it is the window that was active when help
  // was asked for.
  QWidget* asking = AskingWindow();
  HelpWindow* w = OpenWindow();
  if (!w || !w->showTopic(topic)) return false;
  Present(w, asking);
  return true;
}

bool ShowHelpContext(int32_t context) {
  QWidget* asking = AskingWindow();
  HelpWindow* w = OpenWindow();
  if (!w || !w->showContext(context)) return false;
  Present(w, asking);
  return true;
}

HelpWindow* CurrentHelpWindow() { return TheWindow(); }

void SetHelpContext(QWidget* widget, int32_t context) { widget->setProperty(kContextProperty, context); }
void SetHelpContext(QAction* action, int32_t context) { action->setProperty(kContextProperty, context); }

// Looks first at an open menu's highlighted action, then at the menu's own action, then at the
// focused widget (or the active window) and each parent in turn. Values that are not integers or
// are below 1 are passed over, and 10, the main window's context, is the fallback.
int32_t FocusedHelpContext() {
  QWidget* popup = QApplication::activePopupWidget();
  if (auto* menu = qobject_cast<QMenu*>(popup)) {
    if (QAction* a = menu->activeAction()) {
      bool ok = false;
      int c = a->property(kContextProperty).toInt(&ok);
      if (ok && c > 0) return c;
    }
    if (QAction* a = menu->menuAction()) {
      bool ok = false;
      int c = a->property(kContextProperty).toInt(&ok);
      if (ok && c > 0) return c;
    }
  }
  QWidget* w = QApplication::focusWidget();
  if (!w) w = QApplication::activeWindow();
  for (; w; w = w->parentWidget()) {
    bool ok = false;
    int c = w->property(kContextProperty).toInt(&ok);
    if (ok && c > 0) return c;
  }
  return kMainWindowContext;
}

namespace {

class HelpKeyFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  // Handles only F1 without modifiers that is aimed at a widget. Returning true keeps the key from
  // reaching that widget.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1 &&
        static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier && watched->isWidgetType()) {
      const int32_t context = FocusedHelpContext();
      ShowHelpContext(context);
      return true;
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

void InstallHelpKey() {
  static QPointer<HelpKeyFilter> filter;
  // Installs the filter once, and never before a QApplication exists. The filter is parented to
  // qApp, which deletes it on exit.
  if (filter || !qApp) return;
  filter = new HelpKeyFilter(qApp);
  qApp->installEventFilter(filter);
}

}  // namespace om
