/*
 * Base of the command dialogs: a bold command caption above a column of labelled combo boxes and
 * line edits, with OK and Cancel below. beginSetup records the command and disables the move
 * window, which is enabled again when the dialog finishes by any route. Fields are added in order
 * with addCombo and addEdit; fillFields sets their captions, lists and presets, and fieldTexts
 * reads them back in the same order. finishOK shows a check's error or warning, and addAndClose
 * hands the texts to FormMove.AddCommand, unless OrderRefusal objects.
 */
#include "FormCommandDialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "FormMove.h"
#include "HelpSystem.h"
#include "MessageBoxes.h"
#include "OrderLanguage.h"
#include "QtDialogButtons.h"
#include "WindowPlacement.h"

namespace om {

namespace {

constexpr int kFieldWidth = 280;

}  // namespace

TFormCommandDialog::TFormCommandDialog(TFormMove& FormMove, const TurnData& turn, QWidget* parent)
    : QDialog(parent), FormMove(FormMove), turn_(turn) {
  setWindowTitle("Command");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  StayAboveOwner(this);
  setModal(false);
  SetHelpContext(this, 360);

  LabelCommand = new QLabel(this);
  LabelCommand->setObjectName("LabelCommand");
  LabelCommand->setTextFormat(Qt::PlainText);
  QFont bold = LabelCommand->font();
  bold.setBold(true);
  LabelCommand->setFont(bold);

  const DialogButtons buttons = MakeOkCancelButtons(this);
  ButtonOK = buttons.ok;
  ButtonCancel = buttons.cancel;

  fields_ = new QVBoxLayout;
  fields_->setSpacing(2);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(LabelCommand);
  layout->addSpacing(6);
  layout->addLayout(fields_);
  layout->addSpacing(10);
  layout->addLayout(buttons.row);
  // The dialog takes the size its fields need and is not resized by hand.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(ButtonOK, &QPushButton::clicked, this,
          [this] { RunGuarded(this, DefaultMessageBoxes(), [this] { ButtonOKClick(); }); });
  connect(ButtonCancel, &QPushButton::clicked, this, [this] { ButtonCancelClick(); });
  // OK, Cancel, Escape and the close box all end here.
  connect(this, &QDialog::finished, this, [this] { FormClose(); });
}

void TFormCommandDialog::beginSetup(int ListMode, int Cmd) {
  // Stays disabled until FormClose runs when the dialog finishes.
  FormMove.setEnabled(false);
  ListMode_ = ListMode;
  Cmd_ = Cmd;
  // A number outside its range leaves the caption empty.
  const char* name = "";
  if (ListMode == ListModeNatural) {
    if (Cmd >= 0 && Cmd < NaturalCommandCount) name = NaturalCommandNames[static_cast<size_t>(Cmd)];
  } else if (Cmd >= 0 && Cmd < RawCommandCount) {
    name = RawCommandNames[static_cast<size_t>(Cmd)];
  }
  LabelCommand->setText(Latin1Text(name));
}

void TFormCommandDialog::showDialog(bool centred) {
  if (centred)
    ShowCentred(this);
  else
    show();
  raise();
  activateWindow();
  // The first field added gets the focus.
  if (!fieldWidgets_.empty()) fieldWidgets_.front()->setFocus();
}

bool TFormCommandDialog::isCommand(int natural, int raw) const {
  return IsCommand(ListMode_, Cmd_, {natural, raw});
}

void TFormCommandDialog::addAndClose(const std::vector<std::string>& P) {
  std::array<std::string, 6> p;
  // Up to six texts are copied; missing ones stay empty and any beyond six are dropped.
  for (size_t i = 0; i < P.size() && i < 6; ++i) p[i] = P[i];
  // An order the move would refuse keeps the dialog open with what was typed.
  const std::string refused = OrderRefusal(turn_, ListMode_, Cmd_, p);
  // A refused order adds nothing and leaves the dialog open with its texts intact.
  if (!refused.empty()) {
    showError(Latin1Text(refused));
    return;
  }
  FormMove.AddCommand(ListMode_, Cmd_, p[0], p[1], p[2], p[3], p[4], p[5]);
  accept();
}

void TFormCommandDialog::ButtonCancelClick() {
  // Cancel also calls AddCommand, with six empty texts, before closing.
  FormMove.AddCommand(ListMode_, Cmd_, {}, {}, {}, {}, {}, {});
  reject();
}

void TFormCommandDialog::FormClose() { FormMove.setEnabled(true); }

void TFormCommandDialog::showError(const QString& text) { DefaultMessageBoxes().Error(this, text); }

void TFormCommandDialog::showWarning(const QString& text) { DefaultMessageBoxes().Warning(this, text); }

QLabel* TFormCommandDialog::addField(const char* labelName, QWidget* field) {
  auto* label = new QLabel(this);
  label->setObjectName(labelName);
  label->setTextFormat(Qt::PlainText);
  label->setBuddy(field);
  field->setMinimumWidth(kFieldWidth);
  // Spacing goes only between fields, never before the first.
  if (!fields_->isEmpty()) fields_->addSpacing(6);
  fields_->addWidget(label);
  fields_->addWidget(field);
  labels_.push_back(label);
  fieldWidgets_.push_back(field);
  return label;
}

QComboBox* TFormCommandDialog::addCombo(const char* labelName, const char* comboName) {
  auto* combo = new QComboBox(this);
  combo->setObjectName(comboName);
  combo->setEditable(true);
  // Typed text is not added as a new entry of the list.
  combo->setInsertPolicy(QComboBox::NoInsert);
  combo->setMaxVisibleItems(20);
  addField(labelName, combo);
  return combo;
}

QLineEdit* TFormCommandDialog::addEdit(const char* labelName, const char* editName) {
  auto* edit = new QLineEdit(this);
  edit->setObjectName(editName);
  addField(labelName, edit);
  return edit;
}

void TFormCommandDialog::clearCombo(QComboBox* combo) {
  combo->clear();
  combo->setEditText(QString());
}

void TFormCommandDialog::fillCombo(QComboBox* combo, std::vector<std::string> entries) const {
  AddSortedEntries(combo, turn_, std::move(entries));
}

void TFormCommandDialog::fillFields(const CommandDialogContent& content, const std::vector<std::string>& presets) {
  // Combos are emptied first, so a dialog set up again keeps no entries or text from before.
  for (QWidget* w : fieldWidgets_)
    if (auto* combo = qobject_cast<QComboBox*>(w)) clearCombo(combo);
  for (size_t i = 0; i < content.captions.size() && i < labels_.size(); ++i)
    labels_[i]->setText(Latin1Text(content.captions[i]));
  // Lists go to combo boxes in order, counting combos only: with fields combo, edit, combo,
  // lists[1] fills the third field.
  size_t list = 0;
  for (QWidget* w : fieldWidgets_)
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
      if (list < content.lists.size()) fillCombo(combo, content.lists[list]);
      ++list;
    }
  // Presets go by field position, line edits included; fields past the presets are emptied.
  for (size_t i = 0; i < fieldWidgets_.size(); ++i) {
    const QString text = i < presets.size() ? Latin1Text(presets[i]) : QString();
    if (auto* combo = qobject_cast<QComboBox*>(fieldWidgets_[i]))
      combo->setEditText(text);
    else if (auto* edit = qobject_cast<QLineEdit*>(fieldWidgets_[i]))
      edit->setText(text);
  }
}

std::vector<std::string> TFormCommandDialog::fieldTexts() const {
  std::vector<std::string> texts;
  for (QWidget* w : fieldWidgets_) {
    // One text per field in field order, empty for any other widget, so the indices match the
    // presets.
    if (auto* combo = qobject_cast<QComboBox*>(w))
      texts.push_back(Latin1Bytes(combo->currentText()));
    else if (auto* edit = qobject_cast<QLineEdit*>(w))
      texts.push_back(Latin1Bytes(edit->text()));
    else
      texts.emplace_back();
  }
  return texts;
}

void TFormCommandDialog::finishOK(const CommandCheck& check) {
  if (!check.error.empty()) {
    showError(Latin1Text(check.error));
    return;
  }
  // A warning is shown but does not stop the order; only an error does.
  if (!check.warning.empty()) showWarning(Latin1Text(check.warning));
  addAndClose(check.P);
}

}  // namespace om
