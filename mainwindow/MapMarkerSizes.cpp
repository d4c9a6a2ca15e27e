#include "MapMarkerSizes.h"

#include <algorithm>

#include "MapGeometry.h"
#include "Numbers.h"

namespace om {

int32_t PlanetMarkerSize(const planetelement& p, bool PlanetSizeOn) {
  if (!PlanetSizeOn) return 5;
  return RoundPixel(p.size / 100.0) + 1;
}

int32_t PlanetHalfSize(const planetelement& p, bool PlanetSizeOn) { return PlanetMarkerSize(p, PlanetSizeOn) / 2; }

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
  if (t.FirstMapPoint.IsSet() || t.SecondMapPoint.IsSet()) {
    for (const planetelement& p : t.Planets) {
      const int32_t h = PlanetHalfSize(p, on);
      if (p.name == t.FirstMapPoint.name) {
        t.FirstMapPoint.halfWidth = h;
        t.FirstMapPoint.halfHeight = h;
      } else if (p.name == t.SecondMapPoint.name) {
        t.SecondMapPoint.halfWidth = h;
        t.SecondMapPoint.halfHeight = h;
      }
    }
  }
  auto byte = [](int32_t h) { return static_cast<uint8_t>(std::clamp(h, 0, 255)); };
  for (incomingelement& g : t.IncomingGroups) {
    for (const planetelement& p : t.Planets) {
      const uint8_t h = byte(PlanetHalfSize(p, on));
      if (p.name == g.origin) {
        g.originHalfWidth = h;
        g.originHalfHeight = h;
      } else if (p.name == g.destination) {
        g.destinationHalfWidth = h;
        g.destinationHalfHeight = h;
      }
    }
  }
  for (routeelement& r : t.Routes) {
    const std::string* ends[5] = {&r.planet, &r.capRoute, &r.matRoute, &r.colRoute, &r.empRoute};
    for (const planetelement& p : t.Planets) {
      const std::string& key = p.id.empty() ? p.name : p.id;
      const uint8_t h = byte(PlanetHalfSize(p, on));
      for (int e = 0; e < 5; ++e) {
        if (*ends[e] == key) {
          r.halfSizes[2 * e] = h;
          r.halfSizes[2 * e + 1] = h;
        }
      }
    }
  }
}

}  // namespace om
