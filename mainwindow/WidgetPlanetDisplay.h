// The panel below the map: the figures of the selected planet or ship mark,
// the caption "Groups at planet", the radio buttons of "What groups to view?"
// and the grid of the groups at the displayed planet. The main window places
// it and calls ShowPlanetDisplay wherever a planet is selected.
#pragma once

#include <QWidget>
#include <functional>
#include <string>

#include "PlanetDisplay.h"
#include "TurnData.h"

class QGroupBox;
class QLabel;
class QRadioButton;
class QTableWidget;
class QVBoxLayout;

namespace om {

class WidgetPlanetDisplay : public QWidget {
  Q_OBJECT
 public:
  explicit WidgetPlanetDisplay(const TurnData& t, QWidget* parent = nullptr);

  // Fills the labels (modes PlanetDisplayPlanet, PlanetDisplayShip, else clears) and
  // refills the groups grid.
  void ShowPlanetDisplay(int Mode, const planetelement* Planet, const std::string& Name, double X, double Y);
  // Refills the groups grid for DisplayedPlanetName() with the chosen filter.
  void ShowGroupsAtPlanet();

  const std::string& DisplayedPlanetName() const { return display_.DisplayedPlanetName; }
  const PlanetDisplayTexts& Texts() const { return display_.Labels; }
  GroupFilter Filter() const;
  // The report label's caption ("report: " and the turn), set by the reader.
  void SetReportLabel(const QString& caption);

  // The main window may put its own sortable grid in place of the plain one:
  // the panel places it and hands every refill to `fill`, which writes the
  // rows (none: one empty row) and re-sorts the grid when rows.Found.
  void SetGroupsGrid(QWidget* grid, std::function<void(const GroupsAtPlanet& rows)> fill);
  QWidget* GroupsGrid() const { return grid_; }
  // The plain grid, or nullptr once another has taken its place.
  QTableWidget* PlainGroupsGrid() const { return table_; }

  QLabel* LabelName;
  QLabel* LabelSelection;
  QLabel* Labelxpos;
  QLabel* Labelypos;
  QLabel* LabelOwner;
  QLabel* LabelProducing;
  QLabel* LabelSize;
  QLabel* LabelPopulation;
  QLabel* LabelIndustrie;
  QLabel* LabelResources;
  QLabel* LabelProduction;
  QLabel* LabelmaxShip;
  QLabel* LabelMaxTech;
  QLabel* LabelCAP;
  QLabel* LabelMAT;
  QLabel* LabelCOL;
  QLabel* LabelGroupsAtPlanet;
  QWidget* PanelLabelGroupsAtPlanet;
  QGroupBox* GroupBox1;
  QRadioButton* RadioButtonAll;
  QRadioButton* RadioButtonMilitary;
  QRadioButton* RadioButtonTransport;

  // Sets up a grid as the groups grid: 11 columns, headers, widths, whole rows.
  static void PrepareGroupsGrid(QTableWidget* grid);

 private:
  void ApplyTexts();

  const TurnData& t_;
  PlanetDisplay display_;
  QWidget* grid_ = nullptr;
  QTableWidget* table_ = nullptr;
  QVBoxLayout* gridColumn_ = nullptr;
  std::function<void(const GroupsAtPlanet&)> fill_;
};

}  // namespace om
