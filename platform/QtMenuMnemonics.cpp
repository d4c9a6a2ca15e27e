/*
 * Adds '&' mnemonics one menu level at a time. Each pass reserves the letters the items already
 * mark, gives every unmarked item the first free letter in order of preference, then recurses into
 * each submenu, whose letters are chosen apart from this level's.
 */
#include "QtMenuMnemonics.h"

#include <QAction>
#include <QList>
#include <QMap>
#include <QMenu>
#include <QMenuBar>

namespace om {

namespace {

void GiveMnemonics(const QList<QAction*>& actions) {
  QList<QAction*> items;
  for (QAction* a : actions)
    if (!a->isSeparator() && !a->text().isEmpty()) items << a;
  auto firstWord = [](const QString& text) { return text.section(' ', 0, 0).toLower(); };
  QMap<QString, int> starts;
  // Counts how many items share each lowercased first word.
  for (QAction* a : items) ++starts[firstWord(a->text())];
  QString taken;
  for (QAction* a : items) {
    const int at = a->text().indexOf('&');
    // Letters already marked with '&' are reserved, so new mnemonics avoid them.
    if (at >= 0 && at + 1 < a->text().size()) taken += a->text()[at + 1].toLower();
  }
  for (QAction* a : items) {
    const QString text = a->text();
    if (text.contains('&')) continue;
    QList<int> candidates, later, rest, digits;  // digits only where no letter is left
    for (int i = 0; i < text.size(); ++i) {
      if (text[i].isDigit()) digits << i;
      if (!text[i].isLetter()) continue;
      const bool wordStart = i == 0 || text[i - 1] == ' ';
      if (!wordStart) rest << i;
      else if (i == 0 && starts[firstWord(text)] > 1) later << i;
      else candidates << i;
    }
    // Order of preference: word starts, shared first letters, any other letter, then digits.
    candidates << later << rest << digits;
    for (int i : candidates) {
      if (taken.contains(text[i].toLower())) continue;
      taken += text[i].toLower();
      a->setText(text.left(i) + '&' + text.mid(i));
      break;
    }
  }
  for (QAction* a : items)
    if (QMenu* sub = a->menu()) GiveMnemonics(sub->actions());
}

}  // namespace

void GiveMnemonics(QMenu* menu) { GiveMnemonics(menu->actions()); }

void GiveMnemonics(QMenuBar* bar) { GiveMnemonics(bar->actions()); }

}  // namespace om
