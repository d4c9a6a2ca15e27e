// The figures of the selected planet (or ship mark) below the map and the
// table of the groups at the displayed planet. Everything here is text: the
// window layer copies the strings into its labels and grid cells.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "MapInput.h"
#include "ShipFormulas.h"
#include "TurnData.h"

namespace om {

// Modes of ShowPlanetDisplay: PlanetDisplayPlanet, PlanetDisplayShip, and
// any other (PlanetDisplayBlank) clears the display (MapInput.h).

// The captions of the planet display's labels, named after the labels.
struct PlanetDisplayTexts {
  std::string LabelSelection;
  std::string Labelxpos;
  std::string Labelypos;
  std::string LabelOwner;
  std::string LabelProducing;
  std::string LabelSize;
  std::string LabelPopulation;
  std::string LabelIndustrie;
  std::string LabelResources;
  std::string LabelProduction;
  std::string LabelmaxShip;
  std::string LabelMaxTech;
  std::string LabelCAP;
  std::string LabelMAT;
  std::string LabelCOL;

  bool operator==(const PlanetDisplayTexts&) const = default;
};

// Caption and value (fixed Width:Decimals); empty when the value is -1 or less.
std::string ValueText(const char* caption, double value, int width, int decimals);
// Caption and "max / cur" (fixed 4:3 each); empty when both are -1 or less.
std::string PairText(const char* caption, double maxValue, double curValue);

// The labels with their object names, in the order above, for a window that
// keeps its own labels.
std::array<std::pair<const char*, const std::string*>, 15> LabelTexts(const PlanetDisplayTexts& l);

// What the planet display shows: the label texts and the planet whose groups
// the grid lists. Labels keep their texts between calls where the rules say so.
struct PlanetDisplay {
  std::string DisplayedPlanetName;
  PlanetDisplayTexts Labels;
};

// Fills the display: mode PlanetDisplayPlanet shows Planet (or, with no planet, only
// changes the planet whose groups are listed), PlanetDisplayShip a ship mark
// named Name, any other mode clears it. X and Y are shown when given (above
// NoPosition for a planet, above -1 for a ship mark). The caller refreshes the
// groups grid afterwards (ShowGroupsAtPlanet with DisplayedPlanetName).
void ShowPlanetDisplay(PlanetDisplay& d, const TurnData& t, int Mode, const planetelement* Planet,
                       const std::string& Name, double X, double Y);

// The radio buttons of "What groups to view?".
enum class GroupFilter { All, Military, Transport };

constexpr int GroupsGridColumns = 11;
using GroupRow = std::array<std::string, GroupsGridColumns>;

// Header cells of the groups grid and the columns that sort as numbers.
extern const std::array<const char*, GroupsGridColumns> GroupsGridHeaders;
extern const std::array<int, 7> GroupsGridNumericColumns;

struct GroupsAtPlanet {
  std::string Caption;         // "Groups at planet <id>:"
  bool Found = false;          // groups are there (before the type filter): show the yellow panel
  std::vector<GroupRow> Rows;  // data rows; none means the grid shows one empty row
};

// A group's figures as the groups tables show them, from "ID" to "Quantity":
// number, ships, ship type, attacks, defence, min. speed, speed, max. cargo,
// cargo and quantity. Figures that would divide by a zero mass stay empty.
constexpr int GroupFigureColumns = 10;
std::array<std::string, GroupFigureColumns> GroupFigureCells(const groupelement& g);

// The groups at DisplayedPlanetName that the grid lists, in list order.
GroupsAtPlanet ShowGroupsAtPlanet(const TurnData& t, const std::string& DisplayedPlanetName, GroupFilter Filter);

// The grid's empty mass and cargo capacity are GroupEmptyMass and
// GroupCargoCapacity (ShipFormulas.h).

}  // namespace om
