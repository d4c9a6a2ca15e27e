/*
 * Tests the battle result window. The split routine turns any line end into a line break. The
 * caption marks a battle result apart from move checker findings, and only a battle result sends
 * battleResultShown. The window is sized to its longest line, up to the screen width.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include "FormBattleResult.h"

using namespace om;

TEST(FormBattleResult, SplitsLinesAtEveryLineEnd) {
  struct Case {
    QString text;
    QStringList lines;
  } cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\n", {"a"}},
      {"a\r\nb\rc\nd", {"a", "b", "c", "d"}},
      {"a\r\n\r\n", {"a", ""}},
      {"\n\r", {"", ""}},
  };
  // A lone CR and a lone LF each end a line, and a final line end does not add an empty line.
  // "\n\r" is an LF and then a CR, which are two separate ends and give two empty lines.
  for (const Case& c : cases) EXPECT_EQ(SplitResultLines(c.text), c.lines) << c.text.toStdString();
}

TEST(FormBattleResult, CaptionDecidesWhetherItIsABattleResult) {
  TFormBattleResult w;
  EXPECT_EQ(w.windowTitle(), "Battle Result");
  int battle = 0, closed = 0;
  QObject::connect(&w, &TFormBattleResult::battleResultShown, [&] { ++battle; });
  QObject::connect(&w, &TFormBattleResult::closed, [&] { ++closed; });

  // A text starting with "Battle result:" sets that caption without its colon and sends
  // battleResultShown once.
  w.myShow(std::string("Battle result:\r\n\r\nAggressor won 1 battles,\r\n"), std::string());
  EXPECT_EQ(w.windowTitle(), "Battle result");
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(battle, 1);
  EXPECT_EQ(w.lines(), (QStringList{"Battle result:", "", "Aggressor won 1 battles,"}));

  // The move checker's findings, shown as they stand: markup stays text.
  w.showCheckMoveResult({"Planet <b>Home</b> & more", "second"});
  EXPECT_EQ(w.windowTitle(), "Check move result");
  EXPECT_EQ(battle, 1);
  EXPECT_EQ(w.ListBoxBattleResult()->toPlainText(), "Planet <b>Home</b> & more\nsecond");
  EXPECT_TRUE(w.ListBoxBattleResult()->isReadOnly());
  w.close();
  EXPECT_EQ(closed, 1);
}

// The checker's findings are long lines: the window opens wide enough for the
// longest of them, and never wider than the screen.
TEST(FormBattleResult, OpensWideEnoughForItsLongestLine) {
  TFormBattleResult w;
  const QString finding = "Line 12: Group 7 (Drone) cannot reach planet Far_away_colony_17 in one turn";
  w.showCheckMoveResult({finding, "short"});
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  QPlainTextEdit* text = w.ListBoxBattleResult();
  // A maximum of 0 on the horizontal scroll bar means the longest finding fits in the view without
  // scrolling.
  EXPECT_EQ(text->horizontalScrollBar()->maximum(), 0);
  EXPECT_GE(text->viewport()->width(), QFontMetrics(text->font()).horizontalAdvance(finding));

  // A line of 2000 characters would be wider than any screen, so the window is held to the
  // screen's available width and stays inside it.
  w.showCheckMoveResult({QString(2000, 'x')});
  const QScreen* screen = w.screen();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(w.frameGeometry().width(), screen->availableGeometry().width());
  EXPECT_TRUE(screen->availableGeometry().contains(w.frameGeometry()));
  w.close();
}
