#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Trovane {

/// How hard a write tries to outlast a power cut. Either way it outlasts the death of the process.
enum class Durability { Flushed, Cached };

/// The suffix of a file that is still being written. One that is found later is the leftover of an interruption.
inline constexpr std::string_view UnfinishedFileSuffix = ".tmp";

/// The bytes of a file, or nothing when there is no such file.
/// Throws `std::system_error` when it cannot be read or is longer than `maxSize`.
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::size_t maxSize = std::size_t{64} << 20);

/// Replaces a file, creating its folder when missing. Whenever the write fails or the process dies, the path still
/// holds the whole old content or the whole new one. Throws `std::system_error`.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view content,
                         Durability durability = Durability::Flushed);

/// Moves a file that could not be read out of the way, to the same name followed by ".damaged", or ".damaged2" and on
/// when earlier ones are still there. Does nothing when there is no such file; a link is moved, not what it points to.
/// Throws `std::filesystem::filesystem_error`.
void SetFileAside(const std::filesystem::path& path, std::string_view suffix = ".damaged");

/// A new, empty folder that is removed with all its content when the object dies.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path;
};

}  // namespace Trovane
