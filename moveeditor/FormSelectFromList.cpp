/*
 * Builds the picking dialog and runs one pick with it. Setup sets the caption and selection mode,
 * refills the list through the caller's fill callback, widens the window to fit and shows it. OK,
 * or a double click on an item, gathers the selected texts from the top and hands each one to the
 * pick callback that Setup stored, then closes.
 */
#include "FormSelectFromList.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "QtDialogButtons.h"
#include "QtFormSupport.h"
#include "WindowPlacement.h"

namespace om {

namespace {

constexpr int kMinimumWidth = 320;

}  // namespace

// Qt::Dialog gives it a window of its own even though it has a parent.
TFormSelectFromList::TFormSelectFromList(QWidget* parent) : QWidget(parent, Qt::Dialog) {
  setObjectName("FormSelectFromList");
  setWindowTitle(QString());
  StayAboveOwner(this);
  resize(kMinimumWidth, 360);

  Label1 = new QLabel(this);
  Label1->setObjectName("Label1");
  Label1->setTextFormat(Qt::PlainText);
  ListBox = new QListWidget(this);
  ListBox->setObjectName("ListBox");

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addWidget(ListBox, 1);
  const DialogButtons buttons = MakeOkCancelButtons(this);
  ButtonOK = buttons.ok;
  ButtonCancel = buttons.cancel;
  PressOnEscape(ButtonCancel);
  layout->addLayout(buttons.row);

  connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
  connect(ButtonCancel, &QPushButton::clicked, this, [this] { ButtonCancelClick(); });
  connect(ListBox, &QListWidget::itemDoubleClicked, this, [this] { ButtonOKClick(); });
}

bool TFormSelectFromList::Setup(const std::string& Caption, bool MultiSelect, bool Sorted, const FillCallback& Fill,
                                PickCallback Pick) {
  Label1->setText(Latin1Text(Caption));
  // No title of its own: it is titled after the window it picks for.
  if (parentWidget()) setWindowTitle(parentWidget()->window()->windowTitle());
  ListBox->setSelectionMode(MultiSelect ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
  ListBox->setSortingEnabled(Sorted);
  pick_ = std::move(Pick);
  ListBox->clear();
  // The list is already cleared and the new pick callback kept, even when the dialog then stays
  // hidden.
  if (!Fill || !Fill(ListBox)) return false;
  if (Sorted) ListBox->sortItems();
  // Wide enough for the longest line, never wider than the screen.
  const int margins = layout()->contentsMargins().left() + layout()->contentsMargins().right();
  // The upper bound is at least kMinimumWidth, so clamp's low bound never exceeds its high one on
  // a narrow screen. Example: a width of 900 + 20 on an 800 screen gives 800, and 100 + 20 gives
  // 320.
  resize(std::clamp(ListWidthForLines(ListBox) + margins, kMinimumWidth, std::max(kMinimumWidth, ScreenWidthFor(this))),
         height());
  ShowCentred(this);
  return true;
}

void TFormSelectFromList::ButtonOKClick() {
  // Picking may change what the caller lists; take the texts first.
  std::vector<std::string> picked;
  for (int i = 0; i < ListBox->count(); ++i)
    if (ListBox->item(i)->isSelected()) picked.push_back(Latin1Bytes(ListBox->item(i)->text()));
  // This copy keeps the running callback alive if a pick calls Setup again and replaces pick_.
  const PickCallback pick = pick_;
  if (pick)
    for (const std::string& item : picked) pick(item);
  close();
}

void TFormSelectFromList::ButtonCancelClick() { close(); }

}  // namespace om
