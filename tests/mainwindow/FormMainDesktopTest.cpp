// The main window as a desktop program: closing it ends the program, a load
// stops the film, keys and focus behave as a player expects, help contexts
// reach F1, numbers are never cut off, and stored geometry fits the screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>
#include <string>

#include "Configuration.h"
#include "FormBattle.h"
#include "FormConfigurations.h"
#include "FormGameInfo.h"
#include "FormMain.h"
#include "FormNoConfiguration.h"
#include "FormShowOptions.h"
#include "FormViewTextFile.h"
#include "GameGenerator.h"
#include "HelpSystem.h"
#include "MapInput.h"
#include "QtButtonFaces.h"
#include "QtConfigurationWindow.h"
#include "QtLayerActions.h"
#include "QtStepActions.h"
#include "TestPaths.h"
#include "WidgetStringGridOM.h"
#include "WindowPlacement.h"

using namespace om;

namespace {

// Points the settings-folder variable at a fresh temporary folder for as long as the object lives,
// so a window built meanwhile reads and writes its stored values there. The destructor unsets the
// variable before the folder member is destroyed.
struct ScratchSettings {
  omtest::TempDir dir;
  ScratchSettings() { qputenv("ORRIMAP_SETTINGS_DIR", QByteArray::fromStdString(dir.str())); }
  ~ScratchSettings() { qunsetenv("ORRIMAP_SETTINGS_DIR"); }
};

// A generated GalaxyNG game of turns 0..Turns in its own folder.
struct Game {
  omtest::TempDir dir;
  // A failed generation is recorded with the generator's error text. The test then goes on, since
  // this check is made inside a constructor.
  explicit Game(int turns, int races = 4) {
    gamegen::GeneratorOptions o;
    o.turns = turns;
    o.races = races;
    o.outputFolder = dir.str();
    std::string error;
    EXPECT_TRUE(gamegen::GenerateGame(o, error)) << error;
  }
  // Reports are looked up in the game's folder as "turn" plus the turn number plus ".txt". The
  // other tests choose "turn0.txt" for the same reason.
  void PointAt(TurnData& t) const {
    t.TurnDirectory = dir.str();
    t.ReportName = "turn";
    t.ReportExt = ".txt";
    t.GameType = GameTypeNG;
    t.PlanetsPerPlayer = -1;
    t.Zoom = -1;
  }
};

// A window that refuses to close, as one with unsaved work whose question
// the player answered with Cancel.
class StubbornWindow : public QWidget {
 protected:
  // Ignoring the event keeps the widget open. A close of the main window then has to fail as well.
  void closeEvent(QCloseEvent* e) override { e->ignore(); }
};

// Members are built in declaration order, so the settings folder is set before the window is
// constructed. The turn data, which the window takes by reference, also exists before the window.
// Destruction runs in reverse, so the window goes first.
struct MainWindow : ::testing::Test {
  ScratchSettings settings;
  TurnData turn;
  TFormMain form{turn};
  std::vector<QString> messages;
  void SetUp() override {
    // Messages are collected here instead of being shown as boxes. A test can then require that
    // none were raised.
    form.MessageHook = [this](QMessageBox::Icon, const QString& text) { messages.push_back(text); };
    form.show();
    (void)QTest::qWaitForWindowExposed(&form);
  }
};

// ------------------------------------------------------------------ game type

TEST(GameTypeDialog, EnterAcceptsTheTypeShown) {
  // For each of the three game types, the dialog starts on that type, and a single Enter must
  // accept it unchanged.
  for (int32_t type : {GameTypeNG, GameTypeStandard, GameTypeBlind}) {
    TFormGameInfo dlg;
    int32_t asked = type;
    bool v31 = false;
    // The zero-delay timer fires only once the event loop runs while Ask waits, so the key press
    // reaches the dialog as it is shown.
    QTimer::singleShot(0, &dlg, [&] {
      dlg.ComboBoxGameType->setFocus();
      QTest::keyClick(dlg.ComboBoxGameType->lineEdit(), Qt::Key_Return);
      // Rejecting the dialog makes Ask return, so a dialog that ignored Enter fails the test
      // instead of hanging it.
      if (dlg.isVisible()) {  // a second Enter must not be needed
        ADD_FAILURE() << "Enter did not close the dialog";
        dlg.reject();
      }
    });
    EXPECT_TRUE(dlg.Ask("Number of homeplanets per player: 3\r\n", asked, v31));
    EXPECT_EQ(asked, type);
  }
  TFormGameInfo dlg;
  // The help topic is kept as a dynamic property on the dialog, where F1 handling looks it up.
  EXPECT_EQ(dlg.property("HelpContext").toInt(), 800);
  EXPECT_EQ(dlg.windowTitle(), "Game type");
}

// ------------------------------------------------------------------ closing

TEST_F(MainWindow, ClosingItClosesEveryOtherWindow) {
  // Two unrelated top-level windows are shown, and a successful close of the main window must hide
  // both.
  QWidget editor, designer;
  editor.show();
  designer.show();
  EXPECT_TRUE(form.close());
  EXPECT_FALSE(editor.isVisible());
  EXPECT_FALSE(designer.isVisible());
  EXPECT_FALSE(form.isVisible());
}

// The stubborn window refuses the close, so the main window's close returns false and both windows
// stay up. The hide at the end lets the stack object go without a visible window.
TEST_F(MainWindow, AWindowThatStaysOpenKeepsTheProgramRunning) {
  StubbornWindow unsaved;
  unsaved.show();
  EXPECT_FALSE(form.close());
  EXPECT_TRUE(form.isVisible());
  EXPECT_TRUE(unsaved.isVisible());
  unsaved.hide();
}

// ------------------------------------------------------------------ film and loads

TEST_F(MainWindow, LoadingAnotherGameStopsTheFilm) {
  // The first game has 10 turns and the second 3, so a stale film tick from the first game would
  // show up as a turn above 3.
  Game first(10), second(3);
  first.PointAt(turn);
  ASSERT_TRUE(form.StartConfiguration());
  ASSERT_EQ(turn.LastTurn, 10);
  form.Steps->ShowFilm->trigger();
  ASSERT_TRUE(form.Steps->Stepper().FilmRunning());
  // A 1 ms interval lets several frames run within the 20 ms wait.
  form.TimerFilm->setInterval(1);
  QTest::qWait(20);  // a few frames of the first game

  second.PointAt(turn);
  ASSERT_TRUE(form.StartConfiguration());
  EXPECT_FALSE(form.Steps->Stepper().FilmRunning());
  EXPECT_FALSE(form.TimerFilm->isActive());
  // The wait gives any queued timer tick the chance to fire. CurrentTurn staying at 3 proves that
  // no tick touched the new game.
  QTest::qWait(30);  // no tick may come back to the first game's turns
  EXPECT_EQ(turn.LastTurn, 3);
  EXPECT_EQ(turn.CurrentTurn, 3);
  EXPECT_FALSE(turn.Planets.empty());
  // The streamed text is only built when the check fails, so front() is reached only when the
  // vector holds at least one message.
  EXPECT_TRUE(messages.empty()) << messages.front().toStdString();
}

// ------------------------------------------------------------------ focus

TEST_F(MainWindow, ATurnStepLeavesTheFocusWhereItIs) {
  // The options window is a child of the main window, shown without being modal. A refresh after a
  // turn change must update its text without taking activation away from the main window.
  TFormShowOptions options(&form);
  form.SetWindows(nullptr, nullptr, &options, nullptr);
  options.ShowOptionsDialog(turn.GameOptions, false);
  (void)QTest::qWaitForWindowExposed(&options);
  form.activateWindow();
  QApplication::setActiveWindow(&form);
  QCoreApplication::processEvents();
  ASSERT_EQ(QApplication::activeWindow(), &form);
  // The options are copied, changed and stored back, which stands in for a new turn with another
  // server version.
  optiontype changed = turn.GameOptions;
  changed.version = "6.4";
  turn.GameOptions = changed;
  form.RefreshOpenWindows(std::string());
  QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::activeWindow(), &form);
  EXPECT_TRUE(options.Labelversion->text().contains("6.4"));
}

// One dialog is reused for both modes. Save mode must start in the name edit, and after a hide and
// re-show in load mode the focus must be in the list.
TEST(ConfigurationDialogs, SavingStartsInTheNameEdit) {
  ScratchSettings settings;
  TurnData turn;
  TFormMain main(turn);
  TFormConfigurations dialog(main.ConfigRegistry(), main, DefaultMessageBoxes(), &main);
  dialog.ShowConfigurations(TFormConfigurations::ModeSave);
  (void)QTest::qWaitForWindowExposed(&dialog);
  QApplication::setActiveWindow(&dialog);
  QCoreApplication::processEvents();
  EXPECT_EQ(dialog.focusWidget(), dialog.Edit);
  // The keys go to whichever widget the application reports as focused, so the check on the edit's
  // text shows where typing really lands.
  QTest::keyClicks(QApplication::focusWidget(), "Spring");
  EXPECT_EQ(dialog.Edit->text(), "Spring");
  dialog.hide();
  dialog.ShowConfigurations(TFormConfigurations::ModeLoad);
  QCoreApplication::processEvents();
  EXPECT_EQ(dialog.focusWidget(), dialog.ListBox);
  dialog.hide();
}

// ------------------------------------------------------------------ help contexts

TEST(HelpContexts, ConfigurationDialogsReachF1) {
  // Each dialog is shown, made active and focused in turn. FocusedHelpContext must then return the
  // topic stored for that dialog.
  ScratchSettings settings;
  TurnData turn;
  TFormMain main(turn);
  TFormConfigurations configurations(main.ConfigRegistry(), main, DefaultMessageBoxes(), &main);
  TFormNoConfiguration none(main, DefaultMessageBoxes(), &main);
  struct Case {
    QWidget* window;
    int context;
  } cases[] = {{&configurations, 400}, {&none, 930}};
  for (const Case& c : cases) {
    c.window->show();
    (void)QTest::qWaitForWindowExposed(c.window);
    QApplication::setActiveWindow(c.window);
    c.window->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(FocusedHelpContext(), c.context) << c.window->objectName().toStdString();
    c.window->hide();
  }
}

// Configuring from a two-turn game ends with a modal message box. A polling timer reads its text
// and topic while it is up and accepts it, so that MenuItemConfigureClick can return.
TEST(HelpContexts, TheConfigurationCreatedBoxCarriesItsTopic) {
  ScratchSettings settings;
  Game game(2);
  TurnData turn;
  TFormMain main(turn);
  main.ChooseFileHook = [&](const QString&) { return QString::fromStdString(game.dir.str() + "turn0.txt"); };
  int context = -1;
  QString text;
  // The box is modal: read it while it is up, then close it.
  std::function<void()> watch = [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      text = box->text();
      context = box->property("HelpContext").toInt();
      box->accept();
      return;
    }
    // The watcher reschedules itself every 10 ms until a modal box appears. The timer gets its own
    // copy of the function, and that copy refers to the watcher through the captured reference.
    QTimer::singleShot(10, watch);
  };
  QTimer::singleShot(10, watch);
  main.MenuItemConfigureClick();
  EXPECT_TRUE(text.contains("Press F1 for details.")) << text.toStdString();
  EXPECT_EQ(context, 930);
}

// A file dialog started by the load-text command is found in the same polling way. It is rejected
// after its title has been read, so the command ends without loading anything.
TEST(LoadTextFile, TheDialogAsksToSelectATextFile) {
  ScratchSettings settings;
  TurnData turn;
  TFormMain main(turn);
  TFormViewTextFile viewer;
  main.SetToolWindows(nullptr, nullptr, &viewer);
  QString title;
  std::function<void()> watch = [&] {
    if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
      title = dialog->windowTitle();
      dialog->reject();
      return;
    }
    QTimer::singleShot(10, watch);
  };
  QTimer::singleShot(10, watch);
  main.menuItemLoadTextFile->trigger();
  EXPECT_EQ(title, "Select text file");
}

// ------------------------------------------------------------------ stored values

TEST(StoredConfiguration, ValuesOutOfTheDialogsRangesAreFittedAndNamed) {
  // Each case names a field through a member pointer, the stored value and the value expected
  // after fitting. For example, Zoom 500 must become 35, and the report must contain 'Zoom' in
  // quotes and the number 500.
  struct Case {
    int32_t Configuration::*field;
    int32_t stored, used;
    const char* name;
  } cases[] = {
      {&Configuration::NumOfCircles, 2000000000, 1000, "NumOfCircles"},
      {&Configuration::NumOfCircles, -5, 0, "NumOfCircles"},
      {&Configuration::Zoom, 0, -1, "Zoom"},
      {&Configuration::Zoom, 500, 35, "Zoom"},
      {&Configuration::FilmDelay, 0, 10, "FilmDelay"},
      {&Configuration::WindowState, 7, WindowStateNormal, "WindowState"},
      {&Configuration::PlanetsPerPlayer, -9, -1, "PlanetsPerPlayer"},
  };
  for (const Case& c : cases) {
    Configuration conf;
    conf.*c.field = c.stored;
    const std::string text = FitConfigurationRanges(conf);
    EXPECT_EQ(conf.*c.field, c.used) << c.name;
    EXPECT_NE(text.find(std::string("'") + c.name + "'"), std::string::npos) << text;
    EXPECT_NE(text.find(std::to_string(c.stored)), std::string::npos) << text;
  }
  // Zoom 12 and NumOfCircles 1000 are accepted as they are. 1000 is also the value that the
  // overlarge count is cut down to, so the upper bound itself passes and the report stays empty.
  Configuration fine;
  fine.Zoom = 12;
  fine.NumOfCircles = 1000;
  EXPECT_EQ(FitConfigurationRanges(fine), "");
  EXPECT_TRUE(fine == Configuration{} || fine.Zoom == 12);
}

// Rectangles too large for the area shrink to it. Rectangles that overhang are moved back inside:
// x becomes 1920−800=1120 and y becomes 1050−600=450. Rectangles left or above the area move to
// its edge, (0,30). Rectangles already inside stay.
TEST(StoredConfiguration, AGeometryLargerThanTheScreenIsFitted) {
  struct Case {
    QRect wanted, area, fitted;
  } cases[] = {
      {{0, 0, 2800, 1900}, {0, 0, 1920, 1050}, {0, 0, 1920, 1050}},
      {{1500, 900, 800, 600}, {0, 0, 1920, 1050}, {1120, 450, 800, 600}},
      {{-300, -40, 800, 600}, {0, 30, 1920, 1050}, {0, 30, 800, 600}},
      {{100, 100, 800, 600}, {0, 0, 1920, 1050}, {100, 100, 800, 600}},
  };
  for (const Case& c : cases) EXPECT_EQ(FitIntoArea(c.wanted, c.area), c.fitted) << c.wanted.x();

  ScratchSettings settings;
  TurnData turn;
  TFormMain form(turn);
  // A stored size of 2800×1900 is applied before the first show. The frame, which includes the
  // decorations, must then lie within the screen's available area.
  Configuration conf;
  conf.WindowWidth = 2800;
  conf.WindowHeight = 1900;
  conf.WindowPosLeft = 10;
  conf.WindowPosTop = 10;
  form.ApplyConfiguration(conf);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  QCoreApplication::processEvents();
  // The frame too, once the window is on the screen and its frame known.
  const QRect area = form.screen()->availableGeometry();
  EXPECT_TRUE(area.contains(form.frameGeometry()));
}

// The scratch folder holds no stored geometry, so this is a first start. The window must fit the
// area, be at least 800 wide where the screen allows it, and be centred to within one pixel of
// integer rounding.
TEST(FirstStart, TheMainWindowIsCentredOnTheScreen) {
  ScratchSettings settings;
  TurnData turn;
  TFormMain form(turn);
  const QRect area = form.screen()->availableGeometry();
  EXPECT_LE(form.width(), area.width());
  EXPECT_LE(form.height(), area.height());
  EXPECT_GE(form.width(), std::min(800, area.width()));
  EXPECT_LE(std::abs(form.geometry().center().x() - area.center().x()), 1);
  EXPECT_LE(std::abs(form.geometry().center().y() - area.center().y()), 1);
}

// ------------------------------------------------------------------ tables

TEST(Grids, ColumnsAreAtLeastAsWideAsTheirTexts) {
  TStringGridOM grid;
  grid.SetColCount(3);
  grid.SetRowCount(3);
  // Design widths narrower than the header or the cell texts must be widened. A width of 0 must
  // stay 0, so hidden columns remain hidden.
  grid.SetColWidth(0, 23);  // as narrow as the battle window's "No." column
  grid.SetColWidth(1, 20);
  grid.SetColWidth(2, 0);   // hidden on purpose
  grid.SetRowTexts(0, {"No.", "Min. speed", "ID"});
  grid.SetRowTexts(1, {"29", "123456.78", "x"});
  grid.SetRowTexts(2, {"14", "3.5", "y"});
  grid.show();
  QCoreApplication::processEvents();
  const QFontMetrics cells = grid.fontMetrics(), header = grid.horizontalHeader()->fontMetrics();
  // The comparison is strict: a column must be wider than both its header text and its widest cell
  // text, not merely equal to them.
  EXPECT_GT(grid.ColWidth(0), std::max(header.horizontalAdvance("No."), cells.horizontalAdvance("29")));
  EXPECT_GT(grid.ColWidth(1), std::max(header.horizontalAdvance("Min. speed"), cells.horizontalAdvance("123456.78")));
  EXPECT_EQ(grid.ColWidth(2), 0);
  // A wide design width is kept.
  grid.SetColWidth(0, 300);
  EXPECT_EQ(grid.ColWidth(0), 300);
}

TEST(Grids, TheBattleWindowShowsItsCountsWhole) {
  TurnData turn;
  TFormBattle battle(turn);
  for (TStringGridOM* grid : {battle.StringGridAggressor(), battle.StringGridDefender(), battle.StringGridGroups()}) {
    // Row 1 is needed for the sample value, so grids with fewer rows are grown to two.
    grid->SetRowCount(std::max(grid->RowCount(), 2));
    for (int c = 0; c < grid->ColCount(); ++c) grid->SetCell(c, 1, "2929.99");
    QCoreApplication::processEvents();
    for (int c = 0; c < grid->ColCount(); ++c) {
      // Columns that are hidden on purpose, by zero width or by hiding, are exempt from the width
      // check.
      if (grid->ColWidth(c) == 0 || grid->isColumnHidden(c)) continue;
      EXPECT_GT(grid->ColWidth(c), grid->fontMetrics().horizontalAdvance("2929.99")) << c;
      const std::string& h = grid->Cell(c, 0);
      EXPECT_GT(grid->ColWidth(c), grid->horizontalHeader()->fontMetrics().horizontalAdvance(QString::fromLatin1(h.c_str())))
          << h;
    }
  }
}

TEST_F(MainWindow, TheGroupsGridForgetsItsSelectionOnAnotherPlanet) {
  Game game(3, 6);
  game.PointAt(turn);
  ASSERT_TRUE(form.StartConfiguration());
  // Two planets with groups.
  std::vector<const planetelement*> withGroups;
  for (const planetelement& p : turn.Planets)
    if ((p.hasOwnGroups || p.hasForeignGroups) && withGroups.size() < 2) withGroups.push_back(&p);
  ASSERT_EQ(withGroups.size(), 2u);
  form.ShowPlanetDisplay(PlanetDisplayPlanet, withGroups[0], withGroups[0]->name, NoPosition, NoPosition);
  // Setting a current row and selecting row 0 guarantees a selection, which showing the second
  // planet must then clear. Row then reads −1.
  form.StringGridGroups->SetRow(1);
  form.StringGridGroups->selectRow(0);
  ASSERT_FALSE(form.StringGridGroups->selectionModel()->selectedIndexes().isEmpty());
  form.ShowPlanetDisplay(PlanetDisplayPlanet, withGroups[1], withGroups[1]->name, NoPosition, NoPosition);
  EXPECT_TRUE(form.StringGridGroups->selectionModel()->selectedIndexes().isEmpty());
  EXPECT_EQ(form.StringGridGroups->Row(), -1);
  // Every header of the grid can be read whole.
  const QFontMetrics header = form.StringGridGroups->horizontalHeader()->fontMetrics();
  for (int c = 0; c < form.StringGridGroups->ColCount(); ++c) {
    const std::string& h = form.StringGridGroups->Cell(c, 0);
    // Zero-width columns are hidden and are skipped, as in the battle grids.
    if (form.StringGridGroups->ColWidth(c) > 0) {
      EXPECT_GT(form.StringGridGroups->ColWidth(c), header.horizontalAdvance(QString::fromLatin1(h.c_str()))) << h;
    }
  }
}

// ------------------------------------------------------------------ faces and keys

TEST_F(MainWindow, EveryButtonHasAPictureAndKeepsItsHint) {
  const QList<QToolButton*> buttons = form.PanelButtonBar->findChildren<QToolButton*>();
  // The bar must hold at least 40 tool buttons, and each button's icon must render at 20×20.
  ASSERT_GE(buttons.size(), 40);
  for (QToolButton* b : buttons) {
    EXPECT_FALSE(b->icon().isNull()) << b->objectName().toStdString();
    EXPECT_FALSE(b->icon().pixmap(20, 20).isNull()) << b->objectName().toStdString();
  }
  // A layer's face is a little map: mostly black, with something drawn on it.
  for (int i = 0; i < MapLayerCount; ++i) {
    const QIcon icon = LayerFace(static_cast<MapLayer>(i));
    const QImage face = icon.pixmap(QSize(20, 20), QIcon::Normal, QIcon::On).toImage();
    EXPECT_NE(face, icon.pixmap(QSize(20, 20), QIcon::Normal, QIcon::Off).toImage()) << i;  // off looks faded
    // Pixels in the inner 16×16 square, from 2 to 17 on both axes, 256 in all, are counted. Those
    // with lightness under 30 count as dark and the rest as bright. More than 60 must be dark and
    // more than 4 bright.
    int dark = 0, bright = 0;
    for (int y = 2; y < 18; ++y)
      for (int x = 2; x < 18; ++x) (face.pixelColor(x, y).lightness() < 30 ? dark : bright) += 1;
    EXPECT_GT(dark, 60) << i;
    EXPECT_GT(bright, 4) << i;
  }
  EXPECT_EQ(form.SpeedButtonplus->toolTip(), "next report");
  EXPECT_EQ(form.SpeedButtonFilm->toolTip(), "play all reports like a film");
  // A switched-on layer looks pressed: its button paints differently on and off.
  QToolButton* names = form.LayerButton(static_cast<int>(MapLayer::Names));
  const QImage off = names->grab().toImage();
  names->click();
  const QImage on = names->grab().toImage();
  EXPECT_NE(off, on);
  EXPECT_FALSE(ProgramIcon().isNull());
}

TEST_F(MainWindow, StandardKeysAreShownInTheMenus) {
  EXPECT_EQ(form.MenuItemExit->shortcut(), QKeySequence(QKeySequence::Quit));
  EXPECT_EQ(form.MenuItemLoadconfiguration->shortcut(), QKeySequence(QKeySequence::Open));
  EXPECT_EQ(form.MenuItemSaveconfiguration->shortcut(), QKeySequence(QKeySequence::Save));
  EXPECT_EQ(form.MenuItemNextreport->shortcut(), QKeySequence(QKeySequence::Forward));
  EXPECT_EQ(form.MenuItempreviousReport->shortcut(), QKeySequence(QKeySequence::Back));
  // Each top-level menu title must carry an ampersand mnemonic.
  for (QAction* menu : form.menuBar()->actions()) EXPECT_TRUE(menu->text().contains('&')) << menu->text().toStdString();
}

// Every menu item has its Alt+letter, each letter once in its menu; the
// windows of Search, Tools and Information have keys; no key does two things;
// the ten-report steps have keys that window managers leave to the program.
TEST_F(MainWindow, MenuItemsHaveMnemonicsAndTheWindowsKeys) {
  // Shortcuts are collected across all menus, so a key used twice anywhere fails. Mnemonic letters
  // are compared in lower case within one menu only.
  std::vector<QKeySequence> keys;
  for (QAction* title : form.menuBar()->actions()) {
    QString letters;
    for (QAction* a : title->menu()->actions()) {
      if (a->isSeparator()) continue;
      const QString text = a->text();
      const int at = text.indexOf('&');
      ASSERT_GE(at, 0) << text.toStdString();
      // The ampersand must not be the last character, so that a letter follows it.
      ASSERT_LT(at + 1, text.size());
      EXPECT_FALSE(letters.contains(text[at + 1].toLower())) << text.toStdString();
      letters += text[at + 1].toLower();
      for (const QKeySequence& k : a->shortcuts()) {
        EXPECT_EQ(std::count(keys.begin(), keys.end(), k), 0) << k.toString().toStdString();
        keys.push_back(k);
      }
    }
  }
  for (QMenu* m : {form.MenuSearch, form.MenuTools, form.MenuInformation})
    for (QAction* a : m->actions()) EXPECT_FALSE(a->shortcut().isEmpty()) << a->text().toStdString();
  // Going back ten reports has both a Ctrl+Shift and an Alt+Shift arrow key. Going forward ten
  // reports has Ctrl+Shift+Right.
  EXPECT_TRUE(form.menuItem10reportsback->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Left)));
  EXPECT_TRUE(form.menuItem10reportsBefore->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Right)));
  EXPECT_TRUE(form.menuItem10reportsback->shortcuts().contains(QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_Left)));
}

}  // namespace
