#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/Enum.h"

namespace Trovane {

TROVANE_ENUM(SignInStatus, Success, Unavailable, Canceled, InternalError)

/// The platform's game service. It answers each request once, on the main thread, at once or later.
/// This default is the desktop's, where there is no such service: every request fails.
class GameServiceClient {
 public:
  struct Achievement {
    std::string Id;
    bool IsCompleted = false;
  };
  /// Nothing when loading failed.
  using LoadedAchievements = std::optional<std::vector<Achievement>>;

  virtual ~GameServiceClient() = default;

  /// Where there is no service to begin with, doing without it is no cause for a warning.
  virtual bool Exists() const { return false; }
  virtual void SignIn(std::function<void(SignInStatus)> answer) { answer(SignInStatus::Unavailable); }
  virtual bool IsAuthenticated() const { return false; }
  virtual std::string PlayerId() const { return {}; }
  virtual std::string PlayerDisplayName() const { return {}; }
  virtual void Unlock(const std::string& /*id*/, std::function<void(bool isUnlocked)> answer) { answer(false); }
  virtual void LoadAchievements(std::function<void(const LoadedAchievements&)> answer) { answer(std::nullopt); }
};

}  // namespace Trovane
