// Small hand-built chart statistics for the chart tests.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "TurnData.h"

namespace charttest {

// One entry whose every value is V (planets too), so each chart type sees V.
inline om::ChartEntry Entry(const std::string& key, double v) {
  om::ChartEntry e;
  e.key = key;
  e.production = e.industry = e.population = e.planets = e.techSum = v;
  e.driveTech = e.weaponsTech = e.shieldsTech = e.cargoTech = v;
  return e;
}

inline void AddTurn(om::TurnData& t, std::initializer_list<std::pair<const char*, double>> entries) {
  om::ChartTurn turn;
  for (const auto& [key, v] : entries) turn.entries.push_back(Entry(key, v));
  t.ChartTurns.push_back(std::move(turn));
}

inline void AddRaces(om::TurnData& t, std::initializer_list<const char*> names) {
  for (const char* n : names) t.ChartRaces.push_back({n, true});
}

// A Standard Galaxy game of four turns: Beta vanishes in turn 2 and comes
// back in turn 3; Gamma joins in turn 1.
inline om::TurnData VanishingGame() {
  om::TurnData t;
  t.GameType = om::GameTypeStandard;
  AddTurn(t, {{"Alpha", 10}, {"Beta", 20}});
  AddTurn(t, {{"Alpha", 12}, {"Beta", 30}, {"Gamma", 5}});
  AddTurn(t, {{"Alpha", 14}, {"Gamma", 6}});
  AddTurn(t, {{"Beta", 40}, {"Alpha", 16}, {"Gamma", 7}});
  AddRaces(t, {"Alpha", "Beta", "Gamma"});
  t.CurrentTurn = 3;
  t.LastTurn = 3;
  return t;
}

}  // namespace charttest
