// Shown at start when there is no standard configuration: create a new one or load another.
#pragma once

#include <QDialog>

#include "MessageBoxes.h"

#include "ConfigurationCommands.h"

class QLabel;
class QPushButton;

namespace om {

class TFormNoConfiguration : public QDialog {
  Q_OBJECT
 public:
  explicit TFormNoConfiguration(ConfigurationCommands& commands, MessageBoxes& boxes = DefaultMessageBoxes(),
                                QWidget* parent = nullptr);

  // Shows the window (not modally) centred on the screen.
  void ShowWindow();

  void Button1Click();
  void Button2Click();

  QLabel* LabelNoConfiguration;
  QLabel* Label1;
  QLabel* Label2;
  QPushButton* Button1;
  QPushButton* Button2;

 private:
  ConfigurationCommands& commands_;
  MessageBoxes& boxes_;
};

}  // namespace om
