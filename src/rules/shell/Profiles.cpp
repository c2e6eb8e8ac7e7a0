#include "rules/shell/Profiles.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "rules/core/DataManager.h"
#include "rules/core/saves/SaveManager.h"
#include "rules/shell/SandboxOptions.h"

namespace Trovane::Profiles {
namespace {

void TakeUp(int index) {
  SaveManager::LoadGameAtIndex(index);
  SaveManager::SaveGame();
}

}  // namespace

void SwitchTo(int index) {
  // If the save fails, loading another profile would throw away progress that exists nowhere else. The profile in use
  // is not loaded again: it has just been saved, so it would read back what is already in memory.
  if (SaveManager::SaveGame() && index != DataManager::SettingsData().SaveProfileIndex) TakeUp(index);
}

void Reload() { TakeUp(DataManager::SettingsData().SaveProfileIndex); }

void DeleteCurrent() {
  const int deleted = DataManager::SettingsData().SaveProfileIndex;
  SaveManager::DeleteSaveProfile(deleted);
  std::vector<int> left = SaveManager::GetSaveProfileIndices();
  // A folder past the three slots has no slot to show it in, so it is never the one switched to.
  std::erase_if(left, [](int index) { return index >= SaveProfileCount; });
  TakeUp(left.empty() ? 0 : std::ranges::min(left, {}, [deleted](int index) { return std::abs(index - deleted); }));
}

void ResetOptions() {
  SettingsDataSO& settings = DataManager::SettingsData();
  settings = {.Version = settings.Version,
              .hasShownLanguageSelector = true,
              .Language = settings.Language,
              .SaveProfileIndex = settings.SaveProfileIndex};
  for (const SandboxOption& option : SandboxOptions) DataManager::LoggerDataSO().*option.Flag = false;
}

}  // namespace Trovane::Profiles
