// The modal message boxes the windows show. Texts are shown as plain text:
// names in them come from other players' reports and from the user.
// Tests pass a subclass that records the boxes and answers the questions.
#pragma once

#include <QString>
#include <exception>
#include <utility>

class QWidget;

namespace om {

class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  virtual void Error(QWidget* parent, const QString& text);
  virtual void Warning(QWidget* parent, const QString& text);
  virtual void Information(QWidget* parent, const QString& text);
  // A warning with the buttons Yes and No; true for Yes.
  virtual bool AskYesNo(QWidget* parent, const QString& text);
};

// The boxes shown to the user.
MessageBoxes& DefaultMessageBoxes();

// Runs an event handler's action; an error inside it ends the action with a
// message box instead of the program.
template <class Action>
void RunGuarded(QWidget* parent, MessageBoxes& boxes, Action&& action) {
  try {
    std::forward<Action>(action)();
  } catch (const std::exception& e) {
    boxes.Error(parent, QString::fromLocal8Bit(e.what()));
  } catch (...) {
    boxes.Error(parent, QStringLiteral("Unexpected error."));
  }
}

}  // namespace om
