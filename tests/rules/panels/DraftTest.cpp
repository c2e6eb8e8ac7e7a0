#include <algorithm>
#include <map>
#include <set>

#include "rules/core/Random.h"
#include "rules/effects/ArtifactSlotTasks.h"
#include "rules/encounter/ContentGetter.h"
#include "rules/encounter/DraftTasks.h"
#include "rules/engine/MarkerTasks.h"
#include "rules/panels/DraftDealer.h"
#include "rules/panels/DraftPanel.h"
#include "rules/panels/DraftPurchase.h"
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

TEST_F(Shop, ModifiersAndWhatTheRunOwnsSetTheOddsOfMutations) {
  Model().Choice.CurrentDifficulty = DifficultyName::Chapter3;
  Stand(EntityName::WarpedOrchid, {0, 0});
  Stand(EntityName::WarpedOrchid, {1, 0});
  EXPECT_FLOAT_EQ(ChooseDraftRow(Model(), {})[0].WarpedChance, 0.015F);
  EXPECT_FLOAT_EQ(ChooseDraftRow(Model(), {})[0].AstralChance, 0.415F);

  Model().CurrentRunMods = {RunModName::WarpedOnlyMod, RunModName::AstralOnlyMod};
  Hold(ArtifactName::WickedMirror, 7, {.BaseValue = 50});
  const DraftDeal certain = ChooseDraftRow(Model(), {})[0];
  EXPECT_FLOAT_EQ(certain.WarpedChance, 100.5F);
  EXPECT_FLOAT_EQ(certain.AstralChance, 100);

  const DraftDeal comet{DraftType::Artifact, ArtifactName::Comet, 0, certain.AstralChance};
  EXPECT_TRUE(DraftCard::Roll(comet, Model(), false).IsAstral());
  Model().Choice.CurrentDifficulty = DifficultyName::Tutorial;
  EXPECT_FALSE(DraftCard::Roll(comet, Model(), false).IsAstral());
}

TEST_F(Shop, EveryRowHoldsOnlyWhatTheBoardAndTheRunAllow) {
  using enum DraftType;
  struct Case {
    std::string_view Name;
    std::vector<Coord> Invaders;
    std::vector<Coord> EmptyBuilt;
    int Budges;
    int Chronos;
    HeldCards Held;
  };
  const std::vector<Case> cases{
      {"a bare board out of tokens", {}, {}, 0, 0, {}},
      {"one invader and one free cell", {{0, 0}}, {{1, 0}}, 1, 1, {}},
      {"three free cells", {}, {{0, 0}, {1, 0}, {2, 0}}, 1, 1, {}},
      {"a reroll that holds four cards",
       {{0, 0}},
       {{1, 0}, {2, 0}},
       1,
       0,
       {.SkippedTypes = {BuildTile, ShieldInvader, Clone},
        .Artifacts = {ArtifactName::Comet, ArtifactName::Pyramid},
        .UnitsAndArtifacts = 4}},
  };
  constexpr std::array offered{BuildTile,  ShieldInvader, GiveArtifactXP, Swap,   Sacrifice,
                               GainReroll, GainBudge,     Artifact,       Entity, Clone};
  Hold(ArtifactName::Boombox, 1);
  Model().SetValue(ShopRarity, 100);
  const EncounterModel start = Model();
  std::set<DraftType> seen;
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Name);
    Model() = start;
    for (const Coord cell : test.Invaders) Stand(EntityName::Migo, cell);
    for (const Coord cell : test.EmptyBuilt) Grid().SetCoordBuilt(cell, true);
    Model().SetValue(BudgeToken, test.Budges);
    Model().SetValue(ChronoToken, test.Chronos);
    const auto buildable =
        std::ranges::count_if(Grid().AllCells(), [&](Coord cell) { return Grid().IsBuildableCoord(cell, Model()); });
    const auto freeCells = static_cast<long>(test.EmptyBuilt.size());
    const long attempts = test.Held.UnitsAndArtifacts >= 4 ? 1 : 3;
    const auto isSkipped = [&](DraftType type) { return std::ranges::count(test.Held.SkippedTypes, type) > 0; };
    const EncounterModel board = Model();
    for (int seed = 0; seed < 60; ++seed) {
      Model() = board;
      Model().Random = Random(seed);
      const auto row = ChooseDraftRow(Model(), test.Held);
      std::vector<DraftType> kinds;
      std::vector<ArtifactName> artifacts;
      for (const DraftDeal& deal : row) {
        kinds.push_back(deal.Type);
        if (deal.Type == Artifact) {
          artifacts.push_back(deal.Artifact);
        } else {
          EXPECT_EQ(deal.Artifact, ArtifactName::None) << seed;
        }
      }
      SCOPED_TRACE(testing::Message() << "seed " << seed << ": " << testing::PrintToString(kinds));
      seen.insert(kinds.begin(), kinds.end());

      EXPECT_THAT(kinds, testing::Each(testing::AnyOfArray(offered)));
      EXPECT_THAT(kinds.back(), Not(testing::AnyOf(Artifact, Entity)));
      EXPECT_LE(std::ranges::count(kinds, BuildTile), isSkipped(BuildTile) ? 0 : std::min(buildable, 2L));
      EXPECT_LE(std::ranges::count(kinds, Entity), std::min(attempts, freeCells == 0 ? 0 : freeCells + 1));
      EXPECT_LE(std::ranges::count(kinds, Clone), freeCells == 0 || isSkipped(Clone) ? 0 : 1);
      EXPECT_LE(std::ranges::count(kinds, ShieldInvader), test.Invaders.empty() || isSkipped(ShieldInvader) ? 0 : 1);
      if (test.Chronos == 0) EXPECT_THAT(kinds, Contains(GainReroll));

      EXPECT_LE(static_cast<long>(artifacts.size()), attempts);
      EXPECT_EQ(std::set(artifacts.begin(), artifacts.end()).size(), artifacts.size()) << "No artifact twice";
      for (const ArtifactName name : artifacts) {
        const ArtifactModel& artifact = ContentGetter::GetCatalogueModel(name);
        EXPECT_EQ(artifact.ArtifactType, ArtifactType::Column) << NameOf(name);
        EXPECT_FALSE(Model().HasArtifact(name)) << NameOf(name);
        EXPECT_THAT(test.Held.Artifacts, Not(Contains(name)));
        EXPECT_TRUE(ContentGetter::IsArtifactGettableInCurrentRun(name, Model())) << NameOf(name);
      }
    }
  }
  EXPECT_THAT(seen, testing::UnorderedElementsAreArray(offered)) << "Each kind is dealt somewhere";
}

TEST_F(Shop, TheShopsRarityDecidesHowRareItsArtifactsAre) {
  const auto artifactsOver = [&](int shopRarity) {
    Model().SetValue(ShopRarity, shopRarity);
    std::map<Rarity, int> rarities;
    for (int seed = 0; seed < 200; ++seed) {
      for (const DraftDeal& deal : ChooseDraftRow(Model(), {})) {
        if (deal.Type == DraftType::Artifact) ++rarities[ContentGetter::GetCatalogueModel(deal.Artifact).Rarity];
      }
    }
    return rarities;
  };
  const auto plain = artifactsOver(0);
  const auto rich = artifactsOver(100);
  for (const auto& rarities : {plain, rich}) {
    for (const auto& [rarity, count] : rarities) {
      EXPECT_THAT(rarity, testing::AnyOf(Rarity::Common, Rarity::Uncommon, Rarity::Rare, Rarity::Legendary));
    }
  }
  const auto share = [](const std::map<Rarity, int>& rarities, Rarity rarity) {
    int all = 0;
    for (const auto& [each, count] : rarities) all += count;
    return rarities.contains(rarity) ? static_cast<double>(rarities.at(rarity)) / all : 0.0;
  };
  EXPECT_GT(share(plain, Rarity::Common), share(plain, Rarity::Rare));
  EXPECT_GT(share(rich, Rarity::Legendary), share(plain, Rarity::Legendary));
  EXPECT_LT(share(rich, Rarity::Common), share(plain, Rarity::Common));
}

TEST_F(Shop, ASpellHeldThroughARerollStaysAwayUntilItIsBoughtOrTheTurnEnds) {
  DraftChoice& held = Offer({DraftType::BuildTile});
  held.OnPressLocked();
  Draft().CreateNewDraft(false);
  Settle();
  ASSERT_TRUE(held.OnClick());
  Settle();
  Encounter.Selection().Select(Coord{0, 0});
  Settle();
  EXPECT_THAT(Draft().ThisTurnSkippedDraft, IsEmpty());
  EXPECT_EQ(Model().FrozenDrafts[0], DraftType::None);

  Offer({DraftType::BuildTile}).OnPressLocked();
  Draft().CreateNewDraft(false);
  held.OnPressLocked();
  for (int reroll = 0; reroll < 10; ++reroll) {
    Draft().CreateNewDraft(false);
    Settle();
    EXPECT_EQ(std::ranges::count(Draft().DraftChoices(), DraftType::BuildTile, &DraftChoice::DraftType), 0);
  }
  Draft().CreateNewDraft(true);
  EXPECT_THAT(Draft().ThisTurnSkippedDraft, IsEmpty());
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

TEST_F(Shop, ARerollCardOfAnotherRarityCostsOneTokenAndGivesNone) {
  Run<DraftPhaseTask>();
  Settle();
  Model().FrozenDrafts[0] = DraftType::GainReroll;
  Model().FrozenDraftRarity[0] = Rarity::Uncommon;
  Draft().SetupFrozenDrafts();
  DraftChoice& card = Draft().GetChoice(0);
  ASSERT_EQ(card.DraftCost(), 1);
  const std::array before{Counter(ChronoToken), Counter(ShopToken)};
  EXPECT_TRUE(card.OnClick());
  Settle();
  EXPECT_THAT((std::array{Counter(ChronoToken), Counter(ShopToken)}), ElementsAre(before[0], before[1] - 1));
  EXPECT_FALSE(card.IsActive()) << "It is paid for and used up like any other card";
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

TEST_F(Shop, AFrozenSlotKeepsItsLastArtifactOutOfTheRowWhateverItOffersNow) {
  Offer({DraftType::Artifact, ArtifactName::Comet});
  Offer({DraftType::Swap}).OnPressLocked();
  ASSERT_EQ(Model().DraftArtifacts[0], ArtifactName::Comet);
  const auto offersComet = [&](int seed, ArtifactName remembered) {
    Model().DraftArtifacts[0] = remembered;
    Model().Random = Random(seed);
    Draft().ThisTurnSkippedDraft.clear();
    Draft().CreateNewDraft(false);
    Settle();
    return std::ranges::count(Draft().GetShopArtifacts(), ArtifactName::Comet) > 0;
  };
  int compared = 0;
  for (int seed = 0; seed < 400 && compared < 3; ++seed) {
    if (!offersComet(seed, ArtifactName::None)) continue;
    ++compared;
    EXPECT_FALSE(offersComet(seed, ArtifactName::Comet)) << seed;
  }
  EXPECT_GT(compared, 0);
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

TEST_F(Shop, MegabrainAndSignMagickEachCountOnce) {
  Run<CreateArtifactTask>(ArtifactName::Megabrain, 7);
  Hold(ArtifactName::SignMagick, 2, {.BaseValue = 4.7F});
  ArtifactModel& comet = Hold(ArtifactName::Comet, 1);
  comet.Level = 10;  // Far from the next.

  DraftChoice& choice = Offer({DraftType::GiveArtifactXP});
  const int expected = GetPrintedXP(choice.Card()) + 4 + 10;
  ASSERT_TRUE(choice.OnClick());
  Settle();
  EXPECT_EQ(Encounter.Selection().XPToGive, expected);
  Encounter.Selection().Select(comet.ID);
  Settle();
  EXPECT_EQ(comet.CurrentXP, expected);
}

TEST_F(Shop, SilverheartAddsAttackToAShield) {
  Hold(ArtifactName::Silverheart, 1, {.BaseValue = 50});
  const EntityModel& migo = StandWithAttack(40, {0, 0});
  Buy({DraftType::ShieldInvader}, {Coord{0, 0}});
  EXPECT_EQ(migo.AddedValue, BigValue(20));
}

TEST_F(Shop, TheBeastsSacrificeFeedsEveryNeighbourAndCostsNoHeart) {
  Model().IsBeastMode = true;
  Model().SetValue(Hearts, 1);
  StandWithAttack(40, {1, 0});
  const EntityModel& neighbour = StandWithAttack(1, {2, 0});
  Buy({DraftType::Sacrifice}, {Coord{1, 0}});
  EXPECT_EQ(neighbour.AddedValue, BigValue(40));
  EXPECT_EQ(std::pair(Counter(Hearts), Counter(ShopToken)), std::pair(1, 8));
}

TEST_F(Shop, AGrimoireDealsADifferentSpellInPlaceOfEachPurchase) {
  Hold(ArtifactName::Grimoire, 7);
  for (int purchase = 0; purchase < 20; ++purchase) {
    Buy({DraftType::GainBudge}, {});
    const DraftChoice& next = Draft().GetChoice(0);
    EXPECT_TRUE(next.IsActive() && next.Card().IsSpell());
    EXPECT_NE(next.DraftType(), DraftType::GainBudge);
  }
}

TEST_F(Shop, PricesFollowTheRunAndTwoOfThemChangeWhenRestored) {
  Model().CurrentRunMods = {RunModName::Jammed, RunModName::Morality};
  Hold(ArtifactName::MigoMajor, 14);
  const auto dealtAndRestored = [this](DraftType type) {
    DraftChoice& choice = Offer({type});
    choice.OnPressLocked();
    const std::pair prices(choice.DraftCost(), DraftCard::Restore(Model(), 0).Cost);
    choice.OnPressLocked();
    return prices;
  };

  EXPECT_EQ(dealtAndRestored(DraftType::Swap), std::pair(3, 3));
  EXPECT_EQ(dealtAndRestored(DraftType::Sacrifice), std::pair(3, 3));
  EXPECT_EQ(dealtAndRestored(DraftType::Clone), std::pair(3, 3));
  Model().IsBeastMode = true;
  EXPECT_EQ(dealtAndRestored(DraftType::Sacrifice), std::pair(1, 0));
  Encounter.TutorialRiggedTurn = 1;  // Every invader is a Migo.
  EXPECT_EQ(dealtAndRestored(DraftType::Entity), std::pair(0, ContentGetter::GetCatalogueModel(EntityName::Migo).Cost));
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

TEST_F(Shop, MoonBeamOrMoneybagsKeepsTheUnspentTokens) {
  Run<DraftPhaseTask>();
  EXPECT_FALSE(Draft().KeepsUnspentTokens());
  Model().CurrentRunMods = {RunModName::MoneybagsMod};
  EXPECT_TRUE(Draft().KeepsUnspentTokens());
  Model().CurrentRunMods = {};
  Hold(ArtifactName::MoonBeam, 7);
  EXPECT_TRUE(Draft().KeepsUnspentTokens());
  Draft().OnContinuePressed();
  Settle();
  EXPECT_EQ(Counter(MiniDice), 0);
  EXPECT_EQ(Counter(ShopToken), 3 + 3);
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

TEST_F(Shop, TheWarningOfUnspentTokensComesEvenAfterTheShopHasBeenLeft) {
  OpenWithTargetReached(2);
  Draft().OnContinuePressed();
  Draft().OnPressSkipTurnsButton();
  for (int frame = 0; frame < 20; ++frame) Clock.RunFrame();
  EXPECT_EQ(Encounter.Tips().CurrentTip(), TipName::TipUnspent);
  Draft().OnPressSkipTurnsButton();
  Settle();
  EXPECT_EQ(Counter(ShopRarity), 0) << "Continue was pressed first";
  EXPECT_EQ(Encounter.CurrentPhase(), Phase::Player);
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

TEST_F(Shop, SkippedTurnsPayOneTurnsIncomeAndGifts) {
  LoggerDataSO& options = DataManager::LoggerDataSO();
  options.RichMode = options.AssistMode = options.GrowMode = true;
  When(Trigger::PostTask, Note("skipped"), IsRunning<SkippedTurnTask>());
  Model().CurrentRunMods = {RunModName::LightspeedMod};
  Model().SetValue(ShopToken, 0);
  OpenWithTargetReached(2);
  Draft().OnPressSkipTurnsButton();
  Settle();
  EXPECT_THAT(TakeNotes(), ElementsAre("skipped", "skipped"));
  EXPECT_THAT((std::array{Counter(ShopToken), Counter(BudgeToken), Counter(ChronoToken)}), ElementsAre(5, 1, 1));
  EXPECT_EQ(Counter(ShopRarity), 50 + 5) << "At lightspeed two turns are a knockout";
}

}  // namespace
}  // namespace Trovane
