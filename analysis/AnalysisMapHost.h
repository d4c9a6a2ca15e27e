// What the news, races, planets and find-race windows ask of the main window's
// map. The windows work without one (nothing is marked then).
#pragma once

#include <string>

namespace om {

class AnalysisMapHost {
 public:
  virtual ~AnalysisMapHost() = default;
  // Marks the planet named (or with the id) NameOrId and shows it.
  virtual void SelectPlanetByName(const std::string& NameOrId) = 0;
  // The race to mark changed: paints the map again.
  virtual void RepaintMap() = 0;
  // The two marks were just set to an incoming group's ends: shows the
  // distance line, and Planet (index into the planets, -1 none) in the
  // planet display.
  virtual void ShowIncomingGroup(int Planet) = 0;
};

}  // namespace om
