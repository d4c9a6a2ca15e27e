// The main window: menus, the button bar, the map area, the planet panel with
// the groups grid, and the loading of a game. It holds the shown game's turn
// data (given by the program) and answers the report reader's and the game
// loading's questions.
#pragma once

#include <QMainWindow>
#include <QMessageBox>

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "ConfigurationCommands.h"
#include "GameLoading.h"
#include "MapLayers.h"
#include "OMRegistry.h"
#include "QtConfigurationWindow.h"
#include "ReportStepping.h"
#include "TurnData.h"

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QRadioButton;
class QScrollArea;
class QSplitter;
class QTimer;
class QToolButton;

namespace om {

class LayerActions;
class SecretProtection;
class StepActions;
class SettingsStore;
class TFormConfigurations;
class TFormGameInfo;
class TFormNoConfiguration;
class TFormSaveConfiguration;
class TAboutBox;
class TFormMove;
class TFormMoveScanArea;
class TFormShipDesign;
class TFormBattle;
class TFormBattleResult;
class TFormChart;
class TFormTurnInfo;
class TFormPlanetView;
class TFormFindPlanet;
class TFormNews;
class TFormShowRaces;
class TFormYourPlanets;
class TFormFindRace;
class AnalysisMapHost;
class TFormTextEditor;
class TFormViewTextFile;
class TFormOptions;
class TFormShowOptions;
class TStringGridOM;
class WidgetMap;
class WidgetPlanetDisplay;

class TFormMain : public QMainWindow,
                  public GameLoadHost,
                  public ConfigurationHost,
                  public MainWindowConfigurationHooks,
                  public ConfigurationCommands,
                  public ReportStepHost {
  Q_OBJECT
 public:
  explicit TFormMain(TurnData& turn, QWidget* parent = nullptr);
  ~TFormMain() override;

  TurnData& Turn() { return t_; }

  // ---- Start-up and shutdown --------------------------------------------
  // Runs once when the program shows the window: loads the configuration the
  // command line names (the arguments after the program's name) and starts it.
  void FormShow(const std::vector<std::string>& arguments);
  // Loads the game of the current configuration; true when it was loaded.
  bool StartConfiguration() override;
  // "Create configuration...": picks the report of turn 0 and starts it.
  void MenuItemConfigureClick();
  void MenuItemExitClick();
  // Button bar in one or two rows by the window's width.
  void FormResize();
  void SplitterDisplayMoved();
  // Brings every open analysis window up to date after the shown turn changed.
  void RefreshOpenWindows(QObject* Sender, const std::string& PlanetName);
  // The tool windows that exist: the ship designer, the text editor and the
  // text viewer of "Load text file...". Each disables its button while shown.
  void SetToolWindows(TFormShipDesign* shipDesign, TFormTextEditor* textEditor, TFormViewTextFile* viewer);
  // The battle simulator with the result window (which also shows the move
  // checker's findings), the chart and the turn overview.
  void SetAnalysisWindows(TFormBattle* battle, TFormBattleResult* result, TFormChart* chart, TFormTurnInfo* overview);
  // The planet view with its mode button and menu item, and the planet search.
  void SetPlanetWindows(TFormPlanetView* planetView, TFormFindPlanet* findPlanet);
  TFormPlanetView* FormPlanetView = nullptr;
  TFormFindPlanet* FormFindPlanet = nullptr;
  // "planet view" button and "Planet view" menu item (one down state).
  void SpeedButtonPlanetClick();
  void MenuItemPlanetviewClick();
  // The news, races, planets and find-race windows; the races and find-race
  // windows' choices mark a race's planets on the map.
  void SetInformationWindows(TFormNews* news, TFormShowRaces* races, TFormYourPlanets* planets, TFormFindRace* findRace);
  TFormNews* FormNews = nullptr;
  TFormShowRaces* FormShowRaces = nullptr;
  TFormYourPlanets* FormYourPlanets = nullptr;
  TFormFindRace* FormFindRace = nullptr;

  // ---- Configurations ---------------------------------------------------------
  // The one configuration store of the program, kept in the shared settings.
  TOMRegistry& ConfigRegistry() { return *ConfigRegistry_; }
  // The configuration dialogs, created by the program block after this window;
  // their menu items work from then on.
  void SetConfigurationWindows(TFormConfigurations* configurations, TFormSaveConfiguration* save,
                               TFormNoConfiguration* noConfiguration);
  TFormConfigurations* FormConfigurations = nullptr;
  TFormSaveConfiguration* FormSaveConfiguration = nullptr;
  TFormNoConfiguration* FormNoConfiguration = nullptr;
  void MenuItemLoadconfigurationClick();
  void MenuItemSaveconfigurationClick();
  void menuItemDeleteconfigurationClick();

  // ConfigurationHost: the program's values in and out of a configuration.
  Configuration CurrentConfiguration() override;
  void ApplyConfiguration(const Configuration& c) override;
  void ShowError(const std::string& text) override;
  void ShowWarning(const std::string& text) override;
  void ShowInformation(const std::string& text) override;
  void ShowNoConfiguration() override;
  // MainWindowConfigurationHooks: the window's part of a configuration load.
  void SetZoom(int32_t zoom) override;
  void SetSavedScroll(int32_t x, int32_t y) override;
  void SetShowMousePos(bool show) override;
  void SetShowButtonBar(bool show) override;
  void RunLayerAction(MapLayer layer) override;
  // ConfigurationCommands: what the configuration dialogs run here.
  void RefreshOpenWindows(const std::string& planetName) override;
  void CreateConfiguration() override;
  void LoadConfiguration() override;

  // ---- Plug-in points for the pieces that come later ----------------------
  // Picks an existing file; returns an empty text when cancelled. Default: a file dialog.
  std::function<QString(const QString& title)> ChooseFileHook;
  // Shows a message box. Default: a modal box with an OK button, plain text.
  std::function<void(QMessageBox::Icon icon, const QString& text)> MessageHook;
  // The galaxy map in the scroll box (also PaintBoxMap).
  WidgetMap* Map = nullptr;
  // "Zoom to saved position".
  void menuItemZoomSavedPositionClick();
  // The other windows, created by the program block after this one. Once
  // SetWindows has them, their commands (menu items and buttons) work.
  TFormMove* FormMove = nullptr;
  TFormOptions* FormOptions = nullptr;
  TFormShowOptions* FormShowOptions = nullptr;
  TAboutBox* AboutBox = nullptr;
  void SetWindows(TFormMove* move, TFormOptions* options, TFormShowOptions* showOptions, TAboutBox* about);
  // While it is shown, map clicks fill the corner edits of the area scan.
  TFormMoveScanArea* FormMoveScanArea = nullptr;
  void ScanAreaMapClick(const QString& X, const QString& Y);
  // The help file beside the program and the Help menu's topics (F1 opens the focused window's).
  void SetUpHelp();
  // The game type dialog that the owner inference asks at turn 0.
  TFormGameInfo* FormGameInfo = nullptr;
  // Shows FormGameInfo modally; true after OK, with GameType and Version31 set.
  bool AskGameInfo(const std::string& Text, int32_t& GameType, bool& Version31) override;

  // ---- GameLoadHost: the reader's, the owner inference's and the loading's questions
  void SetReportLabel(const std::string& caption) override;
  bool BattleSizeButtonDown() const override;
  void SetPlanetBattleSize() override;
  void CorrectBecauseOfPlanetSizeButton() override;
  void SetTurnOverviewAndChartVisible(bool visible) override;
  void SetGameOptionsVisible(bool visible) override;
  void BlankPlanetDisplay() override;
  int32_t MapViewWidth() const override;
  void SetZoom(TurnData& t, int32_t z) override;
  void SetBusy(bool Busy) override;
  void ShowProgress(const TurnData& t) override;

  // ---- Settings kept with a configuration --------------------------------
  std::string ProgramDir;  // with a trailing '/'
  int32_t NumOfCircles = 2;
  int32_t RangeInterval = 10;
  bool includeMapPosition = true;
  bool ShowMousePos = true;
  bool ShowButtonBar = true;
  std::string MoveEditorInitialDir;
  std::string TextEditorInitialDir;
  TFormShipDesign* FormShipDesign = nullptr;
  TFormBattle* FormBattle = nullptr;
  TFormBattleResult* FormBattleResult = nullptr;
  TFormChart* FormChart = nullptr;
  TFormTurnInfo* FormTurnInfo = nullptr;
  TFormTextEditor* FormTextEditor = nullptr;
  TFormViewTextFile* FormViewTextFile = nullptr;
  int32_t SavedZoom = -1;
  int32_t SavedScrollX = 0;
  int32_t SavedScrollY = 0;

  // ---- Controls ---------------------------------------------------------------
  QWidget* PanelButtonBar;
  QScrollArea* ScrollBox;
  QWidget* PaintBoxMap;
  QSplitter* SplitterDisplay;
  QWidget* PanelPlanetDisplay;
  WidgetPlanetDisplay* PanelDisplay;
  QWidget* PanelLabelGroupsAtPlanet;
  QLabel* LabelGroupsAtPlanet;
  QGroupBox* GroupBox1;
  QRadioButton* RadioButtonAll;
  QRadioButton* RadioButtonMilitary;
  QRadioButton* RadioButtonTransport;
  TStringGridOM* StringGridGroups;
  QTimer* TimerFilm;

  QLabel* LabelName;
  QLabel* LabelSelection;
  QLabel* LabelSize;
  QLabel* LabelProduction;
  QLabel* LabelPopulation;
  QLabel* LabelOwner;
  QLabel* LabelIndustrie;
  QLabel* LabelMaxTech;
  QLabel* LabelProducing;
  QLabel* LabelResources;
  QLabel* LabelCAP;
  QLabel* LabelmaxShip;
  QLabel* Labelxpos;
  QLabel* Labelypos;
  QLabel* LabelMAT;
  QLabel* LabelCOL;
  QGroupBox* GroupBoxMousePos;
  QLabel* LabelMouseX;
  QLabel* LabelMouseY;
  QLabel* LabelMouseDTO;

  // The map layers: one action per layer, shared by its button and its "Display" item.
  LayerActions* Layers;

  // Speed buttons of the first row that are not map layers.
  QToolButton* SpeedButtonMinus10;
  QToolButton* SpeedButtonminus;
  QToolButton* SpeedButtonplus;
  QToolButton* SpeedButtonPlus10;
  QToolButton* SpeedButtonZoomminus;
  QToolButton* SpeedButtonZoomplus;
  QToolButton* SpeedButtonZoom;
  // Second row (moved into the first row on a wide window).
  QToolButton* SpeedButtonFindPlanet;
  QToolButton* SpeedButtonFindRace;
  QToolButton* SpeedButtonPlanet;
  QToolButton* SpeedButtonShips;
  QToolButton* SpeedButtonMove;
  QToolButton* SpeedButtonBattle;
  QToolButton* SpeedButtonTextEditor;
  QToolButton* SpeedButtonFilm;
  QToolButton* SpeedButtonRaces;
  QToolButton* SpeedButtonYourPlanets;
  QToolButton* SpeedButtonNews;
  QToolButton* SpeedButtonShowChart;
  QToolButton* SpeedButtonTurnOverview;
  QToolButton* SpeedButtonShowOptions;
  std::array<QToolButton*, 14> SecondRowButtons{};
  // The tool button of a map layer.
  QToolButton* LayerButton(int layer) const { return layerButtons_[static_cast<size_t>(layer)]; }

  // Menus.
  QMenu* MenuSystem;
  QMenu* MenuTurn;
  QMenu* MenuZoom;
  QMenu* MenuDisplay;
  QMenu* MenuSearch;
  QMenu* MenuTools;
  QMenu* MenuInformation;
  QMenu* MenuHelp;
  QAction* MenuItemConfigure;
  QAction* MenuItemLoadconfiguration;
  QAction* MenuItemSaveconfiguration;
  QAction* menuItemDeleteconfiguration;
  QAction* menuItemOptions;
  QAction* menuItemLoadTextFile;
  QAction* MenuItemExit;
  QAction* menuItem10reportsback;
  QAction* menuItem10reportsBefore;
  QAction* MenuItempreviousReport;
  QAction* MenuItemNextreport;
  QAction* MenuItemZoomout;
  QAction* MenuItemZoomin;
  QAction* MenuItemZoominonmouseposition;
  QAction* menuItemZoomSavedPosition;
  QAction* MenuItemFindplanetbyname;
  QAction* MenuItemFindracebyname;
  QAction* MenuItemPlanetview;
  QAction* MenuItemShipdesign;
  QAction* menuItemMoveEditor;
  QAction* menuItemBattleSimulator;
  QAction* menuItemTextEditor;
  QAction* menuItemShowFilm;
  QAction* MenuItemShowraces;
  QAction* menuItemYourPlanets;
  QAction* MenuItemShownews;
  QAction* menuItemShowTurnOverview;
  QAction* menuItemShowGameOptions;
  QAction* menuItemShowchart;
  QAction* menuItemIntroduction;
  QAction* menuItemMap;
  QAction* menuItemButtons;
  QAction* menuItemMenus;
  QAction* menuItemTools;
  QAction* menuItemInformationFormulars;
  QAction* menuItemTips;
  QAction* menuItemAuthor;
  QAction* MenuItemAbout;

  // Stepping through the reports and the film; its actions are the step
  // buttons' and the "Turn" menu's.
  StepActions* Steps = nullptr;
  // Enables or disables the step commands (both pairs).
  void SetStepControls(bool backward, bool forward);
  // ReportStepHost: what stepping asks of the window.
  void SizeMap(int32_t width, int32_t height) override;
  void RepaintMap() override;
  bool PlanetSizeButtonDown() const override;
  ReaderHost* Reader() override;
  void ShowPlanetDisplay(int mode, const planetelement* planet, const std::string& name, double x,
                         double y) override;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void FormCreate();
  void BuildMenus();
  void BuildButtonBar();
  void BuildPlanetPanel();
  void WireMap();
  // Makes a menu item run Open, enabled, and shares it with Button (when given).
  void BindCommand(QAction* item, QToolButton* button, std::function<void()> open);
  void SetZoomControls(bool zoomIn, bool zoomOut);
  void PlaceMapAfterLoad();
  // The planet view: opened by the mode button and map clicks, following the marked planet.
  void ShowPlanetViewWindow();
  void PlanetClickedForView(int planetIndex);
  void MapClickedForView();
  void ShowFoundPlanet(int planetIndex);
  // HelpContext > 0: F1 in the box opens that help topic.
  void ShowMessage(QMessageBox::Icon icon, const QString& text, int HelpContext = 0);

  TurnData& t_;
  std::unique_ptr<SettingsStore> settingsStore_;
  std::unique_ptr<SecretProtection> secrets_;
  std::unique_ptr<TOMRegistry> ConfigRegistry_;
  std::array<QToolButton*, MapLayerCount> layerButtons_{};
  // The race the races and find-race windows choose, handed to the map.
  void UpdateRaceHighlight();
  std::unique_ptr<AnalysisMapHost> informationMapHost_;
  // Folder of the game whose ship types are in memory (empty: none loaded).
  std::string shipTypesGame_;
};

}  // namespace om
