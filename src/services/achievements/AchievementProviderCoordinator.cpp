/*
 * Chooses the achievement provider for the platform and stands between it and the game. Calls go
 * straight through while the provider is ready. Otherwise they just set a flag, and the provider's
 * Ready signal then triggers one synchronisation from the saved progress.
 */
#include "services/achievements/AchievementProviderCoordinator.h"

#include "base/Log.h"
#include "rules/core/DataManager.h"
#include "services/achievements/GooglePlayGamesAchievementProvider.h"

namespace Trovane {
namespace {

/// For the storefronts that the game has no client for. It says so, and never becomes ready.
class NullAchievementProvider final : public IAchievementProvider {
 public:
  explicit NullAchievementProvider(TargetPlatform targetPlatform) : _targetPlatform(targetPlatform) {}

  bool IsReady() const override { return false; }
  void Unlock(AchievementName) override {}
  void UnlockMany(const AchievementSet&) override {}
  void Sync(const AchievementSet&) override {}

  void Initialize() override {
    switch (_targetPlatform) {
      case TargetPlatform::Steam:
        return Log::Warning("Steam achievement provider is unavailable because Steam support is disabled");
      case TargetPlatform::GOG:
        return Log::Warning("GOG achievement provider is unavailable because GOG support is disabled");
      case TargetPlatform::GameCenter:
        return Log::Warning("Game Center achievement provider is unavailable outside iOS");
      default: return Log::Info("No achievement provider is available for platform {}", _targetPlatform);
    }
  }

 private:
  TargetPlatform _targetPlatform;
};

// Works on its own copy, so the caller's set keeps its None.
AchievementSet WithoutNone(AchievementSet achievements) {
  achievements.erase(AchievementName::None);
  return achievements;
}

}  // namespace

void AchievementProviderCoordinator::Initialize(TargetPlatform targetPlatform) {
  if (_provider) return;
  if (targetPlatform == TargetPlatform::GooglePlayGames) {
    _provider = std::make_unique<GooglePlayGamesAchievementProvider>(_client, DefaultAchievementIds());
  } else {
    _provider = std::make_unique<NullAchievementProvider>(targetPlatform);
  }
  // Connect before initialising: the client may answer the sign-in at once, and Ready would then
  // be raised with nobody listening.
  _providerReady = _provider->Ready.Connect([this] { OnProviderReady(); });
  _provider->Initialize();
}

void AchievementProviderCoordinator::Unlock(AchievementName achievement) {
  if (achievement == AchievementName::None) return;
  if (IsReady()) return _provider->Unlock(achievement);
  // The achievement itself is not kept here. It reaches the service later only if the progress
  // record holds it.
  _syncRequested = true;
}

void AchievementProviderCoordinator::UnlockMany(const AchievementSet& achievements) {
  if (achievements.empty()) return;
  if (IsReady()) return _provider->UnlockMany(WithoutNone(achievements));
  _syncRequested = true;
}

void AchievementProviderCoordinator::Sync(const AchievementSet& localAchievements) {
  // A synchronisation that goes through also settles an earlier request, while one that comes too
  // early is noted for OnProviderReady.
  _syncRequested = !IsReady();
  if (IsReady()) _provider->Sync(WithoutNone(localAchievements));
}

void AchievementProviderCoordinator::OnProviderReady() {
  // Reads the record afresh, so it includes whatever was earned since the request.
  if (_syncRequested) Sync(DataManager::LoggerDataSO().AchievementsEarned);
}

}  // namespace Trovane
