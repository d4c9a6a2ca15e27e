// Alt+letter for every menu: the titles of a menu bar and every item of its
// menus and their submenus, each letter once among its neighbours.
#pragma once

class QMenu;
class QMenuBar;

namespace om {

// Gives every item of a menu an Alt+letter: a word's first letter, the words
// that several items begin with last, or else any letter not taken yet. An
// item that has its letter already keeps it.
void GiveMnemonics(QMenu* menu);
// The same for the titles of a menu bar, then for each of its menus and submenus.
void GiveMnemonics(QMenuBar* bar);

}  // namespace om
