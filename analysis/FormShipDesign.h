// "Ship design": composes a ship type from its five components and shows what
// the game's formulas make of it, lists the ship types known for a race and
// keeps the own race's designs in ShipTypes (add, change, delete).
#pragma once

#include <QWidget>
#include <array>

#include "MessageBoxes.h"
#include "TurnData.h"
#include "WindowPlacement.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace om {

class TFormShipDesign : public QWidget {
  Q_OBJECT
 public:
  explicit TFormShipDesign(TurnData& turn, MessageBoxes& boxes = DefaultMessageBoxes(), QWidget* parent = nullptr);

  // The technology edits from the chosen race, then Recalculate; nothing at
  // all without races. Run it after a game was loaded while the window is shown.
  void Init();
  // Every result from the nine edits; run it whenever a map mark changes
  // while the window is shown.
  void Recalculate();
  // Rebuilds the race choice and the list from ShipTypes; runs on every
  // showing and after turn changes.
  void FormShow();

  // The edits' checks: while typing, and on leaving an edit.
  void CheckDesignValue(QLineEdit* edit);
  void CheckNumberOnExit(QLineEdit* edit);

  void ComboBoxRaceChange();
  void CheckBoxFromReportOnlyClick();
  void ListBoxShipTypesClick();
  void ButtonAddClick();
  void ButtonChangeClick();
  void ButtonDeleteClick();

  QComboBox* ComboBoxRace;
  QListWidget* ListBoxShipTypes;
  QCheckBox* CheckBoxFromReportOnly;
  QPushButton* ButtonAdd;
  QPushButton* ButtonChange;
  QPushButton* ButtonDelete;
  QLineEdit* EditName;
  // Drive, attacks, weapons, shields, cargo; then the drive, weapons, shields
  // and cargo technology.
  QLineEdit* Edit1;
  QLineEdit* Edit2;
  QLineEdit* Edit3;
  QLineEdit* Edit4;
  QLineEdit* Edit5;
  QLineEdit* Edit6;
  QLineEdit* Edit7;
  QLineEdit* Edit8;
  QLineEdit* Edit9;
  QTableWidget* StringGrid;  // the results: 6 columns x 3 rows
  QLabel* LabelCosts;
  QLabel* LabelCargoCapacity;
  QLabel* LabelNumberPerTurn;

 signals:
  // The main window disables its ship design button while the window is open.
  void Opened();
  void Closed();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SizeResultsGrid();
  std::array<QLineEdit*, 9> edits() const;
  int editIndex(const QObject* edit) const;
  QString selectedEntry() const;
  void fillList();
  void error(QLineEdit* focusBack, const std::string& message);

  TurnData& turn_;
  MessageBoxes& boxes_;
  bool checking_ = false;   // a check's message box is up
  bool filling_ = false;    // the list is changed by the program
  CentredOnce centred_;
};

}  // namespace om
