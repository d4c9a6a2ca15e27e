/*
 * Builds each race's series of chart values from ChartTurns and ChartRaces, sets which races are
 * visible, and paints the chart and its legend on a canvas. BuildChartIndex maps every race and
 * turn to a pointer into ChartTurns' entries; ChartMaximum, ApplyPlayersSelection and PaintChart
 * read only that index. The pointers last only while ChartTurns is unchanged, and ClearChartData
 * frees that list. SetYScale divides by ChartMaxY, and PaintLegend returns the count that
 * LegendRaceCount limits drawing and measuring to.
 */
#include "Chart.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <unordered_map>

#include "CanvasLine.h"
#include "Numbers.h"
#include "TextRoutines.h"

namespace om {

// The order matches the case numbers of ChartValue.
const std::array<const char*, ChartTypeCount> ChartTypeNames = {
    "Production points", "Industrie",        "Population",        "Number of planets", "Total technology",
    "Drive technology",  "Weapon technology", "Shield technology", "Cargo technology"};

double ChartValue(const ChartEntry& E, int Type) {
  switch (Type) {
    case 0: return E.production;
    case 1: return E.industry;
    case 2: return E.population;
    case 3: return E.planets;
    case 4: return E.techSum;
    case 5: return E.driveTech;
    case 6: return E.weaponsTech;
    case 7: return E.shieldsTech;
    case 8: return E.cargoTech;
    // An unknown type is drawn as production points.
    default: return E.production;
  }
}

bool IsStandardName(const std::string& Name) {
  static const std::string prefix = "Nation_";
  // At least one character must follow the prefix, so "Nation_" alone is not a standard name.
  if (Name.size() <= prefix.size() || Name.compare(0, prefix.size(), prefix) != 0) return false;
  return IsIntegerText(std::string_view(Name).substr(prefix.size()));
}

void ClearChartData(TurnData& t) {
  t.ChartTurns.clear();
  // shrink_to_fit releases the memory, so any ChartIndex built earlier points into freed entries.
  t.ChartTurns.shrink_to_fit();
  t.ChartRaces.clear();
  t.ChartRaces.shrink_to_fit();
}

std::string ChartKey(const TurnData& t, size_t P) {
  // In other game types the entries' keys must be the race's position written in decimal, for
  // example "3".
  if (t.GameType == GameTypeStandard || t.GameType == GameTypeBlind) return t.ChartRaces[P].name;
  return std::to_string(P);
}

ChartIndex BuildChartIndex(const TurnData& t) {
  ChartIndex index;
  // Turns beyond the statistics gathered have no points.
  const size_t shown = t.CurrentTurn < 0 ? 0 : static_cast<size_t>(t.CurrentTurn) + 1;
  index.turns = std::min(shown, t.ChartTurns.size());
  index.byRace.assign(t.ChartRaces.size(), std::vector<const ChartEntry*>(index.turns, nullptr));
  std::unordered_map<std::string, size_t> raceOfKey;
  raceOfKey.reserve(t.ChartRaces.size());
  // emplace keeps the first race of a duplicate key, so a later race with the same key gets no
  // points at all.
  for (size_t p = 0; p < t.ChartRaces.size(); ++p) raceOfKey.emplace(ChartKey(t, p), p);  // the first race of a key
  for (size_t turn = 0; turn < index.turns; ++turn) {
    for (const ChartEntry& e : t.ChartTurns[turn].entries) {
      auto it = raceOfKey.find(e.key);
      if (it == raceOfKey.end()) continue;
      const ChartEntry*& slot = index.byRace[it->second][turn];
      if (!slot) slot = &e;  // the first entry of a key in a turn
    }
  }
  return index;
}

ChartLineStyle LineStyleFor(size_t P) {
  static const Colour colours[13] = {0x808000, 0x008080, 0x0000FF, 0x800080, 0x800000, 0x000080, 0xFFFF00,
                                     0x00FFFF, 0x00FF00, 0xFF00FF, 0xFF0000, 0x000000, 0x008000};
  // Races 0 to 12 use the 13 colours solid, 13 to 25 use them again dotted, and the cycle repeats
  // from 26. Race 14 is colour 1 dotted; race 27 is colour 1 solid.
  const size_t k = P % 26;
  return {colours[k % 13], k >= 13};
}

size_t ChartRaceLimit(const TurnData& t, const ChartState& s) {
  const size_t n = t.ChartRaces.size();
  // LegendRaceCount 0 or below means no legend has limited the races yet.
  if (s.LegendRaceCount <= 0) return n;
  return std::min(n, static_cast<size_t>(s.LegendRaceCount));
}

void SetXScale(ChartState& s, int ChartWidth, int32_t CurrentTurn) {
  // The value axis takes the left 41 pixels. A width of 641 at turn 20 gives 30 pixels per turn;
  // at turn 0 the scale is 1.
  s.ChartXScale = CurrentTurn == 0 ? 1.0 : (ChartWidth - 41.0) / CurrentTurn;
}

// 21 pixels below the plot hold the turn axis. A height of 221 with ChartMaxY 100 gives 2 pixels
// per unit.
void SetYScale(ChartState& s, int ChartHeight) { s.ChartYScale = (ChartHeight - 21.0) / s.ChartMaxY; }

double ChartMaximum(const TurnData& t, const ChartIndex& index, const ChartState& s) {
  // -1 marks that no value has been seen yet.
  double maxY = -1.0;
  bool allEqual = true;
  const size_t limit = std::min(ChartRaceLimit(t, s), index.byRace.size());
  for (size_t p = 0; p < limit; ++p) {
    if (!t.ChartRaces[p].visible) continue;
    for (size_t turn = 0; turn < index.turns; ++turn) {
      const ChartEntry* e = index.at(p, turn);
      if (!e) continue;
      const double v = ChartValue(*e, s.Type);
      // Comparing each value with the running maximum catches any difference; values 3 then 5 fail
      // at 5, and values 5 then 3 fail at 3.
      if (maxY > -1.0 && v != maxY) allEqual = false;
      if (v > maxY) maxY = v;
    }
  }
  // Nothing to draw: an axis from 0 to 1 rather than a negative one.
  if (maxY == -1.0) return 1.0;
  // Doubling puts a flat series in the middle of the axis instead of on its top edge.
  if (allEqual) maxY = 2.0 * maxY;
  // All values 0 stay 0 after doubling, so 0.1 keeps SetYScale from dividing by zero.
  if (maxY == 0.0) maxY = 0.1;
  return maxY;
}

void ApplyPlayersSelection(TurnData& t, const ChartIndex& index, int Type, const PlayersChoice& c) {
  std::vector<ChartRace>& races = t.ChartRaces;
  if (c.item == PlayersAll) {
    for (ChartRace& r : races) {
      // With noStandardNames, deleteRace is ignored and only races without a "Nation_n" name are
      // shown.
      if (c.noStandardNames)
        r.visible = !IsStandardName(r.name);
      else
        r.visible = !c.deleteRace;
    }
    return;
  }
  std::vector<bool> chosen(races.size(), false);
  if (c.item < PlayersFixedItems) {
    // Item 1 takes 5 races, item 2 takes 10, and any other fixed item (3, or -1) takes 20.
    const int passes = c.item == 1 ? 5 : c.item == 2 ? 10 : 20;
    // Each pass picks the unchosen race whose single best value over all turns is greatest. Ties
    // go to the earlier race, and a race with no entries is never picked, so fewer races than
    // passes may be chosen.
    for (int pass = 0; pass < passes; ++pass) {
      double best = -1.0;
      size_t pick = races.size();
      for (size_t p = 0; p < races.size() && p < index.byRace.size(); ++p) {
        if (chosen[p]) continue;
        for (size_t turn = 0; turn < index.turns; ++turn) {
          const ChartEntry* e = index.at(p, turn);
          if (e && ChartValue(*e, Type) > best) {
            best = ChartValue(*e, Type);
            pick = p;
          }
        }
      }
      if (pick < races.size()) chosen[pick] = true;
    }
  } else {
    // Race names follow the four fixed items, so item 4 is race 0.
    const size_t p = static_cast<size_t>(c.item - PlayersFixedItems);
    if (p < races.size()) chosen[p] = true;
  }
  // A chosen race is shown, or hidden when deleting. Unchosen races are hidden only for a plain
  // choice; when adding or deleting they keep their flag.
  for (size_t p = 0; p < races.size(); ++p) {
    if (chosen[p])
      races[p].visible = !c.deleteRace;
    else if (!c.addRace && !c.deleteRace)
      races[p].visible = false;
  }
}

// Turn 3 with scale 30 is drawn at x = 90 + 40 = 130; 40 is where turn 0 sits right of the axis.
int ChartPointX(const ChartState& s, double T) { return static_cast<int>(std::trunc(T * s.ChartXScale)) + 40; }

int ChartPointY(const ChartState& s, int ChartHeight, double V) {
  // With height 221, scale 2 and value 50, y = 221 - 21 - 100 = 100, counted down from the top.
  return ChartHeight - 21 - static_cast<int>(std::trunc(V * s.ChartYScale));
}

namespace {

// A line with a pen of some width and style, drawn only where it can meet the
// clip rectangle.
class Pen {
 public:
  Pen(Canvas& c, const ChartClip& clip) : c_(c) {
    // A little margin so that wide pens at the border are drawn whole.
    x0_ = clip.x - 4;
    y0_ = clip.y - 4;
    x1_ = clip.x + clip.width + 4;
    y1_ = clip.y + clip.height + 4;
  }

  void Set(Colour colour, bool dotted, int width) {
    colour_ = colour;
    dotted_ = dotted;
    // A width below 1 is drawn as 1 so that a line is never lost.
    width_ = width < 1 ? 1 : width;
    phase_ = 0;
    c_.SetPenColour(colour);
  }

  // A new polyline starts the dot pattern afresh.
  void Restart() { phase_ = 0; }

  void Line(int xa, int ya, int xb, int yb) {
    if (xa == xb && ya == yb) return;
    // A flat line is thickened by copies shifted up and down, a steep one by copies shifted
    // sideways. Width 3 gives offsets -1, 0 and 1; width 2 gives -1 and 0.
    const bool flat = std::abs(xb - xa) >= std::abs(yb - ya);
    for (int k = 0; k < width_; ++k) {
      const int o = k - width_ / 2;
      const int savedPhase = phase_;
      if (flat)
        One(xa, ya + o, xb, yb + o);
      else
        One(xa + o, ya, xb + o, yb);
      // Every copy starts from the same dot phase so the dots of parallel copies line up; only the
      // last copy's phase carries on to the next segment.
      if (k + 1 < width_) phase_ = savedPhase;
    }
  }

 private:
  void One(int xa, int ya, int xb, int yb) {
    // A bounding-box test: a line whose box lies wholly outside the margin rectangle cannot meet
    // it.
    const bool misses =
        std::max(xa, xb) < x0_ || std::min(xa, xb) > x1_ || std::max(ya, yb) < y0_ || std::min(ya, yb) > y1_;
    if (!dotted_) {
      if (!misses) ClippedSolid(xa, ya, xb, yb);
      return;
    }
    // Dotted: one pixel on, two off, continued along the polyline.
    if (misses) {
      // An unseen dotted segment still advances the phase by its pixel steps, so the dots after it
      // fall where they would if it had been drawn.
      const long long steps =
          std::max(std::llabs(static_cast<long long>(xb) - xa), std::llabs(static_cast<long long>(yb) - ya));
      phase_ = static_cast<int>((phase_ + steps) % 3);
      return;
    }
    WalkLinePixels(xa, ya, xb, yb, [this](int x, int y) {
      // Only phase 0 is painted, giving one pixel on and two off.
      if (phase_ == 0 && Inside(x, y)) c_.SetPixel(x, y, colour_);
      phase_ = (phase_ + 1) % 3;
      return true;
    });
  }

  bool Inside(int x, int y) const { return x >= x0_ && x <= x1_ && y >= y0_ && y <= y1_; }

  // A solid line cut to the clip rectangle when it reaches far outside it.
  void ClippedSolid(int xa, int ya, int xb, int yb) {
    const bool inside = std::min(xa, xb) >= x0_ && std::max(xa, xb) <= x1_ && std::min(ya, yb) >= y0_ &&
                        std::max(ya, yb) <= y1_;
    // Straight lines are one rectangle each, cut by the painter itself.
    if (inside || xa == xb || ya == yb) {
      c_.Line(xa, ya, xb, yb);
      return;
    }
    // Walk the line as the canvas would and draw only the pixels inside,
    // joined into horizontal runs, so a part paints exactly as the whole.
    bool inRun = false, wasInside = false;
    int runStart = 0, runEnd = 0, runY = 0;
    auto flush = [&] {
      if (!inRun) return;
      c_.Line(std::min(runStart, runEnd), runY, std::max(runStart, runEnd) + 1, runY);
      inRun = false;
    };
    WalkLinePixels(xa, ya, xb, yb, [&](int x, int y) {
      if (Inside(x, y)) {
        // Consecutive inside pixels on the same row extend the current run; a change of row starts
        // a new run.
        if (inRun && y == runY) {
          runEnd = x;
        } else {
          flush();
          inRun = true;
          runStart = runEnd = x;
          runY = y;
        }
        wasInside = true;
      } else {
        flush();
        // Once the walk has been inside and leaves again, the rest of the line is outside, so the
        // walk stops early.
        if (wasInside) return false;  // a straight line never comes back
      }
      return true;
    });
    flush();
  }

  Canvas& c_;
  int x0_, y0_, x1_, y1_;
  Colour colour_ = 0;
  bool dotted_ = false;
  int width_ = 1;
  int phase_ = 0;
};

}  // namespace

void PaintChart(Canvas& c, const TurnData& t, const ChartIndex& index, const ChartState& s, int W, int H,
                const ChartClip& Clip, const ChartColours& Colours) {
  c.SetBrushColour(Colours.background);
  // Only the clip rectangle is cleared, since only it needs to be right.
  c.FillRect(Clip.x, Clip.y, Clip.x + Clip.width, Clip.y + Clip.height);
  c.SetBrushClear();
  c.SetFontColour(0x000000);
  Pen pen(c, Clip);
  const int32_t turn = t.CurrentTurn < 0 ? 0 : t.CurrentTurn;

  // Axes.
  pen.Set(0x000000, false, 2);
  pen.Line(38, 0, 38, H - 19);
  pen.Line(38, H - 19, W + 1, H - 19);

  // Turn labels and their grid lines.
  const int tw = c.TextWidth("9999");
  // fit is how many labels the width of "9999" fit along the axis.
  const int fit = tw > 0 ? (W - 40) / tw : 0;
  if (fit > 0) {
    // For example, turn 50 with fit 12 gives step 4 and labels 0, 4, ... 48. Turn 10 with fit 12
    // gives step 0, which becomes step 1 with labels 0 to 10.
    int32_t step = turn / fit, count;
    if (step == 0) {
      count = turn;
      step = 1;
    } else {
      count = turn / step;
    }
    for (int32_t k = 0; k <= count; ++k) {
      const int x = static_cast<int>(std::trunc(k * s.ChartXScale * step)) + 40;
      // Marks far outside the clip are skipped; the 100-pixel slack keeps labels that overlap the
      // clip edge.
      if (x < Clip.x - 100 || x > Clip.x + Clip.width + 100) continue;
      pen.Set(ChartGridColour, true, 1);
      pen.Line(x, 0, x, H - 21);
      pen.Set(0x000000, false, 1);
      pen.Line(x, H - 18, x, H - 14);
      const std::string label = std::to_string(static_cast<long long>(k) * step);
      const int half = c.TextWidth(label) / 2;
      // A label whose right half would pass the chart's right edge is not drawn.
      if (x + half < W) c.TextOut(x - half, H - 14, label);
    }
  }

  // Value labels and their grid lines.
  const int th = 2 * c.TextHeight("9");
  double rows = th > 0 ? (H - 20) / static_cast<double>(th) : 0.0;
  if (rows > 0.0 && s.ChartMaxY > 0.0) {
    double unit = 1.0;
    // When more bands fit than the maximum, the rows become a whole multiple of it and spread over
    // the height. With rows 25 and max 10, n = 2 and unit = 1.25; rows becomes 20, giving a step
    // of 0.5 every 1.25 bands.
    if (rows > s.ChartMaxY) {
      const double n = std::trunc(rows / s.ChartMaxY);
      unit = (rows / s.ChartMaxY) / n;
      rows = n * s.ChartMaxY;
    }
    const double valueStep = s.ChartMaxY / rows;
    // Values up to 99 get two decimals; larger ones get whole numbers.
    const int decimals = s.ChartMaxY > 99 ? 0 : 2;
    const long long last = static_cast<long long>(std::trunc(rows));
    for (long long j = 0; j <= last; ++j) {
      const int y = H - 21 - static_cast<int>(std::trunc(j * th * unit));
      if (y < Clip.y - th || y > Clip.y + Clip.height + th) continue;
      pen.Set(ChartGridColour, true, 1);
      pen.Line(42, y, W, y);
      pen.Set(0x000000, false, 1);
      pen.Line(34, y, 38, y);
      // A label that would start above the canvas is left out, but its grid line is still drawn.
      if (y - th / 4 >= 0) {
        const std::string label = FormatFixed(j * valueStep, 0, decimals);
        c.TextOut(30 - c.TextWidth(label), y - th / 4, label);
      }
    }
  }

  // One line per visible race.
  const size_t limit = std::min(ChartRaceLimit(t, s), index.byRace.size());
  for (size_t p = 0; p < limit; ++p) {
    if (!t.ChartRaces[p].visible) continue;
    // The race under the mouse is drawn 3 pixels wide in the highlight colour instead of its own
    // style.
    if (static_cast<int32_t>(p) == s.HighlightedRace) {
      pen.Set(Colours.highlight, false, 3);
    } else {
      const ChartLineStyle style = LineStyleFor(p);
      pen.Set(style.colour, style.dotted, 1);
    }
    bool started = false;
    int lx = 0, ly = 0;
    for (size_t tt = 0; tt < index.turns; ++tt) {
      const ChartEntry* e = index.at(p, tt);
      // A turn without an entry has no point, and the line runs straight from the previous point
      // to the next one.
      if (!e) continue;
      const int x = ChartPointX(s, static_cast<double>(tt));
      const int y = ChartPointY(s, H, ChartValue(*e, s.Type));
      if (started) pen.Line(lx, ly, x, y);
      started = true;
      lx = x;
      ly = y;
    }
  }
}

int32_t PaintLegend(Canvas& c, const TurnData& t, const ChartState& s, int LW, int LH, const ChartColours& Colours) {
  c.SetBrushColour(Colours.background);
  c.FillRect(0, 0, LW, LH);
  c.SetBrushClear();
  c.SetFontColour(0x000000);
  const ChartClip all{0, 0, LW, LH};
  Pen pen(c, all);
  int y = 10;
  int32_t examined = 0;
  // Rows are 14 pixels high from y = 10, and painting stops at the first row that would not fit.
  for (size_t p = 0; p < t.ChartRaces.size() && y + 13 < LH; ++p) {
    // Hidden races are counted too, because the count becomes the limit on race positions.
    ++examined;
    if (!t.ChartRaces[p].visible) continue;
    const bool highlighted = static_cast<int32_t>(p) == s.HighlightedRace;
    if (highlighted) {
      c.SetBrushColour(Colours.highlight);
      c.FillRect(2, y, LW - 2, y + 14);
      c.SetBrushClear();
    }
    const ChartLineStyle style = LineStyleFor(p);
    pen.Set(style.colour, style.dotted, 1);
    pen.Line(4, y + 7, 26, y + 7);
    // Restarting the phase makes the dots of the second line sit under those of the first, forming
    // a 2-pixel-high sample.
    pen.Restart();
    pen.Line(4, y + 8, 26, y + 8);
    c.SetFontColour(highlighted ? Colours.highlightText : 0x000000);
    c.TextOut(30, y, t.ChartRaces[p].name);
    y += 14;
  }
  return examined;
}

int32_t LegendRaceAt(const TurnData& t, const ChartState& s, int Y) {
  // Row n covers Y from 14n - 4 to 14n + 9, matching the legend rows painted from y = 10 (Y = 10
  // is row 1, Y = 24 is row 2).
  const int rows = (Y + 4) / 14;
  if (Y + 4 < 0 || rows <= 0) return -1;
  int count = 0;
  int32_t race = -1;
  // The loop stops at the rows-th visible race, and race is left holding its position.
  for (size_t p = 0; p < t.ChartRaces.size() && count < rows; ++p) {
    race = static_cast<int32_t>(p);
    if (t.ChartRaces[p].visible) ++count;
  }
  // Below the last row there is no race.
  if (count < rows) return -1;
  // Races at or beyond LegendRaceCount were not painted, so none of them can be picked; with a
  // count of 0, every race is rejected.
  if (race >= s.LegendRaceCount) return -1;
  return race;
}

ZoomAxisResult ZoomAxis(int C, int P, int O, int N) {
  // A chart no larger than the client is centred in it, with scroll 0.
  if (N <= C) return {(C - N) / 2, 0};
  const double centre = C / 2 + P;
  // The point at the middle of the view is scaled by N / max(O, C) and kept in the middle. With C
  // 400, P 100, O 800 and N 1600, the centre is 300 and maps to 600, so scroll = 100 + 300 = 400.
  const int scroll = P + static_cast<int>(std::trunc(centre / std::max(O, C) * N - centre));
  return {0, scroll};
}

}  // namespace om
