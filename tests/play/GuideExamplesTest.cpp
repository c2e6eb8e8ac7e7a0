// The examples of docs/, word for word, and what they do. Each example stands between "// clang-format off" and
// "// clang-format on"; tests/docs-examples.sh checks that the guides show them so.

#include <gmock/gmock.h>

#include "harness/Player.h"
#include "harness/StagedEncounter.h"
#include "screens/common/LocalizationUtils.h"
#include "screens/common/SceneLoader.h"
#include "screens/input/Button.h"
#include "screens/input/KeyInputController.h"
#include "screens/input/SceneController.h"
#include "stage/Ui.h"
#include "support/PlayFixture.h"

namespace Trovane {
namespace {

// From docs/input.md.
// clang-format off
class ShopScene : public SceneController {
 public:
  ShopScene() {
    TakeInput(std::make_unique<GenericKeyInputController>(       // Or a KeyInputController of your own.
        GenericKeyInputController::Events{.OnCancel = [this] { Leave(); }}));
    auto& next = Add<Button>(LocalizeMisc("Continue"), Vec2{240, 64}, Buttons::Gold, [this] { Leave(); }).At({0, -200});
    next.WithPrompt("Proceed");                                  // The prompt follows device, binding and settings.
    ViewItemsToStartAt = {next};                                 // Keys start on the first that they can reach.
  }

 private:
  void Leave() { SceneLoader::UnloadCurrentScene(); }
};
// clang-format on

/// The tweens of docs/stage.md, on nodes of its own.
class Tweens : public Node {
 public:
  Routine Play() {
    // clang-format off
    die.TweenJump(slot, 20, 1, 0.3f).Delay(0.1f).OnComplete([this] { Land(); });
    die.ShakePosition(0.2f, 10);                       // Lies on top of Position, and never displaces it.
    TweenValue(0, 500, 0.5f, [this](double n) { _score.SetText(fmt::format("{:.0f}", n)); }).Ease(Linear);
    TweenField(GetStage().ChromaticAberration, 0, 0.5f);
    halo.TweenAlpha(0.3f, 1).Loops(Tween::Forever, LoopMode::Yoyo).Unscaled();
    co_await Sequence().Append(a.TweenScale(1.1f, 0.1f)).Join(b.TweenAlpha(0, 0.1f)).Wait(0.2f).Call(done);
    // clang-format on
  }

  Node& die = Add();
  Vec2 slot{100, 0};
  Node& halo = Add();
  Node& a = Add();
  Node& b = Add();
  int Landings = 0;
  int Dones = 0;
  std::function<void()> done = [this] { ++Dones; };

 private:
  void Land() { ++Landings; }

  Label& _score = Add<Label>("0", TextStyle{.Size = 18});

 public:
  const std::string& Score() const { return _score.Text(); }
};

class ShopExample : public PlayFixture {
 protected:
  ShopExample() : PlayFixture({.Scenes = {{SceneName::MainMenuScene, SceneOf<ShopScene>()}}}) {}
};

TEST_F(ShopExample, ThePadWalksToTheButtonAndPressesIt) {
  GameSession& game = *this;
  Open<ShopScene>(SceneName::MainMenuScene);
  // clang-format off
  Player player(game, Hands::Gamepad);
  player.Choose("Continue");  // Walks the focus to the item of that name or caption and presses it; throws if it cannot.
  // clang-format on
  Step();
  EXPECT_EQ(SceneLoader::GetActiveScene(), nullptr) << "The button left the scene";
}

class StageExamples : public PlayFixture {};

TEST_F(StageExamples, TheRewardSceneGrowsInAndLeavesByItself) {
  Stage& stage = GetStage();
  // clang-format off
  class RewardScene : public Scene {
   public:
    RewardScene() {                                            // Already in the tree: add, tween and start at once.
      Add<Panel>(Color::Black.WithAlpha(0.6f)).FillingScreen().Hittable();
      auto& card = Add<ColumnLayout>(12, Align::Center, Vec2{24, 20}).At({0, 40});  // Gap, alignment, padding.
      card.Add<Panel>(PanelStyle{.Fill = 0x2b2360_rgb, .FillBottom = 0x1c1645_rgb, .Radius = 16,
                                 .Border = 2, .BorderColor = 0x4a3f8f_rgb}).Stretched();  // Its background.
      card.Add<Image>("invaders/Blob", 96).Glow = {0x55d6f5_rgb, 12};
      card.Add<Label>("Gains <a>15 attack</a>.", TextStyle{.Size = 18}).Sized({260, 0});  // Wraps at 260.
      Start(Enter(card));
    }

   private:
    Routine Enter(Handle<Node> card) {
      co_await card->Scaled(0).TweenScale(1, 0.3f).Ease(OutBack);
      co_await WaitForSeconds(2);
      Destroy();                                               // Unloads the scene at the end of the frame.
    }
  };

  stage.Load<RewardScene>();
  // clang-format on
  Step();
  auto& scene = Find<RewardScene>();
  EXPECT_THAT(FindBlemishes(), testing::IsEmpty());
  Advance(0.3);
  EXPECT_FLOAT_EQ(scene.Find<ColumnLayout>()->Scale.x, 1);
  Advance(2.1);
  EXPECT_EQ(GetStage().Root().Find<RewardScene>(), nullptr);
}

TEST_F(StageExamples, TheTweensRunAndTheSequenceIsAwaited) {
  Tweens& tweens = GetStage().Load<Scene>().Add<Tweens>();
  tweens.Start(tweens.Play());
  Advance(1);
  EXPECT_EQ(tweens.die.Position, tweens.slot);
  EXPECT_EQ(tweens.Landings, 1);
  EXPECT_EQ(tweens.Score(), "500");
  EXPECT_EQ(tweens.Dones, 1);
  EXPECT_FLOAT_EQ(tweens.b.Alpha, 0);
}

class EncounterExample : public PlayFixture {};

TEST_F(EncounterExample, ATouchLaunchesTheDiceAndTheShopOpens) {
  GameSession& game = *this;
  // clang-format off
  EncounterScene& scene = OpenEncounter(game, {.Seed = 7, .Artifacts = {{ArtifactName::PiggyBank, 3}}});
  Player(game, Hands::Touch).Choose("LaunchButton");
  AdvanceToPhase(game, Phase::Draft);
  // clang-format on
  EXPECT_EQ(scene.Encounter().CurrentPhase(), Phase::Draft);
}

}  // namespace
}  // namespace Trovane
