// The program's help: the help file "Orrimap.hlp" beside the program, shown
// in a window of its own at a named topic or at a help context number, and
// the F1 key that opens the topic of the focused window.
//
// The help file is text: each topic starts with a line
//   #topic <name> <context number> <context number> ...
// followed by the topic's text in HTML; links to "topic:<name>" open another
// topic. Lines before the first topic are a comment.
#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

class QAction;
class QListWidget;
class QTextBrowser;

namespace om {

struct HelpTopic {
  std::string name;
  std::vector<int32_t> contexts;
  std::string title;  // the text of the topic's first heading, or its name
  std::string html;
};

std::vector<HelpTopic> ParseHelpFile(const std::string& text);
// The topic of a context number, or nullptr.
const HelpTopic* FindHelpTopic(const std::vector<HelpTopic>& topics, int32_t context);
const HelpTopic* FindHelpTopic(const std::vector<HelpTopic>& topics, const std::string& name);

class HelpWindow : public QWidget {
  Q_OBJECT
 public:
  explicit HelpWindow(QWidget* parent = nullptr);
  // Loads the help file; false (and a message in error()) when it cannot be read.
  bool load(const QString& fileName);
  const QString& error() const { return error_; }
  const std::vector<HelpTopic>& topics() const { return topics_; }
  // Shows a topic; an unknown name or number shows the first topic. False when
  // there is no topic at all.
  bool showTopic(const std::string& name);
  bool showContext(int32_t context);
  const std::string& currentTopic() const { return current_; }
  QTextBrowser* browser() const { return browser_; }

 private:
  void showPage(const HelpTopic* topic);

  std::vector<HelpTopic> topics_;
  QString error_;
  std::string current_;
  QListWidget* list_;
  QTextBrowser* browser_;
};

// The help file of the application: "Orrimap.hlp" in the program's folder unless set.
void SetHelpFile(const QString& fileName);
QString HelpFileName();
// Help windows open as a child window of this one (the main window), so they
// go with it.
void SetHelpParent(QWidget* parent);
// Opens the help window at a topic or a context number. A missing help file
// is reported in a message box; the result is false then.
bool ShowHelpTopic(const std::string& topic);
bool ShowHelpContext(int32_t context);
// The open help window, or nullptr.
HelpWindow* CurrentHelpWindow();

// Help context numbers of windows and menu items.
void SetHelpContext(QWidget* widget, int32_t context);
void SetHelpContext(QAction* action, int32_t context);
// The context of the focused widget or the nearest of its parents that has
// one (the highlighted item of an open menu first); 10 when none has.
int32_t FocusedHelpContext();
// F1 anywhere in the application opens the topic of FocusedHelpContext().
void InstallHelpKey();

}  // namespace om
