// The choice between saving as the standard configuration and saving under another name.
#pragma once

#include <QDialog>

#include "MessageBoxes.h"

#include "OMRegistry.h"

class QLabel;
class QPushButton;

namespace om {

class TFormConfigurations;

class TFormSaveConfiguration : public QDialog {
  Q_OBJECT
 public:
  TFormSaveConfiguration(TOMRegistry& registry, TFormConfigurations& configurations,
                         MessageBoxes& boxes = DefaultMessageBoxes(), QWidget* parent = nullptr);

  // Shows the dialog centred on the screen.
  void ShowDialog();

  void Button1Click();
  void Button2Click();
  void Button3Click();

  QLabel* LabelSaveConfiguration;
  QPushButton* Button1;
  QPushButton* Button2;
  QPushButton* Button3;

 private:
  TOMRegistry& registry_;
  TFormConfigurations& configurations_;
  MessageBoxes& boxes_;
};

}  // namespace om
