/*
 * Follows artifacts through their slots: creation, destruction and revival, swaps, triggering,
 * experience and honey. Hold puts an artifact in place and returns a reference, which tests go on
 * reading after tasks have changed or destroyed the artifact. Note tasks, put in a TaskList or
 * registered with When, leave texts that show what acted and in which order, and TakeNotes hands
 * them over and clears them. Positions count from 1, with the columns at 1 to 6 and powers from 7,
 * whereas the x of a Coord counts from 0.
 */
#include "rules/effects/ArtifactSlotTasks.h"
#include "rules/effects/ArtifactTriggerTasks.h"
#include "rules/effects/ExperienceTasks.h"
#include "rules/effects/HoneyTasks.h"
#include "rules/engine/ControlFlowTasks.h"
#include "support/EffectFixture.h"

namespace Trovane {
namespace {

using enum ArtifactName;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using ArtifactSlotTest = EffectFixture;
using ArtifactTriggerTest = EffectFixture;
using ExperienceTest = EffectFixture;
using HoneyTest = EffectFixture;

TEST_F(ArtifactSlotTest, APurchaseReplacesTheOccupantAndOnlyARealOneGivesARerollBack) {
  // The slot holds a mere placeholder, so this purchase earns no chrono token. Replacing Buzzsaw
  // below does.
  Run<CreateArtifactTask>(Buzzsaw, 1, false, true);
  EXPECT_EQ(Counter(EncounterValue::ChronoToken), 0);

  // Registered after the first creation, so that Bogland's alone is noted. The filter also needs
  // the running task to carry an ArtifactID under ModelID by the time it has finished.
  When(Trigger::PostTask, Note("created"),
       AllOf({IsRunning<CreateArtifactTask>(), IsType(KindOf<ArtifactID>(), RunningArg(ArgKey::ModelID))}));
  Run<CreateArtifactTask>(Bogland, 1, true, true);
  EXPECT_EQ(ArtifactAt(1).ArtifactName, Bogland);
  EXPECT_EQ(ArtifactAt(1).Rarity, Rarity::Astral);
  EXPECT_TRUE(Model().GetArtifact(Buzzsaw).IsDestroyed);
  EXPECT_EQ(Counter(EncounterValue::ChronoToken), 1);
  EXPECT_THAT(TakeNotes(), ElementsAre("created"));
}

TEST_F(ArtifactSlotTest, ARevivedArtifactStartsAfreshAndUnblockedUnderItsOldIdentifier) {
  ArtifactModel& saw = Hold(Buzzsaw, 1, {.Rarity = Rarity::Astral, .TaskList = {Note("acted")}});
  // Makes the saw process itself as it spawns. The note can appear only if the block set below is
  // lifted before the spawn tasks run.
  saw.SpawnTaskList = {Make<ProcessArtifactTask>(saw.ID)};
  saw.Level = 4;
  saw.CurrentXP = 7;
  saw.SetBlockedBySol();
  // Compared again at the end: a revival takes up the old model and its ID, so it must not use up
  // a new number.
  const int nextNumber = Model().ArtifactFactory.NextNumber();

  Run<DestroyArtifactTask>(saw.ID);
  // The vacated slot gets the placeholder of its own index, position 1 being index 0.
  EXPECT_EQ(ArtifactAt(1).ID, Model().NoneArtifacts[0]);
  Run<CreateArtifactTask>(Buzzsaw, 3);
  EXPECT_EQ(ArtifactAt(3).ID, saw.ID);
  EXPECT_THAT(TakeNotes(), ElementsAre("acted"));
  EXPECT_FALSE(saw.IsDestroyed);
  EXPECT_EQ(saw.Level, 1);
  EXPECT_EQ(saw.CurrentXP, 0);
  EXPECT_NE(saw.Rarity, Rarity::Astral);
  EXPECT_EQ(Model().ArtifactFactory.NextNumber(), nextNumber);
}

TEST_F(ArtifactSlotTest, ARevivedPowerShowsNoExperience) {
  ArtifactModel& power = Hold(Income, 7, {.ArtifactType = ArtifactType::Power});
  Run({Make<DestroyArtifactTask>(power.ID), Make<CreateArtifactTask>(Income, 7)});
  // Powers carry -1 in place of an experience count, and a revival must restore that and not the 0
  // of a column artifact.
  EXPECT_EQ(power.CurrentXP, -1);
}

TEST_F(ArtifactSlotTest, DirtySludgePaysPerLevelOfARealColumnArtifactOnly) {
  Hold(DirtySludge, 1, {.TaskList = {Note("sludge")}});
  const ArtifactID curse = Hold(Locked, 2, {.Rarity = Rarity::Curse}).ID;
  const ArtifactID power = Hold(Income, 7, {.ArtifactType = ArtifactType::Power}).ID;
  // A destroyed curse, a destroyed power and the replacing of an empty slot are all worth nothing
  // to the sludge.
  Run({Make<DestroyArtifactTask>(curse), Make<DestroyArtifactTask>(power), Make<CreateArtifactTask>(Buzzsaw, 3)});
  EXPECT_THAT(TakeNotes(), IsEmpty());

  ArtifactAt(3).Level = 3;
  const ArtifactID saw = ArtifactAt(3).ID;
  // The saw pays three notes for level 3. The second task meets an artifact that is already gone
  // and must not pay again.
  Run({Make<DestroyArtifactTask>(saw), Make<DestroyArtifactTask>(saw)});
  EXPECT_THAT(TakeNotes(), SizeIs(3));
}

TEST_F(ArtifactSlotTest, FocusFuelPassesItsValueOnAsExperience) {
  Hold(FocusFuel, 2, {.BaseValue = 12.5F});
  Run<CreateArtifactTask>(Buzzsaw, 2);
  // 12.5 counts as 12 experience: 10 go into reaching level 2 and 2 are left.
  EXPECT_EQ(ArtifactAt(2).Level, 2);
  EXPECT_EQ(ArtifactAt(2).CurrentXP, 2);
}

TEST_F(ArtifactSlotTest, TheShopFollowsAstroflorasValueAsAHaloComesAndGoes) {
  Hold(Astroflora, 1, {.BaseValue = 5});
  const ArtifactID halo = Hold(GoldenHalo, 4, {.BaseValue = 3}).ID;
  // Position 2 puts the halo beside Astroflora, and the shop gains the halo's 3. Destroying the
  // halo takes the 3 back, 10 to 7, and creating it there again restores 10.
  Run<SwapArtifactTask>(halo, ArtifactAt(2).ID);
  EXPECT_EQ(Counter(EncounterValue::ShopRarity), 3);
  Model().SetValue(EncounterValue::ShopRarity, 10);
  Run<DestroyArtifactTask>(halo);
  EXPECT_EQ(Counter(EncounterValue::ShopRarity), 7);
  Run<CreateArtifactTask>(GoldenHalo, 2);
  EXPECT_EQ(Counter(EncounterValue::ShopRarity), 10);
}

TEST_F(ArtifactSlotTest, SwapsLeaveEveryEmptySlotItsOwnPlaceholder) {
  const ArtifactID saw = Hold(Buzzsaw, 1).ID;
  const ArtifactID bog = Hold(Bogland, 2).ID;
  const auto& empty = Model().NoneArtifacts;
  // After the first swap the saw is at 2 and the bog at 1. The saw then moves to 4 and the bog to
  // 6, and each slot they leave takes its own placeholder, not the one that was swapped out.
  Run({Make<SwapArtifactTask>(saw, bog), Make<SwapArtifactTask>(saw, empty[3]), Make<SwapArtifactTask>(empty[5], bog)});
  EXPECT_THAT(Model().GetColumnArtifacts(), ElementsAre(empty[0], empty[1], empty[2], saw, empty[4], bog));

  // The saw is no longer in any slot, so the swap has no second place to use and the bog stays at
  // 6.
  Run({Make<DestroyArtifactTask>(saw), Make<SwapArtifactTask>(saw, bog)});
  EXPECT_EQ(Model().GetArtifactPosition(bog), 6);
}

TEST_F(ArtifactSlotTest, LegendariesAndStarCardsKeepToTheirOwnSlots) {
  Hold(Income, 7);
  Hold(Income2, 9);
  // Slots 7 and 9 are taken, so Buzzsaw gets 8 and Bogland finds no room. A position given
  // outright, as below, replaces the occupant instead.
  Run({Make<CreateLegendaryArtifactTask>(Buzzsaw), Make<CreateLegendaryArtifactTask>(Bogland)});
  EXPECT_EQ(Model().GetArtifactPosition(Buzzsaw), 8);
  EXPECT_FALSE(Model().HasArtifact(Bogland));
  Run<CreateLegendaryArtifactTask>(Bogland, 9);
  EXPECT_EQ(Model().GetArtifactPosition(Bogland), 9);

  int position = 17;
  // Fills 17 to 20, which leaves 21 as the one free star card slot for two candidates.
  for (const ArtifactName name : {Hive, Usurper, Duoprism, SkyArbiter}) Hold(name, position++);
  Run({Make<CreateStarCardTask>(DeathRattle), Make<CreateStarCardTask>(ReAnimator)});
  EXPECT_EQ(Model().GetArtifactPosition(DeathRattle), 21);
  EXPECT_FALSE(Model().HasArtifact(ReAnimator));
}

TEST_F(ArtifactTriggerTest, BlockingStopsAllButWhatCannotBeTriggered) {
  // Notes just those runs that count as a trigger, which sets them apart from runs in which the
  // artifact merely acts.
  When(Trigger::PostTask, Note("trigger"),
       AllOf({IsRunning<ProcessArtifactTask>(), Equals(RunningArg(ArgKey::IsTriggered), true)}));
  ArtifactModel& saw = Hold(Buzzsaw, 2, {.TaskList = {Note("acted")}});
  Run<ProcessArtifactTask>(saw.ID);
  EXPECT_THAT(TakeNotes(), ElementsAre("acted", "trigger"));

  Hold(Duoprism, 7);
  saw.SetBlockedBySol();
  // The second argument asks for the saw to be marked as used, but a blocked artifact stops before
  // that mark is made.
  Run<ProcessArtifactTask>(saw.ID, true);
  EXPECT_THAT(TakeNotes(), IsEmpty());
  EXPECT_FALSE(saw.Used);

  // The flag lets the saw act despite the block, without counting as a trigger: no trigger note
  // appears, and TriggeredThisTurn keeps the 1 from the first run.
  saw.IsCannotBeTriggered = true;
  Run<ProcessArtifactTask>(saw.ID, true);
  EXPECT_THAT(TakeNotes(), ElementsAre("acted"));
  EXPECT_TRUE(saw.Used);
  EXPECT_EQ(saw.TriggeredThisTurn, 1);
}

TEST_F(ArtifactTriggerTest, EncoresComeInOrderAndCountAsOneTrigger) {
  ArtifactModel& saw = Hold(Buzzsaw, 2, {.TaskList = {Note("budges", CounterOf(EncounterValue::BudgeToken))}});
  Hold(Duoprism, 7);
  Hold(SkyArbiter, 8);
  Stand(EntityName::WarpedMimic, {1, 0});
  Stand(EntityName::WarpedMimic, {1, 1});
  Model().SetValue(EncounterValue::BudgeToken, 1);
  Run<ProcessArtifactTask>(saw.ID, false, true);
  // Four acts come from one task. The budge is still there during the third and has been spent by
  // the fourth.
  EXPECT_THAT(TakeNotes(), ElementsAre("budges 1", "budges 1", "budges 1", "budges 0"));
  EXPECT_EQ(saw.TriggeredThisTurn, 1);
}

TEST_F(ArtifactTriggerTest, ForcingNeedsATriggerableColumnArtifactAndItsPrice) {
  const TaskList acts{Note("acted")};
  Hold(Locked, 1, {.Rarity = Rarity::Curse, .TaskList = acts});
  Hold(Bogland, 2, {.IsCannotBeTriggered = true, .TaskList = acts});
  Hold(Income, 7, {.ArtifactType = ArtifactType::Power, .TaskList = acts});
  ArtifactModel& saw = Hold(Buzzsaw, 4, {.TaskList = acts});
  saw.Level = 5;
  Model().SetValue(EncounterValue::BudgeToken, 1);
  // 0 and 22 lie outside the slots with a usable artifact, 1 is a curse, 2 cannot be triggered, 3
  // is empty and 7 is a power. None of them may take the budge, which the loop below still needs.
  for (const int position : {0, 1, 2, 3, 7, 22}) Run<ForceTriggerArtifactAtPositionTask>(position, Arg(), true);
  EXPECT_THAT(TakeNotes(), IsEmpty());

  // The first round pays the single budge and the saw drops from level 5 to 1. The second cannot
  // pay, so nothing acts.
  for (int time = 0; time < 2; ++time) Run<ForceTriggerArtifactAtPositionTask>(4, Coord{}, true, true);
  EXPECT_THAT(TakeNotes(), ElementsAre("acted"));
  EXPECT_EQ(Counter(EncounterValue::BudgeToken), 0);
  EXPECT_EQ(saw.Level, 1);
}

TEST_F(ExperienceTest, ALargeGiftRaisesOneLevelAfterAnother) {
  When(Trigger::PostTask, Note("level"), IsRunning<LevelUpArtifactTask>());
  ArtifactModel& saw = Hold(Buzzsaw, 1);
  saw.CurrentXP = 8;
  // 8 + 40 = 48, of which three levels cost 45 and 3 remain. Every level goes through its own
  // LevelUpArtifactTask, hence three notes.
  Run<GiveArtifactXPTask>(saw.ID, 40);
  EXPECT_EQ(saw.Level, 4);
  EXPECT_EQ(saw.CurrentXP, 3);
  EXPECT_THAT(TakeNotes(), SizeIs(3));
}

TEST_F(ExperienceTest, OnlyHeldColumnArtifactsGatherItAndHalvesRoundToEven) {
  const ArtifactModel& saw = Hold(Buzzsaw, 1);
  const ArtifactModel& lost = Hold(Bogland, 2);
  const ArtifactModel& curse = Hold(Locked, 3, {.Rarity = Rarity::Curse});
  const ArtifactModel& power = Hold(Income, 7, {.ArtifactType = ArtifactType::Power});
  Run<DestroyArtifactTask>(lost.ID);
  // 2.5 rounds to 2 and 3.5 to 4, so the saw gathers 2 + 4 + 1 = 7.
  for (const Arg& amount : {Arg(2.5F), Arg(3.5F), Arg(BigValue(1))}) Run<GiveAllArtifactsXPTask>(amount);
  EXPECT_THAT((std::array{saw.CurrentXP, lost.CurrentXP, curse.CurrentXP, power.CurrentXP, ArtifactAt(4).CurrentXP}),
              ElementsAre(7, 0, 0, -1, 0));

  // Powers gather no experience but can still be raised directly, whereas a curse cannot.
  Run({Make<LevelUpArtifactTask>(curse.ID), Make<LevelUpArtifactTask>(power.ID)});
  EXPECT_EQ(curse.Level, 1);
  EXPECT_EQ(power.Level, 2);
}

TEST_F(ExperienceTest, StartersRiseEvenOutOfTheirSlot) {
  const ArtifactModel& starter = Hold(Prospect, 10, {.ArtifactType = ArtifactType::Starter});
  const ArtifactModel& saw = Hold(Buzzsaw, 1);
  Run({Make<DestroyArtifactTask>(starter.ID), Make<LevelUpStarterArtifactTask>()});
  EXPECT_EQ(starter.Level, 2);
  EXPECT_EQ(saw.Level, 1);
}

TEST_F(HoneyTest, TheHivePaysForEachHoneyAndTheStingerForTheLast) {
  When(Trigger::CollectHoney, Note("honey"));
  const ArtifactModel& stinger = Hold(FlyingStinger, 2, {.TaskList = {Note("sting")}});
  Model().HoneySlots = {true, true};
  // Without the Hive, collecting yields neither note, even though both slots are full.
  Run({Make<CollectHoneyTask>(2), Make<CollectHoneyTask>(1)});
  EXPECT_THAT(TakeNotes(), IsEmpty());

  Hold(Hive, 10, {.BaseValue = 4});
  Model().HoneySlots = {false, true};
  // A random pick passes over the honey of the column it starts from, and the other slot is empty,
  // so nothing is collected.
  Run<CollectRandomHoneyTask>(Coord{1, 0});
  EXPECT_TRUE(Model().HoneySlots[1]);
  // Starting from column 0, the pick finds the honey in slot 2. The next task meets an empty slot,
  // so there is one payment: a shop token, and 4 experience for the stinger in that column.
  Run({Make<CollectRandomHoneyTask>(Coord{0, 0}), Make<CollectHoneyTask>(2)});
  EXPECT_THAT(TakeNotes(), ElementsAre("honey", "sting"));
  EXPECT_EQ(Counter(EncounterValue::ShopToken), 1);
  EXPECT_EQ(stinger.CurrentXP, 4);
}

}  // namespace
}  // namespace Trovane
