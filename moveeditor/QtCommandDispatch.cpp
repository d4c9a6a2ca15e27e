#include "QtCommandDispatch.h"

#include <QMessageBox>
#include <QPushButton>

#include "FormMoveC1.h"
#include "FormMoveC10.h"
#include "FormMoveC11.h"
#include "FormMoveC12.h"
#include "FormMoveC1toggle.h"
#include "FormMoveC2.h"
#include "FormMoveC2c4e.h"
#include "FormMoveC3.h"
#include "FormMoveC3c1e.h"
#include "FormMoveC4.h"
#include "FormMoveC5.h"
#include "FormMoveC6.h"
#include "FormMoveC8.h"
#include "OrderLanguage.h"

namespace om {

using D = CommandDialog;

TCommandDispatch::TCommandDispatch(TFormMove& FormMove, TurnData& turn)
    : FormMove_(FormMove),
      turn_(turn),
      c1_(std::make_unique<TFormMoveC1>(FormMove, turn)),
      c2_(std::make_unique<TFormMoveC2>(FormMove, turn)),
      c3_(std::make_unique<TFormMoveC3>(FormMove, turn)),
      c4_(std::make_unique<TFormMoveC4>(FormMove, turn)),
      c5_(std::make_unique<TFormMoveC5>(FormMove, turn)),
      c6_(std::make_unique<TFormMoveC6>(FormMove, turn)),
      c7_(std::make_unique<TFormMoveC7>(FormMove, turn)),
      c8_(std::make_unique<TFormMoveC8>(FormMove, turn)),
      c10_(std::make_unique<TFormMoveC10>(FormMove, turn)),
      c11_(std::make_unique<TFormMoveC11>(FormMove, turn)),
      c12_(std::make_unique<TFormMoveC12>(FormMove, turn)),
      c1toggle_(std::make_unique<TFormMoveC1toggle>(FormMove, turn)),
      c2c4e_(std::make_unique<TFormMoveC2c4e>(FormMove, turn)),
      c3c1e_(std::make_unique<TFormMoveC3c1e>(FormMove, turn)) {}

TCommandDispatch::~TCommandDispatch() = default;

void TCommandDispatch::setShipDesigner(ShipDesignerValues designer) { c7_->setShipDesigner(std::move(designer)); }

TFormCommandDialog* TCommandDispatch::DialogFor(CommandDialog kind) {
  switch (kind) {
    case D::C1: return c1_.get();
    case D::C2: return c2_.get();
    case D::C3: return c3_.get();
    case D::C4: return c4_.get();
    case D::C5: return c5_.get();
    case D::C6: return c6_.get();
    case D::C7: return c7_.get();
    case D::C8: return c8_.get();
    case D::C10: return c10_.get();
    case D::C11: return c11_.get();
    case D::C12: return c12_.get();
    case D::C1toggle: return c1toggle_.get();
    case D::C2c4e: return c2c4e_.get();
    case D::C3c1e: return c3c1e_.get();
    default: return nullptr;
  }
}

void TCommandDispatch::showError(const QString& text) {
  QMessageBox box(QMessageBox::Critical, FormMove_.windowTitle(), text, QMessageBox::Ok, &FormMove_);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

void TCommandDispatch::OpenCommandDialog(bool IsNew, int Cmd, const std::string& A, const std::string& B,
                                         bool AutoOK) {
  int ListMode = ListModeNatural;
  if (Cmd == -1) {
    // The catalogue's entry, read through the list that filled it.
    Cmd = FormMove_.selectedCatalogueCommand();
    if (FormMove_.rawCatalogue()) ListMode = ListModeRaw;
  } else {
    // An order from a popup menu goes below the selected line.
    FormMove_.setInsertFlags(false, true);
  }
  if (!IsNew) {
    const int line = FormMove_.selectedLine();
    if (line < 0) {
      showError("Please select a command in the 'Your Move'-section first");
      FormMove_.setEnabled(true);
      return;
    }
    Open(EditCall(turn_, FormMove_.move(), line, ListMode), false, {}, {});
    return;
  }
  if (Cmd == -1) {
    showError("Please select a command from the 'Commands'-list first");
    return;
  }
  Open(NewOrderCall(turn_, ListMode, Cmd, A, B), AutoOK && ListMode == ListModeNatural, A, B);
}

void TCommandDispatch::Open(const DialogCall& call, bool AutoOK, const std::string& A, const std::string& B) {
  const std::vector<std::string>& p = call.presets;
  auto at = [&](size_t i) { return i < p.size() ? p[i] : std::string(); };
  const int lm = call.listMode;
  const int cmd = call.cmd;
  switch (call.dialog) {
    case D::None: return;
    case D::Error: showError(Latin1Text(call.error)); return;
    case D::Direct: {
      const int natural = lm == ListModeRaw ? NaturalForRaw(cmd) : cmd;
      for (const std::string& line : DirectOrderLines(turn_, natural, FormMove_.naturalDisplay()))
        FormMove_.InsertMoveLine(line);
      return;
    }
    case D::Options:
      if (showOptions) showOptions();
      return;
    case D::SendFromPlanet:
      if (sendFromPlanet) sendFromPlanet(1, A, B);
      return;
    case D::C1: c1_->Setup(lm, cmd, at(0), at(1), at(2)); break;
    case D::C2: c2_->Setup(lm, cmd, at(0), at(1)); break;
    case D::C3: c3_->Setup(lm, cmd, at(0)); break;
    case D::C4: c4_->Setup(lm, cmd, at(0), at(1)); break;
    case D::C5: c5_->Setup(lm, cmd, at(0), at(1)); break;
    case D::C6: c6_->Setup(lm, cmd, at(0)); break;
    case D::C7: c7_->Setup(lm, cmd, at(0), at(1), at(2), at(3), at(4), at(5)); break;
    case D::C8: c8_->Setup(lm, cmd, at(0), at(1), at(2)); break;
    case D::C10: c10_->Setup(lm, cmd, at(0), at(1), at(2)); break;
    case D::C11: c11_->Setup(lm, cmd, at(0), at(1), at(2), at(3)); break;
    case D::C12: c12_->Setup(lm, at(0), at(1), call.on); break;
    case D::C1toggle: c1toggle_->Setup(lm, at(0), call.on); return;  // option switches ignore AutoOK
    case D::C2c4e: c2c4e_->Setup(lm, cmd, at(0), at(1), at(2), at(3), at(4), at(5)); break;
    case D::C3c1e: c3c1e_->Setup(lm, cmd, at(0), at(1), at(2), at(3)); break;
  }
  if (AutoOK)
    if (TFormCommandDialog* dialog = DialogFor(call.dialog)) dialog->buttonOK()->click();
}

}  // namespace om
