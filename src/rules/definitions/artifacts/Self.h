#pragma once

#include <span>

#include "rules/core/ArtifactDefinition.h"
#include "rules/definitions/Owner.h"
#include "rules/definitions/Words.h"

namespace Trovane::Definitions::Artifacts {

/// The artifact that a definition speaks of.
class Self : public Owner<Self, ArtifactID> {
 public:
  using Owner::Owner;

  ValuePtr Value() const;
  /// Its slot, counted from 1: in a column slot, the face of the dice that land below it.
  ValuePtr Position() const;

  /// The lowest invader of its column.
  ValuePtr BottomInvader() const;
  ConditionPtr HasBottomInvader() const;

  /// Runs its task list.
  TaskPtr Process() const;
  /// Runs its task list as one of the things that happen when a turn begins, which some powers repeat.
  TaskPtr ProcessAtTurnStart() const;
  /// Lights its card without running anything.
  TaskPtr Flash() const;
  TaskPtr Destroy() const;

  /// The moment just after it has been destroyed.
  EffectBuilder Destruction() const;
  EffectBuilder OnTurnStart() const;
  /// It has itself gained a level.
  EffectBuilder OnLevelUp() const;
  EffectBuilder OnStarRolled() const;
  EffectBuilder OnChargeSpent() const;

  // Dice score its column: any number of them, or at least a pair, a triple, a quadruple.
  EffectBuilder OnColumnScored() const;
  EffectBuilder BeforeColumnScored() const;
  EffectBuilder OnPair() const;
  EffectBuilder OnTriple() const;
  EffectBuilder OnQuadruple() const;
  // The same in any column.
  EffectBuilder OnAnyPair() const;
  EffectBuilder OnAnyTriple() const;
  EffectBuilder OnAnyQuadruple() const;

  /// It is processed the first time that `moment` comes before the turn ends, and is then marked as used.
  TaskPtr ArmForThisTurn(EffectBuilder moment) const;
  /// Clears the mark and arms it afresh whenever a turn ends.
  TriggerEffect RearmEveryTurn(EffectBuilder moment) const;
};

// Each kind of artifact is a function named after it that fills one definition, rather than a class of its own with a
// getter for each property: the definition holds nothing else, and the table below stands for the class lookup. The
// function is given the artifact that its tasks speak of, so nothing is bound afterwards, and it builds new tasks each
// time it is called.
struct Entry {
  ArtifactName Name;
  ArtifactDefinition (*Define)(Self self);
};

// Each file of definitions lists its own.
std::span<const Entry> SetArtifacts();
std::span<const Entry> AnySetArtifacts();
std::span<const Entry> ScoringArtifacts();
std::span<const Entry> TurnStartArtifacts();
std::span<const Entry> TurnEndArtifacts();
std::span<const Entry> LifeAndDeathArtifacts();
std::span<const Entry> StatusArtifacts();
std::span<const Entry> ResourceArtifacts();
std::span<const Entry> GrowthArtifacts();
std::span<const Entry> PassiveArtifacts();
std::span<const Entry> TurnPowers();
std::span<const Entry> ScoringPowers();
std::span<const Entry> ReactivePowers();
std::span<const Entry> PassivePowers();
std::span<const Entry> RetiredPowers();
std::span<const Entry> SlotPowers();
std::span<const Entry> Locks();
std::span<const Entry> Pilots();
std::span<const Entry> Starters();
std::span<const Entry> Constellations();

}  // namespace Trovane::Definitions::Artifacts
