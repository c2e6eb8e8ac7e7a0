/*
 * Takes and releases exclusive locks on files, first within one process and then across two. An
 * empty result means that somebody else holds the lock, and a held lock lasts as long as the
 * object that owns it.
 */
#include <csignal>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/Files.h"
#include "base/FolderLock.h"

namespace Trovane {
namespace {

TEST(FolderLockTest, OneHolderAtATimeUntilItLetsGo) {
  const TemporaryFolder folder;
  const auto file = folder.Path() / "data/saves.lock";
  std::optional<FolderLock> moved;
  {
    auto lock = FolderLock::TryTake(file);
    ASSERT_TRUE(lock);
    EXPECT_FALSE(FolderLock::TryTake(file));
    EXPECT_TRUE(FolderLock::TryTake(folder.Path() / "data/editor_saves.lock")) << "Another lock file is another lock";
    // The lock outlives the block through the move, and the emptied source must not release it
    // when it is destroyed.
    moved = std::move(lock);
  }
  EXPECT_FALSE(FolderLock::TryTake(file)) << "A moved lock is still held";
  moved.reset();
  EXPECT_TRUE(FolderLock::TryTake(file));
}

TEST(FolderLockTest, TheSystemReleasesTheLockOfAProcessThatDies) {
  const TemporaryFolder folder;
  const auto file = folder.Path() / "saves.lock";
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  // The pipe makes the parent wait until the child has tried to take the lock; without it the
  // parent could get there first.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto lock = FolderLock::TryTake(file);
    const char held = lock ? 'y' : 'n';
    [[maybe_unused]] const auto written = ::write(ready[1], &held, 1);
    ::pause();  // Killed with its lock held.
    ::_exit(0);
  }
  char held = 0;
  ASSERT_EQ(::read(ready[0], &held, 1), 1);
  EXPECT_EQ(held, 'y');
  EXPECT_FALSE(FolderLock::TryTake(file));

  ::kill(child, SIGKILL);
  int status = 0;
  // Waiting for the child ensures that it has really ended, and its files are closed, before the
  // lock is tried again.
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(FolderLock::TryTake(file));
  ::close(ready[0]);
  ::close(ready[1]);
}

}  // namespace
}  // namespace Trovane
