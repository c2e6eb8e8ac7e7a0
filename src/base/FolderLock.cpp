#include "base/FolderLock.h"

#include <cerrno>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Trovane {

std::optional<FolderLock> FolderLock::TryTake(const std::filesystem::path& file) {
  std::filesystem::create_directories(file.parent_path());
  // Opened without O_TRUNC, the file of a game that holds it is left as it is; and closed on exec, so that a program
  // that the game starts, such as a browser, does not hold the lock after the game has ended.
  const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (descriptor < 0) throw std::system_error(errno, std::generic_category(), "Cannot open " + file.string());
  // The lock belongs to the open file, not to the process: a second opening in this process is refused like another's.
  while (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    if (error == EINTR) continue;
    ::close(descriptor);
    if (error == EWOULDBLOCK) return std::nullopt;
    throw std::system_error(error, std::generic_category(), "Cannot lock " + file.string());
  }
  return FolderLock(descriptor);
}

FolderLock::FolderLock(FolderLock&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  std::swap(_descriptor, other._descriptor);
  return *this;
}

// Closing the last descriptor of the open file releases its lock.
FolderLock::~FolderLock() {
  if (_descriptor >= 0) ::close(_descriptor);
}

}  // namespace Trovane
