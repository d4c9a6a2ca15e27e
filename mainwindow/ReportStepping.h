// Stepping through the reports of a game one or ten at a time, and the film
// that replays every report from turn 0 to the last one and returns to the
// turn shown before. The window layer supplies the host (buttons, map,
// planet display, open windows) and the timer.
#pragma once

#include <cstdint>
#include <string>

#include "DisplayOptions.h"
#include "ReportReader.h"
#include "TurnData.h"

namespace om {

// What stepping asks of the main window. Every default does nothing.
class ReportStepHost {
 public:
  virtual ~ReportStepHost() = default;
  // Enables the back pair (previous, ten back) and the forward pair (next, ten further).
  virtual void SetStepButtons(bool backEnabled, bool forwardEnabled) { (void)backEnabled, (void)forwardEnabled; }
  // The film's button and menu item show this one state.
  virtual void SetFilmRunning(bool running) { (void)running; }
  // Sizes the map's paint box (pixels) and repaints it.
  virtual void SizeMap(int32_t width, int32_t height) { (void)width, (void)height; }
  virtual void RepaintMap() {}
  // An error box with an OK button.
  virtual void ShowError(const std::string& message) { (void)message; }
  virtual void RefreshOpenWindows(const std::string& planetName) { (void)planetName; }
  // State of the "show size of planets" button.
  virtual bool PlanetSizeButtonDown() const { return false; }
  // ShowPlanetDisplay followed by the refill of the groups grid.
  virtual void ShowPlanetDisplay(int mode, const planetelement* planet, const std::string& name, double x,
                                 double y) {
    (void)mode, (void)planet, (void)name, (void)x, (void)y;
  }
  // Passed on to the report reader.
  virtual ReaderHost* Reader() { return nullptr; }
};

// The film's timer: one FilmTick per interval while started.
class FilmTimer {
 public:
  virtual ~FilmTimer() = default;
  virtual void Start(int32_t intervalMs) { (void)intervalMs; }
  virtual void Stop() {}
};

// Reads the turn CurrentTurn + Delta into the lists with its information
// files. The default uses the report reader and the information files.
class TurnLoader {
 public:
  virtual ~TurnLoader() = default;
  // Reads the report, then its information file (marker half-sizes follow the
  // planet-size button), then the planet knowledge.
  virtual void LoadTurn(TurnData& t, int32_t Delta, ReaderHost* reader, bool PlanetSizeButtonDown);
};

class ReportStepper {
 public:
  ReportStepper(TurnData& t, ReportStepHost& host, FilmTimer& timer, TurnLoader* loader = nullptr);

  // The four step commands. Ignored while the film runs or where they would
  // leave the reports 0..LastTurn.
  void NextReport() { StepReports(1); }
  void PreviousReport() { StepReports(-1); }
  void TenReportsFurther();
  void TenReportsBack();
  void StepReports(int32_t Step);

  // Sets the step buttons from the shown turn (after loading a game, after the film).
  void UpdateStepButtons();
  bool CanStepBack() const;
  bool CanStepForward() const;

  // The film's button and menu item: starts the film, or stops it when it runs.
  void ToggleFilm();
  void StartFilm();
  // Stops the film and shows the turn that was shown when it started.
  void StopFilm();
  // Stops a running film without showing the turn it started from: another
  // game is about to be loaded.
  void AbandonFilm();
  // One frame of the film (the timer's tick).
  void FilmTick();
  bool FilmRunning() const { return filmRunning_; }
  int32_t FilmReturnTurn() const { return filmReturnTurn_; }

  // The timer interval; clamped to MinFilmDelay..MaxFilmDelay.
  void SetFilmDelay(int32_t ms);
  int32_t FilmDelay() const { return filmDelay_; }

 private:
  bool TurnReadable() const;
  void LoadFilmFrame(int32_t turn);
  void FindMarkAgain(const selectionpoint& mark);

  TurnData& t_;
  ReportStepHost& host_;
  FilmTimer& timer_;
  TurnLoader defaultLoader_;
  TurnLoader& loader_;
  bool filmRunning_ = false;
  int32_t filmReturnTurn_ = 0;
  int32_t filmNextTurn_ = 0;
  int32_t filmDelay_ = DefaultFilmDelay;
};

}  // namespace om
