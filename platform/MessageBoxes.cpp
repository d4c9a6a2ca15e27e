/*
 * Shows each kind of box through one helper that builds a modal QMessageBox, sets its text to
 * plain and runs it until a button ends it. DefaultMessageBoxes hands out one instance shared by
 * the whole program.
 */
#include "MessageBoxes.h"

#include <QMessageBox>

namespace om {

namespace {

int Show(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
         QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton) {
  QMessageBox box(icon, title, text, buttons, parent);
  // Plain text keeps markup in a name from being rendered as rich text.
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(defaultButton);
  return box.exec();
}

}  // namespace

void MessageBoxes::Error(QWidget* parent, const QString& text) {
  Show(parent, QMessageBox::Critical, "Error", text, QMessageBox::Ok, QMessageBox::Ok);
}

void MessageBoxes::Warning(QWidget* parent, const QString& text) {
  Show(parent, QMessageBox::Warning, "Warning", text, QMessageBox::Ok, QMessageBox::Ok);
}

void MessageBoxes::Information(QWidget* parent, const QString& text) {
  Show(parent, QMessageBox::Information, "Information", text, QMessageBox::Ok, QMessageBox::Ok);
}

bool MessageBoxes::AskYesNo(QWidget* parent, const QString& text) {
  // No is the default, so Enter does not answer Yes; any result other than Yes gives false.
  return Show(parent, QMessageBox::Warning, "Warning", text, QMessageBox::Yes | QMessageBox::No,
              QMessageBox::No) == QMessageBox::Yes;
}

MessageBoxes& DefaultMessageBoxes() {
  static MessageBoxes boxes;
  return boxes;
}

}  // namespace om
