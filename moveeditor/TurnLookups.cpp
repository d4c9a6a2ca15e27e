/*
 * Builds the look-ups that one shown turn needs and keeps them while the turn holds the same data.
 * PlanetIndex and TurnLookups each copy every text they index into one reserved string. They hand
 * string views of that copy to their NameIndex objects, so no index points into the turn itself.
 * Each BuiltFrom compares a turn against those copies to tell whether the look-ups still fit, and
 * Of rebuilds only when that test fails. Own groups are also kept by number, sorted, and as a
 * direct table when their numbers lie close together.
 */
#include "TurnLookups.h"

#include <algorithm>
#include <cmath>

#include "ShortBytes.h"

namespace om {

// ---------------------------------------------------------------- planets

namespace {

// Most ids and names are this long: BuiltFrom compares them by their shape.
bool IsShort(size_t n) { return n - 3 <= 4; }

}  // namespace

// Fills text_, idsAndNames_ and shapes_ with two entries per planet, id then name. Only then does
// it build the indexes from those views, counting the non-empty ids and names first so that each
// NameIndex is reserved to its exact size.
PlanetIndex::PlanetIndex(const std::vector<planetelement>& Planets) {
  size_t size = 0;
  for (const planetelement& p : Planets) size += p.id.size() + p.name.size();
  text_.reserve(size);  // so that the views below stay valid
  idsAndNames_.reserve(Planets.size() * 2);
  shapes_.reserve(Planets.size() * 2);
  for (const planetelement& p : Planets) {
    for (const std::string* field : {&p.id, &p.name}) {
      const size_t n = field->size();
      // The view is taken before the append, at the current end of text_. It stays valid only
      // because text_ never reallocates, and the reserve above ensures that because size is the
      // sum of every field appended here.
      idsAndNames_.emplace_back(text_.data() + text_.size(), n);
      text_ += *field;
      // (A std::string's bytes end in a zero byte, which may be read.)
      const char* const d = field->data();
      // Head and tail are kept only for 3 to 7 bytes: IsShort(2) wraps below zero and fails,
      // IsShort(7) gives 4 and passes, and IsShort(8) gives 5 and fails. Other lengths store zeros
      // and are compared against the copied text instead. For n = 3 both loads read the same four
      // bytes, the last of them the terminating zero.
      shapes_.push_back({static_cast<uint32_t>(n), IsShort(n) ? LoadBytes<uint32_t>(d) : 0, IsShort(n) ? LoadBytes<uint32_t>(d + n - 3) : 0});
    }
  }
  size_t ids = 0, names = 0;
  for (const planetelement& p : Planets) {
    ids += !p.id.empty();
    names += !p.name.empty();
  }
  byIdOrName_.Reserve(ids + names);
  byName_.Reserve(names);
  for (size_t k = 0; k < Planets.size(); ++k) {
    const auto at = static_cast<uint32_t>(k);
    const std::string_view id = idsAndNames_[2 * k], name = idsAndNames_[2 * k + 1];
    // Empty ids and names stay out of the indexes, which matches ByIdOrName and ByName answering
    // None for an empty word.
    if (!id.empty()) byIdOrName_.Add(id, at);
    if (!name.empty()) {
      byIdOrName_.Add(name, at);
      byName_.Add(name, at);
    }
  }
}

bool PlanetIndex::BuiltFrom(const std::vector<planetelement>& Planets) const {
  // A different planet count ends the check at once; shapes_ holds two entries per planet.
  if (Planets.size() != shapes_.size() / 2) return false;
  // Planet by planet, in the order of the copies: every check runs this once,
  // over thousands of planets. Both lengths first, then both texts: a short
  // one by its shape, a longer one against its copy.
  const Shape* shape = shapes_.data();
  const std::string_view* kept = idsAndNames_.data();
  auto same = [](const std::string& text, const Shape& s, std::string_view copy) {
    const size_t n = text.size();
    // The two XORs are ORed together so that one comparison tests all eight bytes. The tail load
    // of the new text reads its terminating zero, just as the kept tail did.
    if (IsShort(n)) return ((LoadBytes<uint32_t>(text.data()) ^ s.head) | (LoadBytes<uint32_t>(text.data() + n - 3) ^ s.tail)) == 0;
    // Two empty texts match without reading the copy. Other lengths outside 3 to 7 are compared
    // with the copied text.
    return n == 0 || NameIndex::SameText(text, copy);
  };
  for (const planetelement& p : Planets) {
    // The sizes of id and name are tested together before any byte is read, so most changed
    // planets fail here.
    if ((p.id.size() ^ shape[0].size) | (p.name.size() ^ shape[1].size)) return false;
    if (!same(p.id, shape[0], kept[0]) || !same(p.name, shape[1], kept[1])) return false;
    shape += 2;
    kept += 2;
  }
  return true;
}

// ---------------------------------------------------------------- the turn

namespace {

// Marks a turn with no own groups. It is never a valid index into GroupsByRace, so OwnGroups
// returns null for it.
constexpr size_t kNoOwnGroups = static_cast<size_t>(-1);

size_t OwnGroupsAt(const TurnData& t) {
  const racegroupselement* own = FindOwnGroups(t);
  // Stored as a position rather than a pointer, so that BuiltFrom can compare it with a later turn
  // and OwnGroups can resolve it in whichever turn is passed.
  return own ? static_cast<size_t>(own - t.GroupsByRace.data()) : kNoOwnGroups;
}

// Only ship types that the report gives for the own race are indexed. BuiltFrom applies the same
// filter, so both walk the same types.
bool IsOwnReportType(const TurnData& t, const shiptypeelement& type) {
  return type.fromReport && type.race == t.OwnRaceName;
}

// The names of the list's objects are the kept ones, in their order.
template <typename List, typename Name>
bool SameNames(const List& list, const std::vector<std::string_view>& kept, Name name) {
  if (list.size() != kept.size()) return false;
  for (size_t k = 0; k < kept.size(); ++k)
    if (!NameIndex::SameText(name(list[k]), kept[k])) return false;
  return true;
}

}  // namespace

// Appends Text and returns a view of the appended bytes. Every text to be kept must already be
// reserved in texts_, or an earlier view would dangle after a reallocation.
std::string_view TurnLookups::Kept(const std::string& Text) {
  const std::string_view kept(texts_.data() + texts_.size(), Text.size());
  texts_ += Text;
  return kept;
}

TurnLookups::TurnLookups(const TurnData& t) : planets_(t.Planets), ownAt_(OwnGroupsAt(t)) {
  const racegroupselement* own = ownAt_ == kNoOwnGroups ? nullptr : &t.GroupsByRace[ownAt_];
  // Sums exactly the texts that the Kept calls below append, so the reserve covers all of them.
  size_t size = t.OwnRaceName.size();
  for (const raceelement& r : t.Races) size += r.name.size();
  for (const fleetelement& f : t.Fleets) size += f.name.size();
  for (const shiptypeelement& type : t.ShipTypes)
    if (IsOwnReportType(t, type)) size += type.name.size();
  if (own)
    for (const groupelement& g : own->groups) size += g.fleet.size();
  texts_.reserve(size);  // so that the views below stay valid

  ownRace_ = Kept(t.OwnRaceName);
  raceNames_.reserve(t.Races.size());
  races_.Reserve(t.Races.size());
  for (size_t k = 0; k < t.Races.size(); ++k) {
    raceNames_.push_back(Kept(t.Races[k].name));
    races_.Add(raceNames_.back(), static_cast<uint32_t>(k));
  }
  fleetNames_.reserve(t.Fleets.size());
  fleets_.Reserve(t.Fleets.size());
  for (const fleetelement& f : t.Fleets) {
    fleetNames_.push_back(Kept(f.name));
    // Fleet and type positions are stored as 0 because these indexes serve only HasFleet and
    // HasOwnShipType, which test presence.
    fleets_.Add(fleetNames_.back(), 0);
  }
  for (const shiptypeelement& type : t.ShipTypes) {
    if (!IsOwnReportType(t, type)) continue;
    typeNames_.push_back(Kept(type.name));
    types_.Add(typeNames_.back(), 0);
  }
  if (!own) return;
  const std::vector<groupelement>& groups = own->groups;
  groupFleets_.reserve(groups.size());
  groupNumbers_.reserve(groups.size());
  byNumber_.reserve(groups.size());
  fleetGroups_.Reserve(t.Fleets.size());
  for (size_t k = 0; k < groups.size(); ++k) {
    const groupelement& g = groups[k];
    groupFleets_.push_back(Kept(g.fleet));
    groupNumbers_.push_back(g.number);
    // Only groups with a fleet are indexed, so FirstOwnGroupOf never matches an empty fleet name.
    if (!g.fleet.empty()) fleetGroups_.Add(groupFleets_.back(), static_cast<uint32_t>(k));
    // No group number asked for lies beyond int32_t.
    const double n = std::trunc(g.number);
    // The number is truncated toward zero first, so 3.9 is filed as 3 and -0.5 as 0. A value
    // outside the int32_t range, or one that is not a number, fails both comparisons and gets no
    // entry.
    if (n >= INT32_MIN && n <= INT32_MAX) byNumber_.push_back({static_cast<int32_t>(n), static_cast<uint32_t>(k)});
  }
  // By number, and of each number the first group only.
  std::stable_sort(byNumber_.begin(), byNumber_.end(),
                   [](const Numbered& a, const Numbered& b) { return a.number < b.number; });
  // stable_sort keeps groups of equal number in list order, so unique keeps the earliest of each.
  // For example, numbers 3, 1, 3 at positions 0, 1, 2 sort to (1,1), (3,0), (3,2), and unique
  // leaves (1,1), (3,0).
  byNumber_.erase(std::unique(byNumber_.begin(), byNumber_.end(),
                              [](const Numbered& a, const Numbered& b) { return a.number == b.number; }),
                  byNumber_.end());
  // Numbers below 1 are skipped, so highest_ stays -1 when no group has a number of at least 1.
  for (const Numbered& n : byNumber_)
    if (n.number >= 1) highest_ = static_cast<int>(n.at);  // the last one is the highest
  if (byNumber_.empty()) return;
  lowest_ = byNumber_.front().number;
  // Computed in int64_t because the span from INT32_MIN to INT32_MAX does not fit in int32_t.
  const int64_t span = static_cast<int64_t>(byNumber_.back().number) - lowest_ + 1;
  // A table is built only when it needs at most four slots per group plus 64. Groups 1 to 10 give
  // a span of 10 and get a table. Groups 1 and 1000 give a span of 1000 against a limit of 72 and
  // keep the binary search.
  if (span > 4 * static_cast<int64_t>(byNumber_.size()) + 64) return;
  // Gaps hold NameIndex::None, so a number with no group reads as not found.
  numberTable_.assign(static_cast<size_t>(span), NameIndex::None);
  for (const Numbered& n : byNumber_) numberTable_[static_cast<size_t>(n.number - lowest_)] = n.at;
}

uint32_t TurnLookups::OwnGroupNumbered(int32_t Number) const {
  if (!numberTable_.empty()) {
    // Subtracting in int64_t keeps a Number far from lowest_ from overflowing before the range
    // test.
    const int64_t k = static_cast<int64_t>(Number) - lowest_;
    return k >= 0 && k < static_cast<int64_t>(numberTable_.size()) ? numberTable_[static_cast<size_t>(k)]
                                                                   : NameIndex::None;
  }
  // Without a table, this is a binary search in byNumber_, which is sorted and has one entry per
  // number.
  const auto found = std::lower_bound(byNumber_.begin(), byNumber_.end(), Number,
                                      [](const Numbered& n, int32_t number) { return n.number < number; });
  return found != byNumber_.end() && found->number == Number ? found->at : NameIndex::None;
}

bool TurnLookups::BuiltFrom(const TurnData& t) const {
  // The position of the own groups must match because groupFleets_ and groupNumbers_ describe only
  // that entry of GroupsByRace.
  if (!NameIndex::SameText(t.OwnRaceName, ownRace_) || OwnGroupsAt(t) != ownAt_) return false;
  if (!SameNames(t.Races, raceNames_, [](const raceelement& r) -> const std::string& { return r.name; }) ||
      !SameNames(t.Fleets, fleetNames_, [](const fleetelement& f) -> const std::string& { return f.name; }))
    return false;
  size_t type = 0;
  for (const shiptypeelement& s : t.ShipTypes) {
    if (!IsOwnReportType(t, s)) continue;
    // Walks the turn's own report types in order against the kept names. A type beyond the kept
    // count or with a different name fails, and the test after the loop catches a turn with fewer
    // types.
    if (type == typeNames_.size() || !NameIndex::SameText(s.name, typeNames_[type])) return false;
    ++type;
  }
  if (type != typeNames_.size()) return false;
  if (ownAt_ != kNoOwnGroups) {
    const std::vector<groupelement>& groups = t.GroupsByRace[ownAt_].groups;
    if (!SameNames(groups, groupFleets_, [](const groupelement& g) -> const std::string& { return g.fleet; }))
      return false;
    // SameNames has already required as many groups as kept fleets, and groupNumbers_ has that
    // same length, so this indexing stays in range.
    for (size_t k = 0; k < groups.size(); ++k)
      if (!(groups[k].number == groupNumbers_[k])) return false;
  }
  return planets_.BuiltFrom(t.Planets);
}

std::shared_ptr<const TurnLookups> TurnLookups::Of(const TurnData& t) {
  // One kept set exists per thread. The shared_ptr lets a caller keep using an older set after a
  // later call with a changed turn replaces it here.
  thread_local std::shared_ptr<const TurnLookups> kept;
  // Rebuilt only when nothing is kept yet or when the kept set was built from different data;
  // otherwise the same object is returned.
  if (!kept || !kept->BuiltFrom(t)) kept = std::make_shared<const TurnLookups>(t);
  return kept;
}

}  // namespace om
