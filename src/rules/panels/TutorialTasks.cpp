/*
 * Runs the tutorial as a chain of tips, in which closing one stages the screen and asks for the
 * next. AddTipTask looks up a tip's two task lists and hands them to the encounter's TipManager,
 * which queues one when the tip comes up and the other when the player closes it. Where the player
 * has to act first, a self-removing trigger carries the chain on instead of the closing list. The
 * setup tasks bring in the panels and set the rigged turn's number before they start a turn, since
 * the turn would otherwise run with the previous number.
 */
#include "rules/panels/TutorialTasks.h"

#include "rules/core/DataManager.h"
#include "rules/core/SlotLayout.h"
#include "rules/effects/ArtifactSlotTasks.h"
#include "rules/effects/InvaderLifecycleTasks.h"
#include "rules/encounter/ContentGetter.h"
#include "rules/encounter/DraftTasks.h"
#include "rules/encounter/EncounterTask.h"
#include "rules/encounter/ScoringTasks.h"
#include "rules/encounter/TurnTasks.h"
#include "rules/encounter/ValueTasks.h"
#include "rules/engine/ControlFlowTasks.h"
#include "rules/engine/Vocabulary.h"
#include "rules/panels/DicePanel.h"
#include "rules/panels/DraftPanel.h"
#include "rules/panels/TipManager.h"

namespace Trovane {
namespace {

struct TipScript {
  TaskList OnCreate{};
  TaskList OnDestroy{};
};

// The delay counts only if no tip is up or on its way when the task runs; a tip that has to queue
// gets the manager's own 0.3 s instead.
TaskPtr Next(TipName tip, float delay = 0.25F) { return Make<AddTipTask>(tip, delay); }

// The shop's tips come as it lands, and not 1 and 2 s after it opens as first set: in between the shop looked open
// but took nothing, since the tip's limits hold from the moment it is asked for.
constexpr float ShopLandingTime = 0.3F;

TaskPtr Once(Trigger moment, ConditionPtr condition, TaskList tasks) {
  return Make<AddTriggerEffectTask>(TriggerEffect{.StartTriggerConditions = {{moment, std::move(condition)}},
                                                  .TaskList = std::move(tasks),
                                                  .IsSelfRemoving = true});
}

TaskPtr AfterNextDraftOpens(TipName tip, float delay) {
  return Once(Trigger::PostTask, IsRunning<DraftPhaseTask>(), {Next(tip, delay)});
}

// Closing Tip09 lifts all limits, so a block set before the removal would be lost. Set after it,
// the block holds until Tip10 brings limits of its own.
TaskPtr RemoveTipOnLaunch() {
  return Once(Trigger::PreTask, IsRunning<ProcessEndTurnTask>(), {Make<RemoveTipTask>(), Make<BlockAllInputTask>()});
}

TipScript ScriptOf(TipName tip) {
  using enum TipName;
  switch (tip) {
    case Tip01: return {.OnDestroy = {Next(Tip02)}};
    case Tip02: return {.OnDestroy = {Next(Tip03)}};
    case Tip03: return {.OnDestroy = {Make<SetupTargetPanelTask>(), Next(Tip04, 0.5F)}};
    case Tip04: return {.OnDestroy = {Next(Tip05)}};
    case Tip05: return {.OnDestroy = {Make<SetupDicePanelTask>(), Next(Tip06, 1)}};
    case Tip06: return {.OnDestroy = {Next(Tip07)}};
    case Tip07: return {.OnDestroy = {Next(Tip08)}};
    case Tip08: return {.OnDestroy = {Next(Tip09)}};
    // A launch closes this tip without its closing list, so what follows hangs on triggers set as
    // it comes up. The unlock stands last, behind both triggers, because a launch before them
    // would go unnoticed.
    case Tip09:
      return {.OnCreate = {RemoveTipOnLaunch(), AfterNextDraftOpens(Tip10, ShopLandingTime),
                           Make<UnlockTutorialLaunchTask>()}};
    case Tip10: return {.OnDestroy = {Next(Tip11)}};
    case Tip11: return {.OnDestroy = {Make<SetupTutorialAutoBuyTask>(), Next(Tip12, 2)}};
    case Tip12: return {.OnDestroy = {Make<SetupButtonsPanelTask>(), Next(Tip13, 1)}};
    case Tip13: return {.OnDestroy = {Next(Tip14)}};
    case Tip14: return {.OnDestroy = {Next(Tip15)}};
    // Closing this tip gives the play back to the player, so Tip16 waits for the next shop and not
    // for the close.
    case Tip15: return {.OnCreate = {AfterNextDraftOpens(Tip16, ShopLandingTime)}};
    case Tip16: return {.OnDestroy = {Next(Tip17)}};
    case Tip17: return {.OnDestroy = {Make<SetupCommanderPanelTask>()}};
    default: return {};
  }
}

void BringIn(const ATask& task, TutorialArea area) {
  task.Sound().PlaySound(SoundName::D_DicePanelAppear);
  task.Controller().Tips().Stage().EnterScene(area);
}

std::vector<ID> AsTargets(const auto& items) { return {items.begin(), items.end()}; }

}  // namespace

Routine AddTipTask::Execute() {
  auto [onCreate, onDestroy] = ScriptOf(_tipName);
  Controller().Tips().Tip(_tipName, _delayInSeconds, std::move(onCreate), std::move(onDestroy));
  return {};
}

Routine UnlockTutorialLaunchTask::Execute() {
  Controller().IsTutorialLaunchLocked = false;
  return {};
}

Routine RemoveTipTask::Execute() {
  if (IsNormalModeView()) {
    Controller().Tips().RemoveTip();
    // RemoveTip does nothing if the player has already closed the tip, so the highlight is cleared
    // here in either case.
    Controller().Tips().ClearHighlight();
  }
  return {};
}

Routine BlockAllInputTask::Execute() {
  Controller().Tips().BlockClicks();
  return {};
}

Routine SetupTargetPanelTask::Execute() {
  BringIn(*this, TutorialArea::ScorePanel);
  return {};
}

Routine SetupDicePanelTask::Execute() {
  Tray().Show();
  Controller().TutorialRiggedTurn = 1;
  co_await Run<StartTurnTask>(false);
}

Routine SetupTutorialAutoBuyTask::Execute() {
  BringIn(*this, TutorialArea::ArtifactPanel);
  co_await WaitForSeconds(1);
  // The two purchases take 2 + 1 = 3 shop tokens. The lit targets are only for show: the effects
  // name their own places, slot 5 and coordinate 1, 1.
  co_await Buy(1, 2, AsTargets(std::span(Model().ArtifactSlots).first(ColumnCount)),
               Make<CreateArtifactTask>(ArtifactName::MeteorShower, 5));
  co_await Buy(2, 1, AsTargets(Grid().GetSpawnableCoords()), Make<CreateEntityTask>(EntityName::Migo, Coord{1, 1}));
  Controller().TutorialRiggedTurn = 2;
  co_await Run<StartTurnTask>(false);
}

// The cost is the caller's and is not read from the choice. The waits add 0.8 + 1 = 1.8 s to
// whatever the effect takes.
Routine SetupTutorialAutoBuyTask::Buy(int slot, int cost, std::vector<ID> targets, TaskPtr effect) const {
  DraftChoice& choice = Controller().Draft().GetChoice(slot);
  const TipManager& tips = Controller().Tips();

  Sound().PlaySound(SoundName::P_SelectCard);
  choice.SetSelectorHighlight(true);
  tips.Stage().HighlightTargets(targets);
  co_await WaitForSeconds(0.8);

  Sound().PlaySound(SoundName::P_PlayCard);
  tips.Stage().HighlightTargets({});
  co_await Engine().ProcessTask(effect);
  choice.SetSelectorHighlight(false);
  choice.SetDraftChoiceUsed();
  co_await Run<EncounterValueOperationTask>(EncounterValue::ShopToken, Operation::Subtract, cost);
  co_await WaitForSeconds(1);
}

Routine SetupButtonsPanelTask::Execute() {
  BringIn(*this, TutorialArea::ButtonsArea);
  // Replaces the 2 left by the last scripted turn, so that later turns do not start with it.
  Controller().TutorialRiggedTurn = 0;
  return {};
}

Routine SetupCommanderPanelTask::Execute() {
  BringIn(*this, TutorialArea::CommanderPanel);
  // Awaited first, so that the tutorial counts as complete only after this task has run.
  co_await Run<CreateArtifactTask>(ContentGetter::GetCommanderArtifact(Model().Choice.CurrentCommander),
                                   SlotLayout::Starter + 1);
  DataManager::LoggerDataSO().IsTutorialComplete = true;
  DataManager::LoggerDataSO().GetAchievement(AchievementName::CompleteTutorial);
}

}  // namespace Trovane
