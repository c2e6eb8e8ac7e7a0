#include <filesystem>

#include "rules/core/DataManager.h"
#include "rules/core/saves/SavePaths.h"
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
    fs::create_directories(progress.parent_path());
    fs::create_symlink("/dev/full", fs::path(progress) += UnfinishedFileSuffix);
  }

  const Label& Line() { return *Find<SaveNotice>().FindAll<Label>().at(0); }
};

TEST_F(SaveNoticeTest, AFailedSaveIsToldForAMomentInEveryLanguageAndTheGameGoesOn) {
  Open(SceneName::MainMenuScene);
  SaveManager::SaveGame();
  Step();
  EXPECT_FALSE(Line().IsActiveInHierarchy()) << "A save that works says nothing";

  for (const Locale& locale : LocalizationUtils::AvailableLocales()) {
    SCOPED_TRACE(locale.Code);
    LocalizationUtils::SelectLocale(locale.Name);
    FillDisk();
    SaveManager::SaveGame();
    Step();
    EXPECT_TRUE(Line().IsActiveInHierarchy());
    EXPECT_EQ(Line().Text(), LocalizeMisc("SaveFailedDiskFull"));
    EXPECT_THAT(FindBlemishes(), testing::IsEmpty());
  }
  LocalizationUtils::SelectLocale("English (en)");
  FillDisk();
  SaveManager::SaveGame();
  Step();
  EXPECT_THAT(Line().PlainText(), testing::HasSubstr("Your progress could not be saved: the disk is full."));
  EXPECT_EQ(SceneLoader::GetActiveSceneName(), SceneName::MainMenuScene);

  Advance(7);
  EXPECT_FALSE(Line().IsActiveInHierarchy());
  EXPECT_THAT(Errors, testing::Each(testing::StartsWith("Error saving the progress: ")));
  Errors.clear();
}

}  // namespace
}  // namespace Trovane
