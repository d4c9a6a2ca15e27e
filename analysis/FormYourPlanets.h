// "Show Planets": the planets of one race with their values and output.
#pragma once

#include <QWidget>

#include "TurnData.h"
#include "WindowPlacement.h"

class QComboBox;

namespace om {

class AnalysisMapHost;
class MessageBoxes;
class TStringGridOM;

class TFormYourPlanets : public QWidget {
  Q_OBJECT
 public:
  explicit TFormYourPlanets(TurnData& turn, QWidget* parent = nullptr);

  void SetOpenerButton(QWidget* button) { opener_.Set(button); }
  void setMapHost(AnalysisMapHost* host) { map_ = host; }
  void setMessageBoxes(MessageBoxes* boxes);

  // Shows the window (an open one comes to the front).
  void ShowPlanets();
  // Starts again with the own race (also run when the window shows).
  void FormShow();
  void ComboBoxRaceChange();
  void StringGridClick();

  QComboBox* ComboBoxRace;
  // An order menu of kind planet attaches to it (key column 0).
  TStringGridOM* StringGrid;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  TurnData& t_;
  OpenerButton opener_;
  AnalysisMapHost* map_ = nullptr;
  MessageBoxes* boxes_;
};

}  // namespace om
