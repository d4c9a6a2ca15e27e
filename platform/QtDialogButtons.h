// The OK and Cancel buttons at the foot of a dialog.
#pragma once

class QHBoxLayout;
class QPushButton;
class QWidget;

namespace om {

struct DialogButtons {
  QPushButton* ok = nullptr;
  QPushButton* cancel = nullptr;
  QHBoxLayout* row = nullptr;  // the two at the right, for the dialog's layout to take
};

// "OK" ("ButtonOK", the default button that Enter presses) and "Cancel"
// ("ButtonCancel"), in a row of their own aligned to the right.
DialogButtons MakeOkCancelButtons(QWidget* parent);

// Escape in the button's window presses it (while it is enabled), as Escape
// cancels a dialog: for tool windows that are no dialogs of the platform.
void PressOnEscape(QPushButton* button);
// Escape closes the window, as its close box does: for tool windows whose
// only way out is the close box or a button that just closes them.
void CloseOnEscape(QWidget* window);

}  // namespace om
