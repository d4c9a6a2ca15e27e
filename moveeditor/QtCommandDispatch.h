// The command dispatch of the move editor: opens the command dialog of the
// order chosen in the catalogue or a popup menu, reads a selected move line
// back into its dialog for editing, and writes the orders that need no
// dialog. It owns one instance of every command dialog, made when it is
// first needed.
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "CommandDispatch.h"
#include "FormMove.h"
#include "FormMoveC7.h"

namespace om {

class TFormMoveC1;
class TFormMoveC2;
class TFormMoveC3;
class TFormMoveC4;
class TFormMoveC5;
class TFormMoveC6;
class TFormMoveC8;
class TFormMoveC10;
class TFormMoveC11;
class TFormMoveC12;
class TFormMoveC1toggle;
class TFormMoveC2c4e;
class TFormMoveC3c1e;
class TFormCommandDialog;

class TCommandDispatch : public CommandDispatcher {
 public:
  TCommandDispatch(TFormMove& FormMove, TurnData& turn);
  ~TCommandDispatch() override;

  void OpenCommandDialog(bool IsNew, int Cmd, const std::string& A, const std::string& B, bool AutoOK) override;

  // Windows of other parts of the program, attached by its wiring: "send
  // all groups from a planet" (mode 1) and the game options window for editing.
  std::function<void(int Mode, const std::string& A, const std::string& B)> sendFromPlanet;
  std::function<void()> showOptions;
  void setShipDesigner(ShipDesignerValues designer);

  TFormMoveC1& FormMoveC1();
  TFormMoveC2& FormMoveC2();
  TFormMoveC3& FormMoveC3();
  TFormMoveC4& FormMoveC4();
  TFormMoveC5& FormMoveC5();
  TFormMoveC6& FormMoveC6();
  TFormMoveC7& FormMoveC7();
  TFormMoveC8& FormMoveC8();
  TFormMoveC10& FormMoveC10();
  TFormMoveC11& FormMoveC11();
  TFormMoveC12& FormMoveC12();
  TFormMoveC1toggle& FormMoveC1toggle();
  TFormMoveC2c4e& FormMoveC2c4e();
  TFormMoveC3c1e& FormMoveC3c1e();

  // The dialog a call opens, or nullptr (direct orders, other windows).
  TFormCommandDialog* DialogFor(CommandDialog kind);

 protected:
  virtual void showError(const QString& text);
  // A question with Yes and No, No the default; true for Yes.
  virtual bool askYesNo(const QString& text);

 private:
  void Open(const DialogCall& call, bool AutoOK, const std::string& A, const std::string& B);
  // The dialog in Slot, made on first use.
  template <class Dialog>
  Dialog& Made(std::unique_ptr<Dialog>& Slot);

  TFormMove& FormMove_;
  TurnData& turn_;
  ShipDesignerValues designer_;  // handed to the design dialog when it is made
  std::unique_ptr<TFormMoveC1> c1_;
  std::unique_ptr<TFormMoveC2> c2_;
  std::unique_ptr<TFormMoveC3> c3_;
  std::unique_ptr<TFormMoveC4> c4_;
  std::unique_ptr<TFormMoveC5> c5_;
  std::unique_ptr<TFormMoveC6> c6_;
  std::unique_ptr<TFormMoveC7> c7_;
  std::unique_ptr<TFormMoveC8> c8_;
  std::unique_ptr<TFormMoveC10> c10_;
  std::unique_ptr<TFormMoveC11> c11_;
  std::unique_ptr<TFormMoveC12> c12_;
  std::unique_ptr<TFormMoveC1toggle> c1toggle_;
  std::unique_ptr<TFormMoveC2c4e> c2c4e_;
  std::unique_ptr<TFormMoveC3c1e> c3c1e_;
};

}  // namespace om
