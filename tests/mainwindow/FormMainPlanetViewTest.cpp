// The planet view and the planet search as the main window opens and follows
// them, on a generated game and on the real sample games.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <filesystem>
#include <string>
#include <vector>

#include "FormFindPlanet.h"
#include "FormMain.h"
#include "FormPlanetView.h"
#include "GameGenerator.h"
#include "MapGeometry.h"
#include "QtLayerActions.h"
#include "QtStepActions.h"
#include "RecordedMessageBoxes.h"
#include "TestPaths.h"
#include "WidgetMap.h"
#include "WindowCommands.h"

using namespace om;
namespace fs = std::filesystem;

namespace {

struct PlanetWindows : ::testing::Test {
  TurnData turn;
  TFormMain form{turn};
  omtest::RecordedMessageBoxes boxes;
  TFormPlanetView view{turn, boxes, &form};
  TFormFindPlanet find{turn, &form};
  std::vector<QString> messages;
  omtest::TempDir dir;

  void SetUp() override {
    form.MessageHook = [this](QMessageBox::Icon, const QString& text) { messages.push_back(text); };
    form.SetPlanetWindows(&view, &find);
    form.resize(1000, 700);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  }
  void TearDown() override {
    view.close();
    find.close();
  }
  // Creates a configuration for the game whose turn-0 report is Report0.
  void Start(const std::string& Report0) {
    form.ChooseFileHook = [Report0](const QString&) { return QString::fromStdString(Report0); };
    form.MenuItemConfigureClick();
    ASSERT_FALSE(turn.Planets.empty()) << (messages.empty() ? "" : messages.back().toStdString());
  }
  void StartGenerated() {
    gamegen::GeneratorOptions o;
    o.turns = 2;
    o.races = 4;
    o.outputFolder = dir.str();
    std::string error;
    ASSERT_TRUE(gamegen::GenerateGame(o, error)) << error;
    Start(dir.str() + "turn0.txt");
  }
  // Clicks the middle of a planet's marker.
  void ClickPlanet(const planetelement& p) {
    const QPoint at(MapX(turn, p.x) + 2, MapY(turn, p.y) + 2);
    form.Map->update();
    QTest::mouseClick(form.Map, Qt::LeftButton, {}, at);
  }
  const planetelement* Foreign() const {
    for (const planetelement& p : turn.Planets)
      if (p.owner.empty() && p.kind != KindUninhabited && p.kind != KindOwn) return &p;
    return nullptr;
  }
};

}  // namespace

TEST_F(PlanetWindows, ButtonsAndMenuItemsAreOnOnceTheWindowsExist) {
  for (QAction* a : {form.MenuItemPlanetview, form.MenuItemFindplanetbyname}) EXPECT_TRUE(a->isEnabled());
  for (QToolButton* b : {form.SpeedButtonPlanet, form.SpeedButtonFindPlanet}) EXPECT_TRUE(b->isEnabled());
  EXPECT_TRUE(form.MenuItemPlanetview->isCheckable());
  EXPECT_EQ(form.SpeedButtonFindPlanet->defaultAction(), form.MenuItemFindplanetbyname);
  EXPECT_EQ(form.SpeedButtonFindPlanet->objectName(), "SpeedButtonFindPlanet");
  for (WindowCommand c : {WindowCommand::FindPlanet, WindowCommand::PlanetView}) {
    const WindowCommandInfo& info = CommandInfo(c);
    auto* item = form.findChild<QAction*>(info.menuItem);
    auto* button = form.findChild<QToolButton*>(info.button);
    ASSERT_TRUE(item && button) << info.menuItem;
    EXPECT_EQ(item->text().remove(QLatin1Char('&')), info.caption);  // without its Alt+letter
    EXPECT_EQ(item->property("HelpContext").toInt(), info.helpContext);
    EXPECT_EQ(button->toolTip(), info.hint);
  }
  EXPECT_EQ(view.property("HelpContext").toInt(), 310);
  EXPECT_EQ(find.property("HelpContext").toInt(), 240);
}

TEST_F(PlanetWindows, PlanetViewModeOpensTheViewOnTheNextMapClick) {
  StartGenerated();
  turn.FirstMapPoint.Clear();
  turn.SecondMapPoint.Clear();
  form.MenuItemZoominonmouseposition->setChecked(true);

  // Without a mark the button stays down and zoom-at-mouse goes off.
  form.SpeedButtonPlanet->click();
  EXPECT_TRUE(form.SpeedButtonPlanet->isChecked());
  EXPECT_TRUE(form.MenuItemPlanetview->isChecked());
  EXPECT_FALSE(form.MenuItemZoominonmouseposition->isChecked());
  EXPECT_FALSE(view.isVisible());

  // The menu item only switches the mode.
  form.MenuItemPlanetview->trigger();
  EXPECT_FALSE(form.SpeedButtonPlanet->isChecked());
  form.MenuItemPlanetview->trigger();
  EXPECT_TRUE(form.SpeedButtonPlanet->isChecked());
  EXPECT_FALSE(view.isVisible());

  // A click on a planet opens the view on it and ends the mode.
  const planetelement& p = turn.Planets[0];
  const std::string name = p.name;
  ClickPlanet(p);
  ASSERT_TRUE(view.isVisible());
  EXPECT_FALSE(form.SpeedButtonPlanet->isChecked());
  EXPECT_FALSE(form.SpeedButtonPlanet->isEnabled());  // while the view is open
  EXPECT_EQ(view.ViewedX, turn.Planets[0].x);
  EXPECT_EQ(view.LabelName->text().toStdString(), "Name: " + name);

  // Further clicks follow the planet; a turn step keeps it; an empty name closes.
  // (a planet drawn as the first one: hollow markers are black in the middle)
  size_t other = 1;
  while (other < turn.Planets.size() && turn.Planets[other].kind != turn.Planets[0].kind) ++other;
  ASSERT_LT(other, turn.Planets.size());
  ClickPlanet(turn.Planets[other]);
  EXPECT_EQ(view.ViewedX, turn.Planets[other].x);
  form.RefreshOpenWindows(name);
  EXPECT_EQ(view.ViewedX, turn.Planets[0].x);
  form.RefreshOpenWindows(std::string());
  EXPECT_FALSE(view.isVisible());
  EXPECT_TRUE(form.SpeedButtonPlanet->isEnabled());

  // With a mark set the button opens the view on the newest mark at once.
  ASSERT_TRUE(turn.NewestMapPoint().IsSet());
  form.SpeedButtonPlanet->click();
  EXPECT_TRUE(view.isVisible());
  EXPECT_FALSE(form.SpeedButtonPlanet->isChecked());
  EXPECT_EQ(view.ViewedX, turn.NewestMapPoint().x);
}

TEST_F(PlanetWindows, FindPlanetMarksShowsAndScrollsToThePlanet) {
  StartGenerated();
  form.Layers->setOn(MapLayer::Circles, false);
  form.MenuItemFindplanetbyname->trigger();
  ASSERT_TRUE(find.isVisible());
  EXPECT_FALSE(form.SpeedButtonFindPlanet->isEnabled());
  EXPECT_EQ(find.ComboBox->count(), static_cast<int>(turn.Planets.size()));
  form.SpeedButtonPlanet->setChecked(false);
  view.show();

  const planetelement target = turn.Planets[turn.Planets.size() / 2];
  QString typed = QString::fromLatin1(target.name).toLower();
  find.ComboBox->lineEdit()->clear();
  QTest::keyClicks(find.ComboBox->lineEdit(), typed);
  EXPECT_TRUE(form.Layers->isOn(MapLayer::Circles));
  EXPECT_EQ(turn.FirstMapPoint.x, target.x);
  EXPECT_FALSE(turn.SecondMapPoint.IsSet());
  EXPECT_EQ(form.LabelSelection->text().toStdString(), "Name: " + target.name);
  EXPECT_EQ(view.ViewedX, target.x);
  EXPECT_TRUE(find.isVisible());  // the dialog stays open

  find.ButtonCancel->click();
  EXPECT_FALSE(find.isVisible());
  EXPECT_TRUE(form.SpeedButtonFindPlanet->isEnabled());
}

// Find planet opens on the last name, selected, so that typing replaces it;
// nothing completes a partial name, which selects no planet. Escape closes it,
// and the planet view, as their close boxes do.
TEST_F(PlanetWindows, FindPlanetReplacesTheLastNameAndCompletesNothing) {
  StartGenerated();
  const planetelement first = turn.Planets.front();
  // A planet whose name less its last letter names no planet.
  auto names = [&](const QString& text) {
    for (const planetelement& p : turn.Planets)
      if (text.compare(QString::fromLatin1(p.name), Qt::CaseInsensitive) == 0 ||
          text.compare(QString::fromLatin1(p.id), Qt::CaseInsensitive) == 0)
        return true;
    return false;
  };
  const planetelement* found = nullptr;
  for (const planetelement& p : turn.Planets)
    if (p.name.size() >= 2 && p.name != first.name && !names(QString::fromLatin1(p.name.substr(0, p.name.size() - 1))))
      found = &p;
  ASSERT_NE(found, nullptr);
  const planetelement second = *found;
  form.MenuItemFindplanetbyname->trigger();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&find));
  QTest::keyClicks(find.ComboBox->lineEdit(), QString::fromLatin1(first.name));
  EXPECT_EQ(turn.FirstMapPoint.x, first.x);
  // The map took the focus for the found planet; the player goes back to the dialog.
  QApplication::setActiveWindow(&find);
  find.ComboBox->setFocus();
  ASSERT_EQ(QApplication::activeWindow(), &find);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_FALSE(find.isVisible());
  EXPECT_TRUE(form.SpeedButtonFindPlanet->isEnabled());

  form.MenuItemFindplanetbyname->trigger();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&find));
  EXPECT_EQ(find.ComboBox->currentText().toStdString(), first.name);
  EXPECT_EQ(find.ComboBox->lineEdit()->selectedText().toStdString(), first.name);
  // A partial name: it stays as typed, nothing is added or selected, no planet found.
  const QString part = QString::fromLatin1(second.name.substr(0, second.name.size() - 1));
  QTest::keyClicks(find.ComboBox->lineEdit(), part);
  EXPECT_EQ(find.ComboBox->currentText(), part);
  EXPECT_FALSE(find.ComboBox->lineEdit()->hasSelectedText());
  EXPECT_EQ(turn.FirstMapPoint.x, first.x);
  QTest::keyClicks(find.ComboBox->lineEdit(), QString::fromLatin1(second.name.substr(second.name.size() - 1)));
  EXPECT_EQ(turn.FirstMapPoint.x, second.x);
  EXPECT_EQ(turn.FirstMapPoint.y, second.y);

  form.SpeedButtonPlanet->click();
  ASSERT_TRUE(view.isVisible());
  QApplication::setActiveWindow(&view);
  view.EditSize->setFocus();
  ASSERT_EQ(QApplication::activeWindow(), &view);
  QTest::keyClick(view.EditSize, Qt::Key_Escape);
  EXPECT_FALSE(view.isVisible());
}

// Intelligence recorded in the planet view on a real game: it survives a turn
// step there and back, and closing and starting the program again.
class SampleGames : public PlanetWindows, public ::testing::WithParamInterface<const char*> {};

TEST_P(SampleGames, IntelligenceIsKeptAcrossTurnsAndRuns) {
  if (!omtest::HaveSamples()) GTEST_SKIP() << "no sample games";
  const fs::path source = omtest::SamplesDir() / "galaxyng" / GetParam();
  std::string first;  // the report of turn 0: the shortest name ending in "0.txt"
  for (const auto& e : fs::directory_iterator(source)) {
    if (!e.is_regular_file() || e.path().extension() != ".txt") continue;
    fs::copy_file(e.path(), dir.path() / e.path().filename());
    const std::string name = e.path().filename().string();
    if (name.ends_with("0.txt") && (first.empty() || name.size() < first.size())) first = name;
  }
  Start(dir.str() + first);
  ASSERT_GT(turn.LastTurn, 1);
  form.SpeedButtonminus->click();  // a turn with one after it
  const planetelement* foreign = Foreign();
  ASSERT_NE(foreign, nullptr);
  const std::string name = foreign->name;
  const double x = foreign->x, y = foreign->y;

  form.SpeedButtonFindPlanet->click();
  QTest::keyClicks(find.ComboBox->lineEdit(), QString::fromLatin1(name).toLower());
  form.SpeedButtonPlanet->click();
  ASSERT_TRUE(view.isVisible());
  EXPECT_EQ(view.ViewedX, x);
  view.ComboBoxOwner->setEditText("zzz Pseudo player 7 zzz");
  view.EditSize->setText("432.5");
  view.EditResources->setText("3");
  view.ButtonOK->click();
  EXPECT_TRUE(boxes.errors.isEmpty()) << boxes.errors.join("\n").toStdString();
  EXPECT_EQ(boxes.infos, QStringList{"Intelligence information updated!"});
  auto at = [&](const TurnData& t) -> const planetelement& {
    for (const planetelement& p : t.Planets)
      if (p.x == x && p.y == y) return p;
    static planetelement none;
    ADD_FAILURE() << "no planet at " << x << " " << y;
    return none;
  };
  EXPECT_EQ(at(turn).kind, KindForPseudoPlayer(7));
  EXPECT_EQ(at(turn).size, 432.5);
  EXPECT_EQ(form.LabelSize->text(), "Size: 432.50");
  if (const char* shots = std::getenv("ORRIMAP_SCREENSHOTS")) {
    QCoreApplication::processEvents();
    const QString base = QString(shots) + "/" + QString(GetParam()).replace('/', '-').mid(GetParam()[0] == '/' ? 1 : 0);
    form.grab().save(base + "-main.png");
    view.grab().save(base + "-planetview.png");
    find.grab().save(base + "-findplanet.png");
  }

  form.SpeedButtonplus->click();
  if (at(turn).owner.empty() && at(turn).kind != KindOwn) {
    EXPECT_EQ(at(turn).resources, 3);
  }
  form.SpeedButtonminus->click();
  EXPECT_EQ(at(turn).kind, KindForPseudoPlayer(7));
  const int32_t shown = turn.CurrentTurn;
  view.close();
  find.close();
  form.close();

  // Started again on the same game.
  TurnData again;
  TFormMain second(again);
  second.MessageHook = [](QMessageBox::Icon, const QString&) {};
  second.ChooseFileHook = form.ChooseFileHook;
  second.MenuItemConfigureClick();
  second.Steps->Stepper().StepReports(shown - again.CurrentTurn);
  ASSERT_EQ(again.CurrentTurn, shown);
  EXPECT_EQ(at(again).kind, KindForPseudoPlayer(7));
  EXPECT_EQ(at(again).size, 432.5);
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleGames, ::testing::Values("small/Vorlons", "big/Abbai"),
                         [](const auto& info) { return std::to_string(info.index); });
