#pragma once

#include "rules/engine/Value.h"

namespace Trovane {

/// What the artifact is worth at level 1; an astral one starts a step higher.
struct ArtifactBaseValue final : Value<ArtifactBaseValue, Arg /*artifact*/> {
  using Expression::Expression;
  Arg Get(TaskEngine& engine) const override;
};

struct ArtifactCurrentValue final : Value<ArtifactCurrentValue, Arg /*artifact*/> {
  using Expression::Expression;
  Arg Get(TaskEngine& engine) const override;
};

/// What one level adds, the astral doubling included.
struct ArtifactValuePerLevelValue final : Value<ArtifactValuePerLevelValue, Arg /*artifact*/> {
  using Expression::Expression;
  Arg Get(TaskEngine& engine) const override;
};

struct ArtifactRarityValue final : Value<ArtifactRarityValue, Arg /*artifact*/> {
  using Expression::Expression;
  Arg Get(TaskEngine& engine) const override;
};

/// Its slot, counted from 1; 0 when it is in none.
struct ArtifactPositionValue final : Value<ArtifactPositionValue, Arg /*artifact*/> {
  using Expression::Expression;
  Arg Get(TaskEngine& engine) const override;
};

/// The run must have had that artifact.
struct ArtifactFromNameValue final : Value<ArtifactFromNameValue, Arg /*name*/> {
  using Expression::Expression;
  Arg Get(TaskEngine& engine) const override;
};

/// What stands in a slot, counted from 1.
struct PositionArtifactValue final : Value<PositionArtifactValue, Arg /*position*/> {
  using Expression::Expression;
  Arg Get(TaskEngine& engine) const override;
};

/// Any column artifact that the run has had.
struct RandomUpgradeableArtifactValue final : Value<RandomUpgradeableArtifactValue> {
  using Expression::Expression;
  Arg Get(TaskEngine& engine) const override;
};

}  // namespace Trovane
