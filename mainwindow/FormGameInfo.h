// The game type dialog: asked while the information file of turn 0 is built,
// so the player can correct the detected game variant and the GalaxyNG
// "Version 3.1" flag; it also shows what the detection found.
#pragma once

#include <QDialog>

#include "TurnData.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace om {

class TFormGameInfo : public QDialog {
  Q_OBJECT
 public:
  TFormGameInfo(TurnData& turn, QWidget* parent = nullptr);

  // Fills the controls from GameType, GalaxyNGVersion31 and GameInfoText (runs on every show).
  void FormShow();
  // OK: GameType and GalaxyNGVersion31 from the controls, then the dialog ends with OK.
  void ButtonOKClick();
  void ComboBoxGameTypeChange();

  QLabel* Label1;
  QLabel* Label2;
  QComboBox* ComboBoxGameType;
  QCheckBox* CheckBoxOrder;
  QLabel* Label3;
  QPlainTextEdit* Memo;
  QPushButton* ButtonOK;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  TurnData& t_;
};

}  // namespace om
