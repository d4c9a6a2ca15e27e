/*
 * Builds and runs the program's main window: a button bar of one or two rows, a vertical splitter
 * with the scrollable map above and the planet panel below, and the menu bar. Each button shares
 * one QAction with its menu item, through setDefaultAction or BindCommand, so both share one
 * enabled state and one command. The constructor builds the widgets in a fixed order, because each
 * step reads members the earlier steps create. The other windows are handed in afterwards through
 * the Set...Windows methods, which store them, bind their commands and turn their controls on.
 * StartConfiguration loads a game into the shared TurnData t_ through LoadGame, with this window
 * as the reader host, then places the map and sets the zoom and step controls.
 */
#include "FormMain.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeySequence>
#include <QHBoxLayout>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "DisplayOptions.h"
#include "FormAboutBox.h"
#include "FormConfigurations.h"
#include "FormOptions.h"
#include "FormFindPlanet.h"
#include "FormPlanetView.h"
#include "FormBattle.h"
#include "FormBattleResult.h"
#include "FormChart.h"
#include "FormShipDesign.h"
#include "FormTurnInfo.h"
#include "AnalysisMapHost.h"
#include "FormFindRace.h"
#include "FormNews.h"
#include "FormShowRaces.h"
#include "FormYourPlanets.h"
#include "FormShowOptions.h"
#include "FormTextEdit.h"
#include "FormViewTextFile.h"
#include "QtPopupMenuOM.h"
#include "HelpSystem.h"
#include "FormGameInfo.h"
#include "FormMove.h"
#include "FormMoveScanArea.h"
#include "MapInput.h"
#include "MoveChecker.h"
#include "FormNoConfiguration.h"
#include "FormSaveConfiguration.h"
#include "SecretProtection.h"
#include "SettingsStore.h"
#include "InformationFiles.h"
#include "QtButtonFaces.h"
#include "QtMenuMnemonics.h"
#include "QtLayerActions.h"
#include "QtStepActions.h"
#include "MapGeometry.h"
#include "WidgetMap.h"
#include "WidgetPlanetDisplay.h"
#include "WindowPlacement.h"
#include "WidgetStringGridOM.h"
#include "WindowPlacement.h"

namespace om {

namespace {

// Side of each square tool button in pixels. The left edges in BuildButtonBar step by this value
// (8, 33, 58, 83), so the buttons of a group touch, and a gap of 6 starts the next group (83 + 25
// = 108, then 114).
constexpr int kButtonSize = 25;
// Buttons sit at top 6 and are 25 high, so one row needs 6 + 25 + 6 = 37.
constexpr int kOneRowHeight = 37;
// The second row starts at top 36 and ends at 61, which gives 66 with the bottom margin.
// FormResize tests the bar's height against exactly 37 and 66, so any other fixed height stops the
// switch between rows.
constexpr int kTwoRowHeight = 66;
constexpr int kOneRowWidth = 1048;  // from this width on the bar holds one row
// FormResize shifts every second-row button by this amount. SpeedButtonFindPlanet at 8 moves to
// 678, just right of the last layer button, which starts at 645 and ends at 670.
// SpeedButtonShowOptions at 345 moves to 1015 and ends at 1040, which still fits under
// kOneRowWidth.
constexpr int kRowShift = 670;      // the first row's last button ends here

// Makes a named label that shows its text literally, so a planet or race name is never read as
// rich-text markup.
QLabel* PlainLabel(const QString& text, QWidget* parent, const char* name) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  l->setTextFormat(Qt::PlainText);
  return l;
}

// Left edge of each layer button in the first row.
const int kLayerLeft[MapLayerCount] = {495, 195, 220, 245, 270, 295, 320, 345, 370, 520,
                                       545, 395, 420, 445, 470, 570, 595, 620, 645};

}  // namespace

TFormMain::TFormMain(TurnData& turn, QWidget* parent) : QMainWindow(parent), t_(turn) {
  setObjectName("FormMain");
  setWindowTitle("Orrimap");
  // The main window gets help context 10, the number also given to the Introduction item of the
  // Help menu.
  SetHelpContext(this, 10);
  // The design size is the least the layout needs; a first start without a
  // stored geometry takes a good share of the screen, centred.
  PlaceAtFirstStart(this, QSize(800, 607), 0.8);

  // Layers holds one checkable action per map layer. Steps holds the actions for stepping through
  // reports and for the film, together with the film timer. TimerFilm keeps that timer so
  // closeEvent can stop it.
  Layers = new LayerActions(this);
  Steps = new StepActions(t_, *this, this);
  TimerFilm = Steps->TimerFilm;

  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  PanelButtonBar = new QWidget(central);
  PanelButtonBar->setObjectName("PanelButtonBar");
  // The bar starts with two rows; FormResize switches it to one row once the bar is at least
  // kOneRowWidth wide.
  PanelButtonBar->setFixedHeight(kTwoRowHeight);
  // Through this filter, eventFilter runs FormResize whenever the bar itself gets a resize event,
  // not only when the main window does.
  PanelButtonBar->installEventFilter(this);
  // A switched-on toggle stands pressed in, in the selection colour.
  PanelButtonBar->setStyleSheet(
      "QToolButton { border: 1px solid palette(mid); border-radius: 3px; background: palette(button); }"
      "QToolButton:hover { border-color: palette(highlight); }"
      "QToolButton:checked { background: palette(highlight); border: 2px solid palette(highlight); }"
      "QToolButton:pressed { background: palette(midlight); border: 2px solid palette(dark); }");
  layout->addWidget(PanelButtonBar);

  SplitterDisplay = new QSplitter(Qt::Vertical, central);
  SplitterDisplay->setObjectName("SplitterDisplay");
  SplitterDisplay->setHandleWidth(8);
  // Stretch 1 gives the splitter all the height the fixed-height bar leaves.
  layout->addWidget(SplitterDisplay, 1);

  ScrollBox = new QScrollArea(SplitterDisplay);
  ScrollBox->setObjectName("ScrollBox");
  // The map widget keeps the size that the zoom gives it (see SizeMap and updateMapSize) instead
  // of being stretched to the view. A map larger than the view therefore gets scroll bars.
  ScrollBox->setWidgetResizable(false);
  ScrollBox->setAlignment(Qt::AlignCenter);  // a map smaller than the view stands centred
  ScrollBox->setFrameShape(QFrame::NoFrame);
  // The map area is black; its scroll bars keep the window's colours.
  QPalette black = ScrollBox->viewport()->palette();
  black.setColor(QPalette::Window, Qt::black);
  ScrollBox->viewport()->setPalette(black);
  ScrollBox->viewport()->setAutoFillBackground(true);
  Map = new WidgetMap;
  Map->setObjectName("PaintBoxMap");
  Map->setTurn(&t_);
  Map->placeInto(ScrollBox);
  ScrollBox->setPalette(palette());  // black view, scroll bars in the window's colours
  // PaintBoxMap and Map name the same widget.
  PaintBoxMap = Map;
  SplitterDisplay->addWidget(ScrollBox);

  PanelPlanetDisplay = new QWidget(SplitterDisplay);
  PanelPlanetDisplay->setObjectName("PanelPlanetDisplay");
  SplitterDisplay->addWidget(PanelPlanetDisplay);
  // Neither pane may collapse to nothing. When the window grows, the map takes all the extra
  // height and the planet panel keeps its size; they start at 380 and 160 pixels.
  SplitterDisplay->setCollapsible(0, false);
  SplitterDisplay->setCollapsible(1, false);
  SplitterDisplay->setStretchFactor(0, 1);
  SplitterDisplay->setStretchFactor(1, 0);
  SplitterDisplay->setSizes({380, 160});
  SplitterDisplay->handle(1)->setToolTip("click left mouse button and move up or down");
  // SplitterDisplayMoved keeps the lower pane at one pixel or more and reruns the bar layout.
  connect(SplitterDisplay, &QSplitter::splitterMoved, this, [this] { SplitterDisplayMoved(); });

  setCentralWidget(central);

  // The order matters. WireMap needs both the buttons made by BuildButtonBar and the actions made
  // by BuildMenus, and FormCreate fills the groups grid that BuildPlanetPanel creates.
  BuildButtonBar();
  BuildPlanetPanel();
  // Set once the panel's layout exists, so the splitter may squeeze the panel down to one pixel;
  // SplitterDisplayMoved keeps it from reaching zero.
  PanelPlanetDisplay->setMinimumSize(1, 1);
  BuildMenus();
  WireMap();
  FormCreate();
}

void TFormMain::WireMap() {
  Map->setLayers(Layers->layers());
  Map->setCircles(NumOfCircles, RangeInterval);
  // Toggling a layer action, from its button or from the Display menu, reaches the map through
  // this single connection.
  connect(Layers, &LayerActions::layerToggled, Map, &WidgetMap::layerToggled);
  connect(SpeedButtonZoomplus, &QToolButton::clicked, Map, &WidgetMap::zoomIn);
  connect(SpeedButtonZoomminus, &QToolButton::clicked, Map, &WidgetMap::zoomOut);
  // The zoom menu items click the buttons instead of calling the map. Both ways therefore run the
  // same clicked connection to zoomIn or zoomOut, and a disabled button also blocks its item.
  connect(MenuItemZoomin, &QAction::triggered, SpeedButtonZoomplus, &QToolButton::click);
  connect(MenuItemZoomout, &QAction::triggered, SpeedButtonZoomminus, &QToolButton::click);
  // Zoom at the mouse position: one state for the button and its menu twin.
  MenuItemZoominonmouseposition->setCheckable(true);
  // The action takes the button's icon and tooltip first, because setDefaultAction below makes the
  // button show the action's icon and tooltip.
  MenuItemZoominonmouseposition->setIcon(SpeedButtonZoom->icon());
  MenuItemZoominonmouseposition->setIconVisibleInMenu(false);
  MenuItemZoominonmouseposition->setToolTip(SpeedButtonZoom->toolTip());
  // From here on the button follows the action's checked and enabled state. A toggle from either
  // side reaches setZoomAtMouse once, through the action's toggled signal.
  SpeedButtonZoom->setDefaultAction(MenuItemZoominonmouseposition);
  connect(MenuItemZoominonmouseposition, &QAction::toggled, Map, &WidgetMap::setZoomAtMouse);
  connect(menuItemZoomSavedPosition, &QAction::triggered, this, [this] { menuItemZoomSavedPositionClick(); });
  // BuildMenus disables every Zoom menu item that is not in its own list; this item has its
  // command connected just above, so it is turned back on. Its handler still returns early while
  // no galaxy is loaded.
  menuItemZoomSavedPosition->setEnabled(true);
  // The first value of zoomChanged is not used; only whether the map can zoom further in or out
  // decides the controls.
  connect(Map, &WidgetMap::zoomChanged, this, [this](int, bool in, bool out) { SetZoomControls(in, out); });
  connect(Map, &WidgetMap::planetDisplayRequested, this,
          [this](int mode, int index, const std::string& name, double x, double y) {
            // The map reports a planet as an index into t_.Planets. An index outside the vector,
            // such as -1, shows the panel with no planet record, only the given name and position.
            const bool valid = index >= 0 && static_cast<size_t>(index) < t_.Planets.size();
            ShowPlanetDisplay(mode, valid ? &t_.Planets[static_cast<size_t>(index)] : nullptr, name, x, y);
          });
  connect(Map, &WidgetMap::readoutChanged, this, [this](const QString& x, const QString& y, const QString& dto) {
    LabelMouseX->setText(x);
    LabelMouseY->setText(y);
    LabelMouseDTO->setText(dto);
  });
  // A map click goes here and, once SetPlanetWindows has run, also to MapClickedForView; this
  // handler does something only while the scan-area window is visible.
  connect(Map, &WidgetMap::mapClicked, this, [this](const QString& x, const QString& y) { ScanAreaMapClick(x, y); });
  SetZoomControls(false, false);  // nothing to zoom before a game is loaded
}

// Fills one corner of the scan-area rectangle from a map click and does nothing while that window
// is absent or hidden. A corner counts as empty only when both of its edits are empty.
// ScanAreaCornerForClick chooses from those two facts and from RadioButton1, and any answer other
// than RightBottom writes the left-top pair.
void TFormMain::ScanAreaMapClick(const QString& X, const QString& Y) {
  TFormMoveScanArea* scan = FormMoveScanArea;
  if (!scan || !scan->isVisible()) return;
  const bool leftTopEmpty = scan->EditLeft->text().isEmpty() && scan->EditTop->text().isEmpty();
  const bool rightBottomEmpty = scan->EditRight->text().isEmpty() && scan->EditBottom->text().isEmpty();
  if (ScanAreaCornerForClick(leftTopEmpty, rightBottomEmpty, scan->RadioButton1->isChecked()) ==
      ScanAreaCorner::RightBottom) {
    scan->EditRight->setText(X);
    scan->EditBottom->setText(Y);
  } else {
    scan->EditLeft->setText(X);
    scan->EditTop->setText(Y);
  }
}

void TFormMain::menuItemZoomSavedPositionClick() {
  // GalaxyWidth keeps its start value -99999 from FormCreate until a game is loaded, which this
  // test catches. SavedZoom and the saved scroll come from SetZoom and SetSavedScroll.
  if (t_.GalaxyWidth <= 0) return;  // no galaxy loaded: nothing to zoom
  Map->zoomToSavedPosition(SavedZoom, SavedScrollX, SavedScrollY);
}

TFormMain::~TFormMain() = default;

void TFormMain::BuildButtonBar() {
  // Each button takes its picture from ButtonFaceFor by its object name, so the name, not the
  // short face text, chooses the icon. Toggle buttons stay pressed until they are clicked again.
  auto make = [this](const char* name, const char* face, const char* hint, int left, int top, bool toggle) {
    auto* b = new QToolButton(PanelButtonBar);
    b->setObjectName(name);
    b->setGeometry(left, top, kButtonSize, kButtonSize);
    (void)face;
    b->setIcon(ButtonFaceFor(QString::fromLatin1(name)));
    b->setIconSize(QSize(20, 20));
    b->setAutoRaise(false);
    // An empty hint leaves the button without a tooltip, as for the text editor button.
    if (*hint) b->setToolTip(QString::fromLatin1(hint));
    b->setCheckable(toggle);
    return b;
  };
  SpeedButtonMinus10 = make("SpeedButtonMinus10", "<<", "ten reports back", 8, 6, false);
  SpeedButtonminus = make("SpeedButtonminus", "<", "previous report", 33, 6, false);
  SpeedButtonplus = make("SpeedButtonplus", ">", "next report", 58, 6, false);
  SpeedButtonPlus10 = make("SpeedButtonPlus10", ">>", "ten reports further", 83, 6, false);
  SpeedButtonZoomminus = make("SpeedButtonZoomminus", "Z-", "zoom out", 114, 6, false);
  SpeedButtonZoomplus = make("SpeedButtonZoomplus", "Z+", "zoom in", 139, 6, false);
  SpeedButtonZoom = make("SpeedButtonZoom", "Zm", "zoom in on mouse position", 164, 6, true);

  // Each map layer gets a button in the first row at kLayerLeft[i], driven by that layer's action.
  // layerButtons_ keeps the buttons by layer number.
  for (int i = 0; i < MapLayerCount; ++i) {
    const auto layer = static_cast<MapLayer>(i);
    QAction* a = Layers->action(layer);
    a->setIcon(LayerFace(layer));
    // The icon is for the button only; the Display menu lists the same action as text.
    a->setIconVisibleInMenu(false);
    auto* b = new QToolButton(PanelButtonBar);
    b->setObjectName(LayerActions::buttonName(layer));
    b->setDefaultAction(a);
    b->setGeometry(kLayerLeft[i], 6, kButtonSize, kButtonSize);
    b->setIconSize(QSize(20, 20));
    layerButtons_[static_cast<size_t>(i)] = b;
  }

  // The second row starts at top 36. FormResize moves these buttons into the first row when the
  // bar is wide enough.
  SpeedButtonFindPlanet = make("SpeedButtonFindPlanet", "?P", "find planet by name", 8, 36, false);
  SpeedButtonFindRace = make("SpeedButtonFindRace", "?R", "find race by name", 33, 36, false);
  SpeedButtonPlanet = make("SpeedButtonPlanet", "PV", "planet view", 64, 36, true);
  SpeedButtonShips = make("SpeedButtonShips", "SD", "ship design", 89, 36, false);
  SpeedButtonMove = make("SpeedButtonMove", "ME", "Move Editor", 114, 36, false);
  SpeedButtonBattle = make("SpeedButtonBattle", "Sim", "Battle Simulator", 139, 36, false);
  SpeedButtonTextEditor = make("SpeedButtonTextEditor", "Txt", "", 164, 36, false);
  SpeedButtonFilm = make("SpeedButtonFilm", "Fi", "play all reports like a film", 189, 36, true);
  SpeedButtonRaces = make("SpeedButtonRaces", "Rc", "show races", 220, 36, false);
  SpeedButtonYourPlanets = make("SpeedButtonYourPlanets", "Pl", "show planets", 245, 36, false);
  SpeedButtonNews = make("SpeedButtonNews", "Nw", "show news", 270, 36, false);
  SpeedButtonShowChart = make("SpeedButtonShowChart", "Ch", "show chart", 295, 36, false);
  SpeedButtonTurnOverview = make("SpeedButtonTurnOverview", "TO", "show turn overview", 320, 36, false);
  SpeedButtonShowOptions = make("SpeedButtonShowOptions", "GO", "show game options", 345, 36, false);
  // FormResize moves exactly the buttons in this list between the rows, so a button added to the
  // second row must also be added here.
  SecondRowButtons = {SpeedButtonFindPlanet, SpeedButtonFindRace,   SpeedButtonPlanet,   SpeedButtonShips,
                      SpeedButtonMove,       SpeedButtonBattle,     SpeedButtonTextEditor, SpeedButtonFilm,
                      SpeedButtonRaces,      SpeedButtonYourPlanets, SpeedButtonNews,     SpeedButtonShowChart,
                      SpeedButtonTurnOverview, SpeedButtonShowOptions};

  // The windows these buttons open come with later pieces; until then they are off.
  for (QToolButton* b : SecondRowButtons) b->setEnabled(false);
  // The zoom buttons stay off until SetZoomControls finds that the map can zoom.
  for (QToolButton* b : {SpeedButtonZoomminus, SpeedButtonZoomplus, SpeedButtonZoom}) b->setEnabled(false);

  // The step commands and the film: one action each for the button and the menu item.
  const std::pair<QToolButton*, QAction*> steps[] = {{SpeedButtonMinus10, Steps->TenReportsBack},
                                                     {SpeedButtonminus, Steps->PreviousReport},
                                                     {SpeedButtonplus, Steps->NextReport},
                                                     {SpeedButtonPlus10, Steps->TenReportsFurther},
                                                     {SpeedButtonFilm, Steps->ShowFilm}};
  // The film button is checkable and hands its checked state to ShowFilm through the shared
  // action, just as the step buttons share enabled state with their menu items.
  for (const auto& [button, action] : steps) {
    // The action takes the button's icon before setDefaultAction, which would otherwise replace
    // the button's face with the action's empty icon.
    action->setIcon(button->icon());
    action->setIconVisibleInMenu(false);
    // The object name is read before setDefaultAction and written back after it, so the button
    // keeps the name it was made with.
    const QString name = button->objectName();
    button->setDefaultAction(action);
    button->setObjectName(name);
  }
  Steps->ShowFilm->setEnabled(false);  // nothing to replay before a game is loaded
}

void TFormMain::BuildPlanetPanel() {
  auto* outer = new QHBoxLayout(PanelPlanetDisplay);
  outer->setSizeConstraint(QLayout::SetNoConstraint);  // the splitter may squeeze the panel to one pixel
  outer->setContentsMargins(4, 4, 4, 4);
  outer->setSpacing(6);

  GroupBoxMousePos = new QGroupBox("Mouse pos.", PanelPlanetDisplay);
  GroupBoxMousePos->setObjectName("GroupBoxMousePos");
  auto* mouse = new QVBoxLayout(GroupBoxMousePos);
  mouse->setContentsMargins(6, 2, 6, 2);
  mouse->setSpacing(0);
  LabelMouseX = PlainLabel("X:", GroupBoxMousePos, "LabelMouseX");
  LabelMouseY = PlainLabel("Y:", GroupBoxMousePos, "LabelMouseY");
  LabelMouseDTO = PlainLabel("DTO:", GroupBoxMousePos, "LabelMouseDTO");
  for (QLabel* l : {LabelMouseX, LabelMouseY, LabelMouseDTO}) {
    l->setMinimumWidth(90);
    mouse->addWidget(l);
  }
  // The stretch keeps the three readouts at the top of the box when the panel is tall.
  mouse->addStretch(1);
  outer->addWidget(GroupBoxMousePos, 0);

  // The planet's figures, the groups caption and filter, and the groups grid.
  PanelDisplay = new WidgetPlanetDisplay(t_, PanelPlanetDisplay);
  PanelDisplay->setObjectName("PanelDisplay");
  outer->addWidget(PanelDisplay, 1);
  // These members are the panel's own labels and radio buttons, kept under the main window's names
  // so that code using them through this window reaches the same widgets.
  LabelName = PanelDisplay->LabelName;
  LabelSelection = PanelDisplay->LabelSelection;
  Labelxpos = PanelDisplay->Labelxpos;
  Labelypos = PanelDisplay->Labelypos;
  LabelOwner = PanelDisplay->LabelOwner;
  LabelProducing = PanelDisplay->LabelProducing;
  LabelSize = PanelDisplay->LabelSize;
  LabelPopulation = PanelDisplay->LabelPopulation;
  LabelIndustrie = PanelDisplay->LabelIndustrie;
  LabelResources = PanelDisplay->LabelResources;
  LabelProduction = PanelDisplay->LabelProduction;
  LabelmaxShip = PanelDisplay->LabelmaxShip;
  LabelMaxTech = PanelDisplay->LabelMaxTech;
  LabelCAP = PanelDisplay->LabelCAP;
  LabelMAT = PanelDisplay->LabelMAT;
  LabelCOL = PanelDisplay->LabelCOL;
  LabelGroupsAtPlanet = PanelDisplay->LabelGroupsAtPlanet;
  PanelLabelGroupsAtPlanet = PanelDisplay->PanelLabelGroupsAtPlanet;
  GroupBox1 = PanelDisplay->GroupBox1;
  RadioButtonAll = PanelDisplay->RadioButtonAll;
  RadioButtonMilitary = PanelDisplay->RadioButtonMilitary;
  RadioButtonTransport = PanelDisplay->RadioButtonTransport;

  StringGridGroups = new TStringGridOM(PanelDisplay);
  StringGridGroups->setObjectName("StringGridGroups");
  // Eleven columns match the headers that FormCreate writes. Row 0 is the header row, so the grid
  // never has fewer than two rows.
  StringGridGroups->SetColCount(11);
  StringGridGroups->SetRowCount(2);
  StringGridGroups->SetDefaultRowHeight(18);
  StringGridGroups->SetRowSelect(true);
  // The groups grid gets the context menu for groups.
  new TPopupMenuOM(t_, StringGridGroups, PopupKindGroup, 1, 20);
  // WidgetPlanetDisplay calls this with the groups at the planet it shows. Each group fills one
  // row, starting at row 1 below the header.
  PanelDisplay->SetGroupsGrid(StringGridGroups, [this](const GroupsAtPlanet& g) {
    // A selected row belonged to the planet shown before.
    StringGridGroups->clearSelection();
    StringGridGroups->setCurrentIndex(QModelIndex());
    // No groups: one empty row, as the table always shows one.
    StringGridGroups->SetRowCount(std::max<int>(2, static_cast<int>(g.Rows.size()) + 1));
    if (g.Rows.empty()) StringGridGroups->SetRowTexts(1, {});
    for (size_t i = 0; i < g.Rows.size(); ++i)
      StringGridGroups->SetRowTexts(static_cast<int>(i) + 1, std::vector<std::string>(g.Rows[i].begin(), g.Rows[i].end()));
    // The rows are sorted again only when groups were found.
    if (g.Found) StringGridGroups->Resort();
  });
}

void TFormMain::BuildMenus() {
  QMenuBar* bar = menuBar();
  // Each top menu gets its own help context number.
  auto menu = [&](const char* title, int help) {
    QMenu* m = bar->addMenu(QString::fromLatin1(title));
    SetHelpContext(m, help);
    return m;
  };
  // A help number below zero leaves the action without a help context, as for About.
  auto item = [](QMenu* m, const char* name, const char* caption, int help) {
    QAction* a = m->addAction(QString::fromLatin1(caption));
    a->setObjectName(name);
    if (help >= 0) SetHelpContext(a, help);
    return a;
  };

  MenuSystem = menu("&System", 400);
  MenuItemConfigure = item(MenuSystem, "MenuItemConfigure", "Create configuration...", 400);
  MenuItemLoadconfiguration = item(MenuSystem, "MenuItemLoadconfiguration", "Load configuration...", 400);
  MenuItemSaveconfiguration = item(MenuSystem, "MenuItemSaveconfiguration", "Save configuration...", 400);
  menuItemDeleteconfiguration = item(MenuSystem, "menuItemDeleteconfiguration", "Delete configuration...", 400);
  MenuSystem->addSeparator();
  menuItemOptions = item(MenuSystem, "menuItemOptions", "Change options...", 400);
  menuItemLoadTextFile = item(MenuSystem, "menuItemLoadTextFile", "Load text file...", 400);
  MenuSystem->addSeparator();
  MenuItemExit = item(MenuSystem, "MenuItemExit", "Exit", 400);

  MenuTurn = menu("&Turn", 210);
  // The Turn menu reuses the step actions of Steps instead of making its own, so each menu item
  // and its button share one enabled state. The member menuItem10reportsBefore holds the action
  // for ten reports further.
  menuItem10reportsback = Steps->TenReportsBack;
  menuItem10reportsBefore = Steps->TenReportsFurther;
  MenuItempreviousReport = Steps->PreviousReport;
  MenuItemNextreport = Steps->NextReport;
  MenuTurn->addAction(menuItem10reportsback);
  MenuTurn->addAction(menuItem10reportsBefore);
  MenuTurn->addSeparator();
  MenuTurn->addAction(MenuItempreviousReport);
  MenuTurn->addAction(MenuItemNextreport);

  MenuZoom = menu("&Zoom", 220);
  MenuItemZoomout = item(MenuZoom, "MenuItemZoomout", "Zoom out", 220);
  MenuItemZoomin = item(MenuZoom, "MenuItemZoomin", "Zoom in", 220);
  MenuItemZoominonmouseposition =
      item(MenuZoom, "MenuItemZoominonmouseposition", "Zoom in on mouse position", 220);
  menuItemZoomSavedPosition = item(MenuZoom, "menuItemZoomSavedPosition", "Zoom to saved position", 220);

  MenuDisplay = menu("&Display", 230);
  // The Display menu lists the layers in this order, which differs from the layer numbering that
  // places the buttons.
  const MapLayer displayOrder[] = {
      MapLayer::Circles,     MapLayer::Distance,    MapLayer::ShowIncoming,     MapLayer::ShowShips,
      MapLayer::ShowShips2,  MapLayer::ShowIntelligence, MapLayer::ShowBattles, MapLayer::ShowBombings,
      MapLayer::CAP,         MapLayer::MAT,         MapLayer::COL,              MapLayer::EMP,
      MapLayer::Names,       MapLayer::ShowInfo,    MapLayer::ShowInfo2,        MapLayer::PlanetSize,
      MapLayer::BattleSize,  MapLayer::GroupDistance, MapLayer::FleetDistance};
  for (MapLayer l : displayOrder) {
    QAction* a = Layers->action(l);
    // ShowInfo2, GroupDistance and FleetDistance are left without help context 230.
    const bool noHelp = l == MapLayer::ShowInfo2 || l == MapLayer::GroupDistance || l == MapLayer::FleetDistance;
    if (!noHelp) SetHelpContext(a, 230);
    MenuDisplay->addAction(a);
  }

  MenuSearch = menu("S&earch", 240);
  MenuItemFindplanetbyname = item(MenuSearch, "MenuItemFindplanetbyname", "Find planet by name", 240);
  MenuItemFindracebyname = item(MenuSearch, "MenuItemFindracebyname", "Find race by name", 240);

  MenuTools = menu("T&ools", 300);
  MenuItemPlanetview = item(MenuTools, "MenuItemPlanetview", "Planet view", 310);
  MenuItemShipdesign = item(MenuTools, "MenuItemShipdesign", "Ship design", 320);
  menuItemMoveEditor = item(MenuTools, "menuItemMoveEditor", "Move Editor", 360);
  menuItemBattleSimulator = item(MenuTools, "menuItemBattleSimulator", "Battle Simulator", 370);
  menuItemTextEditor = item(MenuTools, "menuItemTextEditor", "Text Editor", 390);
  // The film entry is Steps' own action, shared with SpeedButtonFilm.
  menuItemShowFilm = Steps->ShowFilm;
  MenuTools->addAction(menuItemShowFilm);

  MenuInformation = menu("&Information", 920);
  MenuItemShowraces = item(MenuInformation, "MenuItemShowraces", "Show races", 330);
  menuItemYourPlanets = item(MenuInformation, "menuItemYourPlanets", "Show planets", 340);
  MenuItemShownews = item(MenuInformation, "MenuItemShownews", "Show news", 340);
  menuItemShowTurnOverview = item(MenuInformation, "menuItemShowTurnOverview", "Show turn overview", 900);
  menuItemShowGameOptions = item(MenuInformation, "menuItemShowGameOptions", "Show game options", 600);
  menuItemShowchart = item(MenuInformation, "menuItemShowchart", "Show chart", 910);

  MenuHelp = menu("&Help", 400);
  menuItemIntroduction = item(MenuHelp, "menuItemIntroduction", "Introduction", 10);
  menuItemMap = item(MenuHelp, "menuItemMap", "The main display", 150);
  menuItemButtons = item(MenuHelp, "menuItemButtons", "Buttons", 200);
  menuItemMenus = item(MenuHelp, "menuItemMenus", "Menus", 400);
  menuItemTools = item(MenuHelp, "menuItemTools", "Tools", 300);
  menuItemInformationFormulars = item(MenuHelp, "menuItemInformationFormulars", "Information formulars", 920);
  menuItemTips = item(MenuHelp, "menuItemTips", "Tips", 930);
  menuItemAuthor = item(MenuHelp, "menuItemAuthor", "Contacting the author", 500);
  MenuHelp->addSeparator();
  MenuItemAbout = item(MenuHelp, "MenuItemAbout", "About", -1);

  // The standard keys of a desktop program, shown in the menus.
  MenuItemLoadconfiguration->setShortcut(QKeySequence::Open);
  MenuItemSaveconfiguration->setShortcut(QKeySequence::Save);
  MenuItemExit->setShortcut(QKeySequence::Quit);
  MenuItemZoomin->setShortcut(QKeySequence::ZoomIn);
  MenuItemZoomout->setShortcut(QKeySequence::ZoomOut);
  MenuItempreviousReport->setShortcut(QKeySequence::Back);
  MenuItemNextreport->setShortcut(QKeySequence::Forward);
  // Window managers take Alt+Shift+arrows for themselves: the menu shows the
  // keys that reach the program everywhere.
  menuItem10reportsback->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Left), QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_Left)});
  menuItem10reportsBefore->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Right), QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_Right)});
  // The windows of the Search, Tools and Information menus.
  const std::pair<QAction*, QKeySequence> windowKeys[] = {
      {MenuItemFindplanetbyname, QKeySequence(Qt::CTRL | Qt::Key_F)},
      {MenuItemFindracebyname, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F)},
      {MenuItemPlanetview, QKeySequence(Qt::CTRL | Qt::Key_P)},
      {MenuItemShipdesign, QKeySequence(Qt::CTRL | Qt::Key_D)},
      {menuItemMoveEditor, QKeySequence(Qt::CTRL | Qt::Key_M)},
      {menuItemBattleSimulator, QKeySequence(Qt::CTRL | Qt::Key_B)},
      {menuItemTextEditor, QKeySequence(Qt::CTRL | Qt::Key_T)},
      {menuItemShowFilm, QKeySequence(Qt::Key_F5)},
      {MenuItemShowraces, QKeySequence(Qt::CTRL | Qt::Key_1)},
      {menuItemYourPlanets, QKeySequence(Qt::CTRL | Qt::Key_2)},
      {MenuItemShownews, QKeySequence(Qt::CTRL | Qt::Key_3)},
      {menuItemShowTurnOverview, QKeySequence(Qt::CTRL | Qt::Key_4)},
      {menuItemShowGameOptions, QKeySequence(Qt::CTRL | Qt::Key_5)},
      {menuItemShowchart, QKeySequence(Qt::CTRL | Qt::Key_6)}};
  // Each of these window items gets its key here, even while the item is disabled; a disabled
  // action ignores its shortcut until BindCommand enables it.
  for (const auto& [item, key] : windowKeys) item->setShortcut(key);
  // Access keys are given once all captions of the menus are set.
  for (QMenu* m : {MenuSystem, MenuTurn, MenuZoom, MenuDisplay, MenuSearch, MenuTools, MenuInformation, MenuHelp})
    GiveMnemonics(m);
  menuItemIntroduction->setShortcut(QKeySequence::HelpContents);
  menuItemIntroduction->setShortcutContext(Qt::WidgetShortcut);  // F1 itself opens the focused window's topic

  // What this window does itself; every other item belongs to a window or
  // command of a later piece and stays off until that piece connects it.
  connect(MenuItemConfigure, &QAction::triggered, this, [this] { MenuItemConfigureClick(); });
  connect(MenuItemExit, &QAction::triggered, this, [this] { MenuItemExitClick(); });
  connect(MenuItemLoadconfiguration, &QAction::triggered, this, [this] { MenuItemLoadconfigurationClick(); });
  connect(MenuItemSaveconfiguration, &QAction::triggered, this, [this] { MenuItemSaveconfigurationClick(); });
  connect(menuItemDeleteconfiguration, &QAction::triggered, this, [this] { menuItemDeleteconfigurationClick(); });
  // Items in this list keep their enabled state. The Display menu is left out of the loop, so
  // every layer action stays usable. Load, Save and Delete configuration are disabled here, and
  // SetConfigurationWindows turns them back on when their windows exist.
  const QAction* own[] = {MenuItemConfigure,     MenuItemExit,       menuItem10reportsback, menuItem10reportsBefore,
                          MenuItempreviousReport, MenuItemNextreport, menuItemShowFilm};
  for (QMenu* m : {MenuSystem, MenuTurn, MenuZoom, MenuSearch, MenuTools, MenuInformation, MenuHelp})
    for (QAction* a : m->actions()) {
      // Separators are actions too and are skipped.
      if (a->isSeparator() || std::find(std::begin(own), std::end(own), a) != std::end(own)) continue;
      a->setEnabled(false);
    }
}

void TFormMain::FormCreate() {
  // Groups grid: widths, headers and numeric columns.
  const int widths[11] = {102, -1, 36, 112, 52, 46, 60, 40, 60, 37, 48};
  const char* headers[11] = {"Owner", "ID", "No.", "Ship type", "Attacks", "Defence",
                             "Min. speed", "Speed", "Max. cargo", "Cargo", "Quantity"};
  StringGridGroups->SetColWidth(1, 40);
  for (int c = 0; c < 11; ++c) {
    if (widths[c] > 0) StringGridGroups->SetColWidth(c, widths[c]);
    StringGridGroups->SetCell(c, 0, headers[c]);
  }
  // Columns 1, 2, 5, 6, 7, 8 and 10 are marked numeric: ID, No., Defence, Min. speed, Speed, Max.
  // cargo and Quantity.
  StringGridGroups->SetNumericColumns({1, 2, 5, 6, 7, 8, 10});

  // The configuration store, in the settings both programs share.
  const SettingsLocation where = SettingsLocation::Default();
  // The store and the secret protection are made before the registry, which is built on both of
  // them and on this window. FormShow then loads configurations through the registry.
  settingsStore_ = OpenSettingsStore(where);
  secrets_ = std::make_unique<SecretProtection>(where.keyFile);
  ConfigRegistry_ = std::make_unique<TOMRegistry>(*settingsStore_, *secrets_, *this);

  // Start values of the shown game.
  t_.GameOptions = DefaultGameOptions();
  t_.GameOptions.version.clear();
  // -99999 marks that no galaxy is loaded; menuItemZoomSavedPositionClick tests GalaxyWidth for a
  // value of zero or below.
  t_.GalaxyWidth = -99999;
  t_.GalaxyHeight = -99999;
  t_.GameType = GameTypeStandard;
  // -1 means not yet known. MenuItemConfigureClick counts the planets per player from turn 0 while
  // the value is still -1 after loading, and the zoom -1 means no zoom chosen yet.
  t_.PlanetsPerPlayer = -1;
  t_.Zoom = -1;
  FreeTurnData(t_, false);
  t_.PlanetInfos.clear();
  t_.FirstMapPoint.Clear();
  t_.SecondMapPoint.Clear();
  t_.ChartTurns.clear();
  t_.ChartRaces.clear();

  ProgramDir = QCoreApplication::applicationDirPath().toStdString();
  // ProgramDir always ends with a slash, so SetUpHelp can append the help file name: a directory
  // "bin" becomes "bin/".
  if (ProgramDir.empty() || ProgramDir.back() != '/') ProgramDir += '/';

  Steps->Stepper().StopFilm();
  // The film delay starts at 1000; the options dialog or a loaded configuration changes it later.
  Steps->Stepper().SetFilmDelay(1000);
  NumOfCircles = 2;
  RangeInterval = 10;
  includeMapPosition = true;
  ShowMousePos = true;
  ShowButtonBar = true;
  MoveEditorInitialDir.clear();
  TextEditorInitialDir.clear();
  // -1 means there is no saved zoom.
  SavedZoom = -1;
}

// ---- Start-up ------------------------------------------------------------------

void TFormMain::FormShow(const std::vector<std::string>& arguments) {
  const std::string name = ConfigurationNameFromArguments(arguments);
  ConfigurationLoadResult loaded = ConfigurationLoadResult::NotOpened;
  // A failure while loading the configuration named on the command line is shown as an error and
  // ends start-up without a game. Only the Loaded result starts a game; any other result leaves
  // the window empty.
  try {
    loaded = ConfigRegistry_->LoadConfiguration(name);
  } catch (const std::exception& e) {
    ShowMessage(QMessageBox::Critical, QString::fromLocal8Bit(e.what()));
    return;
  }
  if (loaded == ConfigurationLoadResult::Loaded) StartConfiguration();
}

void TFormMain::MenuItemExitClick() { close(); }

void TFormMain::closeEvent(QCloseEvent* e) {
  // The program ends with its main window, so the other windows close first
  // (each may still ask about unsaved work); one that stays open keeps the
  // program running and this window with it. Closing them also means no
  // window is left showing the turn data freed below.
  for (QWidget* w : QApplication::topLevelWidgets()) {
    // The window skips itself and every hidden window.
    if (w == this || !w->isVisible()) continue;
    if (!w->close()) {
      e->ignore();
      return;
    }
  }
  // shipTypesGame_ holds the turn directory of the loaded game, set in StartConfiguration. That
  // game's ship types are dropped before the turn data is freed; a failure only gives a warning
  // and does not stop the close.
  if (!shipTypesGame_.empty()) {
    const std::string error = DropShipTypesOfGame(t_, shipTypesGame_);
    if (!error.empty()) ShowMessage(QMessageBox::Warning, QString::fromLocal8Bit(error));
    shipTypesGame_.clear();
  }
  // The film is abandoned and its timer stopped before the turn data it steps through is freed.
  Steps->Stepper().AbandonFilm();
  TimerFilm->stop();
  FreeTurnData(t_, false);
  t_.ChartTurns.clear();
  t_.ChartRaces.clear();
  e->accept();
}

void TFormMain::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  FormResize();
}

bool TFormMain::eventFilter(QObject* watched, QEvent* e) {
  // The event is still passed to the base class, so the bar handles its own resize as usual.
  if (watched == PanelButtonBar && e->type() == QEvent::Resize) FormResize();
  return QMainWindow::eventFilter(watched, e);
}

// Switches the bar between one and two rows when its width crosses kOneRowWidth. The height test
// makes each switch happen once, since a second call finds the height already changed. At width
// 1100 with height 66, the height becomes 37 and SpeedButtonRaces moves from (220, 36) to (890,
// 6); at width 900 with height 37, it moves back.
void TFormMain::FormResize() {
  const int w = PanelButtonBar->width();
  const int h = PanelButtonBar->height();
  if (w < kOneRowWidth && h == kOneRowHeight) {
    PanelButtonBar->setFixedHeight(kTwoRowHeight);
    for (QToolButton* b : SecondRowButtons) b->move(b->x() - kRowShift, 36);
  } else if (w >= kOneRowWidth && h == kTwoRowHeight) {
    PanelButtonBar->setFixedHeight(kOneRowHeight);
    for (QToolButton* b : SecondRowButtons) b->move(b->x() + kRowShift, 6);
  }
  // A map narrower or lower than the view stays centred: the scroll box's alignment does it.
}

// A planet panel dragged to zero height gets one pixel back from the map, so the splitter can
// still drag it open. For example, the sizes 540 and 0 become 539 and 1.
void TFormMain::SplitterDisplayMoved() {
  QList<int> sizes = SplitterDisplay->sizes();
  if (sizes.size() == 2 && sizes[1] == 0) {
    sizes[0] -= 1;
    sizes[1] = 1;
    SplitterDisplay->setSizes(sizes);
  }
  FormResize();
}

namespace {

// Opens a tool window, or brings it to the front when it is open already.
void ShowInFront(QWidget* w) {
  w->show();
  w->raise();
  w->activateWindow();
}

// A tool window's button is off while the window is shown.
template <class Form>
void ButtonOffWhileShown(QObject* context, QToolButton* button, Form* form, void (Form::*shown)(),
                         void (Form::*closed)()) {
  // The connections use context as their receiver, so Qt drops them when that object is destroyed.
  QObject::connect(form, shown, context, [button] { button->setEnabled(false); });
  QObject::connect(form, closed, context, [button] { button->setEnabled(true); });
}

}  // namespace

// Refreshes each visible analysis window after the shown turn has changed. The window passed as
// Sender is not refreshed again, but the game options and the planet view are refreshed whatever
// Sender is. An empty PlanetName closes the planet view instead of showing a planet in it.
void TFormMain::RefreshOpenWindows(QObject* Sender, const std::string& PlanetName) {
  // The analysis windows join here as they come.
  (void)PlanetName;
  if (FormShowOptions && FormShowOptions->isVisible()) FormShowOptions->RefreshOptions(t_.GameOptions);
  if (FormShipDesign && FormShipDesign->isVisible() && Sender != FormShipDesign) FormShipDesign->FormShow();
  if (FormPlanetView && FormPlanetView->isVisible()) {
    if (PlanetName.empty()) FormPlanetView->close();
    else FormPlanetView->ShowPlanetInPlanetView(PlanetName);
  }
  if (FormBattle && FormBattle->isVisible() && Sender != FormBattle) FormBattle->FormShow();
  if (FormChart && FormChart->isVisible() && Sender != FormChart) FormChart->FormShow();
  if (FormTurnInfo && FormTurnInfo->isVisible() && Sender != FormTurnInfo) FormTurnInfo->FormShow();
  if (FormNews && FormNews->isVisible() && Sender != FormNews) FormNews->FormShow();
  if (FormShowRaces && FormShowRaces->isVisible() && Sender != FormShowRaces) FormShowRaces->FormShow();
  if (FormYourPlanets && FormYourPlanets->isVisible() && Sender != FormYourPlanets) FormYourPlanets->FormShow();
  if (FormFindRace && FormFindRace->isVisible() && Sender != FormFindRace) FormFindRace->RefreshRaces();
}

namespace {

// The main window's side of the information windows' map requests.
class MainAnalysisMapHost : public AnalysisMapHost {
 public:
  std::function<void(const std::string&)> select;
  std::function<void()> repaint;
  std::function<void(int)> incoming;
  void SelectPlanetByName(const std::string& NameOrId) override { select(NameOrId); }
  void RepaintMap() override { repaint(); }
  void ShowIncomingGroup(int Planet) override { incoming(Planet); }
};

}  // namespace

void TFormMain::SetInformationWindows(TFormNews* news, TFormShowRaces* races, TFormYourPlanets* planets,
                                      TFormFindRace* findRace) {
  FormNews = news;
  FormShowRaces = races;
  FormYourPlanets = planets;
  FormFindRace = findRace;
  // One host serves all four information windows. informationMapHost_ owns it, and the raw pointer
  // each window gets stays valid for as long as that member holds the host.
  auto host = std::make_unique<MainAnalysisMapHost>();
  host->select = [this](const std::string& name) { Map->selectPlanetByName(name); };
  host->repaint = [this] { UpdateRaceHighlight(); };
  // Showing a planet's incoming groups switches the Distance layer on and repaints the map. It
  // shows the planet in the panel only when the index is in range, and lets a visible ship
  // designer recalculate.
  host->incoming = [this](int planet) {
    Layers->setOn(MapLayer::Distance, true);
    Map->repaint();
    if (planet >= 0 && static_cast<size_t>(planet) < t_.Planets.size()) {
      const planetelement& p = t_.Planets[static_cast<size_t>(planet)];
      ShowPlanetDisplay(PlanetDisplayPlanet, &p, p.name, p.x, p.y);
    }
    if (FormShipDesign && FormShipDesign->isVisible()) FormShipDesign->Recalculate();
  };
  informationMapHost_ = std::move(host);
  // Each window opens from its button and its menu item and reaches the map through the host.
  auto offer = [this](auto* form, QAction* item, QToolButton* button, auto show) {
    if (!form) return;
    form->SetOpenerButton(button);
    form->setMapHost(informationMapHost_.get());
    BindCommand(item, button, [form, show] { (form->*show)(); });
  };
  offer(FormNews, MenuItemShownews, SpeedButtonNews, &TFormNews::ShowNews);
  offer(FormShowRaces, MenuItemShowraces, SpeedButtonRaces, &TFormShowRaces::ShowRaces);
  offer(FormYourPlanets, menuItemYourPlanets, SpeedButtonYourPlanets, &TFormYourPlanets::ShowPlanets);
  offer(FormFindRace, MenuItemFindracebyname, SpeedButtonFindRace, &TFormFindRace::ShowFindRace);
}

// Gathers the map's highlight from the race search window and the races window whenever they ask
// the host to repaint. A missing window leaves its part of MapHighlight at its default.
void TFormMain::UpdateRaceHighlight() {
  MapHighlight h;
  if (FormFindRace) {
    h.findRaceShown = FormFindRace->IsShownForMap();
    h.findRaceName = FormFindRace->RaceName();
    h.findRaceWithShips = FormFindRace->WithShips();
  }
  if (FormShowRaces) {
    h.racesShown = FormShowRaces->IsShownForMap();
    h.racesHasSelection = FormShowRaces->SelectedRace(h.racesSelectedName);
  }
  Map->setHighlight(h);
}

void TFormMain::SetAnalysisWindows(TFormBattle* battle, TFormBattleResult* result, TFormChart* chart,
                                   TFormTurnInfo* overview) {
  FormBattle = battle;
  FormBattleResult = result;
  FormChart = chart;
  FormTurnInfo = overview;
  if (FormBattle) {
    if (FormBattleResult) FormBattle->setResultWindow(FormBattleResult);
    // The simulator reads the coordinates in the planet panel's position labels at the moment it
    // asks, not a copy made now.
    FormBattle->setPlanetPositionCaptions(
        [this] { return std::make_pair(Labelxpos->text().toStdString(), Labelypos->text().toStdString()); });
    BindCommand(menuItemBattleSimulator, SpeedButtonBattle, [this] {
      ShowInFront(FormBattle);
      FormBattle->FormShow();
    });
    ButtonOffWhileShown(this, SpeedButtonBattle, FormBattle, &TFormBattle::shown, &TFormBattle::closed);
  }
  // Both windows must exist. When the move editor closes, the result window closes too, but only
  // while its title is CheckMoveCaption, that is, while it still shows the move check.
  if (FormBattleResult && FormMove) {
    connect(FormMove, &TFormMove::moveChecked, FormBattleResult, &TFormBattleResult::showCheckMoveResult);
    // The checker's findings go with the editor.
    connect(FormMove, &TFormMove::closed, FormBattleResult, [this] {
      if (FormBattleResult->isVisible() && FormBattleResult->windowTitle() == CheckMoveCaption) FormBattleResult->close();
    });
  }
  if (FormChart) {
    FormChart->SetOpenerButton(SpeedButtonShowChart);
    BindCommand(menuItemShowchart, SpeedButtonShowChart, [this] { FormChart->ShowChart(); });
  }
  if (FormTurnInfo) {
    FormTurnInfo->SetOpenerButton(SpeedButtonTurnOverview);
    BindCommand(menuItemShowTurnOverview, SpeedButtonTurnOverview, [this] { FormTurnInfo->ShowOverview(); });
  }
}

void TFormMain::SetPlanetWindows(TFormPlanetView* planetView, TFormFindPlanet* findPlanet) {
  FormPlanetView = planetView;
  FormFindPlanet = findPlanet;
  if (FormPlanetView) {
    FormPlanetView->SetMainWindow(this);
    FormPlanetView->SetOpenerButton(SpeedButtonPlanet);
    // A mode: the button stays down until a click on the map opens the view.
    SpeedButtonPlanet->setEnabled(true);
    MenuItemPlanetview->setEnabled(true);
    MenuItemPlanetview->setCheckable(true);
    connect(SpeedButtonPlanet, &QToolButton::clicked, this, [this] { SpeedButtonPlanetClick(); });
    // Checking the button also checks the menu item; the reverse way goes through
    // MenuItemPlanetviewClick.
    connect(SpeedButtonPlanet, &QToolButton::toggled, MenuItemPlanetview, &QAction::setChecked);
    connect(MenuItemPlanetview, &QAction::triggered, this, [this] { MenuItemPlanetviewClick(); });
    // Planet clicks and clicks on empty map both feed the planet-view mode, through
    // PlanetClickedForView and MapClickedForView.
    connect(Map, &WidgetMap::planetClicked, this, [this](int index) { PlanetClickedForView(index); });
    connect(Map, &WidgetMap::mapClicked, this, [this] { MapClickedForView(); });
  }
  if (FormFindPlanet) {
    FormFindPlanet->SetOpenerButton(SpeedButtonFindPlanet);
    BindCommand(MenuItemFindplanetbyname, SpeedButtonFindPlanet, [this] { ShowCentred(FormFindPlanet); });
    connect(FormFindPlanet, &TFormFindPlanet::PlanetFound, this, [this](int index) { ShowFoundPlanet(index); });
  }
}

// Opening the view ends the planet-view mode: the button pops up and, through its toggled
// connection, unchecks the menu item.
void TFormMain::ShowPlanetViewWindow() {
  ShowCentred(FormPlanetView);
  SpeedButtonPlanet->setChecked(false);
}

// Acts only when the button has just been pressed down. If the view is closed and a map mark
// exists, the view opens at once on that mark. Otherwise the button stays down, waiting for a map
// click, and zoom-at-mouse is switched off while it waits.
void TFormMain::SpeedButtonPlanetClick() {
  if (!FormPlanetView || !SpeedButtonPlanet->isChecked()) return;
  const selectionpoint& mark = t_.NewestMapPoint();
  if (!FormPlanetView->isVisible() && mark.IsSet()) {
    ShowPlanetViewWindow();
    // A mark made by the planet search carries the planet's id.
    const bool named = std::any_of(t_.Planets.begin(), t_.Planets.end(),
                                   [&](const planetelement& p) { return p.name == mark.name; });
    // If no planet has the mark's name, the name is read as an id and turned into a planet name
    // through PlanetNameForId.
    FormPlanetView->ShowPlanetInPlanetView(named ? mark.name : PlanetNameForId(t_, mark.name));
    return;
  }
  MenuItemZoominonmouseposition->setChecked(false);
}

void TFormMain::MenuItemPlanetviewClick() { SpeedButtonPlanet->setChecked(MenuItemPlanetview->isChecked()); }

// A click on a planet opens the view if the button is waiting, then shows that planet. While the
// view is open, a click shows the planet even when the button is up.
void TFormMain::PlanetClickedForView(int planetIndex) {
  if (!FormPlanetView || planetIndex < 0 || static_cast<size_t>(planetIndex) >= t_.Planets.size()) return;
  if (SpeedButtonPlanet->isChecked() && !FormPlanetView->isVisible()) ShowPlanetViewWindow();
  if (FormPlanetView->isVisible())
    FormPlanetView->ShowPlanetInPlanetView(t_.Planets[static_cast<size_t>(planetIndex)].name);
}

// A click on empty map opens the view only while the button waits, the view is closed and at least
// one map mark is set.
void TFormMain::MapClickedForView() {
  if (!FormPlanetView || !SpeedButtonPlanet->isChecked() || FormPlanetView->isVisible()) return;
  if (t_.FirstMapPoint.IsSet() || t_.SecondMapPoint.IsSet()) ShowPlanetViewWindow();
}

void TFormMain::ShowFoundPlanet(int planetIndex) {
  if (planetIndex < 0 || static_cast<size_t>(planetIndex) >= t_.Planets.size()) return;
  Layers->setOn(MapLayer::Circles, true);  // the distance circles around the found planet
  const planetelement& p = t_.Planets[static_cast<size_t>(planetIndex)];
  const std::string name = p.name;
  const double x = p.x, y = p.y;
  Map->scrollMapTo(x, y);
  ShowPlanetDisplay(PlanetDisplayPlanet, &p, name, x, y);
  // A visible ship designer recalculates for the planet just found, and a visible planet view
  // shows it.
  if (FormShipDesign && FormShipDesign->isVisible()) FormShipDesign->Recalculate();
  if (FormPlanetView && FormPlanetView->isVisible()) FormPlanetView->ShowPlanetInPlanetView(name);
}

void TFormMain::SetToolWindows(TFormShipDesign* shipDesign, TFormTextEditor* textEditor, TFormViewTextFile* viewer) {
  FormShipDesign = shipDesign;
  FormTextEditor = textEditor;
  FormViewTextFile = viewer;
  if (FormShipDesign) {
    BindCommand(MenuItemShipdesign, SpeedButtonShips, [this] { ShowInFront(FormShipDesign); });
    ButtonOffWhileShown(this, SpeedButtonShips, FormShipDesign, &TFormShipDesign::Opened, &TFormShipDesign::Closed);
    // The designer counts the ships the marked planet can build.
    connect(Map, &WidgetMap::marksChanged, this, [this] {
      if (FormShipDesign->isVisible()) FormShipDesign->Recalculate();
    });
  }
  if (FormTextEditor) {
    BindCommand(menuItemTextEditor, SpeedButtonTextEditor, [this] {
      FormTextEditor->setTextEditorInitialDir(TextEditorInitialDir);
      ShowInFront(FormTextEditor);
    });
    ButtonOffWhileShown(this, SpeedButtonTextEditor, FormTextEditor, &TFormTextEditor::shown,
                        &TFormTextEditor::closed);
    // The editor's directory is kept in the file system's encoding, through QFile::encodeName,
    // just as MenuItemConfigureClick keeps report paths.
    connect(FormTextEditor, &TFormTextEditor::textEditorInitialDirChanged, this,
            [this](const QString& dir) { TextEditorInitialDir = QFile::encodeName(dir).toStdString(); });
  }
  if (FormViewTextFile) {
    BindCommand(menuItemLoadTextFile, nullptr, [this] {
      // The dialog starts in the text editor's last directory, or in the turn directory when none
      // is stored.
      const QString dir = QString::fromLocal8Bit(TextEditorInitialDir.empty() ? t_.TurnDirectory : TextEditorInitialDir);
      const QString file = QFileDialog::getOpenFileName(this, "Select text file", dir, "All files (*)");
      if (!file.isEmpty()) FormViewTextFile->ShowTextFile(QFile::encodeName(file).toStdString());
    });
  }
}

// ---- Window commands --------------------------------------------------------------

void TFormMain::BindCommand(QAction* item, QToolButton* button, std::function<void()> open) {
  // Every earlier connection of the item's triggered signal is removed first, so an item bound
  // twice runs only its newest command. This also drops the connections the item made for its
  // former default-action button.
  disconnect(item, &QAction::triggered, nullptr, nullptr);
  // An exception from the command is shown as an error box and does not leave the slot.
  connect(item, &QAction::triggered, this, [this, open = std::move(open)] {
    try {
      open();
    } catch (const std::exception& e) {
      ShowMessage(QMessageBox::Critical, QString::fromLocal8Bit(e.what()));
    }
  });
  item->setEnabled(true);
  // With a button, the item takes the button's tooltip and face and becomes its default action.
  // Button and item then share one trigger and one enabled state, so ButtonOffWhileShown also
  // greys the menu item. The button's object name is restored afterwards.
  if (button) {
    const QString name = button->objectName();
    const QIcon face = button->icon();
    if (!button->toolTip().isEmpty()) item->setToolTip(button->toolTip());
    item->setIcon(face);
    item->setIconVisibleInMenu(false);
    button->setDefaultAction(item);
    button->setObjectName(name);
  }
}

void TFormMain::SetWindows(TFormMove* move, TFormOptions* options, TFormShowOptions* showOptions, TAboutBox* about) {
  FormMove = move;
  FormOptions = options;
  FormShowOptions = showOptions;
  AboutBox = about;
  if (FormMove) {
    BindCommand(menuItemMoveEditor, SpeedButtonMove, [this] { ShowInFront(FormMove); });
    ButtonOffWhileShown(this, SpeedButtonMove, FormMove, &TFormMove::shown, &TFormMove::closed);
  }
  if (FormOptions) {
    // The options dialog gets a copy of the current display settings; nothing changes here until
    // it emits OptionsAccepted.
    BindCommand(menuItemOptions, nullptr, [this] {
      DisplayOptions o;
      o.NumOfCircles = NumOfCircles;
      o.RangeInterval = RangeInterval;
      o.FilmDelay = Steps->Stepper().FilmDelay();
      o.includeMapPosition = includeMapPosition;
      o.ShowMousePos = ShowMousePos;
      o.ShowButtonBar = ShowButtonBar;
      FormOptions->ShowOptions(o);
    });
    // Accepted options are stored, applied to the readout box, the button bar and the map's
    // circles, and then the map is redrawn.
    connect(FormOptions, &TFormOptions::OptionsAccepted, this, [this](const DisplayOptions& o) {
      NumOfCircles = o.NumOfCircles;
      RangeInterval = o.RangeInterval;
      Steps->Stepper().SetFilmDelay(o.FilmDelay);
      includeMapPosition = o.includeMapPosition;
      ShowMousePos = o.ShowMousePos;
      ShowButtonBar = o.ShowButtonBar;
      GroupBoxMousePos->setVisible(ShowMousePos);
      PanelButtonBar->setVisible(ShowButtonBar);
      Map->setCircles(NumOfCircles, RangeInterval);
      Map->update();
    });
  }
  if (FormShowOptions) {
    BindCommand(menuItemShowGameOptions, SpeedButtonShowOptions,
                [this] { FormShowOptions->ShowOptionsDialog(t_.GameOptions, false); });
    // The game options window also gets the menu item and the move editor, which may be null.
    FormShowOptions->SetLinkedControls(menuItemShowGameOptions, FormMove);
    // Options edited for the move come back as option orders.
    if (FormMove)
      connect(FormShowOptions, &TFormShowOptions::OptionChangesAccepted, FormMove,
              [this](const optiontype& options) { FormMove->AddOptionChanges(options); });
  }
  if (AboutBox) BindCommand(MenuItemAbout, nullptr, [this] { ShowInFront(AboutBox); });
}

void TFormMain::SetUpHelp() {
  // ProgramDir ends with a slash, which FormCreate ensures.
  SetHelpFile(QString::fromStdString(ProgramDir) + "Orrimap.hlp");
  SetHelpParent(this);
  const std::pair<QAction*, const char*> topics[] = {
      {menuItemIntroduction, "introduction"}, {menuItemMap, "maindisplay"},  {menuItemButtons, "buttons"},
      {menuItemMenus, "menus"},               {menuItemTools, "tools"},      {menuItemInformationFormulars, "information"},
      {menuItemTips, "tips"},                 {menuItemAuthor, "author"}};
  for (const auto& [item, topic] : topics) {
    const std::string name = topic;
    // Each help item opens its topic by name; BindCommand also enables these items, which
    // BuildMenus had disabled.
    BindCommand(item, nullptr, [name] { ShowHelpTopic(name); });
  }
  InstallHelpKey();
}

// ---- Configurations ------------------------------------------------------------

void TFormMain::SetConfigurationWindows(TFormConfigurations* configurations, TFormSaveConfiguration* save,
                                        TFormNoConfiguration* noConfiguration) {
  FormConfigurations = configurations;
  FormSaveConfiguration = save;
  FormNoConfiguration = noConfiguration;
  // Each of these items is enabled only when the window it opens was given.
  MenuItemLoadconfiguration->setEnabled(FormConfigurations != nullptr);
  menuItemDeleteconfiguration->setEnabled(FormConfigurations != nullptr);
  MenuItemSaveconfiguration->setEnabled(FormSaveConfiguration != nullptr);
}

void TFormMain::MenuItemLoadconfigurationClick() {
  if (FormConfigurations) FormConfigurations->ShowConfigurations(TFormConfigurations::ModeLoad);
}

void TFormMain::MenuItemSaveconfigurationClick() {
  if (FormSaveConfiguration) FormSaveConfiguration->ShowDialog();
}

void TFormMain::menuItemDeleteconfigurationClick() {
  if (FormConfigurations) FormConfigurations->ShowConfigurations(TFormConfigurations::ModeDelete);
}

// Gathers everything a saved configuration holds: values from the turn data, the move editor when
// it exists, the display settings and the live scroll bar positions. While the move editor exists,
// its directory takes the place of MoveEditorInitialDir.
Configuration TFormMain::CurrentConfiguration() {
  Configuration c;
  c.GameType = t_.GameType;
  c.TurnDirectory = t_.TurnDirectory;
  c.ReportName = t_.ReportName;
  c.ReportExt = t_.ReportExt;
  c.MoveEditorInitialDir = FormMove ? FormMove->moveEditorInitialDir() : MoveEditorInitialDir;
  c.TextEditorInitialDir = TextEditorInitialDir;
  c.PlanetsPerPlayer = t_.PlanetsPerPlayer;
  c.includeMapPosition = includeMapPosition;
  c.Zoom = t_.Zoom;
  c.ScrollPosX = ScrollBox->horizontalScrollBar()->value();
  c.ScrollPosY = ScrollBox->verticalScrollBar()->value();
  if (FormMove) {
    c.MoveEditorGameName = FormMove->gameName();
    c.MoveEditorRaceName = FormMove->raceName();
    c.MoveEditorPassword = FormMove->password();
  }
  c.NumOfCircles = NumOfCircles;
  c.RangeInterval = RangeInterval;
  c.FilmDelay = Steps->Stepper().FilmDelay();
  c.ShowMousePos = ShowMousePos;
  c.ShowButtonBar = ShowButtonBar;
  CaptureMainWindowState(c, *this, Layers->all());
  return c;
}

void TFormMain::ApplyConfiguration(const Configuration& c) {
  // The film is abandoned first, because its reports belong to the game shown so far.
  Steps->Stepper().AbandonFilm();
  t_.GameType = c.GameType;
  t_.TurnDirectory = c.TurnDirectory;
  t_.ReportName = c.ReportName;
  t_.ReportExt = c.ReportExt;
  MoveEditorInitialDir = c.MoveEditorInitialDir;
  TextEditorInitialDir = c.TextEditorInitialDir;
  t_.PlanetsPerPlayer = c.PlanetsPerPlayer;
  includeMapPosition = c.includeMapPosition;
  if (FormMove) {
    FormMove->setMoveEditorInitialDir(c.MoveEditorInitialDir);
    FormMove->setGameName(c.MoveEditorGameName);
    FormMove->setRaceName(c.MoveEditorRaceName);
    FormMove->setPassword(c.MoveEditorPassword);
  }
  NumOfCircles = c.NumOfCircles;
  RangeInterval = c.RangeInterval;
  Steps->Stepper().SetFilmDelay(c.FilmDelay);
  ShowMousePos = c.ShowMousePos;
  ShowButtonBar = c.ShowButtonBar;
  Map->setCircles(NumOfCircles, RangeInterval);
  // The window state and the layer states are applied through the helper, and the map then takes
  // the whole layer set again from Layers.
  ApplyConfigurationToMainWindow(c, *this, Layers->all(), *this);
  Map->setLayers(Layers->layers());
}

void TFormMain::ShowError(const std::string& text) {
  ShowMessage(QMessageBox::Critical, QString::fromStdString(text));
}
void TFormMain::ShowWarning(const std::string& text) {
  ShowMessage(QMessageBox::Warning, QString::fromStdString(text));
}
void TFormMain::ShowInformation(const std::string& text) {
  ShowMessage(QMessageBox::Information, QString::fromStdString(text));
}

void TFormMain::ShowNoConfiguration() {
  if (FormNoConfiguration) FormNoConfiguration->ShowWindow();
}

void TFormMain::SetZoom(int32_t zoom) {
  // The zoom is also kept as SavedZoom for "Zoom to saved position"; the overload below applies it
  // to t_ and updates the zoom controls.
  SavedZoom = zoom;
  SetZoom(t_, zoom);
}

void TFormMain::SetSavedScroll(int32_t x, int32_t y) {
  SavedScrollX = x;
  SavedScrollY = y;
}

void TFormMain::SetShowMousePos(bool show) { GroupBoxMousePos->setVisible(show); }
void TFormMain::SetShowButtonBar(bool show) { PanelButtonBar->setVisible(show); }

void TFormMain::RunLayerAction(MapLayer layer) {
  // The layer states were set without their signals: bring the map up to date first.
  Map->setLayers(Layers->layers());
  Map->layerToggled(layer, Layers->isOn(layer));
}

// The main window as Sender matches none of the analysis windows, so every visible one is
// refreshed.
void TFormMain::RefreshOpenWindows(const std::string& planetName) { RefreshOpenWindows(this, planetName); }
void TFormMain::CreateConfiguration() { MenuItemConfigureClick(); }
void TFormMain::LoadConfiguration() { MenuItemLoadconfigurationClick(); }

// ---- Loading a game --------------------------------------------------------------

void TFormMain::SetReportLabel(const std::string& caption) {
  LabelName->setText(QString::fromLatin1(caption));
  // repaint draws the label immediately instead of waiting for the event loop.
  LabelName->repaint();
}

bool TFormMain::BattleSizeButtonDown() const { return Layers->isOn(MapLayer::BattleSize); }

// The two buttons are hidden, not disabled; their menu items are left as they are.
void TFormMain::SetTurnOverviewAndChartVisible(bool visible) {
  SpeedButtonTurnOverview->setVisible(visible);
  SpeedButtonShowChart->setVisible(visible);
}

void TFormMain::SetGameOptionsVisible(bool visible) {
  SpeedButtonShowOptions->setVisible(visible);
  menuItemShowGameOptions->setVisible(visible);
}

// Mode 0, no planet, an empty name and NoPosition for both coordinates clear the panel.
void TFormMain::BlankPlanetDisplay() { PanelDisplay->ShowPlanetDisplay(0, nullptr, std::string(), NoPosition, NoPosition); }

void TFormMain::ShowPlanetDisplay(int mode, const planetelement* planet, const std::string& name, double x, double y) {
  PanelDisplay->ShowPlanetDisplay(mode, planet, name, x, y);
}

void TFormMain::SetBusy(bool Busy) {
  // Qt keeps override cursors on a stack: each SetBusy(true) pushes a wait cursor and each
  // SetBusy(false) pops one, so the calls must come in pairs.
  if (Busy) QApplication::setOverrideCursor(Qt::WaitCursor);
  else QApplication::restoreOverrideCursor();
}

// Draws the map immediately: updateMapSize takes the size from the current turn data, and repaint
// paints without waiting for the event loop.
void TFormMain::ShowProgress(const TurnData& t) {
  (void)t;  // the map shows this very turn data
  LabelName->repaint();
  Map->updateMapSize();
  Map->repaint();
}

// maximumViewportSize is the size of the view with no scroll bars shown.
int32_t TFormMain::MapViewWidth() const { return ScrollBox->maximumViewportSize().width(); }

void TFormMain::SetZoom(TurnData& t, int32_t z) {
  // om::SetZoom sets the zoom in t and reports whether zooming further in or out is possible; the
  // controls follow that answer.
  const ZoomControls c = om::SetZoom(t, z);
  SetZoomControls(c.zoomIn, c.zoomOut);
}

void TFormMain::SetZoomControls(bool zoomIn, bool zoomOut) {
  SpeedButtonZoomplus->setEnabled(zoomIn);
  MenuItemZoomin->setEnabled(zoomIn);
  MenuItemZoominonmouseposition->setEnabled(zoomIn);
  SpeedButtonZoomminus->setEnabled(zoomOut);
  MenuItemZoomout->setEnabled(zoomOut);
}

void TFormMain::SetPlanetBattleSize() { Map->setPlanetBattleSize(); }
void TFormMain::CorrectBecauseOfPlanetSizeButton() { Map->correctBecauseOfPlanetSizeButton(); }

// backward covers both items that step back and forward covers both items that step ahead. The
// step buttons follow, since these actions are their default actions.
void TFormMain::SetStepControls(bool backward, bool forward) {
  menuItem10reportsback->setEnabled(backward);
  MenuItempreviousReport->setEnabled(backward);
  MenuItemNextreport->setEnabled(forward);
  menuItem10reportsBefore->setEnabled(forward);
}

// A negative width or height is clamped to 0.
void TFormMain::SizeMap(int32_t width, int32_t height) { Map->resize(std::max(0, width), std::max(0, height)); }
void TFormMain::RepaintMap() { Map->refresh(); }
bool TFormMain::PlanetSizeButtonDown() const { return Layers->isOn(MapLayer::PlanetSize); }
ReaderHost* TFormMain::Reader() { return this; }

bool TFormMain::AskGameInfo(const std::string& Text, int32_t& GameType, bool& Version31) {
  // Without the game type dialog the answer is false, and GameType and Version31 stay unchanged.
  return FormGameInfo && FormGameInfo->Ask(Text, GameType, Version31);
}

// Windows line ends become "\n" first. When MessageHook is set, the message goes to it and no box
// is shown. Otherwise a modal plain-text box titled Orrimap appears, with a help context only for
// a positive number.
void TFormMain::ShowMessage(QMessageBox::Icon icon, const QString& text, int HelpContext) {
  QString shown = text;
  shown.replace("\r\n", "\n");
  if (MessageHook) {
    MessageHook(icon, shown);
    return;
  }
  QMessageBox box(icon, "Orrimap", shown, QMessageBox::Ok, this);
  box.setTextFormat(Qt::PlainText);
  if (HelpContext > 0) SetHelpContext(&box, HelpContext);
  box.exec();
}

// Loads the game described by t_, shows any error and returns false, or places the map and turns
// the controls on and returns true. The ship types of the game shown before are dropped first; a
// failure there only warns.
bool TFormMain::StartConfiguration() {
  Steps->Stepper().AbandonFilm();  // the film belongs to the game shown so far
  if (!shipTypesGame_.empty()) {
    const std::string error = DropShipTypesOfGame(t_, shipTypesGame_);
    shipTypesGame_.clear();
    if (!error.empty()) ShowMessage(QMessageBox::Warning, QString::fromLocal8Bit(error));
  }
  GameLoadResult r;
  {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The destructor restores the wait cursor when the block ends, whether LoadGame returns or
    // throws.
    struct Restore {
      ~Restore() { QApplication::restoreOverrideCursor(); }
    } restore;
    try {
      r = LoadGame(t_, *this);
    } catch (const std::exception& e) {
      // After an exception, the partly loaded turn data is freed and the exception text becomes
      // the error message.
      FreeTurnData(t_, false);
      r = {false, e.what()};
    }
  }
  // A failed load leaves no zooming, no stepping and no film.
  if (!r.ok) {
    SetZoomControls(false, false);
    Steps->ShowFilm->setEnabled(false);
    Map->update();
    SetStepControls(false, false);
    ShowMessage(QMessageBox::Critical, QString::fromLocal8Bit(r.message));
    return false;
  }
  // Remembers which game's ship types to drop on the next load or on close.
  shipTypesGame_ = t_.TurnDirectory;
  if (FormShipDesign && FormShipDesign->isVisible()) FormShipDesign->Init();
  PlaceMapAfterLoad();
  // The map is placed first; then the step buttons, the film and the zoom controls follow the
  // newly loaded game.
  Steps->Stepper().UpdateStepButtons();
  Steps->ShowFilm->setEnabled(true);
  SetZoomControls(Map->canZoomIn(), Map->canZoomOut());
  Map->update();
  if (!r.notice.empty()) ShowMessage(QMessageBox::Information, QString::fromLocal8Bit(r.notice));
  return true;
}

void TFormMain::PlaceMapAfterLoad() {
  Map->updateMapSize();
  const int w = Map->width();
  const int h = Map->height();
  // The scroll box shows or hides its bars through a queued call; let it run
  // so the view is measured with its bars.
  QCoreApplication::sendPostedEvents(ScrollBox, QEvent::MetaCall);
  const QSize view = ScrollBox->viewport()->size();
  // A SavedScrollX above -1 means a configuration supplied a scroll position.
  // MenuItemConfigureClick sets it to -1, so a new configuration uses the placement PlaceMapAxis
  // chooses.
  const bool useSaved = SavedScrollX > -1;
  const MapAxisPlacement px = PlaceMapAxis(view.width(), w, useSaved, SavedScrollX);
  const MapAxisPlacement py = PlaceMapAxis(view.height(), h, useSaved, SavedScrollY);
  if (px.scrolls) {
    // Qt emits valueChanged only when the value changes; setting 0 first makes the second call a
    // change, even when the target equals the old value.
    ScrollBox->horizontalScrollBar()->setValue(0);
    ScrollBox->horizontalScrollBar()->setValue(px.scroll);
  }
  if (py.scrolls) {
    ScrollBox->verticalScrollBar()->setValue(0);
    ScrollBox->verticalScrollBar()->setValue(py.scroll);
  }
}

// Creates a configuration from a chosen turn-0 report. The file name is split into directory,
// report name and extension, and the game is loaded. If the planets per player are still unknown,
// they are counted from turn 0 and the game is loaded a second time. ChooseFileHook, when set,
// takes the place of the file dialog.
void TFormMain::MenuItemConfigureClick() {
  QString file;
  if (ChooseFileHook) {
    file = ChooseFileHook("Select turn report 0");
  } else {
    file = QFileDialog::getOpenFileName(this, "Select turn report 0", QString(), "All files (*)");
  }
  if (file.isEmpty()) return;

  // These three values are reset so the new configuration starts with no planets-per-player count,
  // no saved scroll and no zoom.
  t_.PlanetsPerPlayer = -1;
  SavedScrollX = -1;
  t_.Zoom = -1;
  ReportLocation loc;
  if (!SplitReportFileName(QFile::encodeName(file).toStdString(), loc)) {
    ShowMessage(QMessageBox::Critical, QString::fromLatin1(IllegalReportNameMessage()));
    return;
  }
  t_.ReportName = loc.ReportName;
  t_.ReportExt = loc.ReportExt;
  t_.TurnDirectory = loc.TurnDirectory;
  bool ok = StartConfiguration();
  // The count fills PlanetsPerPlayer only if the value is still -1. If counting throws, the error
  // is shown and the second load runs with -1.
  if (ok && t_.PlanetsPerPlayer == -1) {
    try {
      const int32_t own = CountOwnPlanetsAtTurn0(t_, this);
      if (t_.PlanetsPerPlayer == -1) t_.PlanetsPerPlayer = own;
    } catch (const std::exception& e) {
      ShowMessage(QMessageBox::Critical, QString::fromLocal8Bit(e.what()));
    }
    ok = StartConfiguration();
  }
  // Help context 930 is the number the Tips item of the Help menu uses.
  if (ok) ShowMessage(QMessageBox::Information, QString::fromLatin1(ConfigurationCreatedMessage()), 930);
}

}  // namespace om
