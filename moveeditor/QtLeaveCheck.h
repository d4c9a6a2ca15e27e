// A check that runs when the player leaves an edit (by the tab key or a
// click elsewhere in the dialog); focus lost to another window, a message box
// or the Cancel button does not run it.
#pragma once

#include <functional>

class QLineEdit;
class QWidget;

namespace om {

void RunOnLeaving(QLineEdit* edit, QWidget* exempt, std::function<void()> check);

}  // namespace om
