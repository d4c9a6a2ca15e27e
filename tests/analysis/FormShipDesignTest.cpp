/*
 * Exercises the ship design window on a turn with two races, three ship types and one planet,
 * through its race combo, type list, edits and buttons. The window reads races and types from
 * TurnData when built and fills the edits from the chosen type. It recomputes costs, cargo
 * capacity, number per turn and the speed and kill grid as the edits change. Add, Change and
 * Delete write back into turn.ShipTypes. Errors go to RecordedMessageBoxes, so each test compares
 * exact messages, and the focus test waits for an active window first.
 */
#include "FormShipDesign.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "HelpSystem.h"
#include "RecordedMessageBoxes.h"

namespace {

using om::TFormShipDesign;

using RecordedBoxes = omtest::RecordedMessageBoxes;

// Takes the five design values in the order drive, attacks, weapons, shields, cargo, which is the
// order of Edit1 to Edit5 in the tests. fromReport decides whether "from report only" keeps the
// type in the list.
om::shiptypeelement Type(const char* name, const char* race, std::array<double, 5> c, bool fromReport) {
  om::shiptypeelement s;
  s.name = name;
  s.race = race;
  s.drive = c[0];
  s.attacks = c[1];
  s.weapons = c[2];
  s.shields = c[3];
  s.cargo = c[4];
  s.fromReport = fromReport;
  return s;
}

// Builds a race with its four tech levels, which the window shows in Edit6 to Edit9 as two-decimal
// text.
om::raceelement Race(const char* name, double d, double w, double s, double c) {
  om::raceelement r;
  r.name = name;
  r.driveTech = d;
  r.weaponsTech = w;
  r.shieldsTech = s;
  r.cargoTech = c;
  return r;
}

// The own race "Us" with a report type and a design of its own, and another race.
struct Fixture {
  // "Us" owns Cruiser, from the report, and drone, a design of its own. "Them" owns only Raider.
  // Home gets population, industry, resources and mat, so "Number per turn" has a planet to work
  // from once FirstMapPoint names it.
  Fixture() {
    turn.OwnRaceName = "Us";
    turn.Races = {Race("Them", 2, 1, 1, 1), Race("Us", 1.5, 2, 1.2, 1.1)};
    turn.ShipTypes = {Type("Raider", "Them", {1, 1, 1, 1, 0}, true), Type("Cruiser", "Us", {10, 3, 4, 5, 2}, true),
                      Type("drone", "Us", {1, 0, 0, 0, 0}, false)};
    om::planetelement p;
    p.name = "Home";
    p.population = 1600;
    p.industry = 400;
    p.resources = 2.5;
    p.mat = 30;
    turn.Planets = {p};
  }
  om::TurnData turn;
  RecordedBoxes boxes;
};

// Returns the list texts in display order.
QStringList Entries(const QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}

// Returns every cell text of one grid row. It expects an item in each column.
QStringList Row(const QTableWidget* grid, int row) {
  QStringList out;
  for (int col = 0; col < grid->columnCount(); ++col) out << grid->item(row, col)->text();
  return out;
}

// Asserts exactly one exact match, then makes it current as a click would, which fills the edits.
// A fatal assertion here returns only from the helper, not from the calling test.
void Choose(QListWidget* list, const QString& entry) {
  const auto found = list->findItems(entry, Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1);
  list->setCurrentItem(found.first());
}

// Clears the edit, then types one character at a time, so the per-keystroke check sees every
// prefix of the text.
void Retype(QLineEdit* edit, const char* text) {
  edit->clear();
  QTest::keyClicks(edit, text);
}

// Row 0 holds the column headers and column 0 the row labels. All five design edits start at "1"
// with no error shown.
TEST(FormShipDesign, CreatedWindow) {
  Fixture f;
  TFormShipDesign form(f.turn, f.boxes);
  EXPECT_EQ(form.windowTitle(), "Ship design");
  EXPECT_EQ(form.minimumSize(), QSize(330, 361));
  EXPECT_TRUE(om::StaysAboveOwner(&form));
  EXPECT_EQ(Row(form.StringGrid, 0), (QStringList{"", "mass", "speed", "p[kill]", "w. >0%", "w. 100%"}));
  EXPECT_EQ(form.StringGrid->item(1, 0)->text(), "unloaded");
  EXPECT_EQ(form.StringGrid->item(2, 0)->text(), "loaded");
  for (QLineEdit* e : {form.Edit1, form.Edit2, form.Edit3, form.Edit4, form.Edit5}) EXPECT_EQ(e->text(), "1");
  EXPECT_TRUE(f.boxes.errors.isEmpty());
}

// With FirstMapPoint naming Home, the number-per-turn figure is computed. The own race is
// preselected, and only its two types are listed.
TEST(FormShipDesign, OwnRaceTypeFillsTheEditsAndFiguresFollowTheEdits) {
  Fixture f;
  f.turn.FirstMapPoint.x = 1;
  f.turn.FirstMapPoint.name = "Home";
  TFormShipDesign form(f.turn, f.boxes);
  form.show();
  EXPECT_EQ(form.ComboBoxRace->count(), 2);
  EXPECT_EQ(form.ComboBoxRace->currentText(), "Us");
  EXPECT_EQ(Entries(form.ListBoxShipTypes), (QStringList{"Cruiser", "drone"}));
  EXPECT_FALSE(form.CheckBoxFromReportOnly->isChecked());
  EXPECT_TRUE(form.CheckBoxFromReportOnly->isEnabled());
  EXPECT_TRUE(form.ButtonAdd->isEnabled());
  EXPECT_EQ((QStringList{form.Edit6->text(), form.Edit7->text(), form.Edit8->text(), form.Edit9->text()}),
            (QStringList{"1.50", "2.00", "1.20", "1.10"}));

  Choose(form.ListBoxShipTypes, "Cruiser");
  EXPECT_EQ(form.EditName->text(), "Cruiser");
  // Attacks show as a whole number and the other values with two decimals.
  EXPECT_EQ((QStringList{form.Edit1->text(), form.Edit2->text(), form.Edit3->text(), form.Edit4->text(),
                         form.Edit5->text()}),
            (QStringList{"10.00", "3", "4.00", "5.00", "2.00"}));
  EXPECT_EQ(form.LabelCosts->text(), "Costs: 250.000");
  EXPECT_EQ(form.LabelCargoCapacity->text(), "Cargo capacity: 2.640");
  EXPECT_EQ(form.LabelNumberPerTurn->text(), "Number per turn: 2.738");
  EXPECT_EQ(Row(form.StringGrid, 1), (QStringList{"unloaded", "25.000", "12.000", "97.808", "1.594", "25.504"}));
  EXPECT_EQ(Row(form.StringGrid, 2), (QStringList{"loaded", "27.400", "10.949", "98.910", "1.546", "24.736"}));

  // No cargo: loaded equals unloaded, with the new mass.
  Retype(form.Edit5, "0");
  // Cargo 0 lowers the mass from 25.000 to 23.000 and the cost from 250 to 230, and the loaded row
  // then equals the unloaded one.
  EXPECT_EQ(form.LabelCosts->text(), "Costs: 230.000");
  EXPECT_EQ(form.StringGrid->item(1, 1)->text(), "23.000");
  EXPECT_EQ(form.StringGrid->item(2, 1)->text(), "23.000");
  // Nothing at all: the figures go blank.
  for (QLineEdit* e : {form.Edit1, form.Edit2, form.Edit4}) Retype(e, "0");
  Retype(form.Edit3, "0");
  EXPECT_EQ(form.LabelCosts->text(), "Costs: ");
  EXPECT_EQ(form.LabelNumberPerTurn->text(), "Number per turn:");
  EXPECT_EQ(form.StringGrid->item(1, 1)->text(), "");
  // A new mark is taken by Recalculate.
  Retype(form.Edit1, "1");
  // The mark is read when Recalculate runs, so once it is cleared the figure goes blank.
  f.turn.FirstMapPoint.Clear();
  form.Recalculate();
  EXPECT_EQ(form.LabelNumberPerTurn->text(), "Number per turn:");
  EXPECT_TRUE(f.boxes.errors.isEmpty()) << f.boxes.errors.join("|").toStdString();
}

// Another race's types can be viewed but not edited. "From report only" is forced on and locked,
// all three editing buttons are disabled, and the tech edits show that race's levels, such as
// Them's drive 2.00.
TEST(FormShipDesign, AnotherRaceIsOnlyShown) {
  Fixture f;
  TFormShipDesign form(f.turn, f.boxes);
  form.show();
  const int them = form.ComboBoxRace->findText("Them");
  form.ComboBoxRace->setCurrentIndex(them);
  // setCurrentIndex does not emit activated in Qt, so the test emits it to reach the handler a
  // user's pick would.
  emit form.ComboBoxRace->activated(them);
  EXPECT_TRUE(form.CheckBoxFromReportOnly->isChecked());
  EXPECT_FALSE(form.CheckBoxFromReportOnly->isEnabled());
  for (QPushButton* b : {form.ButtonAdd, form.ButtonChange, form.ButtonDelete}) EXPECT_FALSE(b->isEnabled());
  EXPECT_EQ(Entries(form.ListBoxShipTypes), QStringList{"Raider"});
  EXPECT_EQ(form.Edit6->text(), "2.00");

  // Back to the own race; "from report only" hides the own designs.
  const int us = form.ComboBoxRace->findText("Us");
  form.ComboBoxRace->setCurrentIndex(us);
  emit form.ComboBoxRace->activated(us);
  // The click ticks the box, which leaves only Cruiser, the own type from the report.
  form.CheckBoxFromReportOnly->click();
  EXPECT_EQ(Entries(form.ListBoxShipTypes), QStringList{"Cruiser"});
}

// Each case gives the edit, the keys typed, the text left and the errors expected. The texts fit a
// refused keystroke that resets the edit to "1" before the rest is typed. For Edit2, "2." is no
// whole number, so the edit becomes "1" and the final "5" makes "15".
TEST(FormShipDesign, TypingChecks) {
  Fixture f;
  TFormShipDesign form(f.turn, f.boxes);
  form.show();
  struct Case {
    QLineEdit* edit;
    const char* typed;
    const char* text;
    QStringList errors;
  };
  // "1.2." passes while typing even though it is no number. The leave check in the next test
  // refuses it.
  const Case cases[] = {
      {form.Edit1, "0.5", "1", {"The number has to be 0 or at least 1!"}},
      {form.Edit1, "1.2.", "1.2.", {}},
      {form.Edit3, "2x", "2x", {"Please enter a number!"}},
      {form.Edit6, "0", "1", {"The number has to be at least 1!"}},
      {form.Edit2, "2.5", "15", {"The attack number has to be a whole number"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    f.boxes.errors.clear();
    Retype(c.edit, c.typed);
    EXPECT_EQ(c.edit->text(), c.text);
    EXPECT_EQ(f.boxes.errors, c.errors);
  }
}

// Leaving an edit checks its text as a number. A bad value keeps the focus on the edit.
TEST(FormShipDesign, LeavingAnEditChecksItsNumber) {
  Fixture f;
  TFormShipDesign form(f.turn, f.boxes);
  form.show();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  form.Edit1->setFocus();
  // Focus on Edit1 sets the focused help context the test expects.
  EXPECT_EQ(om::FocusedHelpContext(), 320);
  Retype(form.Edit1, "1.2.");
  EXPECT_TRUE(f.boxes.errors.isEmpty());
  form.Edit2->setFocus();
  QTest::qWait(10);
  EXPECT_EQ(f.boxes.errors, QStringList{"Please enter a number!"});
  EXPECT_TRUE(form.Edit1->hasFocus());
  f.boxes.errors.clear();
  // Unlike the planet view, this window refuses an empty edit when focus leaves it.
  Retype(form.Edit1, "");
  form.Edit2->setFocus();
  QTest::qWait(10);
  EXPECT_EQ(f.boxes.errors, QStringList{"Please enter a number!"});
}

// Add appends a type for the own race with the edit values, inserts it sorted into the list and
// makes it current.
TEST(FormShipDesign, AddChangeDeleteThroughTheButtons) {
  Fixture f;
  TFormShipDesign form(f.turn, f.boxes);
  form.show();
  form.EditName->setText("Twenty_five_characters_x");  // cut to the 21 characters the game takes
  Retype(form.Edit1, "7");
  // The name shown and stored is cut to its first 21 characters.
  form.ButtonAdd->click();
  ASSERT_TRUE(f.boxes.errors.isEmpty()) << f.boxes.errors.join("|").toStdString();
  EXPECT_EQ(Entries(form.ListBoxShipTypes), (QStringList{"Cruiser", "drone", "Twenty_five_character"}));
  ASSERT_NE(form.ListBoxShipTypes->currentItem(), nullptr);
  EXPECT_EQ(form.ListBoxShipTypes->currentItem()->text(), "Twenty_five_character");
  EXPECT_EQ(f.turn.ShipTypes.back().name, "Twenty_five_character");
  EXPECT_EQ(f.turn.ShipTypes.back().race, "Us");
  EXPECT_EQ(f.turn.ShipTypes.back().drive, 7);

  // A second Add under the same name is refused with a single error.
  form.ButtonAdd->click();  // the name again
  ASSERT_EQ(f.boxes.errors.size(), 1);
  EXPECT_TRUE(f.boxes.errors[0].startsWith("There exists a ship type with this name already!\n\r"));

  // Clicking the stored type fills the edits from it.
  Choose(form.ListBoxShipTypes, "Cruiser");
  Choose(form.ListBoxShipTypes, "Twenty_five_character");
  EXPECT_EQ(form.EditName->text(), "Twenty_five_character");
  EXPECT_EQ(form.Edit1->text(), "7.00");

  f.boxes.errors.clear();
  form.EditName->setText("Aardvark");
  // Change renames the selected stored type in place, so ShipTypes.back() becomes Aardvark and the
  // list sorts it first.
  form.ButtonChange->click();
  EXPECT_TRUE(f.boxes.errors.isEmpty());
  EXPECT_EQ(Entries(form.ListBoxShipTypes), (QStringList{"Aardvark", "Cruiser", "drone"}));
  EXPECT_EQ(f.turn.ShipTypes.back().name, "Aardvark");

  // Delete removes the selected type and leaves the three fixture types. Afterwards no entry is
  // current, so the second Delete only reports that.
  form.ButtonDelete->click();
  EXPECT_EQ(Entries(form.ListBoxShipTypes), (QStringList{"Cruiser", "drone"}));
  EXPECT_EQ(f.turn.ShipTypes.size(), 3u);
  form.ButtonDelete->click();  // nothing selected now
  EXPECT_EQ(f.boxes.errors, QStringList{"You have to select a list entry first!"});
}

// Stored attacks are doubles, shown truncated toward a whole number: 2.9 gives "2".
TEST(FormShipDesign, AttacksAreShownTruncated) {
  Fixture f;
  f.turn.ShipTypes.push_back(Type("Odd", "Us", {1, 2.9, 1, 1, 0}, true));
  f.turn.ShipTypes.push_back(Type("Huge", "Us", {1, 1e30, 1, 1, 0}, true));
  TFormShipDesign form(f.turn, f.boxes);
  form.show();
  Choose(form.ListBoxShipTypes, "Odd");
  EXPECT_EQ(form.Edit2->text(), "2");
  Choose(form.ListBoxShipTypes, "Huge");
  // 1e30 is printed as all of its whole digits, a 1 and thirty more, with no error.
  EXPECT_EQ(form.Edit2->text().size(), 31) << form.Edit2->text().toStdString();  // 1e30 as whole digits
  EXPECT_TRUE(f.boxes.errors.isEmpty());
}

// The own race is preselected even when it has no ship type yet, so Add stays available.
TEST(FormShipDesign, ANewGameCanGetItsFirstDesign) {
  Fixture f;
  f.turn.ShipTypes = {f.turn.ShipTypes[0]};  // only the other race's type
  TFormShipDesign form(f.turn, f.boxes);
  form.show();
  EXPECT_EQ(form.ComboBoxRace->currentText(), "Us");
  EXPECT_TRUE(form.ButtonAdd->isEnabled());
}

// Skips unless ORRIMAP_SHOT_DIR is set.
TEST(FormShipDesign, Screenshot) {
  const QByteArray dir = qgetenv("ORRIMAP_SHOT_DIR");
  if (dir.isEmpty()) GTEST_SKIP() << "set ORRIMAP_SHOT_DIR to save a picture of the window";
  Fixture f;
  f.turn.FirstMapPoint.x = 1;
  f.turn.FirstMapPoint.name = "Home";
  TFormShipDesign form(f.turn, f.boxes);
  form.show();
  Choose(form.ListBoxShipTypes, "Cruiser");
  QApplication::processEvents();
  form.grab().save(QString::fromLocal8Bit(dir) + "/formshipdesign.png");
  // Saves a second picture at the window's minimum size, to show its smallest layout.
  form.resize(form.minimumSize());
  QApplication::processEvents();
  form.grab().save(QString::fromLocal8Bit(dir) + "/formshipdesign_min.png");
}

}  // namespace
