#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "FormAboutBox.h"
#include "FormOptions.h"
#include "FormShowOptions.h"

using namespace om;

namespace {

struct OptionsDialog : ::testing::Test {
  TFormOptions form;
  QStringList errors;
  DisplayOptions current;

  void SetUp() override {
    // Collecting the messages lets each test count exactly when a check fired.
    form.SetErrorSink([this](const QString& m) { errors << m; });
    current.NumOfCircles = 3;
    current.RangeInterval = 12;
    current.FilmDelay = 700;
    current.ShowMousePos = false;
    form.ShowOptions(current);
    // Making the form the active window lets setFocus and hasFocus in the tests take effect on it.
    QApplication::setActiveWindow(&form);
  }
};

}  // namespace

TEST_F(OptionsDialog, ShowsTheCurrentOptions) {
  EXPECT_TRUE(form.isVisible());
  EXPECT_FALSE(form.isModal());
  EXPECT_EQ(form.windowTitle(), "Options");
  EXPECT_EQ(form.EditNumberOfCircles->text(), "3");
  EXPECT_EQ(form.EditRangeInterval->text(), "12");
  EXPECT_EQ(form.EditFilmDelay->text(), "700");
  EXPECT_FALSE(form.CheckBoxShowMousePosition->isChecked());
  // ShowButtonBar is not set in SetUp, so it is checked from the default of DisplayOptions.
  EXPECT_TRUE(form.CheckBoxShowButtonBar->isChecked());
}

// Range interval and film delay are checked on every keystroke, and the focus stays in the field
// after the message. Clearing the field with two backspaces raises no second message.
TEST_F(OptionsDialog, TypingALetterComplainsAtOnceAndKeepsTheFocus) {
  form.EditRangeInterval->clear();
  form.EditRangeInterval->setFocus();
  QTest::keyClicks(form.EditRangeInterval, "1");
  EXPECT_TRUE(errors.isEmpty());
  QTest::keyClicks(form.EditRangeInterval, "x");
  ASSERT_EQ(errors.size(), 1);
  EXPECT_EQ(errors[0], "Please enter a number in the field \"Range interval\"!");
  EXPECT_TRUE(form.EditRangeInterval->hasFocus());
  QTest::keyClick(form.EditRangeInterval, Qt::Key_Backspace);
  QTest::keyClick(form.EditRangeInterval, Qt::Key_Backspace);  // empty: no message
  EXPECT_EQ(errors.size(), 1);

  form.EditFilmDelay->setFocus();
  QTest::keyClicks(form.EditFilmDelay, ".");
  ASSERT_EQ(errors.size(), 2);
  EXPECT_EQ(errors[1], "Please enter a number in the field \"Film delay\"!");
}

// The circles field is checked only when it loses focus. processEvents delivers the focus change,
// after which the focus is put back into the field.
TEST_F(OptionsDialog, CirclesAreCheckedWhenTheFieldIsLeft) {
  form.EditNumberOfCircles->setFocus();
  form.EditNumberOfCircles->setText("many");
  EXPECT_TRUE(errors.isEmpty());
  form.EditFilmDelay->setFocus();
  QApplication::processEvents();
  ASSERT_EQ(errors.size(), 1);
  EXPECT_EQ(errors[0], "Please enter a number in the field \"Number of circles\"!");
  EXPECT_TRUE(form.EditNumberOfCircles->hasFocus());

  // Leaving the field by Cancel closes the dialog without a message.
  form.ButtonCancel->setFocus();
  form.ButtonCancel->click();
  QApplication::processEvents();
  EXPECT_EQ(errors.size(), 1);
  EXPECT_FALSE(form.isVisible());
}

// An empty range interval keeps 12, and a film delay of "0" is clamped to MinFilmDelay. After
// Cancel no second signal is emitted, and Options() still reports the circles value of 3 from the
// last ShowOptions.
TEST_F(OptionsDialog, OkTakesTheFieldsCancelTakesNothing) {
  QSignalSpy accepted(&form, &TFormOptions::OptionsAccepted);
  form.EditNumberOfCircles->setText("5");
  form.EditRangeInterval->setText("");
  form.EditFilmDelay->setText("0");
  form.CheckBoxShowMousePosition->setChecked(true);
  form.CheckBoxShowButtonBar->setChecked(false);
  form.ButtonOK->click();
  EXPECT_FALSE(form.isVisible());
  ASSERT_EQ(accepted.size(), 1);
  const auto o = accepted[0][0].value<DisplayOptions>();
  EXPECT_EQ(o.NumOfCircles, 5);
  EXPECT_EQ(o.RangeInterval, 12);  // empty: the old value stays
  EXPECT_EQ(o.FilmDelay, MinFilmDelay);
  EXPECT_TRUE(o.ShowMousePos);
  EXPECT_FALSE(o.ShowButtonBar);

  form.ShowOptions(current);
  form.EditNumberOfCircles->setText("9");
  form.ButtonCancel->click();
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(accepted.size(), 1);
  EXPECT_EQ(form.Options().NumOfCircles, 3);
}

namespace {

struct GameOptionsWindow : ::testing::Test {
  TFormShowOptions form;
  QAction showOptions{"Show game options"};
  QWidget moveEditor;
  optiontype options;

  void SetUp() override {
    form.SetLinkedControls(&showOptions, &moveEditor);
    options.version = "4.00 blind";
    options.map = false;
    options.stats = true;
    options.xcenter = 12.345;
    options.ycenter = -3;
  }
  // Looks up the position of a switch by its raw name in GameOptionSwitches and returns -1 when it
  // is not there.
  int Index(const char* raw) {
    for (int i = 0; i < GameOptionSwitchCount; ++i)
      if (std::string(GameOptionSwitches[static_cast<size_t>(i)].raw) == raw) return i;
    return -1;
  }
};

}  // namespace

// The version word comes from the report: markup in it is shown as typed.
TEST_F(GameOptionsWindow, VersionFromTheReportIsPlainText) {
  options.version = "4.00";
  form.FillOptionControls(options);
  const int plainHeight = form.Labelversion->sizeHint().height();
  options.version = "<h1>4.00</h1>";
  form.FillOptionControls(options);
  EXPECT_EQ(form.Labelversion->text(), "Game version: <h1>4.00</h1>");
  // An unchanged height shows that the <h1> markup was not rendered.
  EXPECT_EQ(form.Labelversion->sizeHint().height(), plainHeight);
  EXPECT_EQ(form.Labelversion->textFormat(), Qt::PlainText);
}

TEST_F(GameOptionsWindow, ReadOnlyFromTheMainWindow) {
  // In the read-only mode, the show action is disabled while the window is open, but the move
  // editor is not. Only ButtonOK2 is shown, and the centers are shown with two decimals, so 12.345
  // becomes "12.35".
  form.ShowOptionsDialog(options, false);
  EXPECT_TRUE(form.isVisible());
  EXPECT_FALSE(form.IsEditable());
  EXPECT_FALSE(showOptions.isEnabled());
  EXPECT_TRUE(moveEditor.isEnabled());
  for (int i = 0; i < GameOptionSwitchCount; ++i) EXPECT_FALSE(form.CheckBoxFor(i)->isEnabled());
  EXPECT_FALSE(form.EditXcenter->isEnabled());
  EXPECT_FALSE(form.ButtonOK1->isVisibleTo(&form));
  EXPECT_FALSE(form.ButtonStandard->isVisibleTo(&form));
  EXPECT_FALSE(form.ButtonCancel->isVisibleTo(&form));
  EXPECT_FALSE(form.EditForecastTurnNumber->isVisibleTo(&form));
  EXPECT_TRUE(form.ButtonOK2->isVisibleTo(&form));
  EXPECT_EQ(form.Labelversion->text(), "Game version: 4.00 blind");
  EXPECT_FALSE(form.CheckBoxFor(Index("map"))->isChecked());
  EXPECT_TRUE(form.CheckBoxFor(Index("stats"))->isChecked());
  EXPECT_EQ(form.EditXcenter->text(), "12.35");
  EXPECT_EQ(form.EditYcenter->text(), "-3.00");

  form.ButtonOK2->click();
  EXPECT_FALSE(form.isVisible());
  EXPECT_TRUE(showOptions.isEnabled());
}

TEST_F(GameOptionsWindow, EditableOkHandsTheOptionsToTheMoveEditor) {
  QSignalSpy accepted(&form, &TFormShowOptions::OptionChangesAccepted);
  // In the editable mode, the move editor is disabled until OK1 or Cancel is clicked. The x center
  // " 7.50" with its leading space is still read as 7.5. The emitted options leave the version
  // empty.
  form.ShowOptionsDialog(options, true);
  EXPECT_FALSE(moveEditor.isEnabled());
  EXPECT_TRUE(form.ButtonOK1->isVisibleTo(&form));
  EXPECT_FALSE(form.ButtonOK2->isVisibleTo(&form));
  EXPECT_TRUE(form.EditForecastTurnNumber->isVisibleTo(&form));
  EXPECT_TRUE(form.CheckBoxFor(0)->isEnabled());
  form.CheckBoxFor(Index("map"))->setChecked(true);
  form.EditForecastTurnNumber->setText("14");
  form.EditXcenter->setText(" 7.50");
  form.ButtonOK1->click();
  ASSERT_EQ(accepted.size(), 1);
  const auto o = accepted[0][0].value<optiontype>();
  EXPECT_TRUE(o.map);
  EXPECT_TRUE(o.stats);
  EXPECT_DOUBLE_EQ(o.xcenter, 7.5);
  EXPECT_DOUBLE_EQ(o.ycenter, -3);
  EXPECT_EQ(o.forecastTurn, 14);
  EXPECT_EQ(o.version, "");  // version and map size are not the window's
  EXPECT_TRUE(moveEditor.isEnabled());
  EXPECT_TRUE(showOptions.isEnabled());

  form.ShowOptionsDialog(options, true);
  form.ButtonCancel->click();
  EXPECT_EQ(accepted.size(), 1);
  EXPECT_TRUE(moveEditor.isEnabled());
}

TEST_F(GameOptionsWindow, StandardAndRawLabels) {
  options.bombsum = false;
  options.cartesian = true;
  form.ShowOptionsDialog(options, true);
  form.EditForecastTurnNumber->setText("3");
  // Standard resets the switches and centers, where " 0.00" is padded to five characters, but
  // leaves the forecast turn and the version as they were; exactly 10 switches end up on.
  form.ButtonStandard->click();
  EXPECT_EQ(form.EditXcenter->text(), " 0.00");
  EXPECT_EQ(form.EditYcenter->text(), " 0.00");
  EXPECT_EQ(form.EditForecastTurnNumber->text(), "3");
  EXPECT_EQ(form.Labelversion->text(), "Game version: 4.00 blind");
  int on = 0;
  for (int i = 0; i < GameOptionSwitchCount; ++i) on += form.CheckBoxFor(i)->isChecked();
  EXPECT_EQ(on, 10);
  EXPECT_TRUE(form.CheckBoxFor(Index("bombsum"))->isChecked());
  EXPECT_FALSE(form.CheckBoxFor(Index("cartesian"))->isChecked());

  const int sort = Index("sortplanets");
  EXPECT_EQ(form.LabelFor(sort)->text(), "sort planets by industry value");
  // Switching the labels keeps the window's size, so the box stays under the
  // pointer; large letters wrap the long labels, as on a small screen.
  QFont large = form.font();
  // A font 1.6 times larger makes the long labels wrap, so any change of size when the labels
  // switch would show up.
  large.setPointSizeF(large.pointSizeF() * 1.6);
  form.setFont(large);
  QCoreApplication::processEvents();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  const QSize size = form.size();
  const QRect box = form.CheckBoxLabelSwitch->geometry();
  form.CheckBoxLabelSwitch->click();
  QCoreApplication::processEvents();
  EXPECT_EQ(form.LabelFor(sort)->text(), "sortplanets");
  EXPECT_EQ(form.LabelXcenter->text(), "xcenter");
  EXPECT_EQ(form.size(), size);
  EXPECT_EQ(form.CheckBoxLabelSwitch->geometry(), box);
  form.CheckBoxLabelSwitch->click();
  QCoreApplication::processEvents();
  // After switching back, the descriptive labels are expected exactly as written here.
  EXPECT_EQ(form.LabelFor(sort)->text(), "sort planets by industrie value");
  EXPECT_EQ(form.LabelFor(Index("map"))->text(), "enable map printing");
  EXPECT_EQ(form.LabelXcenter->text(), "X center");
  EXPECT_EQ(form.size(), size);
  // Its frame stays fixed.
  EXPECT_EQ(form.minimumSize(), form.maximumSize());
}

TEST(AboutBox, MemoryFiguresOfTheStartAndOk) {
  MemoryStatus m;
  m.known = true;
  m.totalBytes = 8ull * 1024 * 1024 * 1024;
  m.loadPercent = 37;
  TAboutBox box(m, nullptr);
  EXPECT_EQ(box.windowTitle(), "About Orrimap");
  EXPECT_EQ(box.Label1->text(), "Orrimap V2.0");
  // 8 GiB is 8,388,608 KB, shown with thousands separators. The load percentage appears in
  // FreeRes.
  EXPECT_EQ(box.PhysMem->text(), "8,388,608 KB");
  EXPECT_EQ(box.FreeRes->text(), "37%");
  box.show();
  box.OKButton->click();
  EXPECT_FALSE(box.isVisible());
  box.show();
  // The figures are set once in the constructor, so showing the box again keeps them. A
  // MemoryStatus that is not known shows "not known".
  EXPECT_EQ(box.PhysMem->text(), "8,388,608 KB");  // not read again

  TAboutBox unknown(MemoryStatus{}, nullptr);
  EXPECT_EQ(unknown.PhysMem->text(), "not known");
}
