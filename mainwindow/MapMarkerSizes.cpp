#include "MapMarkerSizes.h"

#include <algorithm>

#include "MapGeometry.h"
#include "Numbers.h"
#include "ReportRows.h"

namespace om {

int32_t PlanetMarkerSize(const planetelement& p, bool PlanetSizeOn) { return PlanetMarkerSize(p.size, PlanetSizeOn); }

int32_t PlanetHalfSize(const planetelement& p, bool PlanetSizeOn) { return PlanetMarkerHalfSize(p.size, PlanetSizeOn); }

void SetPlanetBattleSize(TurnData& t, const MapLayers& layers) {
  if (!layers[MapLayer::BattleSize]) return;
  int32_t max = 0;
  for (planetelement& p : t.Planets) {
    if (!p.hasBattle) continue;
    double size = 1.0;
    auto b = std::find_if(t.Battles.begin(), t.Battles.end(),
                          [&](const battleelement& e) { return e.planet == p.name; });
    if (b != t.Battles.end()) {
      for (const battleraceelement& r : b->races)
        for (const battleentryelement& e : r.entries)
          size += RoundHalfEven((static_cast<double>(e.shipsBefore) - e.shipsAfter) * e.mass);
    }
    p.battleSize = ClampToPixel(size);
    max = std::max(max, p.battleSize);
  }
  for (planetelement& p : t.Planets) {
    if (!p.hasBattle) continue;
    // When no battle lost anything there is nothing to compare: one ring each.
    int32_t n = max > 1 ? RoundPixel(static_cast<double>(p.battleSize) / max * 20.0) : 1;
    p.battleSize = n < 1 ? 1 : n;
  }
}

void CorrectBecauseOfPlanetSizeButton(TurnData& t, const MapLayers& layers) {
  const bool on = layers[MapLayer::PlanetSize];
  // Where names repeat, the last planet of the name sets the sizes; a mark
  // whose two ends name the same planet takes it at its first end only.
  const PlanetsByName byName(t.Planets);
  auto half = [&](const PlanetsByName& index, const std::string& key, auto set) {
    const size_t k = index.Last(key);
    if (k != PlanetsByName::None) set(PlanetHalfSize(t.Planets[k], on));
  };
  if (t.FirstMapPoint.IsSet() || t.SecondMapPoint.IsSet()) {
    half(byName, t.FirstMapPoint.name, [&](int32_t h) { t.FirstMapPoint.halfWidth = t.FirstMapPoint.halfHeight = h; });
    if (t.SecondMapPoint.name != t.FirstMapPoint.name)
      half(byName, t.SecondMapPoint.name,
           [&](int32_t h) { t.SecondMapPoint.halfWidth = t.SecondMapPoint.halfHeight = h; });
  }
  auto byte = [](int32_t h) { return static_cast<uint8_t>(std::clamp(h, 0, 255)); };
  for (incomingelement& g : t.IncomingGroups) {
    half(byName, g.origin, [&](int32_t h) { g.originHalfWidth = g.originHalfHeight = byte(h); });
    if (g.destination != g.origin)
      half(byName, g.destination, [&](int32_t h) { g.destinationHalfWidth = g.destinationHalfHeight = byte(h); });
  }
  if (t.Routes.empty()) return;
  // Route ends name a planet by its id where it has one.
  const PlanetsByName byId(t.Planets, true);
  for (routeelement& r : t.Routes) {
    const std::string* ends[5] = {&r.planet, &r.capRoute, &r.matRoute, &r.colRoute, &r.empRoute};
    for (int e = 0; e < 5; ++e)
      half(byId, *ends[e], [&](int32_t h) { r.halfSizes[2 * e] = r.halfSizes[2 * e + 1] = byte(h); });
  }
}

}  // namespace om
