#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <sstream>

#include "BattleFiles.h"
#include "FormBattle.h"
#include "FormBattleResult.h"
#include "MessageBoxes.h"
#include "RecordedMessageBoxes.h"
#include "TestPaths.h"
#include "WidgetStringGridOM.h"

using namespace om;

namespace {

using RecordingBoxes = omtest::RecordedMessageBoxes;

// The battle window with its file dialogs answered by the test.
class TestFormBattle : public TFormBattle {
 public:
  using TFormBattle::TFormBattle;
  QString openFile;
  QString saveFile;
  QStringList openTitles;

 protected:
  QString chooseOpenFile(const QString& title) override {
    openTitles << title;
    return openFile;
  }
  QString chooseSaveFile() override { return saveFile; }
};

struct Designer : BattleShipDesigner {
  ShipDesignTexts edits;
  std::vector<ShipDesignTexts> put;
  ShipDesignTexts ShipDesignEdits() const override { return edits; }
  void PutShipDesign(const ShipDesignTexts& t) override { put.push_back(t); }
};

groupelement Group(double number, double ships, const std::string& type, const std::string& location) {
  groupelement g;
  g.number = number;
  g.ships = ships;
  g.shipType = type;
  g.location = location;
  g.drive = 1.5;
  g.attacks = 1;
  g.weapons = 2.25;
  g.shields = 1;
  return g;
}

// Two races with groups; the own race has one at Home in a battle row.
TurnData Turn() {
  TurnData t;
  t.OwnRaceName = "Humans";
  planetelement home;
  home.name = "Home";
  home.x = 10.5;
  home.y = 20;
  t.Planets.push_back(home);
  racegroupselement humans{"Humans", {}};
  humans.groups.push_back(Group(1, 3, "Fighter", "Home"));
  humans.groups.push_back(Group(2, 5, "Cruiser", "Home"));
  humans.groups.push_back(Group(3, 7, "Drone", "Away"));
  humans.groups.push_back(Group(4, 2, "Scout", "Home"));
  humans.groups.back().inBattle = true;
  humans.groups.back().shipsAfterBattle = 2;
  racegroupselement aliens{"Aliens", {}};
  aliens.groups.push_back(Group(-1, 4, "Blob", "Home"));
  aliens.groups.back().inBattle = true;
  aliens.groups.back().shipsAfterBattle = 0;
  aliens.groups.push_back(Group(-1, 6, "Slime", "Home"));
  aliens.groups.back().inBattle = true;
  aliens.groups.back().shipsAfterBattle = 6;
  t.GroupsByRace = {aliens, humans};
  return t;
}

std::vector<std::string> Column(const TStringGridOM* g, int col) {
  std::vector<std::string> out;
  for (int r = 1; r < g->RowCount(); ++r) out.push_back(g->Cell(col, r));
  return out;
}

BattleRow Row(std::initializer_list<std::string> cells) {
  BattleRow r;
  size_t i = 0;
  for (const auto& c : cells) r[i++] = c;
  return r;
}

// A small battle: one armed aggressor ship against unshielded defenders, so
// every shot kills without a draw and the aggressor always wins.
BattleSides SmallBattle() {
  BattleSides s;
  s.aggressor.push_back(Row({"1", "Gun", "1", "1", "1", "1", "0", "0", "1", "1", "1", "1"}));
  s.defender.push_back(Row({"2", "Target", "1", "0", "0", "0", "0", "0", "1", "1", "1", "1"}));
  return s;
}

// A battle decided by draws: equal ships on both sides.
BattleSides EvenBattle() {
  BattleSides s;
  s.aggressor.push_back(Row({"3", "Gun", "1", "1", "1", "1", "0", "0", "1", "1", "1", "1"}));
  s.defender.push_back(Row({"3", "Gun", "1", "1", "1", "1", "0", "0", "1", "1", "1", "1"}));
  return s;
}

struct Fixture {
  TurnData turn = Turn();
  RecordingBoxes boxes;
  TFormBattleResult result;
  TestFormBattle form{turn};
  Fixture() {
    form.setMessageBoxes(&boxes);
    form.setResultWindow(&result);
  }
  bool waitIdle(int ms = 20000) {
    QElapsedTimer t;
    t.start();
    while (form.running() && t.elapsed() < ms) QTest::qWait(5);
    return !form.running();
  }
};

std::string ReadFile(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteFile(const std::string& name, const std::string& text) {
  std::ofstream out(name, std::ios::binary);
  out << text;
}

}  // namespace

TEST(FormBattle, ShowListsRacesAndTheOwnGroups) {
  Fixture f;
  f.form.show();
  EXPECT_EQ(f.form.ComboBoxRace()->count(), 2);
  EXPECT_EQ(f.form.ComboBoxRace()->currentText(), "Humans");
  const TStringGridOM* g = f.form.StringGridGroups();
  // Every group of the race, battle rows too, sorted by "ID".
  EXPECT_EQ(Column(g, 0), (std::vector<std::string>{"   1", "   2", "   3", "   4"}));
  EXPECT_EQ(Column(g, 2), (std::vector<std::string>{"Fighter", "Cruiser", "Drone", "Scout"}));
  EXPECT_EQ(g->Cell(3, 1), "1.50");   // drive 1.5 keeps its decimals
  EXPECT_EQ(g->Cell(5, 1), "2.25");    // weapons keep two decimals
  EXPECT_EQ(g->Cell(9, 1), "1.00");    // a technology of 0 shows 1.00

  // A name that is no race leaves one empty row.
  f.form.ComboBoxRace()->setEditText("Nobody");
  EXPECT_EQ(g->RowCount(), 2);
  EXPECT_EQ(g->Cell(2, 1), "");
  f.form.ComboBoxRace()->setCurrentIndex(0);
  EXPECT_EQ(Column(g, 2), (std::vector<std::string>{"Blob", "Slime"}));

  // Without groups of the own race the race chosen before stays chosen.
  f.turn.OwnRaceName = "Martians";
  f.form.FormShow();
  EXPECT_EQ(f.form.ComboBoxRace()->currentText(), "Aliens");
  EXPECT_EQ(g->RowCount(), 3);

  // A turn without groups leaves none of the turn before.
  f.turn.GroupsByRace.clear();
  f.form.FormShow();
  EXPECT_EQ(f.form.ComboBoxRace()->count(), 0);
  EXPECT_EQ(g->RowCount(), 2);
  EXPECT_EQ(g->Cell(2, 1), "");
}

TEST(FormBattle, ShowAndCloseTellTheMainWindow) {
  Fixture f;
  int shown = 0, closed = 0;
  QObject::connect(&f.form, &TFormBattle::shown, [&] { ++shown; });
  QObject::connect(&f.form, &TFormBattle::closed, [&] { ++closed; });
  f.form.show();
  f.form.menuItemQuit()->trigger();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(f.form.isVisible());
}

TEST(FormBattle, GroupsGoIntoTheSideGridsByTheFreeRowRule) {
  Fixture f;
  f.form.show();
  f.form.ButtonAGroups()->click();
  EXPECT_EQ(f.boxes.errors, QStringList{"You have to select at least one group first!"});

  // Rows 2 to 4 selected: they fill the empty row 1 and two appended rows,
  // without the "ID".
  TStringGridOM* g = f.form.StringGridGroups();
  g->selectionModel()->select(QItemSelection(g->model()->index(1, 0), g->model()->index(3, 12)),
                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
  f.form.ButtonAGroups()->click();
  const TStringGridOM* a = f.form.StringGridAggressor();
  EXPECT_EQ(Column(a, 1), (std::vector<std::string>{"Cruiser", "Drone", "Scout"}));
  EXPECT_EQ(a->Cell(0, 1), "  5");
  EXPECT_EQ(a->Cell(2, 1), "1.50");  // the drive mass as the report gives it
  // A second copy is appended.
  f.form.ButtonAGroups()->click();
  EXPECT_EQ(a->RowCount(), 7);

  // A refill clears the selection again.
  f.form.FormShow();
  f.boxes.errors.clear();
  f.form.ButtonDGroups()->click();
  EXPECT_EQ(f.boxes.errors.size(), 1);
  EXPECT_EQ(f.form.StringGridDefender()->RowCount(), 2);
}

TEST(FormBattle, GroupsAtThePlanetOfTheMainWindow) {
  struct Case {
    std::pair<std::string, std::string> captions;
    std::vector<std::string> types;
    bool message;
  } cases[] = {
      // Own groups at the planet outside battle rows, foreign battle rows with survivors.
      {{"X: 10.50", "Y: 20.00"}, {"Slime", "Fighter", "Cruiser"}, false},
      {{"X: 11", "Y: 20"}, {""}, false},  // no planet there: nothing added, no message
      {{"X: ", "Y: 20"}, {""}, true},
      {{"X: 1a", "Y: 20"}, {""}, true},
      {{"", ""}, {""}, true},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.form.setPlanetPositionCaptions([&] { return c.captions; });
    f.form.ButtonDPlanet()->click();
    EXPECT_EQ(Column(f.form.StringGridDefender(), 1), c.types) << c.captions.first;
    EXPECT_EQ(f.boxes.errors, c.message ? QStringList{"No planet selected!"} : QStringList{}) << c.captions.first;
  }
  Fixture f;  // without the main window attached
  f.form.ButtonAPlanet()->click();
  EXPECT_EQ(f.boxes.errors, QStringList{"No planet selected!"});
}

TEST(FormBattle, EntriesAreAddedDeletedAndExchangedWithTheShipDesigner) {
  Fixture f;
  Designer d;
  d.edits = {"Hawk", {"1", "2", "3.5", "4", "0", "1.1", "1.2", "1.3", "1.4"}};
  f.form.setShipDesigner(&d);
  TStringGridOM* a = f.form.StringGridAggressor();
  f.form.ButtonANew()->click();  // the only row is empty: a second row is appended anyway
  EXPECT_EQ(a->RowCount(), 3);
  f.form.ButtonAGetShips()->click();
  ASSERT_EQ(a->RowCount(), 4);
  EXPECT_EQ(Column(a, 1), (std::vector<std::string>{"", "", "Hawk"}));
  const std::vector<std::string> row3{"", "Hawk", "1", "2", "3.5", "4", "0", "", "1.1", "1.2", "1.3", "1.4"};
  for (int c = 0; c < 12; ++c) EXPECT_EQ(a->Cell(c, 3), row3[static_cast<size_t>(c)]) << c;

  // Without a current cell: message.
  f.form.ButtonAPutShips()->click();
  f.form.ButtonADelete()->click();
  EXPECT_EQ(f.boxes.errors, (QStringList{"Please select a cell first!", "Please select a cell first!"}));
  EXPECT_TRUE(d.put.empty());

  // Put: empty masses give "0", empty technologies "1.00".
  a->SetCell(8, 3, "");
  a->SetRow(3);
  f.form.ButtonAPutShips()->click();
  ASSERT_EQ(d.put.size(), 1u);
  EXPECT_EQ(d.put[0].name, "Hawk");
  EXPECT_EQ(d.put[0].values, (std::array<std::string, 9>{"1", "2", "3.5", "4", "0", "1.00", "1.2", "1.3", "1.4"}));

  // Delete moves the rows below up; the last row is emptied, not removed.
  a->SetRow(1);
  f.form.ButtonADelete()->click();
  EXPECT_EQ(Column(a, 1), (std::vector<std::string>{"", "Hawk"}));
  a->SetRow(1);
  f.form.ButtonADelete()->click();
  EXPECT_EQ(Column(a, 1), (std::vector<std::string>{"Hawk"}));
  a->SetRow(1);
  f.form.ButtonADelete()->click();
  EXPECT_EQ(a->RowCount(), 2);
  EXPECT_EQ(a->Cell(2, 1), "");
}

TEST(FormBattle, TypedCellTextsAreChecked) {
  Fixture f;
  TStringGridOM* a = f.form.StringGridAggressor();
  struct Case {
    int col;
    std::string text;
    bool ok;
  } cases[] = {
      {0, "12", true},    {0, "1.5", false}, {0, "x", false},    {1, "any name 1e", true},
      {2, "1.", true},    {2, "1.5", true},  {2, "1e", false},   {2, "1..", false},
      {3, "2", true},     {3, "2.7", false}, {11, "", true},     {11, "-", false},
      {7, "12.25", true}, {9, "a", false},
  };
  for (const Case& c : cases) {
    f.boxes.errors.clear();
    EXPECT_EQ(f.form.SetEditText(a, c.col, 1, c.text), c.ok) << c.col << " " << c.text;
    EXPECT_EQ(f.boxes.errors, c.ok ? QStringList{} : QStringList{"Please enter a number!"}) << c.text;
  }

  // Typed into the grid: the cell follows the editor and is emptied on a refused text.
  f.boxes.errors.clear();
  f.form.show();
  a->setFocus();
  a->setCurrentIndex(a->model()->index(0, 2));
  QTest::keyClicks(a, "1");
  QLineEdit* editor = a->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  QTest::keyClicks(editor, ".5");
  EXPECT_EQ(a->Cell(2, 1), "1.5");
  QTest::keyClicks(editor, "e");
  EXPECT_EQ(a->Cell(2, 1), "");
  EXPECT_EQ(editor->text(), "");
  EXPECT_EQ(f.boxes.errors, QStringList{"Please enter a number!"});
  QTest::keyClicks(editor, "3");
  QTest::keyClick(editor, Qt::Key_Return);
  EXPECT_EQ(a->Cell(2, 1), "3");
}

TEST(FormBattle, NumberOfSimulationsIsChecked) {
  Fixture f;
  f.form.EditNo()->clear();
  QTest::keyClicks(f.form.EditNo(), "-");
  EXPECT_EQ(f.boxes.errors, QStringList{"Please enter a number!"});
  f.boxes.errors.clear();
  for (const char* text : {"", "0", "abc"}) {
    f.form.EditNo()->setText(text);
    f.boxes.errors.clear();
    f.form.ButtonSimulate()->click();
    EXPECT_EQ(f.boxes.errors, QStringList{"Number of simulations has to be at least 1!"}) << text;
    EXPECT_FALSE(f.form.running());
  }
}

TEST(FormBattle, SimulationRunsOneBattlePerTick) {
  Fixture f;
  f.form.setSides(EvenBattle());
  f.form.EditNo()->setText("5");
  f.form.run().Random().Seed(12345);
  f.form.ButtonSimulate()->click();
  EXPECT_TRUE(f.form.running());
  EXPECT_EQ(f.form.Timer()->interval(), 10);
  EXPECT_EQ(f.form.ButtonSimulate()->text(), "Stop Simulation");
  EXPECT_EQ(f.form.LabelSimulationsToGo()->text(), "Simulations to go: 5");
  EXPECT_FALSE(f.form.StringGridAggressor()->isEnabled());
  EXPECT_FALSE(f.form.ButtonDDelete()->isEnabled());
  EXPECT_TRUE(f.form.EditNo()->isEnabled());
  ASSERT_TRUE(f.waitIdle());

  // The same battles as the engine fights from the same state.
  BattleRun expected;
  expected.Random().Seed(12345);
  const std::string text = SimulateBattles(EvenBattle(), 5, expected);
  EXPECT_EQ(f.form.run().Done(), 5);
  EXPECT_EQ(f.result.lines(), SplitResultLines(QString::fromLatin1(text)));
  EXPECT_EQ(f.result.windowTitle(), "Battle result");
  EXPECT_TRUE(f.result.isVisible());
  EXPECT_EQ(f.form.ButtonSimulate()->text(), "Simulate Battle");
  EXPECT_TRUE(f.form.LabelSimulationsToGo()->text().isEmpty());
  EXPECT_TRUE(f.form.StringGridAggressor()->isEnabled());
  // The result window keeps the button disabled until it closes.
  EXPECT_FALSE(f.form.ButtonSimulate()->isEnabled());
  f.result.close();
  EXPECT_TRUE(f.form.ButtonSimulate()->isEnabled());

  // The generator goes on: the next run of the same battle is a new one.
  f.form.ButtonSimulate()->click();
  ASSERT_TRUE(f.waitIdle());
  EXPECT_EQ(f.form.run().Done(), 5);
}

TEST(FormBattle, SmallBattleResultAndStop) {
  Fixture f;
  f.form.setSides(SmallBattle());
  f.form.EditNo()->setText("3");
  f.form.ButtonSimulate()->click();
  ASSERT_TRUE(f.waitIdle());
  ASSERT_GE(f.result.lines().size(), 4);
  EXPECT_EQ(f.result.lines().mid(0, 4),
            (QStringList{"Battle result:", "", "Aggressor won 3 battles,", "Defender won 0 battles."}));
  f.result.close();

  // Stopped early: the run reports the battles done so far.
  f.form.EditNo()->setText("100000");
  f.form.ButtonSimulate()->click();
  QTest::qWait(60);
  f.form.ButtonSimulate()->click();
  EXPECT_FALSE(f.form.running());
  const int done = f.form.run().Done();
  EXPECT_GT(done, 0);
  EXPECT_LT(done, 100000);
  EXPECT_EQ(f.result.lines()[2], QString("Aggressor won %1 battles,").arg(done));

  // A battle too big to be fought is refused before the run.
  f.result.close();
  BattleSides huge = SmallBattle();
  huge.defender[0][BattleColNo] = "2000000";
  f.form.setSides(huge);
  f.boxes.errors.clear();
  f.form.ButtonSimulate()->click();
  EXPECT_FALSE(f.form.running());
  ASSERT_EQ(f.boxes.errors.size(), 1);
  EXPECT_TRUE(f.boxes.errors[0].startsWith("Too many ships"));

  // Grids that grow too big during a run (a file loaded meanwhile) end it
  // with the battles done so far.
  f.boxes.errors.clear();
  f.form.setSides(SmallBattle());
  f.form.ButtonSimulate()->click();
  QTest::qWait(40);
  f.form.setSides(huge);
  ASSERT_TRUE(f.waitIdle());
  ASSERT_EQ(f.boxes.errors.size(), 1);
  EXPECT_TRUE(f.boxes.errors[0].startsWith("Too many ships"));
  EXPECT_EQ(f.result.lines()[2], QString("Aggressor won %1 battles,").arg(f.form.run().Done()));
  EXPECT_TRUE(f.form.StringGridAggressor()->isEnabled());
}

// A battle of millions of shots runs over several ticks, so Stop is answered
// within it; a battle stopped halfway counts for nothing.
TEST(FormBattle, HugeBattleStaysStoppable) {
  Fixture f;
  BattleSides sides;
  // Guns that only just can hurt bricks: 36 of 20000 draws kill, some 4,400,000 shots in all.
  sides.aggressor = {{"8000", "Gnat", "1", "1", "1", "0", "0", "0", "1", "1", "1", "1"}};
  sides.defender = {{"8000", "Brick", "0", "0", "0", "1.45", "0", "0", "1", "1", "1", "1"}};
  const BattleSetup setup = BuildBattleSetup(sides);
  ASSERT_EQ(KillingDraws(setup.groups[0], setup.groups[1]), 36);
  f.form.setSides(sides);
  f.form.EditNo()->setText("1");
  f.form.ButtonSimulate()->click();
  QElapsedTimer t;
  t.start();
  // Until the first tick has fought a part of the battle, and no further:
  // how many more ticks a wait would let run depends on the machine.
  while (f.form.Timer()->isActive() && !f.form.run().InBattle() && t.elapsed() < 5000) QTest::qWait(1);
  ASSERT_TRUE(f.form.running());
  EXPECT_TRUE(f.form.run().InBattle());
  EXPECT_EQ(f.form.run().Done(), 0);
  f.form.ButtonSimulate()->click();
  EXPECT_FALSE(f.form.running());
  EXPECT_FALSE(f.form.run().InBattle());
  EXPECT_EQ(f.result.lines().mid(0, 4),
            (QStringList{"Battle result:", "", "Aggressor won 0 battles,", "Defender won 0 battles."}));
}

TEST(FormBattle, BattleDataFileSaveLoadAndBrokenFiles) {
  omtest::TempDir dir;
  const std::string file = dir.str() + "battle.txt";
  Fixture f;
  BattleSides s = SmallBattle();
  s.defender.push_back(BattleRow{});
  f.form.setSides(s);

  f.form.menuItemSaveAs()->trigger();  // cancelled: nothing written
  EXPECT_FALSE(std::filesystem::exists(file));
  f.form.saveFile = QString::fromStdString(file);
  f.form.menuItemSaveAs()->trigger();
  EXPECT_EQ(ReadFile(file), FormatBattleData(s));
  EXPECT_TRUE(f.boxes.questions.isEmpty());

  // Overwriting asks; No keeps the file.
  f.form.setSides(EvenBattle());
  f.boxes.answer = false;
  f.form.menuItemSaveAs()->trigger();
  EXPECT_EQ(f.boxes.questions, QStringList{"File exists already!\nDo you want to overwrite?"});
  EXPECT_EQ(ReadFile(file), FormatBattleData(s));

  // Loading puts the rows back (empty cells as saved).
  f.form.openFile = QString::fromStdString(file);
  f.form.menuItemLoad()->trigger();
  EXPECT_EQ(f.form.openTitles, QStringList{"Select battle data file"});
  const BattleSides loaded = f.form.sides();
  EXPECT_EQ(loaded.aggressor, s.aggressor);
  ASSERT_EQ(loaded.defender.size(), 2u);
  EXPECT_EQ(loaded.defender[0], s.defender[0]);
  EXPECT_EQ(loaded.defender[1][BattleColNo], "0");
  EXPECT_EQ(loaded.defender[1][BattleColCargoTech], "1");

  // A file that is no battle data file, or cannot be read: a message, and
  // the grids stay as they were.
  const std::string broken = dir.str() + "broken.txt";
  WriteFile(broken, "Galaxy turn report\r\n1 2 3\r\n");
  for (const std::string& name : {broken, dir.str() + "missing.txt"}) {
    f.boxes.errors.clear();
    f.form.openFile = QString::fromStdString(name);
    f.form.menuItemLoad()->trigger();
    ASSERT_EQ(f.boxes.errors.size(), 1) << name;
    if (name == broken) {
      EXPECT_EQ(f.boxes.errors[0], "Not a battle data file!");
    }
    EXPECT_EQ(f.form.sides().aggressor, s.aggressor) << name;
    EXPECT_EQ(f.form.sides().defender.size(), 2u) << name;
  }

  // "New" empties both grids to one row each.
  f.form.menuItemNew()->trigger();
  EXPECT_EQ(f.form.sides().aggressor, std::vector<BattleRow>(1));
  EXPECT_EQ(f.form.sides().defender, std::vector<BattleRow>(1));
}

TEST(FormBattle, BattleResultFileSaveAndLoad) {
  omtest::TempDir dir;
  const std::string file = dir.str() + "result.txt";
  Fixture f;
  f.form.saveFile = QString::fromStdString(file);
  f.form.menuItemSaveResult()->trigger();
  EXPECT_EQ(f.boxes.errors, QStringList{"Simulate the battle first!"});
  EXPECT_FALSE(std::filesystem::exists(file));

  f.form.setSides(SmallBattle());
  f.form.EditNo()->setText("2");
  f.form.ButtonSimulate()->click();
  ASSERT_TRUE(f.waitIdle());
  const std::string log = f.form.run().Log();
  f.form.menuItemSaveResult()->trigger();
  EXPECT_EQ(ReadFile(file), log + "\r\n");
  f.result.close();

  // Loaded back: shown as a battle result; the grids stay.
  f.form.menuItemNew()->trigger();
  f.form.setSides(EvenBattle());
  f.form.openFile = QString::fromStdString(file);
  f.form.menuItemLoadBattleResult()->trigger();
  EXPECT_EQ(f.form.run().Log(), log);
  EXPECT_TRUE(f.result.isVisible());
  EXPECT_EQ(f.result.windowTitle(), "Battle result");
  EXPECT_EQ(f.result.lines(), SplitResultLines(QString::fromLatin1(log)));
  EXPECT_FALSE(f.form.ButtonSimulate()->isEnabled());
  EXPECT_EQ(f.form.sides().aggressor, EvenBattle().aggressor);

  f.boxes.errors.clear();
  f.form.openFile = QString::fromStdString(dir.str() + "missing.txt");
  f.form.menuItemLoadBattleResult()->trigger();
  EXPECT_EQ(f.boxes.errors.size(), 1);
  EXPECT_EQ(f.form.run().Log(), log);
}

TEST(FormBattle, Screenshot) {
  const QByteArray dir = qgetenv("ORRIMAP_SHOT_DIR");
  if (dir.isEmpty()) GTEST_SKIP() << "set ORRIMAP_SHOT_DIR to save a picture of the window";
  Fixture f;
  f.form.show();
  f.form.setSides(EvenBattle());
  f.form.EditNo()->setText("20");
  f.form.ButtonSimulate()->click();
  ASSERT_TRUE(f.waitIdle());
  QApplication::processEvents();
  f.form.grab().save(QString::fromLocal8Bit(dir) + "/formbattle.png");
  f.result.grab().save(QString::fromLocal8Bit(dir) + "/formbattleresult.png");
}
