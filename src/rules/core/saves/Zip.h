#pragma once

#include <filesystem>
#include <span>

namespace Trovane {

/// Packs the files, without their folders, into a new zip archive. Throws when that fails.
void WriteZip(const std::filesystem::path& zipFile, std::span<const std::filesystem::path> files);

}  // namespace Trovane
