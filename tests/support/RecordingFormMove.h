// The move editor for window tests: its messages and questions are recorded
// instead of shown, questions get the answer the test sets (Yes unless told
// otherwise), the open file dialog is cancelled and the save file dialog
// answers saveFile.
#pragma once

#include <QString>

#include <vector>

#include "FormMove.h"

namespace omtest {

class RecordingFormMove : public om::TFormMove {
 public:
  using om::TFormMove::TFormMove;
  std::vector<QString> messages;  // every box's text in order, questions too
  std::vector<QMessageBox::StandardButton> defaults;  // the default button of each question
  bool answer = true;
  QString saveFile;  // empty: the save dialog is cancelled

 protected:
  void showMessage(QMessageBox::Icon, const QString& text) override { messages.push_back(text); }
  bool askYesNo(QMessageBox::Icon, const QString& text, QMessageBox::StandardButton defaultButton) override {
    defaults.push_back(defaultButton);
    messages.push_back(text);
    return answer;
  }
  QString chooseOpenFile() override { return {}; }
  QString chooseSaveFile() override { return saveFile; }
};

}  // namespace omtest
