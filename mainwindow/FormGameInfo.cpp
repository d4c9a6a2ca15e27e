/*
 * Runs a modal dialog that lets the user correct the detected game type and the GalaxyNG version
 * flag. Ask stores the report text, the type and the flag in members and calls exec. Each time the
 * dialog is shown, FormShow refills the combo, the checkbox and the memo from those members. OK
 * maps the combo's text back to a type and a flag and accepts, and only then does Ask copy them to
 * the caller's variables; otherwise it returns false and leaves them as they were.
 */
#include "FormGameInfo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "HelpSystem.h"

namespace om {

namespace {
// The type codes this dialog reads and writes; any incoming value other than 1 or 2 is shown as
// Standard Galaxy.
constexpr int32_t kStandard = 0;
constexpr int32_t kBlind = 1;
constexpr int32_t kGalaxyNG = 2;
}  // namespace

TFormGameInfo::TFormGameInfo(QWidget* parent) : QDialog(parent) {
  setObjectName("FormGameInfo");
  setWindowTitle("Game type");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
  setModal(true);

  Label1 = new QLabel("Change the following information, if autodetection failed:", this);
  Label2 = new QLabel("Game type:", this);
  ComboBoxGameType = new QComboBox(this);
  ComboBoxGameType->setObjectName("ComboBoxGameType");
  ComboBoxGameType->setEditable(true);
  // The three names begin alike: no completion may turn what is shown into
  // another entry, and nothing typed becomes a new entry.
  ComboBoxGameType->setCompleter(nullptr);
  ComboBoxGameType->setInsertPolicy(QComboBox::NoInsert);
  ComboBoxGameType->setMinimumWidth(160);
  CheckBoxOrder = new QCheckBox("Version 3.1", this);
  CheckBoxOrder->setObjectName("CheckBoxOrder");
  Label3 = new QLabel("Details:", this);
  Memo = new QPlainTextEdit(this);
  Memo->setObjectName("Memo");
  Memo->setReadOnly(true);
  Memo->setFixedHeight(90);
  ButtonOK = new QPushButton("OK", this);
  ButtonOK->setObjectName("ButtonOK");
  ButtonOK->setDefault(true);
  for (QLabel* l : {Label1, Label2, Label3}) l->setTextFormat(Qt::PlainText);

  auto* typeRow = new QHBoxLayout;
  typeRow->addWidget(Label2);
  typeRow->addWidget(ComboBoxGameType);
  typeRow->addWidget(CheckBoxOrder);
  typeRow->addStretch();
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ButtonOK);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addLayout(typeRow);
  layout->addWidget(Label3);
  layout->addWidget(Memo);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // Any text change, picked or typed, shows the version checkbox only while the text is exactly
  // "GalaxyNG".
  connect(ComboBoxGameType, &QComboBox::currentTextChanged, this, [this] { ComboBoxGameTypeChange(); });
  connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
  // Enter in the combo's edit accepts what it shows, as Enter does anywhere else.
  connect(ComboBoxGameType->lineEdit(), &QLineEdit::returnPressed, this, [this] { ButtonOKClick(); });
  SetHelpContext(this, 800);
}

void TFormGameInfo::showEvent(QShowEvent* e) {
  FormShow();
  QDialog::showEvent(e);
}

void TFormGameInfo::FormShow() {
  // Signals are blocked while the items are replaced, so clearing and refilling do not run
  // ComboBoxGameTypeChange; the checkbox's visibility is set directly below.
  ComboBoxGameType->blockSignals(true);
  ComboBoxGameType->clear();
  ComboBoxGameType->addItems({"Blind Galaxy", "GalaxyNG", "Standard Galaxy"});
  ComboBoxGameType->blockSignals(false);
  // For example, GameType 1 shows "Blind Galaxy", 2 shows "GalaxyNG", and 0 or any other value
  // shows "Standard Galaxy".
  const char* text = GameType == kGalaxyNG ? "GalaxyNG" : GameType == kBlind ? "Blind Galaxy"
                                                                                            : "Standard Galaxy";
  ComboBoxGameType->setCurrentText(text);
  CheckBoxOrder->setVisible(GameType == kGalaxyNG);
  CheckBoxOrder->setChecked(GalaxyNGVersion31);
  // The text comes from the reports; lines end in CR LF.
  QString info = QString::fromLatin1(GameInfoText);
  info.replace("\r\n", "\n");
  Memo->setPlainText(info);
}

void TFormGameInfo::ComboBoxGameTypeChange() {
  CheckBoxOrder->setVisible(ComboBoxGameType->currentText() == "GalaxyNG");
}

// Text that matches none of the three names exactly is taken as Standard Galaxy; for example, a
// typed "Blind" gives kStandard.
void TFormGameInfo::ButtonOKClick() {
  const QString text = ComboBoxGameType->currentText();
  GameType = text == "Blind Galaxy" ? kBlind : text == "GalaxyNG" ? kGalaxyNG : kStandard;
  // The checkbox state is taken even while the box is hidden, so the flag keeps whatever it shows
  // for any type.
  GalaxyNGVersion31 = CheckBoxOrder->isChecked();
  accept();
}

// The members are set before exec, so showEvent, which runs inside exec, fills the widgets from
// these values.
bool TFormGameInfo::Ask(const std::string& Text, int32_t& Type, bool& Version31) {
  GameInfoText = Text;
  GameType = Type;
  GalaxyNGVersion31 = Version31;
  if (exec() != QDialog::Accepted) return false;
  Type = GameType;
  Version31 = GalaxyNGVersion31;
  return true;
}

}  // namespace om
