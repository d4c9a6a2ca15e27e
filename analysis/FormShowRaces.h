// "Show Races": a value row and a change row per race of the players' table.
// The race selected here is marked on the map while the window is open.
#pragma once

#include <QWidget>

#include <string>

#include "TurnData.h"
#include "WindowPlacement.h"

class QCheckBox;

namespace om {

class AnalysisMapHost;
class MessageBoxes;
class TStringGridOM;

class TFormShowRaces : public QWidget {
  Q_OBJECT
 public:
  explicit TFormShowRaces(TurnData& turn, QWidget* parent = nullptr);

  void SetOpenerButton(QWidget* button) { opener_.Set(button); }
  void setMapHost(AnalysisMapHost* host) { map_ = host; }
  void setMessageBoxes(MessageBoxes* boxes);

  // Shows the window (an open one comes to the front).
  void ShowRaces();
  // Fills the table from the shown turn (also run when the window shows).
  void FormShow();
  void CheckBoxSortDifferencesClick();
  // Selects both rows of the race in grid row Row.
  void StringGridClick(int Row);

  // For the map: whether the window is open, and the race whose rows are
  // selected (false when none is).
  bool IsShownForMap() const { return shownForMap_; }
  bool SelectedRace(std::string& Name) const;

  QCheckBox* CheckBoxSortDifferences;
  // Two rows per race; an order menu of kind race attaches to it (key column 0).
  TStringGridOM* StringGrid;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void RepaintMap();

  TurnData& t_;
  OpenerButton opener_;
  AnalysisMapHost* map_ = nullptr;
  MessageBoxes* boxes_;
  bool shownForMap_ = false;
};

}  // namespace om
