// The battle simulator window: the groups of a race in the shown turn, the
// aggressor's and the defender's ships in two editable grids, the number of
// battles and the run of the simulation, one battle per tick of a 10 ms
// timer. The grids can be saved to and loaded from a battle data file, the
// result to and from a battle result file.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "BattleEngine.h"
#include "FormBattleResult.h"
#include "TurnData.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace om {

class MessageBoxes;
class TStringGridOM;

// The ship designer's edits as the battle window reads and writes them.
struct ShipDesignTexts {
  std::string name;
  // Drive, attacks, weapons, shields, cargo, then the drive, weapons, shields
  // and cargo technologies.
  std::array<std::string, 9> values;
};

// The ship designer, attached by the main window.
class BattleShipDesigner {
 public:
  virtual ~BattleShipDesigner() = default;
  // The texts of its edits, whether or not its window is shown.
  virtual ShipDesignTexts ShipDesignEdits() const = 0;
  // Shows the designer, then writes the texts into its edits.
  virtual void PutShipDesign(const ShipDesignTexts& texts) = 0;
};

// The captions of the main window's planet position labels ("X: " and
// "Y: " followed by the number).
using PlanetPositionCaptions = std::function<std::pair<std::string, std::string>()>;

class TFormBattle : public QMainWindow {
  Q_OBJECT
 public:
  // Shots a timer tick fires at most (in whole rounds, at least one round):
  // some tens of milliseconds of a huge battle.
  static constexpr int64_t ShotsPerTick = 2000000;

  explicit TFormBattle(const TurnData& turn, QWidget* parent = nullptr);
  ~TFormBattle() override;

  // The window that shows the result; while it shows a battle result the
  // simulate button stays disabled.
  void setResultWindow(TFormBattleResult* window);
  void setShipDesigner(BattleShipDesigner* designer) { designer_ = designer; }
  void setPlanetPositionCaptions(PlanetPositionCaptions captions) { captions_ = std::move(captions); }
  void setMessageBoxes(MessageBoxes* boxes);

  // Rebuilds the race list and the groups grid from the shown turn and clears
  // the selections (also after a turn change while the window is shown).
  void FormShow();

  // The side grids' rows, and their replacement (at least one row each).
  BattleSides sides() const;
  void setSides(const BattleSides& sides);
  bool running() const;
  BattleRun& run() { return run_; }

  // Controls, for the main window and for tests.
  QComboBox* ComboBoxRace() const { return ComboBoxRace_; }
  TStringGridOM* StringGridGroups() const { return StringGridGroups_; }
  TStringGridOM* StringGridAggressor() const { return StringGridAggressor_; }
  TStringGridOM* StringGridDefender() const { return StringGridDefender_; }
  QLineEdit* EditNo() const { return EditNo_; }
  QPushButton* ButtonSimulate() const { return ButtonSimulate_; }
  QLabel* LabelSimulationsToGo() const { return LabelSimulationsToGo_; }
  QTimer* Timer() const { return Timer_; }
  QPushButton* ButtonAGroups() const { return ButtonAGroups_; }
  QPushButton* ButtonDGroups() const { return ButtonDGroups_; }
  QPushButton* ButtonAPlanet() const { return ButtonAPlanet_; }
  QPushButton* ButtonDPlanet() const { return ButtonDPlanet_; }
  QPushButton* ButtonAGetShips() const { return ButtonAGetShips_; }
  QPushButton* ButtonDGetShips() const { return ButtonDGetShips_; }
  QPushButton* ButtonAPutShips() const { return ButtonAPutShips_; }
  QPushButton* ButtonDPutShips() const { return ButtonDPutShips_; }
  QPushButton* ButtonANew() const { return ButtonANew_; }
  QPushButton* ButtonDNew() const { return ButtonDNew_; }
  QPushButton* ButtonADelete() const { return ButtonADelete_; }
  QPushButton* ButtonDDelete() const { return ButtonDDelete_; }
  QAction* menuItemNew() const { return menuItemNew_; }
  QAction* menuItemLoad() const { return menuItemLoad_; }
  QAction* menuItemSaveAs() const { return menuItemSaveAs_; }
  QAction* menuItemLoadBattleResult() const { return menuItemLoadBattleResult_; }
  QAction* menuItemSaveResult() const { return menuItemSaveResult_; }
  QAction* menuItemQuit() const { return menuItemQuit_; }

  // A side grid's cell text typed while editing: false (after the message)
  // when it is refused; the cell is emptied then.
  bool SetEditText(TStringGridOM* grid, int col, int row, const std::string& text);

 signals:
  void shown();   // the main window disables its battle button
  void closed();  // ... and enables it again

 protected:
  // File dialogs; tests answer them without a screen. An empty name cancels.
  virtual QString chooseOpenFile(const QString& title);
  virtual QString chooseSaveFile();

  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildWindow();
  void buildMenu();
  void SetControlsEnabled(bool enabled);
  std::vector<BattleRow> sideRows(const TStringGridOM* grid) const;
  void setSideRows(TStringGridOM* grid, const std::vector<BattleRow>& rows);
  void addSideRows(TStringGridOM* grid, const std::vector<BattleRow>& rows);

  void ComboBoxRaceChange();
  void ButtonGroupsClick(TStringGridOM* grid);
  void GetGroupsAtPlanet(TStringGridOM* grid);
  void ButtonGetShipsClick(TStringGridOM* grid);
  void ButtonPutShipsClick(TStringGridOM* grid);
  void ButtonNewClick(TStringGridOM* grid);
  void ButtonDeleteClick(TStringGridOM* grid);
  void CheckEditNo();
  void ButtonSimulateClick();
  void TimerTimer();
  void FinishSimulation();
  void menuItemNewClick();
  void menuItemSaveAsClick();
  void menuItemLoadClick();
  void menuItemSaveResultClick();
  void menuItemLoadBattleResultClick();
  // The chosen file name to save to, or empty when cancelled or not to be overwritten.
  std::string askSaveFile();
  template <class Action>
  void guarded(Action&& action);

  const TurnData& turn_;
  BattleRun run_;
  MessageBoxes* boxes_;
  QPointer<TFormBattleResult> result_;
  BattleShipDesigner* designer_ = nullptr;
  PlanetPositionCaptions captions_;
  bool checkingEditNo_ = false;
  bool fillingCombo_ = false;

  QComboBox* ComboBoxRace_ = nullptr;
  TStringGridOM* StringGridGroups_ = nullptr;
  TStringGridOM* StringGridAggressor_ = nullptr;
  TStringGridOM* StringGridDefender_ = nullptr;
  QPushButton* ButtonAGroups_ = nullptr;
  QPushButton* ButtonDGroups_ = nullptr;
  QPushButton* ButtonAPlanet_ = nullptr;
  QPushButton* ButtonDPlanet_ = nullptr;
  QPushButton* ButtonAGetShips_ = nullptr;
  QPushButton* ButtonDGetShips_ = nullptr;
  QPushButton* ButtonAPutShips_ = nullptr;
  QPushButton* ButtonDPutShips_ = nullptr;
  QPushButton* ButtonANew_ = nullptr;
  QPushButton* ButtonDNew_ = nullptr;
  QPushButton* ButtonADelete_ = nullptr;
  QPushButton* ButtonDDelete_ = nullptr;
  QLineEdit* EditNo_ = nullptr;
  QPushButton* ButtonSimulate_ = nullptr;
  QLabel* LabelSimulationsToGo_ = nullptr;
  QTimer* Timer_ = nullptr;
  QAction* menuItemNew_ = nullptr;
  QAction* menuItemLoad_ = nullptr;
  QAction* menuItemSaveAs_ = nullptr;
  QAction* menuItemLoadBattleResult_ = nullptr;
  QAction* menuItemSaveResult_ = nullptr;
  QAction* menuItemQuit_ = nullptr;
};

}  // namespace om
