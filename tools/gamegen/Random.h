// A seeded random source whose results are the same on every platform and
// library version: the engine is fully specified by the standard, and the
// distributions are our own.
#pragma once

#include <cstdint>
#include <random>

namespace om::gamegen {

class Random {
 public:
  explicit Random(uint64_t seed) : engine_(seed) {}

  // Uniform in [0, 1).
  double Unit() { return static_cast<double>(engine_() >> 11) * (1.0 / 9007199254740992.0); }
  // Uniform in [lo, hi).
  double Between(double lo, double hi) { return lo + (hi - lo) * Unit(); }
  // Uniform integer in [0, n); 0 when n <= 0.
  int Below(int n) {
    if (n <= 0) return 0;
    return static_cast<int>((engine_() >> 11) % static_cast<uint64_t>(n));
  }
  bool Chance(double p) { return Unit() < p; }

 private:
  std::mt19937_64 engine_;
};

}  // namespace om::gamegen
