#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "services/achievements/AchievementProvider.h"
#include "services/achievements/GameServiceClient.h"

namespace Trovane {

/// The identifier under which the store's listing knows each achievement.
using AchievementIds = std::map<AchievementName, std::string>;

/// The listed achievements, each under its own name: what stands in until a listing issues identifiers.
AchievementIds DefaultAchievementIds();

/// Signs in once, then talks to the game service strictly one request at a time. Every failure is only a warning.
class GooglePlayGamesAchievementProvider final : public IAchievementProvider {
 public:
  GooglePlayGamesAchievementProvider(GameServiceClient& client, AchievementIds ids);

  bool IsReady() const override { return _isReady; }
  void Initialize() override;
  void Unlock(AchievementName achievement) override { UnlockMany({achievement}); }
  void UnlockMany(const AchievementSet& achievements) override;
  void Sync(const AchievementSet& localAchievements) override;

 private:
  struct MappedAchievement {
    AchievementName Achievement;
    std::string Id;
  };
  using MappedList = std::vector<MappedAchievement>;

  void ValidateAchievementMappings() const;
  const std::string* FindIdOrWarn(AchievementName achievement) const;
  MappedList GetMappedAchievements(const AchievementSet& achievements) const;

  void OnAuthenticationCompleted(SignInStatus status);
  bool CanUseGooglePlayGames();

  /// An operation ends by calling `CompleteCurrentOperation`, or by throwing.
  void EnqueueOperation(std::function<void()> operation);
  void TryRunNextOperation();
  void CompleteCurrentOperation();

  void UnlockNextAchievement(const MappedList& list, std::size_t index, bool isSynchronization);
  void SyncAchievements(const MappedList& local);
  void UnlockMissing(MappedList local, const GameServiceClient::LoadedAchievements& remote);

  GameServiceClient& _client;
  AchievementIds _ids;
  bool _isInitialized = false;
  bool _isReady = false;
  std::deque<std::function<void()>> _operationQueue;
  bool _operationInProgress = false;
};

}  // namespace Trovane
