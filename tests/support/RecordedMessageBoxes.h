// Message boxes for window tests: errors and warnings, and information boxes,
// are recorded instead of shown; every question is answered Yes.
#pragma once

#include <QStringList>

#include "MessageBoxes.h"

namespace omtest {

class RecordedMessageBoxes : public om::MessageBoxes {
 public:
  void Error(QWidget*, const QString& text) override { errors << text; }
  void Warning(QWidget*, const QString& text) override { errors << text; }
  void Information(QWidget*, const QString& text) override { infos << text; }
  bool AskYesNo(QWidget*, const QString&) override { return true; }
  QStringList errors, infos;
};

}  // namespace omtest
