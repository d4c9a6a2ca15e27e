// "Send groups from planet": every own group at one own planet that can move
// is sent to another planet (mode 1) or intercepts at a planet (mode 2).
#pragma once

#include <QWidget>

#include <string>

#include "MessageBoxes.h"
#include "TurnData.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace om {

class TFormMove;

class TFormMoveSendFromPlanet : public QWidget {
  Q_OBJECT
 public:
  TFormMoveSendFromPlanet(TurnData& turn, TFormMove& move, MessageBoxes& boxes = DefaultMessageBoxes(),
                          QWidget* parent = nullptr);

  // Sets the labels for the mode, shows the window (which fills both lists)
  // and puts A into the first list and B into the second.
  void Setup(int Mode, const std::string& A, const std::string& B);
  int Mode() const { return mode_; }

  void FormShow();
  void ButtonOKClick();
  void ButtonCancelClick();

  QLabel* Label1;
  QComboBox* ComboBoxPlanet1;
  QLabel* Label2;
  QComboBox* ComboBoxPlanet2;
  QPushButton* ButtonOK;
  QPushButton* ButtonCancel;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  TurnData& t_;
  TFormMove& move_;
  MessageBoxes& boxes_;
  int mode_ = 1;
};

}  // namespace om
