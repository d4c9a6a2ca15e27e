// Deleting everything Orrimap stored: every configuration, then the group of
// configurations, then the program's own settings.
#pragma once

#include <string>

#include "ConfigurationStore.h"

namespace om {

enum class CleanOutcome { NothingFound, Deleted, Failed };

struct CleanResult {
  CleanOutcome outcome;
  std::string message;  // the text of the box that reports it
};

inline constexpr const char* NothingFoundMessage = "No Orrimap information in settings found!";
inline constexpr const char* DeletedMessage = "All Orrimap information in settings deleted.";
inline constexpr const char* FailedMessage = "Couldn't delete Orrimap information from settings!";

// Deletes every configuration one by one; only when all of them went, the
// group of configurations and then the program's settings (with the key of the
// password protection). A configuration that cannot be deleted leaves the
// group and the program's settings in place. Nothing stored: nothing is done.
CleanResult DeleteAllSettings(ConfigurationStore& store);

}  // namespace om
