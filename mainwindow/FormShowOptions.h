// "Game options": the option switches, the map centre and the forecast turn
// of a Blind Galaxy game. Read-only from the main window; editable from the
// move editor's "Set options" command, whose OK hands the record back.
#pragma once

#include <QDialog>
#include <QPointer>
#include <array>

#include "TurnData.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace om {

constexpr int GameOptionSwitchCount = 29;

// One switch of the window: its field, control suffix, keyword and labels.
struct GameOptionSwitch {
  bool optiontype::*field;
  const char* suffix;       // CheckBox<suffix>; the label is Label<suffix> except two
  const char* labelName;
  const char* raw;          // the keyword of the game's option order
  const char* firstText;    // the label as the window first shows it
  const char* backText;     // the label after switching the raw labels off again
};
extern const std::array<GameOptionSwitch, GameOptionSwitchCount> GameOptionSwitches;

class TFormShowOptions : public QDialog {
  Q_OBJECT
 public:
  explicit TFormShowOptions(QWidget* parent = nullptr);

  // The main window's "show game options" command (disabled while the window
  // is open) and the move editor window (disabled while options are edited).
  void SetLinkedControls(QAction* showOptionsCommand, QWidget* moveEditor);

  void ShowOptionsDialog(const optiontype& Options, bool Editable);
  // Shows another turn's options in the open window, leaving the focus where it is.
  void RefreshOptions(const optiontype& Options);
  bool IsEditable() const { return OptionsEditable; }
  void FillOptionControls(const optiontype& Options);
  optiontype ReadOptionControls() const;

  QCheckBox* CheckBoxFor(int index) const { return checkBoxes_[static_cast<size_t>(index)]; }
  QLabel* LabelFor(int index) const { return labels_[static_cast<size_t>(index)]; }

  QLabel* Labelversion;
  QLineEdit* EditXcenter;
  QLineEdit* EditYcenter;
  QLineEdit* EditForecastTurnNumber;
  QLabel* LabelXcenter;
  QLabel* LabelYcenter;
  QLabel* LabelForecastTurn;
  QPushButton* ButtonOK1;
  QPushButton* ButtonStandard;
  QPushButton* ButtonOK2;
  QPushButton* ButtonCancel;
  QCheckBox* CheckBoxLabelSwitch;

 signals:
  // Editable OK: the move editor writes the option orders (AddOptionChanges).
  void OptionChangesAccepted(const om::optiontype& options);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void done(int result) override;
  bool event(QEvent* e) override;

 private:
  void ButtonOK1Click();
  void ButtonStandardClick();
  void CheckBoxLabelSwitchClick();
  void Reenable();
  // A dialog frame: the size the contents need, and while the window is open
  // never less than it has, so nothing moves away from under the pointer.
  void FitFixedSize();

  bool OptionsEditable = false;
  std::array<QCheckBox*, GameOptionSwitchCount> checkBoxes_{};
  std::array<QLabel*, GameOptionSwitchCount> labels_{};
  QPointer<QAction> showOptionsCommand_;
  QPointer<QWidget> moveEditor_;
};

}  // namespace om
