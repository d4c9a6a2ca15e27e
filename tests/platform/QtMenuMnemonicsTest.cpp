// Every title of a menu bar and every item of its menus gets its own Alt+letter.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "QtMenuMnemonics.h"

namespace {

// The letters of the actions, in order; "" where one has none. Checks each letter once.
QStringList Letters(const QList<QAction*>& actions) {
  QStringList letters;
  for (QAction* a : actions) {
    if (a->isSeparator()) continue;
    const int at = a->text().indexOf('&');
    const QString letter = at >= 0 && at + 1 < a->text().size() ? a->text().mid(at + 1, 1).toLower() : QString();
    EXPECT_FALSE(!letter.isEmpty() && letters.contains(letter)) << a->text().toStdString();
    letters << letter;
  }
  return letters;
}

TEST(MenuMnemonics, TitlesItemsAndSubmenusEachGetTheirOwnLetter) {
  QMenuBar bar;
  QMenu* file = bar.addMenu("File");
  file->addAction("Load ...");
  file->addAction("Load most recent file");
  file->addSeparator();
  file->addAction("Save");
  file->addAction("Save As ...");
  file->addAction("&Quit Text Editor");  // its own letter stays, and no other item takes it
  QMenu* automatic = file->addMenu("Create automatically");
  automatic->addAction("Scan area...");
  automatic->addAction("Send all groups from planet ...");
  bar.addMenu("Find");
  QMenu* sizes = bar.addMenu("Font size");
  for (const char* points : {"8", "10", "12", "14"}) sizes->addAction(points);

  om::GiveMnemonics(&bar);
  EXPECT_EQ(Letters(bar.actions()), (QStringList{"f", "i", "s"}));
  EXPECT_EQ(Letters(file->actions()), (QStringList{"l", "m", "s", "a", "q", "c"}));
  EXPECT_EQ(file->actions()[1]->text(), "Load &most recent file");  // the words many items begin with come last
  EXPECT_EQ(Letters(automatic->actions()), (QStringList{"s", "a"}));
  EXPECT_EQ(Letters(sizes->actions()), (QStringList{"8", "1", "2", "4"}));
  // Given again, nothing changes.
  om::GiveMnemonics(&bar);
  EXPECT_EQ(file->actions()[0]->text(), "&Load ...");
}

}  // namespace
