/*
 * Builds the lookup tables the map painter uses for one turn. PixelGrid sorts map pixels into
 * square cells by counting sort, so a rectangle query scans only the cells it overlaps. MapIndex
 * fills grids for planets and ship marks, resolves each route's five ends to planet indices, flags
 * bombed planets and keeps the marker and label extents. SourceOf records list addresses, lengths
 * and view settings, which Fits compares to decide whether the index can be reused.
 */
#include "MapIndex.h"

#include <algorithm>
#include <cmath>

#include "MapGeometry.h"
#include "MapMarkerSizes.h"
#include "MapPainter.h"
#include "PositionIndex.h"

namespace om {

PixelGrid::PixelGrid(std::vector<Point> points, int32_t Width, int32_t Height) : points_(std::move(points)) {
  // Width, height and count are raised to at least 1, so the division and the square root below
  // never see zero.
  const int64_t w = std::max<int64_t>(Width, 1), h = std::max<int64_t>(Height, 1);
  const int64_t n = std::max<int64_t>(static_cast<int64_t>(points_.size()), 1);
  // About one point per cell where they spread evenly.
  cell_ = std::max<int64_t>(16, static_cast<int64_t>(std::ceil(std::sqrt(static_cast<double>(w) * h / n))));
  int64_t columns = 0, rows = 0;
  // Doubling the cell until there are at most 4n + 64 cells bounds the size of cellStart_,
  // whatever the map's size.
  for (;; cell_ *= 2) {
    columns = (w + cell_ - 1) / cell_;
    rows = (h + cell_ - 1) / cell_;
    if (columns * rows <= 4 * n + 64) break;
  }
  columns_ = static_cast<int32_t>(columns);
  rows_ = static_cast<int32_t>(rows);
  // Counting sort by cell; points keep their order within a cell.
  cellStart_.assign(static_cast<size_t>(columns * rows) + 1, 0);
  auto cellOf = [&](const Point& p) { return static_cast<size_t>(Row(p.y)) * columns_ + Column(p.x); };
  // cellStart_ first holds each cell's count shifted up by one slot, then the running sums, so
  // cell c's entries run from cellStart_[c] to cellStart_[c+1].
  for (const Point& p : points_) ++cellStart_[cellOf(p) + 1];
  for (size_t c = 1; c < cellStart_.size(); ++c) cellStart_[c] += cellStart_[c - 1];
  // next is each cell's write cursor. Walking the points in index order keeps every cell
  // ascending, which Find relies on.
  std::vector<uint32_t> next(cellStart_.begin(), cellStart_.end() - 1);
  entries_.resize(points_.size());
  for (size_t i = 0; i < points_.size(); ++i) entries_[next[cellOf(points_[i])]++] = static_cast<uint32_t>(i);
}

int32_t PixelGrid::Column(int64_t x) const {
  // Negative pixels fall into the first column and pixels beyond the width into the last, so every
  // point gets a cell.
  if (x < 0) return 0;
  return static_cast<int32_t>(std::min<int64_t>(x / cell_, columns_ - 1));
}

int32_t PixelGrid::Row(int64_t y) const {
  if (y < 0) return 0;
  return static_cast<int32_t>(std::min<int64_t>(y / cell_, rows_ - 1));
}

void PixelGrid::Find(int64_t Left, int64_t Top, int64_t Right, int64_t Bottom, std::vector<uint32_t>& Out) const {
  Out.clear();
  if (points_.empty() || Left >= Right || Top >= Bottom) return;
  // Right and Bottom are exclusive, so the last column and row are found from Right - 1 and Bottom
  // - 1.
  const int32_t c1 = Column(Left), c2 = Column(Right - 1), r1 = Row(Top), r2 = Row(Bottom - 1);
  for (int32_t r = r1; r <= r2; ++r) {
    const size_t rowStart = static_cast<size_t>(r) * columns_;
    // Columns c1..c2 of one row are adjacent in entries_, so a single range covers them.
    for (uint32_t e = cellStart_[rowStart + c1]; e < cellStart_[rowStart + c2 + 1]; ++e) {
      const uint32_t i = entries_[e];
      const Point& p = points_[i];
      if (p.x >= Left && p.x < Right && p.y >= Top && p.y < Bottom) Out.push_back(i);
    }
  }
  // A single cell's entries are already ascending; only results gathered from several cells need
  // sorting.
  if (c1 != c2 || r1 != r2) std::sort(Out.begin(), Out.end());
}

MapIndex::Source MapIndex::SourceOf(const TurnData& t, const MapLayers& layers) {
  Source s;
  s.turn = &t;
  s.planets = t.Planets.data();
  s.planetCount = t.Planets.size();
  s.routes = t.Routes.data();
  s.routeCount = t.Routes.size();
  s.shipMarks = t.ShipMarks.data();
  s.shipMarkCount = t.ShipMarks.size();
  s.bombings = t.Bombings.data();
  s.bombingCount = t.Bombings.size();
  s.zoom = t.Zoom;
  s.gameType = t.GameType;
  s.galaxyWidth = t.GalaxyWidth;
  s.galaxyHeight = t.GalaxyHeight;
  s.turnNumber = t.CurrentTurn;
  s.directory = t.TurnDirectory;
  s.report = t.ReportName;
  s.cartesian = t.GameOptions.cartesian;
  s.planetSize = layers[MapLayer::PlanetSize];
  s.battles = layers[MapLayer::ShowBattles];
  s.battleSize = layers[MapLayer::BattleSize];
  return s;
}

bool MapIndex::Fits(const TurnData& t, const MapLayers& layers) const { return source_ == SourceOf(t, layers); }

MapIndex::MapIndex(const TurnData& t, const MapLayers& layers) : source_(SourceOf(t, layers)) {
  const bool sized = layers[MapLayer::PlanetSize];
  const int32_t width = MapExtentWidth(t, t.Zoom), height = MapExtentHeight(t, t.Zoom);

  std::vector<PixelGrid::Point> points;
  points.reserve(t.Planets.size());
  firstByName_.reserve(t.Planets.size());
  for (size_t i = 0; i < t.Planets.size(); ++i) {
    const planetelement& p = t.Planets[i];
    points.push_back({MapX(t, p.x), MapY(t, p.y)});
    const int32_t w = PlanetMarkerSize(p, sized);
    // The first planet sets both extremes, so an empty planet list leaves them at 0.
    smallestMarker_ = i == 0 ? w : std::min(smallestMarker_, w);
    largestMarker_ = i == 0 ? w : std::max(largestMarker_, w);
    longestLabel_ = std::max({longestLabel_, p.name.size(), p.id.size()});
    // try_emplace keeps the first planet when a name is repeated.
    firstByName_.try_emplace(p.name, static_cast<uint32_t>(i));
  }
  planets_ = PixelGrid(std::move(points), width, height);

  std::vector<PixelGrid::Point> marks;
  marks.reserve(t.ShipMarks.size());
  for (const shipmarkelement& s : t.ShipMarks)
    marks.push_back({RoundPixel(t.Zoom * s.x) + MapLeftMargin, RoundPixel(t.Zoom * s.y)});
  shipMarks_ = PixelGrid(std::move(marks), width, height);

  // A route's planet: the first of that name, else the first of that id.
  std::unordered_map<std::string, uint32_t> firstById;  // made for the first name no planet has
  routes_.resize(t.Routes.size());
  for (size_t k = 0; k < t.Routes.size(); ++k) {
    const routeelement& r = t.Routes[k];
    const std::string* names[5] = {&r.planet, &r.capRoute, &r.matRoute, &r.colRoute, &r.empRoute};
    for (int e = 0; e < 5; ++e) {
      uint32_t found = PlanetNamed(*names[e]);
      if (found == None) {
        // The id table is filled once, on the first name that matches no planet.
        if (firstById.empty())
          for (size_t i = 0; i < t.Planets.size(); ++i) firstById.try_emplace(t.Planets[i].id, static_cast<uint32_t>(i));
        auto it = firstById.find(*names[e]);
        if (it != firstById.end()) found = it->second;
      }
      routes_[k].ends[e] = found;
    }
  }

  const FirstAtPosition<bombingelement> bombings(t.Bombings);
  bombed_.resize(t.Planets.size());
  for (size_t i = 0; i < t.Planets.size(); ++i) bombed_[i] = bombings.Contains(t.Planets[i].x, t.Planets[i].y);

  margin_ = MapPaintMargin(t, layers);
}

uint32_t MapIndex::PlanetNamed(const std::string& Name) const {
  auto it = firstByName_.find(Name);
  return it == firstByName_.end() ? None : it->second;
}

}  // namespace om
