/*
 * Runs the move editor and its command dialogs together on the small dialog turn. Editor builds a
 * recording form and a TestDispatch that records errors and yes/no questions in place of message
 * boxes, then starts a new move. Tests pick catalogue rows, press the editor's buttons, fill the
 * single visible dialog and compare the move's lines. They cover each catalogue entry opening the
 * dialog NewOrderCall names, insertion below, above or in place, raw and natural display,
 * refusals, Escape, the quit question, GalaxyNG filtering, direct orders, the send and options
 * hooks, and editing a message and an option.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "CommandDialogTurn.h"
#include "FormMove.h"
#include "FormMoveC1.h"
#include "FormMoveC1toggle.h"
#include "FormMoveC12.h"
#include "FormMoveC2.h"
#include "FormMoveC3.h"
#include "FormMoveC4.h"
#include "FormMoveC5.h"
#include "FormMoveC6.h"
#include "FormMoveC7.h"
#include "FormMoveC8.h"
#include "OrderLanguage.h"
#include "PopupOrderItems.h"
#include "QtCommandDispatch.h"
#include "QtMessageBoxAnswerer.h"
#include "RecordingFormMove.h"

using namespace om;
using Lines = std::vector<std::string>;

namespace {

using TestFormMove = omtest::RecordingFormMove;

// answer is what every yes/no question returns. Errors and questions are kept in the order they
// came.
class TestDispatch : public TCommandDispatch {
 public:
  using TCommandDispatch::TCommandDispatch;
  std::vector<QString> errors, questions;
  bool answer = true;

 protected:
  void showError(const QString& text) override { errors.push_back(text); }
  bool askYesNo(const QString& text) override {
    questions.push_back(text);
    return answer;
  }
};

// The editor with its dispatch, on the small dialog turn.
struct Editor {
  // Members are initialized in declaration order, so the turn exists before the form and the
  // dispatch are built from it. The dispatcher is set before NewMove.
  explicit Editor(int gameType = GameTypeStandard) : turn(CommandDialogTurn(gameType)), form(turn), dispatch(form, turn) {
    form.setCommandDispatcher(&dispatch);
    form.setGameName("G");
    form.setRaceName("Humans");
    form.NewMove();
  }
  TurnData turn;
  TestFormMove form;
  TestDispatch dispatch;

  QListWidget* commands() { return form.findChild<QListWidget*>("ListBoxCommands"); }
  QPushButton* button(const char* name) { return form.findChild<QPushButton*>(name); }
  const Lines& lines() { return form.move().lines; }
  // The catalogue entry that shows command n (in the numbering shown).
  void pick(int n) {
    // The row is searched in the numbering the form currently shows. If n is absent the selection
    // stays as it was, which the direct-orders test relies on.
    const std::vector<uint8_t> order = CatalogueCommands(turn.GameType, form.rawCatalogue());
    for (size_t i = 0; i < order.size(); ++i)
      if (order[i] == n) commands()->setCurrentRow(static_cast<int>(i));
  }
  // Checks each dialog kind and fails if more than one is visible. Returns null when none is.
  TFormCommandDialog* shown() {
    TFormCommandDialog* found = nullptr;
    for (CommandDialog k : {CommandDialog::C1, CommandDialog::C2, CommandDialog::C3, CommandDialog::C4,
                            CommandDialog::C5, CommandDialog::C6, CommandDialog::C7, CommandDialog::C8,
                            CommandDialog::C10, CommandDialog::C11, CommandDialog::C12, CommandDialog::C1toggle,
                            CommandDialog::C2c4e, CommandDialog::C3c1e}) {
      TFormCommandDialog* d = dispatch.DialogFor(k);
      if (d->isVisible()) {
        EXPECT_EQ(found, nullptr) << "two dialogs open";
        found = d;
      }
    }
    return found;
  }
};

}  // namespace

TEST(FormCommandDispatch, EveryCatalogueEntryOpensItsDialogAndCancelAddsNothing) {
  MessageBoxAnswerer boxes;  // the warnings of two option dialogs
  for (int gameType : {GameTypeStandard, GameTypeBlind, GameTypeNG}) {
    for (bool raw : {false, true}) {
      Editor e(gameType);
      int optionsShown = 0;
      e.dispatch.showOptions = [&] { ++optionsShown; };
      e.form.setRawCatalogue(raw);
      const std::vector<uint8_t> order = CatalogueCommands(gameType, raw);
      ASSERT_EQ(e.commands()->count(), static_cast<int>(order.size()));
      // Each row starts from a new move, so a count of 2 lines means nothing was added.
      for (size_t row = 0; row < order.size(); ++row) {
        const int n = order[row];
        SCOPED_TRACE(std::to_string(gameType) + (raw ? " raw " : " natural ") + std::to_string(n));
        e.form.NewMove();
        e.commands()->setCurrentRow(static_cast<int>(row));
        e.button("ButtonBelow")->click();
        // The expected window comes from NewOrderCall in the same numbering. When DialogFor gives
        // no window the order is direct, options or none.
        const DialogCall call = NewOrderCall(e.turn, raw ? 2 : 1, n, {}, {});
        TFormCommandDialog* open = e.shown();
        if (TFormCommandDialog* expected = e.dispatch.DialogFor(call.dialog)) {
          ASSERT_EQ(open, expected);
          EXPECT_FALSE(e.form.isEnabled());
          EXPECT_EQ(open->listMode(), raw ? 2 : 1);
          EXPECT_FALSE(open->labelCommand()->text().isEmpty());
          open->buttonCancel()->click();
          EXPECT_FALSE(open->isVisible());
          EXPECT_TRUE(e.form.isEnabled());
          EXPECT_EQ(e.lines().size(), 2u);
        } else {
          EXPECT_EQ(open, nullptr);
          const int natural = raw ? NaturalForRaw(n) : n;
          if (call.dialog == CommandDialog::Options) {
            EXPECT_EQ(optionsShown, 1);
          }
          if (call.dialog == CommandDialog::Direct) {
            // Direct orders add their natural lines, as many as DirectOrderLines gives for the
            // natural number.
            EXPECT_EQ(e.lines().size(), 2u + DirectOrderLines(e.turn, natural, true).size());
          }
        }
      }
      EXPECT_TRUE(e.dispatch.errors.empty());
    }
  }
}

TEST(FormCommandDispatch, OkAddsTheLineBelowAboveOrInPlace) {
  Editor e;
  // A popup menu's order with AutoOK: natural numbering, below the selection.
  e.form.OpenCommandDialog(true, 23, "  7 (  3 Scout at Mars)", "2", true);
  e.form.OpenCommandDialog(true, 8, "Orcs", "", true);
  EXPECT_EQ(e.lines(), (Lines{"#Galaxy game: G, racename: Humans", "Scrap 2 ships of group 7",
                              "Declare peace on race Orcs", "#End"}));
  EXPECT_EQ(e.shown(), nullptr);
  EXPECT_TRUE(e.form.isEnabled());

  // Above the selected line, from the catalogue.
  e.form.selectLine(1);
  e.pick(9);
  e.button("ButtonAbove")->click();
  auto& war = e.dispatch.FormMoveC3();
  ASSERT_TRUE(war.isVisible());
  war.ComboBox1->setEditText("Elves");
  war.buttonOK()->click();
  EXPECT_EQ(e.lines()[1], "Declare war on race Elves");
  EXPECT_EQ(e.lines()[2], "Scrap 2 ships of group 7");

  // Edit: the line comes back into its dialog and OK replaces it in place.
  e.form.selectLine(2);
  e.button("ButtonEdit")->click();
  auto& scrap = e.dispatch.FormMoveC4();
  ASSERT_TRUE(scrap.isVisible());
  EXPECT_EQ(scrap.ComboBox1->currentText(), "7");
  EXPECT_EQ(scrap.Edit2->text(), "2");
  scrap.Edit2->setText("1");
  scrap.buttonOK()->click();
  EXPECT_EQ(e.lines(), (Lines{"#Galaxy game: G, racename: Humans", "Declare war on race Elves",
                              "Scrap 1 ships of group 7", "Declare peace on race Orcs", "#End"}));

  // In the raw display the same dialogs write raw lines; a design read back
  // from its raw line keeps every value.
  ASSERT_TRUE(e.form.setNaturalDisplay(false));
  e.form.selectLine(3);
  // Opened with no texts and without AutoOK, so the design dialog stays open for input.
  e.form.OpenCommandDialog(true, 10, "", "", false);
  auto& design = e.dispatch.FormMoveC7();
  ASSERT_TRUE(design.isVisible());
  const char* values[] = {"Hawk", "2", "1", "3", "4", "0"};
  for (int i = 0; i < 6; ++i) design.Edits[static_cast<size_t>(i)]->setText(values[i]);
  design.buttonOK()->click();
  EXPECT_EQ(e.lines()[4], "D Hawk 2 1 3 4 0");
  e.form.selectLine(4);
  e.button("ButtonEdit")->click();
  ASSERT_TRUE(design.isVisible());
  for (int i = 0; i < 6; ++i) EXPECT_EQ(design.Edits[static_cast<size_t>(i)]->text(), values[i]);
  design.buttonCancel()->click();
  EXPECT_EQ(e.lines()[4], "D Hawk 2 1 3 4 0");
}

TEST(FormCommandDispatch, RawCatalogueOpensEmptyAndNeverPressesOK) {
  Editor e;
  e.form.setRawCatalogue(true);
  e.pick(29);  // S (Send group to a planet)
  e.button("ButtonBelow")->click();
  auto& send = e.dispatch.FormMoveC1();
  ASSERT_TRUE(send.isVisible());
  EXPECT_EQ(send.listMode(), 2);
  EXPECT_EQ(send.command(), 29);
  EXPECT_EQ(send.labelCommand()->text(), "S (Send group to a planet)");
  EXPECT_EQ(send.ComboBox1->currentText(), "");
  send.ComboBox1->setEditText("7");
  send.ComboBox2->setEditText("Mars");
  send.buttonOK()->click();
  // The line follows the display, not the catalogue.
  EXPECT_EQ(e.lines()[1], "Send group 7 to planet Mars");
}

// Four errors in all, and none opens a dialog. The form was disabled on purpose before the
// missing-line error, to show that the error path re-enables it.
TEST(FormCommandDispatch, MessagesOfTheDispatch) {
  Editor e;
  e.commands()->setCurrentRow(-1);
  e.button("ButtonBelow")->click();
  EXPECT_EQ(e.dispatch.errors.back(), "Please select a command from the 'Commands'-list first");
  e.form.selectLine(-1);
  e.form.setEnabled(false);
  e.form.OpenCommandDialog(false, -1);
  EXPECT_EQ(e.dispatch.errors.back(), "Please select a command in the 'Your Move'-section first");
  EXPECT_TRUE(e.form.isEnabled());

  e.form.OpenCommandDialog(true, 21);  // quit: a direct order
  e.form.selectLine(1);
  e.button("ButtonEdit")->click();
  EXPECT_EQ(e.dispatch.errors.back(), "You can't edit this command!");
  e.form.OpenCommandDialog(true, 39);
  e.form.selectLine(2);
  e.button("ButtonEdit")->click();
  EXPECT_EQ(e.dispatch.errors.back(), "You can't edit this command, just use or delete it!");
  EXPECT_EQ(e.shown(), nullptr);
  EXPECT_EQ(e.dispatch.errors.size(), 4u);
}

TEST(FormCommandDispatch, EscapeClosesACommandDialogAsCancelDoes) {
  Editor e;
  for (int n : {Cmd::SendGroup.natural, Cmd::Message.natural, Cmd::Design.natural}) {
    SCOPED_TRACE(n);
    e.pick(n);
    e.button("ButtonBelow")->click();
    TFormCommandDialog* dialog = e.shown();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    // The key goes to whichever widget has focus, which is why the window must be active first.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(e.form.isEnabled());
    EXPECT_EQ(e.lines().size(), 2u);
  }
}

// With answer false, neither the catalogue nor the race menu adds a line, and each asks once. A
// plain TCommandDispatch shows a real box instead, and the answerer's Enter picks No, so the count
// stays at 3.
TEST(FormCommandDispatch, QuitTheGameAsksFirst) {
  Editor e;
  // From the catalogue, and from the race menu (which presses OK at once).
  e.pick(Cmd::Quit.natural);
  e.dispatch.answer = false;
  e.button("ButtonBelow")->click();
  e.form.OpenCommandDialog(true, Cmd::Quit.natural, "", "", true);
  EXPECT_EQ(e.dispatch.questions, (std::vector<QString>(2, "Do you really want to quit the game?")));
  EXPECT_EQ(e.lines().size(), 2u);
  e.dispatch.answer = true;
  e.button("ButtonBelow")->click();
  EXPECT_EQ(e.lines()[1], "Quit the game");
  // No is the answer that Enter gives.
  TCommandDispatch plain(e.form, e.turn);
  MessageBoxAnswerer boxes;
  plain.OpenCommandDialog(true, Cmd::Quit.natural, "", "", true);
  EXPECT_EQ(boxes.texts, std::vector<QString>{"Do you really want to quit the game?"});
  EXPECT_EQ(e.lines().size(), 3u);
}

// The NG catalogue keeps the taken switches and Set password and drops the four refused switches
// and Delete password.
TEST(FormCommandDispatch, GalaxyNGCatalogueAndRaceMenuOfferWhatTheServerTakes) {
  Editor e(GameTypeNG);
  std::vector<QString> entries;
  for (int i = 0; i < e.commands()->count(); ++i) entries.push_back(e.commands()->item(i)->text());
  auto has = [&](const char* name) { return std::find(entries.begin(), entries.end(), name) != entries.end(); };
  for (const char* name : {"Set option AUTOUNLOAD", "Set option PRODTABLE", "Set option SORTGROUPS", "Set password"})
    EXPECT_TRUE(has(name)) << name;
  for (const char* name : {"Set option FLEETTABLES", "Set option NAMECASE", "Set option TWOCOL",
                           "Set option UNDERSCORES", "Delete password"})
    EXPECT_FALSE(has(name)) << name;
  // Every entry still opens what it names.
  e.pick(Cmd::Password.natural);
  e.button("ButtonBelow")->click();
  ASSERT_EQ(e.shown(), e.dispatch.DialogFor(CommandDialog::C6));
  EXPECT_EQ(e.shown()->labelCommand()->text(), "Set password");
  e.shown()->buttonCancel()->click();
  // In the other games the race menu's Delete password writes the order.
  Editor standard;
  // The race menu's item 5 on the own race maps to Delete password. A standard game writes the
  // order at once, with no dialog and no error.
  standard.form.OpenCommandDialog(true, PopupItemCommand(PopupKindRace, 5, "Humans").command, "", "", true);
  EXPECT_EQ(standard.lines()[1], "Delete password");
  EXPECT_EQ(standard.shown(), nullptr);
  EXPECT_TRUE(standard.dispatch.errors.empty());
}

TEST(FormCommandDispatch, DirectOrdersInTheShownDisplay) {
  Editor e;
  ASSERT_TRUE(e.form.setNaturalDisplay(false));
  e.form.OpenCommandDialog(true, 21);
  e.form.OpenCommandDialog(true, 44);
  e.form.OpenCommandDialog(true, 13);
  EXPECT_EQ(e.lines(), (Lines{"#GALAXY G Humans", "Q Humans", "Y", "F Orcs", "F Elves", "#END"}));
  // Above the selected line the addresses come in reverse order.
  e.form.selectLine(1);
  e.form.setInsertFlags(true, false);
  e.pick(NoRawCommand);  // not in the raw catalogue: use the natural one
  e.form.setRawCatalogue(false);
  e.pick(13);
  e.button("ButtonAbove")->click();
  EXPECT_EQ(e.lines(),
            (Lines{"#GALAXY G Humans", "F Elves", "F Orcs", "Q Humans", "Y", "F Orcs", "F Elves", "#END"}));
}

// Each hook receives its call in place of a dialog. sendFromPlanet gets the list mode and both
// texts, and neither hook adds a line.
TEST(FormCommandDispatch, SendFromPlanetAndOptionsGoThroughTheirHooks) {
  Editor e;
  std::vector<std::string> calls;
  e.dispatch.sendFromPlanet = [&](int mode, const std::string& a, const std::string& b) {
    calls.push_back(std::to_string(mode) + " " + a + " " + b);
  };
  e.dispatch.showOptions = [&] { calls.push_back("options"); };
  e.form.OpenCommandDialog(true, CmdSendFromPlanet, "Mars", "7", true);
  e.form.OpenCommandDialog(true, 42);
  EXPECT_EQ(calls, (Lines{"1 Mars 7", "options"}));
  EXPECT_EQ(e.lines().size(), 2u);
}

TEST(FormCommandDispatch, EditingAMessageAndAnOption) {
  Editor e;
  e.form.setInsertFlags(false, true);
  e.form.AddCommand(ListModeNatural, 24, "Orcs", "Hello\r\nthere");
  e.form.AddCommand(ListModeNatural, CmdOptionWithTurn, "on", "FORECAST", "12");
  e.form.selectLine(1);
  e.button("ButtonEdit")->click();
  auto& message = e.dispatch.FormMoveC5();
  ASSERT_TRUE(message.isVisible());
  EXPECT_EQ(message.Edit1->text(), "Orcs");
  // The stored "\r\n" comes back as "\n", with a trailing newline.
  EXPECT_EQ(message.Memo2->toPlainText(), "Hello\nthere\n");
  message.Memo2->setPlainText("Bye");
  message.buttonOK()->click();
  EXPECT_EQ(e.lines()[1], "Message to Orcs:");
  EXPECT_EQ(e.lines()[2], "   Bye");

  // The option is the last order before the end line.
  const int option = static_cast<int>(e.lines().size()) - 2;
  e.form.selectLine(option);
  e.button("ButtonEdit")->click();
  auto& forecast = e.dispatch.FormMoveC12();
  ASSERT_TRUE(forecast.isVisible());
  EXPECT_TRUE(forecast.CheckBox1->isChecked());
  EXPECT_EQ(forecast.Edit1->text(), "12");
  forecast.Edit1->setText("14");
  forecast.buttonOK()->click();
  EXPECT_EQ(e.lines()[static_cast<size_t>(option)], "Set option FORECAST on turn report 14");
}
