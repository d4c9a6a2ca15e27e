// What the tests of the news, races, planets and find-race windows share: a
// map host that records its calls, a sample turn read from disk, and the
// screenshot saved when ORRIMAP_SHOT_DIR is set.
#pragma once

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QTableView>
#include <QWidget>

#include <string>
#include <vector>

#include "AnalysisMapHost.h"
#include "ReportReader.h"
#include "TestPaths.h"

namespace omtest {

struct RecordingMap : om::AnalysisMapHost {
  std::vector<std::string> selected;
  int repaints = 0;
  std::vector<int> incoming;
  void SelectPlanetByName(const std::string& NameOrId) override { selected.push_back(NameOrId); }
  void RepaintMap() override { ++repaints; }
  void ShowIncomingGroup(int Planet) override { incoming.push_back(Planet); }
};

// Reads one turn of a sample game (samples/galaxyng/<game>/<race>); false when it has no planets.
inline bool ReadSampleTurn(om::TurnData& t, const char* game, const char* race, int turn) {
  t.TurnDirectory = (SamplesDir() / "galaxyng" / game / race).string() + "/";
  t.ReportName = race;
  t.ReportExt = ".txt";
  t.GameType = om::GameTypeUnknown;
  t.CurrentTurn = turn;
  om::ReadTurnReport(t, 0, false);
  return !t.Planets.empty();
}

// True when the window shows every column of Table, or, where the screen is
// too narrow for them, is as wide as the screen; never wider than that.
inline ::testing::AssertionResult ShowsEveryColumn(const QWidget& window, const QTableView& table) {
  const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  const int widest = screen->availableGeometry().width();
  const int columns = table.horizontalHeader()->length();
  if (window.frameGeometry().width() > widest)
    return ::testing::AssertionFailure() << "wider than the screen: " << window.frameGeometry().width();
  if (columns <= table.viewport()->width() || window.frameGeometry().width() == widest)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << table.objectName().toStdString() << ": columns " << columns << " in "
                                       << table.viewport()->width() << ", window " << window.width();
}

inline void SaveShot(QWidget& w, const char* name) {
  const QByteArray dir = qgetenv("ORRIMAP_SHOT_DIR");
  if (!dir.isEmpty()) w.grab().save(QString::fromLocal8Bit(dir) + "/" + name);
}

}  // namespace omtest
