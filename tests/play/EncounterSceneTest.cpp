/*
 * Plays whole turns of an encounter and checks what the screen shows for them. A turn goes from
 * the player phase through scoring to the draft and back, and the tests step time forward until
 * the phase they need is reached. Some set model values directly and then call the view, to reach
 * amounts or moments that play would take long to produce. Others close or leave the scene midway,
 * or follow a short animation by sampling it at chosen times.
 */
#include <algorithm>
#include <array>
#include <string_view>

#include "harness/Player.h"
#include "harness/StagedEncounter.h"
#include "rules/panels/DicePanel.h"
#include "rules/panels/DraftPanel.h"
#include "screens/encounter/EncounterScene.h"
#include "screens/panels/DiceView.h"
#include "screens/presentation/ActionButtons.h"
#include "screens/presentation/BottomPanelView.h"
#include "screens/presentation/CharacterPanel.h"
#include "screens/presentation/EncounterView.h"
#include "screens/presentation/Floating.h"
#include "screens/presentation/score/ScorePanel.h"
#include "screens/presentation/score/StellarVisualizer.h"
#include "support/PlayFixture.h"

namespace Trovane {
namespace {

class EncounterSceneTest : public PlayFixture {
 protected:
  // Reads the text on the button rather than the model, so a count that was not refreshed is
  // caught. The cast to a reference throws if the named node is not a TokenButton.
  static std::string CountOn(std::string_view button) {
    return dynamic_cast<TokenButton&>(Player::Find(button)).Count().Text();
  }
};

TEST_F(EncounterSceneTest, RerollsAndLaunchesWithEveryDevice) {
  for (const Hands hands : Members<Hands>()) {
    SCOPED_TRACE(fmt::format("{}", hands));
    // A new encounter for each device, so the reroll count starts at 2 again.
    EncounterController& encounter = OpenEncounter(*this).Encounter();
    Player player(*this, hands);
    EXPECT_EQ(CountOn("RerollButton"), "2");

    player.Choose("RerollButton");
    AdvanceToPhase(*this, Phase::Player);
    EXPECT_EQ(CountOn("RerollButton"), "1");

    player.Choose("LaunchButton");
    AdvanceToPhase(*this, Phase::Draft);
    EXPECT_EQ(Player::TryFind("LaunchButton"), nullptr);

    // The launch button is gone in the draft, so the turn is continued by key or pad button
    // instead of by choosing an item.
    player.Press(SDL_SCANCODE_RETURN, SDL_CONTROLLER_BUTTON_X);
    AdvanceToPhase(*this, Phase::Player);
    EXPECT_EQ(Find<PipBar>().Shown(), encounter.Model().GetIntValue(EncounterValue::Hearts));
    EXPECT_THAT(FindBlemishes(), testing::IsEmpty());
  }
}

TEST_F(EncounterSceneTest, TheStarStaysOnTheScreenAtItsLargest) {
  for (const int act : {1, 2, 3}) {
    SCOPED_TRACE(act);
    EncounterScene& scene = OpenEncounter(*this, {.Values = {{EncounterValue::ActNumber, act}}});
    EncounterController& encounter = scene.Encounter();
    encounter.OnPressScoreButton();
    Advance(0.5);
    // Far past the target: the star grows all the way.
    encounter.Model().SetValue(EncounterValue::CurrentScore, BigValue(1'000'000));
    // The score was written straight to the model, so the view is told of a gain by hand.
    scene.View().OnAtkGained(BigValue(1));
    Advance(1.5);
    ASSERT_TRUE(encounter.IsScoringPhase());
    Node& star = Find<StellarVisualizerController>();
    EXPECT_NEAR(star.Scale.x, act == 1 ? 1.3F : act == 2 ? 1.8F : 3.5F, 0.01F);
    const auto suns = star.FindAll<Node>();
    const auto sun = std::ranges::find(suns, std::string_view("Sun"), &Node::Name);
    ASSERT_NE(sun, suns.end());
    const Rect place = (*sun)->WorldRect();
    // World coordinates have their origin in the middle of the canvas, so its lower edge lies at
    // minus half the height. The sun's rectangle includes the star's scale, which makes the
    // largest act the hardest case.
    EXPECT_GE(place.Min.y, -CanvasSize.y / 2);
    EXPECT_NEAR(place.Center().x, 0, 1);
  }
}

TEST_F(EncounterSceneTest, TheHeartsBarLightsItsShareOfTheRowAtOnce) {
  EncounterScene& scene = OpenEncounter(*this);
  EncounterModel& model = scene.Encounter().Model();
  const PipBar& hearts = Find<PipBar>();
  // Out of a bar of 800: 169, 329.332, 480, 636.919 and 800.
  constexpr std::array Shares{0.0F, 0.21125F, 0.411665F, 0.6F, 0.796149F, 1.0F};
  // The index is the number of hearts: 3 hearts light 480 of 800, which is 0.6. No time passes
  // between the update and the check, so a bar that slides to its new length would fail.
  for (int amount = 0; amount < std::ssize(Shares); ++amount) {
    model.SetValue(EncounterValue::Hearts, amount);
    scene.View().UpdateTextEverywhere();
    EXPECT_NEAR(hearts.LitFraction(), Shares.at(static_cast<std::size_t>(amount)), 1e-4) << amount;
  }
  // The loop ended on 5 hearts with the bar full, and that is the state which must survive the 7.
  model.SetValue(EncounterValue::Hearts, 7);
  scene.View().UpdateTextEverywhere();
  EXPECT_EQ(hearts.Shown(), 5) << "An amount beyond the bar leaves it as it was";
  EXPECT_FLOAT_EQ(hearts.LitFraction(), 1);
}

TEST_F(EncounterSceneTest, AfterAPlacementByKeyTheFocusLeavesTheBoardInSight) {
  EncounterScene& scene = OpenEncounter(*this);
  EncounterController& encounter = scene.Encounter();
  encounter.OnPressScoreButton();
  AdvanceToPhase(*this, Phase::Draft);
  encounter.Model().SetValue(EncounterValue::ShopToken, 20);
  for (const int slot : {0, 1, 2}) encounter.Draft().GetChoice(slot).DebugInitializeUnit(EntityName::Migo);
  Advance(1);
  // Taken once, before anything is bought, so that indexes 0 to 2 go on meaning the same cards
  // after purchases.
  const std::vector<AViewItem*> cards = scene.View().ShownBottomPanel()->FocusItems();
  Player player(*this, Hands::Keyboard);
  // ASSERT_TRUE returns from the enclosing function, here only the lambda. After a failed
  // placement the test itself therefore runs on to the next expectation.
  const auto place = [&](AViewItem& card) {
    player.Choose(card);
    ASSERT_TRUE(AdvanceUntil([&] { return encounter.Selection().IsSelecting(); }, 1));
    player.Choose(*Handle(scene.View().FindViewItem(encounter.Selection().Candidates().back())));
    AdvanceToPhase(*this, Phase::Draft);
  };

  place(*cards.at(1));
  EXPECT_EQ(scene.Hub().Focus(), cards[0]) << "The shop's first card takes the focus back";
  // Card 2 is still for sale, yet the focus must rest on the empty item and not jump to it.
  // Otherwise a tooltip would open over the board.
  place(*cards[0]);
  EXPECT_EQ(scene.Hub().Focus(), &scene.View().EmptyViewItem());
  EXPECT_EQ(scene.CurrentlyShowingTooltip(), nullptr);
  Advance(1);
  EXPECT_EQ(scene.Hub().Focus(), &scene.View().EmptyViewItem()) << "Nothing takes the resting focus away";
  // From the resting place a direction key enters the shop again, at the first of the three cards
  // that has not been bought.
  player.Press(SDL_SCANCODE_RIGHT);
  EXPECT_EQ(scene.Hub().Focus(), cards[2]);
}

TEST_F(EncounterSceneTest, ARightClickUndoesTheBudges) {
  EncounterController& encounter = OpenEncounter(*this, {.Values = {{EncounterValue::BudgeToken, 3}}}).Encounter();
  Dice& die = encounter.Tray().GetDiceAtIndex(0);
  // Depending on its roll the die may have no room upwards, so it goes down in that case. Either
  // way one of the 3 tokens is spent and 2 remain.
  ASSERT_TRUE(die.CanBudgeUp() ? die.BudgeUp() : die.BudgeDown());
  AdvanceToPhase(*this, Phase::Player);
  EXPECT_EQ(CountOn("UndoBudgeButton"), "2");

  // The click lands on an empty spot, so the undo belongs to the right button itself and not to an
  // item under the pointer.
  Player(*this).Click({0, 350}, SDL_BUTTON_RIGHT);
  EXPECT_EQ(CountOn("BudgeButton"), "3");
  EXPECT_FALSE(encounter.CanUndoBudge());
}

TEST_F(EncounterSceneTest, KeysDoNothingDuringATransition) {
  EncounterController& encounter = OpenEncounter(*this).Encounter();
  // Time is not advanced to the end of the transition, so both keys arrive while the encounter is
  // still the scene underneath. A reroll would lower the ChronoToken from 2 to 1, and Return would
  // start the scoring.
  SceneLoader::LoadSceneWithTransition(SceneName::MainMenuScene);
  Player player(*this, Hands::Keyboard);
  player.Press(SDL_SCANCODE_R);
  player.Press(SDL_SCANCODE_RETURN);
  EXPECT_EQ(encounter.CurrentPhase(), Phase::Player);
  EXPECT_EQ(encounter.Model().GetIntValue(EncounterValue::ChronoToken), 2);
}

TEST_F(EncounterSceneTest, ClosesAtAnyMomentOfAScoringAndResumesTheTurn) {
  for (const double seconds : {0.1, 0.7, 1.3}) {
    // A Handle instead of a reference, because the scene is destroyed within the loop and the
    // handle then tests false.
    const Handle scene = OpenEncounter(*this);
    const std::string budges = CountOn("BudgeButton");
    Player(*this, Hands::Keyboard).Press(SDL_SCANCODE_RETURN);
    Advance(seconds);
    ASSERT_TRUE(scene->Encounter().IsScoringPhase());
    // Sets a shake going as well, so that the scene closes with an effect under way. The stage
    // outlives the scene, and its ChromaticAberration must be 0 at the end.
    scene->View().WaitAndShake(0);
    Step();

    // Opening the scene again replaces the running one. The turn resumes from before the scoring:
    // nothing has been added to the total, and the budge count is the one noted at the start.
    EncounterScene& resumed = Open<EncounterScene>(SceneName::EncounterScene);
    EXPECT_FALSE(scene);
    AdvanceToPhase(*this, Phase::Player);
    EXPECT_EQ(resumed.Encounter().Model().GetBigDoubleValue(EncounterValue::TotalScore), 0);
    EXPECT_EQ(CountOn("BudgeButton"), budges);
    EXPECT_EQ(GetStage().ChromaticAberration, 0);
  }
}

TEST_F(EncounterSceneTest, GainsRiseAndCleanUpAfterThemselves) {
  Node& tile = OpenEncounter(*this).Add();
  const auto textOf = [](Node& node) { return dynamic_cast<Label&>(node).Text(); };
  Node& small = Floating::Score(tile, 47);
  EXPECT_EQ(textOf(small), "47");
  // The text is rounded before it is shown, so 99.6 reads as 100.
  Node& rainbow = Floating::Score(tile, 99.6);
  EXPECT_EQ(textOf(rainbow), "<rainb>100!</rainb>");
  Node& huge = Floating::Score(tile, 5000);
  EXPECT_EQ(textOf(Floating::Score(tile, BigValue::Infinity())), "<rainb>INFINITY!</rainb>");
  EXPECT_EQ(textOf(Floating::Mult(tile, 2.5)), "+2.5X");
  EXPECT_EQ(textOf(Floating::Mult(tile, BigValue(3, 150))), "+3.000e150X");
  EXPECT_EQ(textOf(Floating::Mult(tile, BigValue::Infinity())), "+1.000e1000X");
  // Each starts unseen, shows after its first frame and has grown to its size a tenth of a second later.
  EXPECT_EQ(small.Alpha, 0);
  Advance(0.15);
  EXPECT_GT(small.Alpha, 0.8F);
  // The sizes expected here fit 1.1 * (1 + score / 1000): 47 gives 1.1517, and 99.6 counts as its
  // rounded 100 and gives 1.21. For 5000 that would be 6.6, but the size stops at 2.5.
  EXPECT_FLOAT_EQ(small.Scale.x, 1.1F * 1.047F);
  EXPECT_FLOAT_EQ(rainbow.Scale.x, 1.21F);
  EXPECT_FLOAT_EQ(huge.Scale.x, 2.5F);
  Floating::UpText(tile, FloatingUpType::LevelUp);
  Floating::Tokens(tile, EncounterValue::ShopToken, 3);
  // The three tokens come one after another: a single image at first, and all three half a second
  // later.
  EXPECT_EQ(tile.FindAll<Image>().size(), 1);
  Advance(0.5);
  EXPECT_EQ(tile.FindAll<Image>().size(), 3);
  Advance(2);
  // The test removes nothing itself, so texts and images have to leave the tile on their own once
  // they have played.
  EXPECT_THAT(tile.Children(), testing::IsEmpty());
}

TEST_F(EncounterSceneTest, ADieSwellsOnTheFourthBeatAndIsBackAQuarterSecondLater) {
  EncounterScene& scene = OpenEncounter(*this);
  AdvanceToPhase(*this, Phase::Player);
  Advance(1);
  // The first die that takes part in the beat goes at once.
  const std::vector<Dice*>& order = scene.Encounter().Tray().DiceVisualOrder();
  const auto first = std::ranges::find_if(order, [](const Dice* die) { return die->IsActive() && !die->IsRolling(); });
  ASSERT_NE(first, order.end());
  std::vector<DiceView*> views = GetStage().Root().FindAll<DiceView>();
  // Views are found in tree order, which need not be the visual order, so the view is matched by
  // the address of its die.
  const auto view = std::ranges::find_if(views, [&](const DiceView* die) { return &die->GetDice() == *first; });
  ASSERT_NE(view, views.end());
  const DieFace& face = *(*view)->Find<DieFace>();
  // Emitted by hand, so the time of the swell is known exactly: the samples fall 0.05 and 0.26
  // seconds after it.
  scene.View().On4Beat.Emit();
  Advance(0.05);
  EXPECT_NEAR(face.Scale.x, 1.05F, 0.01F);
  // Its turning lasts a fifth of a second, but the swell goes down as soon as it has come.
  Advance(0.21);
  EXPECT_NEAR(face.Scale.x, 1, 1e-3F);
}

TEST_F(EncounterSceneTest, TheScoreAreaStandsLowerWhileAnOpponentStandsBeneathIt) {
  EncounterView& view = OpenEncounter(*this).View();
  Node& score = *view.ScoreArea().Find<ScorePanel>();
  // Measured instead of written down, so the test holds wherever the layout puts the panel. Both
  // moves are compared with this one value, so the way up must undo the full 20 units.
  const float rest = score.WorldPosition().y;
  view.MoveScoreAreaDown();
  Advance(0.4);
  EXPECT_NEAR(score.WorldPosition().y, rest - 20, 0.5F);
  view.MoveScoreAreaUp();
  Advance(0.4);
  EXPECT_NEAR(score.WorldPosition().y, rest, 0.5F);
}

}  // namespace
}  // namespace Trovane
