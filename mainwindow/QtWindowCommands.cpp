/*
 * Creates one disabled action per entry of WindowCommandTable, stored at the command's index. Bind
 * attaches a callback to a command and enables it, and BindHelpTopics binds the help-topic entries
 * this way.
 */
#include "QtWindowCommands.h"

#include <QAction>

#include "HelpSystem.h"

namespace om {

CommandActions::CommandActions(QObject* parent) : QObject(parent) {
  for (const WindowCommandInfo& info : WindowCommandTable()) {
    auto* a = new QAction(info.caption, this);
    a->setObjectName(info.menuItem);
    // An empty hint leaves the tooltip and status tip unset.
    if (*info.hint) {
      a->setToolTip(info.hint);
      a->setStatusTip(info.hint);
    }
    if (info.helpContext > 0) SetHelpContext(a, info.helpContext);
    a->setEnabled(false);
    actions_[static_cast<size_t>(info.command)] = a;
  }
}

void CommandActions::Bind(WindowCommand c, std::function<void()> open) {
  QAction* a = action(c);
  // Earlier connections are removed first, so binding again replaces the callback instead of
  // adding a second one.
  disconnect(a, &QAction::triggered, nullptr, nullptr);
  connect(a, &QAction::triggered, this, [open = std::move(open)] {
    // An empty function does nothing, but the command stays enabled.
    if (open) open();
  });
  a->setEnabled(true);
  bound_[static_cast<size_t>(c)] = true;
}

void CommandActions::BindHelpTopics() {
  for (const WindowCommandInfo& info : WindowCommandTable()) {
    if (!info.isHelpTopic) continue;
    // The topic is copied, so the lambda owns its string.
    const std::string topic = info.target;
    Bind(info.command, [topic] { ShowHelpTopic(topic); });
  }
}

}  // namespace om
