// The commands by which the main window opens the other windows and the help
// topics: one row per command with its button, its menu item, its help
// context and what it opens. The window layer wires buttons and menu items
// from this table; a command whose window is not there stays disabled.
#pragma once

#include <cstdint>
#include <span>

namespace om {

enum class WindowCommand {
  FindPlanet,
  FindRace,
  PlanetView,
  ShipDesign,
  MoveEditor,
  BattleSimulator,
  TextEditor,
  ShowRaces,
  ShowPlanets,
  ShowNews,
  TurnOverview,
  ShowGameOptions,
  ShowChart,
  ChangeOptions,
  LoadConfiguration,
  SaveConfiguration,
  DeleteConfiguration,
  LoadTextFile,
  About,
  HelpIntroduction,
  HelpMainDisplay,
  HelpButtons,
  HelpMenus,
  HelpTools,
  HelpInformation,
  HelpTips,
  HelpAuthor,
  Count
};

constexpr int WindowCommandCount = static_cast<int>(WindowCommand::Count);

struct WindowCommandInfo {
  WindowCommand command;
  const char* button;      // speed button of the button bar, or "" when there is none
  const char* hint;        // the button's hint ("" when it has none)
  const char* menu;        // the main menu holding the item
  const char* menuItem;    // object name of the menu item
  const char* caption;     // the menu item's caption
  int32_t helpContext;     // 0: none
  bool viaButton;          // the menu item runs the button's click
  const char* target;      // the window it shows (its global), or the help topic
  bool isHelpTopic;
};

// Every command, in the order of the main window's menus.
std::span<const WindowCommandInfo> WindowCommandTable();
const WindowCommandInfo& CommandInfo(WindowCommand c);

// The help topics and the context numbers of the Help menu.
struct HelpTopicInfo {
  const char* topic;
  int32_t context;
};
std::span<const HelpTopicInfo> HelpMenuTopics();

}  // namespace om
