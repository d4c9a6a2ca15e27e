// The popup order menu of a grid, memo or list box that lists planets, races,
// fleets, ship types or groups: a right click offers the orders about the
// selected object and hands the chosen one to the move editor's command
// dispatch. Attaching it is one call, e.g.
//   new TPopupMenuOM(turn, StringGridPlanets, PopupKindPlanet, 0, 20);
// the control owns the menu from then on.
#pragma once

#include <QMenu>

#include <cstdint>
#include <functional>
#include <string>

#include "PopupOrderItems.h"
#include "TurnData.h"

namespace om {

class MessageBoxes;

// What an item runs: the command dispatch (command in the natural numbering,
// or CmdSendFromPlanet), the two presets and whether OK is pressed
// at once.
using PopupCommandHandler = std::function<void(int Cmd, const std::string& A, const std::string& B, bool AutoOK)>;

class TPopupMenuOM : public QMenu {
  Q_OBJECT
 public:
  // Owner: a TStringGridOM (Column holds the object's name; a right click at a
  // client y of MinY or less, the header row, opens no menu), a memo
  // (QPlainTextEdit or QTextEdit, the fleet line at or above the caret) or a
  // QListWidget (the selected item).
  TPopupMenuOM(const TurnData& turn, QWidget* owner, uint8_t kind, uint8_t column, uint8_t minY);

  // The one handler of every menu of the program (set by the program block).
  static void SetCommandHandler(PopupCommandHandler handler);
  static const PopupCommandHandler& CommandHandler();

  // Tests answer the error boxes.
  void setMessageBoxes(MessageBoxes* boxes) { boxes_ = boxes; }

  uint8_t Kind() const { return FKind; }
  QWidget* OwnerControl() const { return FOwnerControl; }

  // Runs before every popup: the items of the kind, the variant and the
  // selected object's owner.
  void BuildItems();
  // An item was clicked.
  void PopupHandler(QAction* item);
  // A mouse press on the owner grid at client point Pos (the grid's own
  // coordinates, header included): the right button opens the menu there.
  // True when the press was taken (a right click never moves the selection).
  bool GridMouseDown(Qt::MouseButton button, const QPoint& Pos);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The selected object's name cell, untrimmed ("" without a selection), and
  // whether there is a selection.
  bool SelectedText(std::string& text) const;

  const TurnData& t_;
  uint8_t FKind;
  uint8_t FColumn;
  uint8_t FMinY;
  QWidget* FOwnerControl;
  MessageBoxes* boxes_;
};

}  // namespace om
