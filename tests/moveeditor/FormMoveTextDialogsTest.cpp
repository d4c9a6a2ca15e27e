/*
 * Tests the move editor's small order dialogs (C5, C6, C7, C8, C1toggle and C12) by driving them
 * through their Setup calls, edits and buttons, then comparing the orders that end up in a fresh
 * move. The Answered wrapper collects error and warning texts in vectors, so no message box blocks
 * a test and each text can be checked in order. Every test builds an Editor: a TurnData from
 * CommandDialogTurn and a TFormMove on it with a new move, whose orders() returns only the lines
 * between header and end line. Each test ends with ExpectLaidOut, which shows the dialog, checks
 * its geometry and help context, and saves a screenshot when ORRIMAP_SHOT_DIR is set.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <filesystem>

#include "CommandDialogTurn.h"
#include "FormMove.h"
#include "FormMoveC12.h"
#include "FormMoveC1toggle.h"
#include "FormMoveC5.h"
#include "FormMoveC6.h"
#include "FormMoveC7.h"
#include "FormMoveC8.h"
#include "HelpSystem.h"
#include "OrderLanguage.h"
#include "TestPaths.h"
#include "TextRoutines.h"

using namespace om;
using Lines = std::vector<std::string>;

namespace {

// A dialog whose message boxes the test reads.
template <class Dialog>
class Answered : public Dialog {
 public:
  using Dialog::Dialog;
  // Filled in call order, so a test can compare the whole sequence of texts; tests clear them
  // between steps.
  std::vector<QString> errors;
  std::vector<QString> warnings;
  QString textFile;

 protected:
  // Records the text instead of showing a box, so the dialog goes on without waiting for a click.
  void showError(const QString& text) override { errors.push_back(text); }
  void showWarning(const QString& text) override { warnings.push_back(text); }
};

// Also replaces the file chooser: chooseTextFile returns whatever path the test stored in file, so
// "load text" reads that path without any file dialog.
class AnsweredC5 : public Answered<TFormMoveC5> {
 public:
  using Answered<TFormMoveC5>::Answered;
  QString file;

 protected:
  QString chooseTextFile() override { return file; }
};

struct Editor {
  // turn is declared before form, so it is built first and form gets a fully constructed TurnData.
  Editor() : turn(CommandDialogTurn()), form(turn) {
    form.setGameName("G");
    form.setRaceName("Humans");
    // NewMove gives the move its header and end line, which orders() relies on when it strips the
    // first and last line.
    form.NewMove();
    form.setInsertFlags(false, true);
  }
  // The orders between header and end line.
  Lines orders() const {
    // Needs at least the header and end line. For example, {header, "Change the name of your race
    // to Dwarves", end} gives the one order.
    const Lines& l = form.move().lines;
    return Lines(l.begin() + 1, l.end() - 1);
  }
  // Must stay above form: members are initialised in declaration order, and form is constructed
  // from turn.
  TurnData turn;
  TFormMove form;
};

// Sends a synthetic focus-out straight to the widget, so the dialog's leave-field check runs
// without a shown window or a real focus change.
void Leave(QWidget* w) {
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(w, &out);
}

// The dialog paints, its controls lie inside it and none covers another.
void ExpectLaidOut(QDialog& d, const char* name) {
  // Showing the dialog and processing events applies the layout before grab and the geometry
  // checks read sizes.
  d.show();
  QApplication::processEvents();
  const QPixmap shot = d.grab();
  ASSERT_FALSE(shot.isNull());
  EXPECT_GT(shot.width(), 200);
  const QByteArray dir = qgetenv("ORRIMAP_SHOT_DIR");
  if (!dir.isEmpty()) shot.save(QString::fromLocal8Bit(dir) + "/" + name + ".png");
  std::vector<QWidget*> controls;
  // Only named, visible labels, line edits, buttons, lists and plain-text edits count; labels with
  // empty text are skipped, so placeholder labels never count as overlapping.
  for (QWidget* w : d.findChildren<QWidget*>()) {
    if (!w->isVisible() || w->objectName().isEmpty()) continue;
    if (!qobject_cast<QLabel*>(w) && !qobject_cast<QLineEdit*>(w) && !qobject_cast<QAbstractButton*>(w) &&
        !qobject_cast<QListWidget*>(w) && !qobject_cast<QPlainTextEdit*>(w))
      continue;
    if (qobject_cast<QLabel*>(w) && qobject_cast<QLabel*>(w)->text().isEmpty()) continue;
    controls.push_back(w);
  }
  // Fewer than three matching controls would make the overlap checks nearly empty, so the dialog's
  // name goes into the failure message.
  ASSERT_GE(controls.size(), 3u) << name;
  for (QWidget* w : controls) {
    // Positions are mapped into the dialog's coordinates, so controls nested in frames are
    // compared on one common basis.
    const QRect r(w->mapTo(&d, QPoint(0, 0)), w->size());
    EXPECT_TRUE(d.rect().contains(r)) << name << " " << w->objectName().toStdString();
    for (QWidget* o : controls) {
      // A control and one that contains it always intersect, so parent and child pairs are
      // skipped. Every other pair is checked in both orders.
      if (o == w || o->isAncestorOf(w) || w->isAncestorOf(o)) continue;
      const QRect q(o->mapTo(&d, QPoint(0, 0)), o->size());
      EXPECT_FALSE(r.intersects(q)) << name << " " << w->objectName().toStdString() << " / "
                                    << o->objectName().toStdString();
    }
  }
  // Every dialog in this file is expected to carry help context 360 as a dynamic property.
  EXPECT_EQ(d.property("HelpContext").toInt(), 360);
}

}  // namespace

// Each case lists the list mode, command, preset text, expected error (empty when OK adds the
// order) and expected label.
TEST(FormMoveC6, ChecksAndOrders) {
  struct Case {
    int listMode;
    int cmd;
    const char* text;
    const char* error;  // "" when OK adds the order
    const char* label;
  };
  const std::vector<Case> cases = {
      {1, 4, "", "You have to enter a new race name!", "New race name:"},
      {1, 4, "ELVES", "There exists a player with that name already!\r\nPlease enter a new race name!", "New race name:"},
      {1, 4, "Dwarves", "", "New race name:"},
      {2, 5, "home", "You have a fleet with this name already!", "Name of new fleet:"},
      {1, 7, "Away", "", "Name of new fleet:"},
      {1, 36, "", "You have to enter a new password!", "New password:"},
      {2, 38, "", "You have to enter a new address!", "New address:"},
      {1, CmdXCenter, "abc", "The new value is no valid number!", "New value:"},
      {2, CmdYCenter, "12.5", "", "New value:"},
  };
  // A fresh Editor and dialog per case keeps orders from one case out of the emptiness and count
  // checks of the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.cmd) + " " + c.text);
    Editor e;
    Answered<TFormMoveC6> d(e.form, e.turn);
    d.Setup(c.listMode, c.cmd, c.text);
    EXPECT_EQ(d.Label1->text(), c.label);
    d.buttonOK()->click();
    // On a refused text the dialog must stay open with exactly one error and no order. On an
    // accepted one it closes and adds exactly one order.
    if (*c.error) {
      ASSERT_EQ(d.errors.size(), 1u);
      EXPECT_EQ(d.errors[0], c.error);
      EXPECT_TRUE(d.isVisible());
      EXPECT_TRUE(e.orders().empty());
    } else {
      EXPECT_TRUE(d.errors.empty());
      EXPECT_FALSE(d.isVisible());
      EXPECT_EQ(e.orders().size(), 1u);
    }
  }
  Editor e;
  Answered<TFormMoveC6> d(e.form, e.turn);
  // One dialog is reused through repeated Setup calls. List mode 2 gives the caption "O (Set
  // option XCENTER)", while list mode 1 gives the plain "Set option YCENTER".
  d.Setup(2, CmdXCenter, "3");
  EXPECT_EQ(d.labelCommand()->text(), "O (Set option XCENTER)");
  d.Setup(1, CmdYCenter, "3");
  EXPECT_EQ(d.labelCommand()->text(), "Set option YCENTER");
  d.Setup(1, 4, "Dwarves");
  d.buttonOK()->click();
  EXPECT_EQ(e.orders(), (Lines{"Change the name of your race to Dwarves"}));
  ExpectLaidOut(d, "formmovec6");
}

TEST(FormMoveC7, TypingLeavingDesignerAndOK) {
  Editor e;
  Answered<TFormMoveC7> d(e.form, e.turn);
  std::array<std::string, 6> designer = {"Falcon", "12", "2", "3.5", "4", "0"};
  // The lambda captures designer by reference, so the later change to designer[0] is what the
  // button and Setup see.
  d.setShipDesigner([&] { return designer; });
  d.Setup(1, 10);
  EXPECT_EQ(d.Labels[0]->text(), "Name of shiptype:");
  EXPECT_EQ(d.Labels[5]->text(), "Cargo:");
  EXPECT_TRUE(d.ButtonFromShipDesigner->isVisible());

  struct Typed {
    int field;
    const char* text;
    const char* error;
    const char* after;
  };
  // Each entry gives the edit index, the typed text, the expected error and the text left
  // afterwards. For example, "0.5" in field 1 is refused and replaced by "1", while "1.5x" in
  // field 4 is refused but stays as typed.
  const std::vector<Typed> typed = {
      {1, "0.5", "The number has to be 0 or at least 1!", "1"},
      {1, "0", "", "0"},
      {2, "2.5", "The attack number has to be a whole number", "1"},
      {3, "1.5.", "", "1.5."},
      {4, "1.5x", "Please enter a number!", "1.5x"},
      {5, "-2", "", "-2"},
  };
  for (const Typed& t : typed) {
    SCOPED_TRACE(t.text);
    d.errors.clear();
    d.Edits[static_cast<size_t>(t.field)]->setText(t.text);
    EXPECT_EQ(d.Edits[static_cast<size_t>(t.field)]->text(), t.after);
    if (*t.error) EXPECT_EQ(d.errors, (std::vector<QString>{t.error}));
    else EXPECT_TRUE(d.errors.empty());
  }
  // Leaving an empty value field.
  d.errors.clear();
  // Edit 4 is left empty on purpose: the focus-out check and the later OK both have to find it
  // empty.
  d.Edits[4]->clear();
  Leave(d.Edits[4]);
  EXPECT_EQ(d.errors, (std::vector<QString>{"Please enter a number!"}));
  d.errors.clear();
  Leave(d.Edits[0]);  // the name is no number field
  EXPECT_TRUE(d.errors.empty());
  // Going to the designer's button (or Cancel) asks nothing.
  d.show();
  d.activateWindow();
  QApplication::setActiveWindow(&d);
  d.ButtonFromShipDesigner->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), d.ButtonFromShipDesigner);
  // With the focus on the designer's button, leaving the empty edit 4 must raise no error.
  Leave(d.Edits[4]);
  EXPECT_TRUE(d.errors.empty());

  // Edit 4 is still empty here, so OK refuses with the "fill out completely" error and adds
  // nothing.
  d.buttonOK()->click();
  EXPECT_EQ(d.errors, (std::vector<QString>{"You have to fill out the form completely!"}));
  EXPECT_TRUE(e.orders().empty());

  // The designer's button fills all six edits from the array: name "Falcon", drive "12" and so on,
  // which then make up the order text.
  d.ButtonFromShipDesigner->click();
  EXPECT_EQ(d.Edits[0]->text(), "Falcon");
  EXPECT_EQ(d.Edits[3]->text(), "3.5");
  d.errors.clear();
  d.buttonOK()->click();
  EXPECT_TRUE(d.errors.empty());
  EXPECT_EQ(e.orders(),
            (Lines{"Design the new shiptype Falcon drive: 12 attacks: 2 weapons: 3.5 shields: 4 cargo: 0"}));

  // A name without values (a popup menu) shows the designer's design; a
  // full preset (an edited line) stays as it is.
  designer[0] = "Eagle";
  // A name plus one value takes the designer's current design, "Eagle". A name with all five
  // values keeps "Scout". A name alone with list mode 2 takes the designer's design again.
  d.Setup(1, 10, "Scout", "1");
  EXPECT_EQ(d.Edits[0]->text(), "Eagle");
  d.Setup(1, 10, "Scout", "1", "0", "0", "0", "0");
  EXPECT_EQ(d.Edits[0]->text(), "Scout");
  d.Setup(2, 6, "Scout");
  EXPECT_EQ(d.Edits[0]->text(), "Eagle");
  EXPECT_EQ(d.labelCommand()->text(), "D (Design a new ship type)");
  ExpectLaidOut(d, "formmovec7");
}

TEST(FormMoveC8, FormMustBeComplete) {
  Editor e;
  Answered<TFormMoveC8> d(e.form, e.turn);
  // Only two of the three values are preset, so the first OK must report an incomplete form.
  d.Setup(1, 3, "10", "20");
  EXPECT_EQ(d.Label1->text(), "X-position:");
  EXPECT_EQ(d.Label3->text(), "Size:");
  d.buttonOK()->click();
  EXPECT_EQ(d.errors, (std::vector<QString>{"You have to fill out the form completely!"}));
  EXPECT_TRUE(e.orders().empty());
  d.Edit3->setText("x");  // the checker tests the values
  d.buttonOK()->click();
  EXPECT_EQ(e.orders(), (Lines{"Change area covered by turn map to x: 10 y: 20 size: x"}));
  // Setup(2, 16) resets the dialog before the layout check.
  d.Setup(2, 16);
  ExpectLaidOut(d, "formmovec8");
}

TEST(FormMoveC1toggle, WarningsAndOrders) {
  Editor e;
  Answered<TFormMoveC1toggle> d(e.form, e.turn);
  struct Case {
    int listMode;
    const char* option;
    bool on;
    const char* caption;
    const char* warning;
  };
  // Each case gives the list mode, option, checkbox state, expected caption and expected warning.
  // UNDERSCORES warns in both states, TWOCOL off warns, and the lowercase "twocol" and NAMECASE
  // cases expect none.
  const std::vector<Case> cases = {
      {1, "UNDERSCORES", true, "Set option UNDERSCORES",
       "Don't set this option to off,\r\nor the program can't read in the next turn report!"},
      {2, "UNDERSCORES", false, "O (Set option UNDERSCORES)",
       "Don't set this option to off,\r\nor the program can't read in the next turn report!"},
      {1, "TWOCOL", false, "Set option TWOCOL",
       "Don't set this option to on,\r\nor the program can't read in the next turn report!"},
      {1, "twocol", true, "Set option twocol", ""},
      {2, "NAMECASE", true, "O (Set option NAMECASE)", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option);
    d.warnings.clear();
    d.Setup(c.listMode, c.option, c.on);
    EXPECT_EQ(d.labelCommand()->text(), c.caption);
    EXPECT_EQ(d.CheckBox1->isChecked(), c.on);
    // command() depends only on the list mode here: 27 for mode 1 and 18 for mode 2, whatever the
    // option.
    EXPECT_EQ(d.command(), c.listMode == 1 ? 27 : 18);
    if (*c.warning) EXPECT_EQ(d.warnings, (std::vector<QString>{c.warning}));
    else EXPECT_TRUE(d.warnings.empty());
    // Cancel closes each case without an order, which the empty check after the loop confirms.
    d.buttonCancel()->click();
  }
  EXPECT_TRUE(e.orders().empty());
  // The checkbox state at OK decides between "on" and "off", not the state passed to Setup. Orders
  // appear in the order OK was pressed.
  d.Setup(2, "AUTOUNLOAD", false);
  d.CheckBox1->setChecked(true);
  d.buttonOK()->click();
  d.Setup(1, "SORTGROUPS", true);
  d.CheckBox1->setChecked(false);
  d.buttonOK()->click();
  EXPECT_EQ(e.orders(), (Lines{"Set option AUTOUNLOAD on", "Set option SORTGROUPS off"}));
  d.Setup(1, "PRODTABLE", true);
  ExpectLaidOut(d, "formmovec1toggle");
}

TEST(FormMoveC12, TurnNumberOnlyWithTheOptionOn) {
  Editor e;
  Answered<TFormMoveC12> d(e.form, e.turn);
  // A preset turn number "12" with the option off must be refused at OK.
  d.Setup(1, "FORECAST", "12", false);
  EXPECT_EQ(d.labelCommand()->text(), "Set option FORECAST");
  EXPECT_EQ(d.Label1->text(), "Turn number (optional):");
  d.buttonOK()->click();
  EXPECT_EQ(d.errors, (std::vector<QString>{"A turn number is only allowed, if the option is switched on!"}));
  EXPECT_TRUE(e.orders().empty());
  d.errors.clear();
  // A non-number is refused when the focus leaves the edit.
  d.Edit1->setText("abc");
  Leave(d.Edit1);
  EXPECT_EQ(d.errors, (std::vector<QString>{"Please enter a number!"}));
  // With the edit cleared and the option switched on, OK is accepted and adds "Set option FORECAST
  // on".
  d.Edit1->clear();
  d.CheckBox1->setChecked(true);
  d.errors.clear();
  d.buttonOK()->click();
  EXPECT_TRUE(d.errors.empty());
  d.Setup(2, "FORECAST", "", true);
  EXPECT_EQ(d.labelCommand()->text(), "O (Set option FORECAST)");
  // A turn number adds the "on turn report 9" suffix to the order.
  d.Edit1->setText("9");
  d.buttonOK()->click();
  EXPECT_EQ(e.orders(), (Lines{"Set option FORECAST on", "Set option FORECAST on turn report 9"}));
  d.Setup(1, "FORECAST", "3", true);
  ExpectLaidOut(d, "formmovec12");
}

TEST(FormMoveC5, RecipientsTextFileAndRefusedLines) {
  omtest::TempDir dir;
  const std::filesystem::path file = dir.path() / "note.txt";
  // The file mixes CRLF, LF and CR line ends. Loading has to split all three, so the memo gets
  // four lines after the preset "Hello".
  ASSERT_TRUE(WriteFileAtomically(file.string(), "first\r\nsecond\nthird\rfourth"));
  Editor e;
  AnsweredC5 d(e.form, e.turn);
  d.Setup(1, 24, "", "Hello");
  EXPECT_EQ(d.Label1->text(), "Player(s), to send message to\n(left blank for message to all players):");
  EXPECT_EQ(d.Label2->text(), "Message text:");
  // Three entries sorted by name, the own race included.
  ASSERT_EQ(d.ListBox1->count(), 3);
  EXPECT_EQ(d.ListBox1->item(0)->text(), "Elves");  // sorted, the own race included
  // Clicking item 2 and then item 0 appends the names in click order, giving "Orcs Elves".
  emit d.ListBox1->itemClicked(d.ListBox1->item(2));
  emit d.ListBox1->itemClicked(d.ListBox1->item(0));
  EXPECT_EQ(d.Edit1->text(), "Orcs Elves");

  d.file = QString::fromStdString(file.string());
  d.menuitemLoadText->trigger();
  EXPECT_EQ(d.Memo2->toPlainText(), "Hello\nfirst\nsecond\nthird\nfourth");
  // A missing file gives one error starting with the read-failure prefix, and the test's assert
  // stops if more than one appears.
  d.file = QString::fromStdString((dir.path() / "missing.txt").string());
  d.menuitemLoadText->trigger();
  ASSERT_EQ(d.errors.size(), 1u);
  EXPECT_TRUE(d.errors[0].startsWith("The file could not be read:"));

  // A line the game reads as the end of the orders, anywhere and in any case.
  for (const char* text : {"see you\r\nat the #End of it", "#galaxy G R", "x #GALAXY"}) {
    // Each refused text gives exactly one error and keeps the dialog open, so no order is added.
    d.errors.clear();
    d.Memo2->setPlainText(text);
    d.buttonOK()->click();
    ASSERT_EQ(d.errors.size(), 1u) << text;
    EXPECT_TRUE(d.isVisible());
  }
  EXPECT_TRUE(e.orders().empty());
  // Each message line is indented by three blanks with its own leading tab kept, the recipients
  // from Edit1 go into the header, and "End of message" closes the block.
  d.Memo2->setPlainText("Hi\n\tthere");
  d.buttonOK()->click();
  EXPECT_EQ(e.orders(), (Lines{"Message to Orcs Elves:", "   Hi", "   \tthere", "End of message"}));
  d.Setup(2, 0, "Orcs", "Text\nmore");
  ExpectLaidOut(d, "formmovec5");
}
