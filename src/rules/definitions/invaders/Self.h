#pragma once

#include <span>

#include "rules/core/EntityDefinition.h"
#include "rules/definitions/Owner.h"
#include "rules/definitions/Words.h"

namespace Trovane::Definitions::Invaders {

/// The invader that a definition speaks of. Once it has died, its place is the one that it died in.
class Self : public Owner<Self, EntityID> {
 public:
  using Owner::Owner;

  /// Its attack.
  ValuePtr Value() const;
  ValuePtr Cell() const;
  /// Counted from 1, like the position of the artifact above it.
  ValuePtr Column() const;
  ConditionPtr IsInBottomRow() const;
  ConditionPtr IsShielded() const;

  TaskPtr GainAttack(Arg amount) const;
  /// Launches a new invader from its cell.
  TaskPtr Launch(EntityName invader, Arg addedAttack = {}) const;
  TaskPtr Move() const;
  TaskPtr Destroy() const;
  /// Destroys it if it has no charge left.
  TaskPtr DestroyIfDrained() const;

  // What it pays when it scores. Its on-score list runs only if it could.
  TaskPtr PayCharge(int amount) const;
  TaskList PayWithLife() const;
  TaskPtr PayIf(const ConditionPtr& condition, TaskList price) const;
  TaskPtr PayWithShieldIf(const ConditionPtr& condition) const;

  /// The moment just after it has been destroyed.
  EffectBuilder Destruction() const;
  /// It is itself about to score.
  EffectBuilder BeforeScoring() const;
  EffectBuilder OnTurnStart() const;
  /// At the start of every turn, and twice under the Sky Arbiter.
  TriggerEffect EveryTurn(const TaskList& tasks, ConditionPtr onlyIf = Always()) const;
};

/// The tasks, and then the same again if the run holds the Sky Arbiter.
TaskList RepeatedBySkyArbiter(TaskList tasks);

/// An invader that holds up to `charges`, gains one as each turn begins and shows when it is full. It starts full.
EntityDefinition Recharging(int charges, EntityDefinition invader);
EntityDefinition Recharging(int charges, int startingCharge, EntityDefinition invader);

// Each kind of invader is a function named after it that fills one definition, rather than a class of its own with a
// getter for each property: the definition holds nothing else, and the table below stands for the class lookup. The
// function is given the invader that its tasks speak of, so nothing is bound afterwards, and it builds new tasks each
// time it is called.
struct Entry {
  EntityName Name;
  EntityDefinition (*Define)(Self self);
};

// Each file of definitions lists its own.
std::span<const Entry> PlainInvaders();
std::span<const Entry> ChessInvaders();
std::span<const Entry> SummonedInvaders();
std::span<const Entry> WarpedInvaders();

}  // namespace Trovane::Definitions::Invaders
