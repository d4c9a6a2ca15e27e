// "Turn overview": what changed between the previous report and the shown one.
#pragma once

#include <QWidget>

#include "TurnData.h"
#include "WindowPlacement.h"

class QPlainTextEdit;

namespace om {

class TFormTurnInfo : public QWidget {
  Q_OBJECT
 public:
  explicit TFormTurnInfo(TurnData& turn, QWidget* parent = nullptr);

  // The main window's "turn overview" button, disabled while the window is open.
  void SetOpenerButton(QWidget* button) { opener_.Set(button); }

  // Shows the window with the overview of the shown turn.
  void ShowOverview();
  // Writes the overview again (also run when the window shows).
  void FormShow();

  QPlainTextEdit* MemoText;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  TurnData& t_;
  OpenerButton opener_;
};

}  // namespace om
