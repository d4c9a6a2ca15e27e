#include "QtConfigurationWindow.h"

#include <QAction>
#include <QSignalBlocker>
#include <QWidget>

#include "WindowPlacement.h"

namespace om {

void ApplyConfigurationToMainWindow(const Configuration& c, QWidget& w, const LayerActionArray& layers,
                                    MainWindowConfigurationHooks& hooks) {
  if (c.includeMapPosition) {
    // Placed in the normal state first, so that maximising keeps the normal placement to return to.
    w.setWindowState(w.windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
    // The place is the client area's, as it was saved: the window manager's
    // frame is not known before it has shown the window, so a frame position
    // would come back shifted by the title bar. A configuration that holds no
    // size (as the demo's) leaves the window where the first start put it.
    hooks.SetZoom(c.Zoom);
    if (c.WindowWidth > 0 && c.WindowHeight > 0) {
      w.setGeometry(c.WindowPosLeft, c.WindowPosTop, c.WindowWidth, c.WindowHeight);
      // Stored on a larger screen or at another scale: fit it to this one.
      KeepOnScreen(&w);
    }
    if (c.WindowState == WindowStateMaximised) w.setWindowState(w.windowState() | Qt::WindowMaximized);
    else if (c.WindowState == WindowStateMinimised) w.setWindowState(w.windowState() | Qt::WindowMinimized);
    hooks.SetSavedScroll(c.ScrollPosX, c.ScrollPosY);
  }
  hooks.SetShowMousePos(c.ShowMousePos);
  hooks.SetShowButtonBar(c.ShowButtonBar);
  for (int i = 0; i < MapLayerCount; ++i) {
    QAction* a = layers[static_cast<size_t>(i)];
    if (!a) continue;
    bool on = c.layers.on[i];
    if (static_cast<MapLayer>(i) == MapLayer::ShowInfo && c.layers[MapLayer::ShowInfo2]) on = false;
    const QSignalBlocker quiet(a);
    a->setChecked(on);
  }
  hooks.RunLayerAction(MapLayer::PlanetSize);
  hooks.RunLayerAction(MapLayer::BattleSize);
}

void CaptureMainWindowState(Configuration& c, const QWidget& w, const LayerActionArray& layers) {
  c.WindowState = w.isMaximized() ? WindowStateMaximised : w.isMinimized() ? WindowStateMinimised : WindowStateNormal;
  // The client area, in the normal state when the window is maximised or minimised.
  const bool normal = c.WindowState == WindowStateNormal && !w.isFullScreen();
  const QRect r = !normal && w.normalGeometry().isValid() ? w.normalGeometry() : w.geometry();
  c.WindowPosLeft = r.x();
  c.WindowPosTop = r.y();
  c.WindowWidth = r.width();
  c.WindowHeight = r.height();
  for (int i = 0; i < MapLayerCount; ++i)
    if (QAction* a = layers[static_cast<size_t>(i)]) c.layers.on[i] = a->isChecked();
}

void MessageBoxConfigurationHost::ShowError(const std::string& text) {
  boxes_.Error(parent_, QString::fromStdString(text));
}
void MessageBoxConfigurationHost::ShowWarning(const std::string& text) {
  boxes_.Warning(parent_, QString::fromStdString(text));
}
void MessageBoxConfigurationHost::ShowInformation(const std::string& text) {
  boxes_.Information(parent_, QString::fromStdString(text));
}

}  // namespace om
