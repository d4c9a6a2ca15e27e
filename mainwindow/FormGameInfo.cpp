#include "FormGameInfo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace om {

TFormGameInfo::TFormGameInfo(TurnData& turn, QWidget* parent) : QDialog(parent), t_(turn) {
  setObjectName("FormGameInfo");
  setWindowTitle(" ");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
  setModal(true);

  Label1 = new QLabel("Change the following information, if autodetection failed:", this);
  Label2 = new QLabel("Game type:", this);
  ComboBoxGameType = new QComboBox(this);
  ComboBoxGameType->setObjectName("ComboBoxGameType");
  ComboBoxGameType->setEditable(true);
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

  connect(ComboBoxGameType, &QComboBox::currentTextChanged, this, [this] { ComboBoxGameTypeChange(); });
  connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
}

void TFormGameInfo::showEvent(QShowEvent* e) {
  FormShow();
  QDialog::showEvent(e);
}

void TFormGameInfo::FormShow() {
  ComboBoxGameType->blockSignals(true);
  ComboBoxGameType->clear();
  ComboBoxGameType->addItems({"Blind Galaxy", "GalaxyNG", "Standard Galaxy"});
  ComboBoxGameType->blockSignals(false);
  const char* text = t_.GameType == GameTypeNG ? "GalaxyNG" : t_.GameType == GameTypeBlind ? "Blind Galaxy"
                                                                                            : "Standard Galaxy";
  ComboBoxGameType->setCurrentText(text);
  CheckBoxOrder->setVisible(t_.GameType == GameTypeNG);
  CheckBoxOrder->setChecked(t_.GalaxyNGVersion31);
  // The text comes from the reports; lines end in CR LF.
  QString info = QString::fromLatin1(t_.GameInfoText);
  info.replace("\r\n", "\n");
  Memo->setPlainText(info);
}

void TFormGameInfo::ComboBoxGameTypeChange() {
  CheckBoxOrder->setVisible(ComboBoxGameType->currentText() == "GalaxyNG");
}

void TFormGameInfo::ButtonOKClick() {
  const QString text = ComboBoxGameType->currentText();
  t_.GameType = text == "Blind Galaxy" ? GameTypeBlind : text == "GalaxyNG" ? GameTypeNG : GameTypeStandard;
  t_.GalaxyNGVersion31 = CheckBoxOrder->isChecked();
  accept();
}

}  // namespace om
