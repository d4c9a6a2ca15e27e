/*
 * Tests of the main window: its menus, tool buttons and layout before any game is loaded, the
 * create-configuration flow, zoom, and the dialogs it opens. Each fixture test routes message
 * boxes through MessageHook into a list instead of showing them. File choices go through
 * ChooseFileHook, which returns a path, so a configuration starts from either hand-written reports
 * or a game from the game generator. Dialogs are built by the tests and handed to the window with
 * SetWindows or SetAnalysisWindows, and their commands are only checked after that. Screenshots
 * are saved only when the ORRIMAP_SCREENSHOTS variable names a folder.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <fstream>
#include <iostream>

#include "DisplayOptions.h"
#include "FormAboutBox.h"
#include "FormBattleResult.h"
#include "FormGameInfo.h"
#include "FormMove.h"
#include "FormOptions.h"
#include "FormShowOptions.h"
#include "QtStepActions.h"
#include "ReportStepping.h"
#include "GameGenerator.h"
#include "FormMain.h"
#include "WidgetMap.h"
#include "QtLayerActions.h"
#include "TestPaths.h"
#include "WidgetStringGridOM.h"

using namespace om;

namespace {

// One recorded message box: the icon tells an error from an information box, and the text is
// matched exactly or by its start or end.
struct Message {
  QMessageBox::Icon icon;
  QString text;
};

// A main window whose message boxes are recorded instead of shown.
struct MainWindowFixture : ::testing::Test {
  // turn must be declared before form, because members are built in declaration order and form is
  // built with a reference to turn.
  TurnData turn;
  TFormMain form{turn};
  std::vector<Message> messages;
  void SetUp() override {
    // Boxes are appended in the order shown, so messages.back() is always the most recent one.
    form.MessageHook = [this](QMessageBox::Icon icon, const QString& text) { messages.push_back({icon, text}); };
  }
  // The height stays at 607 and only the width varies, because the width decides the button-bar
  // layout. Processing events after exposure lets that layout settle before geometry is read.
  void Show(int width) {
    form.resize(width, 607);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QCoreApplication::processEvents();
  }
};

// Binary mode writes "\r\n" byte for byte, with no newline translation on any platform.
void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream f(path, std::ios::binary);
  f << text;
}

}  // namespace

// The bar switches at 1048 pixels: at 1048 it has one row and is 37 high, at 1047 it has two rows
// and is 66 high. The steps cross that width in both directions and go back to 1100, so the layout
// depends only on the current width and not on the way it got there.
TEST_F(MainWindowFixture, ButtonBarRelayoutAt1048Pixels) {
  Show(1000);
  EXPECT_EQ(form.PanelButtonBar->height(), 66);
  EXPECT_EQ(form.SpeedButtonFindPlanet->pos(), QPoint(8, 36));
  EXPECT_EQ(form.SpeedButtonShowOptions->pos(), QPoint(345, 36));

  struct Step {
    int width;
    int barHeight;
    QPoint findPlanet;
    QPoint showOptions;
  } steps[] = {
      {1100, 37, {678, 6}, {1015, 6}},  // one row
      {1200, 37, {678, 6}, {1015, 6}},  // wider still: unchanged
      {1048, 37, {678, 6}, {1015, 6}},
      {1047, 66, {8, 36}, {345, 36}},  // two rows again
      {900, 66, {8, 36}, {345, 36}},
      {1100, 37, {678, 6}, {1015, 6}},
  };
  // Each resize is followed by event processing, because the layout runs from the resize event.
  // The width assert makes sure the bar spans the whole window before its height is judged.
  for (const auto& s : steps) {
    form.resize(s.width, 607);
    QCoreApplication::processEvents();
    ASSERT_EQ(form.PanelButtonBar->width(), s.width);
    EXPECT_EQ(form.PanelButtonBar->height(), s.barHeight) << s.width;
    EXPECT_EQ(form.SpeedButtonFindPlanet->pos(), s.findPlanet) << s.width;
    EXPECT_EQ(form.SpeedButtonShowOptions->pos(), s.showOptions) << s.width;
  }
  // Every second-row button moved together and none overlaps the first row's buttons.
  for (QToolButton* b : form.SecondRowButtons) {
    // After the last step, at 1100, the second-row buttons share the first row's y of 6 and start
    // right of x 670, clear of the first-row buttons.
    EXPECT_EQ(b->y(), 6);
    EXPECT_GE(b->x(), 670);
  }
  // This grab shows the one-row bar; the next one, after narrowing to 1000, shows two rows.
  if (const char* dir = std::getenv("ORRIMAP_SCREENSHOTS")) form.grab().save(QString(dir) + "/main-one-row.png");
  form.resize(1000, 607);
  QCoreApplication::processEvents();
  if (const char* dir = std::getenv("ORRIMAP_SCREENSHOTS")) form.grab().save(QString(dir) + "/main-two-rows.png");
}

// The state of a freshly built window, with no game and no dialogs attached.
TEST_F(MainWindowFixture, MenusLayersAndControlsAtStart) {
  EXPECT_EQ(form.windowTitle(), "Orrimap");
  QStringList titles;
  for (QAction* a : form.menuBar()->actions()) titles << a->text().remove('&');  // without the mnemonics
  EXPECT_EQ(titles, (QStringList{"System", "Turn", "Zoom", "Display", "Search", "Tools", "Information", "Help"}));
  EXPECT_TRUE(form.MenuItemConfigure->isEnabled());
  EXPECT_TRUE(form.MenuItemExit->isEnabled());
  // Commands of windows that are not there yet are off, never pretending.
  for (QAction* a : {form.MenuItemLoadconfiguration, form.MenuItemSaveconfiguration, form.MenuItemNextreport,
                     form.MenuItemZoomin, form.MenuItemShowraces, form.MenuItemAbout, form.menuItemIntroduction})
    EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
  for (QToolButton* b : form.SecondRowButtons) EXPECT_FALSE(b->isEnabled());
  EXPECT_FALSE(form.SpeedButtonplus->isEnabled());

  // "Display" holds the 19 layer actions; each is also its tool button's action.
  const QList<QAction*> display = form.MenuDisplay->actions();
  // The Display menu holds exactly the layer actions, in layer order from circles to fleet range.
  ASSERT_EQ(display.size(), MapLayerCount);
  EXPECT_EQ(display.first()->text().remove('&'), "Show distance circles");
  EXPECT_EQ(display.last()->text().remove('&'), "Show fleets range");
  for (int i = 0; i < MapLayerCount; ++i) {
    QToolButton* b = form.LayerButton(i);
    EXPECT_EQ(b->defaultAction(), form.Layers->action(static_cast<MapLayer>(i)));
    EXPECT_TRUE(display.contains(b->defaultAction()));
  }
  QToolButton* names = form.LayerButton(static_cast<int>(MapLayer::Names));
  EXPECT_FALSE(names->isChecked());
  // The button's default action is the layer action, so clicking the button checks the action
  // itself.
  names->click();
  EXPECT_TRUE(form.Layers->action(MapLayer::Names)->isChecked());
  // The battle-size button's pressed state mirrors the BattleSize layer in both directions.
  EXPECT_TRUE(form.BattleSizeButtonDown() == form.Layers->isOn(MapLayer::BattleSize));

  // The groups grid as the window sets it up.
  EXPECT_EQ(form.StringGridGroups->ColCount(), 11);
  EXPECT_EQ(form.StringGridGroups->Cell(0, 0), "Owner");
  EXPECT_EQ(form.StringGridGroups->Cell(10, 0), "Quantity");
  EXPECT_EQ(form.StringGridGroups->ColWidth(3), 112);
  for (int c : {1, 2, 5, 6, 7, 8, 10}) EXPECT_TRUE(form.StringGridGroups->IsNumericColumn(c)) << c;
  for (int c : {0, 3, 4, 9}) EXPECT_FALSE(form.StringGridGroups->IsNumericColumn(c)) << c;
  EXPECT_TRUE(form.RadioButtonAll->isChecked());
  EXPECT_EQ(form.LabelName->text(), "report:");
  EXPECT_EQ(form.LabelName->textFormat(), Qt::PlainText);
  // These three values mark that no game is loaded. The configuration tests below rely on Zoom
  // staying -1 when loading is refused.
  EXPECT_EQ(turn.Zoom, -1);
  EXPECT_EQ(turn.GalaxyWidth, -99999);
  EXPECT_EQ(turn.PlanetsPerPlayer, -1);
}

// Each step button has its menu item as its default action, so enabling or checking either one
// changes both.
TEST_F(MainWindowFixture, StepButtonsAndMenuItemsShareOneState) {
  const std::pair<QToolButton*, QAction*> pairs[] = {{form.SpeedButtonMinus10, form.menuItem10reportsback},
                                                     {form.SpeedButtonminus, form.MenuItempreviousReport},
                                                     {form.SpeedButtonplus, form.MenuItemNextreport},
                                                     {form.SpeedButtonPlus10, form.menuItem10reportsBefore},
                                                     {form.SpeedButtonFilm, form.menuItemShowFilm}};
  for (const auto& [button, item] : pairs) EXPECT_EQ(button->defaultAction(), item) << item->text().toStdString();
  EXPECT_EQ(form.SpeedButtonminus->objectName(), "SpeedButtonminus");
  EXPECT_TRUE(form.MenuTurn->actions().contains(form.MenuItemNextreport));
  EXPECT_TRUE(form.MenuTools->actions().contains(form.menuItemShowFilm));
  // The first flag enables the backward controls (single step and ten back) and the second enables
  // the forward ones.
  form.SetStepControls(true, false);
  EXPECT_TRUE(form.SpeedButtonminus->isEnabled());
  EXPECT_TRUE(form.menuItem10reportsback->isEnabled());
  EXPECT_FALSE(form.SpeedButtonplus->isEnabled());
  EXPECT_FALSE(form.menuItem10reportsBefore->isEnabled());
  form.SetStepControls(false, false);
  EXPECT_FALSE(form.SpeedButtonMinus10->isEnabled());
}

TEST_F(MainWindowFixture, CreateConfigurationFlow) {
  Show(1000);
  omtest::TempDir dir;
  // Reports 0, 1, 2 and 4 leave a gap at 3. Their content has no player lines, so the load fails
  // after the location is taken.
  for (int k : {0, 1, 2, 4}) WriteFile(dir.str() + "turn" + std::to_string(k) + ".txt", "no players here\r\n");
  QString chosen;
  QStringList titles;
  // The hook records each dialog title and returns chosen; an empty string stands for a cancelled
  // dialog.
  form.ChooseFileHook = [&](const QString& title) {
    titles << title;
    return chosen;
  };
  turn.TurnDirectory = "/old/";
  turn.ReportName = "old";

  // Cancelled: nothing changes.
  form.MenuItemConfigureClick();
  EXPECT_EQ(titles, QStringList{"Select turn report 0"});
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(turn.TurnDirectory, "/old/");

  // A report that is not turn 0: the error box, the location stays.
  chosen = QString::fromStdString(dir.str() + "turn5.txt");
  form.MenuItemConfigureClick();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].icon, QMessageBox::Critical);
  EXPECT_TRUE(messages[0].text.startsWith("Illegal format of report filename!\nFilename has to be of type"));
  EXPECT_EQ(turn.TurnDirectory, "/old/");
  EXPECT_EQ(turn.Zoom, -1);
  EXPECT_EQ(form.SavedScrollX, -1);

  // The report of turn 0: the location is taken and the game is started.
  messages.clear();
  chosen = QString::fromStdString(dir.str() + "turn0.txt");
  form.MenuItemConfigureClick();
  EXPECT_EQ(turn.TurnDirectory, dir.str());
  EXPECT_EQ(turn.ReportName, "turn");
  EXPECT_EQ(turn.ReportExt, ".txt");
  EXPECT_EQ(turn.LastTurn, 2);  // report 4 lies after the gap
  // These reports hold no players: the load fails with the turn's number.
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back().icon, QMessageBox::Critical);
  // The error names turn 2, the last report before the gap, so that is the turn the load failed
  // on.
  EXPECT_EQ(messages.back().text, "Error in turn report 2!");
  EXPECT_FALSE(form.SpeedButtonminus->isEnabled());
}

TEST_F(MainWindowFixture, CreateConfigurationOnAGeneratedGame) {
  Show(1000);
  omtest::TempDir dir;
  gamegen::GeneratorOptions o;
  o.turns = 4;
  o.races = 6;
  o.outputFolder = dir.str();
  std::string error;
  ASSERT_TRUE(gamegen::GenerateGame(o, error)) << error;
  form.ChooseFileHook = [&](const QString&) { return QString::fromStdString(dir.str() + "turn0.txt"); };
  // The zoom is preset to 7 so the later check shows that a new configuration computes its own
  // zoom.
  turn.Zoom = 7;
  form.SavedScrollX = 5;

  form.MenuItemConfigureClick();
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back().icon, QMessageBox::Information) << messages.back().text.toStdString();
  EXPECT_TRUE(messages.back().text.endsWith("Finally, DON'T FORGET TO SAVE THIS CONFIGURATION"));
  EXPECT_TRUE(messages.back().text.contains("in the fields \"Name of Galaxy game\", \"Name of your race\" and\n"));
  EXPECT_EQ(turn.LastTurn, 4);
  EXPECT_EQ(turn.CurrentTurn, 4);
  EXPECT_EQ(turn.PlanetsPerPlayer, 3);  // the own planets of turn 0
  // A new configuration fits the zoom and centres the view on the map.
  ASSERT_GT(turn.GalaxyWidth, 0);
  // The map widget is the galaxy size times the zoom plus a fixed margin. For example, a width of
  // 100 at zoom 3 gives 355 pixels, and a height of 100 gives 320.
  EXPECT_EQ(form.PaintBoxMap->width(), turn.GalaxyWidth * turn.Zoom + 55);
  EXPECT_EQ(form.PaintBoxMap->height(), turn.GalaxyHeight * turn.Zoom + 20);
  const QSize view = form.ScrollBox->viewport()->size();
  EXPECT_NE(turn.Zoom, 7);
  EXPECT_GE(turn.Zoom, 1);
  ASSERT_GT(form.PaintBoxMap->height(), view.height());
  ASSERT_GT(form.PaintBoxMap->width(), view.width());
  // Centring sets each scroll bar to half of the map's excess over the viewport. For example, a
  // map 800 high in a 500-high viewport scrolls to 150.
  EXPECT_EQ(form.ScrollBox->verticalScrollBar()->value(), (form.PaintBoxMap->height() - view.height()) / 2);
  EXPECT_EQ(form.ScrollBox->horizontalScrollBar()->value(), (form.PaintBoxMap->width() - view.width()) / 2);
  // The newest report is shown: forward off, backward on.
  EXPECT_TRUE(form.SpeedButtonminus->isEnabled());
  EXPECT_TRUE(form.MenuItempreviousReport->isEnabled());
  EXPECT_FALSE(form.SpeedButtonplus->isEnabled());
  EXPECT_FALSE(form.menuItem10reportsBefore->isEnabled());
  EXPECT_EQ(form.LabelName->text(), "report: 4");
  // Stepping back works from the newest report.
  form.SpeedButtonminus->click();
  EXPECT_EQ(turn.CurrentTurn, 3);
  EXPECT_TRUE(form.SpeedButtonplus->isEnabled());
  EXPECT_EQ(form.LabelName->text(), "report: 3");
  if (const char* dir = std::getenv("ORRIMAP_SCREENSHOTS")) form.grab().save(QString(dir) + "/main-loaded.png");
}
TEST_F(MainWindowFixture, NoReportsInTheFolder) {
  omtest::TempDir dir;
  turn.TurnDirectory = dir.str();
  turn.ReportName = "turn";
  turn.ReportExt = ".txt";
  // With directory, name and extension set but no matching files, StartConfiguration fails with a
  // single message that asks for a new configuration.
  EXPECT_FALSE(form.StartConfiguration());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "No reports in turndirectory!\nPlease create a new configuration.");
}

TEST_F(MainWindowFixture, SplitterNeverHidesThePlanetPanel) {
  Show(1000);
  const int total = form.SplitterDisplay->sizes()[0] + form.SplitterDisplay->sizes()[1];
  // All the space goes to the first pane, which collapses the planet panel to zero width.
  form.SplitterDisplay->setSizes({total, 0});
  QCoreApplication::processEvents();
  // The slot is called directly because setSizes does not emit splitterMoved. It gives the panel
  // back at least one pixel.
  form.SplitterDisplayMoved();
  EXPECT_EQ(form.SplitterDisplay->sizes()[1], 1);
}

// The map widget and PaintBoxMap are one object. The zoom controls follow the range 1 to 35: at 35
// only zooming out stays on, at 1 only zooming in does.
TEST_F(MainWindowFixture, MapSitsInTheScrollBoxAndZoomControlsFollowTheZoom) {
  EXPECT_EQ(form.ScrollBox->widget(), form.Map);
  EXPECT_EQ(form.PaintBoxMap, form.Map);
  // Before a game is loaded there is nothing to zoom.
  EXPECT_FALSE(form.SpeedButtonZoomplus->isEnabled());
  EXPECT_FALSE(form.MenuItemZoomout->isEnabled());
  form.SetZoom(turn, 35);
  EXPECT_EQ(turn.Zoom, 35);
  EXPECT_FALSE(form.SpeedButtonZoomplus->isEnabled());
  EXPECT_FALSE(form.MenuItemZoominonmouseposition->isEnabled());
  EXPECT_TRUE(form.SpeedButtonZoomminus->isEnabled());
  form.SetZoom(turn, 1);
  EXPECT_TRUE(form.SpeedButtonZoomplus->isEnabled());
  EXPECT_FALSE(form.SpeedButtonZoomminus->isEnabled());
  // Zoom at the mouse position: the button and the menu item show one state.
  EXPECT_EQ(form.SpeedButtonZoom->defaultAction(), form.MenuItemZoominonmouseposition);
  form.SpeedButtonZoom->click();
  EXPECT_TRUE(form.MenuItemZoominonmouseposition->isChecked());
  EXPECT_TRUE(form.Map->zoomAtMouse());
  form.MenuItemZoominonmouseposition->trigger();
  EXPECT_FALSE(form.SpeedButtonZoom->isChecked());
  EXPECT_FALSE(form.Map->zoomAtMouse());
  // A layer switched on its button reaches the map.
  form.LayerButton(static_cast<int>(MapLayer::Names))->click();
  EXPECT_TRUE(form.Map->layers()[MapLayer::Names]);
}

TEST(FormGameInfo, ShowsAndTakesTheGameType) {
  TFormGameInfo dlg;
  struct Case {
    int32_t gameType;
    bool v31;
    const char* shown;
    bool boxVisible;
  } cases[] = {
      {GameTypeNG, true, "GalaxyNG", true},
      {GameTypeBlind, false, "Blind Galaxy", false},
      {GameTypeStandard, false, "Standard Galaxy", false},
      {GameTypeUnknown, false, "Standard Galaxy", false},
  };
  // The same dialog is reused for each case, and FormShow fills it from GameType and
  // GalaxyNGVersion31 every time. An unknown type is shown as Standard Galaxy, and the memo turns
  // each "\r\n" into "\n".
  for (const auto& c : cases) {
    dlg.GameType = c.gameType;
    dlg.GalaxyNGVersion31 = c.v31;
    dlg.GameInfoText = "Number of homeplanets per player: 3\r\nAll homeplanets have the same size.\r\n";
    dlg.FormShow();
    EXPECT_EQ(dlg.ComboBoxGameType->count(), 3);
    EXPECT_EQ(dlg.ComboBoxGameType->itemText(0), "Blind Galaxy");
    EXPECT_EQ(dlg.ComboBoxGameType->currentText(), c.shown);
    // isHidden is used because the dialog itself is not shown here, so isVisible would be false
    // for every child.
    EXPECT_EQ(!dlg.CheckBoxOrder->isHidden(), c.boxVisible);
    EXPECT_EQ(dlg.CheckBoxOrder->isChecked(), c.v31);
    EXPECT_EQ(dlg.Memo->toPlainText(), "Number of homeplanets per player: 3\nAll homeplanets have the same size.\n");
  }
  if (const char* dir = std::getenv("ORRIMAP_SCREENSHOTS")) {
    dlg.GameType = GameTypeNG;
    dlg.show();
    QCoreApplication::processEvents();
    dlg.grab().save(QString(dir) + "/game-info.png");
    dlg.hide();
  }
  // Choosing GalaxyNG shows the flag; OK takes type and flag (also a hidden flag).
  dlg.ComboBoxGameType->setCurrentText("GalaxyNG");
  EXPECT_FALSE(dlg.CheckBoxOrder->isHidden());
  dlg.CheckBoxOrder->setChecked(true);
  dlg.ComboBoxGameType->setCurrentText("Blind Galaxy");
  EXPECT_TRUE(dlg.CheckBoxOrder->isHidden());
  dlg.ButtonOKClick();
  EXPECT_EQ(dlg.GameType, GameTypeBlind);
  EXPECT_TRUE(dlg.GalaxyNGVersion31);
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  // Text that names none of the three types is taken as Standard Galaxy.
  dlg.ComboBoxGameType->setEditText("Galaxy PLUS");
  dlg.ButtonOKClick();
  EXPECT_EQ(dlg.GameType, GameTypeStandard);
}

TEST(FormGameInfo, AskWritesBackOnlyAfterOK) {
  TurnData turn;
  TFormMain form(turn);
  int32_t type = GameTypeNG;
  bool v31 = false;
  // Without an attached dialog, AskGameInfo asks nothing and reports false.
  EXPECT_FALSE(form.AskGameInfo("details", type, v31));  // no dialog: nothing asked
  TFormGameInfo dlg(&form);
  form.FormGameInfo = &dlg;
  // AskGameInfo waits on the dialog, so the zero-delay timer runs from within that wait. It checks
  // the memo and then presses OK.
  QTimer::singleShot(0, &dlg, [&] {
    EXPECT_EQ(dlg.Memo->toPlainText(), "details");
    dlg.CheckBoxOrder->setChecked(true);
    dlg.ButtonOK->click();
  });
  EXPECT_TRUE(form.AskGameInfo("details", type, v31));
  EXPECT_EQ(type, GameTypeNG);
  EXPECT_TRUE(v31);
  // Closed without OK: the caller's values stay.
  type = GameTypeBlind;
  v31 = false;
  QTimer::singleShot(0, &dlg, [&] {
    dlg.ComboBoxGameType->setCurrentText("GalaxyNG");
    dlg.CheckBoxOrder->setChecked(true);
    // Rejecting after changes must leave the caller's type and flag as they were.
    dlg.reject();
  });
  EXPECT_FALSE(form.AskGameInfo("", type, v31));
  EXPECT_EQ(type, GameTypeBlind);
  EXPECT_FALSE(v31);
}

TEST_F(MainWindowFixture, MoveEditorButtonAndCheckResultFollowTheEditor) {
  TFormMove move(turn);
  TFormBattleResult result;
  TFormShowOptions showOptions(&form);
  // Only the move editor and the show-options window are attached; the options and about windows
  // are null.
  form.SetWindows(&move, nullptr, &showOptions, nullptr);
  // Options edited for the move come back as option orders.
  showOptions.ShowOptionsDialog(turn.GameOptions, true);
  EXPECT_FALSE(move.isEnabled());
  showOptions.CheckBoxFor(0)->click();
  showOptions.ButtonOK1->click();
  EXPECT_TRUE(move.isEnabled());
  EXPECT_EQ(move.move().Count(), 3);
  form.SetAnalysisWindows(nullptr, &result, nullptr, nullptr);
  form.SpeedButtonMove->click();
  EXPECT_TRUE(move.isVisible());
  EXPECT_FALSE(form.SpeedButtonMove->isEnabled());
  // Check-move findings are tied to the editor and close with it. A battle result shown later in
  // the same window stays open when the editor closes.
  result.showCheckMoveResult({"a finding"});
  ASSERT_TRUE(result.isVisible());
  move.close();
  EXPECT_TRUE(form.SpeedButtonMove->isEnabled());
  EXPECT_FALSE(result.isVisible());  // the checker's findings go with the editor
  // A battle result stays when the editor closes.
  move.show();
  result.myShow(QString("battle"), QString("Battle result"));
  move.close();
  EXPECT_TRUE(result.isVisible());
}

TEST_F(MainWindowFixture, WindowCommandsWorkOnceTheirWindowsExist) {
  TFormMove move(turn);
  TFormOptions options(&form);
  TFormShowOptions showOptions(&form);
  TAboutBox about(&form);
  EXPECT_FALSE(form.menuItemMoveEditor->isEnabled());
  // Attaching the four windows and setting up help enables their commands. Commands whose windows
  // are still missing stay off.
  form.SetWindows(&move, &options, &showOptions, &about);
  form.SetUpHelp();
  for (QAction* a : {form.menuItemMoveEditor, form.menuItemOptions, form.menuItemShowGameOptions, form.MenuItemAbout,
                     form.menuItemIntroduction, form.menuItemAuthor})
    EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
  EXPECT_EQ(form.SpeedButtonMove->defaultAction(), form.menuItemMoveEditor);
  EXPECT_EQ(form.SpeedButtonMove->objectName(), "SpeedButtonMove");
  // Windows of later pieces stay off.
  EXPECT_FALSE(form.MenuItemShowraces->isEnabled());
  EXPECT_FALSE(form.SpeedButtonNews->isEnabled());

  form.SpeedButtonMove->click();
  EXPECT_TRUE(move.isVisible());
  form.menuItemShowGameOptions->trigger();
  EXPECT_TRUE(showOptions.isVisible());
  EXPECT_FALSE(form.SpeedButtonShowOptions->isEnabled());  // while the window is open
  showOptions.close();
  EXPECT_TRUE(form.SpeedButtonShowOptions->isEnabled());

  form.menuItemOptions->trigger();
  EXPECT_TRUE(options.isVisible());
  DisplayOptions chosen;
  chosen.NumOfCircles = 5;
  chosen.RangeInterval = 20;
  chosen.FilmDelay = 300;
  chosen.ShowMousePos = false;
  // Emitting the accepted signal directly spreads the options: the circle count and range interval
  // go to the window and the map, the film delay goes to the stepper, and a false ShowMousePos
  // hides the mouse-position box.
  emit options.OptionsAccepted(chosen);
  EXPECT_EQ(form.NumOfCircles, 5);
  EXPECT_EQ(form.RangeInterval, 20);
  EXPECT_EQ(form.Steps->Stepper().FilmDelay(), 300);
  EXPECT_TRUE(form.GroupBoxMousePos->isHidden());
  EXPECT_EQ(form.Map->paintOptions().rangeInterval, 20);
  move.close();
  options.close();
}
