// Where windows open: the analysis windows and dialogs open centred on the screen.
#pragma once

class QWidget;

namespace om {

void CentreOnScreen(QWidget* w);
inline void CentreOnScreen(QWidget& w) { CentreOnScreen(&w); }

// Shows a hidden window centred on the screen, or brings a shown one to the
// front. Returns true when the window was hidden.
bool ShowCentred(QWidget* w);

}  // namespace om
