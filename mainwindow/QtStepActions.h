// The four step commands and the film of the main window as actions: each is
// shared by its speed button and its menu item, so both are always enabled
// alike, and the film's button and menu item show one pressed state. The
// film timer is a QTimer; the rest goes to the main window's host.
#pragma once

#include <QObject>

#include "ReportStepping.h"

class QAction;
class QTimer;

namespace om {

class StepActions : public QObject, private ReportStepHost, private FilmTimer {
  Q_OBJECT
 public:
  StepActions(TurnData& t, ReportStepHost& window, QObject* parent = nullptr);

  QAction* TenReportsBack;     // SpeedButtonMinus10 / menuItem10reportsback
  QAction* PreviousReport;     // SpeedButtonminus / MenuItempreviousReport
  QAction* NextReport;         // SpeedButtonplus / MenuItemNextreport
  QAction* TenReportsFurther;  // SpeedButtonPlus10 / menuItem10reportsBefore
  QAction* ShowFilm;           // SpeedButtonFilm / menuItemShowFilm (checkable)
  QTimer* TimerFilm;

  ReportStepper& Stepper() { return stepper_; }

 private:
  void SetStepButtons(bool backEnabled, bool forwardEnabled) override;
  void SetFilmRunning(bool running) override;
  void SizeMap(int32_t width, int32_t height) override { window_.SizeMap(width, height); }
  void RepaintMap() override { window_.RepaintMap(); }
  void ShowError(const std::string& message) override { window_.ShowError(message); }
  void RefreshOpenWindows(const std::string& planetName) override { window_.RefreshOpenWindows(planetName); }
  bool PlanetSizeButtonDown() const override { return window_.PlanetSizeButtonDown(); }
  void ShowPlanetDisplay(int mode, const planetelement* planet, const std::string& name, double x,
                         double y) override {
    window_.ShowPlanetDisplay(mode, planet, name, x, y);
  }
  ReaderHost* Reader() override { return window_.Reader(); }
  void Start(int32_t intervalMs) override;
  void Stop() override;

  ReportStepHost& window_;
  ReportStepper stepper_;
};

}  // namespace om
