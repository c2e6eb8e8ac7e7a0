#include <array>
#include <csignal>
#include <set>

#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "rules/core/saves/RecordJson.h"
#include "rules/core/saves/RunFile.h"
#include "support/SavesFixture.h"

namespace Trovane {
namespace {

namespace fs = std::filesystem;

/// The settings, the progress, the run and the latest backup: for each, whether it is the new one.
using Outcome = std::array<bool, 4>;

class InterruptedSave : public SavesFixture {
 protected:
  /// Leaves an old game on the disk, and a new one that differs in every file waiting in memory.
  void Prepare() {
    fs::remove_all(Saves);
    fs::remove_all(Backups);
    Hold(Old);
    ASSERT_TRUE(SaveManager::SaveGame());
    Hold(New);
  }

  /// Checks that each file is whole and that the game starts cleanly on them.
  Outcome Inspect() {
    const auto isNew = [](const fs::path& file, const std::string& old, const std::string& fresh) {
      const std::optional<std::string> content = ReadFile(file);
      EXPECT_TRUE(content == old || content == fresh) << file;
      return content == fresh;
    };
    // A progress saved without its run says so beside its members.
    const auto isNewProgress = [](const fs::path& file, const std::string& old, const std::string& fresh) {
      const std::optional<std::string> content = ReadFile(file);
      const auto record = content ? std::optional(ParseProgress(*content)) : std::nullopt;
      EXPECT_TRUE(record == ParseProgress(old) || record == ParseProgress(fresh)) << file;
      return record == ParseProgress(fresh);
    };
    // Between its rotation and the new one's arrival, the old backup goes by its date.
    fs::path backup = LatestBackup;
    for (const auto& entry : fs::directory_iterator(Backups)) {
      if (!fs::exists(backup) && entry.path().extension() == ".json") backup = entry.path();
    }
    const Outcome outcome{isNew(SettingsFile, _old.Settings, _new.Settings),
                          isNewProgress(ProgressFile, _old.Progress, _new.Progress), isNew(RunFile, _old.Run, _new.Run),
                          isNewProgress(backup, _old.Progress, _new.Progress)};
    Logged.Errors.clear();
    Boot();
    EXPECT_THAT(Logged.Errors, testing::IsEmpty());
    EXPECT_EQ(Progress().RunsPlayed, outcome[1] ? New : Old);
    return outcome;
  }

  /// Saves in a child process, which `prepare` sets up for its fate.
  static pid_t SaveInChild(auto prepare) {
    const pid_t child = fork();
    if (child != 0) return child;
    prepare();
    _exit(SaveManager::SaveGame() ? 0 : 1);
  }

  static int Await(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return status;
  }

 private:
  static constexpr int Old = 1;
  static constexpr int New = 2;

  struct Contents {
    std::string Settings;
    std::string Progress;
    std::string Run;
  };

  static Contents Hold(int generation) {
    Settings() = {.Version = DataManager::GetEnvironment().Version, .MusicBop = generation == Old};
    Progress() = {.RunsPlayed = generation};
    Progress().FillInBlanks();
    DataManager::EncounterModels().Store(SavePoint::Continuous, SampleRun(CommanderName::Hive, generation));
    return {SerializeAsTypedJson(Settings()), SerializeAsTypedJson(Progress()),
            EncodeRunFile(DataManager::EncounterModels())};
  }

  const Contents _old = Hold(Old);
  const Contents _new = Hold(New);
};

TEST_F(InterruptedSave, KilledAtAnySystemCallLeavesEveryFileWhole) {
  std::set<Outcome> outcomes;
  for (int calls = 0; !outcomes.contains({true, true, true, true}) && !HasFailure(); ++calls) {
    Prepare();
    const pid_t child = SaveInChild([] {
      if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(1);
      raise(SIGSTOP);
    });
    if (!WIFSTOPPED(Await(child))) GTEST_SKIP() << "This machine does not let a process be traced";
    // A traced process stops on entering and on leaving each call.
    for (int stop = 0; stop < 2 * calls; ++stop) {
      ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
      ASSERT_TRUE(WIFSTOPPED(Await(child))) << "The save ended without writing every file";
    }
    kill(child, SIGKILL);
    Await(child);
    outcomes.insert(Inspect());
  }
  EXPECT_EQ(outcomes.size(), 5U) << "A kill should have fallen before and after each of the four files";
}

TEST_F(InterruptedSave, RunningOutOfSpaceHalfwayThroughAFileLeavesTheOldOne) {
  for (const auto& [limit, expected] : {std::pair<rlim_t, Outcome>{100, {}}, {1500, {true}}}) {
    Prepare();
    const int status = Await(SaveInChild([limit] {
      const rlimit fileSize{limit, limit};
      std::signal(SIGXFSZ, SIG_IGN);
      setrlimit(RLIMIT_FSIZE, &fileSize);
    }));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(Inspect(), expected);
  }
}

TEST_F(InterruptedSave, AFileThatCannotBeWrittenStopsNoOther) {
  for (std::size_t step = 0; const fs::path& file : {SettingsFile, ProgressFile, RunFile, LatestBackup}) {
    Prepare();
    fs::create_directory(fs::path(file) += UnfinishedFileSuffix);
    EXPECT_EQ(SaveManager::SaveGame(), file == LatestBackup) << "Only the backup is not needed for success";
    EXPECT_THAT(Logged.Errors, testing::SizeIs(1));
    Outcome expected{true, true, true, true};
    expected[step++] = false;
    EXPECT_EQ(Inspect(), expected) << file;
  }
}

}  // namespace
}  // namespace Trovane
