/*
 * Checks LayerActions, which keeps one checkable QAction per MapLayer so that a tool button and a
 * menu item share its state. It also covers the layerToggled signal, the start states, the silent
 * setLayers load and the object names.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QToolButton>

#include "QtLayerActions.h"

using namespace om;

TEST(LayerActions, ButtonAndMenuItemShareOneState) {
  LayerActions layers;
  QToolButton button;
  button.setDefaultAction(layers.action(MapLayer::Names));
  QMenu menu;
  menu.addAction(layers.action(MapLayer::Names));
  std::vector<std::pair<MapLayer, bool>> seen;
  // Records each layerToggled, so the test sees that both the button click and the menu trigger
  // emit.
  QObject::connect(&layers, &LayerActions::layerToggled, [&](MapLayer l, bool on) { seen.push_back({l, on}); });

  EXPECT_FALSE(layers.isOn(MapLayer::Names));
  button.click();
  EXPECT_TRUE(layers.isOn(MapLayer::Names));
  EXPECT_TRUE(button.isChecked());
  EXPECT_TRUE(menu.actions()[0]->isChecked());
  // Triggering the menu item unchecks the button, since both hold the same action.
  menu.actions()[0]->trigger();
  EXPECT_FALSE(button.isChecked());
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[1], std::make_pair(MapLayer::Names, false));
}

TEST(LayerActions, InformationLayersExcludeEachOther) {
  LayerActions layers;
  layers.setOn(MapLayer::ShowInfo, true);
  // Turning ShowInfo2 on switches ShowInfo off.
  layers.action(MapLayer::ShowInfo2)->trigger();
  EXPECT_TRUE(layers.isOn(MapLayer::ShowInfo2));
  EXPECT_FALSE(layers.isOn(MapLayer::ShowInfo));
  // Both may be off.
  layers.action(MapLayer::ShowInfo2)->trigger();
  EXPECT_FALSE(layers.isOn(MapLayer::ShowInfo));
  EXPECT_FALSE(layers.isOn(MapLayer::ShowInfo2));
}

TEST(LayerActions, StartStatesAndSilentLoad) {
  LayerActions layers;
  const MapLayers start = layers.layers();
  EXPECT_FALSE(start[MapLayer::Names]);
  EXPECT_TRUE(start[MapLayer::Circles]);
  EXPECT_FALSE(start[MapLayer::FleetDistance]);
  int emitted = 0;
  QObject::connect(&layers, &LayerActions::layerToggled, [&](MapLayer, bool) { ++emitted; });
  MapLayers stored = start;
  stored[MapLayer::Names] = true;
  stored[MapLayer::CAP] = false;
  // setLayers applies the stored states without emitting layerToggled.
  layers.setLayers(stored);
  EXPECT_EQ(emitted, 0);
  EXPECT_TRUE(layers.isOn(MapLayer::Names));
  EXPECT_FALSE(layers.isOn(MapLayer::CAP));
  EXPECT_STREQ(LayerActions::buttonName(MapLayer::CAP), "SpeedButtonCAP");
  EXPECT_STREQ(LayerActions::menuItemName(MapLayer::ShowInfo2), "menuItemShowplanetInfo2");
}
