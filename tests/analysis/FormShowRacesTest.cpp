#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "InformationWindowsSupport.h"
#include "FormFindRace.h"
#include "FormShowRaces.h"
#include "FormYourPlanets.h"
#include "ReportReader.h"
#include "TestPaths.h"
#include "WidgetStringGridOM.h"

using namespace om;
using omtest::RecordingMap;
using omtest::SaveShot;

namespace {

raceelement Race(const char* name, double population) {
  raceelement r;
  r.name = name;
  r.population = population;
  r.industry = 1;
  return r;
}

// A window opened from its button, reaching a map that records its calls.
template <class Form>
struct OpenedWindow {
  RecordingMap map;
  QToolButton opener;
  Form form;
  OpenedWindow(TurnData& t, void (Form::*show)()) : form(t) {
    form.SetOpenerButton(&opener);
    form.setMapHost(&map);
    (form.*show)();
  }
};

}  // namespace

TEST(RacesWindow, TwoRowsPerRaceSelectedTogetherAndSortedByDifference) {
  TurnData t;
  t.OwnRaceName = "Me";
  t.Races = {Race("Me", 100), Race("Orcs", 50), Race("Elves", 80)};
  t.PreviousRaces = {Race("Me", 90), Race("Orcs", 10), Race("Elves", 80)};
  OpenedWindow<TFormShowRaces> w(t, &TFormShowRaces::ShowRaces);
  auto& [map, opener, form] = w;
  EXPECT_FALSE(opener.isEnabled());
  EXPECT_TRUE(form.IsShownForMap());
  ASSERT_EQ(form.StringGrid->RowCount(), 7);
  // Sorted by production points, highest first; each change row under its race.
  EXPECT_EQ(form.StringGrid->Cell(0, 1), "Me");
  EXPECT_EQ(form.StringGrid->Cell(0, 3), "Elves");
  EXPECT_EQ(form.StringGrid->Cell(0, 5), "Orcs");
  EXPECT_EQ(form.StringGrid->Cell(5, 6), "40.00");
  std::string name;
  EXPECT_FALSE(form.SelectedRace(name));

  form.StringGridClick(6);  // the change row selects the race above it too
  ASSERT_TRUE(form.SelectedRace(name));
  EXPECT_EQ(name, "Orcs");
  EXPECT_EQ(form.StringGrid->selectionModel()->selectedRows().size(), 0);  // columns 1..9 only
  EXPECT_TRUE(form.StringGrid->selectionModel()->isSelected(form.StringGrid->model()->index(5, 9)));
  EXPECT_GE(map.repaints, 2);
  // Sorted again by another column: Orcs stays the selected race, wherever its rows went.
  form.StringGrid->SortByColumn(0, false);
  ASSERT_EQ(form.StringGrid->Cell(0, 1), "Orcs");
  ASSERT_TRUE(form.SelectedRace(name));
  EXPECT_EQ(name, "Orcs");
  EXPECT_TRUE(form.StringGrid->selectionModel()->isSelected(form.StringGrid->model()->index(1, 9)));
  EXPECT_FALSE(form.StringGrid->selectionModel()->isSelected(form.StringGrid->model()->index(5, 9)));
  form.StringGrid->SortByColumn(9, false);

  // By difference: the population change orders the races, an empty change counting as 0.
  form.CheckBoxSortDifferences->setChecked(true);
  form.CheckBoxSortDifferencesClick();
  form.StringGrid->SortByColumn(5, false);
  EXPECT_EQ(form.StringGrid->Cell(0, 1), "Orcs");
  EXPECT_EQ(form.StringGrid->Cell(0, 3), "Me");
  EXPECT_EQ(form.StringGrid->Cell(0, 5), "Elves");

  SaveShot(form, "formshowraces.png");
  EXPECT_FALSE(form.grab().isNull());
  form.ShowRaces();  // already open: only comes to the front
  EXPECT_EQ(form.StringGrid->Cell(0, 1), "Orcs");
  form.close();
  EXPECT_TRUE(opener.isEnabled());
  EXPECT_FALSE(form.IsShownForMap());
}

TEST(PlanetsWindow, ListsTheRacesOfARealGame) {
  if (!omtest::HaveSamples()) GTEST_SKIP() << "no sample reports";
  TurnData t;
  ASSERT_TRUE(omtest::ReadSampleTurn(t, "big", "Grome", 12));  // the Galaxy PLUS layout
  OpenedWindow<TFormYourPlanets> w(t, &TFormYourPlanets::ShowPlanets);
  auto& [map, opener, form] = w;
  EXPECT_FALSE(opener.isEnabled());
  EXPECT_EQ(form.ComboBoxRace->currentText(), "Grome");
  int own = 0;
  for (const planetelement& p : t.Planets) own += p.owner == "Grome";
  ASSERT_GT(own, 0);
  EXPECT_EQ(form.StringGrid->RowCount(), own + 1);
  // Sorted by name at the first show.
  for (int r = 2; r <= own; ++r)
    EXPECT_LE(form.StringGrid->Cell(0, r - 1), form.StringGrid->Cell(0, r)) << r;

  form.StringGrid->SetRow(1);
  form.StringGridClick();
  ASSERT_EQ(map.selected.size(), 1u);
  EXPECT_EQ(map.selected[0], form.StringGrid->Cell(0, 1));

  // Another race offered by the combo lists only its own planet table.
  for (int i = 0; i < form.ComboBoxRace->count(); ++i) {
    if (form.ComboBoxRace->itemText(i) == "Grome") continue;
    form.ComboBoxRace->setCurrentIndex(i);
    form.ComboBoxRaceChange();
    EXPECT_FALSE(form.StringGrid->Cell(0, 1).empty()) << form.ComboBoxRace->itemText(i).toStdString();
  }
  SaveShot(form, "formyourplanets.png");
  EXPECT_FALSE(form.grab().isNull());
  form.close();
  EXPECT_TRUE(opener.isEnabled());
}

// On a game of 25 races the races and planets windows open wide enough for
// their columns: the races' sort column "Prod. points", the masses and
// "devel." of the planets.
TEST(RacesWindow, OpensWideEnoughForItsColumns) {
  if (!omtest::HaveSamples()) GTEST_SKIP() << "no sample reports";
  TurnData t;
  ASSERT_TRUE(omtest::ReadSampleTurn(t, "big", "Grome", 12));
  OpenedWindow<TFormShowRaces> races(t, &TFormShowRaces::ShowRaces);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&races.form));
  EXPECT_TRUE(omtest::ShowsEveryColumn(races.form, *races.form.StringGrid));
  OpenedWindow<TFormYourPlanets> planets(t, &TFormYourPlanets::ShowPlanets);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&planets.form));
  EXPECT_TRUE(omtest::ShowsEveryColumn(planets.form, *planets.form.StringGrid));
}

TEST(PlanetsWindow, NoPlanetGivesOneEmptyRowThatSelectsNothing) {
  TurnData t;
  t.OwnRaceName = "Me";
  RecordingMap map;
  TFormYourPlanets form(t);
  form.setMapHost(&map);
  form.ShowPlanets();
  EXPECT_EQ(form.StringGrid->RowCount(), 2);
  form.StringGrid->SetRow(1);
  form.StringGridClick();
  EXPECT_TRUE(map.selected.empty());
  form.close();
}

TEST(FindRaceWindow, OffersEveryOtherRaceAndRepaintsOnEachChoice) {
  TurnData t;
  t.OwnRaceName = "Me";
  t.Races = {Race("Orcs", 1), Race("Me", 1), Race("elves", 1)};
  OpenedWindow<TFormFindRace> w(t, &TFormFindRace::ShowFindRace);
  auto& [map, opener, form] = w;
  EXPECT_FALSE(opener.isEnabled());
  ASSERT_EQ(form.ComboBox->count(), 2);
  EXPECT_EQ(form.ComboBox->itemText(0), "elves");
  EXPECT_EQ(form.ComboBox->itemText(1), "Orcs");
  EXPECT_TRUE(form.IsShownForMap());
  EXPECT_EQ(form.RaceName(), "");
  const int before = map.repaints;
  form.ComboBox->setCurrentIndex(1);
  EXPECT_EQ(form.RaceName(), "Orcs");
  form.CheckBox->click();
  EXPECT_TRUE(form.WithShips());
  EXPECT_EQ(map.repaints, before + 2);
  SaveShot(form, "formfindrace.png");
  EXPECT_FALSE(form.grab().isNull());
  form.ButtonClose->click();
  EXPECT_FALSE(form.isVisible());
  EXPECT_FALSE(form.IsShownForMap());
  EXPECT_TRUE(opener.isEnabled());
  EXPECT_EQ(map.repaints, before + 3);

  // Escape closes it as Close does.
  form.ShowFindRace();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &form, Qt::Key_Escape);
  EXPECT_FALSE(form.isVisible());
  EXPECT_TRUE(opener.isEnabled());
}
