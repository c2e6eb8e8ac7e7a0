/*
 * Counts wins across restarts and checks when the game asks the store for a review. The scripted
 * store leaves the request open until a test grants it, but answers the launch at once, so a test
 * can change the state of the game between the two steps.
 */
#include "support/ServicesFixture.h"

namespace Trovane {
namespace {

struct ScriptedStore : ReviewClient {
  Answer RequestReviewFlow() override {
    ++Requests;
    // The game and the test share this answer: it is empty while pending, and the test fills it in
    // later.
    return Pending = std::make_shared<std::optional<ReviewError>>();
  }
  Answer LaunchReviewFlow() override {
    ++Launches;
    return Answered(LaunchResult);
  }

  Answer Pending;
  ReviewError LaunchResult = ReviewError::NoError;
  int Requests = 0;
  int Launches = 0;
};

class StoreReviewTest : public ServicesFixture {
 protected:
  ScriptedStore& BootWithStore() {
    auto client = std::make_unique<ScriptedStore>();
    ScriptedStore& store = *client;
    Boot({.Review = std::move(client)});
    return store;
  }
  void Grant(ScriptedStore& store) {
    *store.Pending = ReviewError::NoError;
    Frame();
  }
};

TEST_F(StoreReviewTest, TheFirstWinAsksAndThenEveryThirdAcrossRestarts) {
  std::vector<int> askedAt;
  for (int win = 1; win <= 7; ++win) {
    // Each win comes after a fresh boot, so the count has to survive in what is stored.
    auto& store = BootWithStore();
    if (!Game->Review().RecordWin()) continue;
    Game->Review().RequestNow();
    Game->Review().RequestNow();
    Grant(store);
    EXPECT_EQ(store.Requests, 1);
    askedAt.push_back(win);
  }
  EXPECT_THAT(askedAt, testing::ElementsAre(1, 4, 7));
}

TEST_F(StoreReviewTest, ARequestThatFailsOrIsSkippedStaysDue) {
  Boot();
  ASSERT_TRUE(Game->Review().RecordWin());
  Game->Review().RequestNow();
  Frame();

  auto& store = BootWithStore();
  // The first three mishaps stop the review between the grant and the launch. The last one lets it
  // launch and fail, which is why four requests lead to only one launch.
  const std::vector<std::function<void()>> mishaps{[&] { Host.IsFocused = false; }, [&] { Host.IsInTransition = true; },
                                                   [&] { ++Host.Scene; },
                                                   [&] { store.LaunchResult = ReviewError::LaunchFailed; }};
  for (const auto& mishap : mishaps) {
    ASSERT_TRUE(Game->Review().RecordWin());
    Game->Review().RequestNow();
    mishap();
    Grant(store);
    // Undoes the mishap, so that the next one acts alone.
    Host = {};
  }
  EXPECT_EQ(store.Requests, 4);
  EXPECT_EQ(store.Launches, 1);
  EXPECT_TRUE(Game->Review().RecordWin());
}

}  // namespace
}  // namespace Trovane
