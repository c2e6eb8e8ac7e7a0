/*
 * Emits the whole record as a signal and changes nothing itself.
 */
#include "rules/core/SettingsDataSO.h"

#include "rules/core/DataManager.h"

namespace Trovane {

void SettingsDataSO::ApplySettingsData() const { DataManager::SettingsApplied().Emit(*this); }

}  // namespace Trovane
