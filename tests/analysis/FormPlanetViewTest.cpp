/*
 * Drives the planet view and find-planet windows through their own widgets against a small turn
 * built by hand. Each test reads back labels, edits, combo entries, the recorded message boxes and
 * the turn data the windows change. Every test builds its own Fixture, so no turn or recorded box
 * carries over from one test to the next. Message boxes land in RecordedMessageBoxes lists rather
 * than opening, which lets a test count errors and infos exactly. An opener tool button shows that
 * a window disables it while open and enables it again when closed.
 */
#include "FormPlanetView.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <fstream>
#include <stdexcept>

#include "FormFindPlanet.h"
#include "InformationFiles.h"
#include "RecordedMessageBoxes.h"
#include "TestPaths.h"

using namespace om;

namespace {

// Sets only name, position and kind. Every other field keeps planetelement's default, which the
// view shows as empty text, as Far's size shows later.
planetelement Planet(const char* name, double x, double y, int32_t kind) {
  planetelement p;
  p.name = name;
  p.x = x;
  p.y = y;
  p.kind = kind;
  return p;
}

// The report folder is a fresh temporary directory, so any planet info file the view writes stays
// inside it and goes away with the test. The races are listed out of order and in mixed case so
// that the owner combo's sorting can be seen. Home is the only fully described planet. Far and
// Near share pseudo player 4, and only Far carries an id.
struct Fixture {
  TurnData turn;
  omtest::RecordedMessageBoxes boxes;
  omtest::TempDir dir;
  Fixture() {
    turn.TurnDirectory = dir.str();
    turn.ReportName = "game";
    turn.ReportExt = ".txt";
    turn.OwnRaceName = "Me";
    raceelement me, orcs, elves;
    me.name = "Me";
    orcs.name = "orcs";
    elves.name = "Elves";
    turn.Races = {orcs, me, elves};
    planetelement home = Planet("Home", 10, 20, KindOwn);
    home.owner = "Me";
    home.size = 1000;
    home.resources = 10;
    home.population = 900;
    home.industry = 800;
    home.cap = 12.5;
    home.producing = "Drive";
    planetelement far = Planet("Far", 30, 40, KindForPseudoPlayer(4));
    far.id = "#17";
    turn.Planets = {home, far, Planet("Near", 50, 60, KindForPseudoPlayer(4)), Planet("Dust", 70, 80, KindOther)};
  }
};

// Returns the texts of all combo entries in display order, so a whole list can be compared in one
// expectation.
QStringList Items(const QComboBox* c) {
  QStringList out;
  for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
  return out;
}

}  // namespace

// Covers a freshly built window before and after showing: a fixed size, kept above its owner, and
// the opener disabled only while the window is shown.
TEST(FormPlanetView, WindowOwnersAndOpener) {
  Fixture f;
  TFormPlanetView view(f.turn, f.boxes);
  EXPECT_EQ(view.windowTitle(), "Planet View");
  EXPECT_TRUE(om::StaysAboveOwner(&view));
  EXPECT_EQ(view.minimumSize(), view.maximumSize());  // a fixed frame
  EXPECT_EQ(view.ButtonOK->text(), "Accept values");
  EXPECT_EQ(view.CheckBoxValues->text(), "take values from planet");
  QToolButton opener;
  view.SetOpenerButton(&opener);
  view.show();
  EXPECT_FALSE(opener.isEnabled());
  // Sorted without regard to case, each pseudo player once.
  EXPECT_EQ(Items(view.ComboBoxOwner),
            (QStringList{"*UNKNOWN*", "Elves", "Me", "orcs", "zzz Pseudo player 4 zzz"}));
  view.close();
  EXPECT_TRUE(opener.isEnabled());
}

// Showing a planet fills every label and edit from it, with two decimals for values and three for
// production.
TEST(FormPlanetView, ShowsAPlanetAndTakesValuesFromAnother) {
  Fixture f;
  TFormPlanetView view(f.turn, f.boxes);
  view.show();
  view.ShowPlanetInPlanetView("Home");
  EXPECT_EQ(view.LabelName->text(), "Name: Home");
  EXPECT_EQ(view.Labelxpos->text(), "X: 10.00");
  EXPECT_EQ(view.ComboBoxOwner->currentText(), "Me");
  EXPECT_EQ(view.EditSize->text(), "1000.00");
  EXPECT_EQ(view.EditIndustrie->text(), "800.00");
  EXPECT_EQ(view.LabelCAP->text(), "CAP: 12.50");
  EXPECT_EQ(view.LabelMAT->text(), "");
  EXPECT_EQ(view.LabelProducing->text(), "Producing: Drive");
  EXPECT_EQ(view.LabelProduction->text(), "max./cur. production: 1000.000 / 825.000");

  view.ShowPlanetInPlanetView("Nowhere");  // no such planet: nothing changes
  EXPECT_EQ(view.LabelName->text(), "Name: Home");

  view.ShowPlanetInPlanetView("Far");
  // Far has an id, so the view names it "#17" instead of "Far". Its size and production were never
  // set and appear as empty text.
  EXPECT_EQ(view.LabelName->text(), "Name: #17");
  EXPECT_EQ(view.ComboBoxOwner->currentText(), "zzz Pseudo player 4 zzz");
  EXPECT_EQ(view.EditSize->text(), "");
  EXPECT_EQ(view.LabelProduction->text(), "");

  // Ticked: the values of Home, the identity of Far.
  view.CheckBoxValues->setChecked(true);
  // With the box ticked, Home's values are copied, but Far's name and position stay (ViewedX is
  // still 30). CAP, which is no editable value, goes blank.
  view.ShowPlanetInPlanetView("Home");
  EXPECT_EQ(view.LabelName->text(), "Name: #17");
  EXPECT_EQ(view.ViewedX, 30);
  EXPECT_EQ(view.EditSize->text(), "1000.00");
  EXPECT_EQ(view.LabelCAP->text(), "");
}

// Each keystroke re-checks the edit and recomputes the production label. Dust carries only
// position and kind, so current production is 0.000 while the maximum follows the typed 500.
TEST(FormPlanetView, TypingPreviewsAndChecksTheValues) {
  Fixture f;
  TFormPlanetView view(f.turn, f.boxes);
  view.show();
  view.ShowPlanetInPlanetView("Dust");
  // "500." is a number still being typed and raises no box. "500.x" raises exactly one.
  QTest::keyClicks(view.EditSize, "500");
  EXPECT_EQ(view.LabelProduction->text(), "max./cur. production: 500.000 / 0.000");
  QTest::keyClicks(view.EditSize, ".");  // a number being typed
  EXPECT_TRUE(f.boxes.errors.isEmpty());
  QTest::keyClicks(view.EditSize, "x");
  EXPECT_EQ(f.boxes.errors, QStringList{"Please enter a number!"});
  // "Accept values" records nothing while a value is no number.
  view.ButtonOK->click();
  // The click adds a second error for the same bad edit and no info. No planet info file appears
  // in the fixture's directory.
  EXPECT_EQ(f.boxes.errors.size(), 2);
  EXPECT_TRUE(f.boxes.infos.isEmpty());
  EXPECT_FALSE(std::filesystem::exists(PlanetInfoFileName(f.turn)));
}

// The window must be active for setFocus to move keyboard focus. qWait gives the focus-out check
// time to run before the boxes are read.
TEST(FormPlanetView, LeavingAValueEditChecksIt) {
  Fixture f;
  TFormPlanetView view(f.turn, f.boxes);
  view.show();
  view.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
  view.EditResources->setFocus();
  view.EditResources->setText("1.2.");
  view.EditSize->setFocus();
  QTest::qWait(10);
  EXPECT_EQ(f.boxes.errors, QStringList{"Please enter a number!"});
  // The failed check puts focus back on the edit so the value can be corrected.
  EXPECT_TRUE(view.EditResources->hasFocus());
  // An empty edit is accepted.
  f.boxes.errors.clear();
  view.EditResources->clear();
  view.EditSize->setFocus();
  QTest::qWait(10);
  EXPECT_TRUE(f.boxes.errors.isEmpty());
}

// An owner missing from the race list only warns. The values are still recorded and the info box
// confirms it.
TEST(FormPlanetView, AcceptReportsAnUnknownOwnerAndRecordsTheValues) {
  Fixture f;
  TFormPlanetView view(f.turn, f.boxes);
  view.show();
  view.ShowPlanetInPlanetView("Dust");
  view.ComboBoxOwner->setEditText("Trolls");
  view.EditPopulation->setText("300");
  view.ButtonOK->click();
  EXPECT_EQ(f.boxes.errors, QStringList{"The given owner does not exist!"});
  EXPECT_EQ(f.boxes.infos, QStringList{"Intelligence information updated!"});
  // The new PlanetInfos entry holds the typed population and Dust's own position, x 70.
  ASSERT_EQ(f.turn.PlanetInfos.size(), 1u);
  EXPECT_EQ(f.turn.PlanetInfos[0].population, 300);
  EXPECT_EQ(f.turn.PlanetInfos[0].x, 70);

  // Declared uninhabited: the planet is, until the report is read again.
  view.ComboBoxOwner->setEditText("*UNKNOWN*");
  view.ButtonOK->click();
  // Planets[3] is Dust, whose kind in the turn is changed to KindUninhabited by the accept.
  EXPECT_EQ(f.turn.Planets[3].kind, KindUninhabited);
}

// The find window lists ids and names together, sorted, so "#17" comes before the letters. Typing
// reaches the window through the combo's line edit.
TEST(FormFindPlanet, FindsByNameOrIdInAnyCase) {
  Fixture f;
  TFormFindPlanet find(f.turn);
  EXPECT_EQ(find.windowTitle(), "Find Planet");
  EXPECT_TRUE(om::StaysAboveOwner(&find));
  QToolButton opener;
  find.SetOpenerButton(&opener);
  std::vector<int> found;
  QObject::connect(&find, &TFormFindPlanet::PlanetFound, [&](int i) { found.push_back(i); });
  find.show();
  EXPECT_FALSE(opener.isEnabled());
  EXPECT_EQ(Items(find.ComboBox), (QStringList{"#17", "Dust", "Far", "Home", "Near"}));

  QTest::keyClicks(find.ComboBox->lineEdit(), "nea");
  EXPECT_TRUE(found.empty());  // a partial name selects nothing
  // Completing "neaR" matches Near regardless of case. The signal carries Near's index 2 in
  // turn.Planets, and the first map point moves to it.
  QTest::keyClicks(find.ComboBox->lineEdit(), "R");
  EXPECT_EQ(found, std::vector<int>{2});
  EXPECT_EQ(f.turn.FirstMapPoint.name, "Near");
  find.ComboBox->setCurrentIndex(0);  // "#17"
  EXPECT_EQ(found.back(), 1);
  EXPECT_EQ(f.turn.FirstMapPoint.name, "Far");  // chosen by its id, marked by its name
  EXPECT_EQ(f.turn.FirstMapPoint.x, 30);

  // Cancel hides the window and enables the opener again.
  find.ButtonCancel->click();
  EXPECT_FALSE(find.isVisible());
  EXPECT_TRUE(opener.isEnabled());
}

// A name typed with letters beyond ASCII finds its planet; an error of the
// main window's answer ends the action in the window's own box.
TEST(FormFindPlanet, FindsLatin1NamesAndReportsAFailureInItsBox) {
  // The appended planet gets index 4, after the four fixture planets, and its Latin-1 name is
  // matched by the uppercase form typed as a Qt string.
  Fixture f;
  f.turn.Planets.push_back(Planet("Caf\xE9", 90, 90, KindOther));
  TFormFindPlanet find(f.turn);
  find.setMessageBoxes(&f.boxes);
  std::vector<int> found;
  // The slot throws only for Home, index 0. The find window catches the exception, shows its text
  // through the boxes set above and stays visible.
  QObject::connect(&find, &TFormFindPlanet::PlanetFound, [&](int i) {
    found.push_back(i);
    if (i == 0) throw std::runtime_error("The map cannot be drawn");
  });
  find.show();
  find.ComboBox->setEditText(QString::fromUtf8("CAF\u00E9"));
  EXPECT_EQ(found, std::vector<int>{4});
  EXPECT_TRUE(f.boxes.errors.isEmpty());
  find.ComboBox->setEditText("HOME");
  EXPECT_EQ(found.back(), 0);
  EXPECT_EQ(f.boxes.errors, QStringList{"The map cannot be drawn"});
  EXPECT_TRUE(find.isVisible());
}

// The windows paint with their controls inside the frame and apart.
TEST(FormPlanetView, Screenshot) {
  Fixture f;
  TFormPlanetView view(f.turn, f.boxes);
  TFormFindPlanet find(f.turn);
  view.show();
  view.ShowPlanetInPlanetView("Home");
  find.show();
  QApplication::processEvents();
  // For each window, the grab must be the widget size scaled by the device pixel ratio. Each
  // visible direct child must lie inside the window and overlap no child checked before it. Every
  // label must be at least as wide as its size hint.
  for (QWidget* w : std::initializer_list<QWidget*>{&view, &find}) {
    const QImage shot = w->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.size(), w->size() * w->devicePixelRatio());
    std::vector<QRect> boxes;
    for (QWidget* c : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (!c->isVisible()) continue;
      EXPECT_TRUE(w->rect().contains(c->geometry())) << c->objectName().toStdString();
      for (const QRect& b : boxes) EXPECT_FALSE(b.intersects(c->geometry())) << c->objectName().toStdString();
      boxes.push_back(c->geometry());
    }
    // Texts stand in full.
    for (QLabel* l : w->findChildren<QLabel*>())
      EXPECT_GE(l->width(), l->sizeHint().width()) << l->objectName().toStdString();
    // Pictures are written only when ORRIMAP_SCREENSHOTS names a directory, each named after its
    // window's object name in lower case.
    if (const char* dir = std::getenv("ORRIMAP_SCREENSHOTS"))
      shot.save(QString(dir) + "/" + w->objectName().toLower() + ".png");
  }
}
