// Small pieces the move editor's tool windows share: the report's 8-bit text
// in and out of Qt strings (QtLatin1.h), the hourglass while a handler works,
// and the lists of editable combo boxes in the order a player reads them.
#pragma once

#include <QComboBox>
#include <QGuiApplication>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

#include "DialogSupport.h"
#include "QtLatin1.h"
#include "TurnData.h"

namespace om {

// The hourglass, restored however the handler ends.
struct WaitCursor {
  WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

// Adds the entries to a combo box's list in the order a player reads them
// (SortComboEntries); the box keeps its text.
inline void AddSortedEntries(QComboBox* box, const TurnData& t, std::vector<std::string> entries) {
  SortComboEntries(t, entries);
  QStringList items;
  items.reserve(static_cast<qsizetype>(entries.size()));
  for (const std::string& e : entries) items << Latin1Text(e);
  const QString text = box->currentText();
  box->addItems(items);
  box->setEditText(text);
}

// Refills an editable combo box with the entries in that order, its text empty.
inline void FillSortedCombo(QComboBox* box, const TurnData& t, std::vector<std::string> entries) {
  box->clear();
  AddSortedEntries(box, t, std::move(entries));
  box->setCurrentIndex(-1);
  box->setEditText(QString());
}

}  // namespace om
