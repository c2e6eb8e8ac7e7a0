/*
 * Follows milestones from the moment they are reached, through a queue stored in the preferences,
 * to a scripted attribution SDK. Booting again on the same stored state plays a restart of the
 * game. The tests look at three things: what the SDK was sent, what the stored state says, and
 * what was logged.
 */
#include <stdexcept>

#include "rules/core/EncounterModel.h"
#include "support/ServicesFixture.h"

namespace Trovane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct ScriptedSdk : AttributionClient {
  void Initialize(std::string_view key, std::string_view secret) override {
    Credentials = fmt::format("{}/{}", key, secret);
  }
  bool IsInitialized() const override { return !Credentials.empty(); }
  void SendEvent(AttributionEvent, std::string_view contentId, std::string_view) override {
    // The credentials are put into the error text on purpose: if the message of the exception were
    // logged, the check after each test would find them.
    if (IsBroken) throw std::runtime_error(Credentials);
    Sent.emplace_back(contentId);
    // This runs in the middle of a hand-off, so a test can reach another milestone while the queue
    // is being worked on.
    if (OnSend) OnSend();
  }

  std::string Credentials;
  bool IsBroken = false;
  std::function<void()> OnSend;
  std::vector<std::string> Sent;
};

class AttributionTest : public ServicesFixture {
 protected:
  // The made-up credentials all contain this word, so one search covers them in each test.
  void TearDown() override { ExpectNeverLogged("hush"); }

  ScriptedSdk& BootWithSdk(std::string_view settings = R"({"attributionKey":"hush1","attributionSecret":"hush2"})") {
    Configure(settings);
    auto client = std::make_unique<ScriptedSdk>();
    ScriptedSdk& sdk = *client;
    Boot({.Attribution = std::move(client)});
    return sdk;
  }
  // A game is booted only to get at its preferences. The state is written and saved through them,
  // for the next boot to read.
  void Store(std::string_view state) {
    Boot();
    Stored->SetString(MobileAnalytics::StateKey, state);
    Stored->Save();
  }
  std::string State() { return Stored->GetString(MobileAnalytics::StateKey); }
};

TEST_F(AttributionTest, MilestonesWaitOnDiskForCredentialsAndAreThenSentOnceInOrder) {
  // A secret of nothing but blanks counts as missing, so the SDK is not initialised and the
  // milestones stay in the queue.
  const auto& unconfigured = BootWithSdk(R"({"attributionKey":"hush1","attributionSecret":"  "})");
  Game->Analytics().WelcomeTapped();
  EXPECT_EQ(State(), R"({"Milestones":["tutorial_welcome"],"Queue":[{"ContentId":"tutorial_welcome"}]})");
  // Three taps leave only two milestones, as the list of sent events below shows.
  for (int i = 0; i < 3; ++i) Game->Analytics().LaunchTapped();
  Frame(2);
  EXPECT_THAT(unconfigured.Credentials, IsEmpty());

  const auto& sdk = BootWithSdk();
  EXPECT_EQ(sdk.Credentials, "hush1/hush2");
  EXPECT_THAT(sdk.Sent, ElementsAre("tutorial_welcome", "tutorial_launch_1", "tutorial_launch_2"));

  // The queue is empty by now, but the milestone is still on record, so reaching it again sends
  // nothing.
  const auto& later = BootWithSdk();
  Game->Analytics().WelcomeTapped();
  EXPECT_THAT(later.Sent, IsEmpty());
}

TEST_F(AttributionTest, AFailedHandOffIsRetriedAfterASecondOrWhenTheFocusReturns) {
  auto& sdk = BootWithSdk();
  Frame();
  sdk.IsBroken = true;
  Game->Analytics().WelcomeTapped();
  sdk.IsBroken = false;
  sdk.OnSend = [&] { Game->Analytics().TutorialShopPurchase(); };
  // The retry is due a second after the failure: at 0.9 s nothing has gone out, and at 1.1 s the
  // first event has.
  Frame(0.9);
  EXPECT_THAT(sdk.Sent, IsEmpty());
  Frame(0.2);
  Host.IsFocused = false;
  Frame();
  EXPECT_THAT(sdk.Sent, ElementsAre("tutorial_welcome"));
  // The shop milestone, recorded during the hand-off, waited while the game was out of focus and
  // goes out when the focus returns.
  Host.IsFocused = true;
  Frame();
  EXPECT_THAT(sdk.Sent, ElementsAre("tutorial_welcome", "tutorial_shop"));
}

TEST_F(AttributionTest, AnUnknownIdIsDroppedInsteadOfBlockingTheQueue) {
  // JSON turns the escapes in the second id into a real escape character and a line break. The log
  // must show them as \x1b and \x0a, or the id could start a line of its own there.
  Store(R"({"Milestones":[],"Extra":1,"Queue":[{"ContentId":"gone"},{"ContentId":"gone\u001b[2J\nforged"},)"
        R"({"ContentId":"tutorial_shop"}]})");
  EXPECT_THAT(BootWithSdk().Sent, ElementsAre("tutorial_shop"));
  // The state is written anew without the field it does not know.
  EXPECT_EQ(State(), R"({"Milestones":[],"Queue":[]})");
  EXPECT_THAT(Logged.Warnings, Contains(HasSubstr("contentId=gone ")));
  EXPECT_THAT(Logged.Warnings, Contains(HasSubstr("contentId=gone\\x1b[2J\\x0aforged ")));
  for (const std::string& line : Logged.Warnings) EXPECT_EQ(line.find_first_of("\n\x1b"), std::string::npos) << line;
  ExpectNeverLogged("handoff recorded for contentId=gone");
}

TEST_F(AttributionTest, AnInvalidStateRecordsNothingAndIsLeftAlone) {
  // In turn: cut off, a list instead of an object, without milestones, and with a number where a
  // name belongs. The text must stay the same to the letter, even after a milestone.
  for (const std::string state : {"{", "[]", R"({"Queue":[]})", R"({"Milestones":[1],"Queue":[]})"}) {
    Store(state);
    const auto& sdk = BootWithSdk();
    Game->Analytics().WelcomeTapped();
    EXPECT_THAT(sdk.Sent, IsEmpty());
    EXPECT_EQ(State(), state);
  }
}

TEST_F(AttributionTest, OnlyTheFirstActAndTheTutorialsEndCount) {
  const auto& sdk = BootWithSdk();
  EncounterModel model;
  // Of these four wins only the third round of the first act sends an event.
  for (const auto& [act, round] : {std::pair{1, 0}, {1, 3}, {1, 4}, {2, 1}}) {
    model.SetValue(EncounterValue::ActNumber, act);
    model.SetValue(EncounterValue::RoundNumber, round);
    Game->Analytics().TributeWon(model);
  }
  model.Choice.CurrentDifficulty = DifficultyName::None;
  // A run outside the tutorial sends nothing at its end, even when it is won.
  Game->Analytics().RunFinished(model, true);
  model.Choice.CurrentDifficulty = DifficultyName::Tutorial;
  Game->Analytics().RunFinished(model, false);
  EXPECT_THAT(sdk.Sent, ElementsAre("tutorial_act1_3_complete", "tutorial_fail"));
  ExpectNeverLogged("Dropped");
}

}  // namespace
}  // namespace Trovane
