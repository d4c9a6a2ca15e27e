/*
 * TCommandDispatch owns one instance of each command dialog, made on first use and then reused.
 * OpenCommandDialog settles the command number and list mode, from the catalogue or from the
 * caller. It builds a DialogCall through EditCall or NewOrderCall, and Open routes that call to a
 * dialog's Setup, to direct insertion of order lines, or to the callbacks for other windows. Ship
 * designer values are stored so the design dialog receives them whether it is made before or after
 * they arrive.
 */
#include "QtCommandDispatch.h"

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
#include "MessageBoxes.h"
#include "OrderLanguage.h"

namespace om {

using D = CommandDialog;

TCommandDispatch::TCommandDispatch(TFormMove& FormMove, TurnData& turn) : FormMove_(FormMove), turn_(turn) {}

TCommandDispatch::~TCommandDispatch() = default;

// The first call makes the dialog with the form and the turn data, and every later call returns
// that same instance. The dialogs live as long as the dispatcher.
template <class Dialog>
Dialog& TCommandDispatch::Made(std::unique_ptr<Dialog>& Slot) {
  if (!Slot) Slot = std::make_unique<Dialog>(FormMove_, turn_);
  return *Slot;
}

TFormMoveC1& TCommandDispatch::FormMoveC1() { return Made(c1_); }
TFormMoveC2& TCommandDispatch::FormMoveC2() { return Made(c2_); }
TFormMoveC3& TCommandDispatch::FormMoveC3() { return Made(c3_); }
TFormMoveC4& TCommandDispatch::FormMoveC4() { return Made(c4_); }
TFormMoveC5& TCommandDispatch::FormMoveC5() { return Made(c5_); }
TFormMoveC6& TCommandDispatch::FormMoveC6() { return Made(c6_); }
TFormMoveC8& TCommandDispatch::FormMoveC8() { return Made(c8_); }
TFormMoveC10& TCommandDispatch::FormMoveC10() { return Made(c10_); }
TFormMoveC11& TCommandDispatch::FormMoveC11() { return Made(c11_); }
TFormMoveC12& TCommandDispatch::FormMoveC12() { return Made(c12_); }
TFormMoveC1toggle& TCommandDispatch::FormMoveC1toggle() { return Made(c1toggle_); }
TFormMoveC2c4e& TCommandDispatch::FormMoveC2c4e() { return Made(c2c4e_); }
TFormMoveC3c1e& TCommandDispatch::FormMoveC3c1e() { return Made(c3c1e_); }

// The stored designer values reach the design dialog only at its creation here. After that,
// setShipDesigner keeps the dialog up to date.
TFormMoveC7& TCommandDispatch::FormMoveC7() {
  const bool made = c7_ != nullptr;
  TFormMoveC7& c7 = Made(c7_);
  if (!made && designer_) c7.setShipDesigner(designer_);
  return c7;
}

// If the design dialog does not exist yet, only the stored copy changes, and FormMoveC7 hands it
// over when the dialog is made.
void TCommandDispatch::setShipDesigner(ShipDesignerValues designer) {
  designer_ = std::move(designer);
  if (c7_) c7_->setShipDesigner(designer_);
}

// This makes the dialog if it has not been made yet. Call kinds without a dialog (None, Error,
// Direct, Options, SendFromPlanet) give nullptr.
TFormCommandDialog* TCommandDispatch::DialogFor(CommandDialog kind) {
  switch (kind) {
    case D::C1: return &FormMoveC1();
    case D::C2: return &FormMoveC2();
    case D::C3: return &FormMoveC3();
    case D::C4: return &FormMoveC4();
    case D::C5: return &FormMoveC5();
    case D::C6: return &FormMoveC6();
    case D::C7: return &FormMoveC7();
    case D::C8: return &FormMoveC8();
    case D::C10: return &FormMoveC10();
    case D::C11: return &FormMoveC11();
    case D::C12: return &FormMoveC12();
    case D::C1toggle: return &FormMoveC1toggle();
    case D::C2c4e: return &FormMoveC2c4e();
    case D::C3c1e: return &FormMoveC3c1e();
    default: return nullptr;
  }
}

void TCommandDispatch::showError(const QString& text) { DefaultMessageBoxes().Error(&FormMove_, text); }

bool TCommandDispatch::askYesNo(const QString& text) { return DefaultMessageBoxes().AskYesNo(&FormMove_, text); }

void TCommandDispatch::OpenCommandDialog(bool IsNew, int Cmd, const std::string& A, const std::string& B,
                                         bool AutoOK) {
  int ListMode = ListModeNatural;
  // Cmd -1 marks a call from the catalogue. Only this path can switch to raw numbering.
  if (Cmd == -1) {
    // The catalogue's entry, read through the list that filled it.
    Cmd = FormMove_.selectedCatalogueCommand();
    if (FormMove_.rawCatalogue()) ListMode = ListModeRaw;
  } else {
    // An order from a popup menu goes below the selected line.
    FormMove_.setInsertFlags(false, true);
  }
  // Editing ignores Cmd, A, B and AutoOK. The dialog is filled entirely from the selected move
  // line.
  if (!IsNew) {
    const int line = FormMove_.selectedLine();
    if (line < 0) {
      showError("Please select a command in the 'Your Move'-section first");
      // FormMove_ is re-enabled before returning, because no dialog opens on this path.
      FormMove_.setEnabled(true);
      return;
    }
    Open(EditCall(turn_, FormMove_.move(), line, ListMode), false, {}, {});
    return;
  }
  // The catalogue itself reported no selection.
  if (Cmd == -1) {
    showError("Please select a command from the 'Commands'-list first");
    return;
  }
  // AutoOK holds only in natural numbering, so a catalogue entry read in raw numbering never
  // presses OK by itself.
  Open(NewOrderCall(turn_, ListMode, Cmd, A, B), AutoOK && ListMode == ListModeNatural, A, B);
}

void TCommandDispatch::Open(const DialogCall& call, bool AutoOK, const std::string& A, const std::string& B) {
  const std::vector<std::string>& p = call.presets;
  // A preset the call does not supply reads as "", so each Setup always gets its full argument
  // count.
  auto at = [&](size_t i) { return i < p.size() ? p[i] : std::string(); };
  const int lm = call.listMode;
  const int cmd = call.cmd;
  switch (call.dialog) {
    case D::None: return;
    case D::Error: showError(Latin1Text(call.error)); return;
    case D::Direct: {
      // A raw number is first converted to natural, because DirectOrderLines and the Quit check
      // use the natural numbering.
      const int natural = lm == ListModeRaw ? NaturalForRaw(cmd) : cmd;
      // One click must not end the player's game.
      if (natural == Cmd::Quit.natural && !askYesNo("Do you really want to quit the game?")) return;
      for (const std::string& line : DirectOrderLines(turn_, natural, FormMove_.naturalDisplay()))
        FormMove_.InsertMoveLine(line);
      return;
    }
    case D::Options:
      // An unset callback makes these calls do nothing.
      if (showOptions) showOptions();
      return;
    case D::SendFromPlanet:
      // Mode 1 is passed with the caller's A and B, not with the call's presets.
      if (sendFromPlanet) sendFromPlanet(1, A, B);
      return;
    case D::C1: FormMoveC1().Setup(lm, cmd, at(0), at(1), at(2)); break;
    case D::C2: FormMoveC2().Setup(lm, cmd, at(0), at(1)); break;
    case D::C3: FormMoveC3().Setup(lm, cmd, at(0)); break;
    case D::C4: FormMoveC4().Setup(lm, cmd, at(0), at(1)); break;
    case D::C5: FormMoveC5().Setup(lm, cmd, at(0), at(1)); break;
    case D::C6: FormMoveC6().Setup(lm, cmd, at(0)); break;
    case D::C7: FormMoveC7().Setup(lm, cmd, at(0), at(1), at(2), at(3), at(4), at(5)); break;
    case D::C8: FormMoveC8().Setup(lm, cmd, at(0), at(1), at(2)); break;
    case D::C10: FormMoveC10().Setup(lm, cmd, at(0), at(1), at(2)); break;
    case D::C11: FormMoveC11().Setup(lm, cmd, at(0), at(1), at(2), at(3)); break;
    case D::C12: FormMoveC12().Setup(lm, at(0), at(1), call.on); break;
    case D::C1toggle: FormMoveC1toggle().Setup(lm, at(0), call.on); return;  // option switches ignore AutoOK
    case D::C2c4e: FormMoveC2c4e().Setup(lm, cmd, at(0), at(1), at(2), at(3), at(4), at(5)); break;
    case D::C3c1e: FormMoveC3c1e().Setup(lm, cmd, at(0), at(1), at(2), at(3)); break;
  }
  // The automatic OK click comes after Setup, so the dialog confirms exactly the presets it was
  // just given.
  if (AutoOK)
    if (TFormCommandDialog* dialog = DialogFor(call.dialog)) dialog->buttonOK()->click();
}

}  // namespace om
