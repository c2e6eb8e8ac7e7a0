#pragma once

#include "rules/engine/Value.h"

// Conditions on the dice. Those named IsDuring hold all through a column's scoring; the others about a column hold only
// while that scoring is the innermost task. A `face` of nothing stands for any column.

namespace Trovane {

/// That column is being scored; here the face must be given.
struct ScoreColumnCondition final : Condition<ScoreColumnCondition, Arg /*face*/> {
  using Expression::Expression;
  bool IsSatisfied(TaskEngine& engine) const override;
  const Kind* RequiredTask() const override;
};

struct PairOfDiceCondition final : Condition<PairOfDiceCondition, Arg /*face*/> {
  using Expression::Expression;
  bool IsSatisfied(TaskEngine& engine) const override;
  const Kind* RequiredTask() const override;
};

struct TripleOfDiceCondition final : Condition<TripleOfDiceCondition, Arg /*face*/> {
  using Expression::Expression;
  bool IsSatisfied(TaskEngine& engine) const override;
  const Kind* RequiredTask() const override;
};

struct QuadrupleOfDiceCondition final : Condition<QuadrupleOfDiceCondition, Arg /*face*/> {
  using Expression::Expression;
  bool IsSatisfied(TaskEngine& engine) const override;
  const Kind* RequiredTask() const override;
};

struct IsDuringPairOfDiceCondition final : Condition<IsDuringPairOfDiceCondition, Arg /*face*/> {
  using Expression::Expression;
  bool IsSatisfied(TaskEngine& engine) const override;
};

struct IsDuringTripleOfDiceCondition final : Condition<IsDuringTripleOfDiceCondition, Arg /*face*/> {
  using Expression::Expression;
  bool IsSatisfied(TaskEngine& engine) const override;
};

/// The column being scored is the one that the first die shows.
struct IsDuringFirstDiceScoringCondition final : Condition<IsDuringFirstDiceScoringCondition> {
  using Expression::Expression;
  bool IsSatisfied(TaskEngine& engine) const override;
};

/// The column being scored is one that the fourth or the fifth die shows.
struct IsDuringKrakenScoringCondition final : Condition<IsDuringKrakenScoringCondition> {
  using Expression::Expression;
  bool IsSatisfied(TaskEngine& engine) const override;
};

/// The dice make no pair, by any means.
struct MinArtifactCondition final : Condition<MinArtifactCondition> {
  using Expression::Expression;
  bool IsSatisfied(TaskEngine& engine) const override;
};

/// One of the player's dice shows the same as the pilot's.
struct BoobyTrapCondition final : Condition<BoobyTrapCondition> {
  using Expression::Expression;
  bool IsSatisfied(TaskEngine& engine) const override;
};

}  // namespace Trovane
