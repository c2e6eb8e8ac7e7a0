#pragma once

#include <set>

#include "base/Signal.h"
#include "rules/core/AchievementName.h"

namespace Trovane {

using AchievementSet = std::set<AchievementName>;

/// One storefront's way of holding achievements.
class IAchievementProvider {
 public:
  virtual ~IAchievementProvider() = default;

  /// Whether calls reach the service.
  virtual bool IsReady() const = 0;
  virtual void Initialize() = 0;
  virtual void Unlock(AchievementName achievement) = 0;
  virtual void UnlockMany(const AchievementSet& achievements) = 0;
  /// Makes the service hold at least these.
  virtual void Sync(const AchievementSet& localAchievements) = 0;

  /// Raised when the provider becomes ready.
  Signal<> Ready;
};

}  // namespace Trovane
