// "Find Race": the race whose planets the map marks while the window is open.
#pragma once

#include <QString>
#include <QWidget>

#include <string>

#include "TurnData.h"
#include "WindowPlacement.h"

class QCheckBox;
class QComboBox;
class QPushButton;

namespace om {

class AnalysisMapHost;

class TFormFindRace : public QWidget {
  Q_OBJECT
 public:
  explicit TFormFindRace(TurnData& turn, QWidget* parent = nullptr);

  void SetOpenerButton(QWidget* button) { opener_.Set(button); }
  void setMapHost(AnalysisMapHost* host) { map_ = host; }

  // Shows the window (an open one comes to the front).
  void ShowFindRace();
  void FormShow();
  // After a turn change: the races of the new turn, keeping the race typed or chosen.
  void RefreshRaces();

  // For the map: whether the window is open, the race typed or chosen, and
  // "find planets where race has ships too".
  bool IsShownForMap() const { return shownForMap_; }
  std::string RaceName() const;
  bool WithShips() const;

  QComboBox* ComboBox;
  QCheckBox* CheckBox;
  QPushButton* ButtonClose;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void RepaintMap();
  void FillRaces(const QString& text);

  TurnData& t_;
  OpenerButton opener_;
  AnalysisMapHost* map_ = nullptr;
  bool shownForMap_ = false;
};

}  // namespace om
