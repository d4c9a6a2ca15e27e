// Small pieces the move editor's tool windows share: the report's 8-bit text
// in and out of Qt strings (QtLatin1.h), the hourglass while a handler works,
// and the lists of editable combo boxes in the order a player reads them.
#pragma once

#include <QComboBox>
#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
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

// The width a list needs to show its longest line whole, its frame and a
// vertical scroll bar included.
inline int ListWidthForLines(const QListWidget* list) {
  return list->sizeHintForColumn(0) + 2 * list->frameWidth() + list->verticalScrollBar()->sizeHint().width() + 4;
}

// The widest a window may be: the available width of its screen, less its
// frame (an estimate before the window manager has framed it).
inline int ScreenWidthFor(const QWidget* w) {
  const QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
  if (!screen) return QWIDGETSIZE_MAX;
  const int frame = w->frameGeometry().width() - w->geometry().width();
  return screen->availableGeometry().width() - (frame > 0 ? frame : 16);
}

}  // namespace om
