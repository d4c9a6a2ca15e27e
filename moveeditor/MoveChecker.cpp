#include "MoveChecker.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "MoveCheckerOrderEnds.h"
#include "MoveCheckerSemantics.h"
#include "OrderLanguage.h"
#include "TextRoutines.h"

namespace om {

namespace {

Move RawMove(const std::vector<std::string>& lines) {
  Move m;
  m.natural = false;
  m.lines = lines;
  return m;
}

// ---------------------------------------------------------------- argument rules

enum Kind {
  kPlanetExists = 1,
  kIsOwnPlanet,
  kIsGroupNumberOrMax,
  kRaceExists,
  kIsProductionType,
  kIsCargoType,
  kShipTypeExists,
  kFleetExists,
  kIsRouteCargoType,
  kGroupOrFleetExists,
  kFleetOrShipTypeExists,
  kGroupInHyperspace,
  kFleetInHyperspace,
  kGroupOrFleetInHyperspace,
  kIsShipCountOrFleet,
};

const char* const kCheckMessages[] = {
    "",
    "Planet does not exists.",
    "You don't own that planet.",
    "Group ID does not exists.",
    "Race does not exists.",
    "Production type does not exists.",
    "Cargo type does not exists.",
    "Ship type does not exists.",
    "Fleet does not exists.",
    "Cargo type does not exists.",
    "Group/fleet does not exists.",
    "Fleet/shiptype does not exists.",
    "Group is in hyperspace.",
    "Fleet is in hyperspace.",
    "Group/fleet is in hyperspace.",
    "Fleet does not exists.",
};

struct Rule {
  int word;
  int kind;
};

struct LetterRules {
  char letter;
  std::vector<Rule> rules;
};

const std::vector<LetterRules>& CheckRules() {
  static const std::vector<LetterRules> rules = {
      {'A', {{2, kRaceExists}}},
      {'B', {{2, kIsGroupNumberOrMax}, {2, kGroupInHyperspace}, {3, kIsShipCountOrFleet}}},
      {'E', {{2, kFleetOrShipTypeExists}}},
      {'G', {{2, kIsGroupNumberOrMax}, {2, kGroupInHyperspace}}},
      {'H', {{2, kRaceExists}}},
      {'I', {{2, kGroupOrFleetExists}, {3, kPlanetExists}, {2, kGroupOrFleetInHyperspace}}},
      {'J', {{2, kGroupOrFleetExists}, {3, kFleetExists}, {3, kFleetInHyperspace}, {2, kGroupOrFleetInHyperspace}}},
      {'K', {{2, kPlanetExists}}},
      {'L', {{2, kIsGroupNumberOrMax}, {3, kIsCargoType}, {2, kGroupInHyperspace}}},
      {'N', {{2, kIsOwnPlanet}}},
      {'P', {{2, kIsOwnPlanet}, {3, kIsProductionType}}},
      {'R', {{2, kIsOwnPlanet}, {3, kIsRouteCargoType}}},
      {'S', {{2, kGroupOrFleetExists}, {3, kPlanetExists}, {2, kGroupOrFleetInHyperspace}}},
      {'T', {{2, kFleetOrShipTypeExists}}},
      {'U', {{2, kIsGroupNumberOrMax}, {2, kGroupInHyperspace}}},
      {'V', {{2, kPlanetExists}}},
      {'W', {{2, kRaceExists}}},
      {'X', {{2, kIsGroupNumberOrMax}, {2, kGroupInHyperspace}}},
  };
  return rules;
}

// Kinds 12 to 14 fail when their test holds, the others when it does not.
bool Fails(const MoveCheckContext& c, int kind, std::string_view w) {
  switch (kind) {
    case kPlanetExists: return !c.PlanetExists(w);
    case kIsOwnPlanet: return !c.IsOwnPlanet(w);
    case kIsGroupNumberOrMax: return !c.IsGroupNumberOrMax(w);
    case kRaceExists: return !c.RaceExists(w);
    case kIsProductionType: return !c.IsProductionType(w);
    case kIsCargoType: return !IsCargoType(w);
    case kShipTypeExists: return !c.ShipTypeExists(w);
    case kFleetExists: return !c.FleetExists(w);
    case kIsRouteCargoType: return !IsRouteCargoType(w);
    case kGroupOrFleetExists: return !c.GroupOrFleetExists(w);
    case kFleetOrShipTypeExists: return !c.FleetOrShipTypeExists(w);
    case kGroupInHyperspace: return c.GroupInHyperspace(w);
    case kFleetInHyperspace: return c.FleetInHyperspace(w);
    case kGroupOrFleetInHyperspace: return c.GroupOrFleetInHyperspace(w);
    case kIsShipCountOrFleet: return !c.IsShipCountOrFleet(w);
  }
  return false;
}

void CheckHeader(const MoveCheckContext& c, std::vector<std::string>& out) {
  bool ok = c.Count() > 0 && EqualIgnoringCase(c.Word(0, 1), "#GALAXY") &&
            SameName(c.Turn().OwnRaceName, c.Word(0, 3), true);
  if (!ok) out.push_back("Syntax error in first line of move.");
}

void CheckArguments(const MoveCheckContext& c, std::vector<std::string>& out) {
  const auto& rules = CheckRules();
  for (int i : c.OrderLines()) {
    const std::string& line = c.Line(i);
    if (line.empty()) continue;
    if (line[0] == '@') {
      for (int n = 2; n <= c.WordCount(i); ++n) {
        if (!c.RaceExists(c.Word(i, n))) {
          out.push_back(Joined({"Error in line \"", line, "\": Race does not exists."}));
          break;
        }
      }
      continue;
    }
    auto it = std::find_if(rules.begin(), rules.end(), [&](const LetterRules& r) { return r.letter == line[0]; });
    if (it == rules.end()) continue;
    for (const Rule& rule : it->rules) {
      // Ships break off a group in hyperspace too; only leaving a fleet waits.
      if (line[0] == 'B' && rule.kind == kGroupInHyperspace && IsIntegerText(c.Word(i, 3))) continue;
      if (Fails(c, rule.kind, c.Word(i, rule.word)))
        out.push_back(Joined({"Error in line \"", c.DisplayText(i), "\": ", kCheckMessages[rule.kind]}));
    }
  }
}

// ---------------------------------------------------------------- duplicates

// Order lines with this first word that meet the condition give their key.
template <typename Condition>
std::vector<std::string_view> CollectKeys(const MoveCheckContext& c, char letter, int keyWord, Condition cond) {
  std::vector<std::string_view> keys;
  for (int i : c.OrderLines())
    if (c.Letter(i) == letter && cond(i)) keys.push_back(c.Word(i, keyWord));
  return keys;
}

bool Always(int) { return true; }

// For each key, how often it stands from its own place to the end.
std::vector<int> CountsFromHere(const std::vector<std::string_view>& keys) {
  NameIndex last;  // a key to its last place
  last.Reserve(keys.size());
  std::vector<int> seen(keys.size(), 0), counts(keys.size());
  for (size_t k = keys.size(); k-- > 0;) counts[k] = ++seen[last.Add(keys[k], static_cast<uint32_t>(k))];
  return counts;
}

std::string RepeatFinding(int count, std::string_view text, std::string_view key) {
  return Joined({"Error: ", std::to_string(count), text, key});
}

// Every key found more than once, once with its count. A key's copies in
// any letter case are not examined again. The message text may depend on
// the key.
template <typename Message>
void ReportRepeats(const std::vector<std::string_view>& keys, Message message, std::vector<std::string>& out) {
  const std::vector<int> counts = CountsFromHere(keys);
  std::vector<bool> done(keys.size(), false);
  for (size_t k = 0; k < keys.size(); ++k) {
    if (done[k] || counts[k] < 2) continue;
    out.push_back(RepeatFinding(counts[k], message(keys[k]), keys[k]));
    for (size_t j = k + 1; j < keys.size(); ++j)
      if (EqualIgnoringCase(keys[j], keys[k])) done[j] = true;
  }
}

auto Fixed(const char* text) {
  return [text](std::string_view) { return std::string_view(text); };
}

auto ByKind(const char* integerText, const char* otherText) {
  return [=](std::string_view key) { return std::string_view(IsIntegerText(key) ? integerText : otherText); };
}

void CheckDuplicatesBeforeRenames(const MoveCheckContext& c, std::vector<std::string>& out) {
  ReportRepeats(CollectKeys(c, 'P', 2, Always), Fixed(" \"set production\" commands found for planet "), out);
  ReportRepeats(CollectKeys(c, 'N', 2, Always), Fixed(" \"rename planet\" commands found for planet "), out);
  ReportRepeats(CollectKeys(c, 'N', 3, Always), Fixed(" \"rename planet\" commands found, which renames to "), out);
  ReportRepeats(CollectKeys(c, 'K', 2, Always),
                Fixed(" \"change status of planet\" commands found for planet "), out);
  std::vector<std::string_view> peaceWar;
  for (int i : c.OrderLines())
    if (c.Letter(i) == 'A' || c.Letter(i) == 'W') peaceWar.push_back(c.Word(i, 2));
  ReportRepeats(peaceWar, Fixed(" \"declare peace/war\" commands found for race "), out);
  auto noWord4 = [&](int i) { return c.WordCount(i) < 4; };
  ReportRepeats(CollectKeys(c, 'I', 2, noWord4),
                ByKind(" \"intercept\" commands found for all ships of group ",
                       " \"intercept\" commands found for fleet "),
                out);
  ReportRepeats(CollectKeys(c, 'J', 2, noWord4),
                ByKind(" \"add group\" commands found for all ships of group ",
                       " \"merge fleet\" commands found for fleet "),
                out);
  auto wholeGroup = [&](int i) { return c.WordCount(i) == 3 && !EqualIgnoringCase(c.Word(i, 2), "MAX"); };
  ReportRepeats(CollectKeys(c, 'L', 2, wholeGroup), Fixed(" \"load\" commands found for all ships of group "), out);
  ReportRepeats(CollectKeys(c, 'T', 2, Always), Fixed(" \"new name\" commands found for fleet or shiptype "), out);
  ReportRepeats(CollectKeys(c, 'T', 3, Always),
                Fixed(" \"new name\" commands found, which renames to fleet or shiptype "), out);
}

void CheckDuplicatesAfterRenames(const MoveCheckContext& c, std::vector<std::string>& out) {
  auto wholeGroup = [&](int i) { return c.WordCount(i) == 3 && !EqualIgnoringCase(c.Word(i, 2), "MAX"); };
  ReportRepeats(CollectKeys(c, 'S', 2, wholeGroup),
                ByKind(" \"send\" commands found for all ships of group ",
                       " \"send\" commands found for all ships of fleet "),
                out);
  // Unloads: each key against the keys after it, nothing removed.
  const std::vector<std::string_view> keys = CollectKeys(c, 'U', 2, [&](int i) { return c.WordCount(i) == 2; });
  const std::vector<int> counts = CountsFromHere(keys);
  for (size_t k = 0; k < keys.size(); ++k)
    if (counts[k] >= 2) out.push_back(RepeatFinding(counts[k], " \"unload\" commands found for all ships of group ", keys[k]));
}

}  // namespace

// ---------------------------------------------------------------- context

bool SameName(std::string_view Stored, std::string_view Word, bool IgnoreCase) {
  auto same = [&](std::string_view a, std::string_view b) { return IgnoreCase ? EqualIgnoringCase(a, b) : a == b; };
  if (same(Stored, Word)) return true;
  return Stored.size() == 20 && Word.size() > 20 && same(Stored, Word.substr(0, 20));
}

std::string Joined(std::initializer_list<std::string_view> Parts) {
  size_t size = 0;
  for (std::string_view p : Parts) size += p.size();
  std::string text;
  text.reserve(size);
  for (std::string_view p : Parts) text += p;
  return text;
}

MoveCheckContext::MoveCheckContext(TurnData& t, const std::vector<std::string>& RawLines, bool NaturalDisplay)
    : t_(t), raw_(RawMove(RawLines)), naturalDisplay_(NaturalDisplay), arrival_(t, raw_), words_(arrival_.Words()) {
  const int last = raw_.Count() - 1;
  orderLines_.reserve(static_cast<size_t>(std::max(last, 0)));
  for (int i = 1; i < last; ++i) {
    orderLines_.push_back(i);
    if (Line(i).empty() || Line(i)[0] != '@') continue;
    // A message block: its text lines and its closing line are no orders.
    int k = i + 1;
    while (k < last && (Line(k).empty() || Line(k)[0] != '@')) ++k;
    i = k;
  }
  letters_.resize(static_cast<size_t>(raw_.Count()));
  for (int i = 0; i < raw_.Count(); ++i)
    if (Word(i, 1).size() == 1) letters_[static_cast<size_t>(i)] = Word(i, 1)[0];
  for (int i : orderLines_) {
    if (Letter(i) != 'D') continue;
    if (Word(i, 2) == "FLEET") createdFleets_.push_back(Word(i, 3));
    else designedTypes_.push_back(Word(i, 2));
  }
  races_.Reserve(t.Races.size());
  fleets_.Reserve(t.Fleets.size());
  for (size_t k = 0; k < t.Races.size(); ++k) races_.Add(t.Races[k].name, static_cast<uint32_t>(k));
  for (size_t k = 0; k < t.Fleets.size(); ++k) fleets_.Add(t.Fleets[k].name, static_cast<uint32_t>(k));
  for (size_t k = 0; k < t.ShipTypes.size(); ++k)
    if (t.ShipTypes[k].fromReport && t.ShipTypes[k].race == t.OwnRaceName)
      types_.Add(t.ShipTypes[k].name, static_cast<uint32_t>(k));
  own_ = FindOwnGroups(t);
  if (own_) {
    numberTexts_.reserve(own_->groups.size());
    for (size_t k = 0; k < own_->groups.size(); ++k) {
      const groupelement& g = own_->groups[k];
      if (!g.fleet.empty()) fleetGroups_.Add(g.fleet, static_cast<uint32_t>(k));
      const double n = std::trunc(g.number);
      if (n >= INT32_MIN && n <= INT32_MAX && groups_.emplace(static_cast<int32_t>(n), k).second) {
        numberTexts_.push_back(std::to_string(static_cast<int32_t>(n)));
        groupsByText_.Add(numberTexts_.back(), static_cast<uint32_t>(k));
      }
    }
  }
}

std::string MoveCheckContext::DisplayText(int i) const {
  if (!naturalDisplay_) return Line(i);
  std::string natural = TranslateLine(t_, Line(i));
  return natural.empty() ? Line(i) : natural;
}

const planetelement* MoveCheckContext::PlanetNamed(std::string_view w) const {
  const uint32_t at = arrival_.Planets().ByIdOrName(w);
  return at == NameIndex::None ? nullptr : &t_.Planets[at];
}

int MoveCheckContext::PlanetKind(std::string_view w) const {
  const planetelement* p = PlanetNamed(w);
  return p ? p->kind : 10;
}

const groupelement* MoveCheckContext::OwnGroup(std::string_view number) const {
  if (!own_) return nullptr;
  if (const uint32_t at = groupsByText_.Find(number); at != NameIndex::None) return &own_->groups[at];
  // Other spellings of a number: "012", "+12", "$C".
  if (!IsIntegerText(number)) return nullptr;
  auto it = groups_.find(TextToInteger(number));
  return it == groups_.end() ? nullptr : &own_->groups[it->second];
}

const groupelement* MoveCheckContext::FirstOfFleet(std::string_view fleet) const {
  if (!own_ || fleet.empty()) return nullptr;
  const uint32_t at = fleetGroups_.Find(fleet);
  return at == NameIndex::None ? nullptr : &own_->groups[at];
}

bool MoveCheckContext::GalaxyNG() const { return IsGalaxyNG(t_); }

bool MoveCheckContext::IsGroupNumberOrMax(std::string_view w) const {
  return EqualIgnoringCase(w, "MAX") || OwnGroup(w) != nullptr;
}

bool MoveCheckContext::RaceExists(std::string_view w) const { return races_.Find(w) != NameIndex::None; }

bool IsCargoType(std::string_view w) {
  return EqualIgnoringCase(w, "CAP") || EqualIgnoringCase(w, "COL") || EqualIgnoringCase(w, "MAT");
}

bool IsRouteCargoType(std::string_view w) {
  return IsCargoType(w) || EqualIgnoringCase(w, "ALL") || EqualIgnoringCase(w, "EMP");
}

bool MoveCheckContext::IsProductionType(std::string_view w) const {
  for (const char* product : {"CAP", "MAT", "DRIVE", "WEAPONS", "SHIELDS", "CARGO"})
    if (EqualIgnoringCase(w, product)) return true;
  return ShipTypeExists(w);
}

namespace {

// Created in this move: the name in any letter case.
bool Listed(const std::vector<std::string_view>& names, std::string_view w) {
  return std::any_of(names.begin(), names.end(), [&](std::string_view n) { return EqualIgnoringCase(n, w); });
}

}  // namespace

bool MoveCheckContext::FleetExists(std::string_view w) const {
  return fleets_.Find(w) != NameIndex::None || Listed(createdFleets_, w);
}

bool MoveCheckContext::ShipTypeExists(std::string_view w) const {
  return types_.Find(w) != NameIndex::None || Listed(designedTypes_, w);
}

bool MoveCheckContext::GroupInHyperspace(std::string_view w) const {
  const groupelement* g = OwnGroup(w);
  return g && g->distance > 0;
}

bool MoveCheckContext::FleetInHyperspace(std::string_view w) const {
  const groupelement* g = FirstOfFleet(w);
  return g && g->distance > 0;
}

bool MoveCheckContext::IsShipCountOrFleet(std::string_view w) const {
  return IsIntegerText(w) || FleetExists(w) || w == "FLEET";
}

// ---------------------------------------------------------------- the check

std::vector<std::string> CheckRawMove(TurnData& t, const std::vector<std::string>& RawLines, bool NaturalDisplay) {
  const MoveCheckContext c(t, RawLines, NaturalDisplay);
  std::vector<std::string> out;
  CheckHeader(c, out);
  CheckArguments(c, out);
  CheckDuplicatesBeforeRenames(c, out);
  CheckRenameClashes(c, out);
  CheckDuplicatesAfterRenames(c, out);
  CheckGroupOrders(c, out);
  CheckLoads(c, out);
  CheckCounts(c, out);
  CheckServerRefusals(c, out);
  CheckOrderEnds(c, out);
  return out;
}

std::vector<std::string> CheckMove(TurnData& t, Move& move) {
  if (!move.autoRecalcETAs) RecalcETAs(t, move, 1);
  std::vector<std::string> raw;
  ConvertResult converted = move.RawLines(t, raw);
  if (!converted.ok) return {"Error in file: unrecognized command in line", converted.badLine};
  std::vector<std::string> findings = CheckRawMove(t, raw, move.natural);
  CheckCutLine(t, move, raw, findings);
  return findings;
}

std::string FindingsText(const std::vector<std::string>& Findings) {
  std::string text;
  for (const std::string& line : Findings) {
    text += line;
    text += "\r\n";
  }
  return text;
}

}  // namespace om
