// "Text search": finds a text in a list (the text viewer, the news window) or
// in the text editor's memo.
#pragma once

#include <QDialog>
#include <QPointer>
#include <cstdint>

class QAbstractItemView;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace om {

class MessageBoxes;

class TFormTextSearch : public QDialog {
  Q_OBJECT
 public:
  explicit TFormTextSearch(QWidget* parent = nullptr);

  // Searches Target from its start; shows the dialog.
  void ShowForTarget(QAbstractItemView* Target);
  void ShowForTarget(QPlainTextEdit* Target);

  void setMessageBoxes(MessageBoxes* boxes);

  // "Search": from the start. "Search again": on from the last match.
  void ButtonSearchClick();
  void ButtonSearchAgainClick();

  // -1, the index of the last matching entry, or the 1-based position right
  // after the last match in a memo.
  int64_t lastHit() const { return LastHit; }
  bool targets(const QObject* target) const;

  QLineEdit* Edit() const { return edit_; }
  QCheckBox* CheckBoxCase() const { return checkBoxCase_; }

 private:
  // Searches the one target given (the other is null) from its start.
  void showFor(QAbstractItemView* list, QPlainTextEdit* memo);
  void searchList(QAbstractItemView* list);
  void searchMemo(QPlainTextEdit* memo);
  void notFound();

  QPointer<QAbstractItemView> listTarget_;
  QPointer<QPlainTextEdit> memoTarget_;
  int64_t LastHit = -1;
  MessageBoxes* boxes_;
  QLineEdit* edit_;
  QCheckBox* checkBoxCase_;
  QPushButton* buttonSearch_;
  QPushButton* buttonSearchAgain_;
  QPushButton* buttonClose_;
};

}  // namespace om
