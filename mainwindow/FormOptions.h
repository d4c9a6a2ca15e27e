// "Options": the distance circles, the film delay and three view flags.
#pragma once

#include <QDialog>
#include <functional>

#include "DisplayOptions.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace om {

class TFormOptions : public QDialog {
  Q_OBJECT
 public:
  explicit TFormOptions(QWidget* parent = nullptr);

  // Fills the edits and check boxes from the current options and shows the
  // dialog without a modal loop.
  void ShowOptions(const DisplayOptions& current);
  const DisplayOptions& Options() const { return options_; }

  // Where field errors go; a modal error box unless replaced (tests).
  void SetErrorSink(std::function<void(const QString&)> sink) { errorSink_ = std::move(sink); }

  QLineEdit* EditNumberOfCircles;
  QLineEdit* EditRangeInterval;
  QLineEdit* EditFilmDelay;
  QCheckBox* CheckBoxIncludeInConfig;
  QCheckBox* CheckBoxShowButtonBar;
  QCheckBox* CheckBoxShowMousePosition;
  QPushButton* ButtonOK;
  QPushButton* ButtonCancel;

 signals:
  // OK: the main window takes the options, shows or hides the mouse position
  // box and the button bar, sets the film delay and repaints the map.
  void OptionsAccepted(const om::DisplayOptions& options);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CheckField(QLineEdit* edit, OptionsField field);
  void EditNumberOfCirclesExit();
  void ButtonOKClick();

  DisplayOptions options_;
  std::function<void(const QString&)> errorSink_;
  bool checking_ = false;
};

}  // namespace om
