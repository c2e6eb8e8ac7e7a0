/*
 * Reads and atomically writes real files inside temporary folders. Counting the entries of a
 * folder afterwards shows whether a write left a working file behind.
 */
#include <system_error>

#include <gtest/gtest.h>

#include "base/Files.h"

namespace Trovane {
namespace {

namespace fs = std::filesystem;

TEST(Files, WritesAndReplacesAnyBytesInANewFolder) {
  const TemporaryFolder folder;
  const fs::path file = folder.Path() / "a" / "b" / "data";
  EXPECT_EQ(ReadFile(file), std::nullopt);

  // Null bytes, a line break and a byte that is not UTF-8 would expose text handling or a cut at
  // the first null.
  const std::string bytes = std::string(40000, '\0') + "\r\n\xff";
  WriteFileAtomically(file, bytes);
  EXPECT_EQ(ReadFile(file), bytes);
  // The file is longer than the limit of 100 bytes, which is an error and not a shortened result.
  EXPECT_THROW(ReadFile(file, 100), std::system_error);

  WriteFileAtomically(file, "", Durability::Cached);
  EXPECT_EQ(ReadFile(file), "");
  EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), {}), 1);
}

TEST(Files, AFailedWriteLeavesNothingBehind) {
  const TemporaryFolder folder;
  const fs::path taken = folder.Path() / "taken";
  fs::create_directory(taken);
  // A folder already has this name, so the finished text cannot take its place.
  EXPECT_THROW(WriteFileAtomically(taken, "text"), std::system_error);
  EXPECT_THROW(ReadFile(taken), std::system_error);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);
}

TEST(Files, ATemporaryFolderTakesItsContentWithIt) {
  fs::path path;
  {
    const TemporaryFolder folder;
    path = folder.Path();
    WriteFileAtomically(path / "inner" / "file", "text");
  }
  EXPECT_FALSE(fs::exists(path));
}

}  // namespace
}  // namespace Trovane
