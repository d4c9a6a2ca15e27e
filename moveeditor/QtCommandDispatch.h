// The command dispatch of the move editor: opens the command dialog of the
// order chosen in the catalogue or a popup menu, reads a selected move line
// back into its dialog for editing, and writes the orders that need no
// dialog. It owns one instance of every command dialog.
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

  TFormMoveC1& FormMoveC1() { return *c1_; }
  TFormMoveC2& FormMoveC2() { return *c2_; }
  TFormMoveC3& FormMoveC3() { return *c3_; }
  TFormMoveC4& FormMoveC4() { return *c4_; }
  TFormMoveC5& FormMoveC5() { return *c5_; }
  TFormMoveC6& FormMoveC6() { return *c6_; }
  TFormMoveC7& FormMoveC7() { return *c7_; }
  TFormMoveC8& FormMoveC8() { return *c8_; }
  TFormMoveC10& FormMoveC10() { return *c10_; }
  TFormMoveC11& FormMoveC11() { return *c11_; }
  TFormMoveC12& FormMoveC12() { return *c12_; }
  TFormMoveC1toggle& FormMoveC1toggle() { return *c1toggle_; }
  TFormMoveC2c4e& FormMoveC2c4e() { return *c2c4e_; }
  TFormMoveC3c1e& FormMoveC3c1e() { return *c3c1e_; }

  // The dialog a call opens, or nullptr (direct orders, other windows).
  TFormCommandDialog* DialogFor(CommandDialog kind);

 protected:
  virtual void showError(const QString& text);

 private:
  void Open(const DialogCall& call, bool AutoOK, const std::string& A, const std::string& B);

  TFormMove& FormMove_;
  TurnData& turn_;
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
