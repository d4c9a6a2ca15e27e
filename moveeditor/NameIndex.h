// Names (or ids) of the turn's objects to the position of the first object
// with that name, for look-ups that a check makes per order word. The keys
// view texts that outlive the index. Open addressing in one flat table whose
// slots hold the keys' first eight bytes, their lengths and positions: a
// look-up of a short key reads one slot or a few and no text, and an index
// built for one check costs little to fill.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "OrderLanguage.h"
#include "ShortBytes.h"

namespace om {

class NameIndex {
  // The bytes of a key are read as words whose first byte is the key's first.
  static_assert(std::endian::native == std::endian::little);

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
  uint32_t Add(std::string_view text, uint32_t at) {
    // Most keys are short and most adds find room: those read the slots in
    // a loop that calls nothing, the others take AddAny.
    if (text.size() > 8 || (used_ + 1) * 2 > slots_.size()) return AddAny(text, at);
    const uint64_t head = Head(text, ignoreCase_);
    const auto size = static_cast<uint32_t>(text.size());
    for (size_t i = ShortHash(head, size) >> shift_;; i = (i + 1) & mask_) {
      Slot& s = slots_[i];
      if (s.size == kEmpty) {
        s = Slot{head, size, at};
        ++used_;
        return at;
      }
      if (s.size == size && s.head == head) return s.at;
    }
  }

  // a == b, read as the hash reads them rather than through a library call:
  // most names are a few bytes long.
  static bool SameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() && SameBytes(a.data(), b.data(), a.size());
  }

  uint32_t Find(std::string_view text) const {
    if (text.size() > 8) return FindLong(text);
    if (slots_.empty()) return None;
    const uint64_t head = Head(text, ignoreCase_);
    const auto size = static_cast<uint32_t>(text.size());
    for (size_t i = ShortHash(head, size) >> shift_;; i = (i + 1) & mask_) {
      const Slot& s = slots_[i];
      if (s.size == kEmpty) return None;
      if (s.size == size && s.head == head) return s.at;
    }
  }

  // Of eight bytes, the letters a..z as A..Z and every other byte as it
  // stands: one step for eight bytes of a key that ignores letter case.
  static uint64_t Folded(uint64_t w) {
    constexpr uint64_t ones = 0x0101010101010101ull;
    const uint64_t low7 = w & (0x7F * ones);
    const uint64_t fromA = low7 + (0x80 - 'a') * ones;  // top bit set where the low 7 bits are 'a' or above
    const uint64_t pastZ = low7 + (0x80 - 'z' - 1) * ones;  // ... where they are above 'z'
    const uint64_t letters = fromA & ~pastZ & ~w & (0x80 * ones);  // and the top bit was clear
    return w ^ (letters >> 2);  // 0x80 >> 2 is the bit between a and A
  }

 private:
  // Add for any key, Find for a key of more than eight bytes: out of line,
  // so that the short keys' paths stay small.
  [[gnu::noinline]] uint32_t AddAny(std::string_view text, uint32_t at) {
    const Key key = KeyOf(text);
    if ((used_ + 1) * 2 > slots_.size()) Rehash(slots_.empty() ? 16 : slots_.size() * 2);
    for (size_t i = key.hash_ >> shift_;; i = (i + 1) & mask_) {
      Slot& s = slots_[i];
      if (s.size == kEmpty) {
        s = Slot{key.head_, static_cast<uint32_t>(key.text_.size()), at};
        if (key.text_.size() > 8) KeepText(i, key.text_.data());
        ++used_;
        return at;
      }
      if (Same(s, i, key)) return s.at;
    }
  }

  [[gnu::noinline]] uint32_t FindLong(std::string_view text) const {
    if (slots_.empty()) return None;
    const Key key = KeyOf(text);
    for (size_t i = key.hash_ >> shift_;; i = (i + 1) & mask_) {
      const Slot& s = slots_[i];
      if (s.size == kEmpty) return None;
      if (Same(s, i, key)) return s.at;
    }
  }

  // A slot holds the first bytes of its key (as Key::head_), the key's
  // length (kEmpty for none) and its position. Keys longer than eight bytes
  // keep their text in texts_, at the slot's place.
  static constexpr uint32_t kEmpty = UINT32_MAX;
  struct Slot {
    uint64_t head = 0;
    uint32_t size = kEmpty;
    uint32_t at = None;
  };
  // A word as a look-up reads it: its text, its first bytes as a slot holds
  // them, and its hash.
  struct Key {
    std::string_view text_;
    uint64_t head_;
    uint64_t hash_;
  };
  Key KeyOf(std::string_view text) const {
    const uint64_t head = Head(text, ignoreCase_);
    return Key{text, head, HashOf(head, text.size(), text.data(), ignoreCase_)};
  }

  // The first eight bytes of s (HeadBytes), folded when letter case is ignored.
  static uint64_t Head(std::string_view s, bool ignoreCase) {
    const uint64_t w = HeadBytes(s.data(), s.size());
    return ignoreCase ? Folded(w) : w;
  }

  // The head and length, and of a text of n > 8 bytes at p its further
  // bytes eight at a time, the last ones read overlapping. An index takes
  // its slot from the top bits.
  static uint64_t HashOf(uint64_t head, size_t n, const char* p, bool ignoreCase) {
    uint64_t h = Mix(n, head);
    if (n > 8) {
      const auto word = [&](size_t k) { return ignoreCase ? Folded(LoadBytes<uint64_t>(p + k)) : LoadBytes<uint64_t>(p + k); };
      for (size_t i = 8; i + 8 <= n; i += 8) h = Mix(h, word(i));
      if (n % 8) h = Mix(h, word(n - 8));
    }
    return Spread(h);
  }
  // HashOf a key of eight bytes or fewer.
  static uint64_t ShortHash(uint64_t head, size_t n) { return Spread(Mix(n, head)); }
  static uint64_t Spread(uint64_t h) {
    h ^= h >> 32;
    return h * 0x9E3779B97F4A7C15ull;
  }

  static uint64_t Mix(uint64_t h, uint64_t w) { return (h ^ w) * 0xFF51AFD7ED558CCDull; }

  // Slot i's key is Key's: the same length and first bytes, and the same
  // further bytes of a longer one.
  bool Same(const Slot& s, size_t i, const Key& key) const {
    if (s.size != key.text_.size() || s.head != key.head_) return false;
    if (s.size <= 8) return true;
    const std::string_view rest(texts_[i] + 8, s.size - 8), keyRest = key.text_.substr(8);
    return ignoreCase_ ? EqualIgnoringCase(rest, keyRest) : SameText(rest, keyRest);
  }

  void KeepText(size_t i, const char* text) {
    if (texts_.empty()) texts_.resize(slots_.size());
    texts_[i] = text;
  }

  void Rehash(size_t capacity) {
    std::vector<Slot> old(capacity);
    old.swap(slots_);
    std::vector<const char*> oldTexts;
    oldTexts.swap(texts_);
    mask_ = capacity - 1;
    shift_ = 64 - std::countr_zero(capacity);
    for (size_t k = 0; k < old.size(); ++k) {
      const Slot& s = old[k];
      if (s.size == kEmpty) continue;
      // A short key's hash comes from its slot alone.
      const char* const text = s.size > 8 ? oldTexts[k] : nullptr;
      size_t i = HashOf(s.head, s.size, text, ignoreCase_) >> shift_;
      while (slots_[i].size != kEmpty) i = (i + 1) & mask_;
      slots_[i] = s;
      if (text) KeepText(i, text);
    }
  }

  bool ignoreCase_;
  std::vector<Slot> slots_;
  std::vector<const char*> texts_;  // by slot, of keys longer than eight bytes; empty while there are none
  size_t used_ = 0;
  size_t mask_ = 0;
  int shift_ = 64;
};

}  // namespace om
