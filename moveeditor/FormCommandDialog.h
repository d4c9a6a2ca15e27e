// The common frame of the move editor's command dialogs: the command's name on
// top, the dialog's fields stacked under it, OK and Cancel at the bottom. A
// dialog is not modal; while it is shown the move editor is disabled.
#pragma once

#include <QDialog>
#include <QString>
#include <string>
#include <vector>

#include "CommandDialogChecks.h"
#include "QtFormSupport.h"
#include "TurnData.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace om {

class TFormMove;

// A top-level window: its parent must not be the move editor, which is
// disabled while the dialog is shown.
class TFormCommandDialog : public QDialog {
  Q_OBJECT
 public:
  TFormCommandDialog(TFormMove& FormMove, const TurnData& turn, QWidget* parent = nullptr);

  // The dispatch presses OK right after Setup for orders that need no input.
  QPushButton* buttonOK() const { return ButtonOK; }
  QPushButton* buttonCancel() const { return ButtonCancel; }
  QLabel* labelCommand() const { return LabelCommand; }
  int listMode() const { return ListMode_; }
  int command() const { return Cmd_; }

 protected:
  // Disables the move editor, keeps ListMode and Cmd and shows the command's
  // name (natural names for ListMode 1, raw names otherwise).
  void beginSetup(int ListMode, int Cmd);
  // Shows the dialog (centred unless told otherwise) with the first field focused.
  void showDialog(bool centred = true);
  // True when the stored command is the natural number `natural` in ListMode 1
  // or the raw number `raw` in any other mode.
  bool isCommand(int natural, int raw) const;

  // Hands the order to the move editor and closes.
  void addAndClose(const std::vector<std::string>& P);
  virtual void ButtonOKClick() = 0;
  void ButtonCancelClick();

  // The error box of a failed check and the warning box; tests answer them.
  virtual void showError(const QString& text);
  virtual void showWarning(const QString& text);

  // A label with its field, placed under the fields added before.
  QLabel* addField(const char* labelName, QWidget* field);
  QComboBox* addCombo(const char* labelName, const char* comboName);
  QLineEdit* addEdit(const char* labelName, const char* editName);
  // Empties a combo box, entries and text.
  static void clearCombo(QComboBox* combo);
  // Fills a combo box's list in the order a player reads it (own planets first, 2 before 10).
  void fillCombo(QComboBox* combo, std::vector<std::string> entries) const;
  // The labels and fields added so far, in order.
  const std::vector<QLabel*>& fieldLabels() const { return labels_; }
  const std::vector<QWidget*>& fields() const { return fieldWidgets_; }
  // Empties every combo box, then sets the captions and lists of `content`
  // (the labels stay as they were when it names none) and the preset texts,
  // one per field in order.
  void fillFields(const CommandDialogContent& content, const std::vector<std::string>& presets);
  // The texts of the fields in order (combo box texts and edits).
  std::vector<std::string> fieldTexts() const;
  // The end of OK: the error box of a failed check (the dialog stays open),
  // or the warning, if any, and the order added.
  void finishOK(const CommandCheck& check);

  TFormMove& FormMove;
  const TurnData& turn_;
  QLabel* LabelCommand = nullptr;
  QPushButton* ButtonOK = nullptr;
  QPushButton* ButtonCancel = nullptr;

 private:
  void FormClose();

  int ListMode_ = ListModeNatural;
  int Cmd_ = 0;
  QVBoxLayout* fields_ = nullptr;
  std::vector<QLabel*> labels_;
  std::vector<QWidget*> fieldWidgets_;
};

}  // namespace om
