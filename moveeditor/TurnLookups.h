// The shown turn's objects by the words that orders name them with: planets
// by id and name, races, fleets, the own ship types and the own groups by
// number and by fleet. The checks and the arrival times look names up in
// every order, and a player checks many moves against one turn, so the
// look-ups are built once for a turn and kept while it stays the same.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "NameIndex.h"
#include "TurnData.h"

namespace om {

// The turn's planets by id and by name, to the position of the first planet
// so named. An empty id or name names no planet.
class PlanetIndex {
 public:
  explicit PlanetIndex(const std::vector<planetelement>& Planets);
  PlanetIndex(const PlanetIndex&) = delete;  // the indexes view its own copies
  PlanetIndex& operator=(const PlanetIndex&) = delete;

  // Position of the first planet with the word as its id or name, or NameIndex::None.
  uint32_t ByIdOrName(std::string_view Word) const {
    return Word.empty() ? NameIndex::None : byIdOrName_.Find(Word);
  }
  // Position of the first planet with exactly this name, or NameIndex::None.
  uint32_t ByName(std::string_view Name) const { return Name.empty() ? NameIndex::None : byName_.Find(Name); }
  // Built from planets with these ids and names in this order.
  bool BuiltFrom(const std::vector<planetelement>& Planets) const;

 private:
  // Copies of the ids and names, which the indexes view: planet k's id and
  // name side by side in one text, so that a look-up and the test whether
  // the planets are still the same read little memory.
  std::string text_;
  std::vector<std::string_view> idsAndNames_;  // id of planet k at 2k, its name at 2k + 1
  // The same, as BuiltFrom reads them first: every length, and of a text of
  // 3 to 7 bytes its first four bytes and its last four with the zero byte
  // that ends a std::string, which cover it.
  struct Shape {
    uint32_t size;
    uint32_t head, tail;
  };
  std::vector<Shape> shapes_;
  NameIndex byIdOrName_;
  NameIndex byName_;
};

class TurnLookups {
 public:
  explicit TurnLookups(const TurnData& t);
  TurnLookups(const TurnLookups&) = delete;  // the indexes view its own copies
  TurnLookups& operator=(const TurnLookups&) = delete;

  // The look-ups of the turn: the ones kept when they were built from the
  // same names, numbers and order as the turn holds now, else new ones, kept
  // from then on. One turn is shown at a time, so one set is kept.
  static std::shared_ptr<const TurnLookups> Of(const TurnData& t);

  // Built from a turn with these planets, races, fleets, own ship types and
  // own groups.
  bool BuiltFrom(const TurnData& t) const;

  const PlanetIndex& Planets() const { return planets_; }
  // Position of the first race so named, letter case ignored, or NameIndex::None.
  uint32_t Race(std::string_view Name) const { return races_.Find(Name); }
  // The turn's fleets, and the own race's ship types that the report gives;
  // letter case ignored.
  bool HasFleet(std::string_view Name) const { return fleets_.Find(Name) != NameIndex::None; }
  bool HasOwnShipType(std::string_view Name) const { return types_.Find(Name) != NameIndex::None; }

  // The own race's groups (FindOwnGroups) in the turn they were built from, or null.
  const racegroupselement* OwnGroups(const TurnData& t) const {
    return ownAt_ < t.GroupsByRace.size() ? &t.GroupsByRace[ownAt_] : nullptr;
  }
  // Position among the own groups of the first with this whole number
  // (as FindOwnGroupByNumber finds it), or NameIndex::None.
  uint32_t OwnGroupNumbered(int32_t Number) const;
  // Position of the first own group in exactly this fleet, or NameIndex::None.
  uint32_t FirstOwnGroupOf(std::string_view Fleet) const {
    return Fleet.empty() ? NameIndex::None : fleetGroups_.Find(Fleet);
  }
  // Position of the own group with the highest number of at least 1 (the
  // first of that number), or -1.
  int HighestOwnGroup() const { return highest_; }

 private:
  // A copy of Text kept in texts_, viewed.
  std::string_view Kept(const std::string& Text);

  PlanetIndex planets_;
  // Copies of what the indexes were built from, to test that the turn still
  // holds the same: the own race's name, the names of the races, fleets and
  // own ship types, and of every own group its number and fleet.
  std::string texts_;
  std::string_view ownRace_;
  std::vector<std::string_view> raceNames_, fleetNames_, typeNames_, groupFleets_;
  std::vector<double> groupNumbers_;
  size_t ownAt_;  // position of the own groups in GroupsByRace, or none
  NameIndex races_{true}, fleets_{true}, types_{true};
  NameIndex fleetGroups_;
  struct Numbered {
    int32_t number;
    uint32_t at;
  };
  std::vector<Numbered> byNumber_;  // the first own group of each number, by number
  // The same as a table from the lowest number on, when the numbers lie close
  // together (the server numbers the groups from 1 on): a look-up reads one place.
  std::vector<uint32_t> numberTable_;
  int64_t lowest_ = 0;
  int highest_ = -1;
};

}  // namespace om
