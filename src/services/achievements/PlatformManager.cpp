/*
 * Passes each achievement that the progress record signals straight to the coordinator, and hands
 * it the whole saved set when a sync is asked for.
 */
#include "services/achievements/PlatformManager.h"

#include "base/Log.h"
#include "rules/core/DataManager.h"

namespace Trovane {

// The handler captures this and uses the coordinator, which is therefore declared before the
// connection: built first, destroyed last.
PlatformManager::PlatformManager(GameServiceClient& client)
    : _coordinator(client),
      _earned(DataManager::AchievementEarned().Connect([this](AchievementName name) { EarnAchievement(name); })) {}

void PlatformManager::InitializeAchievements() { _coordinator.Initialize(DataManager::Options().TargetPlatform); }

void PlatformManager::SyncAchievements() {
  Log::Info("PlatformManager: Syncing achievements between local data and platform");
  _coordinator.Sync(DataManager::LoggerDataSO().AchievementsEarned);
}

void PlatformManager::EarnAchievement(AchievementName achievementName) {
  Log::Info("PlatformManager: Earning achievement {}", achievementName);
  _coordinator.Unlock(achievementName);
}

}  // namespace Trovane
