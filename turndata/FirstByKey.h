// The first element of each key in a list that a read fills row by row, so
// that a row finds the entry it updates without walking the list from its head.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace om {

inline size_t KeyHash(std::string_view Key) { return std::hash<std::string_view>{}(Key); }
inline size_t KeyHash(const std::pair<std::string_view, std::string_view>& Key) {
  const size_t h = KeyHash(Key.first);
  return h ^ (KeyHash(Key.second) + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2));
}

// The position of the first element of each key in a list, as a walk from the
// head finds it. KeyOf::Of(element) gives an element's key (a string_view or
// a pair of them, viewing the element). The index follows the list as it
// grows: each look-up first takes in the elements appended since the last one,
// whatever added them; a list shorter than the index has seen (cleared, or
// another one) is taken in anew. While the index is in use, elements are
// only appended and no element's key changes.
template <typename T, typename KeyOf>
class FirstByKey {
 public:
  using Key = decltype(KeyOf::Of(std::declval<const T&>()));
  static constexpr size_t None = static_cast<size_t>(-1);

  // Position in List of the first element with Key, or None.
  size_t Find(const std::vector<T>& List, const Key& K) {
    CatchUp(List);
    return slots_[SlotOf(List, K)];
  }
  // The first element with Key, or null.
  T* FindIn(std::vector<T>& List, const Key& K) {
    const size_t at = Find(List, K);
    return at == None ? nullptr : &List[at];
  }

 private:
  size_t SlotOf(const std::vector<T>& List, const Key& K) const {
    const size_t mask = slots_.size() - 1;
    size_t at = KeyHash(K) & mask;
    while (slots_[at] != None && !(KeyOf::Of(List[slots_[at]]) == K)) at = (at + 1) & mask;
    return at;
  }
  void CatchUp(const std::vector<T>& List) {
    if (List.size() < seen_ || slots_.empty()) {
      seen_ = 0;
      slots_.assign(16, None);
    }
    if (List.size() == seen_) return;
    size_t size = slots_.size();
    while (size < 2 * List.size()) size *= 2;  // at most half full
    if (size != slots_.size()) {
      slots_.assign(size, None);
      seen_ = 0;
    }
    for (; seen_ < List.size(); ++seen_) {
      size_t& slot = slots_[SlotOf(List, KeyOf::Of(List[seen_]))];
      if (slot == None) slot = seen_;
    }
  }

  std::vector<size_t> slots_;  // first element of a key, or None
  size_t seen_ = 0;            // the elements taken in: the list's first ones
};

}  // namespace om
