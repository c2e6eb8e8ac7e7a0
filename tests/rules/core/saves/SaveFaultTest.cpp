/*
 * Spoils saves in many ways, with full disks, lost or torn files, looping links, interrupted
 * restores and forbidden folders, and checks that the next save or start recovers and reports the
 * right loss. A test saves a game, damages the disk behind SaveManager's back, then boots or saves
 * again. RunsPlayed is the mark that tells which save a record came from. The fixture collects the
 * reported failures, and cases that need a dying or restricted process run in a forked child,
 * whose memory is a copy.
 */
#include <chrono>
#include <functional>

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include "rules/core/saves/RecordJson.h"
#include "rules/core/saves/RunFile.h"
#include "support/SavesFixture.h"

namespace Trovane {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// Throws if the file is missing or is no progress record, so each use also checks that the file is
// whole.
int RunsPlayedIn(const fs::path& file) { return ParseProgress(ReadFile(file).value()).RunsPlayed; }

/// Makes the next write of `file` find the disk full.
void FillDiskFor(const fs::path& file) { fs::create_symlink("/dev/full", fs::path(file) += UnfinishedFileSuffix); }

class SaveFaults : public SavesFixture {
 protected:
  SaveFaults() {
    _listening = SaveManager::SaveFailed().Connect([this](SaveProblem problem) { Failures.push_back(problem); });
  }

  /// The progress of the newest backup that holds any.
  int BestBackedUpRunsPlayed() const {
    // Gives 0 when the folder is empty. One unreadable backup makes it throw, so it also shows
    // that all of them parse.
    int best = 0;
    for (const auto& entry : fs::directory_iterator(Backups)) best = std::max(best, RunsPlayedIn(entry.path()));
    return best;
  }

  // Holds the reports in order. Tests that save repeatedly clear it just before the save they are
  // about.
  std::vector<SaveProblem> Failures;

 private:
  Connection _listening;
};

TEST_F(SaveFaults, ABlankRecordNeverPushesProgressOutOfTheBackups) {
  for (const auto& [what, blank] : std::initializer_list<std::pair<const char*, std::function<void(const fs::path&)>>>{
           {"missing", [](const fs::path& file) { fs::remove(file); }},
           {"blank", [](const fs::path& file) { WriteFileAtomically(file, SerializeAsTypedJson(LoggerDataSO{})); }}}) {
    fs::remove_all(Saves);
    fs::remove_all(Backups);
    SaveWithRunsPlayed(7);
    // The record is blanked directly on the disk, not through SaveGame, so the start can tell it
    // from a reset the player made.
    blank(ProgressFile);
    Boot();
    EXPECT_EQ(Progress().RunsPlayed, 7) << what << ": the start should take the progress back from the backup";

    // Were the record taken as a new profile after all, two saves on one day must still keep the progress.
    Progress() = {};
    // Repeated saves rotate the latest backup, so a blank one could displace the good one. The 7
    // may end up in any backup, but it must survive.
    for (int save = 0; save < 3; ++save) SaveManager::SaveGame();
    EXPECT_EQ(BestBackedUpRunsPlayed(), 7) << what;
  }
}

TEST_F(SaveFaults, ANewOrDeletedProfileIsNotFilledFromOldBackups) {
  SaveWithRunsPlayed(7);
  SaveManager::LoadGameAtIndex(1);
  SaveManager::SaveGame();
  // The backups made for this profile with 7 runs could still be found, but a deleted profile has
  // to start at 0.
  SaveManager::DeleteSaveProfile(0);
  SaveManager::LoadGameAtIndex(0);
  SaveManager::SaveGame();
  Boot();
  EXPECT_EQ(Progress().RunsPlayed, 0);

  // A reset on purpose stays a reset.
  SaveWithRunsPlayed(4);
  Progress() = {};
  // The empty record goes through a normal save this time, which makes it a choice and not a loss.
  SaveManager::SaveGame();
  Boot();
  EXPECT_EQ(Progress().RunsPlayed, 0);
}

TEST_F(SaveFaults, ARestoreCutShortIsFinishedAtTheNextStart) {
  for (int profile = 0; profile < 3; ++profile) {
    SaveManager::LoadGameAtIndex(profile);
    // The profiles get 1, 2 and 3 runs, so a restore that mixed them up would show below.
    SaveWithRunsPlayed(profile + 1);
  }
  fs::remove_all(Saves);
  // The first restore dies once the first profile is back.
  const pid_t child = fork();
  if (child == 0) {
    const Connection dying = Log::Listen([found = 0](LogLevel, std::string_view message) mutable {
      // The second such message means that the first profile is back and the second is found but
      // not yet written. _exit ends the child at once, without running destructors that belong to
      // the parent's test.
      if (message.starts_with("Found non-empty logger data") && ++found == 2) _exit(0);
    });
    SaveManager::RestoreFromBackupsIfNeeded();
    _exit(1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // The state of the disk, not the exit status, shows that the child died at the intended point.
  ASSERT_TRUE(fs::is_directory(Saves / "profile_0"));
  ASSERT_FALSE(fs::exists(Saves / "profile_1"));

  // The save folder exists again by now, so its presence alone must not be taken for a finished
  // restore.
  Boot();
  for (int profile = 0; profile < 3; ++profile) {
    SaveManager::LoadGameAtIndex(profile);
    EXPECT_EQ(Progress().RunsPlayed, profile + 1) << profile;
  }
}

TEST_F(SaveFaults, ARestoreMarkerThatIsNoEmptyFileStillFinishesTheRestoreAndIsSetAside) {
  for (const bool isFolder : {true, false}) {
    fs::remove_all(Saves);
    fs::remove_all(Backups);
    SaveWithRunsPlayed(3);
    fs::remove_all(Saves);
    if (isFolder) {
      // The inner folder keeps the marker from being empty, so a plain removal would fail on it.
      fs::create_directories(Saves / "restoring" / "inside");
    } else {
      WriteFileAtomically(Saves / "restoring", "\xff garbage");
    }
    Boot();
    EXPECT_EQ(Progress().RunsPlayed, 3) << isFolder;
    // Whatever stood there is moved as it is: a folder stays a folder, and the bytes of a file are
    // unchanged.
    EXPECT_EQ(fs::is_directory(Saves / "restoring.damaged"), isFolder);
    if (!isFolder) EXPECT_EQ(ReadFile(Saves / "restoring.damaged"), "\xff garbage");
    EXPECT_FALSE(fs::exists(Saves / "restoring"));
    EXPECT_THAT(Logged.Errors, IsEmpty());
  }
}

TEST_F(SaveFaults, AFileThatCannotBeExaminedStopsNoOther) {
  SaveWithRunsPlayed(1);
  fs::remove(SettingsFile);
  fs::create_symlink("settingsdata.json", SettingsFile);
  Boot();
  Progress().RunsPlayed = 5;
  DataManager::EncounterModels().Store(SavePoint::Continuous, SampleRun());
  EXPECT_TRUE(SaveManager::SaveGame());
  EXPECT_EQ(RunsPlayedIn(ProgressFile), 5);
  EXPECT_EQ(RunsPlayedIn(LatestBackup), 5);
  EXPECT_NE(DecodeRunFile(ReadFile(RunFile).value())[SavePoint::Continuous], nullptr);
  // This looks at the link itself, so it shows that the link was moved aside and not followed.
  EXPECT_TRUE(fs::is_symlink(fs::path(SettingsFile) += ".damaged"));
  // A new, readable settings file has taken the link's place.
  EXPECT_NO_THROW(ParseSettings(ReadFile(SettingsFile).value()));
}

TEST_F(SaveFaults, AFullDiskIsReportedAndTheNextSaveTriesAgain) {
  SaveWithRunsPlayed(1);
  // The link leads the unfinished file to /dev/full, where Linux answers every write with an error
  // that no space is left.
  FillDiskFor(ProgressFile);
  EXPECT_FALSE(SaveWithRunsPlayed(2));
  EXPECT_THAT(Failures, ElementsAre(SaveProblem{SaveLoss::Progress, SaveFailure::DiskFull}));
  // The old progress stays because the new one is written under another name first and never gets
  // as far as replacing it.
  EXPECT_EQ(RunsPlayedIn(ProgressFile), 1);
  EXPECT_EQ(RunsPlayedIn(LatestBackup), 2) << "The other files are still written";

  // The test doesn't remove the link itself, so the saving code has to clear what the failed
  // attempt left behind.
  EXPECT_TRUE(SaveWithRunsPlayed(3));
  EXPECT_EQ(RunsPlayedIn(ProgressFile), 3);
  EXPECT_THAT(Failures, testing::SizeIs(1));
}

TEST_F(SaveFaults, ARunThatTheProgressHasMovedPastIsSetAside) {
  DataManager::EncounterModels().Store(SavePoint::Continuous, SampleRun());
  SaveWithRunsPlayed(1);
  // The run ends and counts, but the disk fills before the run file is replaced.
  DataManager::ClearEncounterModels();
  FillDiskFor(RunFile);
  EXPECT_FALSE(SaveWithRunsPlayed(2));
  Boot();
  EXPECT_EQ(Progress().RunsPlayed, 2);
  // The run file dates from 1 played run and the progress from 2, so this run has already been
  // counted.
  EXPECT_FALSE(DataManager::PlayerHasRunInProgress()) << "The ended run must not come back";
  EXPECT_TRUE(fs::exists(fs::path(RunFile) += ".stale"));

  // A run that failed to save unchanged is still the current one.
  DataManager::EncounterModels().Store(SavePoint::Continuous, SampleRun());
  SaveWithRunsPlayed(3);
  FillDiskFor(RunFile);
  // The progress is again one ahead of the run file, as above, but the run in memory is still the
  // one in the file. The count of runs alone therefore cannot decide whether a run is stale.
  EXPECT_FALSE(SaveWithRunsPlayed(4));
  Boot();
  EXPECT_TRUE(DataManager::PlayerHasRunInProgress());
}

TEST_F(SaveFaults, ARunNewerThanItsProgressIsKept) {
  SaveWithRunsPlayed(1);
  DataManager::EncounterModels().Store(SavePoint::Continuous, SampleRun());
  FillDiskFor(ProgressFile);
  // The reverse case: the run file is new and the progress is still the old one, which is no
  // reason to drop the run.
  EXPECT_FALSE(SaveWithRunsPlayed(2));
  Boot();
  EXPECT_TRUE(DataManager::PlayerHasRunInProgress());
}

TEST_F(SaveFaults, AFullDiskDuringARunResumesItAtItsLastSavedTurn) {
  for (const bool restarts : {false, true}) {
    SCOPED_TRACE(restarts ? "after a restart" : "in one session");
    fs::remove_all(Saves);
    DataManager::EncounterModels().Store(SavePoint::Continuous, SampleRun());
    SaveWithRunsPlayed(1);
    // After a restart the saved state comes from the disk and not from this session, and the
    // failed save must be handled the same way.
    if (restarts) Boot();
    // The next turn starts, but its run no longer fits on the disk; the progress still does.
    EncounterModel later = SampleRun();
    later.SetValue(EncounterValue::RoundNumber, 3);
    DataManager::EncounterModels().Store(SavePoint::Continuous, std::move(later));
    // The loop runs twice and the saves before this point are not under test.
    Failures.clear();
    FillDiskFor(RunFile);
    EXPECT_FALSE(SaveManager::SaveGame());
    EXPECT_THAT(Failures, ElementsAre(SaveProblem{SaveLoss::Run, SaveFailure::DiskFull}));

    Boot();
    EXPECT_EQ(Progress().RunsPlayed, 1);
    ASSERT_TRUE(DataManager::PlayerHasRunInProgress()) << "The run has not been counted, and must not be lost";
    // The run on the disk is the sample at round 2, since round 3 never reached it.
    EXPECT_EQ(DataManager::EncounterModels()[SavePoint::Continuous]->GetIntValue(EncounterValue::RoundNumber), 2);
    // RunsPlayed stayed at 1, so the older run file is behind by a turn but not over.
    EXPECT_FALSE(fs::exists(fs::path(RunFile) += ".stale"));
  }
}

TEST_F(SaveFaults, ABlankNewestBackupHidesNoOlderOneWithProgress) {
  for (const bool losesFolder : {false, true}) {
    SCOPED_TRACE(losesFolder ? "the save folder is gone" : "the progress file is emptied");
    // Clears the backups as well, so the second round cannot find those of the first.
    fs::remove_all(Data.Path());
    SaveWithRunsPlayed(5);
    const fs::path older = Backups / "loggerdata_2026_12_27.json";
    fs::rename(LatestBackup, older);
    // Renaming keeps the time of a file. Setting it back two days makes this backup the older one
    // by its time as well as by its name.
    fs::last_write_time(older, fs::last_write_time(older) - 48h);
    WriteFileAtomically(LatestBackup, SerializeAsTypedJson(LoggerDataSO{}));
    if (losesFolder) {
      fs::remove_all(Saves);
    } else {
      // An empty file is no record at all, unlike the blank but valid record put in the latest
      // backup.
      WriteFileAtomically(ProgressFile, "");
    }
    Boot();
    EXPECT_EQ(Progress().RunsPlayed, 5);
  }
}

/// Something in the place of a folder or file of the saves that cannot be one.
enum class Stand { Loop, File };

void Damage(const fs::path& path, Stand stand) {
  fs::remove_all(path);
  if (stand == Stand::Loop) {
    // The target is the link's own name, looked up in its own folder, so it leads back to itself
    // and every attempt to follow it fails.
    fs::create_symlink(path.filename(), path);
  } else {
    WriteFileAtomically(path, "not a folder");
  }
}

TEST_F(SaveFaults, AFolderThatIsALoopOrAFileIsSetAsideAndTheProgressComesBack) {
  const std::initializer_list<std::pair<fs::path, Stand>> cases{{Saves, Stand::Loop},
                                                                {Saves, Stand::File},
                                                                {Saves / "profile_0", Stand::Loop},
                                                                {Saves / "profile_0", Stand::File},
                                                                {Data.Path() / "backups", Stand::Loop},
                                                                {Backups, Stand::Loop},
                                                                {Backups, Stand::File},
                                                                {LatestBackup, Stand::Loop}};
  for (const auto& [path, stand] : cases) {
    SCOPED_TRACE(fs::relative(path, Data.Path()).string() + (stand == Stand::Loop ? " as a loop" : " as a file"));
    fs::remove_all(Saves);
    fs::remove_all(Data.Path() / "backups");
    // Each case starts from a sound save with 6 runs in both the progress and the backup, so
    // whichever of them is damaged, the other can supply it.
    SaveWithRunsPlayed(6);
    Damage(path, stand);

    Boot();
    EXPECT_EQ(Progress().RunsPlayed, 6);
    // Reports made during the start do not count here: the save that follows must go through
    // without any.
    Failures.clear();
    EXPECT_TRUE(SaveWithRunsPlayed(7));
    EXPECT_THAT(Failures, IsEmpty());
    // symlink_status does not follow the link. A plain exists would try to, and would throw on a
    // loop.
    EXPECT_TRUE(fs::exists(fs::symlink_status(fs::path(path) += ".damaged"))) << "The damaged one is kept aside";
    EXPECT_EQ(RunsPlayedIn(ProgressFile), 7);
    EXPECT_EQ(RunsPlayedIn(LatestBackup), 7);
  }
}

TEST_F(SaveFaults, ALoopThatAppearsDuringPlayIsSetAsideAtTheNextSave) {
  for (const fs::path& path : {Saves / "profile_0", Backups, LatestBackup}) {
    SCOPED_TRACE(path.string());
    fs::remove_all(Data.Path() / "backups");
    SaveWithRunsPlayed(1);
    // There is no start between the damage and the save, so the save itself has to notice the
    // loop. The progress is still in memory and nothing needs restoring.
    Damage(path, Stand::Loop);
    Failures.clear();
    EXPECT_TRUE(SaveWithRunsPlayed(2));
    EXPECT_THAT(Failures, IsEmpty());
    EXPECT_EQ(RunsPlayedIn(ProgressFile), 2);
    EXPECT_EQ(RunsPlayedIn(LatestBackup), 2);
  }
}

TEST_F(SaveFaults, OnlyAFailedBackupIsToldAsOne) {
  SaveWithRunsPlayed(1);
  FillDiskFor(LatestBackup);
  // The save counts as successful without its backup, so the listener is the only way to learn of
  // the loss.
  EXPECT_TRUE(SaveWithRunsPlayed(2)) << "The progress and the run are saved";
  EXPECT_THAT(Failures, ElementsAre(SaveProblem{SaveLoss::Backup, SaveFailure::DiskFull}));
  EXPECT_EQ(RunsPlayedIn(ProgressFile), 2);
}

TEST_F(SaveFaults, ADamagedBackupIsSetAsideBeforeItIsReplaced) {
  SaveWithRunsPlayed(1);
  SaveWithRunsPlayed(2);  // The first is now the dated one.
  fs::path dated;
  for (const auto& entry : fs::directory_iterator(Backups)) {
    // The name of the dated backup depends on the day, so it is found as the one that is not the
    // latest.
    if (entry.path() != LatestBackup) dated = entry.path();
  }
  WriteFileAtomically(LatestBackup, "{ torn");
  // The torn file must not be rotated over the good dated backup, so it is set aside under its own
  // name.
  SaveWithRunsPlayed(3);
  EXPECT_EQ(ReadFile(fs::path(LatestBackup) += ".damaged"), "{ torn");

  WriteFileAtomically(dated, "{ torn too");
  SaveWithRunsPlayed(4);
  EXPECT_EQ(ReadFile(fs::path(dated) += ".damaged"), "{ torn too");
  // The fourth save moves the 3 from the latest backup to the dated name, once the torn file there
  // is out of the way, and then writes the 4 as the latest.
  EXPECT_EQ(RunsPlayedIn(dated), 3);
  EXPECT_EQ(RunsPlayedIn(LatestBackup), 4);
}

/// Saves in a child that `prepare` has set up, and returns what the child heard of the failure.
int SaveInChild(const std::function<bool()>& prepare) {
  const pid_t child = fork();
  if (child == 0) {
    // 100 stands for a preparation that this machine refused, and the caller skips the test on it.
    if (!prepare()) _exit(100);
    SaveFailure heard = SaveFailure::None;
    const Connection listening = SaveManager::SaveFailed().Connect([&](SaveProblem problem) { heard = problem.Why; });
    SaveManager::SaveGame();
    // The child's memory is a copy, so the reason travels back as its exit status. It is None if
    // nothing failed, and the last reason if several files did.
    _exit(static_cast<int>(heard));
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WEXITSTATUS(status);
}

TEST_F(SaveFaults, AReadOnlyOrForbiddenFolderIsToldApart) {
  SaveWithRunsPlayed(1);
  const fs::path folder = Data.Path();
  const int readOnly = SaveInChild([&] {
    // The child gets its own view of the mounts, made private so that no change spreads to the
    // machine. The folder is bound onto itself to become a mount, and only then remounted
    // read-only, because Linux ignores that flag in the first bind. All of it vanishes with the
    // child.
    return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND | MS_REC, nullptr) == 0 &&
           mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
  });
  // Whoever may write anywhere is made somebody else, whose folder this is not.
  const auto lockFolders = [&](fs::perm_options change) {
    // Without write permission on a folder no file can be created, renamed or removed in it, even
    // if the file itself is writable.
    for (const fs::path& locked : {Saves, ProgressFile.parent_path(), Backups}) {
      fs::permissions(locked, fs::perms::owner_write, change);
    }
  };
  lockFolders(fs::perm_options::remove);
  // Root ignores these permissions, so the child gives up that identity. The group goes first,
  // since after setuid it would no longer have the right to change it.
  const int forbidden = SaveInChild([] { return geteuid() != 0 || (setgid(65534) == 0 && setuid(65534) == 0); });
  // The permissions come back before any skip or check can leave the test, so the folders can be
  // cleaned up afterwards.
  lockFolders(fs::perm_options::add);
  if (readOnly == 100 || forbidden == 100) GTEST_SKIP() << "This machine lets no folder be made read-only";
  EXPECT_EQ(readOnly, static_cast<int>(SaveFailure::ReadOnly));
  EXPECT_EQ(forbidden, static_cast<int>(SaveFailure::NoPermission));
  // Neither child may have changed the progress that was there.
  EXPECT_EQ(RunsPlayedIn(ProgressFile), 1);
}

TEST_F(SaveFaults, ALogLineAboutADamagedFileQuotesNoRawBytes) {
  SaveWithRunsPlayed(1);
  // The key holds a byte that is not valid UTF-8 and an escape sequence, which could act on a
  // terminal if the log repeated it.
  WriteFileAtomically(ProgressFile, "{\"RunsPlayed\": 1, \"\xff\x1b[2J\": 2}");
  Boot();
  ASSERT_THAT(Logged.Errors, testing::Not(IsEmpty()));
  for (const std::string& line : Logged.Errors) {
    // Where char is signed, bytes from 0x80 up are negative and fail the first comparison. Where
    // it is unsigned, they fail the second.
    for (const char byte : line) EXPECT_TRUE(byte >= 0x20 && byte < 0x7f) << line;
  }
  // The byte has to appear as the four visible characters of its escape, so the line still tells
  // what was wrong.
  EXPECT_THAT(Logged.Errors, testing::Contains(testing::HasSubstr("\\xff")));
}

}  // namespace
}  // namespace Trovane
