// The move editor for window tests: its messages are recorded instead of
// shown, and every question is answered Yes.
#pragma once

#include <QString>

#include <vector>

#include "FormMove.h"

namespace omtest {

class RecordingFormMove : public om::TFormMove {
 public:
  using om::TFormMove::TFormMove;
  std::vector<QString> messages;

 protected:
  void showMessage(QMessageBox::Icon, const QString& text) override { messages.push_back(text); }
  bool askYesNo(QMessageBox::Icon, const QString&, QMessageBox::StandardButton) override { return true; }
};

}  // namespace omtest
