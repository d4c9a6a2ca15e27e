// Helpers shared by the fuzz targets: a scratch folder of their own (under
// $TMPDIR when it is set, so the writers that sync can run on a memory file
// system), and a check that stops the run with the reason when a property
// does not hold.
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
    const char* base = std::getenv("TMPDIR");
    std::string templ = (base && *base) ? base : "/tmp";
    if (templ.back() != '/') templ += '/';
    templ += "orrimap-fuzz-XXXXXX";
    const char* made = ::mkdtemp(templ.data());
    if (!made) {
      std::fprintf(stderr, "cannot make a scratch folder in %s\n", templ.c_str());
      std::abort();
    }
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
