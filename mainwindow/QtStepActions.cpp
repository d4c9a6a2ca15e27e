/*
 * Puts ReportStepper into Qt. Five actions and a film timer forward to the stepper. The stepper
 * calls back through this object as its host and timer, which updates the actions' enabled and
 * checked states and then passes each call on to the window.
 */
#include "QtStepActions.h"

#include <QAction>
#include <QTimer>

#include "HelpSystem.h"

namespace om {

namespace {

// The hint serves as both tooltip and status tip, and the help context is attached to the action.
QAction* MakeAction(QObject* parent, const char* name, const char* caption, const char* hint, int context) {
  auto* a = new QAction(caption, parent);
  a->setObjectName(name);
  a->setToolTip(hint);
  a->setStatusTip(hint);
  SetHelpContext(a, context);
  return a;
}

}  // namespace

StepActions::StepActions(TurnData& t, ReportStepHost& window, QObject* parent)
    : QObject(parent), window_(window), stepper_(t, *this, *this) {
  TenReportsBack = MakeAction(this, "menuItem10reportsback", "10 reports back", "ten reports back", 210);
  PreviousReport = MakeAction(this, "MenuItempreviousReport", "Previous report", "previous report", 210);
  NextReport = MakeAction(this, "MenuItemNextreport", "Next report", "next report", 210);
  TenReportsFurther = MakeAction(this, "menuItem10reportsBefore", "10 reports further", "ten reports further", 210);
  ShowFilm = MakeAction(this, "menuItemShowFilm", "Show film", "play all reports like a film", 380);
  // The film action is checkable so that its button and menu item show one pressed state, which
  // SetFilmRunning keeps in step with the stepper.
  ShowFilm->setCheckable(true);
  TimerFilm = new QTimer(this);
  TimerFilm->setObjectName("TimerFilm");

  connect(TenReportsBack, &QAction::triggered, this, [this] { stepper_.TenReportsBack(); });
  connect(PreviousReport, &QAction::triggered, this, [this] { stepper_.PreviousReport(); });
  connect(NextReport, &QAction::triggered, this, [this] { stepper_.NextReport(); });
  connect(TenReportsFurther, &QAction::triggered, this, [this] { stepper_.TenReportsFurther(); });
  connect(ShowFilm, &QAction::triggered, this, [this] { stepper_.ToggleFilm(); });
  connect(TimerFilm, &QTimer::timeout, this, [this] { stepper_.FilmTick(); });
  // Called last, because it calls back into SetStepButtons, which uses the actions created above.
  stepper_.UpdateStepButtons();
}

void StepActions::SetStepButtons(bool backEnabled, bool forwardEnabled) {
  TenReportsBack->setEnabled(backEnabled);
  PreviousReport->setEnabled(backEnabled);
  NextReport->setEnabled(forwardEnabled);
  TenReportsFurther->setEnabled(forwardEnabled);
  window_.SetStepButtons(backEnabled, forwardEnabled);
}

void StepActions::SetFilmRunning(bool running) {
  // Blocks signals while the check is set and then restores the previous blocking state, so
  // setting the state from code emits no signal from the action.
  const bool blocked = ShowFilm->blockSignals(true);
  ShowFilm->setChecked(running);
  ShowFilm->blockSignals(blocked);
  window_.SetFilmRunning(running);
}

// The interval is in milliseconds; starting a running QTimer restarts it.
void StepActions::Start(int32_t intervalMs) { TimerFilm->start(intervalMs); }

void StepActions::Stop() { TimerFilm->stop(); }

}  // namespace om
