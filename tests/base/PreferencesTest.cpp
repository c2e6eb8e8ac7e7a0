/*
 * Saves preferences to a file and reads them back through a second object, so that nothing is
 * answered from memory. Values reach the disk at Save. A file that cannot be understood yields the
 * defaults and is set aside at the next save.
 */
#include <gtest/gtest.h>

#include "base/Files.h"
#include "base/Preferences.h"

namespace Trovane {
namespace {

TEST(Preferences, KeepsOnlyWhatWasSaved) {
  const TemporaryFolder folder;
  const auto file = folder.Path() / "preferences.json";
  Preferences written(file);
  written.SetInt("wins", -3);
  written.SetString("queue", R"({"Queue":[]})");
  ASSERT_TRUE(written.Save());
  written.SetInt("unsaved", 1);

  const Preferences read(file);
  EXPECT_EQ(read.GetInt("wins"), -3);
  EXPECT_EQ(read.GetString("queue"), R"({"Queue":[]})");
  // The key exists but holds a string, so asking for a number gives the default.
  EXPECT_EQ(read.GetInt("queue", 7), 7);
  EXPECT_FALSE(read.HasKey("unsaved"));
}

TEST(Preferences, SurvivesADamagedOrUnwritableFile) {
  const TemporaryFolder folder;
  const auto file = folder.Path() / "preferences.json";
  // Nothing at all, a cut-off object, an array and a null value: the default has to come back from
  // each.
  for (const char* text : {"", "{\"wins\": 2", "[2]", "{\"wins\": null}"}) {
    WriteFileAtomically(file, text);
    EXPECT_EQ(Preferences(file).GetInt("wins", 1), 1) << text;
  }
  // A file stands where the folder would have to be, so saving reports false and does not throw.
  EXPECT_FALSE(Preferences(file / "below-a-file.json").Save());
}

TEST(Preferences, ADamagedFileIsSetAsideInsteadOfOverwritten) {
  const TemporaryFolder folder;
  const auto file = folder.Path() / "preferences.json";
  // The operator += appends to the file name itself, where / would start a new path component.
  const auto setAside = [&](const char* suffix) { return ReadFile(std::filesystem::path(file) += suffix); };
  // Values of a kind that the store does not hold would be dropped by the next save without a word.
  for (const char* damage : {"{\"Queue\": [", "[1]", "{\"wins\": 2, \"Queue\": [1]}"}) {
    WriteFileAtomically(file, damage);
    Preferences preferences(file);
    preferences.SetInt("wins", 1);
    EXPECT_TRUE(preferences.Save());
    EXPECT_EQ(Preferences(file).GetInt("wins"), 1);
  }
  EXPECT_EQ(setAside(".damaged"), "{\"Queue\": [");
  EXPECT_EQ(setAside(".damaged2"), "[1]");
  // This text is valid and its "wins" is readable, but the array is a kind of value that is not
  // held, so the whole file is kept.
  EXPECT_EQ(setAside(".damaged3"), "{\"wins\": 2, \"Queue\": [1]}");
}

}  // namespace
}  // namespace Trovane
