// The pictures on the buttons of the main window and the chart: the desktop
// theme's icons where a standard action has one (stepping, zoom, the film,
// files), and small drawings of our own elsewhere and where the theme has none. A map layer's face is a tiny map in the
// layer's own colours, so a player sees at a glance what the button paints.
#pragma once

#include <QIcon>
#include <QString>

#include "MapLayers.h"

namespace om {

// The faces of the main window's buttons that are not layers, by the button's
// object name ("SpeedButtonplus", "SpeedButtonFilm", ...); other windows' zoom
// buttons take the faces of the main window's. An unknown name gets an empty icon.
QIcon ButtonFaceFor(const QString& buttonName);

// The face of a map layer's button and menu item.
QIcon LayerFace(MapLayer layer);

// The program's own icon (window icon and desktop entry).
QIcon ProgramIcon();

}  // namespace om
