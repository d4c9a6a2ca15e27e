// Moving a configuration between the store and the main window: its
// placement, its layer switches and, through hooks that the main window fills,
// the pieces only it knows (zoom, scroll position, mouse read-out, button bar,
// the marker-size layers' actions). The plain values (report folder, game
// type, move editor texts, film delay, circles) the main window keeps itself.
#pragma once

#include <QString>
#include <array>

#include "Configuration.h"
#include "MessageBoxes.h"
#include "OMRegistry.h"

class QAction;
class QWidget;

namespace om {

// The main window's part of a configuration load. Every default does nothing.
class MainWindowConfigurationHooks {
 public:
  virtual ~MainWindowConfigurationHooks() = default;
  // SavedZoom := Zoom, then SetZoom (only when the map position is loaded).
  virtual void SetZoom(int32_t) {}
  // SavedScrollX, SavedScrollY (only when the map position is loaded).
  virtual void SetSavedScroll(int32_t, int32_t) {}
  // GroupBoxMousePos shown or hidden.
  virtual void SetShowMousePos(bool) {}
  // PanelButtonBar shown or hidden.
  virtual void SetShowButtonBar(bool) {}
  // The click action of a layer button: called for PlanetSize and then
  // BattleSize after the layer states are set, as a click would.
  virtual void RunLayerAction(MapLayer) {}
};

using LayerActionArray = std::array<QAction*, MapLayerCount>;

// Puts a loaded configuration into the main window: the placement, zoom and
// scroll position when includeMapPosition is set; the mouse read-out and the
// button bar; every layer's state (without the actions' toggled signals; of
// the two planet information layers only one stays on, the second), then the
// marker-size layers' actions.
void ApplyConfigurationToMainWindow(const Configuration& c, QWidget& mainWindow, const LayerActionArray& layers,
                                    MainWindowConfigurationHooks& hooks);

// The main window's placement ("WindowState", left, top, width, height) and
// every layer's state, read into C; the other values stay as they are.
void CaptureMainWindowState(Configuration& c, const QWidget& mainWindow, const LayerActionArray& layers);

// The configuration store's messages as message boxes; the main window derives
// from it and adds CurrentConfiguration, ApplyConfiguration and ShowNoConfiguration.
class MessageBoxConfigurationHost : public ConfigurationHost {
 public:
  explicit MessageBoxConfigurationHost(QWidget* parent = nullptr, MessageBoxes& boxes = DefaultMessageBoxes())
      : parent_(parent), boxes_(boxes) {}
  void ShowError(const std::string& text) override;
  void ShowWarning(const std::string& text) override;
  void ShowInformation(const std::string& text) override;

 private:
  QWidget* parent_;
  MessageBoxes& boxes_;
};

}  // namespace om
