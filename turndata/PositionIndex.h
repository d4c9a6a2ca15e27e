// Look-ups by exact galaxy position, used by the information files and the
// owner inference. Positions match by exact equality of both coordinates, as
// the files store them; the index only spares walking the lists from the head.
#pragma once

#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace om {

struct PositionKey {
  uint64_t x = 0;
  uint64_t y = 0;
  bool operator==(const PositionKey&) const = default;
};

inline uint64_t PositionBits(double v) {
  v += 0.0;  // -0.0 and 0.0 are the same position
  uint64_t bits = 0;
  std::memcpy(&bits, &v, sizeof bits);
  return bits;
}

inline PositionKey MakePositionKey(double x, double y) { return {PositionBits(x), PositionBits(y)}; }

// An open hash table of positions, each with a value, at most half full; a
// big game puts thousands of positions in one, so they are held in one block.
template <typename Value>
class PositionTable {
 public:
  void Reserve(size_t count) {
    if (2 * count > slots_.size()) Rehash(count);
  }
  // The value at Key, or null.
  const Value* Find(const PositionKey& Key) const {
    if (slots_.empty()) return nullptr;
    const Slot& s = slots_[SlotOf(Key)];
    return s.used ? &s.value : nullptr;
  }
  Value* Find(const PositionKey& Key) { return const_cast<Value*>(std::as_const(*this).Find(Key)); }
  // Adds Key with V unless Key is there already; the value at Key either way.
  Value& TryAdd(const PositionKey& Key, const Value& V) {
    if (2 * (size_ + 1) > slots_.size()) Rehash(size_ + 1);
    Slot& s = slots_[SlotOf(Key)];
    if (!s.used) {
      s = Slot{Key, V, true};
      ++size_;
    }
    return s.value;
  }
  bool Empty() const { return size_ == 0; }

 private:
  struct Slot {
    PositionKey key;
    Value value{};
    bool used = false;
  };
  // Every bit of a coordinate reaches the low bits that pick the slot: the
  // coordinates of many games are whole or short decimals, whose low bits are
  // all zero.
  static uint64_t Mix(uint64_t h) {
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ull;
    return h ^ (h >> 33);
  }
  // The slot holding Key, or the free one where it belongs.
  size_t SlotOf(const PositionKey& Key) const {
    const size_t mask = slots_.size() - 1;
    size_t at = static_cast<size_t>(Mix(Key.x ^ Mix(Key.y))) & mask;
    while (slots_[at].used && !(slots_[at].key == Key)) at = (at + 1) & mask;
    return at;
  }
  void Rehash(size_t count) {
    size_t size = 16;
    while (size < 2 * count) size *= 2;
    std::vector<Slot> old(size);
    old.swap(slots_);
    for (const Slot& s : old)
      if (s.used) slots_[SlotOf(s.key)] = s;
  }

  std::vector<Slot> slots_;
  size_t size_ = 0;
};

// A set of positions of planets or records.
class PositionSet {
 public:
  void Add(double x, double y) { set_.TryAdd(MakePositionKey(x, y), true); }
  bool Contains(double x, double y) const {
    if (x != x || y != y) return false;  // NaN is nowhere
    return set_.Find(MakePositionKey(x, y)) != nullptr;
  }
  bool Empty() const { return set_.Empty(); }

 private:
  PositionTable<bool> set_;
};

// The index of the first element of a list at each position.
template <typename T>
class FirstAtPosition {
 public:
  explicit FirstAtPosition(const std::vector<T>& list) {
    first_.Reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) first_.TryAdd(MakePositionKey(list[i].x, list[i].y), i);
  }
  // -1 when no element stands at (x, y).
  long Find(double x, double y) const {
    if (x != x || y != y) return -1;  // NaN equals nothing
    const size_t* found = first_.Find(MakePositionKey(x, y));
    return found ? static_cast<long>(*found) : -1;
  }
  bool Contains(double x, double y) const { return Find(x, y) >= 0; }
  void Add(double x, double y, size_t index) { first_.TryAdd(MakePositionKey(x, y), index); }

 private:
  PositionTable<size_t> first_;
};

// The records of a list that stand where the planets of a turn stand, in
// their order, each handed to the first planet at its position (FirstPlanet
// indexes Planets). Wanted picks the records that count.
template <typename Records, typename Planets, typename Wanted, typename Handle>
void ForEachRecordAtFirstPlanet(Records& records, Planets& planets,
                                const FirstAtPosition<typename Planets::value_type>& FirstPlanet, Wanted wanted,
                                Handle handle) {
  for (auto& r : records) {
    if (!wanted(r)) continue;
    const long k = FirstPlanet.Find(r.x, r.y);  // NaN is nowhere
    if (k >= 0) handle(r, planets[static_cast<size_t>(k)]);
  }
}

template <typename Records, typename Planets, typename Wanted, typename Handle>
void ForEachRecordAtFirstPlanet(Records& records, Planets& planets, Wanted wanted, Handle handle) {
  if (records.empty()) return;
  ForEachRecordAtFirstPlanet(records, planets, FirstAtPosition<typename Planets::value_type>(planets), wanted, handle);
}

}  // namespace om
