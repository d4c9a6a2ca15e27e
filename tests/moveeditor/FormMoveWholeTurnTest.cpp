// A new player writes a whole turn in the move editor by clicking: the
// catalogue, the buttons and the dialogs' fields, then saves and reloads.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <filesystem>

#include "ArrivalTimes.h"
#include "FormMove.h"
#include "FormMoveC1.h"
#include "FormMoveC10.h"
#include "FormMoveC2.h"
#include "FormMoveC4.h"
#include "FormMoveC5.h"
#include "FormMoveC6.h"
#include "FormMoveC7.h"
#include "OrderLanguage.h"
#include "QtCommandDispatch.h"
#include "QtMessageBoxAnswerer.h"
#include "RecordingFormMove.h"
#include "TestPaths.h"
#include "TextRoutines.h"

using namespace om;
namespace fs = std::filesystem;

namespace {

using Player = omtest::RecordingFormMove;

// Builds a planet at (x, y) whose kind is KindOwn only when the owner is "Humans", the race Game()
// makes its own, and KindOther for every other owner.
planetelement Planet(const std::string& name, double x, double y, const std::string& owner) {
  planetelement p;
  p.name = name;
  p.x = x;
  p.y = y;
  p.owner = owner;
  p.kind = owner == "Humans" ? KindOwn : KindOther;
  return p;
}

// Builds a group of four ships with drive 10 and drive and cargo tech 1; only its number, type,
// location and cargo vary, and Game() gives nonzero cargo only to group 10.
groupelement Group(double number, const std::string& type, const std::string& at, double cargo) {
  groupelement g;
  g.number = number;
  g.ships = 4;
  g.shipType = type;
  g.location = at;
  g.drive = 10;
  g.cargo = cargo;
  g.driveTech = 1;
  g.cargoTech = 1;
  return g;
}

// Home at "Nova(2)", Venus 45 and Ceres 40 units away; groups fly at 20 empty.
TurnData Game() {
  TurnData t;
  t.GameType = GameTypeNG;
  t.OwnRaceName = "Humans";
  for (const char* name : {"Humans", "Orcs"}) {
    raceelement r;
    r.name = name;
    t.Races.push_back(r);
  }
  // Venus at (27, 36) lies sqrt(27² + 36²) = 45 from Nova(2) at the origin, and Ceres at (0, 40)
  // lies 40 away; at 20 per turn these give the "ETA 3 turns" (45/20 = 2.25, rounded up) and "ETA
  // 2 turns" expected below.
  t.Planets = {Planet("Nova(2)", 0, 0, "Humans"), Planet("Venus", 27, 36, "Humans"), Planet("Ceres", 0, 40, "Orcs")};
  t.Planets[0].col = 40;
  racegroupselement own;
  own.race = "Humans";
  own.groups = {Group(8, "Scout", "Nova(2)", 0), Group(9, "Freighter", "Nova(2)", 0),
                Group(10, "Freighter", "Nova(2)", 2)};
  t.GroupsByRace = {own};
  for (const char* name : {"Scout", "Freighter"}) {
    shiptypeelement s;
    s.race = "Humans";
    s.name = name;
    s.fromReport = true;
    t.ShipTypes.push_back(s);
  }
  return t;
}

struct Session {
  // Members are built in declaration order, so turn is constructed before form, arrival and
  // dispatch are handed it; moving the turn field below them would pass them an unbuilt object.
  Session() : turn(Game()), form(turn), arrival(turn), dispatch(form, turn) {
    form.setHooks(&arrival);
    form.setCommandDispatcher(&dispatch);
    form.show();
  }
  // Picks a catalogue entry by its caption and presses "below curr. line".
  void command(const char* caption) {
    // A failed ASSERT here returns only from command(), not from the test, so a missing caption is
    // reported and the test goes on with the dialog left unopened.
    auto* list = form.findChild<QListWidget*>("ListBoxCommands");
    const auto found = list->findItems(caption, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << caption;
    list->setCurrentItem(found[0]);
    form.findChild<QPushButton*>("ButtonBelow")->click();
  }
  static void choose(QComboBox* box, const QString& startsWith) {
    // findText returns the first entry that starts with the prefix, or -1 when none does, which
    // the ASSERT turns into a failure naming the prefix.
    const int i = box->findText(startsWith, Qt::MatchStartsWith);
    ASSERT_GE(i, 0) << startsWith.toStdString();
    box->setCurrentIndex(i);
  }
  TurnData turn;
  Player form;
  ArrivalTimes arrival;
  TCommandDispatch dispatch;
};

std::string Bytes(const fs::path& p) {
  // A failed read is recorded by EXPECT_TRUE, but the test still goes on and compares whatever b
  // holds.
  std::string b;
  EXPECT_TRUE(ReadFileBytes(p.string(), b));
  return b;
}

}  // namespace

TEST(FormMoveWholeTurn, WrittenByClickingSavedAndReloadedUnchanged) {
  MessageBoxAnswerer boxes;
  omtest::TempDir dir;
  Session s;
  Player& form = s.form;
  EXPECT_TRUE(form.menuItemRecalculateETAs()->isEnabled());
  EXPECT_EQ(form.property("HelpContext").toInt(), 360);
  form.findChild<QLineEdit*>("EditGameName")->setText("Solar");
  form.findChild<QLineEdit*>("EditRaceName")->setText("Humans");

  s.command("Send group to a planet");
  // The same C1 dialog serves the send, intercept and load commands, so this reference is reused
  // for all three.
  TFormMoveC1& c1 = s.dispatch.FormMoveC1();
  ASSERT_TRUE(c1.isVisible());
  Session::choose(c1.ComboBox1, "  8 (");  // the group at "Nova(2)"
  Session::choose(c1.ComboBox2, "Venus");
  c1.buttonOK()->click();

  s.command("Intercept ships at planet with a group");
  // Intercept takes the planet in the first box and the group in the second, the reverse of send.
  Session::choose(c1.ComboBox1, "Ceres");
  Session::choose(c1.ComboBox2, "  9 (");
  c1.buttonOK()->click();

  s.command("Load cargo onto a group of ships");
  Session::choose(c1.ComboBox1, "COL");
  Session::choose(c1.ComboBox2, " 10 (");
  c1.buttonOK()->click();

  s.command("Unload a group's cargo");
  TFormMoveC4& c4 = s.dispatch.FormMoveC4();
  Session::choose(c4.ComboBox1, " 10 (");
  c4.Edit2->setText("2");
  c4.buttonOK()->click();

  s.command("Design a new ship type");
  TFormMoveC7& c7 = s.dispatch.FormMoveC7();
  const char* design[] = {"Hawk", "12", "1", "2", "3", "0"};
  // The six fields are name, drive, attacks, weapons, shields and cargo, in the order the expected
  // "Design the new shiptype Hawk ..." line shows them.
  for (size_t i = 0; i < 6; ++i) c7.Edits[i]->setText(design[i]);
  c7.buttonOK()->click();

  s.command("Set production for a planet");
  TFormMoveC2& c2 = s.dispatch.FormMoveC2();
  Session::choose(c2.ComboBox1, "Nova(2)");
  Session::choose(c2.ComboBox2, "Hawk");  // the type designed above
  c2.buttonOK()->click();

  s.command("Create a fleet");
  TFormMoveC6& c6 = s.dispatch.FormMoveC6();
  c6.Edit1->setText("Armada");
  c6.buttonOK()->click();

  s.command("Send message");
  TFormMoveC5& c5 = s.dispatch.FormMoveC5();
  // Orcs is picked by emitting the list's itemClicked signal, as a mouse click would, which yields
  // the "Message to Orcs:" line.
  emit c5.ListBox1->itemClicked(c5.ListBox1->findItems("Orcs", Qt::MatchExactly)[0]);
  c5.Memo2->setPlainText("Peace?\nAnswer soon.");
  c5.buttonOK()->click();

  s.command("Set or delete a route");
  TFormMoveC10& c10 = s.dispatch.FormMoveC10();
  Session::choose(c10.ComboBox1, "Nova(2)");
  Session::choose(c10.ComboBox2, "COL");
  Session::choose(c10.ComboBox3, "Venus");
  c10.buttonOK()->click();

  // The streamed message is evaluated only when the expectation fails, so front() is called only
  // when texts is not empty.
  EXPECT_TRUE(boxes.texts.empty()) << boxes.texts.front().toStdString();
  EXPECT_TRUE(form.messages.empty());
  EXPECT_TRUE(form.isEnabled());
  // In natural display the message body is indented by three spaces and the move closes with
  // "#End", making 14 lines in all, the count checked again after reload.
  EXPECT_EQ(form.move().lines, (std::vector<std::string>{
                                   "#Galaxy game: Solar, racename: Humans",
                                   "Send group 8 to planet Venus ; ETA 3 turns",
                                   "Intercept ships at planet Ceres with all ships of group 9 ; ETA 2 turns",
                                   "Load cargo COL onto all ships of group 10",
                                   "Unload 2 ships of group 10",
                                   "Design the new shiptype Hawk drive: 12 attacks: 1 weapons: 2 shields: 3 cargo: 0",
                                   "Set production of planet Nova(2) to Hawk",
                                   "Create fleet Armada",
                                   "Message to Orcs:",
                                   "   Peace?",
                                   "   Answer soon.",
                                   "End of message",
                                   "Set COL route from planet Nova(2) to planet Venus",
                                   "#End",
                               }));

  const fs::path file = dir.path() / "turn1.txt";
  // The save writes the raw form with CRLF line ends: each natural line becomes its one-letter
  // order, the ETA comments stay, and the message body loses its indent between two "@" lines.
  form.saveFile = QString::fromStdString(file.string());
  form.findChild<QAction*>("menuItemSaveAs")->trigger();
  const std::string saved = Bytes(file);
  EXPECT_EQ(saved,
            "#GALAXY Solar Humans\r\nS 8 Venus ; ETA 3 turns\r\nI 9 Ceres ; ETA 2 turns\r\nL 10 COL\r\nU 10 2\r\n"
            "D Hawk 12 1 2 3 0\r\nP Nova(2) Hawk\r\nD FLEET Armada\r\n@ Orcs\r\nPeace?\r\nAnswer soon.\r\n@\r\n"
            "R Nova(2) COL Venus\r\n#END\r\n");

  // Reloading must give back the same 14 lines, and saving them again must reproduce the file byte
  // for byte.
  form.menuItemReload()->trigger();
  EXPECT_EQ(form.move().Count(), 14);
  form.menuItemSave()->trigger();
  EXPECT_EQ(Bytes(file), saved);
  // Across reload and save, exactly one message is recorded, and it is the question about
  // discarding.
  EXPECT_TRUE(form.messages.size() == 1u && form.messages[0].startsWith("Really want to discard"));

  // "Recalculate ETAs" rewrites the comments and shows them.
  s.turn.GroupsByRace[0].groups[0].driveTech = 2;  // twice as fast
  // Group 8 is groups[0]; at twice its speed of 20 it covers 45 units in 45/40 → 2 turns, and item
  // 1 is its send order, just below the header line.
  form.menuItemRecalculateETAs()->trigger();
  EXPECT_EQ(form.findChild<QListWidget*>("ListBoxMove")->item(1)->text().toStdString(), "Send group 8 to planet Venus ; ETA 2 turns");
}
