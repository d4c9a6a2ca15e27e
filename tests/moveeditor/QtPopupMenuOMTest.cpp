// The popup order menu on a grid, a list and a memo: what a right click
// shows for the selected object and what a click on an item hands over.
#include <gtest/gtest.h>

#include <QAction>
#include <QHeaderView>
#include <QImage>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>

#include "MoveToolsTestTurn.h"
#include "RecordedMessageBoxes.h"
#include "QtPopupMenuOM.h"
#include "WidgetStringGridOM.h"

using namespace om;
using Lines = std::vector<std::string>;

namespace {

struct Dispatched {
  int cmd;
  std::string a, b;
  bool autoOK;
  bool operator==(const Dispatched&) const = default;
};

struct Popup : ::testing::Test {
  TurnData turn = omtest::ToolTurn();
  omtest::RecordedMessageBoxes boxes;
  std::vector<Dispatched> dispatched;
  void SetUp() override {
    TPopupMenuOM::SetCommandHandler([this](int cmd, const std::string& a, const std::string& b, bool ok) {
      dispatched.push_back({cmd, a, b, ok});
    });
  }
  void TearDown() override { TPopupMenuOM::SetCommandHandler(nullptr); }

  TPopupMenuOM* Attach(QWidget* control, uint8_t kind, uint8_t column, uint8_t minY) {
    auto* menu = new TPopupMenuOM(turn, control, kind, column, minY);
    menu->setMessageBoxes(&boxes);
    return menu;
  }
};

Lines Shown(TPopupMenuOM* menu) {
  menu->BuildItems();
  Lines captions;
  for (QAction* a : menu->actions())
    if (a->isVisible()) captions.push_back(a->text().toStdString());
  return captions;
}

QAction* Item(TPopupMenuOM* menu, const char* caption) {
  menu->BuildItems();
  for (QAction* a : menu->actions())
    if (a->text() == caption) return a;
  return nullptr;
}

// A planet grid: the name in column 0, one own, one foreign row and an own planet known by its id.
TStringGridOM* PlanetGrid() {
  auto* grid = new TStringGridOM;
  grid->SetColCount(2);
  grid->SetRowCount(5);
  grid->SetDefaultRowHeight(18);
  grid->SetRowSelect(true);
  grid->SetRowTexts(0, {"Name", "Size"});
  grid->SetRowTexts(1, {"Home", "1000"});
  grid->SetRowTexts(2, {"Alien", "900"});
  grid->SetRowTexts(3, {" #2 ", "500"});
  grid->SetRowTexts(4, {"Colony", "500"});
  grid->resize(300, 200);
  return grid;
}

}  // namespace

TEST_F(Popup, PlanetGridShowsTheItemsForTheSelectedPlanetsOwner) {
  std::unique_ptr<TStringGridOM> grid(PlanetGrid());
  TPopupMenuOM* menu = Attach(grid.get(), PopupKindPlanet, 0, 20);
  const Lines foreign = {"Intercept ships at this planet with a fleet", "Rename planet",
                         "Send all groups from this planet to another planet",
                         "Send all groups from another planet to this planet", "Send fleet to this planet"};
  // Nothing selected: only what stays for a foreign planet; a click asks for a planet.
  EXPECT_EQ(Shown(menu), foreign);
  Item(menu, "Rename planet")->trigger();
  EXPECT_EQ(boxes.errors, QStringList{"You have to select a planet first!"});
  EXPECT_TRUE(dispatched.empty());

  grid->SetRow(1);
  EXPECT_EQ(Shown(menu).size(), 16u);
  grid->SetRow(2);
  EXPECT_EQ(Shown(menu), foreign);
  grid->SetRow(4);  // Colony has an id: its name alone makes it foreign
  EXPECT_EQ(Shown(menu), foreign);
  turn.GameType = GameTypeBlind;
  grid->SetRow(1);
  const Lines blind = Shown(menu);
  ASSERT_EQ(blind.size(), 18u);
  EXPECT_EQ(blind.front(), "Change status of planet to peace");

  // The name cell is trimmed: the planet known by its id gets its orders.
  grid->SetRow(3);
  Item(menu, "Set production for planet to capital")->trigger();
  Item(menu, "Send all groups from another planet to this planet")->trigger();
  EXPECT_EQ(dispatched, (std::vector<Dispatched>{{34, "#2", "CAP", true}, {104, "", "#2", false}}));
}

TEST_F(Popup, RightClickOnTheGridOpensTheMenuForTheSelectedRowOnly) {
  std::unique_ptr<TStringGridOM> grid(PlanetGrid());
  TPopupMenuOM* menu = Attach(grid.get(), PopupKindPlanet, 0, 20);
  grid->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(grid.get()));
  grid->SetRow(1);
  // In the header row (client y up to 20) nothing opens.
  EXPECT_TRUE(menu->GridMouseDown(Qt::RightButton, QPoint(10, 15)));
  EXPECT_FALSE(menu->isVisible());
  EXPECT_FALSE(menu->GridMouseDown(Qt::LeftButton, QPoint(10, 60)));
  EXPECT_FALSE(menu->isVisible());
  // A right click on the row of Alien opens the menu of Home and keeps the selection.
  const QRect alien = grid->visualRect(grid->model()->index(1, 0));
  QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, alien.center());
  EXPECT_TRUE(menu->isVisible());
  EXPECT_EQ(grid->Row(), 1);
  EXPECT_EQ(menu->actions().size(), 16);
  const QImage shot = menu->grab().toImage();
  EXPECT_GE(shot.height(), 16 * 15);
  if (const char* dir = std::getenv("ORRIMAP_SCREENSHOTS")) shot.save(QString(dir) + "/popup-planet.png");
  menu->hide();
}

TEST_F(Popup, RaceAndGroupGridsHideWhatIsNotForAnotherRace) {
  TStringGridOM races;
  races.SetColCount(1);
  races.SetRowCount(3);
  races.SetRowTexts(1, {"Humans"});
  races.SetRowTexts(2, {"Orcs"});
  TPopupMenuOM* raceMenu = Attach(&races, PopupKindRace, 0, 20);
  races.SetRow(1);
  EXPECT_EQ(Shown(raceMenu).size(), 12u);  // GalaxyNG: only what its server takes
  turn.GameType = GameTypeStandard;
  EXPECT_EQ(Shown(raceMenu).size(), 17u);
  turn.GameType = GameTypeNG;
  races.SetRow(2);
  EXPECT_EQ(Shown(raceMenu), (Lines{"Declare peace on this race", "Declare war on this race",
                                    "Give adress of the player of this race", "Send message to this player"}));
  Item(raceMenu, "Send message to this player")->trigger();
  turn.GameType = GameTypeBlind;
  EXPECT_EQ(Shown(raceMenu), (Lines{"Declare peace on this race", "Declare war on this race", "Set race to guard status"}));

  // The groups grid keeps the group's number in column 1; a foreign group has none.
  TStringGridOM groups;
  groups.SetColCount(3);
  groups.SetRowCount(3);
  groups.SetRowTexts(1, {"5", " 12", "Cruiser"});
  groups.SetRowTexts(2, {"3", "", "Raider"});
  TPopupMenuOM* groupMenu = Attach(&groups, PopupKindGroup, 1, 20);
  groups.SetRow(2);
  EXPECT_EQ(Shown(groupMenu), Lines{});
  groups.SetRow(1);
  EXPECT_EQ(Shown(groupMenu).size(), 18u);
  Item(groupMenu, "Load cargo COL onto this group")->trigger();
  Item(groupMenu, "Load cargo COL and send this group to a planet")->trigger();
  EXPECT_EQ(dispatched, (std::vector<Dispatched>{
                            {24, "Orcs", "", false}, {17, "COL", "12", true}, {43, "COL", "12", false}}));
}

TEST_F(Popup, ShipTypeListAndFleetMemo) {
  QListWidget list;
  list.addItems({"Hauler", "Cruiser"});
  TPopupMenuOM* typeMenu = Attach(&list, PopupKindShipType, 0, 0);
  EXPECT_EQ(list.contextMenuPolicy(), Qt::CustomContextMenu);
  EXPECT_EQ(Shown(typeMenu), (Lines{"Change name of ship type", "Design this ship type", "Erase this ship type"}));
  Item(typeMenu, "Erase this ship type")->trigger();
  EXPECT_EQ(boxes.errors, QStringList{"You have to select a ship type first!"});
  list.setCurrentRow(1);
  Item(typeMenu, "Design this ship type")->trigger();

  QPlainTextEdit memo;
  memo.setPlainText("Groups\n  12 Cruiser\nFleet Navy at Mars\n  18 Cruiser\n");
  TPopupMenuOM* fleetMenu = Attach(&memo, PopupKindFleet, 0, 0);
  EXPECT_EQ(Shown(fleetMenu).size(), 9u);
  QTextCursor caret(memo.document()->findBlockByNumber(1));
  memo.setTextCursor(caret);
  Item(fleetMenu, "Send this fleet to a planet")->trigger();  // above every fleet line: no name
  caret = QTextCursor(memo.document()->findBlockByNumber(3));
  memo.setTextCursor(caret);
  Item(fleetMenu, "Merge another fleet into this fleet")->trigger();
  EXPECT_EQ(dispatched, (std::vector<Dispatched>{{10, "Cruiser", "", true}, {25, "", "", false}, {18, "", "Navy", false}}));
  EXPECT_EQ(boxes.errors.size(), 1);
}

// A table of two rows per race (the figures, then their changes): either row
// of a race offers that race's orders and hands over that race, however the
// rows are sorted.
TEST_F(Popup, EitherRowOfATwoRowRaceEntryStandsForItsRace) {
  TStringGridOM races;
  races.SetColCount(2);
  races.SetRowCount(5);
  races.SetRowTexts(1, {"Humans", "300"});
  races.SetRowTexts(2, {"", "+9"});
  races.SetRowTexts(3, {"Orcs", "100"});
  races.SetRowTexts(4, {"", "+5"});
  races.SetNumericColumns({1});
  TPopupMenuOM* menu = Attach(&races, PopupKindRace, 0, 20);
  for (uint8_t key : {0, 1}) {
    SCOPED_TRACE(key);
    races.SetRowsPerEntry(true, key);
    races.SortByColumn(1, false);
    for (int row = 1; row < races.RowCount(); ++row) {
      if (races.Cell(0, row).empty()) continue;
      const std::string race = races.Cell(0, row);
      races.SetRow(row);
      const Lines first = Shown(menu);
      races.SetRow(row + 1);
      EXPECT_EQ(Shown(menu), first) << race;
      dispatched.clear();
      if (race == "Orcs") {
        EXPECT_EQ(first.size(), 4u);
        Item(menu, "Declare war on this race")->trigger();
        Item(menu, "Declare peace on this race")->trigger();
        ASSERT_EQ(dispatched.size(), 2u);
        for (const Dispatched& d : dispatched) EXPECT_EQ(d.a, "Orcs");
      } else {
        EXPECT_EQ(first.size(), 12u);
        Item(menu, "Send message to this player")->trigger();
        ASSERT_EQ(dispatched.size(), 1u);
        EXPECT_EQ(dispatched[0].a, "Humans");
      }
    }
  }
  EXPECT_TRUE(boxes.errors.empty());
}
