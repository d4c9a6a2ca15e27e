#include "ReportStepping.h"

#include <algorithm>
#include <exception>

#include "InformationFiles.h"
#include "Numbers.h"
#include "PlanetDisplay.h"
#include "ReportRows.h"
#include "TextRoutines.h"

namespace om {

void TurnLoader::LoadTurn(TurnData& t, int32_t Delta, ReaderHost* reader, bool PlanetSizeButtonDown) {
  // A step forward takes the planets and players of the turn shown as they
  // were read, instead of reading that report again.
  t.KeepReadForNextTurn = true;
  // The planets read are indexed once for all that looks them up.
  PlanetLookup planets(t.Planets);
  ReadTurnReport(t, Delta, false, reader, &planets);
  ReadTurnInfoFile(t, t.CurrentTurn, true, PlanetSizeButtonDown, &planets);
  ReadPlanetInfoFile(t, true, &planets);
}

ReportStepper::ReportStepper(TurnData& t, ReportStepHost& host, FilmTimer& timer, TurnLoader* loader)
    : t_(t), host_(host), timer_(timer), loader_(loader ? *loader : defaultLoader_) {}

bool ReportStepper::CanStepBack() const { return !filmRunning_ && t_.CurrentTurn > 0; }
bool ReportStepper::CanStepForward() const { return !filmRunning_ && t_.CurrentTurn < t_.LastTurn; }

void ReportStepper::UpdateStepButtons() { host_.SetStepButtons(CanStepBack(), CanStepForward()); }

void ReportStepper::TenReportsFurther() { StepReports(std::min(10, t_.LastTurn - t_.CurrentTurn)); }
void ReportStepper::TenReportsBack() { StepReports(-std::min(10, t_.CurrentTurn)); }

bool ReportStepper::TurnReadable() const {
  return t_.GalaxyWidth != -1 && !t_.Races.empty() && !t_.Planets.empty();
}

void ReportStepper::StepReports(int32_t Step) {
  if (filmRunning_ || Step == 0) return;
  const int64_t target = static_cast<int64_t>(t_.CurrentTurn) + Step;
  if (target < 0 || target > t_.LastTurn) return;

  selectionpoint mark = t_.NewestMapPoint();
  if (!t_.FirstMapPoint.IsSet() && !t_.SecondMapPoint.IsSet()) {
    mark.x = NoPosition;
    mark.y = NoPosition;
  }
  // The way back (or forward) is open again before the report is read.
  host_.SetStepButtons(Step > 0 ? true : CanStepBack(), Step < 0 ? true : CanStepForward());

  try {
    loader_.LoadTurn(t_, Step, host_.Reader(), host_.PlanetSizeButtonDown());
  } catch (const std::exception& e) {
    FreeTurnData(t_, true);
    host_.RepaintMap();
    UpdateStepButtons();
    host_.ShowError(e.what());
    host_.RefreshOpenWindows(std::string());
    return;
  }

  // The buttons follow the turn the reader left, so no later step can leave
  // the reports of the game, also after a broken report.
  UpdateStepButtons();

  if (!TurnReadable()) {
    FreeTurnData(t_, true);
    host_.RepaintMap();
    host_.ShowError("Error in turn report " + std::to_string(target) + "!");
    host_.RefreshOpenWindows(std::string());
    return;
  }

  const int64_t width = static_cast<int64_t>(t_.GalaxyWidth) * t_.Zoom + 55;
  const int64_t height = static_cast<int64_t>(t_.GalaxyHeight) * t_.Zoom + 20;
  host_.SizeMap(static_cast<int32_t>(std::clamp<int64_t>(width, 0, INT32_MAX)),
                static_cast<int32_t>(std::clamp<int64_t>(height, 0, INT32_MAX)));
  FindMarkAgain(mark);
}

void ReportStepper::FindMarkAgain(const selectionpoint& mark) {
  if (!t_.FirstMapPoint.IsSet() && !t_.SecondMapPoint.IsSet()) {
    host_.RefreshOpenWindows(std::string());
    return;
  }
  const planetelement* found = nullptr;
  for (const auto& p : t_.Planets) {
    if (p.x == mark.x && p.y == mark.y) {
      found = &p;
      break;
    }
  }
  if (!found) {
    t_.FirstMapPoint.x = t_.FirstMapPoint.y = NoPosition;
    t_.SecondMapPoint.x = t_.SecondMapPoint.y = NoPosition;
    host_.RepaintMap();
    host_.RefreshOpenWindows(std::string());
    return;
  }
  const std::string displayName = found->id.empty() ? found->name : found->id;
  const int32_t side =
      host_.PlanetSizeButtonDown() ? static_cast<int32_t>(RoundHalfEven(found->size / 100.0)) + 1 : 5;
  selectionpoint& newest = t_.NewestMapPoint();
  newest.halfWidth = side / 2;
  newest.halfHeight = side / 2;
  // The mark keeps the planet's name (as a click sets it), so whatever looks
  // planets up by the mark's name still finds it after the step.
  newest.name = found->name;
  const std::string planetName = found->name;  // the host may refill the lists while showing
  host_.ShowPlanetDisplay(PlanetDisplayPlanet, found, displayName, NoPosition, NoPosition);
  host_.RefreshOpenWindows(planetName);
}

void ReportStepper::SetFilmDelay(int32_t ms) { filmDelay_ = ClampFilmDelay(ms); }

void ReportStepper::ToggleFilm() {
  if (filmRunning_)
    StopFilm();
  else
    StartFilm();
}

void ReportStepper::StartFilm() {
  if (filmRunning_) return;
  t_.FirstMapPoint.x = t_.FirstMapPoint.y = NoPosition;
  t_.SecondMapPoint.x = t_.SecondMapPoint.y = NoPosition;
  host_.ShowPlanetDisplay(PlanetDisplayPlanet, nullptr, std::string(), NoPosition, NoPosition);
  filmReturnTurn_ = t_.CurrentTurn;
  filmNextTurn_ = 0;
  filmRunning_ = true;
  host_.SetFilmRunning(true);
  host_.SetStepButtons(false, false);
  timer_.Start(filmDelay_);
}

void ReportStepper::LoadFilmFrame(int32_t turn) {
  // The shown report and CurrentTurn are the same turn between ticks.
  t_.CurrentTurn = turn;
  loader_.LoadTurn(t_, 0, host_.Reader(), host_.PlanetSizeButtonDown());
  t_.CurrentTurn = turn;
  host_.RepaintMap();
  host_.RefreshOpenWindows(std::string());
}

void ReportStepper::FilmTick() {
  if (!filmRunning_) return;
  if (filmNextTurn_ > t_.LastTurn || filmNextTurn_ < 0) {
    StopFilm();
    return;
  }
  try {
    LoadFilmFrame(filmNextTurn_);
  } catch (const std::exception& e) {
    std::string message = e.what();
    StopFilm();
    host_.ShowError(message);
    return;
  }
  ++filmNextTurn_;
}

void ReportStepper::AbandonFilm() {
  if (!filmRunning_) return;
  timer_.Stop();
  filmRunning_ = false;
  host_.SetFilmRunning(false);
}

void ReportStepper::StopFilm() {
  if (!filmRunning_) return;
  timer_.Stop();
  filmRunning_ = false;
  host_.SetFilmRunning(false);
  std::string failure;
  try {
    LoadFilmFrame(filmReturnTurn_);
  } catch (const std::exception& e) {
    failure = e.what();
    FreeTurnData(t_, true);
    host_.RepaintMap();
  }
  UpdateStepButtons();
  if (!failure.empty()) host_.ShowError(failure);
}

}  // namespace om
