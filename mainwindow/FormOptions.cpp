/*
 * A non-modal dialog for editing display options. ShowOptions copies the caller's DisplayOptions
 * into options_, fills the three edits and three check boxes, and brings the window up. The number
 * of circles is checked when the focus leaves its edit. The range interval and film delay are
 * checked on every keystroke. Any complaint goes through errorSink_, and the focus is put back on
 * that edit. OK merges the edits and check boxes into options_, emits OptionsAccepted and then
 * closes the dialog.
 */
#include "FormOptions.h"

#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "HelpSystem.h"

namespace om {

TFormOptions::TFormOptions(QWidget* parent) : QDialog(parent) {
  setObjectName("FormOptions");
  setWindowTitle("Options");
  SetHelpContext(this, 400);
  setModal(false);

  EditNumberOfCircles = new QLineEdit(this);
  EditNumberOfCircles->setObjectName("EditNumberOfCircles");
  EditRangeInterval = new QLineEdit(this);
  EditRangeInterval->setObjectName("EditRangeInterval");
  EditFilmDelay = new QLineEdit(this);
  EditFilmDelay->setObjectName("EditFilmDelay");
  CheckBoxIncludeInConfig = new QCheckBox("Include zoom, position, etc. in configuration", this);
  CheckBoxIncludeInConfig->setObjectName("CheckBoxIncludeInConfig");
  CheckBoxShowButtonBar = new QCheckBox("Show button bar", this);
  CheckBoxShowButtonBar->setObjectName("CheckBoxShowButtonBar");
  CheckBoxShowMousePosition = new QCheckBox("Show mouse position / distance to orign (DTO)", this);
  CheckBoxShowMousePosition->setObjectName("CheckBoxShowMousePosition");
  ButtonOK = new QPushButton("OK", this);
  ButtonOK->setObjectName("ButtonOK");
  // As the default button, OK is pressed by Enter from any edit.
  ButtonOK->setDefault(true);
  ButtonCancel = new QPushButton("Cancel", this);
  ButtonCancel->setObjectName("ButtonCancel");

  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel("DistanceCircles:", this), 0, 0, 1, 2);
  grid->addWidget(new QLabel("Number of circles:", this), 1, 0);
  grid->addWidget(EditNumberOfCircles, 1, 1);
  grid->addWidget(new QLabel("Range interval:", this), 2, 0);
  grid->addWidget(EditRangeInterval, 2, 1);
  grid->addWidget(new QLabel("Film delay:", this), 3, 0);
  grid->addWidget(EditFilmDelay, 3, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ButtonOK);
  buttons->addWidget(ButtonCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(CheckBoxIncludeInConfig);
  layout->addWidget(CheckBoxShowButtonBar);
  layout->addWidget(CheckBoxShowMousePosition);
  layout->addLayout(buttons);
  // The dialog takes its layout's size hint as a fixed size, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // The default sink shows a blocking error box. Plain text keeps the message from being read as
  // rich text. SetErrorSink can replace this sink.
  errorSink_ = [this](const QString& message) {
    QMessageBox box(QMessageBox::Critical, "Error", message, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
  };

  // This edit is checked on focus-out through eventFilter, not on textEdited like the other two
  // edits.
  EditNumberOfCircles->installEventFilter(this);
  connect(EditRangeInterval, &QLineEdit::textEdited, this,
          [this] { CheckField(EditRangeInterval, OptionsField::RangeInterval); });
  connect(EditFilmDelay, &QLineEdit::textEdited, this, [this] { CheckField(EditFilmDelay, OptionsField::FilmDelay); });
  connect(ButtonOK, &QPushButton::clicked, this, &TFormOptions::ButtonOKClick);
  connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormOptions::ShowOptions(const DisplayOptions& current) {
  options_ = current;
  EditNumberOfCircles->setText(QString::number(current.NumOfCircles));
  EditRangeInterval->setText(QString::number(current.RangeInterval));
  EditFilmDelay->setText(QString::number(current.FilmDelay));
  CheckBoxIncludeInConfig->setChecked(current.includeMapPosition);
  CheckBoxShowMousePosition->setChecked(current.ShowMousePos);
  CheckBoxShowButtonBar->setChecked(current.ShowButtonBar);
  show();
  raise();
  activateWindow();
}

bool TFormOptions::eventFilter(QObject* watched, QEvent* event) {
  // Only a move of the focus within the program counts as leaving the field,
  // not switching to another application.
  if (watched == EditNumberOfCircles && event->type() == QEvent::FocusOut && isVisible()) {
    auto* focus = static_cast<QFocusEvent*>(event);
    // Focus lost to another window or to a popup is ignored. The check runs from the event loop
    // after the focus move has finished, so the error box and setFocus never run inside the
    // focus-out handling.
    if (focus->reason() != Qt::ActiveWindowFocusReason && focus->reason() != Qt::PopupFocusReason)
      QTimer::singleShot(0, this, [this] { EditNumberOfCirclesExit(); });
  }
  // The filter never consumes the event; the edit still gets its FocusOut.
  return QDialog::eventFilter(watched, event);
}

// By the time the deferred call runs, a click on OK or Cancel may already have hidden the dialog;
// then nothing is checked.
void TFormOptions::EditNumberOfCirclesExit() {
  // Leaving the field by Cancel or OK closes the dialog; OK keeps the old value.
  if (isVisible()) CheckField(EditNumberOfCircles, OptionsField::NumberOfCircles);
}

// checking_ drops any check that starts while an error is being shown or while the focus is being
// put back, so a second error box cannot stack on the first.
void TFormOptions::CheckField(QLineEdit* edit, OptionsField field) {
  if (checking_) return;
  // CheckOptionsField returns an empty string for an acceptable value, otherwise the message to
  // show.
  const std::string message = CheckOptionsField(field, edit->text().toStdString());
  if (message.empty()) return;
  checking_ = true;
  errorSink_(QString::fromStdString(message));
  // Returning the focus keeps the user in the bad field until it is corrected or the dialog is
  // left.
  edit->setFocus();
  checking_ = false;
}

void TFormOptions::ButtonOKClick() {
  // TakeOptionsEdits starts from options_, the record given to ShowOptions, and gets the three
  // edit texts as strings.
  options_ = TakeOptionsEdits(options_, EditNumberOfCircles->text().toStdString(),
                              EditRangeInterval->text().toStdString(), EditFilmDelay->text().toStdString());
  options_.includeMapPosition = CheckBoxIncludeInConfig->isChecked();
  options_.ShowMousePos = CheckBoxShowMousePosition->isChecked();
  options_.ShowButtonBar = CheckBoxShowButtonBar->isChecked();
  // The signal is emitted before accept(), so receivers get the options while the dialog is still
  // open.
  emit OptionsAccepted(options_);
  accept();
}

}  // namespace om
