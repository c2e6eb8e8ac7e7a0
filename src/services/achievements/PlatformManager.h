#pragma once

#include "services/achievements/AchievementProviderCoordinator.h"

namespace Trovane {

/// Carries what the progress record earns to the platform's game service, for as long as it lives.
class PlatformManager {
 public:
  explicit PlatformManager(GameServiceClient& client);

  /// Starts the provider of the platform that the boot options name.
  void InitializeAchievements();
  /// Call once the saved data is loaded.
  void SyncAchievements();

  const AchievementProviderCoordinator& Coordinator() const { return _coordinator; }

 private:
  void EarnAchievement(AchievementName achievementName);

  AchievementProviderCoordinator _coordinator;
  Connection _earned;
};

}  // namespace Trovane
