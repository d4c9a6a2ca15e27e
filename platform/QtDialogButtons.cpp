/*
 * Builds the foot buttons of a dialog and Escape shortcuts. The buttons become children of the
 * given widget, while the row layout has no parent until the caller adds it to a layout. Each
 * shortcut is a child of its window, so it lives and dies with that window.
 */
#include "QtDialogButtons.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>

namespace om {

DialogButtons MakeOkCancelButtons(QWidget* parent) {
  DialogButtons b;
  b.ok = new QPushButton("OK", parent);
  b.ok->setObjectName("ButtonOK");
  b.ok->setDefault(true);
  b.ok->setAutoDefault(true);
  b.cancel = new QPushButton("Cancel", parent);
  b.cancel->setObjectName("ButtonCancel");
  // Without auto-default, Enter while Cancel has focus still presses OK.
  b.cancel->setAutoDefault(false);
  b.row = new QHBoxLayout;
  b.row->addStretch();
  b.row->addWidget(b.ok);
  b.row->addWidget(b.cancel);
  return b;
}

void PressOnEscape(QPushButton* button) {
  // The shortcut goes to the window the button is in at the time of this call, so the button must
  // already be placed in it.
  auto* shortcut = new QShortcut(QKeySequence(Qt::Key_Escape), button->window());
  shortcut->setContext(Qt::WindowShortcut);
  QObject::connect(shortcut, &QShortcut::activated, button, [button] {
    if (button->isEnabled()) button->click();
  });
}

void CloseOnEscape(QWidget* window) {
  auto* shortcut = new QShortcut(QKeySequence(Qt::Key_Escape), window);
  shortcut->setContext(Qt::WindowShortcut);
  QObject::connect(shortcut, &QShortcut::activated, window, [window] { window->close(); });
}

}  // namespace om
