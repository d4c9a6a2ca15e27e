// The game type dialog: asked while the information file of turn 0 is built,
// so the player can correct the detected game variant and the GalaxyNG
// "Version 3.1" flag; it also shows what the detection found.
#pragma once

#include <QDialog>

#include <cstdint>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace om {

class TFormGameInfo : public QDialog {
  Q_OBJECT
 public:
  explicit TFormGameInfo(QWidget* parent = nullptr);

  // Shows the dialog modally with the detection details Text and the detected
  // game type; on OK writes GameType (0, 1 or 2) and Version31 and returns
  // true. Closed without OK, both stay as they were.
  bool Ask(const std::string& Text, int32_t& GameType, bool& Version31);

  // What the dialog shows and, after OK, what the player chose.
  int32_t GameType = 0;
  bool GalaxyNGVersion31 = false;
  std::string GameInfoText;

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
};

}  // namespace om
