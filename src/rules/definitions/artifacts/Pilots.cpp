// The rules that the pilots bring to their tributes, and the star cards of the final boss.

#include "rules/definitions/artifacts/Self.h"
#include "rules/effects/ArtifactExchangeTasks.h"
#include "rules/effects/ArtifactSlotTasks.h"
#include "rules/effects/BlockingTasks.h"
#include "rules/effects/DiceEffectTasks.h"
#include "rules/effects/ExperienceTasks.h"
#include "rules/effects/GroupStatusTasks.h"
#include "rules/effects/InvaderLifecycleTasks.h"
#include "rules/effects/TileTasks.h"
#include "rules/encounter/DiceConditions.h"
#include "rules/encounter/ScoringTasks.h"
#include "rules/encounter/TributeTasks.h"
#include "rules/encounter/TurnTasks.h"
#include "rules/encounter/ValueTasks.h"
#include "rules/engine/EntityConditions.h"
#include "rules/engine/GridConditions.h"
#include "rules/engine/LogicConditions.h"

namespace Trovane::Definitions::Artifacts {
namespace {

// Builds the cards that change the rules of a tribute, and lists them by name in one table. Each
// factory fills in tasks and effects and passes them through Pilot, which overwrites the type and
// the rarity whatever the factory gave. The spawn list acts on arrival; the task list holds what
// self.Process() carries out when an effect fires. Except for Max, the cards destroy themselves
// before the next tribute is set up. Changes to the target score and the global mult go through
// three shared helpers that work on the encounter's counters.
ArtifactDefinition Pilot(ArtifactDefinition rules) {
  rules.ArtifactType = ArtifactType::Pilot;
  rules.Rarity = None;
  return rules;
}

// Hooked before the setup, not after it, so the card is already on its way out when the next
// tribute takes shape. A factory that leaves this effect out keeps its card beyond the tribute.
TriggerEffect LeaveWithTribute(Self self) { return self.Before<SetupNewTributeTask>().Run(self.Destroy()); }

// Scales the target as it stands when the task runs, so a factor of 1.5 takes 200 to 300. The
// factor may be a whole number or a fraction.
TaskPtr MultiplyTarget(Arg factor) {
  return Make<EncounterValueOperationTask>(EncounterValue::TargetTributeScore, Operation::Multiply, std::move(factor));
}

// Adds a share of the current target, not of the one the tribute began with, so repeated raises
// compound: 20 percent twice takes 100 to 120 and then to 144.
TaskPtr RaiseTarget(int percent) {
  return Make<EncounterValueOperationTask>(EncounterValue::TargetTributeScore, Operation::Add,
                                           PercentOf(percent, CounterOf(EncounterValue::TargetTributeScore)));
}

// The gain grows with the act: an amount of 3 adds 3 to the global mult in act 1 and 6 in act 2.
TaskPtr AddMultPerAct(int amount) {
  return Make<EncounterValueOperationTask>(EncounterValue::GlobalMult, Operation::Add,
                                           Times(amount, CounterOf(EncounterValue::ActNumber)));
}

/// The dice come cracked while she is held.
ArtifactDefinition RoxyArtifact(Self self) { return Pilot({.TriggerEffects = {LeaveWithTribute(self)}}); }

// The freeze follows the roll, so it falls on dice that have already landed, and it is applied
// again after each later roll.
ArtifactDefinition NoelArtifact(Self self) {
  return Pilot({.TaskList = {Make<PermaFreezeAllDiceTask>()},
                .TriggerEffects = {self.After<RollDiceTask>().Run(self.Process()), LeaveWithTribute(self)}});
}

// The higher target is a single price paid on arrival, while the mult comes again with each
// artifact level gained: 2 a time in act 2.
ArtifactDefinition ZekeArtifact(Self self) {
  return Pilot({.TaskList = {AddMultPerAct(1)},
                .TriggerEffects = {self.After<LevelUpArtifactTask>().Run(self.Process()), LeaveWithTribute(self)},
                .SpawnTaskList = {MultiplyTarget(1.5F)}});
}

// The target goes up before the dice score, so that same score is measured against the raised one.
// Mini dice are left out, or each of them could raise it again.
ArtifactDefinition MinArtifact(Self self) {
  return Pilot(
      {.TaskList = {RaiseTarget(30)},
       .TriggerEffects = {
           self.Before<ScoreDiceTask>().If(Make<MinArtifactCondition>()).Unless(DuringMiniDice()).Run(self.Process()),
           LeaveWithTribute(self)}});
}

// The number of shocks is the act number, so act 3 brings three at the start of each turn.
ArtifactDefinition ShunArtifact(Self self) {
  return Pilot({.TaskList = {Repeat(CounterOf(EncounterValue::ActNumber), {Make<ShockRandomInvaderTask>()})},
                .TriggerEffects = {self.OnTurnStart().Run(self.Process()), LeaveWithTribute(self)}});
}

// Nothing checks for a coral already on the grid, so each turn start asks for another. Iris does
// make such a check.
ArtifactDefinition HaliArtifact(Self self) {
  return Pilot({.TaskList = {Spawn(EntityName::Coral)},
                .TriggerEffects = {self.OnTurnStart().Run(self.Process()), LeaveWithTribute(self)}});
}

// The pilot dice are rolled on arrival so that the first turn has a roll to be judged by, then
// again once each turn has ended. The rolls stay out of the task list, so processing the card
// raises the target without rolling again.
ArtifactDefinition KaiaArtifact(Self self) {
  return Pilot({.TaskList = {RaiseTarget(30)},
                .TriggerEffects = {self.After<ProcessEndTurnTask>().Run(Make<RollPilotDiceTask>()),
                                   self.Before<ScoreDiceTask>()
                                       .If(Equals(RunningArg(ArgKey::IsMiniDice), false))
                                       .If(Make<BoobyTrapCondition>())
                                       .Run(self.Process()),
                                   LeaveWithTribute(self)},
                .SpawnTaskList = {Make<RollPilotDiceTask>()}});
}

/// Alone among the pilots, he stays until his slot is cleared.
ArtifactDefinition MaxArtifact(Self self) {
  // The target doubles once, on arrival, but the mult is added for each triple: 6 a time in act 2.
  return Pilot({.TaskList = {AddMultPerAct(3)},
                .TriggerEffects = {self.OnAnyTriple().Run(self.Process())},
                .SpawnTaskList = {MultiplyTarget(2)}});
}

// A puppet is spawned only when the grid holds none, so this effect replaces a lost puppet and
// never piles up a second.
ArtifactDefinition IrisArtifact(Self self) {
  return Pilot(
      {.TaskList = {Spawn(EntityName::Puppet)},
       .TriggerEffects = {
           self.OnTurnStart().Unless(Make<DoesEntityExistOnGridCondition>(EntityName::Puppet)).Run(self.Process()),
           LeaveWithTribute(self)}});
}

// The roll on arrival puts pilot dice in place before the first strike, which waits until the end
// of a turn has been processed.
ArtifactDefinition GaruArtifact(Self self) {
  return Pilot({.TaskList = {Make<ArtilleryStrikeTask>()},
                .TriggerEffects = {self.After<ProcessEndTurnTask>().Run(self.Process()), LeaveWithTribute(self)},
                .SpawnTaskList = {Make<RollPilotDiceTask>()}});
}

// Token deaths add nothing, so cheap spawns cannot feed the mult. Any other death adds 2 for each
// act reached, or 6 in act 3.
ArtifactDefinition SuraArtifact(Self self) {
  return Pilot({.TaskList = {AddMultPerAct(2)},
                .TriggerEffects = {self.After<DestroyEntityTask>().Unless(InvaderIs(Token)).Run(self.Process()),
                                   LeaveWithTribute(self)},
                .SpawnTaskList = {MultiplyTarget(1.5F)}});
}

// This card writes out its own leaving effect because the artifacts must be unblocked first, in
// the same step that destroys it. With LeaveWithTribute alone, nothing here would lift the blocks.
ArtifactDefinition XennArtifact(Self self) {
  return Pilot(
      {.TaskList = {Make<XennTask>()},
       .TriggerEffects = {self.After<ProcessEndTurnTask>().Run(self.Process()),
                          self.Before<SetupNewTributeTask>().Run(Make<SetAllArtifactsUnblockedTask>(), self.Destroy())},
       .SpawnTaskList = {Make<XennTask>()}});
}

/// His locks outstay him.
ArtifactDefinition BudArtifact(Self self) {
  // Makes a new task for each lock, so the branches below share none.
  const auto lock = [](ArtifactName quest, int position) { return Make<CreateLegendaryArtifactTask>(quest, position); };
  // The coin toss only picks which form of the second lock goes to position 8; position 9 gets the
  // third lock either way.
  return Pilot({.TriggerEffects = {LeaveWithTribute(self)},
                .SpawnTaskList = {If(Make<RandomChanceCondition>(0.5F), {lock(ArtifactName::PerkLocked2, 8)},
                                     {lock(ArtifactName::PerkLocked2Alt, 8)}),
                                  lock(ArtifactName::PerkLocked3, 9)}});
}

// The same task runs on arrival and after each turn's end, so the first turn is covered as well as
// those that follow.
ArtifactDefinition TippyArtifact(Self self) {
  return Pilot({.TaskList = {Make<TippyTaskTask>()},
                .TriggerEffects = {self.After<ProcessEndTurnTask>().Run(self.Process()), LeaveWithTribute(self)},
                .SpawnTaskList = {Make<TippyTaskTask>()}});
}

// The grid is tested afresh at each turn start. With room left, a bomb is spawned; with none, the
// target doubles instead, so two turns begun with a full grid take 100 to 400.
ArtifactDefinition RoboMinArtifact(Self self) {
  return Pilot({.TaskList = {If(Make<IsGridFullCondition>(), {MultiplyTarget(2)}, {Spawn(EntityName::GlitchBomb)})},
                .TriggerEffects = {self.OnTurnStart().Run(self.Process()), LeaveWithTribute(self)}});
}

// Five shocks whatever the act, where Shun's number follows it.
ArtifactDefinition ChainLightningArtifact(Self self) {
  return Pilot({.TaskList = {Repeat(5, {Make<ShockRandomInvaderTask>()})},
                .TriggerEffects = {self.OnTurnStart().Run(self.Process()), LeaveWithTribute(self)}});
}

// The raise compounds from turn to turn, so a long tribute costs more: three turn starts take 100
// to about 173.
ArtifactDefinition OverclockArtifact(Self self) {
  return Pilot({.TaskList = {RaiseTarget(20)},
                .TriggerEffects = {self.OnTurnStart().Run(self.Process()), LeaveWithTribute(self)}});
}

ArtifactDefinition TornadoArtifact(Self self) {
  return Pilot({.TaskList = {Make<TornadoTask>()},
                .TriggerEffects = {self.OnTurnStart().Run(self.Process()), LeaveWithTribute(self)}});
}

// Both tasks belong to the arrival and do not recur. The devouring comes first, then the single
// raise.
ArtifactDefinition DevourArtifact(Self self) {
  return Pilot({.TriggerEffects = {LeaveWithTribute(self)}, .SpawnTaskList = {Make<DevourTask>(), RaiseTarget(20)}});
}

ArtifactDefinition TakeHeartArtifact(Self self) {
  const TaskPtr takeTwo = Make<EncounterValueOperationTask>(EncounterValue::Hearts, Operation::Subtract, 2);
  // The test is strictly greater than 2, so the payment always leaves a heart: 3 hearts become 1,
  // while a player with 2 keeps both and faces a doubled target.
  return Pilot({.TriggerEffects = {LeaveWithTribute(self)},
                .SpawnTaskList = {If(Make<IntGreaterThanCondition>(CounterOf(EncounterValue::Hearts), 2), {takeTwo},
                                     {MultiplyTarget(2)})}});
}

// A factory is reached only through its row here, since the unnamed namespace hides it from other
// files.
constexpr Entry Entries[] = {
    {ArtifactName::Roxy, RoxyArtifact},
    {ArtifactName::Noel, NoelArtifact},
    {ArtifactName::Zeke, ZekeArtifact},
    {ArtifactName::Min, MinArtifact},
    {ArtifactName::Shun, ShunArtifact},
    {ArtifactName::Hali, HaliArtifact},
    {ArtifactName::Kaia, KaiaArtifact},
    {ArtifactName::Max, MaxArtifact},
    {ArtifactName::Iris, IrisArtifact},
    {ArtifactName::Garu, GaruArtifact},
    {ArtifactName::Sura, SuraArtifact},
    {ArtifactName::Xenn, XennArtifact},
    {ArtifactName::Bud, BudArtifact},
    {ArtifactName::Tippy, TippyArtifact},
    {ArtifactName::RoboMin, RoboMinArtifact},
    {ArtifactName::ChainLightning, ChainLightningArtifact},
    {ArtifactName::Overclock, OverclockArtifact},
    {ArtifactName::Tornado, TornadoArtifact},
    {ArtifactName::Devour, DevourArtifact},
    {ArtifactName::TakeHeart, TakeHeartArtifact},
};

}  // namespace

// The span views a constant array that lasts as long as the program, so callers may keep it
// without copying.
std::span<const Entry> Pilots() { return Entries; }

}  // namespace Trovane::Definitions::Artifacts
