// The map layer switches: one checkable QAction per layer, shared by its
// button on the button bar and its item in the "Display" menu, so the two can
// never disagree.
#pragma once

#include <QObject>
#include <array>

#include "MapLayers.h"

class QAction;

namespace om {

class LayerActions : public QObject {
  Q_OBJECT
 public:
  explicit LayerActions(QObject* parent = nullptr);

  QAction* action(MapLayer layer) const { return actions_[static_cast<size_t>(layer)]; }
  const std::array<QAction*, MapLayerCount>& all() const { return actions_; }

  // Current state of every layer.
  MapLayers layers() const;
  // Sets every action's state without emitting layerToggled (configuration load).
  void setLayers(const MapLayers& layers);
  bool isOn(MapLayer layer) const;
  void setOn(MapLayer layer, bool on);  // emits layerToggled when it changes

  // Object name of the button and of the menu item, as the button bar and the
  // configuration store name them ("SpeedButtonNames", "MenuItemShowplanetnames").
  static const char* buttonName(MapLayer layer);
  static const char* menuItemName(MapLayer layer);

 signals:
  // A layer was switched by the user (button or menu item) or by setOn.
  void layerToggled(om::MapLayer layer, bool on);

 private:
  std::array<QAction*, MapLayerCount> actions_{};
  bool silent_ = false;
};

}  // namespace om
