/*
 * Deletes the stored configurations, then the group and program settings, and folds the step
 * results into one outcome with its message.
 */
#include "Unregistry.h"

namespace om {

CleanResult DeleteAllSettings(ConfigurationStore& store) {
  if (!store.StoreExists()) return {CleanOutcome::NothingFound, NothingFoundMessage};
  bool failed = false;
  for (const std::string& name : store.ConfigurationNames())
    if (!store.DeleteConfiguration(name)) failed = true;
  if (!failed) {
    // Both steps are attempted even if the first fails.
    if (!store.DeleteConfigurationsGroup()) failed = true;
    if (!store.DeleteProgramSettings()) failed = true;
  }
  if (failed) return {CleanOutcome::Failed, FailedMessage};
  return {CleanOutcome::Deleted, DeletedMessage};
}

}  // namespace om
