// "About Orrimap": the program's name and version and the machine's memory
// figures as they were when the program started.
#pragma once

#include <QDialog>

#include "MemoryStatus.h"

class QLabel;
class QPushButton;

namespace om {

class TAboutBox : public QDialog {
  Q_OBJECT
 public:
  // Reads the memory figures once, now (or takes the given ones).
  explicit TAboutBox(QWidget* parent = nullptr);
  TAboutBox(const MemoryStatus& memory, QWidget* parent);

  QLabel* Image;
  QLabel* Label1;
  QLabel* PhysMem;
  QLabel* FreeRes;
  QPushButton* OKButton;

 private:
  void Build(const MemoryStatus& memory);
};

}  // namespace om
