// "Planet View": one planet of the shown turn with its figures, where the
// player records what they learned about it (an owner and the four values).
#pragma once

#include <QWidget>

#include <array>
#include <string>

#include "MessageBoxes.h"
#include "PlanetView.h"
#include "ReportStepping.h"
#include "TurnData.h"
#include "WindowPlacement.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace om {

class TFormPlanetView : public QWidget {
  Q_OBJECT
 public:
  explicit TFormPlanetView(TurnData& turn, MessageBoxes& boxes = DefaultMessageBoxes(), QWidget* parent = nullptr);

  // The main window: re-reads the report, repaints the map and shows the
  // planet in its planet display after "Accept values". Not owned.
  void SetMainWindow(ReportStepHost* host) { host_ = host; }
  // The main window's "planet view" button, disabled while the window is open.
  void SetOpenerButton(QWidget* button) { opener_.Set(button); }

  // Shows the first planet named Name (nothing happens when there is none).
  void ShowPlanetInPlanetView(const std::string& Name);
  // Fills the owner choices (also run when the window shows).
  void FormShow();
  void ButtonOKClick();

  // Galaxy position of the planet whose identity is shown.
  double ViewedX = 0.0;
  double ViewedY = 0.0;

  QLabel* LabelName;
  QLabel* Labelxpos;
  QLabel* Labelypos;
  QComboBox* ComboBoxOwner;
  QLineEdit* EditSize;
  QLineEdit* EditResources;
  QLineEdit* EditPopulation;
  QLineEdit* EditIndustrie;
  QLabel* LabelCAP;
  QLabel* LabelMAT;
  QLabel* LabelCOL;
  QLabel* LabelProduction;
  QLabel* LabelmaxShip;
  QLabel* LabelMaxTech;
  QLabel* LabelProducing;
  QPushButton* ButtonOK;
  QCheckBox* CheckBoxValues;

 signals:
  void Opened();
  void Closed();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::array<QLineEdit*, 4> edits() const { return {EditSize, EditResources, EditPopulation, EditIndustrie}; }
  std::array<std::string, 4> editTexts() const;
  void PreviewPlanetOutput(QLineEdit* edit);
  void CheckPlanetValueOnExit(QLineEdit* edit);
  void ShowOutput(const PlanetOutputTexts& o);

  TurnData& t_;
  MessageBoxes& boxes_;
  ReportStepHost defaultHost_;
  ReportStepHost* host_ = nullptr;
  OpenerButton opener_;
  bool checking_ = false;
};

}  // namespace om
