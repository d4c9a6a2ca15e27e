/*
 * A modeless search dialog that looks for the edit field's text in one target at a time, either a
 * list view or a plain text memo, and selects the match there. ShowForTarget hands the target to
 * showFor, which resets LastHit so the next search begins at the top. "Search" also resets
 * LastHit, while "Search again" carries on from it. For a list LastHit holds the matched row; for
 * a memo it holds the 1-based position just after the match. A miss sets it back to -1, so a
 * repeat starts over, and after a hit the dialog moves clear of the found line.
 */
#include "FormTextSearch.h"
#include "WindowPlacement.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <algorithm>
#include <string>
#include <vector>

#include "HelpSystem.h"
#include "MessageBoxes.h"
#include "QtTextLines.h"
#include "TextFiles.h"

namespace om {

TFormTextSearch::TFormTextSearch(QWidget* parent) : QDialog(parent), boxes_(&DefaultMessageBoxes()) {
  setWindowTitle("Text search");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                 Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  StayAboveOwner(this);
  // Non-modal, so the searched window keeps taking input between searches.
  setModal(false);
  SetHelpContext(this, 700);

  auto* layout = new QGridLayout(this);
  layout->addWidget(new QLabel("Search for:"), 0, 0);
  edit_ = new QLineEdit;
  edit_->setMinimumWidth(260);
  layout->addWidget(edit_, 0, 1);
  checkBoxCase_ = new QCheckBox("Case sensitive search");
  layout->addWidget(checkBoxCase_, 1, 1);
  auto* buttons = new QHBoxLayout;
  buttonSearch_ = new QPushButton("Search");
  buttonSearch_->setDefault(true);
  buttonSearchAgain_ = new QPushButton("Search again");
  buttonClose_ = new QPushButton("Close");
  buttons->addWidget(buttonSearch_);
  buttons->addWidget(buttonSearchAgain_);
  buttons->addWidget(buttonClose_);
  layout->addLayout(buttons, 2, 0, 1, 2);
  // SetFixedSize holds the dialog at its layout's size hint, matching the fixed-size window hint.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // Each button calls the public click method of the same name, so calling those methods directly
  // behaves like a click.
  connect(buttonSearch_, &QPushButton::clicked, this, [this] { ButtonSearchClick(); });
  connect(buttonSearchAgain_, &QPushButton::clicked, this, [this] { ButtonSearchAgainClick(); });
  connect(buttonClose_, &QPushButton::clicked, this, &QDialog::close);
}

// A null argument restores the default boxes, so boxes_ always points at an object.
void TFormTextSearch::setMessageBoxes(MessageBoxes* boxes) { boxes_ = boxes ? boxes : &DefaultMessageBoxes(); }

void TFormTextSearch::ShowForTarget(QAbstractItemView* Target) { showFor(Target, nullptr); }

void TFormTextSearch::ShowForTarget(QPlainTextEdit* Target) { showFor(nullptr, Target); }

// Both pointers are assigned, so a target of the other kind is dropped. LastHit = -1 makes the
// next search start at the first row or character.
void TFormTextSearch::showFor(QAbstractItemView* list, QPlainTextEdit* memo) {
  listTarget_ = list;
  memoTarget_ = memo;
  LastHit = -1;
  show();
  raise();
  activateWindow();
}

bool TFormTextSearch::targets(const QObject* target) const {
  // A QPointer reads as null once its widget is destroyed, so a deleted target is never reported;
  // a null argument never matches.
  return target && (listTarget_.data() == target || memoTarget_.data() == target);
}

void TFormTextSearch::ButtonSearchClick() {
  LastHit = -1;
  ButtonSearchAgainClick();
}

void TFormTextSearch::ButtonSearchAgainClick() {
  RunGuarded(this, *boxes_, [this] {
    // The list target is tried first; a destroyed target reads as null, and the search then does
    // nothing.
    if (listTarget_)
      searchList(listTarget_);
    else if (memoTarget_)
      searchMemo(memoTarget_);
  });
}

void TFormTextSearch::notFound() {
  // After a miss, "Search again" starts from the beginning, so repeated clicks wrap around.
  LastHit = -1;
  boxes_->Warning(this, "Text not found!");
}

void TFormTextSearch::searchList(QAbstractItemView* list) {
  QAbstractItemModel* model = list->model();
  if (!model) return notFound();
  const std::string what = ScreenToBytes(edit_->text());
  const bool caseSensitive = checkBoxCase_->isChecked();
  // LastHit is 64-bit because memo positions share it; clamping keeps last + 1 inside int32 for
  // the row loop. LastHit -1 starts at row 0.
  const int32_t last = static_cast<int32_t>(std::clamp<int64_t>(LastHit, -1, INT32_MAX - 1));
  int32_t hit = -1;
  // The viewer's line model is searched on its stored byte lines instead of fetching every row's
  // display text.
  if (auto* lines = qobject_cast<TextLinesModel*>(model)) {
    hit = SearchLines(lines->lines(), what, caseSensitive, last);
  } else {
    for (int row = last + 1; row < model->rowCount(); ++row) {
      std::string entry = ScreenToBytes(model->index(row, 0).data(Qt::DisplayRole).toString());
      if (FindText(entry, what, caseSensitive) != std::string::npos) {
        hit = row;
        break;
      }
    }
  }
  if (hit < 0) return notFound();
  LastHit = hit;
  QModelIndex index = model->index(hit, 0);
  list->setCurrentIndex(index);
  // Puts the row ten above the hit at the top: a hit at row 50 puts row 40 there, and hits 0 to 10
  // are themselves put at the top.
  list->scrollTo(model->index(hit < 11 ? hit : hit - 10, 0), QAbstractItemView::PositionAtTop);
  // The found line, as wide as the list, stays in sight.
  const QRect line = list->visualRect(index);
  const QWidget* view = list->viewport();
  // The found row's rectangle is in viewport coordinates; mapped to the screen and widened to the
  // viewport, it is the area the dialog moves away from.
  MoveClearOf(this, QRect(view->mapToGlobal(QPoint(0, line.top())), QSize(view->width(), line.height())));
}

void TFormTextSearch::searchMemo(QPlainTextEdit* memo) {
  // Line breaks count as one character, as the memo's own positions do.
  const std::string text = ScreenToBytes(memo->toPlainText(), '\r');
  const std::string what = ScreenToBytes(edit_->text());
  // q is 1-based: 0 means no match, and q - 1 is the 0-based start of the match.
  int64_t q = SearchMemoText(text, what, checkBoxCase_->isChecked(), LastHit);
  if (q == 0) return notFound();
  QTextCursor cursor = memo->textCursor();
  cursor.setPosition(static_cast<int>(q - 1));
  // The anchor goes to the match start and KeepAnchor extends it; q 5 with "abc" selects positions
  // 4 to 7.
  cursor.setPosition(static_cast<int>(q - 1 + static_cast<int64_t>(what.size())), QTextCursor::KeepAnchor);
  memo->setTextCursor(cursor);
  memo->ensureCursorVisible();
  const QRect found = memo->cursorRect();
  const QWidget* view = memo->viewport();
  MoveClearOf(this, QRect(view->mapToGlobal(QPoint(0, found.top())), QSize(view->width(), found.height())));
  // q 5 with a 3-character text gives 8, so "Search again" resumes after this match instead of
  // finding it again.
  LastHit = q + static_cast<int64_t>(what.size());
}

}  // namespace om
