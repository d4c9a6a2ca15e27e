// The configuration dialog in its three modes: save under a name, load, delete.
#pragma once

#include "WindowPlacement.h"

#include <QDialog>
#include <cstdint>

#include "ConfigurationCommands.h"
#include "MessageBoxes.h"
#include "OMRegistry.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace om {

class TFormConfigurations : public QDialog {
  Q_OBJECT
 public:
  static constexpr uint8_t ModeSave = 1;
  static constexpr uint8_t ModeLoad = 2;
  static constexpr uint8_t ModeDelete = 3;

  TFormConfigurations(TOMRegistry& registry, ConfigurationCommands& commands,
                      MessageBoxes& boxes = DefaultMessageBoxes(), QWidget* parent = nullptr);

  // Prepares the dialog for Mode (1 save, 2 load, 3 delete), fills the list and shows it.
  void ShowConfigurations(uint8_t Mode);
  uint8_t mode() const { return mode_; }

  void ButtonOKClick();
  void ListBoxDblClick();
  void ListBoxClick();
  void ButtonCancelClick();

  QLabel* Label1;
  QListWidget* ListBox;
  QLabel* Label2;
  QLineEdit* Edit;
  QPushButton* ButtonOK;
  QPushButton* ButtonCancel;

 private:
  QString SelectedName() const;
  void FillList();

  TOMRegistry& registry_;
  ConfigurationCommands& commands_;
  MessageBoxes& boxes_;
  uint8_t mode_ = ModeLoad;
};


}  // namespace om
