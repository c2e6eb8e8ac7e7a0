/*
 * Builds the tasks that carry out and pay for the purchase of a card; nothing runs here.
 * `EffectOf` turns the card's kind into conditions for the targets and tasks that use them, and
 * `MakePurchase` adds the payment and wraps it all in a selection where a target is needed.
 * Conditions and tasks name their targets by number and are resolved only when the engine runs
 * them. Nodes that depend on neither card nor run are kept in statics and shared between
 * purchases.
 */
#include "rules/panels/DraftPurchase.h"

#include <initializer_list>
#include <optional>
#include <span>

#include "rules/core/EncounterModel.h"
#include "rules/effects/ArtifactSlotTasks.h"
#include "rules/effects/ArtifactTriggerTasks.h"
#include "rules/effects/ExperienceTasks.h"
#include "rules/effects/InvaderBuffTasks.h"
#include "rules/effects/InvaderLifecycleTasks.h"
#include "rules/effects/MovementTasks.h"
#include "rules/effects/SacrificeTasks.h"
#include "rules/effects/TileTasks.h"
#include "rules/encounter/DraftTasks.h"
#include "rules/encounter/ValueTasks.h"
#include "rules/engine/ArtifactConditions.h"
#include "rules/engine/ArtifactValues.h"
#include "rules/engine/ControlFlowTasks.h"
#include "rules/engine/EntityConditions.h"
#include "rules/engine/EntityValues.h"
#include "rules/engine/GridConditions.h"
#include "rules/engine/SelectionTask.h"
#include "rules/engine/Vocabulary.h"
#include "rules/panels/DraftCard.h"

namespace Trovane {
namespace {

// With no selections the card needs no target, and its tasks are handed out bare.
struct CardEffect {
  /// One for each target to pick.
  std::vector<ConditionPtr> Selections{};
  /// With room for one more, so that the purchase's own task fits in after them without a move.
  TaskList Tasks{};
};

/// The tasks in a list with room for one more: `MakePurchase` adds its own last.
TaskList WithRoom(std::span<const TaskPtr> tasks) {
  TaskList list;
  // `assign` keeps the capacity reserved here, while a list built straight from the range need not
  // have a place to spare.
  list.reserve(tasks.size() + 1);
  list.assign(tasks.begin(), tasks.end());
  return list;
}

TaskList WithRoom(std::initializer_list<TaskPtr> tasks) { return WithRoom(std::span(tasks.begin(), tasks.size())); }

// Targets count back from the latest pick. In a card with two picks, the tasks and the second
// condition see the second pick as `Target()` and the first as `Target(1)`.
ValuePtr TargetInvader(int count = 0) { return Make<CoordEntityValue>(Target(count)); }

ConditionPtr IsEmptyCell() { return Make<IsCoordEmptyCondition>(Target()); }

// The test for a cell is needed because a Swap also accepts artifact slots, and "not an empty
// cell" alone does not say that the target is a cell.
ConditionPtr IsOccupiedCell() { return AllOf({TargetIs<Coord>(), Not(IsEmptyCell())}); }

ConditionPtr IsSpawnableCell() { return AllOf({TargetIs<Coord>(), Make<IsSpawnableCoordCondition>(Target())}); }

ConditionPtr IsSlotOf(ArtifactType type) {
  return AllOf({TargetIs<ArtifactID>(), Make<IsArtifactTypeCondition>(Target(), type)});
}

ConditionPtr Holds(ArtifactName name) { return Make<ArtifactNameCondition>(Target(), name); }

ConditionPtr HoldsNoCurse() { return Not(Equals(Make<ArtifactRarityValue>(Target()), Rarity::Curse)); }

/// Rules are immutable trees, so an effect that neither the card nor the run changes is built once, on the first
/// purchase, and each later one shares its nodes.
template <class Build>
CardEffect Once(Build build) {
  // `build` runs once for the whole program, so it must not depend on the card or the model. The
  // caller gets copies of the two lists, because `MakePurchase` appends to one and moves from
  // both; the shared nodes themselves stay as they are.
  static const CardEffect effect = build();
  return {effect.Selections, WithRoom(effect.Tasks)};
}

// Ownership is tested when the task runs, not when it is built. That is what lets a tree shared
// through `Once` name an artifact that only some runs have.
TaskPtr IfOwned(ArtifactName name, TaskPtr task) {
  return Make<ConditionalTask>(Make<HasArtifactCondition>(name), TaskList{std::move(task)});
}

// `card.Artifact` must be set. Only the nodes that hold the card's own name, type or astral state
// are built for each purchase.
CardEffect PlaceArtifact(const DraftCard& card, const EncounterModel& model) {
  static const ValuePtr position = Make<ArtifactPositionValue>(Target());
  static const ConditionPtr isEmptySlot = Holds(ArtifactName::None);
  static const ConditionPtr isReplaceableSlot = AllOf({HoldsNoCurse(), Not(Holds(ArtifactName::Bab))});
  static const ConditionPtr isColumnSlot = IsSlotOf(ArtifactType::Column);
  const ArtifactName name = card.Artifact->ArtifactName;
  const ArtifactType type = card.Artifact->ArtifactType;
  // With `PermaArtifactsMod` a placed artifact can't be replaced, so only an empty slot will do.
  // Otherwise any slot may be taken that holds neither a curse nor `Bab`.
  const ConditionPtr& isReplaceable = model.HasRunMod(RunModName::PermaArtifactsMod) ? isEmptySlot : isReplaceableSlot;
  return {{AllOf({type == ArtifactType::Column ? isColumnSlot : IsSlotOf(type),
                  Make<SpecificArtifactCondition>(position, name), isReplaceable})},
          WithRoom({Make<CreateArtifactTask>(name, position, card.IsAstral(), true)})};
}

/// Moves an invader, exchanges two, or exchanges a column artifact with another slot.
CardEffect BuildSwap() {
  const ConditionPtr isMovableSlot =
      AllOf({IsSlotOf(ArtifactType::Column), Not(Holds(ArtifactName::DeusExMachina)), HoldsNoCurse()});
  const ConditionPtr isAnother = Not(Equals(Target(), Target(1)));
  // The first pick must hold something to move, hence the extra test against `None`. The second
  // pick leaves that test out, so an artifact can go to an empty slot.
  const ConditionPtr first = AnyOf({IsOccupiedCell(), AllOf({isMovableSlot, Not(Holds(ArtifactName::None))})});
  // Three ways to finish: another occupied cell, a cell that the first can move to, or another
  // movable slot. Each also checks the kind of the first pick, so an invader is never exchanged
  // with an artifact.
  const ConditionPtr second =
      AnyOf({AllOf({TargetIs<Coord>(1), IsOccupiedCell(), isAnother}),
             AllOf({TargetIs<Coord>(1), TargetIs<Coord>(), Make<IsMoveableCoordCondition>(Target(1), Target())}),
             AllOf({TargetIs<ArtifactID>(1), isMovableSlot, isAnother})});

  // A move needs only one invader and an exchange needs two, so the choice waits until the second
  // cell is known.
  const TaskPtr onBoard =
      Make<ConditionalTask>(IsEmptyCell(), TaskList{Make<MoveEntityTask>(TargetInvader(1), Target())},
                            TaskList{Make<SwapTask>(Target(), Target(1))});
  // `second` has made sure that both picks are of one kind, so testing the last one is enough
  // here.
  return {{first, second},
          {Make<ConditionalTask>(TargetIs<Coord>(), TaskList{onBoard},
                                 TaskList{Make<SwapArtifactTask>(Target(1), Target())})}};
}

/// A Megabrain's share is left out: it adds that itself when the experience arrives.
CardEffect GiveXP(int xp, const EncounterModel& model) {
  if (model.HasArtifact(ArtifactName::SignMagick)) {
    // The bonus loses its fraction before it is added: 10 XP and a current value of 4.9 give 14.
    // The sum is fixed when the purchase is built, not when the target is picked.
    xp = WrappingAdd(xp, TruncateToInt(model.GetArtifact(ArtifactName::SignMagick).GetCurrentValue(model)));
  }
  static const ConditionPtr isLearningSlot =
      AllOf({IsSlotOf(ArtifactType::Column), Not(Holds(ArtifactName::None)), HoldsNoCurse()});
  static const TaskPtr showSignMagick = IfOwned(
      ArtifactName::SignMagick, Make<ProcessArtifactVisualTask>(Make<ArtifactFromNameValue>(ArtifactName::SignMagick)));
  return {{isLearningSlot}, WithRoom({Make<GiveArtifactXPTask>(Target(), xp), showSignMagick})};
}

// An invader that already has a shield can't be picked. The bonus is part of the shared tree in
// every run, and `IfOwned` keeps it from being paid without Silverheart.
CardEffect BuildShield() {
  const ValuePtr silverheart = Make<ArtifactFromNameValue>(ArtifactName::Silverheart);
  const ValuePtr bonus = PercentOf(Make<ArtifactCurrentValue>(silverheart), Make<EntityCurrentValue>(TargetInvader()));
  return {{AllOf({IsOccupiedCell(), Not(Make<IsEntityShieldedCondition>(TargetInvader()))})},
          {Make<EntityShieldTask>(TargetInvader(), true),
           IfOwned(ArtifactName::Silverheart, Make<GiveEntityAddedValueTask>(TargetInvader(), bonus, silverheart))}};
}

// Both sacrifices share the same rule for targets, which leaves out a `GlitchBomb`; only the task
// differs.
CardEffect Sacrifice(TaskPtr task) {
  return {{AllOf({IsOccupiedCell(), Not(Equals(Make<EntityNameValue>(TargetInvader()), EntityName::GlitchBomb))})},
          {std::move(task)}};
}

// One node is listed once per token, which is fine because nodes never change. Three tokens make
// three entries, with a fourth place reserved for the payment. The count must not be negative, as
// the cast would make it huge.
CardEffect GainTokens(const DraftCard& card, const TaskPtr& gainOne) {
  const auto count = static_cast<std::size_t>(card.TokenCount());
  CardEffect effect;
  effect.Tasks.reserve(count + 1);
  effect.Tasks.assign(count, gainOne);
  return effect;
}

/// Nothing for a kind that the shop never deals, which is then not bought at all.
std::optional<CardEffect> EffectOf(const DraftCard& card, const EncounterModel& model) {
  // Each `Once` needs a lambda type of its own, so each case writes its own.
  switch (card.Type) {
    case DraftType::Artifact: return PlaceArtifact(card, model);
    case DraftType::Entity: {
      static const ConditionPtr isSpawnable = IsSpawnableCell();
      // `card.Entity` must be set. The invader differs from card to card, so only the condition is
      // shared.
      return CardEffect{{isSpawnable},
                        WithRoom({Make<CreateEntityTask>(card.Entity->EntityName(), Target(), Arg(), Arg(), true)})};
    }
    case DraftType::BuildTile:
      return Once([] {
        // A plain list will do inside `Once`, which makes the room for the payment when it copies.
        return CardEffect{{AllOf({TargetIs<Coord>(), Make<IsBuildableCoordCondition>(Target())})},
                          {Make<BuildTileTask>(Target())}};
      });
    case DraftType::GainBudge: {
      static const TaskPtr gainOne = Make<GainBudgeTask>();
      return GainTokens(card, gainOne);
    }
    case DraftType::GainReroll: {
      static const TaskPtr gainOne = Make<GainRerollTask>();
      return GainTokens(card, gainOne);
    }
    case DraftType::Swap: return Once([] { return BuildSwap(); });
    case DraftType::GiveArtifactXP: return GiveXP(GetPrintedXP(card), model);
    case DraftType::ShieldInvader: return Once([] { return BuildShield(); });
    case DraftType::Sacrifice: return Once([] { return Sacrifice(Make<AssassinTask>(TargetInvader())); });
    case DraftType::BloodSacrifice: return Once([] { return Sacrifice(Make<BloodSacrificeTask>(TargetInvader())); });
    case DraftType::Clone:
      // The invader to copy is picked first and the free cell second, so the task finds them as
      // `Target(1)` and `Target()`.
      return Once(
          [] { return CardEffect{{IsOccupiedCell(), IsSpawnableCell()}, {Make<CloneTask>(Target(1), Target())}}; });
    default: return std::nullopt;
  }
}

}  // namespace

// The amount before Sign Magick's share, which `GiveXP` adds on top. Every rarity not named here
// gives 5.
int GetPrintedXP(const DraftCard& card) {
  switch (card.Rarity) {
    case Rarity::Uncommon: return 10;
    case Rarity::Rare: return 15;
    case Rarity::Legendary: return 25;
    default: return 5;
  }
}

// An empty list means that the card can't be bought, and the caller has nothing to queue.
TaskList MakePurchase(const DraftCard& card, int slot, const EncounterModel& model) {
  std::optional<CardEffect> effect = EffectOf(card, model);
  if (!effect) return {};
  auto& [selections, tasks] = *effect;
  // The payment goes last, and into the same list as the effect, so it comes after the targets are
  // picked and the effect's own tasks. A negative slot is passed on as it is.
  tasks.push_back(Make<OnUseDraftChoiceTask>(slot, card.Cost, card.IsCursed));
  if (selections.empty()) return tasks;
  // A free card outside the row has no slot by which the selection could find it again, so it asks for its target
  // without a selector and is not raised.
  const std::optional<int> selector = slot >= 0 ? std::optional(slot) : std::nullopt;
  return {Make<SelectionTask>(std::move(selections), std::move(tasks), selector)};
}

}  // namespace Trovane
