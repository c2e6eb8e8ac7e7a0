#pragma once

#include <memory>

#include "rules/core/Environment.h"
#include "services/achievements/AchievementProvider.h"
#include "services/achievements/GameServiceClient.h"

namespace Trovane {

/// Owns the game's one provider. While that is not ready nothing is queued: the progress record keeps what was earned,
/// and a synchronisation falls due.
class AchievementProviderCoordinator {
 public:
  explicit AchievementProviderCoordinator(GameServiceClient& client) : _client(client) {}

  /// Only the first call counts.
  void Initialize(TargetPlatform targetPlatform);
  bool IsReady() const { return _provider && _provider->IsReady(); }
  bool IsSyncRequested() const { return _syncRequested; }

  void Unlock(AchievementName achievement);
  void UnlockMany(const AchievementSet& achievements);
  void Sync(const AchievementSet& localAchievements);

 private:
  void OnProviderReady();

  GameServiceClient& _client;
  std::unique_ptr<IAchievementProvider> _provider;
  Connection _providerReady;
  bool _syncRequested = false;
};

}  // namespace Trovane
