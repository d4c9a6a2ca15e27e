/*
 * Checks the turn overview window: once shown, it has its title and a read-only text, and it
 * disables the button that opened it until it closes. Its text changes from the quiet-turn
 * sentence to one line for each race that has fewer planets than in the previous turn.
 */
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QToolButton>

#include "FormTurnInfo.h"

using namespace om;

TEST(TurnOverviewWindow, ShowsAndRefreshesTheOverview) {
  TurnData t;
  t.GameType = GameTypeStandard;
  t.OwnRaceName = "Me";
  QToolButton opener;
  TFormTurnInfo form(t);
  form.SetOpenerButton(&opener);
  form.ShowOverview();
  EXPECT_EQ(form.windowTitle(), "Turn overview");
  EXPECT_TRUE(form.MemoText->isReadOnly());
  EXPECT_FALSE(opener.isEnabled());
  EXPECT_EQ(form.MemoText->toPlainText(), "Nothing special happened this turn.");

  raceelement before, now;
  before.name = now.name = "<b>Orcs</b>";
  before.planets = 9;
  now.planets = 5;
  t.Races = {now};
  t.PreviousRaces = {before};
  // FormShow rebuilds the text: 9 planets before and 5 now give the 4 lost.
  form.FormShow();
  EXPECT_EQ(form.MemoText->toPlainText(),
            "Information about other players:\n   Player <b>Orcs</b> looses    4 of    9 planets.\n");

  const QByteArray dir = qgetenv("ORRIMAP_SHOT_DIR");
  if (!dir.isEmpty()) form.grab().save(QString::fromLocal8Bit(dir) + "/formturninfo.png");
  form.close();
  EXPECT_TRUE(opener.isEnabled());
}
