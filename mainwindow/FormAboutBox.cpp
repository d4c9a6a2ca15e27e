/*
 * Builds the About dialog: a painted planet picture, the name and version, and two memory figures
 * from a MemoryStatus that is either read at construction or passed in. Both constructors go
 * through Build, which creates the child widgets with the dialog as their parent. Build then
 * stacks the picture and title, a two-row grid of figures and a centred OK button that accepts the
 * dialog. When the status is not known, both figures read "not known".
 */
#include "FormAboutBox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadialGradient>
#include <QVBoxLayout>

namespace om {

namespace {

// A small planet with a moon: the program's picture.
QPixmap PlanetPicture() {
  // The gradient centre (24,24) sits up and left of the planet's centre (30,32), so the planet
  // looks lit from that side; a radius-4 moon and four white star points follow.
  QPixmap pm(64, 64);
  pm.fill(Qt::black);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  QRadialGradient g(QPointF(24, 24), 28);
  g.setColorAt(0, QColor(120, 180, 255));
  g.setColorAt(1, QColor(10, 40, 120));
  p.setBrush(g);
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(30, 32), 22, 22);
  p.setBrush(QColor(220, 220, 200));
  p.drawEllipse(QPointF(54, 12), 4, 4);
  p.setPen(QColor(255, 255, 255));
  for (QPoint star : {QPoint(6, 6), QPoint(58, 50), QPoint(10, 56), QPoint(40, 4)}) p.drawPoint(star);
  return pm;
}

}  // namespace

// The figures are read when the box is built, so they stay as they were at that moment.
TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) { Build(ReadMemoryStatus()); }

TAboutBox::TAboutBox(const MemoryStatus& memory, QWidget* parent) : QDialog(parent) { Build(memory); }

void TAboutBox::Build(const MemoryStatus& memory) {
  setObjectName("AboutBox");
  setWindowTitle("About Orrimap");
  Image = new QLabel(this);
  Image->setPixmap(PlanetPicture());
  Label1 = new QLabel("Orrimap V2.0", this);
  Label1->setObjectName("Label1");
  QFont big = Label1->font();
  // The title uses 1.4 times the default point size, in bold.
  big.setPointSizeF(big.pointSizeF() * 1.4);
  big.setBold(true);
  Label1->setFont(big);
  PhysMem = new QLabel(this);
  PhysMem->setObjectName("PhysMem");
  FreeRes = new QLabel(this);
  FreeRes->setObjectName("FreeRes");
  if (memory.known) {
    PhysMem->setText(QString::fromStdString(FormatKilobytes(memory.totalBytes)));
    // The percentage shown is the load figure, under the label "Memory in use".
    FreeRes->setText(QString::number(memory.loadPercent) + "%");
  } else {
    PhysMem->setText("not known");
    FreeRes->setText("not known");
  }
  OKButton = new QPushButton("OK", this);
  OKButton->setObjectName("OKButton");
  OKButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

  auto* figures = new QGridLayout;
  figures->addWidget(new QLabel("Physical memory of this machine:", this), 0, 0);
  figures->addWidget(PhysMem, 0, 1, Qt::AlignRight);
  figures->addWidget(new QLabel("Memory in use:", this), 1, 0);
  figures->addWidget(FreeRes, 1, 1, Qt::AlignRight);
  auto* top = new QHBoxLayout;
  top->addWidget(Image);
  top->addSpacing(12);
  top->addWidget(Label1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OKButton);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addSpacing(8);
  layout->addLayout(figures);
  layout->addSpacing(8);
  layout->addLayout(buttons);
  // The dialog takes its layout's size and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace om
