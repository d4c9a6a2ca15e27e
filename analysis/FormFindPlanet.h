// "Find Planet": every planet name and id of the shown turn in a combo box;
// typing or choosing the name (or id) of a planet, in any letter case, selects
// that planet in the main window.
#pragma once

#include <QWidget>

#include "TurnData.h"
#include "WindowPlacement.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace om {

class MessageBoxes;

class TFormFindPlanet : public QWidget {
  Q_OBJECT
 public:
  explicit TFormFindPlanet(TurnData& turn, QWidget* parent = nullptr);

  // The main window's "find planet by name" button, disabled while the window is open.
  void SetOpenerButton(QWidget* button) { opener_.Set(button); }
  // The boxes that report an error of its handlers (nullptr: the shown ones).
  void setMessageBoxes(MessageBoxes* boxes);

  // Fills the combo box (also run when the window shows).
  void FormShow();
  // The combo's text changed: marks the planet it names, when there is one.
  void ComboBoxChange();
  void ButtonCancelClick();

  QLabel* LabelFindPlanet;
  QComboBox* ComboBox;
  QPushButton* ButtonCancel;

 signals:
  // The planet at Index of Planets was found and is the only map mark now;
  // the main window shows it.
  void PlanetFound(int Index);

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  TurnData& t_;
  OpenerButton opener_;
  MessageBoxes* boxes_;
};

}  // namespace om
