// The main window with the configuration store: start-up by the command line,
// the no-configuration window, and a configuration created, saved and loaded
// again by a second start.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "FormConfigurations.h"
#include "FormMain.h"
#include "FormMove.h"
#include "FormNoConfiguration.h"
#include "FormSaveConfiguration.h"
#include "FormShipDesign.h"
#include "QtLayerActions.h"
#include "WidgetMap.h"
#include "TestPaths.h"

using namespace om;
namespace fs = std::filesystem;

namespace {

// Points the shared settings at a scratch folder while it lives.
struct ScratchSettings {
  omtest::TempDir dir;
  ScratchSettings() { qputenv("ORRIMAP_SETTINGS_DIR", QByteArray::fromStdString(dir.str())); }
  ~ScratchSettings() { qunsetenv("ORRIMAP_SETTINGS_DIR"); }
};

// One start of the program: the windows as the program block creates them.
struct Program {
  TurnData turn;
  TFormMain main{turn};
  TFormMove move{turn};
  TFormConfigurations configurations{main.ConfigRegistry(), main, DefaultMessageBoxes(), &main};
  TFormSaveConfiguration save{main.ConfigRegistry(), configurations, DefaultMessageBoxes(), &main};
  TFormNoConfiguration noConfiguration{main, DefaultMessageBoxes(), &main};
  std::vector<QString> messages;
  Program() {
    main.FormMove = &move;
    main.SetConfigurationWindows(&configurations, &save, &noConfiguration);
    main.MessageHook = [this](QMessageBox::Icon, const QString& text) { messages.push_back(text); };
    main.resize(1000, 607);
    main.show();
    (void)QTest::qWaitForWindowExposed(&main);
  }
};

}  // namespace

TEST(MainWindowStartUp, WithoutStandardConfigurationOffersToCreateOne) {
  ScratchSettings settings;
  Program p;
  EXPECT_TRUE(p.main.MenuItemLoadconfiguration->isEnabled());
  EXPECT_TRUE(p.main.MenuItemSaveconfiguration->isEnabled());
  EXPECT_TRUE(p.main.menuItemDeleteconfiguration->isEnabled());
  p.main.FormShow({});
  EXPECT_TRUE(p.noConfiguration.isVisible());
  EXPECT_TRUE(p.messages.empty());
  // Two arguments also mean the standard configuration.
  p.noConfiguration.hide();
  p.main.FormShow({"a", "b"});
  EXPECT_TRUE(p.noConfiguration.isVisible());
}

TEST(MainWindowStartUp, UnknownConfigurationIsReported) {
  ScratchSettings settings;
  Program p;
  p.main.FormShow({"nosuchgame.cfg"});
  ASSERT_EQ(p.messages.size(), 1u);
  EXPECT_TRUE(p.messages[0].startsWith("Couldn't open key")) << p.messages[0].toStdString();
  EXPECT_TRUE(p.messages[0].contains("nosuchgame"));
  EXPECT_FALSE(p.messages[0].contains(".cfg"));
  EXPECT_FALSE(p.noConfiguration.isVisible());
  EXPECT_TRUE(p.turn.TurnDirectory.empty());
}

TEST(MainWindowStartUp, CreateSaveAndStartAgainByName) {
  if (!omtest::HaveSamples()) GTEST_SKIP() << "no sample games";
  ScratchSettings settings;
  omtest::TempDir game;
  for (const auto& e : fs::directory_iterator(omtest::SamplesDir() / "galaxyng" / "small" / "Vorlons"))
    if (e.is_regular_file() && e.path().extension() == ".txt") fs::copy_file(e.path(), game.path() / e.path().filename());
  {
    Program first;
    first.main.ChooseFileHook = [&](const QString&) { return QString::fromStdString(game.str() + "Vorlons0.txt"); };
    first.main.MenuItemConfigureClick();
    ASSERT_FALSE(first.messages.empty());
    ASSERT_TRUE(first.messages.back().endsWith("DON'T FORGET TO SAVE THIS CONFIGURATION"))
        << first.messages.back().toStdString();
    EXPECT_EQ(first.turn.LastTurn, 12);
    EXPECT_GT(first.turn.PlanetsPerPlayer, 0);
    first.move.setGameName("smallgame");
    first.move.setRaceName("Vorlons");
    first.move.setPassword("secret word");
    first.main.Layers->setOn(MapLayer::Names, true);
    ASSERT_TRUE(first.main.ConfigRegistry().SaveConfiguration("Vorlons"));
    first.main.close();
  }
  // The password never stands in the settings in clear.
  std::string stored;
  for (const auto& e : fs::recursive_directory_iterator(settings.dir.path()))
    if (e.is_regular_file()) {
      std::ifstream f(e.path(), std::ios::binary);
      stored.assign(std::istreambuf_iterator<char>(f), {});
      EXPECT_EQ(stored.find("secret word"), std::string::npos) << e.path();
    }

  Program second;
  second.main.FormShow({"Vorlons.cfg"});
  EXPECT_TRUE(second.messages.empty()) << second.messages.front().toStdString();
  EXPECT_EQ(second.turn.TurnDirectory, game.str());
  EXPECT_EQ(second.turn.ReportName, "Vorlons");
  EXPECT_EQ(second.turn.ReportExt, ".txt");
  EXPECT_EQ(second.turn.CurrentTurn, 12);
  EXPECT_EQ(second.main.LabelName->text(), "report: 12");
  EXPECT_FALSE(second.turn.Races.empty());
  EXPECT_TRUE(second.main.Layers->isOn(MapLayer::Names));
  EXPECT_EQ(second.move.gameName(), "smallgame");
  EXPECT_EQ(second.move.password(), "secret word");
  if (const char* dir = std::getenv("ORRIMAP_SCREENSHOTS")) {
    QCoreApplication::processEvents();
    second.main.Map->selectPlanetByName("Capital_1");
    QCoreApplication::processEvents();
    second.main.grab().save(QString(dir) + "/main-sample.png");
  }
}

// After the cleaner, on a new machine or a new account the player creates the
// configuration again on the folder that holds the ship designs: every one of
// them is still there, in the ship designer and in the file. The own race is
// "race_1" in turn 0 and "Vorlons" from turn 1.
TEST(MainWindowStartUp, CreatingAConfigurationKeepsTheShipDesignsOfTheFolder) {
  if (!omtest::HaveSamples()) GTEST_SKIP() << "no sample games";
  ScratchSettings settings;
  omtest::TempDir game;
  for (const auto& e : fs::directory_iterator(omtest::SamplesDir() / "galaxyng" / "small" / "Vorlons"))
    if (e.is_regular_file() && e.path().extension() == ".txt") fs::copy_file(e.path(), game.path() / e.path().filename());
  const fs::path ships = game.path() / "ships.omi";
  {
    std::ofstream f(ships, std::ios::binary);
    f << "Hauler\t4.00\t0.00\t0.00\t1.00\t4.00\r\n"   // designed in an earlier session
         "Lancer\t9.00\t2.00\t3.00\t2.00\t0.00\r\n"
         "Scout\t1.00\t0.00\t0.00\t0.00\t0.00\r\n";     // one of the report's types
  }
  auto fileText = [&] {
    std::ifstream f(ships, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  };
  const std::vector<std::string> designs = {"Hauler", "Lancer", "Scout"};
  {
    // The first time builds the information files beside the reports.
    Program first;
    first.main.ChooseFileHook = [&](const QString&) { return QString::fromStdString(game.str() + "Vorlons0.txt"); };
    first.main.MenuItemConfigureClick();
    first.main.close();
  }
  ASSERT_TRUE(fs::exists(game.path() / "Vorlons12.omi"));
  ScratchSettings cleaned;
  {
    Program p;
    TFormShipDesign designer(p.turn);
    p.main.SetToolWindows(&designer, nullptr, nullptr);
    p.main.ChooseFileHook = [&](const QString&) { return QString::fromStdString(game.str() + "Vorlons0.txt"); };
    p.main.MenuItemConfigureClick();
    ASSERT_FALSE(p.messages.empty());
    ASSERT_TRUE(p.messages.back().endsWith("DON'T FORGET TO SAVE THIS CONFIGURATION")) << p.messages.back().toStdString();
    for (const std::string& d : designs) EXPECT_NE(fileText().find(d + "\t"), std::string::npos) << d;
    p.main.MenuItemShipdesign->trigger();
    ASSERT_TRUE(designer.isVisible());
    EXPECT_EQ(designer.ComboBoxRace->currentText(), "Vorlons");
    for (const std::string& d : designs)
      EXPECT_EQ(designer.ListBoxShipTypes->findItems(QString::fromStdString(d), Qt::MatchExactly).size(), 1) << d;
    p.main.close();
  }
  for (const std::string& d : designs) EXPECT_NE(fileText().find(d + "\t"), std::string::npos) << d;
  EXPECT_NE(fileText().find("Gunship\t"), std::string::npos);  // and the report's own types
}
