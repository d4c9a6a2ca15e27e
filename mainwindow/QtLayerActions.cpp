/*
 * Builds one checkable QAction per map layer from a text table indexed by layer, and keeps the two
 * planet information layers mutually exclusive. The actions start in the default MapLayers state.
 * layers and setLayers read and write all of them at once. setLayers sets silent_ so that
 * layerToggled is not emitted, while the exclusion between the information layers still runs.
 */
#include "QtLayerActions.h"

#include <QAction>

namespace om {

namespace {

// Object name of the button, hint used as tooltip and status tip, object name of the menu item,
// and caption.
struct LayerText {
  const char* button;
  const char* hint;
  const char* menuItem;
  const char* caption;
};

// Rows must follow MapLayer order, because row i is applied to static_cast<MapLayer>(i) and
// buttonName indexes the table by layer.
constexpr LayerText kTexts[MapLayerCount] = {
    {"SpeedButtonNames", "show planet names", "MenuItemShowplanetnames", "Show planet names"},
    {"SpeedButtonCircles", "show distance circles", "MenuItemShowdistancecircles", "Show distance circles"},
    {"SpeedButtonDistance", "show distance", "MenuItemShowdistance", "Show distance"},
    {"SpeedButtonShowIncoming", "show incoming groups", "MenuItemShowincominggroups", "Show incoming groups"},
    {"SpeedButtonShowShips", "show ships in hyperspace", "MenuItemShowships", "Show ships in hyperspace"},
    {"SpeedButtonShowShips2", "show ships at planet", "MenuItemShowShips2", "Show ships at planet"},
    {"SpeedButtonShowIntelligence", "show planet owners from intelligence ", "MenuItemShowintelligence",
     "Show intelligence"},
    {"SpeedButtonShowBattles", "show battles", "MenuItemShowBattles", "Show battles"},
    {"SpeedButtonShowBombings", "show bombings (from intelligence)", "MenuItemShowbombings", "Show bombings"},
    {"SpeedButtonShowInfo", "show planet information", "menuItemShowPlanetInfo", "Show planet information"},
    {"SpeedButtonShowInfo2", "show planet defence/weapons/num. of ships", "menuItemShowplanetInfo2",
     "Show planet defence/weapons/num. of ships"},
    {"SpeedButtonCAP", "show capital routes", "menuItemShowCAP", "Show capital routes"},
    {"SpeedButtonMAT", "show material routes", "menuItemShowMAT", "Show material routes"},
    {"SpeedButtonCOL", "show colonist routes", "menuItemShowCOL", "Show colonist routes"},
    {"SpeedButtonEMP", "show empty routes", "menuItemShowEMP", "Show empty routes"},
    {"SpeedButtonPlanetSize", "show size of planets", "menuItemShowsizeofplanets", "Show size of planets"},
    {"SpeedButtonBattleSize", "show size of battles", "menuItemShowSizeofbattles", "Show size of battles"},
    {"SpeedButtonGroupDistance", "show group range circles", "menuItemShowgroupsrange", "Show groups range"},
    {"SpeedButtonFleetDistance", "show fleet range circles", "menuItemShowfleetsrange", "Show fleets range"},
};

}  // namespace

LayerActions::LayerActions(QObject* parent) : QObject(parent) {
  // A default MapLayers gives each action its starting checked state.
  const MapLayers start;
  for (int i = 0; i < MapLayerCount; ++i) {
    auto* a = new QAction(QString::fromLatin1(kTexts[i].caption), this);
    a->setObjectName(QString::fromLatin1(kTexts[i].button));
    a->setToolTip(QString::fromLatin1(kTexts[i].hint));
    a->setStatusTip(QString::fromLatin1(kTexts[i].hint));
    a->setCheckable(true);
    // The check is set before the toggled connection exists, so the starting state emits nothing.
    a->setChecked(start.on[i]);
    const auto layer = static_cast<MapLayer>(i);
    connect(a, &QAction::toggled, this, [this, layer](bool on) {
      // The two planet information layers share one group: switching one on
      // switches the other off.
      if (on && (layer == MapLayer::ShowInfo || layer == MapLayer::ShowInfo2)) {
        MapLayer other = layer == MapLayer::ShowInfo ? MapLayer::ShowInfo2 : MapLayer::ShowInfo;
        // Unchecking the other action fires its own toggled handler with off, which emits
        // layerToggled for it too unless silent_ is set.
        if (isOn(other)) action(other)->setChecked(false);
      }
      if (!silent_) emit layerToggled(layer, on);
    });
    actions_[static_cast<size_t>(i)] = a;
  }
}

MapLayers LayerActions::layers() const {
  MapLayers l;
  // Reads each action's checked state, so the result always matches the buttons and menu items.
  for (int i = 0; i < MapLayerCount; ++i) l.on[i] = actions_[static_cast<size_t>(i)]->isChecked();
  return l;
}

void LayerActions::setLayers(const MapLayers& layers) {
  // Because of silent_, the loop emits nothing while the states are set.
  silent_ = true;
  for (int i = 0; i < MapLayerCount; ++i) actions_[static_cast<size_t>(i)]->setChecked(layers.on[i]);
  // A stored pair of both information layers keeps the second, as the group allows one.
  silent_ = false;
}

bool LayerActions::isOn(MapLayer layer) const { return action(layer)->isChecked(); }

// setChecked fires toggled only when the state changes, so setting a layer to its current state
// emits nothing.
void LayerActions::setOn(MapLayer layer, bool on) { action(layer)->setChecked(on); }

// The layer is used as a direct index into kTexts and must be below MapLayerCount.
const char* LayerActions::buttonName(MapLayer layer) { return kTexts[static_cast<int>(layer)].button; }
const char* LayerActions::menuItemName(MapLayer layer) { return kTexts[static_cast<int>(layer)].menuItem; }

}  // namespace om
