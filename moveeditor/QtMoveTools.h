// Hooks the move editor's bulk-order windows into the editor's menu
// "Create automatically" and routes the popup order menus to the editor's
// command dispatch (without one, "send all groups from a planet" still opens
// its window).
#pragma once

#include <functional>
#include <string>

namespace om {

class TFormMove;
class TFormMoveScanArea;
class TFormMoveSendFromPlanet;
class TFormMoveTransporter;

// The dispatch: IsNew, command (natural numbering), presets, OK at once.
using OpenCommandDialogFn =
    std::function<void(bool IsNew, int Cmd, const std::string& A, const std::string& B, bool AutoOK)>;

void WireMoveTools(TFormMove& Move, TFormMoveTransporter& Transporter, TFormMoveScanArea& ScanArea,
                   TFormMoveSendFromPlanet& SendFromPlanet, OpenCommandDialogFn OpenCommandDialog);

}  // namespace om
