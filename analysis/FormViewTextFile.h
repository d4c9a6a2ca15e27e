// "View text file": shows a text file read-only, one line per list entry.
#pragma once

#include <QWidget>
#include <string>

#include "WindowPlacement.h"

class QListView;
class QMenu;

namespace om {

class MessageBoxes;
class TFormTextSearch;
class TextLinesModel;

class TFormViewTextFile : public QWidget {
  Q_OBJECT
 public:
  explicit TFormViewTextFile(QWidget* parent = nullptr);

  void setTextSearch(TFormTextSearch* search) { search_ = search; }
  void setMessageBoxes(MessageBoxes* boxes);

  // Shows the file; a file that cannot be read leaves the viewer as it was
  // and gives an error box. True when the file is shown.
  bool ShowTextFile(const std::string& FileName);

  // The popup menu's "Text search ...".
  void menuItemTextSearchClick();

  QListView* MemoText() const { return memoText_; }
  const TextLinesModel* lines() const { return model_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QListView* memoText_;
  TextLinesModel* model_;
  QMenu* popupMenuViewTextFile_;
  TFormTextSearch* search_ = nullptr;
  MessageBoxes* boxes_;
  CentredOnce placed_;
};

}  // namespace om
