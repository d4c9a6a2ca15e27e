/*
 * Tests ApplyConfigurationToMainWindow and CaptureMainWindowState on a plain QWidget with one
 * checkable QAction per map layer. Applying places and sizes the window, sets its state and sets
 * the layer checks. It also calls the hooks for zoom, scroll, mouse position, button bar and the
 * two marker-size layers in a fixed order. Capturing reads geometry, state and checks back into a
 * Configuration. Hooks records each call as text so the tests can compare order and arguments.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <QWidget>
#include <memory>

#include "QtConfigurationWindow.h"

using namespace om;

namespace {

// RunLayerAction dereferences layers, so the fixture must point it at its action array before any
// apply.
struct Hooks : MainWindowConfigurationHooks {
  std::vector<std::string> calls;
  const LayerActionArray* layers = nullptr;
  void SetZoom(int32_t z) override { calls.push_back("zoom " + std::to_string(z)); }
  void SetSavedScroll(int32_t x, int32_t y) override {
    calls.push_back("scroll " + std::to_string(x) + "," + std::to_string(y));
  }
  void SetShowMousePos(bool on) override { calls.push_back(std::string("mouse ") + (on ? "on" : "off")); }
  void SetShowButtonBar(bool on) override { calls.push_back(std::string("bar ") + (on ? "on" : "off")); }
  void RunLayerAction(MapLayer l) override {
    // The states are all set when the marker-size actions run.
    const bool on = (*layers)[static_cast<size_t>(l)]->isChecked();
    // Only PlanetSize is told apart; any other layer is labelled as the battle size.
    calls.push_back(std::string(l == MapLayer::PlanetSize ? "planet size " : "battle size ") + (on ? "on" : "off"));
  }
};

// owned keeps the actions alive while layers holds raw pointers to them. The window starts at
// 10,10 with 400x300, which the tests without a stored size or map position expect to find
// unchanged.
struct Window : ::testing::Test {
  QWidget window;
  std::vector<std::unique_ptr<QAction>> owned;
  LayerActionArray layers{};
  int toggles = 0;
  Hooks hooks;
  Window() {
    const MapLayers start;
    for (int i = 0; i < MapLayerCount; ++i) {
      owned.push_back(std::make_unique<QAction>());
      owned.back()->setCheckable(true);
      owned.back()->setChecked(start.on[i]);
      // Counting every toggled signal lets a test check that applying a configuration emits none.
      QObject::connect(owned.back().get(), &QAction::toggled, [this] { ++toggles; });
      layers[static_cast<size_t>(i)] = owned.back().get();
    }
    hooks.layers = &layers;
    window.move(10, 10);
    window.resize(400, 300);
  }
};

}  // namespace

TEST_F(Window, AppliesPlacementHooksAndLayers) {
  QToolButton button;
  // The tool button and the menu share the Names action, so their check state must follow the
  // action's.
  button.setDefaultAction(layers[static_cast<size_t>(MapLayer::Names)]);
  QMenu menu;
  menu.addAction(layers[static_cast<size_t>(MapLayer::Names)]);

  Configuration c;
  c.WindowPosLeft = 50;
  c.WindowPosTop = 60;
  c.WindowWidth = 700;
  c.WindowHeight = 500;
  c.WindowState = 7;  // any other number: normal
  c.Zoom = 3;
  c.ScrollPosX = 11;
  c.ScrollPosY = 22;
  c.ShowMousePos = false;
  c.layers[MapLayer::Names] = true;
  c.layers[MapLayer::CAP] = false;
  c.layers[MapLayer::ShowInfo] = true;
  c.layers[MapLayer::ShowInfo2] = true;
  c.layers[MapLayer::PlanetSize] = true;
  ApplyConfigurationToMainWindow(c, window, layers, hooks);

  EXPECT_EQ(window.pos(), QPoint(50, 60));
  EXPECT_EQ(window.size(), QSize(700, 500));
  EXPECT_FALSE(window.isMaximized() || window.isMinimized());
  // The expected order is zoom, scroll, mouse, bar, then the two marker sizes. The button bar is
  // on because that is the default left in c.
  EXPECT_EQ(hooks.calls, (std::vector<std::string>{"zoom 3", "scroll 11,22", "mouse off", "bar on", "planet size on",
                                                   "battle size off"}));
  EXPECT_TRUE(layers[static_cast<size_t>(MapLayer::Names)]->isChecked());
  EXPECT_TRUE(button.isChecked());
  EXPECT_TRUE(menu.actions()[0]->isChecked());
  EXPECT_FALSE(layers[static_cast<size_t>(MapLayer::CAP)]->isChecked());
  // Both information layers stored on: the second wins.
  EXPECT_FALSE(layers[static_cast<size_t>(MapLayer::ShowInfo)]->isChecked());
  EXPECT_TRUE(layers[static_cast<size_t>(MapLayer::ShowInfo2)]->isChecked());
  EXPECT_EQ(toggles, 0);

  Configuration back;
  // Stored state 7 is captured as WindowStateNormal, since only the maximised and minimised codes
  // are kept.
  CaptureMainWindowState(back, window, layers);
  EXPECT_EQ(back.WindowPosLeft, 50);
  EXPECT_EQ(back.WindowHeight, 500);
  EXPECT_EQ(back.WindowState, WindowStateNormal);
  EXPECT_TRUE(back.layers[MapLayer::Names]);
  EXPECT_FALSE(back.layers[MapLayer::ShowInfo]);
}

// The place saved is the client area's and comes back as exactly that, with
// the frame shown or not yet, so the window never creeps by its title bar.
TEST_F(Window, ThePlaceSavedIsTheClientAreaAndComesBackExactly) {
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  window.setGeometry(120, 90, 500, 350);
  QCoreApplication::processEvents();
  // Without a frame the client and frame origins coincide, so the check could not tell them apart;
  // this precondition makes that explicit.
  ASSERT_NE(window.frameGeometry().topLeft(), window.geometry().topLeft()) << "a platform with a frame";
  Configuration saved;
  CaptureMainWindowState(saved, window, layers);
  EXPECT_EQ(QRect(saved.WindowPosLeft, saved.WindowPosTop, saved.WindowWidth, saved.WindowHeight),
            QRect(120, 90, 500, 350));

  // The saved place is applied both to a window already shown and to one shown only afterwards,
  // and must land on the same client rectangle.
  for (bool shownFirst : {true, false}) {
    SCOPED_TRACE(shownFirst);
    QWidget next;
    if (shownFirst) {
      next.show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&next));
    }
    ApplyConfigurationToMainWindow(saved, next, layers, hooks);
    next.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&next));
    QCoreApplication::processEvents();
    EXPECT_EQ(next.geometry(), QRect(120, 90, 500, 350));
    Configuration again;
    CaptureMainWindowState(again, next, layers);
    EXPECT_EQ(QRect(again.WindowPosLeft, again.WindowPosTop, again.WindowWidth, again.WindowHeight),
              QRect(120, 90, 500, 350));
  }
}

TEST_F(Window, WindowStateCodes) {
  // Stored code 100 captures as maximised and 101 as minimised; 0 and 5 both capture as normal.
  const std::pair<int32_t, int32_t> cases[] = {{100, WindowStateMaximised}, {101, WindowStateMinimised},
                                               {0, WindowStateNormal}, {5, WindowStateNormal}};
  for (auto [stored, captured] : cases) {
    SCOPED_TRACE(stored);
    Configuration c;
    c.WindowState = stored;
    ApplyConfigurationToMainWindow(c, window, layers, hooks);
    Configuration back;
    CaptureMainWindowState(back, window, layers);
    EXPECT_EQ(back.WindowState, captured);
  }
}

// A configuration that holds no size (the demo's) keeps the place the first
// start gave the window; zoom and scroll position are still loaded.
TEST_F(Window, WithoutAStoredSizeTheWindowStays) {
  Configuration c;
  c.WindowWidth = 0;
  c.WindowHeight = 0;
  c.ScrollPosX = -1;
  c.ScrollPosY = -1;
  ApplyConfigurationToMainWindow(c, window, layers, hooks);
  EXPECT_EQ(window.pos(), QPoint(10, 10));
  EXPECT_EQ(window.size(), QSize(400, 300));
  // Width and height 0 leave the window's place alone, yet zoom -1 and scroll -1,-1 are still
  // passed on first.
  EXPECT_EQ(hooks.calls.front(), "zoom -1");
  EXPECT_EQ(hooks.calls[1], "scroll -1,-1");
}

TEST_F(Window, WithoutMapPositionTheWindowStays) {
  Configuration c;
  c.includeMapPosition = false;
  c.WindowPosLeft = 300;
  c.WindowWidth = 900;
  c.WindowState = WindowStateMaximised;
  ApplyConfigurationToMainWindow(c, window, layers, hooks);
  EXPECT_EQ(window.pos(), QPoint(10, 10));
  EXPECT_EQ(window.size(), QSize(400, 300));
  EXPECT_FALSE(window.isMaximized());
  // With includeMapPosition off, neither the zoom nor the scroll hook is called, and the list
  // starts at the mouse position.
  EXPECT_EQ(hooks.calls, (std::vector<std::string>{"mouse on", "bar on", "planet size off", "battle size off"}));
}

#include "QtLayerActions.h"

TEST(LayerValues, NamedAfterTheLayerButtons) {
  LayerActions actions;
  for (int i = 0; i < MapLayerCount; ++i) {
    const auto layer = static_cast<MapLayer>(i);
    const std::string button = LayerActions::buttonName(layer);
    // rfind with position 0 matches only at the start, so this is a prefix check.
    ASSERT_EQ(button.rfind("SpeedButton", 0), 0u);
    // The value name drops the 11-character "SpeedButton" prefix and puts "SB" in its place, which
    // gives names like "SBCAP".
    EXPECT_EQ(LayerValueName(layer), "SB" + button.substr(11));
  }
  // The layer actions load as the store hands them over.
  QWidget window;
  Configuration c;
  c.layers[MapLayer::Names] = true;
  c.layers[MapLayer::EMP] = false;
  // A base hooks object is passed here because only the layer checks are under test.
  MainWindowConfigurationHooks none;
  ApplyConfigurationToMainWindow(c, window, actions.all(), none);
  EXPECT_TRUE(actions.isOn(MapLayer::Names));
  EXPECT_FALSE(actions.isOn(MapLayer::EMP));
  Configuration back;
  CaptureMainWindowState(back, window, actions.all());
  EXPECT_TRUE(back.layers[MapLayer::Names]);
  EXPECT_FALSE(back.layers[MapLayer::EMP]);
}
