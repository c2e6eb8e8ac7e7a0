/*
 * Makes saves fail for real and checks the line of text that tells the player so. A failure is set
 * up by linking the name of a save's unfinished file to /dev/full, where Linux answers writes with
 * "no space left". A test then saves, steps once so that the notice can show, and reads its label.
 */
#include <filesystem>
#include <functional>

#include "base/Preferences.h"
#include "rules/core/DataManager.h"
#include "rules/core/saves/SavePaths.h"
#include "screens/common/GamePieces.h"
#include "screens/common/LocalizationUtils.h"
#include "screens/shell/SaveNotice.h"
#include "stage/Label.h"
#include "support/PlayFixture.h"

namespace Trovane {
namespace {

namespace fs = std::filesystem;

class SaveNoticeTest : public PlayFixture {
 protected:
  /// The next save finds the disk full when it comes to the progress.
  static void FillDisk() {
    const fs::path progress =
        SaveManager::GetSaveProfilePath(DataManager::SettingsData().SaveProfileIndex) / SaveManager::LoggerDataSaveName;
    // The folder may not exist before the first save, and a link cannot be made in a missing one.
    fs::create_directories(progress.parent_path());
    // The suffix is appended to the file name itself, with no separator. Creating a link fails if
    // the name is taken, so calling this again relies on the failed save having cleared its
    // unfinished file away.
    fs::create_symlink("/dev/full", fs::path(progress) += UnfinishedFileSuffix);
  }

  const Label& Line() { return *Find<SaveNotice>().FindAll<Label>().at(0); }
};

TEST_F(SaveNoticeTest, AFailedSaveIsToldForAMomentInEveryLanguageAndTheGameGoesOn) {
  Open(SceneName::MainMenuScene);
  SaveManager::SaveGame();
  Step();
  // This first save meets no obstacle and shows that the notice is not simply on from the start.
  EXPECT_FALSE(Line().IsActiveInHierarchy()) << "A save that works says nothing";

  for (const Locale& locale : LocalizationUtils::AvailableLocales()) {
    SCOPED_TRACE(locale.Code);
    // The language is chosen before the save fails, so the text is composed in it. The expected
    // text comes from the same function, and the search for blemishes then looks at the result on
    // the screen.
    LocalizationUtils::SelectLocale(locale.Name);
    FillDisk();
    SaveManager::SaveGame();
    Step();
    EXPECT_TRUE(Line().IsActiveInHierarchy());
    EXPECT_EQ(Line().Text(), SaveNotice::Text({SaveLoss::Progress, SaveFailure::DiskFull}));
    EXPECT_THAT(FindBlemishes(), testing::IsEmpty());
  }
  // Back to English, because the wording below is compared letter by letter.
  LocalizationUtils::SelectLocale("English (en)");
  FillDisk();
  SaveManager::SaveGame();
  Step();
  EXPECT_THAT(Line().PlainText(), testing::HasSubstr("Your progress could not be saved. The disk is full."));
  EXPECT_EQ(SceneLoader::GetActiveSceneName(), SceneName::MainMenuScene);

  Advance(7);
  EXPECT_FALSE(Line().IsActiveInHierarchy());
  // The failures provoked above are the only errors allowed, so a stray one of another kind ends
  // the test here.
  EXPECT_THAT(Errors, testing::Each(testing::StartsWith("Error saving the progress: ")));
  Errors.clear();
}

TEST_F(SaveNoticeTest, ItSaysWhatWasLostFromTheProgressToThePreferences) {
  Open(SceneName::MainMenuScene);
  const fs::path profile = SaveManager::GetSaveProfilePath(DataManager::SettingsData().SaveProfileIndex);
  const fs::path backup = SaveManager::GetSaveProfilePath(DataManager::SettingsData().SaveProfileIndex, true);
  const auto fillDiskFor = [](const fs::path& file) {
    fs::create_directories(file.parent_path());
    fs::create_symlink("/dev/full", fs::path(file) += UnfinishedFileSuffix);
  };
  // Each case runs one failing save and a single step, then hands back the text that the notice
  // shows for it.
  const auto shown = [&](const std::function<void()>& fail) {
    fail();
    Step();
    return Line().PlainText();
  };
  EXPECT_THAT(shown([&] {
                fillDiskFor(profile / SaveManager::EncounterModelsSaveName);
                SaveManager::SaveGame();
              }),
              testing::HasSubstr("Your run could not be saved. The disk is full."));
  EXPECT_THAT(shown([&] {
                // Only the backup's copy meets the full disk, so the progress itself is written
                // and the text must say that it was.
                fillDiskFor(backup / SaveManager::LoggerDataSaveName);
                SaveManager::SaveGame();
              }),
              testing::HasSubstr("Your progress was saved, but its backup could not be. The disk is full."));
  // The window size and the queues of reports and reviews are saved apart, and their loss is told all the same.
  EXPECT_THAT(shown([&] {
                fillDiskFor(DataFolder() / "preferences.json");
                GamePieces::GetPreferences().Save();
              }),
              testing::HasSubstr("Your options could not be saved. The disk is full."));
  Errors.clear();
}

}  // namespace
}  // namespace Trovane
