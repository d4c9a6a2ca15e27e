/*
 * ReportStepper is driven here against fakes held in memory. FakeGame stands in for the turn
 * loader and can be told to break, lose or throw on chosen turns. RecordingHost records every
 * callback, and FakeTimer lets the tests call film ticks by hand. The Stepping fixture wires these
 * together, and ShowTurn sets a starting turn and then clears the load log, so only the stepper's
 * own reads are counted. The tests cover step sizes clamped to 0..LastTurn, error messages,
 * finding marked planets again, and a film that runs from turn 0 to LastTurn and then returns to
 * the turn shown before.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>

#include "PlanetDisplay.h"
#include "ReportStepping.h"

using namespace om;

namespace {

// A game held in memory: every turn has the planets "Alpha" (10,10) and,
// before turn 5, "Beta" (20,20). Turns in `broken` read without races; turns
// in `missing` cannot be opened, so CurrentTurn returns as the reader does it.
struct FakeGame : TurnLoader {
  // Throwing turns raise a runtime_error, and the tests expect the stepper to show its message.
  std::set<int32_t> broken, missing, throwing;
  std::vector<int32_t> loaded;  // turns read, in order

  // FreeTurnData runs first, so the lists start empty even when the read then fails. The turn
  // asked for is logged before any failure, so tests see every attempt.
  void LoadTurn(TurnData& t, int32_t Delta, ReaderHost*, bool) override {
    FreeTurnData(t, true);
    const int32_t old = t.CurrentTurn;
    t.CurrentTurn += Delta;
    loaded.push_back(t.CurrentTurn);
    if (throwing.count(t.CurrentTurn)) throw std::runtime_error("cannot read planets.omi");
    // A missing turn puts CurrentTurn back and leaves the lists empty.
    if (missing.count(t.CurrentTurn)) {
      t.CurrentTurn = old;
      return;
    }
    t.GalaxyWidth = 100;
    t.GalaxyHeight = 80;
    planetelement a;
    a.name = "Alpha";
    a.x = 10;
    a.y = 10;
    // Alpha's size feeds the half-width of its mark. Beta has no size and gets a half-width of 0.
    a.size = 250;
    t.Planets.push_back(a);
    if (t.CurrentTurn < 5) {
      planetelement b;
      b.name = "Beta";
      // The planet display is given this id, not the name.
      b.id = "#7";
      b.x = 20;
      b.y = 20;
      t.Planets.push_back(b);
    }
    // A broken turn still has planets but no races.
    if (!broken.count(t.CurrentTurn)) { raceelement r; r.name = "Vorlons"; t.Races.push_back(r); }
  }
};

struct RecordingHost : ReportStepHost {
  bool back = false, forward = false, film = false;
  std::vector<std::string> errors, refreshed;
  std::vector<std::string> displayed;  // names given to the planet display
  int repaints = 0;
  int32_t mapWidth = 0, mapHeight = 0;
  bool sizeButton = false;
  // Every call is kept so a test can look at the state before the last call.
  std::vector<std::pair<bool, bool>> buttonHistory;

  void SetStepButtons(bool b, bool f) override {
    back = b;
    forward = f;
    buttonHistory.push_back({b, f});
  }
  void SetFilmRunning(bool r) override { film = r; }
  void SizeMap(int32_t w, int32_t h) override { mapWidth = w, mapHeight = h; }
  void RepaintMap() override { ++repaints; }
  void ShowError(const std::string& m) override { errors.push_back(m); }
  void RefreshOpenWindows(const std::string& n) override { refreshed.push_back(n); }
  bool PlanetSizeButtonDown() const override { return sizeButton; }
  // The name is recorded even when no planet is passed. Starting the film shows up as an empty
  // name.
  void ShowPlanetDisplay(int, const planetelement*, const std::string& name, double, double) override {
    displayed.push_back(name);
  }
};

struct FakeTimer : FilmTimer {
  bool running = false;
  int32_t interval = 0;
  void Start(int32_t ms) override { running = true, interval = ms; }
  void Stop() override { running = false; }
};

struct Stepping : ::testing::Test {
  TurnData t;
  FakeGame game;
  RecordingHost host;
  FakeTimer timer;
  // The fake loader is passed in, so the stepper reads turns through it.
  ReportStepper stepper{t, host, timer, &game};

  // Loading from turn 0 with the turn as the delta lands exactly on that turn. Zoom 3 gives the
  // 100*3+55 by 80*3+20 map size checked below.
  void ShowTurn(int32_t turn, int32_t last = 20) {
    t.LastTurn = last;
    t.CurrentTurn = 0;
    t.Zoom = 3;
    game.LoadTurn(t, turn, nullptr, false);
    game.loaded.clear();
    stepper.UpdateStepButtons();
  }
  void Mark(selectionpoint& p, double x, double y, const std::string& name) {
    p.x = x;
    p.y = y;
    p.name = name;
  }
};

}  // namespace

TEST_F(Stepping, StepSizesAndButtonsAtTheEnds) {
  struct Case {
    int32_t from;
    void (ReportStepper::*command)();
    int32_t shown;
    bool back, forward;
  };
  // Each case starts from a turn with LastTurn 20. For example, 12 minus 10 lands on 2, and 15
  // plus 10 is clamped to 20.
  const Case cases[] = {
      {3, &ReportStepper::TenReportsBack, 0, false, true},
      {15, &ReportStepper::TenReportsFurther, 20, true, false},
      {5, &ReportStepper::TenReportsFurther, 15, true, true},
      {12, &ReportStepper::TenReportsBack, 2, true, true},
      {1, &ReportStepper::PreviousReport, 0, false, true},
      {19, &ReportStepper::NextReport, 20, true, false},
      {0, &ReportStepper::NextReport, 1, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    ShowTurn(c.from);
    (stepper.*c.command)();
    EXPECT_EQ(t.CurrentTurn, c.shown);
    EXPECT_EQ(host.back, c.back);
    EXPECT_EQ(host.forward, c.forward);
    EXPECT_EQ(host.mapWidth, 100 * 3 + 55);
    EXPECT_EQ(host.mapHeight, 80 * 3 + 20);
  }
  EXPECT_TRUE(host.errors.empty());
}

// At either end the steps read nothing and leave the turn alone.
TEST_F(Stepping, StepsNeverLeaveTheGame) {
  ShowTurn(0);
  stepper.PreviousReport();
  stepper.TenReportsBack();
  ShowTurn(20);
  stepper.NextReport();
  stepper.TenReportsFurther();
  EXPECT_TRUE(game.loaded.empty());
  EXPECT_EQ(t.CurrentTurn, 20);
}

TEST_F(Stepping, BrokenReportNamesTheFailedTurnAndEmptiesTheLists) {
  ShowTurn(0);
  game.broken = {1};
  stepper.NextReport();
  // Back was enabled before the report was read.
  ASSERT_FALSE(host.buttonHistory.empty());
  // The entry before the last is the call made before the report was read.
  EXPECT_EQ(host.buttonHistory[host.buttonHistory.size() - 2], std::make_pair(true, true));
  ASSERT_EQ(host.errors.size(), 1u);
  EXPECT_EQ(host.errors[0], "Error in turn report 1!");
  EXPECT_TRUE(t.Planets.empty());
  EXPECT_EQ(host.refreshed.back(), "");
  EXPECT_TRUE(host.back);  // the user can step on either way
  EXPECT_TRUE(host.forward);
}

// The message names turn 20, the turn that was asked for. The turn stays at 10, so the way forward
// is still open.
TEST_F(Stepping, MissingReportNamesTheTurnAskedForNotTheOneKept) {
  ShowTurn(10);
  game.missing = {20};
  stepper.TenReportsFurther();
  ASSERT_EQ(host.errors.size(), 1u);
  EXPECT_EQ(host.errors[0], "Error in turn report 20!");
  EXPECT_EQ(t.CurrentTurn, 10);  // the reader kept the old turn
  EXPECT_TRUE(host.forward);
}

// Forward is closed at the last turn even though its report was broken. The second step reads
// nothing, so only turn 20 appears in the log.
TEST_F(Stepping, BrokenLastReportStillClosesTheWayForward) {
  ShowTurn(19);
  game.broken = {20};
  stepper.NextReport();
  EXPECT_EQ(t.CurrentTurn, 20);
  EXPECT_FALSE(host.forward);
  stepper.NextReport();
  EXPECT_EQ(game.loaded, std::vector<int32_t>{20});
}

// The exception's text becomes the message. The lists are empty because FreeTurnData ran before
// the throw.
TEST_F(Stepping, FileErrorDuringAStepEndsWithAMessage) {
  ShowTurn(3);
  game.throwing = {4};
  stepper.NextReport();
  ASSERT_EQ(host.errors.size(), 1u);
  EXPECT_EQ(host.errors[0], "cannot read planets.omi");
  EXPECT_TRUE(t.Planets.empty());
}

// The second mark is the newer one, and only it is looked up again. The first keeps its name
// "old".
TEST_F(Stepping, MarkedPlanetIsFoundAgain) {
  ShowTurn(2);
  Mark(t.FirstMapPoint, 10, 10, "old");
  Mark(t.SecondMapPoint, 20, 20, "Beta");
  host.sizeButton = true;
  stepper.NextReport();
  // Only the newer mark is refreshed: Beta keeps its place and its name (the
  // planet display shows it by its id).
  EXPECT_EQ(t.SecondMapPoint.name, "Beta");
  EXPECT_EQ(t.SecondMapPoint.halfWidth, 0);  // unknown size: side 1
  EXPECT_EQ(t.FirstMapPoint.name, "old");
  ASSERT_EQ(host.displayed.size(), 1u);
  EXPECT_EQ(host.displayed[0], "#7");
  EXPECT_EQ(host.refreshed.back(), "Beta");

  t.SecondMapPoint.Clear();
  Mark(t.FirstMapPoint, 10, 10, "Alpha");
  stepper.NextReport();
  EXPECT_EQ(t.FirstMapPoint.halfWidth, 1);  // round(2.5) = 2 (halves to even), side 3
  host.sizeButton = false;
  stepper.NextReport();
  EXPECT_EQ(t.FirstMapPoint.halfWidth, 2);  // side 5
  EXPECT_EQ(host.refreshed.back(), "Alpha");
}

// Both marks are cleared, nothing is displayed and the map is repainted.
TEST_F(Stepping, MarkWithoutPlanetOnTheNewTurnVanishes) {
  ShowTurn(4);
  Mark(t.FirstMapPoint, 10, 10, "Alpha");
  Mark(t.SecondMapPoint, 20, 20, "Beta");  // Beta is gone from turn 5 on
  const size_t repaints = host.repaints;
  stepper.NextReport();
  EXPECT_FALSE(t.FirstMapPoint.IsSet());
  EXPECT_FALSE(t.SecondMapPoint.IsSet());
  EXPECT_TRUE(host.displayed.empty());
  EXPECT_GT(host.repaints, static_cast<int>(repaints));
  EXPECT_EQ(host.refreshed.back(), "");
}

// The film plays turns 0 to 9. One more tick then reloads turn 7, and the step calls made during
// the film read nothing.
TEST_F(Stepping, WholeFilmReturnsToTheTurnShownBefore) {
  ShowTurn(7, 9);
  Mark(t.FirstMapPoint, 10, 10, "Alpha");
  stepper.SetFilmDelay(250);
  stepper.ToggleFilm();
  EXPECT_TRUE(timer.running);
  EXPECT_EQ(timer.interval, 250);
  EXPECT_TRUE(host.film);
  EXPECT_FALSE(host.back);
  EXPECT_FALSE(host.forward);
  EXPECT_FALSE(t.FirstMapPoint.IsSet());
  EXPECT_EQ(host.displayed, std::vector<std::string>{""});
  EXPECT_TRUE(game.loaded.empty());  // nothing is read before the first tick
  EXPECT_EQ(t.CurrentTurn, 7);

  std::vector<int32_t> shown;
  for (int tick = 0; tick < 10 && timer.running; ++tick) {
    stepper.FilmTick();
    shown.push_back(t.CurrentTurn);
    // Steps during the film do nothing.
    stepper.NextReport();
    stepper.PreviousReport();
  }
  EXPECT_EQ(shown, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_TRUE(timer.running);  // the last frame stays for one tick
  stepper.FilmTick();
  EXPECT_FALSE(timer.running);
  EXPECT_FALSE(stepper.FilmRunning());
  EXPECT_FALSE(host.film);
  EXPECT_EQ(t.CurrentTurn, 7);
  EXPECT_EQ(game.loaded.back(), 7);
  EXPECT_FALSE(t.FirstMapPoint.IsSet());
  EXPECT_TRUE(host.back);
  EXPECT_TRUE(host.forward);
  EXPECT_TRUE(host.errors.empty());
}

// Broken turn 1 shows without races and without a message. Missing turn 2 still shows its number.
// Toggling stops the film at 3, and a tick still queued reads nothing more.
TEST_F(Stepping, FilmStoppedEarlyAndFilmOverBrokenReports) {
  ShowTurn(3, 6);
  game.broken = {1};
  game.missing = {2};
  stepper.StartFilm();
  stepper.FilmTick();
  stepper.FilmTick();
  EXPECT_EQ(t.CurrentTurn, 1);
  EXPECT_TRUE(t.Races.empty());  // an empty map for one tick, no message
  stepper.FilmTick();
  EXPECT_EQ(t.CurrentTurn, 2);  // the turn shown, even when it could not be read
  EXPECT_TRUE(host.errors.empty());
  stepper.ToggleFilm();
  EXPECT_FALSE(timer.running);
  EXPECT_EQ(t.CurrentTurn, 3);
  stepper.FilmTick();  // a tick still queued changes nothing
  EXPECT_EQ(game.loaded.back(), 3);
}

// Even after CurrentTurn was moved to 50, the film still ends, reads no turn above 4 and returns
// to 2.
TEST_F(Stepping, FilmEndsAtTheLastReportWhateverTheTurn) {
  ShowTurn(2, 4);
  stepper.StartFilm();
  stepper.FilmTick();
  t.CurrentTurn = 50;  // something else moved the turn between ticks
  for (int i = 0; i < 10 && timer.running; ++i) stepper.FilmTick();
  EXPECT_FALSE(timer.running);
  EXPECT_EQ(t.CurrentTurn, 2);
  for (int32_t turn : game.loaded) EXPECT_LE(turn, 4);
}

// The exception stops the film, brings back turn 2 and shows a single message.
TEST_F(Stepping, FileErrorDuringTheFilmStopsIt) {
  ShowTurn(2, 4);
  game.throwing = {1};
  stepper.StartFilm();
  stepper.FilmTick();
  stepper.FilmTick();
  EXPECT_FALSE(timer.running);
  EXPECT_FALSE(host.film);
  EXPECT_EQ(t.CurrentTurn, 2);
  EXPECT_EQ(host.errors, std::vector<std::string>{"cannot read planets.omi"});
}
