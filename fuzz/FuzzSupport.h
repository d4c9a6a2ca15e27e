// Helpers shared by the fuzz targets: a scratch folder of their own, and a
// check that stops the run with the reason when a property does not hold.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "TextRoutines.h"

namespace omfuzz {

inline const std::string& ScratchFolder() {
  static const std::string folder = [] {
    char templ[] = "/tmp/orrimap-fuzz-XXXXXX";
    const char* made = ::mkdtemp(templ);
    if (!made) std::abort();
    return std::string(made) + "/";
  }();
  return folder;
}

inline std::string Bytes(const uint8_t* data, size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

// A file's bytes; empty when it cannot be read.
inline std::string FileBytes(const std::string& name) {
  std::string bytes;
  om::ReadFileBytes(name, bytes);
  return bytes;
}

inline void Check(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "property broken: %s\n", what);
  std::abort();
}

}  // namespace omfuzz
