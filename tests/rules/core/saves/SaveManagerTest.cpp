/*
 * Drives the save system against a data folder on disk and checks what survives a restart. Most
 * tests change the loaded settings, progress or run, save, perhaps damage or remove files, then
 * call Boot to stand for a new start and read the state back. What is in memory and what is on
 * disk are checked apart, since a save can go wrong while the loaded state still looks right. The
 * DamagedSaves tests expect broken files to be moved aside under a new suffix, with a backup or
 * defaults in their place.
 */
#include <chrono>
#include <memory>

#include <zip.h>

#include "rules/core/saves/RecordJson.h"
#include "rules/core/saves/SaveManager.h"
#include "support/SavesFixture.h"

namespace Trovane {
namespace {

namespace fs = std::filesystem;
using namespace SaveManager;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

using Saving = SavesFixture;
using DamagedSaves = SavesFixture;

// Reads the file itself and not the loaded progress. A missing file throws from value(), so it
// cannot pass for one with 0 runs.
int RunsPlayedIn(const fs::path& file) { return ParseProgress(ReadFile(file).value()).RunsPlayed; }

// Takes the path by value and appends to its last name: loggerdata.json becomes
// loggerdata.json.damaged. The / operator would make a folder level instead.
fs::path With(fs::path file, const char* suffix) { return file += suffix; }

void Date(const fs::path& file, std::chrono::year_month_day date) {
  // The last second of the day in UTC, 23:59:59. Reading the time in a zone ahead of UTC would
  // give the next day and so another backup name.
  fs::last_write_time(file, std::chrono::file_clock::from_sys(std::chrono::sys_days(date) + 24h - 1s));
}

TEST_F(Saving, AFirstStartLoadsDefaultsAndTheFirstSaveMakesEveryFile) {
  Boot();
  // Loading writes nothing; the files appear with the first save.
  EXPECT_TRUE(fs::is_empty(Data.Path()));
  EXPECT_EQ(Progress().CommanderPilotsDefeated.size(), MemberCount<CommanderName>);
  EXPECT_FALSE(DataManager::PlayerHasRunInProgress());

  EXPECT_TRUE(SaveGame());
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(Data.Path())) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  // The match is exact, so an unfinished file left behind by the save would fail here too.
  EXPECT_THAT(files, testing::UnorderedElementsAre(SettingsFile, ProgressFile, RunFile, LatestBackup));
  EXPECT_THAT(Logged.Errors, IsEmpty());
}

TEST_F(Saving, ARestartBringsEverythingBackAndReportsTheAchievementsAgain) {
  Settings().MusicVolume = 0.25F;
  Settings().SaveProfileIndex = 2;
  Progress().AchievementsEarned = {AchievementName::WinDaily, AchievementName::CompleteTutorial};
  DataManager::EncounterModels().Store(SavePoint::Continuous, SampleRun());
  SaveGame();
  SaveBindings("{\"keys\": 1}\n");

  std::vector<AchievementName> reported;
  // Connected before Boot, because the achievements are reported while it loads.
  const Connection listening = DataManager::AchievementEarned().Connect([&](auto name) { reported.push_back(name); });
  Boot();
  EXPECT_EQ(Settings().MusicVolume, 0.25F);
  // They come back in another order than the one they were assigned in above.
  EXPECT_THAT(reported, ElementsAre(AchievementName::CompleteTutorial, AchievementName::WinDaily));
  ASSERT_TRUE(DataManager::PlayerHasRunInProgress());
  EXPECT_EQ(DataManager::EncounterModels()[SavePoint::Continuous]->Random, SampleRun().Random);
  EXPECT_EQ(LoadBindings(), "{\"keys\": 1}\n");
  EXPECT_THAT(Logged.Errors, IsEmpty());
}

TEST_F(Saving, TheRunChoiceIsThatOfTheRunElseThatOfTheProgress) {
  Progress().CurrentCommander = CommanderName::Hive;
  SaveGame();
  Boot();
  EXPECT_EQ(RunChoice::Current().CurrentCommander, CommanderName::Hive);

  DataManager::EncounterModels().Store(SavePoint::Continuous, SampleRun());
  SaveGame();
  Boot();
  EXPECT_EQ(RunChoice::Current(), SampleRun().Choice);
  // The progress takes over the choice of the loaded run, replacing the Hive saved before.
  EXPECT_EQ(Progress().GetRunChoice(), SampleRun().Choice);
}

// A loaded record is held, not made: only a read that finds none makes one, and says so, once.
TEST_F(Saving, OnlyAProgressMadeOnAReadIsLoggedAsMade) {
  SaveWithRunsPlayed(2);
  Logged.Infos.clear();
  Boot();
  EXPECT_EQ(Progress().RunsPlayed, 2);
  EXPECT_THAT(Logged.Infos, testing::Not(testing::Contains("Creating loggerdatasO")));

  // This restarts without loading, so the first call of Progress below finds no record and makes
  // one. The second call must return the same object.
  Data.Restart();
  const LoggerDataSO* made = &Progress();
  EXPECT_EQ(&Progress(), made);
  EXPECT_THAT(Logged.Infos, testing::Contains("Creating loggerdatasO").Times(1));
}

TEST_F(Saving, TheDevelopersSavesAreKeptApart) {
  SaveWithRunsPlayed(5);
  Boot({.IsDevelopmentEditor = true});
  // The player's 5 runs are on disk, but the editor looks in editor_backups and starts from 0.
  EXPECT_EQ(Progress().RunsPlayed, 0);
  SaveWithRunsPlayed(1);
  EXPECT_EQ(RunsPlayedIn(Data.Path() / "editor_backups/profile_0/loggerdata.json"), 1);
  EXPECT_EQ(RunsPlayedIn(ProgressFile), 5);
}

TEST_F(Saving, WithoutADataFolderNothingIsWritten) {
  const fs::path workingFolder = fs::current_path();
  // A path built on an empty data folder would be relative. Working inside the test's folder makes
  // such a stray file show up in the last check.
  fs::current_path(Data.Path());
  DataManager::Reset();
  EXPECT_TRUE(SaveWithRunsPlayed(3));
  EXPECT_TRUE(SaveBindings("{}"));
  // Loading with nowhere to read from must leave the 3 runs in memory alone.
  LoadGame();
  fs::current_path(workingFolder);
  EXPECT_EQ(Progress().RunsPlayed, 3);
  EXPECT_TRUE(fs::is_empty(Data.Path()));
}

TEST_F(Saving, AnUpdateBringsNewsUnlessOnlyALetterChanged) {
  struct Case {
    const char* Version;
    bool HasNews;
    bool KeepsRun;
  };
  // The patch asks for news and for the run's deletion in all three cases, so the version alone
  // decides. The same version does neither, a new letter drops the run without news, and a new
  // number does both.
  for (const auto& [version, hasNews, keepsRun] :
       {Case{"1.4.2a", false, true}, Case{"1.4.2b", false, false}, Case{"1.4.3", true, false}}) {
    Data.Restart({.Version = "1.4.2a"});
    // Cleared before the save, so that a true found after Boot was set by the update.
    Settings().HasNewNews = false;
    DataManager::EncounterModels().Store(SavePoint::Continuous, SampleRun());
    SaveGame();
    Boot({.Version = version, .Patch = {.HasNewNews = true, .DeleteEntireRun = true}});
    EXPECT_EQ(Settings().HasNewNews, hasNews) << version;
    EXPECT_EQ(DataManager::PlayerHasRunInProgress(), keepsRun) << version;
  }
}

TEST_F(Saving, EachDayKeepsItsLastSupersededBackup) {
  for (int runsPlayed = 1; runsPlayed <= 4; ++runsPlayed) {
    SaveWithRunsPlayed(runsPlayed);
    // The next save files the superseded backup under this date. Save 2 files backup 1 under 7
    // March, save 3 replaces that with backup 2, and save 4 files backup 3 under 31 December.
    // Backup 4 stays the latest, which makes three files.
    Date(LatestBackup, runsPlayed <= 2 ? 2025y / 3 / 7 : 2025y / 12 / 31);
  }
  EXPECT_EQ(RunsPlayedIn(Backups / "loggerdata_2025_03_07.json"), 2);
  EXPECT_EQ(RunsPlayedIn(Backups / "loggerdata_2025_12_31.json"), 3);
  EXPECT_EQ(RunsPlayedIn(LatestBackup), 4);
  EXPECT_EQ(std::distance(fs::directory_iterator(Backups), {}), 3);
}

TEST_F(Saving, BackupsAreRestoredOnlyWhenNoProfileIsLeft) {
  SaveWithRunsPlayed(5);
  LoadGameAtIndex(1);
  SaveWithRunsPlayed(8);
  DeleteSaveProfile(0);
  Boot();
  // Profile 0 has a backup, but profile 1 is still there, so nothing is restored.
  EXPECT_THAT(GetSaveProfileIndices(), ElementsAre(1));
  LoadGameAtIndex(0);
  EXPECT_EQ(Progress().RunsPlayed, 0) << "A deleted profile starts afresh";
  EXPECT_THROW(DeleteSaveProfile(0), std::runtime_error);

  // Now no profile is left, and the next start brings both back from their backups: profile 1 is
  // loaded with its 8 runs, and the file of profile 0 has its 5 again.
  DeleteSaveProfile(1);
  Boot();
  EXPECT_THAT(GetSaveProfileIndices(), ElementsAre(0, 1));
  EXPECT_EQ(Progress().RunsPlayed, 8);
  EXPECT_EQ(RunsPlayedIn(ProgressFile), 5);
}

TEST_F(Saving, ARestoreFromBlankBackupsAloneSaysWhichItTook) {
  // Saves untouched defaults, so the one backup there is holds no progress worth preferring. It is
  // restored all the same.
  SaveGame();
  fs::remove_all(Saves);
  Data.Restart();
  RestoreFromBackupsIfNeeded();
  EXPECT_TRUE(fs::exists(ProgressFile));
  EXPECT_THAT(Logged.Infos, testing::Contains("Found non-empty logger data in backup folder " + Backups.string() +
                                              " with file name " + LatestBackup.string()));
}

TEST_F(Saving, ProfilesGoByTheLastCharacterOfTheirFolder) {
  for (const char* name : {"profile_12", "profile_x", "screenshots1"}) fs::create_directories(Saves / name);
  // profile_12 counts as 2. screenshots1 ends in a digit too but gives no index 1, and the one
  // error is for profile_x.
  EXPECT_THAT(GetSaveProfileIndices(), ElementsAre(2));
  EXPECT_THAT(Logged.Errors, ElementsAre("Save profile doesn't have an integer suffix."));
}

TEST_F(Saving, ABugReportGetsBothFilesOfTheProfile) {
  Progress().RunsPlayed = 6;
  // No save comes before this call, yet both files exist when their sizes are read below, so the
  // call has to write them itself.
  const std::optional<std::string> bytes = GetZippedSavesAsBytes();
  ASSERT_TRUE(bytes);
  EXPECT_FALSE(fs::exists(Data.Path() / "saves.zip"));

  WriteFileAtomically(Data.Path() / "report.zip", *bytes);
  // ZIP_CHECKCONS makes libzip check the archive's structure more strictly on opening. zip_discard
  // closes it without writing anything.
  const std::unique_ptr<zip_t, decltype(&zip_discard)> zip(
      zip_open((Data.Path() / "report.zip").c_str(), ZIP_CHECKCONS, nullptr), zip_discard);
  ASSERT_NE(zip, nullptr);
  for (const fs::path& file : {ProgressFile, RunFile}) {
    zip_stat_t entry{};
    // Looked up by bare file name, so the entries must lie at the top of the archive. The size
    // compared next is the uncompressed one.
    ASSERT_EQ(zip_stat(zip.get(), file.filename().c_str(), 0, &entry), 0) << file;
    EXPECT_EQ(entry.size, fs::file_size(file));
  }
}

TEST_F(Saving, FailuresAreLoggedAndReportedToTheCaller) {
  // Every file of the save folder finds the disk full.
  for (const fs::path& file : {SettingsFile, ProgressFile, RunFile, Saves / "bindings.json"}) {
    fs::create_directories(file.parent_path());
    // On Linux /dev/full can be opened but refuses every write for lack of space. Linking the
    // unfinished file's name to it makes the write fail before the real file is replaced.
    fs::create_symlink("/dev/full", fs::path(file) += UnfinishedFileSuffix);
  }
  EXPECT_FALSE(SaveBindings("{}"));
  EXPECT_FALSE(GetZippedSavesAsBytes());
  // The bindings, the three files of the save, each on its own, and the zip. The backup still gets the progress.
  EXPECT_THAT(Logged.Errors, SizeIs(5));
  EXPECT_TRUE(fs::exists(LatestBackup));
  EXPECT_EQ(LoadBindings(), "");
}

TEST_F(DamagedSaves, ProgressIsSetAsideAndComesFromTheNewestReadableBackup) {
  // An empty file and JSON cut off before its closing brace.
  for (const char* damage : {"", "{\"RunsPlayed\": 9"}) {
    SaveWithRunsPlayed(4);
    WriteFileAtomically(ProgressFile, damage);
    // The second start stands for one that followed a crash before any save.
    for (int start = 0; start < 2; ++start) {
      Boot();
      EXPECT_EQ(Progress().RunsPlayed, 4);
    }
  }
  SaveGame();
  EXPECT_EQ(ReadFile(With(ProgressFile, ".damaged")), "");
  // The second damaged file gets a number, so it does not replace the first. Two errors in all
  // mean that the repeated starts log nothing more.
  EXPECT_EQ(ReadFile(With(ProgressFile, ".damaged2")), "{\"RunsPlayed\": 9");
  EXPECT_THAT(Logged.Errors, SizeIs(2));
}

TEST_F(DamagedSaves, EmptyAndMalformedBackupsArePassedOver) {
  // The backups end up dated 1 to 3 March with 1 to 3 runs, and the latest holds 4. With the
  // latest and 3 March damaged, the newest readable one is 2 March, hence 2 runs and two errors.
  for (const auto day : {1, 2, 3, 4}) {
    SaveWithRunsPlayed(day);
    Date(LatestBackup, 2025y / 3 / day);
  }
  WriteFileAtomically(Backups / "loggerdata_2025_03_03.json", "{");
  WriteFileAtomically(LatestBackup, "");
  // Without this the profile would still be there and no backup would be read.
  fs::remove_all(Saves);
  Boot();
  EXPECT_EQ(Progress().RunsPlayed, 2);
  EXPECT_THAT(Logged.Errors, testing::AllOf(SizeIs(2), testing::Each(StartsWith("Error loading logger data from "))));
}

TEST_F(DamagedSaves, OneProfilesDataNeverReachesAnother) {
  DataManager::EncounterModels().Store(SavePoint::Continuous, SampleRun());
  SaveWithRunsPlayed(5);
  const fs::path other = Saves / "profile_1";
  WriteFileAtomically(other / "loggerdata.json", "damaged");
  WriteFileAtomically(other / "encountermodels.txt", "damaged");

  // Profile 1 has nothing readable, so the 5 runs and the run in progress of profile 0 must be
  // cleared from memory. Otherwise the save below would write them into profile 1.
  LoadGameAtIndex(1);
  EXPECT_FALSE(DataManager::PlayerHasRunInProgress());
  SaveGame();
  EXPECT_EQ(RunsPlayedIn(other / "loggerdata.json"), 0);
  EXPECT_EQ(RunsPlayedIn(ProgressFile), 5);
}

TEST_F(DamagedSaves, SettingsFallBackToDefaultsAndTheProfileStillLoads) {
  // The opposite of the default, so that the true expected below shows a fallback and not the
  // saved value.
  Settings().VSYNC = false;
  DataManager::EncounterModels().Store(SavePoint::Continuous, SampleRun());
  SaveWithRunsPlayed(5);
  WriteFileAtomically(SettingsFile, "{\"VSYNC\": fal");
  Boot();
  EXPECT_TRUE(Settings().VSYNC);
  EXPECT_EQ(Progress().RunsPlayed, 5);
  EXPECT_TRUE(DataManager::PlayerHasRunInProgress());
  EXPECT_THAT(Logged.Errors, SizeIs(1));
}

TEST_F(DamagedSaves, ARunIsSetAsideAndTheGameGoesOnWithoutOne) {
  DataManager::EncounterModels().Store(SavePoint::Continuous, SampleRun());
  SaveWithRunsPlayed(5);
  fs::resize_file(RunFile, 300);
  Boot();
  EXPECT_FALSE(DataManager::PlayerHasRunInProgress());
  EXPECT_EQ(Progress().RunsPlayed, 5);
  SaveGame();
  // The size of 300 shows that the damaged file itself was kept, not the one that SaveGame wrote
  // after it.
  EXPECT_EQ(fs::file_size(With(RunFile, ".damaged")), 300U);
  EXPECT_THAT(Logged.Errors, SizeIs(1));
}

TEST_F(DamagedSaves, AFileThatCouldNotBeSetAsideAtOnceIsNotOverwrittenLater) {
  WriteFileAtomically(ProgressFile, "damaged");
  // Marks the file as one that was not read and is still in its place. The save must move it aside
  // before writing there.
  DataManager::UnreadFiles().insert(ProgressFile);
  EXPECT_TRUE(SaveGame());
  EXPECT_EQ(ReadFile(With(ProgressFile, ".damaged")), "damaged");
}

}  // namespace
}  // namespace Trovane
