// Message boxes for window tests: every box is recorded instead of shown, and
// questions get the answer the test sets (Yes unless told otherwise).
#pragma once

#include <QStringList>

#include <vector>

#include "MessageBoxes.h"

namespace omtest {

class RecordedMessageBoxes : public om::MessageBoxes {
 public:
  void Error(QWidget*, const QString& text) override { Record("E:", errors, text); }
  void Warning(QWidget*, const QString& text) override {
    warnings << text;
    Record("W:", errors, text);
  }
  void Information(QWidget*, const QString& text) override { Record("I:", infos, text); }
  bool AskYesNo(QWidget*, const QString& text) override {
    Record("Q:", questions, text);
    return answer;
  }
  QStringList errors, infos, questions;  // errors holds the warnings too
  QStringList warnings;                  // the warnings alone
  std::vector<QString> shown;            // every box in order, its text after "E:", "W:", "I:" or "Q:"
  bool answer = true;

 private:
  void Record(const char* kind, QStringList& list, const QString& text) {
    list << text;
    shown.push_back(kind + text);
  }
};

}  // namespace omtest
