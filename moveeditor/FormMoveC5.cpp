/*
 * Message dialog. Setup lists the turn's races and presets the recipients and the text. Clicking a
 * race appends it to the recipients, System > Load text appends a file's lines to the memo, and OK
 * adds the order with the two texts, unchecked here.
 */
#include "FormMoveC5.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "QtMenuMnemonics.h"
#include "Move.h"
#include "TextRoutines.h"

namespace om {

TFormMoveC5::TFormMoveC5(TFormMove& FormMove, const TurnData& turn, QWidget* parent)
    : TFormCommandDialog(FormMove, turn, parent) {
  setObjectName("FormMoveC5");
  // The message window can be resized: the memo takes the room.
  setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, false);
  // With the default constraint the layout only sets a minimum size, so the dialog can be
  // enlarged.
  layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
  auto* bar = new QMenuBar(this);
  QMenu* system = bar->addMenu("System");
  system->setObjectName("menuitemSystem");
  menuitemLoadText = system->addAction("Load text...");
  menuitemLoadText->setObjectName("menuitemLoadText");
  layout()->setMenuBar(bar);
  GiveMnemonics(bar);

  // Recipients: the edit with the list of races beside it.
  auto* recipients = new QWidget(this);
  auto* row = new QHBoxLayout(recipients);
  row->setContentsMargins(0, 0, 0, 0);
  Edit1 = new QLineEdit(recipients);
  Edit1->setObjectName("Edit1");
  ListBox1 = new QListWidget(recipients);
  ListBox1->setObjectName("ListBox1");
  ListBox1->setSortingEnabled(true);
  ListBox1->setFixedSize(170, 90);
  row->addWidget(Edit1, 1, Qt::AlignTop);
  row->addWidget(ListBox1, 0, Qt::AlignTop);
  Label1 = addField("Label1", recipients);
  // The buddy is the edit, not the row container, so focus given through the label goes to the
  // edit.
  Label1->setBuddy(Edit1);
  Memo2 = new QPlainTextEdit(this);
  Memo2->setObjectName("Memo2");
  // Tab types a tab into the message instead of leaving the memo.
  Memo2->setTabChangesFocus(false);
  Memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo2->setMinimumHeight(180);
  Label2 = addField("Label2", Memo2);
  // This applies only when the base layout is a QVBoxLayout; item 2 then takes all the extra
  // height.
  if (auto* top = qobject_cast<QVBoxLayout*>(layout())) top->setStretch(2, 1);
  resize(520, 480);

  connect(ListBox1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { ListBox1Click(item->text()); });
  connect(menuitemLoadText, &QAction::triggered, this, [this] { menuitemLoadTextClick(); });
}

void TFormMoveC5::Setup(int ListMode, int Cmd, const std::string& A, const std::string& B) {
  beginSetup(ListMode, Cmd);
  Label1->setText("Player(s), to send message to\n(left blank for message to all players):");
  Label2->setText("Message text:");
  // The list is cleared first so that reopening does not repeat names; sorting keeps them
  // alphabetical whatever the order in Races.
  ListBox1->clear();
  for (const raceelement& r : turn_.Races) ListBox1->addItem(Latin1Text(r.name));
  Edit1->setText(Latin1Text(A));
  Memo2->setPlainText(Latin1Text(B));
  showDialog();
}

void TFormMoveC5::ListBox1Click(const QString& name) {
  // With Edit1 holding "Alpha", clicking "Beta" gives "Alpha Beta"; a name already there is added
  // again.
  if (Edit1->text().isEmpty()) Edit1->setText(name);
  else Edit1->setText(Edit1->text() + " " + name);
}

QString TFormMoveC5::chooseTextFile() { return QFileDialog::getOpenFileName(this, "Select text file", QString()); }

void TFormMoveC5::menuitemLoadTextClick() {
  const QString file = chooseTextFile();
  // An empty name means the dialog was cancelled. The file's lines go after the existing text
  // rather than replacing it.
  if (file.isEmpty()) return;
  std::string bytes;
  if (!ReadFileBytes(file.toLocal8Bit().toStdString(), bytes)) {
    showError("The file could not be read:\r\n" + file);
    return;
  }
  for (const std::string& line : FileLines(bytes)) Memo2->appendPlainText(Latin1Text(line));
}

void TFormMoveC5::ButtonOKClick() {
  // A line the game would read as the end of the orders is refused there.
  addAndClose({Latin1Bytes(Edit1->text()), Latin1Bytes(Memo2->toPlainText())});
}

}  // namespace om
