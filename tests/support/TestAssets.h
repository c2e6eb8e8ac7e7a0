#pragma once

#include <filesystem>

namespace Trovane {

/// The game's assets, which the build links beside every program.
inline std::filesystem::path TestAssets() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}

}  // namespace Trovane
