/*
 * Plays encounters through a simulated player and checks the tips: the order in which the tutorial
 * shows them, the input they hold back, where their box lies and how it closes. A shared fixture
 * waits for a tip, closes it and launches, and the parameterized suites built on it repeat their
 * tests per device or per language. Tips are read strictly in sequence, because the next one is
 * awaited only once the one before it has been closed. Results are read from the encounter's model
 * for what was spent or bought, and from the views for what is on screen.
 */
#include <gmock/gmock.h>

#include "harness/Player.h"
#include "harness/StagedEncounter.h"
#include "rules/core/DataManager.h"
#include "rules/encounter/EncounterController.h"
#include "rules/panels/DraftPanel.h"
#include "screens/encounter/EncounterScene.h"
#include "screens/input/KeyPrompt.h"
#include "screens/presentation/EncounterLayout.h"
#include "screens/presentation/EncounterView.h"
#include "screens/presentation/TipBox.h"
#include "screens/presentation/TipPlacement.h"
#include "screens/presentation/board/GridView.h"
#include "screens/presentation/board/TileView.h"
#include "support/Languages.h"
#include "support/PlayFixture.h"

namespace Trovane {
namespace {

using enum TipName;

class TipFixture : public PlayFixture {
 protected:
  using PlayFixture::PlayFixture;

  // Looked up anew at each call, so it follows whichever encounter scene is open; a test has to
  // open one first.
  EncounterController& Encounter() { return Find<EncounterView>().Encounter(); }

  // The ASSERT returns from this method alone. Callers wrap the call in ASSERT_NO_FATAL_FAILURE,
  // or the test would go on without its tip.
  void AwaitTip(TipName tip) {
    const TipManager& tips = Encounter().Tips();
    ASSERT_TRUE(AdvanceUntil([&] { return tips.CurrentTip() == tip; }, 30)) << NameOf(tip);
    // Callers press or measure the box right after this, so a little more time passes once the tip
    // has become current.
    Advance(0.4);
  }

  /// Presses a place on the screen, or with keys what stands for it.
  void Press(Vec2 place, SDL_Scancode key, SDL_GameControllerButton button) {
    // Mouse and touch use the place and ignore the key and the button. For the other devices it is
    // the reverse, and both are handed on, since the choice between them is not made here.
    if (Commander.Uses == Hands::Mouse) return Commander.Click(place);
    if (Commander.Uses == Hands::Touch) return Commander.Touch(place, place);
    Commander.Press(key, button);
  }

  // A pointer aims at wherever the box lies now, so the box must exist even when a key is going to
  // close it.
  void CloseTip() { Press(Find<TipBox>().WorldPosition(), SDL_SCANCODE_SPACE, SDL_CONTROLLER_BUTTON_A); }
  void Launch() { Press(EncounterLayout::LaunchButton.Center, SDL_SCANCODE_RETURN, SDL_CONTROLLER_BUTTON_X); }

  // Give the tips in the order they come up. The first one that fails to appear ends the reading,
  // and the tips after it are not tried.
  void Read(std::initializer_list<TipName> tips) {
    for (const TipName tip : tips) {
      ASSERT_NO_FATAL_FAILURE(AwaitTip(tip));
      CloseTip();
    }
  }

  // Press reads its Uses at every call, so a test sets the device before its first press.
  Player Commander{*this};
};

class TutorialTipTest : public TipFixture, public testing::WithParamInterface<Hands> {
 protected:
  /// Tries to buy, to reroll and to leave.
  void MeddleWithTheShop() {
    // Makes seven presses, at x = -300, -200 and so on up to 300. With a pointer they sweep a row
    // of the shop; with keys each is the same Return or X.
    for (float x = -300; x <= 300; x += 100) Press({x, -260}, SDL_SCANCODE_RETURN, SDL_CONTROLLER_BUTTON_X);
    Press(EncounterLayout::RerollButton.Center, SDL_SCANCODE_R, SDL_CONTROLLER_BUTTON_Y);
  }

  int Count(EncounterValue counter) { return Encounter().Model().GetIntValue(counter); }

  /// The shop's tips are up before the shop could be used, so no one plays it without them.
  void AwaitTipAsTheShopLands(TipName tip) {
    // Fatal, because the short wait below means nothing before the draft is active. A late tip is
    // only reported, and the test goes on.
    ASSERT_TRUE(AdvanceUntil([&] { return Encounter().Draft().IsActive(); }));
    EXPECT_TRUE(AdvanceUntil([&] { return Encounter().Tips().CurrentTip() == tip; }, 0.5)) << NameOf(tip);
  }
};

TEST_P(TutorialTipTest, LeadsThroughAnUndisturbedShopToFreePlay) {
  Commander.Uses = GetParam();
  Open(SceneName::EncounterScene);
  ASSERT_NO_FATAL_FAILURE(Read({Tip01, Tip02, Tip03, Tip04, Tip05, Tip06, Tip07, Tip08, Tip09}));
  Advance(0.5);
  Launch();

  ASSERT_NO_FATAL_FAILURE(AwaitTipAsTheShopLands(Tip10));
  // Read before the first meddling, so the comparison after Tip15 spans all four rounds of presses
  // in this shop.
  const int chrono = Count(EncounterValue::ChronoToken);
  // The tip was only just seen, without the extra wait of AwaitTip, so these presses come as early
  // as they can. The loop then awaits Tip10 again, so they must not have closed it.
  MeddleWithTheShop();
  for (const TipName tip : {Tip10, Tip11}) {
    ASSERT_NO_FATAL_FAILURE(AwaitTip(tip));
    MeddleWithTheShop();
    EXPECT_FALSE(Encounter().Selection().IsSelecting());
    EXPECT_EQ(Count(EncounterValue::ShopToken), 3);
    CloseTip();
  }
  MeddleWithTheShop();
  ASSERT_NO_FATAL_FAILURE(Read({Tip12, Tip13, Tip14, Tip15}));
  EXPECT_EQ(Count(EncounterValue::ChronoToken), chrono);
  EXPECT_EQ(Encounter().Model().GetArtifactPosition(ArtifactName::MeteorShower), 5);
  EXPECT_GE(Count(EncounterValue::BudgeToken), 2) << "The tip asks for two budges";

  Advance(0.5);
  Launch();
  ASSERT_NO_FATAL_FAILURE(AwaitTipAsTheShopLands(Tip16));
  MeddleWithTheShop();
  EXPECT_EQ(Count(EncounterValue::ShopToken), 3) << "Nothing is bought before the tip is read";
  ASSERT_NO_FATAL_FAILURE(Read({Tip16, Tip17}));
  Advance(2);
  EXPECT_TRUE(DataManager::LoggerDataSO().IsTutorialComplete);
  // Compared with a default-constructed value, so a limit that outlives the last tip fails here.
  EXPECT_EQ(Encounter().Tips().InputLimits(), TipInputLimits{});
}

// The printed device becomes part of the test's name, so it has to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Devices, TutorialTipTest,
                         testing::Values(Hands::Mouse, Hands::Touch, Hands::Keyboard, Hands::Gamepad),
                         testing::PrintToStringParamName());

class TipKeysTest : public TipFixture, public testing::WithParamInterface<Hands> {
 protected:
  // The button may be absent, or its prompt may be there with neither label nor image. Both count
  // as not shown.
  static bool IsShown(const char* button) {
    AViewItem* item = Player::TryFind(button);
    auto* prompt = item != nullptr ? item->Find<KeyPrompt>() : nullptr;
    return prompt != nullptr && (prompt->Find<Label>() != nullptr || prompt->Find<Image>() != nullptr);
  }
};

TEST_P(TipKeysTest, TheLaunchTipLetsItsKeyLaunchAndNoPromptShowsWhileTheTutorialPlaysByItself) {
  Commander.Uses = GetParam();
  Open(SceneName::EncounterScene);
  ASSERT_NO_FATAL_FAILURE(Read({Tip01, Tip02, Tip03, Tip04, Tip05, Tip06, Tip07, Tip08}));
  ASSERT_NO_FATAL_FAILURE(AwaitTip(Tip09));
  EXPECT_TRUE(IsShown("LaunchButton")) << "The tip asks for a launch";
  // Pressed while Tip09 is still up, whereas the test above closes that tip first. The one press
  // has to launch and to take the tip away.
  Launch();
  Advance(0.2);
  EXPECT_FALSE(Encounter().Tips().IsShowingTip());
  EXPECT_FALSE(IsShown("LaunchButton")) << "The dice are on their way";

  ASSERT_TRUE(AdvanceUntil([&] { return Encounter().Draft().IsActive(); }));
  ASSERT_NO_FATAL_FAILURE(Read({Tip10, Tip11}));
  // The tutorial buys two cards for the player, and no key acts until it has.
  bool wasNextTurnSeen = false;
  bool wasItsKeyShown = false;
  // The flags are gathered within the wait, at each check of the condition, because the button may
  // have come and gone by the time Tip12 is up.
  const bool isBought = AdvanceUntil([&] {
    wasNextTurnSeen = wasNextTurnSeen || Player::TryFind("LeaveShop") != nullptr;
    wasItsKeyShown = wasItsKeyShown || IsShown("LeaveShop");
    return Encounter().Tips().CurrentTip() == Tip12;
  });
  ASSERT_TRUE(isBought);
  // Without this the next check could pass merely because the button never appeared.
  EXPECT_TRUE(wasNextTurnSeen);
  EXPECT_FALSE(wasItsKeyShown);
  ASSERT_NO_FATAL_FAILURE(Read({Tip12, Tip13, Tip14, Tip15}));
  Advance(0.5);
  EXPECT_TRUE(IsShown("LaunchButton")) << "Once the tips are read, the launch key is back";
}

INSTANTIATE_TEST_SUITE_P(Devices, TipKeysTest, testing::Values(Hands::Keyboard, Hands::Gamepad),
                         testing::PrintToStringParamName());

class TipBoxTest : public TipFixture, public testing::WithParamInterface<const char*> {
 protected:
  // GoogleTest sets the parameter before it builds the fixture, so GetParam already works here.
  TipBoxTest() : TipFixture({.Language = GetParam()}) {}
};

TEST_P(TipBoxTest, EveryTipFitsBesideItsSubjectAndOneOffsLiftTheirLimits) {
  // Set before the scene opens, so it starts with the tutorial done and these two tips played. The
  // loop then raises each tip itself.
  DataManager::LoggerDataSO().IsTutorialComplete = true;
  DataManager::LoggerDataSO().TipsPlayed = {TipTrigger, TipMult};
  Open(SceneName::EncounterScene);
  TipManager& tips = Encounter().Tips();
  Advance(6);

  for (const TipName tip : Members<TipName>()) {
    if (tip == None) continue;
    SCOPED_TRACE(NameOf(tip));
    tips.Tip(tip, 0);
    ASSERT_NO_FATAL_FAILURE(AwaitTip(tip));

    const Rect box = Find<TipBox>().WorldRect();
    EXPECT_TRUE(Rect::Around({0, 0}, CanvasSize).Contains(box));
    // A tip without a Highlight has nothing to keep clear of; for the others the box must also
    // miss a margin of 8 around the subject.
    if (const auto subject = PlacementOf(tip, 3).Highlight) EXPECT_FALSE(box.Overlaps(subject->Grown({8, 8})));
    EXPECT_THAT(FindBlemishes(), testing::IsEmpty());

    CloseTip();
    Advance(0.4);
    ASSERT_FALSE(tips.IsShowingTip());
    // Relies on the order of TipName: values from Tip01 to Tip16 are exempt, and those before or
    // after them must leave no limits.
    if (tip < Tip01 || tip > Tip16) EXPECT_EQ(tips.InputLimits(), TipInputLimits{});
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, TipBoxTest, testing::ValuesIn(PresentLanguages()), NameOfLanguage);

TEST_F(TipFixture, ATooltipWaitsForTheTipThatItWouldCover) {
  EncounterScene& scene = OpenEncounter(*this, {.Invaders = {{EntityName::Migo, {2, 0}}}});
  TileView& under = Find<GridView>().GetTileView({2, 0});
  AViewItem& aside = *scene.Anchors.ScorePanelTooltip;
  Encounter().Tips().Tip(TipMult, 0);
  ASSERT_NO_FATAL_FAILURE(AwaitTip(TipMult));
  const Rect box = Find<TipBox>().WorldRect();

  Commander.PointAt(under);
  // Makes sure that the pointer did reach the tile, so that the missing tooltip is the tip's
  // doing.
  ASSERT_TRUE(under.IsHovered());
  EXPECT_EQ(scene.CurrentlyShowingTooltip(), nullptr) << "It would lie over the tip";
  Commander.PointAt(aside);
  ASSERT_EQ(scene.TooltipOwner(), &aside);
  EXPECT_FALSE(scene.CurrentlyShowingTooltip()->WorldRect().Overlaps(box));

  // The tile is hovered again before the box goes, so its tooltip has to appear without another
  // move of the pointer.
  Commander.PointAt(under);
  Encounter().Tips().ClickTipBox();  // The pointer stays where it is.
  Advance(0.1);
  EXPECT_EQ(scene.TooltipOwner(), &under);
}

TEST_F(TipFixture, TipsShowTheirKeyAndLeavingTheTutorialAsksFirstSinceItWillStartAgain) {
  Open(SceneName::EncounterScene);
  ASSERT_FALSE(DataManager::LoggerDataSO().IsTutorialComplete) << "The tutorial, which keeps no save point";
  Commander.Uses = Hands::Keyboard;
  ASSERT_NO_FATAL_FAILURE(Read({Tip01}));
  // A key has closed Tip01 by now, so the keyboard is the device in use when the prompt is read.
  ASSERT_NO_FATAL_FAILURE(AwaitTip(Tip02));
  const auto* cap = Find<TipBox>().Find<KeyPrompt>()->Find<Label>();
  ASSERT_NE(cap, nullptr);
  EXPECT_EQ(cap->Text(), "Space") << "The key that closes it, as it does every tip";
  CloseTip();
  ASSERT_NO_FATAL_FAILURE(Read({Tip03, Tip04, Tip05, Tip06, Tip07, Tip08, Tip09}));
  Advance(0.5);
  Commander.Press(SDL_SCANCODE_ESCAPE);
  Advance(0.6);
  ASSERT_TRUE(Find<EncounterScene>().IsPaused());
  Commander.Choose("PauseExit");
  Advance(0.6);
  ASSERT_TRUE(SceneLoader::IsSceneLoaded(SceneName::ConfirmPromptSceneAdditive));
  // Refusing must leave the encounter open with its pause menu still up, since PauseExit is chosen
  // again below.
  Commander.Choose("ConfirmNo");
  Advance(0.6);
  EXPECT_EQ(SceneLoader::GetActiveSceneName(), SceneName::EncounterScene);

  Commander.Choose("PauseExit");
  Advance(0.6);
  Commander.Choose("ConfirmYes");
  ASSERT_TRUE(AdvanceToScene(SceneName::MainMenuScene));
  EXPECT_FALSE(DataManager::PlayerHasRunInProgress()) << "Start begins the tutorial anew";
}

TEST_F(TipFixture, CancelClosesTheTipAndGoesOnToDoWhatItDoesInThePhase) {
  EncounterScene& scene = OpenEncounter(*this);
  Commander.Uses = Hands::Gamepad;
  Commander.Press(SDL_CONTROLLER_BUTTON_X);
  AdvanceToPhase(*this, Phase::Draft);
  Encounter().Tips().Tip(TipMult, 0);
  ASSERT_NO_FATAL_FAILURE(AwaitTip(TipMult));
  ASSERT_EQ(scene.Hub().Focus(), nullptr) << "A tip takes the focus away";

  // This one press has two effects to show: the tip closes, and the focus, null until now, goes to
  // the empty item.
  Commander.Press(SDL_CONTROLLER_BUTTON_B);
  Advance(0.5);
  EXPECT_FALSE(Encounter().Tips().IsShowingTip());
  EXPECT_EQ(scene.Hub().Focus(), &scene.View().EmptyViewItem()) << "In the shop, cancel looks away from the cards";
}

}  // namespace
}  // namespace Trovane
