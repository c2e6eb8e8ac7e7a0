#pragma once

#include <filesystem>
#include <utility>

#include "base/Files.h"
#include "rules/core/DataManager.h"

namespace Trovane {

/// A fresh installation for a test or a tool: resets the game onto an empty data folder, whose writes are not flushed,
/// and at its end resets the game again and removes the folder.
class TemporaryDataFolder {
 public:
  explicit TemporaryDataFolder(Environment environment = {}) { Restart(std::move(environment)); }
  ~TemporaryDataFolder() { DataManager::Reset(); }

  const std::filesystem::path& Path() const { return _folder.Path(); }

  /// Forgets all that is in memory and keeps the files, as quitting and starting the game would.
  void Restart(Environment environment = DataManager::GetEnvironment()) const {
    environment.DataFolder = Path();
    environment.SaveDurability = Durability::Cached;
    DataManager::Reset(std::move(environment));
  }

 private:
  TemporaryFolder _folder;
};

}  // namespace Trovane
