// Listing a folder's entries with their modification times.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace om {

struct FolderEntry {
  std::string name;  // without the folder
  bool isFolder = false;
  int64_t modified = 0;  // milliseconds since the epoch
};

// The folder's entries in name order; empty when the folder cannot be read.
std::vector<FolderEntry> ListFolder(const std::string& folder);

// Among the files (not the folders) of Entries, the name of the one with the
// newest time stamp, the first one listed winning a tie; "" when there is none.
std::string NewestFileName(const std::vector<FolderEntry>& entries);

// The full path of the newest file of Folder, or "" when it has none.
std::string MostRecentFile(const std::string& folder);

}  // namespace om
