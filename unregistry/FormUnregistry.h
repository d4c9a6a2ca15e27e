// The one window of OrrimapUnregistry: a warning and the buttons Start and Cancel.
#pragma once

#include <QWidget>

#include "ConfigurationStore.h"
#include "MessageBoxes.h"

class QLabel;
class QPushButton;

namespace om {

class TFormUnregistry : public QWidget {
  Q_OBJECT
 public:
  explicit TFormUnregistry(ConfigurationStore& store, MessageBoxes& boxes = DefaultMessageBoxes(),
                           QWidget* parent = nullptr);

  // Deletes everything stored, says how it went and closes the window.
  void ButtonStartClick();
  // Closes the window; nothing stored is touched.
  void ButtonCancelClick();

  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* Label5;
  QPushButton* ButtonStart;
  QPushButton* ButtonCancel;

 private:
  ConfigurationStore& store_;
  MessageBoxes& boxes_;
};

}  // namespace om
