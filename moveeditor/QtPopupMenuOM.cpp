/*
 * Builds and runs the right-click order menu of a grid, list or memo. The constructor connects
 * aboutToShow to BuildItems and triggered to PopupHandler, both wrapped in RunGuarded with the
 * message boxes. The menu is opened either through the grid viewport's event filter or through the
 * owner's custom context-menu signal. Both steps read the selected name through SelectedText.
 * PopupHandler turns the clicked action's stored index into a command for the single handler that
 * all menus share.
 */
#include "QtPopupMenuOM.h"

#include <QAction>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextEdit>

#include "MessageBoxes.h"
#include "QtFormSupport.h"
#include "TextRoutines.h"
#include "WidgetStringGridOM.h"

namespace om {

namespace {

PopupCommandHandler& Handler() {
  // A function-local static, so every menu reads the same handler, and setting it works before any
  // menu exists.
  static PopupCommandHandler handler;
  return handler;
}

std::vector<std::string> Lines(const QTextDocument* doc) {
  std::vector<std::string> lines;
  // One string per text block, so caretLine indexes this vector directly.
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) lines.push_back(Latin1Bytes(b.text()));
  return lines;
}

}  // namespace

void TPopupMenuOM::SetCommandHandler(PopupCommandHandler handler) { Handler() = std::move(handler); }
const PopupCommandHandler& TPopupMenuOM::CommandHandler() { return Handler(); }

TPopupMenuOM::TPopupMenuOM(const TurnData& turn, QWidget* owner, uint8_t kind, uint8_t column, uint8_t minY)
    : QMenu(owner),
      t_(turn),
      FKind(kind),
      FColumn(column),
      FMinY(minY),
      FOwnerControl(owner),
      boxes_(&DefaultMessageBoxes()) {
  setObjectName("PopupMenuOM");
  connect(this, &QMenu::aboutToShow, this, [this] { RunGuarded(FOwnerControl, *boxes_, [&] { BuildItems(); }); });
  connect(this, &QMenu::triggered, this,
          [this](QAction* item) { RunGuarded(FOwnerControl, *boxes_, [&] { PopupHandler(item); }); });
  // With the grid's own context menus prevented, only the viewport filter below opens this menu.
  if (auto* grid = qobject_cast<TStringGridOM*>(owner)) {
    // The grid opens the menu itself, so that the right click keeps the selection.
    grid->setContextMenuPolicy(Qt::PreventContextMenu);
    grid->viewport()->setContextMenuPolicy(Qt::PreventContextMenu);
    grid->viewport()->installEventFilter(this);
  } else if (owner) {
    owner->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(owner, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { popup(FOwnerControl->mapToGlobal(pos)); });
  }
}

bool TPopupMenuOM::eventFilter(QObject* watched, QEvent* event) {
  auto* grid = qobject_cast<TStringGridOM*>(FOwnerControl);
  // Press and double-click are both caught, so a right double-click also reaches the grid.
  if (grid && watched == grid->viewport() &&
      (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::RightButton)
      return GridMouseDown(mouse->button(), grid->viewport()->mapTo(grid, mouse->position().toPoint()));
  }
  return QMenu::eventFilter(watched, event);
}

bool TPopupMenuOM::GridMouseDown(Qt::MouseButton button, const QPoint& Pos) {
  if (button != Qt::RightButton) return false;
  // Strictly below MinY: with MinY 20, a click at y 20 opens nothing but y 21 does. The press is
  // still taken, so a header right click does nothing.
  if (Pos.y() > FMinY) popup(FOwnerControl->mapToGlobal(Pos));
  return true;
}

bool TPopupMenuOM::SelectedText(std::string& text) const {
  text.clear();
  if (auto* grid = qobject_cast<TStringGridOM*>(FOwnerControl)) {
    int row = grid->Row();
    // Row 0 is the header.
    if (row < 1) return false;
    // Every row of an entry stands for its object, whose name is in the entry's first row.
    if (grid->RowsPerEntry() == 2) row -= (row - 1) % 2;
    text = grid->Cell(FColumn, row);
    return true;
  }
  if (auto* list = qobject_cast<QListWidget*>(FOwnerControl)) {
    const QListWidgetItem* item = list->currentItem();
    // A current item that is not selected counts as no selection.
    if (!item || !item->isSelected()) return false;
    text = Latin1Bytes(item->text());
    return true;
  }
  const QTextDocument* doc = nullptr;
  int caretLine = 0;
  if (auto* memo = qobject_cast<QPlainTextEdit*>(FOwnerControl)) {
    doc = memo->document();
    caretLine = memo->textCursor().blockNumber();
  } else if (auto* edit = qobject_cast<QTextEdit*>(FOwnerControl)) {
    doc = edit->document();
    caretLine = edit->textCursor().blockNumber();
  }
  if (!doc) return false;
  text = FleetNameAtLine(Lines(doc), caretLine);
  return true;
}

void TPopupMenuOM::BuildItems() {
  clear();
  std::string cell;
  SelectedText(cell);
  // On a foreign object, items marked foreignHidden are hidden rather than removed, so the caption
  // indexes stay intact.
  const bool foreign = PopupObjectForeign(t_, FKind, cell);
  const auto& items = PopupItems(FKind);
  for (int index : PopupMenuCaptions(FKind, t_.GameType, false)) {
    const PopupItem& item = items[static_cast<size_t>(index)];
    QAction* action = addAction(Latin1Text(item.caption));
    // The index into PopupItems is stored on the action, because PopupHandler maps it back to a
    // command.
    action->setData(index);
    action->setVisible(!(foreign && item.foreignHidden));
  }
}

void TPopupMenuOM::PopupHandler(QAction* item) {
  // Ignores an action that is no longer in this menu, for example after BuildItems cleared it.
  if (!item || !actions().contains(item)) return;
  std::string name;
  const bool selected = SelectedText(name);
  if (FKind == PopupKindFleet) {
    // A memo without a fleet line gives an empty name; the dialog opens with it.
  } else if (!selected) {
    boxes_->Error(FOwnerControl, Latin1Text(PopupNoSelectionMessage(FKind)));
    return;
  }
  // Fleet and ship type names are passed untrimmed; the other names are trimmed.
  if (FKind != PopupKindFleet && FKind != PopupKindShipType) name = Trim(name);
  const PopupCommand c = PopupItemCommand(FKind, item->data().toInt(), name);
  // With no handler set, the click does nothing.
  if (Handler()) Handler()(c.command, c.A, c.B, c.autoOK);
}

}  // namespace om
