#pragma once

#include "rules/core/ArtifactName.h"
#include "rules/engine/Task.h"

// A position counts from 1: 1 to 6 lie above the columns, and 7 to 21 are the power slots.

namespace Trovane {

struct ArtifactModel;

/// A column artifact that is neither a curse nor a placeholder. Only these gather experience or can be set off by
/// others.
bool IsTrueColumnArtifact(const ArtifactModel& artifact);

/// The only way into a slot; whatever stood there is destroyed. A name that the run has had before gets its old model
/// back, at level 1. Afterwards `ModelID` holds the new artifact.
class CreateArtifactTask final : public Task<CreateArtifactTask> {
 public:
  using Task::Task;
  CreateArtifactTask(ArtifactName artifactName, Arg position, bool isAstralArtifact = false, bool isShopBuy = false);
  Routine Execute() override;
  auto Fields() { return std::tie(_isAstralArtifact, _isShopBuy); }

 private:
  bool _isAstralArtifact = false;
  bool _isShopBuy = false;
};

/// Empties an artifact's slot. One that a purchase pushes out gives a reroll back.
class DestroyArtifactTask final : public Task<DestroyArtifactTask> {
 public:
  using Task::Task;
  explicit DestroyArtifactTask(Arg artifactID, bool isShopBuy = false);
  Routine Execute() override;
  auto Fields() { return std::tie(_isShopBuy); }

 private:
  bool _isShopBuy = false;
};

/// Fills the position given, free or not, if there is one; else the first free one of the three legendary slots.
class CreateLegendaryArtifactTask final : public Task<CreateLegendaryArtifactTask> {
 public:
  using Task::Task;
  explicit CreateLegendaryArtifactTask(ArtifactName artifactName, int forcedSlot = -1);
  bool IsTriggerEffectable() const override { return false; }
  Routine Execute() override;
  auto Fields() { return std::tie(_forcedSlot); }

 private:
  int _forcedSlot = -1;
};

/// Fills the first free one of the final boss's five slots.
class CreateStarCardTask final : public Task<CreateStarCardTask> {
 public:
  using Task::Task;
  explicit CreateStarCardTask(ArtifactName artifactName);
  bool IsTriggerEffectable() const override { return false; }
  Routine Execute() override;
};

/// Moves an artifact into the slot of another, which takes its place unless it is a placeholder.
class SwapArtifactTask final : public Task<SwapArtifactTask> {
 public:
  using Task::Task;
  SwapArtifactTask(Arg movingArtifact, Arg targetArtifact);
  Routine Execute() override;
};

}  // namespace Trovane
