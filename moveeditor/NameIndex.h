// Names (or ids) of the turn's objects to the position of the first object
// with that name, for look-ups that a check makes per order word. The keys
// view texts that outlive the index. Open addressing in one flat table whose
// slots hold the keys and positions themselves: a look-up reads one slot or a
// few and the key's text, and an index built for one check costs little to fill.
#pragma once

#include <cstdint>
#include <cstring>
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
    if ((used_ + 1) * 2 > slots_.size()) Rehash(slots_.empty() ? 16 : slots_.size() * 2);
    const uint64_t h = Hash(key);
    const uint32_t tag = TagOf(h);
    for (size_t i = h & (slots_.size() - 1);; i = (i + 1) & (slots_.size() - 1)) {
      Slot& s = slots_[i];
      if (s.tag == kEmpty) {
        s = Slot{key.data(), static_cast<uint32_t>(key.size()), tag, at};
        ++used_;
        return at;
      }
      if (s.tag == tag && Same(s.Key(), key)) return s.at;
    }
  }

  // a == b, read as the hash reads them rather than through a library call:
  // most names are a few bytes long.
  static bool SameText(std::string_view a, std::string_view b) {
    const size_t n = a.size();
    if (n != b.size()) return false;
    const char* const p = a.data();
    const char* const q = b.data();
    if (n >= 8) {
      for (size_t i = 0; i + 8 <= n; i += 8)
        if (Load<uint64_t>(p + i) != Load<uint64_t>(q + i)) return false;
      return Load<uint64_t>(p + n - 8) == Load<uint64_t>(q + n - 8);
    }
    if (n >= 4) return Load<uint32_t>(p) == Load<uint32_t>(q) && Load<uint32_t>(p + n - 4) == Load<uint32_t>(q + n - 4);
    return n == 0 || (p[0] == q[0] && p[n / 2] == q[n / 2] && p[n - 1] == q[n - 1]);
  }

  // Starts reading from memory the slot where Find(key) looks first, for a
  // caller that knows its next look-ups ahead: their waits then overlap.
  void Prefetch(std::string_view key) const {
#if defined(__GNUC__) || defined(__clang__)
    if (!slots_.empty()) __builtin_prefetch(&slots_[Hash(key) & (slots_.size() - 1)]);
#else
    (void)key;
#endif
  }

  uint32_t Find(std::string_view key) const {
    if (slots_.empty()) return None;
    const uint64_t h = Hash(key);
    const uint32_t tag = TagOf(h);
    for (size_t i = h & (slots_.size() - 1);; i = (i + 1) & (slots_.size() - 1)) {
      const Slot& s = slots_[i];
      if (s.tag == kEmpty) return None;
      if (s.tag == tag && Same(s.Key(), key)) return s.at;
    }
  }

 private:
  // A slot holds its key, a part of the key's hash (never kEmpty) that a
  // look-up compares first, and the key's position.
  static constexpr uint32_t kEmpty = 0;
  struct Slot {
    const char* key = nullptr;
    uint32_t size = 0;
    uint32_t tag = kEmpty;
    uint32_t at = None;
    std::string_view Key() const { return std::string_view(key, size); }
  };
  static uint32_t TagOf(uint64_t h) { return static_cast<uint32_t>(h >> 32) | 1; }

  // Eight bytes at a time, the last ones read overlapping: names are short,
  // and a check hashes every word it looks up. Ignoring case clears bit 5 of
  // every byte, which folds a..z onto A..Z (and some other pairs of bytes onto
  // each other: Same decides).
  uint64_t Hash(std::string_view s) const {
    const uint64_t fold = ignoreCase_ ? 0xDFDFDFDFDFDFDFDFull : ~0ull;
    const char* const p = s.data();
    const size_t n = s.size();
    uint64_t h = n;
    if (n >= 8) {
      for (size_t i = 0; i + 8 <= n; i += 8) h = Mix(h, Load<uint64_t>(p + i) & fold);
      if (n % 8) h = Mix(h, Load<uint64_t>(p + n - 8) & fold);
    } else if (n >= 4) {
      h = Mix(h, (Load<uint32_t>(p) | static_cast<uint64_t>(Load<uint32_t>(p + n - 4)) << 32) & fold);
    } else if (n > 0) {
      const auto byte = [&](size_t k) { return static_cast<uint64_t>(static_cast<unsigned char>(p[k])); };
      h = Mix(h, (byte(0) << 16 | byte(n / 2) << 8 | byte(n - 1)) & fold);
    }
    h ^= h >> 32;
    h *= 0xFF51AFD7ED558CCDull;
    return h ^ (h >> 29);
  }

  static uint64_t Mix(uint64_t h, uint64_t w) { return (h ^ w) * 0x9E3779B97F4A7C15ull; }

  template <typename T>
  static T Load(const char* p) {
    T w;
    std::memcpy(&w, p, sizeof w);
    return w;
  }

  bool Same(std::string_view a, std::string_view b) const {
    return ignoreCase_ ? EqualIgnoringCase(a, b) : SameText(a, b);
  }

  void Rehash(size_t capacity) {
    std::vector<Slot> old(capacity);
    old.swap(slots_);
    for (const Slot& s : old) {
      if (s.tag == kEmpty) continue;
      size_t i = Hash(s.Key()) & (capacity - 1);
      while (slots_[i].tag != kEmpty) i = (i + 1) & (capacity - 1);
      slots_[i] = s;
    }
  }

  bool ignoreCase_;
  std::vector<Slot> slots_;
  size_t used_ = 0;
};

}  // namespace om
