/*
 * These tests check the Qt side of report stepping. StepActions, built over a TurnData and a host,
 * exposes QActions for the four steps and for the film, and their enabled and checked states
 * follow the turn and the film timer. CommandActions makes one QAction per row of
 * WindowCommandTable, and each stays disabled until a handler is bound to it. No report files
 * exist here, so any step that reads a report fails with the host's error message.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "QtStepActions.h"
#include "QtWindowCommands.h"

using namespace om;

namespace {

// Only ShowError is overridden; the messages are collected so a test can check the last one.
struct WindowHost : ReportStepHost {
  std::vector<std::string> errors;
  void ShowError(const std::string& m) override { errors.push_back(m); }
};

}  // namespace

// No report is there to read: every step ends in the error message, and the
// turn stays where it was.
TEST(StepActions, ButtonsAndMenuItemsFollowTheTurn) {
  TurnData t;
  t.LastTurn = 5;
  t.CurrentTurn = 5;
  WindowHost host;
  // On turn 5 of 5 only the backward steps are enabled.
  StepActions actions(t, host);
  EXPECT_TRUE(actions.PreviousReport->isEnabled());
  EXPECT_TRUE(actions.TenReportsBack->isEnabled());
  EXPECT_FALSE(actions.NextReport->isEnabled());
  EXPECT_FALSE(actions.TenReportsFurther->isEnabled());

  // Ten back from turn 5 is clamped to turn 0, and the message names that turn. The turn and the
  // buttons stay as they were.
  actions.TenReportsBack->trigger();
  EXPECT_FALSE(host.errors.empty());
  EXPECT_EQ(host.errors.back(), "Error in turn report 0!");
  EXPECT_EQ(t.CurrentTurn, 5);
  EXPECT_TRUE(actions.PreviousReport->isEnabled());
  EXPECT_FALSE(actions.NextReport->isEnabled());
  EXPECT_FALSE(actions.TenReportsFurther->isEnabled());
}

TEST(StepActions, FilmButtonAndMenuItemShowOneState) {
  TurnData t;
  t.LastTurn = 2;
  t.CurrentTurn = 1;
  WindowHost host;
  StepActions actions(t, host);
  // The film timer's interval ends up as MinFilmDelay, as the check further down shows.
  actions.Stepper().SetFilmDelay(0);  // clamped: the timer still fires and ends
  QToolButton button;
  button.setDefaultAction(actions.ShowFilm);
  QMenu menu;
  menu.addAction(actions.ShowFilm);

  // Triggering the checkable action starts the timer. It also checks the tool button that shares
  // the action, and the step actions are disabled while the film runs.
  actions.ShowFilm->trigger();  // from the menu
  EXPECT_TRUE(button.isChecked());
  EXPECT_TRUE(actions.TimerFilm->isActive());
  EXPECT_EQ(actions.TimerFilm->interval(), MinFilmDelay);
  EXPECT_FALSE(actions.NextReport->isEnabled());
  EXPECT_FALSE(actions.PreviousReport->isEnabled());

  // qWaitFor runs the event loop for up to 5000 ms until the film stops. The turn then returns to
  // 1 and the steps are enabled again.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !actions.TimerFilm->isActive(); }, 5000));
  EXPECT_FALSE(actions.TimerFilm->isActive());
  EXPECT_FALSE(button.isChecked());
  EXPECT_FALSE(actions.ShowFilm->isChecked());
  EXPECT_EQ(t.CurrentTurn, 1);
  EXPECT_TRUE(actions.NextReport->isEnabled());
  EXPECT_TRUE(actions.PreviousReport->isEnabled());

  button.click();
  EXPECT_TRUE(actions.TimerFilm->isActive());
  button.click();  // a second click stops it
  EXPECT_FALSE(actions.TimerFilm->isActive());
  EXPECT_FALSE(actions.ShowFilm->isChecked());
}

// Every table row yields an action that is disabled, has the row's menuItem as its object name and
// has the row's caption as its text.
TEST(CommandActions, UnboundCommandsStayDisabled) {
  CommandActions commands;
  for (const WindowCommandInfo& info : WindowCommandTable()) {
    QAction* a = commands.action(info.command);
    EXPECT_FALSE(a->isEnabled()) << info.menuItem;
    EXPECT_EQ(a->objectName(), info.menuItem);
    EXPECT_EQ(a->text(), info.caption);
  }
  EXPECT_EQ(commands.action(WindowCommand::ShowRaces)->toolTip(), "show races");
  EXPECT_EQ(commands.action(WindowCommand::ShowGameOptions)->property("HelpContext").toInt(), 600);

  int opened = 0;
  commands.Bind(WindowCommand::About, [&] { ++opened; });
  EXPECT_TRUE(commands.action(WindowCommand::About)->isEnabled());
  commands.action(WindowCommand::About)->trigger();
  // The total of 11 (1 + 10) shows that the second Bind replaced the first handler rather than
  // adding to it.
  commands.Bind(WindowCommand::About, [&] { opened += 10; });  // binding again replaces
  commands.action(WindowCommand::About)->trigger();
  EXPECT_EQ(opened, 11);

  commands.BindHelpTopics();
  int help = 0;
  // Each bool adds 0 or 1, so this counts the help-topic rows that BindHelpTopics bound.
  for (const WindowCommandInfo& info : WindowCommandTable()) help += info.isHelpTopic && commands.IsBound(info.command);
  EXPECT_EQ(help, 8);
  EXPECT_FALSE(commands.IsBound(WindowCommand::ShowChart));
}
