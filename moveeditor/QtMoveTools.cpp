/*
 * Connects the move editor's bulk-order windows to its "Create automatically" menu and installs
 * the one handler shared by all popup menus.
 */
#include "QtMoveTools.h"

#include "FormMove.h"
#include "FormMoveScanArea.h"
#include "FormMoveSendFromPlanet.h"
#include "FormMoveTransporter.h"
#include "QtPopupMenuOM.h"
#include "WindowPlacement.h"

namespace om {

void WireMoveTools(TFormMove& Move, TFormMoveTransporter& Transporter, TFormMoveScanArea& ScanArea,
                   TFormMoveSendFromPlanet& SendFromPlanet, OpenCommandDialogFn OpenCommandDialog) {
  // The windows are captured by reference, so they must outlive these callbacks.
  Move.AttachCreateAutomatically([&Transporter] { ShowCentred(&Transporter); },
                                 [&ScanArea] { ShowCentred(&ScanArea); },
                                 [&SendFromPlanet](int Mode) { SendFromPlanet.Setup(Mode, {}, {}); });
  TPopupMenuOM::SetCommandHandler([&SendFromPlanet, open = std::move(OpenCommandDialog)](
                                      int Cmd, const std::string& A, const std::string& B, bool AutoOK) {
    // Every command goes to the dispatch as a new one; without a dispatch, only CmdSendFromPlanet
    // opens the window in send mode (1) with both presets.
    if (open) open(true, Cmd, A, B, AutoOK);
    else if (Cmd == CmdSendFromPlanet) SendFromPlanet.Setup(1, A, B);
  });
}

}  // namespace om
