/*
 * Builds the unregistry window by hand: five warning labels at a fixed line height, two equally
 * sized buttons centred beneath them, and a fixed window size. It then connects Start, Cancel and
 * Escape. Start runs the deletion inside RunGuarded with the message boxes and reports the result.
 * Cancel and Escape only close the window.
 */
#include "FormUnregistry.h"

#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>

#include "Unregistry.h"

namespace om {

TFormUnregistry::TFormUnregistry(ConfigurationStore& store, MessageBoxes& boxes, QWidget* parent)
    : QWidget(parent), store_(store), boxes_(boxes) {
  setObjectName("FormUnregistry");
  setWindowTitle("OrrimapUnregistry");
  setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint);

  const char* lines[5] = {"Press the start button to delete", "all Orrimap informations from",
                          "the settings. If you do", "so, you will loose all your", "Orrimap configurations!!!"};
  QLabel** labels[5] = {&Label1, &Label2, &Label3, &Label4, &Label5};
  // The font's height plus 2, but at least 16 pixels: a 13-pixel font gives 16, and a 20-pixel
  // font gives 22.
  const int lineHeight = std::max(16, fontMetrics().height() + 2);
  int width = 0;
  for (int i = 0; i < 5; ++i) {
    QLabel* l = new QLabel(lines[i], this);
    l->setObjectName(QString("Label%1").arg(i + 1));
    l->setTextFormat(Qt::PlainText);
    // adjustSize fits each label to its text, so width ends as the widest label's width.
    l->adjustSize();
    width = std::max(width, l->width());
    *labels[i] = l;
  }
  const int margin = 16;
  for (int i = 0; i < 5; ++i) (*labels[i])->move(margin, 8 + i * lineHeight);

  ButtonStart = new QPushButton("Start", this);
  ButtonStart->setObjectName("ButtonStart");
  ButtonCancel = new QPushButton("Cancel", this);
  ButtonCancel->setObjectName("ButtonCancel");
  ButtonCancel->setDefault(true);
  // Both buttons take the larger of their size hints, never smaller than 70 by 25.
  const QSize button = ButtonStart->sizeHint().expandedTo(ButtonCancel->sizeHint()).expandedTo(QSize(70, 25));
  const int clientWidth = std::max(177, width + 2 * margin);
  const int buttonsTop = 8 + 5 * lineHeight + 12;
  const int gap = 8;
  // Centres the pair: with clientWidth 200 and buttons 70 wide, left = (200 - 140 - 8) / 2 = 26.
  const int left = (clientWidth - 2 * button.width() - gap) / 2;
  ButtonStart->setGeometry(left, buttonsTop, button.width(), button.height());
  ButtonCancel->setGeometry(left + button.width() + gap, buttonsTop, button.width(), button.height());
  setFixedSize(clientWidth, std::max(153, buttonsTop + button.height() + 12));
  move(195, 68);

  connect(ButtonStart, &QPushButton::clicked, this, [this] { RunGuarded(this, boxes_, [this] { ButtonStartClick(); }); });
  connect(ButtonCancel, &QPushButton::clicked, this, [this] { ButtonCancelClick(); });
  // Escape is Cancel, as in every dialog.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, [this] { ButtonCancelClick(); });
}

void TFormUnregistry::ButtonStartClick() {
  const CleanResult result = DeleteAllSettings(store_);
  if (result.outcome == CleanOutcome::Failed)
    boxes_.Error(this, QString::fromUtf8(result.message.c_str()));
  else
    boxes_.Information(this, QString::fromUtf8(result.message.c_str()));
  // The window closes after the box in every outcome, including failure.
  close();
}

void TFormUnregistry::ButtonCancelClick() { close(); }

}  // namespace om
