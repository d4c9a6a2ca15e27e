// "Develop planets": the transporter groups and the planets to develop in two
// grids; "Calculate" shows what the transport plan gains, "OK" writes its
// unload, load and send orders into the move.
#pragma once

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

#include "MessageBoxes.h"
#include "TransportPlanner.h"
#include "TurnData.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace om {

class TFormMove;
class TFormSelectFromList;
class TStringGridOM;

class TFormMoveTransporter : public QWidget {
  Q_OBJECT
 public:
  TFormMoveTransporter(TurnData& turn, TFormMove& move, MessageBoxes& boxes = DefaultMessageBoxes(),
                       QWidget* parent = nullptr);
  ~TFormMoveTransporter() override;

  // Marks a planet on the map (the main window's look-up); set by the program.
  std::function<void(const std::string& NameOrId)> SelectPlanetByName;

  void FormShow();
  void AddTransporterRow(double GroupNumber);
  void ButtonUseTransporterClick();
  void ButtonTAddClick();
  void ButtonTDeleteClick();
  void ButtonPAddClick();
  void ButtonPDeleteClick();
  void ButtonPPlusClick();
  void ButtonPMinusClick();
  void StringGridPlanetsClick();
  void ButtonCalculateClick();
  void ButtonOKClick();
  void ButtonCancelClick();

  TransportPlanner& Planner() { return planner_; }
  TFormSelectFromList* SelectFromList() const { return select_; }

  QLabel* Label1;
  TStringGridOM* StringGridTransporter;
  QPushButton* ButtonTAdd;
  QPushButton* ButtonTDelete;
  QPushButton* ButtonUseTransporter;
  QLineEdit* EditTransporterCargo;
  QLabel* Label2;
  TStringGridOM* StringGridPlanets;
  QPushButton* ButtonPAdd;
  QPushButton* ButtonPDelete;
  QPushButton* ButtonPPlus;
  QPushButton* ButtonPMinus;
  QLabel* Label4;
  QLineEdit* EditTurns;
  QPushButton* ButtonCalculate;
  QLabel* Label3;
  QLineEdit* EditResult;
  QPushButton* ButtonOK;
  QPushButton* ButtonCancel;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  PlanInput Input() const;
  using Row = std::vector<std::string>;
  // The data rows (none when the grid is empty), and a grid refilled from rows.
  static std::vector<Row> Rows(const TStringGridOM* grid);
  static std::vector<std::string> FirstCells(const TStringGridOM* grid);
  // Opens the picking dialog with Items, or says NoneLeft when there are none.
  void Pick(const char* Caption, bool Sorted, const std::vector<std::string>& Items, const char* NoneLeft,
            std::function<void(const std::string&)> Picked);
  void SetRows(TStringGridOM* grid, const std::vector<Row>& rows, int selected = -1);
  void AppendRow(TStringGridOM* grid, const Row& row);
  void FitColumns(TStringGridOM* grid);
  // The grid row the player selected (1..), or -1: the current cell counts
  // only while its row is selected.
  static int SelectedRow(const TStringGridOM* grid);
  void DeleteSelectedRow(TStringGridOM* grid);
  void MovePlanetRow(bool down);
  void ShowError(const char* text);

  TurnData& t_;
  TFormMove& move_;
  MessageBoxes& boxes_;
  TransportPlanner planner_;
  TFormSelectFromList* select_;
};

}  // namespace om
