// Names (or ids) of the turn's objects to the position of the first object
// with that name, for look-ups that a check makes per order word. The keys
// view texts that outlive the index. Open addressing in one flat table: most
// are built anew for every check, so they must cost little to fill.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "OrderLanguage.h"

namespace om {

class NameIndex {
 public:
  static constexpr uint32_t None = UINT32_MAX;

  // IgnoreCase: keys that differ only in the case of the letters a..z are one key.
  explicit NameIndex(bool IgnoreCase = false) : ignoreCase_(IgnoreCase) {}

  void Reserve(size_t keys) {
    size_t capacity = 16;
    while (capacity < keys * 2) capacity *= 2;
    if (capacity > slots_.size()) Rehash(capacity);
  }

  // Keeps the first position added for a key, and returns it.
  uint32_t Add(std::string_view key, uint32_t at) {
    if ((size_ + 1) * 2 > slots_.size()) Rehash(slots_.empty() ? 16 : slots_.size() * 2);
    const uint64_t h = Hash(key);
    for (size_t i = h & (slots_.size() - 1);; i = (i + 1) & (slots_.size() - 1)) {
      Slot& s = slots_[i];
      if (s.at == None) {
        s = Slot{h, key, at};
        ++size_;
        return at;
      }
      if (s.hash == h && Same(s.key, key)) return s.at;
    }
  }

  uint32_t Find(std::string_view key) const {
    if (slots_.empty()) return None;
    const uint64_t h = Hash(key);
    for (size_t i = h & (slots_.size() - 1);; i = (i + 1) & (slots_.size() - 1)) {
      const Slot& s = slots_[i];
      if (s.at == None) return None;
      if (s.hash == h && Same(s.key, key)) return s.at;
    }
  }

 private:
  struct Slot {
    uint64_t hash = 0;
    std::string_view key;
    uint32_t at = None;
  };

  uint64_t Hash(std::string_view s) const {
    uint64_t h = 1469598103934665603ull;  // FNV-1a: names are short
    if (ignoreCase_)
      for (char c : s) h = (h ^ static_cast<unsigned char>(UpperCaseLetter(c))) * 1099511628211ull;
    else
      for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    return h ^ (h >> 29);
  }

  bool Same(std::string_view a, std::string_view b) const {
    return ignoreCase_ ? EqualIgnoringCase(a, b) : a == b;
  }

  void Rehash(size_t capacity) {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(capacity, Slot{});
    size_ = 0;
    for (const Slot& s : old)
      if (s.at != None) Add(s.key, s.at);
  }

  bool ignoreCase_;
  std::vector<Slot> slots_;
  size_t size_ = 0;
};

}  // namespace om
