// Where tests find the shared sample games, the project's fixtures and a scratch folder.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <cstdlib>
#include <unistd.h>

namespace omtest {

inline std::filesystem::path SamplesDir() { return ORRIMAP_SAMPLES_DIR; }
inline bool HaveSamples() { return std::filesystem::is_directory(SamplesDir() / "galaxyng"); }
inline std::filesystem::path FixturesDir() { return ORRIMAP_FIXTURES_DIR; }

// The bytes of a file (empty when it cannot be read).
inline std::string FileBytes(const std::filesystem::path& name) {
  std::ifstream in(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A fresh empty folder below the system's temporary folder, removed when the object goes.
class TempDir {
 public:
  TempDir() {
    std::string templ = (std::filesystem::temp_directory_path() / "orrimap-test-XXXXXX").string();
    char* made = ::mkdtemp(templ.data());
    path_ = made ? made : templ;
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::string str() const { return path_.string() + "/"; }

 private:
  std::filesystem::path path_;
};

}  // namespace omtest
