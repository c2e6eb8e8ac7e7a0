#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "base/FolderLock.h"
#include "rules/core/Environment.h"

namespace Trovane {

/// Makes the saves of `environment` this game's own for as long as the lock lives, so that two games never overwrite
/// each other's progress: a game started with `--dev` has saves of its own, and a lock of its own. When another game
/// holds them, says so on the standard error and in a message box, touches nothing, and returns nothing. Saves that
/// cannot be locked at all give a lock that holds nothing.
std::optional<FolderLock> OwnSaves(const Environment& environment, const std::filesystem::path& textFolder);

/// What a second game tells the player, in the language of the settings in `saveFolder`, or in English.
std::string AlreadyRunningMessage(const std::filesystem::path& textFolder, const std::filesystem::path& saveFolder);

}  // namespace Trovane
