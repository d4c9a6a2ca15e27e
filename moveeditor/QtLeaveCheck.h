// A check that runs when the player leaves an edit (by the tab key or a
// click elsewhere in the dialog); focus lost to another window, a message box
// or one of the exempt buttons (Cancel, say) does not run it.
#pragma once

#include <functional>
#include <initializer_list>

class QLineEdit;
class QWidget;

namespace om {

void RunOnLeaving(QLineEdit* edit, std::initializer_list<QWidget*> exempt, std::function<void()> check);

}  // namespace om
