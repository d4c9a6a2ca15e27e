// The pictures on the main window's buttons: the desktop theme's icons where
// a standard action has one (stepping, zoom, the film, files), and small
// drawings of our own elsewhere. A map layer's face is a tiny map in the
// layer's own colours, so a player sees at a glance what the button paints.
#pragma once

#include <QIcon>
#include <QString>

#include "MapLayers.h"

namespace om {

// The faces of the buttons that are not layers, by the button's object name
// ("SpeedButtonplus", "SpeedButtonFilm", ...). An unknown name gets an empty icon.
QIcon ButtonFaceFor(const QString& buttonName);

// The face of a map layer's button and menu item.
QIcon LayerFace(MapLayer layer);

// The program's own icon (window icon and desktop entry).
QIcon ProgramIcon();

}  // namespace om
