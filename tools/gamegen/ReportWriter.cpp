/*
 * Turns one Galaxy state into the text of the own race's turn report, in one of three layouts
 * chosen by the variant. WriteReport builds a Writer whose constructor works out which planets the
 * player sees (seen_) and the order of planets by number (byNumber_). Write then appends each
 * section in a fixed order to out_ and returns the string. Sections only read the galaxy. What a
 * foreign race reveals depends on seen_ and on the battles the player took part in. Every line
 * ends in CR LF, and each table is followed by one blank line except the report's last one.
 */
#include "ReportWriter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "Numbers.h"
#include "TextTable.h"

namespace om::gamegen {

namespace {

// Fixed-point text with two decimals, used for almost every number in the report.
std::string F2(double v) { return FormatFixed(v, 0, 2); }

// Cube root by Newton's method in plain arithmetic, the same on every platform.
double CubeRoot(double v) {
  if (v <= 0) return 0;
  // Newton's step x = (2x + v/x²)/3 starts at v/3 above 1 and at 1 otherwise. For example, v = 27
  // starts at 9, then 6.11, and converges to 3. The loop stops when a step no longer changes x, or
  // after 100 steps.
  double x = v > 1 ? v / 3 : 1;
  for (int i = 0; i < 100; ++i) {
    double next = (2 * x + v / (x * x)) / 3;
    if (next == x) break;
    x = next;
  }
  return x;
}
std::string Count(long long v) { return FormatCount(v); }

// Appends text plus CR LF; with no text it appends a blank line.
void Line(std::string& out, const std::string& text = std::string()) {
  out += text;
  out += "\r\n";
}

class Writer {
 public:
  // A planet counts as seen when the own race owns it or a living own group orbits it. Groups in
  // hyperspace reveal nothing, because their at is a destination.
  Writer(const Galaxy& g, const GeneratorOptions& o) : g_(g), o_(o), own_(g.own), v_(o.variant) {
    seen_.assign(g.planets.size(), 0);
    for (size_t i = 0; i < g.planets.size(); ++i)
      if (g.planets[i].owner == own_) seen_[i] = 1;
    for (const Group& gr : g.groups)
      if (gr.alive && gr.race == own_ && gr.InOrbit()) seen_[gr.at] = 1;
    // byNumber_ holds planet indices sorted by planet number, so every planet table lists planets
    // in number order whatever their storage order.
    for (size_t i = 0; i < g.planets.size(); ++i) byNumber_.push_back(static_cast<int>(i));
    std::sort(byNumber_.begin(), byNumber_.end(),
              [&](int a, int b) { return g.planets[a].number < g.planets[b].number; });
  }

  // Sections are appended in this fixed order; only the NG layout gets the Game Options table.
  // out_ is moved out, so each Writer produces one report.
  std::string Write() {
    PreHeader();
    Messages();
    if (NG()) GameOptionsTable();
    Players();
    ShipTypes();
    Battles();
    Bombings();
    Map();
    Incoming();
    OwnPlanets();
    Routes();
    RacePlanets();
    UnidentifiedPlanets();
    UninhabitedPlanets();
    OwnGroups();
    ForeignGroups();
    // WriteReport builds a temporary Writer for each call, so the moved-from out_ is never used
    // again.
    return std::move(out_);
  }

 private:
  bool Blind() const { return v_ == Variant::Blind; }
  bool NG() const { return v_ == Variant::GalaxyNG; }
  const std::string& RaceName(int r) const { return g_.races[r].name; }
  std::string PlanetWord() const { return Blind() ? "Systems" : "Planets"; }
  // In the Blind layout coordinates are shifted so the map centre reads 0,0. side is an int, so
  // side / 2 rounds down; side 100 moves x 0 to -50.
  double MapX(double x) const { return Blind() ? x - g_.side / 2 : x; }
  double MapY(double y) const { return Blind() ? y - g_.side / 2 : y; }

  // A section title: after two TABs in GalaxyNG and Blind Galaxy, centred in Standard Galaxy.
  void Title(const std::string& text) {
    // In the Standard layout titles shorter than 60 characters are indented by half of the
    // remaining 80 columns. For example, "Status of Players" has 17 characters, so it gets (80 -
    // 17) / 2 = 31 spaces; longer titles start at column 0.
    if (v_ == Variant::Standard) Line(out_, std::string(text.size() < 60 ? (80 - text.size()) / 2 : 0, ' ') + text);
    else Line(out_, "\t\t" + text);
    Line(out_);
  }
  void Table(const TextTable& t) {
    t.AppendTo(out_);
    Line(out_);
  }

  // Each variant gets its own fixed header; only the NG one shows the shipmass the own race has
  // built and lost so far.
  void PreHeader() {
    const std::string turn = Count(g_.turn);
    const Race& me = g_.races[own_];
    if (NG()) {
      Line(out_, "Bulletins for Galaxy Game " + o_.gameName + " Turn " + turn);
      Line(out_);
      Line(out_);
      Line(out_);
      Line(out_, "\t\tProduction Status");
      Line(out_, "Sofar you have:");
      Line(out_, "  produced a total shipmass of " + F2(me.shipMassBuilt));
      Line(out_, "  lost a total shipmass of     " + F2(me.shipMassLost));
      Line(out_);
      Line(out_);
      Line(out_, "End of the Bulletins");
      Line(out_);
      Line(out_, "\tGalaxyNG release-6-4, October 2007.");
      Line(out_);
      Line(out_, "\t\tGalaxy Game " + o_.gameName + " Turn " + turn + " Report for " + me.name);
      Line(out_);
      Line(out_);
      Line(out_);
    } else if (Blind()) {
      Line(out_, "Blind Galaxy turn report");
      Line(out_);
      Line(out_, "Executable version: 3.2.7");
      // A fixed list of option lines printed unchanged in every Blind report.
      const char* const options[] = {
          "Map printing on", "Smartmap on",     "Unknown off",  "Production on",   "TechProd off",
          "Techs on",        "Sortgroups off",  "Sortplanets on", "Longbattle off", "Battlesum on",
          "Battlemass off",  "Forecast off",    "Long forecasts off", "Full reports are on", "Techplus on",
          "FullType on",     "Autounload off",  "Upgradecost off", "Twospace off",  "Unsafemax off",
          "unsafebreak off", "Shortint off",    "Showfrom off", "Bombsum on",      "Sysmass off",
          "Cartesian off",   "Pedantic off",    "Showopts on"};
      for (const char* line : options) Line(out_, line);
      Line(out_, F2(g_.side) + " units, centered X: 0.00 Y: 0.00");
      Line(out_, "GM controlled options:");
      Line(out_, "  Races: " + Count(static_cast<long long>(g_.races.size())));
      Line(out_, "  Systems: " + Count(static_cast<long long>(g_.planets.size())));
      Line(out_);
      Line(out_, "\t\tReport for " + me.name + ", Turn " + turn + " of Blind Galaxy game " + o_.gameName);
      Line(out_);
    } else {
      Line(out_, "\t\tGalaxy Game " + o_.gameName + " Turn " + turn + " Report for " + me.name);
      Line(out_);
    }
  }

  void GameOptionsTable() {
    Title("Game Options");
    TextTable t({"N", "S"}, {false, false});
    t.AddRow({"Full bombing", "OFF"});
    t.AddRow({"Keep production", "OFF"});
    t.AddRow({"Drop idle players", "ON"});
    t.AddRow({"Spherical Galaxy", "OFF"});
    Table(t);
  }

  // News for everybody (races that died this turn) and letters from a friendly race.
  void Messages() {
    std::vector<std::string> global;
    // A race appears in the global news only in the turn its last planet fell. Turn 0 is excluded,
    // since no planet can have been lost before the first move.
    for (const Race& race : g_.races)
      if (race.diedTurn == g_.turn && g_.turn > 0) global.push_back(race.name + " has lost its last planet and is no more.");
    if (!global.empty()) {
      Line(out_, "GLOBAL Messages");
      Line(out_);
      Line(out_);
      for (const std::string& text : global) {
        Line(out_, "-*-*-*-");
        Line(out_, text);
      }
      Line(out_, "-*-*-*-");
      Line(out_);
    }
    int friendRace = -1;
    // The letter comes from the first listed race that is not hostile in either direction. It is
    // written on turns 1, 4, 7 and so on.
    for (size_t r = 0; r < g_.races.size(); ++r)
      if (static_cast<int>(r) != own_ && g_.races[r].listed && !g_.Hostile(own_, static_cast<int>(r))) {
        friendRace = static_cast<int>(r);
        break;
      }
    if (friendRace >= 0 && g_.turn % 3 == 1) {
      Line(out_, "PERSONAL Messages for " + RaceName(own_));
      Line(out_);
      Line(out_, "-message starts-");
      Line(out_, RaceName(friendRace) + " to " + RaceName(own_) + ": our treaty stands.");
      Line(out_, "Keep your warships away from our colonies and we will keep ours from yours.");
      Line(out_, "-message ends-");
      Line(out_);
    }
  }

  void Players() {
    std::vector<double> pop(g_.races.size(), 0), ind(g_.races.size(), 0);
    std::vector<int> count(g_.races.size(), 0);
    // Population, industry and planet count are summed over every owner, including races no longer
    // listed; only listed races get a row.
    for (const Planet& p : g_.planets)
      if (p.owner >= 0) {
        pop[p.owner] += p.pop;
        ind[p.owner] += p.ind;
        ++count[p.owner];
      }
    Title("Status of Players");
    std::vector<std::string> headers = {"N", "D", "W", "S", "C"};
    // Only the Blind layout has the extra T column, the sum of the four technologies; for example,
    // techs 1, 1.5, 1, 1 show as 4.50.
    if (Blind()) headers.push_back("T");
    for (const char* h : {"P", "I", "#", "R"}) headers.push_back(h);
    std::vector<bool> right(headers.size(), true);
    right[0] = false;
    right.back() = false;
    TextTable t(headers, right);
    for (size_t r = 0; r < g_.races.size(); ++r) {
      const Race& race = g_.races[r];
      if (!race.listed) continue;
      std::vector<std::string> row = {race.name};
      double sum = 0;
      for (double tech : race.tech) {
        row.push_back(F2(tech));
        sum += tech;
      }
      if (Blind()) row.push_back(F2(sum));
      row.push_back(F2(pop[r]));
      row.push_back(F2(ind[r]));
      row.push_back(Count(count[r]));
      // War or Peace reflects only the own race's atWar flag, not Hostile in both directions. The
      // own row shows "-" in NG and an empty cell elsewhere.
      if (static_cast<int>(r) == own_) row.push_back(NG() ? "-" : "");
      else row.push_back(g_.races[own_].atWar[r] ? "War" : "Peace");
      t.AddRow(row);
    }
    Table(t);
  }

  // Races whose ships the player meets this turn.
  std::vector<char> VisibleRaces() const {
    // A race becomes visible through a living group orbiting a seen planet, or through any entry
    // in a battle the player is reported. The own race is cleared because its table is written
    // separately.
    std::vector<char> visible(g_.races.size(), 0);
    for (const Group& gr : g_.groups)
      if (gr.alive && gr.InOrbit() && seen_[gr.at]) visible[gr.race] = 1;
    for (const Battle& b : ReportedBattles())
      for (const BattleEntry& e : b.entries) visible[e.race] = 1;
    visible[own_] = 0;
    return visible;
  }

  void ShipTypes() {
    std::vector<char> visible = VisibleRaces();
    auto table = [&](int r, const std::string& title) {
      const Race& race = g_.races[r];
      TextTable t({"N", "D", "A", "W", "S", "C", "Mass", "Speed", "Def"},
                  {false, true, true, true, true, true, true, true, true});
      for (int k = 0; k < RoleCount; ++k) {
        // The own race lists all of its designs; other races list only designs they have built, so
        // an unbuilt design stays hidden.
        if (r != own_ && !race.built[k]) continue;
        const ShipDesign& d = race.designs[k];
        double mass = EmptyMass(d);
        // Defence scales shields by the cube root of 30 over that of the mass; at mass 30 it
        // equals the shields value. Speed is 20 times drive over mass, so drive 10 at mass 20
        // gives 10.
        double def = d.shields > 0 ? d.shields * CubeRoot(30.0) / CubeRoot(mass) : 0;
        t.AddRow({d.name, F2(d.drive), Count(static_cast<long long>(d.attacks)), F2(d.weapons), F2(d.shields),
                  F2(d.cargo), F2(mass), F2(mass > 0 ? 20 * d.drive / mass : 0), F2(def)});
      }
      // A foreign race with no built design gets no title at all.
      if (t.Empty()) return;
      Title(title);
      Table(t);
    };
    table(own_, "Your Ship Types");
    for (size_t r = 0; r < g_.races.size(); ++r)
      if (visible[r]) table(static_cast<int>(r), g_.races[r].name + " Ship Types");
  }

  // Reports the battles at a planet the own race held before the fight, and the battles it had
  // ships in.
  std::vector<Battle> ReportedBattles() const {
    std::vector<Battle> out;
    for (const Battle& b : g_.battles) {
      bool mine = b.ownerBefore == own_;
      for (const BattleEntry& e : b.entries) mine = mine || e.race == own_;
      if (mine) out.push_back(b);
    }
    return out;
  }

  std::string GroupTitle(int race) const { return race == own_ ? "Your Groups" : RaceName(race) + " Groups"; }
  std::string Cargo(const std::string& c) const { return c.empty() ? "-" : c; }

  void Battles() {
    for (const Battle& b : ReportedBattles()) {
      Title("Battle at " + g_.planets[b.planet].name);
      size_t i = 0;
      // Entries are assumed grouped by race, so each contiguous run of one race becomes one table
      // under that race's group title.
      while (i < b.entries.size()) {
        int race = b.entries[i].race;
        std::vector<std::string> h = {"#", "T", "D", "W", "S", "C", "T", "Q", "L"};
        // The Blind layout moves the L column (ships left) to the front. The row below does the
        // same by inserting the after count at the beginning.
        if (Blind()) h = {"L", "#", "T", "D", "W", "S", "C", "T", "Q"};
        std::vector<bool> right(h.size(), true);
        right[Blind() ? 2 : 1] = false;
        right[Blind() ? 7 : 6] = false;
        TextTable t(h, right);
        for (; i < b.entries.size() && b.entries[i].race == race; ++i) {
          const BattleEntry& e = b.entries[i];
          std::vector<std::string> row = {Count(e.before), g_.races[race].designs[e.role].name};
          for (const std::string& c : TechCells(g_.races[race].designs[e.role], e.tech)) row.push_back(c);
          row.push_back(Cargo(e.cargo));
          row.push_back(F2(e.qty));
          if (Blind()) row.insert(row.begin(), Count(e.after));
          else row.push_back(Count(e.after));
          t.AddRow(row);
        }
        Title(GroupTitle(race));
        Table(t);
      }
    }
  }

  // Every bombing of the last turn is listed, whoever took part in it.
  void Bombings() {
    if (g_.bombings.empty()) return;
    Title("Bombings");
    TextTable t({"W", "O", "N", "P", "I", "P", "$", "M", "C"},
                {false, false, false, true, true, false, true, true, true});
    for (const Bombing& b : g_.bombings)
      t.AddRow({RaceName(b.attacker), RaceName(b.owner), g_.planets[b.planet].name, F2(b.pop), F2(b.ind),
                b.producing.empty() ? "-" : b.producing, F2(b.cap), F2(b.mat), F2(b.col)});
    Table(t);
  }

  std::string Corner(double x, double y) const {
    if (NG()) return F2(x) + "," + F2(y);
    // NG prints corner coordinates with two decimals; the other layouts round them to whole
    // numbers.
    return Count(std::llround(x)) + "," + Count(std::llround(y));
  }

  void Map() {
    // Positions are scaled onto an 80 by 40 character grid and clamped into range. For example,
    // with side 100, x = 50 falls in column 40, and x = side maps to the last column.
    const int cols = 80, rows = 40;
    const double s = g_.side;
    std::vector<std::string> grid(rows, std::string(cols, ' '));
    auto mark = [&](double x, double y, char c) {
      int col = std::clamp(static_cast<int>(x / s * cols), 0, cols - 1);
      int row = std::clamp(static_cast<int>(y / s * rows), 0, rows - 1);
      grid[row][col] = c;
    };
    for (const Group& gr : g_.groups) {
      if (!gr.alive || gr.InOrbit()) continue;
      const Planet& a = g_.planets[gr.from];
      const Planet& b = g_.planets[gr.at];
      // part is the share of the trip still left, so the mark moves from the origin (part 1) to
      // the destination (part 0). For example, distance 3 of total 12 is placed a quarter of the
      // way back from the destination.
      double part = gr.total > 0 ? gr.distance / gr.total : 0;
      mark(b.x + (a.x - b.x) * part, b.y + (a.y - b.y) * part, gr.race == own_ ? '.' : '-');
    }
    // Planets are marked after groups, so a planet overwrites a group in the same cell. Own
    // planets show as '*', foreign planets as '+' and free planets as 'o'.
    for (const Planet& p : g_.planets) mark(p.x, p.y, p.owner < 0 ? 'o' : p.owner == own_ ? '*' : '+');
    const double x0 = MapX(0), y0 = MapY(0), x1 = MapX(s), y1 = MapY(s);
    Line(out_, Corner(x0, y0) + "  " + Corner(x1, y0));
    Line(out_, std::string(80, '-'));
    for (const std::string& row : grid) Line(out_, row);
    Line(out_, std::string(80, '-'));
    Line(out_, Corner(x0, y1) + "  " + Corner(x1, y1));
    Line(out_);
  }

  void Incoming() {
    std::vector<std::string> h = {"O", "D", "R", "S", "M"};
    if (Blind()) h = {"#", "O", "#", "D", "R", "S", "M"};
    std::vector<bool> right(h.size(), true);
    for (size_t i = 0; i < (Blind() ? 4u : 2u); ++i) right[i] = false;
    TextTable t(h, right);
    for (const Group& gr : g_.groups) {
      // Only foreign groups in hyperspace bound for an own planet are listed. Mass is ships times
      // one ship's mass including cargo.
      if (!gr.alive || gr.InOrbit() || gr.race == own_ || g_.planets[gr.at].owner != own_) continue;
      const Planet& from = g_.planets[gr.from];
      const Planet& to = g_.planets[gr.at];
      std::vector<std::string> row;
      if (Blind()) row = {Count(from.number), from.name, Count(to.number), to.name};
      else row = {from.name, to.name};
      row.push_back(F2(gr.distance));
      row.push_back(F2(g_.Speed(gr)));
      row.push_back(F2(gr.ships * g_.ShipMass(gr)));
      t.AddRow(row);
    }
    if (t.Empty()) return;
    Title("Incoming Groups");
    Table(t);
  }

  // The full planet table of own planets and of other races' planets the player sees.
  TextTable PlanetTable() const {
    // The Blind layout adds a leading number column and puts C before $ and M. PlanetRow fills the
    // cells in the matching order.
    std::vector<std::string> h = {"N", "X", "Y", "S", "P", "I", "R", "P", "$", "M", "C", "L"};
    if (Blind()) h = {"#", "N", "X", "Y", "S", "P", "I", "R", "P", "C", "$", "M", "L"};
    std::vector<bool> right(h.size(), true);
    right[0] = false;
    if (Blind()) right[1] = false;
    right[Blind() ? 8 : 7] = false;
    return TextTable(h, right);
  }
  void PlanetRow(TextTable& t, const Planet& p) const {
    std::vector<std::string> row;
    if (Blind()) row.push_back(Count(p.number));
    row.push_back(p.name);
    // Coordinates go through MapX and MapY, so Blind tables match the centred map.
    for (double v : {MapX(p.x), MapY(p.y), p.size, p.pop, p.ind, p.resources}) row.push_back(F2(v));
    row.push_back(p.producing.empty() ? "-" : p.producing);
    if (Blind()) {
      for (double v : {p.col, p.cap, p.mat}) row.push_back(F2(v));
    } else {
      for (double v : {p.cap, p.mat, p.col}) row.push_back(F2(v));
    }
    row.push_back(F2(p.Production()));
    t.AddRow(row);
  }

  void OwnPlanets() {
    TextTable t = PlanetTable();
    // Own planets always get a titled table, even when it has no rows.
    for (int i : byNumber_)
      if (g_.planets[i].owner == own_) PlanetRow(t, g_.planets[i]);
    Title("Your " + PlanetWord());
    Table(t);
  }

  void Routes() {
    if (g_.routes.empty()) return;
    std::vector<std::string> h = {"N", "$", "M", "C", "E"};
    if (Blind()) h = {"N", "C", "$", "M", "E"};
    TextTable t(h, std::vector<bool>(h.size(), false));
    // A route slot of -1 means no route for that cargo and prints as "-".
    auto name = [&](int p) { return p < 0 ? std::string("-") : g_.planets[p].name; };
    for (const Route& r : g_.routes) {
      if (Blind()) t.AddRow({name(r.planet), name(r.col), name(r.cap), name(r.mat), name(r.emp)});
      else t.AddRow({name(r.planet), name(r.cap), name(r.mat), name(r.col), name(r.emp)});
    }
    Title("Your Routes");
    Table(t);
  }

  void RacePlanets() {
    for (size_t r = 0; r < g_.races.size(); ++r) {
      if (static_cast<int>(r) == own_) continue;
      TextTable t = PlanetTable();
      for (int i : byNumber_)
        if (g_.planets[i].owner == static_cast<int>(r) && seen_[i]) PlanetRow(t, g_.planets[i]);
      if (t.Empty()) continue;
      Title(RaceName(static_cast<int>(r)) + " " + PlanetWord());
      Table(t);
    }
  }

  void UnidentifiedPlanets() {
    TextTable t({"N", "X", "Y"}, {false, true, true});
    for (int i : byNumber_) {
      const Planet& p = g_.planets[i];
      if (p.owner >= 0 && p.owner != own_ && !seen_[i]) t.AddRow({p.name, F2(MapX(p.x)), F2(MapY(p.y))});
    }
    if (t.Empty()) return;
    Title(Blind() ? "Unknown Systems" : "Unidentified Planets");
    Table(t);
  }

  void UninhabitedPlanets() {
    std::vector<std::string> h = {"N", "X", "Y", "S", "R", "$", "M"};
    if (Blind()) h.insert(h.begin(), "#");
    std::vector<bool> right(h.size(), true);
    right[0] = false;
    if (Blind()) right[1] = false;
    TextTable t(h, right);
    for (int i : byNumber_) {
      const Planet& p = g_.planets[i];
      if (p.owner >= 0) continue;
      std::vector<std::string> row;
      if (Blind()) row.push_back(Count(p.number));
      row.push_back(p.name);
      row.push_back(F2(MapX(p.x)));
      row.push_back(F2(MapY(p.y)));
      // Unseen free planets get only name and coordinates, so their rows are shorter than the
      // header.
      if (seen_[i]) {
        for (double v : {p.size, p.resources, p.cap, p.mat}) row.push_back(F2(v));
      }
      t.AddRow(row);
    }
    if (t.Empty()) return;
    Title("Uninhabited " + PlanetWord());
    Table(t);
  }

  // The server shows 0 for the technology of a part the ship does not have.
  static std::vector<std::string> TechCells(const ShipDesign& d, const std::array<double, 4>& tech) {
    // The order drive, weapons, shields, cargo matches the Tech enum, so parts[k] and tech[k]
    // refer to the same technology. A design without cargo space shows 0.00 cargo tech whatever
    // its level.
    const double parts[4] = {d.drive, d.weapons, d.shields, d.cargo};
    std::vector<std::string> cells;
    for (int k = 0; k < 4; ++k) cells.push_back(F2(parts[k] > 0 ? tech[k] : 0));
    return cells;
  }
  std::vector<std::string> TechCells(const Group& gr) const {
    return TechCells(g_.races[gr.race].designs[gr.role], gr.tech);
  }

  void OwnGroups() {
    std::vector<const Group*> mine;
    for (const Group& gr : g_.groups)
      if (gr.alive && gr.race == own_) mine.push_back(&gr);
    // Own groups are listed by group number, and fleet names sorted alphabetically, whatever their
    // order in the galaxy.
    std::sort(mine.begin(), mine.end(), [](const Group* a, const Group* b) { return a->number < b->number; });
    std::vector<std::string> fleets;
    for (const Group* gr : mine)
      if (!gr->fleet.empty() && std::find(fleets.begin(), fleets.end(), gr->fleet) == fleets.end())
        fleets.push_back(gr->fleet);
    std::sort(fleets.begin(), fleets.end());
    // A fleet column is added only outside NG and only when some group belongs to a fleet.
    const bool fleetColumn = !NG() && !fleets.empty();

    auto headers = [&]() {
      std::vector<std::string> h = {"G", "#", "T", "D", "W", "S", "C", "T", "Q"};
      if (NG()) h.insert(h.end(), {"D", "R", "O"});
      else if (Blind()) {
        if (fleetColumn) h.insert(h.end(), {"M", "F", "V", "L", "A", "R"});
        else h.insert(h.end(), {"M", "V", "A", "L", "R"});
      } else {
        if (fleetColumn) h.insert(h.end(), {"L", "F", "R"});
        else h.insert(h.end(), {"L", "R"});
      }
      std::vector<bool> right(h.size(), true);
      right[2] = right[7] = false;
      // Past the ninth column only R, M, V and A are right-aligned; location and fleet names stay
      // left-aligned.
      for (size_t i = 9; i < h.size(); ++i) right[i] = h[i] == "R" || h[i] == "M" || h[i] == "V" || h[i] == "A";
      return TextTable(h, right);
    };
    auto row = [&](TextTable& t, const Group& gr) {
      std::vector<std::string> cells = {Count(gr.number), Count(gr.ships), g_.races[own_].designs[gr.role].name};
      for (const std::string& c : TechCells(gr)) cells.push_back(c);
      cells.push_back(Cargo(gr.cargo));
      cells.push_back(F2(gr.qty));
      const std::string where = g_.planets[gr.at].name;
      const std::string fleet = gr.fleet.empty() ? "-" : gr.fleet;
      if (NG()) {
        cells.push_back(where);
        cells.push_back(gr.InOrbit() ? "" : F2(gr.distance));
        cells.push_back(gr.InOrbit() ? "" : g_.planets[gr.from].name);
      } else if (Blind()) {
        const ShipDesign& d = g_.races[own_].designs[gr.role];
        std::string mass = F2(gr.ships * g_.ShipMass(gr)), speed = F2(g_.Speed(gr));
        std::string attack = F2(gr.ships * d.attacks * d.weapons * gr.tech[TechWeapons]);
        if (fleetColumn) cells.insert(cells.end(), {mass, fleet, speed, where, attack, F2(gr.distance)});
        else cells.insert(cells.end(), {mass, speed, attack, where, F2(gr.distance)});
      } else {
        cells.push_back(where);
        if (fleetColumn) cells.push_back(fleet);
        cells.push_back(F2(gr.distance));
      }
      t.AddRow(cells);
    };

    TextTable t = headers();
    for (const Group* gr : mine)
      if (!NG() || gr->fleet.empty()) row(t, *gr);
    if (!t.Empty()) {
      Title("Your Groups");
      Table(t);
    }
    if (fleets.empty()) return;
    if (NG()) {
      for (const std::string& f : fleets) {
        TextTable ft = headers();
        const Group* first = nullptr;
        for (const Group* gr : mine)
          if (gr->fleet == f) {
            row(ft, *gr);
            if (!first) first = gr;
          }
        // The fleet's speed is taken from its first group by number; Speed gives fleet groups
        // their fleet's speed.
        Title("Fleet " + f + " (speed " + F2(g_.Speed(*first)) + ")");
        Table(ft);
      }
    } else {
      // Outside NG a summary table gives each fleet's group count and the speed, location and
      // distance of its first group.
      TextTable ft({"N", "G", "S", "L", "R"}, {false, true, true, false, true});
      for (const std::string& f : fleets) {
        int count = 0;
        const Group* first = nullptr;
        for (const Group* gr : mine)
          if (gr->fleet == f) {
            ++count;
            if (!first) first = gr;
          }
        ft.AddRow({f, Count(count), F2(g_.Speed(*first)), g_.planets[first->at].name, F2(first->distance)});
      }
      Title("Fleet Speeds");
      Table(ft);
    }
  }

  void ForeignGroups() {
    for (size_t r = 0; r < g_.races.size(); ++r) {
      if (static_cast<int>(r) == own_) continue;
      std::vector<std::string> h = {"#", "T", "D", "W", "S", "C", "T", "Q"};
      if (NG()) h.push_back("D");
      else if (Blind()) h.insert(h.end(), {"M", "V", "A", "L", "R"});
      else h.insert(h.end(), {"L", "R"});
      std::vector<bool> right(h.size(), true);
      right[1] = right[6] = false;
      if (NG()) right[8] = false;
      else if (Blind()) right[11] = false;
      else right[8] = false;
      TextTable t(h, right);
      for (const Group& gr : g_.groups) {
        // Only living groups orbiting a seen planet are shown; foreign groups in hyperspace appear
        // only under Incoming Groups.
        if (!gr.alive || gr.race != static_cast<int>(r) || !gr.InOrbit() || !seen_[gr.at]) continue;
        const ShipDesign& d = g_.races[r].designs[gr.role];
        std::vector<std::string> cells = {Count(gr.ships), d.name};
        for (const std::string& c : TechCells(gr)) cells.push_back(c);
        cells.push_back(Cargo(gr.cargo));
        cells.push_back(F2(gr.qty));
        const std::string where = g_.planets[gr.at].name;
        if (NG()) {
          cells.push_back(where);
        } else if (Blind()) {
          cells.insert(cells.end(), {F2(gr.ships * g_.ShipMass(gr)), F2(g_.Speed(gr)),
                                     F2(gr.ships * d.attacks * d.weapons * gr.tech[TechWeapons]), where, "0.00"});
        } else {
          cells.push_back(where);
          // A foreign group in orbit has no remaining distance, so the R cell is always 0.00.
          cells.push_back("0.00");
        }
        t.AddRow(cells);
      }
      if (t.Empty()) continue;
      Title(GroupTitle(static_cast<int>(r)));
      t.AppendTo(out_);
      // Like the server, no blank line closes the report's last table.
      tableEnds_.push_back(out_.size());
      Line(out_);
    }
    // Drop the closing blank line of the very last table only.
    if (!tableEnds_.empty() && tableEnds_.back() + 2 == out_.size()) out_.resize(tableEnds_.back());
  }

  const Galaxy& g_;
  const GeneratorOptions& o_;
  const int own_;
  const Variant v_;
  std::vector<char> seen_;
  std::vector<int> byNumber_;
  std::vector<size_t> tableEnds_;
  std::string out_;
};

}  // namespace

std::string WriteReport(const Galaxy& galaxy, const GeneratorOptions& options) {
  // Builds a Writer for a single report and returns its text.
  return Writer(galaxy, options).Write();
}

}  // namespace om::gamegen
