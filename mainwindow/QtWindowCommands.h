// One action per window command of the main window (WindowCommands.h), shared
// by its speed button and its menu item. An action stays disabled until the
// window it opens is bound to it.
#pragma once

#include <QObject>
#include <array>
#include <functional>

#include "WindowCommands.h"

class QAction;

namespace om {

class CommandActions : public QObject {
  Q_OBJECT
 public:
  explicit CommandActions(QObject* parent = nullptr);

  QAction* action(WindowCommand c) const { return actions_[static_cast<size_t>(c)]; }
  // Runs `open` when the command is chosen, and enables the command.
  void Bind(WindowCommand c, std::function<void()> open);
  bool IsBound(WindowCommand c) const { return bound_[static_cast<size_t>(c)]; }
  // Binds the eight items of the Help menu to their help topics.
  void BindHelpTopics();

 private:
  std::array<QAction*, WindowCommandCount> actions_{};
  std::array<bool, WindowCommandCount> bound_{};
};

}  // namespace om
