#include <algorithm>
#include <numeric>
#include <ranges>
#include <vector>

#include "harness/Player.h"
#include "harness/StagedEncounter.h"
#include "rules/core/DataManager.h"
#include "rules/encounter/ContentGetter.h"
#include "rules/encounter/DraftTasks.h"
#include "rules/encounter/TributeTasks.h"
#include "rules/panels/Panels.h"
#include "screens/common/SoundPlayer.h"
#include "screens/constellations/ConstellationScreen.h"
#include "screens/panels/DicePanelView.h"
#include "screens/panels/DraftChoiceView.h"
#include "screens/panels/FinalBossViews.h"
#include "screens/panels/MiniDicePanel.h"
#include "screens/panels/OfferCard.h"
#include "screens/panels/result/Playback.h"
#include "screens/presentation/EncounterLayout.h"
#include "screens/presentation/TooltipView.h"
#include "screens/presentation/score/BigCounter.h"
#include "screens/presentation/score/ScorePanel.h"
#include "support/PlayFixture.h"

namespace Trovane {
namespace {

/// The first shop of a run, with tokens to spare and a Migo on its first card.
EncounterController& OpenShopWithAMigoFirst(PlayFixture& game) {
  EncounterController& encounter = OpenEncounter(game).Encounter();
  encounter.OnPressScoreButton();
  AdvanceToPhase(game, Phase::Draft);
  encounter.Model().SetValue(EncounterValue::ShopToken, 20);
  encounter.Draft().GetChoice(0).DebugInitializeUnit(EntityName::Migo);
  game.Advance(1);
  return encounter;
}

using PanelsTest = PlayFixture;

TEST_F(PanelsTest, ACountAlwaysEndsOnItsTarget) {
  BigValue written;
  BigCounter counter(GetStage().Load(), 0, [&](const BigValue& value) { written = value; });
  for (const BigValue& target :
       {BigValue(340), BigValue(7.5, 12), BigValue(42), BigValue(-3.0, 250), BigValue::Infinity(), BigValue(0)}) {
    const float seconds = counter.CountTo(target, 0.5F, 0.1F);
    Advance(seconds / 2);
    EXPECT_NE(written, target);
    Advance(seconds / 2 + 0.1);
    EXPECT_EQ(written, target);
  }
}

// A multiplier of 3.5 must not come back as 4 at the end of the run.
TEST_F(PanelsTest, TheBestTurnKeepsTheTenthsOfItsMultiplier) {
  EXPECT_EQ(FormatMult(3.5), "3.5");
  EXPECT_EQ(FormatMult(BigValue(2.25, 40)), "2.250e40");
  EXPECT_EQ(FormatMult(BigValue::Infinity()), "INFINITY");
  // The badges on tiles and cards keep their short form below the cap, and read as infinite at it.
  EXPECT_EQ(FormatBadge(BigValue(2.5, 6), true), "2.5M");
  EXPECT_EQ(FormatBadge(BigValue::Infinity(), true), "INFINITY");

  EncounterScene& staged = OpenEncounter(*this);
  EncounterModel& model = staged.Encounter().Model();
  model.BestTurnScore = 60;
  model.BestTurnMult = 3.5;
  staged.Encounter().Victory().ShowPanel();
  Advance(VictoryPanel::ShowTime + 0.5);
  EXPECT_THAT(GetStage().Root().FindAll<Label>(),
              testing::Contains(testing::Property(&Label::Text, testing::HasSubstr("X 3.5"))));
}

TEST_F(PanelsTest, TheBestTurnFitsItsPlateAtAnySize) {
  EncounterScene& staged = OpenEncounter(*this);
  EncounterModel& model = staged.Encounter().Model();
  for (const auto& [score, mult] :
       {std::pair{BigValue(1.5, 20), BigValue(7, 19)}, std::pair{BigValue(-2.5, 150), BigValue(4.25, 150)},
        std::pair{BigValue::Infinity(), BigValue::Infinity()}}) {
    model.BestTurnScore = score;
    model.BestTurnMult = mult;
    staged.Encounter().Victory().ShowPanel();
    Advance(VictoryPanel::ShowTime + 3.5);
    EXPECT_THAT(FindBlemishes(), testing::IsEmpty());
    staged.Encounter().Victory().HidePanel();
    Advance(VictoryPanel::HideTime + 0.5);
  }
}

TEST(SplitFloatTest, SharesAddUpAndAreSpreadOutWhenTimeIsShort) {
  Random random(1);
  const std::vector<float> ample = SplitFloat(2, 4, 0.2F, random);
  EXPECT_NEAR(std::reduce(ample.begin(), ample.end()), 2, 1e-4);
  EXPECT_THAT(ample, testing::Each(testing::Ge(0.2F)));

  const auto some = testing::Ge(0.2F);
  EXPECT_THAT(SplitFloat(0.5F, 5, 0.2F, random), testing::ElementsAre(0, some, 0, some, 0));
  EXPECT_THAT(SplitFloat(0.1F, 2, 0.2F, random), testing::ElementsAre(0, 0));
}

TEST_F(PanelsTest, TheFinalBossShowsTheHeartsThatItHasLeft) {
  EncounterController& encounter = OpenEncounter(*this).Encounter();
  const auto hearts = [this] {
    std::vector<std::string> pictures;
    for (const Image* image : Find<FinalBossPanelView>().FindAll<Image>()) {
      if (image->PictureName().starts_with("icons/Heart")) pictures.push_back(image->PictureName());
    }
    return pictures;
  };
  encounter.Engine().Queue<SetupFinalBossTask>();
  AdvanceToPhase(*this, Phase::Player);
  EXPECT_THAT(hearts(), testing::ElementsAre("icons/Heart", "icons/Heart", "icons/Heart"));

  encounter.Engine().Queue<FinalBossLoseHPTask>();
  encounter.Engine().Queue<FinalBossLoseHPTask>();
  Advance(0.5);
  EXPECT_THAT(hearts(), testing::ElementsAre("icons/Heart", "icons/HeartEmpty", "icons/HeartEmpty"));
}

TEST_F(PanelsTest, TheTurnsLeftStandApartAndTheBossesSpentOnesShowEmpty) {
  EncounterModel& model = OpenEncounter(*this).Encounter().Model();
  auto& panel = Find<ScorePanel>();
  const auto hourglasses = [&](int turns) {
    model.SetValue(EncounterValue::TurnsRemaining, turns);
    panel.UpdateTextEverywhere();
    Step();
    std::vector<std::string> pictures;
    std::vector<Rect> places;
    for (const Image* image : panel.FindAll<Image>()) {
      if (!image->PictureName().starts_with("icons/Hourglass")) continue;
      for (const Rect& other : places) EXPECT_FALSE(other.Overlaps(image->WorldRect())) << turns;
      EXPECT_TRUE(panel.WorldRect().Contains(image->WorldRect())) << turns;
      places.push_back(image->WorldRect());
      pictures.push_back(image->PictureName() == "icons/Hourglass" ? "full" : "empty");
    }
    return pictures;
  };
  EXPECT_THAT(hourglasses(4), testing::ElementsAre("full", "full", "full", "full"));
  EXPECT_THAT(hourglasses(2), testing::ElementsAre("full", "full", "empty", "empty"));
  EXPECT_THAT(hourglasses(6), testing::Each("full"));

  model.IsFinalBoss = true;
  EXPECT_THAT(hourglasses(7), testing::AllOf(testing::SizeIs(7), testing::Each("full")));
  EXPECT_THAT(hourglasses(3), testing::ElementsAre("full", "full", "full", "empty", "empty", "empty", "empty"));
  EXPECT_THAT(FindBlemishes(), testing::IsEmpty());
}

TEST_F(PanelsTest, ACardThatWaitsForItsTargetKeepsItsTooltipOffTheBoard) {
  EncounterController& encounter = OpenShopWithAMigoFirst(*this);

  auto& card = dynamic_cast<DraftChoiceView&>(Player::Find("Card0"));
  const auto coversBoard = [&] {
    auto* tooltip = dynamic_cast<TooltipView*>(card.OwnScene().CurrentlyShowingTooltip());
    EXPECT_NE(tooltip, nullptr);
    if (tooltip == nullptr) return false;
    return std::ranges::any_of(tooltip->Boxes(),
                               [](const Rect& box) { return box.Overlaps(EncounterLayout::Board.Bounds()); });
  };
  Player player(*this, Hands::Mouse);
  player.PointAt(card);
  Advance(0.3);
  EXPECT_TRUE(coversBoard()) << "An unselected card opens its tooltip above it";

  player.Choose(card);
  Advance(0.3);
  ASSERT_TRUE(encounter.Selection().IsSelecting());
  EXPECT_FALSE(coversBoard());
}

TEST_F(PanelsTest, EveryConstellationHasAShapeAndFitsItsPanel) {
  auto& panel = OpenEncounter(*this).Add<Constellation>();
  for (const ArtifactModel* constellation : ContentGetter::GetAllArtifactsOfType(ArtifactType::Constellation)) {
    EXPECT_GE(ConstellationShapeData::GetData(constellation->ArtifactName).StarPositions.size(), 4U);
    panel.SetConstellationToArtifact(constellation->ArtifactName);
    panel.ShowPanel();
    Advance(0.3);
    EXPECT_THAT(FindBlemishes(), testing::IsEmpty());
  }
}

TEST_F(PanelsTest, EveryPilotsAbilityFitsBesideTheDangerDie) {
  PilotPanel& panel = OpenEncounter(*this).Encounter().Pilot();
  panel.Show();
  for (const PilotName pilot : Members<PilotName>() | std::views::drop(1)) {
    panel.SetPilot(pilot);
    if (pilot == PilotName::Kaia || pilot == PilotName::Garu) panel.RollDice();
    Advance(0.4);
    EXPECT_THAT(FindBlemishes(), testing::IsEmpty());
  }
}

TEST_F(PanelsTest, TippysCoverTakesTheFirstPressAndReturnsWithTheNextPhase) {
  EncounterController& encounter = OpenEncounter(*this).Encounter();
  const Vec2 reroll = Player::Find("RerollButton").WorldRect().Center();
  encounter.Show.Hud->SetTippyAreaVisual(4);
  Advance(0.5);
  EXPECT_EQ(Player::TryFind("RerollButton"), nullptr);

  Player(*this).Click(reroll);
  EXPECT_EQ(encounter.Model().GetIntValue(EncounterValue::ChronoToken), 2);
  EXPECT_NE(Player::TryFind("RerollButton"), nullptr);

  encounter.OnPressScoreButton();
  Advance(0.5);
  EXPECT_EQ(Player::TryFind("RerollButton"), nullptr);
}

TEST_F(PanelsTest, ADieTakesItsBudgeButtonsWithIt) {
  Dice& dice = OpenEncounter(*this).Encounter().Tray().GetDiceAtIndex(0);
  const DiceView& die = Find<DicePanelView>().ViewOf(dice);
  const auto hasButton = [&] { return die.BudgeButton(+1).IsActive() || die.BudgeButton(-1).IsActive(); };
  dice.OnClick();
  ASSERT_TRUE(hasButton());
  dice.DeactivateDice(true);
  EXPECT_FALSE(hasButton());
}

TEST_F(PanelsTest, TheJarsDiceSleepOnceStillAndWakeForATossOrASpentDie) {
  EncounterController& encounter = OpenEncounter(*this, {.Values = {{EncounterValue::MiniDice, 60}}}).Encounter();
  auto& jar = Find<MiniDicePanel>();
  const auto sleeps = [&] { return AdvanceUntil([&] { return jar.IsPileAsleep(); }, 10); };
  ASSERT_TRUE(sleeps()) << "A new pile";

  jar.OnClick();
  Advance(0.05);
  EXPECT_FALSE(jar.IsPileAsleep()) << "A toss";
  ASSERT_TRUE(sleeps()) << "After a toss";

  encounter.Model().SetValue(EncounterValue::MiniDice, 57);
  jar.UpdateUI(EncounterValue::MiniDice);
  Advance(0.05);
  EXPECT_FALSE(jar.IsPileAsleep()) << "Spent dice";
  EXPECT_TRUE(sleeps()) << "After spending";
}

TEST_F(PanelsTest, APurchaseIsHeardOnceAndEveryThawIsHeard) {
  EncounterController& encounter = OpenShopWithAMigoFirst(*this);

  const int clicks = SoundPlayer::TimesPlayed(SoundName::P_SelectCard);
  Player(*this, Hands::Mouse).Choose(Find<DraftChoiceView>());
  EXPECT_EQ(SoundPlayer::TimesPlayed(SoundName::P_SelectCard), clicks + 1);

  int thaws = SoundPlayer::TimesPlayed(SoundName::P_HoverAnything);
  DraftChoice& card = encounter.Draft().GetChoice(1);
  card.SetDraftChoiceUsed();
  EXPECT_EQ(SoundPlayer::TimesPlayed(SoundName::P_HoverAnything), thaws + 1) << "A used card that was not frozen";

  Dice& dice = encounter.Tray().GetDiceAtIndex(0);
  thaws = SoundPlayer::TimesPlayed(SoundName::P_HoverAnything);
  dice.DeactivateDice(false);
  EXPECT_EQ(SoundPlayer::TimesPlayed(SoundName::P_HoverAnything), thaws + 1) << "A die that leaves the tray";
}

TEST_F(PanelsTest, AStarCardPickIsHeardOnce) {
  EncounterController& encounter = OpenEncounter(*this).Encounter();
  encounter.Engine().Queue<FinalBossDraftTask>();
  AdvanceToPhase(*this, Phase::FinalBossDraft);
  Advance(1);

  const int clicks = SoundPlayer::TimesPlayed(SoundName::P_SelectCard);
  Player(*this, Hands::Mouse).Choose(*Find<FinalBossDraftView>().FindAll<OfferCard>().front());
  EXPECT_TRUE(encounter.BossDraft().IsSelected());
  EXPECT_EQ(SoundPlayer::TimesPlayed(SoundName::P_SelectCard), clicks + 1);
}

TEST_F(PanelsTest, AConstellationScreenSurvivesAnEarlyPauseAndAClickOnItsWayOut) {
  LoggerDataSO& progress = DataManager::LoggerDataSO();
  progress.UnlockAllMode = progress.IsConstellationRevealed = true;
  EncounterScene& scene = OpenEncounter(*this, {.HasConstellations = true});
  ConstellationController& sky = scene.Encounter().Constellations();
  scene.OnPressPauseButton();
  Advance(3);
  ASSERT_TRUE(scene.IsPaused());
  EXPECT_FALSE(sky.IsShowing());
  scene.OnPressPauseButton();
  ASSERT_TRUE(AdvanceUntil([&] { return sky.IsShowing(); }));

  Player player(*this, Hands::Keyboard);
  for (int press = 0; press < 400 && sky.IsShowing(); ++press) player.Press(SDL_SCANCODE_SPACE);
  AdvanceToPhase(*this, Phase::Player);
  EXPECT_FALSE(Find<ConstellationScreen>().IsActive());
}

}  // namespace

}  // namespace Trovane
