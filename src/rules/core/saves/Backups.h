#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/Files.h"
#include "rules/core/LoggerDataSO.h"

namespace Trovane {

/// How much a player has done, for telling a blank or lesser record from one worth keeping. It only grows in play.
long long ProgressAmount(const LoggerDataSO& progress);
/// Whether the record holds more than a new profile.
bool HoldsProgress(const LoggerDataSO& progress);

/// Makes `progressJson` the folder's latest backup. The one it replaces is kept under the date it was written on, so
/// the folder gains one file for each day of play. A dated backup gives way only to one that holds at least as much
/// progress, so a blank or lesser record never pushes the last copy of more progress out. A damaged one, or one that
/// is no file, is set aside as ".damaged" before it would be replaced.
void WriteBackup(const std::filesystem::path& folder, std::string_view progressJson, Durability durability);

enum class BackupChoice {
  /// The newest that reads as a progress record.
  Newest,
  /// The newest that holds progress, or else the newest: a blank one must not hide older ones worth more.
  NewestWithProgress,
};

/// The text of the folder's backup of that choice. Damaged ones are logged and passed over.
std::optional<std::string> ReadNewestBackup(const std::filesystem::path& folder, BackupChoice choice);

}  // namespace Trovane
