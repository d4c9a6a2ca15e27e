// The move editor's bulk-order windows as a player uses them: "Develop
// planets" with its picking dialog, "Create commands to scan area" and "Send
// groups from planet", their menu items and the popup command that opens
// send from planet. Screenshots go to $ORRIMAP_SCREENSHOTS when it is set.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "FormMove.h"
#include "FormMoveScanArea.h"
#include "FormMoveSendFromPlanet.h"
#include "FormMoveTransporter.h"
#include "FormSelectFromList.h"
#include "MoveToolsTestTurn.h"
#include "RecordedMessageBoxes.h"
#include "QtCommandDispatch.h"
#include "QtMessageBoxAnswerer.h"
#include "QtMoveTools.h"
#include "TextRoutines.h"
#include "QtPopupMenuOM.h"
#include "RecordingFormMove.h"
#include "WidgetStringGridOM.h"

using namespace om;
using Lines = std::vector<std::string>;

namespace {

using TestFormMove = omtest::RecordingFormMove;

// The editor's move with two orders, the first selected: bulk orders go below it.
struct Tools : ::testing::Test {
  // The fixture members depend on one another in declaration order: the three windows are built
  // from turn, move and boxes, so these must stay above them.
  TurnData turn = omtest::ToolTurn();
  omtest::RecordedMessageBoxes boxes;
  TestFormMove move{turn};
  TFormMoveTransporter transporter{turn, move, boxes};
  TFormMoveScanArea scan{turn, move, boxes};
  TFormMoveSendFromPlanet send{turn, move, boxes};

  void SetUp() override {
    move.setRaceName("Humans");
    move.NewMove();
    move.move().natural = false;
    move.setInsertFlags(false, true);
    move.InsertMoveLine("P Home CAP");
    move.InsertMoveLine("P Far MAT");
    move.setInsertFlags(false, false);
    move.selectLine(1);
  }
  // The popup command handler is static. Resetting it keeps a handler that captured this test's
  // locals or fixture from being called by a later test.
  void TearDown() override { TPopupMenuOM::SetCommandHandler(nullptr); }
  // Strips the header and end line. With the SetUp orders this gives {"P Home CAP", "P Far MAT"}
  // until a window adds more.
  Lines Orders() const { return Lines(move.move().lines.begin() + 1, move.move().lines.end() - 1); }
};

// The grab must be at least 200×100 pixels. It is saved only when ORRIMAP_SCREENSHOTS is set.
void Shot(QWidget* w, const char* name) {
  const QImage image = w->grab().toImage();
  ASSERT_FALSE(image.isNull());
  EXPECT_GE(image.width(), 200);
  EXPECT_GE(image.height(), 100);
  if (const char* dir = std::getenv("ORRIMAP_SCREENSHOTS")) image.save(QString(dir) + "/" + name + ".png");
}

// Every control is shown inside the window and no two of them overlap.
void ExpectLaidOut(QWidget* window, const std::vector<QWidget*>& controls) {
  // Each control is compared only with the ones before it (j < i), so every pair is checked once.
  // Callers must not pass a control together with one that contains it.
  for (size_t i = 0; i < controls.size(); ++i) {
    QWidget* c = controls[i];
    SCOPED_TRACE(c->objectName().toStdString());
    EXPECT_TRUE(c->isVisible());
    const QRect r(c->mapTo(window, QPoint(0, 0)), c->size());
    EXPECT_FALSE(r.isEmpty());
    EXPECT_TRUE(window->rect().contains(r));
    for (size_t j = 0; j < i; ++j) {
      const QRect other(controls[j]->mapTo(window, QPoint(0, 0)), controls[j]->size());
      EXPECT_FALSE(r.intersects(other)) << "overlaps " << controls[j]->objectName().toStdString();
    }
  }
}

// Row 0 is the header, so reading starts at row 1 and returns column 0 of every data row.
Lines FirstColumn(const TStringGridOM* grid) {
  Lines cells;
  for (int r = 1; r < grid->RowCount(); ++r) cells.push_back(grid->Cell(0, r));
  return cells;
}

}  // namespace

// Expected: the grids list transporter group "1" and the planets "#2" and "Far", with 2 turns.
TEST_F(Tools, DevelopPlanetsPlansAndInsertsItsOrdersBelowTheSelectedLine) {
  transporter.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&transporter));
  EXPECT_EQ(transporter.windowTitle(), "Develop planets");
  // Shown: the haulers at Home (the flying ones are not), and the planets below their size, best first.
  EXPECT_EQ(FirstColumn(transporter.StringGridTransporter), Lines{"1"});
  EXPECT_EQ(transporter.StringGridTransporter->Cell(1, 1), "2 x Hauler");
  EXPECT_EQ(FirstColumn(transporter.StringGridPlanets), (Lines{"#2", "Far"}));
  EXPECT_EQ(transporter.EditTurns->text(), "2");
  EXPECT_EQ(transporter.EditTransporterCargo->text(), "1");
  Shot(&transporter, "develop-planets");
  ExpectLaidOut(&transporter, {transporter.StringGridTransporter, transporter.ButtonTAdd, transporter.ButtonTDelete,
                               transporter.ButtonUseTransporter, transporter.EditTransporterCargo,
                               transporter.StringGridPlanets, transporter.ButtonPAdd, transporter.ButtonPDelete,
                               transporter.ButtonPPlus, transporter.ButtonPMinus, transporter.EditTurns,
                               transporter.ButtonCalculate, transporter.EditResult, transporter.ButtonOK,
                               transporter.ButtonCancel});

  // The expected result comes from a separate TransportPlanner run on an empty Move with the same
  // inputs: transporter "1", planets "#2" and "Far", 2 turns. The window's result text must match
  // it.
  transporter.ButtonCalculate->click();
  EXPECT_TRUE(boxes.errors.empty());
  TransportPlanner reference;
  Move expected;
  expected.natural = false;
  expected.NewMove({"", "Humans", ""});
  const PlanResult plan = reference.AddOrders(turn, PlanInput{{"1"}, {"#2", "Far"}, "2"}, expected);
  ASSERT_GT(plan.orders, 0);
  EXPECT_EQ(transporter.EditResult->text().toStdString(), plan.resultText);

  transporter.ButtonOK->click();
  EXPECT_FALSE(transporter.isVisible());
  Lines want = {"P Home CAP"};
  // The reference move's header and end line are dropped, and its orders must sit between the two
  // SetUp orders.
  want.insert(want.end(), expected.lines.begin() + 1, expected.lines.end() - 1);
  want.push_back("P Far MAT");
  EXPECT_EQ(Orders(), want);
  EXPECT_TRUE(move.messages.empty());
}

TEST_F(Tools, DevelopPlanetsRefusesEmptyListsAndBadTurns) {
  transporter.show();
  // The four errors expected at the end come in this order: 0 turns at Calculate, "x" turns at OK,
  // Delete with no row selected, and OK with an empty planet list.
  transporter.EditTurns->setText("0");
  transporter.ButtonCalculate->click();
  transporter.EditTurns->setText("x");
  transporter.ButtonOK->click();
  EXPECT_TRUE(transporter.isVisible());
  transporter.EditTurns->setText("3");
  // Deleting every planet row leaves one empty row.
  transporter.ButtonPDelete->click();  // nothing selected
  // Deleting row 1 twice removes both planets, since the second row moves up after the first
  // delete. The grid then keeps one empty row instead of none.
  transporter.StringGridPlanets->SetRow(1);
  transporter.ButtonPDelete->click();
  transporter.StringGridPlanets->SetRow(1);
  transporter.ButtonPDelete->click();
  EXPECT_EQ(FirstColumn(transporter.StringGridPlanets), Lines{""});
  transporter.ButtonOK->click();
  EXPECT_EQ(boxes.errors, (QStringList{"Number of turns has to be a number and at least 1!",
                                                "Number of turns has to be a number and at least 1!",
                                                "Please select a row first!", "Planet list is empty!"}));
  EXPECT_TRUE(transporter.isVisible());
  EXPECT_EQ(Orders(), (Lines{"P Home CAP", "P Far MAT"}));
}

TEST_F(Tools, DevelopPlanetsDeleteWithoutASelectedRowDeletesNothing) {
  transporter.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&transporter));
  // Opened, nothing selected; then a row chosen and the choice undone.
  for (bool clicked : {false, true}) {
    for (TStringGridOM* grid : {transporter.StringGridTransporter, transporter.StringGridPlanets}) {
      SCOPED_TRACE(grid->objectName().toStdString() + (clicked ? " after a click" : ""));
      if (clicked) {
        grid->SetRow(1);
        grid->clearSelection();
      }
      const Lines before = FirstColumn(grid);
      boxes.errors.clear();
      (grid == transporter.StringGridTransporter ? transporter.ButtonTDelete : transporter.ButtonPDelete)->click();
      EXPECT_EQ(boxes.errors, QStringList{"Please select a row first!"});
      EXPECT_EQ(FirstColumn(grid), before);
    }
  }
  // The planets' + and - need a selected row too.
  for (QPushButton* b : {transporter.ButtonPPlus, transporter.ButtonPMinus}) {
    boxes.errors.clear();
    b->click();
    EXPECT_EQ(boxes.errors, QStringList{"Please select a row first!"});
  }
  EXPECT_EQ(FirstColumn(transporter.StringGridPlanets), (Lines{"#2", "Far"}));
}

TEST_F(Tools, DevelopPlanetsPicksRowsAndMovesThem) {
  transporter.show();
  // Everything is listed already: the picking dialog stays hidden.
  transporter.ButtonTAdd->click();
  transporter.ButtonPAdd->click();
  EXPECT_EQ(boxes.errors, (QStringList{"All transporters are already in the list!",
                                                "All your planets which needs development are already in the list!"}));
  EXPECT_FALSE(transporter.SelectFromList()->isVisible());

  // The handlers are called directly. Traced with two rows: "+" on row 1 swaps to Far, #2 with row
  // 2 current; "+" on the last row wraps it to the top; "-" on the first row wraps it to the
  // bottom.
  transporter.StringGridPlanets->SetRow(1);
  transporter.ButtonPPlusClick();  // "+": one place down
  EXPECT_EQ(FirstColumn(transporter.StringGridPlanets), (Lines{"Far", "#2"}));
  EXPECT_EQ(transporter.StringGridPlanets->Row(), 2);
  transporter.ButtonPPlusClick();  // the last row goes to the top
  EXPECT_EQ(FirstColumn(transporter.StringGridPlanets), (Lines{"#2", "Far"}));
  transporter.ButtonPMinusClick();  // the first row goes to the bottom
  EXPECT_EQ(FirstColumn(transporter.StringGridPlanets), (Lines{"Far", "#2"}));

  // A deleted planet comes back through the picking dialog.
  transporter.StringGridPlanets->SetRow(2);
  transporter.ButtonPDelete->click();
  transporter.StringGridTransporter->SetRow(1);
  transporter.ButtonTDelete->click();
  EXPECT_EQ(FirstColumn(transporter.StringGridTransporter), Lines{""});
  transporter.ButtonPAdd->click();
  TFormSelectFromList* select = transporter.SelectFromList();
  ASSERT_TRUE(select->isVisible());
  EXPECT_EQ(select->Label1->text(), "Select planet(s):");
  ASSERT_EQ(select->ListBox->count(), 1);
  EXPECT_EQ(select->ListBox->item(0)->text(), "#2");
  Shot(select, "select-from-list");
  ExpectLaidOut(select, {select->Label1, select->ListBox, select->ButtonOK, select->ButtonCancel});
  select->ListBox->item(0)->setSelected(true);
  select->ButtonOK->click();
  EXPECT_FALSE(select->isVisible());
  EXPECT_EQ(FirstColumn(transporter.StringGridPlanets), (Lines{"Far", "#2"}));

  // The transporter grid is empty after the delete, so TAdd offers the one hauler group, whose
  // line text starts with its number and place.
  transporter.ButtonTAdd->click();
  ASSERT_TRUE(select->isVisible());
  ASSERT_EQ(select->ListBox->count(), 1);
  EXPECT_TRUE(select->ListBox->item(0)->text().startsWith("1: 2 x Hauler at planet Home (speed "));
  select->ListBox->item(0)->setSelected(true);
  select->ButtonOK->click();
  EXPECT_EQ(FirstColumn(transporter.StringGridTransporter), Lines{"1"});

  // A click on a planet row marks it on the map.
  std::string marked;
  // The map hook is replaced to record the name that a click on a planet row would mark.
  transporter.SelectPlanetByName = [&](const std::string& name) { marked = name; };
  transporter.StringGridPlanets->SetRow(2);
  transporter.StringGridPlanetsClick();
  EXPECT_EQ(marked, "#2");
}

TEST_F(Tools, ThePickingListOpensWideEnoughForItsLines) {
  TFormSelectFromList select;
  const QRect screen = select.screen()->availableGeometry();
  // The lines of the transporter choices; the last one is longer than the screen is wide.
  const std::vector<std::pair<std::string, bool>> lines = {
      {"1: 2 x Hauler at planet Home (speed 14.29)", true},
      {"123: 1250 x Interstellar_Freighter at planet Capital_of_the_Realm (speed 123.45)", true},
      {std::string(400, 'W'), false}};
  for (const auto& [line, whole] : lines) {
    SCOPED_TRACE(line.substr(0, 20));
    // The filler lambda adds the single line and returns true, so Setup reports success and shows
    // the dialog.
    ASSERT_TRUE(select.Setup(
        "Select transporter group(s):", true, false,
        [&](QListWidget* list) {
          list->addItem(QString::fromStdString(line));
          return true;
        },
        nullptr));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&select));
    QApplication::processEvents();
    if (whole) {
      EXPECT_GE(select.ListBox->viewport()->width(), select.ListBox->sizeHintForColumn(0));
    }
    EXPECT_GE(select.width(), 320);
    EXPECT_LE(select.frameGeometry().width(), screen.width());
    // Closing between runs makes each Setup open and size the window again for its own line.
    select.close();
  }
}

TEST_F(Tools, ScanAreaSendsOneShipToEachPlanetInside) {
  scan.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&scan));
  EXPECT_EQ(scan.windowTitle(), "Create commands to scan area");
  EXPECT_TRUE(scan.RadioButton1->isChecked());
  Shot(&scan, "scan-area");
  ExpectLaidOut(&scan, {scan.GroupBox1, scan.EditLeft, scan.EditTop, scan.EditRight, scan.EditBottom,
                        scan.ComboBoxGroup, scan.ButtonOK, scan.ButtonCancel});
  // The test expects six entries: five groups and MAX.
  EXPECT_EQ(scan.ComboBoxGroup->count(), 6);  // five groups and MAX

  // With every edit empty, OK reports the missing area and adds nothing.
  scan.ButtonOK->click();
  EXPECT_EQ(boxes.errors, QStringList{"You have to specify the area first!"});
  // Map clicks write texts with a leading blank.
  scan.EditLeft->setText(" -1.00");
  scan.EditTop->setText(" -1.00");
  scan.EditRight->setText(" 10.00");
  scan.EditBottom->setText("  5.00");
  // Even though MAX is one of the list entries, OK is expected to refuse it here with a group
  // error.
  scan.ComboBoxGroup->setEditText("MAX");
  scan.ButtonOK->click();
  EXPECT_EQ(boxes.errors.back(), "Group MAX does not exists!");
  // Group entries begin with padding blanks, so the search for group 1 matches on "  1" as a
  // prefix.
  scan.ComboBoxGroup->setCurrentIndex(scan.ComboBoxGroup->findText("  1", Qt::MatchStartsWith));
  scan.ButtonOK->click();
  EXPECT_FALSE(scan.isVisible());
  // Home, Colony and Alien are inside; group 1 has two ships.
  EXPECT_EQ(Orders(), (Lines{"P Home CAP", "S 1 Home 1", "S 1 Colony 1", "P Far MAT"}));
  EXPECT_EQ(boxes.warnings, QStringList{"Area contains 3 planets, but group only contains 2 ships!"});

  // A circle hides the fourth edit; showing again empties the edits.
  scan.show();
  EXPECT_TRUE(scan.EditLeft->text().isEmpty());
  scan.RadioButton2->click();
  EXPECT_EQ(scan.Label4->text(), "radius:");
  EXPECT_FALSE(scan.EditBottom->isVisible());
  scan.EditLeft->setText("100");
  scan.EditTop->setText("0");
  scan.EditRight->setText("0");
  // In circle mode the edits are filled and group "3" is typed. The expected single order sends
  // one ship of group 3 to Far, inserted after the earlier scan orders and above "P Far MAT".
  scan.ComboBoxGroup->setEditText("3");
  scan.ButtonOK->click();
  EXPECT_EQ(Orders(), (Lines{"P Home CAP", "S 1 Home 1", "S 1 Colony 1", "S 3 Far 1", "P Far MAT"}));
  scan.RadioButton1->click();
  EXPECT_TRUE(scan.EditBottom->isVisibleTo(&scan));

  // Typing: a number being typed may stand, anything else is refused.
  boxes.errors.clear();
  // Only one of the three texts is expected to be refused, so exactly one error is recorded.
  for (const char* text : {"-", "12.", "1e"}) {
    scan.EditLeft->setText(text);
    scan.CheckNumberWhileTyping(scan.EditLeft);
  }
  EXPECT_EQ(boxes.errors, QStringList{"Please enter a number!"});
}

// The boxes as a player meets them: each one takes the focus while it is open.
TEST_F(Tools, ScanAreaShowsOneBoxForOneWrongKey) {
  // Real message boxes are used here: this window is built without the recorder, and the answerer
  // closes each box and keeps its text.
  MessageBoxAnswerer answerer;
  TFormMoveScanArea shown{turn, move};
  shown.show();
  shown.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&shown));
  shown.EditLeft->setFocus();
  // One wrong key gives exactly one box, and the refused text stays in the edit.
  QTest::keyClicks(shown.EditLeft, "x");
  EXPECT_EQ(answerer.texts, std::vector<QString>{"Please enter a number!"});
  EXPECT_EQ(shown.EditLeft->text(), "x");
  // Leaving the field by the tab key checks it once more, with one box.
  answerer.texts.clear();
  shown.activateWindow();  // as the window manager does once the box is gone
  ASSERT_TRUE(QTest::qWaitForWindowActive(&shown));
  ASSERT_TRUE(shown.EditLeft->hasFocus());
  // Tab leaves the field and triggers the leave check, which must show a single box and not a
  // second one on top of the typing check.
  QTest::keyClick(shown.EditLeft, Qt::Key_Tab);
  EXPECT_EQ(answerer.texts, std::vector<QString>{"Please enter a number!"});
  shown.close();
}

TEST_F(Tools, EscapeClosesEveryToolWindow) {
  transporter.show();
  // The first PAdd finds nothing to pick. After row 1 ("#2") is deleted, the second PAdd opens the
  // picking dialog.
  transporter.ButtonPAdd->click();  // nothing left to pick: the picking dialog stays hidden
  transporter.StringGridPlanets->SetRow(1);
  transporter.ButtonPDelete->click();
  transporter.ButtonPAdd->click();
  TFormSelectFromList* select = transporter.SelectFromList();
  ASSERT_TRUE(select->isVisible());
  send.Setup(1, "Home", "");
  scan.show();
  for (QWidget* w : std::vector<QWidget*>{select, &transporter, &scan, &send}) {
    SCOPED_TRACE(w->objectName().toStdString());
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    // Escape goes to the focused widget, or to the window if none has focus, so each window is
    // closed the way a key press reaches it.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
  }
  // Escape in the picking dialog picks nothing, so only "Far" is left and no order is added.
  EXPECT_EQ(FirstColumn(transporter.StringGridPlanets), Lines{"Far"});  // the picking dialog picked nothing
  EXPECT_EQ(Orders(), (Lines{"P Home CAP", "P Far MAT"}));
}

TEST_F(Tools, SendGroupsFromPlanetSendsOrInterceptsWithEveryGroupThatCanMove) {
  // Showing the window is left to Setup itself; no show call is made before the exposure wait.
  send.Setup(1, "Home", "#2");
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&send));
  EXPECT_EQ(send.windowTitle(), "Send groups from planet");
  EXPECT_EQ(send.Label1->text(), "Send all groups from planet");
  EXPECT_EQ(send.Label2->text(), "to planet");
  EXPECT_EQ(send.ComboBoxPlanet1->currentText(), "Home");
  EXPECT_EQ(send.ComboBoxPlanet2->currentText(), "#2");
  EXPECT_EQ(send.ComboBoxPlanet1->findText("Alien"), -1);  // own planets only
  EXPECT_GE(send.ComboBoxPlanet2->findText("Alien"), 0);
  Shot(&send, "send-groups-from-planet");
  ExpectLaidOut(&send, {send.Label1, send.ComboBoxPlanet1, send.Label2, send.ComboBoxPlanet2, send.ButtonOK,
                        send.ButtonCancel});
  // The expected orders send groups 1, 12 and 3 from Home to "#2" in that order.
  send.ButtonOK->click();
  EXPECT_FALSE(send.isVisible());
  // The drones have no drive; group 5 is under way.
  EXPECT_EQ(Orders(), (Lines{"P Home CAP", "S 1 #2", "S 12 #2", "S 3 #2", "P Far MAT"}));

  // Mode 2 swaps the roles: the first list offers any planet to intercept at, and the second
  // offers only own planets.
  send.Setup(2, "Alien", "");
  EXPECT_EQ(send.Label1->text(), "Intercept groups at planet");
  EXPECT_EQ(send.Label2->text(), "with all groups from planet");
  EXPECT_GE(send.ComboBoxPlanet1->findText("Alien"), 0);
  EXPECT_EQ(send.ComboBoxPlanet2->findText("Alien"), -1);
  // The first OK has no second planet. "Far" is then refused as not owned, even though the move
  // has an order for it. Both errors leave the window open.
  send.ButtonOK->click();
  send.ComboBoxPlanet2->setEditText("Far");
  send.ButtonOK->click();
  EXPECT_EQ(boxes.errors, (QStringList{"Please specify both planets!",
                                                "You do not own a planet with name Far!"}));
  EXPECT_TRUE(send.isVisible());
  send.ComboBoxPlanet2->setEditText("Home");
  send.ButtonOK->click();
  // The intercept orders follow the earlier send orders, still above "P Far MAT".
  EXPECT_EQ(Orders(), (Lines{"P Home CAP", "S 1 #2", "S 12 #2", "S 3 #2", "I 1 Alien", "I 12 Alien", "I 3 Alien",
                             "P Far MAT"}));
}

TEST_F(Tools, MenuItemsAndThePopupCommandOpenTheWindows) {
  // The four menu items stay disabled until WireMoveTools connects them to the windows.
  for (QAction* a : {move.menuItemDevelope(), move.menuItemScanArea(), move.menuItemSendGroups(),
                     move.menuItemInterceptPlanet()})
    EXPECT_FALSE(a->isEnabled());
  std::vector<std::string> dispatched;
  WireMoveTools(move, transporter, scan, send,
                [&](bool isNew, int cmd, const std::string& a, const std::string& b, bool ok) {
                  dispatched.push_back(std::to_string(isNew) + " " + std::to_string(cmd) + " " + a + "|" + b + " " +
                                       std::to_string(ok));
                });
  for (QAction* a : {move.menuItemDevelope(), move.menuItemScanArea(), move.menuItemSendGroups(),
                     move.menuItemInterceptPlanet()})
    EXPECT_TRUE(a->isEnabled());
  move.menuItemDevelope()->trigger();
  EXPECT_TRUE(transporter.isVisible());
  move.menuItemScanArea()->trigger();
  EXPECT_TRUE(scan.isVisible());
  move.menuItemInterceptPlanet()->trigger();
  EXPECT_TRUE(send.isVisible());
  // The intercept item opens the shared send window in mode 2, and the send item switches it back
  // to mode 1.
  EXPECT_EQ(send.Mode(), 2);
  move.menuItemSendGroups()->trigger();
  EXPECT_EQ(send.Mode(), 1);

  // The popup menus' commands go to the dispatch.
  TPopupMenuOM::CommandHandler()(17, "COL", "1", true);
  TPopupMenuOM::CommandHandler()(CmdSendFromPlanet, "Home", "", false);
  EXPECT_EQ(dispatched, (Lines{"1 17 COL|1 1", "1 104 Home| 0"}));
  // Without a dispatch "send all groups" still opens its window.
  send.close();
  // With a null dispatch, CmdSendFromPlanet opens the send window in mode 1 with the two planet
  // texts preset as given.
  WireMoveTools(move, transporter, scan, send, nullptr);
  TPopupMenuOM::CommandHandler()(CmdSendFromPlanet, "", "Colony", false);
  EXPECT_TRUE(send.isVisible());
  EXPECT_EQ(send.Mode(), 1);
  EXPECT_EQ(send.ComboBoxPlanet1->currentText(), "");
  EXPECT_EQ(send.ComboBoxPlanet2->currentText(), "Colony");
}

TEST_F(Tools, PopupItemsOpenTheirDialogsThroughTheDispatch) {
  MessageBoxAnswerer answerer;
  TCommandDispatch dispatch(move, turn);
  // The dispatch's send-from-planet hook calls Setup on the fixture's window, and the wired
  // handler hands every other popup command to the editor's command dialogs.
  dispatch.sendFromPlanet = [this](int mode, const std::string& a, const std::string& b) { send.Setup(mode, a, b); };
  move.setCommandDispatcher(&dispatch);
  WireMoveTools(move, transporter, scan, send,
                [this](bool isNew, int cmd, const std::string& a, const std::string& b, bool ok) {
                  move.OpenCommandDialog(isNew, cmd, a, b, ok);
                });
  move.show();

  // A one-column grid with one data row "Home" at row 1 stands for the planet list the popup menu
  // reads.
  TStringGridOM planets;
  planets.SetColCount(1);
  planets.SetRowCount(2);
  planets.SetRowTexts(1, {"Home"});
  planets.SetRow(1);
  auto* planetMenu = new TPopupMenuOM(turn, &planets, PopupKindPlanet, 0, 20);
  planetMenu->BuildItems();
  // The items are rebuilt before each search. The lambda returns a null action when no item has
  // the caption.
  auto item = [](TPopupMenuOM* menu, const char* caption) {
    menu->BuildItems();
    for (QAction* a : menu->actions())
      if (a->text() == caption) return a;
    return static_cast<QAction*>(nullptr);
  };
  item(planetMenu, "Send all groups from this planet to another planet")->trigger();
  ASSERT_TRUE(send.isVisible());
  EXPECT_EQ(send.Mode(), 1);
  EXPECT_EQ(send.ComboBoxPlanet1->currentText(), "Home");
  send.close();

  // "Load cargo COL onto this group" confirms its dialog at once: the order
  // goes below the selected line.
  TStringGridOM groups;
  groups.SetColCount(2);
  groups.SetRowCount(2);
  groups.SetRowTexts(1, {"Home", "1"});
  groups.SetRow(1);
  auto* groupMenu = new TPopupMenuOM(turn, &groups, PopupKindGroup, 1, 20);
  item(groupMenu, "Load cargo COL onto this group")->trigger();
  // The events are processed so the queued dialog confirmation runs. The order then sits at index
  // 1, right below the selected "P Home CAP", and no message box was shown.
  QCoreApplication::processEvents();
  ASSERT_EQ(Orders().size(), 3u);
  EXPECT_EQ(Trim(Orders()[1]), "L 1 COL");
  EXPECT_TRUE(answerer.texts.empty());
  // "Send group to this planet" only presets its dialog, which waits for the player.
  item(planetMenu, "Send group to this planet")->trigger();
  QWidget* dialog = nullptr;
  // The preset dialog is found as a visible top-level TFormCommandDialog. The order count stays at
  // three because nothing is added until the player confirms.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->inherits("om::TFormCommandDialog") && w->isVisible()) dialog = w;
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(Orders().size(), 3u);
  dialog->close();
  move.close();
}
