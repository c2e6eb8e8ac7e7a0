/*
 * Checks that progress and settings records keep their values through the typed JSON form, and how
 * reading treats text that doesn't fit. Unknown, null or out-of-range members are ignored or
 * brought to a usable value, while a record of the wrong shape or type is refused as a whole by an
 * exception.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "rules/core/saves/RecordJson.h"

namespace Trovane {
namespace {

using nlohmann::json;
using testing::ElementsAre;

TEST(RecordJson, ProgressSurvivesARoundTripInTheTypedForm) {
  LoggerDataSO progress;
  progress.FillInBlanks();
  progress.SetVictory(CommanderName::Kraken, DifficultyName::Challenge, ChallengeName::ChapterX);
  progress.SetVictory(CommanderName::Megablob, DifficultyName::Chapter2, ChallengeName::None);
  progress.CurrentCommander = CommanderName::None;
  progress.CurrentSeed = 99'999'998;
  progress.UnlockAllMode = true;
  const std::string text = SerializeAsTypedJson(progress);
  EXPECT_EQ(ParseProgress(text), progress);

  EXPECT_THAT(text, testing::StartsWith("{\n  \"$type\": \"Trovane.LoggerDataSO"));
  const json file = json::parse(text);
  // One entry for the type mark, and 49 for the members.
  EXPECT_EQ(file.size(), 1 + 49U);
  // Commanders in a list are written as numbers in the order of their victories, Kraken as 3 and
  // Megablob as 2. As keys of a map they are written by name.
  EXPECT_EQ(file["VictoryCommanders"]["$values"], json({3, 2}));
  EXPECT_EQ(file["CommanderXBestStreak"]["Kraken"], 1);
  EXPECT_EQ(file["CommanderPilotMaxDifficultyVictory"]["Chapter2"]["$values"], json::array({2}));
}

TEST(RecordJson, SettingsSurviveARoundTrip) {
  const SettingsDataSO changed{
      .Version = "1.4.2a", .MusicVolume = 0.7F, .VSYNC = false, .Language = "中文", .SaveProfileIndex = 2};
  for (const SettingsDataSO& settings : {SettingsDataSO{}, changed}) {
    EXPECT_EQ(ParseSettings(SerializeAsTypedJson(settings)), settings);
  }
  // An unknown member is skipped whatever its value. The first member is known to the writer but
  // not taken from the text: true is read here, and false is written below.
  const auto read = ParseSettings(R"({"KeyboardAndMouseModeEnabled": true, "Unknown": [1], "ShowF2": true})");
  EXPECT_EQ(read, SettingsDataSO{.ShowF2 = true});
  EXPECT_EQ(json::parse(SerializeAsTypedJson(read))["KeyboardAndMouseModeEnabled"], false);
}

TEST(RecordJson, NullMembersKeepTheirDefaults) {
  json file = json::parse(SerializeAsTypedJson(LoggerDataSO{}));
  for (auto& [name, value] : file.items()) {
    // The type mark must stay, for it tells what the record is.
    if (name != "$type") value = nullptr;
  }
  EXPECT_EQ(ParseProgress(file.dump()), LoggerDataSO{});
  EXPECT_EQ(ParseSettings(R"({"Language": null, "Version": null})"), SettingsDataSO{});
}

TEST(RecordJson, NumbersOutOfRangeAreBroughtBack) {
  const LoggerDataSO progress = ParseProgress(R"({
    "GameSpeed": 9, "RunsPlayed": -4, "WinStreak": 1e30, "CurrentCommander": 99, "SeenGuidePages": {"$values": [3]},
    "SeenCommanders": {"$values": [3, 77, null, 1e30]}, "TipsPlayed": {"$values": null},
    "CommanderPilotsDefeated": {"Kraken": 7, "Nobody": 1}, "CommanderPilotMaxDifficultyVictory": {"Chapter1": null}})");
  EXPECT_EQ(progress.GameSpeed, 3);
  EXPECT_EQ(progress.RunsPlayed, 0);
  // Staying below the maximum leaves room for one more win without overflow.
  EXPECT_LT(progress.WinStreak, std::numeric_limits<int>::max());
  EXPECT_EQ(progress.CurrentCommander, CommanderName::Prospect);
  // Page 0 is there although the text lists just 3.
  EXPECT_THAT(progress.SeenGuidePages, ElementsAre(0, 3));
  // 77, null and 1e30 name no commander, so they are dropped and the rest of the list is kept.
  EXPECT_THAT(progress.SeenCommanders, ElementsAre(CommanderName::Kraken));
  EXPECT_THAT(progress.CommanderPilotsDefeated, ElementsAre(std::pair(CommanderName::Kraken, 7)));

  const SettingsDataSO settings =
      ParseSettings(R"({"SaveProfileIndex": 3, "MasterVolume": 40, "SfxVolume": -1, "GridAnimationSpeed": 0})");
  // An index past the last profile goes back to the first and not to the nearest, unlike the
  // volumes, which are clamped to between 0 and 1.
  EXPECT_EQ(settings.SaveProfileIndex, 0);
  EXPECT_EQ(settings.MasterVolume, 1);
  EXPECT_EQ(settings.SfxVolume, 0);
  EXPECT_GT(settings.GridAnimationSpeed, 0);
}

TEST(RecordJson, RefusesWhatIsNoProgressRecord) {
  // A reader that recursed for each of these brackets could exhaust the stack, which no exception
  // would report.
  const std::string deep = R"({"A":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
  // These are texts that hold no object, an object cut short, members of the wrong kind, foreign
  // type marks at the top and inside, and a record of settings.
  for (const std::string& text : std::initializer_list<std::string>{
           "", " ", "null", "[]", R"({"RunsPlayed": 3)", R"({"RunsPlayed": "three"})", R"({"TipsPlayed": 3})",
           R"({"$type": "Shell.Process"})", R"({"TipsPlayed": {"$type": "Set<Shell.Process>", "$values": []}})",
           SerializeAsTypedJson(SettingsDataSO{}), deep}) {
    EXPECT_ANY_THROW(ParseProgress(text)) << text.substr(0, 80);
  }
}

}  // namespace
}  // namespace Trovane
