// "Create commands to scan area": one ship of a group goes to every planet
// inside a rectangle or a circle of the map. Clicks on the map fill the
// corner edits while the window is shown.
#pragma once

#include <QWidget>

#include "MessageBoxes.h"
#include "TurnData.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace om {

class TFormMove;

class TFormMoveScanArea : public QWidget {
  Q_OBJECT
 public:
  TFormMoveScanArea(TurnData& turn, TFormMove& move, MessageBoxes& boxes = DefaultMessageBoxes(),
                    QWidget* parent = nullptr);

  void FormShow();
  void RadioButton1Click();
  void RadioButton2Click();
  void CheckNumberWhileTyping(QLineEdit* edit);
  void CheckNumberOnExit(QLineEdit* edit);
  void ButtonOKClick();
  void ButtonCancelClick();

  QLabel* Label1;
  QGroupBox* GroupBox1;
  QRadioButton* RadioButton1;  // rectangle
  QRadioButton* RadioButton2;  // circle
  QLabel* Label2;
  QLineEdit* EditLeft;
  QLabel* Label3;
  QLineEdit* EditTop;
  QLabel* Label4;
  QLineEdit* EditRight;
  QLabel* Label5;
  QLineEdit* EditBottom;
  QLabel* Label6;
  QComboBox* ComboBoxGroup;
  QPushButton* ButtonOK;
  QPushButton* ButtonCancel;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void SetLabels(bool circle);

  TurnData& t_;
  TFormMove& move_;
  MessageBoxes& boxes_;
};

}  // namespace om
