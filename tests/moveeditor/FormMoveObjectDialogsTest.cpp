/*
 * Tests the object command dialogs, which build one order from combo boxes and edit fields and add
 * it to the move editor. Answered<Dialog> records error and warning boxes in lists instead of
 * showing them. PressOK wraps Setup and the OK click in a callable that also checks the modal
 * rule: Setup disables the editor, and OK either closes the dialog and enables the editor again,
 * or on an error leaves both as they were. The tests cover the order text in both displays,
 * refusals, list contents and reuse of one dialog, technology fields, and layout.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "CommandDialogTurn.h"
#include "FormMove.h"
#include "FormMoveC1.h"
#include "FormMoveC10.h"
#include "FormMoveC11.h"
#include "FormMoveC2.h"
#include "FormMoveC2c4e.h"
#include "FormMoveC3.h"
#include "FormMoveC3c1e.h"
#include "FormMoveC4.h"
#include "OrderLanguage.h"

using namespace om;
using Texts = std::vector<std::string>;

namespace {

// A dialog whose error and warning boxes are recorded instead of shown.
template <class Dialog>
class Answered : public Dialog {
 public:
  using Dialog::Dialog;
  // Error box texts in the order they were shown. An empty list means OK was accepted, which the
  // helpers and tests below rely on.
  QStringList errors;
  QStringList warnings;

 protected:
  // Overriding the dialog's box hooks keeps a modal message box from blocking the test run. The
  // text is kept so it can be compared.
  void showError(const QString& text) override { errors << text; }
  void showWarning(const QString& text) override { warnings << text; }
};

// Reads the rows as the list shows them, so the texts follow whichever display setNaturalDisplay
// or a click chose.
Texts Lines(const TFormMove& form) {
  auto* list = form.findChild<QListWidget*>("ListBoxMove");
  Texts out;
  for (int i = 0; i < list->count(); ++i) out.push_back(list->item(i)->text().toStdString());
  return out;
}

// The lines between the header and the end line of the move.
Texts Orders(const TFormMove& form) {
  Texts all = Lines(form);
  // With fewer than two rows there is no header and end line to strip. Returning early stops the
  // slice below from building a range whose end lies before its begin.
  if (all.size() < 2) return {};
  return Texts(all.begin() + 1, all.end() - 1);
}

// Sets a dialog up with presets and presses OK; returns the error boxes shown.
using Opening = std::function<QStringList(TFormMove&, const TurnData&)>;

// Each preset is turned into std::string, so literals and std::string values reach Setup alike.
// The lambda captures them by value, which lets a Case keep the callable after PressOK returns.
template <class Dialog, class... Presets>
Opening PressOK(int ListMode, int Cmd, Presets... presets) {
  return [=](TFormMove& form, const TurnData& turn) {
    Answered<Dialog> dialog(form, turn);
    dialog.Setup(ListMode, Cmd, std::string(presets)...);
    // Setup alone disables the editor while the dialog is open, before anything is pressed.
    EXPECT_FALSE(form.isEnabled());
    dialog.buttonOK()->click();
    // A refused OK leaves the dialog visible for correction, and an accepted one hides it. The
    // editor's enabled state is the opposite of the dialog's visibility.
    EXPECT_EQ(dialog.isVisible(), !dialog.errors.isEmpty());
    EXPECT_EQ(form.isEnabled(), dialog.errors.isEmpty());
    return dialog.errors;
  };
}

// Short names keep the case table narrow. Setup uses them to choose between the sentence caption
// and the raw letter caption, as the labelCommand checks further down show.
constexpr int N = ListModeNatural;
constexpr int R = ListModeRaw;

}  // namespace

TEST(FormMoveObjectDialogs, OKAddsTheOrderInTheShownForm) {
  struct Case {
    const char* what;
    int32_t gameType;
    Opening run;
    Texts natural;
    Texts raw;
  };
  // Each case holds a dialog class, a command number with presets, and the order expected in
  // natural and in raw display. The ListMode passed to PressOK does not choose the expected text;
  // the editor's display switch does. For example, the "load" case uses R but expects a sentence
  // in natural display. Blanks in a new name become underscores ("New Mars" gives New_Mars). The
  // last case adds two orders.
  const std::vector<Case> cases = {
      {"send group",
       GameTypeStandard,
       PressOK<TFormMoveC1>(N, 26, "7", "Mars", "2"),
       {"Send 2 ships of group 7 to planet Mars"},
       {"S 7 Mars 2"}},
      {"load",
       GameTypeStandard,
       PressOK<TFormMoveC1>(R, 15, "COL", "7"),
       {"Load cargo COL onto all ships of group 7"},
       {"L 7 COL  "}},
      {"add to fleet",
       GameTypeStandard,
       PressOK<TFormMoveC1>(N, 0, "7", "Home", "1"),
       {"Add 1 ships of group 7 to fleet Home"},
       {"J 7 Home 1"}},
      {"merge",
       GameTypeStandard,
       PressOK<TFormMoveC2>(N, 18, "Home", "Away"),
       {"Merge fleet Home into fleet Away"},
       {"J Home Away"}},
      {"intercept",
       GameTypeStandard,
       PressOK<TFormMoveC2>(R, 11, "Mars", "Home"),
       {"Intercept ships at planet Mars with fleet Home"},
       {"I Home Mars"}},
      {"war", GameTypeStandard, PressOK<TFormMoveC3>(N, 9, "Orcs"), {"Declare war on race Orcs"}, {"W Orcs"}},
      {"claim", GameTypeStandard, PressOK<TFormMoveC3>(R, 33, "#7"), {"Claim ownership of planet #7"}, {"V #7"}},
      {"rename planet",
       GameTypeStandard,
       PressOK<TFormMoveC4>(N, 22, "Mars", "New Mars"),
       {"Rename planet Mars to New_Mars"},
       {"N Mars New_Mars"}},
      {"scrap all", GameTypeStandard, PressOK<TFormMoveC4>(R, 35, "7", ""), {"Scrap all ships of group 7"}, {"X 7"}},
      {"delete route",
       GameTypeStandard,
       PressOK<TFormMoveC10>(N, 35, "Mars", "CAP", "-"),
       {"Delete CAP route from planet Mars"},
       {"R Mars CAP"}},
      {"status",
       GameTypeStandard,
       PressOK<TFormMoveC10>(R, 41, "Mars", "war", "Orcs"),
       {"Change status of planet Mars to war for race Orcs"},
       {"K Mars war Orcs"}},
      {"load an amount",
       GameTypeBlind,
       PressOK<TFormMoveC11>(N, 17, "CAP", "7", "2", "5"),
       {"Load 5 cargo CAP onto 2 ships of group 7"},
       {"L 7 CAP 2 5"}},
      {"production with techs",
       GameTypeBlind,
       PressOK<TFormMoveC2c4e>(R, 25, "Mars", "Scout", "1", "2", "3", "4"),
       {"Set production of planet Mars to Scout drive tech: 1 weapon tech: 2 shield tech: 3 cargo tech: 4"},
       {"P Mars Scout 1 2 3 4"}},
      {"load and send",
       GameTypeStandard,
       PressOK<TFormMoveC3c1e>(N, 43, "COL", "7", "Mars", "2"),
       {"Load cargo COL onto 2 ships of group 7", "Send group MAX to planet Mars"},
       {"L 7 COL 2 ", "S MAX Mars"}},
  };
  for (const Case& c : cases)
    for (bool natural : {true, false}) {
      // A fresh turn and editor for each run keep the orders of one case out of the next case's
      // Orders().
      TurnData turn = CommandDialogTurn(c.gameType);
      TFormMove form(turn);
      form.NewMove();
      // The display is switched before the dialog runs, so the order is added into the display
      // under test.
      ASSERT_TRUE(form.setNaturalDisplay(natural));
      EXPECT_TRUE(c.run(form, turn).isEmpty()) << c.what;
      EXPECT_EQ(Orders(form), natural ? c.natural : c.raw) << c.what;
    }
}

TEST(FormMoveObjectDialogs, AFailedCheckKeepsTheDialogOpenAndAddsNothing) {
  TurnData turn = CommandDialogTurn();
  TFormMove form(turn);
  form.NewMove();
  const Texts before = Lines(form);
  Answered<TFormMoveC1> dialog(form, turn);
  // A ship count of 0 fails the dialog's own check. The error text says that an empty field would
  // have meant all ships.
  dialog.Setup(N, 26, "7", "Mars", "0");
  dialog.buttonOK()->click();
  EXPECT_EQ(dialog.errors,
            QStringList{"Number of ships has to be a whole number of at least 1 (leave it empty for all ships)!"});
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_FALSE(form.isEnabled());
  // The typed value stays in the field after the refusal, so the player can correct it in place.
  EXPECT_EQ(dialog.Edit3->text(), "0");
  EXPECT_EQ(Lines(form), before);

  // Cancel with filled fields adds nothing either.
  dialog.buttonCancel()->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_TRUE(form.isEnabled());
  EXPECT_EQ(Lines(form), before);

  // The dispatch presses OK on presets alone: same checks.
  Answered<TFormMoveC3> peace(form, turn);
  // Calling Setup with the own race as preset and then pressing OK goes through the same checks,
  // which refuse it.
  peace.Setup(R, 1, "Humans");
  peace.buttonOK()->click();
  EXPECT_EQ(peace.errors, QStringList{"You can't declare peace on yourself!"});
  // Closing the window, not only Cancel, enables the editor again.
  peace.close();
  EXPECT_TRUE(form.isEnabled());
  EXPECT_EQ(Lines(form), before);

  // The existing-name warning still adds the order.
  Answered<TFormMoveC4> rename(form, turn);
  // A warning, unlike an error, does not stop the order. The box is recorded and the rename still
  // reaches the move.
  rename.Setup(N, 22, "Mars", "MARS");
  rename.buttonOK()->click();
  EXPECT_EQ(rename.warnings, QStringList{"There exists a planet with this name already!"});
  EXPECT_EQ(Orders(form), Texts{"Rename planet Mars to MARS"});
}

TEST(FormMoveObjectDialogs, ListsAreSortedEditableAndRebuiltOnEverySetup) {
  TurnData turn = CommandDialogTurn();
  TFormMove form(turn);
  form.NewMove();
  Answered<TFormMoveC1> dialog(form, turn);
  dialog.Setup(N, 26);
  EXPECT_EQ(dialog.labelCommand()->text(), "Send group to a planet");
  EXPECT_EQ(dialog.Label2->text(), "Planet:");
  QStringList planets;
  for (int i = 0; i < dialog.ComboBox2->count(); ++i) planets << dialog.ComboBox2->itemText(i);
  EXPECT_EQ(planets, (QStringList{"Mars", "#7", "7"}));  // the own planet first
  EXPECT_TRUE(dialog.ComboBox1->isEditable());
  EXPECT_EQ(dialog.ComboBox1->currentText(), "");

  // A group picked from the list, a planet typed.
  const int group = dialog.ComboBox1->findText("MAX") == 0 ? 1 : 0;
  dialog.ComboBox1->setCurrentIndex(group);
  dialog.ComboBox2->setEditText("Pluto");
  dialog.buttonOK()->click();
  EXPECT_EQ(Orders(form), Texts{"Send group 7 to planet Pluto"});

  // Enter in a field is OK (the new order for group 7 replaces the old one).
  dialog.Setup(N, 26, "7");
  dialog.ComboBox2->setEditText("Mars");
  QTest::keyClick(dialog.ComboBox2->lineEdit(), Qt::Key_Return);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(Orders(form), Texts{"Send group 7 to planet Mars"});

  // Another command in the same dialog: new captions, new lists.
  dialog.Setup(R, 15);
  EXPECT_EQ(dialog.labelCommand()->text(), "L (Load cargo onto a group of ships)");
  EXPECT_EQ(dialog.Label1->text(), "Cargo Type:");
  // The new command's list has three cargo types and nothing preselected, even though the last
  // Setup left a group chosen.
  EXPECT_EQ(dialog.ComboBox1->count(), 3);
  EXPECT_EQ(dialog.ComboBox1->currentText(), "");
  dialog.buttonCancel()->click();

  // After the load command was set up, the dialog carries HelpContext 360. A dialog that was never
  // set up reports 0.
  EXPECT_EQ(dialog.property("HelpContext").toInt(), 360);
  TFormMoveC2c4e production(form, turn);
  EXPECT_EQ(production.property("HelpContext").toInt(), 0);
}

TEST(FormMoveObjectDialogs, TechnologyLevelsOnlyForAShipType) {
  TurnData turn = CommandDialogTurn(GameTypeBlind);
  TFormMove form(turn);
  form.NewMove();
  TFormMoveC2c4e dialog(form, turn);
  // The four technology edit fields, checked together below.
  const std::vector<QLineEdit*> techs = {dialog.Edit3, dialog.Edit4, dialog.Edit5, dialog.Edit6};
  // With the ship type Scout, all four fields are enabled and take the presets 1 to 4.
  dialog.Setup(N, 34, "Mars", "Scout", "1", "2", "3", "4");
  for (QLineEdit* e : techs) EXPECT_TRUE(e->isEnabled());
  // The keyword WEAPONS in upper case disables the four fields and clears them, and disables their
  // label too.
  dialog.ComboBox2->setEditText("WEAPONS");
  for (QLineEdit* e : techs) {
    EXPECT_FALSE(e->isEnabled());
    EXPECT_EQ(e->text(), "");
  }
  EXPECT_FALSE(dialog.Label3->isEnabled());
  dialog.ComboBox2->setEditText("weapons");  // a ship type may have any other name
  for (QLineEdit* e : techs) EXPECT_TRUE(e->isEnabled());
  dialog.buttonCancel()->click();
  // A preset keyword leaves no technology levels to fill in.
  dialog.Setup(N, 34, "Mars", "CAP", "1");
  EXPECT_FALSE(dialog.Edit3->isEnabled());
  EXPECT_EQ(dialog.Edit3->text(), "");
  dialog.buttonOK()->click();
  EXPECT_EQ(Orders(form), Texts{"Set production of planet Mars to CAP"});
}

// Every dialog paints with its controls inside the window and no caption cut.
TEST(FormMoveObjectDialogs, Screenshots) {
  // The blind variant is also what the order table above uses for TFormMoveC11 and TFormMoveC2c4e.
  TurnData turn = CommandDialogTurn(GameTypeBlind);
  TFormMove form(turn);
  form.NewMove();
  TFormMoveC1 c1(form, turn);
  TFormMoveC2 c2(form, turn);
  TFormMoveC3 c3(form, turn);
  TFormMoveC4 c4(form, turn);
  TFormMoveC10 c10(form, turn);
  TFormMoveC11 c11(form, turn);
  TFormMoveC2c4e c2c4e(form, turn);
  TFormMoveC3c1e c3c1e(form, turn);
  c1.Setup(N, 16, "Mars");
  c2.Setup(N, 34, "Mars", "Scout");
  c3.Setup(N, 40);
  c4.Setup(R, 3, "7", "2");
  c10.Setup(N, 41, "Mars");
  c11.Setup(N, 17, "CAP");
  c2c4e.Setup(N, 34, "Mars", "Scout");
  c3c1e.Setup(N, 43);
  // If ORRIMAP_SHOT_DIR is set, it names a folder where each grab is saved as a PNG. The layout
  // checks run either way.
  const QByteArray dir = qgetenv("ORRIMAP_SHOT_DIR");
  for (TFormCommandDialog* d : std::vector<TFormCommandDialog*>{&c1, &c2, &c3, &c4, &c10, &c11, &c2c4e, &c3c1e}) {
    // Pending layout and paint events run first, so the geometries and the grab are final.
    QApplication::processEvents();
    const QImage shot = d->grab().toImage();
    ASSERT_FALSE(shot.isNull()) << d->objectName().toStdString();
    const QRect inside = d->rect();
    for (QWidget* w : d->findChildren<QWidget*>()) {
      // Only visible direct children are checked, because a grandchild's geometry is relative to
      // its own parent, not to the dialog.
      if (!w->isVisible() || w->parentWidget() != d) continue;
      EXPECT_TRUE(inside.contains(w->geometry()))
          << d->objectName().toStdString() << " " << w->objectName().toStdString();
      if (auto* label = qobject_cast<QLabel*>(w)) {
        EXPECT_FALSE(label->text().isEmpty()) << label->objectName().toStdString();
        // A label narrower than its size hint would cut its caption. The same holds for buttons
        // below.
        EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
      }
      if (auto* button = qobject_cast<QPushButton*>(w)) {
        EXPECT_GE(button->width(), button->sizeHint().width());
      }
    }
    // The fields stand one below the other, the buttons below them all.
    EXPECT_LT(d->labelCommand()->geometry().bottom(), d->findChild<QLabel*>("Label1")->geometry().top());
    // For FormMoveC3 the buttons are measured against ComboBox1; for every other dialog they are
    // measured against Label2.
    EXPECT_GT(d->buttonOK()->geometry().top(),
              d->findChild<QWidget*>(d->objectName() == "FormMoveC3" ? "ComboBox1" : "Label2")->geometry().bottom());
    if (!dir.isEmpty()) shot.save(QString::fromLocal8Bit(dir) + "/" + d->objectName().toLower() + ".png");
  }
}
