// Short texts read and compared a machine word at a time. The names and
// words that the move editor looks up are a few bytes long: for them a call
// to memcmp costs more than the comparison itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace om {

// The sizeof(T) bytes at p as a number (in the machine's byte order).
template <typename T>
T LoadBytes(const char* p) {
  T w;
  std::memcpy(&w, p, sizeof w);
  return w;
}

template <typename T>
void StoreBytes(char* p, T w) {
  std::memcpy(p, &w, sizeof w);
}

// The first eight bytes of s as a number, or all of a shorter s with zeros
// after it. Shorter texts are read in two overlapping pieces of four bytes,
// or byte by byte below four.
inline uint64_t HeadBytes(const char* p, size_t n) {
  if (n >= 8) return LoadBytes<uint64_t>(p);
  if (n >= 4) return LoadBytes<uint32_t>(p) | static_cast<uint64_t>(LoadBytes<uint32_t>(p + n - 4)) << (8 * (n - 4));
  if (n == 0) return 0;
  const auto byte = [&](size_t k) { return static_cast<uint64_t>(static_cast<unsigned char>(p[k])); };
  return byte(0) | byte(n / 2) << (8 * (n / 2)) | byte(n - 1) << (8 * (n - 1));
}

// The n bytes at a and at b are the same: eight or four at a time, the last
// ones read overlapping.
inline bool SameBytes(const char* a, const char* b, size_t n) {
  if (n >= 8) {
    for (size_t i = 0; i + 8 < n; i += 8)
      if (LoadBytes<uint64_t>(a + i) != LoadBytes<uint64_t>(b + i)) return false;
    return LoadBytes<uint64_t>(a + n - 8) == LoadBytes<uint64_t>(b + n - 8);
  }
  if (n >= 4)
    return LoadBytes<uint32_t>(a) == LoadBytes<uint32_t>(b) &&
           LoadBytes<uint32_t>(a + n - 4) == LoadBytes<uint32_t>(b + n - 4);
  return n == 0 || (a[0] == b[0] && a[n / 2] == b[n / 2] && a[n - 1] == b[n - 1]);
}

// N bytes copied from From to To. Most texts copied are short: a call to
// memcpy would cost more than the copy.
inline void CopyBytes(char* to, const char* from, size_t n) {
  if (n == 0) return;
  if (n >= 8 && n <= 16) {
    const uint64_t first = LoadBytes<uint64_t>(from), last = LoadBytes<uint64_t>(from + n - 8);
    std::memcpy(to, &first, 8);
    std::memcpy(to + n - 8, &last, 8);
  } else if (n >= 4 && n < 8) {
    const uint32_t first = LoadBytes<uint32_t>(from), last = LoadBytes<uint32_t>(from + n - 4);
    std::memcpy(to, &first, 4);
    std::memcpy(to + n - 4, &last, 4);
  } else if (n < 4) {
    to[0] = from[0];
    to[n / 2] = from[n / 2];
    to[n - 1] = from[n - 1];
  } else {
    std::memcpy(to, from, n);
  }
}

}  // namespace om
