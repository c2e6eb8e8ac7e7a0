#pragma once

#include "rules/engine/Task.h"

// Tasks that choose invaders to score besides those that the dice hit.

namespace Trovane {

/// Scores the strongest invader, with `amount` repeats.
class DarkTowerTask final : public Task<DarkTowerTask> {
 public:
  using Task::Task;
  explicit DarkTowerTask(Arg amount, Arg source = {})
      : Task({{ArgKey::Amount, std::move(amount)}, {ArgKey::SourceCoord, std::move(source)}}) {}
  Routine Execute() override;
};

/// Gives attack to the strongest invader, then scores it.
class StowawayTask final : public Task<StowawayTask> {
 public:
  using Task::Task;
  explicit StowawayTask(Arg amount, Arg source = {})
      : Task({{ArgKey::Amount, std::move(amount)}, {ArgKey::SourceCoord, std::move(source)}}) {}
  Routine Execute() override;
};

/// Scores a random shielded invader, with the Pincushion's value in repeats, and takes its shield.
class PincushionTask final : public Task<PincushionTask> {
 public:
  using Task::Task;
  PincushionTask() = default;
  bool IsTriggerEffectable() const override { return false; }
  Routine Execute() override;
};

/// Scores a random token invader, with the Rat Poison's value in repeats.
class RatPoisonTask final : public Task<RatPoisonTask> {
 public:
  using Task::Task;
  RatPoisonTask() = default;
  bool IsTriggerEffectable() const override { return false; }
  Routine Execute() override;
};

/// Makes `amount` scorings in shuffled passes over the invaders outside a column. Position -1 leaves none out.
class ScoreRandomInvadersOutsideColumnTask final : public Task<ScoreRandomInvadersOutsideColumnTask> {
 public:
  using Task::Task;
  ScoreRandomInvadersOutsideColumnTask(Arg position, Arg amount, Arg source = {})
      : Task({{ArgKey::Value, std::move(position)},
              {ArgKey::Amount, std::move(amount)},
              {ArgKey::SourceCoord, std::move(source)}}) {}
  Routine Execute() override;
};

/// Scores a random invader that is no Spitter.
class SpitterTask final : public Task<SpitterTask> {
 public:
  using Task::Task;
  explicit SpitterTask(Arg source) : Task({{ArgKey::SourceCoord, std::move(source)}}) {}
  bool IsTriggerEffectable() const override { return false; }
  Routine Execute() override;
};

/// Counts the attack of every other swarmer connected to this one, nearest first.
class SwarmerTask final : public Task<SwarmerTask> {
 public:
  using Task::Task;
  explicit SwarmerTask(Arg modelID) : Task({{ArgKey::ModelID, std::move(modelID)}}) {}
  bool IsTriggerEffectable() const override { return false; }
  Routine Execute() override;
};

/// Scores every invader in the Oculus's line of sight, nearest first.
class OculusTask final : public Task<OculusTask> {
 public:
  using Task::Task;
  explicit OculusTask(Arg modelID) : Task({{ArgKey::ModelID, std::move(modelID)}}) {}
  bool IsTriggerEffectable() const override { return false; }
  Routine Execute() override;
};

/// Three times over, scores a random unshielded invader and shields it.
class WarpedShelledTask final : public Task<WarpedShelledTask> {
 public:
  using Task::Task;
  explicit WarpedShelledTask(Arg source) : Task({{ArgKey::SourceCoord, std::move(source)}}) {}
  Routine Execute() override;
};

}  // namespace Trovane
