/*
 * Checks the message that a second running game shows, with the language taken from the first
 * game's settings file. Each case writes its own settings into a fresh folder, asks for the
 * message and then reads the file again.
 */
#include <gtest/gtest.h>

#include "base/Files.h"
#include "rules/core/saves/RecordJson.h"
#include "rules/core/saves/SavePaths.h"
#include "screens/common/LocalizationUtils.h"
#include "screens/shell/AlreadyRunning.h"
#include "support/TestAssets.h"

namespace Trovane {
namespace {

// The second game speaks the language of the first, whose settings it reads and never writes.
TEST(AlreadyRunningTest, TheMessageIsInTheLanguageOfTheSettingsOrInEnglish) {
  const auto text = TestAssets() / "text";
  const std::string english = LocalizationUtils::ReadTable(text / "en").at("AlreadyRunning_Misc");
  const std::string german = LocalizationUtils::ReadTable(text / "de").at("AlreadyRunning_Misc");
  // With equal texts the German case would prove nothing.
  ASSERT_NE(german, english);

  SettingsDataSO settings;
  settings.Language = "German (de)";
  const std::string inGerman = SerializeAsTypedJson(settings);
  settings.Language = "Klingon (tlh)";
  const std::string unknown = SerializeAsTypedJson(settings);
  // The third file is cut off after 40 characters and so is no complete JSON, and the last case
  // has no file at all; both fall back on English.
  const struct {
    std::optional<std::string> Settings;
    std::string Expected;
  } cases[] = {{inGerman, german}, {unknown, english}, {inGerman.substr(0, 40), english}, {std::nullopt, english}};
  for (const auto& [file, expected] : cases) {
    const TemporaryFolder saves;
    const auto path = saves.Path() / SaveManager::SettingsDataSaveName;
    if (file) WriteFileAtomically(path, *file);
    EXPECT_EQ(AlreadyRunningMessage(text, saves.Path()), expected) << file.value_or("no settings");
    // Also covers the case without a file: reading must still find none, so asking for the message
    // did not create one.
    EXPECT_EQ(ReadFile(path), file);
  }
}

}  // namespace
}  // namespace Trovane
