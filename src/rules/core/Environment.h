#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "base/Enum.h"
#include "base/Files.h"

namespace Trovane {

/// The storefront whose achievement service is used.
TROVANE_ENUM(TargetPlatform, Steam, GOG, Epic, Other, GameCenter, GooglePlayGames);

/// What this release does to the saves of the one before it.
struct PatchInfo {
  bool HasNewNews = false;
  bool DeleteEntireRun = false;
};

/// Everything that the rules learn from the outside world. The game, a test or a tool hands it to `DataManager::Reset`.
struct Environment {
  /// With no data folder, saving and loading do nothing and the game lives in memory alone.
  std::filesystem::path DataFolder{};
  Durability SaveDurability = Durability::Flushed;
  std::string Version = "0";
  PatchInfo Patch{};
  /// Started with `--dev`. Such a game keeps its own saves, apart from the player's.
  bool IsDevelopmentEditor = false;
  /// The local date; when unset, that of the system's clock.
  std::function<std::chrono::year_month_day()> Today{};
  /// The display name of the selected locale; when unset, the one in the settings.
  std::function<std::string()> SelectedLocaleName{};
};

/// Switches that the boot scene sets once.
struct BootOptions {
  bool IsDevMode = false;
  /// Subtracting chrono tokens changes nothing.
  bool InfiniteRerolls = false;
  /// Subtracting shop tokens changes nothing.
  bool InfiniteMoney = false;
  /// With `IsDevMode`, every load acts as if the game had just been updated.
  bool AlwaysNewPatch = false;
  Trovane::TargetPlatform TargetPlatform = TargetPlatform::Steam;
};

}  // namespace Trovane
