// The machine's memory figures, read from the system (/proc/meminfo).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace om {

struct MemoryStatus {
  bool known = false;
  uint64_t totalBytes = 0;   // physical memory of the machine
  uint32_t loadPercent = 0;  // share of it in use, 0..100
};

// Reads the "MemTotal:" and "MemAvailable:" lines (kB) of a meminfo text.
MemoryStatus ParseMemInfo(std::string_view text);
MemoryStatus ReadMemoryStatus(const std::string& path = "/proc/meminfo");

// Kilobytes with thousands separators: 16 GiB gives "16,777,216 KB".
std::string FormatKilobytes(uint64_t bytes);

}  // namespace om
