/*
 * Holds the fixed table of window commands and the Help menu's topic list, and serves both
 * read-only. kCommands has one row per WindowCommand giving its button, hint, menu, item, caption,
 * help context and target. A compile-time check keeps row i at command i, so CommandInfo can index
 * the array by the enum's value directly. The help topics are a second, shorter table of topic
 * name and context number.
 */
#include "WindowCommands.h"

#include <array>

namespace om {

namespace {

using C = WindowCommand;

// Each row follows the field order of WindowCommandInfo: command, button, hint, menu, menu item,
// caption, help context, viaButton, target, isHelpTopic. Rows with an empty button have no speed
// button. Rows with isHelpTopic true name a help topic as target instead of a window. A new
// command needs a row at the same position as its enumerator, or the static_assert below fails.
constexpr std::array<WindowCommandInfo, WindowCommandCount> kCommands = {{
    {C::FindPlanet, "SpeedButtonFindPlanet", "find planet by name", "Search", "MenuItemFindplanetbyname",
     "Find planet by name", 240, true, "FormFindPlanet", false},
    {C::FindRace, "SpeedButtonFindRace", "find race by name", "Search", "MenuItemFindracebyname",
     "Find race by name", 240, true, "FormFindRace", false},
    // A mode rather than a window command: the item switches the button's down state.
    {C::PlanetView, "SpeedButtonPlanet", "planet view", "Tools", "MenuItemPlanetview", "Planet view", 310, false,
     "FormPlanetView", false},
    {C::ShipDesign, "SpeedButtonShips", "ship design", "Tools", "MenuItemShipdesign", "Ship design", 320, true,
     "FormShipDesign", false},
    {C::MoveEditor, "SpeedButtonMove", "Move Editor", "Tools", "menuItemMoveEditor", "Move Editor", 360, false,
     "FormMove", false},
    {C::BattleSimulator, "SpeedButtonBattle", "Battle Simulator", "Tools", "menuItemBattleSimulator",
     "Battle Simulator", 370, false, "FormBattle", false},
    {C::TextEditor, "SpeedButtonTextEditor", "", "Tools", "menuItemTextEditor", "Text Editor", 390, false,
     "FormTextEditor", false},
    {C::ShowRaces, "SpeedButtonRaces", "show races", "Information", "MenuItemShowraces", "Show races", 330, true,
     "FormShowRaces", false},
    {C::ShowPlanets, "SpeedButtonYourPlanets", "show planets", "Information", "menuItemYourPlanets",
     "Show planets", 340, false, "FormYourPlanets", false},
    {C::ShowNews, "SpeedButtonNews", "show news", "Information", "MenuItemShownews", "Show news", 340, false,
     "FormNews", false},
    {C::TurnOverview, "SpeedButtonTurnOverview", "show turn overview", "Information", "menuItemShowTurnOverview",
     "Show turn overview", 900, false, "FormTurnInfo", false},
    {C::ShowGameOptions, "SpeedButtonShowOptions", "show game options", "Information", "menuItemShowGameOptions",
     "Show game options", 600, false, "FormShowOptions", false},
    {C::ShowChart, "SpeedButtonShowChart", "show chart", "Information", "menuItemShowchart", "Show chart", 910,
     false, "FormChart", false},
    {C::ChangeOptions, "", "", "System", "menuItemOptions", "Change options...", 400, false, "FormOptions", false},
    {C::LoadConfiguration, "", "", "System", "MenuItemLoadconfiguration", "Load configuration...", 400, false,
     "FormConfigurations", false},
    {C::SaveConfiguration, "", "", "System", "MenuItemSaveconfiguration", "Save configuration...", 400, false,
     "FormSaveConfiguration", false},
    {C::DeleteConfiguration, "", "", "System", "menuItemDeleteconfiguration", "Delete configuration...", 400,
     false, "FormConfigurations", false},
    {C::LoadTextFile, "", "", "System", "menuItemLoadTextFile", "Load text file...", 400, false,
     "FormViewTextFile", false},
    {C::About, "", "", "Help", "MenuItemAbout", "About", 0, false, "AboutBox", false},
    {C::HelpIntroduction, "", "", "Help", "menuItemIntroduction", "Introduction", 10, false, "introduction", true},
    {C::HelpMainDisplay, "", "", "Help", "menuItemMap", "The main display", 150, false, "maindisplay", true},
    {C::HelpButtons, "", "", "Help", "menuItemButtons", "Buttons", 200, false, "buttons", true},
    {C::HelpMenus, "", "", "Help", "menuItemMenus", "Menus", 400, false, "menus", true},
    {C::HelpTools, "", "", "Help", "menuItemTools", "Tools", 300, false, "tools", true},
    {C::HelpInformation, "", "", "Help", "menuItemInformationFormulars", "Information formulars", 920, false,
     "information", true},
    {C::HelpTips, "", "", "Help", "menuItemTips", "Tips", 930, false, "tips", true},
    {C::HelpAuthor, "", "", "Help", "menuItemAuthor", "Contacting the author", 500, false, "author", true},
}};

// Runs at compile time over all WindowCommandCount rows and stops at the first row whose command
// differs from its index. For example, swapping the FindPlanet and FindRace rows puts command 1 in
// row 0.
constexpr bool TableInCommandOrder() {
  for (int i = 0; i < WindowCommandCount; ++i)
    if (static_cast<int>(kCommands[static_cast<size_t>(i)].command) != i) return false;
  return true;
}
static_assert(TableInCommandOrder(), "one row per command, in the order of the enum");

// The eight rows repeat, in the same order, the target and help context of the eight Help rows of
// kCommands (HelpIntroduction to HelpAuthor). Nothing checks that the two tables agree, so a
// change to one has to be made in the other too.
constexpr std::array<HelpTopicInfo, 8> kHelpTopics = {{
    {"introduction", 10},
    {"maindisplay", 150},
    {"buttons", 200},
    {"menus", 400},
    {"tools", 300},
    {"information", 920},
    {"tips", 930},
    {"author", 500},
}};

}  // namespace

// The span views the static array, so it stays valid for the whole run; its order is the enum's
// order.
std::span<const WindowCommandInfo> WindowCommandTable() { return kCommands; }

// c must be a real command, not Count: its value goes straight into the array as an index, without
// a check.
const WindowCommandInfo& CommandInfo(WindowCommand c) { return kCommands[static_cast<size_t>(c)]; }

std::span<const HelpTopicInfo> HelpMenuTopics() { return kHelpTopics; }

}  // namespace om
