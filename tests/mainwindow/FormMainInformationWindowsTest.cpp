/*
 * Loads a generated game of 3 turns and 5 races through the configure command, using a hooked file
 * chooser and a message hook that shows nothing. It then attaches the news, races, planets and
 * find-race windows and checks that each menu command opens its window, disables its button while
 * the window is open, and carries a help topic. The selections made in those windows must reach
 * the map's paint options and survive or clear on a turn step as a player expects. Closing the
 * windows must re-enable the buttons and switch the highlights off.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QTest>
#include <QToolButton>

#include "FormFindRace.h"
#include "FormMain.h"
#include "FormNews.h"
#include "FormShowRaces.h"
#include "FormYourPlanets.h"
#include "GameGenerator.h"
#include "QtTextLines.h"
#include "TestPaths.h"
#include "WidgetMap.h"
#include "WidgetStringGridOM.h"

using namespace om;

TEST(MainWindowInformationWindows, OpenFromTheirCommandsMarkRacesAndFollowTheTurn) {
  omtest::TempDir dir;
  gamegen::GeneratorOptions o;
  o.turns = 3;
  o.races = 5;
  o.outputFolder = dir.str();
  std::string error;
  ASSERT_TRUE(gamegen::GenerateGame(o, error)) << error;

  TurnData turn;
  TFormMain form(turn);
  form.MessageHook = [](QMessageBox::Icon, const QString&) {};
  form.resize(1000, 607);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  form.ChooseFileHook = [&](const QString&) { return QString::fromStdString(dir.str() + "turn0.txt"); };
  form.MenuItemConfigureClick();
  ASSERT_EQ(turn.CurrentTurn, 3);

  TFormNews news(turn, &form);
  TFormShowRaces races(turn, &form);
  TFormYourPlanets planets(turn, &form);
  TFormFindRace findRace(turn, &form);
  // Until SetInformationWindows attaches the windows, the news command stays disabled.
  EXPECT_FALSE(form.MenuItemShownews->isEnabled());
  form.SetInformationWindows(&news, &races, &planets, &findRace);

  const struct {
    QAction* item;
    QToolButton* button;
    QWidget* window;
    int help;
  } commands[] = {{form.MenuItemShownews, form.SpeedButtonNews, &news, 340},
                  {form.MenuItemShowraces, form.SpeedButtonRaces, &races, 330},
                  {form.menuItemYourPlanets, form.SpeedButtonYourPlanets, &planets, 340},
                  {form.MenuItemFindracebyname, form.SpeedButtonFindRace, &findRace, 240}};
  // Each button's default action is its menu item, so the button and the item share one command.
  // After the trigger, the button being disabled shows that the open window holds the command off.
  for (const auto& c : commands) {
    const std::string name = c.button->objectName().toStdString();
    ASSERT_TRUE(c.item->isEnabled()) << name;
    EXPECT_EQ(c.button->defaultAction(), c.item) << name;
    c.item->trigger();
    EXPECT_TRUE(c.window->isVisible()) << name;
    EXPECT_FALSE(c.button->isEnabled()) << name;  // while the window is open
    EXPECT_EQ(c.window->property("HelpContext").toInt(), c.help) << name;
  }

  // The races window's selection and the find-race choice reach the map painter.
  races.StringGridClick(2);
  EXPECT_TRUE(form.Map->paintOptions().highlight.racesShown);
  EXPECT_TRUE(form.Map->paintOptions().highlight.racesHasSelection);
  // The races grid's row 1, column 0 holds the name the map must highlight.
  EXPECT_EQ(form.Map->paintOptions().highlight.racesSelectedName, races.StringGrid->Cell(0, 1));
  findRace.ComboBox->setCurrentIndex(0);
  EXPECT_TRUE(form.Map->paintOptions().highlight.findRaceShown);
  EXPECT_EQ(QString::fromLatin1(form.Map->paintOptions().highlight.findRaceName), findRace.ComboBox->itemText(0));

  // A planet chosen in the planets window is marked on the map.
  planets.StringGrid->SetRow(1);
  // Row 1 is made current first, because the click handler marks the planet of the current row.
  // That planet's name becomes the newest map point.
  planets.StringGridClick();
  EXPECT_EQ(turn.NewestMapPoint().name, planets.StringGrid->Cell(0, 1));

  // A step refreshes the open windows: the races selection is gone.
  form.SpeedButtonminus->click();
  // The minus button steps back one turn, from 3 to 2, and refreshes every open window.
  ASSERT_EQ(turn.CurrentTurn, 2);
  EXPECT_FALSE(form.Map->paintOptions().highlight.racesHasSelection);
  // The find-race choice stays.
  EXPECT_EQ(findRace.ComboBox->currentText(), findRace.ComboBox->itemText(0));
  EXPECT_FALSE(form.Map->paintOptions().highlight.findRaceName.empty());
  EXPECT_EQ(news.ReportLines()->lines().empty(), false);

  // Closing each window has to hand its command back, so the button is enabled again.
  for (const auto& c : commands) {
    c.window->close();
    EXPECT_TRUE(c.button->isEnabled()) << c.button->objectName().toStdString();
  }
  EXPECT_FALSE(form.Map->paintOptions().highlight.racesShown);
  EXPECT_FALSE(form.Map->paintOptions().highlight.findRaceShown);
}
