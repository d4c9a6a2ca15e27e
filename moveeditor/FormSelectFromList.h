// The picking dialog: a caption, a list of texts and OK / Cancel. Its user
// fills the list and gets the chosen texts back, each through a callback.
#pragma once

#include <QWidget>

#include <functional>
#include <string>

class QLabel;
class QListWidget;
class QPushButton;

namespace om {

class TFormSelectFromList : public QWidget {
  Q_OBJECT
 public:
  // Fill: adds the items; false leaves the dialog hidden. Pick: runs for each
  // selected item on OK, from the top.
  using FillCallback = std::function<bool(QListWidget* List)>;
  using PickCallback = std::function<void(const std::string& Item)>;

  explicit TFormSelectFromList(QWidget* parent = nullptr);

  // Sets the caption and the list's modes, fills it and shows the dialog
  // (not modal) when the fill callback returns true. True when shown.
  bool Setup(const std::string& Caption, bool MultiSelect, bool Sorted, const FillCallback& Fill, PickCallback Pick);
  void ButtonOKClick();
  void ButtonCancelClick();

  QLabel* Label1;
  QListWidget* ListBox;
  QPushButton* ButtonOK;
  QPushButton* ButtonCancel;

 private:
  PickCallback pick_;
};

}  // namespace om
