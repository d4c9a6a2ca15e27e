/*
 * Turns the selected planet's or ship mark's figures, and the groups at the displayed planet, into
 * the texts of the planet display and its groups grid. ShowPlanetDisplay fills the labels by mode,
 * taking the production, mass and tech pairs from CalcPlanetOutput, and records
 * DisplayedPlanetName in every mode. ShowGroupsAtPlanet then builds the caption and rows for that
 * name, each row being the race followed by GroupFigureCells. A value of -1 or less counts as
 * unknown and leaves its label empty.
 */
#include "PlanetDisplay.h"

#include <algorithm>
#include <cmath>

#include "Numbers.h"
#include "PlanetOutput.h"

namespace om {

const std::array<const char*, GroupsGridColumns> GroupsGridHeaders = {
    "Owner", "ID", "No.", "Ship type", "Attacks", "Defence", "Min. speed", "Speed", "Max. cargo", "Cargo", "Quantity"};
// Indices into GroupsGridHeaders: ID, No., Defence, Min. speed, Speed, Max. cargo and Quantity.
// Attacks is not listed because its cell is text joined by an "x".
const std::array<int, 7> GroupsGridNumericColumns = {1, 2, 5, 6, 7, 8, 10};

// The pairs point into l, so they are valid only while l lives; their order matches the fields of
// PlanetDisplayTexts.
std::array<std::pair<const char*, const std::string*>, 15> LabelTexts(const PlanetDisplayTexts& l) {
  return {{{"LabelSelection", &l.LabelSelection},
           {"Labelxpos", &l.Labelxpos},
           {"Labelypos", &l.Labelypos},
           {"LabelOwner", &l.LabelOwner},
           {"LabelProducing", &l.LabelProducing},
           {"LabelSize", &l.LabelSize},
           {"LabelPopulation", &l.LabelPopulation},
           {"LabelIndustrie", &l.LabelIndustrie},
           {"LabelResources", &l.LabelResources},
           {"LabelProduction", &l.LabelProduction},
           {"LabelmaxShip", &l.LabelmaxShip},
           {"LabelMaxTech", &l.LabelMaxTech},
           {"LabelCAP", &l.LabelCAP},
           {"LabelMAT", &l.LabelMAT},
           {"LabelCOL", &l.LabelCOL}}};
}

// Only values above -1 are shown, so 0 still gives a caption and a number, while -1 gives an empty
// label.
std::string ValueText(const char* caption, double value, int width, int decimals) {
  return value > -1.0 ? caption + FormatFixed(value, width, decimals) : std::string();
}

// If either side is known, both are formatted, so an unknown side prints its own value next to the
// known one.
std::string PairText(const char* caption, double maxValue, double curValue) {
  if (!(maxValue > -1.0 || curValue > -1.0)) return {};
  return caption + FormatFixed(maxValue, 4, 3) + " / " + FormatFixed(curValue, 4, 3);
}

namespace {

// Clears the twelve figure labels but leaves the selection and position labels for the caller to
// set.
void ClearValueLabels(PlanetDisplayTexts& l) {
  l.LabelOwner.clear();
  l.LabelProducing.clear();
  l.LabelSize.clear();
  l.LabelPopulation.clear();
  l.LabelIndustrie.clear();
  l.LabelResources.clear();
  l.LabelProduction.clear();
  l.LabelmaxShip.clear();
  l.LabelMaxTech.clear();
  l.LabelCAP.clear();
  l.LabelMAT.clear();
  l.LabelCOL.clear();
}

}  // namespace

void ShowPlanetDisplay(PlanetDisplay& d, const TurnData& t, int Mode, const planetelement* Planet,
                       const std::string& Name, double X, double Y) {
  // Set before the mode is checked, so a ship or blank mode also changes which planet's groups the
  // grid lists.
  d.DisplayedPlanetName = Name;
  PlanetDisplayTexts& l = d.Labels;
  if (Mode == PlanetDisplayPlanet) {
    if (!Planet) return;  // only the listed groups change
    const planetelement& p = *Planet;
    double maxProd = 0, curProd = 0, maxMass = 0, curMass = 0, maxTech = 0, curTech = 0;
    CalcPlanetOutput(p, maxProd, curProd, maxMass, curMass, maxTech, curTech);
    // The label shows the planet's id and adds the name in brackets only when the two differ.
    const std::string id = PlanetIdForName(t, Name);
    l.LabelSelection = "Name: " + id;
    if (id != Name) l.LabelSelection += " (" + Name + ")";
    // In planet mode the position labels are overwritten only for a given position, so a call with
    // NoPosition keeps the previous X and Y texts.
    if (X > NoPosition) l.Labelxpos = "X: " + FormatFixed(X, 3, 2);
    if (Y > NoPosition) l.Labelypos = "Y: " + FormatFixed(Y, 3, 2);
    l.LabelOwner = p.owner.empty() ? std::string() : "Owner: " + p.owner;
    l.LabelProducing = p.producing.empty() ? std::string() : "Producing: " + p.producing;
    l.LabelSize = ValueText("Size: ", p.size, 4, 2);
    l.LabelResources = ValueText("Resources: ", p.resources, 4, 2);
    l.LabelPopulation = ValueText("Population: ", p.population, 4, 2);
    l.LabelIndustrie = ValueText("Industrie: ", p.industry, 4, 2);
    l.LabelProduction = PairText("max./cur. production: ", maxProd, curProd);
    l.LabelmaxShip = PairText("max./cur. mass: ", maxMass, curMass);
    l.LabelMaxTech = PairText("max./cur. tech: ", maxTech, curTech);
    l.LabelCAP = ValueText("CAP: ", p.cap, 4, 2);
    l.LabelMAT = ValueText("MAT: ", p.mat, 4, 2);
    l.LabelCOL = ValueText("COL: ", p.col, 4, 2);
    return;
  }
  if (Mode == PlanetDisplayShip) {
    l.LabelSelection = "Selected: " + Name;
    // A ship mark always has a position; without one the old planet's
    // position must not stay beside the ship's name.
    l.Labelxpos = X > -1.0 ? "X: " + FormatFixed(X, 3, 2) : std::string();
    l.Labelypos = Y > -1.0 ? "Y: " + FormatFixed(Y, 3, 2) : std::string();
    ClearValueLabels(l);
    return;
  }
  // Any mode other than planet or ship clears all fifteen labels.
  l.LabelSelection.clear();
  l.Labelxpos.clear();
  l.Labelypos.clear();
  ClearValueLabels(l);
}

namespace {

// Cell 0 holds the race and cells 1 to 10 the figures, so 1 + GroupFigureColumns fills all
// GroupsGridColumns.
GroupRow MakeRow(const std::string& race, const groupelement& g) {
  GroupRow row;
  row[0] = race;
  const auto figures = GroupFigureCells(g);
  std::copy(figures.begin(), figures.end(), row.begin() + 1);
  return row;
}

}  // namespace

std::array<std::string, GroupFigureColumns> GroupFigureCells(const groupelement& g) {
  std::array<std::string, GroupFigureColumns> cell;
  const double k = GroupCargoCapacity(g);
  if (g.number > -1.0) cell[0] = FormatFixed(g.number, 3, 0);
  // A group in battle shows its ships left after the battle as a whole number instead of its ship
  // count.
  cell[1] = g.inBattle ? std::to_string(g.shipsAfterBattle) : FormatFixed(g.ships, 3, 0);
  cell[2] = g.shipType;
  // For example, 2 attacks, weapons 3 and tech 1.5 give "2", "x" and "4.50", with padding from the
  // widths.
  if (g.attacks > 0) cell[3] = FormatFixed(g.attacks, 2, 0) + "x" + FormatFixed(g.weapons * g.weaponsTech, 2, 2);
  // The figures of one ship as the server has them: at its present load, and
  // with its full load for "Min. speed". A group whose ship type is unknown
  // has no mass, and its cells stay empty.
  const double mass = GroupMass(g, g.quantity);
  if (g.shields > 0 && mass > 0.0) cell[4] = FormatFixed(GroupDefence(g, g.quantity), 3, 2);
  // The load here is the full cargo capacity k, so this is the speed when fully loaded. The cell
  // is filled only if that mass is positive.
  if (GroupMass(g, k) > 0.0) cell[5] = FormatFixed(GroupSpeed(g, k), 3, 2);
  if (mass > 0.0) cell[6] = FormatFixed(GroupSpeed(g, g.quantity), 3, 2);
  if (k > 0) cell[7] = FormatFixed(k, 3, 2);
  cell[8] = g.cargoType;
  if (g.quantity > 0) cell[9] = FormatFixed(g.quantity, 3, 2);
  return cell;
}

GroupsAtPlanet ShowGroupsAtPlanet(const TurnData& t, const std::string& DisplayedPlanetName, GroupFilter Filter) {
  GroupsAtPlanet result;
  result.Caption = "Groups at planet " + PlanetIdForName(t, DisplayedPlanetName) + ":";

  // An own group that survived a battle here hides the other races' battle rows.
  bool ownSurvivedBattle = false;
  // Only the first list whose race is the own race is searched; the break ends the loop after it.
  for (const auto& rg : t.GroupsByRace) {
    if (rg.race != t.OwnRaceName) continue;
    for (const auto& g : rg.groups)
      if (g.inBattle && g.shipsAfterBattle >= 1 && g.location == DisplayedPlanetName) ownSurvivedBattle = true;
    break;
  }

  for (const auto& rg : t.GroupsByRace) {
    const bool own = rg.race == t.OwnRaceName;
    for (const auto& g : rg.groups) {
      // A group with a nonzero distance is still in flight and is not at the planet.
      if (g.location != DisplayedPlanetName || g.distance != 0) continue;
      // Own groups marked in battle are dropped, and other races' groups are dropped when none of
      // their ships are left after battle.
      if (own ? g.inBattle : g.shipsAfterBattle == 0) continue;
      // Set before the type filters, so the panel shows even when the filter leaves no rows.
      result.Found = true;
      if (Filter == GroupFilter::Military && !(g.attacks > 0)) continue;
      if (Filter == GroupFilter::Transport && !(g.cargo > 0)) continue;
      // Other races' battle rows are hidden only if one of the own groups survived a battle at
      // this same planet.
      if (!own && g.inBattle && ownSurvivedBattle) continue;
      result.Rows.push_back(MakeRow(rg.race, g));
    }
  }
  return result;
}

}  // namespace om
