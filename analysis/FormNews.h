// "News": what happened in the shown turn: the messages, the battles, the
// bombings, the incoming groups, the groups of any race, the own fleets and
// stockpiles, and the whole report.
#pragma once

#include <QPointer>
#include <QWidget>

#include <string>
#include <vector>

#include "TurnData.h"
#include "WindowPlacement.h"

class QAction;
class QComboBox;
class QLabel;
class QListView;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QRadioButton;
class QSlider;
class QTabWidget;

namespace om {

class AnalysisMapHost;
class MessageBoxes;
class TFormTextSearch;
class TStringGridOM;
class TextLinesModel;

class TFormNews : public QWidget {
  Q_OBJECT
 public:
  explicit TFormNews(TurnData& turn, QWidget* parent = nullptr);

  // The main window's "show news" button, disabled while the window is open.
  void SetOpenerButton(QWidget* button) { opener_.Set(button); }
  void setMapHost(AnalysisMapHost* host) { map_ = host; }
  void setTextSearch(TFormTextSearch* search);
  void setMessageBoxes(MessageBoxes* boxes);

  // Shows the window (an open one comes to the front).
  void ShowNews();
  // Fills every tab from the shown turn (also run when the window shows).
  void FormShow();

  void ComboBoxRaceChange();
  void TrackBarBattlesChange();
  void ComboBoxBattlesChange();
  void ListBoxBattlesClick();
  void StringGridGroupsClick();
  void StringGridStockpilesClick();
  void StringGridBombingsClick();
  void StringGridIncomingGroupsClick();
  void menuItemSearchClick();

  QTabWidget* PageControl;
  QWidget* TabSheetGlobalMessages;
  QWidget* TabSheetPersonalMessages;
  QWidget* TabSheetBattles;
  QWidget* TabSheetBombings;
  QWidget* TabSheetIncomingGroups;
  QWidget* TabSheetGroups;
  QWidget* TabSheetFleets;
  QWidget* TabSheetStockpiles;
  QWidget* TabSheetReport;
  QPlainTextEdit* MemoGlobalMessages;
  QPlainTextEdit* MemoPersonalMessages;
  QSlider* TrackBarBattles;
  QComboBox* ComboBoxBattles;
  QListWidget* ListBoxBattles;
  QLabel* LabelNotKnownBombings;
  TStringGridOM* StringGridBombings;
  TStringGridOM* StringGridIncomingGroups;
  QComboBox* ComboBoxRace;
  QRadioButton* RadioButtonAll;
  QRadioButton* RadioButtonMilitary;
  QRadioButton* RadioButtonTransport;
  TStringGridOM* StringGridGroups;
  // The fleet table as the report writes it; an order menu attaches to it
  // (the fleet line at or above the caret).
  QPlainTextEdit* MemoFleets;
  TStringGridOM* StringGridStockpiles;
  QListView* ListBoxReport;
  QMenu* PopupMenuReport;
  QAction* menuItemSearch;

  const TextLinesModel* ReportLines() const { return reportModel_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void LoadReportTexts();
  void FillBattleList();
  void ShowBattlePlanet(int Index);
  void FillIncomingGroups();
  void FillBombings();
  void FillStockpiles();
  void UpdateTabs();
  void SelectPlanet(const std::string& NameOrId);

  TurnData& t_;
  OpenerButton opener_;
  QPointer<TFormTextSearch> search_;
  AnalysisMapHost* map_ = nullptr;
  MessageBoxes* boxes_;
  TextLinesModel* reportModel_;
  std::vector<QWidget*> tabs_;
  // The lines of the battle list as shown, and the planet of each entry of
  // the battle planet box.
  std::vector<std::string> battleLines_;
  std::vector<std::string> battlePlanets_;
  // The incoming group behind each grid row, by its index in the list: the
  // grid keeps it in a hidden column, so sorting carries it along.
  static constexpr int IncomingIndexColumn = 6;
};

}  // namespace om
