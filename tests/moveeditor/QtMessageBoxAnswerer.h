// Answers the modal message boxes that windows open while a test runs: each
// box's text is recorded and the box is closed with its default button (or
// OK / Yes when it has none).
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <vector>

class MessageBoxAnswerer {
 public:
  MessageBoxAnswerer() {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box || !box->isVisible()) continue;
        texts.push_back(box->text());
        QAbstractButton* b = box->defaultButton();
        if (!b) b = box->button(QMessageBox::Ok);
        if (!b) b = box->button(QMessageBox::Yes);
        if (b) b->click();
        else box->done(0);
      }
    });
    timer_.start();
  }
  std::vector<QString> texts;

 private:
  QTimer timer_;
};
