/*
 * Checks the Check Move action of the move editor. A correct move gives a single message. Findings
 * from a failed check go to any slot connected to the moveChecked signal, and without one they
 * come back from CheckMove and also show as a message. The check also rewrites stale ETA comments
 * before judging the move when automatic recalculation is off. Every test drives a
 * RecordingFormMove, whose messages vector collects the texts that would appear in message boxes,
 * on the one-group turn built by Turn().
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QListWidget>

#include "ArrivalTimes.h"
#include "FormMove.h"
#include "MoveChecker.h"
#include "OrderLanguage.h"
#include "RecordingFormMove.h"

using namespace om;

namespace {

using CheckingFormMove = omtest::RecordingFormMove;

// Group 12 at Mars, 45 units from Venus, flying at 20.
TurnData Turn() {
  // Mars keeps its default position, so the 45 units in the comment match Venus at (27, 36): 27² +
  // 36² = 729 + 1296 = 2025 = 45². At 20 per turn that is 2.25 turns, which becomes the ETA of 3
  // turns that the ETA test expects.
  TurnData t;
  t.OwnRaceName = "Humans";
  planetelement mars, venus;
  mars.name = "Mars";
  mars.kind = KindOwn;
  venus.name = "Venus";
  venus.x = 27;
  venus.y = 36;
  t.Planets = {mars, venus};
  groupelement g;
  g.number = 12;
  g.ships = 3;
  g.location = "Mars";
  g.drive = 10;
  g.driveTech = 1;
  racegroupselement own;
  own.race = "Humans";
  own.groups = {g};
  t.GroupsByRace = {own};
  return t;
}

}  // namespace

TEST(FormMoveCheck, CorrectMoveSaysSoAndFindingsGoToTheResultWindow) {
  TurnData turn = Turn();
  CheckingFormMove form(turn);
  form.setGameName("Andromeda");
  form.setRaceName("Humans");
  form.menuItemCheckMove()->trigger();
  EXPECT_EQ(form.messages, std::vector<QString>{MoveSeemsCorrect});

  QStringList received;
  // The lambda captures received by reference, so it must not outlive this test body. Connecting
  // the slot is what sends the findings away from the message list.
  QObject::connect(&form, &TFormMove::moveChecked, [&](const QStringList& f) { received = f; });
  // A race name that is not the turn's own race makes the header line fail the check. This gives a
  // finding to route through the connected signal.
  form.setRaceName("Orcs");
  form.messages.clear();
  form.menuItemCheckMove()->trigger();
  EXPECT_TRUE(form.messages.empty());
  EXPECT_EQ(received, QStringList{"Syntax error in first line of move."});
}

TEST(FormMoveCheck, WithoutAResultWindowTheFindingsShowInAMessage) {
  TurnData turn = Turn();
  CheckingFormMove form(turn);
  form.setRaceName("Orcs");
  // Nothing is connected to moveChecked here, so the same finding is both returned by CheckMove
  // and shown as the only message.
  EXPECT_EQ(form.CheckMove().Lines(), std::vector<std::string>{"Syntax error in first line of move."});
  ASSERT_EQ(form.messages.size(), 1u);
  EXPECT_EQ(form.messages[0], "Syntax error in first line of move.");
}

TEST(FormMoveCheck, ArrivalTimesAttachedToTheEditor) {
  TurnData turn = Turn();
  CheckingFormMove form(turn);
  ArrivalTimes eta(turn);
  form.setHooks(&eta);
  form.setGameName("Andromeda");
  form.setRaceName("Humans");
  EXPECT_TRUE(form.menuItemRecalculateETAs()->isEnabled());
  // With the hooks attached, AddCommand appends an ETA comment to the order. The list then has
  // three rows: the header, the order and the end line.
  form.AddCommand(ListModeNatural, 26, "12", "Venus");
  auto* list = form.findChild<QListWidget*>("ListBoxMove");
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->count(), 3);
  EXPECT_EQ(list->item(1)->text().toStdString(), "Send group 12 to planet Venus ; ETA 3 turns");

  // With automatic recalculation off, the check refreshes the comments first.
  form.menuItemRecalculateETAsautomatically()->setChecked(false);
  // A wrong ETA is written straight into the move and copied to the screen. The check then has a
  // stale comment to correct before it reports.
  form.move().lines[1] = "Send group 12 to planet Venus ; ETA 9 turns";
  form.refreshMove();
  form.menuItemCheckMove()->trigger();
  EXPECT_EQ(list->item(1)->text().toStdString(), "Send group 12 to planet Venus ; ETA 3 turns");
  EXPECT_EQ(form.messages.back().toStdString(), MoveSeemsCorrect);
}
