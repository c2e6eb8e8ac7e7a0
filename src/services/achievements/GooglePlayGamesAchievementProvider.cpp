/*
 * Signs in to the game service, then unlocks achievements there and brings it up to the local
 * progress. Each request becomes an operation in a queue, and one runs at a time, because the
 * service may answer much later. An operation is a chain of callbacks whose last step must call
 * CompleteCurrentOperation, or the queue stands still. Failures are logged and the work goes on
 * with what is left.
 */
#include "services/achievements/GooglePlayGamesAchievementProvider.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "base/Log.h"
#include "rules/core/DataManager.h"

namespace Trovane {
namespace {

// Where no service exists, as on the desktop, failure is normal and is logged as information only.
void Complain(const GameServiceClient& client, std::string_view message) {
  Log::Write(client.Exists() ? LogLevel::Warning : LogLevel::Information, message);
}

}  // namespace

AchievementIds DefaultAchievementIds() {
  AchievementIds ids;
  for (const AchievementName name : Members<AchievementName>()) {
    // The comparison relies on the order of the enum: a member placed after WinUltimateEnding gets
    // no ID and so is never sent.
    if (name != AchievementName::None && name <= AchievementName::WinUltimateEnding) ids[name] = NameOf(name);
  }
  return ids;
}

GooglePlayGamesAchievementProvider::GooglePlayGamesAchievementProvider(GameServiceClient& client, AchievementIds ids)
    : _client(client), _ids(std::move(ids)) {}

void GooglePlayGamesAchievementProvider::Initialize() {
  if (std::exchange(_isInitialized, true)) return;
  // Comes before the editor's early return, so that gaps and duplicates in the mapping are
  // reported there too.
  ValidateAchievementMappings();
  if (DataManager::GetEnvironment().IsDevelopmentEditor) {
    Log::Info("Google Play Games authentication is available only in an Android player build");
    return;
  }
  try {
    _client.SignIn([this](SignInStatus status) { OnAuthenticationCompleted(status); });
  } catch (const std::exception&) {
    // An exception ends like any failed sign-in, so there is one path for failure.
    OnAuthenticationCompleted(SignInStatus::InternalError);
  }
}

void GooglePlayGamesAchievementProvider::UnlockMany(const AchievementSet& achievements) {
  if (const MappedList list = GetMappedAchievements(achievements); !list.empty()) {
    // The operation owns a copy of the list, since it may wait behind others until long after this
    // call.
    EnqueueOperation([this, list] { UnlockNextAchievement(list, 0, /*isSynchronization=*/false); });
  }
}

void GooglePlayGamesAchievementProvider::Sync(const AchievementSet& localAchievements) {
  if (const MappedList list = GetMappedAchievements(localAchievements); !list.empty()) {
    EnqueueOperation([this, list] { SyncAchievements(list); });
  }
}

void GooglePlayGamesAchievementProvider::ValidateAchievementMappings() const {
  std::set<std::string> seen;
  for (const AchievementName achievement : Members<AchievementName>()) {
    if (const std::string* id = FindIdOrWarn(achievement); id && !seen.insert(*id).second) {
      Log::Warning("Google Play Games achievement ID {} is mapped more than once", *id);
    }
  }
}

const std::string* GooglePlayGamesAchievementProvider::FindIdOrWarn(AchievementName achievement) const {
  if (achievement == AchievementName::None) return nullptr;
  // The pointer leads into _ids and holds only as long as that entry does.
  if (const auto entry = _ids.find(achievement); entry != _ids.end()) return &entry->second;
  Complain(_client, fmt::format("No Google Play Games achievement ID is mapped for {}", achievement));
  return nullptr;
}

auto GooglePlayGamesAchievementProvider::GetMappedAchievements(const AchievementSet& achievements) const -> MappedList {
  MappedList list;
  for (const AchievementName achievement : achievements) {
    const std::string* id = FindIdOrWarn(achievement);
    // Two achievements with the same ID make one request, under the name that comes first in the
    // set.
    if (id && std::ranges::find(list, *id, &MappedAchievement::Id) == list.end()) list.push_back({achievement, *id});
  }
  return list;
}

void GooglePlayGamesAchievementProvider::OnAuthenticationCompleted(SignInStatus status) {
  // Readiness is withdrawn first, so each early return below leaves the provider not ready.
  const bool wasReady = std::exchange(_isReady, false);
  if (status != SignInStatus::Success || !_client.IsAuthenticated()) {
    Complain(_client, fmt::format("Google Play Games authentication failed: {}", status));
    return;
  }
  const std::string playerId = _client.PlayerId();
  if (playerId.empty()) {
    Log::Warning("Google Play Games authentication succeeded without an available player ID");
    return;
  }
  _isReady = true;
  Log::Info("Google Play Games authenticated player: {} ({})", _client.PlayerDisplayName(), playerId);
  // Must follow _isReady, because listeners check IsReady before they synchronise. A repeated
  // success raises nothing.
  if (!wasReady) Ready.Emit();
}

bool GooglePlayGamesAchievementProvider::CanUseGooglePlayGames() {
  // This can only take readiness away. It comes back through OnAuthenticationCompleted.
  _isReady = _isReady && _client.IsAuthenticated();
  if (!_isReady) Complain(_client, "Cannot use Google Play Games achievements without an authenticated player");
  return _isReady;
}

void GooglePlayGamesAchievementProvider::EnqueueOperation(std::function<void()> operation) {
  _operationQueue.push_back(std::move(operation));
  TryRunNextOperation();
}

void GooglePlayGamesAchievementProvider::TryRunNextOperation() {
  while (!_operationInProgress && !_operationQueue.empty()) {
    // Set before the call, so that an operation enqueued meanwhile waits its turn.
    _operationInProgress = true;
    // Taken off the queue before it runs: if it finishes at once, CompleteCurrentOperation comes
    // back into this function and must find the next one in front.
    const auto operation = std::move(_operationQueue.front());
    _operationQueue.pop_front();
    try {
      operation();
    } catch (const std::exception& error) {
      Log::Warning("Google Play Games achievement operation failed: {}", error.what());
      // Without this a throwing operation would block those behind it.
      _operationInProgress = false;
    }
  }
}

void GooglePlayGamesAchievementProvider::CompleteCurrentOperation() {
  _operationInProgress = false;
  TryRunNextOperation();
}

void GooglePlayGamesAchievementProvider::UnlockNextAchievement(const MappedList& list, std::size_t index,
                                                               bool isSynchronization) {
  // With three entries the indices 0, 1 and 2 are sent, and 3 ends the operation. Losing the
  // sign-in midway ends it too, and the remaining entries are not sent.
  if (index == list.size() || !CanUseGooglePlayGames()) return CompleteCurrentOperation();

  const MappedAchievement& next = list[index];
  try {
    // The list is captured by copy, as the caller's may be gone when the answer comes. One refusal
    // does not stop the entries after it.
    _client.Unlock(next.Id, [=, this](bool isUnlocked) {
      if (isUnlocked) {
        Log::Info("{} Google Play Games achievement: {}", isSynchronization ? "Synchronized" : "Unlocked",
                  next.Achievement);
      } else {
        Log::Warning("Failed to unlock Google Play Games achievement {} ({})", next.Achievement, next.Id);
      }
      UnlockNextAchievement(list, index + 1, isSynchronization);
    });
  } catch (const std::exception& error) {
    Log::Warning("Failed to unlock Google Play Games achievement {} ({}): {}", next.Achievement, next.Id, error.what());
    UnlockNextAchievement(list, index + 1, isSynchronization);
  }
}

void GooglePlayGamesAchievementProvider::SyncAchievements(const MappedList& local) {
  if (!CanUseGooglePlayGames()) return CompleteCurrentOperation();
  try {
    _client.LoadAchievements([this, local](const auto& remote) { UnlockMissing(local, remote); });
  } catch (const std::exception& error) {
    Log::Warning("Failed to synchronize Google Play Games achievements: {}", error.what());
    CompleteCurrentOperation();
  }
}

void GooglePlayGamesAchievementProvider::UnlockMissing(MappedList local,
                                                       const GameServiceClient::LoadedAchievements& remote) {
  if (!remote) {
    Log::Warning("Failed to load Google Play Games achievements for synchronization");
    return CompleteCurrentOperation();
  }
  // Keeps what the service lacks: with A, B and C earned here and only B completed there, A and C
  // are left. An entry that is listed there but not completed counts as lacking.
  std::erase_if(local, [&](const MappedAchievement& ours) {
    return std::ranges::any_of(*remote, [&](const auto& theirs) { return theirs.IsCompleted && theirs.Id == ours.Id; });
  });
  if (local.empty()) Log::Info("Google Play Games achievements are already synchronized");
  // Also called with an empty list, which ends the operation at once and lets the queue move on.
  UnlockNextAchievement(local, 0, /*isSynchronization=*/true);
}

}  // namespace Trovane
