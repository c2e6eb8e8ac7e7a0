/*
 * Drives the task engine with small tasks that leave notes, and reads the notes to learn what ran
 * and in what order. Trigger effects are armed on the model, Run plays tasks to completion, and
 * effects respond at set moments around each watched task. Later tests add previews, which play on
 * a copy of the run, and selections, which hold a task open until picks arrive or a cancel unwinds
 * it. The last one replays armed effects after cloning and saving.
 */
#include "rules/definitions/EffectBuilder.h"
#include "rules/effects/ArtifactSlotTasks.h"
#include "rules/encounter/ValueTasks.h"
#include "rules/engine/ControlFlowTasks.h"
#include "rules/engine/CustomRules.h"
#include "rules/engine/GridConditions.h"
#include "rules/engine/LogicConditions.h"
#include "rules/engine/MarkerTasks.h"
#include "rules/engine/PreviewController.h"
#include "rules/engine/SelectionController.h"
#include "rules/engine/SelectionPresenter.h"
#include "rules/engine/SelectionTask.h"
#include "rules/engine/StackConditions.h"
#include "support/EncounterFixture.h"
#include "support/NoteTask.h"

namespace Trovane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TaskEngineTest : public EncounterFixture {
 protected:
  // The notes are static and outlive a fixture, so whatever an earlier test left has to be dropped
  // here.
  TaskEngineTest() { NoteTask::Notes.clear(); }

  void Arm(TriggerEffect effect) { Engine().AddTriggerEffect(std::move(effect)); }
  // Taking the notes also empties the list, so each expectation covers what ran since the one
  // before.
  static std::vector<std::string> TakeNotes() { return std::exchange(NoteTask::Notes, {}); }
};

TEST_F(TaskEngineTest, MomentsComeInOrderAndOnlyTheLaterOnesSeeResolvedArguments) {
  Model().SetValue(EncounterValue::Hearts, 3);
  // The moments are armed in the reverse of their expected order, so the order of the notes cannot
  // come from the order of arming. The argument is a counter lookup, and the notes carry its 3
  // only from PreTask on.
  for (const Trigger moment : {Trigger::PostTask, Trigger::PreTask, Trigger::PreInit, Trigger::PreSkipTask}) {
    Arm(At(moment, IsRunning<RollIntoValueTask>())
            .Run(Note(std::string(NameOf(moment)), NearestArg<RollIntoValueTask>(ArgKey::Value))));
  }
  Arm(At(Trigger::BetweenSeperateTasks).Run(Note("between")));
  Run<RollIntoValueTask>(CounterOf(EncounterValue::Hearts));
  EXPECT_THAT(TakeNotes(), ElementsAre("PreSkipTask", "PreInit", "PreTask 3", "PostTask 3", "between"));
}

TEST_F(TaskEngineTest, EffectsFireByPriorityThenAgeAndNewOnesWaitForTheNextPass) {
  const auto note = [](const char* text, int priority) {
    return After<LeaveShopTask>().Priority(priority).Run(Note(text));
  };
  Arm(note("last", -999));
  // This effect arms another in the middle of the pass. The new one shares priority 0 with
  // "second" but is younger, so it waits for the next run and then follows it.
  Arm(After<LeaveShopTask>().Once().Run(Note("arming"), Make<AddTriggerEffectTask>(note("new", 0))));
  Arm(note("second", 0));
  Arm(note("first", 999));
  Run<LeaveShopTask>();
  EXPECT_THAT(TakeNotes(), ElementsAre("first", "arming", "second", "last"));
  Run<LeaveShopTask>();
  EXPECT_THAT(TakeNotes(), ElementsAre("first", "second", "new", "last"));
}

TEST_F(TaskEngineTest, APassTestsOnlyTheEffectsThatWatchTheKindOfTaskAndKeepsTheirOrder) {
  Arm(After<LeaveShopTask>().Priority(3).Run(Note("shop")));
  // With no task kind named, this effect belongs to the pass of every kind. It fires under the
  // skipped turn, and its removal must also hold for the shop pass that comes next.
  Arm(At(Trigger::PostTask).Priority(2).Once().Run(Note("any")));
  Arm(After<SkippedTurnTask>().Priority(1).Run(Note("skipped")));
  Arm(After<LeaveShopTask>().Run(Note("shop again")));
  Run<SkippedTurnTask>();
  EXPECT_THAT(TakeNotes(), ElementsAre("any", "skipped"));
  Run<LeaveShopTask>();
  EXPECT_THAT(TakeNotes(), ElementsAre("shop", "shop again"));
  Run<SkippedTurnTask>();
  EXPECT_THAT(TakeNotes(), ElementsAre("skipped"));
}

TEST_F(TaskEngineTest, AnEffectRetiredByANestedPassStillFiresUnlessItWasSelfRemoving) {
  // The outer pass starts here and nests two tasks. SkippedTurnTask retires the second effect, and
  // the inner LeaveShopTask fires and spends "once".
  Arm(After<LeaveShopTask>().Once().Run(Make<SkippedTurnTask>(), Make<LeaveShopTask>()));
  Arm(After<LeaveShopTask>().Until(After<SkippedTurnTask>()).Run(Note("retired")));
  Arm(After<LeaveShopTask>().Once().Run(Note("once")));
  Run<LeaveShopTask>();
  // Back in the outer pass the retired effect still plays, since it was due when the pass began.
  // The spent one does not play again.
  EXPECT_THAT(TakeNotes(), ElementsAre("once", "retired"));
  EXPECT_EQ(Model().ActiveTriggerEffects.size(), 0U);
}

// A copy shares the armed list and the plans made for it, yet what fires, retires or is armed in one never shows in
// the other, and neither walks a plan made for the other's older list.
TEST_F(TaskEngineTest, CopiesShareTheirArmedEffectsButNotWhatHappensToThem) {
  Arm(After<LeaveShopTask>().Run(Note("shop")));
  Arm(After<LeaveShopTask>().Once().Run(Note("once")));
  const EncounterModel armed = Model();
  Run<LeaveShopTask>();
  EXPECT_THAT(TakeNotes(), ElementsAre("shop", "once"));

  // The snapshot was taken before the one-time effect fired, so restoring it brings that effect
  // back.
  Model() = armed;
  Run<LeaveShopTask>();
  EXPECT_THAT(TakeNotes(), ElementsAre("shop", "once"));
  const EncounterModel fired = Model();
  Arm(After<LeaveShopTask>().Run(Note("added")));
  Run<LeaveShopTask>();
  EXPECT_THAT(TakeNotes(), ElementsAre("shop", "added"));

  // This snapshot was taken before "added" was armed and after "once" was spent, so just the
  // permanent effect remains.
  Model() = fired;
  Run<LeaveShopTask>();
  EXPECT_THAT(TakeNotes(), ElementsAre("shop"));
  Model() = armed;
  Run<LeaveShopTask>();
  EXPECT_THAT(TakeNotes(), ElementsAre("shop", "once"));
}

// The effect sets itself off among its own tasks until the counter reaches the bound, or until it is as deep inside
// itself as an effect may go. A chain that ends by itself at that very depth plays whole, and a chain that was cut
// holds the effect back only until it has run out.
TEST_F(TaskEngineTest, AnEffectThatSetsItselfOffIsHeldBackOnlyWhenItIsTooDeepInsideItself) {
  constexpr int Deepest = TaskEngine::DeepestSelfNesting;
  const EncounterModel fresh = Model();
  for (const int bound : {Deepest, 5 * Deepest}) {
    SCOPED_TRACE(bound);
    // Starting over from the fresh model clears both the counter and the effect armed for the
    // previous bound.
    Model() = fresh;
    Arm(After<LeaveShopTask>()
            .If(Make<IntLessThanCondition>(CounterOf(EncounterValue::Rage), bound))
            .Run(Make<EncounterValueOperationTask>(EncounterValue::Rage, Operation::Add, 1), Make<LeaveShopTask>()));
    Run<LeaveShopTask>();
    EXPECT_EQ(Model().GetIntValue(EncounterValue::Rage), std::min(bound, Deepest));
    Run<LeaveShopTask>();
    // With the larger bound the first run is cut at Deepest. The second may go as deep again and
    // adds the same amount, so the counter shows 2 * Deepest. With the smaller bound the condition
    // already fails.
    EXPECT_EQ(Model().GetIntValue(EncounterValue::Rage), std::min(bound, 2 * Deepest));
    EXPECT_FALSE(Engine().IsBusy());
  }
}

// Universe follows the card in the first slot for a budge, and Sunflower Dial there gives a budge back for every chrono
// that Wormhole, the only card that Universe can pick, gains. As the cards are written that never ends: Wormhole sets
// it off as it arrives.
TEST_F(TaskEngineTest, UniverseAndSunflowerDialStopFeedingEachOtherAndTheGameGoesOn) {
  using enum EncounterValue;
  Model().SetValue(BudgeToken, 1);
  Run({Make<CreateArtifactTask>(ArtifactName::SunflowerDial, 1),
       Make<CreateLegendaryArtifactTask>(ArtifactName::Universe), Make<CreateArtifactTask>(ArtifactName::Wormhole, 3)});
  // An idle engine is the main point: the chain was cut and Run came back. The counter then stands
  // at ten chronos.
  EXPECT_FALSE(Engine().IsBusy());
  EXPECT_EQ(Model().GetIntValue(ChronoToken), 10);
  const int rarity = Model().GetIntValue(ShopRarity);
  EXPECT_GT(rarity, 0);

  Run<GainRerollTask>();
  // A chrono gained later raises the rarity again, so cutting the chain did not disable the effect
  // for good.
  EXPECT_GT(Model().GetIntValue(ShopRarity), rarity);
}

TEST_F(TaskEngineTest, SkippingDropsTheTaskAndSilencesTheRestOfThePass) {
  const auto onRoll = [](Trigger moment) { return At(moment, IsRunning<RollIntoValueTask>()); };
  // Armed first, this effect skips the task before the second one gets its turn in the same pass.
  // The second listens before and after the task, so either moment leaking through would leave a
  // "seen".
  Arm(onRoll(Trigger::PreSkipTask).Once().Run(Make<SkipNextTask>()));
  Arm(onRoll(Trigger::PreSkipTask).Or(onRoll(Trigger::PostTask)).Run(Note("seen")));
  Run({Make<RollIntoValueTask>(1), Note("next")});
  EXPECT_THAT(TakeNotes(), ElementsAre("next"));
}

TEST_F(TaskEngineTest, ModTaskChangesTheRunningCopyAndNotTheTemplate) {
  Arm(Before<NoteTask>().Once().Run(Make<ModTask>(ArgKey::Amount, Operation::Multiply, 2.5F)));
  // The count of 2.5 rounds to two passes. In the first the amount becomes 5 * 2.5 = 12.5, shown
  // as 12 by rounding to even. The second pass shows 5 again, so the change never reached the task
  // in the list.
  Run<LoopTask>(TaskList{Note("hit", 5)}, 2.5F);
  EXPECT_THAT(TakeNotes(), ElementsAre("hit 12", "hit 5"));
}

TEST_F(TaskEngineTest, QueuedPostponedAndCancelledTasksTakeTheirTurns) {
  const TaskPtr doomed = Note("doomed");
  // As a child of A, this queue waits until the tasks beside A are done, which puts X after B.
  // QueueTaskTask defers its note further, behind C, which was already waiting outside.
  const TaskPtr inner = Make<TaskQueueTask>(TaskList{Note("X"), Make<QueueTaskTask>(Note("queued"))});
  // The cancel names the task by its pointer and runs before that task's turn comes.
  Run({Make<TaskQueueTask>(TaskList{Note("A", {}, {inner}), Note("B"), Make<CancelTask>(doomed)}), doomed, Note("C")});
  EXPECT_THAT(TakeNotes(), ElementsAre("A", "B", "X", "C", "queued"));
}

TEST_F(TaskEngineTest, APreviewPassesOverACancelledTaskAsTheEncounterDoes) {
  const TaskPtr doomed = Note("doomed");
  Run<CancelTask>(doomed);
  // The same task object is handed to the preview, which has to honour a cancel made earlier in
  // the encounter itself.
  Encounter.Preview().RunPreview({doomed, Note("shown")});
  Settle();
  EXPECT_THAT(TakeNotes(), ElementsAre("shown"));
}

TEST_F(TaskEngineTest, AChildIsOnlyAChildUpToTheNearestTriggerEffect) {
  Arm(After<LeaveShopTask>().If(Make<IsChildOfTaskTypeCondition>(&KindOf<LoopTask>())).Run(Note("child")));
  // The shop task started by this effect does run inside the loop, but the effect stands between
  // them, so it is not taken for the loop's child.
  Arm(After<CustomTask>()
          .If(Make<IsCustomTaskOfIDCondition>(RunningTask(), "exit"))
          .Run(Make<LeaveShopTask>(), Note("via")));
  Run<LoopTask>(TaskList{Make<CustomTask>("other"), Make<CustomTask>("exit"), Make<LeaveShopTask>()}, 1);
  // "via" comes from the effect, whose shop task left no note. The plain shop task at the end of
  // the loop gives "child".
  EXPECT_THAT(TakeNotes(), ElementsAre("via", "child"));
}

TEST_F(TaskEngineTest, PassingOverAnEffectNeverSavesADraw) {
  // The chance comes before the type test in this effect, so it is drawn even under a task that
  // the type test would reject.
  Arm(At(Trigger::PostTask, Make<RandomChanceCondition>(0)).If(IsRunning<OTKOTask>()).Run(Note("never")));
  // This effect names its kind first and is passed over under a shop task without a draw. One draw
  // in all is therefore expected.
  Arm(After<OTKOTask>().If(Make<RandomChanceCondition>(1)).Run(Note("never")));
  Random expected = Model().Random;
  expected.NextDouble();
  Run<LeaveShopTask>();
  EXPECT_EQ(Model().Random, expected);
}

// Each chance draws once when it is tested, so the draws count the tests. Under a shop task the first pair of the first
// effect makes both its tests and holds, so its second pair goes untested; a failed test ends its pair. Under another
// kind of task only the pairs that watch every task are tested.
TEST_F(TaskEngineTest, APassMakesTheTestsOfAnEffectsPairsInOrderAndNoMore) {
  const auto chance = [](float odds) { return Make<RandomChanceCondition>(odds); };
  Arm(After<LeaveShopTask>().If(chance(1)).If(chance(1)).Or(At(Trigger::PostTask, chance(1))).Run());
  Arm(After<LeaveShopTask>().If(chance(0)).If(chance(1)).Or(At(Trigger::PostTask, chance(0))).Run());
  const auto drawsOf = [&](const TaskPtr& task) {
    Random before = Model().Random;
    Run({task});
    int draws = 0;
    // A copy of the earlier generator is stepped until it matches the present one, and the steps
    // are the draws. The limit of ten ends the search if they never meet.
    for (; before != Model().Random && draws < 10; ++draws) before.NextDouble();
    return draws;
  };
  // The first effect draws twice. The second fails its first test and then tries its other pair,
  // which makes two more. Under the skipped turn each effect draws once, for its PostTask pair.
  EXPECT_EQ(drawsOf(Make<LeaveShopTask>()), 4);
  EXPECT_EQ(drawsOf(Make<SkippedTurnTask>()), 2);
}

TEST_F(TaskEngineTest, AnErrorIsLoggedAndStopsTheEngineForGood) {
  // The note asks for a target while none has been chosen, which raises the error. The note behind
  // it must not play, and the stack must end empty.
  Run({Note("bad", Target()), Note("later")});
  EXPECT_THAT(std::exchange(Logged.Errors, {}), ElementsAre("No Target Found"));
  EXPECT_THAT(TakeNotes(), IsEmpty());
  EXPECT_THAT(Engine().Stack().MainStack(), IsEmpty());
}

TEST_F(TaskEngineTest, ShortWaitsAreFreeUntilTheyAddUpAndLongOnesQuickenThePace) {
  Clock.RunFrame();
  // A coroutine still running right after its start had to wait; one that has finished passed for
  // free.
  const auto waits = [&](float seconds) { return Encounter.Routines().Start(Engine().Wait(seconds)).IsRunning(); };
  for (int count = 0; count < 30; ++count) ASSERT_FALSE(waits(0));
  // Even a wait of zero uses up some of what a frame allows: thirty pass and the next one has to
  // wait. A new frame restores the allowance, and there the second wait of 0.01 is already too
  // much.
  EXPECT_TRUE(waits(0));
  Clock.RunFrame();
  EXPECT_FALSE(waits(0.01F));
  EXPECT_TRUE(waits(0.01F));
  Settle();
  EXPECT_FLOAT_EQ(Encounter.SpeedUp, 0.98F);
}

TEST_F(TaskEngineTest, APreviewWorksOnACopyAndShrugsOffErrors) {
  const TaskPtr gain = Make<EncounterValueOperationTask>(EncounterValue::ShopRarity, Operation::Replace, 7);
  const TaskPtr aimed = Make<ConditionalTask>(Equals(Target(), Coord{2, 1}), TaskList{Note("aimed")});
  // The second task asks for a target that was not given and fails, yet the tasks after it still
  // play. The last one reads 7 from the copy, while the real run keeps its 0.
  Encounter.Preview().RunPreview(
      {gain, Note("bad", Target(1)), aimed, Note("copy", CounterOf(EncounterValue::ShopRarity))}, Coord{2, 1});
  Settle();
  EXPECT_THAT(TakeNotes(), ElementsAre("aimed", "copy 7"));
  EXPECT_EQ(Model().GetIntValue(EncounterValue::ShopRarity), 0);
}

TEST_F(TaskEngineTest, ASelectionTakesOnlyValidPicksAndACancelUnwindsIt) {
  SelectionController& selection = Encounter.Selection();
  const ConditionPtr beside = AllOf({TargetIs<Coord>(), Make<AreCoordsAdjacentCondition>(Target(), Target(1))});
  // Target(0) is the latest pick and Target(1) the one before it, so this holds when {0, 0} was
  // picked first and {1, 0} second.
  const ConditionPtr inOrder = AllOf({Equals(Target(1), Coord{0, 0}), Equals(Target(0), Coord{1, 0})});
  const TaskPtr ask = Make<SelectionTask>(std::vector{TargetIs<Coord>(), beside},
                                          TaskList{Make<ConditionalTask>(inOrder, TaskList{Note("picked")})});
  // The cancelled round goes first, so the completed one also proves that the cancel left nothing
  // behind.
  for (const bool cancels : {true, false}) {
    Run({ask});
    EXPECT_FALSE(selection.JustCancelled());
    // An artifact slot is no coordinate, so the pick is refused and the selection goes on waiting
    // for its first target.
    EXPECT_FALSE(selection.Select(Model().ArtifactSlots[0]));
    EXPECT_TRUE(selection.Select(Coord{0, 0}));
    Settle();
    EXPECT_THAT(selection.Candidates(), ElementsAre(ID(Coord{0, 1}), ID(Coord{1, 0})));
    // Both branches of the conditional need the same type, so the result of Select is cast to void
    // to match Cancel.
    cancels ? selection.Cancel() : void(selection.Select(Coord{1, 0}));
    Settle();
    EXPECT_EQ(TakeNotes().size(), cancels ? 0U : 1U);
    EXPECT_EQ(selection.JustCancelled(), cancels);
    EXPECT_FALSE(Engine().IsBusy());
    // Cancelled or completed, the picks must be gone from the target stack, and reading it then
    // throws.
    EXPECT_THROW(Engine().Stack().GetTopFromTargetStack(0), std::runtime_error);
  }
}

TEST_F(TaskEngineTest, ASelectionSendsTheFocusBackUnlessItIsCancelled) {
  // Encounter keeps just the address of the presenter, so it is static and stays valid after the
  // test body ends.
  struct : SelectionPresenter {
    void ResetHover() override { NoteTask::Notes.emplace_back("focus"); }
  } static view;
  Encounter.Show.Selection = &view;
  const TaskPtr ask = Make<SelectionTask>(std::vector{TargetIs<Coord>()}, TaskList{Note("picked")});

  Run({ask});
  Encounter.Selection().Cancel();
  Settle();
  EXPECT_THAT(TakeNotes(), IsEmpty());

  Run({ask});
  Encounter.Selection().Select(Coord{0, 0});
  Settle();
  // The focus returns after the tasks of the selection have played, not at the moment of the pick.
  EXPECT_THAT(TakeNotes(), ElementsAre("picked", "focus"));

  Encounter.Preview().RunPreview({ask});
  // A preview cannot wait for a player. It opens no selection, but the focus is still sent back.
  EXPECT_FALSE(Encounter.Selection().IsSelecting());
  EXPECT_THAT(TakeNotes(), ElementsAre("focus"));
}

TEST_F(TaskEngineTest, AHoveredCandidatePreviewsTheLastPickOnACopyOfTheRun) {
  SelectionController& selection = Encounter.Selection();
  const TaskPtr gain = Make<EncounterValueOperationTask>(EncounterValue::ShopRarity, Operation::Replace, 7);
  const ConditionPtr inOrder = AllOf({Equals(Target(1), Coord{0, 0}), Equals(Target(0), Coord{1, 0})});
  const TaskPtr ask = Make<SelectionTask>(std::vector{TargetIs<Coord>(), TargetIs<Coord>()},
                                          TaskList{gain, Make<ConditionalTask>(inOrder, TaskList{Note("in order")}),
                                                   Note("rarity", CounterOf(EncounterValue::ShopRarity))});
  Run({ask});
  selection.PreviewSelectViewItem(Coord{1, 0});
  Settle();
  EXPECT_THAT(TakeNotes(), IsEmpty()) << "The first pick previews nothing";
  // Two targets are needed and none is chosen yet, so hovering the first leaves nothing complete
  // enough to play.
  EXPECT_FALSE(Encounter.Preview().HasPreview());

  selection.Select(Coord{0, 0});
  Settle();
  selection.PreviewSelectViewItem(Coord{1, 0});
  Settle();
  // The hovered cell stands in for the second pick, on top of the first real one. The tasks play
  // in full with both targets in order, but the 7 stays on the copy.
  EXPECT_THAT(TakeNotes(), ElementsAre("in order", "rarity 7"));
  EXPECT_TRUE(Encounter.Preview().HasPreview());
  EXPECT_EQ(Model().GetIntValue(EncounterValue::ShopRarity), 0);
  // Hovering commits nothing: the selection is still open and waits for the real second pick.
  EXPECT_TRUE(selection.IsSelecting() && !selection.IsSelected());

  selection.Select(Coord{1, 0});
  Settle();
  EXPECT_THAT(TakeNotes(), ElementsAre("in order", "rarity 7"));
  EXPECT_EQ(Model().GetIntValue(EncounterValue::ShopRarity), 7);
}

TEST_F(TaskEngineTest, APreviewIsRememberedUntilItIsReset) {
  PreviewController& preview = Encounter.Preview();
  // A preview without tasks leaves nothing to remember.
  preview.RunPreview({});
  EXPECT_FALSE(preview.HasPreview());
  preview.RunPreview({Note("seen")});
  EXPECT_TRUE(preview.HasPreview());
  preview.ResetAllPreviews();
  EXPECT_FALSE(preview.HasPreview());
}

TEST_F(TaskEngineTest, ACellThatCannotBePickedGivesWayToTheInvaderOnIt) {
  SelectionController& selection = Encounter.Selection();
  const EntityID migo{EntityName::Migo, static_cast<int>(Model().Entities.size())};
  Model().AddModelItem(EntityModel({}, migo));
  Model().GridModel.AddEntityAtCoord(migo, {1, 0});
  // The note is written only if the target equals the expected ID, so it tells the cell from the
  // invader standing on it.
  const auto ask = [](ConditionPtr wanted, ID picked) {
    return Make<SelectionTask>(std::vector{std::move(wanted)},
                               TaskList{Make<ConditionalTask>(Equals(Target(), picked), TaskList{Note("as meant")})});
  };

  Run({ask(TargetIs<EntityID>(), migo)});
  // An empty cell has no occupant to offer, so the pick fails and the selection stays open for the
  // next try.
  EXPECT_FALSE(selection.SelectOrOccupant(Coord{0, 0}));
  EXPECT_TRUE(selection.SelectOrOccupant(Coord{1, 0}));
  Settle();
  EXPECT_THAT(TakeNotes(), ElementsAre("as meant"));

  Run({ask(TargetIs<Coord>(), Coord{1, 0})});
  // Here the cell itself is a valid target and is taken, although an invader stands on it.
  EXPECT_TRUE(selection.SelectOrOccupant(Coord{1, 0}));
  Settle();
  EXPECT_THAT(TakeNotes(), ElementsAre("as meant"));
}

TEST_F(TaskEngineTest, ARandomPickTakesACandidateAndASelectionWithoutOneCanOnlyBeCancelled) {
  SelectionController& selection = Encounter.Selection();
  const auto ask = [](Coord wanted) {
    // The condition admits a single cell, so a random pick has one possible outcome and the test
    // stays repeatable.
    return Make<SelectionTask>(std::vector{AllOf({TargetIs<Coord>(), Equals(Target(), wanted)})},
                               TaskList{Note("picked")}, std::nullopt, /*isFullyCancellable=*/false);
  };

  Run({ask({2, 1})});
  EXPECT_TRUE(selection.HadValidChoices());
  EXPECT_FALSE(selection.IsFullyCancellable());
  selection.SelectRandomTarget();
  Settle();
  EXPECT_THAT(TakeNotes(), ElementsAre("picked"));

  Run({ask({99, 99})});
  EXPECT_FALSE(selection.HadValidChoices());
  // The selection was created as not fully cancellable, but without a candidate it could never
  // finish, so a cancel is allowed after all.
  EXPECT_TRUE(selection.IsFullyCancellable());
  selection.SelectRandomTarget();
  Settle();
  EXPECT_TRUE(selection.JustCancelled());
  EXPECT_FALSE(selection.HadValidChoices()) << "A random pick that found nothing says so after its cancel";
  EXPECT_FALSE(selection.IsSelecting());
  EXPECT_THAT(TakeNotes(), IsEmpty());
}

TEST_F(TaskEngineTest, DevelopersAreWarnedOfATypeTestOnATaskThatNoEffectSees) {
  const TaskPtr test = Make<ConditionalTask>(IsRunning<LeaveShopTask>(), TaskList{Note("left")});
  Run({test});
  EXPECT_THAT(Logged.Warnings, IsEmpty());
  // The first run stayed silent because the warning belongs to the development editor, which is
  // switched on here. The type test fails both times, so "left" is never noted.
  DataManager::Reset({.IsDevelopmentEditor = true});
  Run({test});
  EXPECT_THAT(Logged.Warnings, ElementsAre("ConditionalTask is not trigger effectable. Do you want it to be?"));
  EXPECT_THAT(TakeNotes(), IsEmpty());
}

TEST_F(TaskEngineTest, ArmedEffectsGoOnAlikeAfterACloneAndAfterASave) {
  Arm(After<RollIntoValueTask>().If(Equals(RunningArg(ArgKey::Value), 7)).Run(Note("int")));
  Arm(After<RollIntoValueTask>().If(Equals(RunningArg(ArgKey::Value), 7.0F)).Run(Note("float")));
  Arm(After<RollIntoValueTask>().If(Make<RandomChanceCondition>(0.5F)).Priority(1).Run(Note("luck")));
  Arm(After<RollIntoValueTask>().Once().Run(Make<AddTriggerEffectTask>(After<RollIntoValueTask>().Run(Note("armed")))));
  // The clone and the save are both taken before anything plays, so they hold the same effects and
  // random state as the original.
  const EncounterModel clone = Model().DeepClone();
  EncounterModel loaded;
  Archive::Decode(Archive::Encode(Model()), loaded);

  const auto play = [&] {
    Run<LoopTask>(
        TaskList{Make<RollIntoValueTask>(7), Make<RollIntoValueTask>(7.0F), Make<RollIntoValueTask>(BigValue(7))}, 4);
    return TakeNotes();
  };
  const auto original = play();
  // Four loops play three tasks each, and the int and float effects match 7 and 7.0 without
  // accepting the other kind or the BigValue. The twelve tasks give eleven "armed", because the
  // first one only arms that effect.
  EXPECT_EQ(std::ranges::count(original, "int"), 4);
  EXPECT_EQ(std::ranges::count(original, "float"), 4);
  EXPECT_EQ(std::ranges::count(original, "armed"), 11);
  for (const EncounterModel& copy : {clone, loaded}) {
    Model() = copy;
    // The whole sequence is compared, including the notes that depend on luck, so a copy has to
    // continue the same random draws and keep the effects in order.
    EXPECT_EQ(play(), original);
  }
}

}  // namespace
}  // namespace Trovane
