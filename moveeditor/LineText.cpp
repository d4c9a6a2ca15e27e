#include "LineText.h"

#include "OrderLanguage.h"
#include "ShortBytes.h"
#include "TextRoutines.h"

namespace om {

namespace {

// Whether the bytes of w hold a ';': w ^ ';;;;...' has a zero byte then.
template <typename T>
bool HoldsSemicolon(T w) {
  constexpr T ones = static_cast<T>(0x0101010101010101ull), highs = static_cast<T>(0x8080808080808080ull);
  w ^= static_cast<T>(ones * static_cast<unsigned char>(';'));
  return ((w - ones) & ~w & highs) != 0;
}

// Copies the n bytes from From to To; true when they hold a ';'. Lines are
// short: eight bytes at a time, the last ones overlapping, spare the calls
// and look at each byte once.
bool CopyFindingSemicolon(char* To, const char* From, size_t n) {
  bool found = false;
  if (n >= 8) {
    for (size_t k = 0; k + 8 < n; k += 8) {
      const auto w = LoadBytes<uint64_t>(From + k);
      StoreBytes(To + k, w);
      found |= HoldsSemicolon(w);
    }
    const auto w = LoadBytes<uint64_t>(From + n - 8);
    StoreBytes(To + n - 8, w);
    return found | HoldsSemicolon(w);
  }
  if (n >= 4) {
    const auto head = LoadBytes<uint32_t>(From), tail = LoadBytes<uint32_t>(From + n - 4);
    StoreBytes(To, head);
    StoreBytes(To + n - 4, tail);
    return HoldsSemicolon(head) || HoldsSemicolon(tail);
  }
  for (size_t k = 0; k < n; ++k) found |= (To[k] = From[k]) == ';';
  return found;
}

}  // namespace

LineText::LineText(const std::vector<std::string>& Lines) {
  size_t size = 0;
  for (const std::string& line : Lines) size += line.size();
  Reserve(size, Lines.size());
  for (const std::string& line : Lines) AddLine(line);
}

void LineText::Reserve(size_t Bytes, size_t Lines) {
  if (Bytes > capacity_ - size_) Regrow(size_ + Bytes);
  // A word and the blank after it take two bytes at least: no line has more
  // words than half its length, rounded up.
  RegrowLists(count_ + Lines + 1, WordsSoFar() + Bytes / 2 + Lines);
}

void LineText::AddLine(std::string_view Line) {
  const size_t n = Line.size();
  char* const at = AddLine(n, 0);
  const bool semicolon = CopyFindingSemicolon(at, Line.data(), n);
  const std::string_view kept(at, n);
  WordCursor cursor(semicolon ? kept.substr(0, CommentStart(kept)) : kept);
  for (std::string_view w = cursor.Next(); !w.empty(); w = cursor.Next())
    AddWord(static_cast<size_t>(w.data() - at), w.size());
}

namespace {

// The array grown to Capacity items, its first Used ones kept; the others
// are left unwritten.
template <typename T>
void Grow(std::unique_ptr<T[]>& array, size_t& capacity, size_t Capacity, size_t Used) {
  auto grown = std::make_unique_for_overwrite<T[]>(Capacity);
  if (Used > 0) std::memcpy(grown.get(), array.get(), Used * sizeof(T));
  array = std::move(grown);
  capacity = Capacity;
}

}  // namespace

void LineText::Regrow(size_t capacity) { Grow(text_, capacity_, capacity, size_); }

void LineText::RegrowLists(size_t Places, size_t Words) {
  if (Places > placeCapacity_) {
    const bool first = placeCapacity_ == 0;
    Grow(places_, placeCapacity_, std::max({Places, 2 * placeCapacity_, size_t{16}}), first ? 0 : count_ + 1);
    if (first) places_[0] = {0, 0};
  }
  if (Words > wordCapacity_)
    Grow(words_, wordCapacity_, std::max({Words, 2 * wordCapacity_, size_t{16}}), WordsSoFar());
}

}  // namespace om
