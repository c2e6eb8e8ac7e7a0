#pragma once

#include "rules/engine/Value.h"

namespace Trovane {

struct HasArtifactCondition final : Condition<HasArtifactCondition, Arg /*name*/> {
  using Expression::Expression;
  bool IsSatisfied(TaskEngine& engine) const override;
};

struct ArtifactNameCondition final : Condition<ArtifactNameCondition, Arg /*artifact*/, Arg /*name*/> {
  using Expression::Expression;
  bool IsSatisfied(TaskEngine& engine) const override;
};

struct IsArtifactTypeCondition final : Condition<IsArtifactTypeCondition, Arg /*artifact*/, Arg /*type*/> {
  using Expression::Expression;
  bool IsSatisfied(TaskEngine& engine) const override;
};

/// It has reached that level.
struct ArtifactLevelCondition final : Condition<ArtifactLevelCondition, Arg /*artifact*/, Arg /*level*/> {
  using Expression::Expression;
  bool IsSatisfied(TaskEngine& engine) const override;
};

struct IsStrongArtifactCondition final : Condition<IsStrongArtifactCondition, Arg /*artifact*/> {
  using Expression::Expression;
  bool IsSatisfied(TaskEngine& engine) const override;
};

/// Whether an artifact may go in a slot: Deus Ex Machina fits only the first.
struct SpecificArtifactCondition final : Condition<SpecificArtifactCondition, Arg /*position*/, Arg /*name*/> {
  using Expression::Expression;
  bool IsSatisfied(TaskEngine& engine) const override;
};

}  // namespace Trovane
