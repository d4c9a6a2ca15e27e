// Look-ups by exact galaxy position, used by the information files and the
// owner inference. Positions match by exact equality of both coordinates, as
// the files store them; the index only spares walking the lists from the head.
#pragma once

#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <unordered_set>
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

struct PositionKeyHash {
  size_t operator()(const PositionKey& k) const {
    uint64_t h = k.x * 0x9E3779B97F4A7C15ull;
    h ^= k.y + 0x7F4A7C159E3779B9ull + (h << 6) + (h >> 2);
    return static_cast<size_t>(h);
  }
};

// A set of positions of planets or records.
class PositionSet {
 public:
  void Add(double x, double y) { set_.insert(MakePositionKey(x, y)); }
  bool Contains(double x, double y) const {
    if (x != x || y != y) return false;  // NaN is nowhere
    return set_.count(MakePositionKey(x, y)) != 0;
  }
  bool Empty() const { return set_.empty(); }

 private:
  std::unordered_set<PositionKey, PositionKeyHash> set_;
};

// The index of the first element of a list at each position.
template <typename T>
class FirstAtPosition {
 public:
  explicit FirstAtPosition(const std::vector<T>& list) {
    first_.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) first_.try_emplace(MakePositionKey(list[i].x, list[i].y), i);
  }
  // -1 when no element stands at (x, y).
  long Find(double x, double y) const {
    if (x != x || y != y) return -1;  // NaN equals nothing
    auto it = first_.find(MakePositionKey(x, y));
    return it == first_.end() ? -1 : static_cast<long>(it->second);
  }
  bool Contains(double x, double y) const { return Find(x, y) >= 0; }
  void Add(double x, double y, size_t index) { first_.try_emplace(MakePositionKey(x, y), index); }

 private:
  std::unordered_map<PositionKey, size_t, PositionKeyHash> first_;
};

}  // namespace om
