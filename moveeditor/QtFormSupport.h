// Small pieces the move editor's tool windows share: the report's 8-bit text
// in and out of Qt strings (QtLatin1.h), the hourglass while a handler works,
// and a sorted planet or group list of an editable combo box.
#pragma once

#include <QComboBox>
#include <QGuiApplication>
#include <QString>

#include <algorithm>
#include <string>
#include <vector>

#include "QtLatin1.h"

namespace om {

// The hourglass, restored however the handler ends.
struct WaitCursor {
  WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

// Refills an editable combo box with the entries in sorted order, its text empty.
inline void FillSortedCombo(QComboBox* box, std::vector<std::string> entries) {
  std::sort(entries.begin(), entries.end());
  box->clear();
  for (const std::string& e : entries) box->addItem(Latin1Text(e));
  box->setCurrentIndex(-1);
  box->setEditText(QString());
}

}  // namespace om
