#pragma once

#include <filesystem>
#include <optional>

namespace Trovane {

/// Makes what a lock file guards one process's own, through the system's advisory lock on the file. The lock goes with
/// the object, and with the process however it ends; the file stays, empty, for the next one.
class FolderLock {
 public:
  /// Takes the lock of `file`, creating the file and its folder when missing. Nothing when another holds it.
  /// Throws `std::system_error` when the file cannot be opened or locked.
  static std::optional<FolderLock> TryTake(const std::filesystem::path& file);

  /// Holds no lock.
  FolderLock() = default;
  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&& other) noexcept;
  ~FolderLock();

 private:
  explicit FolderLock(int descriptor) : _descriptor(descriptor) {}

  int _descriptor = -1;
};

}  // namespace Trovane
