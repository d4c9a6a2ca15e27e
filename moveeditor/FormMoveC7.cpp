/*
 * Dialog for a command with up to six typed values, mainly the ship design command. The
 * constructor builds the six label/edit pairs and the button that copies the design from the ship
 * designer, and it wires checks on edits 2 to 6. Setup relabels the fields for the design command,
 * fills them from its arguments or from the attached designer callback, then shows the dialog. OK
 * passes all six texts to addEdit's owner through addAndClose. checking_ stops ValueChanged from
 * running again while it rewrites a field.
 */
#include "FormMoveC7.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "QtLeaveCheck.h"
#include "TextCommandChecks.h"

namespace om {

TFormMoveC7::TFormMoveC7(TFormMove& FormMove, const TurnData& turn, QWidget* parent)
    : TFormCommandDialog(FormMove, turn, parent) {
  setObjectName("FormMoveC7");
  // Each pair is created under the names Label1..Label6 and Edit1..Edit6. The label pointer is
  // then looked up by that name, so the two names must stay in step.
  for (int i = 0; i < 6; ++i) {
    const std::string label = "Label" + std::to_string(i + 1);
    const std::string edit = "Edit" + std::to_string(i + 1);
    Edits[static_cast<size_t>(i)] = addEdit(label.c_str(), edit.c_str());
    Labels[static_cast<size_t>(i)] = findChild<QLabel*>(QString::fromStdString(label));
  }
  ButtonFromShipDesigner = new QPushButton("Take values from ship designer", this);
  ButtonFromShipDesigner->setObjectName("ButtonFromShipDesigner");
  ButtonFromShipDesigner->setAutoDefault(false);
  // The button goes to index 3 of the top layout, and only when layout() is a QVBoxLayout.
  if (auto* top = qobject_cast<QVBoxLayout*>(layout())) top->insertWidget(3, ButtonFromShipDesigner);
  // The button stays disabled until setShipDesigner attaches a non-empty callback.
  ButtonFromShipDesigner->setEnabled(false);

  // The loop starts at 1, so the name field (index 0) is never checked while typing or on leaving.
  // Only the five values are.
  for (int i = 1; i < 6; ++i) {
    QLineEdit* e = Edits[static_cast<size_t>(i)];
    connect(e, &QLineEdit::textChanged, this, [this, i] { ValueChanged(i); });
    // Moving from a value to Cancel or to the designer button skips the leaving check, so the
    // player can still back out or overwrite the field.
    RunOnLeaving(e, {ButtonCancel, ButtonFromShipDesigner}, [this, i] { ValueLeft(i); });
  }
  connect(ButtonFromShipDesigner, &QPushButton::clicked, this, [this] { ButtonFromShipDesignerClick(); });
}

void TFormMoveC7::setShipDesigner(ShipDesignerValues designer) {
  designer_ = std::move(designer);
  // An empty std::function converts to false, so attaching an empty callback disables the button
  // again.
  ButtonFromShipDesigner->setEnabled(static_cast<bool>(designer_));
}

void TFormMoveC7::Setup(int ListMode, int Cmd, const std::string& A, const std::string& B, const std::string& C,
                        const std::string& D, const std::string& E, const std::string& F) {
  // The button is hidden for every command and shown again below only for the design command.
  ButtonFromShipDesigner->hide();
  beginSetup(ListMode, Cmd);
  const bool design = IsCommand(listMode(), command(), Cmd::Design);
  if (design) {
    ButtonFromShipDesigner->show();
    const char* captions[] = {"Name of shiptype:", "Power of drive:", "Number of attacks:", "Power of each weapon:",
                              "Power of shields:", "Cargo:"};
    for (size_t i = 0; i < 6; ++i) Labels[i]->setText(captions[i]);
  }
  const std::string presets[] = {A, B, C, D, E, F};
  // Arguments not given default to empty strings, so the unused edits are cleared.
  for (size_t i = 0; i < 6; ++i) Edits[i]->setText(Latin1Text(presets[i]));
  // A ship type named without its values (from a popup menu) is the design
  // the ship designer shows.
  if (design && !A.empty() && C.empty()) ButtonFromShipDesignerClick();
  // The dialog is shown only after the presets and any designer fill, so it opens with its final
  // texts.
  showDialog();
}

void TFormMoveC7::ButtonFromShipDesignerClick() {
  // With no designer attached, the edits stay unchanged.
  if (!designer_) return;
  // All six values, the name included, overwrite whatever the player typed.
  const std::array<std::string, 6> values = designer_();
  for (size_t i = 0; i < 6; ++i) Edits[i]->setText(Latin1Text(values[i]));
}

void TFormMoveC7::ValueChanged(int field) {
  // setText("1") below fires textChanged again. This flag makes that nested call return at once,
  // so the message is not shown twice.
  if (checking_) return;
  QLineEdit* edit = Edits[static_cast<size_t>(field)];
  // The flag is true only for Edit3, which the design labels call the number of attacks.
  const DesignValueCheck r = CheckDesignValueTyped(Latin1Bytes(edit->text()), field == 2);
  if (r.message.empty()) return;
  checking_ = true;
  // The check's replaceByOne decides whether the typed text is replaced by "1" before the message
  // appears.
  if (r.replaceByOne) edit->setText("1");
  showError(Latin1Text(r.message));
  edit->setFocus();
  checking_ = false;
}

void TFormMoveC7::ValueLeft(int field) {
  QLineEdit* edit = Edits[static_cast<size_t>(field)];
  // An empty string means the text is accepted.
  const std::string refused = CheckNumberOnLeaving(Latin1Bytes(edit->text()));
  if (refused.empty()) return;
  showError(Latin1Text(refused));
  edit->setFocus();
}

void TFormMoveC7::ButtonOKClick() {
  std::vector<std::string> texts;
  // The texts are collected in edit order, Edit1 to Edit6, as Latin-1 bytes.
  for (QLineEdit* e : Edits) texts.push_back(Latin1Bytes(e->text()));
  // Only the design command needs every field filled. Other commands pass their texts unchecked.
  if (IsCommand(listMode(), command(), Cmd::Design)) {
    const std::string refused = CheckFilledOut({texts[0], texts[1], texts[2], texts[3], texts[4], texts[5]});
    if (!refused.empty()) {
      showError(Latin1Text(refused));
      return;
    }
  }
  // All six texts are always passed, including empty ones for fields a command does not use.
  addAndClose(texts);
}

}  // namespace om
