#include <algorithm>

#include "rules/encounter/DraftTasks.h"
#include "rules/panels/DraftDealer.h"
#include "rules/panels/DraftPanel.h"
#include "rules/panels/ResultPanel.h"
#include "rules/panels/TipManager.h"
#include "support/TurnFixture.h"

namespace Trovane {
namespace {

using enum EncounterValue;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// Takes its time, as an effect does on screen, and then draws.
class SlowDrawTask final : public Task<SlowDrawTask> {
 public:
  using Task::Task;
  explicit SlowDrawTask(float seconds) : Task({{ArgKey::Amount, seconds}}) {}
  bool IsTriggerEffectable() const override { return false; }
  Routine Execute() override {
    co_await WaitForSeconds(GetArg<float>(ArgKey::Amount));
    NoteTask::Notes.push_back(std::to_string(Rng().Next()));
  }
};

class Shop : public TurnFixture {
 protected:
  Shop() { Model().SetValue(ShopToken, 3); }

  DraftPanel& Draft() { return Encounter.Draft(); }

  DraftChoice& Offer(DraftDeal deal) {
    if (!Draft().IsActive()) Run<DraftPhaseTask>();
    Draft().GetChoice(0).Initialize(deal);
    return Draft().GetChoice(0);
  }

  void Buy(DraftDeal deal, std::initializer_list<ID> targets) {
    Model().SetValue(ShopToken, 9);
    ASSERT_TRUE(Offer(deal).OnClick());
    Settle();
    for (const ID& target : targets) {
      ASSERT_TRUE(Encounter.Selection().Select(target)) << ToString(target);
      Settle();
    }
  }

  std::vector<DraftType> ChooseRow(int seed, const HeldCards& held = {}) {
    Model().Random = Random(seed);
    std::vector<DraftType> kinds;
    for (const DraftDeal& deal : ChooseDraftRow(Model(), held)) kinds.push_back(deal.Type);
    return kinds;
  }

  void OpenWithTargetReached(int turnsLeft) {
    Model().SetValue(TotalScore, BigValue(1000));
    Model().SetValue(TurnsRemaining, turnsLeft);
    Run<DraftPhaseTask>();
  }
};

TEST_F(Shop, EveryRowEndsInASpellAndHelpsAPlayerOutOfChronoTokens) {
  Grid().SetCoordBuilt({0, 0}, true);
  for (int seed = 0; seed < 100; ++seed) {
    const auto row = ChooseRow(seed, {.SkippedTypes = {DraftType::BuildTile}, .UnitsAndArtifacts = seed % 2 * 4});
    EXPECT_THAT(row.back(), Not(testing::AnyOf(DraftType::Artifact, DraftType::Entity))) << seed;
    EXPECT_THAT(row, Contains(DraftType::GainReroll)) << seed;
    EXPECT_THAT(row, Not(Contains(DraftType::BuildTile))) << seed;
    EXPECT_LE(std::ranges::count(row, DraftType::Entity), 2) << seed;
    EXPECT_LE(std::ranges::count(row, DraftType::Artifact), seed % 2 == 1 ? 1 : 3) << seed;
  }
  Model().CurrentRunMods = {RunModName::PowerlessMod};
  for (int seed = 0; seed < 20; ++seed) EXPECT_THAT(ChooseRow(seed), Not(Contains(DraftType::Artifact)));
}

TEST_F(Shop, SkippedTurnsRaiseTheOddsOfOneRow) {
  Model().SetValue(CurrentSkipAmount, 2);
  const DraftDeal lucky = ChooseDraftRow(Model(), {})[0];
  EXPECT_FLOAT_EQ(lucky.WarpedChance, 0.31F);
  EXPECT_FLOAT_EQ(lucky.AstralChance, 0.315F);
  EXPECT_FLOAT_EQ(ChooseDraftRow(Model(), {})[0].WarpedChance, 0.01F);
}

TEST_F(Shop, CardsAreRolledAfterAllThatItsOpeningSetsOffHoweverSlowly) {
  const EncounterModel start = Model();
  for (const Trigger moment : {Trigger::PostTask, Trigger::BetweenSeperateTasks}) {
    for (const float seconds : {0.0F, 5.0F}) {
      Model() = start;
      Model().Random = Random(3);
      When(moment, Make<SlowDrawTask>(seconds));
      Run<DraftPhaseTask>();
    }
    const auto draws = TakeNotes();
    ASSERT_EQ(draws.size(), 2U);
    EXPECT_EQ(draws[0], draws[1]) << NameOf(moment);
  }
}

TEST_F(Shop, ClosingCallsOffAPendingDeal) {
  Run<DraftPhaseTask>();
  Draft().CreateNewDraft(false);
  Draft().Hide(false);
  Settle();
  EXPECT_TRUE(std::ranges::none_of(Draft().DraftChoices(), &DraftChoice::IsActive));
}

TEST_F(Shop, RerollCardsGrowWithThePurseOfAPlayerWhoHasNone) {
  for (const auto [chronos, tokens, cost] : {std::array{0, 6, 1}, {0, 7, 3}, {0, 12, 3}, {0, 13, 9}, {1, 13, 1}}) {
    Model().SetValue(ChronoToken, chronos);
    Model().SetValue(ShopToken, tokens);
    EXPECT_TRUE(Offer({DraftType::GainReroll}).OnClick());
    Settle();
    EXPECT_EQ(Counter(ChronoToken), chronos + cost);
    EXPECT_EQ(Counter(ShopToken), tokens - cost);
  }
}

TEST_F(Shop, OnlyARolledCurseIsDiscounted) {
  Model().CurrentRunMods = {RunModName::CursedShop, RunModName::PermaCursed};
  Model().SetValue(ShopRarity, 100);
  int discounted = 0;
  for (int roll = 0; roll < 200; ++roll) {
    const DraftDeal deal{.Type = DraftType::Entity, .WarpedChance = 0.3F};
    const DraftCard card = DraftCard::Roll(deal, Model(), false);
    const bool isRare = card.Rarity == Rarity::Rare || card.Rarity == Rarity::Legendary;
    EXPECT_EQ(card.IsCursed, isRare || card.Rarity == Rarity::Warped);
    EXPECT_EQ(card.Cost, isRare ? std::max(card.Entity->Cost - 2, 0) : card.Entity->Cost);
    discounted += isRare ? 1 : 0;
  }
  EXPECT_GT(discounted, 0);
}

TEST_F(Shop, ACurseIsRefusedOnTheLastHeartUnlessDeathCanBeCheated) {
  Model().SetValue(Hearts, 1);
  DraftChoice& astral = Offer({DraftType::Artifact, ArtifactName::Comet, 0, 100});
  EXPECT_FALSE(astral.OnClick());
  Hold(ArtifactName::PhoenixAsh, 7);
  EXPECT_TRUE(astral.LooksUnaffordable());
  EXPECT_TRUE(astral.OnClick());
}

TEST_F(Shop, AFrozenCardOutlastsRerollsTheTurnAndAResume) {
  DraftChoice& choice = Offer({DraftType::Artifact, ArtifactName::Comet, 0, 100});
  choice.OnMoreInfo();
  for (int reroll = 0; reroll < 20; ++reroll) {
    Draft().CreateNewDraft(false);
    Settle();
    EXPECT_EQ(std::ranges::count(Draft().GetShopArtifacts(), ArtifactName::Comet), 1);
  }
  Draft().Hide(false);
  EXPECT_FALSE(choice.OnClick()) << "The shop is shut";

  EncounterController resumed(Clock, Model());
  resumed.Draft().SetupFrozenDrafts();
  const DraftChoice& restored = resumed.Draft().GetChoice(0);
  EXPECT_THAT(resumed.Draft().GetShopArtifacts(), ElementsAre(ArtifactName::Comet));
  EXPECT_TRUE(restored.IsLocked() && restored.Card().IsAstral() && restored.Card().IsCursed);
  EXPECT_EQ(restored.DraftCost(), choice.DraftCost());
}

TEST_F(Shop, EachSpellActsOnItsTargets) {
  const EntityID migo = Stand(EntityName::Migo, {0, 0}).ID;
  Buy({DraftType::BuildTile}, {Coord{1, 0}});
  Buy({DraftType::Swap}, {Coord{0, 0}, Coord{1, 0}});
  EXPECT_EQ(InvaderAt({1, 0}).ID, migo);
  Buy({DraftType::Clone}, {Coord{1, 0}, Coord{0, 0}});
  Buy({DraftType::Swap}, {Coord{0, 0}, Coord{1, 0}});
  EXPECT_EQ(InvaderAt({0, 0}).ID, migo);
  Buy({DraftType::ShieldInvader}, {Coord{0, 0}});
  EXPECT_TRUE(InvaderAt({0, 0}).IsShielded);
  Buy({DraftType::Sacrifice}, {Coord{1, 0}});
  EXPECT_THAT(Grid().GetEntitiesOnGrid(), ElementsAre(migo));
  Buy({DraftType::Entity}, {Coord{1, 0}});
  EXPECT_FALSE(Grid().IsCoordEmpty({1, 0}));

  Buy({DraftType::Artifact, ArtifactName::Comet}, {ArtifactAt(2).ID});
  Buy({DraftType::Swap}, {ArtifactAt(2).ID, ArtifactAt(5).ID});
  EXPECT_EQ(ArtifactAt(5).ArtifactName, ArtifactName::Comet);
  Buy({DraftType::GiveArtifactXP}, {ArtifactAt(5).ID});
  EXPECT_TRUE(ArtifactAt(5).CurrentXP > 0 || ArtifactAt(5).Level > 1);
  EXPECT_EQ(Counter(ShopToken), 8);
  EXPECT_FALSE(Draft().GetChoice(0).IsActive());
}

TEST_F(Shop, CardsOfferOnlyTheirOwnTargetsAndACancelCostsNothing) {
  Stand(EntityName::GlitchBomb, {0, 0}).IsShielded = true;
  const ArtifactID comet = Hold(ArtifactName::Comet, 1).ID;
  for (int position = 2; position <= 5; ++position) Hold(ArtifactName::Locked, position, {.Rarity = Rarity::Curse});
  const auto targetsOf = [&](DraftDeal deal) {
    Offer(deal).OnClick();
    Settle();
    auto targets = Encounter.Selection().Candidates();
    Encounter.Selection().Cancel();
    Settle();
    return targets;
  };

  EXPECT_THAT(targetsOf({DraftType::Sacrifice}), IsEmpty());
  EXPECT_THAT(targetsOf({DraftType::ShieldInvader}), IsEmpty());
  EXPECT_THAT(targetsOf({DraftType::GiveArtifactXP}), ElementsAre(ID(comet)));
  EXPECT_THAT(targetsOf({DraftType::Swap}), ElementsAre(ID(Coord{0, 0}), ID(comet)));
  EXPECT_THAT(targetsOf({DraftType::Artifact, ArtifactName::SpaceRock}), ElementsAre(ID(comet), ID(ArtifactAt(6).ID)));
  Model().CurrentRunMods = {RunModName::PermaArtifactsMod};
  EXPECT_THAT(targetsOf({DraftType::Artifact, ArtifactName::SpaceRock}), ElementsAre(ID(ArtifactAt(6).ID)));
  EXPECT_EQ(Counter(ShopToken), 3);
}

TEST_F(Shop, LeavingWaitsForThePaymentAndHappensOnce) {
  Offer({DraftType::GainBudge}).OnClick();
  Draft().OnContinuePressed();
  Draft().OnContinuePressed();
  Settle();
  EXPECT_EQ(Counter(MiniDice), 2);
  EXPECT_EQ(Encounter.CurrentPhase(), Phase::Player);
}

TEST_F(Shop, SkippingNeedsTheTargetAndWarnsOnceOfUnspentTokens) {
  Run<DraftPhaseTask>();
  Draft().OnPressSkipTurnsButton();
  Settle();
  EXPECT_FALSE(Draft().IsEndingScene() || Encounter.Tips().IsShowingTip());

  OpenWithTargetReached(2);
  Draft().OnPressSkipTurnsButton();
  Settle();
  EXPECT_EQ(Encounter.Tips().CurrentTip(), TipName::TipUnspent);
  EXPECT_EQ(Encounter.CurrentPhase(), Phase::Draft);

  Draft().OnPressSkipTurnsButton();
  Settle();
  EXPECT_THAT((std::array{Counter(ShopRarity), Counter(CurrentSkipAmount), Counter(TurnsRemaining), Counter(MiniDice)}),
              ElementsAre(25, 2, 1, 3));
  EXPECT_EQ(Encounter.Result().Screen(), ResultScreen::Green);
}

TEST_F(Shop, SkippingThreeTurnsIsAKnockout) {
  When(Trigger::OneTurnKO, Note("knockout"));
  Hold(ArtifactName::MoonBeam, 7);
  OpenWithTargetReached(3);
  Draft().OnPressSkipTurnsButton();
  EXPECT_EQ(Encounter.Result().Screen(), ResultScreen::OTK);
  Settle();
  EXPECT_THAT(TakeNotes(), ElementsAre("knockout"));
  EXPECT_THAT((std::array{Counter(ShopRarity), Counter(CurrentSkipAmount), Counter(ShopToken), Counter(MiniDice)}),
              ElementsAre(50, 5, 6, 0));
}

}  // namespace
}  // namespace Trovane
