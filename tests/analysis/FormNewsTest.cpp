#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <filesystem>
#include <fstream>

#include "InformationWindowsSupport.h"
#include "FormNews.h"
#include "FormTextSearch.h"
#include "MessageBoxes.h"
#include "QtTextLines.h"
#include "RecordedMessageBoxes.h"
#include "ReportReader.h"
#include "TestPaths.h"
#include "WidgetStringGridOM.h"

using namespace om;
using omtest::ReadSampleTurn;
using omtest::RecordingMap;
using omtest::SaveShot;
namespace fs = std::filesystem;

namespace {

bool TabShown(const TFormNews& f, QWidget* tab) { return f.PageControl->isTabVisible(f.PageControl->indexOf(tab)); }

}  // namespace

TEST(NewsWindow, ShowsTheTurnOfARealGame) {
  if (!omtest::HaveSamples()) GTEST_SKIP() << "no sample reports";
  TurnData t;
  ASSERT_TRUE(ReadSampleTurn(t, "small", "Centauri", 8));
  ASSERT_FALSE(t.Battles.empty());
  RecordingMap map;
  omtest::RecordedMessageBoxes boxes;
  QToolButton opener;
  TFormNews form(t);
  form.SetOpenerButton(&opener);
  form.setMapHost(&map);
  form.setMessageBoxes(&boxes);
  form.ShowNews();
  EXPECT_TRUE(boxes.errors.empty());
  EXPECT_FALSE(opener.isEnabled());
  EXPECT_EQ(form.windowTitle(), "News");
  // Wide enough for the columns of its widest table ("Dist.", "Destination" of the groups).
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  form.PageControl->setCurrentWidget(form.TabSheetGroups);
  QApplication::processEvents();
  EXPECT_TRUE(omtest::ShowsEveryColumn(form, *form.StringGridGroups));

  // Every line of the file is in the report tab.
  std::ifstream in(t.ReportFileName(8), std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(form.ReportLines()->lines().size(), static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\r')));

  EXPECT_TRUE(TabShown(form, form.TabSheetBattles));
  EXPECT_TRUE(TabShown(form, form.TabSheetFleets) == !form.MemoFleets->document()->isEmpty());
  // The text tabs hold tables of the report: their columns line up only in a
  // font of fixed pitch, whatever fonts the machine has.
  for (QWidget* text : std::initializer_list<QWidget*>{form.MemoFleets, form.ListBoxBattles, form.ListBoxReport})
    EXPECT_TRUE(QFontInfo(text->font()).fixedPitch()) << text->objectName().toStdString();
  EXPECT_TRUE(TabShown(form, form.TabSheetReport));
  ASSERT_EQ(form.ComboBoxBattles->count(), static_cast<int>(t.Battles.size()));
  EXPECT_EQ(form.ListBoxBattles->count(), static_cast<int>(t.Battles.size()));

  // Choosing the last battle planet selects its line and marks the planet.
  form.TrackBarBattles->setValue(2);
  const int last = form.ComboBoxBattles->count() - 1;
  form.ComboBoxBattles->setCurrentIndex(last);
  form.ComboBoxBattlesChange();
  ASSERT_GE(form.ListBoxBattles->currentRow(), 0);
  EXPECT_TRUE(form.ListBoxBattles->currentItem()->text().endsWith(" " + form.ComboBoxBattles->itemText(last)));
  ASSERT_FALSE(map.selected.empty());
  EXPECT_EQ(QString::fromLatin1(map.selected.back()), form.ComboBoxBattles->itemText(last));
  // A detail line selects nothing.
  const size_t before = map.selected.size();
  form.ListBoxBattles->setCurrentRow(1);
  form.ListBoxBattlesClick();
  EXPECT_EQ(map.selected.size(), before);

  // The groups tab starts with the own race; the filter narrows it.
  EXPECT_EQ(form.ComboBoxRace->currentText(), "Centauri");
  const int all = form.StringGridGroups->RowCount();
  form.RadioButtonMilitary->setChecked(true);
  EXPECT_LE(form.StringGridGroups->RowCount(), all);
  form.RadioButtonAll->setChecked(true);
  EXPECT_EQ(form.StringGridGroups->RowCount(), all);

  // "Text search ..." searches the report; closing the news closes the search.
  TFormTextSearch search;
  form.setTextSearch(&search);
  form.menuItemSearch->trigger();
  EXPECT_TRUE(search.isVisible());
  EXPECT_TRUE(search.targets(form.ListBoxReport));

  SaveShot(form, "formnews.png");
  form.PageControl->setCurrentWidget(form.TabSheetBattles);
  SaveShot(form, "formnews-battles.png");
  form.PageControl->setCurrentWidget(form.TabSheetGroups);
  SaveShot(form, "formnews-groups.png");
  form.PageControl->setCurrentWidget(form.TabSheetBombings);
  SaveShot(form, "formnews-bombings.png");
  EXPECT_FALSE(form.grab().isNull());
  EXPECT_GT(form.ListBoxReport->width(), 300);
  form.close();
  EXPECT_TRUE(opener.isEnabled());
  EXPECT_FALSE(search.isVisible());
}

TEST(NewsWindow, IncomingGroupRowMarksItsOwnGroupAfterSorting) {
  TurnData t;
  t.OwnRaceName = "Me";
  planetelement home;
  home.name = "Home";
  home.x = 50, home.y = 60;
  t.Planets = {home};
  incomingelement a, b;
  a.origin = "Zeta", a.destination = "Home", a.originX = 1, a.originY = 2;
  a.destinationX = 50, a.destinationY = 60, a.distance = 5;
  b = a;
  b.origin = "Alpha", b.originX = 9, b.distance = 40;
  t.IncomingGroups = {a, b};
  RecordingMap map;
  omtest::RecordedMessageBoxes boxes;
  TFormNews form(t);
  form.setMapHost(&map);
  form.setMessageBoxes(&boxes);
  form.ShowNews();
  EXPECT_TRUE(boxes.errors.empty());  // no game loaded yet: nothing to read
  form.close();

  omtest::TempDir dir;  // the report has gone: one message, the tables filled all the same
  t.TurnDirectory = dir.str();
  t.ReportName = "Me";
  t.ReportExt = ".txt";
  form.ShowNews();
  ASSERT_EQ(boxes.errors.size(), 1u);
  EXPECT_TRUE(boxes.errors[0].startsWith("Could not read the turn report"));
  // The first tab was active and is hidden now: the report takes over.
  EXPECT_EQ(form.PageControl->currentWidget(), form.TabSheetReport);
  EXPECT_TRUE(TabShown(form, form.TabSheetIncomingGroups));
  EXPECT_FALSE(TabShown(form, form.TabSheetBombings));
  EXPECT_FALSE(TabShown(form, form.TabSheetGroups));

  TStringGridOM* g = form.StringGridIncomingGroups;
  for (int col : {0, 3}) {
    g->SortByColumn(col, false);
    g->SetRow(1);
    form.StringGridIncomingGroupsClick();
    const std::string origin = g->Cell(0, 1);
    EXPECT_EQ(t.FirstMapPoint.name, origin) << col;
    EXPECT_EQ(t.FirstMapPoint.x, origin == "Zeta" ? 1 : 9);
    EXPECT_EQ(t.SecondMapPoint.name, "Home");
  }
  EXPECT_EQ(map.incoming, (std::vector<int>{0, 0}));
  SaveShot(form, "formnews-incoming.png");
  form.close();
}
