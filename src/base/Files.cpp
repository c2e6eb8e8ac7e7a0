/*
 * Reads whole files into memory and replaces them through a neighbour: a write fills a second file
 * beside the target, flushes it when asked, and gives it the real name by a rename, after which
 * the folder may be flushed too. Descriptors close themselves when a failure unwinds the stack.
 * Damaged files are renamed rather than deleted, and temporary folders go with their owner.
 */
#include "base/Files.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

namespace Trovane {
namespace {

namespace fs = std::filesystem;

// The default argument reads errno at the call, before the strings built in the body can change
// it.
[[noreturn]] void Fail(std::string_view action, const fs::path& path, int error = errno) {
  throw std::system_error(error, std::generic_category(), std::string(action) + " " + path.string());
}

/// An open file descriptor. The standard streams can neither flush to the disk nor say why they failed.
class Descriptor {
 public:
  Descriptor(const fs::path& path, int flags) : _number(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
  ~Descriptor() {
    if (IsOpen()) ::close(_number);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  bool IsOpen() const { return _number >= 0; }
  int Number() const { return _number; }

 private:
  int _number;
};

void WriteNewFile(const fs::path& path, std::string_view content, Durability durability) {
  const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
  if (!file.IsOpen()) Fail("Cannot create", path);
  // A write may take only part: of 10 bytes with 4 taken, the other 6 go into the next round. An
  // interrupted call is repeated in full.
  while (!content.empty()) {
    const ssize_t count = ::write(file.Number(), content.data(), content.size());
    if (count >= 0) {
      content.remove_prefix(static_cast<std::size_t>(count));
    } else if (errno != EINTR) {
      Fail("Cannot write", path);
    }
  }
  if (durability == Durability::Flushed && ::fsync(file.Number()) != 0) Fail("Cannot flush", path);
}

/// Makes a rename last. Some file systems cannot do this, and the file is whole regardless, so failure is no error.
void FlushFolder(const fs::path& folder) {
  const Descriptor entries(folder, O_RDONLY | O_DIRECTORY);
  if (entries.IsOpen()) ::fsync(entries.Number());
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path, std::size_t maxSize) {
  const Descriptor file(path, O_RDONLY);
  if (!file.IsOpen()) {
    if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
    Fail("Cannot open", path);
  }
  std::string content;
  std::array<char, 16384> chunk;
  while (const ssize_t count = ::read(file.Number(), chunk.data(), chunk.size())) {
    if (count > 0) {
      content.append(chunk.data(), static_cast<std::size_t>(count));
    } else if (errno != EINTR) {
      Fail("Cannot read", path);
    }
    // Testing after each chunk keeps the overshoot within one chunk; a file of exactly maxSize
    // bytes still passes.
    if (content.size() > maxSize) Fail("Cannot read", path, EFBIG);
  }
  return content;
}

void WriteFileAtomically(const fs::path& path, std::string_view content, Durability durability) {
  // A bare file name has an empty parent; the absolute path gives it a folder to create and flush.
  const fs::path folder = fs::absolute(path).parent_path();
  fs::create_directories(folder);
  const fs::path unfinished = fs::path(path) += UnfinishedFileSuffix;
  try {
    WriteNewFile(unfinished, content, durability);
    // The content is flushed before the rename, or a power cut could leave the real name on
    // incomplete data.
    fs::rename(unfinished, path);
  } catch (const std::system_error&) {
    ::unlink(unfinished.c_str());
    throw;
  }
  if (durability == Durability::Flushed) FlushFolder(folder);
}

void SetFileAside(const fs::path& path, std::string_view suffix) {
  // The link's own status: one that loops or leads nowhere is a damaged file too, and testing through it would throw.
  const auto isThere = [](const fs::path& file) { return fs::exists(fs::symlink_status(file)); };
  if (!isThere(path)) return;
  fs::path aside = fs::path(path) += suffix;
  // Each try starts from the path itself, so suffixes do not pile up: after .damaged and .damaged2
  // comes .damaged3.
  for (int attempt = 2; isThere(aside); ++attempt) aside = fs::path(path) += fmt::format("{}{}", suffix, attempt);
  fs::rename(path, aside);
}

TemporaryFolder::TemporaryFolder() {
  std::string name = (fs::temp_directory_path() / "grelvash-XXXXXX").string();
  // mkdtemp overwrites the six X in place, so name holds the real path only afterwards.
  if (::mkdtemp(name.data()) == nullptr) Fail("Cannot create", name);
  _path = name;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  fs::remove_all(_path, ignored);
}

}  // namespace Trovane
