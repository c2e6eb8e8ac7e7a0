#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/Files.h"

namespace Trovane {

/// Makes `progressJson` the folder's latest backup. The one it replaces is kept under the date it was written on, so
/// the folder gains one file for each day of play.
void WriteBackup(const std::filesystem::path& folder, std::string_view progressJson, Durability durability);

/// The text of the newest file in the folder that reads as a progress record. Damaged ones are logged and passed over.
std::optional<std::string> ReadNewestBackup(const std::filesystem::path& folder);

}  // namespace Trovane
