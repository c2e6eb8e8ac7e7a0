#include <stdexcept>

#include "rules/core/saves/SaveManager.h"
#include "support/ServicesFixture.h"

namespace Trovane {
namespace {

using enum AchievementName;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

struct ScriptedGameService : GameServiceClient {
  bool Exists() const override { return true; }
  void SignIn(std::function<void(SignInStatus)> answer) override { AnswerSignIn = answer; }
  bool IsAuthenticated() const override { return IsSignedIn; }
  std::string PlayerId() const override { return "player"; }
  void LoadAchievements(std::function<void(const LoadedAchievements&)> answer) override { answer(Remote); }
  void Unlock(const std::string& id, std::function<void(bool)> answer) override {
    // The id is noted before the throw, so a request that breaks still shows up as tried. It
    // leaves nothing waiting, and the next request may follow at once.
    Asked.push_back(id);
    if (id == ThrowsOn) throw std::runtime_error("broken");
    EXPECT_FALSE(Waiting) << "Two requests at once";
    Waiting = answer;
  }
  // The callback is taken out before it is called, because it may ask for the next unlock right
  // away. Clearing it afterwards would wipe out that new request.
  void Answer(bool isUnlocked) { std::exchange(Waiting, nullptr)(isUnlocked); }

  std::function<void(SignInStatus)> AnswerSignIn;
  std::function<void(bool)> Waiting;
  bool IsSignedIn = true;
  // An empty list means that loading worked and found nothing; no value at all means that loading
  // failed.
  LoadedAchievements Remote = std::vector<Achievement>{};
  std::string ThrowsOn;
  std::vector<std::string> Asked;
};

class AchievementsTest : public ServicesFixture {
 protected:
  ScriptedGameService& BootWithService() {
    auto client = std::make_unique<ScriptedGameService>();
    // The reference is taken before ownership moves to the game. Moving the pointer leaves the
    // object where it is.
    ScriptedGameService& service = *client;
    Boot({.GameService = std::move(client)});
    return service;
  }
  static void Earn(AchievementName name) { DataManager::LoggerDataSO().GetAchievement(name); }
  bool IsSyncDue() { return Game->Achievements().Coordinator().IsSyncRequested(); }
};

TEST_F(AchievementsTest, WhatIsEarnedWithoutAServiceIsSentAtALaterStartUnlessTheServiceHasIt) {
  Boot();
  EXPECT_THAT(Logged.Infos, Contains(testing::StartsWith("No Google Play Games achievement ID")).Times(5));
  EXPECT_THAT(Logged.Infos, Contains("Google Play Games authentication failed: Unavailable"));
  for (const auto name : {CompleteTutorial, WinChapter1, WinChapter2, PhantomUnlocked}) Earn(name);
  EXPECT_TRUE(IsSyncDue());
  SaveManager::SaveGame();

  auto& service = BootWithService();
  // The service already has the tutorial, holds the first chapter as locked and does not list the
  // second. Only the two chapters should be asked for, and PhantomUnlocked, though earned, should
  // not be.
  service.Remote = {{{"CompleteTutorial", true}, {"WinChapter1", false}}};
  SaveManager::LoadGame();
  Game->Achievements().SyncAchievements();
  // The sync was requested before sign-in was answered, so it has to wait for that.
  EXPECT_THAT(service.Asked, IsEmpty());
  service.AnswerSignIn(SignInStatus::Success);
  service.Answer(true);
  service.Answer(true);
  EXPECT_THAT(service.Asked, ElementsAre("WinChapter1", "WinChapter2"));
  EXPECT_FALSE(IsSyncDue());
}

TEST_F(AchievementsTest, RequestsGoOneAtATimeAndNoFailureHoldsUpTheRest) {
  auto& service = BootWithService();
  service.AnswerSignIn(SignInStatus::Success);
  service.ThrowsOn = "WinChapter2";
  service.Remote.reset();
  Earn(WinChapter1);
  Earn(WinChapter2);
  Game->Achievements().SyncAchievements();
  Earn(WinChapter3);
  EXPECT_THAT(service.Asked, ElementsAre("WinChapter1"));
  // A refusal lets the second request go out, that one throws, and the third follows within this
  // same call.
  service.Answer(false);
  EXPECT_THAT(service.Asked, ElementsAre("WinChapter1", "WinChapter2", "WinChapter3"));
  EXPECT_THAT(Logged.Warnings, Contains("Failed to load Google Play Games achievements for synchronization"));
  ExpectNeverLogged("Unlocked Google Play Games");
}

TEST_F(AchievementsTest, BeingSignedOutEndsTheListAndLeavesLaterUnlocksDue) {
  auto& service = BootWithService();
  Earn(WinChapter1);
  Earn(WinChapter2);
  service.AnswerSignIn(SignInStatus::Success);
  service.IsSignedIn = false;
  // Sign-in is lost while the first request is open, so its answer finds nobody signed in and the
  // second is not asked for.
  service.Answer(true);
  service.IsSignedIn = true;
  Earn(WinChapter3);
  EXPECT_THAT(service.Asked, ElementsAre("WinChapter1"));
  EXPECT_TRUE(IsSyncDue());
}

TEST_F(AchievementsTest, OnlyTheFirstProviderCountsAndNothingToUnlockMakesNothingDue) {
  // The coordinator is used directly here, without a booted game. The callback stays empty, which
  // shows that the second platform never got as far as signing in.
  ScriptedGameService service;
  AchievementProviderCoordinator coordinator(service);
  coordinator.Initialize(TargetPlatform::Epic);
  coordinator.Initialize(TargetPlatform::GooglePlayGames);
  EXPECT_FALSE(service.AnswerSignIn);
  coordinator.Unlock(None);
  coordinator.UnlockMany({});
  EXPECT_FALSE(coordinator.IsSyncRequested());
  // Unlike an empty unlock, an explicit sync counts as requested even with an empty list.
  coordinator.Sync({});
  EXPECT_TRUE(coordinator.IsSyncRequested());
}

}  // namespace
}  // namespace Trovane
