#include "OwnerInference.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include "InformationFiles.h"
#include "PositionIndex.h"
#include "TextRoutines.h"

namespace om {

namespace {

constexpr double kClusterRadius = 10.0;

double Distance(double x1, double y1, double x2, double y2) {
  const double dx = x1 - x2;
  const double dy = y1 - y2;
  return std::sqrt(dx * dx + dy * dy);
}

void RemoveRecordsAt(std::vector<turninfoelement>& records, const PositionSet& where) {
  if (where.Empty()) return;
  std::erase_if(records, [&](const turninfoelement& r) { return where.Contains(r.x, r.y); });
}

// The 0-based position of the race named Name in Races, or -1.
int32_t RaceIndex(const TurnData& t, const std::string& Name) {
  for (size_t i = 0; i < t.Races.size(); ++i)
    if (t.Races[i].name == Name) return static_cast<int32_t>(i);
  return -1;
}

// A record of Planet's position and values with the owner code Owner.
turninfoelement RecordOf(const planetelement& Planet, int32_t Owner) {
  turninfoelement r;
  r.x = Planet.x;
  r.y = Planet.y;
  r.owner = Owner;
  r.size = Planet.size;
  r.population = Planet.population;
  r.industry = Planet.industry;
  r.resources = Planet.resources;
  return r;
}

// No race keeps more records than the players' table gives it planets, so a
// race the table lists with none (GalaxyNG keeps a dead race there) keeps no
// record: a race's records nearest the list's head, those confirmed longest
// ago, go first. Pseudo players have no count of their own.
void KeepWithinPlanetCounts(std::vector<turninfoelement>& Records, const std::vector<raceelement>& Races) {
  std::vector<size_t> excess(Races.size(), 0);
  for (const auto& r : Records)
    if (r.owner >= 0 && static_cast<size_t>(r.owner) < Races.size()) ++excess[static_cast<size_t>(r.owner)];
  bool any = false;
  for (size_t i = 0; i < Races.size(); ++i) {
    const double count = Races[i].planets;
    const size_t kept = count >= 0 && count < static_cast<double>(excess[i]) ? static_cast<size_t>(count) : excess[i];
    excess[i] -= kept;
    any = any || excess[i] > 0;
  }
  if (!any) return;
  size_t out = 0;
  for (size_t k = 0; k < Records.size(); ++k) {
    const int32_t o = Records[k].owner;
    if (o >= 0 && static_cast<size_t>(o) < excess.size() && excess[static_cast<size_t>(o)] > 0) {
      --excess[static_cast<size_t>(o)];
      continue;
    }
    if (out != k) Records[out] = std::move(Records[k]);
    ++out;
  }
  Records.resize(out);
}

bool ReportUsable(const TurnData& t) { return !t.Races.empty() && !t.Planets.empty(); }

// Restores the cursor and the zoom however the build ends.
class BuildGuard {
 public:
  BuildGuard(TurnData& t, InferenceHost* host) : t_(t), host_(host), zoom_(t.Zoom) {
    if (host_) host_->SetBusy(true);
  }
  ~BuildGuard() {
    if (host_) host_->SetBusy(false);
    t_.Zoom = zoom_;
  }
  BuildGuard(const BuildGuard&) = delete;
  BuildGuard& operator=(const BuildGuard&) = delete;

 private:
  TurnData& t_;
  InferenceHost* host_;
  int32_t zoom_;
};

// Reads the report of Turn (converting LF line ends first) and shows the
// progress. The turn before's records come from Files when it has just
// written them.
void ReadTurn(TurnData& t, int32_t Turn, InferenceHost* host, ReaderHost* readerHost, const InfoFileWriter& Files) {
  ConvertUnixLineEnds(t.ReportFileName(Turn));
  const std::vector<turninfoelement>* held =
      Turn > 0 && Files.LastTurn() == Turn - 1 ? &Files.TurnRecords() : nullptr;
  ReadTurnReport(t, Turn - t.CurrentTurn, false, readerHost, nullptr, held);
  if (!host) return;
  if (t.Zoom == -1 && t.GalaxyWidth > 0) host->SetZoom(t, std::max(1, host->MapViewWidth() / t.GalaxyWidth));
  host->ShowProgress(t);
  host->ReportRead(t, Turn);
}

}  // namespace

// ---------------------------------------------------------------- turn 0

bool PrepareGameInfo(TurnData& t) {
  t.GameInfoText.clear();
  double rememberedSize = 0.0;
  bool sameSize = true;
  int32_t own = 0;
  for (const auto& p : t.Planets) {
    if (p.kind != KindOwn) continue;
    ++own;
    if (rememberedSize == 0.0)
      rememberedSize = p.size;
    else if (p.size != rememberedSize)
      sameSize = false;
  }
  if (t.PlanetsPerPlayer == -1) t.PlanetsPerPlayer = own;
  const int32_t n = t.PlanetsPerPlayer;
  if (n > -1) {
    t.GameInfoText = "Number of homeplanets per player: " + std::to_string(n) + "\r\n";
    if (n > 1)
      t.GameInfoText += sameSize ? "All homeplanets have the same size.\r\n" : "Not all homeplanets have the same size.\r\n";
  }
  return sameSize;
}

void AttributeHomePlanets(TurnData& t, int32_t N, bool SameSize) {
  t.TurnInfos.clear();
  if (N <= 0 || t.Planets.empty()) return;
  // Only the unidentified planets can be another race's home; they follow
  // each other race by race, in the order of the players' table.
  std::vector<size_t> homes;
  for (size_t i = 0; i < t.Planets.size(); ++i)
    if (t.Planets[i].kind == KindOther) homes.push_back(i);
  if (homes.empty()) return;
  const planetelement& model = t.Planets.front();
  size_t next = 0;  // the first unidentified planet not yet given to a race
  for (size_t p = 0; p < t.Races.size() && next < homes.size(); ++p) {
    const raceelement& race = t.Races[p];
    if (race.name == t.OwnRaceName) continue;
    // Races may start with different numbers of home planets: each takes as
    // many as its own planet count says (the player's count when the table
    // gives none), and the last one what is left.
    size_t count = static_cast<size_t>(N);
    if (race.planets >= 1.0 && race.planets < 1e6) count = static_cast<size_t>(race.planets);
    for (size_t k = 0; k < count && next < homes.size(); ++k, ++next) {
      const planetelement& home = t.Planets[homes[next]];
      turninfoelement r;
      r.x = home.x;
      r.y = home.y;
      r.owner = static_cast<int32_t>(p);
      if (SameSize) {
        r.size = model.size;
        r.population = model.population;
        r.industry = model.industry;
        r.resources = model.resources;
      }
      t.TurnInfos.push_back(r);
    }
  }
}

bool ClusterPseudoPlayers(std::vector<turninfoelement>& Records, int32_t N) {
  for (auto& r : Records) r.owner = -1;
  int32_t id = 1000;
  size_t seed = 0;
  while (seed < Records.size()) {
    ++id;
    Records[seed].owner = id;
    for (size_t j = seed + 1; j < Records.size(); ++j)
      if (Distance(Records[seed].x, Records[seed].y, Records[j].x, Records[j].y) <= kClusterRadius)
        Records[j].owner = id;
    ++seed;
    while (seed < Records.size() && Records[seed].owner != -1) ++seed;
  }
  std::map<int32_t, int32_t> members;
  for (const auto& r : Records) {
    if (r.owner == -1) return false;
    ++members[r.owner];
  }
  for (const auto& [code, count] : members)
    if (count != N) return false;
  return true;
}

namespace {

void BuildTurnZero(TurnData& t, InferenceHost* host, bool Sync, InfoFileWriter& files) {
  const bool sameSize = PrepareGameInfo(t);
  const int32_t n = t.PlanetsPerPlayer;
  t.GalaxyNGVersion31 = false;
  if (host) {
    int32_t gameType = t.GameType;
    bool version31 = t.GalaxyNGVersion31;
    if (host->AskGameInfo(t.GameInfoText, gameType, version31)) {
      t.GameType = gameType;
      t.GalaxyNGVersion31 = version31;
    }
  }
  if (t.GalaxyNGVersion31) t.GameType = GameTypeNG31;

  t.TurnInfos.clear();
  if (t.GameType != GameTypeBlind) AttributeHomePlanets(t, n, sameSize);
  bool clustered = true;
  if (t.GalaxyNGVersion31) clustered = ClusterPseudoPlayers(t.TurnInfos, n);

  // The planet knowledge starts from the home planets, owners or not.
  t.PlanetInfos.clear();
  for (const auto& r : t.TurnInfos) {
    planetinfoelement p;
    p.x = r.x;
    p.y = r.y;
    p.size = r.size;
    p.population = r.population;
    p.industry = r.industry;
    p.resources = r.resources;
    t.PlanetInfos.push_back(p);
  }
  if (t.GameType == GameTypeBlind || !clustered) t.TurnInfos.clear();
  files.WriteTurnInfoFile(t, 0, Sync);
  files.WritePlanetInfoFile(t, Sync);
}

}  // namespace

void BuildTurnZeroInfo(TurnData& t, InferenceHost* host, bool Sync) {
  InfoFileWriter files;
  BuildTurnZero(t, host, Sync, files);
}

// ---------------------------------------------------------------- turn k > 0

bool InferTurnOwners(TurnData& t) {
  auto& records = t.TurnInfos;
  bool planetInfosChanged = false;

  // Pseudo players recognised by a planet that now shows its owner's name.
  if (t.GameType == GameTypeNG31) {
    FirstAtPosition<planetelement> planets(t.Planets);
    for (size_t k = 0; k < records.size(); ++k) {
      const int32_t c = records[k].owner;
      if (c <= 1000) continue;
      const long pi = planets.Find(records[k].x, records[k].y);
      if (pi < 0) continue;
      const int32_t i = RaceIndex(t, t.Planets[static_cast<size_t>(pi)].owner);
      if (t.Planets[static_cast<size_t>(pi)].owner.empty() || i < 0) continue;
      // The whole cluster becomes the race, and the pseudo player that bore
      // the race's number takes over the freed one.
      for (auto& r : records)
        if (r.owner == c) r.owner = i;
      for (auto& r : records)
        if (r.owner == 1000 + i) r.owner = c;
    }
  }

  // The planet knowledge by position; only new knowledge is added to it below.
  FirstAtPosition<planetinfoelement> infos(t.PlanetInfos);

  // Bombed planets and planets that became uninhabited: owner and population unknown.
  {
    PositionSet bombed;
    for (const auto& b : t.Bombings) {
      bombed.Add(b.x, b.y);
      const long i = infos.Find(b.x, b.y);
      if (i < 0) continue;
      planetinfoelement& info = t.PlanetInfos[static_cast<size_t>(i)];
      if (info.population != UnknownValue || info.industry != UnknownValue) planetInfosChanged = true;
      info.population = UnknownValue;
      info.industry = UnknownValue;
    }
    RemoveRecordsAt(records, bombed);
  }

  // Own planets need no record.
  if (!t.OwnRaceName.empty()) {
    PositionSet own;
    for (const auto& p : t.Planets)
      if (p.owner == t.OwnRaceName) own.Add(p.x, p.y);
    RemoveRecordsAt(records, own);
  }

  // New planet knowledge.
  {
    for (const auto& p : t.Planets) {
      if (!(p.size >= 0) || infos.Contains(p.x, p.y)) continue;
      planetinfoelement info;
      info.x = p.x;
      info.y = p.y;
      info.size = p.size;
      info.resources = p.resources;
      infos.Add(p.x, p.y, t.PlanetInfos.size());
      t.PlanetInfos.push_back(info);
      planetInfosChanged = true;
    }
  }

  // Vanished races: their records go, the codes of the races after them move up.
  for (const int32_t v : t.VanishedRaceIndexes) {
    std::erase_if(records, [v](const turninfoelement& r) { return r.owner == v; });
    for (auto& r : records)
      if (r.owner > v && r.owner < 1000) --r.owner;
  }

  // Uninhabited planets have no owner.
  {
    PositionSet empty;
    for (const auto& p : t.Planets)
      if (p.kind == KindUninhabited) empty.Add(p.x, p.y);
    RemoveRecordsAt(records, empty);
  }

  if (t.GameType == GameTypeBlind) return planetInfosChanged;

  // The records by position; until the named owners are set records are only added, each to it too.
  FirstAtPosition<turninfoelement> known(records);
  auto addRecord = [&](const turninfoelement& r) {
    known.Add(r.x, r.y, records.size());
    records.push_back(r);
  };

  std::unordered_map<std::string, int32_t> raceIndex;
  for (size_t i = 0; i < t.Races.size(); ++i) raceIndex.try_emplace(t.Races[i].name, static_cast<int32_t>(i));

  // The changes of owner that the report shows. A race's planet count changed
  // by all it colonised and took less all it lost; the planets seen changing
  // hands are none of the newly seen planets it may have colonised, so they
  // are taken out of its count's change: seenGained and seenLost count them
  // per race. A planet whose owner the report names is known and no candidate.
  std::vector<double> seenGained(t.Races.size(), 0.0);
  std::vector<double> seenLost(t.Races.size(), 0.0);
  PositionSet named;
  {
    constexpr int32_t nobody = -1;
    constexpr int32_t notKnown = -2;
    auto indexOf = [&](const std::string& name) {
      const auto it = raceIndex.find(name);
      return it == raceIndex.end() ? notKnown : it->second;
    };
    const int32_t own = t.OwnRaceName.empty() ? notKnown : indexOf(t.OwnRaceName);
    // The rows of the bombing table (the planets found uninhabited have no bomber).
    PositionTable<const bombingelement*> bombingAt;
    for (const auto& b : t.Bombings)
      if (!b.attacker.empty() && b.x == b.x && b.y == b.y) bombingAt.TryAdd(MakePositionKey(b.x, b.y), &b);
    FirstAtPosition<planetelement> previous(t.PreviousPlanets);
    // The owner before this turn as the reports showed it: the one the
    // bombing table names, else nobody when the previous report showed the
    // planet uninhabited and the player when it was his. An owner only
    // inferred may have lost the planet any turn before, so it tells nothing.
    auto ownerBefore = [&](double x, double y) {
      if (const auto* b = bombingAt.Find(MakePositionKey(x, y)); b && indexOf((*b)->owner) >= 0)
        return indexOf((*b)->owner);
      const long p = previous.Find(x, y);
      if (p < 0) return notKnown;
      const int32_t kind = t.PreviousPlanets[static_cast<size_t>(p)].kind;
      if (kind == KindUninhabited) return nobody;
      if (kind == KindOwn) return own;
      return notKnown;
    };
    PositionSet counted;
    auto changed = [&](double x, double y, int32_t now) {
      counted.Add(x, y);
      const int32_t before = ownerBefore(x, y);
      if (before == notKnown || before == now) return;
      if (before >= 0) seenLost[static_cast<size_t>(before)] += 1;
      if (now >= 0) seenGained[static_cast<size_t>(now)] += 1;
    };
    for (const auto& p : t.Planets) {
      if (counted.Contains(p.x, p.y)) continue;
      const int32_t owner = p.kind > 0 && !p.owner.empty() ? indexOf(p.owner) : notKnown;
      if (owner >= 0) {
        named.Add(p.x, p.y);
        changed(p.x, p.y, owner);
      } else if (p.kind == KindOwn && own >= 0) {
        changed(p.x, p.y, own);
      }
    }
    // In GalaxyNG a bombing takes the planet: a planet of the player's that
    // another race bombed is that race's now.
    if (t.GameType == GameTypeNG || t.GameType == GameTypeNG31) {
      FirstAtPosition<planetelement> planets(t.Planets);
      for (const auto& b : t.Bombings) {
        if (own < 0 || indexOf(b.owner) != own || counted.Contains(b.x, b.y)) continue;
        const int32_t bomber = indexOf(b.attacker);
        const long pi = planets.Find(b.x, b.y);
        if (bomber < 0 || bomber == own || pi < 0) continue;
        const planetelement& p = t.Planets[static_cast<size_t>(pi)];
        if (p.kind != KindOther || known.Contains(p.x, p.y)) continue;
        changed(p.x, p.y, bomber);
        addRecord(RecordOf(p, bomber));
      }
    }
  }
  // What a race gained that the report does not show.
  auto gain = [&](size_t i) {
    return std::trunc(t.Races[i].planets - t.PreviousRaces[i].planets) + seenLost[i] - seenGained[i];
  };

  // Inference of the owners of newly seen planets.
  {
    struct Candidate {
      double x, y, size, population, industry, resources;
      std::vector<int32_t> codes;
      bool Holds(int32_t c) const { return std::find(codes.begin(), codes.end(), c) != codes.end(); }
      bool HoldsAlone(int32_t c) const { return codes.size() == 1 && codes.front() == c; }
    };
    std::vector<Candidate> candidates;
    for (const auto& p : t.Planets)
      if (p.kind == KindOther && !known.Contains(p.x, p.y) && !named.Contains(p.x, p.y))
        candidates.push_back({p.x, p.y, p.size, p.population, p.industry, p.resources, {}});

    const bool ng31 = t.GameType == GameTypeNG31;
    double commonReach = 0.0;
    for (const auto& r : t.Races) commonReach = std::max(commonReach, r.driveTech * 20);

    // The reach of an owner code, or -1 when it cannot have gained a planet.
    auto reach = [&](int32_t o) {
      const raceelement* r = nullptr;
      const raceelement* q = nullptr;
      if (o >= 1000) {
        if (!t.Races.empty()) r = &t.Races.front();
        if (!t.PreviousRaces.empty()) q = &t.PreviousRaces.front();
      } else {
        if (static_cast<size_t>(o) < t.Races.size()) r = &t.Races[static_cast<size_t>(o)];
        if (static_cast<size_t>(o) < t.PreviousRaces.size()) q = &t.PreviousRaces[static_cast<size_t>(o)];
      }
      if (!r || !q) return -1.0;
      if (ng31) return commonReach;
      const double g = o >= 1000 ? std::trunc(r->planets - q->planets) : gain(static_cast<size_t>(o));
      return g > 0 ? r->driveTech * 20 : -1.0;
    };

    // Where the owners that can have gained a planet stand, by x: a candidate
    // needs to look only at those whose x lies within the farthest reach, as
    // the distance is never shorter than the difference in x.
    struct Reaching {
      double x, y, reach;
      int32_t code;
    };
    std::vector<Reaching> reaching;
    double farthest = 0.0;
    {
      std::unordered_map<int32_t, double> reachOf;
      for (const auto& rec : records) {
        if (rec.owner < 0 || rec.x != rec.x || rec.y != rec.y) continue;  // NaN is never within reach
        auto [it, added] = reachOf.try_emplace(rec.owner, 0.0);
        if (added) it->second = reach(rec.owner);
        const double d = it->second;
        if (!(d >= 0)) continue;
        reaching.push_back({rec.x, rec.y, d, rec.owner});
        farthest = std::max(farthest, d);
      }
      std::sort(reaching.begin(), reaching.end(), [](const Reaching& a, const Reaching& b) { return a.x < b.x; });
    }
    for (auto& c : candidates) {
      auto p = std::partition_point(reaching.begin(), reaching.end(),
                                    [&](const Reaching& q) { return c.x - q.x > farthest; });
      for (; p != reaching.end() && !(p->x - c.x > farthest); ++p)
        if (Distance(c.x, c.y, p->x, p->y) <= p->reach && !c.Holds(p->code)) c.codes.push_back(p->code);
    }

    const size_t raceCount = std::min(t.Races.size(), t.PreviousRaces.size());
    // The races that some candidate holds: dropping any other changes nothing.
    std::vector<char> held(raceCount, 0);
    for (const auto& c : candidates)
      for (const int32_t code : c.codes)
        if (code >= 0 && static_cast<size_t>(code) < raceCount) held[static_cast<size_t>(code)] = 1;
    auto dropCode = [&](int32_t code) {
      if (!held[static_cast<size_t>(code)]) return;
      held[static_cast<size_t>(code)] = 0;
      for (auto& c : candidates) std::erase(c.codes, code);
    };

    // A race that gained fewer planets than it alone can have taken gets none of them.
    for (size_t i = 0; i < raceCount; ++i) {
      if (!held[i]) continue;
      const int32_t code = static_cast<int32_t>(i);
      const auto alone = std::count_if(candidates.begin(), candidates.end(),
                                       [code](const Candidate& c) { return c.HoldsAlone(code); });
      if (gain(i) < static_cast<double>(alone)) dropCode(code);
    }

    auto append = [&](const Candidate& c, int32_t code) {
      turninfoelement r;
      r.x = c.x;
      r.y = c.y;
      r.owner = code;
      r.size = c.size;
      r.population = c.population;
      r.industry = c.industry;
      r.resources = c.resources;
      addRecord(r);
    };

    std::vector<Candidate> remaining;
    for (auto& c : candidates) {
      if (c.codes.size() != 1) {
        remaining.push_back(std::move(c));
        continue;
      }
      const int32_t o = c.codes.front();
      append(c, o);
      if (!ng31 && static_cast<size_t>(o) < t.Races.size()) t.Races[static_cast<size_t>(o)].attributedPlanets += 1;
    }
    candidates = std::move(remaining);

    // A race whose gain is used up by the planets just given to it gets no more.
    for (size_t i = 0; i < raceCount; ++i)
      if (gain(i) - t.Races[i].attributedPlanets == 0)
        dropCode(static_cast<int32_t>(i));

    for (const auto& c : candidates) append(c, c.codes.size() == 1 ? c.codes.front() : -1);
  }

  // Planets whose owner the report names.
  {
    PositionSet confirmed;
    for (const auto& p : t.Planets) {
      if (p.kind <= 0 || p.owner.empty()) continue;
      auto it = raceIndex.find(p.owner);
      if (it == raceIndex.end()) continue;
      const long k = known.Find(p.x, p.y);
      if (k >= 0) {
        records[static_cast<size_t>(k)].owner = it->second;
        confirmed.Add(p.x, p.y);
        continue;
      }
      addRecord(RecordOf(p, it->second));
      confirmed.Add(p.x, p.y);
    }
    ConfirmOwnersAt(records, confirmed);
  }
  KeepWithinPlanetCounts(records, t.Races);
  return planetInfosChanged;
}

void ConfirmOwnersAt(std::vector<turninfoelement>& Records, const PositionSet& Where) {
  if (Where.Empty()) return;
  std::stable_partition(Records.begin(), Records.end(),
                        [&](const turninfoelement& r) { return !Where.Contains(r.x, r.y); });
}

namespace {

// The files that the build itself wrote just before are not read again: the
// writer has them as reading them would give.
void BuildTurnStep(TurnData& t, int32_t Turn, bool Sync, InfoFileWriter& files) {
  if (files.LastTurn() == Turn - 1)
    t.TurnInfos = files.TurnRecords();
  else
    ReadTurnInfoFile(t, Turn - 1, false);
  if (files.PlanetsWritten())
    t.PlanetInfos = files.PlanetRecords();
  else
    ReadPlanetInfoFile(t, false);
  // "planets.omi" is written once, after both steps.
  const bool updated = UpdatePlanetInfos(t);
  if (InferTurnOwners(t) || updated) files.WritePlanetInfoFile(t, Sync);
  files.WriteTurnInfoFile(t, Turn, Sync);
}

}  // namespace

void BuildTurnInfo(TurnData& t, int32_t Turn, bool Sync) {
  InfoFileWriter files;
  BuildTurnStep(t, Turn, Sync, files);
}

// ---------------------------------------------------------------- the build

namespace {

void BuildTurns(TurnData& t, InferenceHost* host, ReaderHost* readerHost, InfoFileWriter& files) {
  for (int32_t k = 0; k <= t.LastTurn; ++k) {
    if (FileReadable(TurnInfoFileName(t, k))) continue;
    if (k == 0) {
      t.GameInfoText.clear();
      t.GalaxyNGVersion31 = false;
    }
    ReadTurn(t, k, host, readerHost, files);
    if (!ReportUsable(t)) {
      if (host) host->ReportUnusable(k);
      continue;
    }
    // Only the newest turn's files wait for the disk: planets.omi then holds
    // what the player recorded, safely; the earlier files come again from the
    // reports should a crash lose them.
    const bool sync = k == t.LastTurn;
    if (k == 0)
      BuildTurnZero(t, host, sync, files);
    else
      BuildTurnStep(t, k, sync, files);
  }
}

}  // namespace

void BuildTurnInfoFiles(TurnData& t, InferenceHost* host, ReaderHost* readerHost, InfoFileWriter* Files) {
  if (IsReservedReportExtension(t.ReportExt)) throw IoError(ReservedReportExtensionMessage());
  // A game's option switches are its own: the reports of this game set them anew.
  t.GameOptions = DefaultGameOptions();
  BuildGuard guard(t, host);
  InfoFileWriter own;
  InfoFileWriter& files = Files ? *Files : own;
  // Each report is read once: the read of a turn hands its planets and
  // players on to the read of the next. "planets.omi" is written once, when
  // the build ends (or fails), or before the newest turn's file.
  // The caller's setting comes back and the kept read goes, however the build ends.
  struct KeptReadScope {
    TurnData& t;
    const bool keep = t.KeepReadForNextTurn;
    ~KeptReadScope() {
      t.KeepReadForNextTurn = keep;
      t.LastRead = TurnData::KeptRead();
    }
  } scope{t};
  t.LastRead.valid = false;
  t.KeepReadForNextTurn = true;
  files.HoldPlanetInfoFile();
  try {
    BuildTurns(t, host, readerHost, files);
  } catch (...) {
    try {
      files.ReleasePlanetInfoFile(false);
    } catch (const IoError&) {
      // the error that ended the build is the one to show
    }
    throw;
  }
  files.ReleasePlanetInfoFile(true);
}

}  // namespace om
